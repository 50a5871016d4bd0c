// The dynamic weighing work screen (page 30) and its result view (page 32) as the page
// table makes them, on the real screen manager with its QML root, against the recording
// balance access and scripted state records: the work flow and coaching texts of the
// states, the countdown and the bars, the keys and rights, the foot switch, the hand-over
// to the result view and back, and the result view's publishing and finishing.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "models/GUI_Models.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"
#include "screens/workscreens/applications/dynamicweighing/SCR_DynamicWeighingWorkPresenter.h"
#include "screens/workscreens/applications/dynamicweighing/SCR_DynamicWeighingWorkPresenter_ResultView.h"

namespace {

using GuiTest::Id;
using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

constexpr int kWorkPage = 30;
constexpr int kResultPage = 32;
// The two coaching lines are independent. The work flow writes layer 1 and the tare prompt goes to
// layer 2, so a ready screen with a pending tare shows both at once.
constexpr int kLayer1 = HMI::CoachingTextLayer_E_Application;
constexpr int kLayer2 = HMI::CoachingTextLayer_E_AutoTare;

// What dynamic weighing's settings record holds, as far as the screens read it.
struct Mode {
  bool series{false};
  int32_t startMode{0};  // 1 automatic
  // Stored as secondaryUnitOn. When it is on, the title centre shows the second weight value and
  // the identifications give way to it.
  bool infoUnit{false};
  bool automaticTare{false};
  // In seconds. The title shows it while no countdown runs, and 0 is an accepted value shown as "0
  // second".
  uint16_t duration{20};
};

// A state record as dynamic weighing announces it.
struct Record {
  // The numbers as the tests use them: 1 ready, 2 started, 3 automatic start pending, 4 measuring,
  // 5 result, 7 series paused, 8 series ready for the next sample, 9 a procedure running, 11
  // storage limit. State 5 is the one that moves the work screen on to the result view.
  uint32_t state{1};
  uint16_t countdown{0};
  // Stored as resumeState. It matters for passing states: state 3 coming from 1 leaves the
  // measurement time editable, while state 3 coming from 8 does not.
  uint32_t previous{0};
  // Number and unit in one string, possibly with leading blanks. The result view splits it, so "
  // 50.00 g" becomes the value "50.00" and the unit "g".
  const char* result{""};
  const char* infoResult{""};
  bool samplePlaced{false};
  // The identifications of the measured sample, carried in the state record itself. Those set
  // through Identify belong to the next sample and are a separate source.
  BalanceBusiness::APP_AppIdentificationsData_ST ids{};
};

// Builds the identification block from pairs of entry number and content. Entries that are not
// listed stay zeroed and therefore inactive. The tests use entry 0 for a task identification and
// entry 3 for the sample ID.
BalanceBusiness::APP_AppIdentificationsData_ST Ids(const std::vector<std::pair<int, Id>>& ids) {
  BalanceBusiness::APP_AppIdentificationsData_ST data{};
  for (const auto& [entry, id] : ids) {
    // The entry number is used directly as the array index, so callers must pass one that lies
    // inside entries.
    auto& e = data.entries[entry];
    // snprintf cuts a text that is too long and still ends it with a zero, so a long label cannot
    // run into the next field.
    std::snprintf(e.label, sizeof e.label, "%s", id.label);
    std::snprintf(e.value, sizeof e.value, "%s", id.value);
    e.active = id.active ? 1 : 0;
    e.timeStampDefault = id.counter ? 1 : 0;
    e.prompt = id.prompt ? 1 : 0;
    e.type = id.sample ? 1 : 0;
  }
  return data;
}

// Copies the raw memory of a record, because the settings double and the balance script hold
// settings as plain bytes. The copy is independent, so the caller's local record may go out of
// scope afterwards.
std::vector<uint8_t> Bytes(const void* data, size_t size) {
  const auto* b = static_cast<const uint8_t*>(data);
  return {b, b + size};
}

// Drives whichever page is on top. Helpers such as Configure, Announce and Hold only change what
// the pages can read, while State, Weigh, BalanceEvent and Press also hand an event to the current
// page. A test therefore changes the data first and triggers the page second. The singletons it
// touches outlive a test, so TearDown puts them back.
class DynamicWeighing : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    // A fatal assertion only leaves the function it stands in, so a failed base set-up would
    // otherwise carry on here with a fixture that is not ready.
    if (HasFatalFailure()) return;
    UseApplication(BalanceBusiness::APP_TYPE_DYNAMIC_WEIGHING);
    // Settings and state must be in place before Open, because the page reads them while it sets
    // itself up.
    Configure({});
    doubles.settings.automaticTareVisible = true;
    Announce({});
    // The balance reports a weight from the start; the screens set up on it.
    Hold(Weight(5, "0.00"));
    ASSERT_TRUE(Open());
  }
  // The message presenter, the levelling aid and the application state model are singletons, so
  // whatever a test leaves in them would reach the next one. The base tear-down comes last because
  // the helpers used here belong to that fixture.
  void TearDown() override {
    UserManagement(false);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    if (HMI::SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible())
      HMI::SCR_LevelingAidPresenter_C::Instance()->hideScreen();
    AutoTare(0);
    Announce({});
    // 1 is the value the tests use when no zeroing or other procedure is running.
    BalanceOperating(1);
    WorkPresenter::TearDown();
  }
  // Also called in the middle of a test, to get back to the work screen from the result view or
  // from a settings page. It sets presenter anew, so later calls through that pointer reach the
  // page opened last.
  bool Open() {
    presenter = ShowKept<HMI::SCR_DynamicWeighingWorkPresenter_C>(kWorkPage);
    return presenter != nullptr;
  }
  // The result view over the work screen, as the work screen opens it.
  HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C* OpenResult(const Record& record) {
    // The record goes into the model before the page is shown, since the view takes its result,
    // title and identifications from it during set-up. No state event is sent, so what a test sees
    // straight after opening comes from the set-up alone.
    Announce(record);
    manager->showScreen(kResultPage, true);
    GuiTest::Flush();
    DropPosted();
    // Gives null when some other page is on top, which is why callers check the result with
    // ASSERT_NE before going on.
    return dynamic_cast<HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C*>(manager->getCurrentScreenPresenter());
  }
  // Writes the same record to both places it can be read from: the settings store under 61107 and
  // the settings the balance reports for the running application. Fields not named in Mode stay
  // zero. An open page is not told, so a test follows up with State or Weigh to make it read the
  // new values.
  void Configure(const Mode& m) {
    BalanceBusiness::APP_DynamicWeighingData_ST record{};
    record.general.secondaryUnitOn = m.infoUnit ? 1 : 0;
    record.general.automaticTareOn = m.automaticTare ? 1 : 0;
    record.general.measurementSeriesOn = m.series ? 1 : 0;
    record.measureDuration = m.duration;
    record.startMode = m.startMode;
    doubles.settings.items[61107] = Bytes(&record, sizeof record);
    doubles.balance.script.appSettings = Bytes(&record, sizeof record);
  }
  void PresetTare(bool on) {
    BalanceBusiness::APP_GeneralSetting_PresetTare_ST record{};
    record.presetTareOn = on ? 1 : 0;
    // Only the number is stored. The button is expected to show "5.00 g", so the unit is added
    // when the text is built.
    std::snprintf(record.value, sizeof record.value, "%s", "5.00");
    doubles.settings.items[61204] = Bytes(&record, sizeof record);
  }
  // Puts the record into the state model and then discards the update that this posts. The page on
  // top does not react until a test hands it the event, which keeps the moment of the reaction
  // under the test's control.
  static void Announce(const Record& r) {
    BalanceBusiness::APP_DynamicStateData_ST data{};
    data.state = r.state;
    data.countdown = r.countdown;
    data.resumeState = r.previous;
    std::snprintf(data.mainText, sizeof data.mainText, "%s", r.result);
    std::snprintf(data.infoText, sizeof data.infoText, "%s", r.infoResult);
    data.samplePlaced = r.samplePlaced ? 1 : 0;
    data.ids = r.ids;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_DynamicStateChanged(data);
    DropPosted();
  }
  // The record announced and its event handed to the page showing.
  void State(const Record& r) {
    // The event is delivered by a direct call, so its effects can be checked on the next line. It
    // goes to the page on top at that moment: after State(5) has opened the result view, the next
    // State call reaches that view and no longer the work screen.
    Announce(r);
    manager->getCurrentScreenPresenter()->handleCustomEvent(HMI::UpdateMessage_E_Dynamic);
  }
  void State(uint32_t state, uint32_t previous = 0) {
    Record r;
    r.state = state;
    r.previous = previous;
    State(r);
  }
  // Builds a complete weight record in which only status and main value vary. The second unit is
  // always filled with "1.411" and "oz", so whether the title shows it depends on the mode alone.
  // Among the status values used, 5 keeps Start and preset tare open, 3 is overload, 7 is no
  // weight and 8 is not valid yet.
  static BalanceBusiness::APP_WeighingInfo_ST Weight(uint32_t status, const char* value) {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", value);
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    std::snprintf(record.secondValue, sizeof record.secondValue, "%s", "1.411");
    std::snprintf(record.secondUnit, sizeof record.secondUnit, "%s", "oz");
    record.secondUnitShown = 1;
    record.mainDecimals = 2;
    record.displayFlag = 1;
    // Sealing comes after the last field has been written, so that it covers the finished record.
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    return record;
  }
  // The weight record the model holds, not yet announced to the page.
  static void Hold(const BalanceBusiness::APP_WeighingInfo_ST& record) {
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
  }
  // The default of 40.00 differs from the 50.00 used as a measured result, so a live weight that
  // slipped into the result view would show up.
  void Weigh(uint32_t status, const char* value = "40.00") {
    Hold(Weight(status, value));
    manager->getCurrentScreenPresenter()->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  // Event numbers used by the tests: 661 is the accept key, 655 an overload, and 132 and 133 the
  // start and end of publishing. The flush afterwards lets queued work finish, so page changes and
  // calls are visible to the next check.
  void BalanceEvent(int event) {
    manager->getCurrentScreenPresenter()->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(event));
    GuiTest::Flush();
  }
  // Calls the key handler of the page on top directly. The enabled state of a button is not
  // consulted on this way, so a test can also send the key of a greyed button.
  void Press(K::QML_KeyEvent_E key) {
    manager->getCurrentScreenPresenter()->handleQMLKeyPress(key);
    GuiTest::Flush();
  }
  // Reduces the recorded calls to those that reach the balance, the printer or the message
  // presenter. Tests compare the whole list, so an unexpected extra call fails as well. The record
  // accumulates, hence the calls.Clear() before each action under test.
  Strings Effects() {
    return calls.StartingWithAny({"ExecuteProcessing", "PrintActivityResult", "SCR_MessagePresenter_C::"});
  }
  static void ShowMessage() {
    HMI::MsgScreenActionBarInfo_ST bar{};
    HMI::MsgScreenActionInfo_ST info{};
    auto* messages = HMI::SCR_MessagePresenter_C::Instance();
    messages->setActionBarInfo(bar, info, HMI::kMsgLevelMiddle);
    messages->show(HMI::kMsgLevelMiddle);
  }
  // Counts occurrences of the text, not lines. The search resumes one character after each hit, so
  // overlapping hits count too: "aa" in "aaa" is found at 0 and at 1 and gives 2.
  static size_t Lines(const std::string& log, const std::string& text) {
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
  bool WaitForPage(int page) {
    // qWaitFor keeps the event loop running while it waits, which a timer needs in order to fire.
    // It returns as soon as the page is there; the ten seconds are only the limit for a failing
    // run.
    return QTest::qWaitFor([&] { return manager->getCurrentScreenID() == page; }, 10000);
  }

  // The work screen opened last. It stays set while the result view is on top, so helpers that
  // must reach the visible page ask the manager instead.
  HMI::SCR_DynamicWeighingWorkPresenter_C* presenter = nullptr;
};

