// The back weighing work screen as the page table makes it for page 31, on the real
// screen manager with its QML root, against the recording balance access and scripted
// process records: the states on the coaching line and the two-column value panel, the
// pause, the final result hand-over, the title and the action bars by state, rights,
// preset tare, weight status and level, and the keys and the foot switch.

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "screens/workscreens/applications/backweighing/SCR_BackWeighingWorkPresenter.h"

namespace {

using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

// Page number that Open() shows; tests also compare the current screen with it to tell whether an
// action left the page.
constexpr int kPage = 31;
// The three panel backgrounds follow the weights already held: plain while none is taken, _l once
// the initial weight is in the left column, _lr when both columns hold taken weights.
const QString kPlain = QStringLiteral("qrc:///skins/value_panel_center_top_bw");
const QString kLeft = QStringLiteral("qrc:///skins/value_panel_center_top_bw_l");
const QString kBoth = QStringLiteral("qrc:///skins/value_panel_center_top_bw_lr");

// Settings a test wants for the application. The defaults mean capture mode 0, no series and no
// tare container, so a table row names just what differs.
struct Mode {
  uint32_t captureMode{0};
  bool series{false};
  bool tareContainer{false};
};

// One process record as a test writes it. A weight text left at "---" means that weight has not
// been taken, and the screen is expected to show those dashes unless the column is live.
struct Record {
  uint32_t state{0};
  uint32_t substate{0};
  bool tared{false};
  const char* diff{"---"};
  const char* initial{"---"};
  const char* final{"---"};
};

class BackWeighing : public GuiTest::WorkPresenter {
 protected:
  // The application type and a plain mode are in place before the page opens, so each test starts
  // from an open page 31 with known settings. Tests that change the mode or the rights open it
  // again.
  void SetUp() override {
    WorkPresenter::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before anything is built on the base fixture.
    if (HasFatalFailure()) return;
    UseApplication(BalanceBusiness::APP_TYPE_BACK_WEIGHING);
    Configure({});
    ASSERT_TRUE(Open());
  }
  // The message presenter and the model manager are singletons that outlive the test. Messages are
  // hidden, the state record is set back to zeros and posted events are dropped, so that nothing
  // of this test reaches the next one in the same process. The base TearDown comes last because
  // these steps still use the fixture.
  void TearDown() override {
    UserManagement(false);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_BackWeighingStateChanged({});
    BalanceOperating(1);
    DropPosted();
    WorkPresenter::TearDown();
  }
  // Gives false when the page did not yield this presenter type, so callers wrap it in ASSERT_TRUE
  // before using the pointer. Each call overwrites presenter; a copy of the old pointer should not
  // be kept across it.
  bool Open() {
    presenter = ShowKept<HMI::SCR_BackWeighingWorkPresenter_C>(kPage);
    return presenter != nullptr;
  }
  // Writes the same bytes to the stored settings and to the scripted balance, so both sources
  // agree. The record starts zeroed, so a field not named here is 0. It does not touch the screen.
  void Configure(const Mode& m) {
    BalanceBusiness::APP_BackWeighingData_ST record{};
    record.general.captureMode = m.captureMode;
    record.general.measurementSeriesOn = m.series ? 1 : 0;
    record.tareContainer = m.tareContainer ? 1 : 0;
    // The record is passed on as raw bytes. The vector copies them, so it stays valid after the
    // local record is gone; this holds as long as the struct contains plain data and no pointers
    // of its own.
    const auto* b = reinterpret_cast<const uint8_t*>(&record);
    doubles.settings.items[61111] = std::vector<uint8_t>(b, b + sizeof record);
    doubles.balance.script.appSettings = doubles.settings.items[61111];
  }
  // Changes the stored setting and nothing on the screen: a following State() or Open() is needed
  // before the action bar shows it. The tare value is "5.00" in both cases, so the switch is the
  // one thing that differs.
  void PresetTare(bool on) {
    BalanceBusiness::APP_GeneralSetting_PresetTare_ST record{};
    record.presetTareOn = on ? 1 : 0;
    std::snprintf(record.value, sizeof record.value, "%s", "5.00");
    const auto* b = reinterpret_cast<const uint8_t*>(&record);
    doubles.settings.items[61205] = std::vector<uint8_t>(b, b + sizeof record);
  }
  // Puts the record into the model and drops the events this posted, so the presenter has not yet
  // been told. Tests that want to choose how it learns of the state call this directly; the others
  // use State(). Texts longer than their field are cut and still terminated.
  void Post(const Record& r) {
    BalanceBusiness::APP_BackWeighingStateData_ST data{};
    data.state = r.state;
    data.substate = r.substate;
    data.tared = r.tared ? 1 : 0;
    std::snprintf(data.differenceText, sizeof data.differenceText, "%s", r.diff);
    std::snprintf(data.initialStr, sizeof data.initialStr, "%s", r.initial);
    std::snprintf(data.finalStr, sizeof data.finalStr, "%s", r.final);
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_BackWeighingStateChanged(data);
    DropPosted();
  }
  // Delivers the state event by a direct call instead of waiting for the event loop, then flushes,
  // so the expectations can follow on the next line.
  void State(const Record& r) {
    Post(r);
    presenter->handleCustomEvent(HMI::UpdateMessage_E_BackWeighing);
    GuiTest::Flush();
  }
  // Sends one weight through the model to the presenter, again by a direct call. The tests pass 5
  // for a valid weight and 1 with a negative value for an underload. The unit is always g, so a
  // live column reads the value alone while a taken weight carries its unit in the text.
  void Weigh(uint32_t status, const char* value = "20.00") {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", value);
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    record.mainDecimals = 2;
    record.displayFlag = 1;
    // Sealed after the last field is set and before the model receives the record; a new field
    // belongs above this line.
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  // Keeps just process commands and message calls from the log. The log grows through the test, so
  // clear it before the action; an empty result then means that the action sent no command and
  // asked nothing.
  Strings Effects() { return calls.StartingWithAny({"ExecuteProcessing", "SCR_MessagePresenter_C::"}); }
  // Key ids of the visible centre buttons, from left to right. The four slots can all be read at
  // any time, so the level decides how many count: level 3 gives C1 to C3 and ignores whatever C4
  // holds. A level outside 1 to 4 gives an empty list.
  std::vector<int> CenterKeys() const {
    const std::vector<int> all = {work->weighingActionButtonC1KeyId(), work->weighingActionButtonC2KeyId(),
                                  work->weighingActionButtonC3KeyId(), work->weighingActionButtonC4KeyId()};
    switch (work->weighingActionButtonCenterLevel()) {
      case K::Work_Action_Level_1:
        return {all[0]};
      case K::Work_Action_Level_2:
        return {all[0], all[1]};
      case K::Work_Action_Level_3:
        return {all[0], all[1], all[2]};
      case K::Work_Action_Level_4:
        return all;
      default:
        return {};
    }
  }
  // Cut to the length of CenterKeys(), so an index means the same button in both lists.
  std::vector<int> CenterStates() const {
    const std::vector<int> all = {work->weighingActionButtonC1State(), work->weighingActionButtonC2State(),
                                  work->weighingActionButtonC3State(), work->weighingActionButtonC4State()};
    return {all.begin(), all.begin() + static_cast<long>(CenterKeys().size())};
  }
  // The panel holds a value as a list of pieces. They are joined without a separator and trimmed,
  // so the result can be compared with the plain text, such as "25.00 g".
  QString Left() const { return work->backWeighingLeftValueList().join(QString()).trimmed(); }
  QString Right() const { return work->backWeighingRightValueList().join(QString()).trimmed(); }
  // Enters by the balance event path, not by a key, and flushes so that the resulting calls are in
  // the log on return.
  void FootSwitch() {
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(661));
    GuiTest::Flush();
  }

