// Back weighing's copies, work-flow flags, coaching line, value panel, keys and events,
// title bar and action bar.

#include "screens/workscreens/applications/backweighing/SCR_BackWeighingWorkPresenter.h"

#include <QCoreApplication>
#include <cstring>
#include <initializer_list>

#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_SeriesKeys.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/backweighing/SCR_BackWeighingWorkPresenter.cpp";
constexpr const char* kContext = "HMI::SCR_BackWeighingWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr auto kApplication = BalanceBusiness::APP_TYPE_BACK_WEIGHING;
constexpr uint16_t kSettingsItem = 61111;
constexpr uint16_t kPresetTareItem = 61205;
// In milliseconds: the cancel timer runs for two seconds.
constexpr int kCancelCaptureDelay = 2000;
// Index of the sample in m_ids.entries. Entries 0 to 2 are the tasks, which updateWorkTitle()
// searches when the sample is not shown.
constexpr int kSampleEntry = 3;

constexpr int kPromptPage = 89;
constexpr int kIdentificationPage = 90;
constexpr int kResultPage = 99;
constexpr int kCompletePage = 103;
constexpr int kSettingsPage = 445;
constexpr int kFinalResultPage = 449;
constexpr int kIntermediatePage = 450;
constexpr int kResultTab = 21;

// Operation events of the application. The handlers send them through execute(), which names back
// weighing as the receiver, or directly through ExecuteProcessing() without an application.
enum Operation : uint32_t {
  kCancel = 2,
  kStart = 13,
  kAccept = 27,
  kComplete = 33,
  kPause = 35,
  kContinue = 36,
  kProceed = 41,
};

// The three skins follow the weights already held: plain up to state 10 and between measurements,
// left once the initial weight is stored (11 to 15), both when the final weight is there too (16
// and 17).
constexpr const char* kPlain = "qrc:///skins/value_panel_center_top_bw";
constexpr const char* kLeft = "qrc:///skins/value_panel_center_top_bw_l";
constexpr const char* kBoth = "qrc:///skins/value_panel_center_top_bw_lr";

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }

bool In(uint32_t value, std::initializer_list<uint32_t> values) {
  for (const uint32_t v : values) {
    if (v == value) return true;
  }
  return false;
}
// Both ends belong to the range.
bool Between(uint32_t value, uint32_t low, uint32_t high) { return value >= low && value <= high; }

// Takes the caller's line, so the log points to the place that lacked the access and not to this
// helper.
void NullBalance(int line, const char* function) { SCR_LogNoBalanceAccess(kSrc, line, function); }
void Refused(int line, int key) { SCR_LogRefusedKey(kSrc, line, key); }

// Status 7 counts here as well, while updateActionBarCenterButtonForLevelStatus() tests only 1 to
// 4.
bool NoWeight(uint32_t status) { return (status >= 1 && status <= 4) || status == 7; }
// The states the measurement cannot be interrupted in: taring, capturing, a procedure.
bool Busy(uint32_t state) { return In(state, {6, 10, 15, 19}); }
// The states in which the difference item is closed.
bool DifferenceClosed(uint32_t state) { return In(state, {0, 6, 10, 15, 19, 21, 22}); }

}  // namespace

// Reads one record through two views: the general settings for capture mode and series, and the
// back weighing data for the tare container.
SCR_BackWeighingWorkPresenter_C::Settings SCR_BackWeighingWorkPresenter_C::Settings::FromRecord(
    const BalanceBusiness::BALTypes& record) {
  const auto view = SCR_GeneralSettingView_ST::FromRecord(record);
  Settings s;
  s.CaptureMode = view.CaptureMode;
  s.MeasurementSeriesOn = view.MeasurementSeriesOn;
  s.TareContainer = SCR_RecordView<BalanceBusiness::APP_BackWeighingData_ST>(record).tareContainer != 0;
  return s;
}

SCR_BackWeighingWorkPresenter_C::SCR_BackWeighingWorkPresenter_C(int page)
    : SCR_WorkPresenter_C(page), m_record(std::make_unique<BalanceBusiness::BALTypes>()) {
  // Zeroed so that the record has defined content before the first getAppStateData().
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  data()->set_isTareOnOff(false);
}

SCR_BackWeighingWorkPresenter_C::~SCR_BackWeighingWorkPresenter_C() {
  m_state = {};
  m_ids = {};
}

void SCR_BackWeighingWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  if (m_balanceAccess == nullptr) NullBalance(__LINE__, "initializeData");
}

bool SCR_BackWeighingWorkPresenter_C::loadCellBusy(const char* function) const {
  // An unknown procedure status counts as not busy here. The title and action bar updates treat it
  // differently and mostly stop without a change.
  return SCR_BalanceProcedureRunning(kSrc, function).value_or(false);
}

// ---------------------------------------------------------------- copies and refresh

void SCR_BackWeighingWorkPresenter_C::getAppStateData() {
  if (m_balanceAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", "getAppStateData");
    return;
  }
  // Both access checks come before anything is cleared, so a missing access leaves the previous
  // copies whole.
  if (!settingAccessReady("getAppStateData")) return;
  // Each copy is emptied before its read, so a read that fails leaves zeros and not the values of
  // the previous state.
  m_state = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getBackWeighingProcessInfoData(m_state);
  m_ids = {};
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // without an application: no identification
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *m_record);  // unreadable: all off
  m_settings = Settings::FromRecord(*m_record);
  // Published on every refresh, so the shared work data follows a series setting that was changed
  // in the meantime.
  data()->set_isCurrentApplicationSeriesOn(m_settings.MeasurementSeriesOn);
}

void SCR_BackWeighingWorkPresenter_C::refresh(bool atOnce) {
  getAppStateData();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, " back weighing updateAppState=%d, substate=%d",
                    static_cast<int>(appState()), static_cast<int>(m_state.substate));
  constexpr uint32_t kFinished = 17;
  // Called in every state, with false as well, so the handover also learns that no result is due.
  // The atOnce flag has no other use than this call.
  handOverResult(appState() == kFinished, atOnce, [this] { showResult(); });
  // In state 17 the final result page takes over, and the work screen is not redrawn beneath it.
  if (appState() == kFinished) return;
  refreshScreen();
}

void SCR_BackWeighingWorkPresenter_C::updateAppState() { refresh(false); }

