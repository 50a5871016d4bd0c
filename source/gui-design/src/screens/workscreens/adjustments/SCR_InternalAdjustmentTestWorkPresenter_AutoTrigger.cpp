#include "screens/workscreens/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.h"

#include "balance/system/core/SYS_CallRecorder.h"
#include "managers/GUI_ScreenManager.h"

namespace HMI {

SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger*
SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance() {
  static auto* instance = new SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger;
  return instance;
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::show() {
  if (m_visible) return;
  m_visible = true;
  emit GUI_ScreenManager_C::Instance()->autoTriggerScreenVisibleChanged(true);
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::hide() {
  if (!m_visible) return;
  m_visible = false;
  emit GUI_ScreenManager_C::Instance()->autoTriggerScreenVisibleChanged(false);
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::processCustomEvent(int code) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::processCustomEvent",
                                            code);
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::handleQMLKeyPress(int key) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::handleQMLKeyPress",
                                            key);
}

}  // namespace HMI
