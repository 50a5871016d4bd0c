#include "command/CMD_Helpers.h"

#include <charconv>
#include <cstring>

#include "command/CMD_ListCommandBase.h"

namespace SecurityCore::detail {

size_t FormatLong(char* output, long value, size_t capacity) {
  if (capacity == 0) return 0;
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

namespace {

void skipBlanks(const char*& cursor) {
  while (*cursor == ' ') ++cursor;
}

bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '%' ||
         c == '-' || c == '.' || c == '@';
}

// An unsigned 32-bit decimal number with an optional leading '+'.
bool parseULong(const char*& cursor, uint32_t& value) {
  skipBlanks(cursor);
  value = 0;
  if (*cursor == '+') ++cursor;
  bool digits = false;
  while (*cursor >= '0' && *cursor <= '9') {
    const auto digit = static_cast<uint32_t>(*cursor - '0');
    if (value > 429496729u || (value == 429496729u && digit > 5)) return false;
    value = value * 10 + digit;
    digits = true;
    ++cursor;
  }
  return digits && *cursor != '+';
}

// After each field of a structure the text goes on with a blank or ends.
bool fieldEnds(const char* cursor) { return *cursor == ' ' || *cursor == '\0'; }

}  // namespace

bool ParseIndex(const char* text, uint32_t& value) {
  if (text == nullptr) return false;
  const char* cursor = text;
  if (!parseULong(cursor, value)) return false;
  skipBlanks(cursor);
  return *cursor == '\0';
}

bool ParseTag(const char* text, BOARDINFO_tTag& tag) {
  if (text == nullptr) return false;
  const char* cursor = text;

  // a8: a bare word, NUL-terminated only when shorter than the field.
  skipBlanks(cursor);
  size_t length = 0;
  std::memset(tag.name, 0, sizeof tag.name);
  while (length < sizeof tag.name && isWordCharacter(*cursor)) tag.name[length++] = *cursor++;
  if (!fieldEnds(cursor)) return false;

  // m
  if (!parseULong(cursor, tag.number) || !fieldEnds(cursor)) return false;

  // s64: a quoted text; a backslash before a quote keeps the quote.
  skipBlanks(cursor);
  if (*cursor != '"') return false;
  ++cursor;
  std::memset(tag.text, 0, sizeof tag.text);
  length = 0;
  while (*cursor != '"') {
    if (*cursor == '\0') return false;
    char c = *cursor++;
    if (c == '\\' && *cursor == '"') c = *cursor++;
    if (length == sizeof tag.text) return false;
    tag.text[length++] = c;
  }
  ++cursor;
  if (!fieldEnds(cursor)) return false;

  // *: the rest of the text.
  tag.rest = cursor;
  return true;
}

}  // namespace SecurityCore::detail
