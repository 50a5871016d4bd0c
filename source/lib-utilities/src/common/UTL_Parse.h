#pragma once
// Number and address parsing from NUL-terminated texts. Each function skips blanks
// (0x20 only) at *cursor, reads one item, leaves *cursor on the first character after
// it, stores the item and returns 1; 0 on failure, when the output may hold a partial
// value and the cursor may have moved. Stateless; any thread may call them.

#include <cstdint>

#include "common/UTL_HelperBuild.h"

UTL_EXPORTS_BEGIN
extern "C" {

[[nodiscard]] int32_t UTL_NAME(PARSE_Long)(const char** cursor, int32_t* value);
[[nodiscard]] int32_t UTL_NAME(PARSE_ULong)(const char** cursor, uint32_t* value);
// Optional "0x" (lower-case x), then at most 8 significant digits of either case.
[[nodiscard]] int32_t UTL_NAME(PARSE_Hex)(const char** cursor, uint32_t* value);
// Optional sign, digits with one optional '.', optional exponent. A result that is
// not finite (the text overflows a double) fails.
[[nodiscard]] int32_t UTL_NAME(PARSE_Double)(const char** cursor, double* value);
// Six two-digit hexadecimal groups joined by ':'. kind: 1 all zero, 2 group address,
// 0 otherwise.
[[nodiscard]] int32_t UTL_NAME(PARSE_MacAddress)(const char** cursor, uint8_t* address, uint8_t* kind);
// Dotted decimal, most significant byte first.
[[nodiscard]] int32_t UTL_NAME(PARSE_IpAddress)(const char** cursor, uint32_t* address);

}  // extern "C"
UTL_EXPORTS_END

#ifndef BELSORA_RELIABILITY_BUILD
// Also reachable as Utilities::UTL_..., the spelling the rest of the code base uses.
namespace Utilities {
using ::UTL_PARSE_Double;
using ::UTL_PARSE_Hex;
using ::UTL_PARSE_IpAddress;
using ::UTL_PARSE_Long;
using ::UTL_PARSE_MacAddress;
using ::UTL_PARSE_ULong;
}  // namespace Utilities
#endif
