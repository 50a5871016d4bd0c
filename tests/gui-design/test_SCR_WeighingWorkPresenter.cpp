// The basic weighing work screen as the page table makes it for page 24, on the real
// screen manager with its QML root, against the recording balance access: its keys and
// foot switch, and what it shows in the coaching line, title bar and action bar for the
// application's states.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "common/GUI_ScreenUtility.h"
#include "models/GUI_UserManagement.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/workscreens/applications/weighing/SCR_WeighingWorkPresenter.h"

namespace {

using BalanceBusiness::SYS_LoadCellState_ST;
using GuiTest::Strings;
using HMI::GUI_QMLDefinitions_C;
using K = HMI::GUI_QMLDefinitions_C;

// What a settings record of basic weighing holds, as far as the screen reads it.
struct Mode {
  // Stored as byte 143 of the record. It decides which key and text set the screen uses: in state
  // 0 a series has the coaching text "Start measurement series", while single samples with
  // captureMode 0 have none.
  bool series{false};
  // Stored as four bytes from offset 112. In a series, 2 and 3 bring the "to add result" prompts
  // of automatic capture; 4 brings the continuous capture texts and keys.
  uint32_t captureMode{0};
  bool infoUnit{false};
  bool automaticTare{false};
  // Seconds between continuous captures, stored in two bytes with the low byte first; 5 appears in
  // the coaching line as "Every 5 second(s)".
  uint16_t interval{0};
};

using GuiTest::Id;

// Tests set the doubles first (Configure, Identify, doubles.settings), call Open when a new
// presenter has to read them, then drive the screen with Weigh and State. Results are read in two
// places: the work data object for what is displayed, and Effects for what was asked of the
// application. The models, the message presenter and the work data object outlive a single
// presenter, so a test that depends on an earlier value has to set it itself.
class BasicWeighing : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    // A fatal assertion in the base set-up only leaves that function, so it has to be checked here
    // before the doubles and the screen manager are used.
    if (HasFatalFailure()) return;
    // The page table's presenter for page 24, not the fixture's.
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest({});
    // Procedure 1 is the state in which the left button and the title buttons can be active; with
    // 3 they are greyed even in application state 0. It is set before Open so that the first
    // refresh already sees it.
    Operating(1);
    Configure({});
    doubles.settings.publishIconShown = true;
    doubles.settings.singlePublish = true;
    doubles.settings.automaticTareVisible = true;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use presenter
    // without checking it for null.
    ASSERT_TRUE(Open());
  }
  // A new presenter for page 24, with what the doubles now answer.
  bool Open() {
    // The cast gives null if the page table made another presenter type, and Open then returns
    // false. Callers wrap it in ASSERT_TRUE because State and Weigh dereference the pointer.
    presenter = dynamic_cast<HMI::SCR_WeighingWorkPresenter_C*>(Show());
    return presenter != nullptr;
  }
  // The message presenter and the models are single instances shared by the tests, so a message,
  // auto tare state, application state or procedure left behind would show up in the next test.
  // DropPosted follows these resets and precedes the base tear-down, so that nothing they posted
  // is still waiting when the screen goes.
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_AutoTareStateChanged(
        static_cast<Utilities::ADP_AutoTareState_E>(0));
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_BasicWeighingStateChanged({});
    Operating(1);
    DropPosted();
    WorkPresenter::TearDown();
  }

  // The settings record as the setting access and the running application answer it.
  void Configure(const Mode& s) {
    // The size just covers the last byte written, index 225. Each call starts from zeros, so a
    // byte a test has patched by hand, such as 141, is lost at the next Configure.
    std::vector<uint8_t> record(226, 0);
    record[105] = s.infoUnit ? 1 : 0;
    std::memcpy(record.data() + 112, &s.captureMode, sizeof s.captureMode);
    record[140] = s.automaticTare ? 1 : 0;
    record[143] = s.series ? 1 : 0;
    // The interval is split by hand, low byte first: 5 gives bytes 5 and 0, 300 would give 44 and
    // 1.
    record[224] = static_cast<uint8_t>(s.interval & 0xff);
    record[225] = static_cast<uint8_t>(s.interval >> 8);
    // Both places get their own copy of the record, so a later change to items[61102] does not
    // reach appSettings. Several tests call Configure and then State without Open and expect the
    // keys of the new mode, so the presenter in use has to pick the mode up on a refresh.
    doubles.settings.items[61102] = record;
    doubles.balance.script.appSettings = record;
  }
  // Changes the model only and hands no message to the presenter, so the buttons follow the new
  // procedure at the next State or Weigh. Call it before them.
  void Operating(int procedure) {
    SYS_LoadCellState_ST state{};
    state.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(procedure);
    HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle()->On_BalanceOperatingStateChanged(state);
    DropPosted();
  }
  // The application's new state, with its 1118 on the GUI thread.
  void State(uint32_t state, uint16_t samples = 0) {
    BalanceBusiness::APP_ApplicationStateData_ST data{};
    data.state = state;
    data.sampleCount = samples;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_BasicWeighingStateChanged(data);
    // Posted events are dropped and the update message is handed over directly, so the refresh has
    // run by the time State returns and tests can check the screen at once.
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_BasicWeighing);
  }
  // The main value is always 10.00 g; tests vary the status (5 leaves the right button active, 1
  // is underload) and the info value. Like State, it refreshes the presenter itself, so a changed
  // status shows without a further State.
  void Weigh(uint32_t status, const char* info = "", const char* infoUnit = "") {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", "10.00");
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    std::snprintf(record.secondValue, sizeof record.secondValue, "%s", info);
    std::snprintf(record.secondUnit, sizeof record.secondUnit, "%s", infoUnit);
    // The second value counts as shown only when there is text for it: the default "" gives 0,
    // "12.5" gives 1.
    record.secondUnitShown = *info != '\0' ? 1 : 0;
    record.mainDecimals = 2;
    record.displayFlag = 1;
    // Sealing comes last, once every field has its final value; a new field has to be filled in
    // above this call.
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  // What the keys and events asked of the application and the messages.
  Strings Effects() {
    // Only calls with these prefixes are returned; other recorded calls are ignored. Tests compare
    // the whole list, so an extra call or a changed order within these groups fails as well as a
    // missing one.
    return calls.StartingWithAny({"ExecuteProcessing", "StartCapture", "CancelCapture", "releaseCapture",
                                  "SCR_MessagePresenter_C::", "ActiveApplication", "initializeData"});
  }

  void FootSwitch() {
    // The event goes straight to the presenter, not through the balance access; Flush then runs
    // what the handler queued, so that Effects sees it.
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(661));
    GuiTest::Flush();
  }
  // The four key ids can be read whatever the level is, so the level decides how many of them
  // count: at level 2 only C1 and C2 are returned, and a key id left in C3 or C4 does not appear.
  // Any other level gives an empty list.
  std::vector<int> CenterKeys() const {
    const std::vector<int> all = {work->weighingActionButtonC1KeyId(), work->weighingActionButtonC2KeyId(),
                                  work->weighingActionButtonC3KeyId(), work->weighingActionButtonC4KeyId()};
    switch (work->weighingActionButtonCenterLevel()) {
      case K::Work_Action_Level_1:
        return {all.begin(), all.begin() + 1};
      case K::Work_Action_Level_2:
        return {all.begin(), all.begin() + 2};
      case K::Work_Action_Level_3:
        return {all.begin(), all.begin() + 3};
      case K::Work_Action_Level_4:
        return all;
      default:
        return {};
    }
  }

  // Not owned here. The presenter is deleted when page 24 is left, so after a key that opens
  // another page this pointer must not be used until Open has set it again.
  HMI::SCR_WeighingWorkPresenter_C* presenter = nullptr;
};