  HMI::SCR_BackWeighingWorkPresenter_C* presenter = nullptr;
};

// ---------------------------------------------------------------- value panel and coaching

TEST_F(BackWeighing, EachStateShowsItsPanelColumnsAndText) {
  // Two texts tell the source of a column: "---" is the empty default of Record, and "20.00" is
  // the default of Weigh(), so a column showing it follows the balance.
  const QString none = QStringLiteral("---");
  const QString live = QStringLiteral("20.00");
  // The step moves with the measurement: 1 while the tare is pending, 2 for the initial weight, 3
  // once it is taken, 4 with the treated sample on, 5 with both taken. In the row for state 12 the
  // left column holds the recorded "25.00 g" and the right one is live. A pause (state 18) keeps
  // the panel of its substate: with substate 12 it has the same columns, background and step as
  // state 12, and only the coaching changes.
  const struct {
    const char* name;
    Mode mode;
    Record record;
    QString coaching, background;
    int panelState, step;
    QString leftLabel, rightLabel, left, right;
  } cases[] = {
      {"ready, tare pending",
       {.tareContainer = true},
       {.state = 0},
       "Start measurement",
       kPlain,
       0,
       1,
       "",
       "Tare weight",
       "",
       live},
      {"ready, tared",
       {.tareContainer = true},
       {.state = 0, .tared = true},
       "Start measurement",
       kPlain,
       0,
       2,
       "Initial weight",
       "Final weight",
       live,
       none},
      {"series ready",
       {.series = true},
       {.state = 0},
       "Start measurement series",
       kPlain,
       0,
       2,
       "Initial weight",
       "Final weight",
       live,
       none},
      {"container to place",
       {.tareContainer = true},
       {.state = 4},
       "Place tare container",
       kPlain,
       1,
       1,
       "",
       "Tare weight",
       "",
       live},
      {"sample to place, automatic",
       {.captureMode = 2},
       {.state = 7},
       "Place sample to accept",
       kPlain,
       1,
       2,
       "Initial weight",
       "Final weight",
       live,
       none},
      {"initial taken",
       {},
       {.state = 11, .initial = "25.00 g"},
       "Place treated sample and accept",
       kLeft,
       1,
       3,
       "Initial weight",
       "Final weight",
       "25.00 g",
       none},
      {"treated sample on",
       {},
       {.state = 12, .initial = "25.00 g"},
       "Place treated sample and accept",
       kLeft,
       1,
       4,
       "Initial weight",
       "Final weight",
       "25.00 g",
       live},
      {"both taken",
       {},
       {.state = 16, .initial = "25.00 g", .final = "20.00 g"},
       "Check values and complete to show result",
       kBoth,
       1,
       5,
       "Initial weight",
       "Final weight",
       "25.00 g",
       "20.00 g"},
      {"paused at the treated sample",
       {},
       {.state = 18, .substate = 12, .initial = "25.00 g"},
       "Continue measurement",
       kLeft,
       1,
       4,
       "Initial weight",
       "Final weight",
       "25.00 g",
       live},
      {"paused in a series",
       {.series = true},
       {.state = 18, .substate = 12, .initial = "25.00 g"},
       "Continue measurement and series",
       kLeft,
       1,
       4,
       "Initial weight",
       "Final weight",
       "25.00 g",
       live},
      {"storage limit",
       {.series = true},
       {.state = 23},
       "Storage limit reached",
       kPlain,
       1,
       2,
       "Initial weight",
       "Final weight",
       live,
       none},
  };
  // The mode is set before the page is opened anew, so no row inherits the screen of the row
  // before. The weight is sent on both sides of the state: first so that one is present when the
  // state arrives, then so that the column the new state makes live receives it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.mode);
    ASSERT_TRUE(Open());
    Weigh(5);
    State(c.record);
    Weigh(5);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), c.coaching);
    EXPECT_EQ(work->backWeighingValuePanelBackgroundSrc(), c.background);
    EXPECT_EQ(work->backWeighingValuePanelState(), c.panelState);
    EXPECT_EQ(work->backWeighingDataCollectStep(), c.step);
    EXPECT_EQ(work->backWeighingValuePanelLeftLabelText(), c.leftLabel);
    EXPECT_EQ(work->backWeighingValuePanelRightLabelText(), c.rightLabel);
    EXPECT_EQ(Left(), c.left);
    EXPECT_EQ(Right(), c.right);
  }
}

