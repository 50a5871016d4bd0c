#pragma once
// The thin access to the operating system's clock: the local time read, the system
// time set through the network-time driver. The clock is read through a clock
// source, which tests replace to show an invalid clock.

#include <ctime>

#include "system/SYS_Clock.h"

namespace PlatformCore {

class SYS_ClockSource_I {
 public:
  virtual ~SYS_ClockSource_I() = default;
  // Now, as CLOCK_REALTIME gives it.
  virtual timespec Now() = 0;
};

class SYS_RealTimeClock_I {
 public:
  virtual ~SYS_RealTimeClock_I();

  static void Initialize();
  // The local time, hundredths 0; 2020-01-01 00:00:00 when the conversion fails.
  static void GetClock(Utilities::SYS_Clock_ST& clock);
  // Sets the system clock to clock (UTC), a year outside 2010-2099 replaced by
  // 2010-01-01 and one in 2038-2099 folded back by 28 years. False when the system
  // did not take it (logged).
  static bool SetClock(const Utilities::SYS_Clock_ST& clock);

  // Not owned; nullptr reads the system clock again.
  static void SetClockSource(SYS_ClockSource_I* source);
};

}  // namespace PlatformCore
