/*
 * Drives the external adjustment's work screen from two inputs: the application state record, read
 * at each refresh, and the load-cell record, whose progress step, request state and weight state
 * refine the running state. A refresh redraws title, flow flag, value panel, coaching and buttons
 * in turn, or hands over to the result page once the state is finished. The selected test weight
 * is cached as list, name, nominal text and single flag, which the title, coaching and Start
 * button share. Start and cancel go to the business layer, and the flow flag decides how the home
 * key, the Start button and the weight display behave.
 */
#include "screens/workscreens/adjustments/SCR_ExternalAdjustmentTestWorkPresenter.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/adjustments/SCR_ExternalAdjustmentTestWorkPresenter.cpp";
// Must equal the context literal in the QT_TRANSLATE_NOOP macros below, since Qt looks a text up
// by its context. With a mismatch the untranslated source text would appear.
constexpr const char* kContext = "HMI::SCR_ExternalAdjustmentTestWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr auto kApplication = BalanceBusiness::APP_TYPE_EXTERNAL_ADJUSTMENT;
constexpr auto kStart = static_cast<BalanceBusiness::APP_OperationEvent_E>(13);
constexpr auto kCancel = static_cast<BalanceBusiness::APP_OperationEvent_E>(2);

constexpr int kResultPage = 158;
constexpr int kSettingsPage = 169;
constexpr int kSelectionPage = 170;

constexpr uint32_t kIdle = 0;
constexpr uint32_t kEmptyPan = 1;
constexpr uint32_t kStarted = 4;
constexpr uint32_t kRunning = 5;
// Neither idle nor part of the work flow: updateWorkFlowStatus clears the flow flag in this state,
// yet updateWeightValue treats it like the busy states.
constexpr uint32_t kZeroing = 8;
constexpr uint32_t kFinished = 12;

