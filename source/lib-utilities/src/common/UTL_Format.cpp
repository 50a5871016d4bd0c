#include "common/UTL_Format.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/UTL_Math.h"
#include "common/UTL_Text.h"

#if !UTL_FORMAT_QUIET
#include "system/SYS_Debug.h"

namespace Utilities {
// Diagnostics helper; weak so that the formatters link before it is present.
[[gnu::weak]] void printCurrentStackTrace();
}  // namespace Utilities

namespace {
constexpr const char* kSrc = "source/lib-utilities/src/common/UTL_Format";

void printStackTrace() {
  if (&Utilities::printCurrentStackTrace != nullptr) Utilities::printCurrentStackTrace();
}
}  // namespace

#define FORMAT_DOUBLE_LOG(...) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, __VA_ARGS__)
#define FORMAT_DOUBLE_TRACE() printStackTrace()
#else
// The reliability build formats doubles silently.
#define FORMAT_DOUBLE_LOG(...) ((void)0)
#define FORMAT_DOUBLE_TRACE() ((void)0)
#endif

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

uint32_t fail(char* output, uint32_t capacity) {
  if (capacity > 0) output[0] = '\0';
  return 0;
}

// Integer part of d modulo 10; d is never negative here. A value far beyond what any
// buffer can hold gives 0 rather than an undefined conversion.
int digitOf(double d) {
  if (!(d < 1e18)) return 0;
  return static_cast<int>(static_cast<int64_t>(d) % 10);
}

const char* nonFiniteText(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-NaN" : "NaN";
  return value < 0 ? "-INF" : "INF";
}

uint32_t formatDecimal(char* output, bool negative, uint32_t magnitude, uint32_t capacity) {
  if (capacity == 0) return 0;
  uint32_t pos = 0;
  if (negative) output[pos++] = '-';
  bool started = false;
  for (uint32_t power = 1000000000u; power > 0; power /= 10) {
    const uint32_t digit = (magnitude / power) % 10;
    if (!started && digit == 0 && power != 1) continue;
    started = true;
    if (pos >= capacity - 1) return fail(output, capacity);
    output[pos++] = static_cast<char>('0' + digit);
  }
  output[pos] = '\0';
  return pos;
}

// Appends one character when it leaves room for the NUL.
struct Writer {
  char* output;
  uint32_t capacity;
  uint32_t pos = 0;
  bool put(char c) {
    if (pos >= capacity - 1) return false;
    output[pos++] = c;
    return true;
  }
};

// The exponent notations; the general style when kvel is false.
uint32_t formatExponent(char* output, uint32_t capacity, double value, int32_t places, bool kvel) {
  if (capacity == 0) return 0;
  if (kvel) {
    const int64_t minimum = static_cast<int64_t>(places) + (places > 9 ? 7 : 6);
    if (capacity < minimum) return fail(output, capacity);
  } else if (capacity < 4) {
    return fail(output, capacity);
  }
  if (!std::isfinite(value)) {
    const char* text = nonFiniteText(value);
    const uint32_t n = static_cast<uint32_t>(std::strlen(text));
    if (capacity < n + 1) return fail(output, capacity);
    std::memcpy(output, text, n + 1);
    return n;
  }
  uint32_t pos = 0;
  double m = value;
  if (value < 0) {
    output[pos++] = '-';
    m = -value;
  }
  int32_t n = 0;
  if (m != 0.0) {
    const int64_t e = static_cast<int64_t>(UTL_NAME(MATH_ilog10)(m)) - places;
    const double term = e >= 0 ? 0.5 : 0.5 * UTL_NAME(MATH_ipow10)(e < INT32_MIN ? INT32_MIN : static_cast<int32_t>(e));
    m += term;
    while (m >= 10.0) {
      m *= 0.1;
      ++n;
    }
    while (m < 1.0) {
      m *= 10.0;
      --n;
    }
  }
  const uint32_t magnitude = static_cast<uint32_t>(n < 0 ? -n : n);
  char exponent[16];
  int64_t reserved = 0;
  if (kvel) {
    reserved = places > 9 ? 5 : 4;
    std::snprintf(exponent, sizeof exponent, "E%c%0*u", n < 0 ? '-' : '+', places > 9 ? 3 : 2, magnitude);
  } else {
    reserved = (magnitude <= 9 ? 2 : magnitude <= 99 ? 3 : 4) + (n < 0 ? 1 : 0);
    if (reserved + 2 >= capacity) return fail(output, capacity);
    std::snprintf(exponent, sizeof exponent, "E%d", n);
  }
  // The mantissa has to end before capacity minus the exponent's reserved width.
  const int64_t limit = static_cast<int64_t>(capacity) - reserved;
  const int32_t digits = places > 0 ? places : 0;
  const int64_t mantissaLength = 1 + (places >= 1 ? 1 + static_cast<int64_t>(digits) : 0);
  if (pos + mantissaLength >= limit) return fail(output, capacity);
  for (int32_t i = 0; i <= digits; ++i) {
    const int digit = digitOf(m);
    m = (m - digit) * 10.0;
    output[pos++] = static_cast<char>('0' + digit);
    if (i == 0 && places >= 1) output[pos++] = '.';
  }
  const uint32_t exponentLength = static_cast<uint32_t>(std::strlen(exponent));
  if (pos + exponentLength >= capacity) return fail(output, capacity);
  std::memcpy(output + pos, exponent, exponentLength + 1);
  return pos + exponentLength;
}

}  // namespace

