// Basic weighing's keys, events, work-flow flags, coaching texts and result views.

#include "screens/workscreens/applications/weighing/SCR_WeighingWorkPresenter.h"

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

// Turns the state of the weighing application into coaching texts, work-flow flags and result
// pages, and turns keys into operation events. A state message makes updateAppState() read state,
// identifications and settings into m_appState, m_ids and m_settings first and then redraw from
// them. In the other direction execute() hands an event to the balance access and ignores the
// direct result, because the answer arrives as a new state. Settings records are all read through
// the one buffer m_record and decoded into copies at once, so a later read cannot change values
// already taken.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/weighing/SCR_WeighingWorkPresenter.cpp";
// Must equal the context spelled out in the QT_TRANSLATE_NOOP macros, because the lookup uses both
// context and text; on a mismatch the source text is shown untranslated.
constexpr const char* kContext = "HMI::SCR_WeighingWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr uint16_t kSettingsItem = 61102;

constexpr int kSettingsPage = 56;
constexpr int kIdentificationPage = 90;
constexpr int kResultPage = 99;
constexpr int kCompletePage = 103;
constexpr int kIdentificationTab = 21;

// Operation events of the application.
enum Operation : uint32_t {
  // The values are cast unchecked to APP_OperationEvent_E in execute(), so they have to keep
  // agreeing with that enum.
  kCancel = 3,
  kStopCapturing = 7,
  kStart = 13,
  kAdd = 32,
  kComplete = 33,
  kPause = 35,
  kContinue = 36,
  // Not sent through execute(): it is handed to the foot switch helper in handleBalanceEvent().
  kProceed = 41,
};

// Takes a variable, which the translation tools cannot extract, so each literal has to be marked
// with QT_TRANSLATE_NOOP where it is written.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// Takes the raw state, so 14 is listed beside 4 although sharedState() folds the two together.
bool CaptureBusy(uint32_t state) { return state == 3 || state == 4 || state == 7 || state == 14; }

void NullBalance(int line, const char* function) { SCR_LogNoBalanceAccess(kSrc, line, function); }

}  // namespace

SCR_WeighingWorkPresenter_C::GeneralSetting SCR_WeighingWorkPresenter_C::GeneralSetting::FromRecord(
    const BalanceBusiness::BALTypes& record) {
  GeneralSetting s;
  // Assigns only the base part, leaving PublishInterval to be filled from the same bytes through
  // the basic weighing view of the record.
  static_cast<SCR_GeneralSettingView_ST&>(s) = SCR_GeneralSettingView_ST::FromRecord(record);
  s.PublishInterval = SCR_RecordView<BalanceBusiness::APP_BasicWeighingData_ST>(record).publishInterval;
  return s;
}

SCR_WeighingWorkPresenter_C::SCR_WeighingWorkPresenter_C(int page, uint32_t application)
    : SCR_WorkPresenter_C(page), m_application(application), m_record(std::make_unique<BalanceBusiness::BALTypes>()) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  // In a series, state 15 shows "Taring..." or "Zeroing..." by this flag, so it starts out defined
  // as not taring.
  data()->set_isTareOnOff(false);
}

// The balance access belongs to the base part, which is destroyed after this body, so it can still
// be used here.
SCR_WeighingWorkPresenter_C::~SCR_WeighingWorkPresenter_C() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "~SCR_WeighingWorkPresenter_C");
  } else {
    (void)m_balanceAccess->releaseCapture();  // nothing to give back when no capture ran
  }
  m_appState = {};
  m_ids = {};
  m_settings = {};
}

// ---------------------------------------------------------------- life cycle

void SCR_WeighingWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "initializeData");
    return;
  }
  // The settings are not read here; the flag takes whatever the last getAppStateData() left in
  // m_settings.
  data()->set_isRecallOn(m_settings.RecallWeightOn);
  data()->set_isMainUnitEditable(true);
  data()->set_backWeighingDiffValueCalculated(false);
}

