#include "screens/messagescreens/SCR_SleepModePresenter.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

using BalanceBusiness::SYS_CallRecorder;

SCR_SleepModePresenter_C* SCR_SleepModePresenter_C::Instance() {
  static auto* const instance = new SCR_SleepModePresenter_C;
  return instance;
}

void SCR_SleepModePresenter_C::show() { SYS_CallRecorder::Record("SCR_SleepModePresenter_C::show"); }

void SCR_SleepModePresenter_C::hide() { SYS_CallRecorder::Record("SCR_SleepModePresenter_C::hide"); }

void SCR_SleepModePresenter_C::updateDateTime() {
  SYS_CallRecorder::Record("SCR_SleepModePresenter_C::updateDateTime");
}

}  // namespace HMI