// Used for the application's own update event in handleCustomEvent(); it asks for the result
// handover at once.
void SCR_BackWeighingWorkPresenter_C::updateAppState_showScreen() { refresh(true); }

void SCR_BackWeighingWorkPresenter_C::showResult() { Screens()->showScreen(kFinalResultPage, true); }

// ---------------------------------------------------------------- work-flow flags

void SCR_BackWeighingWorkPresenter_C::updateWorkFlowStatus() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "updateWorkFlowStatus");
    return;
  }
  auto* work = data();
  work->setIsWorkflowStart(false);
  // A timer started by the previous state must not fire in the new one. The states that need it
  // start it again below.
  if (m_cancelCaptureTimer.isActive()) m_cancelCaptureTimer.stop();
  m_isCancelCaptureOffered = false;
  work->set_isBusying(false);
  const uint32_t state = appState();
  // States 1, 2 and those above 23 are not back weighing's own, and the base sets the flags for
  // them.
  if (state > 23 || state == 1 || state == 2) {
    SCR_WorkPresenter_C::updateWorkFlowStatus();
    return;
  }
  // Sets all four flags together, so no state can leave one of them over from the state before.
  const auto flags = [work](bool flyin, bool contextual, bool prompted, bool during) {
    work->set_isNeedInactiveFlyin(flyin);
    work->set_isNeedInactiveContextualsetting(contextual);
    work->set_backWeighingSeriesIDsPrompted(prompted);
    work->set_backWeighingDuringMeasurement(during);
  };
  switch (state) {
    case 0:
      flags(false, false, false, false);
      updateProfileTagData();
      break;
    case 6:
    case 19:
      flags(true, true, true, true);
      // States 6 and 19 only start the delay. States 10 and 15 below also mark the capture as
      // cancellable and the screen as busy.
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      break;
    case 10:
    case 15:
      flags(true, true, true, true);
      m_isCancelCaptureOffered = true;
      work->set_isBusying(true);
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      break;
    case 18:
      // While paused the fly-in is usable again, but the contextual settings stay inactive.
      flags(false, true, true, true);
      break;
    case 20: {
      flags(true, true, true, true);
      BalanceBusiness::BALApplicationResult result;
      (void)m_balanceAccess->GetApplicationResult(result, kApplication);  // unread: no sample
      // Back weighing stores the excluded measurement before this state: one sample is
      // the series holding only the rejected one.
      Messages()->showWeighingWithIDOutOfRangeConfirm(result.sampleCount == 1);
      break;
    }
    case 21:
      // States 21 and 22 lie between two measurements of a series: the identifications have been
      // prompted, but no measurement is running.
      flags(false, true, true, false);
      break;
    case 22:
      flags(true, true, true, false);
      break;
    // Covers the remaining states up to 23, such as 3, the placing states and 23 itself:
    // everything inactive and a measurement under way.
    default:
      flags(true, true, true, true);
      break;
  }
}

// ---------------------------------------------------------------- coaching line

void SCR_BackWeighingWorkPresenter_C::updateWorkCoachText() {
  const uint32_t state = appState();
  // The capture mode changes the wording only where a sample is to be placed. Automatic capture
  // says "to accept", manual capture says "and accept".
  const bool automatic = m_settings.automaticCapture();
  const bool series = m_settings.MeasurementSeriesOn;
  // Stays null in states without a text of their own, such as 3, 19 and 20; the line is then not
  // written and the last one remains.
  const char* text = nullptr;
  if (state == 0) {
    text = series ? QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Start measurement series")
                  : QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Start measurement");
  } else if (state == 4 || state == 5) {
    text = QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Place tare container");
  } else if (state == 6) {
    text = QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Taring...");
  } else if (Between(state, 7, 9)) {
    text = automatic ? QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Place sample to accept")
                     : QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Place sample and accept");
  } else if (state == 10 || state == 15) {
    text = QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Capturing weight...");
  } else if (Between(state, 11, 14)) {
    text = automatic ? QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Place treated sample to accept")
                     : QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Place treated sample and accept");
  } else if (state == 16 || state == 17) {
    text = QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Check values and complete to show result");
  } else if (state == 18) {
    text = series ? QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Continue measurement and series")
                  : QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Continue measurement");
  } else if (state == 21) {
    text = QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Continue measurement series");
  } else if (state == 22) {
    text = QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Start next measurement");
  } else if (state == 23) {
    text = QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Storage limit reached");
  }
  // The branches pick untranslated literals, and the lookup happens once here, so every text must
  // be marked with the context in kContext.
  if (text != nullptr) data()->setCoachingText(Translate(text), CoachingTextLayer_E_Application);
}

// ---------------------------------------------------------------- value panel

