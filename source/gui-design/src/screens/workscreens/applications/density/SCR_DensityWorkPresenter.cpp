// Density's keys, events, work-flow flags, coaching texts and result views.

#include "screens/workscreens/applications/density/SCR_DensityWorkPresenter.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Drives the density screen as a client of the balance's density application. Keys become
// operation events that are queued through execute(), and the answer returns as a new state rather
// than as a return value. A density event then runs refresh(), which reloads state,
// identifications and settings before it redraws flags, title, value, texts and bars from them.
// State 11 is the exception: it leads to the result page and skips the redraw. Operations need
// balance access, and loading needs setting access as well; without them the call ends and earlier
// data stays.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/density/SCR_DensityWorkPresenter.cpp";
constexpr const char* kContext = "HMI::SCR_DensityWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint16_t kSettingsItem = 61109;
constexpr int kPromptPage = 89;
constexpr int kIdentificationPage = 90;
constexpr int kResultPage = 99;
constexpr int kCompletePage = 103;
constexpr int kSettingsPage = 424;
constexpr int kLiquidPage = 427;
constexpr int kTemperaturePage = 429;
constexpr int kLiquidDensityPage = 433;
constexpr int kDetailedResultPage = 434;
constexpr int kResultTab = 21;
constexpr int kCancelCaptureDelay = 2000;
// Compared twice in refresh(): once to hand over the result and once to skip the redraw.
constexpr uint32_t kResultState = 11;

// Operation events of density.
enum Operation : uint32_t {
  // These numbers are cast to APP_OperationEvent_E as they are, so each must match that enum. A
  // changed value would request a different operation without any compile error.
  kCancel = 2,
  kStart = 13,
  kConfirm = 14,
  kComplete = 33,
  kPause = 35,
  kContinue = 36,
  kProceed = 41,
};

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

void NullBalance(int line, const char* function) { SCR_LogNoBalanceAccess(kSrc, line, function); }

void Refused(int line, int key) { SCR_LogRefusedKey(kSrc, line, key); }

}  // namespace

SCR_DensityWorkPresenter_C::SCR_DensityWorkPresenter_C(int page)
    : SCR_WorkPresenter_C(page), m_record(std::make_unique<BalanceBusiness::BALTypes>()) {
  // The record starts as zeros, so a view of it before the first read gives zero fields rather
  // than stray memory.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  // Until something sets this flag, state 14 is announced as "Zeroing..." and not as "Taring...".
  data()->set_isTareOnOff(false);
}

SCR_DensityWorkPresenter_C::~SCR_DensityWorkPresenter_C() {
  m_densityState = {};
  m_nextIdentifications = {};
  m_settings = {};
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
}

// ---------------------------------------------------------------- life cycle

void SCR_DensityWorkPresenter_C::initializeData() {
  // The base runs first so that the flag set below is the last word on it for this screen.
  SCR_WorkPresenter_C::initializeData();
  data()->set_backWeighingDiffValueCalculated(false);
}

void SCR_DensityWorkPresenter_C::getAppStateData() {
  // Both access checks stand before the first reset. If either fails, the previous state,
  // identifications and settings are kept together instead of being half cleared.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "getAppStateData");
    return;
  }
  if (!settingAccessReady("getAppStateData")) return;
  // Cleared before the read, so without a state model the screen falls back to a default state and
  // does not go on showing the old one.
  m_densityState = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getDensityProcessInfoData(m_densityState);
  m_nextIdentifications = {};
  (void)m_balanceAccess->getNextSampleIdInfo(m_nextIdentifications);  // without an application: none
  // This clearing is what makes a failed read harmless to interpret: without it the fields below
  // would be taken from whatever was read last.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *m_record);  // unreadable: single, no liquid
  const auto record = SCR_RecordView<BalanceBusiness::APP_DensityData_ST>(*m_record);
  m_settings.MeasurementSeriesOn = record.general.measurementSeriesOn != 0;
  m_settings.DensityAuxiliaryLiquidType = record.auxiliaryLiquidType;
  // The size of the record's field is handed over as the limit for the name's length.
  m_settings.DensityAuxiliaryLiquidName =
      SCR_BoundedText(record.auxiliaryLiquidName, sizeof record.auxiliaryLiquidName);
  m_settings.DensityTemperature = record.temperature;
  m_settings.DensityCustomTemperature = record.customTemperature;
  m_settings.DensityCustomAuxiliaryLiquidDensity = record.customAuxiliaryLiquidDensity;
  // Copies the series setting into the shared screen data, so readers there see the same mode as
  // m_settings.
  data()->set_isCurrentApplicationSeriesOn(m_settings.MeasurementSeriesOn);
}

void SCR_DensityWorkPresenter_C::updateAppState() { refresh(false); }

void SCR_DensityWorkPresenter_C::updateAppState_showScreen() { refresh(true); }