void ShowMessage() {
  HMI::MsgScreenActionBarInfo_ST bar{};
  HMI::MsgScreenActionInfo_ST info{};
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  // The action bar is set for the same level before that level is shown. Both structures are
  // zero-initialised, as the foot switch test needs only that some message is up.
  messages->setActionBarInfo(bar, info, HMI::kMsgLevelMiddle);
  messages->show(HMI::kMsgLevelMiddle);
}

TEST_F(BasicWeighing, EachKeyPassesItsOperationToTheApplication) {
  const struct {
    K::QML_KeyEvent_E key;
    std::string effect;
  } cases[] = {
      {K::QML_KeyEvent_E_Start, "ExecuteProcessing 0 13"},
      {K::QML_KeyEvent_E_Publish, "StartCapture 0"},
      {K::QML_KeyEvent_E_CancelCapture, "ExecuteProcessing 0 3"},
      {K::QML_KeyEvent_E_WorkActionBarLeftStopButton, "SCR_MessagePresenter_C::showWeighingWithIDstopButtonWarning"},
      {K::QML_KeyEvent_E_WorkActionBarRightAddButton, "ExecuteProcessing 0 32"},
      {K::QML_KeyEvent_E_WorkActionBarRightContinueButton, "ExecuteProcessing 0 36"},
      {K::QML_KeyEvent_E_PauseApplication, "ExecuteProcessing 0 35"},
      {K::QML_KeyEvent_E_Start_Capturing, "ExecuteProcessing 0 13"},
      {K::QML_KeyEvent_E_Stop_Capturing, "ExecuteProcessing 0 7"},
  };
  // No state or weight is set first, so the table checks the mapping of key to operation alone,
  // whatever buttons are on display. Clearing the calls in each round ties an effect to its own
  // key, which matters because Start and Start_Capturing give the same text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), Strings{c.effect});
    EXPECT_EQ(manager->getCurrentScreenID(), 24);
  }
}

