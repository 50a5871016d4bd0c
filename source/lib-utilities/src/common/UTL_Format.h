#pragma once
// Number formatting for replies, printouts and type strings. Every formatter writes
// into a buffer of the given capacity (bytes, NUL included) and never leaves a partly
// written number: when the text does not fit, the buffer holds the empty text (if the
// capacity is not 0) and the result is 0. Stateless; any thread may call them.

#include <cstdint>
#include <string>

#include "common/UTL_HelperBuild.h"

UTL_EXPORTS_BEGIN
extern "C" {

// Results are the length written, or 0.
uint32_t UTL_NAME(FORMAT_Long)(char* output, int32_t value, uint32_t capacity);
uint32_t UTL_NAME(FORMAT_ULong)(char* output, uint32_t value, uint32_t capacity);
// Exactly digits upper-case digits (0 counts as 1, at most 8), "0x" in front on request.
uint32_t UTL_NAME(FORMAT_Hex)(char* output, uint32_t value, uint32_t capacity, uint32_t digits, bool withPrefix);
// Fixed point: places > 0 digits after the point, 0 no point, < 0 a point and no
// digits. The utilities build logs refusals and refuses more than 10 places.
uint32_t UTL_NAME(FORMAT_Double)(char* output, int32_t places, uint32_t capacity, double value);
// General exponent style: 1.25E3, 1.25E-12.
uint32_t UTL_NAME(FORMAT_DoubleToEFormat)(char* output, int32_t places, uint32_t capacity, double value);
// KVEL exponent style: 1.234567890E+05 (9 places) and 2.50000000000000000E-012 (17).
uint32_t UTL_NAME(FORMAT_Float32ToEFormatKVEL)(char* output, uint32_t capacity, float value);
uint32_t UTL_NAME(FORMAT_Float64ToEFormatKVEL)(char* output, uint32_t capacity, double value);
// Writes at most 31 characters and the NUL at output; returns the length copied.
uint32_t UTL_NAME(FORMAT_DoubleToGFormatKVEL)(char* output, int32_t significant, double value);
// The neighbouring value of the 1-2-5 series, for positive values (0 gives 0).
double UTL_NAME(FORMAT_RoundToRange)(bool roundUp, double value);
// "00:1A:2B:3C:4D:5E"; output holds at least 18 bytes. Returns 17.
uint32_t UTL_NAME(FORMAT_MacAddress)(char* output, const uint8_t* address);
// Dotted decimal, most significant byte first; output holds at least 16 bytes.
uint32_t UTL_NAME(FORMAT_IpAddress)(char* output, const uint32_t* address, bool zeroFill);
void UTL_NAME(FORMAT_ConvertStringLatin9ToUTF8)(std::string& result, const char* bytes, uint32_t count);
void UTL_NAME(FORMAT_ConvertStringUTF8ToLatin9)(std::string& result, const char* text);
// vsnprintf into 128 bytes; output holds at least 128 bytes.
int32_t UTL_NAME(FORMAT_Printf)(char* output, const char* format, ...) __attribute__((format(printf, 2, 3)));
int64_t UTL_NAME(SecondsToMiliSeconds)(int32_t seconds);
double UTL_NAME(ConvertToPercent)(double value, double reference, double step);
uint32_t UTL_NAME(CovertWeightUnitValue)(uint32_t index);

}  // extern "C"
UTL_EXPORTS_END

#ifndef BELSORA_RELIABILITY_BUILD
// Also reachable as Utilities::UTL_..., the spelling the rest of the code base uses.
namespace Utilities {
using ::UTL_ConvertToPercent;
using ::UTL_CovertWeightUnitValue;
using ::UTL_FORMAT_ConvertStringLatin9ToUTF8;
using ::UTL_FORMAT_ConvertStringUTF8ToLatin9;
using ::UTL_FORMAT_Double;
using ::UTL_FORMAT_DoubleToEFormat;
using ::UTL_FORMAT_DoubleToGFormatKVEL;
using ::UTL_FORMAT_Float32ToEFormatKVEL;
using ::UTL_FORMAT_Float64ToEFormatKVEL;
using ::UTL_FORMAT_Hex;
using ::UTL_FORMAT_IpAddress;
using ::UTL_FORMAT_Long;
using ::UTL_FORMAT_MacAddress;
using ::UTL_FORMAT_Printf;
using ::UTL_FORMAT_RoundToRange;
using ::UTL_FORMAT_ULong;
using ::UTL_SecondsToMiliSeconds;
}  // namespace Utilities
#endif
