#include "screens/basescreen/SCR_BasePresenter.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

SCR_BasePresenter_C::SCR_BasePresenter_C(int page, QObject* parent) : GUI_QMLDefinitions_C(parent), m_screenId(page) {}

SCR_BasePresenter_C::~SCR_BasePresenter_C() = default;

void SCR_BasePresenter_C::processCustomEvent(int code) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_BasePresenter_C::processCustomEvent", m_screenId, code);
}

}  // namespace HMI
