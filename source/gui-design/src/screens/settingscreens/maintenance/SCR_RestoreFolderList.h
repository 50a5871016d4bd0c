#pragma once
// The backup folders a stick or a share offers, as the restore list shows them: only
// names that are one printable path component (the storage checks' name check), newest
// first in the setting screens' file order, and no more than the list's 8-bit index
// reaches; the settings files of the import list likewise. Each name left out is
// logged, without its text. No Qt beyond the sort.

#include <cstddef>
#include <string>
#include <vector>

namespace HMI {

// Keeps the plain names of names, in order; logs how many went. function names the caller.
void SCR_KeepListableNames(std::vector<std::string>& names, const char* function);
// The plain names, sorted newest first, the first limit of them.
void SCR_RestoreFolderList(std::vector<std::string>& names, size_t limit);
// The settings files of the import list: plain names with a base name and the extension
// exactly ".vke" (case-sensitive), sorted newest first, the first limit of them.
void SCR_ImportFileList(std::vector<std::string>& names, size_t limit);

}  // namespace HMI
