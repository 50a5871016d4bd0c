#pragma once
// The balance clock as the business layer reads it: the platform's time manager, or a
// source a test sets.

#include <functional>
#include <mutex>

#include "balance/system/core/SYS_ClockTypes.h"

namespace BalanceBusiness {

class SYS_ClockSource_C {
 public:
  using Source = std::function<Utilities::SYS_Clock_ST()>;

  static bool GetActualClock(Utilities::SYS_Clock_ST& clock);
  // An empty source goes back to the host clock.
  static void SetSource(Source source);
};

}  // namespace BalanceBusiness
