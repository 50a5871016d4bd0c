// The piece counting work screen as the page table makes it for page 25, on the real
// screen manager with its QML root, against the recording balance access: its keys and
// rights, the foot switch, and what it shows in the coaching line, title bar and action
// bar for the application's states. Its picture in a running series is kept as
// "page-25-series.png".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CountingFixture.h"
#include "common/GUI_ScreenUtility.h"

namespace {

using CountingTest::Mode;
using CountingTest::PieceCounting;
using CountingTest::ShowMessage;
using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;
using Id = CountingTest::Id;

// The tests that press keys without calling Open() first rely on the fixture already having this
// page on show, and the others compare with it to prove that a key left the screen where it was.
constexpr int kPage = 25;

// The whole list of recorded effects has to equal one entry, so a key that sets off a second
// operation fails as well. The Stop key differs from its neighbours: it raises the warning message
// and sends nothing to the balance by itself.
TEST_F(PieceCounting, EachKeyPassesItsOperationToPieceCounting) {
  const struct {
    K::QML_KeyEvent_E key;
    std::string effect;
  } cases[] = {
      {K::QML_KeyEvent_E_Start, "ExecuteProcessing 1 13"},
      {K::QML_KeyEvent_E_Publish, "StartCapture 1"},
      {K::QML_KeyEvent_E_CancelCapture, "ExecuteProcessing 1 3"},
      {K::QML_KeyEvent_E_WorkActionBarLeftStopButton, "SCR_MessagePresenter_C::showWeighingWithIDstopButtonWarning"},
      {K::QML_KeyEvent_E_WorkActionBarRightAddButton, "ExecuteProcessing 1 32"},
      {K::QML_KeyEvent_E_WorkActionBarRightContinueButton, "ExecuteProcessing 1 36"},
      {K::QML_KeyEvent_E_PauseApplication, "ExecuteProcessing 1 35"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    // Without this the effects of the keys before would still be in the recording, and the
    // comparison with a single entry would fail from the second case on.
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), Strings{c.effect});
    EXPECT_EQ(manager->getCurrentScreenID(), kPage);
  }
}

// Complete is tested apart from the other keys because it leaves page 25, while the table above
// expects the page to stay.
TEST_F(PieceCounting, CompleteOpensTheCompleteScreenBeforePieceCountingCompletes) {
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_Complete);
  // Page 103 opens first, then the application completes.
  EXPECT_EQ(Effects(), (Strings{"ExecuteProcessing 1 33"}));
  EXPECT_EQ(manager->getCurrentScreenID(), 103);
}

// Three keys are tried with and without rights. Without them the reference still opens page 43,
// but the contextual settings (412) and the target (420) leave the user on page 25.
TEST_F(PieceCounting, TheReferenceOpensForWhoeverCountsTheSettingsAndTargetOnlyWithTheRight) {
  const struct {
    K::QML_KeyEvent_E key;
    int page;
  } opened[] = {{K::QML_KeyEvent_E_ReferenceWeight_Shortcut, 43},
                {K::QML_KeyEvent_E_ContextualSetting, 412},
                {K::QML_KeyEvent_E_TargetTol_ShortCut, 420}};
  // The order matters: NoRights() runs at the start of the second pass and nothing in this test
  // gives the rights back, so the pass with rights has to come first.
  for (const bool rights : {true, false}) {
    if (!rights) NoRights();
    for (const auto& c : opened) {
      SCOPED_TRACE(std::to_string(c.key) + (rights ? " with" : " without") + " rights");
      // The key before may have led to another page, so the work screen is opened again for each
      // case and the recording is cleared after that.
      ASSERT_TRUE(Open());
      calls.Clear();
      Key(presenter, c.key);
      const bool open = rights || c.key == K::QML_KeyEvent_E_ReferenceWeight_Shortcut;
      EXPECT_EQ(manager->getCurrentScreenID(), open ? c.page : kPage);
    }
  }
  // Stop without the right to exclude results: no question, nothing stops.
  ASSERT_TRUE(Open());
  // The rights are still withheld from the second pass of the loop. The empty list below therefore
  // means that neither the stop warning nor a balance call was recorded.
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_WorkActionBarLeftStopButton);
  EXPECT_EQ(Effects(), Strings{});
}

