/*
 * Runs what the work screens share: it turns balance and application state into title, value
 * panel, coaching text and action bar, and routes keys and numbered events to actions.
 * initializeData and setupScreen prepare a page when it shows; setupScreen calls
 * synchronizeStatus, which draws the page from the current models. Afterwards custom events,
 * balance events and timers keep it current, and derived screens override the update steps that
 * refreshScreen calls in a fixed order. Output goes to one shared screen data handler, so a page
 * has to clear what its predecessor left there.
 */
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/workscreen/SCR_WorkPresenter.cpp";
// The same string stands in the QT_TRANSLATE_NOOP marks below. If the two differ, the lookup
// misses and the English source text is shown.
constexpr const char* kContext = "HMI::SCR_WorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// The five-digit values are ids of user data items. kDateTimeShown and kRecallOn are byte
// positions inside such an item once it is read.
constexpr uint16_t kDateTimeSettings = 60023;
constexpr size_t kDateTimeShown = 8;
constexpr uint16_t kLevelingOption = 60123;
constexpr uint16_t kBasicWeighingSettings = 61102;
constexpr uint16_t kPieceCountingSettings = 61104;
constexpr uint16_t kCheckWeighingSettings = 61100;
// One position serves the weighing, piece-counting and check-weighing settings alike, so the three
// records have to agree at this byte.
constexpr size_t kRecallOn = 141;
constexpr int kDateTimeInterval = 1000;
constexpr int kPostponedNotificationDelay = 1000;

constexpr int kMainUnitPage = 58;
constexpr int kSecondaryUnitPage = 60;
constexpr int kTargetTolerancePage = 62;
constexpr int kProfileSelectionPage = 66;
constexpr int kPresetTarePage = 72;
constexpr int kRecallPage = 113;
constexpr int kBalanceMenuPage = 171;
constexpr int kSampleIdPage = 95;
constexpr int kTaskIdPage = 96;  // 96, 97, 98 for tasks 1 to 3

constexpr uint32_t kApplicationWeighing = 0;
constexpr uint32_t kApplicationPieceCounting = 1;
constexpr uint32_t kApplicationCheckWeighing = 11;
// Used when there is no application switch model. It matches none of the application tests in this
// file, so the callers take their general path: no routine test, no recall view, the first
// activity tab.
constexpr uint32_t kNoApplication = 55;

// This is not the same set as IsQualityApplication(): 32 counts here but not there, and 40 and 41
// count there but not here. This one steers the activity tab and the levelling text, the other one
// the user right that is asked for.
bool IsRoutineTest(uint32_t application) { return application >= 29 && application <= 32; }
bool IsQualityApplication(uint32_t application) {
  return application == 29 || application == 30 || application == 31 || application == 40 || application == 41;
}

// Takes only texts marked under kContext; other texts come back as they went in.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
SCR_NotificationDataHandler_C* Notifications() { return SCR_NotificationDataHandler_C::Instance(); }

// A user data item read whole; zeros when it cannot be read.
std::unique_ptr<BalanceBusiness::BALTypes> ReadItem(BalanceInterface::UI_SettingAccess_I& settings, uint16_t id) {
  auto item = std::make_unique<BalanceBusiness::BALTypes>();
  (void)settings.GetUserSettingData(id, *item);  // an unreadable item reads as zeros
  return item;
}

}  // namespace

// The timers are members with this object as parent, and all three are single shot. The cancel
// timer gets its interval when it is started and its slot in initializeData, while the other two
// are complete here.
SCR_WorkPresenter_C::SCR_WorkPresenter_C(int page)
    : SCR_BasePresenter_C(page),
      m_cancelCaptureTimer(this),
      m_captureAskTimer(this),
      m_postponedNotificationTimer(this),
      m_workScreen(SCR_WorkScreenDataHandler_C::Instance()) {
  m_cancelCaptureTimer.setSingleShot(true);
  m_captureAskTimer.setSingleShot(true);
  m_captureAskTimer.setInterval(kCaptureAnswerMs);
  connect(&m_captureAskTimer, &QTimer::timeout, this, &SCR_WorkPresenter_C::captureAskTimedOut);
  m_postponedNotificationTimer.setSingleShot(true);
  m_postponedNotificationTimer.setInterval(kPostponedNotificationDelay);
  connect(&m_postponedNotificationTimer, &QTimer::timeout, this,
          &SCR_WorkPresenter_C::showPostponedSystemNotifications);
  // The data handler is shared, so the icons of the work page shown before would stay visible
  // until this page sets its own.
  initWorkTitleLeftAndRightButton();
}

SCR_WorkPresenter_C::~SCR_WorkPresenter_C() {
  // Raised before the timers are torn down, because setupScreen and synchronizeStatus test it and
  // back out when it is set.
  m_bHaveBeenDestructed = true;
  if (m_dateTimeTimer != nullptr) {
    if (m_dateTimeTimer->isActive()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stopfunction: %s", "~SCR_WorkPresenter_C");
      m_dateTimeTimer->stop();
    }
    // The timer is also a child of this object. Deleting it here takes it off the child list, so
    // the QObject destructor does not delete it a second time.
    delete m_dateTimeTimer;
    m_dateTimeTimer = nullptr;
  }
  m_cancelCaptureTimer.stop();
  m_postponedNotificationTimer.stop();
  m_captureAskTimer.stop();
}

void SCR_WorkPresenter_C::initWorkTitleLeftAndRightButton() {
  m_workScreen->set_workTitleLeftButtonIcon(QString());
  m_workScreen->set_workTitleLeftButtonBottomIcon(QString());
  m_workScreen->set_workTitleRightButtonIcon(QString());
  m_workScreen->set_workTitleRightButtonBottomIcon(QString());
}

uint32_t SCR_WorkPresenter_C::currentApplication() {
  const auto* appSwitch = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return appSwitch != nullptr ? appSwitch->getCurrentApplication() : kNoApplication;
}

// Needs all three conditions: with the restriction on but not enforced, an unlevelled balance
// still works and this returns false.
bool SCR_WorkPresenter_C::isLevelRestrictionActive() const {
  return m_isLevelRestrictionOn && m_isLevelRestrictionEnforced && !m_levelingStatus;
}

// A capture passes through overlapping phases: asked from the key press until an answer, started
// between events 130 and 131, and shown while the application state reports capturing. Any one of
// them blocks the results key, which leaves no gap between the phases.
bool SCR_WorkPresenter_C::captureRunning() const { return m_captureStarted || m_captureAsked || m_captureShown; }