// ---------------------------------------------------------------- work screen: states

TEST_F(DynamicWeighing, EachStateSetsItsFlagsAndItsCoachingText) {
  // A marker no state writes. Finding it afterwards proves that the state left the line alone,
  // which an ordinary text could not show.
  const QString kept = QStringLiteral("kept");
  const QString tare = QStringLiteral("Place tare container");
  const struct {
    const char* name;
    Mode mode;
    uint32_t state;
    // 0 means no tare is pending. The rows use both 1 and 2 as pending values and expect the same
    // prompt for each.
    int autoTare;
    QString layer1, layer2;
    bool capturing;  // isCaptureWeight, the work flow started and the measurement running
    bool flyinClosed, contextualClosed;
  } rows[] = {
      {"ready, manual", {}, 1, 0, QStringLiteral("Place sample and start measurement"), {}, false, false, false},
      {"ready, automatic series: one blank",
       {.series = true, .startMode = 1},
       1,
       0,
       QStringLiteral("Place sample to start measurement series"),
       {},
       false,
       false,
       false},
      {"ready with the tare pending",
       {.startMode = 1},
       1,
       1,
       QStringLiteral("Place sample to start measurement"),
       tare,
       false,
       false,
       false},
      {"started", {}, 2, 0, QStringLiteral("Capturing dynamic weight..."), {}, true, true, true},
      {"measuring", {}, 4, 0, QStringLiteral("Capturing dynamic weight..."), {}, true, true, true},
      {"paused series, manual",
       {.series = true},
       7,
       0,
       QStringLiteral("Place sample and continue measurement series"),
       {},
       false,
       false,
       true},
      // The tare prompt alone: the line above keeps what it showed.
      {"paused with the tare pending", {.series = true}, 7, 2, kept, tare, false, false, true},
      {"series ready, automatic",
       {.series = true, .startMode = 1},
       8,
       0,
       QStringLiteral("Place sample to start next measurement"),
       {},
       false,
       true,
       true},
      {"storage limit", {.series = true}, 11, 0, QStringLiteral("Storage limit reached"), {}, false, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Configure(row.mode);
    AutoTare(row.autoTare);
    // Every row starts from ready, so flags set by the row before, such as those of a measurement,
    // cannot pass for the result of this one. The marker is written after this step because the
    // ready state writes its own text.
    State(1);
    work->setCoachingText(kept, kLayer1);
    State(row.state);
    EXPECT_EQ(work->coachingLayer(kLayer1), row.layer1);
    // Rows without a second text expect an empty string here, so a tare prompt from an earlier row
    // must have been removed.
    EXPECT_EQ(work->coachingLayer(kLayer2), row.layer2);
    EXPECT_EQ(work->isCaptureWeight(), row.capturing);
    EXPECT_EQ(work->getIsWorkflowStart(), row.capturing);
    EXPECT_EQ(work->dynamicWeighingWorkFlowIsInProdure(), row.capturing);
    EXPECT_EQ(work->isNeedInactiveFlyin(), row.flyinClosed);
    EXPECT_EQ(work->isNeedInactiveContextualsetting(), row.contextualClosed);
    EXPECT_EQ(manager->getCurrentScreenID(), kWorkPage);
  }
}

TEST_F(DynamicWeighing, ThePendingAutomaticStartChangesNeitherTheFlagsNorTheCoaching) {
  // The measurement comes first so that all the flags are true. Had the page started from ready,
  // state 3 could reset them unnoticed.
  State(4);
  ASSERT_TRUE(work->isCaptureWeight());
  work->setCoachingText(QStringLiteral("kept"), kLayer2);
  // With a tare pending, a ready state would write the prompt into layer 2. State 3 must not,
  // although it was entered from ready, so the marker stays.
  AutoTare(1);
  State(3, 1);
  EXPECT_TRUE(work->isCaptureWeight());
  EXPECT_TRUE(work->getIsWorkflowStart());
  EXPECT_TRUE(work->dynamicWeighingWorkFlowIsInProdure());
  EXPECT_TRUE(work->isNeedInactiveFlyin());
  EXPECT_EQ(work->coachingLayer(kLayer1), QStringLiteral("Capturing dynamic weight..."));
  EXPECT_EQ(work->coachingLayer(kLayer2), QStringLiteral("kept"));
}

// The automatic tare's own texts are kept apart from the state table's: two blanks
// before "series" in its source text, one in the table's.
TEST_F(DynamicWeighing, TheAutomaticTareWritesItsOwnStartTextAndClosesStartWhilePending) {
  Configure({.series = true, .startMode = 1});
  // Status 5 leaves Start open, so the inactive button checked below can only come from the
  // pending tare.
  Weigh(5);
  State(1);
  ASSERT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Start);
  ASSERT_EQ(work->coachingLayer(kLayer1), QStringLiteral("Place sample to start measurement series"));
  AutoTare(1);
  // No state record is sent from here on, so the changes to text and button come from the tare
  // event alone.
  presenter->handleCustomEvent(HMI::UpdateMessage_E_AutoTare);
  EXPECT_EQ(work->coachingLayer(kLayer2), QStringLiteral("Place tare container"));
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
  AutoTare(0);
  presenter->handleCustomEvent(HMI::UpdateMessage_E_AutoTare);
  EXPECT_EQ(work->coachingLayer(kLayer2), QString());
  EXPECT_EQ(work->coachingLayer(kLayer1), QStringLiteral("Place sample to start measurement  series"));
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_AE);
}

