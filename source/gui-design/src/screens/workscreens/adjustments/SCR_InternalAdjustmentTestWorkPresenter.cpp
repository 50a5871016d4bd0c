/*
 * Drives the work screen of the internal adjustment by turning the state record into title,
 * coaching text, value panel and action bar. A state update enters through updateAppState, the
 * custom event or a balance procedure record, and refresh reads the record anew before it redraws.
 * The workflow flag in the screen data is shared: updateWorkFlowStatus sets it from the state, and
 * the weight, profile tag and start button code read it. Keys send start and cancel requests to
 * the balance, and the screen follows the states reported afterwards. The two end states hand over
 * to a result page instead of redrawing.
 */
#include "screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter.h"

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
#include "screens/workscreens/adjustments/SCR_AdjustmentSteps.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter.cpp";
// Must stay identical to the context literal in each QT_TRANSLATE_NOOP below. Qt's extraction tool
// reads the literal, while the lookup at run time uses this constant; if they differ, the source
// text is shown untranslated.
constexpr const char* kContext = "HMI::SCR_InternalAdjustmentTestWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr auto kApplication = BalanceBusiness::APP_TYPE_INTERNAL_ADJUSTMENT;
constexpr auto kCancel = static_cast<BalanceBusiness::APP_OperationEvent_E>(2);
constexpr uint16_t kProfiles = 60032;

constexpr int kSettingsPage = 155;
constexpr int kResultPage = 156;
constexpr int kAsFoundFailedPage = 159;

// Values of state() that get a name; the others appear as bare numbers in the switches. By the
// titles set below, 2 and 3 belong to the 'As found' test, 4 and 5 to the adjustment itself, 6 and
// 7 to the 'As left' test.
constexpr uint32_t kIdle = 0;
constexpr uint32_t kEmptyPan = 1;
constexpr uint32_t kZeroing = 8;
constexpr uint32_t kAsFoundFailed = 11;
constexpr uint32_t kFinished = 12;

// Milliseconds the capture timer runs once state 8 is reported.
constexpr int kCancelCaptureDelay = 2000;

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }
QString AdjustingText() {
  return Translate(
      QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C", "Adjustment ongoing, please wait..."));
}
QString TestingText() {
  return Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C", "Test ongoing, please wait..."));
}
QString AsFoundText() {
  return Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C", "'As found' test"));
}
QString AsLeftText() {
  return Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C", "'As left' test"));
}
// Statuses 1 to 4 blank the coaching text, so with status 3 no instruction shows, while 0 or 5
// lets the text of the state through.
bool NoWeight(uint32_t status) { return status >= 1 && status <= 4; }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
bool MayConfigure() { return GUI_UserManagement_C::Instance()->canConfigureQualityManagement(); }

}  // namespace

SCR_InternalAdjustmentTestWorkPresenter_C::SCR_InternalAdjustmentTestWorkPresenter_C(int page)
    : SCR_AdjustmentWorkPresenter_C(page) {
  data()->setCoachingText(QString(), CoachingTextLayer_E_AutoTare);
}

SCR_InternalAdjustmentTestWorkPresenter_C::~SCR_InternalAdjustmentTestWorkPresenter_C() = default;

void SCR_InternalAdjustmentTestWorkPresenter_C::initializeData() { SCR_AdjustmentWorkPresenter_C::initializeData(); }

void SCR_InternalAdjustmentTestWorkPresenter_C::setupScreen() { SCR_AdjustmentWorkPresenter_C::setupScreen(); }

// The total is fixed at three, so an m_stepText of "2" gives "Step 2/3" in the source language.
// The translated word has to keep its trailing space, because nothing else separates it from the
// number.
QString SCR_InternalAdjustmentTestWorkPresenter_C::stepTitle() const {
  return Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C", "Step ")) + m_stepText +
         QStringLiteral("/3");
}

QString SCR_InternalAdjustmentTestWorkPresenter_C::asFoundTitle() const {
  return stepTitle() + QStringLiteral(" - ") + AsFoundText();
}

QString SCR_InternalAdjustmentTestWorkPresenter_C::asLeftTitle() const {
  return stepTitle() + QStringLiteral(" - ") + AsLeftText();
}

// ---------------------------------------------------------------- update cycle

void SCR_InternalAdjustmentTestWorkPresenter_C::getAppStateData() {
  // Cleared first, so that without a state model the record is all zeros rather than left over
  // from the previous refresh.
  m_state = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getInternalAdjustmentStateData(m_state);
  // A failed settings read is logged and the refresh goes on with the state record it has.
  if (!readInternalSettings())
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "getAppStateData");
}