// Ends the waiting for an answer, whichever way it came. The timer must stop together with the
// flag, or it would run on for an ask that is already settled.
void SCR_WorkPresenter_C::answerCaptureAsk() {
  m_captureAsked = false;
  m_captureAskTimer.stop();
}

void SCR_WorkPresenter_C::captureAsked() {
  // Out of level the application refuses the sample without a word.
  if (isLevelRestrictionActive()) return;
  m_captureAsked = true;
  // The state at the moment of asking is kept so that captureAnswered can tell a real answer from
  // a state message that was already on its way.
  m_captureAskedIn = m_lastWorkFlowState;
  m_captureAskMark = m_balanceAccess != nullptr ? m_balanceAccess->GetProcessingMark() : 0;
  m_captureAskTimer.start();
}

void SCR_WorkPresenter_C::captureAskTimedOut() {
  if (!m_captureAsked) return;
  // A business thread held up (a slow storage write) has not taken the ask yet: the
  // capture may still start.
  if (m_balanceAccess != nullptr && !m_balanceAccess->IsProcessingMarkHandled(m_captureAskMark)) {
    // There is no limit on how often this repeats: the wait goes on for as long as the mark is
    // unhandled. Without balance access the ask is given up at the first timeout.
    m_captureAskTimer.start();
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "capture ask unanswered, given up");
  m_captureAsked = false;
}

// Example: asked in state 0, a late message with state 0 and no capture leaves the ask pending,
// while state 4, or any state with a capture running, settles it. The state stored at the end is
// what the next ask compares against.
void SCR_WorkPresenter_C::captureAnswered(uint32_t state, bool capturing) {
  // A state queued before the ask carries the state it went out in.
  if (capturing || state != m_captureAskedIn) answerCaptureAsk();
  m_captureShown = capturing;
  m_lastWorkFlowState = state;
}

// ---------------------------------------------------------------- life cycle

void SCR_WorkPresenter_C::selectActivityTab() {
  // Falls back to the first tab when the user lacks the right. Application 30 gives tab 3 to a
  // user who may run routine tests and tab 1 to one who may not; 33, 40 and 41 do the same with
  // tab 2 and the adjustment right.
  const uint32_t application = currentApplication();
  auto* users = GUI_UserManagement_C::Instance();
  int tab = QML_KeyEvent_E_Regular_Tab1;
  if (IsRoutineTest(application)) {
    if (users->canRunRountineAndOtherTests()) tab = QML_KeyEvent_E_Regular_Tab3;
  } else if (application == 33 || application == 40 || application == 41) {
    if (users->canRunAdjustments()) tab = QML_KeyEvent_E_Regular_Tab2;
  }
  SCR_ActivityAreaDataHandler_C::Instance()->tabItemClicked(tab);
}

// Runs again when a stacked page comes back, so each step must bear repetition. Without setting
// access it stops right after initialising the data handler, and the flags and timers keep their
// earlier values.
void SCR_WorkPresenter_C::initializeData() {
  m_workScreen->Initialize();
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", "initializeData");
    return;
  }
  // A capture flag left from the previous showing would keep captureRunning() true, and the
  // results key would be refused although nothing runs.
  m_captureStarted = false;
  answerCaptureAsk();
  m_captureShown = false;
  m_isCaptureRunning = false;
  m_isCancelCaptureOffered = false;
  m_oneSecondReached = true;
  m_isDateTimeShown = ReadItem(*m_settingAccess, kDateTimeSettings)->bytes[kDateTimeShown] != 0;
  m_workScreen->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/weighing_header"));
  selectActivityTab();
  const auto leveling = ReadItem(*m_settingAccess, kLevelingOption);
  // Byte 0 switches the restriction on and byte 1 relaxes it. Bytes 1, 0 mean on and enforced; 1,
  // 1 mean on but not enforced; with byte 0 at zero neither flag is set, whatever byte 1 holds.
  m_isLevelRestrictionOn = leveling->bytes[0] != 0;
  m_isLevelRestrictionEnforced = leveling->bytes[0] != 0 && leveling->bytes[1] == 0;
  m_isPublishIconHidden = !m_settingAccess->IsPublishIconShowInScreen();
  m_isSinglePublishEnabled = m_settingAccess->isSingleWeighingPublishEnable();
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  if (m_dateTimeTimer == nullptr) {
    m_dateTimeTimer = new QTimer(this);
    connect(m_dateTimeTimer, &QTimer::timeout, this, &SCR_WorkPresenter_C::updateSystemDateTime);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer startfunction: %s", "initializeData");
    m_dateTimeTimer->start(kDateTimeInterval);
  } else if (!m_dateTimeTimer->isActive()) {
    m_dateTimeTimer->start(kDateTimeInterval);  // shown again after it was hidden
  }
  // UniqueConnection matters because this function runs at each showing. A plain connect would add
  // another connection every time, and one timeout would then call the slot several times.
  connect(&m_cancelCaptureTimer, &QTimer::timeout, this, &SCR_WorkPresenter_C::showWorkActionButtonCenterCancelCapture,
          Qt::UniqueConnection);
  updateIconList(m_notificationIcons);
  getAppStateData();
  m_workScreen->set_isRecallOn(false);
  m_workScreen->set_isMainUnitEditable(true);
  setIgnoreApprovalBracketsFlag();
}

void SCR_WorkPresenter_C::destoryContainerObject() {
  // A stacked work page stays alive under the page shown on top of it; its clock and
  // the delayed cancel button would wake the GUI thread for a page nobody sees. Showing
  // it again sets it up anew (initializeData, setupScreen), which restarts what it needs.
  // The postponed notifications still come once: they are meant for whatever shows.
  if (m_dateTimeTimer != nullptr) m_dateTimeTimer->stop();
  m_cancelCaptureTimer.stop();
  SCR_BasePresenter_C::destoryContainerObject();
}

void SCR_WorkPresenter_C::setIgnoreApprovalBracketsFlag() { m_workScreen->set_ignoreApprovalText(false); }