TEST_F(DynamicWeighing, AResultOpensTheResultViewAtOnceByItsEventAndThirtyMillisecondsAfterARefresh) {
  State(5);
  EXPECT_EQ(manager->getCurrentScreenID(), kResultPage) << "through 1123 at once";
  // State 5 must leave the model before the work screen is reopened, or the page would find the
  // finished result again while setting up.
  Announce({});
  ASSERT_TRUE(Open());
  Announce({.state = 5, .result = "50.00 g"});
  // Announce has dropped the posted event, so this refresh is the only thing that can open the
  // view. The page change is deferred until the refresh has returned, which is why the work screen
  // is still on top in the next check.
  presenter->updateAppState();
  EXPECT_EQ(manager->getCurrentScreenID(), kWorkPage) << "not before the refresh has ended";
  EXPECT_TRUE(WaitForPage(kResultPage));
}

TEST_F(DynamicWeighing, NothingIsRefreshedWhileLoggedOut) {
  State(1);
  doubles.balance.script.state = BalanceBusiness::SYS_STATE_LOGOUT;
  // Compares the whole state of the data handler before and after, so a single property changed
  // while logged out fails the test.
  const auto before = GuiTest::Snapshot(work);
  State({.state = 4, .countdown = 7});
  State(5);
  GuiTest::Flush();
  EXPECT_EQ(GuiTest::Snapshot(work), before);
  EXPECT_EQ(manager->getCurrentScreenID(), kWorkPage);
  doubles.balance.script.state = BalanceBusiness::SYS_STATE_WORKING;
  // The counter-check: the same record that had no effect above now changes the title, so the
  // unchanged snapshot was due to the logout and not to a record without visible effect.
  State({.state = 4, .countdown = 7});
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("7 seconds"));
}

