#pragma once
// Stand-in for the automatic internal-adjustment trigger: keeps the name and the
// operations the balance procedures and the reminders call; each call goes to the
// call recorder.

#include <cstdint>
#include <string>

namespace BalanceBusiness {

class SYS_InternalAdjustmentTrigger_C {
 public:
  static SYS_InternalAdjustmentTrigger_C* getTriggerClassPoint();
  // result: 0 done, 3 cancelled, 2 otherwise.
  void autoTriggerDone(uint32_t result);
  void Init();
  // A host command starts the adjustment: its start mode, then where it answers.
  void Init(uint32_t startMode);
  void setCommandId(int connection, const std::string& word);
  // id: the user-data item that changed, 0 after the clock was set.
  void UpdateContextualSetting(uint16_t id);

 private:
  SYS_InternalAdjustmentTrigger_C() = default;
};

}  // namespace BalanceBusiness
