// Masking and quoting of command lines: any text, no crash, and a quoted word always
// unquotes to the text it was made from.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "system/SYS_Command.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string masked = Utilities::mask_command_secrets(text);
  // Masking only ever drops text or adds "***" and a closing quote.
  if (masked.size() > text.size() + 4 * (text.size() / 4 + 1)) __builtin_trap();

  const std::string quoted = Utilities::shell_quote(text);
  if (quoted.size() < 2 || quoted.front() != '\'' || quoted.back() != '\'') __builtin_trap();
  std::string back = quoted.substr(1, quoted.size() - 2);
  for (size_t at = back.find("'\\''"); at != std::string::npos; at = back.find("'\\''", at + 1))
    back.replace(at, 4, "'");
  if (back != text) __builtin_trap();
  return 0;
}
