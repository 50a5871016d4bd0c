#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

SCR_ActivityAreaDataHandler_C* SCR_ActivityAreaDataHandler_C::Instance() {
  static SCR_ActivityAreaDataHandler_C* instance = new SCR_ActivityAreaDataHandler_C;
  return instance;
}

void SCR_ActivityAreaDataHandler_C::Initialize() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_ActivityAreaDataHandler_C::Initialize");
}

void SCR_ActivityAreaDataHandler_C::UpdateAllApps() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_ActivityAreaDataHandler_C::UpdateAllApps");
}

void SCR_ActivityAreaDataHandler_C::tabItemClicked(int key) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_ActivityAreaDataHandler_C::tabItemClicked", key);
}

void SCR_ActivityAreaDataHandler_C::set_showAppSelectionScreen(bool shown) {
  if (m_showAppSelectionScreen == shown) return;
  m_showAppSelectionScreen = shown;
  emit showAppSelectionScreenChanged();
}

void SCR_ActivityAreaDataHandler_C::set_currentApplicationId(int id) {
  if (m_currentApplicationId == id) return;
  m_currentApplicationId = id;
  emit currentApplicationIdChanged();
}

}  // namespace HMI
