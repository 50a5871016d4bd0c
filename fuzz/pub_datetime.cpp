// Arbitrary patterns, dates and times through both interpreters: the text never
// passes 99 bytes, whatever the pattern asks for.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "balance/publish/PUB_DateTimeFormat.h"

using namespace BalanceBusiness;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  // The date starts at byte 0, the time at 4 and the format at 8, so shorter inputs are dropped.
  // Exactly ten bytes give an empty pattern.
  if (size < 10) return 0;
  Utilities::SYS_Date_ST date{};
  Utilities::SYS_Time_ST time{};
  std::memcpy(&date, input, sizeof date);
  std::memcpy(&time, input + 4, sizeof time);
  uint16_t format = 0;
  std::memcpy(&format, input + 8, sizeof format);
  const std::string pattern(reinterpret_cast<const char*>(input + 10), size - 10);  // cut at a NUL

  std::string out;
  PUB_DateTimeFormat_C::FormatDateString(out, &date, pattern.c_str());
  if (out.size() > 99) __builtin_trap();
  PUB_DateTimeFormat_C::FormatTimeString(out, &time, pattern.c_str());
  if (out.size() > 99) __builtin_trap();
  // A marker: if it is still there after the call, the formatter left the string alone, which is
  // required for a format above 6.
  out = "x";
  PUB_DateTimeFormat_C::FormatDateToString(out, date, static_cast<BAL_DateFormat_E>(format));
  if (format > 6 && out != "x") __builtin_trap();
  out = "x";
  PUB_DateTimeFormat_C::FormatTimeToString(out, time, static_cast<BAL_TimeFormat_E>(format), (format & 0x100) != 0);
  // Only 5 to 0xFF must leave the marker. 0x0007 is checked; 0x0107, which also sets the flag
  // passed as last argument, is not.
  if ((format & 0xFF) > 4 && format <= 0xFF && out != "x") __builtin_trap();
  return 0;
}