namespace {
// Sets the page up as one about to be destroyed would be.
class Destructing : public HMI::SCR_DynamicWeighingWorkPresenter_C {
 public:
  using SCR_DynamicWeighingWorkPresenter_C::SCR_DynamicWeighingWorkPresenter_C;
  // The flag has to be set before setupScreen runs, because the set-up is what looks at it. The
  // derived class is needed to reach the flag from a test.
  void setUpWhileDestructing() {
    m_bHaveBeenDestructed = true;
    setupScreen();
  }
};
}  // namespace

TEST_F(DynamicWeighing, TheSetUpClearsTheWaitingMomentOnceAndNotOnceDestructionBegan) {
  // SetUp has already opened the page once and recorded that call, so the record is emptied before
  // counting.
  calls.Clear();
  ASSERT_TRUE(Open());
  EXPECT_EQ(calls.Starting("ExecuteProcessing 42").size(), 1u);
  calls.Clear();
  {
    // Lives in its own block so that its destructor runs at the closing brace. The releaseCapture
    // checked after the block comes from that destruction.
    Destructing page(kWorkPage);
    page.setUpWhileDestructing();
    EXPECT_EQ(calls.Starting("ExecuteProcessing 42"), Strings{});
  }
  EXPECT_EQ(calls.Starting("releaseCapture").size(), 1u) << "the capture is released with the page";
}

// ---------------------------------------------------------------- work screen: keys and events

