// Piece counting's keys, events, work-flow flags, coaching texts and result views.

#include "screens/workscreens/applications/counting/SCR_PieceCountingWorkPresenter.h"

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

// Runs the piece counting screen. getAppStateData loads state, identifications and settings, and
// the update methods turn them into work-flow flags and coaching texts. Most application keys go
// out through execute as operation events, and their effect returns later as a state message that
// handleCustomEvent passes to updateAppState. Coaching texts and result views ask for the settings
// again through currentApplicationSettings and do nothing when that fails. Both settings reads
// share one record buffer, which is wiped before each use.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/counting/SCR_PieceCountingWorkPresenter.cpp";
constexpr const char* kContext = "HMI::SCR_PieceCountingWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint16_t kSettingsItem = 61104;

constexpr int kIdentificationPage = 90;
constexpr int kResultPage = 99;
constexpr int kCompletePage = 103;
constexpr int kReferencePage = 43;
constexpr int kSettingsPage = 412;
constexpr int kTargetPage = 420;
constexpr int kIdentificationTab = 21;

// Operation events of the application.
enum Operation : uint32_t {
  // execute casts these numbers to APP_OperationEvent_E without a check, so each value has to
  // agree with that enumeration.
  kCancel = 3,
  kStart = 13,
  kAdd = 32,
  kComplete = 33,
  kPause = 35,
  kContinue = 36,
  // Not sent by a key in this presenter; handleBalanceEvent hands it to the foot switch handler.
  kProceed = 41,
};

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// Shared by the work-flow flags and busy(), so both treat the same three states as a running
// capture.
bool CaptureBusy(uint32_t state) { return state == 3 || state == 4 || state == 7; }

void NullBalance(int line, const char* function) { SCR_LogNoBalanceAccess(kSrc, line, function); }

void Refused(int line, int key) { SCR_LogRefusedKey(kSrc, line, key); }

}  // namespace

// Decodes one raw record in two steps: the settings common to the applications, then the piece
// weight fields that piece counting keeps in the same bytes.
SCR_PieceCountingWorkPresenter_C::GeneralSetting SCR_PieceCountingWorkPresenter_C::GeneralSetting::FromRecord(
    const BalanceBusiness::BALTypes& record) {
  GeneralSetting s;
  // The cast to the base type assigns the inherited part only; the piece weight members are filled
  // by the lines below.
  static_cast<SCR_GeneralSettingView_ST&>(s) = SCR_GeneralSettingView_ST::FromRecord(record);
  const auto counting = SCR_RecordView<BalanceBusiness::APP_PieceCountingData_ST>(record);
  // The field's size goes along with the text, so that reading is bounded by the field and does
  // not depend on a terminator.
  s.PieceWeight = SCR_BoundedText(counting.reference.pieceWeight, sizeof counting.reference.pieceWeight);
  s.PieceWeightUnit = counting.reference.unit;
  // Either sign is enough. A text of blanks with the flag at 0 counts as empty, while "0.5" with
  // the flag at 0 does not.
  s.PieceWeightEmpty = counting.reference.pieceWeightEmpty != 0 || s.PieceWeight.trimmed().isEmpty();
  return s;
}

// The record is a single buffer owned by the presenter. Each read decodes it into a GeneralSetting
// straight away, because the next read overwrites the bytes.
SCR_PieceCountingWorkPresenter_C::SCR_PieceCountingWorkPresenter_C(int page)
    : SCR_WorkPresenter_C(page), m_record(std::make_unique<BalanceBusiness::BALTypes>()) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  data()->set_isTareOnOff(false);
}

SCR_PieceCountingWorkPresenter_C::~SCR_PieceCountingWorkPresenter_C() {
  m_appState = {};
  m_ids = {};
  m_settings = {};
}

// ---------------------------------------------------------------- life cycle

void SCR_PieceCountingWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  data()->set_isRecallOn(m_settings.RecallWeightOn);
  data()->set_isMainUnitEditable(false);
  data()->set_backWeighingDiffValueCalculated(false);
}

void SCR_PieceCountingWorkPresenter_C::setIgnoreApprovalBracketsFlag() { data()->set_ignoreApprovalText(true); }

void SCR_PieceCountingWorkPresenter_C::getAppStateData() {
  // Both accesses are tested before anything is cleared. If one is missing, the earlier state,
  // identifications and settings all stay, and none of them is renewed alone.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "getAppStateData");
    return;
  }
  if (!settingAccessReady("getAppStateData")) return;
  // Cleared before the model is asked, so without a state model the state and sample count read as
  // 0 and not as their last values.
  m_appState = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getPieceCountingProcessInfoData(m_appState);
  m_ids = {};
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // without an application: no identification
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *m_record);  // unreadable: all off
  m_settings = GeneralSetting::FromRecord(*m_record);
  data()->set_isCurrentApplicationSeriesOn(m_settings.MeasurementSeriesOn);
}

