#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace BalanceBusiness {

SYS_InternalAdjustmentTrigger_C* SYS_InternalAdjustmentTrigger_C::getTriggerClassPoint() {
  static SYS_InternalAdjustmentTrigger_C instance;
  return &instance;
}

void SYS_InternalAdjustmentTrigger_C::autoTriggerDone(uint32_t result) {
  SYS_CallRecorder::Record("autoTriggerDone", result);
}

void SYS_InternalAdjustmentTrigger_C::Init() { SYS_CallRecorder::Record("Trigger::Init"); }

void SYS_InternalAdjustmentTrigger_C::Init(uint32_t startMode) { SYS_CallRecorder::Record("Trigger::Init", startMode); }

void SYS_InternalAdjustmentTrigger_C::setCommandId(int connection, const std::string& word) {
  SYS_CallRecorder::Record("Trigger::setCommandId " + std::to_string(connection) + " " + word);
}

void SYS_InternalAdjustmentTrigger_C::UpdateContextualSetting(uint16_t id) {
  SYS_CallRecorder::Record("Trigger::UpdateContextualSetting", id);
}

}  // namespace BalanceBusiness
