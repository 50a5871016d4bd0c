// Dynamic weighing's data, update cycle, work-flow flags, coaching texts, keys and
// events. The title and action bars are in SCR_DynamicWeighingWorkPresenterBars.cpp.

#include "screens/workscreens/applications/dynamicweighing/SCR_DynamicWeighingWorkPresenter.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/system/core/APP_WeighingInfo.h"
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

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/dynamicweighing/SCR_DynamicWeighingWorkPresenter.cpp";
// The context of the lookups in both Translate helpers. It must match the literal in the
// QT_TRANSLATE_NOOP marks, or the texts stay untranslated.
constexpr const char* kContext = "HMI::SCR_DynamicWeighingWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// Names the application both for the commands queued by execute and for the overload and underload
// message.
constexpr uint32_t kApplication = BalanceBusiness::APP_TYPE_DYNAMIC_WEIGHING;
constexpr uint16_t kSettingsItem = 61107;
constexpr uint32_t kLoggedOut = 7;  // SYS_STATE_LOGOUT
constexpr int kPromptPage = 89;
constexpr int kIdentificationPage = 90;
constexpr int kResultOverviewPage = 99;
constexpr int kCompletePage = 103;
constexpr int kResultViewPage = 32;
constexpr int kSettingsPage = 439;
constexpr int kDurationPage = 441;
constexpr int kIdentificationTab = 21;
// In milliseconds: the cancel button is offered two seconds after state 9 is entered.
constexpr int kCancelCaptureDelay = 2000;
// The coaching texts lie in layers that are set and cleared separately. The application's text
// uses the first, the tare prompt the second, so clearing one does not remove the other.
constexpr int kLayer1 = CoachingTextLayer_E_Application;
constexpr int kLayer2 = CoachingTextLayer_E_AutoTare;
constexpr int kLayer5 = CoachingTextLayer_E_Leveling;

// Operation events of dynamic weighing.
enum Operation : uint32_t {
  kCancelCapture = 3,
  kFinish = 7,
  kStart = 13,
  kComplete = 33,
  kPause = 35,
  kContinue = 36,
  kAccept = 41,
  kClearWaiting = 42,
};

// The coaching texts that begin with "Place sample" carry the disambiguation "Belsora"
// in the state table; the automatic-tare texts are the same words without it.
struct Text {
  // The order of the two fields is fixed: QT_TRANSLATE_NOOP3 expands to a brace list with the
  // source text first and the disambiguation second.
  const char* source;
  const char* comment;
};
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }
// The disambiguation is part of the lookup key and is not shown. It lets two entries with the same
// words have different translations.
QString Translate(const Text& text) { return QCoreApplication::translate(kContext, text.source, text.comment); }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

void NullBalance(int line, const char* function) { SCR_LogNoBalanceAccess(kSrc, line, function); }
void NullSettings(int line, const char* function) {
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", function);
}
void Refused(int line, int key) { SCR_LogRefusedKey(kSrc, line, key); }

}  // namespace

// Reads one record through two views: the settings common to the applications first, then the two
// fields that belong to dynamic weighing.
SCR_DynamicWeighingWorkPresenter_C::GeneralSetting SCR_DynamicWeighingWorkPresenter_C::GeneralSetting::FromRecord(
    const BalanceBusiness::BALTypes& record) {
  GeneralSetting s;
  // The cast to a reference assigns the common part inside s. A cast to a value would fill a
  // temporary copy, and the settings would be lost.
  static_cast<SCR_GeneralSettingView_ST&>(s) = SCR_GeneralSettingView_ST::FromRecord(record);
  const auto dynamic = SCR_RecordView<BalanceBusiness::APP_DynamicWeighingData_ST>(record);
  s.DynamicWeighingMeasureDuration = dynamic.measureDuration;
  s.DynamicWeighingStartMode = dynamic.startMode;
  return s;
}

SCR_DynamicWeighingWorkPresenter_C::SCR_DynamicWeighingWorkPresenter_C(int page)
    : SCR_WorkPresenter_C(page), m_record(std::make_unique<BalanceBusiness::BALTypes>()) {
  // The buffer starts at zero. It is reused for each settings read, and the methods that read into
  // it clear it again first.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  data()->set_isTareOnOff(false);
  data()->setIsWorkflowStart(false);
}

