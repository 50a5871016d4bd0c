/*
 * Reads integers, reals and addresses character by character. Each number reader works on its own
 * copy of the cursor, clears the output, collects digits up to the first character that cannot
 * belong to the item, and writes the cursor back whether or not the item was valid. The address
 * readers are built on the number readers, so they advance the caller's cursor group by group and
 * a failure leaves it inside the address.
 */
#include "common/UTL_Parse.h"

#include <cmath>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Null cursor, null text or empty text: nothing to read.
bool usable(const char** cursor) { return cursor != nullptr && *cursor != nullptr && **cursor != '\0'; }

void skipBlanks(const char*& p) {
  while (*p == ' ') ++p;
}

// Exponent digits beyond this cannot change a double's value, only make the scaling
// loop longer.
constexpr int64_t kExponentLimit = 100000;

}  // namespace

extern "C" {

// A sign behind the first position fails the whole item instead of ending it: "12-5" returns 0
// with the cursor on '-'. A text of blanks alone also returns 0, with the cursor at its end.
int32_t UTL_NAME(PARSE_Long)(const char** cursor, int32_t* value) {
  if (!usable(cursor) || value == nullptr) return 0;
  const char* p = *cursor;
  skipBlanks(p);
  *value = 0;
  bool negative = false;
  if (isSign(*p)) {
    negative = *p == '-';
    ++p;
  }
  uint32_t accumulated = 0;
  bool anyDigit = false;
  int32_t result = 1;
  for (;; ++p) {
    if (isSign(*p)) {  // a second sign, or a sign behind a digit
      result = 0;
      break;
    }
    if (!isDigit(*p)) break;
    // Above this value any further digit leaves the 32-bit range. At the value itself the step
    // below gives at most 2147483649, which still fits uint32_t.
    if (accumulated > 214748364u) {
      result = 0;
      break;
    }
    accumulated = accumulated * 10 + static_cast<uint32_t>(*p - '0');
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    if (accumulated > (negative ? 2147483648u : 2147483647u)) {
      result = 0;
      break;
    }
    anyDigit = true;
  }
  *cursor = p;
  if (result == 0 || !anyDigit) return 0;
  *value = negative ? static_cast<int32_t>(0u - accumulated) : static_cast<int32_t>(accumulated);
  return 1;
}

int32_t UTL_NAME(PARSE_ULong)(const char** cursor, uint32_t* value) {
  if (!usable(cursor) || value == nullptr) return 0;
  const char* p = *cursor;
  skipBlanks(p);
  *value = 0;
  if (*p == '+') ++p;
  uint32_t accumulated = 0;
  bool anyDigit = false;
  int32_t result = 1;
  for (;; ++p) {
    if (isSign(*p)) {  // '-' anywhere, or '+' after the first position
      result = 0;
      break;
    }
    if (!isDigit(*p)) break;
    const uint32_t digit = static_cast<uint32_t>(*p - '0');
    // The largest result is 4294967295: behind 429496729 a last digit up to 5 fits, while 6 would
    // wrap to 0.
    if (accumulated > 429496729u || (accumulated == 429496729u && digit > 5)) {
      result = 0;
      break;
    }
    accumulated = accumulated * 10 + digit;
    anyDigit = true;
  }
  *cursor = p;
  if (result == 0 || !anyDigit) return 0;
  *value = accumulated;
  return 1;
}

int32_t UTL_NAME(PARSE_Hex)(const char** cursor, uint32_t* value) {
  if (!usable(cursor) || value == nullptr) return 0;
  const char* p = *cursor;
  skipBlanks(p);
  *value = 0;
  // p[1] is read only when p[0] is '0', so the look-ahead stays inside the text. A "0x" without
  // digits behind it fails through anyDigit.
  if (p[0] == '0' && p[1] == 'x') p += 2;
  uint32_t accumulated = 0;
  bool anyDigit = false;
  int32_t result = 1;
  for (int digit = hexValue(*p); digit >= 0; digit = hexValue(*++p)) {
    // Leading zeros leave accumulated at 0 and so do not count: "0000000012" reads as 0x12.
    if (accumulated > 0x0FFFFFFFu) {  // a ninth significant digit
      result = 0;
      break;
    }
    accumulated = (accumulated << 4) | static_cast<uint32_t>(digit);
    anyDigit = true;
  }
  *cursor = p;
  if (result == 0 || !anyDigit) return 0;
  *value = accumulated;
  return 1;
}

// Collects all digits as one whole mantissa and counts those behind the point, then applies point
// and exponent together as one power of ten. "-12.5e1" gives mantissa 125, one fraction digit and
// exponent 1, so scale is 0 and the result -125.
int32_t UTL_NAME(PARSE_Double)(const char** cursor, double* value) {
  if (!usable(cursor) || value == nullptr) return 0;
  const char* p = *cursor;
  skipBlanks(p);
  *value = 0.0;
  bool negative = false;
  if (isSign(*p)) {
    negative = *p == '-';
    ++p;
  }
  double mantissa = 0.0;
  bool anyDigit = false;
  bool point = false;
  int64_t fractionDigits = 0;
  bool inExponent = false;
  bool exponentNegative = false;
  bool exponentDigit = false;
  int64_t exponent = 0;
  int32_t result = 1;
  for (;; ++p) {
    const char c = *p;
    if (isDigit(c)) {
      if (inExponent) {
        // The exponent stops growing at 999999 at most, so it cannot overflow; further digits are
        // still consumed.
        if (exponent < kExponentLimit) exponent = exponent * 10 + (c - '0');
        exponentDigit = true;
      } else {
        mantissa = mantissa * 10.0 + (c - '0');
        if (point) ++fractionDigits;
        anyDigit = true;
      }
    } else if (c == '.') {
      if (point || inExponent) {
        result = 0;
        break;
      }
      point = true;
    } else if (c == 'e' || c == 'E') {
      if (inExponent) {
        result = 0;
        break;
      }
      inExponent = true;
    } else if (isSign(c)) {
      // Only the first character of the number or of its exponent may be a sign.
      if (!inExponent || (p[-1] != 'e' && p[-1] != 'E')) {
        result = 0;
        break;
      }
      exponentNegative = c == '-';
    } else {
      break;
    }
  }
  *cursor = p;
  // "3." and ".5" pass, but an 'e' needs a digit of its own: "3e" and "3e+" fail.
  if (result == 0 || !anyDigit || (inExponent && !exponentDigit)) return 0;
  int64_t scale = (exponentNegative ? -exponent : exponent) - fractionDigits;
  // Repeated multiplication, stopped once the value can no longer change.
  for (; scale > 0 && std::isfinite(mantissa) && mantissa != 0.0; --scale) mantissa *= 10.0;
  for (; scale < 0 && mantissa != 0.0 && std::isfinite(mantissa); ++scale) mantissa *= 0.1;
  if (!std::isfinite(mantissa)) return 0;
  *value = negative ? -mantissa : mantissa;
  return 1;
}

int32_t UTL_NAME(PARSE_MacAddress)(const char** cursor, uint8_t* address, uint8_t* kind) {
  if (!usable(cursor) || address == nullptr || kind == nullptr) return 0;
  for (int group = 0; group < 6; ++group) {
    if (group > 0) {
      if (**cursor != ':') return 0;
      ++*cursor;
    }
    const char* p = *cursor;
    // Every group has two digits; the second one is tested here, the first by the
    // hexadecimal parse. The NUL test keeps the look-ahead inside the text.
    if (p[0] == '\0' || hexValue(p[1]) < 0) return 0;
    uint32_t byte = 0;
    // PARSE_Hex moves the caller's cursor to the ':' that the next round expects. A group such as
    // "1ff" is read whole and refused by the 255 test.
    if (UTL_NAME(PARSE_Hex)(cursor, &byte) == 0 || byte > 255) return 0;
    address[group] = static_cast<uint8_t>(byte);
  }
  bool allZero = true;
  for (int i = 0; i < 6; ++i) allZero = allZero && address[i] == 0;
  *kind = allZero ? 1 : (address[0] & 1) ? 2 : 0;
  return 1;
}

int32_t UTL_NAME(PARSE_IpAddress)(const char** cursor, uint32_t* address) {
  if (!usable(cursor) || address == nullptr) return 0;
  uint32_t accumulated = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (**cursor != '.') return 0;
      ++*cursor;
    }
    uint32_t byte = 0;
    if (UTL_NAME(PARSE_ULong)(cursor, &byte) == 0 || byte > 255) return 0;
    accumulated = (accumulated << 8) | byte;
  }
  *address = accumulated;
  return 1;
}

}  // extern "C"