// The Stop button shows only with the right to exclude results; the key is checked again.
TEST_F(BasicWeighing, StopWithoutTheRightToExcludeResultsAsksNothing) {
  NoRights();
  // Without this precondition an empty effect list could not be put down to the missing right.
  ASSERT_FALSE(HMI::GUI_UserManagement_C::Instance()->canExclueOverwriteResults());
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_WorkActionBarLeftStopButton);
  EXPECT_EQ(Effects(), Strings{});
  // The user management is a single instance, so the rights are put back for the tests that
  // follow. The check above it is an EXPECT, so this line is reached even when that check fails.
  UserManagement(false);
}

TEST_F(BasicWeighing, CompleteOpensTheCompleteScreenBeforeTheApplicationCompletes) {
  // The list is compared in order: operation 33 between the two releases is what proves that page
  // 103 was set up before the application was told to complete.
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_Complete);
  // Page 103 opens first (its set-up ends a capture mode); leaving the work screen
  // deletes its presenter, which gives the capture back.
  EXPECT_EQ(Effects(), (Strings{"releaseCapture", "ExecuteProcessing 0 33", "releaseCapture"}));
  EXPECT_EQ(manager->getCurrentScreenID(), 103);
}

// The recall switch of the settings reaches the screen; the title's left button opens the
// settings of basic weighing.
TEST_F(BasicWeighing, TheScreenTakesTheRecallSwitchAndOpensItsSettings) {
  Configure({});
  // Byte 141 is the recall switch. It is set after Configure, which would replace the whole
  // record, and before Open, so that the new presenter reads it.
  doubles.settings.items[61102][141] = 1;
  ASSERT_TRUE(Open());
  EXPECT_TRUE(work->isRecallOn());
  EXPECT_TRUE(work->isMainUnitEditable());
  calls.Clear();
  // Registered before the key is pressed, so that page 56 is this object when the presenter opens
  // it, and its set-up is recorded as "initializeData 56".
  GuiTest::StubPage settings(56);
  Key(presenter, K::QML_KeyEvent_E_ContextualSetting);
  EXPECT_EQ(Effects(), (Strings{"initializeData 56", "releaseCapture"}));
  EXPECT_EQ(manager->getCurrentScreenID(), 56);
}

// The foot switch passes event 41 whatever the right button shows, but only while that
// button is active and no message covers the screen.
TEST_F(BasicWeighing, TheFootSwitchProceedsOnlyWhileTheRightButtonIsActiveAndNoMessageShows) {
  Weigh(5);
  State(0);
  // These two checks fix the starting point: the button shows Publish, whose own key asks for
  // "StartCapture 0", yet the foot switch below gives event 41.
  ASSERT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Publish);
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_AE);
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 41"});

  ShowMessage();
  // Cleared after ShowMessage, because Effects also lists calls of the message presenter and
  // showing the message must not count.
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{}) << "a message is shown";
  // The message has to go before the next step; otherwise it could be the reason for the empty
  // list there instead of the greyed button.
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  Weigh(1);  // underload greys the button
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_IN);
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{}) << "the right button is inactive";

  // A paused series shows Continue: the foot switch still passes 41.
  Weigh(5);
  Configure({.series = true});
  State(9);
  ASSERT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightContinueButton);
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 41"});
}

TEST_F(BasicWeighing, HomeDoesNothingOnThisScreen) {
  // Home is tried along three routes: through the screen manager's global key, as a key event to
  // the presenter, and by calling its home handler directly.
  calls.Clear();
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  Key(presenter, K::QML_KeyEvent_E_Home);
  presenter->handleHomeKey();
  GuiTest::Flush();
  EXPECT_EQ(Effects(), Strings{});
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
}

