// The NTP entry check and the time-stamp conversion on arbitrary text: no crash, an
// accepted entry never adds a line or a blank to timesyncd.conf, and a converted
// time stamp is a whole number of seconds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "NtpServerList.h"
#include "QuietLog.h"
#include "zent-network-time/NetworkTime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  namespace services = qz::zent::network_time::services;
  if (services::IsValidNtpEntry(text)) {
    const std::string conf = services::TimesyncdConfText({text, text});
    size_t lines = 0, blanks = 0;
    for (const char c : conf) {
      lines += c == '\n';
      blanks += c == ' ';
    }
    if (lines != 2 || blanks != 1) std::abort();
  }
  try {
    const int64_t usec = qz::zent::network_time::Convert(text);
    if (usec % 1000000 != 0) std::abort();
  } catch (const qz::zent::network_time::InvalidArgument&) {
  }
  return 0;
}
