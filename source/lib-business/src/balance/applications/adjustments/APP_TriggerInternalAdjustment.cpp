#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"

namespace BalanceBusiness {

bool APP_TriggerInternalAdjustment_C::Init(uint32_t startMode) {
  SYS_CallRecorder::Record("TriggeredAdjustment::Init", startMode);
  if (startMode != 10) return true;
  auto* trigger = SYS_InternalAdjustmentTrigger_C::Instance();
  trigger->setAsCommandType();
  return trigger->startManualProcess();
}

void APP_TriggerInternalAdjustment_C::setCommandId(int connection, const std::string& word) {
  SYS_CallRecorder::Record("TriggeredAdjustment::setCommandId " + std::to_string(connection) + " " + word);
}

bool APP_TriggerInternalAdjustment_C::PrintResults() {
  SYS_CallRecorder::Record("TriggeredAdjustment::PrintResults");
  return true;
}

void APP_TriggerInternalAdjustment_C::ExecuteProcessingEvent(uint32_t event) {
  SYS_CallRecorder::Record("TriggeredAdjustment::ExecuteProcessingEvent", event);
}

void APP_TriggerInternalAdjustment_C::setCancelManual(bool manual) {
  SYS_CallRecorder::Record("TriggeredAdjustment::setCancelManual", manual ? 1 : 0);
}

}  // namespace BalanceBusiness