extern "C" {

uint32_t UTL_NAME(FORMAT_Long)(char* output, int32_t value, uint32_t capacity) {
  // The magnitude in unsigned arithmetic, so that INT32_MIN prints as -2147483648.
  const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  return formatDecimal(output, value < 0, magnitude, capacity);
}

uint32_t UTL_NAME(FORMAT_ULong)(char* output, uint32_t value, uint32_t capacity) {
  return formatDecimal(output, false, value, capacity);
}

uint32_t UTL_NAME(FORMAT_Hex)(char* output, uint32_t value, uint32_t capacity, uint32_t digits, bool withPrefix) {
  const uint32_t count = digits == 0 ? 1 : digits > 8 ? 8 : digits;
  const uint32_t length = count + (withPrefix ? 2 : 0);
  if (length >= capacity) return fail(output, capacity);
  uint32_t pos = 0;
  if (withPrefix) {
    output[pos++] = '0';
    output[pos++] = 'x';
  }
  for (uint32_t i = count; i > 0; --i) output[pos++] = kHexDigits[(value >> (4 * (i - 1))) & 0xF];
  output[pos] = '\0';
  return pos;
}

uint32_t UTL_NAME(FORMAT_Double)(char* output, int32_t places, uint32_t capacity, double value) {
  if (capacity == 0) {
    FORMAT_DOUBLE_LOG("UTL_FORMAT_Double, bufLen == 0");
    FORMAT_DOUBLE_TRACE();
    return 0;
  }
#if !UTL_FORMAT_QUIET
  if (capacity < 15) FORMAT_DOUBLE_LOG("UTL_FORMAT_Double, bufLen < 15");
  if (places > 10) {
    FORMAT_DOUBLE_LOG("UTL_FORMAT_Double, decPlaces > 10, decPlaces: %d", places);
    FORMAT_DOUBLE_TRACE();
    return 0;
  }
#endif
  if (!std::isfinite(value)) {
    const char* text = nonFiniteText(value);
    const uint32_t n = static_cast<uint32_t>(std::strlen(text));
    if (capacity < n + 1) {
      output[0] = '\0';
      FORMAT_DOUBLE_LOG("UTL_FORMAT_Double, !FLT64_isfinite, bufLen: %d, value: %f, decPlaces: %d", capacity, value,
                        places);
      return 0;
    }
    std::memcpy(output, text, n + 1);
    return n;
  }
  Writer w{output, capacity};
  const bool negative = value < 0;
  double term = 0.5;
  // Once the term has underflowed to 0 further factors change nothing.
  for (int32_t i = 0; i < places && term != 0.0; ++i) term *= 0.1;
  double d = (negative ? -value : value) + term;
  int32_t integerDigits = 1;
  while (d >= 10.0) {
    d *= 0.1;
    ++integerDigits;
  }
  bool ok = !negative || w.put('-');
  bool allZero = true;
  bool started = false;
  for (int32_t i = 0; ok && i < integerDigits; ++i) {
    const int digit = digitOf(d);
    d = (d - digit) * 10.0;
    if (!started && digit == 0 && i + 1 < integerDigits) continue;
    started = true;
    allZero = allZero && digit == 0;
    ok = w.put(static_cast<char>('0' + digit));
  }
  if (ok && places != 0) ok = w.put('.');
  for (int32_t i = 0; ok && i < places; ++i) {
    const int digit = digitOf(d);
    d = (d - digit) * 10.0;
    allZero = allZero && digit == 0;
    ok = w.put(static_cast<char>('0' + digit));
  }
  if (!ok) {
    output[0] = '\0';
    FORMAT_DOUBLE_LOG("UTL_FORMAT_Double, j >= bufLen - 1, bufLen: %d, value: %f, decPlaces: %d", capacity, value,
                      places);
    return 0;
  }
  output[w.pos] = '\0';
  if (negative && allZero) {  // a value that rounds to zero carries no sign
    std::memmove(output, output + 1, w.pos);
    --w.pos;
  }
  return w.pos;
}

uint32_t UTL_NAME(FORMAT_DoubleToEFormat)(char* output, int32_t places, uint32_t capacity, double value) {
  return formatExponent(output, capacity, value, places, false);
}

uint32_t UTL_NAME(FORMAT_Float32ToEFormatKVEL)(char* output, uint32_t capacity, float value) {
  return formatExponent(output, capacity, static_cast<double>(value), 9, true);
}

uint32_t UTL_NAME(FORMAT_Float64ToEFormatKVEL)(char* output, uint32_t capacity, double value) {
  return formatExponent(output, capacity, value, 17, true);
}

uint32_t UTL_NAME(FORMAT_DoubleToGFormatKVEL)(char* output, int32_t significant, double value) {
  constexpr uint32_t kCapacity = 32;
  char text[kCapacity] = "";
  const double magnitude = std::fabs(value);
  if (significant < 10 && value != 0.0 && (magnitude >= 1000000.0 || magnitude < 9.9995e-5)) {
    (void)UTL_NAME(FORMAT_Float32ToEFormatKVEL)(text, kCapacity, static_cast<float>(value));  // empty on failure
  } else if (significant >= 10 && value != 0.0 && (magnitude >= 1000000.0 || magnitude < 9.999999999995e-5)) {
    (void)UTL_NAME(FORMAT_Float64ToEFormatKVEL)(text, kCapacity, value);  // empty on failure
  } else {
    const int16_t e = value == 0.0 ? 0 : static_cast<int16_t>(UTL_NAME(MATH_ilog10)(magnitude));
    int32_t places = e < 0 ? significant - 1 : significant - e - 1;
    if (places < 1) places = 1;
    (void)UTL_NAME(FORMAT_Double)(text, places, kCapacity, value);  // empty on failure
    if (std::strchr(text, '.') != nullptr) {
      size_t n = std::strlen(text);
      while (n >= 2 && text[n - 1] == '0' && text[n - 2] != '.') text[--n] = '\0';
    }
  }
  return UTL_NAME(String_strncpymax)(output, text, kCapacity);
}

double UTL_NAME(FORMAT_RoundToRange)(bool roundUp, double value) {
  if (value == 0.0) return 0.0;
  const double s = std::pow(10.0, std::floor(std::log10(value)));
  if (roundUp) {
    if (value <= s || UTL_NAME(CompEQ)(value, s)) return s;
    if (value <= 2 * s || UTL_NAME(CompEQ)(value, 2 * s)) return 2 * s;
    if (value <= 5 * s || UTL_NAME(CompEQ)(value, 5 * s)) return 5 * s;
    return 10 * s;
  }
  if (value >= 5 * s || UTL_NAME(CompEQ)(value, 5 * s)) return 5 * s;
  if (value >= 2 * s || UTL_NAME(CompEQ)(value, 2 * s)) return 2 * s;
  return s;
}

uint32_t UTL_NAME(FORMAT_MacAddress)(char* output, const uint8_t* address) {
  uint32_t pos = 0;
  for (int i = 0; i < 6; ++i) {
    if (i > 0) output[pos++] = ':';
    output[pos++] = kHexDigits[address[i] >> 4];
    output[pos++] = kHexDigits[address[i] & 0xF];
  }
  output[pos] = '\0';
  return pos;
}

uint32_t UTL_NAME(FORMAT_IpAddress)(char* output, const uint32_t* address, bool zeroFill) {
  char text[20];
  uint32_t pos = 0;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) text[pos++] = '.';
    char part[4];
    const uint32_t n = UTL_NAME(FORMAT_ULong)(part, (*address >> (8 * (3 - i))) & 0xFF, sizeof part);
    for (uint32_t fill = n; zeroFill && fill < 3; ++fill) text[pos++] = '0';
    std::memcpy(text + pos, part, n);
    pos += n;
  }
  text[pos] = '\0';
  (void)UTL_NAME(String_strncpymax)(output, text, 16);  // the text never exceeds 15 characters
  return pos;
}