TEST_F(BasicWeighing, TheCoachingTextsFollowTheModeTheStateAndTheSampleCount) {
  const QString none;
  const QString tare = QStringLiteral("Place tare container");
  // One row is one refresh. blocked means that publishing is switched off, autoTare is the raw
  // auto tare state, and layer1 to layer3 are the expected texts of the application, auto tare and
  // hint layers.
  struct Case {
    Mode mode;
    uint32_t state;
    uint16_t samples;
    int autoTare;
    bool blocked;
    QString layer1, layer2, layer3;
  };
  // Rows that differ in one input show what it decides. In state 6 of a series, 0 samples give
  // "Place sample" and 2 give "Place next sample", but state 8 keeps "Place sample" even with 3.
  // Blocking publishing removes the continuous capture text and leaves the tare prompt, which is a
  // layer of its own. Auto tare states 1 and 2 both bring that prompt.
  const Case cases[] = {
      // A series with automatic capture: empty, then after the first result.
      {{.series = true, .captureMode = 2}, 6, 0, 0, false, QStringLiteral("Place sample to add result"), none, none},
      {{.series = true, .captureMode = 3},
       11,
       1,
       0,
       false,
       QStringLiteral("Place next sample to add result"),
       none,
       none},
      {{.series = true, .captureMode = 2}, 8, 3, 0, false, QStringLiteral("Place sample to add result"), none, none},
      {{.series = true}, 6, 0, 0, false, QStringLiteral("Place sample and add result"), none, none},
      {{.series = true}, 6, 2, 1, false, QStringLiteral("Place next sample and add result"), tare, none},
      {{.series = true}, 0, 0, 0, false, QStringLiteral("Start measurement series"), none, none},
      {{.series = true}, 9, 1, 0, false, QStringLiteral("Continue measurement series"), none, none},
      {{.series = true}, 12, 1, 2, false, QStringLiteral("Remove sample"), tare, none},
      {{.series = true}, 15, 1, 0, false, QStringLiteral("Zeroing..."), none, none},
      {{.series = true}, 16, 100, 0, false, QStringLiteral("Storage limit reached"), none, none},
      // Single samples and continuous capture.
      {{.captureMode = 4, .interval = 5},
       0,
       0,
       0,
       false,
       QStringLiteral("Start continuous capture mode (Every 5 second(s))"),
       none,
       none},
      {{.captureMode = 4, .interval = 5}, 0, 0, 1, true, none, tare, none},
      {{.captureMode = 4, .interval = 1},
       13,
       0,
       0,
       false,
       QStringLiteral("Continuous capture mode active (Every 1 second(s))"),
       none,
       none},
      {{.captureMode = 4, .interval = 5}, 13, 0, 1, true, none, tare, none},
      {{.captureMode = 4, .interval = 5}, 13, 0, 0, true, none, none, none},
      {{}, 0, 0, 0, false, none, none, none},
      {{}, 4, 0, 0, false, none, none, QStringLiteral("Publishing...")},
      {{}, 12, 0, 0, false, QStringLiteral("Remove sample"), none, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " series " + std::to_string(c.mode.series) + " mode " +
                 std::to_string(c.mode.captureMode) + " blocked " + std::to_string(c.blocked));
    Configure(c.mode);
    AutoTare(c.autoTare);
    doubles.settings.publishIconShown = !c.blocked;
    // The presenter is made anew in each round, after the mode, auto tare and publishing switch
    // are set, so that no row depends on what the presenter of the row before had read.
    ASSERT_TRUE(Open());
    work->setCoachingText({}, HMI::CoachingTextLayer_E_Hint);  // the data object outlives the presenters
    State(c.state, c.samples);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), c.layer1);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_AutoTare), c.layer2);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Hint), c.layer3);
  }
  // Automatic capture publishes, then waits for the sample to go: its prompt shows, not
  // the publishing text above it.
  Configure({.captureMode = 2});
  // This continues from the last table row, which left auto tare at 0 and publishing allowed.
  // State 4 fills the hint layer and state 12 the application layer; getCoachingText returns the
  // one text that results from them.
  ASSERT_TRUE(Open());
  State(4);
  State(12);
  EXPECT_EQ(work->getCoachingText(), QStringLiteral("Remove sample"));
  // A balance procedure in a series: taring or zeroing.
  Configure({.series = true});
  AutoTare(0);
  ASSERT_TRUE(Open());
  // State 15 covers both procedures and this flag tells them apart: the table's row for state 15
  // does not set it and expects "Zeroing...", here it is on and "Taring..." is expected.
  work->set_isTareOnOff(true);
  State(15);
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), QStringLiteral("Taring..."));
}

