/*
 * Translates the page's verdict key into the end of the touch test. Both outcomes send the same
 * event to the running application; pass or fail is carried only by the result page that opens
 * next. Target hits do not come through the key handler but through resetServiceTestIdleTime,
 * which the page calls directly.
 */
#include "screens/servicetestscreens/SCR_ServiceTestTouchProcessPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc =
    "./source/gui-design/src/screens/servicetestscreens/SCR_ServiceTestTouchProcessPresenter.cpp";
constexpr int kPassedPage = 52;
constexpr int kFailedPage = 53;
constexpr int kSequenceFinished = 7;

BalanceBusiness::APP_ApplicationType_E CurrentApplication() {
  const auto* appSwitch = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  // 55 stands in when there is no application switch model.
  return static_cast<BalanceBusiness::APP_ApplicationType_E>(appSwitch != nullptr ? appSwitch->getCurrentApplication()
                                                                                  : 55);
}
}  // namespace

SCR_ServiceTestTouchProcessPresenter_C::SCR_ServiceTestTouchProcessPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_None, false) {}

void SCR_ServiceTestTouchProcessPresenter_C::resetServiceTestIdleTime() {
  if (balanceAccessReady("resetServiceTestIdleTime")) m_balanceAccess->restartServiceTestIdleTimer();
}

void SCR_ServiceTestTouchProcessPresenter_C::setupScreen() {
  // The whole screen is the test: no title, no icons, no text.
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  // The data handler is a shared singleton, so what an earlier page wrote there would stay on the
  // test area unless it is blanked here.
  data->setContentTitleType(0);
  data->setContentTitleMainText(QString());
  data->set_titleBarTopIcon(QString());
  data->set_titleBarTopBottomIcon(QString());
  data->set_pureText(QString());
}

void SCR_ServiceTestTouchProcessPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                               static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Confirm:
    case QML_KeyEvent_E_Fail:
      // Without balance access neither the event nor the page change happens.
      if (!balanceAccessReady("handleKeyEvent")) return;
      (void)m_balanceAccess->ExecuteProcessing(
          CurrentApplication(), static_cast<BalanceBusiness::APP_OperationEvent_E>(kSequenceFinished));  // queued
      // Confirm opens 52, Fail opens 53.
      GUI_ScreenManager_C::Instance()->showScreen(key == QML_KeyEvent_E_Confirm ? kPassedPage : kFailedPage, false);
      return;
    // Swallowed here, so the base class never sees Home while the test runs.
    case QML_KeyEvent_E_Home:
      return;
    default:
      SCR_SettingBasePresenter_C::handleKeyEvent(key);
      return;
  }
}

}  // namespace HMI
