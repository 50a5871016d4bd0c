#pragma once
// The process-wide clock service: the current local date and time, conversions to
// and from seconds and days since 1970, weekdays, local to UTC, and setting the
// system clock. Only GetActualClock takes the manager's lock; everything else is a
// pure function of its arguments.

#include <mutex>
#include <string>

#include "system/SYS_Clock.h"

namespace PlatformCore {

class SYS_TimeManager_C {
 public:
  // Created on first use, never destroyed.
  static SYS_TimeManager_C* Instance();

  void Init();
  bool IsValidTime(const Utilities::SYS_Time_ST& time) const;
  bool IsValidDate(const Utilities::SYS_Date_ST& date) const;
  bool IsValidClock(const Utilities::SYS_Clock_ST& clock) const;
  // False when the system clock was invalid and has been reset to 2020-01-01.
  bool GetActualClock(Utilities::SYS_Clock_ST& clock);
  // No time-zone shift is applied by these.
  unsigned int ClockToSeconds(const Utilities::SYS_Clock_ST* clock) const;
  void SecondsToClock(unsigned int seconds, Utilities::SYS_Clock_ST& clock) const;
  unsigned int DateToSeconds(const Utilities::SYS_Date_ST* date) const;
  unsigned int DateToDays(const Utilities::SYS_Date_ST* date) const;
  unsigned int TimeToSeconds(const Utilities::SYS_Time_ST* time) const;
  // 0 Monday ... 6 Sunday.
  unsigned int GetWeekday(const Utilities::SYS_Date_ST* date) const;
  // The default date from the balance's serial number (system data 304).
  bool GetBalanceDefaultDate(Utilities::SYS_Date_ST* date) const;
  void ConvertSYSToGTMClock(const Utilities::SYS_Clock_ST& local, Utilities::SYS_Clock_ST& utc) const;
  // False when the clock is invalid or the system did not take it.
  bool SetActualClockToSys(const Utilities::SYS_Clock_ST& utc);

  // The date GetBalanceDefaultDate derives from a serial number.
  static Utilities::SYS_Date_ST DefaultDateOfSerialNumber(const std::string& serialNumber);

 private:
  SYS_TimeManager_C() = default;
  std::mutex m_mutex;
};

}  // namespace PlatformCore
