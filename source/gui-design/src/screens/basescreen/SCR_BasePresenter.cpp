#include "screens/basescreen/SCR_BasePresenter.h"

#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/screens/basescreen/SCR_BasePresenter.cpp";
}  // namespace

SCR_BasePresenter_C::SCR_BasePresenter_C(int page) : GUI_QMLDefinitions_C(nullptr), m_screenId(page) {
  auto* provider = BalanceInterface::UI_InterfaceProvider_C::Instance();
  m_balanceAccess = provider->GetBalanceAccessIface();
  m_settingAccess = provider->GetSettingAccessIface();
}

SCR_BasePresenter_C::~SCR_BasePresenter_C() {
  m_balanceAccess = nullptr;
  m_settingAccess = nullptr;
  m_containerObject = nullptr;
}

void SCR_BasePresenter_C::handleCustomEvent(int type) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_BasePresenter_C::processCustomEvent", m_screenId, type);
}

void SCR_BasePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_BasePresenter_C::handleKeyEvent", m_screenId, key);
}

void SCR_BasePresenter_C::handleQMLKeyPress(QML_KeyEvent_E key) {
  if (m_balanceAccess == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                                 "handleQMLKeyPress");
    return;
  }
  handleKeyEvent(key);
}

void SCR_BasePresenter_C::processCustomEvent(int type) {
  if (m_balanceAccess == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                                 "processCustomEvent");
    return;
  }
  handleCustomEvent(type);
}

}  // namespace HMI