TEST_F(DynamicWeighing, CancelCancelsAProcedureAsksDuringAMeasurementAndDoesNothingElse) {
  for (uint32_t state = 1; state <= 11; ++state) {
    if (state == 5) continue;  // the result view's
    SCOPED_TRACE(state);
    State(state);
    calls.Clear();
    Press(K::QML_KeyEvent_E_Cancel);
    // Stays empty for the states not named below, so for example in state 3 or 7 the key must
    // cause no call at all.
    Strings expected;
    if (state == 9) expected = {"ExecuteProcessing 2"};
    if (state == 2 || state == 4) expected = {"SCR_MessagePresenter_C::showConfirmCancelDynamicMessageScreen"};
    EXPECT_EQ(Effects(), expected);
    // Takes down the question raised in state 2 or 4, so that the next state is tried without a
    // message on the screen.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  }
}

TEST_F(DynamicWeighing, EachKeyPassesItsOperationToDynamicWeighing) {
  const struct {
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } rows[] = {
      {K::QML_KeyEvent_E_Start, {"ExecuteProcessing 4 13"}, kWorkPage},
      {K::QML_KeyEvent_E_Confirm, {"ExecuteProcessing 4 7"}, kWorkPage},
      {K::QML_KeyEvent_E_CancelCapture, {"ExecuteProcessing 4 3"}, kWorkPage},
      {K::QML_KeyEvent_E_WorkActionBarRightContinueButton, {"ExecuteProcessing 4 36"}, kWorkPage},
      {K::QML_KeyEvent_E_PauseApplication, {"ExecuteProcessing 4 35"}, kWorkPage},
      {K::QML_KeyEvent_E_WorkActionBarLeftStopButton,
       {"SCR_MessagePresenter_C::showWeighingWithIDstopButtonWarning"},
       kWorkPage},
      // The complete screen first, then the application completes.
      {K::QML_KeyEvent_E_Complete, {"ExecuteProcessing 4 33"}, 103},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    // Reopening for every row gives each key the same starting point, whatever page or message the
    // key before it led to.
    ASSERT_TRUE(Open());
    State(8);
    // Start is the one key in the table that must clear this icon. It is set again for each row so
    // that the other keys are shown to leave it in place.
    work->set_workTitleLeftButtonBottomIcon(QStringLiteral("qrc:///icons/settings_modifier_header"));
    calls.Clear();
    Press(row.key);
    EXPECT_EQ(Effects(), row.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(work->workTitleLeftButtonBottomIcon().isEmpty(), row.key == K::QML_KeyEvent_E_Start);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  }
}

TEST_F(DynamicWeighing, TheMeasurementTimeTheSettingsAndStopNeedTheirRightsAndARefusalLogsOneLine) {
  const struct {
    K::QML_KeyEvent_E key;
    int page;
    Strings effects;
  } rows[] = {
      {K::QML_KeyEvent_E_WorkTileBarCenterLeft, 441, {}},
      {K::QML_KeyEvent_E_ContextualSetting, 439, {}},
      {K::QML_KeyEvent_E_WorkActionBarLeftStopButton,
       kWorkPage,
       {"SCR_MessagePresenter_C::showWeighingWithIDstopButtonWarning"}},
  };
  for (const bool rights : {true, false}) {
    // The rights are not given back inside the loop, so the pass with rights has to run first.
    if (!rights) NoRights();
    for (const auto& row : rows) {
      SCOPED_TRACE(std::to_string(row.key) + (rights ? " with" : " without") + " the right");
      ASSERT_TRUE(Open());
      State(1);
      calls.Clear();
      // The capture starts only now, so lines logged while opening the page or changing the state
      // do not count towards the refusal.
      testing::internal::CaptureStdout();
      Press(row.key);
      const std::string log = testing::internal::GetCapturedStdout();
      EXPECT_EQ(manager->getCurrentScreenID(), rights ? row.page : kWorkPage);
      // For Stop the page is the same with and without the right, so the missing warning is what
      // shows that the key was refused.
      EXPECT_EQ(Effects(), rights ? row.effects : Strings{});
      EXPECT_EQ(Lines(log, "refused: the user lacks the right"), rights ? 0u : 1u);
      HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    }
  }
}

TEST_F(DynamicWeighing, TheAcceptKeyActsOnlyWhileTheRightButtonIsActiveAndNoMessageShows) {
  Weigh(5);
  State(1);
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_AE);
  calls.Clear();
  BalanceEvent(661);
  // On the work screen the accept key sends operation 41 by itself. In the result view the same
  // event finishes the application with "ExecuteProcessing 4 7".
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 41"});

  ShowMessage();
  calls.Clear();
  BalanceEvent(661);
  EXPECT_EQ(Effects(), Strings{}) << "a message is shown";
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  Weigh(3);  // overload closes Start
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_IN);
  calls.Clear();
  BalanceEvent(661);
  EXPECT_EQ(Effects(), Strings{}) << "the right button is inactive";
}

TEST_F(DynamicWeighing, AnOverloadDuringTheMeasurementRaisesTheCancellation) {
  State(4);
  calls.Clear();
  BalanceEvent(655);
  // The event number is handed on to the message presenter as the first argument of the call.
  EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showCancelDynamicMessageScreen_By_Overload_Underload 655 4"});
}

// ---------------------------------------------------------------- work screen: title and action bars

