// A firmware file (".mot") as the downloads check it before sending a line.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "utilities/PLX_SRecordCheck.h"

using namespace PlatformCore::utilities;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(input), size);
  const auto problem = PLX_CheckSRecordFile(text, 99);
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  if (!text.empty() && text.back() != '\n') ++lines;
  if (problem) {
    if (problem->reason.empty() || problem->line > lines) __builtin_trap();
    return 0;
  }
  // A sound file ends in a termination record and has no line beyond the limit.
  std::string_view last;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > 99) __builtin_trap();
    if (!line.empty()) last = line;
    pos = end + 1;
  }
  if (last.size() < 2 || last[0] != 'S' || last[1] < '7') __builtin_trap();
  return 0;
}
