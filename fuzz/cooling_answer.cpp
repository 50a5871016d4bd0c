// Arbitrary bytes as the cooling board's answer, in chunks of any size, through the
// answer gathering, the tag-text extraction and the tag-line builder: a complete
// line never holds its CR LF, and every tag line stays a closed, well-formed line.

#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietLog.h"
#include "balance/usercommands/CHT_BoardInfoCommands.h"

using namespace BalanceBusiness;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 1) return 0;
  const size_t chunk = input[0] % 16 + 1;
  const char* bytes = reinterpret_cast<const char*>(input + 1);
  const size_t length = size - 1;
  std::string pending;
  std::string line;
  bool complete = false;
  for (size_t at = 0; at < length && !complete; at += chunk) {
    const size_t n = length - at < chunk ? length - at : chunk;
    complete = CHT_CoolingAnswerAdd(pending, bytes + at, n, line);
    if (pending.size() > 512 + chunk) __builtin_trap();
  }
  if (complete && line.find("\r\n") != std::string::npos) __builtin_trap();
  // The tag text of whatever came, complete or not.
  const std::string tags = CHT_CoolingBoardTags(complete ? line : std::string(bytes, length));
  for (const auto& text : CHT_BoardTagLines(1, tags, true)) {
    if (text.rfind("XM1025 ", 0) != 0) __builtin_trap();
    // At most 8 + 64 characters of tag, a number and the fixed framing.
    if (text.size() > 8 + 64 + 10 + 24) __builtin_trap();
  }
  return 0;
}