// Clears the coaching text and the panel icons before synchronizeStatus fills them from the
// models. The order matters: the other way round would wipe the texts and icons just written.
void SCR_WorkPresenter_C::setupScreen() {
  if (m_bHaveBeenDestructed) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                      "SCR_WorkPresenter_C::setupScreen, m_bHaveBeenDestructed is true.");
    return;
  }
  initCoachTextInfo();
  if (m_balanceAccess != nullptr) {
    const int page = m_screenId;
    // A page in neither list leaves the beeper as the page before set it; page 44 is such a case.
    // A new work page therefore needs an entry in one of the lists if it depends on the beeper.
    const bool on = (page >= 24 && page <= 31) || (page >= 33 && page <= 38) || page == 42 || page == 43 ||
                    page == 45 || page == 54 || page == 421 || page == 422 || page == 511;
    const bool off = page == 32 || page == 39 || page == 40 || page == 41 || page == 113;
    if (on) (void)m_balanceAccess->SetStableBeeperFlag(true);  // a beeper the business layer refuses is no fault here
    if (off) (void)m_balanceAccess->SetStableBeeperFlag(false);
  }
  updateValuePanelLeftIconStatus();
  updateSystemDateTime();
  if (!m_bHaveBeenDestructed) synchronizeStatus();
  // Postponed notifications wait for operating mode 0, in line with handleBalanceEvent, which
  // ignores balance events in modes 1 and 2.
  if (m_settingAccess != nullptr && m_settingAccess->GetOperatingMode() == 0 && !m_bHaveBeenDestructed) {
    m_postponedNotificationTimer.start();
  }
  handleTestDue();
}

// Rebuilds the page from the models instead of waiting for messages, since a page may open in the
// middle of a workflow or a balance procedure. It needs a current weight record; without one it
// stops early and is repeated when the first weight arrives.
void SCR_WorkPresenter_C::synchronizeStatus() {
  constexpr const char* kDestructed = "SCR_WorkPresenter_C::synchronizeStatus, m_bHaveBeenDestructed is true.";
  if (m_bHaveBeenDestructed) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, kDestructed);
    return;
  }
  for (const int layer : {CoachingTextLayer_E_Leveling, CoachingTextLayer_E_Procedure, CoachingTextLayer_E_AutoTare,
                          CoachingTextLayer_E_Application, CoachingTextLayer_E_Base}) {
    m_workScreen->setCoachingText(QString(), layer);
  }
  // Has to come before getIsWorkflowStart() is asked further down, because this call sets that
  // flag.
  updateWorkFlowStatus();
  m_workScreen->setCaptureTargetMode(false);
  updateWeigtAidConfigData();
  BalanceBusiness::APP_WeighingInfo_ST record{};
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  if (weights == nullptr || !weights->GetCurrentWeight(record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SCR_WorkPresenter_C::synchronizeStatus, info == nullptr");
    // handleCustomEvent sees this flag on the next weight message and calls this function again.
    // Until then the title and the action bar are not built from here.
    m_synchronizeOnFirstWeight = true;
    return;
  }
  m_synchronizeOnFirstWeight = false;
  updateValuePanelWeightStatus(record.weightStatus, record.furtherData[0] != 0);
  // A weighed tare takes precedence: 1 when tared is set, whatever the preset tare says, 2 for a
  // preset tare alone, 0 for neither.
  m_tareMode = record.tared != 0 ? 1 : (record.presetTare != 0 ? 2 : 0);
  // With a workflow running, the application state alone decides what is shown. The balance
  // procedure is read only in the other branch.
  if (m_workScreen->getIsWorkflowStart()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Enter work screen, and work flow started!");
    if (!m_bHaveBeenDestructed) updateAppState();
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Enter work screen, and work flow isn't started!");
    if (!m_bHaveBeenDestructed) {
      updateAppState();
      BalanceBusiness::SYS_LoadCellState_ST operating{};
      BalanceBusiness::SYS_LoadCellState_ST loadCell{};
      auto* cells = GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
      // Both records are needed: the operating state tells which procedure runs, the load cell
      // state is what its handler displays. If either is missing the function ends here, so the
      // notification, profile tag and handler updates below do not run either.
      if (cells == nullptr || !cells->Get_CurrentOperatingStateData(operating) ||
          !cells->Get_CurrentLoadCellStateData(loadCell)) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SCR_WorkPresenter_C::synchronizeStatus, state == nullptr");
        return;
      }
      // Types 2, 3 and 5 (taring, zeroing, initial zeroing) share the preparation and differ in
      // the handler called. Types 0 and 1 mean that nothing runs and reset what an earlier
      // procedure may have left: the flag, the weight request and the three range warnings.
      switch (operating.procedureType) {
        case 2:
        case 3:
        case 5:
          m_workScreen->set_isCaptureWeight(false);
          m_workScreen->setProcedureState(true);
          emit m_workScreen->procedureStateChanged();
          if (operating.procedureType == 2) updateTaringState(&loadCell);
          if (operating.procedureType == 3) updateZeroingState(&loadCell);
          if (operating.procedureType == 5) updateInitZeroingState(&loadCell);
          break;
        case 4:
          m_workScreen->set_isCaptureWeight(false);
          m_workScreen->setProcedureState(true);
          updateAdjustmentState(&loadCell);
          break;
        case 6:
          m_workScreen->setProcedureState(true);
          updateWaitingForStabilityState(&loadCell);
          break;
        case 0:
        case 1:
          SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Enter work screen, and no balance procedure is ongoing!");
          // The value 1 marks idle. Event 128 rebuilds the action bar only when it finds this
          // value.
          m_procedureState = 1;
          m_workScreen->setProcedureState(false);
          m_workScreen->sendWeightRequestChanged(QString(), false);
          m_workScreen->setOutOfInitZeroRangeStatus(OutOfRangeInfo_E_Within);
          m_workScreen->setOutOfZeroRangeStatus(OutOfRangeInfo_E_Within);
          m_workScreen->setOutOfTareRangeStatus(OutOfRangeInfo_E_Within);
          break;
        default:
          break;
      }
    }
  }
  updateSystemNotification();
  if (m_bHaveBeenDestructed) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, kDestructed);
    return;
  }
  updateProfileTagData();
  m_workScreen->synchronizeStatus();
}

// Reads first, then draws. refreshScreen on its own redraws from the data already held, so calling
// it alone after a change in the model shows the old state.
void SCR_WorkPresenter_C::updateAppState() {
  getAppStateData();
  refreshScreen();
}

void SCR_WorkPresenter_C::refreshScreen() {
  // First in the row because it renews the workflow flag that later steps may consult. The title
  // buttons come last, after the state they depend on has been worked out.
  updateWorkFlowStatus();
  updateWorkTitle();
  updateWorkValuePanel();
  updateStatusNotification();
  updateWorkCoachText();
  updatePresetTareInfo();
  updateWorkActionBar();
  updateWorkTitleLeftButton();
  updateWorkTitleRightButton();
}