void SCR_DensityWorkPresenter_C::refresh(bool showScreen) {
  // Must come first, because appState() and everything drawn below depend on the members it loads.
  getAppStateData();
  SYS_DEBUG_Message(
      kSrc, __LINE__, SYS_DEBUG_INFO,
      showScreen ? "---------- density updateAppState_showScreen=%d" : "---------- density updateAppState=%d",
      static_cast<int>(appState()));
  // The result page opens once per result: at once on density's own event, else after
  // the refresh that found it.
  handOverResult(appState() == kResultState, showScreen, [this] { showResult(); });
  // handOverResult is called on every refresh, with false outside state 11; the redraw is what
  // state 11 leaves out.
  if (appState() == kResultState) return;
  // Sets the work-flow and inactive flags before the title and bars are updated, so those do not
  // meet the flags of the previous state.
  updateWorkFlowStatus();
  updateWorkTitle();
  updateWorkValuePanel();
  updateWorkCoachText();
  updateWorkActionBar();
  updateWorkTitleLeftButton();
  updateWorkTitleRightButton();
}

void SCR_DensityWorkPresenter_C::showResult() { Screens()->showScreen(kDetailedResultPage, true); }

// ---------------------------------------------------------------- work-flow flags

void SCR_DensityWorkPresenter_C::updateWorkFlowStatus() {
  auto* work = data();
  work->set_backWeighingDuringMeasurement(false);
  // Stopped on every call and restarted in state 14 alone. Leaving state 14 before the delay has
  // run out therefore drops the pending timeout.
  m_cancelCaptureTimer.stop();
  const auto inactive = [work](bool flyin, bool contextual) {
    work->set_isNeedInactiveFlyin(flyin);
    work->set_isNeedInactiveContextualsetting(contextual);
  };
  switch (appState()) {
    case 0:
      inactive(false, false);
      work->setIsWorkflowStart(false);
      updateProfileTagData();
      break;
    // The measuring states mark the work flow as started and leave both inactive flags as the
    // preceding state set them. State 11 is listed although refresh() returns before reaching this
    // method in that state.
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
      work->setIsWorkflowStart(true);
      break;
    case 10:
      inactive(true, true);
      work->setIsWorkflowStart(false);
      // Requested on each update made in state 10, not just on entering it.
      SCR_MessagePresenter_C::Instance()->showWeighingWithIDOutOfRangeConfirm(false);
      break;
    case 12:
      work->setIsWorkflowStart(false);
      inactive(true, true);
      break;
    case 13:
      work->setIsWorkflowStart(false);
      // Here the two flags differ: the contextual setting is inactive while the fly-in stays
      // available.
      inactive(false, true);
      break;
    case 14:
      work->setIsWorkflowStart(false);
      // Because of the stop above, a further update within state 14 starts the full delay again.
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      break;
    case 15:
      inactive(true, true);
      work->setIsWorkflowStart(false);
      break;
    // Besides 9, any number above 15 would also end up in the base class's handling.
    default:  // 9
      SCR_WorkPresenter_C::updateWorkFlowStatus();
      break;
  }
}

// ---------------------------------------------------------------- coaching texts

void SCR_DensityWorkPresenter_C::updateWorkCoachText() {
  auto* work = data();
  const char* text = nullptr;
  switch (appState()) {
    case 0:
      text = m_settings.MeasurementSeriesOn
                 ? QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Start measurement series")
                 : QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Start measurement");
      break;
    case 1:
      text = QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Prepare the balance and accept to tare");
      break;
    case 2:
      text = QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Taring...");
      break;
    case 3:
    case 4:
      text = QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Place sample on pan and accept");
      break;
    case 6:
    case 7:
      text = QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Place sample in auxiliary liquid and accept");
      break;
    case 12:
      text = QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Start next measurement");
      break;
    case 13:
      text = QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Continue measurement series");
      break;
    case 14:
      // The same state serves taring and zeroing, so the flag in the screen data picks the text.
      text = work->isTareOnOff() ? QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Taring...")
                                 : QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Zeroing...");
      break;
    case 15:
      text = QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Storage limit reached");
      break;
    default:
      // States 5, 8, 9, 10 and 11 have no text of their own here; the coaching text set earlier
      // stays.
      return;
  }
  // The macros above only mark the texts for extraction. Translating here, at each call, picks up
  // the language in use at that moment.
  work->setCoachingText(Translate(text), CoachingTextLayer_E_Application);
}

// Density switches the target weight off without consulting any setting.
void SCR_DensityWorkPresenter_C::updateWeigtAidConfigData() { data()->set_targetWeightOn(false); }

// ---------------------------------------------------------------- settings and results

void SCR_DensityWorkPresenter_C::showContextualSetting() {
  // Checked before the page opens; a user without the right gets a log entry and stays on this
  // screen.
  if (!GUI_UserManagement_C::Instance()->canConfigureApplications()) {
    Refused(__LINE__, QML_KeyEvent_E_ContextualSetting);
    return;
  }
  Screens()->showScreen(kSettingsPage, true);
}

