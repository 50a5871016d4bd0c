// Formulation's keys, events, work-flow flags, coaching texts, value panel and result
// view.

#include "screens/workscreens/applications/formulation/SCR_FormulationWorkPresenter.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Runs the formulation work screen from one stored state number. getAppStateData stores the
// process state, the next identifications and the settings record, and updateAppState then
// rebuilds flags, title, panel, coaching text and buttons. Many keys go out as operations through
// execute, and their effect shows when a custom event triggers the next updateAppState. Weight
// updates and balance events work between these cycles on the stored state; states 3, 4 and 5
// switch the display to fill-up.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/formulation/SCR_FormulationWorkPresenter.cpp";
constexpr const char* kContext = "HMI::SCR_FormulationWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint16_t kSettingsItem = 61108;
constexpr int kPromptPage = 89;
constexpr int kResultPage = 101;
constexpr int kCompletePage = 108;
constexpr int kSettingsPage = 444;
constexpr int kResultTab = 21;
constexpr int kCancelCaptureDelay = 2000;
// Compared with the captureMode field: 1 puts the buttons into their busy form on event 130, while
// other values, including the 0 of an unreadable record, leave them alone there.
constexpr uint32_t kImmediateCapture = 1;

// Operation events of formulation.
enum Operation : uint32_t {
  // Goes out without an application, unlike the values passed through execute().
  kCancel = 2,
  kFillUp = 6,
  kStart = 13,
  kConfirm = 14,
  kAdd = 32,
  kComplete = 33,
  kPause = 35,
  kContinue = 36,
  // Not sent from this class directly but given to SCR_HandleFootSwitch.
  kProceed = 41,
};

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// The line comes in as a parameter so that the log names the caller's __LINE__ and not this
// helper's; Refused works the same way.
void NullBalance(int line, const char* function) { SCR_LogNoBalanceAccess(kSrc, line, function); }

void Refused(int line, int key) { SCR_LogRefusedKey(kSrc, line, key); }

}  // namespace

// The zeroed record makes captureMode() return 0 until getAppStateData has read the settings, so
// balance events that come earlier are handled as not immediate.
SCR_FormulationWorkPresenter_C::SCR_FormulationWorkPresenter_C(int page)
    : SCR_WorkPresenter_C(page), m_formulationSetting(std::make_unique<BalanceBusiness::BALTypes>()) {
  std::memset(m_formulationSetting->bytes, 0, sizeof m_formulationSetting->bytes);
  data()->set_isTareOnOff(false);
}

SCR_FormulationWorkPresenter_C::~SCR_FormulationWorkPresenter_C() {
  m_formulationState = {};
  m_nextIdentifications = {};
  std::memset(m_formulationSetting->bytes, 0, sizeof m_formulationSetting->bytes);
}

// The panel status, the total icon, the choice of brevolt icon and the title's fill-up status all
// hang on this one test, so a change to the set of states moves them together.
bool SCR_FormulationWorkPresenter_C::fillUp() const {
  const uint32_t state = formulationState();
  return state == 3 || state == 4 || state == 5;
}

uint32_t SCR_FormulationWorkPresenter_C::captureMode() const {
  uint32_t mode = 0;
  // The field is copied out bytewise because the record is raw memory; memcpy avoids alignment and
  // aliasing trouble. The offset holds only while the record read for item 61108 is laid out as
  // APP_GeneralSetting_ST.
  std::memcpy(&mode, m_formulationSetting->bytes + offsetof(BalanceBusiness::APP_GeneralSetting_ST, captureMode),
              sizeof mode);
  return mode;
}

// ---------------------------------------------------------------- life cycle

void SCR_FormulationWorkPresenter_C::initializeData() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "initializeData, formulation state=%d",
                    static_cast<int>(formulationState()));
  SCR_WorkPresenter_C::initializeData();
  // With the remembered state at 0, the next updateValuePanelWeightStatus in any other state
  // redraws even if the weight status has not changed.
  m_lastValuePanelState = 0;
  data()->set_backWeighingDiffValueCalculated(false);
}

void SCR_FormulationWorkPresenter_C::getAppStateData() {
  // Both access checks come before anything is cleared, so a failed check keeps the previous
  // state, identifications and settings together instead of mixing old and new.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "getAppStateData");
    return;
  }
  if (!settingAccessReady("getAppStateData")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "initializeData, formulation state=%d",
                    static_cast<int>(formulationState()));
  // Reset before the read: without a state model the state becomes 0, and the coaching text is
  // then "Start formulation".
  m_formulationState = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getFormulationProcessInfoData(m_formulationState);
  m_nextIdentifications = {};
  (void)m_balanceAccess->getNextSampleIdInfo(m_nextIdentifications);  // without an application: none
  // Zeroed so that an unreadable item gives capture mode 0 rather than the value of the previous
  // read.
  std::memset(m_formulationSetting->bytes, 0, sizeof m_formulationSetting->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *m_formulationSetting);  // unreadable: stable capture
  // Formulation always runs a series.
  data()->set_isCurrentApplicationSeriesOn(true);
}