void SCR_InternalAdjustmentTestWorkPresenter_C::updateAppState() { refresh(false); }

void SCR_InternalAdjustmentTestWorkPresenter_C::updateAppStateDuringProcess() { refresh(true); }

// The order of the calls matters. The title sets m_confirmCancel and the action bar may withdraw
// it again, so the title comes first. The workflow flag has to be current before the action bar is
// built, because the rule for the right button does nothing while the flag is set.
void SCR_InternalAdjustmentTestWorkPresenter_C::refresh(bool duringProcess) {
  getAppStateData();
  const bool finished = state() == kFinished || state() == kAsFoundFailed;
  const bool failed = state() == kAsFoundFailed;
  // The callback picks the page: state 11 leads to the page for a failed 'As found' test, state 12
  // to the normal result page. It captures failed by value, so it does not depend on this call's
  // locals.
  handOverResult(finished, duringProcess,
                 [this, failed] { failed ? showNonTriggerFailResult() : showNonTriggerResult(); });
  // In an end state the widgets keep their last content, since the result page takes over.
  if (finished) return;
  updateWorkTitle();
  updateWorkFlowStatus();
  updateWorkValuePanel();
  updateStatusNotification();
  updateWorkCoachText();
  setWorkActionBarStatus();
  updateWorkTitleLeftButton();
  updateWorkTitleRightButton();
}

void SCR_InternalAdjustmentTestWorkPresenter_C::showNonTriggerResult() { Screens()->showScreen(kResultPage, true); }

void SCR_InternalAdjustmentTestWorkPresenter_C::showNonTriggerFailResult() {
  Screens()->showScreen(kAsFoundFailedPage, true);
}

void SCR_InternalAdjustmentTestWorkPresenter_C::updateWorkTitle() {
  auto* work = data();
  work->set_workTitleLeftValueNotDefine(false);
  work->set_workTitleCenterType(Work_Title_Center_RefMain_1);
  work->set_workTitleLeftLabel(QString());
  work->set_workTitleRightValue(QString());
  work->set_workTitleRightLabel(QString());
  work->set_workTitleCenterLeftCurrentState(State_AN);
  // Decides what the Cancel key does: outside idle it first opens the confirmation message.
  // setWorkActionBarStatus clears it again for state 8.
  m_confirmCancel = state() != kIdle;
  switch (state()) {
    case kIdle:
      work->set_workTitleLeftValue(QString());
      break;
    case kEmptyPan:
      // The empty pan belongs to the 'As found' test if that test is switched on; otherwise it
      // opens a plain step. With m_stepText "1" the title is "Step 1/3 - 'As found' test" in the
      // first case and "Step 1/3" in the second.
      work->set_workTitleLeftValue(m_asFoundOn != 0 ? asFoundTitle() : stepTitle());
      break;
    case 2:
    case 3:
      work->set_workTitleLeftValue(asFoundTitle());
      break;
    case 4:
    case 5:
      work->set_workTitleLeftValue(stepTitle());
      break;
    case 6:
    case 7:
      work->set_workTitleLeftValue(asLeftTitle());
      break;
    case kZeroing:
      work->set_workTitleLeftValue(QString());
      break;
    // States without a case, such as 9 and 10, keep the left title that was set before them.
    default:
      break;
  }
}

void SCR_InternalAdjustmentTestWorkPresenter_C::updateWorkTitleLeftButton() {
  updateAdjustmentTitleLeftButton(QStringLiteral("weight_adjustment_internal_header"));
}

void SCR_InternalAdjustmentTestWorkPresenter_C::showContextualSetting() {
  // Without the right to configure quality management the request is dropped and the screen stays
  // as it is.
  if (MayConfigure()) Screens()->showScreen(kSettingsPage, true);
}

