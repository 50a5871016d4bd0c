/*
 * Drives the work screens of three routine tests (sensitivity, repeatability and eccentricity)
 * from one class, with a profile supplying the pages, icons, event numbers and kind that differ.
 * The business layer runs the test; this presenter reads its state record, redraws title, value
 * panel, coaching text and action bar from it, and sends start, confirm and cancel back as queued
 * events. Each refresh begins by reading the record again, and the helpers work on that copy. A
 * finished test hands over to the result page instead of being drawn.
 */
#include "screens/workscreens/tests/SCR_RoutineTestWorkPresenter.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/tests/SCR_RoutineTestWorkPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

using AppType = BalanceBusiness::APP_ApplicationType_E;
using AppEvent = BalanceBusiness::APP_OperationEvent_E;
// These numbers go to ExecuteProcessing(). Start and confirm are sent together with the profile's
// application; cancel is sent without one.
constexpr auto kCancel = static_cast<AppEvent>(2);
constexpr auto kStart = static_cast<AppEvent>(13);
constexpr auto kConfirm = static_cast<AppEvent>(27);

// Settings item of the adjustment configuration. Its first byte decides about the Adjust button: 0
// for none, 1 for the internal key, any other value for the external key.
constexpr uint16_t kAdjustmentConfiguration = 61156;
constexpr int kNominalPage = 134;
// In milliseconds, for the timer that updateWorkFlowStatus() starts.
constexpr int kCancelCaptureDelay = 2000;
// The due test weight's name as the business layer copies it, and one more.
constexpr size_t kNameSize = 89;
// The eccentricity test has five positions, but its record counts on to 6 when the fifth is done.
// Point 6 therefore means that only unloading the pan is left.
constexpr int kPositionsDone = 6;

// The test states the screens show (APP_RoutineTestState_E).
enum : int32_t {
  // The order of the values matters, not just their names: the action bar tests for states above
  // 0, the cancel key for the range 17 to 20, and the expired weight message for states below 17.
  // A new state has to fit those comparisons.
  kBeforeFirstRun = -1,
  kIdle = 0,
  kStarted = 1,
  kEmptyPan = 2,
  kZeroing = 3,
  kPlaceContainer = 4,
  kTaring = 6,
  kPlaceWeight = 7,
  kPlaceWeightAgain = 8,
  kTestOngoing = 9,
  kPlaceContainerAgain = 10,
  kOutOfRange = 11,
  kKeyProcedure = 12,
  kIdleAgain = 13,
  kRemoveWeight = 17,
  kFinished = 18,
  kRetry = 19,
  kLastCounted = 20,
};

// Two states count as idle, before a start and after a test. Most code must treat them alike, so
// use this helper rather than comparing with kIdle.
bool Idle(int32_t state) { return state == kIdle || state == kIdleAgain; }
bool NoWeight(uint32_t status) { return status >= 1 && status <= 4; }
// Status 7 blocks the right button but does not blank the coaching text, which is why the two
// tests are kept apart.
bool NoUsableWeight(uint32_t status) { return NoWeight(status) || status == 7; }
// Reads a fixed-size text field that may be filled to its last byte without a terminator; strnlen
// stops at the terminator or at the size, whichever comes first.
QString Field(const char* text, size_t size) {
  return QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, size)));
}
QString IconPath(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
bool QualityRight() { return GUI_UserManagement_C::Instance()->canConfigureQualityManagement(); }

// The eccentricity test's positions, single weight and combination.
using Marked = SCR_RoutineTestWorkPresenter_C::Marked;
// The row is the record's point minus one and the column is 0 for a single weight, 1 for a
// combination. The row order must therefore stay the order in which the test visits the positions.
// The third macro argument is part of the translation key and must be passed on in the lookup.
constexpr Marked kPositionTexts[][2] = {
    {QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Place test weight - Center of pan", "Belsora"),
     QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Place test weights and confirm - Center of pan",
                        "Belsora")},
    {QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Place test weight - Left top corner", "Belsora"),
     QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Place test weights and confirm - Left top corner",
                        "Belsora")},
    {QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Place test weight - Left bottom corner",
                        "Belsora"),
     QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C",
                        "Place test weights and confirm - Left bottom corner", "Belsora")},
    {QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Place test weight - Right top corner", "Belsora"),
     QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Place test weights and confirm - Right top corner",
                        "Belsora")},
    {QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C", "Place test weight - Right bottom corner",
                        "Belsora"),
     QT_TRANSLATE_NOOP3("HMI::SCR_EccentricityTestWorkPresenter_C",
                        "Place test weights and confirm - Right bottom corner", "Belsora")},
};

}  // namespace

// The settings buffer is allocated once and shared by getTestWeightsInfo() and the idle action
// bar, which read different items into it. Its content is valid only directly after a read;
// nothing may rely on it later.
SCR_RoutineTestWorkPresenter_C::SCR_RoutineTestWorkPresenter_C(int page, const Profile& profile)
    : SCR_WorkPresenter_C(page), m_profile(profile), m_settings(std::make_unique<BalanceBusiness::BALTypes>()) {}

SCR_RoutineTestWorkPresenter_C::~SCR_RoutineTestWorkPresenter_C() { m_record = {}; }

// The context comes from the profile, so one source text can have a different translation on each
// test screen. Qt returns the source text itself if it finds no entry.
QString SCR_RoutineTestWorkPresenter_C::text(const char* source) const {
  return QCoreApplication::translate(m_profile.context, source);
}

// For texts marked with a disambiguation comment: the comment is part of the key, so a lookup
// without it would miss the entry.
QString SCR_RoutineTestWorkPresenter_C::text(Marked marked) const {
  return QCoreApplication::translate(m_profile.context, marked.source, marked.comment);
}

void SCR_RoutineTestWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  // Both lists are cleared here because getTestWeightsInfo() refills only the slots the settings
  // use. With the second test point off, slot 1 would otherwise keep the weights of an earlier
  // read.
  m_weights[0].clear();
  m_weights[1].clear();
  getTestWeightsInfo();
}

// ---------------------------------------------------------------- the test weights