SCR_DynamicWeighingWorkPresenter_C::~SCR_DynamicWeighingWorkPresenter_C() {
  // Set before anything else, since setupScreen tests it and does nothing once destruction has
  // begun.
  m_bHaveBeenDestructed = true;
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "~SCR_DynamicWeighingWorkPresenter_C");
    return;
  }
  (void)m_balanceAccess->releaseCapture();  // nothing captured: nothing to release
  // The texts are held by the data handler and not by this object, so all three layers are emptied
  // here.
  for (const int layer : {kLayer1, kLayer5, kLayer2}) data()->setCoachingText(QString(), layer);
  m_dynamicWeighingState = {};
  m_ids = {};
}

// ---------------------------------------------------------------- life cycle

void SCR_DynamicWeighingWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  auto* work = data();
  // Uses the settings as getAppStateData last read them; this method does not read them itself.
  work->set_isRecallOn(m_settings.RecallWeightOn);
  work->set_isMainUnitEditable(true);
  work->set_backWeighingDiffValueCalculated(false);
  work->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/dynamic_weighing_header"));
  if (m_balanceAccess == nullptr) NullBalance(__LINE__, "initializeData");
}

void SCR_DynamicWeighingWorkPresenter_C::setupScreen() {
  // A late call during destruction ends here, before the base class or the balance is touched.
  if (m_bHaveBeenDestructed) return;
  SCR_WorkPresenter_C::setupScreen();
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "setupScreen");
    return;
  }
  (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(kClearWaiting));
}

// Collects the process state, the identifications and the settings for one update cycle. Both
// accesses are tested before anything is cleared, so if one is absent the data of the last cycle
// stay complete.
void SCR_DynamicWeighingWorkPresenter_C::getAppStateData() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "getAppStateData");
    return;
  }
  if (m_settingAccess == nullptr) {
    NullSettings(__LINE__, "getAppStateData");
    return;
  }
  // Cleared before reading: without a state model the cycle works with an empty state and not with
  // the previous one.
  m_dynamicWeighingState = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getDynamicProcessInfoData(m_dynamicWeighingState);
  m_ids = {};
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // without an application: no identification
  // Zeroed first, so that a failed read gives settings that are all off and leaves nothing of the
  // former record.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *m_record);  // unreadable: all off
  m_settings = GeneralSetting::FromRecord(*m_record);
  data()->set_isCurrentApplicationSeriesOn(m_settings.MeasurementSeriesOn);
}

// ---------------------------------------------------------------- update cycle

void SCR_DynamicWeighingWorkPresenter_C::updateAppState() { runUpdateCycle(false, "updateAppState"); }

// Differs from updateAppState in the flag alone, which goes on to handOverResult.
void SCR_DynamicWeighingWorkPresenter_C::updateAppState_showScreen() {
  runUpdateCycle(true, "updateAppState_showScreen");
}

// One cycle reads the data, passes the result state on and then redraws. Without balance access,
// or when logged out, it stops before any data are read.
void SCR_DynamicWeighingWorkPresenter_C::runUpdateCycle(bool atOnce, const char* function) {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, function);
    return;
  }
  // Logged out: the work screen is not refreshed.
  if (static_cast<uint32_t>(m_balanceAccess->GetCurrentBalanceState()) == kLoggedOut) return;
  // The data have to be fresh before the state is judged, or the result would be shown or missed
  // by one cycle.
  getAppStateData();
  const bool result = appState() == kStateResult;
  // Called in each cycle and not just for a result, so handOverResult also learns when the result
  // state has ended.
  handOverResult(result, atOnce, [this] { showResult(); });
  // The result has its own page, so the work screen behind it is not redrawn.
  if (result) return;
  refreshScreen();
}

void SCR_DynamicWeighingWorkPresenter_C::showResult() { Screens()->showScreen(kResultViewPage, true); }

// ---------------------------------------------------------------- work-flow flags