// Both accesses are checked before anything is cleared, so a missing one leaves the previous
// state, identifications and settings in place.
void SCR_WeighingWorkPresenter_C::getAppStateData() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "getAppStateData");
    return;
  }
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "getAppStateData");
    return;
  }
  // Cleared before the model is asked, so that without a model the screen falls back to an empty
  // state instead of keeping an old one.
  m_appState = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getBasicWeighingProcessInfoData(m_appState);
  m_ids = {};
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // without an application: no identification
  // The buffer also serves other settings items, so it is zeroed first; otherwise bytes of another
  // record could pass for these settings when the read fails.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *m_record);  // unreadable: all off
  m_settings = GeneralSetting::FromRecord(*m_record);
  data()->set_isCurrentApplicationSeriesOn(m_settings.MeasurementSeriesOn);
}

void SCR_WeighingWorkPresenter_C::updateAppState() {
  // Has to come first, since the steps below draw from the members it fills. When it returns early
  // they still run, with the values of the refresh before.
  getAppStateData();
  updateWorkFlowStatus();
  updateWorkTitle();
  updateWorkValuePanel();
  updateWorkCoachText();
  updatePresetTareInfo();
  updateWorkActionBar();
  updateWorkTitleLeftButton();
  updateWorkTitleRightButton();
}

// Empty is not the same as false: callers return on it and leave their part of the screen as it
// stands, rather than acting as if no procedure ran.
std::optional<bool> SCR_WeighingWorkPresenter_C::balanceProcedureRunning(const char* function) const {
  return SCR_BalanceProcedureRunning(kSrc, function);
}

// Reads the record anew on each call and does not touch m_settings. The coaching texts, the right
// title button and the result page use this reading, while the bars work from the cached
// m_settings.
std::optional<SCR_WeighingWorkPresenter_C::GeneralSetting> SCR_WeighingWorkPresenter_C::currentApplicationSettings(
    const char* function) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  if (m_balanceAccess == nullptr || !m_balanceAccess->GetAPPGeneralSettingData(*m_record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", function);
    return std::nullopt;
  }
  return GeneralSetting::FromRecord(*m_record);
}

bool SCR_WeighingWorkPresenter_C::autoTarePending() { return SCR_AutoTarePending(); }

// ---------------------------------------------------------------- keys and events

void SCR_WeighingWorkPresenter_C::execute(uint32_t event, const char* function) {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, function);
    return;
  }
  // Queued for the application; its answer comes back as a new state.
  (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_ApplicationType_E>(m_application),
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(event));
}

// True means the key is consumed, not that the operation succeeded: a refused stop or a missing
// balance access also returns true, which keeps the key from the base class.
bool SCR_WeighingWorkPresenter_C::handleApplicationKey(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Start:
      execute(kStart, "handleStartButton");
      return true;
    case QML_KeyEvent_E_Publish:
      if (m_balanceAccess == nullptr) {
        NullBalance(__LINE__, "startPublish");
        return true;
      }
      // The outcome comes as a state or an event.
      (void)m_balanceAccess->StartCapture(static_cast<BalanceBusiness::APP_ApplicationType_E>(m_application));
      // The result of StartCapture is not looked at, so this runs for each request made, whether
      // or not it is accepted.
      captureAsked();
      return true;
    case QML_KeyEvent_E_CancelCapture:
      execute(kCancel, "handleCancelCapture");
      return true;
    case QML_KeyEvent_E_WorkActionBarLeftStopButton:
      // The button shows only with this right; a key that comes anyway is refused.
      if (!GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) {
        SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                          "handleKeyEvent, key: %d refused: the user lacks the right", static_cast<int>(key));
        return true;
      }
      // Only the warning is opened here; no operation event is sent by this key itself.
      SCR_MessagePresenter_C::Instance()->showWeighingWithIDstopButtonWarning();
      return true;
    case QML_KeyEvent_E_WorkActionBarRightAddButton:
      execute(kAdd, "handleAddButton");
      // execute() merely logs when the access is missing, so the test is repeated to avoid noting
      // a capture that was not requested.
      if (m_balanceAccess != nullptr) captureAsked();
      return true;
    case QML_KeyEvent_E_WorkActionBarRightContinueButton:
      execute(kContinue, "handleContinueButton");
      return true;
    case QML_KeyEvent_E_PauseApplication:
      execute(kPause, "handlePauseButton");
      return true;
    case QML_KeyEvent_E_Complete:
      // The complete screen opens even when the application refuses to complete.
      Screens()->showScreen(kCompletePage, true);
      execute(kComplete, "handleCompleteButton");
      return true;
    default:
      return false;
  }
}