// Returns the settings as a value and leaves m_settings alone. An empty result means no balance
// access or a failed read, so a caller that gets settings also knows that m_balanceAccess is not
// null.
std::optional<SCR_PieceCountingWorkPresenter_C::GeneralSetting>
SCR_PieceCountingWorkPresenter_C::currentApplicationSettings(const char* function) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  // The null test must stand first, since the second half calls through the pointer.
  if (m_balanceAccess == nullptr || !m_balanceAccess->GetAPPGeneralSettingData(*m_record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", function);
    return std::nullopt;
  }
  return GeneralSetting::FromRecord(*m_record);
}

// A running procedure is enough by itself; otherwise states 3, 4, 7 and 15 count. busy(false) is
// true in state 15 and false in state 6.
bool SCR_PieceCountingWorkPresenter_C::busy(bool procedure) const {
  const uint32_t state = appState();
  return procedure || CaptureBusy(state) || state == 15;
}

// ---------------------------------------------------------------- keys and events

void SCR_PieceCountingWorkPresenter_C::execute(uint32_t event, const char* function) {
  // Without access the event is dropped, and the log entry carries the calling handler's name
  // given in function.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, function);
    return;
  }
  // Queued for piece counting; its answer comes back as a new state.
  (void)m_balanceAccess->ExecuteProcessing(BalanceBusiness::APP_TYPE_PIECE_COUNTING,
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(event));
}

void SCR_PieceCountingWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  auto* users = GUI_UserManagement_C::Instance();
  switch (key) {
    case QML_KeyEvent_E_Start:
      execute(kStart, "handleStartButton");
      return;
    case QML_KeyEvent_E_Publish:
      // Publishing starts a capture directly and does not pass through execute, so it needs its
      // own null test.
      if (m_balanceAccess == nullptr) {
        NullBalance(__LINE__, "startPublish");
        return;
      }
      (void)m_balanceAccess->StartCapture(BalanceBusiness::APP_TYPE_PIECE_COUNTING);  // the outcome comes as a state
      return;
    case QML_KeyEvent_E_ContextualSetting:
      if (!users->canConfigureApplications()) {
        Refused(__LINE__, key);
        return;
      }
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
    case QML_KeyEvent_E_TargetTol_ShortCut:
      if (!users->canConfigureApplications()) {
        Refused(__LINE__, key);
        return;
      }
      Screens()->showScreen(kTargetPage, true);
      return;
    case QML_KeyEvent_E_CancelCapture:
      execute(kCancel, "handleCancelCapture");
      return;
    case QML_KeyEvent_E_WorkActionBarLeftStopButton:
      if (!users->canExclueOverwriteResults()) {
        Refused(__LINE__, key);
        return;
      }
      // Only the warning is opened here; no operation event is sent from this key.
      SCR_MessagePresenter_C::Instance()->showWeighingWithIDstopButtonWarning();
      return;
    case QML_KeyEvent_E_WorkActionBarRightAddButton:
      execute(kAdd, "handleAddButton");
      return;
    case QML_KeyEvent_E_WorkActionBarRightContinueButton:
      execute(kContinue, "handleContinueButton");
      return;
    case QML_KeyEvent_E_ReferenceWeight_Shortcut:
      Screens()->showScreen(kReferencePage, true);
      return;
    case QML_KeyEvent_E_PauseApplication:
      execute(kPause, "handlePauseButton");
      return;
    case QML_KeyEvent_E_Complete:
      // The complete screen opens even when the application refuses to complete.
      Screens()->showScreen(kCompletePage, true);
      execute(kComplete, "handleCompleteButton");
      return;
    default:
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_PieceCountingWorkPresenter_C::handleCustomEvent(int type) {
  if (type == UpdateMessage_E_PieceCounting) {
    updateAppState();
    return;
  }
  SCR_WorkPresenter_C::handleCustomEvent(type);
}

void SCR_PieceCountingWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "handleBalanceEvent, event:%d, m_oneSecondReached:%d, captureMode:%d", static_cast<int>(event),
                    m_oneSecondReached ? 1 : 0, static_cast<int>(m_settings.CaptureMode));
  // The foot switch handler gets each event first, and true from it means the event is used up and
  // must not reach the base as well.
  if (SCR_HandleFootSwitch(static_cast<uint32_t>(event), m_balanceAccess, *data(), kProceed, kSrc)) return;
  SCR_WorkPresenter_C::handleBalanceEvent(event);
}

// ---------------------------------------------------------------- work-flow flags

void SCR_PieceCountingWorkPresenter_C::updateWorkFlowStatus() {
  const uint32_t state = appState();
  // The state is passed on unchanged. State 7, for example, arrives as 7 with the busy argument
  // true, and state 6 as 6 with it false.
  applyWorkFlowState(state, CaptureBusy(state), BalanceBusiness::APP_TYPE_PIECE_COUNTING,
                     m_settings.MeasurementSeriesOn);
}

// ---------------------------------------------------------------- coaching texts

