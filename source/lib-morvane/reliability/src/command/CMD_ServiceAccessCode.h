#pragma once
// The service access codes that open the secure command groups: settings of the
// library, one per secure group (XA, XM, XP, XU, ZZ), 4 decimal digits each.
// Safe to call from any thread. The codes are never logged.

#include <string>

#include "RLB_Export.h"
#include "command/CMD_CommandEntry.h"

namespace SecurityCore {

// False, and nothing changed, for a group without a secure command or a code that
// is not exactly 4 decimal digits.
[[nodiscard]] RELIABILITY_EXPORT bool CMD_SetServiceAccessCode(CMD_CommandGroup_E group, const char* code);
// The current code of the group, or the empty text for a group without one.
[[nodiscard]] RELIABILITY_EXPORT std::string CMD_GetServiceAccessCode(CMD_CommandGroup_E group);
// Back to the built-in defaults: XP 6381, XM 6382, XA 6383, XU 6384, ZZ 6390.
RELIABILITY_EXPORT void CMD_ResetServiceAccessCodes();

namespace detail {
// True when text is exactly the group's code (no further characters).
[[nodiscard]] bool MatchServiceAccessCode(CMD_CommandGroup_E group, const char* text);
}  // namespace detail

}  // namespace SecurityCore