TEST_F(PieceCounting, TheFootSwitchProceedsOnlyWhileTheRightButtonIsActiveAndNoMessageShows) {
  Weigh(5);
  State(0);
  // Both asserts fix the starting point. If the right button were not the active Publish button
  // here, the two empty results further down would prove nothing about the message or the
  // overload.
  ASSERT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Publish);
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_AE);
  calls.Clear();
  FootSwitch();
  // The foot switch takes its own way: it records "ExecuteProcessing 41", whereas the Publish key
  // pressed on the screen records "StartCapture 1".
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 41"});

  ShowMessage();
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{}) << "a message is shown";
  // The message has to be gone before the last part. It would block the foot switch on its own,
  // and the check of the inactive button would pass for the wrong reason.
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  Weigh(3);  // overload greys the button
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_IN);
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{}) << "the right button is inactive";
}

// Each case gives the text expected in three separate layers and the one text that is finally
// shown. Where the application layer and the automatic tare layer are both filled, the tare prompt
// is shown: state 11 with autoTare 1 keeps "Place sample to add result" in the first layer but
// shows "Place tare container". The first layer is not lost, only covered.
TEST_F(PieceCounting, TheCoachingTextsFollowTheModeTheStateAndTheSampleCount) {
  const QString none;
  const QString tare = QStringLiteral("Place tare container");
  const struct {
    Mode mode;
    uint32_t state;
    uint16_t samples;
    // Zero means that no tare is pending. The values 1 and 2 both occur in the table and lead to
    // the same prompt.
    int autoTare;
    // The layers stand in the order application, automatic tare, hint, and are compared in that
    // order below.
    QString layer1, layer2, layer3, shown;
  } cases[] = {
      {{.series = true},
       6,
       0,
       0,
       QStringLiteral("Place sample and add result"),
       none,
       none,
       QStringLiteral("Place sample and add result")},
      {{.series = true},
       6,
       1,
       0,
       QStringLiteral("Place next sample and add result"),
       none,
       none,
       QStringLiteral("Place next sample and add result")},
      // Automatic capture with automatic tare pending: the tare prompt wins.
      {{.series = true, .captureMode = 2}, 11, 0, 1, QStringLiteral("Place sample to add result"), tare, none, tare},
      {{.series = true, .captureMode = 3}, 12, 2, 2, QStringLiteral("Remove sample"), tare, none, tare},
      {{.series = true},
       16,
       999,
       0,
       QStringLiteral("Storage limit reached"),
       none,
       none,
       QStringLiteral("Storage limit reached")},
      {{}, 4, 0, 0, none, none, QStringLiteral("Publishing..."), QStringLiteral("Publishing...")},
      {{}, 0, 0, 1, none, tare, none, tare},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " series " + std::to_string(c.mode.series) + " samples " +
                 std::to_string(c.samples));
    Configure(c.mode);
    AutoTare(c.autoTare);
    ASSERT_TRUE(Open());
    // The case with state 4 leaves "Publishing..." in the hint layer, and the case after it
    // expects that layer to be empty. Clearing it here keeps one case from deciding the next.
    work->setCoachingText({}, HMI::CoachingTextLayer_E_Hint);  // the data object outlives the presenters
    State(c.state, c.samples);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), c.layer1);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_AutoTare), c.layer2);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Hint), c.layer3);
    EXPECT_EQ(work->getCoachingText(), c.shown);
  }
}