TEST_F(DynamicWeighing, TheTitleShowsTheCountdownOrTheDurationWithItsOwnNumber) {
  // A running countdown is shown in place of the duration, and with a countdown of 0 the duration
  // appears. Zero takes the singular like one: countdown 0 with duration 0 gives "0 second", while
  // duration 20 gives "20 seconds".
  const struct {
    uint32_t state;
    uint16_t countdown, duration;
    const char* text;
  } rows[] = {
      {4, 1, 20, "1 second"},
      {4, 7, 20, "7 seconds"},
      {1, 0, 0, "0 second"},
      {1, 0, 20, "20 seconds"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    Configure({.duration = row.duration});
    State({.state = row.state, .countdown = row.countdown});
    EXPECT_EQ(work->workTitleLeftValue(), QString::fromUtf8(row.text));
    EXPECT_EQ(work->workTitleCenterLeftKeyEvent(), K::QML_KeyEvent_E_WorkTileBarCenterLeft);
  }
}

TEST_F(DynamicWeighing, TheMeasurementTimeIsEditableOnlyWhileTheScreenWaitsForTheStart) {
  // Editable is shown as State_AE, anything else as State_AN. It needs state 1 with no procedure
  // running, or state 3 entered from 1. Between the measurements of a series, in states 7 and 8,
  // the time is fixed.
  const struct {
    uint32_t state, previous;
    int procedure;
    int shown;
  } rows[] = {
      {1, 0, 1, K::State_AE}, {1, 0, 3, K::State_AN},  // a zeroing runs
      {3, 1, 1, K::State_AE}, {3, 8, 1, K::State_AN}, {7, 0, 1, K::State_AN}, {8, 0, 1, K::State_AN},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.state) + " after " + std::to_string(row.previous));
    BalanceOperating(row.procedure);
    State(row.state, row.previous);
    EXPECT_EQ(work->workTitleCenterLeftCurrentState(), row.shown);
  }
}

TEST_F(DynamicWeighing, TheInfoUnitHidesTheIdentificationsAndAnEmptyLabelLeavesTheRightSide) {
  Identify({{3, Id{"Sample ID", "S-7"}}});
  // Supplies the second value that the title shows as "1.411 oz" once the info unit is on.
  Weigh(5);
  Configure({.infoUnit = true});
  State(1);
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_LeftRefAndInfoUnit);
  EXPECT_EQ(work->workTitleInfoUnitValue(), QStringLiteral("1.411 oz"));
  Configure({});
  State(1);
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_LeftRightLableValue);
  EXPECT_EQ(work->workTitleRightLabel(), QStringLiteral("Sample ID"));
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("S-7"));
  EXPECT_EQ(work->workTitleCenterRightKeyEvent(), K::QML_KeyEvent_E_SampleIDShortcut);

  // An active identification without a label cannot be shown. The page logs one line and leaves
  // the right side untouched, so the earlier "S-7" remains and the new "S-8" does not appear.
  Identify({{3, Id{"", "S-8"}}});
  testing::internal::CaptureStdout();
  State(1);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Lines(log, "some thing is wrong, should at least one work title item if code come here."), 1u);
  EXPECT_EQ(work->workTitleRightLabel(), QStringLiteral("Sample ID"));
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("S-7"));
}

TEST_F(DynamicWeighing, WithASeriesAndWithoutTheRightToExcludeResultsThereIsNoStop) {
  Configure({.series = true});
  for (const bool rights : {true, false}) {
    // As the rights stay removed for the rest of the test, the pass without them comes second.
    if (!rights) NoRights();
    for (const uint32_t state : {8u, 11u}) {
      SCOPED_TRACE(std::to_string(state) + (rights ? " with" : " without") + " the right");
      ASSERT_TRUE(Open());
      State(state, 8);
      // With the right the left button carries key 69; without it the key is -1, meaning no key,
      // and the touch area is off as well.
      EXPECT_EQ(work->weighingActionButtonLKeyId(), rights ? 69 : -1);
      EXPECT_EQ(work->weighingActionButtonLMouseAreaEnable(), rights);
    }
  }
}

// Status 7 (no weight) closes Start but leaves preset tare open; status 8 (not valid
// yet) the other way round.
TEST_F(DynamicWeighing, PresetTareAndStartGreyForDifferentWeightStatuses) {
  Configure({.series = true});
  PresetTare(true);
  Weigh(5);
  State(8);
  // Preset tare sits on the third centre button, which is there only at this level. Checking level
  // and key first makes sure that the states read below belong to preset tare.
  ASSERT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_3);
  ASSERT_EQ(work->weighingActionButtonC3KeyId(), K::QML_KeyEvent_E_PresetTare);
  EXPECT_EQ(work->weighingActionButtonC3Text(), QStringLiteral("5.00 g"));
  const struct {
    // The closing row with status 5 shows that both buttons open again, so neither greying sticks
    // once the weight is good.
    uint32_t status;
    int presetTare, start;
  } rows[] = {{8, K::State_IN, K::State_AE}, {7, K::State_AE, K::State_IN}, {5, K::State_AE, K::State_AE}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.status);
    Weigh(row.status);
    EXPECT_EQ(work->weighingActionButtonC3State(), row.presetTare);
    EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Start);
    EXPECT_EQ(work->weighingActionButtonRState(), row.start);
  }
}

TEST_F(DynamicWeighing, StartStaysInactiveAtTheStorageLimitWhateverTheWeight) {
  Configure({.series = true});
  State(11, 8);
  // Status 5 opens Start in other states, so it is the telling case here: each weight update sets
  // the button again and the storage limit must still win.
  for (const uint32_t status : {5u, 6u, 0u}) {
    SCOPED_TRACE(status);
    Weigh(status);
    EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Start);
    EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
    EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
  }
}