void SCR_DynamicWeighingWorkPresenter_C::updateWorkFlowStatus() {
  // First takes back the flags of the state before, then sets those of the new one. A case
  // therefore lists only what differs from false.
  const uint32_t state = appState();
  // The automatic start is pending: the screen stays as the state before left it.
  if (state == 3) return;
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "updateWorkFlowStatus");
    return;
  }
  auto* work = data();
  // Stopped on each change of state; otherwise a timer started in state 9 could offer the cancel
  // button in a later state.
  m_cancelCaptureTimer.stop();
  m_isCancelCaptureOffered = false;
  work->set_isBusying(false);
  work->set_dynamicWeighingWorkFlowIsInProdure(false);
  work->setIsWorkflowStart(false);
  work->set_isNeedInactiveFlyin(false);
  work->set_backWeighingDuringMeasurement(false);
  work->set_isCaptureWeight(false);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "SCR_DynamicWeighingWorkPresenter_C::updateWorkFlowStatus, state: %d", static_cast<int>(state));
  switch (state) {
    case 1:
      if (m_procedureState != 5) work->setProcedureState(false);  // the initial zeroing keeps its display
      // This flag is not among those reset above. State 1 has to clear it, while states 9 and 11
      // leave it as they found it.
      work->set_isNeedInactiveContextualsetting(false);
      updateProfileTagData();
      break;
    case 2:
    case 4:
      work->set_workTitleCenterLeftCurrentState(State_AN);
      work->set_isNeedInactiveFlyin(true);
      work->set_isNeedInactiveContextualsetting(true);
      // States 2 and 4 are the running measurement: the left title item changes, the settings and
      // the fly-in are closed, and capture and work flow are reported as active.
      setWorkTitleLeft(true);
      work->set_isCaptureWeight(true);
      work->setIsWorkflowStart(true);
      work->set_dynamicWeighingWorkFlowIsInProdure(true);
      break;
    case 6:
      work->set_isNeedInactiveFlyin(true);
      work->set_isNeedInactiveContextualsetting(true);
      break;
    case 7:
      // The fly-in stays usable in state 7, since its flag was reset above; only the contextual
      // settings are closed.
      work->set_isNeedInactiveContextualsetting(true);
      break;
    case 8:
      work->setProcedureState(false);
      work->set_isNeedInactiveFlyin(true);
      work->set_isNeedInactiveContextualsetting(true);
      break;
    case 9:
      // Its expiry offers the cancel button.
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      break;
    case 11:
      work->set_isNeedInactiveFlyin(true);
      emit work->publishSampleStatusChanged(false);
      break;
    default:
      // States without a rule here are left to the base class, which then works on flags that have
      // already been reset.
      SCR_WorkPresenter_C::updateWorkFlowStatus();
      break;
  }
  // Sent after the switch for each state that gets this far, with an empty text and false, so a
  // former weight request does not outlast the change.
  work->sendWeightRequestChanged(QString(), false);
}

// True when no weight should be relied on: a failed checksum, levelling error state 3, a critical
// error or no balance access. The coaching methods then write no new text.
bool SCR_DynamicWeighingWorkPresenter_C::isShowDashLine() {
  BalanceBusiness::APP_WeighingInfo_ST record;
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  // The order guards the call: the model is tested first, then a record must have been read, and
  // only then is its checksum tested. A record that could not be read does not count as a checksum
  // failure.
  if (weights != nullptr && weights->GetCurrentWeight(record) && !VerifyWeightInformationChecksum(record)) return true;
  if (GetLevelingHardwareErrorState() == 3) return true;
  // The null test stands first, so the balance is asked only when there is one.
  return m_balanceAccess == nullptr || m_balanceAccess->IsCriticalErrorOccured();
}

// ---------------------------------------------------------------- coaching texts