// The recorded argument tells whether the series is still empty: with 0 samples the question is
// asked with 1, with 3 samples with 0. State 10 then has to lead to page 89.
TEST_F(PieceCounting, AnEmptyOutOfRangeResultAsksWithTrueAndStateTenAsksForTheIdentifications) {
  Configure({.series = true});
  for (const uint16_t samples : {0, 3}) {
    // The sample count is given twice, in the balance script and in the state that is sent. Both
    // have to agree, so that the result does not depend on which of them the presenter reads.
    doubles.balance.script.resultSamples = samples;
    calls.Clear();
    State(8, samples);
    EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showWeighingWithIDOutOfRangeConfirm " +
                                 std::to_string(samples == 0 ? 1 : 0)});
  }
  // The question raised in the loop is taken down first, so that state 10 is met without a message
  // on the screen.
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  State(10);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 89);
}

// Back from the reference screen the value panel is rated again though the status is
// the same, and the flag is cleared.
TEST_F(PieceCounting, TheReturnFromTheReferenceRatesThePanelAgain) {
  Weigh(5);
  ASSERT_EQ(work->getValuePanelWeightStatus(), K::WeightStates_E_Available);
  // A wrong status is planted by hand to make a rating visible. If the next Weigh(5) skips the
  // rating, Underload stays; if it rates the panel, Available comes back. Without the planted
  // value both outcomes would look the same.
  work->setValuePanelWeightStatus(K::WeightStates_E_Underload);  // stale
  Weigh(5);
  EXPECT_EQ(work->getValuePanelWeightStatus(), K::WeightStates_E_Underload) << "same status, no return";
  work->set_isReturnFromReference(true);
  Weigh(5);
  EXPECT_EQ(work->getValuePanelWeightStatus(), K::WeightStates_E_Available);
  EXPECT_FALSE(work->isReturnFromReference());
}

// This covers what stands to the right of the reference in the title. The info unit comes before
// an identification, and a sample comes before task 1 when both are given. In state 4 of a single
// count, task 1 can still be pressed (State_AE) while task 2 cannot (State_AN).
TEST_F(PieceCounting, TheTitleShowsTheReferenceAndTheInfoUnitOrOneIdentification) {
  const Id counter{"Sample ID", "S-0001", true, true};
  const struct {
    const char* name;
    // The number says which identification is filled: the table uses 0 and 1 for the two tasks and
    // 3 for the sample.
    std::vector<std::pair<int, Id>> ids;
    bool infoUnit;
    uint32_t state;
    int type;
    QString rightLabel, rightValue;
    bool rightNotDefined;
    int rightState;
  } cases[] = {
      {"no identification", {}, false, 0, K::Work_Title_Center_RefMain_1, {}, {}, false, 0},
      {"the info unit wins over identifications",
       {{3, counter}},
       true,
       0,
       K::Work_Title_Center_LeftRefAndInfoUnit,
       {},
       {},
       false,
       0},
      {"a fixed sample without a value",
       {{3, {"Sample ID", ""}}},
       false,
       0,
       K::Work_Title_Center_LeftRightLableValue,
       QStringLiteral("Sample ID"),
       QStringLiteral("Not defined"),
       true,
       K::State_AE},
      {"a counter sample and task 1: the sample alone, not pressable",
       {{3, counter}, {0, {"Task 1", "T1"}}},
       false,
       0,
       K::Work_Title_Center_LeftRightLableValue,
       QStringLiteral("Sample ID"),
       QStringLiteral("S-0001"),
       false,
       K::State_AN},
      {"task 1 while a single count publishes stays open",
       {{0, {"Task 1", "T1"}}},
       false,
       4,
       K::Work_Title_Center_LeftRightLableValue,
       QStringLiteral("Task 1"),
       QStringLiteral("T1"),
       false,
       K::State_AE},
      {"task 2 while a single count publishes closes",
       {{1, {"Task 2", "T2"}}},
       false,
       4,
       K::Work_Title_Center_LeftRightLableValue,
       QStringLiteral("Task 2"),
       QStringLiteral("T2"),
       false,
       K::State_AN},
      {"a task asked for is never shown",
       {{0, {"Task 1", "T1", true, false, true}}, {1, {"Task 2", "T2", true, false, false, false}}},
       false,
       0,
       K::Work_Title_Center_RefMain_1,
       {},
       {},
       false,
       0},
  };
  Weigh(5, false, "12");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Identify(c.ids);
    Configure({.infoUnit = c.infoUnit});
    // The label and the state are set to values that no compared case expects, an empty text and
    // -1. A presenter that forgot to write them would otherwise pass with what the case before
    // left behind.
    work->set_workTitleRightLabel({});
    work->set_workTitleCenterRightCurrentState(-1);
    State(c.state);
    EXPECT_EQ(work->workTitleCenterType(), c.type);
    EXPECT_EQ(work->workTitleLeftLabel(), QStringLiteral("Reference"));
    EXPECT_EQ(work->workTitleLeftValue(),
              QStringLiteral("0.25000 ") + HMI::GUI_ScreenUtility_C::getWeightUnitString(0));
    EXPECT_EQ(work->workTitleCenterLeftKeyEvent(), K::QML_KeyEvent_E_ReferenceWeight_Shortcut);
    // The right-hand columns are mere placeholders in the cases of the other title types, so they
    // are not compared there. The reference on the left has been checked by then in every case.
    if (c.type != K::Work_Title_Center_LeftRightLableValue) continue;
    EXPECT_EQ(work->workTitleRightLabel(), c.rightLabel);
    EXPECT_EQ(work->workTitleRightValue(), c.rightValue);
    EXPECT_EQ(work->workTitleRightValueNotDefine(), c.rightNotDefined);
    EXPECT_EQ(work->workTitleCenterRightCurrentState(), c.rightState);
  }
}

