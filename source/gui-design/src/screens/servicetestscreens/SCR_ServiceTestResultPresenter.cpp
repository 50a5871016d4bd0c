/*
 * Turns the operator's verdict on a finished self-test into an event for the running application,
 * or into a jump to another page. initializeData copies the test's code from the application state
 * into m_code, and the titles, the top button and the retry path branch on that copy, so it has to
 * run before them. Drawing the three radio rows clears m_selected, a click records the choice
 * there and opens Finish, and ConfirmButtonHandler reads it when the key arrives.
 */
#include "screens/servicetestscreens/SCR_ServiceTestResultPresenter.h"

#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/servicetestscreens/SCR_ServiceTestResultPresenter.cpp";
constexpr int kStartPage = 46;
constexpr int kProcessPage = 47;
// These three are operation events, not pages. They are cast to APP_OperationEvent_E without a
// check, so the numbers must stay in step with that enum.
constexpr int kReportedPassed = 14;
constexpr int kReportedFailed = 5;
constexpr int kRetry = 25;
// The host command starts the touch-and-display test under this name.
const QString kDisplayTest = QStringLiteral("XU0015");

// Without an application switch model the answer is 55, which WorkPage sends to its default page
// 45.
uint32_t CurrentApplication() {
  const auto* appSwitch = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return appSwitch != nullptr ? appSwitch->getCurrentApplication() : 55;
}

// Only 27 and 53 have a page of their own; every other application, the fallback 55 included,
// returns to 45.
int WorkPage(uint32_t application) {
  if (application == 27) return 38;
  if (application == 53) return 54;
  return 45;
}

}  // namespace

SCR_ServiceTestResultPresenter_C::SCR_ServiceTestResultPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_None) {}

void SCR_ServiceTestResultPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  // Value-initialised, so that strnlen below reads defined bytes even when there is no state model
  // to fill it.
  BalanceBusiness::ServiceTest_ST test{};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel()) states->getServiceTestStateData(test);
  // The name fills its 8 bytes without a terminator when it is that long.
  m_code = QString::fromLatin1(test.command, static_cast<int>(strnlen(test.command, sizeof test.command)));
}

void SCR_ServiceTestResultPresenter_C::setTitleBar() {
  if (m_code == kDisplayTest) {
    showTitleBar("display_test_color_header_dark");
  } else if (m_code == QLatin1String("XU0017")) {
    showTitleBar("sound_medium_header_dark");
  } else {
    // The status light, backlight and chamber light tests share this icon, and a code that matches
    // nothing gets it too.
    showTitleBar("brightness_medium_header_dark");
  }
}

void SCR_ServiceTestResultPresenter_C::setContentTitle() {
  if (m_code == kDisplayTest) {
    showContentTitle(tr("Display test - Result options"));
  } else if (m_code == QLatin1String("XU0017")) {
    showContentTitle(tr("Sound test - Result options"));
  } else if (m_code == QLatin1String("XU0014")) {
    showContentTitle(tr("Status light test - Result options"));
  } else if (m_code == QLatin1String("XU0020")) {
    showContentTitle(tr("Weighing chamber light test - Result options"));
  } else {
    // The backlight title is the default: it is reached by its own test and by any code not
    // compared above.
    showContentTitle(tr("Backlight test - Result options"));
  }
}

void SCR_ServiceTestResultPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s",
                                 "createGenericContentItems");
    return;
  }
  m_container = container;
  // The rows below are drawn unselected, so the stored choice must be cleared with them; otherwise
  // Finish could report a choice the page does not show.
  m_selected = Option_None;
  createLeftIconLableRightRadioNewItem(container, Option_Passed, "message_confirmation_header", tr("Report as passed"),
                                       false, State_AE);
  createLeftIconLableRightRadioNewItem(container, Option_Failed, "message_critical_header", tr("Report as failed"),
                                       false, State_AE);
  createLeftIconLableRightRadioNewItem(container, Option_Retry, "retry_header", tr("Retry"), false, State_AE);
}

void SCR_ServiceTestResultPresenter_C::contentItemClicked(int tab, int item) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d",
                               "contentItemClicked", tab, item);
  // Done before the range check, so a touch that changes nothing still counts as activity.
  if (balanceAccessReady("contentItemClicked")) m_balanceAccess->restartServiceTestIdleTimer();
  // Accepts 0 to 2 only. Option_None is 10 and falls outside, so a click can change a choice but
  // never take it back; a second tap on the chosen row ends here.
  if (item < Option_Passed || item > Option_Retry || item == m_selected) return;
  m_selected = item;
  // The QPointer turns null when the container is destroyed; the choice is kept even then.
  if (m_container) updateRadioItemSelectedState(m_container.data(), item);
  SCR_RegularScreenDataHandler_C::Instance()->set_saveButtonActive(true);
}

void SCR_ServiceTestResultPresenter_C::setActionBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  const bool back = m_code == QLatin1String("XU0017") || m_code == QLatin1String("XU0014");
  data->SetActionBarTopTypeChanged(back ? QML_ActionBarTop_E_BackButton : QML_ActionBarTop_E_NoneIconTop);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenFinish);
  // Taken from the choice rather than set to false, so building the bar again after a click leaves
  // Finish open.
  data->set_saveButtonActive(m_selected != Option_None);
}

void SCR_ServiceTestResultPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_GreenFinish) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                                 static_cast<int>(key));
    ConfirmButtonHandler();  // drawn inactive until a choice; a key that comes anyway does nothing
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_ServiceTestResultPresenter_C::BackButtonHandler() {
  // Sends no event, unlike Retry, which for these two tests reports 25 and leaves for the work
  // page.
  GUI_ScreenManager_C::Instance()->showScreen(kProcessPage, false);
}

void SCR_ServiceTestResultPresenter_C::ConfirmButtonHandler() {
  // Without balance access nothing is sent and the page stays with its choice, so the key can be
  // pressed again.
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  // Read once, so the event and the page that follows belong to the same application: with 27,
  // Passed sends event 14 to 27 and opens page 38.
  const uint32_t application = CurrentApplication();
  int event = 0;
  switch (m_selected) {
    case Option_Passed:
      event = kReportedPassed;
      break;
    case Option_Failed:
      event = kReportedFailed;
      break;
    case Option_Retry:
      if (m_code == kDisplayTest) {
        // The touch-and-display test starts again at the display test's introduction.
        m_balanceAccess->restartServiceTestIdleTimer();
        GUI_ScreenManager_C::Instance()->showScreen(kStartPage, false);
        return;
      }
      event = kRetry;
      break;
    default:
      return;  // nothing chosen yet
  }
  (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_ApplicationType_E>(application),
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(event));  // queued
  GUI_ScreenManager_C::Instance()->showScreen(WorkPage(application), true);
}

}  // namespace HMI
