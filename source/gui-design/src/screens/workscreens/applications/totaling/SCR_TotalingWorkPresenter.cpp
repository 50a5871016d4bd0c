// Totaling's keys, work-flow flags, coaching texts, the running total in the title and
// the rows of its bars that differ from basic weighing's.

#include "screens/workscreens/applications/totaling/SCR_TotalingWorkPresenter.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Shows the totaling application's state and turns its keys into operations. getAppStateData
// copies state, sample count, total, identifications and settings into members, and the flag,
// coaching and title methods draw from those copies, so it has to run before them. Keys send
// operations through execute or open a page, without changing the copies themselves; the event
// UpdateMessage_E_Totaling starts the next updateAppState. Keys, events and states without a case
// here go straight to SCR_WorkPresenter_C, past SCR_WeighingWorkPresenter_C, which is called just
// for the centre buttons.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/totaling/SCR_TotalingWorkPresenter.cpp";
constexpr const char* kContext = "HMI::SCR_TotalingWorkPresenter_C";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint32_t kApplication = 19;
constexpr uint16_t kSettingsItem = 61103;
constexpr uint16_t kPresetTareItem = 61206;
constexpr int kPromptPage = 89;
constexpr int kResultPage = 102;
constexpr int kCompletePage = 109;
constexpr int kSettingsPage = 453;
constexpr int kIdentificationTab = 21;
constexpr int kCancelCaptureDelay = 2000;
// Two layers let the tare prompt stand beside the main prompt: layer 1 carries the state's text,
// layer 2 just the request for a tare container.
constexpr int kLayer1 = CoachingTextLayer_E_Application;
constexpr int kLayer2 = CoachingTextLayer_E_AutoTare;

enum Operation : uint32_t {
  kComplete = 33,
  kContinue = 36,
  kPause = 35,
};

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// Takes the line from the caller, because __LINE__ in here would log the same place for every
// refused key.
void Refused(int line, int key) {
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_WARN, "handleKeyEvent, key: %d refused: the user lacks the right", key);
}

}  // namespace

SCR_TotalingWorkPresenter_C::SCR_TotalingWorkPresenter_C(int page) : SCR_WeighingWorkPresenter_C(page, kApplication) {}

// ---------------------------------------------------------------- records

void SCR_TotalingWorkPresenter_C::getAppStateData() {
  // Both early returns come before any member is written, so the screen goes on showing the
  // previous state.
  if (m_balanceAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                      "getAppStateData");
    return;
  }
  if (!settingAccessReady("getAppStateData")) return;
  // Zeroed first: without a state model the state stays 0 with 0 samples, and the screen offers to
  // start totaling.
  BalanceBusiness::APP_TotalingStateData_ST totaling{};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel()) states->getTotalingProcessInfoData(totaling);
  // Cleared as a whole, so that fields totaling does not fill keep nothing from an earlier read.
  m_appState = {};
  m_appState.state = totaling.state;
  m_appState.sampleCount = totaling.sampleCount;
  m_sampleCount = totaling.sampleCount;
  // The size bounds the read in case the field has no terminator. A text of "12.5 g" becomes "Σ =
  // 12.5 g".
  m_total = QStringLiteral("\u03a3 = ") + SCR_BoundedText(totaling.totalText, sizeof totaling.totalText);
  m_ids = {};
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // without an application: no identification
  // updatePresetTareInfo reads into the same buffer. Without the clearing, a failed settings read
  // would leave preset tare bytes to be taken for settings.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *m_record);  // unreadable: all off
  m_settings = GeneralSetting::FromRecord(*m_record);
  // Totaling has no single mode: the business layer always runs a series.
  m_settings.MeasurementSeriesOn = true;
  data()->set_isCurrentApplicationSeriesOn(true);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "---------- totaling updateAppState=%d",
                    static_cast<int>(totaling.state));
}

// ---------------------------------------------------------------- keys and events