void SCR_RoutineTestWorkPresenter_C::readTestWeights(int slot, const char* nominal, uint32_t unit,
                                                     int32_t weightClass) {
  // The nominal text may fill its field without a terminator, so it is copied into a zeroed buffer
  // one byte larger. The caller must pass a pointer to the whole field, since its full length is
  // copied, and must have checked the balance access.
  char copy[sizeof(BalanceBusiness::CFG_TestPoint_Param_ST::nominal) + 1]{};
  std::memcpy(copy, nominal, sizeof copy - 1);
  m_weights[slot].clear();
  // Without a running test the list stays empty: no weight to offer.
  (void)m_balanceAccess->GetSupportTestWeights(copy, static_cast<Utilities::WP_UNIT_tUnit>(unit),
                                               static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(weightClass),
                                               m_weights[slot], slot + 1);
  // Derives the button text and the single-or-combination flag from the list. That flag later
  // decides between automatic wording and wording that asks for a confirmation.
  GUI_ScreenUtility_C::getTestWeightName(m_weights[slot], m_name[slot], m_single[slot]);
  // The value text comes from an entry marked as selected; with several marked, the last one wins,
  // and with none the value stays as the caller cleared it.
  for (const auto& weight : m_weights[slot]) {
    if (weight.selected == 0) continue;
    m_value[slot] = GUI_ScreenUtility_C::convertNominalWeightUnitToString(
        Field(weight.nominal, sizeof weight.nominal).toUtf8().constData(),
        static_cast<Utilities::WP_UNIT_tUnit>(weight.unit));
  }
}

// Reads the state record and the test's settings, then fills name, value, single flag and weight
// list for each test point in use. Names and values are cleared only after the access checks, so
// without access the previous ones stay.
void SCR_RoutineTestWorkPresenter_C::getTestWeightsInfo() {
  getAppStateData();
  if (!balanceAccessReady("getTestWeightsInfo") || !settingAccessReady("getTestWeightsInfo")) return;
  for (int slot = 0; slot < 2; ++slot) {
    m_name[slot].clear();
    m_value[slot].clear();
    m_single[slot] = false;
  }
  // The read below ignores its result, and the buffer may still hold the adjustment configuration.
  // Zeroing it makes a failed read look like empty settings instead of another item's bytes.
  std::memset(m_settings->bytes, 0, sizeof m_settings->bytes);
  (void)m_settingAccess->GetUserSettingData(m_profile.settingsItem, *m_settings);  // unread: no nominal weight
  switch (m_profile.kind) {
    case Kind::Sensitivity: {
      const auto settings = SCR_RecordView<BalanceBusiness::CFG_SensitivityTest_Setting_ST>(*m_settings);
      readTestWeights(0, settings.testPoint1.nominal, settings.testPoint1.nominalUnit, settings.testPoint1.weightClass);
      // Slot 1 is used by the sensitivity test alone, and only with its second point on; otherwise
      // its name and value stay empty from the loop above.
      if (settings.testPoint2On != 0) {
        readTestWeights(1, settings.testPoint2.nominal, settings.testPoint2.nominalUnit,
                        settings.testPoint2.weightClass);
      }
      return;
    }
    case Kind::Repeatability: {
      const auto point = SCR_RecordView<BalanceBusiness::CFG_RepeatabilityTest_Setting_ST>(*m_settings).testPoint;
      readTestWeights(0, point.nominal, point.nominalUnit, point.weightClass);
      return;
    }
    case Kind::Eccentricity: {
      const auto point = SCR_RecordView<BalanceBusiness::CFG_EccentricityTest_Setting_ST>(*m_settings).testPoint;
      readTestWeights(0, point.nominal, point.nominalUnit, point.weightClass);
      return;
    }
  }
}

// ---------------------------------------------------------------- update cycle

void SCR_RoutineTestWorkPresenter_C::getAppStateData() {
  // Cleared before reading, so without a state model the record is all zero rather than left over
  // from the last refresh.
  m_record = {};
  auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel();
  if (states == nullptr) return;
  switch (m_profile.kind) {
    case Kind::Sensitivity:
      states->getCurrentSensitivityStateData(m_record);
      return;
    case Kind::Repeatability:
      states->getCurrentRepeatStateData(m_record);
      return;
    case Kind::Eccentricity:
      states->getCurrentEccentricityStateData(m_record);
      return;
  }
}

void SCR_RoutineTestWorkPresenter_C::updateAppState() { refresh(false); }

void SCR_RoutineTestWorkPresenter_C::updateAppStateDuringProcess() { refresh(true); }

// Rereads the record and redraws the whole screen from it. The two public entries differ in the
// flag they pass to handOverResult() and in the log text.
void SCR_RoutineTestWorkPresenter_C::refresh(bool duringProcess) {
  getAppStateData();
  handOverResult(state() == kFinished, duringProcess, [this] { showResult(); });
  // A finished test is not drawn: the result page takes over, and redrawing here would put the
  // running test's title and buttons back.
  if (state() == kFinished) return;
  if (sensitivity()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      duringProcess ? "updateAppStateDuringProcess, state:%d" : "updateAppState, state:%d", state());
  }
  // The order counts in places: the workflow flag is set before the parts that depend on it, and
  // the left title button comes after the title because both set the bottom icon and the later one
  // must win.
  updateWorkTitle();
  updateWorkFlowStatus();
  updateWorkValuePanel();
  updateStatusNotification();
  updateWorkCoachText();
  updateWorkActionBar();
  updateWorkTitleLeftButton();
  updateWorkTitleRightButton();
  // Comes last, because it may open the retry page over the freshly drawn screen.
  if (state() == kRetry) showWorkflowAbortNotification();
}

void SCR_RoutineTestWorkPresenter_C::showResult() {
  // The flag is dropped before the page changes, since handleHomeKey() would otherwise still
  // report an ongoing test.
  data()->setIsWorkflowStart(false);
  Screens()->showScreen(m_profile.resultPage, true);
}

void SCR_RoutineTestWorkPresenter_C::handleCustomEvent(int type) {
  // The test's own event asks for a redraw during the process; all other types belong to the base.
  if (type == m_profile.customEvent) {
    updateAppStateDuringProcess();
    return;
  }
  SCR_WorkPresenter_C::handleCustomEvent(type);
}

