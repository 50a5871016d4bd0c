/*
 * Shows a fixed introduction to the touch test and waits for Start or Cancel. Nothing is read from
 * the service-test state, because this page serves a single test and its texts do not vary. Both
 * buttons first check the balance access, then queue their event for the running application and
 * change the page last.
 */
#include "screens/servicetestscreens/SCR_ServiceTestTouchStartPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc =
    "./source/gui-design/src/screens/servicetestscreens/SCR_ServiceTestTouchStartPresenter.cpp";
constexpr int kTouchTestPage = 51;
// Start and cancel are operation events, cast to APP_OperationEvent_E when sent; the constant
// above is a page number.
constexpr int kStartTest = 13;
constexpr int kCancelTest = 1;

// The application that runs the test: production, service or the service tool's.
BalanceBusiness::APP_ApplicationType_E CurrentApplication() {
  const auto* appSwitch = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  // With no application switch model the events are addressed to application 55.
  return static_cast<BalanceBusiness::APP_ApplicationType_E>(appSwitch != nullptr ? appSwitch->getCurrentApplication()
                                                                                  : 55);
}
}  // namespace

SCR_ServiceTestTouchStartPresenter_C::SCR_ServiceTestTouchStartPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_None) {}

void SCR_ServiceTestTouchStartPresenter_C::setTitleBar() { showTitleBar("display_test_touch_header_dark"); }

void SCR_ServiceTestTouchStartPresenter_C::setContentTitle() { showContentTitle(tr("Touch test introduction")); }

void SCR_ServiceTestTouchStartPresenter_C::createGenericContentItems(QObject* container) {
  // The item shows plain text, wrapped by words: the two sentences on lines of their own.
  constexpr int kWordWrap = 1;
  // The sentences are translated one by one and joined by the line break, so the break does not
  // depend on the translations.
  createMultiLinePureTextItem(container,
                              tr("The subsequent test will display several buttons in a sequence.") +
                                  QLatin1Char('\n') + tr("Touch the button to proceed to the next step."),
                              kWordWrap);
}

void SCR_ServiceTestTouchStartPresenter_C::setActionBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenStart);
  // Active at once, since the page asks for no choice before Start.
  data->set_saveButtonActive(true);
}

void SCR_ServiceTestTouchStartPresenter_C::ConfirmButtonHandler() {
  // Without access the test page must not open, as the application would not know that the test
  // runs.
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  (void)m_balanceAccess->ExecuteProcessing(CurrentApplication(),
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(kStartTest));  // queued
  // Opened without waiting for the event to be processed, since that is only queued.
  GUI_ScreenManager_C::Instance()->showScreen(kTouchTestPage, false);
}

void SCR_ServiceTestTouchStartPresenter_C::CancelButtonHandler() {
  // The same rule as for Start: no access, no page change, and the operator can press Cancel
  // again.
  if (!balanceAccessReady("CancelButtonHandler")) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "touch test cancelled at its start");
  (void)m_balanceAccess->ExecuteProcessing(CurrentApplication(),
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(kCancelTest));  // queued
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

}  // namespace HMI