void SCR_DynamicWeighingWorkPresenter_C::updateWorkCoachText() {
  const uint32_t state = appState();
  const bool autoTare = SCR_AutoTarePending();
  auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel();
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkCoachText");
  auto* work = data();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "SCR_DynamicWeighingWorkPresenter_C::updateWorkCoachText state: %d, automaticTare: %d, "
                    "getNetStatus: %d, AutoTareState: %d, hasBalanceProcedure: %d",
                    static_cast<int>(state), m_settings.AutomaticTareOnOff ? 1 : 0, work->getNetStatus() ? 1 : 0,
                    states != nullptr ? static_cast<int>(states->getAutoTareState()) : 0,
                    procedure.value_or(false) ? 1 : 0);
  // The base shows the running procedure; the pending automatic start keeps the line.
  if (procedure.value_or(false) || state == 3) return;
  // The tare prompt goes before the dash test, so it also disappears when no new text follows. The
  // text in layer 1 stays until a case replaces it.
  work->setCoachingText(QString(), kLayer2);
  if (isShowDashLine()) return;
  const bool automatic = m_settings.DynamicWeighingStartMode == BalanceBusiness::APP_DYNAMIC_START_AUTOMATIC;
  const bool series = m_settings.MeasurementSeriesOn;
  const auto layer1 = [work](const QString& text) { work->setCoachingText(text, kLayer1); };
  // Adds the prompt for the container in its own layer and does nothing unless an automatic tare
  // is pending.
  const auto tarePrompt = [work, autoTare] {
    if (autoTare)
      work->setCoachingText(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place tare container")), kLayer2);
  };
  constexpr Text kStartSeriesAutomatic = QT_TRANSLATE_NOOP3("HMI::SCR_DynamicWeighingWorkPresenter_C",
                                                            "Place sample to start measurement series", "Belsora");
  constexpr Text kStartAutomatic =
      QT_TRANSLATE_NOOP3("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample to start measurement", "Belsora");
  constexpr Text kStartSeriesManual = QT_TRANSLATE_NOOP3("HMI::SCR_DynamicWeighingWorkPresenter_C",
                                                         "Place sample and start measurement series", "Belsora");
  constexpr Text kStartManual =
      QT_TRANSLATE_NOOP3("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample and start measurement", "Belsora");
  constexpr Text kContinueSeriesAutomatic = QT_TRANSLATE_NOOP3(
      "HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample to continue measurement series", "Belsora");
  constexpr Text kContinueAutomatic =
      QT_TRANSLATE_NOOP3("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample to continue measurement", "Belsora");
  constexpr Text kContinueSeriesManual = QT_TRANSLATE_NOOP3("HMI::SCR_DynamicWeighingWorkPresenter_C",
                                                            "Place sample and continue measurement series", "Belsora");
  constexpr Text kContinueManual =
      QT_TRANSLATE_NOOP3("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample and continue measurement", "Belsora");
  constexpr Text kNextAutomatic = QT_TRANSLATE_NOOP3("HMI::SCR_DynamicWeighingWorkPresenter_C",
                                                     "Place sample to start next measurement", "Belsora");
  constexpr Text kNextManual = QT_TRANSLATE_NOOP3("HMI::SCR_DynamicWeighingWorkPresenter_C",
                                                  "Place sample and start next measurement", "Belsora");
  switch (state) {
    case 1:
      // The start mode and the series setting select one of four texts. Automatic with a series
      // gives "Place sample to start measurement series"; manual without one gives "Place sample
      // and start measurement".
      if (automatic) {
        layer1(Translate(series ? kStartSeriesAutomatic : kStartAutomatic));
      } else {
        layer1(Translate(series ? kStartSeriesManual : kStartManual));
      }
      tarePrompt();
      break;
    case 2:
    case 4:
      layer1(Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Capturing dynamic weight...")));
      break;
    case 7:
      // While a tare is pending the text to continue is not written, so the user is asked for the
      // container alone. In states 1 and 8 both texts are set.
      if (!autoTare) {
        if (automatic) {
          layer1(Translate(series ? kContinueSeriesAutomatic : kContinueAutomatic));
        } else {
          layer1(Translate(series ? kContinueSeriesManual : kContinueManual));
        }
      }
      tarePrompt();
      break;
    case 8:
      // Only the start mode counts here; the series setting makes no difference to the text for
      // the next measurement.
      layer1(Translate(automatic ? kNextAutomatic : kNextManual));
      tarePrompt();
      break;
    case 11:
      layer1(Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Storage limit reached")));
      break;
    default:
      // Other states log their number and leave layer 1 unchanged.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                        "SCR_DynamicWeighingWorkPresenter_C::updateWorkCoachText state: %d", static_cast<int>(state));
      break;
  }
}

// Follows the automatic tare between two update cycles. While it is pending the container is asked
// for and the start is greyed; afterwards the text for the sample returns and the start button is
// rated again.
void SCR_DynamicWeighingWorkPresenter_C::updateAutoTareState() {
  auto* work = data();
  work->setCoachingText(QString(), kLayer2);
  // The texts below speak of starting, so they apply only while the right button is the start
  // button.
  if (isShowDashLine() || m_rightIconType != ActionBarBilateral_Start) return;
  if (SCR_AutoTarePending()) {
    work->setCoachingText(
        Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place tare container")), kLayer2);
    // The start stays closed until the container is tared.
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  const bool automatic = m_settings.DynamicWeighingStartMode == BalanceBusiness::APP_DYNAMIC_START_AUTOMATIC;
  const char* text = nullptr;
  // State 8 comes before the series setting, so within a series too the text speaks of the next
  // measurement.
  if (appState() == 8) {
    text =
        automatic
            ? QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample to start next measurement")
            : QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample and start next measurement");
  } else if (m_settings.MeasurementSeriesOn) {
    // Two blanks before "series": the source text as the automatic tare has always had
    // it, kept apart from the state table's; its English translation has one.
    text =
        automatic
            ? QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample to start measurement  series")
            : QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample and start measurement series");
  } else {
    text = automatic
               ? QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample to start measurement")
               : QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Place sample and start measurement");
  }
  // This is the lookup without a disambiguation, so these texts need their own marks, separate
  // from those in updateWorkCoachText.
  work->setCoachingText(Translate(text), kLayer1);
  // The button was greyed while the tare was pending. The rule is asked now, instead of simply
  // opening it, so that other reasons to grey it still count.
  updateActionBarRightButtonState();
}

// ---------------------------------------------------------------- keys

void SCR_DynamicWeighingWorkPresenter_C::execute(uint32_t event, const char* function) {
  // The function name of the caller goes into the log, which shows which key found no balance
  // access.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, function);
    return;
  }
  // Queued for dynamic weighing; its answer comes back as a new state.
  (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_ApplicationType_E>(kApplication),
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(event));
}

// Keys with a meaning of their own in dynamic weighing are handled here, the rest go to the base
// class. Where a right is needed it is tested before anything happens, and a refused key is logged
// and dropped.
void SCR_DynamicWeighingWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SCR_DynamicWeighingWorkPresenter_C::handleKeyEvent, key: %d",
                    static_cast<int>(key));
  auto* users = GUI_UserManagement_C::Instance();
  switch (key) {
    case QML_KeyEvent_E_Cancel:
      handleCancelButton();
      return;
    case QML_KeyEvent_E_Start:
      handleStartButton();
      return;
    case QML_KeyEvent_E_Confirm:
      // The confirm key ends the measurement, so it sends the finish event and not the accept
      // event used by the foot switch.
      execute(kFinish, "handleFinishButton");
      return;
    case QML_KeyEvent_E_ContextualSetting:
      if (!users->canConfigureApplications()) {
        Refused(__LINE__, key);
        return;
      }
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
    case QML_KeyEvent_E_WorkTileBarCenterLeft:
      // The page is open to whoever sees the title; the measurement time is a setting.
      if (!users->canConfigureApplications()) {
        Refused(__LINE__, key);
        return;
      }
      Screens()->showScreen(kDurationPage, false);
      return;
    case QML_KeyEvent_E_CancelCapture:
      execute(kCancelCapture, "handleCancelCapture");
      return;
    case QML_KeyEvent_E_WorkActionBarLeftStopButton:
      // The test is repeated at the key, so the rule does not depend on the button being hidden
      // from this user.
      if (!users->canExclueOverwriteResults()) {
        Refused(__LINE__, key);
        return;
      }
      handleStopButton();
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
    default:
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_DynamicWeighingWorkPresenter_C::handleStartButton() {
  // Tested here as well as in execute, so that without balance access the title icon is not
  // removed for a start that cannot happen.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleStartButton");
    return;
  }
  data()->set_workTitleLeftButtonBottomIcon(QString());
  execute(kStart, "handleStartButton");
}

// What is cancelled depends on the state: the measurement in 2 and 4, after a confirmation, and
// the balance procedure in 9, at once. In any other state the key has no effect beyond the log
// entry.
void SCR_DynamicWeighingWorkPresenter_C::handleCancelButton() {
  const uint32_t state = appState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SCR_DynamicWeighingWorkPresenter_C::handleCancelButton state: %d",
                    static_cast<int>(state));
  if (state == 2 || state == 4) {
    // Only the message's confirmation cancels the measurement.
    SCR_MessagePresenter_C::Instance()->showConfirmCancelDynamicMessageScreen();
  } else if (state == 9) {
    if (m_balanceAccess == nullptr) {
      NullBalance(__LINE__, "handleCancelButton");
      return;
    }
    (void)m_balanceAccess->ExecuteProcessing(BalanceBusiness::APP_OperationEvent_E_Cancel);  // the procedure ends
  }
}

void SCR_DynamicWeighingWorkPresenter_C::handleStopButton() {
  // Stopping the series is decided in the message.
  SCR_MessagePresenter_C::Instance()->showWeighingWithIDstopButtonWarning();
}

void SCR_DynamicWeighingWorkPresenter_C::handleCompleteButton() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleCompleteButton");
    return;
  }
  // The page opens before the command is queued. The access test above comes first, so the page is
  // not shown when the command could not be sent.
  Screens()->showScreen(kCompletePage, true);
  execute(kComplete, "handleCompleteButton");
}

