// Check weighing's keys, work-flow flags, tolerance display, coaching texts and the rows
// of its title and action bars that differ from basic weighing's.

#include "screens/workscreens/applications/checkweighing/SCR_CheckWeighingWorkPresenter.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Runs the check weighing screen from two inputs. getAppStateData copies the application's state,
// identifications and settings into members, and the update methods turn these into work-flow
// flags, coaching texts and bar buttons. Each readable weight goes through updateWeightValue,
// which keeps the threshold flag and the last shown tolerance result, then picks a text. Both
// paths write the application coaching layer, and m_reachThreshold decides whether the tolerance
// text or the state's text may use it. Opening a settings page or reading a preset tare forgets
// the last result, so the next weight over the threshold sets the icon again.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/checkweighing/SCR_CheckWeighingWorkPresenter.cpp";
constexpr const char* kContext = "HMI::SCR_CheckWeighingWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint32_t kApplication = 11;
constexpr uint16_t kSettingsItem = 61100;
constexpr uint16_t kPresetTareItem = 61201;
constexpr int kSettingsPage = 435;
constexpr int kTargetTolerancePage = 437;
constexpr int kResultPage = 100;
// Compared with toleranceData1. The case 2 in the tolerance switch belongs to toleranceData2, a
// different field with its own numbering.
constexpr int kAtTarget = 2;  // QML_WeighingAidResult_E_Yes_At_Target
// Each layer holds its own text, so clearing one leaves the others standing. In this presenter the
// application layer carries step and tolerance texts, the auto-tare layer the container prompt and
// the hint layer "Publishing...".
constexpr int kLayer0 = CoachingTextLayer_E_Base;
constexpr int kLayer1 = CoachingTextLayer_E_Application;
constexpr int kLayer2 = CoachingTextLayer_E_AutoTare;
constexpr int kLayer3 = CoachingTextLayer_E_Hint;

// Looks the text up in kContext at the time of the call. The literals are wrapped in
// QT_TRANSLATE_NOOP with the context spelled out, because Qt's extraction tool reads source text
// and cannot follow a variable. The two context strings must stay equal, or the lookup finds
// nothing and returns the English source.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

bool In(uint32_t state, std::initializer_list<uint32_t> states) {
  for (const uint32_t s : states) {
    if (s == state) return true;
  }
  return false;
}

void NullBalance(int line, const char* function) { SCR_LogNoBalanceAccess(kSrc, line, function); }

void Refused(int line, int key) { SCR_LogRefusedKey(kSrc, line, key); }

// False covers both a missing weight model and a model that delivers no weight, so callers use the
// record only after true.
bool ReadWeight(BalanceBusiness::APP_WeighingInfo_ST& record) {
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  return weights != nullptr && weights->GetCurrentWeight(record);
}

}  // namespace

// The threshold flag exists twice, here and in the screen data. The constructor writes the
// member's initial false over whatever the screen data held before.
SCR_CheckWeighingWorkPresenter_C::SCR_CheckWeighingWorkPresenter_C(int page)
    : SCR_WeighingWorkPresenter_C(page, kApplication) {
  data()->set_isReachThreshold(m_reachThreshold);
}

// Takes back the base layer's text and the threshold flag. The screen data is written here, so it
// has to outlive the presenter.
SCR_CheckWeighingWorkPresenter_C::~SCR_CheckWeighingWorkPresenter_C() {
  m_reachThreshold = false;
  data()->setCoachingText(QString(), kLayer0);
  data()->set_isReachThreshold(false);
}

// ---------------------------------------------------------------- life cycle

void SCR_CheckWeighingWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  initCheckWeighingStatus();
  auto* work = data();
  work->set_isReachThreshold(m_reachThreshold);
  // m_settings is filled by getAppStateData, so the recall flag is only as recent as that method's
  // last run.
  work->set_isRecallOn(m_settings.RecallWeightOn);
  work->set_backWeighingDiffValueCalculated(false);
  if (m_balanceAccess == nullptr) NullBalance(__LINE__, "initializeData");
}

