#include "screens/workscreens/eula/SCR_EulaWorkPresenter.h"

#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/eula/SCR_EulaWorkPresenter.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
constexpr uint16_t kLevelingOption = 60123;
constexpr int kAgreementIcon = 80;
}  // namespace

void SCR_EulaWorkPresenter_C::initializeData() {
  auto* work = data();
  work->Initialize();
  if (!settingAccessReady("initializeData") || !balanceAccessReady("initializeData")) return;
  auto leveling = std::make_unique<BalanceBusiness::BALTypes>();
  (void)m_settingAccess->GetUserSettingData(kLevelingOption, *leveling);  // unreadable: no restriction
  m_isLevelRestrictionOn = leveling->bytes[0] != 0;
  m_isLevelRestrictionEnforced = leveling->bytes[0] != 0 && leveling->bytes[1] == 0;
  // A page rebuilt while the agreement is still open shows the item as it was left.
  m_isEulaSelected = work->isEULASelected();
  (void)m_balanceAccess->DisableEnterSoftwareAndBackUp();
}

void SCR_EulaWorkPresenter_C::setupScreen() {
  updateSystemNotification();
  InitWorkActionBar();
}

void SCR_EulaWorkPresenter_C::InitWorkActionBar() {
  auto* work = data();
  work->setShowCancel(true);
  work->setActionCenterLevel(Work_Action_Level_0);
  // The bar's own level too: no centre button of the page shown before stays.
  updateWeighingActionBarCenterButtons(Work_Action_Level_0, {}, {}, {});
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
  updateWeighingActionBarLeftButtonState(State_IN, false);
  updateWeighingActionBarRightButton(QML_KeyEvent_E_Green_Confirm);
  updateWeighingActionBarRightButtonState(m_isEulaSelected ? State_AE : State_IN, m_isEulaSelected);
}

void SCR_EulaWorkPresenter_C::acceptItemClicked() {
  m_isEulaSelected = !m_isEulaSelected;
  data()->set_isEULASelected(m_isEulaSelected);
  updateWeighingActionBarRightButtonState(m_isEulaSelected ? State_AE : State_IN, m_isEulaSelected);
}

void SCR_EulaWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Confirm:
      // A confirm key from anywhere but the open OK button (a front key, a keyboard, a
      // host) must not record a consent that was never given.
      if (!m_isEulaSelected) {
        SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                          "handleKeyEvent: confirm refused, the agreement is not selected");
        return;
      }
      if (!balanceAccessReady("handleKeyEvent")) return;
      SCR_NotificationDataHandler_C::Instance()->saveNotificationIconType(kAgreementIcon, false);
      (void)m_balanceAccess->EnableLeaveSoftwareAndBackUp();
      // A failed write is logged by the business layer, which still goes on to Working.
      (void)m_balanceAccess->EULAAccepted();
      return;
    case QML_KeyEvent_E_Home:
      return;
    default:
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_EulaWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  auto* notifications = SCR_NotificationDataHandler_C::Instance();
  switch (event) {
    case 30:
      m_levelingStatus = true;
      updateLevelingState(true);
      notifications->handleLevelingInCircle();
      break;
    case 31:
      m_levelingStatus = false;
      if (m_isLevelRestrictionOn) notifications->handleLevelingOutOfCircle();
      updateLevelingState(false);
      break;
    case 645:
    case 646:
    case 647:
      m_isLevelingHardwareOk = false;
      notifications->handleLevelingHardwareWarning();
      break;
    default:
      // No weighing reactions here: the presenter root's, not the work presenter's.
      SCR_BasePresenter_C::handleBalanceEvent(event);
      return;
  }
  data()->set_statusInfoBarType(toLocalStatusInfoBarIcon());
}

}  // namespace HMI