// Before a reference is set the title has no piece weight to show: it reads "Not defined"
// in its place (as the reference screen does), never the unit alone; once set, the weight.
TEST_F(PieceCounting, TheTitleReadsNotDefinedUntilAReferenceIsSet) {
  const QString unit = HMI::GUI_ScreenUtility_C::getWeightUnitString(0);
  // Either sign alone is enough for "Not defined": the empty mark over the fixture's usual text,
  // or a text of blanks without the mark. With neither, the default mode yields "0.25000 " and the
  // unit.
  const struct {
    const char* name;
    Mode mode;
    QString shown;
    bool notDefined;
  } cases[] = {
      {"a new balance", {.pieceWeight = "", .pieceWeightEmpty = true}, QStringLiteral("Not defined"), true},
      {"marked empty over an old text", {.pieceWeightEmpty = true}, QStringLiteral("Not defined"), true},
      {"an empty text", {.pieceWeight = "  "}, QStringLiteral("Not defined"), true},
      {"a reference", {}, QStringLiteral("0.25000 ") + unit, false},
  };
  Weigh(5, false, "12");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.mode);
    ASSERT_TRUE(Open());
    State(0);
    EXPECT_EQ(work->workTitleLeftLabel(), QStringLiteral("Reference"));
    EXPECT_EQ(work->workTitleLeftValue(), c.shown);
    EXPECT_EQ(work->workTitleLeftValueNotDefine(), c.notDefined);
    EXPECT_EQ(work->workTitleCenterLeftKeyEvent(), K::QML_KeyEvent_E_ReferenceWeight_Shortcut)
        << "it opens the reference";
  }
}

// The button is not taken away but emptied: no icon, an inactive state and no mouse area. The
// state counts beyond the picture, because the foot switch does nothing while the right button is
// inactive.
TEST_F(PieceCounting, SingleCountsWithPublishingHiddenHaveNoRightButton) {
  // The setting is changed before Open(), so that the page is made with it.
  doubles.settings.publishIconShown = false;
  ASSERT_TRUE(Open());
  Weigh(5);
  State(0);
  EXPECT_TRUE(work->weighingActionButtonRIconSrc().isEmpty());
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
}