void SCR_CheckWeighingWorkPresenter_C::getAppStateData() {
  // Zeroed before the model is asked, so a missing state model leaves an empty state and not the
  // previous one. This happens ahead of the access test: without balance access the state is still
  // renewed, while identifications and settings keep their old values.
  m_appState = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getCheckWeightingProcessInfoData(m_appState);
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "getAppStateData");
    return;
  }
  m_ids = {};
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // without an application: no identification
  if (!settingAccessReady("getAppStateData")) return;
  // The record is a reused buffer that updatePresetTareInfo also fills. Old bytes must go first,
  // or a failed read would decode another item's data as settings.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *m_record);  // unreadable: all off
  m_settings = GeneralSetting::FromRecord(*m_record);
  // Taken from the same bytes through a second view, so it has to be read before the buffer is
  // used again. It decides whether state 12 of a series asks to remove the sample.
  m_statisticsOn = SCR_RecordView<BalanceBusiness::APP_GeneralSetting_ST>(*m_record).statisticsOn != 0;
  auto* work = data();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "SCR_CheckWeighingWorkPresenter_C::getAppStateData state: %d, automaticTare: %d, getNetStatus: %d, "
                    "isSeriesOn: %d, m_isPublishEnable: %d, statetemp: %d, m_reachThreshold: %d",
                    static_cast<int>(appState()), m_settings.AutomaticTareOnOff ? 1 : 0, work->getNetStatus() ? 1 : 0,
                    m_settings.MeasurementSeriesOn ? 1 : 0, m_isSinglePublishEnabled ? 1 : 0, autoTarePending() ? 1 : 0,
                    m_reachThreshold ? 1 : 0);
  work->set_isCurrentApplicationSeriesOn(m_settings.MeasurementSeriesOn);
}

// ---------------------------------------------------------------- keys and events

void SCR_CheckWeighingWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_ContextualSetting:
      // showContextualSetting makes the same check without a log entry; testing here as well
      // records the refused key.
      if (!GUI_UserManagement_C::Instance()->canConfigureApplications()) {
        Refused(__LINE__, key);
        return;
      }
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
    case QML_KeyEvent_E_TargetTol_ShortCut:
      // The base would open the editor for anyone.
      if (!GUI_UserManagement_C::Instance()->canConfigureApplications()) {
        Refused(__LINE__, key);
        return;
      }
      showTargetToleranceSetting();
      return;
    case QML_KeyEvent_E_Complete:
      // Neither the complete screen nor the event without the application's access.
      if (m_balanceAccess == nullptr) {
        NullBalance(__LINE__, "handleCompleteButton");
        return;
      }
      (void)handleApplicationKey(key);
      // The result is dropped on purpose of the flow above: a Complete key that the application
      // does not take ends here and is not passed to the base, unlike the default case.
      return;
    default:
      // The base sees only those keys that handleApplicationKey reports as not taken.
      if (!handleApplicationKey(key)) SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_CheckWeighingWorkPresenter_C::handleCustomEvent(int type) {
  if (type == UpdateMessage_E_CheckWeighing) {
    updateAppState();
    return;
  }
  SCR_WorkPresenter_C::handleCustomEvent(type);
}

// Icon and remembered result are reset together before the page opens. If only the icon were
// reset, an equal result after the return would count as unchanged and the icon would stay in its
// initial status.
void SCR_CheckWeighingWorkPresenter_C::showTargetToleranceSetting() {
  data()->initOutofCheckWeighingRangeStatus();
  initCheckWeighingStatus();
  Screens()->showScreen(kTargetTolerancePage, true);
}

void SCR_CheckWeighingWorkPresenter_C::showContextualSetting() {
  if (!GUI_UserManagement_C::Instance()->canConfigureApplications()) return;
  data()->initOutofCheckWeighingRangeStatus();
  initCheckWeighingStatus();
  Screens()->showScreen(kSettingsPage, true);
}

void SCR_CheckWeighingWorkPresenter_C::showApplicationResult() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-----check weighing show application result.");
  showResultOrIdentifications(kResultPage);
}

// ---------------------------------------------------------------- work-flow flags

void SCR_CheckWeighingWorkPresenter_C::updateWorkFlowStatus() {
  // Read once, so the merged state and the busy test rest on the same value. State 4 is passed on
  // as 4 with the busy argument true; state 5 is passed on as 6 with it false.
  const uint32_t state = appState();
  // 5 stands for a series waiting for a sample, as 6.
  applyWorkFlowState(state == 5 ? 6 : state, state == 3 || state == 4 || state == 7, kApplication,
                     m_settings.MeasurementSeriesOn);
  // Has to follow applyWorkFlowState, so that these two values stand last for state 17, whatever
  // the common rule has set.
  if (state == 17) {
    data()->set_isNeedInactiveFlyin(false);
    data()->set_isNeedInactiveContextualsetting(false);
  }
}

// ---------------------------------------------------------------- the tolerance display