void SCR_WeighingWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleKeyEvent: key: %d", static_cast<int>(key));
  // The keys shared with the series applications come first, then this screen's own capture keys,
  // and what is left goes to the base class.
  if (handleApplicationKey(key)) return;
  switch (key) {
    // Sends the same operation as the Start key of a series; which of the two begins is left to
    // the application.
    case QML_KeyEvent_E_Start_Capturing:
      execute(kStart, "handleStartButton");
      return;
    case QML_KeyEvent_E_Stop_Capturing:
      execute(kStopCapturing, "handleStopCapturing");
      return;
    default:
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_WeighingWorkPresenter_C::handleCustomEvent(int type) {
  // The application's state message leads to a full refresh and is not passed on to the base
  // class.
  if (type == UpdateMessage_E_BasicWeighing) {
    updateAppState();
    return;
  }
  SCR_WorkPresenter_C::handleCustomEvent(type);
}

void SCR_WeighingWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "handleBalanceEvent, event:%d, m_oneSecondReached:%d, captureMode:%d", static_cast<int>(event),
                    m_oneSecondReached ? 1 : 0, static_cast<int>(m_settings.CaptureMode));
  // The foot switch helper sees the event first, and an event it takes does not reach the base
  // class.
  if (SCR_HandleFootSwitch(static_cast<uint32_t>(event), m_balanceAccess, *data(), kProceed, kSrc)) return;
  SCR_WorkPresenter_C::handleBalanceEvent(event);
}

// The override has no body, so this handler does nothing on the home key.
void SCR_WeighingWorkPresenter_C::handleHomeKey() {}

// ---------------------------------------------------------------- work-flow flags

uint32_t SCR_WeighingWorkPresenter_C::sharedState() const {
  const uint32_t state = appState();
  // For example 13 becomes 0 and 14 becomes 4, while 11 stays 11. Code that must tell 13 or 14
  // apart has to use appState().
  return state == 13 ? 0 : state == 14 ? 4 : state;
}

void SCR_WeighingWorkPresenter_C::updateWorkFlowStatus() {
  // The application type is fixed to weighing here and does not follow m_application, so a derived
  // screen that needs the flags of another type has to override this method.
  applyWorkFlowState(sharedState(), CaptureBusy(appState()), BalanceBusiness::APP_TYPE_WEIGHING,
                     m_settings.MeasurementSeriesOn);
}

// ---------------------------------------------------------------- coaching texts

