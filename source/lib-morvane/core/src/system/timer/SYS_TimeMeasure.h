#pragma once
// The monotonic millisecond clock of the timers.

#include <cstdint>

namespace PlatformCore {

class SYS_TimeMeasure_C {
 public:
  // Seconds * 1000 + nanoseconds / 1000000 of the monotonic clock.
  static uint64_t GetTimeInMSeconds();
};

}  // namespace PlatformCore