// The identification prompt opens whenever the screen refreshes in state 10.
TEST_F(BasicWeighing, StateTenOpensTheIdentificationPromptOnEveryRefresh) {
  GuiTest::StubPage prompt(89);  // the opening is watched, not the prompt itself
  Configure({.series = true});
  calls.Clear();
  State(10);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 89);
  // Back on the work screen, its first refresh opens the prompt again.
  manager->showScreen(24, false);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 89);
  // One entry comes from State(10), the other from the return to page 24. No second State call is
  // made, because the model still holds state 10.
  EXPECT_EQ(calls.Starting("initializeData 89"), (Strings{"initializeData 89", "initializeData 89"}));
}

TEST_F(BasicWeighing, TheTitleShowsTheSampleAndTheFirstTaskThatAreNeitherCountedNorAskedFor) {
  // In the lists below, index 3 is the sample and 0 to 2 are tasks 1 to 3. A fixed sample expects
  // State_AE for the left field, a counted one State_AN.
  const Id fixedEmpty{"Sample ID", ""};
  const Id counter{"Sample ID", "S-0001", true, true};
  struct Case {
    const char* name;
    std::vector<std::pair<int, Id>> ids;
    bool infoUnit;
    uint32_t state;
    int type;
    QString leftLabel, leftValue;
    bool leftNotDefined;
    int leftKey, leftState;
    QString rightLabel, rightValue;
    int rightKey;
  };
  // The title has room for two entries: the sample comes first, then the first task that
  // qualifies. With the sample and three tasks, "Task 1" takes the right side and tasks 2 and 3 do
  // not appear; with no sample, "Task 2" moves to the left. The info unit takes the right side
  // when it is switched on.
  const Case cases[] = {
      {"a fixed sample without a value",
       {{3, fixedEmpty}},
       false,
       0,
       K::Work_Title_Center_RefMain_1,
       QStringLiteral("Sample ID"),
       QStringLiteral("Not defined"),
       true,
       K::QML_KeyEvent_E_SampleIDShortcut,
       K::State_AE,
       {},
       {},
       0},
      {"the sample and three tasks",
       {{3, counter}, {0, {"Task 1", "T1"}}, {1, {"Task 2", "T2"}}, {2, {"Task 3", "T3"}}},
       false,
       0,
       K::Work_Title_Center_LeftRightLableValue,
       QStringLiteral("Sample ID"),
       QStringLiteral("S-0001"),
       false,
       K::QML_KeyEvent_E_SampleIDShortcut,
       K::State_AN,
       QStringLiteral("Task 1"),
       QStringLiteral("T1"),
       K::QML_KeyEvent_E_ID1shortcut},
      {"tasks of the series, counted or asked for",
       {{0, {"Task 1", "T1", true, false, false, false}},
        {1, {"Task 2", "T2", true, true}},
        {2, {"Task 3", "T3", true, false, true}},
        {3, {"Sample ID", "S", true, false, true}}},
       false,
       0,
       K::Work_Title_Center_Empty,
       {},
       {},
       false,
       0,
       0,
       {},
       {},
       0},
      {"one task, while a sample is captured",
       {{1, {"Task 2", "T2"}}, {2, {"Task 3", "T3", false}}},
       false,
       3,
       K::Work_Title_Center_RefMain_1,
       QStringLiteral("Task 2"),
       QStringLiteral("T2"),
       false,
       K::QML_KeyEvent_E_ID2shortcut,
       K::State_AN,
       {},
       {},
       0},
      {"the info unit alone", {}, true, 0, K::Work_Title_Center_InfoUnitOnly, {}, {}, false, 0, 0, {}, {}, 0},
      {"the info unit with a fixed sample",
       {{3, {"Sample ID", "A1"}}},
       true,
       0,
       K::Work_Title_Center_LeftRefAndInfoUnit,
       QStringLiteral("Sample ID"),
       QStringLiteral("A1"),
       false,
       K::QML_KeyEvent_E_SampleIDShortcut,
       K::State_AE,
       {},
       {},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Identify(c.ids);
    Configure({.infoUnit = c.infoUnit});
    // Every row gets an info value, including those with the info unit off, so it is the setting
    // and not the presence of a value that has to decide the title type.
    Weigh(5, "12.5", "lb");
    // The work data object keeps its texts between rows, so they are emptied here; otherwise a
    // label from the row before could pass for a new one.
    work->set_workTitleLeftLabel({});
    work->set_workTitleLeftValue({});
    work->set_workTitleRightLabel({});
    work->set_workTitleRightValue({});
    State(c.state);
    EXPECT_EQ(work->workTitleCenterType(), c.type);
    // These two types show no label and value pair, so the remaining fields are not checked for
    // them.
    if (c.type == K::Work_Title_Center_Empty || c.type == K::Work_Title_Center_InfoUnitOnly) continue;
    EXPECT_EQ(work->workTitleLeftLabel(), c.leftLabel);
    EXPECT_EQ(work->workTitleLeftValue(), c.leftValue);
    EXPECT_EQ(work->workTitleLeftValueNotDefine(), c.leftNotDefined);
    EXPECT_EQ(work->workTitleCenterLeftKeyEvent(), c.leftKey);
    EXPECT_EQ(work->workTitleCenterLeftCurrentState(), c.leftState);
    if (c.type == K::Work_Title_Center_LeftRefAndInfoUnit) {
      EXPECT_EQ(work->workTitleInfoUnitValue(), QStringLiteral("12.5 lb"));
    }
    if (c.type != K::Work_Title_Center_LeftRightLableValue) continue;
    EXPECT_EQ(work->workTitleRightLabel(), c.rightLabel);
    EXPECT_EQ(work->workTitleRightValue(), c.rightValue);
    EXPECT_EQ(work->workTitleCenterRightKeyEvent(), c.rightKey);
    EXPECT_FALSE(work->workTitleRightValueNotDefine());
    EXPECT_FALSE(work->workTitleRightValueAlignmentRight());
  }
}

TEST_F(BasicWeighing, SingleSamplesWithPublishingBlockedHaveNoRightButton) {
  doubles.settings.publishIconShown = false;
  // SetUp opened the screen with publishing allowed, so a new presenter is needed to read the
  // changed switch.
  ASSERT_TRUE(Open());
  Weigh(5);
  for (const uint32_t state : {0u, 3u, 11u, 13u}) {
    SCOPED_TRACE(state);
    State(state);
    EXPECT_TRUE(work->weighingActionButtonRIconSrc().isEmpty());
    EXPECT_TRUE(work->weighingActionButtonRText().isEmpty());
    EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
    EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
  }
}

// While a series sample is captured Pause and Complete are greyed and Add shows busy;
// the cancel button the base offers after two seconds stays over later refreshes.
TEST_F(BasicWeighing, ASeriesCaptureGreysTheCentreAndKeepsTheDelayedCancelButton) {
  Configure({.series = true});
  Weigh(5);
  State(7, 1);
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_Complete}));
  EXPECT_EQ(work->weighingActionButtonC1State(), K::State_IN);
  EXPECT_EQ(work->weighingActionButtonC2State(), K::State_IN);
  EXPECT_FALSE(work->weighingActionButtonC1MouseAreaEnable());
  EXPECT_FALSE(work->weighingActionButtonC2MouseAreaEnable());
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddBusyButton);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_AE);
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
  EXPECT_TRUE(work->isBusying());
  EXPECT_TRUE(work->isNeedInactiveFlyin());

  // Called directly so that the test does not have to wait for the timer.
  presenter->showWorkActionButtonCenterCancelCapture();  // what the two-second timer runs
  ASSERT_EQ(CenterKeys(), std::vector<int>{K::QML_KeyEvent_E_CancelCapture});
  // The same state again forces a rebuild of the action bar, which would bring Pause and Complete
  // back if the presenter did not remember that the cancel button is on offer.
  State(7, 1);
  EXPECT_EQ(CenterKeys(), std::vector<int>{K::QML_KeyEvent_E_CancelCapture});
  calls.Clear();
  // The key only passes operation 3 on; the buttons change when the application reports a new
  // state, which is why State(6, 2) follows.
  Key(presenter, K::QML_KeyEvent_E_CancelCapture);
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 0 3"});
  // The capture ends: the series is ready again.
  State(6, 2);
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_Complete}));
  EXPECT_EQ(work->weighingActionButtonC1State(), K::State_AE);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddButton);
  EXPECT_TRUE(work->weighingActionButtonRMouseAreaEnable());
}