void SCR_InternalAdjustmentTestWorkPresenter_C::updateWorkCoachText() {
  auto* work = data();
  // Without a usable weight the application layer is emptied whatever the state, so this check has
  // to come before the switch.
  if (NoWeight(m_weightStatus)) {
    work->setCoachingText(QString(), CoachingTextLayer_E_Application);
    return;
  }
  switch (state()) {
    case kIdle:
      // English display "Start adjustment".
      work->setCoachingText(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C", "Please start")),
          CoachingTextLayer_E_Application);
      break;
    case kEmptyPan:
      // English display "Empty the weighing pan".
      work->setCoachingText(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C", "Please empty weighing pan")),
          CoachingTextLayer_E_Application);
      m_confirmCancel = true;
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      work->setCoachingText(AdjustingText(), CoachingTextLayer_E_Application);
      break;
    case 6:
    case 7:
      work->setCoachingText(TestingText(), CoachingTextLayer_E_Application);
      break;
    // Other states, zeroing among them, leave the previous application text standing.
    default:
      break;
  }
}

void SCR_InternalAdjustmentTestWorkPresenter_C::updateWorkFlowStatus() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateWorkFlowStatus, state: %d", static_cast<int>(state()));
  // Each call ends a running delay, so leaving state 8 cancels it and a repeated report of state 8
  // starts the full 2000 ms again. It comes before the access check so that the timer stops even
  // when the balance cannot be reached.
  if (m_cancelCaptureTimer.isActive()) m_cancelCaptureTimer.stop();
  if (!balanceAccessReady("updateWorkFlowStatus")) return;
  (void)m_balanceAccess->SetStableBeeperFlag(false);  // a refused beeper changes nothing on the screen
  auto* work = data();
  const QString noIcon = GUI_ScreenManager_C::getIconImagePath(QString());
  // The flag has to drop before updateProfileTagData runs, because that method hides the tag while
  // the workflow flag is set.
  const auto stopped = [&] {
    work->setIsWorkflowStart(false);
    work->set_isNeedInactiveContextualsetting(false);
    updateProfileTagData();
  };
  switch (state()) {
    case kIdle:
      (void)m_balanceAccess->SetStableBeeperFlag(true);
      stopped();
      break;
    // refresh returns before it gets here in these two states, so this case serves direct calls of
    // the method.
    case kAsFoundFailed:
    case kFinished:
      stopped();
      break;
    case 1:
    case 2:
    case 6:
      work->set_workTitleRightButtonState(State_AN);
      work->set_tagIconOn(false);
      work->setIsWorkflowStart(true);
      break;
    // The workflow flag is left alone here, so these states carry on with the value of the state
    // before them. After state 2, for example, state 3 still counts as running.
    case 3:
    case 5:
    case 7:
      work->set_workTitleRightButtonState(State_AN);
      work->set_tagIconOn(false);
      break;
    case 4:
    case 10:
      work->setIsWorkflowStart(true);
      work->set_workTitleRightButtonState(State_AN);
      work->set_tagIconOn(false);
      work->set_workTitleLeftButtonBottomIcon(QString());
      break;
    // The workflow flag drops although the state is not idle, so weight statuses reach the base
    // class again during zeroing.
    case kZeroing:
      work->set_workTitleRightButtonState(State_AN);
      work->setIsWorkflowStart(false);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer startfunction: %s", "updateWorkFlowStatus");
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      break;
    case 9:
      work->setIsWorkflowStart(false);
      work->set_workTitleRightButtonState(State_AN);
      work->set_tagIconOn(false);
      work->set_workTitleLeftButtonBottomIcon(QString());
      break;
    default:
      work->setIsWorkflowStart(true);
      work->set_workTitleLeftButtonBottomIcon(noIcon);
      work->set_workTitleRightButtonState(State_AN);
      break;
  }
}

// ---------------------------------------------------------------- action bar

void SCR_InternalAdjustmentTestWorkPresenter_C::updateWorkActionBar() { setWorkActionBarStatus(); }