void SCR_PieceCountingWorkPresenter_C::updateWorkCoachText() {
  const auto settings = currentApplicationSettings("updateWorkCoachText");
  // Without settings the texts already shown stay, because nothing has been cleared up to this
  // point.
  if (!settings) return;
  auto* work = data();
  const auto set = [work](const QString& text, int layer) { work->setCoachingText(text, layer); };
  constexpr int kLayer1 = CoachingTextLayer_E_Application;
  constexpr int kLayer2 = CoachingTextLayer_E_AutoTare;
  constexpr int kLayer3 = CoachingTextLayer_E_Hint;
  // Only returns the prompt, empty when no automatic tare is pending; the caller writes it to the
  // tare layer.
  const auto tarePrompt = [] {
    return SCR_AutoTarePending()
               ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Place tare container"))
               : QString();
  };
  set(QString(), kLayer2);
  // The tare layer is empty from here on. States 0 and 11 of single weighing and 6, 11 and 12 of a
  // series put the prompt back; the others therefore show none.
  const uint32_t state = appState();
  if (!settings->MeasurementSeriesOn) {
    // Single weighing has texts for states 0, 4 and 11 only. "Publishing..." from state 4 stays in
    // the hint layer through other states until 0 or 11 removes it.
    if (state == 0 || state == 11) {
      set(QString(), kLayer3);
      set(tarePrompt(), kLayer2);
      set(QString(), kLayer1);
    } else if (state == 4) {
      set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Publishing...")), kLayer3);
    }
    return;
  }
  const bool automatic = settings->automaticCapture();
  switch (state) {
    case 0:
      set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Start measurement series")), kLayer1);
      break;
    case 6:
    case 11: {
      set(tarePrompt(), kLayer2);
      // A count of 0 gives "Place sample", a count of 1 or more "Place next sample"; the capture
      // mode then selects the ending.
      const bool next = m_appState.sampleCount > 0;
      // Holds the untranslated literal. The macro only marks it for extraction, and the lookup
      // happens once, in Translate after the choice.
      const char* text = nullptr;
      if (automatic) {
        text = next ? QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Place next sample to add result")
                    : QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Place sample to add result");
      } else {
        text = next ? QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Place next sample and add result")
                    : QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Place sample and add result");
      }
      set(Translate(text), kLayer1);
      break;
    }
    // Capture mode still matters in this state, but the sample count does not, so "next" never
    // appears.
    case 8:
      set(Translate(automatic
                        ? QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Place sample to add result")
                        : QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Place sample and add result")),
          kLayer1);
      break;
    case 9:
      set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Continue measurement series")),
          kLayer1);
      break;
    case 12:
      set(tarePrompt(), kLayer2);
      set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Remove sample")), kLayer1);
      break;
    // One state covers both operations, and isTareOnOff tells which of the two texts applies.
    case 15:
      set(work->isTareOnOff() ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Taring..."))
                              : Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Zeroing...")),
          kLayer1);
      break;
    case 16:
      set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Storage limit reached")), kLayer1);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- value panel

void SCR_PieceCountingWorkPresenter_C::updateValuePanelWeightStatus(WeightStatus status, bool brevolt) {
  auto* work = data();
  // Coming back from the reference page forces a full refresh even if the weight status is the
  // same as before, because the comparison alone would skip it.
  const bool back = work->isReturnFromReference();
  if (status != m_weightStatus || back) {
    // Stored before the two button updates, so that they find the new status if they read the
    // member.
    m_weightStatus = status;
    work->setValuePanelWeightStatus(SCR_ValuePanelStatus(status));
    updateActionBarCenterButtonForWeightStatus();
    updateActionBarRightButtonState();
    // Reset after use; otherwise every later call would refresh the panel and buttons even with an
    // unchanged status.
    if (back) work->set_isReturnFromReference(false);
  }
  // Outside the condition, so the icon follows each call and not only a changed weight status.
  work->setBrevoltIconStatus(brevolt);
}

// ---------------------------------------------------------------- settings and results

void SCR_PieceCountingWorkPresenter_C::showContextualSetting() {
  // Tested here too, since this public method can be called without passing through
  // handleKeyEvent.
  if (!GUI_UserManagement_C::Instance()->canConfigureApplications()) {
    Refused(__LINE__, QML_KeyEvent_E_ContextualSetting);
    return;
  }
  Screens()->showScreen(kSettingsPage, true);
}

void SCR_PieceCountingWorkPresenter_C::showApplicationResult() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-----piece counting show application result.");
  const auto settings = currentApplicationSettings("showApplicationResult");
  // This return also covers a missing balance access, which is why the pointer is used below
  // without another test.
  if (!settings) return;
  BalanceBusiness::APP_AppIdentificationsData_ST ids{};
  (void)m_balanceAccess->getNextSampleIdInfo(ids);  // unread: no identification
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(kIdentificationTab);
  const bool anyActive = SCR_AnyIdentificationActive(m_ids);
  // A series goes on to page 99 even with no identification active. A single weighing needs at
  // least one active and then opens page 90; otherwise the present screen stays.
  if (!settings->MeasurementSeriesOn && !anyActive) return;
  // The values are copied before the page is shown, so they are in place when it opens.
  copyIdentificationValues(ids);
  Screens()->showScreen(settings->MeasurementSeriesOn ? kResultPage : kIdentificationPage, true);
}

}  // namespace HMI
