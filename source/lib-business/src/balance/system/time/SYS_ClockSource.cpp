#include "balance/system/time/SYS_ClockSource.h"

#include <ctime>

namespace BalanceBusiness {
namespace {
std::mutex g_mutex;
SYS_ClockSource_C::Source g_source;
}  // namespace

bool SYS_ClockSource_C::GetActualClock(Utilities::SYS_Clock_ST& clock) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_source) {
      clock = g_source();
      return true;
    }
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return false;
  clock = Utilities::SYS_Clock_ST{};
  clock.date.day = static_cast<uint8_t>(local.tm_mday);
  clock.date.month = static_cast<uint8_t>(local.tm_mon + 1);
  clock.date.year = static_cast<uint16_t>(local.tm_year + 1900);
  clock.time.hour = static_cast<uint8_t>(local.tm_hour);
  clock.time.minute = static_cast<uint8_t>(local.tm_min);
  clock.time.second = static_cast<uint8_t>(local.tm_sec);
  return true;
}

void SYS_ClockSource_C::SetSource(Source source) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_source = std::move(source);
}

}  // namespace BalanceBusiness