TEST_F(DynamicWeighing, AMeasurementOffersCancelAndAProcedureAfterAPausedSeriesOffersContinue) {
  State(4);
  ASSERT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_1);
  EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_Cancel);
  EXPECT_TRUE(work->weighingActionButtonC1MouseAreaEnable());
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  Configure({.series = true});
  // Which key the right button gets depends on the state the procedure came from: entered from the
  // paused state 7, it offers Continue. The button stays inactive because the procedure is still
  // running.
  State(9, 7);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightContinueButton);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
}

// ---------------------------------------------------------------- result view

TEST_F(DynamicWeighing, TheResultViewShowsTheResultAndKeepsItThroughAnOverload) {
  // Starts the work flow so that the flag is true beforehand. Only then does the false after
  // opening show that the view itself ends the measurement.
  State(4);
  ASSERT_TRUE(work->dynamicWeighingWorkFlowIsInProdure());
  Weigh(3);  // overloaded when the view opens
  auto* view = OpenResult({.state = 5, .result = "  50.00 g"});
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(work->dynamicWeighingWorkFlowIsInProdure()) << "the measurement has ended";
  EXPECT_EQ(work->getLastWeightValue(), QStringLiteral("50.00"));
  EXPECT_EQ(work->getLastWeightUnit(), QStringLiteral("g"));
  EXPECT_EQ(work->getValuePanelWeightStatus(), K::WeightStates_E_Available);
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("End result"));
  EXPECT_EQ(work->workTitleCenterLeftCurrentState(), K::State_AN);
  // The live weight goes to the result view as an ordinary weight event. The panel must stay at
  // the measured 50.00 with status available, both for this value and for the overload that was
  // present on opening.
  Weigh(1, "12.00");
  EXPECT_EQ(work->getLastWeightValue(), QStringLiteral("50.00")) << "the live weight is not shown";
  EXPECT_EQ(work->getValuePanelWeightStatus(), K::WeightStates_E_Available);
  EXPECT_EQ(manager->getCurrentScreenID(), kResultPage);
}

TEST_F(DynamicWeighing, TheResultViewPublishesSingleResultsOnly) {
  const struct {
    // In the row with publishing off, the setting greys the button and keeps events 132 and 133
    // from changing anything. The key itself still prints, because Press goes straight to the
    // handler. In a series the button is open but the key prints nothing.
    const char* name;
    bool series, singlePublish;
    Strings published;
    int button;
  } rows[] = {
      {"single", false, true, {"PrintActivityResult 4"}, K::State_AE},
      {"series", true, true, {}, K::State_AE},
      {"publishing off", false, false, {"PrintActivityResult 4"}, K::State_IN},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Configure({.series = row.series});
    doubles.settings.singlePublish = row.singlePublish;
    Announce({});
    ASSERT_TRUE(Open());
    ASSERT_NE(OpenResult({.state = 5, .result = "50.00 g"}), nullptr);
    EXPECT_EQ(work->actionCenterButtonKeyID1(), K::QML_KeyEvent_E_Publish);
    EXPECT_EQ(work->actionCenterButtonState1(), row.button);
    calls.Clear();
    Press(K::QML_KeyEvent_E_Publish);
    EXPECT_EQ(Effects(), row.published);

    // Created after the key press, so it records only the signals caused by the two events that
    // follow.
    QSignalSpy publishing(work, &HMI::SCR_WorkScreenDataHandler_C::publishSampleStatusChanged);
    BalanceEvent(132);
    EXPECT_EQ(work->dynamicWeighingPublishIsInProdure(), row.singlePublish);
    EXPECT_EQ(work->dynamicWeighingWorkFlowIsInProdure(), row.singlePublish);
    BalanceEvent(133);
    EXPECT_FALSE(work->dynamicWeighingPublishIsInProdure());
    EXPECT_FALSE(work->dynamicWeighingWorkFlowIsInProdure());
    if (row.singlePublish) {
      // Stops the test when the count is wrong, since the next lines index into the recorded
      // signals. The first signal announces publishing and the second its end.
      ASSERT_EQ(publishing.size(), 2);
      EXPECT_TRUE(publishing[0][0].toBool());
      EXPECT_FALSE(publishing[1][0].toBool());
    } else {
      EXPECT_EQ(publishing.size(), 0) << "events 132 and 133 change nothing";
    }
  }
}

TEST_F(DynamicWeighing, TheResultViewAsksToRemoveTheSampleWhileOneLiesOnThePan) {
  ASSERT_NE(OpenResult({.state = 5, .result = "50.00 g", .samplePlaced = true}), nullptr);
  EXPECT_EQ(work->coachingLayer(kLayer1), QStringLiteral("Remove sample to finish and tare"));
  // The state stays at 5, so the view remains open and only the placed flag changes. This shows
  // that the prompt follows the sample and is cleared without leaving the result.
  State({.state = 5, .result = "50.00 g"});
  EXPECT_EQ(work->coachingLayer(kLayer1), QString());
}