// ---------------------------------------------------------------- events

void SCR_DynamicWeighingWorkPresenter_C::handleCustomEvent(int type) {
  switch (type) {
    case UpdateMessage_E_SampleIdNeedPrompt:
      Screens()->showScreen(kPromptPage, true);
      return;
    case UpdateMessage_E_Dynamic:
      // The application's own update message takes the variant that sets the flag for
      // handOverResult.
      updateAppState_showScreen();
      return;
    default:
      SCR_WorkPresenter_C::handleCustomEvent(type);
      return;
  }
}

void SCR_DynamicWeighingWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  // The two event numbers that interrupt a measurement because of the load.
  constexpr uint32_t kOverload = 655;
  constexpr uint32_t kUnderload = 656;
  const auto number = static_cast<uint32_t>(event);
  // Both events end here with a message and do not reach the base class.
  if (number == kOverload || number == kUnderload) {
    updateWorkActionBarCenterButton();
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "SCR_DynamicWeighingWorkPresenter_C::handleBalanceEvent event: %d, over: %d, Underload: %d",
                      static_cast<int>(number), static_cast<int>(kOverload), static_cast<int>(kUnderload));
    SCR_MessagePresenter_C::Instance()->showCancelDynamicMessageScreen_By_Overload_Underload(event, kApplication);
    return;
  }
  // A return value of true means the foot switch has used the event. It must not go on to the base
  // class then, or one press could act twice.
  if (SCR_HandleFootSwitch(number, m_balanceAccess, *data(), kAccept, kSrc)) return;
  SCR_WorkPresenter_C::handleBalanceEvent(event);
}