void SCR_TotalingWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  auto* users = GUI_UserManagement_C::Instance();
  switch (key) {
    case QML_KeyEvent_E_Start:
    case QML_KeyEvent_E_CancelCapture:
    case QML_KeyEvent_E_WorkActionBarRightAddButton:
      (void)handleApplicationKey(key);
      return;
    case QML_KeyEvent_E_WorkActionBarRightContinueButton:
      execute(kContinue, "handleContinueButton");
      return;
    case QML_KeyEvent_E_PauseApplication:
      execute(kPause, "handlePauseButton");
      return;
    case QML_KeyEvent_E_WorkActionBarLeftStopButton:
      // Without this right the series cannot be stopped from here. With it, a warning screen opens
      // and no operation is sent yet.
      if (!users->canExclueOverwriteResults()) {
        Refused(__LINE__, key);
        return;
      }
      SCR_MessagePresenter_C::Instance()->showTotalingSeriesStopWarning();
      return;
    case QML_KeyEvent_E_Complete:
      // Tested before the page opens, so that the completion page does not appear for an operation
      // that cannot be sent.
      if (m_balanceAccess == nullptr) {
        SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                          "handleCompleteButton");
        return;
      }
      // The page is requested before the operation is sent, so whatever the operation sets off
      // comes after that request.
      Screens()->showScreen(kCompletePage, true);
      execute(kComplete, "handleCompleteButton");
      return;
    case QML_KeyEvent_E_ContextualSetting:
    case QML_KeyEvent_E_TargetTol_ShortCut:
      if (!users->canConfigureApplications()) {
        Refused(__LINE__, key);
        return;
      }
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
    default:
      // Publish among them: totaling publishes nothing of its own.
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_TotalingWorkPresenter_C::handleCustomEvent(int type) {
  switch (type) {
    case UpdateMessage_E_SampleIdNeedPrompt:
      Screens()->showScreen(kPromptPage, true);
      return;
    case UpdateMessage_E_Totaling:
      updateAppState();
      return;
    default:
      SCR_WorkPresenter_C::handleCustomEvent(type);
      return;
  }
}

void SCR_TotalingWorkPresenter_C::showContextualSetting() {
  // Checks the right itself, for callers that do not come through handleKeyEvent; a refusal here
  // is silent.
  if (GUI_UserManagement_C::Instance()->canConfigureApplications()) Screens()->showScreen(kSettingsPage, true);
}

void SCR_TotalingWorkPresenter_C::showApplicationResult() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "----- totaling show application result.");
  // The tab and the identification values are put in place before the page opens. The values are
  // those of the last getAppStateData.
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(kIdentificationTab);
  copyIdentificationValues(m_ids);
  Screens()->showScreen(kResultPage, true);
}

// ---------------------------------------------------------------- work-flow flags

void SCR_TotalingWorkPresenter_C::updateWorkFlowStatus() {
  auto* work = data();
  work->setIsWorkflowStart(false);
  work->set_backWeighingDuringMeasurement(false);
  // The timer and the offer are reset on every pass, and states 7 and 15 start the timer anew.
  // Otherwise one started in state 7 could still fire after the state has moved on.
  m_cancelCaptureTimer.stop();
  m_isCancelCaptureOffered = false;
  // The second argument is true in states 3 and 7, the two that a capture can be in.
  captureAnswered(appState(), appState() == 3 || appState() == 7);
  // True means blocked. States that do not call this leave both flags as the previous state set
  // them.
  const auto inactive = [work](bool flyin, bool contextual) {
    work->set_isNeedInactiveFlyin(flyin);
    work->set_isNeedInactiveContextualsetting(contextual);
  };
  switch (appState()) {
    case 0:
      inactive(false, false);
      updateProfileTagData();
      work->set_isBusying(false);
      break;
    // These states block the side panels but leave the busy flag as it was.
    case 1:
    case 2:
    case 10:
      inactive(true, true);
      break;
    case 3:
      work->set_isBusying(true);
      break;
    case 6:
      inactive(true, true);
      // A procedure still running keeps the busy flag; coming from state 3 without one, the flag
      // goes from true to false here.
      if (!work->getProcedureState()) work->set_isBusying(false);
      break;
    case 7:
      m_isCancelCaptureOffered = true;
      inactive(true, true);
      work->set_isBusying(true);
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      break;
    case 9:
      inactive(false, true);
      work->set_isBusying(false);
      break;
    case 11:
      inactive(true, true);
      work->set_isBusying(false);
      break;
    case 12:
      work->set_isBusying(false);
      break;
    case 15:
      work->set_isBusying(false);
      // Starts the same timer as state 7, but the cancel offer stays false.
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      break;
    case 16:
      work->set_isNeedInactiveFlyin(true);
      work->set_isBusying(false);
      break;
    default:
      SCR_WorkPresenter_C::updateWorkFlowStatus();
      break;
  }
}

// ---------------------------------------------------------------- coaching texts

