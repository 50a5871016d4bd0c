#include "balance/system/time/SYS_ClockSource.h"

#include "time/SYS_TimeManager_C.h"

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
  // The balance clock of the platform (false when it was invalid and has been reset).
  return PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(clock);
}

void SYS_ClockSource_C::SetSource(Source source) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_source = std::move(source);
}

}  // namespace BalanceBusiness