// Shows the result once for each finished run, however often the state is reported. For the calls
// false, true, true, false, true the page opens twice: at the second call and at the fifth. A
// report that is not finished arms it again.
void SCR_WorkPresenter_C::handOverResult(bool finished, bool atOnce, const std::function<void()>& show) {
  if (!finished) {
    m_resultHandedOver = false;
    return;
  }
  if (m_resultHandedOver) return;
  // Set before show() runs, so a state update triggered from inside it does not open the result a
  // second time.
  m_resultHandedOver = true;
  if (atOnce) {
    show();
    return;
  }
  constexpr int kResultDelay = 30;
  // With this object as the timer's context, the call is dropped if the screen is destroyed within
  // the delay. The timer holds its own copy of the function, so the caller's may go out of scope.
  QTimer::singleShot(kResultDelay, this, show);
}

// The default for a screen without a workflow of its own: both flags go down. Screens with one
// override it and can use applyWorkFlowState.
void SCR_WorkPresenter_C::updateWorkFlowStatus() {
  m_workScreen->setIsWorkflowStart(false);
  m_workScreen->set_backWeighingDuringMeasurement(false);
}

// Translates the shared application states into locks, the procedure flag and the delayed cancel
// button. States without a case, such as 5, keep the locks as they were and still get the common
// part above the switch.
void SCR_WorkPresenter_C::applyWorkFlowState(uint32_t state, bool capturing, uint32_t application, bool seriesOn) {
  constexpr int kPromptPage = 89;
  constexpr int kCancelCaptureDelay = 2000;
  auto* work = m_workScreen;
  // Done before the access check, so the workflow flags are down even when the function has to
  // stop there.
  work->setIsWorkflowStart(false);
  work->set_backWeighingDuringMeasurement(false);
  if (m_balanceAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", "updateWorkFlowStatus");
    return;
  }
  // A cancel button still pending belongs to the state just left. The new state starts the timer
  // again if it wants one.
  m_cancelCaptureTimer.stop();
  captureAnswered(state, capturing);
  work->set_isBusying(capturing);
  work->set_isCaptureWeight(capturing);
  // While m_procedureState is 5 the procedure flag is left alone, so a state message does not hide
  // that procedure's display.
  if (m_procedureState != 5) work->setProcedureState(false);
  m_isCaptureRunning = false;
  m_isCancelCaptureOffered = false;
  // Sets both locks at once. States that do not call it, such as 3, 4 and 15, inherit the locks of
  // the state before.
  auto inactive = [work](bool flyin, bool contextual) {
    work->set_isNeedInactiveFlyin(flyin);
    work->set_isNeedInactiveContextualsetting(contextual);
  };
  // After two seconds of a running capture the base offers a cancel button.
  auto delayedCancel = [this, work] {
    // The procedure flag goes up at once; the button follows after 2000 ms. A capture that ends
    // sooner brings a new state, which stops the timer, and the button does not appear.
    work->setProcedureState(true);
    m_cancelCaptureTimer.start(kCancelCaptureDelay);
  };
  switch (state) {
    case 0:
      inactive(false, false);
      updateProfileTagData();
      break;
    case 1:
    case 2:
    case 6:
      inactive(true, true);
      break;
    case 3:
      // States 3 and 7 raise the offered flag and state 4 the running flag, while 15 starts the
      // same delay with both flags down.
      m_isCancelCaptureOffered = true;
      delayedCancel();
      break;
    case 4:
      m_isCaptureRunning = true;
      delayedCancel();
      break;
    case 7:
      m_isCancelCaptureOffered = true;
      delayedCancel();
      inactive(true, true);
      break;
    case 8: {
      inactive(true, true);
      BalanceBusiness::BALApplicationResult result{};
      // Unread, the result is empty.
      (void)m_balanceAccess->GetApplicationResult(result,
                                                  static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
      // The argument is true when no sample has been taken. A result that could not be read has a
      // sample count of 0 and is treated the same way.
      SCR_MessagePresenter_C::Instance()->showWeighingWithIDOutOfRangeConfirm(result.sampleCount == 0);
      break;
    }
    case 9:
      inactive(false, true);
      break;
    case 10:
      inactive(true, true);
      GUI_ScreenManager_C::Instance()->showScreen(kPromptPage, true);
      break;
    case 11:
      // Locks both during a series and releases both without one, unlike state 12 below, which may
      // lock but does not release.
      inactive(seriesOn, seriesOn);
      break;
    case 12:
      if (m_settingAccess != nullptr && m_settingAccess->isAutomaticTareVisible() && seriesOn) inactive(true, true);
      break;
    case 15:
      delayedCancel();
      break;
    case 16:
      work->set_isNeedInactiveFlyin(true);
      break;
    default:
      break;
  }
}

namespace {
// The title buttons' state in a shared application state; -1 leaves it as it is.
int TitleButtonState(uint32_t state, const char* function) {
  const auto in = [state](std::initializer_list<uint32_t> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
  };
  // In these states no capture is running, so the balance decides: inactive during a procedure,
  // active otherwise. When the procedure cannot be determined the result is -1, as it is for
  // states in none of the three lists, such as 5 or 13.
  if (in({0, 6, 9, 11, 12, 16})) {
    const auto procedure = SCR_BalanceProcedureRunning(kSrc, function);
    if (!procedure) return -1;
    return *procedure ? GUI_QMLDefinitions_C::State_IN : GUI_QMLDefinitions_C::State_AE;
  }
  if (in({3, 4, 7, 15})) return GUI_QMLDefinitions_C::State_IN;
  if (in({1, 2, 8, 10})) return GUI_QMLDefinitions_C::State_AN;
  return -1;
}
}  // namespace

// The settings symbol below the icon appears only for users who may configure applications. The
// icons are written in any case, while the button state keeps its old value when TitleButtonState
// has no answer.
void SCR_WorkPresenter_C::showTitleLeftButton(const QString& icon, uint32_t state) {
  m_workScreen->set_workTitleLeftButtonIcon(icon);
  m_workScreen->set_workTitleLeftButtonBottomIcon(GUI_UserManagement_C::Instance()->canConfigureApplications()
                                                      ? QStringLiteral("qrc:///icons/settings_modifier_header")
                                                      : QString());
  const int shown = TitleButtonState(state, "updateWorkTitleLeftButton");
  if (shown >= 0) m_workScreen->set_workTitleLeftButtonState(shown);
}

// A series takes precedence: with both a series and an identification the button shows the results
// icon. With neither, icons, state and style are all reset, since the shared handler would
// otherwise keep the button of an earlier state.
void SCR_WorkPresenter_C::showTitleRightButton(bool seriesOn, const BalanceBusiness::APP_AppIdentificationsData_ST& ids,
                                               uint32_t state) {
  auto* work = m_workScreen;
  const bool identified = SCR_TitleIdentified(ids);
  if (!seriesOn && !identified) {
    work->set_workTitleRightButtonIcon(QString());
    work->set_workTitleRightButtonBottomIcon(QString());
    work->set_workTitleRightButtonState(State_AN);
    work->set_workTitleRightButtonStyle(0);
    return;
  }
  work->set_workTitleRightButtonIcon(seriesOn ? QStringLiteral("qrc:///icons/results_header")
                                              : QStringLiteral("qrc:///icons/generic_ID_header"));
  work->set_workTitleRightButtonBottomIcon(QString());
  work->set_workTitleRightButtonStyle(1);
  const int shown = TitleButtonState(state, "updateWorkTitleRightButton");
  if (shown >= 0) work->set_workTitleRightButtonState(shown);
}

// The default only tidies up: an empty icon means there is no button, so its state is reset as
// well. An icon set by the screen is left with the state it has.
void SCR_WorkPresenter_C::updateWorkTitleRightButton() {
  if (m_workScreen->workTitleRightButtonIcon().isEmpty()) m_workScreen->set_workTitleRightButtonState(State_AN);
}

// Each layer keeps its text until something writes to it again, so a layer missing from this list
// would carry its text over from the page before.
void SCR_WorkPresenter_C::initCoachTextInfo() {
  for (const int layer : {CoachingTextLayer_E_Application, CoachingTextLayer_E_Base, CoachingTextLayer_E_AutoTare,
                          CoachingTextLayer_E_Leveling, CoachingTextLayer_E_Procedure}) {
    m_workScreen->setCoachingText(QString(), layer);
  }
}

// ---------------------------------------------------------------- numbered events

void SCR_WorkPresenter_C::handleCustomEvent(int type) {
  switch (type) {
    case UpdateMessage_E_Weight:
      // A page shown before the first weight (an initial zero that ended before it
      // showed sends nothing later that would build its title and keys) is built on it.
      if (m_synchronizeOnFirstWeight && !m_bHaveBeenDestructed) synchronizeStatus();
      updateWeightValue();
      return;
    case UpdateMessage_E_UserMessage:
      updateUserMessage();
      return;
    case UpdateMessage_E_ClearUserMessage:
      m_workScreen->set_isUserMessageOn(false);
      updateWeightValue();
      return;
    case UpdateMessage_E_LoadCellState:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                        "Stay in work screen, and a balance procedure state is changed!");
      // The argument tells the two messages apart: false for the load cell state, true for the
      // operating state.
      updateBalanceState(false);
      return;
    case UpdateMessage_E_OperatingState:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                        "Stay in work screen, and a balance operating state is changed!");
      updateBalanceState(true);
      return;
    case UpdateMessage_E_AutoTare:
      updateAutoTareState();
      return;
    case UpdateMessage_E_NextSampleId:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "MSG_NextSampleIdDataUpdate");
      return;
    default:
      SCR_BasePresenter_C::handleCustomEvent(type);
      return;
  }
}

