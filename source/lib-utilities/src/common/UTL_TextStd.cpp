// The std::string helpers belong to the utilities build only.
#ifndef BELSORA_RELIABILITY_BUILD

#include <cctype>
#include <cstdio>
#include <fstream>

#include "common/UTL_Text.h"
#include "system/SYS_Debug.h"

namespace {
constexpr const char* kSrc = "source/lib-utilities/src/common/UTL_TextStd";

// std::isspace is undefined for negative values, which a plain char above 0x7F can have; hence the
// cast.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

void trimLeft(std::string& text) {
  size_t n = 0;
  while (n < text.size() && isSpace(text[n])) ++n;
  text.erase(0, n);
}

void trimRight(std::string& text) {
  size_t n = text.size();
  while (n > 0 && isSpace(text[n - 1])) --n;
  text.erase(n);
}

// Adds behind what parts already holds. "a,,b," split at ',' adds "a" and "b".
void Stringsplit(const std::string& text, const std::string& delimiter, std::vector<std::string>& parts) {
  if (text.empty()) return;
  if (delimiter.empty()) {  // nothing to split at
    parts.push_back(text);
    return;
  }
  size_t start = 0;
  // start equals the size when the text ends with the delimiter; find then returns npos and the
  // loop ends without a piece.
  while (start <= text.size()) {
    const size_t end = text.find(delimiter, start);
    const size_t stop = end == std::string::npos ? text.size() : end;
    if (stop > start) parts.push_back(text.substr(start, stop - start));
    if (end == std::string::npos) break;
    start = end + delimiter.size();
  }
}

void Stringsplit_ByChar(const std::string& text, char delimiter, std::vector<std::string>& parts) {
  Stringsplit(text, std::string(1, delimiter), parts);
}

namespace Utilities {

std::string hexArrayToString(const unsigned char* bytes, unsigned int count) {
  std::string out;
  if (bytes == nullptr) return out;
  out.reserve(static_cast<size_t>(count) * 3);
  // Two digits, the blank and the NUL; the append below leaves the NUL out.
  char group[4];
  for (unsigned int i = 0; i < count; ++i) {
    std::snprintf(group, sizeof group, "%02x ", bytes[i]);
    out.append(group, 3);
  }
  return out;
}

std::string getFileAllContents(const std::string& path, const std::string& lineEnd) {
  std::ifstream file(path);
  if (!file.is_open()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "can not open file: %s", path);
    return {};
  }
  std::string out;
  std::string line;
  // getline drops the '\n' and lineEnd takes its place, also behind a last line that had none. An
  // empty file gives the same result as an unreadable one; only the WARN line tells them apart.
  while (std::getline(file, line)) {
    out += line;
    out += lineEnd;
  }
  return out;
}

}  // namespace Utilities

#endif  // BELSORA_RELIABILITY_BUILD