TEST_F(DynamicWeighing, TheResultViewTitlesTheMeasuredSampleAndAnEmptyValueIsNotDefined) {
  // Active in the same entry 3 as the measured sample, so a view reading the wrong source would
  // show "N-2" in place of the expected values.
  Identify({{3, Id{"Next sample", "N-2"}}});  // the next sample's: not shown here
  const struct {
    const char* name;
    std::vector<std::pair<int, Id>> ids;
    QString label, value;
    bool notDefined;
    int key;
  } rows[] = {
      {"sample", {{3, Id{"Sample ID", "S-1"}}}, QStringLiteral("Sample ID"), QStringLiteral("S-1"), false, 84},
      {"sample without value",
       {{3, Id{"Sample ID", ""}}},
       QStringLiteral("Sample ID"),
       QStringLiteral("Not defined"),
       true,
       84},
      {"task without value", {{0, Id{"Lot", ""}}}, QStringLiteral("Lot"), QStringLiteral("Not defined"), true, 66},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Announce({});
    ASSERT_TRUE(Open());
    ASSERT_NE(OpenResult({.state = 5, .result = "50.00 g", .ids = Ids(row.ids)}), nullptr);
    EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_LeftRightLableValue);
    EXPECT_EQ(work->workTitleRightLabel(), row.label);
    EXPECT_EQ(work->workTitleRightValue(), row.value);
    EXPECT_EQ(work->workTitleRightValueNotDefine(), row.notDefined);
    // The key follows the kind of entry shown: 84 for the sample ID in entry 3 and 66 for the task
    // identification in entry 0.
    EXPECT_EQ(work->workTitleCenterRightKeyEvent(), row.key);
    // The identification is shown but cannot be edited, as it belongs to a measurement already
    // made.
    EXPECT_EQ(work->workTitleCenterRightCurrentState(), K::State_AN);
  }
}

TEST_F(DynamicWeighing, TheResultViewsKeysAndTheAcceptKeyFinish) {
  const struct {
    K::QML_KeyEvent_E key;
    const char* effect;
  } keys[] = {{K::QML_KeyEvent_E_GreenFinish, "ExecuteProcessing 4 7"},
              {K::QML_KeyEvent_E_Tare, "ExecuteProcessing 4 23"},
              {K::QML_KeyEvent_E_Zero, "ExecuteProcessing 4 24"}};
  // Opened once for all the keys. The balance access only records the operations, so no new state
  // arrives, and the view stays on the result after each finishing key.
  ASSERT_NE(OpenResult({.state = 5, .result = "50.00 g"}), nullptr);
  for (const auto& row : keys) {
    SCOPED_TRACE(row.effect);
    calls.Clear();
    Press(row.key);
    EXPECT_EQ(Effects(), Strings{row.effect});
  }
  calls.Clear();
  BalanceEvent(661);
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 4 7"});
  // Under a message or the levelling aid the foot switch does nothing; the keys of
  // the action bar still act.
  ShowMessage();
  calls.Clear();
  BalanceEvent(661);
  BalanceEvent(659);
  EXPECT_EQ(Effects(), Strings{});
  Press(K::QML_KeyEvent_E_GreenFinish);
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 4 7"});
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  manager->showLevelingAidScreen();
  GuiTest::Flush();
  // Without this check the empty result below would prove nothing if the levelling aid had failed
  // to appear. TearDown hides it again.
  ASSERT_TRUE(HMI::SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible());
  calls.Clear();
  BalanceEvent(661);
  EXPECT_EQ(Effects(), Strings{});
}

TEST_F(DynamicWeighing, TheResultViewReturnsToTheWorkScreenOnceTheResultIsLeft) {
  // State 6 is the exception in this list: it keeps the result view open, while ready, series
  // ready and storage limit all lead back to the work screen.
  for (const uint32_t state : {1u, 8u, 11u, 6u}) {
    SCOPED_TRACE(state);
    Announce({});
    ASSERT_TRUE(Open());
    ASSERT_NE(OpenResult({.state = 5, .result = "50.00 g"}), nullptr);
    State(state);
    EXPECT_EQ(manager->getCurrentScreenID(), state == 6 ? kResultPage : kWorkPage);
  }
}

// The general settings belong to the running application: the view reads them at each
// use, so after a switch it sees the new record and keeps nothing of the old one.
TEST_F(DynamicWeighing, TheResultViewReadsTheGeneralSettingsAfreshAfterAnApplicationSwitch) {
  Configure({.series = true});
  ASSERT_NE(OpenResult({.state = 5, .result = "50.00 g"}), nullptr);
  EXPECT_EQ(work->workTitleRightButtonIcon(), QStringLiteral("qrc:///icons/results_header"));
  calls.Clear();
  Press(K::QML_KeyEvent_E_Publish);
  EXPECT_EQ(Effects(), Strings{}) << "a series publishes when it is completed";

  // Basic weighing's record, without series.
  BalanceBusiness::APP_BasicWeighingData_ST weighing{};
  // Only the settings of the running application are replaced; the stored dynamic weighing record
  // still has the series on. A view that read that record, or kept a copy from its opening, would
  // go on behaving as in a series.
  doubles.balance.script.appSettings = Bytes(&weighing, sizeof weighing);
  // A weight event is enough to make the view set its title again, so the results icon goes
  // without reopening the page.
  Weigh(5);
  EXPECT_EQ(work->workTitleRightButtonIcon(), QString());
  calls.Clear();
  Press(K::QML_KeyEvent_E_Publish);
  EXPECT_EQ(Effects(), Strings{"PrintActivityResult 4"});
}

}  // namespace