void SCR_DensityWorkPresenter_C::showApplicationResult() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "----- density show application result.");
  // Set before the early return below, so the tab is selected even when no page is opened.
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(kResultTab);
  const bool anyActive = SCR_AnyIdentificationActive(m_nextIdentifications);
  // A single measurement without an active identification has nothing to list. A series goes on
  // regardless of identifications.
  if (!m_settings.MeasurementSeriesOn && !anyActive) return;
  // Copied before the page is shown, so that the values are in place when it opens. A series then
  // opens page 99, a single measurement page 90.
  copyIdentificationValues(m_nextIdentifications);
  Screens()->showScreen(m_settings.MeasurementSeriesOn ? kResultPage : kIdentificationPage, true);
}

// ---------------------------------------------------------------- keys and events

void SCR_DensityWorkPresenter_C::execute(uint32_t event, const char* function) {
  // The function argument serves just the log entry, which names the key handler that asked and
  // not this helper.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, function);
    return;
  }
  // Queued for density; its answer comes back as a new state.
  (void)m_balanceAccess->ExecuteProcessing(BalanceBusiness::APP_TYPE_DENSITY,
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(event));
}

void SCR_DensityWorkPresenter_C::handleCancelButton() {
  const uint32_t state = appState();
  // In state 5, for example, cancel is sent straight away, whereas state 3 first asks the user to
  // confirm.
  if (state == 2 || state == 5 || state == 8 || state == 14) {
    // Needs its own check, as this cancel does not pass through execute(): it is sent without the
    // density application type.
    if (m_balanceAccess == nullptr) {
      NullBalance(__LINE__, "handleCancelButton");
      return;
    }
    // The taring, the capture or the procedure stops at once.
    (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(kCancel));
    return;
  }
  SCR_MessagePresenter_C::Instance()->showConfirmCancelDensityMessageScreen();
}

void SCR_DensityWorkPresenter_C::handleCompleteButton() {
  // Tested here as well as in execute(), because otherwise the page below would open although no
  // operation could be sent.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleCompleteButton");
    return;
  }
  // Requested before the operation is queued, so the page change precedes any new state that the
  // answer brings.
  Screens()->showScreen(kCompletePage, true);
  execute(kComplete, "handleCompleteButton");
}

void SCR_DensityWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  auto* users = GUI_UserManagement_C::Instance();
  switch (key) {
    case QML_KeyEvent_E_Cancel:
      handleCancelButton();
      return;
    case QML_KeyEvent_E_Start:
      execute(kStart, "handleStartButton");
      return;
    case QML_KeyEvent_E_Confirm:
      execute(kConfirm, "handleConfirmButton");
      return;
    case QML_KeyEvent_E_WorkActionBarLeftStopButton:
      // The key alone is not proof of the right, so it is tested again here. Stopping shows a
      // warning first and sends no operation from this method.
      if (!users->canExclueOverwriteResults()) {
        Refused(__LINE__, key);
        return;
      }
      SCR_MessagePresenter_C::Instance()->showWeighingWithIDstopButtonWarning();
      return;
    case QML_KeyEvent_E_WorkActionBarRightContinueButton:
      execute(kContinue, "handleContinueButton");
      return;
    case QML_KeyEvent_E_AuxiliaryLiquid_Shortcut:
    case QML_KeyEvent_E_Temperature_Shortcut:
    case QML_KeyEvent_E_AuxiliaryLiquidDensity_Shortcut:
      // One test covers all three shortcuts, since each opens a page that changes density's
      // settings.
      if (!users->canConfigureApplications()) {
        Refused(__LINE__, key);
        return;
      }
      // The last page is the fallback of this choice: a further shortcut added to the case labels
      // would open the liquid density page unless it gets its own branch.
      Screens()->showScreen(key == QML_KeyEvent_E_AuxiliaryLiquid_Shortcut ? kLiquidPage
                            : key == QML_KeyEvent_E_Temperature_Shortcut   ? kTemperaturePage
                                                                           : kLiquidDensityPage,
                            false);
      return;
    case QML_KeyEvent_E_PauseApplication:
      execute(kPause, "handlePauseButton");
      return;
    case QML_KeyEvent_E_Complete:
      handleCompleteButton();
      return;
    default:
      // Keys without a density meaning go to the base presenter, so a key handled above never
      // reaches it.
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_DensityWorkPresenter_C::handleCustomEvent(int type) {
  switch (type) {
    case UpdateMessage_E_SampleIdNeedPrompt:
      Screens()->showScreen(kPromptPage, true);
      return;
    case UpdateMessage_E_Density:
      // Density's own event takes the variant that opens a found result at once; updateAppState()
      // passes false and leaves that until after the refresh.
      updateAppState_showScreen();
      return;
    default:
      SCR_WorkPresenter_C::handleCustomEvent(type);
      return;
  }
}

void SCR_DensityWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // A true result means the foot switch has used up the event, and the base does not see it.
  // Passing kProceed makes the pedal request density's next step.
  if (SCR_HandleFootSwitch(static_cast<uint32_t>(event), m_balanceAccess, *data(), kProceed, kSrc)) return;
  SCR_WorkPresenter_C::handleBalanceEvent(event);
}

}  // namespace HMI