void SCR_BackWeighingWorkPresenter_C::panel(const char* background, bool tareLabels, int step) {
  auto* work = data();
  if (background != nullptr) work->set_backWeighingValuePanelBackgroundSrc(QString::fromLatin1(background));
  // Sets the panel state to 1 for every caller; the idle state in updateWorkValuePanel() has to
  // put it back to 0 afterwards.
  work->set_backWeighingValuePanelState(1);
  // While taring, one live value stands in the right column, so the left label is empty. This must
  // match the columns that writeColumns() fills for the same states.
  if (tareLabels) {
    work->set_backWeighingValuePanelLeftLabelText(QString());
    work->set_backWeighingValuePanelRightLabelText(
        Translate(QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Tare weight")));
  } else {
    work->set_backWeighingValuePanelLeftLabelText(
        Translate(QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Initial weight")));
    work->set_backWeighingValuePanelRightLabelText(
        Translate(QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Final weight")));
  }
  // Steps as the callers use them: 1 tare, 2 initial weight, 3 and 4 final weight before and
  // during its placing, 5 both weights held.
  work->set_backWeighingDataCollectStep(step);
}

void SCR_BackWeighingWorkPresenter_C::updateWorkValuePanel() {
  updateWeightValueExecution();
  auto* work = data();
  // The flag is taken before the panel is rebuilt and, if it was on, put back at the end.
  const bool brevolt = work->isBrevoltOn();
  const uint32_t state = appState();
  if (state == 0) {
    // With a tare still to be taken, the idle panel shows the tare labels and step 1; otherwise it
    // shows the weight labels and step 2.
    panel(kPlain, tarePending(), tarePending() ? 1 : 2);
    // Must follow panel(), which has just set the state to 1.
    work->set_backWeighingValuePanelState(0);
  } else if (In(state, {3, 19, 20})) {
    // States 3, 19 and 20 keep the skin, labels and step of the state before them.
    work->set_backWeighingValuePanelState(1);
  } else if (Between(state, 4, 6)) {
    panel(kPlain, true, 1);
  } else if (Between(state, 7, 10)) {
    panel(kPlain, false, 2);
  } else if (state == 11) {
    panel(kLeft, false, 3);
  } else if (Between(state, 12, 15)) {
    panel(kLeft, false, 4);
  } else if (state == 16 || state == 17) {
    panel(kBoth, false, 5);
  } else if (state == 18) {
    // In a pause the state is 18 for all phases, so the panel is chosen by the substate.
    updatePauseWorkValuePanel();
  } else if (Between(state, 21, 23)) {
    panel(kPlain, tarePending(), tarePending() ? 1 : 2);
  }
  // The columns follow the new state at once, not only with the next weight.
  if (state == 16 || (state == 18 && m_state.substate == 16)) {
    work->setBackWeighingLeftValue(SCR_BoundedText(m_state.initialStr, sizeof m_state.initialStr));
    work->setBackWeighingRightValue(SCR_BoundedText(m_state.finalStr, sizeof m_state.finalStr));
  } else {
    writeColumns();
  }
  if (brevolt) work->setBrevoltIconStatus_backweighing(true);
}

// Reads the substate on the same scale as the state. Paused with substate 13, for example, the
// panel keeps the left skin and step 4, as state 13 itself would show it. Substates not listed,
// such as 21, change nothing.
void SCR_BackWeighingWorkPresenter_C::updatePauseWorkValuePanel() {
  const uint32_t s = m_state.substate;
  // Unlike the state, a substate of 0 or 3 is drawn as the taring phase.
  if (In(s, {0, 3, 4, 5, 6})) {
    panel(kPlain, true, 1);
  } else if (Between(s, 7, 10)) {
    panel(kPlain, false, 2);
  } else if (s == 11) {
    panel(kLeft, false, 3);
  } else if (Between(s, 12, 15)) {
    panel(kLeft, false, 4);
  } else if (s == 16 || s == 17) {
    panel(kBoth, false, 5);
  } else if (s == 19 || s == 20) {
    data()->set_backWeighingValuePanelState(1);
  } else if (s == 22 || s == 23) {
    panel(kPlain, tarePending(), tarePending() ? 1 : 2);
  }
}

void SCR_BackWeighingWorkPresenter_C::updateWeightValue() {
  auto* work = data();
  const uint32_t state = appState();
  const QString initial = SCR_BoundedText(m_state.initialStr, sizeof m_state.initialStr);
  const QString final = SCR_BoundedText(m_state.finalStr, sizeof m_state.finalStr);
  // Both weights are stored here, so the live weight no longer goes into the columns. The live
  // record still supplies the unit, the decimals and the net status.
  if (state == 16 || (state == 18 && m_state.substate == 16)) {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    GUI_WeighingModel_C::ReadInfo read;
    auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
    // When the weight can't be read, the method leaves before it writes anything, and the panel
    // keeps its last content.
    if (weights == nullptr || !weights->GetCurrentWeight(record, read)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", "updateWeightValue");
      return;
    }
    // Status 5 is passed in place of the live status, because the values on show are stored ones.
    // The live status is used further down, for the buttons alone.
    updateValuePanelWeightStatus(5, false);
    work->setLastWeightUnit(SCR_BoundedText(record.mainUnit, sizeof record.mainUnit));
    work->set_mainWeightValueDP(static_cast<int>(record.mainDecimals));
    work->setBackWeighingLeftValue(initial);
    work->setBackWeighingRightValue(final);
    work->setCalculationIconStatus(true);
    work->setBrevoltIconStatus_backweighing(false);
    // A preset tare or a tare taken on the balance is enough for the net mark.
    work->setNetStatus(record.presetTare != 0 || record.tared != 0);
    work->setStableStatus(true);
    // Only a pause goes on to the buttons. An active level restriction or an empty centre bar
    // leaves them as they are.
    if (state != 18 || isLevelRestrictionActive() || m_centerButtonKeyIds.isEmpty()) return;
    const uint32_t status = record.weightStatus;
    const bool disturbed = (status >= 1 && status <= 4) || status == 8;
    // updateActionBarCenterButton() has made the preset tare inactive for substates 10 to 20.
    // Without this return a good weight would make it active again.
    if (!disturbed && m_centerButtonKeyIds[0] == QML_KeyEvent_E_PresetTare) return;
    while (m_centerButtonStates.size() < m_centerButtonKeyIds.size()) m_centerButtonStates.append(State_AE);
    while (m_centerButtonClickables.size() < m_centerButtonKeyIds.size()) m_centerButtonClickables.append(true);
    // Index 0 exists in both lists: the key list is not empty, and the loops above have filled the
    // other two up to its length.
    m_centerButtonStates[0] = disturbed ? State_IN : State_AE;
    m_centerButtonClickables[0] = !disturbed;
    updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, m_centerButtonStates, m_centerButtonClickables);
    updateWeighingActionBarRightButton(QML_KeyEvent_E_WorkActionBarRightContinueButton);
    // Continue follows the same test as the first centre button: with live status 3 both are
    // inactive, with status 5 both are active.
    updateWeighingActionBarRightButtonState(disturbed ? State_IN : State_AE, !disturbed);
    return;
  }
  // The base's update comes first, since writeColumns() takes the live weight from the work data.
  SCR_WorkPresenter_C::updateWeightValue();
  writeColumns();
}

// Fills the two columns by state: the left one is live until the initial weight is stored, the
// right one shows "---" until the final weight is being placed. States without a branch, such as
// 16, 17, 19 and 20, keep their columns.
void SCR_BackWeighingWorkPresenter_C::writeColumns() {
  auto* work = data();
  const uint32_t state = appState();
  const QString initial = SCR_BoundedText(m_state.initialStr, sizeof m_state.initialStr);
  // The weights without their unit, as the application's texts; the page adds the unit.
  const QString live = work->getLastWeightValue().trimmed();
  const QString none = QStringLiteral("---");
  const auto columns = [work](const QString& left, const QString& right) {
    work->setBackWeighingLeftValue(left);
    work->setBackWeighingRightValue(right);
  };
  if (In(state, {0, 21, 22, 23})) {
    // Must agree with the labels chosen in updateWorkValuePanel(): a pending tare puts the live
    // value under "Tare weight" on the right.
    if (tarePending()) {
      columns(QString(), live);
    } else {
      columns(live, none);
    }
  } else if (Between(state, 4, 6)) {
    columns(QString(), live);
  } else if (Between(state, 7, 10)) {
    columns(live, none);
  } else if (state == 11) {
    columns(initial, none);
  } else if (Between(state, 12, 15)) {
    columns(initial, live);
  } else if (state == 18) {
    updatePauseWeightValue(live);
  }
}

// The counterpart of updatePauseWorkValuePanel() for the values. Substate 16 has no branch,
// because both callers of writeColumns() handle it before they get there.
void SCR_BackWeighingWorkPresenter_C::updatePauseWeightValue(const QString& live) {
  auto* work = data();
  const uint32_t s = m_state.substate;
  const QString initial = SCR_BoundedText(m_state.initialStr, sizeof m_state.initialStr);
  const QString none = QStringLiteral("---");
  const auto columns = [work](const QString& left, const QString& right) {
    work->setBackWeighingLeftValue(left);
    work->setBackWeighingRightValue(right);
  };
  if (In(s, {0, 3, 4, 5, 6})) {
    columns(QString(), live);
  } else if (Between(s, 7, 10)) {
    columns(live, none);
  } else if (s == 11) {
    columns(initial, none);
  } else if (Between(s, 12, 15)) {
    columns(initial, live);
  } else if (s == 17) {
    // Substate 17 shows both stored texts, so the live weight does not move the columns.
    columns(initial, SCR_BoundedText(m_state.finalStr, sizeof m_state.finalStr));
  } else if (s == 22 || s == 23) {
    if (tarePending()) {
      columns(QString(), live);
    } else {
      columns(live, none);
    }
  }
}

void SCR_BackWeighingWorkPresenter_C::updateValuePanelWeightStatus(WeightStatus status, bool brevolt) {
  auto* work = data();
  // Buttons and title are redone only when the status changes, not with every weight.
  if (status != m_weightStatus) {
    // Stored before the calls below, because they read m_weightStatus and not the argument.
    m_weightStatus = status;
    work->setValuePanelWeightStatus(SCR_ValuePanelStatus(status));
    updateActionBarRightButtonState();
    updateActionBarCenterButtonForWeightStatus();
    updateWorkTitleStateForWeightStatus();
    updateActionBarCenterButton();
  }
  // Written on every call, as the icon can change while the status stays the same.
  work->setBrevoltIconStatus_backweighing(brevolt);
}

// Back weighing has no target weight.
void SCR_BackWeighingWorkPresenter_C::updateWeigtAidConfigData() { data()->set_targetWeightOn(false); }

void SCR_BackWeighingWorkPresenter_C::updatePresetTareInfo() {
  BalanceBusiness::BALTypes record;
  readPresetTare(kPresetTareItem, record);
}

// ---------------------------------------------------------------- keys

void SCR_BackWeighingWorkPresenter_C::execute(uint32_t event, const char* function) {
  // Checked here, so handlers such as handleStartButton() can call execute() without a check of
  // their own.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, function);
    return;
  }
  // Queued for back weighing; its answer comes back as a new state.
  (void)m_balanceAccess->ExecuteProcessing(kApplication, static_cast<BalanceBusiness::APP_OperationEvent_E>(event));
}

// Logs the refused key itself, so a caller only has to stop when it gets false.
bool SCR_BackWeighingWorkPresenter_C::mayExclude(int key) const {
  if (GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) return true;
  Refused(__LINE__, key);
  return false;
}

void SCR_BackWeighingWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleKeyEvent");
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    // Both keys send the same cancel event, without naming an application.
    case QML_KeyEvent_E_Cancel:
    case QML_KeyEvent_E_CancelCapture:
      (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(kCancel));
      return;
    case QML_KeyEvent_E_ContextualSetting:
      if (!GUI_UserManagement_C::Instance()->canConfigureApplications()) {
        Refused(__LINE__, key);
        return;
      }
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
    default:
      // The shared series keys are tried first; the base gets the keys they do not take.
      if (!SCR_HandleSeriesKey(*this, key)) SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_BackWeighingWorkPresenter_C::handleStartButton() { execute(kStart, "handleStartButton"); }

void SCR_BackWeighingWorkPresenter_C::handleConfirmButton() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleConfirmButton, state: %d", static_cast<int>(appState()));
  execute(kAccept, "handleConfirmButton");
}

// Besides the pause itself, this remembers whether "Delete last value" was inactive, so that the
// centre bar can show it that way again after the pause.
void SCR_BackWeighingWorkPresenter_C::handlePauseButton() {
  execute(kPause, "handlePauseButton");
  const auto* work = data();
  // Beside Pause and Complete the delete button is third, or fourth when the preset tare stands
  // before it. The two properties were filled by updateActionBarCenterButton() when it last built
  // the bar.
  const int deleteState =
      m_isPresetTareOn ? work->backWeighingActionCenterButtonState4() : work->backWeighingActionCenterButtonState3();
  m_deleteInactiveAtPause = deleteState == State_IN;
}

void SCR_BackWeighingWorkPresenter_C::handleContinueButton() { execute(kContinue, "handleContinueButton"); }

void SCR_BackWeighingWorkPresenter_C::handleCompleteButton() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleCompleteButton");
    return;
  }
  // In states 22 and 23 no measurement is open, so the series is completed without a question. In
  // every other state a warning asks first.
  if (appState() == 22 || appState() == 23) {
    Screens()->showScreen(kCompletePage, true);
    execute(kComplete, "handleCompleteButton");
    return;
  }
  Messages()->showBackWeighingCompleteMeasurementWarning();
}

void SCR_BackWeighingWorkPresenter_C::handleStopButton() {
  // Between two measurements the stop concerns the series alone and has its own warning; otherwise
  // a running measurement would be lost as well.
  if (appState() == 22) {
    Messages()->showWeighingWithIDstopButtonWarning();
  } else {
    Messages()->showBackWeighingStopMeasurementWarning();
  }
}

void SCR_BackWeighingWorkPresenter_C::handleResultView() { Screens()->showScreen(kIntermediatePage, true); }

void SCR_BackWeighingWorkPresenter_C::handleDeleteLastValueButton() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleDeleteLastValueButton");
    return;
  }
  BalanceBusiness::BALSingleSampleResult result;
  // Without a readable sample no warning appears, and nothing is deleted.
  if (!m_balanceAccess->GetSingleSampleResult(result)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "GetSingleSampleResult failed, function: %s",
                      "handleDeleteLastValueButton");
    return;
  }
  BalanceBusiness::ADP_BackWeighingSamples_ST sample;
  // The result arrives as raw bytes. Copying them into a sample avoids reading the buffer through
  // a pointer of another type.
  std::memcpy(&sample, result.bytes, sizeof sample);
  // A weight not yet taken is shown as "---". The tare text is passed unchanged, beside a flag
  // that says whether it is valid.
  const auto text = [](const char* field, size_t size) {
    const QString t = SCR_BoundedText(field, size);
    return t.isEmpty() ? QStringLiteral("---") : t;
  };
  Messages()->showBackWeighingDeleteLastValueWarning(sample.tareValid != 0,
                                                     SCR_BoundedText(sample.tareText, sizeof sample.tareText),
                                                     text(sample.initialWeight.text, sizeof sample.initialWeight.text),
                                                     text(sample.finalWeight.text, sizeof sample.finalWeight.text));
}

