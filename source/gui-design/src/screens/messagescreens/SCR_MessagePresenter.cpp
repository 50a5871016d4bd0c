#include "screens/messagescreens/SCR_MessagePresenter.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

SCR_MessagePresenter_C* SCR_MessagePresenter_C::Instance() {
  static SCR_MessagePresenter_C* instance = new SCR_MessagePresenter_C;
  return instance;
}

void SCR_MessagePresenter_C::showSoftwareVersionWarningdScreen() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_MessagePresenter_C::showSoftwareVersionWarningdScreen");
}

void SCR_MessagePresenter_C::actionBarKeyEvent(int key) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_MessagePresenter_C::actionBarKeyEvent", key);
}

}  // namespace HMI