// No weight is sent before the first two checks, so the texts can only have come from the state
// record.
TEST_F(BackWeighing, BothWeightsStayInTheColumnsWhateverWeightComes) {
  State({.state = 16, .initial = "25.00 g", .final = "20.00 g"});
  EXPECT_EQ(Left(), QStringLiteral("25.00 g")) << "at once, before the next weight";
  EXPECT_EQ(Right(), QStringLiteral("20.00 g"));
  // A live right column would now read 0.00. The status, the calculated-value icon and the stable
  // sign must not follow this weight either, since the panel shows stored values.
  Weigh(1, "0.00");
  EXPECT_EQ(Left(), QStringLiteral("25.00 g"));
  EXPECT_EQ(Right(), QStringLiteral("20.00 g"));
  EXPECT_EQ(work->getValuePanelWeightStatus(), K::WeightStates_E_Available);
  EXPECT_TRUE(work->getDisplayedIconList().contains(K::StatusIconType_E_CalculatedValue));
  EXPECT_TRUE(work->getStableStatus());
}

TEST_F(BackWeighing, PausedWithBothWeightsAnUnderloadGreysTheFirstCentreButtonAndContinue) {
  State({.state = 18, .substate = 16, .initial = "25.00 g", .final = "20.00 g"});
  // With an empty centre the state of C1 would say nothing about a visible button, so the test
  // stops here.
  ASSERT_FALSE(CenterKeys().empty());
  Weigh(1, "-1.00");
  EXPECT_EQ(work->weighingActionButtonC1State(), K::State_IN);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightContinueButton);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  Weigh(5);
  EXPECT_EQ(work->weighingActionButtonC1State(), K::State_AE);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_AE);

  // A lone preset-tare button is not freed by a valid weight.
  doubles.settings.items[61156] = {0};  // no quick adjustment
  // The page is not reopened; the State() below rebuilds the bar from the changed settings,
  // leaving the preset tare alone in C1.
  PresetTare(true);
  State({.state = 18, .substate = 16, .initial = "25.00 g", .final = "20.00 g"});
  ASSERT_EQ(CenterKeys(), std::vector<int>{K::QML_KeyEvent_E_PresetTare});
  ASSERT_EQ(work->weighingActionButtonC1State(), K::State_IN);
  // The value differs from the last 20.00, so this is a changed weight and not a repeat. Both the
  // button and the presenter's own state for it must stay inactive.
  Weigh(5, "20.01");
  EXPECT_EQ(work->weighingActionButtonC1State(), K::State_IN);
  EXPECT_EQ(presenter->presetTareButtonState(), K::State_IN);
}