// Keeps the shared workflow flag in step with the test state. The home key, the balance state
// update and the zero and tare displays all read that flag to tell a running test from a resting
// screen.
void SCR_RoutineTestWorkPresenter_C::updateWorkFlowStatus() {
  auto* work = data();
  switch (state()) {
    case kIdle:
    case kIdleAgain:
      work->setIsWorkflowStart(false);
      work->setProcedureState(false);
      work->set_isNeedInactiveContextualsetting(false);
      return;
    case kKeyProcedure:
      work->setIsWorkflowStart(false);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer startfunction: %s", "updateWorkFlowStatus");
      // In this state a zero or tare key procedure is shown while no test runs. Starting a running
      // QTimer restarts it, so each refresh in this state begins the 2000 ms anew.
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      return;
    case kFinished:
      work->setIsWorkflowStart(false);
      return;
    // Every state not named above counts as running, including the one before the first run and
    // the retry state.
    default:
      work->setIsWorkflowStart(true);
      return;
  }
}

// Sends the weight the test asks for to the value panel. Zeroing and taring mark a procedure as
// running and pass true with the request; the placing and removing states pass false. The
// eccentricity test ignores the container and tare states.
void SCR_RoutineTestWorkPresenter_C::updateWorkValuePanel() {
  auto* work = data();
  const QString requested = Field(m_record.weightText, sizeof m_record.weightText);
  const bool eccentricity = m_profile.kind == Kind::Eccentricity;
  switch (state()) {
    case kZeroing:
      work->setProcedureState(true);
      work->sendWeightRequestChanged(requested, true);
      return;
    case kTaring:
      if (eccentricity) return;
      work->setProcedureState(true);
      work->sendWeightRequestChanged(requested, true);
      return;
    case kPlaceContainer:
      if (eccentricity) return;
      work->setProcedureState(false);
      work->sendWeightRequestChanged(requested, false);
      return;
    case kEmptyPan:
    case kPlaceWeight:
    case kPlaceWeightAgain:
    case kTestOngoing:
    case kOutOfRange:
    case kRemoveWeight:
      work->setProcedureState(false);
      work->sendWeightRequestChanged(requested, false);
      return;
    // Unlike the first request for the container, this one leaves the procedure state as it was.
    case kPlaceContainerAgain:
      if (eccentricity) return;
      work->sendWeightRequestChanged(requested, false);
      return;
    case kIdle:
    case kIdleAgain:
      // With a tare container the procedure state is kept on returning to idle; without one it is
      // reset.
      if (m_record.tareContainer == 0) work->setProcedureState(false);
      work->sendWeightRequestChanged(requested, false);
      return;
    default:
      return;
  }
}

void SCR_RoutineTestWorkPresenter_C::updateStatusNotification() {
  auto* work = data();
  // The icon is cleared for every test and state before the special cases below.
  work->setBrevoltIconStatus(false);
  if (m_profile.kind == Kind::Eccentricity) {
    if (state() == kRemoveWeight) {
      work->setStableStatus(true);
      work->setNetStatus(true);
    }
    return;
  }
  switch (state()) {
    case kZeroing:
    case kTaring:
      work->setStableStatus(true);
      return;
    case kPlaceContainer:
      work->setNetStatus(false);
      return;
    case kPlaceWeight:
    case kOutOfRange:
      // With a tare container the reading is net from here on. Without one, net is switched off
      // for the first point and on the one-point screens; at the second sensitivity point the mark
      // stays as it is.
      if (m_record.tareContainer != 0) {
        work->setStableStatus(true);
        work->setNetStatus(true);
      } else if (m_record.point == 1 || !sensitivity()) {
        work->setNetStatus(false);
      }
      return;
    default:
      return;
  }
}

// Takes the nominal weight from the state record, not from the settings, so it needs a current
// getAppStateData(). The copy is one byte larger than the field to guarantee a terminator.
QString SCR_RoutineTestWorkPresenter_C::nominal(int slot) const {
  const auto& point = slot == 0 ? m_record.point1 : m_record.point2;
  char copy[sizeof point.nominal + 1]{};
  std::memcpy(copy, point.nominal, sizeof point.nominal);
  return GUI_ScreenUtility_C::convertNominalWeightUnitToString(
      copy, static_cast<Utilities::WP_UNIT_tUnit>(point.nominalUnit));
}

QString SCR_RoutineTestWorkPresenter_C::runningTitle() const {
  // Point 3 of 10 gives "3/10". Repeatability appends it to a text that already ends in a space,
  // while eccentricity adds the space itself; sensitivity does not use it.
  const QString count = QString::number(m_record.point) + QStringLiteral("/") + QString::number(m_record.points);
  switch (m_profile.kind) {
    case Kind::Sensitivity:
      if (!twoPoints()) return text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Test point"));
      return m_record.point == 1 ? text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Test point 1"))
                                 : text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Test point 2"));
    case Kind::Repeatability:
      return text(QT_TRANSLATE_NOOP("HMI::SCR_RepeatabilityTestWorkPresenter_C", "Test ")) + count;
    case Kind::Eccentricity: {
      const QString word = text(QT_TRANSLATE_NOOP("HMI::SCR_EccentricityTestWorkPresenter_C", "Test position"));
      // After the fifth position the record counts on to 6; the title stays at the last.
      if ((state() == kTestOngoing || state() == kRemoveWeight) && m_record.point == kPositionsDone)
        return word + QStringLiteral(" 5/5");
      return word + QStringLiteral(" ") + count;
    }
  }
  return {};
}