// ---------------------------------------------------------------- keys

void SCR_WorkPresenter_C::copyIdentificationValues(const BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  const auto value = [&ids](int entry) {
    return SCR_BoundedText(ids.entries[entry].value, sizeof ids.entries[entry].value);
  };
  context->set_tempSampleIdValue(value(3));
  context->set_tempTaskID1Value(value(0));
  context->set_tempTaskID2Value(value(1));
  context->set_tempTaskID3Value(value(2));
}

// Fetches the ids afresh and copies only the one whose page opens. The value is stored before
// showScreen, so it is in place when the page appears. Task pages are counted from the first: key
// 3 opens 96 + 2 = 98. Any other key is taken as the sample id.
void SCR_WorkPresenter_C::copyIdentification(int key) {
  BalanceBusiness::APP_AppIdentificationsData_ST ids{};
  (void)m_balanceAccess->getNextSampleIdInfo(ids);  // without an application the values stay empty
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  auto value = [&](int entry) {
    const auto& id = ids.entries[entry];
    return QString::fromUtf8(id.value, static_cast<int>(strnlen(id.value, sizeof id.value)));
  };
  switch (key) {
    case QML_KeyEvent_E_ID1shortcut:
      context->set_tempTaskID1Value(value(0));
      Screens()->showScreen(kTaskIdPage, true);
      break;
    case QML_KeyEvent_E_ID2shortcut:
      context->set_tempTaskID2Value(value(1));
      Screens()->showScreen(kTaskIdPage + 1, true);
      break;
    case QML_KeyEvent_E_ID3shortcut:
      context->set_tempTaskID3Value(value(2));
      Screens()->showScreen(kTaskIdPage + 2, true);
      break;
    default:
      context->set_tempSampleIdValue(value(3));
      Screens()->showScreen(kSampleIdPage, true);
      break;
  }
}