TEST_F(BasicWeighing, ContinuousCaptureWithAdjustmentAndPresetTareShowsThreeCentreButtons) {
  doubles.settings.items[61156] = {1};  // internal quick adjustment
  // Byte 0 switches the preset tare on and its value is text from byte 8. The five characters of
  // "10.00" are followed by zero bytes, which end the string.
  std::vector<uint8_t> presetTare(24, 0);
  presetTare[0] = 1;
  std::memcpy(presetTare.data() + 8, "10.00", 5);
  doubles.settings.items[61200] = presetTare;
  Configure({.captureMode = 4, .interval = 2});
  Weigh(5);
  State(0);
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_3);
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_QuickAdjustmentInternal, K::QML_KeyEvent_E_PresetTare,
                                            K::QML_KeyEvent_E_Start_Capturing}));
  EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("Adjust"));
  // The unit text is fetched from the utility for unit 0, so the check does not depend on how that
  // unit is written.
  EXPECT_EQ(work->weighingActionButtonC2Text(),
            QStringLiteral("10.00 ") + HMI::GUI_ScreenUtility_C::getWeightUnitString(0));
  EXPECT_EQ(work->weighingActionButtonC3Text(), QStringLiteral("Start capturing"));
  for (const bool clickable :
       {work->weighingActionButtonC1MouseAreaEnable(), work->weighingActionButtonC2MouseAreaEnable(),
        work->weighingActionButtonC3MouseAreaEnable()})
    EXPECT_TRUE(clickable);
  // Running: Stop capturing in place of Start.
  State(13);
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_QuickAdjustmentInternal, K::QML_KeyEvent_E_PresetTare,
                                            K::QML_KeyEvent_E_Stop_Capturing}));
  EXPECT_EQ(work->weighingActionButtonC3Text(), QStringLiteral("Stop capturing"));
  // Publishing blocked and no adjustment: the preset tare alone.
  doubles.settings.items[61156] = {0};
  // Each missing button has its own cause: the adjustment is switched off in its setting, and
  // Start capturing goes because publishing is blocked. The preset tare record is unchanged, so
  // its button moves up to first place.
  doubles.settings.publishIconShown = false;
  ASSERT_TRUE(Open());
  State(0);
  EXPECT_EQ(CenterKeys(), std::vector<int>{K::QML_KeyEvent_E_PresetTare});
}