void SCR_WeighingWorkPresenter_C::updateWorkCoachText() {
  // Without readable settings it cannot be told whether the series or the single texts apply, so
  // all texts stay as they are.
  const auto settings = currentApplicationSettings("updateWorkCoachText");
  if (!settings) return;
  auto* work = data();
  const auto set = [work](const QString& text, int layer) { work->setCoachingText(text, layer); };
  // The layers are written independently: setting one leaves the texts of the others in place, so
  // a state has to empty each layer whose old text must not remain.
  constexpr int kLayer1 = CoachingTextLayer_E_Application;
  constexpr int kLayer2 = CoachingTextLayer_E_AutoTare;
  constexpr int kLayer3 = CoachingTextLayer_E_Hint;
  // Gives an empty text when no automatic tare is pending, so setting the result either shows the
  // prompt or removes it.
  const auto tarePrompt = [] {
    return autoTarePending() ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Place tare container"))
                             : QString();
  };
  set(QString(), kLayer2);
  // Layer 2 has just been emptied, so a state that does not set the tare prompt again also drops
  // it.
  const uint32_t state = appState();
  if (settings->MeasurementSeriesOn) {
    const bool automatic = settings->automaticCapture();
    switch (state) {
      case 0:
        set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Start measurement series")), kLayer1);
        break;
      case 6:
      case 11: {
        set(tarePrompt(), kLayer2);
        // With sampleCount 0 the text says "Place sample", with 2 it says "Place next sample".
        const bool next = m_appState.sampleCount > 0;
        const char* text = nullptr;
        // With automatic capture the user has no key to press, so the text reads "to add result"
        // instead of "and add result".
        if (automatic) {
          text = next ? QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Place next sample to add result")
                      : QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Place sample to add result");
        } else {
          text = next ? QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Place next sample and add result")
                      : QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Place sample and add result");
        }
        set(Translate(text), kLayer1);
        break;
      }
      // Uses the first-sample wording whatever the sample count is, and offers no tare prompt.
      case 8:
        set(Translate(automatic ? QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Place sample to add result")
                                : QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Place sample and add result")),
            kLayer1);
        break;
      case 9:
        set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Continue measurement series")), kLayer1);
        break;
      case 12:
        set(tarePrompt(), kLayer2);
        set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Remove sample")), kLayer1);
        break;
      case 15:
        set(work->isTareOnOff() ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Taring..."))
                                : Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Zeroing...")),
            kLayer1);
        break;
      case 16:
        set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Storage limit reached")), kLayer1);
        break;
      // The remaining states, such as 7, keep the text of layer 1.
      default:
        break;
    }
    return;
  }
  const auto procedure = balanceProcedureRunning("updateWorkCoachText");
  if (!procedure) return;
  // The interval is the plural number and replaces %n: with PublishInterval 5 the text says "Every
  // 5 second(s)". The settings are captured by value.
  const auto every = [settings](const char* text) {
    return QCoreApplication::translate(kContext, text, nullptr, static_cast<int>(settings->PublishInterval));
  };
  switch (state) {
    // The start hint needs continuous capture and publishing that is not blocked; otherwise layer
    // 1 is emptied, which also removes a text left by an earlier state.
    case 0:
      set(QString(), kLayer3);
      set(tarePrompt(), kLayer2);
      set(settings->continuousCapture() && !publishingBlocked()
              ? every(QT_TRANSLATE_N_NOOP("HMI::SCR_WeighingWorkPresenter_C",
                                          "Start continuous capture mode (Every %n second(s))"))
              : QString(),
          kLayer1);
      break;
    case 4:
    case 14:
      set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Publishing...")), kLayer3);
      break;
    case 11:
      set(QString(), kLayer3);
      // During a balance procedure the synchronised status takes over, and layer 1 is left alone.
      if (*procedure) {
        work->synchronizeStatus();
        return;
      }
      set(tarePrompt(), kLayer2);
      set(QString(), kLayer1);
      break;
    case 12:
      // The publishing text of the capture before lies above the prompt: it goes.
      set(QString(), kLayer3);
      set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Remove sample")), kLayer1);
      break;
    case 13:
      set(QString(), kLayer3);
      set(tarePrompt(), kLayer2);
      if (!publishingBlocked()) {
        set(every(QT_TRANSLATE_N_NOOP("HMI::SCR_WeighingWorkPresenter_C",
                                      "Continuous capture mode active (Every %n second(s))")),
            kLayer1);
      }
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- settings and results

void SCR_WeighingWorkPresenter_C::showContextualSetting() {
  // Shown on the stack, so that its sub-pages opened without it return to it.
  if (GUI_UserManagement_C::Instance()->canConfigureApplications()) Screens()->showScreen(kSettingsPage, true);
}

void SCR_WeighingWorkPresenter_C::showApplicationResult() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-----Weighing show application result.");
  showResultOrIdentifications(kResultPage);
}

// With a series on, seriesPage opens even without an active identification; with it off, at least
// one active entry is needed or no page opens.
void SCR_WeighingWorkPresenter_C::showResultOrIdentifications(int seriesPage) {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "showApplicationResult");
    return;
  }
  const auto settings = currentApplicationSettings("showApplicationResult");
  if (!settings) return;
  // Read into a local copy, so m_ids, from which the title was drawn, stays unchanged.
  BalanceBusiness::APP_AppIdentificationsData_ST ids{};
  (void)m_balanceAccess->getNextSampleIdInfo(ids);  // unread: no identification
  // Set before the check below, so the tab is selected even when no page opens.
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(kIdentificationTab);
  bool anyActive = false;
  for (const auto& entry : ids.entries) anyActive = anyActive || entry.active != 0;
  if (!settings->MeasurementSeriesOn && !anyActive) return;
  // Done before the page is shown, so that the values are in place when it opens.
  copyIdentificationValues(ids);
  Screens()->showScreen(settings->MeasurementSeriesOn ? seriesPage : kIdentificationPage, true);
}

}  // namespace HMI