// ---------------------------------------------------------------- events

void SCR_BackWeighingWorkPresenter_C::handleCustomEvent(int type) {
  if (type == UpdateMessage_E_SampleIdNeedPrompt) {
    Screens()->showScreen(kPromptPage, true);
    return;
  }
  if (type == UpdateMessage_E_BackWeighing) {
    // The application's own update refreshes with the handover at once, unlike updateAppState().
    updateAppState_showScreen();
    return;
  }
  SCR_WorkPresenter_C::handleCustomEvent(type);
}

void SCR_BackWeighingWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  const auto number = static_cast<int>(event);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "handleBalanceEvent, event:%d, m_oneSecondReached:%d, captureMode:%d", number,
                    m_oneSecondReached ? 1 : 0, static_cast<int>(m_settings.CaptureMode));
  switch (number) {
    case 30:
    case 31:
    case 644:
    case 645:
    case 646:
    case 647:
      // The base sets the level flags, the notifications, the coaching line and the
      // right button, and the status bar; the centre follows here.
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      // The level decides which centre buttons are usable, and the base does not cover this
      // presenter's preset tare state.
      updateActionBarCenterButtonForLevelStatus();
      return;
    case 659:
      // Sent as a global key, so the event takes the same way through the screen manager as a key
      // press. The break then leads to the status bar update below.
      Screens()->onGlobalKeyPress(QML_KeyEvent_E_Tare);
      break;
    case 660:
      Screens()->onGlobalKeyPress(QML_KeyEvent_E_Zero);
      break;
    case 661:
      // Ignored while a message is open or the right button is inactive, so the event can't do
      // what the button itself would refuse.
      if (Messages()->isVisible() || data()->weighingActionButtonRState() == State_IN) return;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleBalanceEvent 661, state: %d",
                        static_cast<int>(appState()));
      // The event stands for the step the state allows: it starts in state 0, accepts in state 16
      // and sends the proceed event in all others.
      if (appState() == 0) {
        handleStartButton();
        return;
      }
      if (appState() == 16) {
        handleConfirmButton();
        return;
      }
      if (m_balanceAccess == nullptr) {
        NullBalance(__LINE__, "handleBalanceEvent");
        return;
      }
      (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(kProceed));
      break;
    default:
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      return;
  }
  updateStatusInfoBar(event);
}