// In milliseconds, so two seconds; the timer is started with it in state 8.
constexpr int kCancelCaptureDelay = 2000;
// The due test weight's name as the business layer copies it.
constexpr size_t kNameSize = 89;

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }
// A text marked with its disambiguation (QT_TRANSLATE_NOOP3).
struct Marked {
  // QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, which initializes this
  // struct and thereby selects the second Translate overload.
  const char* source;
  const char* comment;
};
// The comment is part of the lookup key, so leaving it out would miss the translation stored under
// it.
QString Translate(Marked text) { return QCoreApplication::translate(kContext, text.source, text.comment); }
// This text and the next two are used by both updateWorkCoachText and updateAdjustmentState.
// Keeping each in one function makes both paths show the same wording.
QString ShowResultText() {
  return Translate(QT_TRANSLATE_NOOP3("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C",
                                      "Empty weighing pan to show result", "Belsora"));
}
QString AdjustingText() {
  return Translate(
      QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C", "Adjustment ongoing, please wait..."));
}
QString StabilityText() {
  return Translate(QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C", "Waiting for stable weight..."));
}
bool NoWeight(uint32_t status) { return status >= 1 && status <= 4; }
// Bounded by the field size, because a text that fills its array may have no terminator.
QString Field(const char* text, size_t size) { return QString::fromUtf8(text, static_cast<int>(strnlen(text, size))); }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
bool MayConfigure() { return GUI_UserManagement_C::Instance()->canConfigureQualityManagement(); }
// An empty path means that no settings mark is shown to a user without the right.
QString SettingsIcon() {
  return MayConfigure() ? GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header")) : QString();
}

}  // namespace

SCR_ExternalAdjustmentTestWorkPresenter_C::SCR_ExternalAdjustmentTestWorkPresenter_C(int page)
    : SCR_AdjustmentWorkPresenter_C(page) {}

SCR_ExternalAdjustmentTestWorkPresenter_C::~SCR_ExternalAdjustmentTestWorkPresenter_C() = default;

void SCR_ExternalAdjustmentTestWorkPresenter_C::initializeData() {
  SCR_AdjustmentWorkPresenter_C::initializeData();
  // In these states any step values are left over from an earlier run and would select the wrong
  // coaching and buttons. When the screen is opened in state 5 they are kept, as they describe the
  // procedure in progress.
  if (state() == kIdle || state() == kEmptyPan || state() == kStarted) {
    m_progressStep = 0;
    m_extLoadState = 0;
    m_extLoadRequState = 0;
  }
  getCurrentTestWeightAndUnit();
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::setupScreen() { SCR_AdjustmentWorkPresenter_C::setupScreen(); }

QString SCR_ExternalAdjustmentTestWorkPresenter_C::placeText() const {
  return m_IsSampleTestWeight ? Translate(QT_TRANSLATE_NOOP3("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C",
                                                             "Place test weight", "Belsora"))
                              : Translate(QT_TRANSLATE_NOOP3("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C",
                                                             "Place test weights", "Belsora"));
}

// ---------------------------------------------------------------- the test weight

void SCR_ExternalAdjustmentTestWorkPresenter_C::reloadTestWeights() {
  // Cleared before the access check, so that a missing balance access leaves an empty list, which
  // the idle screen shows as no suitable test weight, and not an outdated one.
  m_testWeights.clear();
  if (!balanceAccessReady("reloadTestWeights")) return;
  (void)m_balanceAccess->GetAdjustmentTestWeights(m_testWeights);  // without the application: none
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::getCurrentTestWeightAndUnit() {
  // With nothing selected the flag stays true, and the singular texts and the single-weight icon
  // are used.
  m_IsSampleTestWeight = true;
  reloadTestWeights();
  // A weight no longer selected leaves no name behind.
  m_testWeightName.clear();
  m_nominalText.clear();
  for (const auto& weight : m_testWeights) {
    // The first selected entry wins; later ones are not looked at because of the break below.
    // Example: with selected flags 0, 1, 1 the second entry supplies the name, nominal text and
    // single flag.
    if (weight.selected == 0) continue;
    m_IsSampleTestWeight = weight.single != 0;
    m_testWeightName = Field(weight.name, sizeof weight.name);
    // The temporary UTF-8 array lives until the end of this statement, so the pointer passed in
    // stays valid during the call.
    m_nominalText = GUI_ScreenUtility_C::convertNominalWeightUnitToString(
        Field(weight.nominal, sizeof weight.nominal).toUtf8().constData(),
        static_cast<Utilities::WP_UNIT_tUnit>(weight.unit));
    break;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "getCurrentTestWeightAndUnit, size: %d, m_IsSampleTestWeight: %d",
                    static_cast<int>(m_testWeights.size()), m_IsSampleTestWeight ? 1 : 0);
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::getExternalAdjTestWeightsInfo() {
  getAppStateData();
  m_testWeightName.clear();
  m_IsSampleTestWeight = true;
  getCurrentTestWeightAndUnit();
}

// ---------------------------------------------------------------- update cycle

void SCR_ExternalAdjustmentTestWorkPresenter_C::getAppStateData() {
  // Reset first, so that a missing model leaves state 0 and the screen behaves as idle instead of
  // repeating the last state.
  m_state = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getExternalAdjustmentStateData(m_state);
  (void)settingAccessReady("getAppStateData");
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateAppState() { refresh(false); }

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateAppStateDuringProcess() { refresh(true); }

void SCR_ExternalAdjustmentTestWorkPresenter_C::refresh(bool duringProcess) {
  getAppStateData();
  // Called on each refresh, also when not finished, so the base gets both values of the condition.
  // The result page is opened through the callback and not directly from here.
  handOverResult(state() == kFinished, duringProcess, [this] { showResult(); });
  // The handover has dealt with the finished state; redrawing would put work-screen content over
  // it.
  if (state() == kFinished) return;
  updateWorkTitle();
  // Runs before the coaching and the action bar for two reasons. In states 1 and 4 it reloads the
  // test weight that the coaching reads, and in idle it clears the flow flag, without which
  // updateActionBarRightButtonState would return early and skip the weight status rule.
  updateWorkFlowStatus();
  updateWorkValuePanel();
  updateStatusNotification();
  updateWorkCoachText();
  setWorkActionBarStatus();
  updateWorkTitleLeftButton();
  updateWorkTitleRightButton();
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::showResult() {
  // Cleared before leaving, because while the flag is set the home key brings up the ongoing-test
  // message.
  data()->setIsWorkflowStart(false);
  Screens()->showScreen(kResultPage, true);
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateWorkTitle() {
  auto* work = data();
  // No weight is being used in these two states, so the centre of the title stays empty. The other
  // states show the name and nominal value last cached by getCurrentTestWeightAndUnit.
  if (state() == kIdle || state() == kZeroing) {
    work->set_workTitleCenterType(Work_Title_Center_Empty);
    work->set_workTitleLeftButtonBottomIcon(SettingsIcon());
    return;
  }
  work->set_workTitleCenterType(Work_Title_Center_TextLeft_IconRight_2);
  work->set_workTitleLeftLabel(QString());
  work->set_workTitleLeftValue(
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C", "Adjustment weight")));
  work->set_workTitleRightLabel(m_testWeightName);
  work->set_workTitleTestWeightValue(m_nominalText);
  work->set_workTitleButtonIcon(GUI_ScreenManager_C::getIconImagePath(
      m_IsSampleTestWeight ? QStringLiteral("weight_generic_header") : QStringLiteral("weight_combined_header")));
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateWorkTitleLeftButton() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "=========================== updateWorkTitleLeftButton state=%d",
                    static_cast<int>(state()));
  updateAdjustmentTitleLeftButton(QStringLiteral("weight_adjustment_external_header"));
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::showContextualSetting() {
  // Without the right the tap is ignored, with no message.
  if (MayConfigure()) Screens()->showScreen(kSettingsPage, true);
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateWorkCoachText() {
  auto* work = data();
  // Checked before the state, so these weight statuses blank the application layer whatever the
  // procedure is doing. The base layer is not touched.
  if (NoWeight(m_weightStatus)) {
    work->setCoachingText(QString(), CoachingTextLayer_E_Application);
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateWorkCoachText, state:%d", static_cast<int>(state()));
  switch (state()) {
    case kIdle:
      // Must come before the test for a single weight: for an empty list that flag has its default
      // of true and would ask the user to prepare a weight that does not exist.
      if (m_testWeights.empty()) {
        work->setCoachingText(Translate(QT_TRANSLATE_NOOP3("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C",
                                                           "No suitable test weight available", "Belsora")),
                              CoachingTextLayer_E_Application);
      } else if (m_IsSampleTestWeight) {
        work->setCoachingText(Translate(QT_TRANSLATE_NOOP3("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C",
                                                           "Prepare test weight and start", "Belsora")),
                              CoachingTextLayer_E_Application);
      } else {
        work->setCoachingText(Translate(QT_TRANSLATE_NOOP3("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C",
                                                           "Prepare test weights and start", "Belsora")),
                              CoachingTextLayer_E_Application);
      }
      return;
    case kEmptyPan:
      work->setCoachingText(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C", "Please empty weighing pan")),
          CoachingTextLayer_E_Application);
      return;
    case kRunning:
      break;
    // The other states leave the coaching as it is, including what updateAdjustmentState or a
    // balance event wrote.
    default:
      return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateWorkCoachText, m_progressStep:%d, m_extLoadState:%d",
                    static_cast<int>(m_progressStep), static_cast<int>(m_extLoadState));
  // State 5 is split by the values that updateAdjustmentState stored last. Example: step 11 with
  // request state 3 shows the adjusting text, while step 11 with request state 2 falls to the last
  // branch and asks for the weight.
  if (m_progressStep == 11 && (m_extLoadRequState == 3 || m_extLoadRequState == 4)) {
    work->setCoachingText(AdjustingText(), CoachingTextLayer_E_Application);
  } else if (m_progressStep == 7 && m_extLoadState == 3) {
    work->setCoachingText(StabilityText(), CoachingTextLayer_E_Application);
  } else if (m_progressStep == 8) {
    // Fills the layer just when it is empty, so that a text already there is not overwritten by a
    // refresh.
    if (work->coachingLayer(CoachingTextLayer_E_Application).isEmpty())
      work->setCoachingText(ShowResultText(), CoachingTextLayer_E_Application);
  } else {
    // The application layer is emptied so that the placing prompt goes to the base layer without
    // an older application text beside it.
    work->setCoachingText(QString(), CoachingTextLayer_E_Application);
    work->setCoachingText(placeText(), CoachingTextLayer_E_Base);
  }
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateWorkFlowStatus() {
  // Without balance access the flow flag, the icons and the timer all stay as they were.
  if (!balanceAccessReady("updateWorkFlowStatus")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateWorkFlowStatus, state:%d", static_cast<int>(state()));
  (void)m_balanceAccess->SetStableBeeperFlag(false);  // a refused beeper changes nothing on the screen
  // Stopped on each update and started again in state 8 alone. Leaving state 8 therefore cancels
  // the timeout, and a repeated update within state 8 starts the two seconds anew.
  m_cancelCaptureTimer.stop();
  auto* work = data();
  const QString noIcon = GUI_ScreenManager_C::getIconImagePath(QString());
  switch (state()) {
    case kIdle:
    case kFinished:
      // The beeper was switched off above for every state; idle is the one that gets it back.
      if (state() == kIdle) (void)m_balanceAccess->SetStableBeeperFlag(true);
      // Must precede updateProfileTagData, which passes the negated flow flag on to
      // writeProfileTag.
      work->setIsWorkflowStart(false);
      work->set_isNeedInactiveContextualsetting(false);
      updateProfileTagData();
      return;
    case kEmptyPan:
      // The weight is reloaded here and in state 4, so the flow works with the selection valid at
      // its beginning. State 5 does not reload, and the name and count stay fixed while the weight
      // is in use.
      getCurrentTestWeightAndUnit();
      work->setIsWorkflowStart(true);
      work->set_tagIconOn(false);
      work->set_workTitleLeftButtonBottomIcon(noIcon);
      return;
    case kStarted:
      getCurrentTestWeightAndUnit();
      work->setIsWorkflowStart(true);
      work->set_workTitleLeftButtonBottomIcon(noIcon);
      return;
    case kRunning:
      work->setIsWorkflowStart(true);
      work->set_tagIconOn(false);
      return;
    case kZeroing:
      work->setIsWorkflowStart(false);
      work->set_workTitleLeftButtonBottomIcon(SettingsIcon());
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer startfunction: %s", "updateWorkFlowStatus");
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      return;
    default:
      // States without a case of their own, such as 9, count as a running flow.
      work->setIsWorkflowStart(true);
      work->set_workTitleLeftButtonBottomIcon(noIcon);
      return;
  }
}

// ---------------------------------------------------------------- action bar

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateWorkActionBar() { setWorkActionBarStatus(); }

void SCR_ExternalAdjustmentTestWorkPresenter_C::setWorkActionBarStatus() {
  // Old buttons are removed before the state is examined, so every path below starts from an empty
  // centre, even those that return without adding anything.
  clearWeighingActionBarCenterButtons();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarCenterButton,%d", static_cast<int>(state()));
  const auto cancelButton = [this] {
    updateWeighingActionBarCenterButtons(
        Work_Action_Level_1, {Translate(QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C", "Cancel"))},
        {QML_KeyEvent_E_Cancel}, {QString()});
    updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, {State_AE}, {true});
  };
  const auto noSideButtons = [this] {
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_None);
    updateWeighingActionBarLeftButtonState(State_IN, false);
    updateWeighingActionBarRightButton(QML_KeyEvent_E_None);
    updateWeighingActionBarRightButtonState(State_IN, false);
  };
  switch (state()) {
    case kIdle: {
      if (!balanceAccessReady("setWorkActionBarStatus")) return;
      const bool none = m_testWeights.empty();
      const QString text =
          none ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C", "Test weight"))
               : m_testWeightName;
      // The key selects the look of the button for one weight or a combination; handleKeyEvent
      // treats both keys alike.
      const int key = m_IsSampleTestWeight ? QML_KeyEvent_E_WeightGenericCenter : QML_KeyEvent_E_CombinedTestWeight;
      const QString warning =
          none ? GUI_ScreenManager_C::getIconImagePath(QStringLiteral("warning_modifier_workaction")) : QString();
      updateWeighingActionBarCenterButtons(Work_Action_Level_1, {text}, {key}, {warning});
      updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, {State_AE}, {true});
      updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
      updateWeighingActionBarLeftButtonState(State_AE, true);
      updateWeighingActionBarRightButton(QML_KeyEvent_E_Start);
      // Nothing can be started without a test weight, so Start goes inactive and neither the level
      // nor the weight status is asked.
      if (none) {
        updateWeighingActionBarRightButtonState(State_IN, false);
        return;
      }
      const bool restricted = isLevelRestrictionActive();
      // Set here first because updateActionBarRightButtonState may return without touching the
      // button. Example: on a level balance with weight status 2 the button becomes active here
      // and is switched off by the next call.
      updateWeighingActionBarRightButtonState(restricted ? State_IN : State_AE, !restricted);
      updateActionBarRightButtonState();
      return;
    }
    case kEmptyPan:
    case kStarted:
      cancelButton();
      noSideButtons();
      return;
    case kRunning:
      // At step 8 with these weight states the adjusting is over and the user has just to empty
      // the pan, so Cancel is withdrawn. Other combinations in state 5 keep it.
      if (m_progressStep == 8 && (m_extLoadState == 1 || m_extLoadState == 2)) {
        updateWeighingActionBarCenterButtons(Work_Action_Level_0, {}, {}, {});
      } else {
        cancelButton();
      }
      noSideButtons();
      return;
    case kZeroing:
      showKeyProcedureActionBar();
      return;
    // The side buttons keep their last look in this state; the centre has already been cleared
    // above.
    case 9:
      return;
    default:
      updateWeighingActionBarCenterButtons(Work_Action_Level_0, {}, {}, {});
      noSideButtons();
      return;
  }
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateActionBarRightButtonState() {
  // Acts solely on a Start button outside the flow with no procedure active. m_procedureState
  // holds the type from the last load-cell record, for example 4 while adjusting, which blocks the
  // change.
  if (m_rightIconType != ActionBarBilateral_Start || data()->getIsWorkflowStart() || m_procedureState > 1) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarRightButtonState m_weightStatus:%d, state:%d",
                    static_cast<int>(m_weightStatus), static_cast<int>(state()));
  // Tested before the shared rule, which knows nothing of test weights and could turn Start on.
  if (m_testWeights.empty()) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  applyStartButtonRule();
}

// ---------------------------------------------------------------- weight

bool SCR_ExternalAdjustmentTestWorkPresenter_C::waitsForTheUser() const {
  // Answers whether the user has to handle the pan or the weight, which is when the live weight is
  // useful. States 1, 4 and 5 qualify, apart from the exception below: state 5 at step 11 with
  // request state 2 gives true, with request state 3 false.
  if (state() != kEmptyPan && state() != kStarted && state() != kRunning) return false;
  // Step 11 with the load in range: the module weighs the test weight and adjusts.
  return !(state() == kRunning && m_progressStep == 11 && (m_extLoadRequState == 3 || m_extLoadRequState == 4));
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateValuePanelWeightStatus(WeightStatus status, bool brevolt) {
  auto* work = data();
  // While the balance works by itself, the status is kept from the base and an empty text is sent
  // instead. Outside the flow, and whenever the user has to act, the base handles it as usual.
  if (work->getIsWorkflowStart() && !waitsForTheUser()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateValuePanelWeightStatus, state:%d, status:%d, brevoltOn:%d",
                      static_cast<int>(state()), static_cast<int>(status), brevolt ? 1 : 0);
    work->sendWeightRequestChanged(QString(), true);
    return;
  }
  SCR_AdjustmentWorkPresenter_C::updateValuePanelWeightStatus(status, brevolt);
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateWeightValue() {
  auto* work = data();
  // Covers the states between idle and finished. State 8 is included, so it takes this path
  // although the flow flag is cleared there.
  if (state() >= 1 && state() <= 11 && !waitsForTheUser()) {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
    // With no current record the panel keeps its last content, and the failure is logged.
    if (weights == nullptr || !weights->GetCurrentWeight(record)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", "updateWeightValue");
      return;
    }
    // The track still follows the load while the number is replaced by the empty text below.
    work->setTrackInformation(record.indicatorFraction, record.targetPosition, static_cast<int>(record.toleranceZone),
                              static_cast<int>(record.toleranceData1), static_cast<int>(record.toleranceData2));
    work->sendWeightRequestChanged(QString(), true);
    return;
  }
  // Takes back the true flag sent by the busy path before the base writes the weight again.
  work->sendWeightRequestChanged(QString(), false);
  SCR_AdjustmentWorkPresenter_C::updateWeightValue();
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateProfileTagData() {
  if (!balanceAccessReady("updateProfileTagData")) return;
  BalanceBusiness::CFG_Tolerance_Profile_ST profile{};
  // Without a selected profile the tag of an earlier one must not remain visible.
  if (!m_balanceAccess->GetSelectedWeighingProfileSettingData(profile)) {
    data()->set_tagIconOn(false);
    return;
  }
  (void)writeProfileTag(profile.bytes, !data()->getIsWorkflowStart());
}

// ---------------------------------------------------------------- balance procedures

void SCR_ExternalAdjustmentTestWorkPresenter_C::updateAdjustmentState(
    const BalanceBusiness::SYS_LoadCellState_ST* record) {
  if (record == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateAdjustmentState");
    return;
  }
  // Kept for updateActionBarRightButtonState, which leaves Start alone while this is above 1.
  m_procedureState = static_cast<int>(record->procedureType);
  // The three values are stored before anything is redrawn, as setWorkActionBarStatus below and
  // later refreshes read them from the members. They persist until the next record or a reset in
  // initializeData.
  m_progressStep = record->progressStep;
  m_extLoadRequState = static_cast<uint32_t>(record->weighingRequestState);
  m_extLoadState = static_cast<uint32_t>(record->weightState);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "updateAdjustmentState, m_progressStep = %d, m_extLoadState = %d, m_extLoadRequState = %d",
                    static_cast<int>(m_progressStep), static_cast<int>(m_extLoadState),
                    static_cast<int>(m_extLoadRequState));
  // In state 5 the buttons depend on the step and the weight state, so a new record has to redraw
  // them without waiting for an application state update.
  if (state() == kRunning) setWorkActionBarStatus();
  auto* work = data();
  switch (m_progressStep) {
    // Clears the bar whatever the application state and weight state are, which goes further than
    // setWorkActionBarStatus, where Cancel is dropped just for weight states 1 and 2.
    case 8:
      work->setCoachingText(ShowResultText(), CoachingTextLayer_E_Application);
      clearWeighingActionBarCenterButtons();
      updateWeighingActionBarCenterButtons(Work_Action_Level_0, {}, {}, {});
      updateWeighingActionBarLeftButton(QML_KeyEvent_E_None);
      updateWeighingActionBarLeftButtonState(State_IN, false);
      updateWeighingActionBarRightButton(QML_KeyEvent_E_None);
      updateWeighingActionBarRightButtonState(State_IN, false);
      return;
    case 11:
      // These request states leave the present coaching in place.
      if (m_extLoadRequState == 1 || m_extLoadRequState == 5) return;
      if (m_extLoadRequState == 3 || m_extLoadRequState == 4) {
        work->setCoachingText(AdjustingText(), CoachingTextLayer_E_Application);
        return;
      }
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateAdjustmentState, state:%d",
                        static_cast<int>(m_weightStatus));
      // Reached for request states other than 1, 3, 4 and 5. The prompt is blanked for weight
      // statuses 1 to 4, in line with updateWorkCoachText.
      work->setCoachingText(NoWeight(m_weightStatus) ? QString() : placeText(), CoachingTextLayer_E_Application);
      return;
    case 7:
      // For other weight states at step 7 the earlier text remains.
      if (m_extLoadState >= 1 && m_extLoadState <= 3)
        work->setCoachingText(StabilityText(), CoachingTextLayer_E_Application);
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------- keys and events

void SCR_ExternalAdjustmentTestWorkPresenter_C::handleCancelKey() {
  // Read anew, because the choice between asking and cancelling at once must rest on the present
  // state and not on that of the last refresh.
  getAppStateData();
  // In these states a confirmation is asked for and nothing is cancelled here. In the others, for
  // example 4, the cancel goes straight to the business layer.
  if (state() == kEmptyPan || state() == kRunning) {
    SCR_MessagePresenter_C::Instance()->showExternalAdjustmentConfirmCancelAdjustment();
    return;
  }
  if (m_balanceAccess->ExecuteProcessing(kApplication, kCancel)) {
    // Cleared on success alone: after a refusal the flow is still running and the home key must
    // keep warning.
    data()->setIsWorkflowStart(false);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "External adjustment cancel operation failed.");
  }
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  // Checked once for all keys, since the start below and handleCancelKey use m_balanceAccess
  // without a check of their own.
  if (!balanceAccessReady("handleKeyEvent")) return;
  switch (key) {
    case QML_KeyEvent_E_Cancel:
      handleCancelKey();
      return;
    case QML_KeyEvent_E_Start:
      // A refused start leaves the screen unchanged. This screen starts directly and does not use
      // startAdjustment with its retry rule.
      if (!m_balanceAccess->ExecuteProcessing(kApplication, kStart)) return;
      // Set at once instead of waiting for the next state update, so that the home key and the
      // Start button already follow the rules of a running flow.
      data()->setIsWorkflowStart(true);
      data()->setActionCenterLevel(Work_Action_Level_1);
      data()->set_workTitleLeftButtonBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
      getCurrentTestWeightAndUnit();
      return;
    // Consumed here so that the base does not act on these two keys.
    case 35:
    case 36:
      return;
    case QML_KeyEvent_E_WeightGenericCenter:
    case QML_KeyEvent_E_CombinedTestWeight:
      // The list may have changed since the last refresh, so it is reloaded before deciding
      // between the message and the selection page. The cached name and nominal text are not
      // updated by this call.
      reloadTestWeights();
      if (m_testWeights.empty()) {
        SCR_MessagePresenter_C::Instance()->showNoSuitableTestWeightMessageScreen(false);
      } else {
        Screens()->showScreen(kSelectionPage, true);
      }
      return;
    default:
      SCR_AdjustmentWorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::handleCustomEvent(int type) {
  // The application's own update is the one refreshed as part of a running process; other messages
  // go to the base.
  if (type == UpdateMessage_E_ExternalAdjustment) {
    updateAppStateDuringProcess();
    return;
  }
  SCR_AdjustmentWorkPresenter_C::handleCustomEvent(type);
}

void SCR_ExternalAdjustmentTestWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  auto* messages = SCR_MessagePresenter_C::Instance();
  switch (event) {
    case 8:
    case 14:
    case 17:
      // The event itself is passed on with the application, so one message screen serves all three
      // timeouts.
      messages->setStabilityTimeoutNotificationMessageScreen(event, kApplication, false);
      data()->setCoachingText(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_ExternalAdjustmentTestWorkPresenter_C", "waiting for stable weight")),
          CoachingTextLayer_E_Application);
      return;
    case 110: {
      if (!balanceAccessReady("handleBalanceEvent")) return;
      // One byte larger than the name and zeroed: a failed read gives an empty name, and index 89
      // is left for the terminator.
      char name[kNameSize + 1]{};
      Utilities::SYS_Date_ST date{};
      (void)m_balanceAccess->GetDueTestWeightIndex(name, &date);  // unread: an empty name
      name[kNameSize] = '\0';
      messages->showExternalTestWeightExpiredMessageScreen(
          QString::fromUtf8(name, static_cast<int>(strnlen(name, kNameSize))), date, false);
      // Needed before the refresh, because in idle a refresh reads the state but not the test
      // weights. Without it the expired weight could still stand on the button and in the
      // coaching.
      getExternalAdjTestWeightsInfo();
      // The list may have lost its weight: the idle screen shows what is left.
      refresh(false);
      return;
    }
    // Consumed without effect, so the base does not see these events.
    case 132:
    case 133:
      return;
    default:
      SCR_AdjustmentWorkPresenter_C::handleBalanceEvent(event);
      return;
  }
}

// The argument is the process type for the ongoing-test message and matters just while the flow
// flag is set.
void SCR_ExternalAdjustmentTestWorkPresenter_C::handleHomeKey() { handleAdjustmentHomeKey(1); }

}  // namespace HMI
