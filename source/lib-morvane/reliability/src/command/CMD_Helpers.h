#pragma once
// Inside the library only: the number and type-string helpers the command classes use.

#include <cstddef>
#include <cstdint>

namespace SecurityCore {
struct BOARDINFO_tTag;
}

namespace SecurityCore::detail {

// Decimal text of value; the empty text and 0 when it does not fit the capacity.
size_t FormatLong(char* output, long value, size_t capacity);
// The whole text as type string "m" (unsigned 32-bit decimal).
[[nodiscard]] bool ParseIndex(const char* text, uint32_t& value);
// One tag at text with type string "S{a8;m;s64;*}".
[[nodiscard]] bool ParseTag(const char* text, BOARDINFO_tTag& tag);

}  // namespace SecurityCore::detail