// Two ways into state 17. Post() with updateAppState() takes the delayed one, State() with the
// back weighing event the immediate one.
TEST_F(BackWeighing, TheFinalResultOpensAtOnceOnItsOwnEventAndAfterThirtyMillisecondsOtherwise) {
  Post({.state = 17});
  presenter->updateAppState();
  // No events are processed between the update and this check, so a timer cannot have fired yet.
  // The wait below runs the event loop; its 5000 ms is an upper limit for slow machines, and the
  // exact delay is not measured.
  EXPECT_EQ(manager->getCurrentScreenID(), kPage) << "not at once";
  EXPECT_TRUE(QTest::qWaitFor([this] { return manager->getCurrentScreenID() == 449; }, 5000));

  // The first half ended on screen 449, so page 31 has to be shown again, and state 0 makes the
  // next 17 a fresh change.
  ASSERT_TRUE(Open());
  State({.state = 0});  // the measurement left the final result
  ASSERT_EQ(manager->getCurrentScreenID(), kPage);
  State({.state = 17});
  EXPECT_EQ(manager->getCurrentScreenID(), 449);
}

// ---------------------------------------------------------------- keys, foot switch, out of range

TEST_F(BackWeighing, CompleteAndStopDependOnTheState) {
  // In state 12 both keys only raise a warning and the page stays. In state 22 Complete sends its
  // command without asking and moves to page 103, while Stop asks with a different warning than in
  // state 12.
  const struct {
    uint32_t state;
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } cases[] = {
      {12, K::QML_KeyEvent_E_Complete, {"SCR_MessagePresenter_C::showBackWeighingCompleteMeasurementWarning"}, kPage},
      {22, K::QML_KeyEvent_E_Complete, {"ExecuteProcessing 26 33"}, 103},
      {12,
       K::QML_KeyEvent_E_WorkActionBarLeftStopButton,
       {"SCR_MessagePresenter_C::showBackWeighingStopMeasurementWarning"},
       kPage},
      {22,
       K::QML_KeyEvent_E_WorkActionBarLeftStopButton,
       {"SCR_MessagePresenter_C::showWeighingWithIDstopButtonWarning"},
       kPage},
  };
  // Opened for each row because a row may end on another page, as Complete in state 22 does.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " key " + std::to_string(c.key));
    ASSERT_TRUE(Open());
    State({.state = c.state, .tared = true});
    // Messages raised by the state itself are hidden first and the log cleared afterwards, so
    // neither they nor the hiding count as effects of the key.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
}

