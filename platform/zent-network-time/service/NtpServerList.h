#pragma once
// The NTP server list of timesyncd.conf: which entries may stand in it, and writing
// the file so that a reader sees the old file or the new one, never a part.

#include <string>
#include <string_view>
#include <vector>

namespace qz::zent::network_time::services {

// A host name (letters, digits, "-" and ".") or an IPv4 or IPv6 literal. Anything
// else, a blank or a line break above all, would change the file's meaning.
bool IsValidNtpEntry(std::string_view entry);

// "[Time]\nNTP=" + the entries separated by single blanks + "\n".
std::string TimesyncdConfText(const std::vector<std::string>& servers);

// Writes text to a new file beside path and renames it over path, making the folder
// first when it is missing. On failure path is untouched and error says why.
bool ReplaceFile(const std::string& path, const std::string& text, std::string& error);

}  // namespace qz::zent::network_time::services
