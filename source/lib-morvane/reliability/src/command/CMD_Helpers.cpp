#include "command/CMD_Helpers.h"

#include <charconv>
#include <climits>
#include <cstddef>
#include <cstring>

#include "command/CMD_ListCommandBase.h"
#include "common/UTL_Format.h"
#include "common/UTL_Type.h"

namespace SecurityCore::detail {
namespace {

// The type-string parser writes the native layout of "S{a8;m;s64;*}" into the record.
static_assert(offsetof(BOARDINFO_tTag, name) == 0);
static_assert(offsetof(BOARDINFO_tTag, number) == 8);
static_assert(offsetof(BOARDINFO_tTag, text) == 12);
static_assert(offsetof(BOARDINFO_tTag, rest) ==
              (76 + alignof(const char*) - 1) / alignof(const char*) * alignof(const char*));

constexpr const char* kTagType = "S{a8;m;s64;*}";

}  // namespace

size_t FormatLong(char* output, long value, size_t capacity) {
  if (capacity == 0) return 0;
  if (value > INT32_MIN && value <= INT32_MAX) {
    return FORMAT_Long(output, static_cast<int32_t>(value), static_cast<uint32_t>(capacity));
  }
  // The 32-bit formatter cannot take these; a 64-bit long keeps its value.
  char text[24];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  const auto length = static_cast<size_t>(end - text);
  if (error != std::errc() || length >= capacity) {
    output[0] = '\0';
    return 0;
  }
  std::memcpy(output, text, length);
  output[length] = '\0';
  return length;
}

bool ParseIndex(const char* text, uint32_t& value) {
  if (text == nullptr) return false;
  uint32_t parsed = 0;
  if (TYPE_ParseDefinition(text, "m", &parsed) != 0) return false;
  value = parsed;
  return true;
}

bool ParseTag(const char* text, BOARDINFO_tTag& tag) {
  if (text == nullptr) return false;
  BOARDINFO_tTag parsed{};
  if (TYPE_ParseDefinition(text, kTagType, &parsed) != 0) return false;
  tag = parsed;
  return true;
}

}  // namespace SecurityCore::detail