// Builds the bar from nothing for the current state: zeroing gets the procedure bar, idle gets
// menu and start, and a running state has both side buttons disabled, with Cancel in the centre
// where it is allowed.
void SCR_InternalAdjustmentTestWorkPresenter_C::setWorkActionBarStatus() {
  clearWeighingActionBarCenterButtons();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarCenterButton,%d", static_cast<int>(state()));
  const uint32_t s = state();
  const uint32_t phase = m_state.testType;
  // Cancel depends on the test type as well as on the state. In state 3 it is offered for type 1
  // but not for type 2, which gets it from state 5 on. State 1 offers it for either type, and
  // state 2 for neither.
  const bool cancel =
      (phase == 1 && s > 2 && s != kZeroing) || (phase == 2 && s > 4 && s != kZeroing) || s == kEmptyPan;
  if (cancel) {
    updateWeighingActionBarCenterButtons(
        Work_Action_Level_1, {Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C", "Cancel"))},
        {QML_KeyEvent_E_Cancel}, {QString()});
    updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, {State_AE}, {true});
  }
  if (s == kZeroing) {
    // During zeroing the Cancel key goes straight to the balance without the confirmation message.
    m_confirmCancel = false;
    showKeyProcedureActionBar();
    return;
  }
  if (s == kIdle) {
    updateWeighingActionBarCenterButtons(Work_Action_Level_0, {QString()}, {QML_KeyEvent_E_Cancel}, {QString()});
    updateWeighingActionBarCenterButtonsState(Work_Action_Level_0, {State_AE}, {false});
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
    updateWeighingActionBarLeftButtonState(State_AE, true);
    updateWeighingActionBarRightButton(QML_KeyEvent_E_Start);
    const bool restricted = isLevelRestrictionActive();
    updateWeighingActionBarRightButtonState(restricted ? State_IN : State_AE, !restricted);
    // Comes last, so that the start rule is applied after the level restriction has set the
    // button.
    updateActionBarRightButtonState();
    return;
  }
  // Running states without Cancel, such as state 2, get an empty centre.
  if (!cancel) updateWeighingActionBarCenterButtons(Work_Action_Level_0, {}, {}, {});
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_None);
  updateWeighingActionBarLeftButtonState(State_IN, false);
  updateWeighingActionBarRightButton(QML_KeyEvent_E_None);
  updateWeighingActionBarRightButtonState(State_IN, false);
}

void SCR_InternalAdjustmentTestWorkPresenter_C::updateActionBarRightButtonState() {
  // The start rule applies only if a right button exists, no workflow runs and m_procedureState is
  // at most 1, the value updateBalanceState sets for a record of type 1.
  if (m_rightIconType == ActionBarBilateral_None || data()->getIsWorkflowStart() || m_procedureState > 1) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarRightButtonState m_weightStatus:%d, state:%d",
                    static_cast<int>(m_weightStatus), static_cast<int>(state()));
  applyStartButtonRule();
}

// ---------------------------------------------------------------- weight

void SCR_InternalAdjustmentTestWorkPresenter_C::updateValuePanelWeightStatus(WeightStatus status, bool brevolt) {
  auto* work = data();
  // During a run the weight is covered by an empty request and the status is not passed to the
  // base, so the coaching and button rules are not triggered from here.
  if (work->getIsWorkflowStart()) {
    work->sendWeightRequestChanged(QString(), true);
    return;
  }
  // The base stores a changed status, maps it for the panel and runs this screen's
  // right-button and coaching rules; the brevolt icon in either case.
  SCR_AdjustmentWorkPresenter_C::updateValuePanelWeightStatus(status, brevolt);
}

void SCR_InternalAdjustmentTestWorkPresenter_C::updateWeightValue() {
  // Goes by the state and not by the workflow flag, so the weight also stays covered in states 8
  // and 9, where the flag is down. In states 0 and 12 the request is withdrawn and the base shows
  // the live weight.
  if (state() >= 1 && state() <= 11) {
    data()->sendWeightRequestChanged(QString(), true);
    return;
  }
  data()->sendWeightRequestChanged(QString(), false);
  SCR_AdjustmentWorkPresenter_C::updateWeightValue();
}

void SCR_InternalAdjustmentTestWorkPresenter_C::updateWeigtAidConfigData() { data()->set_targetWeightOn(false); }

void SCR_InternalAdjustmentTestWorkPresenter_C::updateProfileTagData() {
  if (!settingAccessReady("updateProfileTagData")) return;
  const uint16_t index = internalSettingsProfile();
  auto profile = std::make_unique<BalanceBusiness::BALArrayTypes>();
  // Exactly one profile entry is requested, at the index from the internal adjustment settings.
  // Any other count returned means there is no profile to show, and the tag goes off.
  if (m_settingAccess->GetSettingDataByOffset(kProfiles, profile.get(), index, 1) != 1) {
    data()->set_tagIconOn(false);
    return;
  }
  // The state is tested too, so that the tag is hidden on an empty pan request even if the flag
  // has not been raised yet.
  const bool hidden = data()->getIsWorkflowStart() || state() == kEmptyPan;
  (void)writeProfileTag(profile->bytes, !hidden);
}

// ---------------------------------------------------------------- balance procedures