// Without balance access no key is handled, not even those that just open a page. Most cases
// return directly, so only keys without a case reach the base class.
void SCR_WorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (!balanceAccessReady("handleKeyEvent")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Cancel:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QML_KeyEvent_E_Cancel");
      (void)m_balanceAccess->ExecuteProcessing(BalanceBusiness::APP_OperationEvent_E_Cancel);  // queued
      return;
    case QML_KeyEvent_E_QuickAdjustmentInternal: {
      BalanceBusiness::CFG_AdjustmentRetry_ST retry{};
      (void)m_balanceAccess->getAdjustmentRetryInfo(retry);  // unread: no retry pending
      // Byte 1: the last adjustment failed; byte 5: a failure blocks the balance.
      const bool needRetry = retry.flags[1] != 0;
      const bool blocking = retry.flags[5] != 0;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                        "QML_KeyEvent_E_QuickAdjustmentInternal,needRetry:%d, isBlockEnabled:%d", needRetry ? 1 : 0,
                        blocking ? 1 : 0);
      m_workScreen->setIsWorkflowStart(true);
      // Only a failed adjustment that also blocks the balance takes the enforced start. With
      // flags[1] set and flags[5] clear the request goes the normal way, as it does when nothing
      // failed.
      if (needRetry && blocking) {
        (void)m_balanceAccess->EnforceExecuteApplication(BalanceBusiness::APP_TYPE_INTERNAL_ADJUSTMENT,
                                                         static_cast<BalanceBusiness::APP_StartMode_E>(2));
      } else {
        (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(11));
      }
      return;
    }
    case QML_KeyEvent_E_ContextualSetting:
      showContextualSetting();
      return;
    // Accepted without action, and not passed on to the base class.
    case QML_KeyEvent_E_AppSelection:
      return;
    case QML_KeyEvent_E_MainUnit_ShortCut:
      showMainUnitSetting();
      return;
    case QML_KeyEvent_E_SecondUnit_ShortCut:
      showSecondaryUnitSetting();
      return;
    case QML_KeyEvent_E_Leveling_ShortCut:
      SCR_RegularScreenDataHandler_C::Instance()->set_isLevelAidScreenFromShortcut(true);
      Screens()->showLevelingAidScreen();
      return;
    case QML_KeyEvent_E_StatusInfoBar_Notification:
      handleStatusInfoBarNotifcation();
      return;
    case QML_KeyEvent_E_StatusList_ShortCut:
      showStatusNotificationsDetailsScreen();
      return;
    case QML_KeyEvent_E_TargetTol_ShortCut:
      showTargetToleranceSetting();
      return;
    case QML_KeyEvent_E_ProfileSelection_ShortCut:
      if (m_captureStarted) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_captureStarted, function: %s", "handleKeyEvent");
      } else if (showRecallViewOrProfileSelection()) {
        Screens()->showScreen(kRecallPage, false);
      } else {
        showProfileSelectionSetting();
      }
      return;
    case QML_KeyEvent_E_BalanceMenu:
      showBalanceMenuScreen();
      return;
    case QML_KeyEvent_E_CancelCapture:
      (void)m_balanceAccess->CancelCapture();  // the outcome comes as a balance event
      return;
    case QML_KeyEvent_E_QuickAdjustmentExternal:
      (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(12));
      return;
    case QML_KeyEvent_E_PresetTare:
      Screens()->showScreen(kPresetTarePage, true);
      return;
    case QML_KeyEvent_E_ID1shortcut:
    case QML_KeyEvent_E_ID2shortcut:
    case QML_KeyEvent_E_ID3shortcut:
    case QML_KeyEvent_E_SampleIDShortcut:
      copyIdentification(key);
      return;
    case QML_KeyEvent_E_WorkTitleRightButton:
      // The results would cover the capture, which ends with the sample taken.
      if (captureRunning()) {
        SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                          "handleKeyEvent, key: %d refused: a weight capture runs", static_cast<int>(key));
        return;
      }
      showApplicationResult();
      return;
    default:
      SCR_BasePresenter_C::handleKeyEvent(key);
      return;
  }
}

// Pages 33 to 35 are the routine tests. On a page not listed the home key does nothing, so a new
// page has to be added here before it reacts.
void SCR_WorkPresenter_C::handleHomeKey() {
  switch (m_screenId) {
    case 33:
    case 34:
    case 35:
    case 39:
    case 41:
      SCR_BasePresenter_C::handleHomeKey();
      return;
    default:
      return;
  }
}

void SCR_WorkPresenter_C::showBalanceMenuScreen() { Screens()->showScreen(kBalanceMenuPage, true); }

// ---------------------------------------------------------------- balance events

void SCR_WorkPresenter_C::levelRefresh() {
  updateWorkCoachText();
  updateActionBarRightButtonState();
  updateActionBarCenterButtonForWeightStatus();
}

void SCR_WorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (!settingAccessReady("handleBalanceEvent")) return;
  const uint32_t mode = m_settingAccess->GetOperatingMode();
  // In these modes the event is dropped entirely, including the level and capture events, so the
  // flags they maintain keep their last value.
  if (mode == 1 || mode == 2) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, " No status info notification in service/production mode.");
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  auto* messages = Messages();
  auto* notifications = Notifications();
  switch (event) {
    case 1:
      messages->showWeightOutOfInitZeroMessageScreen(true);
      break;
    case 2:
      messages->showWeightOutOfInitZeroMessageScreen(false);
      break;
    case 3:
    case 8:
    case 14:
    case 22:
    case 25:
      // The five timeouts share one message screen, which receives the event number to tell them
      // apart.
      messages->setStabilityTimeoutNotificationMessageScreen(event, kNoApplication, false);
      break;
    case 6:
      messages->showWeightOutOfZeroTareMessageScreen(false, true);
      break;
    case 7:
      messages->showWeightOutOfZeroTareMessageScreen(false, false);
      break;
    case 12:
      messages->showWeightOutOfZeroTareMessageScreen(true, true);
      break;
    case 13:
      messages->showWeightOutOfZeroTareMessageScreen(true, false);
      break;
    case 30:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "BAL_EVENT_ELevelingInCircle");
      // Set before the calls below, because isLevelRestrictionActive() reads it while the screen
      // is redrawn.
      m_levelingStatus = true;
      updateLevelingState(true);
      notifications->handleLevelingInCircle();
      levelRefresh();
      break;
    case 31:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "BAL_EVENT_ELevelingOutOfCircle,m_isLevelRestrictionOn:%d",
                        m_isLevelRestrictionOn ? 1 : 0);
      m_levelingStatus = false;
      // The notification depends on the restriction being on. The level display and the buttons
      // are updated in either case.
      if (m_isLevelRestrictionOn) notifications->handleLevelingOutOfCircle();
      updateLevelingState(false);
      levelRefresh();
      break;
    case 69:
      m_isSinglePublishEnabled = m_settingAccess->isSingleWeighingPublishEnable();
      updateActionBarRightButtonState();
      break;
    case 123:
      messages->showWeighingStoragelimitreachedWarning(true);
      break;
    case 124:
      if (m_balanceAccess != nullptr && m_balanceAccess->isApprovedBalance())
        messages->showApprovedBalanceWeighUnderZeroScreen();
      break;
    case 128:
      // Only when idle: during a balance procedure the action bar belongs to that procedure.
      if (m_procedureState == 1) updateWorkActionBar();
      break;
    case 129:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "BAL_EVENT_WeighingAidConfigChanged");
      updateWeigtAidConfigData();
      break;
    case 130:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "BAL_EVENT_CaptureStarted");
      // The started flag goes up before the ask is settled, so captureRunning() stays true across
      // the change from one to the other.
      m_captureStarted = true;
      answerCaptureAsk();
      m_workScreen->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Capturing weight...")),
                                    CoachingTextLayer_E_Procedure);
      break;
    case 131:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "BAL_EVENT_CaptureFinished");
      // This alone need not end captureRunning(): the shown flag stays up until an application
      // state without a capture arrives.
      m_captureStarted = false;
      answerCaptureAsk();
      m_workScreen->setCoachingText(QString(), CoachingTextLayer_E_Procedure);
      break;
    case 610:
      messages->showNoSuitableTestWeightMessageScreen(false);
      break;
    case 611:
      emit m_workScreen->keyControlChanged(true);
      break;
    case 612:
      emit m_workScreen->keyControlChanged(false);
      break;
    case 613:
      // The recall view shows; the status-information bar stays as it is.
      Screens()->showScreen(kRecallPage, false);
      return;
    case 640:
      notifications->handleGeneralError(false);
      break;
    case 641:
      notifications->handleGeneralError(true);
      break;
    case 644:
      m_isLevelingHardwareOk = true;
      // The level status was kept while the hardware reported a fault, so it can be restored from
      // here without a new level event.
      notifications->handleLevelingHardwareOK(m_levelingStatus);
      updateLevelingState(m_levelingStatus);
      levelRefresh();
      break;
    case 645:
    case 646:
    case 647:
      // Shown as not levelled, because a faulty sensor says nothing reliable about the level.
      // m_levelingStatus is deliberately untouched here and is used again when event 644 arrives.
      m_isLevelingHardwareOk = false;
      if (event == 645) notifications->handleLevelingHardwareStatusInfo();
      if (event == 646) notifications->handleLevelingHardwareWarning();
      if (event == 647) notifications->handleLevelingHardwareError();
      updateLevelingState(false);
      levelRefresh();
      break;
    default:
      SCR_BasePresenter_C::handleBalanceEvent(event);
      break;
  }
  // Reached after the base class has handled an event too, so the information bar learns of
  // unlisted events as well.
  updateStatusInfoBar(event);
}