// ---------------------------------------------------------------- settings and results

void SCR_BackWeighingWorkPresenter_C::showContextualSetting() {
  // The same right as in handleKeyEvent(), tested again because this method can also be called
  // directly.
  if (!GUI_UserManagement_C::Instance()->canConfigureApplications()) {
    Refused(__LINE__, QML_KeyEvent_E_ContextualSetting);
    return;
  }
  Screens()->showScreen(kSettingsPage, true);
}

void SCR_BackWeighingWorkPresenter_C::showApplicationResult() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-----back Weighing show application result.");
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "showApplicationResult");
    return;
  }
  // The member record serves as the read buffer here. m_settings is not rebuilt from it, so the
  // series flag is taken into a local.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  if (!m_balanceAccess->GetAPPGeneralSettingData(*m_record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", "showApplicationResult");
    return;
  }
  const bool series = SCR_GeneralSettingView_ST::FromRecord(*m_record).MeasurementSeriesOn;
  BalanceBusiness::APP_AppIdentificationsData_ST ids{};
  (void)m_balanceAccess->getNextSampleIdInfo(ids);  // unread: no identification
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(kResultTab);
  const bool anyActive = SCR_AnyIdentificationActive(m_ids);
  // With neither a series nor an active identification there is nothing to show, and no page
  // opens.
  if (!series && !anyActive) return;
  copyIdentificationValues(ids);
  // The series page wins when both apply; the identification page is for identifications without a
  // series.
  Screens()->showScreen(series ? kResultPage : kIdentificationPage, true);
}

// ---------------------------------------------------------------- title