void SCR_InternalAdjustmentTestWorkPresenter_C::updateBalanceState(bool current) {
  BalanceBusiness::SYS_LoadCellState_ST record{};
  if (!readProcedureRecord(current, record)) return;
  // Any type other than 1 is passed on to the procedure handling. Type 1 clears what such a
  // procedure may have left on the screen and then redraws from the state record.
  if (record.procedureType != 1) {
    dispatchProcedure(record, true);
    return;
  }
  auto* work = data();
  // Set before updateAppState at the end, since a value above 1 would keep the start rule from
  // running in that refresh.
  m_procedureState = 1;
  work->setProcedureState(false);
  // Passes the current workflow flag on, so the weight stays covered if a run is in progress.
  work->sendWeightRequestChanged(QString(), work->getIsWorkflowStart());
  work->setOutOfInitZeroRangeStatus(OutOfRangeInfo_E_Within);
  work->setOutOfZeroRangeStatus(OutOfRangeInfo_E_Within);
  work->setOutOfTareRangeStatus(OutOfRangeInfo_E_Within);
  work->setCoachingText(QString(), CoachingTextLayer_E_Procedure);
  work->set_isCaptureWeight(false);
  updateAppState();
}

void SCR_InternalAdjustmentTestWorkPresenter_C::updateAdjustmentState(
    const BalanceBusiness::SYS_LoadCellState_ST* record) {
  if (record == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateAdjustmentState");
    return;
  }
  auto* work = data();
  // The texts are matched by position and all are QString, so a swapped pair would still compile
  // and show the wrong wording. The two setters direct the results to the left title and to the
  // application layer of the coaching text.
  showProcedure(
      *record,
      {Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C", "Step ")), AsFoundText(),
       AsLeftText(), AdjustingText(), TestingText()},
      [work](const QString& text) { work->set_workTitleLeftValue(text); },
      [work](const QString& text) { work->setCoachingText(text, CoachingTextLayer_E_Application); });
}

// ---------------------------------------------------------------- keys and events

void SCR_InternalAdjustmentTestWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--internal-- key event func: %s, key: %d", "handleKeyEvent",
                    static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Start: {
      if (!balanceAccessReady("handleKeyEvent")) return;
      // Raised ahead of the request, so the weight is already covered while the balance answers.
      // The next updateWorkFlowStatus sets it again from the reported state.
      data()->setIsWorkflowStart(true);
      bool enforced = false;
      (void)startAdjustment(kApplication, enforced);  // the state record answers
      return;
    }
    case QML_KeyEvent_E_Cancel:
      // Asking for confirmation sends nothing to the balance, so this path needs no balance
      // access. The direct cancel below is taken when m_confirmCancel is down, as in idle or
      // during zeroing.
      if (m_confirmCancel) {
        SCR_MessagePresenter_C::Instance()->showConfirmCancelAdjustmentMessageScreen(false);
        return;
      }
      if (!balanceAccessReady("handleKeyEvent")) return;
      if (!m_balanceAccess->ExecuteProcessing(kApplication, kCancel))
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Internal adjustment cancel operation failed.");
      return;
    default:
      SCR_AdjustmentWorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_InternalAdjustmentTestWorkPresenter_C::handleCustomEvent(int type) {
  if (type == UpdateMessage_E_InternalAdjustment) {
    updateAppStateDuringProcess();
    return;
  }
  SCR_AdjustmentWorkPresenter_C::handleCustomEvent(type);
}

void SCR_InternalAdjustmentTestWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  auto* messages = SCR_MessagePresenter_C::Instance();
  switch (event) {
    case 8:
    case 14:
      messages->setStabilityTimeoutNotificationMessageScreen(event, 55, false);
      return;
    case 16:
      messages->showAdjustmentCanceledMessageScreen(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_InternalAdjustmentTestWorkPresenter_C", "Unstable weight")));
      // Lowering the flag here ends the covered weight display without waiting for the next state
      // record.
      data()->setIsWorkflowStart(false);
      return;
    case 17:
      messages->showAdjustmentCanceledMessageScreen(QStringLiteral("Unstable weight"));
      data()->setIsWorkflowStart(false);
      return;
    // Consumed on purpose: these events do not reach the base class handling.
    case 18:
    case 19:
    case 132:
    case 133:
      return;
    default:
      SCR_AdjustmentWorkPresenter_C::handleBalanceEvent(event);
      return;
  }
}

void SCR_InternalAdjustmentTestWorkPresenter_C::handleHomeKey() { handleAdjustmentHomeKey(2); }

}  // namespace HMI
