#include "common/GUI_PageProvider.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

void GUI_PageProvider_C::initializePage() {
  BalanceBusiness::SYS_CallRecorder::Record("GUI_PageProvider_C::initializePage");
}

QString GUI_PageProvider_C::getQmlSource(int page) const {
  (void)page;
  return {};
}

SCR_BasePresenter_C* GUI_PageProvider_C::createPresenter(int page) const {
  (void)page;
  return nullptr;
}

}  // namespace HMI