void SCR_BackWeighingWorkPresenter_C::updateWorkTitle() {
  auto* work = data();
  const uint32_t state = appState();
  // In states 0 and 22 the next measurement has not started, and an identification that is still
  // to be prompted is left out of the title.
  const bool start = state == 0 || state == 22;
  int shown = -1;
  const auto& sample = m_ids.entries[kSampleEntry];
  // Example: an active sample with prompt set and no time stamp default is left out in state 22
  // but shown in state 7. With a time stamp default it is shown in both.
  if (sample.active != 0 && (!start || sample.timeStampDefault != 0 || sample.prompt == 0)) {
    shown = kSampleEntry;
  } else {
    // The first task that qualifies wins, since the loop ends as soon as shown is set.
    for (int i = 0; i < 3 && shown < 0; ++i) {
      const auto& task = m_ids.entries[i];
      if (task.active != 0 && task.type != 0 && task.timeStampDefault == 0 && (!start || task.prompt == 0)) shown = i;
    }
  }
  work->set_backWeighingDiffValueCalculated(state == 16 || (state == 18 && m_state.substate == 16));
  const QString delta =
      QStringLiteral("\u03b4 = ") + SCR_BoundedText(m_state.differenceText, sizeof m_state.differenceText);
  // State_AN keeps the difference item closed while idle, while busy and between measurements.
  const int differenceState = DifferenceClosed(state) ? State_AN : State_AE;
  if (shown >= 0) {
    const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitle");
    // With an unknown procedure status the title items stay as they were.
    if (!procedure) return;
    const auto& entry = m_ids.entries[shown];
    const QString value = SCR_BoundedText(entry.value, sizeof entry.value);
    work->set_workTitleCenterType(Work_Title_Center_LeftRightLableValue);
    work->set_workTitleLeftLabel(SCR_BoundedText(entry.label, sizeof entry.label));
    // A time-stamped sample is shown as plain text: the item is closed and gets no key.
    if (shown == kSampleEntry && entry.timeStampDefault != 0) {
      work->set_workTitleLeftValue(value);
      work->set_workTitleLeftValueNotDefine(false);
      work->set_workTitleCenterLeftCurrentState(State_AN);
    } else {
      const bool empty = value.isEmpty();
      work->set_workTitleLeftValue(
          empty ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Not defined")) : value);
      work->set_workTitleLeftValueNotDefine(empty);
      // While a procedure runs or the measurement is busy, the identification can't be edited.
      if (*procedure || Busy(state)) {
        work->set_workTitleCenterLeftCurrentState(State_AN);
      } else if (m_oneSecondReached) {
        work->set_workTitleCenterLeftCurrentState(State_AE);
      }
      constexpr int kTaskKeys[] = {QML_KeyEvent_E_ID1shortcut, QML_KeyEvent_E_ID2shortcut, QML_KeyEvent_E_ID3shortcut};
      // The sample must be tested first: its index 3 lies beyond the three task keys.
      work->set_workTitleCenterLeftKeyEvent(shown == kSampleEntry ? QML_KeyEvent_E_SampleIDShortcut : kTaskKeys[shown]);
    }
    work->set_workTitleRightLabel(QString());
    work->set_workTitleRightValue(delta);
    work->set_workTitleCenterRightCurrentState(differenceState);
    work->set_workTitleCenterRightKeyEvent(QML_KeyEvent_E_IntermediateResult);
    work->set_workTitleRightValueAlignmentRight(true);
    work->set_workTitleRightValueNotDefine(false);
  } else {
    // Without an identification to show, the difference takes the whole centre and keeps its key
    // for the intermediate result.
    work->set_workTitleCenterType(Work_Title_Center_WeightOnly_ValueRight);
    work->set_workTitleCenterLabel(QString());
    work->set_workTitleCenterValue(delta);
    work->set_workTitleCenterCurrentState(differenceState);
    work->set_workTitleCenterKeyEvent(QML_KeyEvent_E_IntermediateResult);
  }
  // Has to come last: it may close the difference item that was opened above when there is no
  // usable weight.
  updateWorkTitleStateForWeightStatus();
}

void SCR_BackWeighingWorkPresenter_C::updateWorkTitleStateForWeightStatus() {
  auto* work = data();
  const int type = work->workTitleCenterType();
  // The difference sits in one of two items, depending on the title type. Under another type
  // neither is touched.
  if (type != Work_Title_Center_WeightOnly_ValueRight && type != Work_Title_Center_LeftRightLableValue) return;
  const auto set = [work, type](int state) {
    if (type == Work_Title_Center_WeightOnly_ValueRight) {
      work->set_workTitleCenterCurrentState(state);
    } else {
      work->set_workTitleCenterRightCurrentState(state);
    }
  };
  // No usable weight closes the item, and status 5 opens it unless the state keeps it closed. Any
  // other status leaves it as it is.
  if (NoWeight(m_weightStatus)) {
    set(State_AN);
  } else if (m_weightStatus == 5 && !DifferenceClosed(appState())) {
    set(State_AE);
  }
}

// Shared by both title buttons: inactive in a busy state or during a balance procedure. An unknown
// procedure status counts as none running.
int SCR_BackWeighingWorkPresenter_C::titleButtonState() const {
  if (Busy(appState())) return State_IN;
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitleLeftButton");
  return procedure.value_or(false) ? State_IN : State_AE;
}

void SCR_BackWeighingWorkPresenter_C::updateWorkTitleLeftButton() {
  auto* work = data();
  work->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/back_weighing_header"));
  // The settings mark appears only for users who may open the settings.
  work->set_workTitleLeftButtonBottomIcon(GUI_UserManagement_C::Instance()->canConfigureApplications()
                                              ? QStringLiteral("qrc:///icons/settings_modifier_header")
                                              : QString());
  work->set_workTitleLeftButtonState(titleButtonState());
}

void SCR_BackWeighingWorkPresenter_C::updateWorkTitleRightButton() {
  auto* work = data();
  const bool identified = SCR_TitleIdentified(m_ids);
  // Without a series or an identification the button has nothing to open, so its icons, state and
  // style are all reset.
  if (!m_settings.MeasurementSeriesOn && !identified) {
    work->set_workTitleRightButtonIcon(QString());
    work->set_workTitleRightButtonBottomIcon(QString());
    work->set_workTitleRightButtonState(State_AN);
    work->set_workTitleRightButtonStyle(0);
    return;
  }
  // A series takes precedence over an identification, as it does in showApplicationResult().
  work->set_workTitleRightButtonIcon(m_settings.MeasurementSeriesOn ? QStringLiteral("qrc:///icons/results_header")
                                                                    : QStringLiteral("qrc:///icons/generic_ID_header"));
  work->set_workTitleRightButtonBottomIcon(QString());
  work->set_workTitleRightButtonStyle(1);
  work->set_workTitleRightButtonState(titleButtonState());
}

// ---------------------------------------------------------------- action bar

void SCR_BackWeighingWorkPresenter_C::updateActionBarLeftButton() {
  const uint32_t state = appState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarLeftButton, state: %d", static_cast<int>(state));
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarLeftButton");
  // An unknown procedure status leaves the button unchanged.
  if (!procedure) return;
  // Stop is offered while a measurement or series is open. Without the right to exclude results
  // the key is None and the button can't be clicked.
  if (In(state, {4, 5, 7, 8, 9, 11, 12, 13, 14, 16, 17, 22, 23})) {
    const bool may = GUI_UserManagement_C::Instance()->canExclueOverwriteResults();
    updateWeighingActionBarLeftButtonState(State_AE, may);
    updateWeighingActionBarLeftButton(may ? QML_KeyEvent_E_WorkActionBarLeftStopButton : QML_KeyEvent_E_None);
  } else if (Busy(state)) {
    // The key stays as it was and only goes inactive, so the button does not change its icon
    // during a short busy phase.
    updateWeighingActionBarLeftButtonState(State_IN, false);
  } else if (In(state, {0, 18, 21})) {
    // The balance menu is reachable when idle, in a pause and between measurements, but not during
    // a balance procedure.
    updateWeighingActionBarLeftButtonState(*procedure ? State_IN : State_AE, !*procedure);
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
  }
}

void SCR_BackWeighingWorkPresenter_C::updateActionBarRightButton() {
  const uint32_t state = appState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarRightButton, state: %d", static_cast<int>(state));
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarRightButton");
  if (!procedure) return;
  const auto show = [this](int key, int shown, bool clickable, bool rule) {
    updateWeighingActionBarRightButtonState(shown, clickable);
    updateWeighingActionBarRightButton(key);
    // Runs after the button is set, since the weight and level rule may take an active button back
    // to inactive.
    if (rule) updateActionBarRightButtonState();
  };
  const auto unlessBusy = [&](int key) {
    if (*procedure) {
      show(key, State_IN, false, false);
    } else {
      show(key, State_AE, true, true);
    }
  };
  if (state == 0 || state == 22) {
    unlessBusy(QML_KeyEvent_E_Start);
  } else if (In(state, {4, 7, 9, 12, 14})) {
    unlessBusy(QML_KeyEvent_E_Green_Confirm);
  } else if (In(state, {5, 6, 8, 11, 13})) {
    show(QML_KeyEvent_E_Green_Confirm, State_IN, false, false);
  } else if (state == 10 || state == 15) {
    // During a capture the weight and level rule is not applied, so the busy button keeps its
    // state.
    show(QML_KeyEvent_E_GreenOkBusy_Confirm, State_AE, true, false);
  } else if (state == 16 || state == 17) {
    show(QML_KeyEvent_E_GreenComplete_Confirm, State_AE, true, true);
  } else if (state == 18 || state == 21) {
    unlessBusy(QML_KeyEvent_E_WorkActionBarRightContinueButton);
  } else if (state == 19) {
    updateWeighingActionBarRightButtonState(State_IN, false);
  } else if (state == 23) {
    // At the storage limit Start stays visible but can't be used.
    show(QML_KeyEvent_E_Start, State_IN, false, false);
  }
}

void SCR_BackWeighingWorkPresenter_C::updateActionBarRightButtonState() {
  if (m_rightIconType == ActionBarBilateral_None || m_procedureState >= 2) return;
  if (!settingAccessReady("updateActionBarRightButtonState")) return;
  // These states fix the button themselves. Without this return a good weight would make Accept
  // active in 5, 8, 11 and 13, and a missing one would block Complete in 16 and 17.
  if (In(appState(), {5, 8, 11, 13, 16, 17})) return;
  if (NoWeight(m_weightStatus)) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  // Read again right before the restriction is tested, so the decision rests on the present level.
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  const bool violated = isLevelRestrictionActive();
  updateWeighingActionBarRightButtonState(violated ? State_IN : State_AE, !violated);
}

void SCR_BackWeighingWorkPresenter_C::updateActionBarCenterButton() {
  const uint32_t state = appState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarCenterButton, state: %d", static_cast<int>(state));
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarCenterButton");
  if (!procedure) return;
  clearWeighingActionBarCenterButtons();
  if ((state == 6 || state == 10 || state == 15) && isCancelKeyInCenterButtons()) return;
  auto* work = data();
  const bool mayDelete = GUI_UserManagement_C::Instance()->canExclueOverwriteResults();
  // Tare mode 1 makes the preset tare inactive in the states that would otherwise allow it.
  const int pt = m_tareMode == 1 ? State_IN : State_AE;
  const QString pause = Translate(QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Pause"));
  const QString complete = Translate(QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Complete"));
  const QString deleteLast = Translate(QT_TRANSLATE_NOOP("HMI::SCR_BackWeighingWorkPresenter_C", "Delete last value"));
  // Forgets a past deletion, both the pressed key and the state kept over a pause, so that "Delete
  // last value" becomes available again.
  const auto clearFlags = [this, work] {
    work->set_backWeighingDeleteKeyPressed(false);
    m_deleteInactiveAtPause = false;
  };
  // Pause, optionally Complete, the preset tare while on, Delete last value with the right.
  const auto build = [&](bool withComplete, int presetState, int deleteState) {
    // The lists run in parallel and must grow together. With everything on, the order is Pause,
    // Complete, preset tare, Delete last value, which puts the preset tare at index 2, where
    // updateActionBarCenterButtonForWeightStatus() looks for it.
    QList<QString> texts = {pause};
    QList<int> keys = {QML_KeyEvent_E_PauseApplication};
    QList<int> states = {State_AE};
    if (withComplete) {
      texts.append(complete);
      keys.append(QML_KeyEvent_E_Complete);
      states.append(State_AE);
    }
    if (m_isPresetTareOn) {
      texts.append(m_presetTareText);
      keys.append(QML_KeyEvent_E_PresetTare);
      states.append(presetState);
    }
    // A delete state of -1 leaves the button out, and so does a missing right to exclude results.
    if (mayDelete && deleteState >= 0) {
      texts.append(deleteLast);
      keys.append(QML_KeyEvent_E_DeleteLastValue);
      states.append(deleteState);
    }
    QList<bool> clickables;
    // Clickability is derived from the state, so the two can't disagree.
    for (const int s : states) clickables.append(s == State_AE);
    setCenterButtons(texts, keys, states, clickables);
    showCenterButtons();
    // Where the Pause key reads whether "Delete last value" was inactive.
    if (states.size() > 2) work->set_backWeighingActionCenterButtonState3(states[2]);
    if (states.size() > 3) work->set_backWeighingActionCenterButtonState4(states[3]);
  };
  // Either mark means the last value is already deleted or could not be deleted before the pause.
  const bool deleteFlag = work->backWeighingDeleteKeyPressed() || m_deleteInactiveAtPause;
  if (state == 0) {
    updateWorkActionBarCenterButton();
    m_presetTareButtonState = pt;
    clearFlags();
  } else if (Between(state, 4, 6)) {
    // Before the tare is finished there is no value to delete, so the button is shown inactive.
    build(true, pt, State_IN);
    if (m_isPresetTareOn) m_presetTareButtonState = pt;
    if (mayDelete) clearFlags();
  } else if (Between(state, 7, 10)) {
    int deleteState = State_AE;
    // Without a tare nothing can be deleted yet. After a deletion the button goes inactive too,
    // except with the preset tare on and no tare container: then deleteFlag alone leaves it
    // active.
    if (m_state.tared == 0) {
      deleteState = State_IN;
    } else if (deleteFlag && (!m_isPresetTareOn || m_settings.TareContainer)) {
      deleteState = State_IN;
    }
    build(true, pt, deleteState);
    if (m_isPresetTareOn) m_presetTareButtonState = pt;
  } else if (Between(state, 11, 15)) {
    int deleteState = State_AE;
    if (deleteFlag) {
      // A deletion has made the displayed value invalid, so its net, calculation and
      // tolerance-related marks are taken off.
      work->setNetStatus(false);
      work->setBrevoltIconStatus_backweighing(false);
      work->setCalculationIconStatus(false);
      // State 11 ends the effect of an earlier deletion, and the button is active again. In 12 to
      // 15 the mark remains and the button is inactive.
      if (state == 11) {
        clearFlags();
      } else {
        deleteState = State_IN;
      }
    }
    // From state 11 on the initial weight is stored, so the preset tare can no longer be changed
    // in this measurement.
    build(true, State_IN, deleteState);
    if (m_isPresetTareOn) m_presetTareButtonState = State_IN;
  } else if (In(state, {16, 17, 20})) {
    // Complete is left out of the centre here; in states 16 and 17 it is the right button.
    build(false, State_IN, State_AE);
    if (m_isPresetTareOn) m_presetTareButtonState = State_IN;
    if (state == 16 && mayDelete) clearFlags();
  } else if (state == 18 || state == 21) {
    updateWorkActionBarCenterButton();
    m_presetTareButtonState = pt;
    // A pause taken at substate 10 to 20 keeps the preset tare inactive, as a change would no
    // longer fit the weights already taken.
    if (m_isPresetTareOn && Between(m_state.substate, 10, 20)) {
      m_presetTareButtonState = State_IN;
      // The bar has just been built with its usual states, so a preset tare that stands alone on
      // level 1 is corrected here.
      if (work->weighingActionButtonCenterLevel() == Work_Action_Level_1 && m_centerButtonKeyIds.size() == 1 &&
          m_centerButtonKeyIds[0] == QML_KeyEvent_E_PresetTare) {
        m_centerButtonStates = {State_IN};
        m_centerButtonClickables = {false};
        updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, m_centerButtonStates, m_centerButtonClickables);
      }
    }
  } else if (state == 19) {
    disableWeighingActionBarCenterButtons();
  } else if (state == 22 || state == 23) {
    // Between measurements Delete last value is left out altogether, and the deletion marks are
    // cleared for the next one.
    build(true, pt, -1);
    if (m_isPresetTareOn) m_presetTareButtonState = pt;
    clearFlags();
  }
  // Weight and level are applied to the finished bar, and the disabling below comes last so that
  // neither of them can make a button active during a procedure or a busy state.
  updateActionBarCenterButtonForWeightStatus();
  updateActionBarCenterButtonForLevelStatus();
  if (*procedure || state == 6 || state == 10 || state == 15) disableWeighingActionBarCenterButtons();
}

void SCR_BackWeighingWorkPresenter_C::updateActionBarCenterButtonForWeightStatus() {
  const int level = data()->weighingActionButtonCenterLevel();
  // The preset tare is handled only at index 2, behind Pause and Complete. The size tests also
  // keep the accesses below within the lists.
  if ((level != Work_Action_Level_3 && level != Work_Action_Level_4) || m_centerButtonKeyIds.size() < 3 ||
      m_centerButtonKeyIds[2] != QML_KeyEvent_E_PresetTare || m_centerButtonStates.size() < 3 ||
      m_centerButtonClickables.size() < 3)
    return;
  if (NoWeight(m_weightStatus)) {
    m_centerButtonStates[2] = State_IN;
    m_centerButtonClickables[2] = false;
  } else if (m_weightStatus == 5) {
    // Returns to the state remembered for the present phase, not simply to active: with tare mode
    // 1 the button stays inactive although the weight is good.
    m_centerButtonStates[2] = m_presetTareButtonState;
    m_centerButtonClickables[2] = m_presetTareButtonState == State_AE;
  } else {
    return;
  }
  updateWeighingActionBarCenterButtonsState(level, m_centerButtonStates, m_centerButtonClickables);
}

void SCR_BackWeighingWorkPresenter_C::updateActionBarCenterButtonForLevelStatus() {
  if (!settingAccessReady("updateActionBarCenterButtonForLevelStatus")) return;
  // With weight statuses 1 to 4 the states set for the missing weight stay, and the level does not
  // change them.
  if (m_weightStatus >= 1 && m_weightStatus <= 4) return;
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  const bool violated = isLevelRestrictionActive();
  const int level = data()->weighingActionButtonCenterLevel();
  const qsizetype n = m_centerButtonKeyIds.size();
  // Every key needs its state and clickable entry before the buttons are rated; lists that are too
  // short end the update.
  if (m_centerButtonStates.size() < n || m_centerButtonClickables.size() < n) return;
  // The remembered preset tare state goes along, so a restored level does not have to treat that
  // button as active.
  rateCenterButtonsForLevel(level, violated, m_presetTareButtonState);
}

}  // namespace HMI