// The same pedal sends a different command in each of the three states. The valid weight comes
// first so that the right button is not greyed by the weight.
TEST_F(BackWeighing, TheFootSwitchStartsConfirmsOrProceedsByState) {
  const struct {
    uint32_t state;
    std::string effect;
  } cases[] = {{0, "ExecuteProcessing 26 13"}, {16, "ExecuteProcessing 26 27"}, {7, "ExecuteProcessing 41"}};
  Weigh(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    State({.state = c.state, .initial = "25.00 g", .final = "20.00 g"});
    // The pedal does nothing while the right button is inactive, as the end of this test shows, so
    // a greyed button here would make the row fail for the wrong reason.
    ASSERT_NE(work->weighingActionButtonRState(), K::State_IN);
    calls.Clear();
    FootSwitch();
    EXPECT_EQ(Effects(), Strings{c.effect});
  }
  State({.state = 5});  // the right button is inactive there
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{});
}

// The values on both sides of 1 are tried: 1 sample must pass 1 to the message, while 0 and 2 must
// pass 0.
TEST_F(BackWeighing, OutOfRangeAsksWithTrueOnlyForASingleSample) {
  for (const uint16_t samples : {1, 0, 2}) {
    SCOPED_TRACE(samples);
    // The sample count is scripted before the state arrives, because state 20 raises the message
    // within State(). The previous message is hidden so that each round starts without one.
    doubles.balance.script.resultSamples = samples;
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    State({.state = 20});
    EXPECT_EQ(
        calls.Starting("SCR_MessagePresenter_C::showWeighingWithIDOutOfRangeConfirm"),
        Strings{"SCR_MessagePresenter_C::showWeighingWithIDOutOfRangeConfirm " + std::to_string(samples == 1 ? 1 : 0)});
  }
}

// ---------------------------------------------------------------- action bar

