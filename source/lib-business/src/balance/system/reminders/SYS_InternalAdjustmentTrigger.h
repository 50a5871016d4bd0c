#pragma once
// Stand-in for the automatic internal-adjustment trigger: keeps the name and the one
// operation the balance procedures call; each call goes to the call recorder.

#include <cstdint>

namespace BalanceBusiness {

class SYS_InternalAdjustmentTrigger_C {
 public:
  static SYS_InternalAdjustmentTrigger_C* getTriggerClassPoint();
  // result: 0 done, 3 cancelled, 2 otherwise.
  void autoTriggerDone(uint32_t result);

 private:
  SYS_InternalAdjustmentTrigger_C() = default;
};

}  // namespace BalanceBusiness
