#include "screens/workscreens/eula/SCR_EulaWorkPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/eula/SCR_EulaWorkPresenter.cpp";
}

void SCR_EulaWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  using namespace Utilities;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key != QML_KeyEvent_E_Confirm) {
    SCR_BasePresenter_C::handleKeyEvent(key);
    return;
  }
  if (!balanceAccessReady("handleKeyEvent")) return;
  if (!m_balanceAccess->EULAAccepted())
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "EULAAccepted failed, function: %s", "handleKeyEvent");
}

}  // namespace HMI