void SCR_FormulationWorkPresenter_C::updateAppState() {
  // Must come first, since the flags, the coaching text and the fill-up test below work from the
  // state it stores.
  getAppStateData();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateAppState, formulation state=%d",
                    static_cast<int>(formulationState()));
  updateWorkFlowStatus();
  updateWorkTitle();
  updateWorkValuePanel();
  updateStatusNotification();
  updateWorkCoachText();
  updateWorkActionBar();
  updateWorkTitleLeftButton();
  updateWorkTitleRightButton();
}

// ---------------------------------------------------------------- work-flow flags

void SCR_FormulationWorkPresenter_C::updateWorkFlowStatus() {
  auto* work = data();
  work->setIsWorkflowStart(false);
  work->set_backWeighingDuringMeasurement(false);
  // Timer, cancel offer and busy flag are reset before the state is looked at, so each state sets
  // only what it needs and a timer started in state 2 does not run on into state 3.
  m_cancelCaptureTimer.stop();
  m_isCancelCaptureOffered = false;
  work->set_isBusying(false);
  // The first argument is the fly-in flag, the second the contextual settings flag. State 0 clears
  // both, state 7 clears only the fly-in flag, and the long case list sets both.
  const auto inactive = [work](bool flyin, bool contextual) {
    work->set_isNeedInactiveFlyin(flyin);
    work->set_isNeedInactiveContextualsetting(contextual);
  };
  switch (formulationState()) {
    case 0:
      inactive(false, false);
      updateProfileTagData();
      break;
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
      inactive(true, true);
      break;
    case 2:
      // State 2 marks the cancel offer and starts the timer; state 8 further down starts the timer
      // only and leaves the offer flag false.
      m_isCancelCaptureOffered = true;
      inactive(true, true);
      work->set_isBusying(true);
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      break;
    case 7:
      inactive(false, true);
      break;
    case 8:
      // Neither inactive flag is written in this state, so both keep what was set before.
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      break;
    // State numbers above 9 go to the base, with the resets at the top already made.
    default:
      SCR_WorkPresenter_C::updateWorkFlowStatus();
      break;
  }
}

// ---------------------------------------------------------------- coaching texts

void SCR_FormulationWorkPresenter_C::updateWorkCoachText() {
  auto* work = data();
  constexpr int kLayer = CoachingTextLayer_E_Application;
  switch (formulationState()) {
    case 0:
      work->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Start formulation")),
                            kLayer);
      break;
    case 1:
      // The sample asked for is one past those counted: sampleCount 2 gives "Place sample 3 and
      // add result". The cast comes before the addition, so the sum is formed in the wide type,
      // and %1 is filled after translation so that each language can place it freely.
      work->setCoachingText(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Place sample %1 and add result"))
              .arg(static_cast<qulonglong>(m_formulationState.sampleCount) + 1),
          kLayer);
      break;
    case 3:
    case 4:
      work->setCoachingText(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Fill up to total weight and confirm")),
          kLayer);
      break;
    case 7:
      work->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Continue formulation")),
                            kLayer);
      break;
    case 8:
      // State 8 stands for both procedures, so the tare flag in data() decides which text is
      // shown.
      work->setCoachingText(work->isTareOnOff()
                                ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Taring..."))
                                : Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Zeroing...")),
                            kLayer);
      break;
    case 9:
      work->setCoachingText(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Storage limit reached")), kLayer);
      break;
    // States 2, 5 and 6 write nothing, so this layer keeps its text. The capture text of event 130
    // goes to the procedure layer instead.
    default:
      break;
  }
}

// ---------------------------------------------------------------- value panel

void SCR_FormulationWorkPresenter_C::updateValuePanelWeightStatus(WeightStatus status, bool brevolt) {
  auto* work = data();
  const bool filling = fillUp();
  // Redraws only when the weight status or the formulation state differs from the last call. The
  // state counts too, because status 6 is shown differently once fill-up begins although the
  // status itself is unchanged.
  if (status != m_weightStatus || formulationState() != m_lastValuePanelState) {
    m_weightStatus = status;
    m_lastValuePanelState = formulationState();
    // An inexact weight is still a usable fill-up: the total in the container counts.
    int shown = SCR_ValuePanelStatus(status);
    // Status 6 in state 3 is shown as WeightStates_E_Available; the same status in state 1 keeps
    // what SCR_ValuePanelStatus returns.
    if (status == 6 && filling) shown = WeightStates_E_Available;
    work->setValuePanelWeightStatus(shown);
    updateActionBarCenterButtonForWeightStatus();
    updateActionBarRightButtonState();
    updateWorkCoachText();
  }
  // Stands outside the change test, so the icon follows brevolt on each call even when status and
  // state stay the same.
  if (filling) {
    work->setBrevoltIconStatus_fillUp(brevolt);
  } else {
    work->setBrevoltIconStatus(brevolt);
  }
}