// Underload greys the right button, except during a series capture, where it keeps its
// look and stays unpressable.
TEST_F(BasicWeighing, UnderloadGreysTheRightButtonButNotDuringASeriesCapture) {
  Weigh(5);
  State(0);
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_AE);
  // The weight update alone has to grey the button; no new application state is sent.
  Weigh(1);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Publish);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());

  Configure({.series = true});
  // The underload is lifted before the capture starts, so that the busy Add button is first built
  // with a normal weight and the following Weigh(1) is the only change.
  Weigh(5);
  State(7, 1);
  Weigh(1);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddBusyButton);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_AE);
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
}

// The title's right button opens the series results, else the identifications, with
// their values handed to the screen that shows them.
TEST_F(BasicWeighing, TheResultButtonOpensTheSeriesResultsOrTheIdentifications) {
  // The series setting takes precedence: the first row opens page 99 although its identifications
  // are inactive, and still hands their values over. Without a series, an active identification
  // leads to page 90; with neither, the screen stays on 24 and nothing is handed over.
  const struct {
    bool series;
    bool active;
    int page;
  } cases[] = {{true, false, 99}, {false, true, 90}, {false, false, 24}};
  auto* context = HMI::SCR_ContextualSettingDataHandler_C::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    Identify({{3, {"Sample ID", "S-7", c.active}}, {0, {"Task 1", "T-1", c.active, false, false, false}}});
    Configure({.series = c.series});
    // Needed in every round, because the key of the round before has left page 24 and its
    // presenter is gone.
    ASSERT_TRUE(Open());
    // The data handler is a single instance. Emptying both values keeps the last round's "S-7" and
    // "T-1" from passing the check, and the third row expects them to stay empty.
    context->set_tempSampleIdValue({});
    context->set_tempTaskID1Value({});
    Key(presenter, K::QML_KeyEvent_E_WorkTitleRightButton);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
    EXPECT_EQ(context->tempSampleIdValue(), c.page == 24 ? QString() : QStringLiteral("S-7"));
    EXPECT_EQ(context->tempTaskID1Value(), c.page == 24 ? QString() : QStringLiteral("T-1"));
  }
}