void SCR_CheckWeighingWorkPresenter_C::updateWeightValue() {
  BalanceBusiness::APP_WeighingInfo_ST record;
  // Without a record the method leaves before the base's display too, so flag, icon and texts stay
  // as the last readable weight left them.
  if (!ReadWeight(record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", "updateWeightValue");
    return;
  }
  auto* work = data();
  const bool reached = record.toleranceDisplay != 0;
  const int result = static_cast<int>(record.toleranceData2);
  // Crossing the threshold in either direction forgets the shown result. If result 2 was on
  // display, the weight drops below and comes back with 2 again, the stored -1 differs from 2 and
  // the icon is set anew.
  if (reached != m_reachThreshold) {
    m_reachThreshold = reached;
    work->set_isReachThreshold(reached);
    m_toleranceResult = -1;
  }
  // Only a changed result touches the icon: the display runs on every weight.
  if (reached && result != m_toleranceResult) {
    // Starting from -1, the results 1, 1, 2 over the threshold reach this line for the first and
    // third weight only.
    work->setOutofCheckWeighingRangeStatus(result);
    m_toleranceResult = result;
  } else if (!reached) {
    work->initOutofCheckWeighingRangeStatus();
  }
  // Reads m_reachThreshold, so it must come after the flag has been brought up to date for this
  // weight.
  setCoatchText_CheckWeighing(record);
  SCR_WorkPresenter_C::updateWeightValue();
}

// Chooses the application layer's text for one weight. Over the threshold the text follows the
// tolerance result; below it the state's own text is restored through updateWorkCoachText.
void SCR_CheckWeighingWorkPresenter_C::setCoatchText_CheckWeighing(const BalanceBusiness::APP_WeighingInfo_ST& record) {
  if (!m_reachThreshold) {
    updateWorkCoachText();
    return;
  }
  // In a series these states show "Start measurement series", "Continue measurement series" and
  // "Storage limit reached". Without this return the next weight over the threshold would replace
  // them with a tolerance text.
  if (m_settings.MeasurementSeriesOn && In(appState(), {0, 9, 16})) return;
  auto* work = data();
  switch (record.toleranceData2) {
    case 0: {
      // The record's own status: the value panel shows the one before until the base's
      // display has run.
      const int panel = SCR_ValuePanelStatus(record.weightStatus);
      // Result 0 has two outcomes: with underload or overload the layer is emptied, with any other
      // panel status it reads "Value status undefined".
      const bool outOfRange = panel == WeightStates_E_Underload || panel == WeightStates_E_Overload;
      work->setCoachingText(
          outOfRange ? QString()
                     : Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Value status undefined")),
          kLayer1);
      break;
    }
    case 1:
      work->setCoachingText(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Value below tolerance")), kLayer1);
      break;
    case 2:
      // Result 2 is split by toleranceData1. With 2 there the fixed text "Value in tolerance"
      // appears; with another value, such as 1, the screen data builds a difference text from the
      // weighing range.
      if (static_cast<int>(record.toleranceData1) == kAtTarget) {
        work->setCoachingText(
            Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Value in tolerance")), kLayer1);
      } else {
        work->setCoachingText(work->getCheckWeighing_ValueInTolerance_DifferenceValue(1, record.weighingRange),
                              kLayer1);
      }
      break;
    case 3:
      work->setCoachingText(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Value above tolerance")), kLayer1);
      break;
    // A result outside 0 to 3 keeps the text already shown, although updateWeightValue has handed
    // the same number to the icon.
    default:
      break;
  }
}

// ---------------------------------------------------------------- coaching texts

void SCR_CheckWeighingWorkPresenter_C::initCoachTextInfo() {
  // The hint layer is not in the list. It is emptied by updateWorkCoachText in states 0 and 11 of
  // single weighing.
  for (const int layer : {kLayer1, kLayer0, kLayer2}) data()->setCoachingText(QString(), layer);
}

// True when the weight must not be commented on: a record that fails its checksum, leveling
// hardware error state 3 or a critical error. A null record skips only the checksum, so device
// errors still count without a weight. The balance access is used untested, so a caller has to
// check it first, as updateWorkCoachText does.
bool SCR_CheckWeighingWorkPresenter_C::isShowDashLine(const BalanceBusiness::APP_WeighingInfo_ST* record) {
  if (record != nullptr && !VerifyWeightInformationChecksum(*record)) return true;
  return GetLevelingHardwareErrorState() == 3 || m_balanceAccess->IsCriticalErrorOccured();
}

void SCR_CheckWeighingWorkPresenter_C::updateWorkCoachText() {
  // Everything runs on the GUI thread: a weight's refresh and a state's refresh cannot
  // interleave, and a lock here would only deadlock a re-entrant call.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "updateWorkCoachText");
    return;
  }
  const auto settings = currentApplicationSettings("updateWorkCoachText");
  if (!settings) return;
  BalanceBusiness::APP_WeighingInfo_ST record;
  const bool weighed = ReadWeight(record);
  if (isShowDashLine(weighed ? &record : nullptr)) {
    initCoachTextInfo();
    return;
  }
  auto* work = data();
  const auto set = [work](const QString& text, int layer) { work->setCoachingText(text, layer); };
  // Also removes an old prompt, because the layer is written with an empty text when no automatic
  // tare is pending.
  const auto tarePrompt = [&set] {
    set(autoTarePending()
            ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Place tare container"))
            : QString(),
        kLayer2);
  };
  const uint32_t state = appState();
  if (!settings->MeasurementSeriesOn) {
    const auto procedure = balanceProcedureRunning("updateWorkCoachText");
    // Tests whether there is an answer at all, not whether a procedure runs; the answer itself is
    // read as *procedure in state 11. Without one the texts stay unchanged.
    if (!procedure) return;
    switch (state) {
      case 0:
        set(QString(), kLayer3);
        tarePrompt();
        // Over the threshold this layer holds the tolerance text that setCoatchText_CheckWeighing
        // wrote, so it is emptied only below the threshold.
        if (!m_reachThreshold) set(QString(), kLayer1);
        break;
      case 4:
        set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Publishing...")), kLayer3);
        break;
      case 11:
        set(QString(), kLayer3);
        // While a balance procedure runs, the tare prompt and the application text are left alone
        // and only the status is synchronized.
        if (*procedure) {
          work->synchronizeStatus();
          break;
        }
        tarePrompt();
        if (!m_reachThreshold) set(QString(), kLayer1);
        break;
      case 12:
        set(QString(), kLayer1);
        break;
      default:
        break;
    }
    return;
  }
  const bool automatic = settings->automaticCapture();
  const bool next = m_appState.sampleCount != 0;
  // Capture mode picks the ending and the sample count picks "next". Automatic capture with two
  // samples gives "Place next sample to add result"; manual capture with none gives "Place sample
  // and add result".
  const auto addText = [automatic, next] {
    if (automatic) {
      return Translate(
          next ? QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Place next sample to add result")
               : QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Place sample to add result"));
    }
    return Translate(
        next ? QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Place next sample and add result")
             : QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Place sample and add result"));
  };
  switch (state) {
    case 0:
      // Clearing comes first because it empties the application layer as well; in the opposite
      // order the new text would vanish at once.
      initCoachTextInfo();
      set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Start measurement series")), kLayer1);
      break;
    case 6: {
      // A manual series past its first sample keeps the tolerance text of the weight.
      const bool keepTolerance = !automatic && next && m_reachThreshold;
      set(QString(), kLayer0);
      tarePrompt();
      // Manual capture with three samples and the threshold reached leaves the tolerance text in
      // place. With no sample yet, or with automatic capture, the prompt replaces it.
      if (!keepTolerance) set(addText(), kLayer1);
      break;
    }
    // This state uses the wording without "next" whatever the sample count is.
    case 8:
      set(Translate(automatic
                        ? QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Place sample to add result")
                        : QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Place sample and add result")),
          kLayer1);
      break;
    case 9:
      initCoachTextInfo();
      set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Continue measurement series")),
          kLayer1);
      break;
    case 11:
      tarePrompt();
      set(addText(), kLayer1);
      break;
    // With statistics off the layer is emptied, so the previous add prompt does not stay on
    // screen.
    case 12:
      tarePrompt();
      set(m_statisticsOn ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Remove sample"))
                         : QString(),
          kLayer1);
      break;
    case 15:
      initCoachTextInfo();
      set(work->isTareOnOff() ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Taring..."))
                              : Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Zeroing...")),
          kLayer1);
      break;
    case 16:
      initCoachTextInfo();
      set(Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Storage limit reached")), kLayer1);
      break;
    default:
      break;
  }
}

// The settings read serves only as a gate here: if it fails, nothing changes. The decision itself
// uses m_settings.
void SCR_CheckWeighingWorkPresenter_C::updateAutoTareState() {
  if (!currentApplicationSettings("updateAutoTareState")) return;
  // A series that has not started shows only its start text, and updateWorkCoachText has cleared
  // the tare layer for it.
  if (m_settings.MeasurementSeriesOn && appState() == 0) return;
  showApplicationAutoTareState(
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingWorkPresenter_C", "Place tare container")));
}

// Overwrites the shared record with the preset tare item, so settings must not be decoded from it
// afterwards without a new read. Forgetting the last result makes the next weight over the
// threshold set the icon again.
void SCR_CheckWeighingWorkPresenter_C::updatePresetTareInfo() {
  readPresetTare(kPresetTareItem, *m_record);
  initCheckWeighingStatus();
}

// ---------------------------------------------------------------- title bar

void SCR_CheckWeighingWorkPresenter_C::updateWorkTitleLeftButton() {
  showTitleLeftButton(QStringLiteral("qrc:///icons/check_weighing_header"), titleButtonState());
}

void SCR_CheckWeighingWorkPresenter_C::updateWorkTitleStateAfterPublish() {
  constexpr int kSampleEntry = 3;
  // An active entry keeps the left centre field in its present state after publishing; the right
  // one goes back to 0 in either case.
  if (m_ids.entries[kSampleEntry].active == 0) data()->set_workTitleCenterLeftCurrentState(0);
  data()->set_workTitleCenterRightCurrentState(0);
}

// ---------------------------------------------------------------- action bar

void SCR_CheckWeighingWorkPresenter_C::updateActionBarLeftButton() {
  const uint32_t state = appState();
  if (m_settings.MeasurementSeriesOn && state == 9) {
    // The paused series' menu stays open while a balance procedure runs.
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
    updateWeighingActionBarLeftButtonState(State_AE, true);
    return;
  }
  // Only a series shows state 5 as 6; a single weighing passes 5 on unchanged.
  showActionBarLeftButton(m_settings.MeasurementSeriesOn && state == 5 ? 6 : state);
}

void SCR_CheckWeighingWorkPresenter_C::updateActionBarRightButton() {
  const uint32_t state = appState();
  const bool series = m_settings.MeasurementSeriesOn;
  // Used for the log entry alone. A missing answer is logged as 0 and does not stop the button
  // update, in contrast to the centre buttons.
  const auto procedure = balanceProcedureRunning("updateActionBarRightButton");
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "SCR_CheckWeighingWorkPresenter_C::updateActionBarRightButton state: %d, automaticTare: %d, "
                    "getNetStatus: %d, tare_state: %d, hasBalanceProcedure: %d, isSeriesOn: %d, m_isPublishEnable: %d",
                    static_cast<int>(state), m_settings.AutomaticTareOnOff ? 1 : 0, data()->getNetStatus() ? 1 : 0,
                    autoTarePending() ? 1 : 0, procedure.value_or(false) ? 1 : 0, series ? 1 : 0,
                    m_isSinglePublishEnabled ? 1 : 0);
  // A series maps 5 to 8 here, not to 6 as for the left button. In single weighing 11 is shown as
  // 0, and 12 calls nothing, so the button drawn before remains.
  if (series) {
    showActionBarRightButton(state == 5 ? 8 : state);
  } else if (state == 11) {
    showActionBarRightButton(0);  // one rule for the ready states, the tare block included
  } else if (state != 12) {
    showActionBarRightButton(state);
  }
}

void SCR_CheckWeighingWorkPresenter_C::updateActionBarRightButtonState() {
  // Without a right button there is no state to set, and a procedure state above 1 leaves the
  // present one untouched; 0 and 1 go on to the device rule.
  if (m_rightIconType == ActionBarBilateral_None || m_procedureState > 1) return;
  applyRightButtonDeviceRule(appState(), {5, 12});
}

void SCR_CheckWeighingWorkPresenter_C::updateActionBarCenterButton() {
  const uint32_t state = appState();
  // Has to come before the clearing: without an answer the method leaves and the existing centre
  // buttons stay.
  if (!balanceProcedureRunning("updateActionBarCenterButton")) return;
  clearWeighingActionBarCenterButtons();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarCenterButton,%d", static_cast<int>(state));
  if (m_settings.MeasurementSeriesOn) {
    if (In(state, {1, 2, 3, 17})) return;  // the emptied centre
    // False from the series builder means it has no buttons for this state, and the ordinary ones
    // are shown instead.
    if (!showSeriesCenterButtons(state == 5 ? 6 : state)) updateWorkActionBarCenterButton();
    return;
  }
  if (In(state, {3, 4, 15})) {
    disableWeighingActionBarCenterButtons();
  } else {
    updateWorkActionBarCenterButton();
  }
}

}  // namespace HMI
