/*
 * Drives the overlay of a triggered internal adjustment. Updates re-read the state record, and
 * refresh() then either mirrors it into the overlay's title and coaching text or, once the run has
 * ended, hides the overlay and hands over the matching result page. show() and hide() own the
 * visible flag and tell the GUI of a change through the screen manager's signal. Keys and balance
 * events can end the overlay as well: a start or cancel that is refused, and the done and cancel
 * events of the adjustment. Cancel requests go to the trigger and not to the application that is
 * open below.
 */
#include "screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/workscreens/adjustments/SCR_AdjustmentSteps.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.cpp";
constexpr const char* kContext = "HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kPage = 40;
constexpr auto kApplication = BalanceBusiness::APP_TYPE_INTERNAL_ADJUSTMENT;
// Sent through onTriggerExecuteEvent() when the Cancel key needs no confirmation.
constexpr auto kCancel = static_cast<BalanceBusiness::APP_OperationEvent_E>(2);
constexpr uint16_t kProfiles = 60032;

constexpr int kSettingsPage = 155;
constexpr int kResultPage = 157;
constexpr int kAsFoundFailedPage = 160;

// The states with a name are those refresh() and the text methods treat specially. States 2 to 7
// appear as bare numbers in the switches: 2 and 3 are titled as the 'As found' test, 4 and 5 carry
// the step alone, 6 and 7 are titled as the 'As left' test.
constexpr uint32_t kIdle = 0;
constexpr uint32_t kEmptyPan = 1;
constexpr uint32_t kAsFoundFailed = 11;
constexpr uint32_t kFinished = 12;

// The scheduler icon of the automatic adjustment, and the notification icons of a due or
// failed adjustment that its success clears.
constexpr int kSchedulerIcon = 40;
constexpr int kClearedIcons[] = {40, 13, 14};

// Looks the text up under kContext. QT_TRANSLATE_NOOP only marks a literal for extraction, so the
// context written in each macro must stay equal to kContext or the lookup finds no translation.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }
QString AsFoundText() {
  return Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger", "'As found' test"));
}
QString AsLeftText() {
  return Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger", "'As left' test"));
}
QString AdjustingText() {
  return Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger",
                                     "Adjustment ongoing, please wait..."));
}
QString TestingText() {
  return Translate(
      QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger", "Test ongoing, please wait..."));
}
// Weight statuses 1 to 4, in which updateWorkCoachText() leaves the coaching line alone.
bool NoWeight(uint32_t status) { return status >= 1 && status <= 4; }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }

}  // namespace

SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger*
SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance() {
  // A function-local static: made once, race-free, and never destroyed, since the GUI
  // manager may still hand it events while the program ends.
  static auto* const instance = new SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger;
  return instance;
}

SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger()
    : SCR_AdjustmentWorkPresenter_C(kPage) {}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::initializeData() {
  SCR_AdjustmentWorkPresenter_C::initializeData();
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::setupScreen() {
  SCR_AdjustmentWorkPresenter_C::setupScreen();
}

// ---------------------------------------------------------------- shown and hidden

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::show() {
  // A second call while the overlay shows does nothing, so the visibility signal is sent once per
  // change.
  if (m_visible) return;
  // A run found ended has its result page on the way: the overlay would only cover it.
  if (refresh(true)) return;
  // The flag is set before the signal, so a receiver that asks getVisible() already gets the new
  // answer.
  m_visible = true;
  data()->set_isNeedInactiveFlyin(true);
  emit Screens()->autoTriggerScreenVisibleChanged(true);
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::hide() {
  // Several paths end the overlay, such as refresh(), a refused key and the done event. The later
  // ones stop here and do not set up the page below a second time.
  if (!m_visible) return;
  m_visible = false;
  data()->set_isNeedInactiveFlyin(false);
  auto* screens = Screens();
  emit screens->autoTriggerScreenVisibleChanged(false);
  // A work page under the overlay is set up again, now that it is uncovered. Any other page, or
  // none, is left as it is.
  SCR_BasePresenter_C* below = screens->getCurrentScreenPresenter();
  if (below != nullptr && GUI_ScreenManager_C::isWorkScreen(below->getScreenId())) below->setupScreen();
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::handleQMLKeyPress(int key) {
  handleKeyEvent(static_cast<QML_KeyEvent_E>(key));
}

// ---------------------------------------------------------------- update cycle

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::getAppStateData() {
  // Without setting access the copies of the last update stay in place, and refresh() goes on with
  // them.
  if (!settingAccessReady("getAppStateData")) return;
  // Emptied before the read, so a missing state model leaves an empty record and not the values of
  // an earlier run.
  m_state = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getTriggerInternalAdjustmentStateData(m_state);
  (void)readInternalSettings();
}

// Differs from updateAppStateDuringProcess() only in the flag that refresh() passes on to
// handOverResult().
void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::updateAppState() { (void)refresh(false); }

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::updateAppStateDuringProcess() { (void)refresh(true); }

// The return value steers show(): true keeps the overlay from opening. State 12 over a work page
// gives true, state 12 over another page gives false, and state 11 gives true over any page.
bool SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::refresh(bool duringProcess) {
  getAppStateData();
  const uint32_t s = state();
  if (s == kFinished || s == kAsFoundFailed) {
    // A finished run waits over any page but a work page; a failed 'As found' test
    // leaves whatever shows.
    const SCR_BasePresenter_C* below = Screens()->getCurrentScreenPresenter();
    const bool workBelow = below != nullptr && GUI_ScreenManager_C::isWorkScreen(below->getScreenId());
    // Leaves before the handover and before the texts, so title and coaching line keep their last
    // values and a later refresh decides again.
    if (s == kFinished && !workBelow) return false;
    // Must come before the handover: hide() looks at the page that is current, and once a result
    // page had opened it would no longer find the work page to set up.
    hide();
    if (s == kFinished) {
      handOverResult(true, duringProcess, [this] { showTriggerResult(); });
    } else {
      handOverResult(true, duringProcess, [this] { showTriggerFailResult(); });
    }
    return true;
  }
  // With the run still going, the handover is told that no result is due and gets an empty
  // callback.
  handOverResult(false, duringProcess, {});
  updateWorkTitle();
  updateWorkValuePanel();
  updateWorkCoachText();
  updateWorkTitleLeftButton();
  updateWorkTitleRightButton();
  return false;
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::showTriggerResult() {
  Screens()->showScreen(kResultPage, true);
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::showTriggerFailResult() {
  Screens()->showScreen(kAsFoundFailedPage, true);
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::updateWorkTitle() {
  // When idle there is nothing to confirm, so the Cancel key acts directly. The title keeps its
  // last text.
  if (state() == kIdle) {
    m_confirmCancel = false;
    return;
  }
  // From here on a run is under way, and handleKeyEvent() asks for confirmation before it cancels.
  m_confirmCancel = true;
  const QString step =
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger", "Step 1/3"));
  const QString stepDash =
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger", "Step 1/3 - "));
  auto* work = data();
  switch (state()) {
    case kEmptyPan:
      // With the 'As found' test on, the English title reads "Step 1/3 - 'As found' test"; with it
      // off, just "Step 1/3".
      work->set_workTitleLeftValue_AutoTrigger(m_asFoundOn != 0 ? step + QStringLiteral(" - ") + AsFoundText() : step);
      break;
    case 2:
    case 3:
      work->set_workTitleLeftValue_AutoTrigger(stepDash + AsFoundText());
      break;
    case 4:
    case 5:
      work->set_workTitleLeftValue_AutoTrigger(step);
      break;
    case 6:
    case 7:
      work->set_workTitleLeftValue_AutoTrigger(stepDash + AsLeftText());
      break;
    default:
      break;
  }
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::updateWorkCoachText() {
  // Without a usable weight the line already shown is kept.
  if (NoWeight(m_weightStatus)) return;
  auto* work = data();
  switch (state()) {
    case kEmptyPan:
      // English display "Empty the weighing pan".
      work->set_coachingText_AutoTrigger(Translate(QT_TRANSLATE_NOOP(
          "HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger", "Please empty weighing pan")));
      m_confirmCancel = true;
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      work->set_coachingText_AutoTrigger(AdjustingText());
      break;
    case 6:
    case 7:
      work->set_coachingText_AutoTrigger(TestingText());
      break;
    default:
      break;
  }
}

// This override only logs the state; the base's update of the button is not run.
void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::updateWorkTitleLeftButton() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--internal--work title left button state=%d",
                    static_cast<int>(state()));
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::updateWeightValue() {
  // From state 1 to 11 the weight display is not refreshed. Idle (0) and finished (12) pass on to
  // the base.
  if (state() >= 1 && state() <= 11) return;
  SCR_AdjustmentWorkPresenter_C::updateWeightValue();
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::updateProfileTagData() {
  if (!settingAccessReady("updateProfileTagData")) return;
  // Read as the operator's screen reads it; the overlay shows no tag.
  const uint16_t index = internalSettingsProfile();
  auto profile = std::make_unique<BalanceBusiness::BALArrayTypes>();
  (void)m_settingAccess->GetSettingDataByOffset(kProfiles, profile.get(), index, 1);
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::showContextualSetting() {
  // Without the right to configure quality management the request ends silently, with no message
  // and no page.
  if (GUI_UserManagement_C::Instance()->canConfigureQualityManagement()) Screens()->showScreen(kSettingsPage, true);
}

// ---------------------------------------------------------------- balance procedures

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::updateBalanceState(bool current) {
  BalanceBusiness::SYS_LoadCellState_ST record{};
  // A record that can't be read changes nothing on the overlay.
  if (!readProcedureRecord(current, record)) return;
  // Type 1 is followed through the application state, so it only triggers a refresh. The other
  // procedure types are drawn from the record itself by way of dispatchProcedure().
  if (record.procedureType != 1) {
    dispatchProcedure(record, false);
    return;
  }
  m_procedureState = 1;
  updateAppState();
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::updateAdjustmentState(
    const BalanceBusiness::SYS_LoadCellState_ST* record) {
  if (record == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateAdjustmentState");
    return;
  }
  auto* work = data();
  // The shared drawing code gets this overlay's texts and two setters. The setters write the
  // _AutoTrigger properties, so the title and coaching line of the work page below are not
  // overwritten.
  showProcedure(
      *record,
      {Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger", "Step ")),
       AsFoundText(), AsLeftText(), AdjustingText(), TestingText()},
      [work](const QString& text) { work->set_workTitleLeftValue_AutoTrigger(text); },
      [work](const QString& text) { work->set_coachingText_AutoTrigger(text); });
}

// ---------------------------------------------------------------- keys and events

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::handleKeyEvent(QML_KeyEvent_E key) {
  if (!balanceAccessReady("handleKeyEvent")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--internal-- key event func: %s, key: %d", "handleKeyEvent",
                    static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Start: {
      // Filled in by startAdjustment(); after a refusal it picks which of the two warnings is
      // logged.
      bool enforced = false;
      // After an accepted start the overlay stays and waits for the next state. After a refusal it
      // is hidden.
      if (startAdjustment(kApplication, enforced)) return;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                        enforced ? "Internal adjustment BalanceBusiness::APP_StartMode_SkipAsFound failed."
                                 : "Internal adjustment APP_OperationEvent_E_Start operation failed.");
      hide();
      return;
    }
    case QML_KeyEvent_E_Cancel:
    case QML_KeyEvent_E_Regular_Cancel_AutoTrigger:
      // updateWorkTitle() sets this flag in every state but idle, so during a run the user is
      // asked first.
      if (m_confirmCancel) {
        Messages()->showConfirmCancelAdjustmentMessageScreen(true);
        return;
      }
      // The triggered adjustment runs beside the current application, which would refuse
      // an operation event: the cancel goes to the trigger, as the confirmation's does.
      if (!m_balanceAccess->onTriggerExecuteEvent(kCancel)) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                          "Internal adjustment APP_OperationEvent_E_Cancel operation failed.");
        hide();
      }
      return;
    default:
      SCR_AdjustmentWorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::handleHomeKey() {
  // The Home key does not leave the overlay; it only brings up the message that a test is ongoing.
  Messages()->showTestOngoingMessageScreen(static_cast<BalanceInterface::OngoingProcessType_E>(2));
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::handleCustomEvent(int type) {
  if (type == UpdateMessage_E_TriggerInternalAdjustment) {
    updateAppState();
    return;
  }
  SCR_AdjustmentWorkPresenter_C::handleCustomEvent(type);
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  switch (event) {
    case 8:
    case 14:
      Messages()->setStabilityTimeoutNotificationMessageScreen(event, 55, false);
      return;
    // These events end here and don't reach the base handler.
    case 16:
    case 17:
    case 18:
    case 19:
    case 132:
    case 133:
      return;
    case 116:
      handleKORBDone();
      return;
    case 117:
      handleKORBCancel();
      return;
    default:
      SCR_AdjustmentWorkPresenter_C::handleBalanceEvent(event);
      return;
  }
}

// The run has succeeded, so its scheduler and notification icons are cleared. A cancelled run goes
// through handleKORBCancel() instead, which leaves those icons as they are.
void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::handleKORBDone() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleKORBDone");
  auto* notifications = SCR_NotificationDataHandler_C::Instance();
  notifications->saveSchedulerIconType(kSchedulerIcon, false);
  for (const int icon : kClearedIcons) notifications->saveNotificationIconType(icon, false);
  hide();
}

void SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::handleKORBCancel() {
  hide();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleKORBCancel");
  auto* screens = Screens();
  // The pending page id is reset first, then the work page that belongs to the current application
  // is shown.
  screens->setPendingScreenId(0);
  screens->showScreen(ConvertApplicationIdToWorkScreenID(currentApplication()), true);
}

}  // namespace HMI
