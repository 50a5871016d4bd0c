#include "time/SYS_RealTimeClock_I.h"

#include <atomic>

#include "system/SYS_Debug.h"
#include "time/DEV_NetworkTime_C.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/time/SYS_RealTimeClock_I";
std::atomic<SYS_ClockSource_I*> g_source{nullptr};
}  // namespace

SYS_RealTimeClock_I::~SYS_RealTimeClock_I() = default;

void SYS_RealTimeClock_I::Initialize() {}

void SYS_RealTimeClock_I::SetClockSource(SYS_ClockSource_I* source) { g_source = source; }

void SYS_RealTimeClock_I::GetClock(Utilities::SYS_Clock_ST& clock) {
  timespec now{};
  if (SYS_ClockSource_I* source = g_source.load()) {
    now = source->Now();
  } else {
    ::clock_gettime(CLOCK_REALTIME, &now);
  }
  const time_t seconds = now.tv_sec;
  std::tm local{};
  if (::localtime_r(&seconds, &local) == nullptr) {
    clock = Utilities::SYS_Clock_ST{{1, 1, 2020}, {0, 0, 0, 0}};
    return;
  }
  clock.date.day = static_cast<uint8_t>(local.tm_mday);
  clock.date.month = static_cast<uint8_t>(local.tm_mon + 1);
  clock.date.year = static_cast<uint16_t>(local.tm_year + 1900);
  clock.time.hour = static_cast<uint8_t>(local.tm_hour);
  clock.time.minute = static_cast<uint8_t>(local.tm_min);
  clock.time.second = static_cast<uint8_t>(local.tm_sec);
  clock.time.hundredths = 0;
}

bool SYS_RealTimeClock_I::SetClock(const Utilities::SYS_Clock_ST& clock) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Set clock %04d-%02d-%02d %02d:%02d:%02d",
                               clock.date.year, clock.date.month, clock.date.day, clock.time.hour, clock.time.minute,
                               clock.time.second);
  Utilities::SYS_Clock_ST copy = clock;
  if (copy.date.year < 2010 || copy.date.year > 2099) {
    copy.date = Utilities::SYS_Date_ST{1, 1, 2010};
  }
  // 28 years keep both the weekday and the leap years.
  while (copy.date.year > 2037) copy.date.year = static_cast<uint16_t>(copy.date.year - 28);
  const bool set = DEV_NetworkTime_C::setTime(copy);
  if (!set) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Setting system datetime fail!");
  return set;
}

}  // namespace PlatformCore