TEST_F(PieceCounting, ThePresetTareButtonIsInactiveWhileTheWeightIsNet) {
  PresetTare(true);
  Configure({.series = true});
  Weigh(5);
  State(6, 1);
  // The checks below read the third centre button. This assert makes sure that the preset tare is
  // what stands there, after Pause and Complete.
  ASSERT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_Complete,
                                            K::QML_KeyEvent_E_PresetTare}));
  EXPECT_EQ(work->weighingActionButtonC3State(), K::State_AE);
  EXPECT_EQ(work->weighingActionButtonC3Text(),
            QStringLiteral("5.00 ") + HMI::GUI_ScreenUtility_C::getWeightUnitString(0));
  // The weight stays the same and only the net flag changes, so nothing else can have turned the
  // button inactive. The state is sent again afterwards, as it was after the first reading.
  Weigh(5, true);
  State(6, 1);
  EXPECT_EQ(work->weighingActionButtonC3State(), K::State_IN);
  EXPECT_FALSE(work->weighingActionButtonC3MouseAreaEnable());
}

// A series sample being captured greys Pause and Complete and shows the busy Add; the
// storage limit greys Add alone and drops the preset tare.
TEST_F(PieceCounting, ASeriesCaptureAndTheStorageLimitShapeTheActionBar) {
  // The preset tare is switched on from the start; otherwise its absence at the storage limit
  // would say nothing.
  PresetTare(true);
  Configure({.series = true});
  Weigh(5);
  State(7, 1);
  EXPECT_EQ(work->weighingActionButtonC1State(), K::State_IN);
  EXPECT_EQ(work->weighingActionButtonC2State(), K::State_IN);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddBusyButton);
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
  presenter->showWorkActionButtonCenterCancelCapture();  // what the two-second timer runs
  // The same state is sent once more after the cancel key was put up. The key has to survive that
  // and stand alone, without falling back to the greyed Pause and Complete.
  State(7, 1);
  EXPECT_EQ(CenterKeys(), std::vector<int>{K::QML_KeyEvent_E_CancelCapture});

  State(16, 999);
  // There are two keys here, not three, although a preset tare is set. Leaving state 7 also has to
  // bring Pause and Complete back in place of the cancel key, and both can be pressed again.
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_Complete}));
  EXPECT_TRUE(work->weighingActionButtonC1MouseAreaEnable());
  EXPECT_TRUE(work->weighingActionButtonC2MouseAreaEnable());
  // The busy key has given way to the plain Add key, which is still shown but inactive, so the
  // user sees which step the limit blocks.
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddButton);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
}

TEST_F(PieceCounting, TheTitleButtonsAndTheStopButtonFollowStateAndRights) {
  Identify({{3, {"Sample ID", "S-7"}}});
  Configure({.series = true});
  Weigh(5);
  State(6, 1);
  EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/counting_header"));
  EXPECT_EQ(work->workTitleLeftButtonBottomIcon(), QStringLiteral("qrc:///icons/settings_modifier_header"));
  EXPECT_EQ(work->workTitleLeftButtonState(), K::State_AE);
  EXPECT_EQ(work->workTitleRightButtonIcon(), QStringLiteral("qrc:///icons/results_header"));
  EXPECT_EQ(work->weighingActionButtonLKeyId(), K::QML_KeyEvent_E_WorkActionBarLeftStopButton);
  // The picture has to be taken here, while state 6 is on show. The state sent next already
  // changes the left title button.
  KeepPicture("page-25-series.png");
  State(8, 1);
  EXPECT_EQ(work->workTitleLeftButtonState(), K::State_AN);

  NoRights();
  // The page is opened again after the rights were taken away, so the checks below look at a
  // screen made without them. The small settings icon and the Stop button both disappear, and -1
  // stands for a button without a key.
  ASSERT_TRUE(Open());
  State(6, 1);
  EXPECT_TRUE(work->workTitleLeftButtonBottomIcon().isEmpty());
  EXPECT_EQ(work->weighingActionButtonLKeyId(), -1) << "no Stop without the right";
  EXPECT_FALSE(work->weighingActionButtonLMouseAreaEnable());
}

}  // namespace
