/*
 * Serves both outcomes of the touch test with one class: m_passed, fixed at construction, decides
 * the titles, whether a Passed row exists, the lowest option a click may choose and the look of
 * the bottom button. A click stores its option in m_selected and opens that button, and
 * ConfirmButtonHandler then turns the option into a page change or an event. The rows must be
 * created before clicks count, since creating them clears the choice.
 */
#include "screens/servicetestscreens/SCR_ServiceTestTouchResultPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/servicetestscreens/SCR_ServiceTestTouchResultPresenter.cpp";
constexpr int kDisplayTestStartPage = 46;
// This and the next are operation events, cast unchecked to APP_OperationEvent_E; the line above
// is a page.
constexpr int kReportedFailed = 5;
constexpr int kRetry = 25;
constexpr uint32_t kProduction = 27;
constexpr uint32_t kServiceTool = 53;

uint32_t CurrentApplication() {
  const auto* appSwitch = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  // The fallback 55 is neither production nor the service tool, so WorkPage answers 45 for it.
  return appSwitch != nullptr ? appSwitch->getCurrentApplication() : 55;
}

// The work page of the mode that runs the test.
int WorkPage(uint32_t application) {
  if (application == kProduction) return 38;
  if (application == kServiceTool) return 54;
  return 45;
}

}  // namespace

// The page number and the outcome are not checked against each other; the creator has to pair 52
// with true and 53 with false.
SCR_ServiceTestTouchResultPresenter_C::SCR_ServiceTestTouchResultPresenter_C(int page, bool passed)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_None), m_passed(passed) {}

void SCR_ServiceTestTouchResultPresenter_C::setTitleBar() {
  showTitleBar(m_passed ? "display_test_touch_header_dark" : "message_critical_header_dark");
}

void SCR_ServiceTestTouchResultPresenter_C::setContentTitle() {
  showContentTitle(m_passed ? tr("Touch test - Result options") : tr("Touch outside expected area"));
}

void SCR_ServiceTestTouchResultPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s",
                                 "createGenericContentItems");
    return;
  }
  m_container = container;
  // Cleared together with the freshly drawn, unselected rows, so page and stored choice agree.
  m_selected = Option_None;
  // Leaving the row out does not renumber the others: Failed stays 1 and Retry 2 on both pages, so
  // the click and confirm code needs no second mapping.
  if (m_passed)
    createLeftIconLableRightRadioNewItem(container, Option_Passed, "message_confirmation_header",
                                         tr("Report as passed"), false, State_AE);
  createLeftIconLableRightRadioNewItem(container, Option_Failed, "message_critical_header", tr("Report as failed"),
                                       false, State_AE);
  createLeftIconLableRightRadioNewItem(container, Option_Retry, "retry_header", tr("Retry"), false, State_AE);
}

void SCR_ServiceTestTouchResultPresenter_C::contentItemClicked(int tab, int item) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d",
                               "contentItemClicked", tab, item);
  // Comes before the range check, so even a touch without effect keeps the test alive.
  if (balanceAccessReady("contentItemClicked")) m_balanceAccess->restartServiceTestIdleTimer();
  // Page 53 has no pass to report.
  const int first = m_passed ? Option_Passed : Option_Failed;
  // On page 53 first is 1, so item 0 is refused there, while page 52 accepts 0 to 2. A repeated
  // tap on the chosen row changes nothing.
  if (item < first || item > Option_Retry || item == m_selected) return;
  m_selected = item;
  // Null once the container is destroyed; the choice itself is already stored.
  if (m_container) updateRadioItemSelectedState(m_container.data(), item);
  SCR_RegularScreenDataHandler_C::Instance()->set_saveButtonActive(true);
}

void SCR_ServiceTestTouchResultPresenter_C::setActionBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_NoneIconTop);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  if (m_passed) {
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenNext);
  } else {
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueConfirm);
  }
  // Follows the stored choice, so setting up the bar again does not close a button that a click
  // has opened.
  data->set_saveButtonActive(m_selected != Option_None);
}

void SCR_ServiceTestTouchResultPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // Only the green key needs this detour; the blue confirm of page 53 goes through the base class
  // with the other keys.
  if (key == QML_KeyEvent_E_Green_Next) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                                 static_cast<int>(key));
    ConfirmButtonHandler();  // it acts only once a choice is made, however the button looks
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_ServiceTestTouchResultPresenter_C::ConfirmButtonHandler() {
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  // Read once and shared with the lambda, so the event goes to the same application whose work
  // page opens: for 53, Failed sends event 5 and opens page 54.
  const uint32_t application = CurrentApplication();
  // Queues the event first, then leaves the page. Used for Failed and Retry only, because a pass
  // stays within the test sequence.
  const auto report = [&](int event) {
    (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_ApplicationType_E>(application),
                                             static_cast<BalanceBusiness::APP_OperationEvent_E>(event));  // queued
    GUI_ScreenManager_C::Instance()->showScreen(WorkPage(application), true);
  };
  switch (m_selected) {
    case Option_Passed:
      // The display test follows; the application hears of the pass at its end.
      m_balanceAccess->restartServiceTestIdleTimer();
      // No event is sent on this path, so restarting the idle timer is the only sign to the
      // balance side that the operator is still there.
      GUI_ScreenManager_C::Instance()->showScreen(kDisplayTestStartPage, false);
      return;
    case Option_Failed:
      report(kReportedFailed);
      return;
    case Option_Retry:
      report(kRetry);
      return;
    default:
      return;  // nothing chosen yet
  }
}

}  // namespace HMI
