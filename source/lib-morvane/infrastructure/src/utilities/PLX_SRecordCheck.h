#pragma once
// Checks a Motorola S-record firmware file (".mot") as a whole before any of it
// goes to a module: a damaged or cut file must not be half-written into its flash.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace PlatformCore::utilities {

struct PLX_SRecordProblem {
  size_t line{0};  // 1-based line of the file; for a file-wide problem its last line
  std::string reason;
};

// Lines end in LF or CR LF; empty lines are allowed. A line longer than
// maxLineLength characters (without its line end) is refused, since the
// downloads send lines of at most that length. Empty when the file is sound.
std::optional<PLX_SRecordProblem> PLX_CheckSRecordFile(std::string_view text, size_t maxLineLength);

}  // namespace PlatformCore::utilities