void SCR_FormulationWorkPresenter_C::updateWeightValue() {
  const bool filling = fillUp();
  // Written on every call, so the total icon goes off with the first weight update after fill-up
  // has ended.
  data()->setTotalIconStatus(filling);
  SCR_WorkPresenter_C::updateWeightValue();
  if (filling) setFillupStatusInTitleBar();
}

void SCR_FormulationWorkPresenter_C::setFillupStatusInTitleBar() {
  // The order matters: a fill-up below the smallest net weight gives 5 whatever the weight status
  // is. Otherwise 1 and 2 give 1, 3 and 4 give 2, 7 and 8 give 3, and a status such as 6 keeps the
  // default 4.
  int status = 4;
  if (m_formulationState.fillUpBelowSmallestNet != 0) {
    status = 5;
  } else if (m_weightStatus == 1 || m_weightStatus == 2) {
    status = 1;
  } else if (m_weightStatus == 3 || m_weightStatus == 4) {
    status = 2;
  } else if (m_weightStatus == 7 || m_weightStatus == 8) {
    status = 3;
  }
  data()->set_workTitleFillupValueStatus(status);
}

// Switches the target weight off without looking at any configuration.
void SCR_FormulationWorkPresenter_C::updateWeigtAidConfigData() { data()->set_targetWeightOn(false); }

void SCR_FormulationWorkPresenter_C::updateWaitingForStabilityState(
    const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (state == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateWaitingForStabilityState");
    return;
  }
  auto* work = data();
  work->setShowCancel(true);
  // The capture and procedure flags are raised only when the procedure type changes, while the
  // cancel flag and the dashes in place of a weight are sent on each call.
  if (static_cast<int>(state->procedureType) != m_procedureState) {
    m_procedureState = static_cast<int>(state->procedureType);
    work->set_isCaptureWeight(true);
    work->setProcedureState(true);
  }
  work->sendWeightRequestChanged(QStringLiteral("---------"), false);
}

// ---------------------------------------------------------------- settings and results

void SCR_FormulationWorkPresenter_C::showContextualSetting() {
  // The right is checked before the page opens; a refusal is logged under the contextual setting
  // key and leaves the screen as it is.
  if (!GUI_UserManagement_C::Instance()->canConfigureApplications()) {
    Refused(__LINE__, QML_KeyEvent_E_ContextualSetting);
    return;
  }
  Screens()->showScreen(kSettingsPage, true);
}

void SCR_FormulationWorkPresenter_C::showApplicationResult() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "----- formulation show application result.");
  // Tab and identification values are put in place before the page is shown, so both are ready
  // when it opens. The identifications are those of the last getAppStateData.
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(kResultTab);
  copyIdentificationValues(m_nextIdentifications);
  Screens()->showScreen(kResultPage, true);
}

// ---------------------------------------------------------------- keys and events

void SCR_FormulationWorkPresenter_C::execute(uint32_t event, const char* function) {
  // The function argument only names the calling key handler in the log. Without balance access
  // the operation is dropped, not kept for later.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, function);
    return;
  }
  // Queued for formulation; its answer comes back as a new state.
  (void)m_balanceAccess->ExecuteProcessing(BalanceBusiness::APP_TYPE_FORMULATION,
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(event));
}

void SCR_FormulationWorkPresenter_C::handleCancelButton() {
  const uint32_t state = formulationState();
  // These states send kCancel with no question asked. In any other state, such as 3 or 4 during
  // fill-up, a confirmation screen opens and nothing is sent from here.
  if (state == 2 || state == 5 || state == 8) {
    if (m_balanceAccess == nullptr) {
      NullBalance(__LINE__, "handleCancelButton");
      return;
    }
    // A running capture or procedure stops at once, whichever application runs it.
    (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(kCancel));
    return;
  }
  SCR_MessagePresenter_C::Instance()->showConfirmCancelFillUpMessageScreen();
}

void SCR_FormulationWorkPresenter_C::handleCompleteButton() {
  // execute() makes the same check, but here it has to come before the page change, or page 108
  // would open with no operation sent behind it.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleCompleteButton");
    return;
  }
  // The complete-series page comes first; formulation publishes behind it.
  Screens()->showScreen(kCompletePage, true);
  execute(kComplete, "handleCompleteButton");
}

