/*
 * Turns the monotonic clock into whole milliseconds, rounding down: 2 s and 1999999 ns give 2001.
 */
#include "system/timer/SYS_TimeMeasure.h"

#include <time.h>

namespace PlatformCore {

uint64_t SYS_TimeMeasure_C::GetTimeInMSeconds() {
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

}  // namespace PlatformCore