void SCR_RoutineTestWorkPresenter_C::updateWorkTitle() {
  auto* work = data();
  const QString n1 = nominal(0);
  if (sensitivity()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "SCR_SensitivityTestWorkPresenter_C::updateWorkTitle state: %d, TP2OnOff: %d", state(),
                      static_cast<int>(m_record.twoPoints));
  }
  // The slot selects which weight's name, value and icon the running title shows, so with two
  // points the title changes weights between them.
  const int slot = currentSlot();
  switch (state()) {
    case kIdle:
    case kIdleAgain:
      // At rest the title tells what will be tested: repeatability shows the nominal weight and
      // the number of repetitions, a two-point test both nominal weights, and the others the one
      // nominal weight.
      if (m_profile.kind == Kind::Repeatability) {
        work->set_workTitleCenterType(Work_Title_Center_TextLeft_IconRight_2);
        work->set_workTitleLeftLabel(QString());
        work->set_workTitleLeftValue(n1);
        work->set_workTitleRightLabel(QString());
        work->set_workTitleTestWeightValue(QString::number(m_record.points) + QStringLiteral(" repetitions"));
      } else if (twoPoints()) {
        work->set_workTitleCenterType(Work_Title_Center_TextLeft_IconRight_2);
        work->set_workTitleLeftLabel(text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Nominal 1")));
        work->set_workTitleLeftValue(n1);
        work->set_workTitleRightLabel(text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Nominal 2")));
        work->set_workTitleTestWeightValue(nominal(1));
      } else {
        work->set_workTitleCenterType(Work_Title_Center_TitleOnly);
        work->set_workTitleLeftValue(n1);
      }
      work->set_workTitleButtonIcon(QString());
      work->set_workTitleLeftButtonBottomIcon(QualityRight() ? IconPath("settings_modifier_header") : QString());
      return;
    case kStarted:
    case kEmptyPan:
    case kZeroing:
    case kPlaceWeight:
    case kTestOngoing:
    case kRemoveWeight: {
      // While measuring and unloading, the icons set by the earlier states stay in place; setting
      // them again is limited to the states before the measurement.
      const bool withIcons = state() != kTestOngoing && state() != kRemoveWeight;
      if (withIcons) work->set_workTitleLeftButtonBottomIcon(QString());
      work->set_workTitleCenterType(Work_Title_Center_TextLeft_IconRight_2);
      work->set_workTitleLeftLabel(QString());
      work->set_workTitleLeftValue(runningTitle());
      work->set_workTitleRightLabel(m_name[slot]);
      work->set_workTitleTestWeightValue(m_value[slot]);
      if (withIcons) {
        work->set_workTitleButtonIcon(
            IconPath(weightSingle(slot) ? "weight_generic_header" : "weight_combined_header"));
      }
      return;
    }
    case kPlaceContainer:
      if (m_profile.kind == Kind::Eccentricity) return;
      work->set_workTitleCenterType(Work_Title_Center_TitleOnly);
      work->set_workTitleLeftValue(text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Tare point")));
      return;
    // States without a title of their own keep the one last shown.
    default:
      return;
  }
}

void SCR_RoutineTestWorkPresenter_C::updateWorkTitleLeftButton() {
  auto* work = data();
  // The button can be pressed in both idle states, but the settings mark appears only in kIdle and
  // only with the right to configure quality management. During a refresh this decides the bottom
  // icon, because it runs after updateWorkTitle().
  work->set_workTitleLeftButtonIcon(IconPath(m_profile.titleIcon));
  work->set_workTitleLeftButtonBottomIcon(state() == kIdle && QualityRight() ? IconPath("settings_modifier_header")
                                                                             : QString());
  work->set_workTitleLeftButtonState(Idle(state()) ? State_AE : State_AN);
}

void SCR_RoutineTestWorkPresenter_C::updateWeigtAidConfigData() { data()->set_targetWeightOn(false); }

// ---------------------------------------------------------------- coaching text

QString SCR_RoutineTestWorkPresenter_C::placeText() const {
  // Chooses the instruction for the weight now due. A single weight is just placed; a combination
  // has to be confirmed, because several pieces are put on one after another.
  const bool single = weightSingle(currentSlot());
  if (m_profile.kind == Kind::Eccentricity) {
    // Point 3 with a combination reads row 2, column 1: the left bottom corner with confirmation.
    // Points outside 1 to 5 must not index the table and get the unloading text, which is what
    // point 6 needs.
    if (m_record.point >= 1 && m_record.point <= 5) return text(kPositionTexts[m_record.point - 1][single ? 0 : 1]);
    return emptyPanText(single);
  }
  return single ? text(QT_TRANSLATE_NOOP3("HMI::SCR_SensitivityTestWorkPresenter_C", "Place test weight", "Belsora"))
                : text(QT_TRANSLATE_NOOP3("HMI::SCR_SensitivityTestWorkPresenter_C", "Place test weights and confirm",
                                          "Belsora"));
}

QString SCR_RoutineTestWorkPresenter_C::emptyPanText(bool single) const {
  return single ? text(QT_TRANSLATE_NOOP3("HMI::SCR_SensitivityTestWorkPresenter_C",
                                          "Empty weighing pan to show result", "Belsora"))
                : text(QT_TRANSLATE_NOOP3("HMI::SCR_SensitivityTestWorkPresenter_C",
                                          "Empty weighing pan and confirm to show result", "Belsora"));
}

// Picks one text by priority: a weight outside the zero or tare range during that step, then an
// unusable weight, then the instruction for the state. Each path also sets the range marks, so
// that an old warning does not stay on the screen.
void SCR_RoutineTestWorkPresenter_C::updateWorkCoachText() {
  auto* work = data();
  const int32_t now = state();
  BalanceBusiness::SYS_LoadCellState_ST operating{};
  auto* cells = GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
  // The range warning applies only while the test itself zeroes or tares. Weight state 1 means
  // below the range and 2 above it; any other value falls through to the normal texts.
  if ((now == kZeroing || now == kTaring) && cells != nullptr && cells->Get_CurrentOperatingStateData(operating) &&
      (operating.weighingRequestState == 0 || operating.weighingRequestState == 2) &&
      (operating.weightState == 1 || operating.weightState == 2)) {
    const bool below = operating.weightState == 1;
    const int range = below ? OutOfRangeInfo_E_Below : OutOfRangeInfo_E_Above;
    if (now == kZeroing) {
      work->setCoachingText(
          text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Weight out of zero range")),
          CoachingTextLayer_E_Application);
      work->setOutOfZeroRangeStatus(range);
    } else {
      work->setCoachingText(
          text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Weight out of tare range")),
          CoachingTextLayer_E_Application);
      work->setOutOfTareRangeStatus(range);
    }
    return;
  }
  // With status 1 to 4 there is no weight to act on, so the instruction is blanked rather than
  // left asking for the next step. A missing second point or status 7 does not lead here.
  if (NoWeight(m_weightStatus)) {
    work->setCoachingText(QString(), CoachingTextLayer_E_Application);
    work->setOutOfZeroRangeStatus(OutOfRangeInfo_E_Within);
    work->setOutOfTareRangeStatus(OutOfRangeInfo_E_Within);
    return;
  }
  work->setOutOfZeroRangeStatus(OutOfRangeInfo_E_Within);
  work->setOutOfTareRangeStatus(OutOfRangeInfo_E_Within);
  const auto show = [work](const QString& line) { work->setCoachingText(line, CoachingTextLayer_E_Application); };
  const bool eccentricity = m_profile.kind == Kind::Eccentricity;
  const QString noWeight = text(
      QT_TRANSLATE_NOOP3("HMI::SCR_SensitivityTestWorkPresenter_C", "No suitable test weight available", "Belsora"));
  switch (now) {
    case kIdle:
    case kIdleAgain:
      // The level text is updated first; the weight instructions below are set in addition to it,
      // each in its own layer.
      updateLevelCoachText(m_levelingStatus);
      if (m_weights[0].empty()) {
        // With a second point, or on the one-point screens, the missing weight outranks the application's texts.
        const bool procedureLayer = twoPoints() || !sensitivity();
        work->setCoachingText(noWeight,
                              procedureLayer ? CoachingTextLayer_E_Procedure : CoachingTextLayer_E_Application);
      } else if (twoPoints() && m_weights[1].empty()) {
        // Reached when the first weight exists but the second does not; a two-point test needs
        // both before it can start.
        show(noWeight);
      } else if (!twoPoints() && weightSingle(0)) {
        show(text(
            QT_TRANSLATE_NOOP3("HMI::SCR_SensitivityTestWorkPresenter_C", "Prepare test weight and start", "Belsora")));
      } else {
        show(text(QT_TRANSLATE_NOOP3("HMI::SCR_SensitivityTestWorkPresenter_C", "Prepare test weights and start",
                                     "Belsora")));
      }
      return;
    case kEmptyPan:
      show(text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Please empty weighing pan")));
      return;
    case kZeroing:
      show(text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Zeroing...")));
      return;
    case kPlaceContainer:
    case kPlaceContainerAgain:
      if (!eccentricity)
        show(text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Place tare container")));
      return;
    case kTaring:
      if (!eccentricity) show(text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Taring...")));
      return;
    case kPlaceWeight:
    case kPlaceWeightAgain:
    case kOutOfRange:
      show(placeText());
      return;
    case kTestOngoing:
      show(text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Test ongoing, please wait...")));
      return;
    case kKeyProcedure:
      // The state covers both key procedures; m_taring, set by showsProcedure(), tells which one
      // is running.
      show(m_taring ? text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Taring..."))
                    : text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Zeroing...")));
      return;
    case kRemoveWeight: {
      if (eccentricity) {
        show(placeText());
        return;
      }
      const bool single = weightSingle(currentSlot());
      // Decides between removing to go on and removing to see the result. Repeatability at 3 of 10
      // has more points, at 10 of 10 it has none; a two-point sensitivity test has more only at
      // point 1.
      const bool morePoints = (twoPoints() && m_record.point == 1) ||
                              (m_profile.kind == Kind::Repeatability && m_record.point != m_record.points);
      if (!morePoints) {
        show(emptyPanText(single));
      } else if (single) {
        show(text(
            QT_TRANSLATE_NOOP3("HMI::SCR_SensitivityTestWorkPresenter_C", "Remove test weight to proceed", "Belsora")));
      } else if (sensitivity()) {
        show(text(QT_TRANSLATE_NOOP3("HMI::SCR_SensitivityTestWorkPresenter_C",
                                     "Remove test weights to proceed and confirm", "Belsora")));
      } else {
        show(text(QT_TRANSLATE_NOOP3("HMI::SCR_RepeatabilityTestWorkPresenter_C",
                                     "Remove test weights and confirm to proceed", "Belsora")));
      }
      return;
    }
    // States without an instruction of their own, such as started or retry, keep the text last
    // shown.
    default:
      return;
  }
}

// ---------------------------------------------------------------- action bar

bool SCR_RoutineTestWorkPresenter_C::levelRestricted() const { return m_isLevelRestrictionOn && !m_levelingStatus; }

void SCR_RoutineTestWorkPresenter_C::updateWorkActionBar() {
  // The one-point screens ask for Cancel to be available in every state, idle included; the
  // sensitivity screen leaves that setting alone.
  if (!sensitivity()) data()->setShowCancel(true);
  if (!sensitivity() || Idle(state())) setWorkActionBarCenterInfo();
  setWorkActionBarStatus();
}

void SCR_RoutineTestWorkPresenter_C::setWorkActionBarCenterInfo() {
  // Guards the idle buttons: callers may come here in any state, and a running test must not get
  // its Cancel replaced by the weight buttons.
  if (!Idle(state())) return;
  setBelsoraWorkActionBarCenterInfo();
}

void SCR_RoutineTestWorkPresenter_C::setBelsoraWorkActionBarCenterInfo() {
  if (!settingAccessReady("setWorkActionBarCenterInfo")) return;
  // The buffer last held the test settings. Without clearing it, a failed read could take a byte
  // of those for the adjustment mode and show an Adjust button.
  std::memset(m_settings->bytes, 0, sizeof m_settings->bytes);
  (void)m_settingAccess->GetUserSettingData(kAdjustmentConfiguration, *m_settings);  // unread: no adjustment
  const uint8_t adjustment = m_settings->bytes[0];
  // Start begins as active unless the level restriction blocks it; a missing test weight in the
  // loop below turns it off too.
  int rightState = levelRestricted() ? State_IN : State_AE;
  clearWeighingActionBarCenterButtons();
  QList<QString> texts;
  QList<int> keys;
  QList<QString> bottomIcons;
  // Adjust comes first in the bar and needs both a configured mode and the right to adjust. The
  // three lists are filled in step, since one index describes one button.
  if (adjustment != 0 && GUI_UserManagement_C::Instance()->canRunAdjustments()) {
    texts << text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Adjust"));
    keys << (adjustment == 1 ? QML_KeyEvent_E_QuickAdjustmentInternal : QML_KeyEvent_E_QuickAdjustmentExternal);
    bottomIcons << QString();
  }
  const int points = twoPoints() ? 2 : 1;
  // One button per test point. An empty list gives the general text with a warning mark, keeps the
  // key that leads to the no-weight message, and blocks Start. Otherwise the name is shown, and
  // the key tells a single weight from a combination.
  for (int slot = 0; slot < points; ++slot) {
    const bool none = m_weights[slot].empty();
    texts << (none ? text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Test weight")) : m_name[slot]);
    if (none || weightSingle(slot)) {
      keys << (slot == 0 ? QML_KeyEvent_E_WeightGenericLeft : QML_KeyEvent_E_WeightGenericRight);
    } else {
      keys << (slot == 0 ? QML_KeyEvent_E_CombinedTestWeight : QML_KeyEvent_E_CombinedTestWeight2);
    }
    bottomIcons << (none ? IconPath("warning_modifier_workaction") : QString());
    if (none) rightState = State_IN;
  }
  const int level = SCR_WorkCenterLevel(texts.size());
  // More keys than points means that Adjust was added: with two points, three keys have it and two
  // do not. Adjust depends on the weight status as well, so its state is refined separately.
  const bool withAdjust = keys.size() > points;
  updateWeighingActionBarCenterButtons(level, texts, keys, bottomIcons);
  updateWeighingActionBarCenterButtonsState(level, QList<int>(texts.size(), State_AE), QList<bool>(texts.size(), true));
  if (withAdjust) updateActionBarCenterButtonForWeightStatus();
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
  updateWeighingActionBarLeftButtonState(State_AE, true);
  updateWeighingActionBarRightButton(QML_KeyEvent_E_Start);
  updateWeighingActionBarRightButtonState(rightState, rightState == State_AE);
  // The state just set covers level and weights in the list only; this call also takes the current
  // weight status and a freshly read level into account.
  updateActionBarRightButtonState();
}

// Replaces Cancel with one blank button that cannot be pressed. It is used when the last weight
// comes off and the result is about to follow.
void SCR_RoutineTestWorkPresenter_C::showEmptyCenter() {
  clearWeighingActionBarCenterButtons();
  updateWeighingActionBarCenterButtons(Work_Action_Level_0, {QString()}, {QML_KeyEvent_E_Cancel}, {QString()});
  updateWeighingActionBarCenterButtonsState(Work_Action_Level_0, {State_AE}, {false});
}

// Works in two steps: every running state first gets the plain bar with Cancel alone, then the
// switch adds what the state needs. The order is essential, as the first step would wipe out a
// confirm button set before it.
void SCR_RoutineTestWorkPresenter_C::setWorkActionBarStatus() {
  const int32_t now = state();
  const int f = levelRestricted() ? State_IN : State_AE;
  const bool single = weightSingle(currentSlot());
  // Excludes both idle states, the key procedure and the state before the first run, whose bars
  // are built elsewhere or left as they are.
  if (now > 0 && now != kKeyProcedure && now != kIdleAgain) {
    clearWeighingActionBarCenterButtons();
    updateWeighingActionBarCenterButtons(Work_Action_Level_1,
                                         {text(QT_TRANSLATE_NOOP("HMI::SCR_SensitivityTestWorkPresenter_C", "Cancel"))},
                                         {QML_KeyEvent_E_Cancel}, {QString()});
    updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, {State_AE}, {true});
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_None);
    updateWeighingActionBarLeftButtonState(State_IN, false);
    updateWeighingActionBarRightButton(QML_KeyEvent_E_None);
    updateWeighingActionBarRightButtonState(State_IN, false);
  }
  // The confirm button is offered for combinations only; with a single weight the right side stays
  // empty, matching texts that do not ask for a confirmation.
  const auto confirm = [this](int state) {
    updateWeighingActionBarRightButton(QML_KeyEvent_E_Green_Confirm);
    updateWeighingActionBarRightButtonState(state, state == State_AE);
  };
  switch (now) {
    case kIdle:
    case kIdleAgain:
      updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
      updateWeighingActionBarLeftButtonState(State_AE, true);
      return;
    case kPlaceWeight:
    case kOutOfRange:
      if (!single) confirm(f);
      return;
    case kTestOngoing:
      // Shown but inactive, so the button keeps its place while the measurement runs and cannot
      // confirm twice.
      if (!single) confirm(State_IN);
      return;
    case kKeyProcedure:
      showKeyProcedureActionBar();
      return;
    case kRemoveWeight:
      switch (m_profile.kind) {
        case Kind::Sensitivity:
          // Cancel stays after the first of two points, because the test goes on; after the last
          // point it is blanked.
          if (!(twoPoints() && m_record.point == 1)) showEmptyCenter();
          if (!single) confirm(f);
          return;
        case Kind::Repeatability:
          if (!single) confirm(f);
          // Cancel disappears at the last repetition, for example at 10 of 10, and stays at 9 of
          // 10.
          if (m_record.point == m_record.points) showEmptyCenter();
          return;
        case Kind::Eccentricity:
          // Only point 6, with all positions done, asks for a confirmation of the unloading.
          // Between positions the button of a combination is shown inactive.
          if (m_record.point == kPositionsDone) {
            showEmptyCenter();
            // The level restriction holds for this OK too, as its state rule says.
            if (!single) confirm(f);
          } else if (!single) {
            confirm(State_IN);
          }
          return;
      }
      return;
    default:
      return;
  }
}

void SCR_RoutineTestWorkPresenter_C::updateActionBarRightButtonState() {
  // Without a right button there is nothing to switch, and during a zero or tare procedure the
  // procedure decides its state.
  if (m_rightIconType == ActionBarBilateral_None || m_procedureState > 1) return;
  const int32_t now = state();
  if (m_profile.kind == Kind::Eccentricity) {
    // While an eccentricity test measures or unloads, setWorkActionBarStatus() has chosen the
    // button's state, and this method must not reactivate it. The exception is the last unloading
    // of a combination, whose OK follows the weight and the level like any other.
    const bool lastConfirm = now == kRemoveWeight && m_record.point == kPositionsDone && !weightSingle(0);
    if ((now == kTestOngoing || now == kRemoveWeight) && !lastConfirm) return;
  }
  // Every point in use needs a suitable weight. Status 1 to 4 and 7 block the button as well,
  // whatever the level says.
  if (m_weights[0].empty() || (twoPoints() && m_weights[1].empty()) || NoUsableWeight(m_weightStatus)) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  if (!settingAccessReady("updateActionBarRightButtonState")) return;
  // The level is read anew and kept in the member, which levelRestricted() uses for later redraws.
  // In the key procedure state this still happens, but the button is not touched.
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  const bool usable = m_levelingStatus || !m_isLevelRestrictionOn;
  if (now != kKeyProcedure) updateWeighingActionBarRightButtonState(usable ? State_AE : State_IN, usable);
}

// ---------------------------------------------------------------- keys

bool SCR_RoutineTestWorkPresenter_C::mayConfigure(const char* function) const {
  // Checks the right at the moment of use, since title and settings keys can arrive even if the
  // matching icon is not shown. A refusal is logged with the caller's name and has no other
  // effect.
  if (QualityRight()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s refused: no right to configure quality management", function);
  return false;
}

void SCR_RoutineTestWorkPresenter_C::openSelection(int slot) {
  // There is nothing to choose from in an empty list, so a message explains it instead of opening
  // an empty selection page.
  if (m_weights[slot].empty()) {
    Messages()->showNoSuitableTestWeightMessageScreen(true);
    return;
  }
  Screens()->showScreen(m_profile.selectionPages[slot], true);
}

void SCR_RoutineTestWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  const auto application = static_cast<AppType>(m_profile.application);
  // A case that returns has used up the key; a case that breaks hands it to the base. Test
  // commands are only queued, so the screen changes when the new state arrives, not here.
  switch (key) {
    case QML_KeyEvent_E_Cancel:
      handleCancelKey();
      return;
    case QML_KeyEvent_E_Start:
      if (balanceAccessReady("handleKeyEvent"))
        (void)m_balanceAccess->ExecuteProcessing(application, kStart);  // queued
      return;
    case QML_KeyEvent_E_Confirm:
      if (balanceAccessReady("handleKeyEvent")) (void)m_balanceAccess->ExecuteProcessing(application, kConfirm);
      return;
    // Both the undivided title and the left half of a divided one lead to the nominal weight page.
    case QML_KeyEvent_E_WorkTileBarCenter:
    case QML_KeyEvent_E_WorkTileBarCenterLeft:
      if (mayConfigure("handleKeyEvent")) Screens()->showScreen(kNominalPage, true);
      return;
    case QML_KeyEvent_E_WorkTileBarCenterRight:
      // A profile without a second entry has 0 here, and the key goes to the base.
      if (m_profile.secondEntryPage == 0) break;
      if (mayConfigure("handleKeyEvent")) Screens()->showScreen(m_profile.secondEntryPage, m_profile.secondEntryPushed);
      return;
    case QML_KeyEvent_E_WeightGenericLeft:
    case QML_KeyEvent_E_CombinedTestWeight:
      openSelection(0);
      return;
    case QML_KeyEvent_E_WeightGenericRight:
    case QML_KeyEvent_E_CombinedTestWeight2:
      // The second weight exists in the sensitivity test alone; elsewhere these keys fall to the
      // base.
      if (!sensitivity()) break;
      openSelection(1);
      return;
    case QML_KeyEvent_E_QuickAdjustmentInternal:
    case QML_KeyEvent_E_QuickAdjustmentExternal:
      // The Adjust button shows only with the right; a key that arrives without it does nothing.
      if (!GUI_UserManagement_C::Instance()->canRunAdjustments()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleKeyEvent refused: no right to run adjustments");
        return;
      }
      break;
    default:
      break;
  }
  SCR_WorkPresenter_C::handleKeyEvent(key);
}

void SCR_RoutineTestWorkPresenter_C::handleCancelKey() {
  // The record is read again before deciding, because the test may have moved on since the last
  // redraw and the choice of message depends on it.
  getAppStateData();
  const int32_t now = state();
  if (sensitivity()) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleCancelKey, state:%d ", now);
  // At any point other than 1 the general confirmation is shown, whatever the state. The finer
  // choice below is for point 1.
  if (m_record.point != 1) {
    Messages()->showConfirmCancelTestMessageScreen();
    return;
  }
  switch (now) {
    case kBeforeFirstRun:
    case kIdle:
    case kStarted:
    case kKeyProcedure:
    case kIdleAgain:
      // In these states no measurement is in progress at point 1, so the cancel goes out without
      // asking.
      if (balanceAccessReady("handleCancelKey")) (void)m_balanceAccess->ExecuteProcessing(kCancel);  // queued
      return;
    default:
      // Example at point 1: state 17, with the weight to be removed, asks with the general
      // message, since a measurement has been made; state 7, still placing the weight, uses the
      // message for a test without a result.
      if (now >= kRemoveWeight && now <= kLastCounted) {
        Messages()->showConfirmCancelTestMessageScreen();
      } else {
        Messages()->showConfirmCancelTestNoResultMessageScreen();
      }
      return;
  }
}

void SCR_RoutineTestWorkPresenter_C::handleHomeKey() {
  // A running test is not left by the home key; the operator gets a message instead. Otherwise the
  // base may claim the key for another ongoing process before the screen goes home.
  if (data()->getIsWorkflowStart()) {
    Messages()->showTestOngoingMessageScreen(
        static_cast<BalanceInterface::OngoingProcessType_E>(m_profile.ongoingProcess));
    return;
  }
  if (!handleHomeKeyForOngoingProcess()) Screens()->goToHomeScreen();
}

void SCR_RoutineTestWorkPresenter_C::showContextualSetting() {
  if (mayConfigure("showContextualSetting")) Screens()->showScreen(m_profile.settingsPage, true);
}

// ---------------------------------------------------------------- balance events

void SCR_RoutineTestWorkPresenter_C::showWorkflowAbortNotification() {
  if (!balanceAccessReady("showWorkflowAbortNotification")) return;
  // Zero-initialised, so a failed read counts as not blocking and the retry page stays closed.
  BalanceBusiness::CFG_TestRetry_ST retry{};
  (void)m_balanceAccess->getTestRetryInfo(
      static_cast<BalanceBusiness::CFG_RoutineTestType_E>(m_profile.routineTestType),
      retry);  // unread: no blocking
  if (sensitivity()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "APP_RoutineTestState_E_TestRetry, isBlockEnabled:%d ",
                      static_cast<int>(retry.blocking));
  }
  if (retry.blocking != 0) Screens()->showScreen(m_profile.retryPage, false);
}

void SCR_RoutineTestWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  const auto application = static_cast<AppType>(m_profile.application);
  const auto testType = static_cast<BalanceBusiness::CFG_RoutineTestType_E>(m_profile.routineTestType);
  // Handles the events that concern a test and returns; the default case passes the rest to the
  // base.
  switch (event) {
    // These stability timeouts are reported without a retry. Event 14 below offers one, but only
    // if both blocking and a needed retry are reported.
    case 8:
    case 22:
    case 25:
      Messages()->setStabilityTimeoutNotificationMessageScreen(event, application, false);
      return;
    case 14: {
      if (!balanceAccessReady("handleBalanceEvent")) return;
      BalanceBusiness::CFG_TestRetry_ST retry{};
      (void)m_balanceAccess->getTestRetryInfo(testType, retry);  // unread: no retry
      Messages()->setStabilityTimeoutNotificationMessageScreen(event, application,
                                                               retry.blocking != 0 && retry.retryNeeded != 0);
      return;
    }
    case 31:
      // The base handles the event first. Afterwards the sensitivity test sends a cancel if its
      // record is still in the key procedure state, so that the state does not linger.
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      if (sensitivity()) {
        getAppStateData();
        if (state() == kKeyProcedure && balanceAccessReady("handleBalanceEvent"))
          (void)m_balanceAccess->ExecuteProcessing(kCancel);
      }
      return;
    case 108:
      Messages()->showTotalWeightTooLargeMessageScreen();
      return;
    // The message names the weight that was expected. Sensitivity takes the nominal weight of the
    // current point; the others join the record's weight and unit texts, such as "200.00" and "g"
    // to "200.00 g".
    case 109: {
      getAppStateData();
      QString expected;
      QString name;
      if (sensitivity()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "APP_RoutineTestState_E_TestRetry, TP2OnOff:%d ",
                          static_cast<int>(m_record.twoPoints));
        const int slot = currentSlot();
        expected = nominal(slot);
        name = m_name[slot];
      } else {
        expected = Field(m_record.weightText, sizeof m_record.weightText) + QStringLiteral(" ") +
                   Field(m_record.unitText, sizeof m_record.unitText);
        name = m_name[0];
      }
      Messages()->showWrongTestWeightMessageScreen(expected, name, application);
      return;
    }
    case 110: {
      if (!balanceAccessReady("handleBalanceEvent")) return;
      getAppStateData();
      BalanceBusiness::CFG_TestRetry_ST retry{};
      (void)m_balanceAccess->getTestRetryInfo(testType, retry);  // unread: no retry, no blocking
      // One byte more than the name size, zeroed and terminated again after the call, so the text
      // ends inside the buffer even if the whole name size is used.
      char name[kNameSize + 1]{};
      Utilities::SYS_Date_ST date{};
      (void)m_balanceAccess->GetDueTestWeightIndex(name, &date);  // unread: an empty name
      name[kNameSize] = '\0';
      const QString weight = Field(name, kNameSize);
      const bool managed = GUI_UserManagement_C::Instance()->isActived();
      const bool blocking = retry.blocking != 0;
      // Until the first weight is to be removed, the blocking message also needs a pending retry;
      // later, blocking is enough. Example: managed and blocking without a retry gives the plain
      // expired message at point 1 in state 7, but the blocking message at point 2. Without active
      // user management it is always the plain one.
      const bool blockedMessage = m_record.point == 1 && state() < kRemoveWeight
                                      ? managed && blocking && retry.retryNeeded != 0
                                      : managed && blocking;
      if (blockedMessage) {
        Messages()->showTestWeightExpBlockMessageScreen(weight, date);
      } else {
        Messages()->showTestWeightExpiredMessageScreen(application, weight, date,
                                                       !(m_record.point == 1 && state() < kRemoveWeight));
      }
      // The set of usable weights may have changed with the expiry, so both lists are emptied and
      // read again. Clearing slot 1 here matters for the reason given in initializeData().
      m_weights[0].clear();
      m_weights[1].clear();
      getTestWeightsInfo();
      return;
    }
    case 128:
      // Idle weight buttons are rebuilt from the current record; in a running test the event
      // changes nothing.
      getAppStateData();
      if (Idle(state())) setWorkActionBarCenterInfo();
      return;
    // Swallowed on purpose: these two must not reach the base's handling while a test screen is
    // shown.
    case 132:
    case 133:
      return;
    default:
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      return;
  }
}

// ---------------------------------------------------------------- balance state and procedures

void SCR_RoutineTestWorkPresenter_C::updateBalanceState(bool operatingState) {
  // At rest the general work screen reacts to the balance state. During a test it is bypassed, and
  // only the bar and the text are redrawn, so that the test keeps control of the screen.
  if (!data()->getIsWorkflowStart()) {
    SCR_WorkPresenter_C::updateBalanceState(operatingState);
    return;
  }
  updateWorkActionBar();
  updateWorkCoachText();
}

bool SCR_RoutineTestWorkPresenter_C::showsProcedure(bool taring) {
  // Tells whether the base should show a zero or tare procedure. The kind of procedure is stored
  // first, even if the answer is false, because the coaching text of the key procedure state reads
  // it.
  m_taring = taring;
  if (sensitivity()) return true;
  // The one-point screens' own coaching texts tell a running test's zero and tare.
  if (data()->getIsWorkflowStart()) return false;
  // On the one-point screens a key procedure outside a test shows Start inactive, so no test can
  // begin until it is over.
  if (state() == kKeyProcedure) {
    updateWeighingActionBarRightButton(QML_KeyEvent_E_Start);
    updateWeighingActionBarRightButtonState(State_IN, false);
  }
  return true;
}

void SCR_RoutineTestWorkPresenter_C::updateZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* record) {
  // Passes false for zeroing, while updateTaringState() passes true; the base draws the procedure
  // only if the test does not show it itself.
  if (showsProcedure(false)) SCR_WorkPresenter_C::updateZeroingState(record);
}

void SCR_RoutineTestWorkPresenter_C::updateTaringState(const BalanceBusiness::SYS_LoadCellState_ST* record) {
  if (showsProcedure(true)) SCR_WorkPresenter_C::updateTaringState(record);
}

}  // namespace HMI