TEST_F(BackWeighing, WithoutTheDeleteRightThereIsNeitherStopNorDelete) {
  // The rights are taken away before the page is opened anew, so it is built without them.
  NoRights();
  ASSERT_TRUE(Open());
  for (const uint32_t state : {4u, 7u, 12u, 16u}) {
    SCOPED_TRACE(state);
    // Tared on purpose: with the right, state 7 offers an active Delete once tared, so a missing
    // Delete here is due to the right and not to the tare.
    State({.state = state, .tared = true});
    EXPECT_EQ(work->weighingActionButtonLKeyId(), -1);
    EXPECT_FALSE(work->weighingActionButtonLMouseAreaEnable());
    const auto keys = CenterKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), K::QML_KeyEvent_E_DeleteLastValue), 0);
  }
  // A key can arrive although its button is not shown, so the presenter has to refuse it itself.
  // The state is still 16 from the last round.
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_WorkActionBarLeftStopButton);
  Key(presenter, K::QML_KeyEvent_E_DeleteLastValue);
  EXPECT_EQ(Effects(), Strings{}) << "a refused key asks nothing";
}

// One long sequence on one page: the flag remembered at the pause and the delete-key flag carry
// over from step to step, so the steps cannot be reordered or run alone.
TEST_F(BackWeighing, TheCentreButtonsByStateWithPresetTareAndTheDeleteFlags) {
  Weigh(5);
  PresetTare(true);
  State({.state = 4});
  // State 4 with the preset tare on fills all four places. Delete keeps its place at C4 though
  // inactive, since greyed buttons still count for the level.
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_4);
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_Complete,
                                            K::QML_KeyEvent_E_PresetTare, K::QML_KeyEvent_E_DeleteLastValue}));
  EXPECT_EQ(work->weighingActionButtonC4State(), K::State_IN);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Confirm) << "the green OK";

  // Paused while Delete is inactive (not tared yet): remembered.
  State({.state = 7});
  ASSERT_EQ(work->weighingActionButtonC4State(), K::State_IN);
  // The key takes a snapshot of the Delete button at this moment. The scripted state does not move
  // to a pause by itself, so the flag stays until the next State().
  Key(presenter, K::QML_KeyEvent_E_PauseApplication);
  EXPECT_TRUE(presenter->deleteInactiveAtPause());
  State({.state = 0});  // clears it
  EXPECT_FALSE(presenter->deleteInactiveAtPause());

  // Tared, paused with Delete inactive: with the preset tare on and no container the flag
  // leaves Delete active, with it off Delete is inactive.
  State({.state = 7, .tared = true});
  ASSERT_EQ(work->weighingActionButtonC4State(), K::State_AE);
  Key(presenter, K::QML_KeyEvent_E_PauseApplication);
  EXPECT_FALSE(presenter->deleteInactiveAtPause());
  // Set by hand in place of a confirmed delete, so that the test needs no message dialog.
  work->set_backWeighingDeleteKeyPressed(true);
  State({.state = 7, .tared = true});
  EXPECT_EQ(work->weighingActionButtonC4State(), K::State_AE);
  PresetTare(false);
  State({.state = 7, .tared = true});
  // Delete is now looked for at C3: without the preset tare button the ones after it move one
  // place to the left.
  EXPECT_EQ(work->weighingActionButtonC3State(), K::State_IN);

  // After a confirmed delete: inactive in 12, active again and the flag cleared in 11.
  State({.state = 12, .initial = "25.00 g"});
  // State 12 reads the flag and leaves it set; state 11 is the one that clears it. Sending 11
  // first would lose the inactive case.
  EXPECT_EQ(work->weighingActionButtonC3State(), K::State_IN);
  EXPECT_TRUE(work->backWeighingDeleteKeyPressed());
  State({.state = 11, .initial = "25.00 g"});
  EXPECT_EQ(work->weighingActionButtonC3State(), K::State_AE);
  EXPECT_FALSE(work->backWeighingDeleteKeyPressed());

  PresetTare(true);
  State({.state = 16, .initial = "25.00 g", .final = "20.00 g"});
  // Without Complete the preset tare moves up to C2 and Delete to C3, so the same key has a
  // different slot than in state 4.
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_PresetTare,
                                            K::QML_KeyEvent_E_DeleteLastValue}))
      << "no Complete in the centre";
  EXPECT_EQ(work->weighingActionButtonC2State(), K::State_IN);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Confirm) << "the green Complete sends 8";
}

