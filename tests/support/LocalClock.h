#pragma once
// The platform's clock source standing at a local time and a fraction of its second, for
// the tests that read the clock at a moment of their own (SYS_RealTimeClock_I::SetClockSource).

#include <ctime>

#include "system/SYS_Clock.h"
#include "time/SYS_RealTimeClock_I.h"

namespace TestSupport {

// A clock's fields as the C library's calendar takes them (the summer time left to it).
inline std::tm CalendarFields(const Utilities::SYS_Clock_ST& clock) {
  std::tm fields{};
  fields.tm_year = clock.date.year - 1900;
  fields.tm_mon = clock.date.month - 1;
  fields.tm_mday = clock.date.day;
  fields.tm_hour = clock.time.hour;
  fields.tm_min = clock.time.minute;
  fields.tm_sec = clock.time.second;
  fields.tm_isdst = -1;
  return fields;
}

class LocalClock final : public PlatformCore::SYS_ClockSource_I {
 public:
  LocalClock(const Utilities::SYS_Clock_ST& local, long nanoseconds) {
    std::tm fields = CalendarFields(local);
    m_now = timespec{std::mktime(&fields), nanoseconds};
  }
  timespec Now() override { return m_now; }

 private:
  timespec m_now{};
};

}  // namespace TestSupport
