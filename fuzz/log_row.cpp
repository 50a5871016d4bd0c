// The rows of the history tables come from the database file, which a restore may
// have replaced: outside input. This runs the row-to-record conversion of the log
// lists on rows taken from the input.
//
// Input: 8 bytes sequence number, 8 bytes type, the time text up to the first zero
// byte, then the value.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "device/storage/DEV_LogDbOperation.h"

using namespace PlatformCore;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 16) return 0;
  int64_t seq = 0;
  int64_t type = 0;
  std::memcpy(&seq, data, 8);
  std::memcpy(&type, data + 8, 8);
  const auto* rest = data + 16;
  const size_t restSize = size - 16;
  const auto* end = static_cast<const uint8_t*>(std::memchr(rest, 0, restSize));
  const size_t textSize = end == nullptr ? restSize : static_cast<size_t>(end - rest);
  const std::string text(reinterpret_cast<const char*>(rest), textSize);
  const uint8_t* value = end == nullptr ? nullptr : end + 1;
  const size_t valueSize = end == nullptr ? 0 : restSize - textSize - 1;

  DB_LogInfo_ST record;
  DEV_LogDbOperation_C::ParseLogRow(seq, textSize == 0 && (size & 1) ? nullptr : text.c_str(), type, value, valueSize,
                                    record);
  // Fields the time text cannot overflow.
  if (record.month > 99 || record.day > 99 || record.hour > 99 || record.minute > 99 || record.second > 99)
    __builtin_trap();
  return 0;
}
