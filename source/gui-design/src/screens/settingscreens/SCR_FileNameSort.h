#pragma once
// The order of file names on the setting screens that list files from a stick:
// case-insensitive (Qt's lower-casing of the UTF-8 text), number-aware (strverscmp)
// and descending. Any bytes are accepted; invalid UTF-8 sorts by its replacement.

#include <string>
#include <vector>

namespace HMI {

// True when a sorts after b.
bool sortFunction(std::string& a, std::string& b);
// Sorts in place, stable, each name's key made once.
void SortFileNames(std::vector<std::string>& names);

}  // namespace HMI