void UTL_NAME(FORMAT_ConvertStringLatin9ToUTF8)(std::string& result, const char* bytes, uint32_t count) {
  char source[401];
  const uint32_t n = bytes == nullptr ? 0 : (count > 400 ? 400 : count);
  if (n > 0) std::memcpy(source, bytes, n);
  source[n] = '\0';
  char converted[401];
  (void)UTL_NAME(UNICODE_ConvertEightbitStringToUTF8String)(converted, source, sizeof converted,
                                                            UTL_NAME(UNICODE_DefaultConversionTable_ISO8859_15));
  result = converted;
}

void UTL_NAME(FORMAT_ConvertStringUTF8ToLatin9)(std::string& result, const char* text) {
  char converted[40];
  (void)UTL_NAME(UNICODE_ConvertUTF8StringToEightbitString)(converted, text, sizeof converted,
                                                            UTL_NAME(UNICODE_DefaultConversionTable_ISO8859_15));
  result = converted;
}

int32_t UTL_NAME(FORMAT_Printf)(char* output, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(output, 128, format, args);
  va_end(args);
  return n;
}

int64_t UTL_NAME(SecondsToMiliSeconds)(int32_t seconds) { return static_cast<int64_t>(seconds) * 1000; }

double UTL_NAME(ConvertToPercent)(double value, double reference, double step) {
  if (UTL_NAME(CompEQ)(reference, 0.0)) return value;
  return UTL_NAME(MATH_Round)(UTL_NAME(RoundDouble)(6, value) * 1000 / reference / 10, step);
}

uint32_t UTL_NAME(CovertWeightUnitValue)(uint32_t index) {
  constexpr uint32_t kCodes[] = {2, 3, 4, 1, 0};
  return index < 5 ? kCodes[index] : 4;
}

}  // extern "C"
