#pragma once
// The platform's clock source standing at a local time and a fraction of its second, for
// the tests that read the clock at a moment of their own (SYS_RealTimeClock_I::SetClockSource).

#include <ctime>

#include "system/SYS_Clock.h"
#include "time/SYS_RealTimeClock_I.h"

namespace TestSupport {

class LocalClock final : public PlatformCore::SYS_ClockSource_I {
 public:
  LocalClock(const Utilities::SYS_Clock_ST& local, long nanoseconds) {
    std::tm fields{};
    fields.tm_year = local.date.year - 1900;
    fields.tm_mon = local.date.month - 1;
    fields.tm_mday = local.date.day;
    fields.tm_hour = local.time.hour;
    fields.tm_min = local.time.minute;
    fields.tm_sec = local.time.second;
    fields.tm_isdst = -1;
    m_now = timespec{std::mktime(&fields), nanoseconds};
  }
  timespec Now() override { return m_now; }

 private:
  timespec m_now{};
};

}  // namespace TestSupport
