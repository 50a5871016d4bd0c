// Number and address parsers on arbitrary text: no crash, no read past the NUL, the
// cursor never leaves the text, and what parses formats back to the same value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "QuietLog.h"
#include "common/UTL_Format.h"
#include "common/UTL_Parse.h"

namespace {

// Owns the copy that begin and end point into. Moving a Text keeps both valid, because the heap
// block itself stays where it is.
struct Text {
  std::unique_ptr<char[]> bytes;
  const char* begin;
  const char* end;  // the NUL
};

Text copyOf(const uint8_t* data, size_t size) {
  // Allocated to the exact size, so that a memory checker can notice a read just past the
  // terminator.
  Text text{std::unique_ptr<char[]>(new char[size + 1]), nullptr, nullptr};
  std::memcpy(text.bytes.get(), data, size);
  text.bytes[size] = '\0';
  text.begin = text.bytes.get();
  // The first zero byte ends the text, not the input's size: bytes 31 00 32 give an end one past
  // begin.
  text.end = text.begin + std::strlen(text.begin);
  return text;
}

void check(bool condition) {
  if (!condition) std::abort();
}

// Resting on the NUL is allowed. Callers run this after failed parses as well as successful ones.
void checkCursor(const Text& text, const char* cursor) { check(cursor >= text.begin && cursor <= text.end); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Text text = copyOf(data, size);

  const char* cursor = text.begin;
  int32_t l = 0;
  if (UTL_PARSE_Long(&cursor, &l)) {
    char out[16];
    // The longest result, "-2147483648", takes 12 bytes with its NUL.
    check(UTL_FORMAT_Long(out, l, sizeof out) > 0);
    const char* again = out;
    int32_t back = 0;
    // The formatted text must also be consumed to its end, not just yield the same value.
    check(UTL_PARSE_Long(&again, &back) == 1 && back == l && *again == '\0');
  }
  checkCursor(text, cursor);

  cursor = text.begin;
  uint32_t u = 0;
  if (UTL_PARSE_ULong(&cursor, &u)) {
    char out[16];
    check(UTL_FORMAT_ULong(out, u, sizeof out) > 0);
    const char* again = out;
    uint32_t back = 0;
    check(UTL_PARSE_ULong(&again, &back) == 1 && back == u);
  }
  checkCursor(text, cursor);

  cursor = text.begin;
  if (UTL_PARSE_Hex(&cursor, &u)) {
    char out[16];
    // Eight digits plus the two-character prefix make 10.
    check(UTL_FORMAT_Hex(out, u, sizeof out, 8, true) == 10);
    const char* again = out;
    uint32_t back = 0;
    check(UTL_PARSE_Hex(&again, &back) == 1 && back == u);
  }
  checkCursor(text, cursor);

  cursor = text.begin;
  double d = 0;
  // Text too large for a double, such as 1e999, may not be reported as a parsed infinity. Doubles
  // are not formatted back.
  if (UTL_PARSE_Double(&cursor, &d)) check(std::isfinite(d));
  checkCursor(text, cursor);

  cursor = text.begin;
  uint8_t mac[6];
  uint8_t kind = 0;
  if (UTL_PARSE_MacAddress(&cursor, mac, &kind)) {
    check(kind <= 2);
    char out[18];
    // Six pairs of digits and five separators are 17 characters, which with the NUL fill out
    // exactly.
    check(UTL_FORMAT_MacAddress(out, mac) == 17);
    const char* again = out;
    uint8_t back[6];
    // Starts outside the valid 0 to 2, so a parser that leaves it unset fails the comparison.
    uint8_t backKind = 9;
    check(UTL_PARSE_MacAddress(&again, back, &backKind) == 1 && std::memcmp(back, mac, 6) == 0 && backKind == kind);
  }
  checkCursor(text, cursor);

  cursor = text.begin;
  if (UTL_PARSE_IpAddress(&cursor, &u)) {
    char out[16];
    UTL_FORMAT_IpAddress(out, &u, false);
    const char* again = out;
    uint32_t back = 0;
    check(UTL_PARSE_IpAddress(&again, &back) == 1 && back == u);
  }
  checkCursor(text, cursor);

  // Several items from one text, as the type-string parser reads them.
  cursor = text.begin;
  for (int i = 0; i < 64 && *cursor != '\0'; ++i) {
    const char* before = cursor;
    if (!UTL_PARSE_Double(&cursor, &d)) break;
    checkCursor(text, cursor);
    // A success that consumed nothing would make a caller's loop read the same item forever.
    check(cursor > before);
  }
  return 0;
}
