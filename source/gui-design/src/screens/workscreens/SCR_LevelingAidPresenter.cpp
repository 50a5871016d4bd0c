#include "screens/workscreens/SCR_LevelingAidPresenter.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

using BalanceBusiness::SYS_CallRecorder;

SCR_LevelingAidPresenter_C* SCR_LevelingAidPresenter_C::Instance() {
  static auto* instance = new SCR_LevelingAidPresenter_C;
  return instance;
}

QString SCR_LevelingAidPresenter_C::getSpecificLevelingAidScreen() {
  SYS_CallRecorder::Record("SCR_LevelingAidPresenter_C::getSpecificLevelingAidScreen");
  return {};
}

void SCR_LevelingAidPresenter_C::showScreen() {
  m_visible = true;
  SYS_CallRecorder::Record("SCR_LevelingAidPresenter_C::showScreen");
}

void SCR_LevelingAidPresenter_C::hideScreen() {
  m_visible = false;
  SYS_CallRecorder::Record("SCR_LevelingAidPresenter_C::hideScreen");
}

void SCR_LevelingAidPresenter_C::handleHomeKey() {
  SYS_CallRecorder::Record("SCR_LevelingAidPresenter_C::handleHomeKey");
}

void SCR_LevelingAidPresenter_C::levelingAidKeyEvent(int key) {
  SYS_CallRecorder::Record("SCR_LevelingAidPresenter_C::levelingAidKeyEvent", key);
}

void SCR_LevelingAidPresenter_C::updateProcessingState(bool processing) {
  SYS_CallRecorder::Record("SCR_LevelingAidPresenter_C::updateProcessingState", processing ? 1 : 0);
}

}  // namespace HMI