void SCR_TotalingWorkPresenter_C::updateWorkCoachText() {
  auto* work = data();
  // Layer 2 is cleared in every state, so a tare prompt does not outlive states 6, 11 and 12.
  // Layer 1 is not cleared, so a state without a case, such as 3 or 7, keeps the last text.
  work->setCoachingText(QString(), kLayer2);
  switch (appState()) {
    case 0:
      work->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_TotalingWorkPresenter_C", "Start totaling")),
                            kLayer1);
      break;
    case 6:
    case 11:
    case 12: {
      work->setCoachingText(
          autoTarePending() ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_TotalingWorkPresenter_C", "Place tare container"))
                            : QString(),
          kLayer2);
      // Just the source text is chosen here; translation follows below, and %1 is filled after it
      // so that a translation may place the number freely.
      const char* text = m_settings.automaticCapture()
                             ? QT_TRANSLATE_NOOP("HMI::SCR_TotalingWorkPresenter_C", "Place sample %1 to add result")
                             : QT_TRANSLATE_NOOP("HMI::SCR_TotalingWorkPresenter_C", "Place sample %1 and add result");
      // The count covers samples already added, so the prompt names the next one: 3 added gives
      // "Place sample 4". The sum is formed as int and does not wrap at 65535.
      work->setCoachingText(Translate(text).arg(static_cast<int>(m_sampleCount) + 1), kLayer1);
      break;
    }
    case 9:
      work->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_TotalingWorkPresenter_C", "Continue totaling")),
                            kLayer1);
      break;
    case 15:
      work->setCoachingText(work->isTareOnOff()
                                ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_TotalingWorkPresenter_C", "Taring..."))
                                : Translate(QT_TRANSLATE_NOOP("HMI::SCR_TotalingWorkPresenter_C", "Zeroing...")),
                            kLayer1);
      break;
    case 16:
      work->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_TotalingWorkPresenter_C", "Storage limit reached")),
                            kLayer1);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- title bar

void SCR_TotalingWorkPresenter_C::updateWorkTitle() {
  const auto procedure = balanceProcedureRunning("updateWorkTitle");
  // An empty result means the procedure state could not be told; the title then stays as it is.
  if (!procedure) return;
  auto* work = data();
  const uint32_t state = appState();
  SCR_WorkTitleCenterInfo_ST item;
  // Asks for at most one item. With none, the total takes the centre alone; otherwise the item
  // goes left and the total right.
  if (shownItems(&item, 1, false) == 0) {
    work->set_workTitleCenterType(Work_Title_Center_WeightOnly_ValueRight);
    work->set_workTitleCenterLabel(QString());
    work->set_workTitleCenterValue(m_total);
    work->set_workTitleCenterCurrentState(State_AN);
    return;
  }
  const bool busy = *procedure || state == 7 || state == 15;
  // State_AE needs all of these: not a counter, no procedure, a state other than 7 and 15, and
  // m_oneSecondReached. In state 6 such an item gets State_AE, in state 7 State_AN.
  const int itemState = item.counter ? State_AN : busy || !m_oneSecondReached ? State_AN : State_AE;
  work->set_workTitleCenterType(Work_Title_Center_LeftRightLableValue);
  work->set_workTitleLeftLabel(item.label);
  work->set_workTitleLeftValue(item.value);
  work->set_workTitleLeftValueNotDefine(item.valueNotDefined);
  work->set_workTitleCenterLeftKeyEvent(item.keyEvent);
  work->set_workTitleCenterLeftCurrentState(itemState);
  // Left empty because m_total already starts with its own "Σ = ".
  work->set_workTitleRightLabel(QString());
  work->set_workTitleRightValue(m_total);
  work->set_workTitleCenterRightCurrentState(State_AN);
  work->set_workTitleRightValueAlignmentRight(true);
  work->set_workTitleRightValueNotDefine(false);
}

void SCR_TotalingWorkPresenter_C::updateWorkTitleLeftButton() {
  showTitleLeftButton(QStringLiteral("qrc:///icons/totaling_header"), SCR_TitleButtonStateOthersBlocked(appState()));
}

void SCR_TotalingWorkPresenter_C::updateWorkTitleRightButton() {
  // After getAppStateData the series flag is always true, so the button takes its series form
  // whatever the stored setting says.
  showTitleRightButton(m_settings.MeasurementSeriesOn, m_ids, SCR_TitleButtonStateOthersBlocked(appState()));
}

// ---------------------------------------------------------------- action bar

void SCR_TotalingWorkPresenter_C::updateActionBarCenterButton() {
  // A sample being taken keeps the centre it had.
  if (appState() == 3) return;
  SCR_WeighingWorkPresenter_C::updateActionBarCenterButton();
}

// Overwrites m_record; the general settings have been parsed into m_settings by getAppStateData
// and are not read from the buffer again.
void SCR_TotalingWorkPresenter_C::updatePresetTareInfo() { readPresetTare(kPresetTareItem, *m_record); }

}  // namespace HMI