void SCR_FormulationWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Cancel:
    case QML_KeyEvent_E_CancelCapture:
      handleCancelButton();
      return;
    case QML_KeyEvent_E_Start:
      execute(kStart, "handleStartButton");
      return;
    case QML_KeyEvent_E_Confirm:
      execute(kConfirm, "handleConfirmButton");
      return;
    case QML_KeyEvent_E_WorkActionBarLeftStopButton:
      // Without this right the key is only logged. With it a warning opens, and no operation is
      // sent from here.
      if (!GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) {
        Refused(__LINE__, key);
        return;
      }
      SCR_MessagePresenter_C::Instance()->showFormulationSeriesStopWarning();
      return;
    case QML_KeyEvent_E_WorkActionBarRightAddButton:
      execute(kAdd, "handleAddButton");
      return;
    case QML_KeyEvent_E_WorkActionBarRightContinueButton:
      execute(kContinue, "handleContinueButton");
      return;
    case QML_KeyEvent_E_PauseApplication:
      execute(kPause, "handlePauseButton");
      return;
    case QML_KeyEvent_E_Complete:
      handleCompleteButton();
      return;
    case QML_KeyEvent_E_FillUp:
      execute(kFillUp, "handleFillUpButton");
      return;
    default:
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_FormulationWorkPresenter_C::handleCustomEvent(int type) {
  switch (type) {
    case UpdateMessage_E_SampleIdNeedPrompt:
      Screens()->showScreen(kPromptPage, true);
      return;
    // Brings the answers to the operations sent by execute(). updateAppState reads the new state
    // itself, so the event carries no data.
    case UpdateMessage_E_Formulation:
      updateAppState();
      return;
    default:
      SCR_WorkPresenter_C::handleCustomEvent(type);
      return;
  }
}

void SCR_FormulationWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "handleBalanceEvent, event:%d, m_oneSecondReached:%d, captureMode:%d", static_cast<int>(event),
                    m_oneSecondReached ? 1 : 0, static_cast<int>(captureMode()));
  auto* work = data();
  // Taken from the stored record, so events 130 and 131 follow the mode of the last
  // getAppStateData and not a later change of the setting.
  const bool immediate = captureMode() == kImmediateCapture;
  switch (event) {
    case 30:
    case 31:
      m_levelingStatus = event == 30;
      if (event == 30) {
        updateLevelingState(true);
        SCR_NotificationDataHandler_C::Instance()->handleLevelingInCircle();
      } else {
        // Leaving the level is reported only while the level restriction is on, whereas event 30
        // passes the return to level on without that condition.
        if (m_isLevelRestrictionOn) SCR_NotificationDataHandler_C::Instance()->handleLevelingOutOfCircle();
        updateLevelingState(false);
      }
      updateWorkCoachText();
      updateActionBarRightButton();
      updateActionBarCenterButtonForWeightStatus();
      break;
    case 130:
      // The base's capture flag too: while it is set the profile and status-list
      // shortcuts open nothing.
      m_captureStarted = true;
      work->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Capturing weight...")),
                            CoachingTextLayer_E_Procedure);
      // Only immediate capture switches the buttons over, with the add button taking its busy
      // form. In other modes event 130 sets just the capture flag and the text.
      if (immediate) {
        updateWeighingActionBarRightButtonState(State_AE, false);
        updateWeighingActionBarRightButton(QML_KeyEvent_E_WorkActionBarRightAddBusyButton);
        work->set_isBusying(true);
        work->set_workTitleRightButtonState(State_AN);
        work->set_workTitleLeftButtonState(State_AN);
        updateWeighingActionBarLeftButtonState(State_IN, false);
        disableWeighingActionBarCenterButtons();
      }
      break;
    case 131:
      m_captureStarted = false;
      work->setCoachingText(QString(), CoachingTextLayer_E_Procedure);
      // Restores the buttons only in immediate mode and once m_oneSecondReached is set. Otherwise
      // a busy flag set by event 130 stays until updateWorkFlowStatus clears it with the next
      // state update.
      if (m_oneSecondReached && immediate) {
        work->set_actionBarLeftButtonState(State_AE);
        updateWeighingActionBarRightButton(QML_KeyEvent_E_WorkActionBarRightAddButton);
        updateActionBarRightButtonState();
        updateWorkCoachText();
        updateActionBarCenterButtonForWeightStatus();
        work->set_isBusying(false);
      }
      break;
    default:
      // An event the helper takes ends in break and still reaches updateStatusInfoBar below; one
      // it does not take goes to the base and returns without that call.
      if (SCR_HandleFootSwitch(static_cast<uint32_t>(event), m_balanceAccess, *work, kProceed, kSrc)) break;
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      return;
  }
  updateStatusInfoBar(event);
}

}  // namespace HMI