// ---------------------------------------------------------------- levelling

void SCR_WorkPresenter_C::updateLevelingState(bool levelled) {
  m_workScreen->setLevelingState(levelled);
  updateRestritedByOutLevel(levelled ? false : (m_isLevelRestrictionOn && m_isLevelRestrictionEnforced));
  updateLevelCoachText(levelled);
}

void SCR_WorkPresenter_C::updateRestritedByOutLevel(bool restricted) {
  emit m_workScreen->restrictedByOutLevelChanged(restricted);
  m_workScreen->set_isRestritiedForcedOutLevel(restricted);
}

void SCR_WorkPresenter_C::updateLevelCoachText(bool levelled) {
  if (levelled) {
    m_workScreen->setCoachingText(QString(), CoachingTextLayer_E_Leveling);
    return;
  }
  if (IsRoutineTest(currentApplication())) {
    // In a routine test the prompt also appears without enforcement, as long as the restriction is
    // on and the test has not started. Once it has started, only an enforced restriction brings
    // the prompt. The early return leaves a text that is already shown in place; only a levelled
    // balance clears it.
    const bool startedOrOff = m_workScreen->getIsWorkflowStart() || !m_isLevelRestrictionOn;
    if (startedOrOff && !m_isLevelRestrictionEnforced) return;
    m_workScreen->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Level the balance")),
                                  CoachingTextLayer_E_Leveling);
    return;
  }
  if (m_isLevelRestrictionEnforced) {
    m_workScreen->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Level the balance")),
                                  CoachingTextLayer_E_Leveling);
  }
}

// Returns 2 when levelled, 1 when out of level but allowed to work, and 0 when out of level and
// blocked. Missing setting access also gives 0. The call refreshes m_levelingStatus on the way, so
// it is more than a query.
int SCR_WorkPresenter_C::GetLevelingStatus() {
  if (!settingAccessReady("GetLevelingStatus")) return 0;
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  if (m_levelingStatus) return 2;
  if (!m_isLevelRestrictionOn) return 1;
  return m_isLevelRestrictionEnforced ? 0 : 1;
}

// Returns 0 for working hardware. For a fault the number grows with the setting: 1 with the
// restriction off, 2 with it on, 3 with it enforced. Missing access counts as the highest.
int SCR_WorkPresenter_C::GetLevelingHardwareErrorState() {
  if (!settingAccessReady("GetLevelingHardwareErrorState")) return 3;
  if (m_settingAccess->GetLevelingHardwareStatus() != 0) return 0;
  if (!m_isLevelRestrictionOn) return 1;
  return m_isLevelRestrictionEnforced ? 3 : 2;
}

// The numbers do not follow the application order: 30 gives 2 and 31 gives 1. Application 29 gets
// its 0 from the last line, and so does any application that is no test at all.
int SCR_WorkPresenter_C::toLocalTestType(uint32_t application) {
  if (application == 30) return 2;
  if (application == 31) return 1;
  return 0;
}

// ---------------------------------------------------------------- date and time

void SCR_WorkPresenter_C::updateSystemDateTime() {
  if (!settingAccessReady("updateSystemDateTime")) return;
  m_workScreen->set_isDateTimeWidgetOnOff(m_isDateTimeShown);
  // Saves formatting the clock each second when nobody sees it. In the other operating modes the
  // text is renewed even with the widget off.
  if (m_settingAccess->GetOperatingMode() == 0 && !m_isDateTimeShown) return;
  m_workScreen->setSystemDateTimeText(GUI_ScreenUtility_C::formatCurrentClockString(false));
}

// ---------------------------------------------------------------- user message

void SCR_WorkPresenter_C::updateUserMessage() {
  m_workScreen->set_isUserMessageOn(true);
  QString message;
  if (auto* system = GUI_ModelManager_C::Instance()->GetSystemStateModle()) message = system->getCurrentUserMessage();
  m_workScreen->setLastWeightToUserText(message);
  m_workScreen->setLastWeightUnit(QString());
  m_workScreen->setStableStatus(true);
  m_workScreen->setNetStatus(false);
  m_workScreen->setCalculationIconStatus(true);
}

// The flag goes down before the weight is written, so the value panel is back in weight mode when
// the value arrives.
void SCR_WorkPresenter_C::clearUserMessage() {
  m_workScreen->set_isUserMessageOn(false);
  updateWeightValue();
}

// Neutral values for the time before the first weight: stable, not net, within all three ranges.
// Real values follow with the weight and the procedure state.
void SCR_WorkPresenter_C::updateValuePanelLeftIconStatus() {
  m_workScreen->setBrevoltIconStatus(false);
  m_workScreen->setStableStatus(true);
  m_workScreen->setNetStatus(false);
  m_workScreen->setCalculationIconStatus(false);
  m_workScreen->setCheckWeighing_In_Below_Above_ToleranceIconStatus(false);
  m_workScreen->setOutOfInitZeroRangeStatus(OutOfRangeInfo_E_Within);
  m_workScreen->setOutOfZeroRangeStatus(OutOfRangeInfo_E_Within);
  m_workScreen->setOutOfTareRangeStatus(OutOfRangeInfo_E_Within);
}