TEST_F(BackWeighing, WhileCapturingTheBusyOkStaysAndTheCancelButtonIsLeftInPlace) {
  Weigh(5);
  State({.state = 10, .tared = true});
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_GreenOkBusy_Confirm);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_AE);
  // The expected list is built to the length of the visible row, so this holds for however many
  // buttons the settings give.
  EXPECT_EQ(CenterStates(), std::vector<int>(CenterKeys().size(), K::State_IN));
  // Once Cancel is in the centre, the same state arriving again must not rebuild the bar over it,
  // or the user would lose the way to cancel during the capture.
  presenter->showWorkActionButtonCenterCancelCapture();
  ASSERT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_CancelCapture);
  State({.state = 10, .tared = true});
  EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_CancelCapture);
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_1);
}

// The restriction and the leveling status are set before the page opens. A valid weight is sent as
// well, so the greyed buttons cannot be put down to the weight.
TEST_F(BackWeighing, AnEnforcedLevelRestrictionGreysTheOkAndALonePresetTare) {
  doubles.settings.items[60123] = {1, 0};
  doubles.settings.levelingStatus = 0;
  doubles.settings.items[61156] = {0};  // no quick adjustment
  PresetTare(true);
  ASSERT_TRUE(Open());
  Weigh(5);
  State({.state = 4});
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  State({.state = 0});
  ASSERT_EQ(CenterKeys(), std::vector<int>{K::QML_KeyEvent_E_PresetTare});
  EXPECT_EQ(work->weighingActionButtonC1State(), K::State_IN);
}

// ---------------------------------------------------------------- title

TEST_F(BackWeighing, TheTitleShowsTheDifferenceAndTheIdentificationThatQualifies) {
  Weigh(5);
  State({.state = 0});
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_WeightOnly_ValueRight);
  EXPECT_EQ(work->workTitleCenterValue(), QStringLiteral("\u03b4 = ---"));
  EXPECT_EQ(work->workTitleCenterCurrentState(), K::State_AN);
  EXPECT_EQ(work->workTitleCenterKeyEvent(), K::QML_KeyEvent_E_IntermediateResult);

  // The value contains markup on purpose: the title must carry it through unchanged as plain
  // characters.
  Identify({{0, {"Task", "<b>x</b>", true, false, true}}});  // asked for
  State({.state = 0});
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_WeightOnly_ValueRight) << "not before the start";
  State({.state = 12, .diff = "-5.00 g", .initial = "25.00 g"});
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_LeftRightLableValue);
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("<b>x</b>"));
  EXPECT_EQ(work->workTitleCenterLeftKeyEvent(), K::QML_KeyEvent_E_ID1shortcut);
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("\u03b4 = -5.00 g"));
  EXPECT_EQ(work->workTitleCenterRightCurrentState(), K::State_AE);
  // A weight alone switches the item between its two states; no new process state is needed.
  Weigh(1, "-1.00");
  EXPECT_EQ(work->workTitleCenterRightCurrentState(), K::State_AN) << "the difference item with an underload";
  Weigh(5);
  EXPECT_EQ(work->workTitleCenterRightCurrentState(), K::State_AE);
}

#ifdef BELSORA_TEST_ARTEFACTS
// Stores pictures for viewing and expects nothing of their content, so a changed look does not
// fail here. A weight is sent first so that state 0 and state 12 have a live value to show.
TEST_F(BackWeighing, PicturesOfStatesZeroTwelveAndSixteenAreKept) {
  Weigh(5);
  State({.state = 0});
  Picture("back-weighing-31-state-0");
  State({.state = 12, .diff = "---", .initial = "25.00 g"});
  Picture("back-weighing-31-state-12");
  State({.state = 16, .diff = "5.00 g", .initial = "25.00 g", .final = "20.00 g"});
  Picture("back-weighing-31-state-16");
}
#endif

}  // namespace
