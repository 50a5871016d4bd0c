/*
 * Pads, copies, appends, escapes, searches and lower-cases C strings directly in the caller's
 * buffers. The alignment functions work in place and are given no capacity, so they rely on the
 * buffer holding width + 1 bytes. The bounded copy and append measure with boundedLength first, so
 * they read no more of the source than they can store.
 */
#include <cctype>
#include <cstring>

#include "common/UTL_Text.h"

namespace {

// Stops at limit, so a text without a NUL is not read beyond it.
uint32_t boundedLength(const char* text, uint32_t limit) {
  uint32_t n = 0;
  while (n < limit && text[n] != '\0') ++n;
  return n;
}

// Moves length + 1 bytes so that the NUL comes along. The blanks go in last, because they
// overwrite the old beginning of the text.
void shiftRight(char* text, uint32_t length, uint32_t by) {
  std::memmove(text + by, text, length + 1);
  std::memset(text, ' ', by);
}

}  // namespace

extern "C" {

void UTL_NAME(String_AlignLeft)(char* text, uint32_t width) {
  if (text == nullptr) return;
  const uint32_t length = static_cast<uint32_t>(std::strlen(text));
  if (length >= width) return;
  std::memset(text + length, ' ', width - length);
  text[width] = '\0';
}

void UTL_NAME(String_AlignRight)(char* text, uint32_t width) {
  if (text == nullptr) return;
  const uint32_t length = static_cast<uint32_t>(std::strlen(text));
  if (length >= width) return;
  shiftRight(text, length, width - length);
}

void UTL_NAME(String_AlignCenter)(char* text, uint32_t width) {
  if (text == nullptr) return;
  const uint32_t length = static_cast<uint32_t>(std::strlen(text));
  // With fewer than two spare columns the text stays as it is. Otherwise only the front is padded,
  // so the result may be shorter than width.
  if (width < length + 2) return;
  // The odd blank goes in front: "ab" in 7 becomes three blanks and "ab".
  shiftRight(text, length, (width - length + 1) / 2);
}

void UTL_NAME(String_Align)(char* text, uint32_t width, int32_t mode) {
  if (mode == 0) {
    UTL_NAME(String_AlignLeft)(text, width);
  } else if (mode == 1) {
    UTL_NAME(String_AlignRight)(text, width);
  } else {
    UTL_NAME(String_AlignCenter)(text, width);
  }
}

uint32_t UTL_NAME(String_strncpymax)(char* destination, const char* source, uint32_t capacity) {
  if (destination == nullptr || capacity == 0) return 0;
  if (source == nullptr) {
    destination[0] = '\0';
    return 0;
  }
  const uint32_t n = boundedLength(source, capacity - 1);
  std::memmove(destination, source, n);
  destination[n] = '\0';
  return n;
}

char* UTL_NAME(String_strncatmax)(char* destination, const char* source, uint32_t capacity) {
  if (destination == nullptr || capacity == 0) return destination;
  // A destination without a NUL inside its capacity is cut to capacity - 1 characters, and nothing
  // is appended.
  uint32_t length = boundedLength(destination, capacity - 1);
  destination[length] = '\0';
  if (source == nullptr) return destination;
  const uint32_t n = boundedLength(source, capacity - 1 - length);
  std::memmove(destination + length, source, n);
  destination[length + n] = '\0';
  return destination;
}

uint32_t UTL_NAME(String_AddBackslashToQuotes)(char* destination, const char* source, uint32_t capacity) {
  if (destination == nullptr || capacity == 0) return 0;
  if (source == nullptr) {
    destination[0] = '\0';
    return 0;
  }
  uint32_t out = 0;
  for (const char* p = source; *p != '\0'; ++p) {
    const uint32_t need = *p == '"' ? 2 : 1;
    // One byte is kept for the NUL: a"b grows to 4 characters, so 5 is the smallest capacity that
    // works. The buffers must not overlap, because the output runs ahead of the input.
    if (out + need > capacity - 1) {
      destination[0] = '\0';
      return 0;
    }
    if (*p == '"') destination[out++] = '\\';
    destination[out++] = *p;
  }
  destination[out] = '\0';
  return out;
}

const char* UTL_NAME(String_strcasestr)(const char* text, const char* pattern) {
  if (text == nullptr || pattern == nullptr) return nullptr;
  if (*pattern == '\0') return text;
  for (const char* start = text; *start != '\0'; ++start) {
    const char* t = start;
    const char* p = pattern;
    while (*t != '\0' && *p != '\0' &&
           std::tolower(static_cast<unsigned char>(*t)) == std::tolower(static_cast<unsigned char>(*p))) {
      ++t;
      ++p;
    }
    // When the text ends first, p is still short of its NUL and the partial match is not reported.
    if (*p == '\0') return start;
  }
  return nullptr;
}

char* UTL_NAME(String_strncpy_s)(char* destination, uint32_t size, const char* source, uint32_t count) {
  if (destination == nullptr || source == nullptr || count >= size) return nullptr;
  // For a source shorter than count, strncpy fills the rest of the count bytes with NULs.
  return std::strncpy(destination, source, count);
}

char* UTL_NAME(String_to_lowercase)(char* text) {
  if (text == nullptr) return text;
  for (char* p = text; *p != '\0'; ++p) {
    // Only ASCII letters change, so the bytes of UTF-8 sequences stay intact and the locale has no
    // influence.
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  }
  return text;
}

}  // extern "C"