// ---------------------------------------------------------------- settings and results

void SCR_DynamicWeighingWorkPresenter_C::showContextualSetting() {
  // Tested here too, because the settings page can be requested without passing through
  // handleKeyEvent.
  if (!GUI_UserManagement_C::Instance()->canConfigureApplications()) {
    Refused(__LINE__, QML_KeyEvent_E_ContextualSetting);
    return;
  }
  Screens()->showScreen(kSettingsPage, true);
}

// Decides which page shows the result. It reads settings and identifications anew; the settings go
// into a local copy, so m_settings keeps the values of the last cycle, while m_ids is replaced.
void SCR_DynamicWeighingWorkPresenter_C::showApplicationResult() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "showApplicationResult");
    return;
  }
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  // If the settings cannot be read, the method ends before the identifications, the tab or the
  // page are changed.
  if (!m_balanceAccess->GetAPPGeneralSettingData(*m_record)) return;
  const auto settings = GeneralSetting::FromRecord(*m_record);
  m_ids = {};
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // unread: no identification
  // The tab is chosen before the test below, so it is set even when no page opens.
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(kIdentificationTab);
  const bool anyActive = SCR_AnyIdentificationActive(m_ids);
  // Without a series and without an active identification there is nothing to show, and the
  // present page stays.
  if (!settings.MeasurementSeriesOn && !anyActive) return;
  copyIdentificationValues(m_ids);
  // The series takes precedence: with a series the overview opens, with or without
  // identifications; without one, an active identification opens the identification page. The
  // values are copied first, so they are in place when the page appears.
  Screens()->showScreen(settings.MeasurementSeriesOn ? kResultOverviewPage : kIdentificationPage, true);
}

}  // namespace HMI