// ---------------------------------------------------------------- weigh aid, tag, automatic tare

void SCR_WorkPresenter_C::updateWeigtAidConfigData() {
  BalanceBusiness::APP_TargetTolerancesInfo_ST record{};
  if (m_balanceAccess == nullptr || !m_balanceAccess->GetTargetTolerancesInfo(record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "tarTolData is null, function: %s", "updateWeigtAidConfigData");
    // On failure the earlier target and tolerances stay on the screen, because nothing has been
    // written yet.
    return;
  }
  m_workScreen->setWeighAidTargetToleranceConfig(record);
}

void SCR_WorkPresenter_C::updateProfileTagData() {
  if (!balanceAccessReady("updateProfileTagData")) return;
  BalanceBusiness::CFG_Tolerance_Profile_ST profile{};
  if (!m_balanceAccess->GetSelectedWeighingProfileSettingData(profile)) {
    m_workScreen->set_tagIconOn(false);
    return;
  }
  (void)writeProfileTag(profile.bytes, true);
}

// The result says whether the profile carries a tag, not whether it is visible: with shown false,
// colour and name are still written, the icon stays off and the return value is true. A profile
// not in use or without a tag leaves the old colour and name behind a hidden icon.
bool SCR_WorkPresenter_C::writeProfileTag(const uint8_t* profile, bool shown) {
  // Positions in the weighing-profile record.
  constexpr size_t kInUse = 1;
  constexpr size_t kTagColour = 268;
  constexpr size_t kTagName = 272;
  constexpr size_t kTagNameSize = 14;
  constexpr size_t kTagOn = 286;
  if (profile[kInUse] == 0 || profile[kTagOn] == 0) {
    m_workScreen->set_tagIconOn(false);
    return false;
  }
  int32_t colour = 0;
  // Copied byte by byte because the record is a plain byte array and need not be aligned for a
  // 32-bit read.
  std::memcpy(&colour, profile + kTagColour, sizeof colour);
  const char* name = reinterpret_cast<const char*>(profile + kTagName);
  m_workScreen->set_tagIconOn(shown);
  m_workScreen->set_tagIconColor(colour);
  // The name field ends at 272 + 14 = 286, where the tag switch begins. A name of 14 bytes has no
  // terminator, so an unbounded read would run into that switch and beyond.
  m_workScreen->set_tagIconName(QString::fromUtf8(name, static_cast<int>(strnlen(name, kTagNameSize))));
  return true;
}

void SCR_WorkPresenter_C::showApplicationAutoTareState(const QString& prompt) {
  // Other right-button types are not touched, so a different function on that button is neither
  // disabled nor redrawn by the automatic tare.
  if (m_rightIconType != ActionBarBilateral_Add && m_rightIconType != ActionBarBilateral_Publish) return;
  auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel();
  const uint32_t autoTare = states != nullptr ? states->getAutoTareState() : 0;
  if (autoTare != 0) {
    m_workScreen->setCoachingText(prompt, CoachingTextLayer_E_AutoTare);
    // Disabled for as long as the automatic tare is active, so no value can be added or published
    // before the tare is done. The branch below gives the button its normal state back.
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  m_workScreen->setCoachingText(QString(), CoachingTextLayer_E_AutoTare);
  updateActionBarRightButtonState();
}

void SCR_WorkPresenter_C::readPresetTare(uint16_t item, BalanceBusiness::BALTypes& buffer) {
  if (!settingAccessReady("updatePresetTareInfo")) return;
  // The caller's buffer may still hold another item. Cleared first, it reads as preset tare off if
  // the item cannot be fetched.
  std::memset(buffer.bytes, 0, sizeof buffer.bytes);
  (void)m_settingAccess->GetUserSettingData(item, buffer);  // unreadable: off
  const auto presetTare = SCR_RecordView<BalanceBusiness::APP_GeneralSetting_PresetTare_ST>(buffer);
  m_isPresetTareOn = presetTare.presetTareOn != 0;
  m_presetTareText = SCR_PresetTareText(presetTare);
}

void SCR_WorkPresenter_C::updateAutoTareState() {
  if (!settingAccessReady("updateAutoTareState")) return;
  auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel();
  const uint32_t state = states != nullptr ? states->getAutoTareState() : 0;
  // State 1 waits for the container. If automatic tare is not visible, the layer is left as it is;
  // any state other than 1 clears it.
  if (state == 1) {
    if (m_settingAccess->isAutomaticTareVisible())
      m_workScreen->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Place tare container")),
                                    CoachingTextLayer_E_AutoTare);
    return;
  }
  m_workScreen->setCoachingText(QString(), CoachingTextLayer_E_AutoTare);
}

// ---------------------------------------------------------------- navigation

void SCR_WorkPresenter_C::showMainUnitSetting() { Screens()->showScreen(kMainUnitPage, false); }

void SCR_WorkPresenter_C::showTargetToleranceSetting() { Screens()->showScreen(kTargetTolerancePage, true); }

void SCR_WorkPresenter_C::showRecallView() { Screens()->showScreen(kRecallPage, false); }

namespace {
// Applications 29, 30, 31, 40 and 41 ask for the quality-management right, the others for the
// right to configure applications. Having one does not stand in for the other.
bool MayConfigure(uint32_t application) {
  auto* users = GUI_UserManagement_C::Instance();
  return IsQualityApplication(application) ? users->canConfigureQualityManagement() : users->canConfigureApplications();
}
}  // namespace

void SCR_WorkPresenter_C::showSecondaryUnitSetting() {
  if (MayConfigure(currentApplication())) Screens()->showScreen(kSecondaryUnitPage, false);
}

void SCR_WorkPresenter_C::showProfileSelectionSetting() {
  if (MayConfigure(currentApplication())) Screens()->showScreen(kProfileSelectionPage, true);
}

// True means recall view, false profile selection. Applications other than the three listed, and a
// missing setting access, give false, so the key then leads to the profile selection.
bool SCR_WorkPresenter_C::showRecallViewOrProfileSelection() {
  if (!settingAccessReady("showRecallViewOrProfileSelection")) return false;
  uint16_t item = 0;
  switch (currentApplication()) {
    case kApplicationWeighing:
      item = kBasicWeighingSettings;
      break;
    case kApplicationPieceCounting:
      item = kPieceCountingSettings;
      break;
    case kApplicationCheckWeighing:
      item = kCheckWeighingSettings;
      break;
    default:
      return false;
  }
  return ReadItem(*m_settingAccess, item)->bytes[kRecallOn] != 0;
}

}  // namespace HMI
