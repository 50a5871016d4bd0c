// Time-server and time-zone names from the date and time settings, as a settings import
// or a screen may give them: a name the checks pass never holds a character that could
// start a line or an option of the time daemon's configuration, or climb out of the
// zone folder.
//
// Input: the first byte picks the check (even: server, odd: zone), the rest is the name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "QuietLog.h"
#include "balance/system/time/SYS_NetworkTime.h"

using BalanceBusiness::SYS_NetworkTime_C;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool zone = (data[0] & 1) != 0;
  const std::string_view name(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool accepted = zone ? SYS_NetworkTime_C::IsValidZoneName(name) : SYS_NetworkTime_C::IsValidServerName(name);
  if (!accepted) return 0;
  if (name.empty()) std::abort();
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!plain && !(zone ? (c == '/' || c == '_' || c == '+') : (c == '.' || c == ':'))) std::abort();
  }
  if (zone && (name.front() == '/' || name.find("..") != std::string_view::npos || name.size() > 54)) std::abort();
  if (!zone && name.size() > SYS_NetworkTime_C::kMaxServerName) std::abort();
  return 0;
}
