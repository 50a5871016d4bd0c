/*
 * Hands out one shared object, built on first use, whose only action is a call-recorder entry.
 */
#include "balance/system/core/SYS_SleepMode.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace BalanceBusiness {

SYS_SleepMode_C* SYS_SleepMode_C::Instance() {
  static SYS_SleepMode_C instance;
  return &instance;
}

void SYS_SleepMode_C::ExitStandBy() { SYS_CallRecorder::Record("SleepMode::ExitStandBy"); }

}  // namespace BalanceBusiness