// A series result outside the acceptance range asks for confirmation, telling whether the
// series holds no result yet.
TEST_F(BasicWeighing, AResultOutOfRangeAsksForConfirmation) {
  Configure({.series = true});
  for (const uint16_t samples : {0, 3}) {
    // The application's answer and the state data carry the same sample count. The number at the
    // end of the expected call is 1 for an empty series and 0 once it holds results, so 3 samples
    // give 0.
    doubles.balance.script.resultSamples = samples;
    calls.Clear();
    State(8, samples);
    EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showWeighingWithIDOutOfRangeConfirm " +
                                 std::to_string(samples == 0 ? 1 : 0)});
    EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  }
}

// The left action button and the title buttons by mode, state and running procedure,
// for a user with every right (no user management in the sandbox).
TEST_F(BasicWeighing, TheLeftActionButtonAndTheTitleButtonsFollowTheState) {
  auto* users = HMI::GUI_UserManagement_C::Instance();
  // The expected keys assume both rights, so a sandbox without them stops here and does not fail
  // row by row.
  ASSERT_TRUE(users->canExclueOverwriteResults());
  ASSERT_TRUE(users->canConfigureApplications());
  // The left button and the title buttons have separate columns because they can differ: in state
  // 8 of a series the left button is State_IN while the title is State_AN. Rows 1 and 2 differ
  // only in the procedure, 1 against 3, which alone greys both.
  const struct {
    bool series;
    uint32_t state;
    int procedure;
    int leftKey, leftState;
    bool leftClickable;
    int titleState;
  } cases[] = {
      {true, 0, 1, K::QML_KeyEvent_E_BalanceMenu, K::State_AE, true, K::State_AE},
      {true, 0, 3, K::QML_KeyEvent_E_BalanceMenu, K::State_IN, false, K::State_IN},
      {true, 6, 1, K::QML_KeyEvent_E_WorkActionBarLeftStopButton, K::State_AE, true, K::State_AE},
      {true, 7, 1, K::QML_KeyEvent_E_WorkActionBarLeftStopButton, K::State_IN, false, K::State_IN},
      {true, 8, 1, K::QML_KeyEvent_E_WorkActionBarLeftStopButton, K::State_IN, false, K::State_AN},
      {true, 15, 1, K::QML_KeyEvent_E_WorkActionBarLeftStopButton, K::State_IN, false, K::State_IN},
      {false, 0, 1, K::QML_KeyEvent_E_BalanceMenu, K::State_AE, true, K::State_AE},
      {false, 4, 1, K::QML_KeyEvent_E_BalanceMenu, K::State_IN, false, K::State_IN},
      {false, 13, 2, K::QML_KeyEvent_E_BalanceMenu, K::State_IN, false, K::State_IN},
  };
  Weigh(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.series) + " " + std::to_string(c.state) + " " + std::to_string(c.procedure));
    Configure({.series = c.series});
    // Set before State, which does the refresh; in the other order the buttons would still reflect
    // the procedure of the previous row.
    Operating(c.procedure);
    State(c.state, 1);
    EXPECT_EQ(work->weighingActionButtonLKeyId(), c.leftKey);
    EXPECT_EQ(work->weighingActionButtonLState(), c.leftState);
    EXPECT_EQ(work->weighingActionButtonLMouseAreaEnable(), c.leftClickable);
    EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/weighing_header"));
    EXPECT_EQ(work->workTitleLeftButtonBottomIcon(), QStringLiteral("qrc:///icons/settings_modifier_header"));
    EXPECT_EQ(work->workTitleLeftButtonState(), c.titleState);
    if (c.series) {
      EXPECT_EQ(work->workTitleRightButtonIcon(), QStringLiteral("qrc:///icons/results_header"));
      EXPECT_EQ(work->workTitleRightButtonStyle(), 1);
      EXPECT_EQ(work->workTitleRightButtonState(), c.titleState);
    } else {
      // Single samples without an identification: no results to show.
      EXPECT_TRUE(work->workTitleRightButtonIcon().isEmpty());
      // For single samples the right title button stays the same in all rows, whatever titleState
      // says for the left one.
      EXPECT_EQ(work->workTitleRightButtonStyle(), 0);
      EXPECT_EQ(work->workTitleRightButtonState(), K::State_AN);
    }
  }
}

}  // namespace
