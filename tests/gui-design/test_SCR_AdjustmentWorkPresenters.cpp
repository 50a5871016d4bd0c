// The adjustment work screens as the page table makes them (page 39, the internal
// adjustment; page 41, the external adjustment) and the overlay of the automatic
// adjustment, on the real screen manager with its QML root, against the recording
// balance access and scripted state records.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/workscreens/adjustments/SCR_ExternalAdjustmentTestWorkPresenter.h"
#include "screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter.h"
#include "screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.h"

namespace {

using BalanceBusiness::SYS_LoadCellState_ST;
using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;
using Overlay = HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger;

// The coaching texts the rows share. State 2 expects the adjusting text although its title names
// the 'As found' test; the testing text belongs to the 'As left' states, 6 on page 39 and 7 on the
// overlay.
const QString kAdjusting = QStringLiteral("Adjustment ongoing, please wait...");
const QString kTesting = QStringLiteral("Test ongoing, please wait...");

// The phase travels in testType, and the fields not set here stay zero.
BalanceBusiness::APP_AdjustmentStateData_ST Record(uint32_t state, uint32_t phase = 0) {
  BalanceBusiness::APP_AdjustmentStateData_ST record{};
  record.state = state;
  record.testType = phase;
  return record;
}

// Builds what updateAdjustmentState takes. The procedure type is the same for all tests; the
// progress step, the weighing request and the load are what the rows vary, and a row that leaves
// out the last two gets 0 for them.
SYS_LoadCellState_ST Procedure(int step, uint32_t request = 0, uint32_t load = 0) {
  SYS_LoadCellState_ST record{};
  record.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(4);
  record.progressStep = step;
  record.weighingRequestState = static_cast<Utilities::WP_STATE_tBalWRequState>(request);
  record.weightState = static_cast<Utilities::WP_STATE_tBalWgtState>(load);
  return record;
}

// Common ground of the three fixtures below. A test puts a state record into the application state
// model, drops what that posted, and then calls the presenter or posts the event itself, so the
// refresh happens at a known point. Settings and scripted balance answers go into the doubles, and
// the results are read from the work model, the current page number and the recorded calls.
class Adjustments : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so it has to be asked
    // for here before going on.
    if (HasFatalFailure()) return;
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest({});  // the page table's presenters
    Switches(false, false);
  }
  void TearDown() override {
    // The overlay and the models are single instances that outlive a test. Hiding the one and
    // giving the others empty records keeps a state such as 12 from reaching the next test.
    Overlay::Instance()->hide();
    auto* states = HMI::GUI_ModelManager_C::Instance()->GetAppStateModel();
    states->On_InternalAdjustmentStateChanged({});
    states->On_ExternalAdjustmentStateChanged({});
    states->On_TriggerInternalAdjustmentStateChanged({});
    DropPosted();
    WorkPresenter::TearDown();
  }
  // A new presenter for the page, with what the doubles now answer.
  template <class Presenter>
  Presenter* Open(int page) {
    // Going to page 20 first makes the second showScreen a real page change even when the wanted
    // page is already open. Without the detour a test that changed a setting could go on with the
    // old presenter.
    manager->showScreen(20, false);
    GuiTest::Flush();
    manager->showScreen(page, false);
    GuiTest::Flush();
    DropPosted();
    // The cast gives null when the page holds a presenter of another type, so callers assert on
    // the result before using it.
    return dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
  }
  // The 'As found' and 'As left' switches of the internal adjustment settings.
  void Switches(bool asFound, bool asLeft) {
    // The whole record is replaced by 212 zero bytes, so apart from these two switches the
    // internal adjustment settings read as zero.
    std::vector<uint8_t> record(212, 0);
    record[152] = asFound ? 1 : 0;
    record[153] = asLeft ? 1 : 0;
    doubles.settings.items[61116] = record;
  }
  bool WaitForPage(int page) {
    // Some pages open by a timer. This keeps the event loop running and returns as soon as the
    // page is there, or false after 10 seconds.
    return QTest::qWaitFor([&] { return manager->getCurrentScreenID() == page; }, 10000);
  }
  Strings Effects() {
    // Tests compare this list as a whole, so one unexpected command or message fails them, while
    // calls with other prefixes are ignored. A new kind of effect must be added here before a test
    // can see it.
    return calls.StartingWithAny({"ExecuteProcessing", "EnforceExecuteApplication", "onTriggerExecuteEvent",
                                  "SCR_MessagePresenter_C::", "SCR_NotificationDataHandler_C::saveScheduler"});
  }
  QString Coaching() const { return work->coachingLayer(HMI::CoachingTextLayer_E_Application); }
  // The weight goes only as far as the weighing model. A test that wants it on the screen calls
  // the presenter's updateWeightValue afterwards.
  void Weigh(uint32_t status, const char* value = "0.0000") {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", value);
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    record.mainDecimals = 4;
    record.displayFlag = 1;
    // The seal comes after the last field and before the model gets the record; a new field
    // belongs above this line.
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
  }
};

// ---------------------------------------------------------------- page 39

class InternalAdjustment : public Adjustments {
 protected:
  void SetUp() override {
    Adjustments::SetUp();
    if (HasFatalFailure()) return;
    // This first presenter is made with both switches off. Tests that need other settings change
    // them and call Open again.
    ASSERT_TRUE(Open());
  }
  bool Open() {
    // This Open hides the template of the base class, hence the qualified call.
    presenter = Adjustments::Open<HMI::SCR_InternalAdjustmentTestWorkPresenter_C>(39);
    return presenter != nullptr;
  }
  // The application's new state; with its own custom event (1111) or a plain refresh.
  void State(uint32_t state, bool ownEvent = true, uint32_t phase = 0) {
    // The model has to hold the record before the presenter is told, because neither call below
    // carries the state. The two ways differ for a finished run: the event opens the result at
    // once, the plain refresh later.
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_InternalAdjustmentStateChanged(Record(state, phase));
    DropPosted();
    if (ownEvent) {
      presenter->handleCustomEvent(HMI::UpdateMessage_E_InternalAdjustment);
    } else {
      presenter->updateAppState();
    }
  }
  // Belongs to the last Open. Once a test has moved to another page it has to open page 39 again
  // before using this.
  HMI::SCR_InternalAdjustmentTestWorkPresenter_C* presenter = nullptr;
};

// The step counts out of 3 whichever tests are on; with both off the adjustment display
// writes the step title in states 4 and 5 and leaves the coaching as it is.
TEST_F(InternalAdjustment, TheTitleCountsStepsOutOfThreeForEverySwitchSetting) {
  // Two pairs of expectations per row: the first after the state change, the second after a
  // procedure record with progress step 11. For both switches on and state 2, the title goes from
  // "Step 1/3 - 'As found' test" to "Step 2/3 - 'As found' test" and the coaching is written
  // again. With 'As left' off and state 6, the same record changes neither.
  const struct {
    bool asFound, asLeft;
    uint32_t state;
    QString title, coaching;  // after the refresh, then the display at progress step 11
    QString displayTitle, displayCoaching;
  } rows[] = {
      {false, false, 4, "Step 1/3", kAdjusting, "Step 2/3", "unchanged"},
      {false, false, 5, "Step 1/3", kAdjusting, "Step 2/3", "unchanged"},
      {false, false, 2, "Step 1/3 - 'As found' test", kAdjusting, "Step 1/3 - 'As found' test", "unchanged"},
      {true, true, 2, "Step 1/3 - 'As found' test", kAdjusting, "Step 2/3 - 'As found' test", kAdjusting},
      {true, true, 6, "Step 1/3 - 'As left' test", kTesting, "Step 2/3 - 'As left' test", kTesting},
      {true, false, 5, "Step 1/3", kAdjusting, "Step 2/3", "unchanged"},
      {true, false, 6, "Step 1/3 - 'As left' test", kTesting, "Step 1/3 - 'As left' test", "unchanged"},
      {false, true, 4, "Step 1/3", kAdjusting, "Step 2/3", kAdjusting},
      {true, false, 1, "Step 1/3 - 'As found' test", "Please empty weighing pan", "Step 1/3 - 'As found' test",
       "unchanged"},
      {false, false, 1, "Step 1/3", "Please empty weighing pan", "Step 1/3", "unchanged"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.asFound) + std::to_string(row.asLeft) + " state " + std::to_string(row.state));
    // The switches are set before Open so that the new presenter starts with them.
    Switches(row.asFound, row.asLeft);
    ASSERT_TRUE(Open());
    State(row.state);
    EXPECT_EQ(work->workTitleLeftValue(), row.title);
    EXPECT_EQ(Coaching(), row.coaching);
    // The display may write the same coaching again. With this marker in place, a rewritten text
    // can be told from one left alone.
    work->setCoachingText(QStringLiteral("unchanged"), HMI::CoachingTextLayer_E_Application);
    const auto step = Procedure(11);
    presenter->updateAdjustmentState(&step);
    EXPECT_EQ(work->workTitleLeftValue(), row.displayTitle);
    EXPECT_EQ(Coaching(), row.displayCoaching);
  }
}

TEST_F(InternalAdjustment, TheProgressStepsGiveTheStepNumber) {
  Switches(true, true);
  ASSERT_TRUE(Open());
  State(4);
  // The rows run in order on one presenter, so they also show that the number is not a running
  // maximum: step 11 gives 2 and the following 5 gives 1 again, 9 gives 3 and the following 7
  // gives 1.
  const struct {
    int step;
    const char* number;
  } rows[] = {{0, "1"}, {4, "1"}, {11, "2"}, {5, "1"}, {8, "3"}, {9, "3"}, {7, "1"}, {11, "2"}, {8, "3"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.step);
    const auto step = Procedure(row.step);
    presenter->updateAdjustmentState(&step);
    // In state 4 the title carries no test name, so the number is its only changing part.
    EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("Step %1/3").arg(QLatin1String(row.number)));
  }
}

TEST_F(InternalAdjustment, CancelAsksWhileThePanMustBeEmptiedAndCancelsAtOnceWhileZeroing) {
  // The 41 in the effects is the application number of the internal adjustment and has nothing to
  // do with page 41, which is the external one and whose commands carry 40.
  const struct {
    uint32_t state;
    Strings effects;
  } rows[] = {
      {1, {"SCR_MessagePresenter_C::showConfirmCancelAdjustmentMessageScreen 0"}},
      {4, {"SCR_MessagePresenter_C::showConfirmCancelAdjustmentMessageScreen 0"}},
      {8, {"ExecuteProcessing 41 2"}},
      {0, {"ExecuteProcessing 41 2"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    State(row.state, true, 2);
    // A question left open by the row before is closed first, and the log is cleared after that,
    // so the list holds just what this key press causes.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, K::QML_KeyEvent_E_Cancel);
    EXPECT_EQ(Effects(), row.effects);
  }
}

// The Cancel button by the phase the procedure is in and its state.
TEST_F(InternalAdjustment, TheCancelButtonShowsByPhaseAndState) {
  // The state alone does not decide: state 5 shows Cancel in phase 2 but not in phase 0. Within
  // phase 1, state 3 shows it and state 2 does not.
  const struct {
    uint32_t phase, state;
    bool cancel;
  } rows[] = {{1, 2, false}, {1, 3, true}, {1, 8, false}, {2, 4, false}, {2, 5, true},
              {2, 8, false}, {3, 1, true}, {0, 1, true},  {0, 5, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.phase) + " " + std::to_string(row.state));
    State(row.state, true, row.phase);
    if (row.cancel) {
      EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_1);
      EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_Cancel);
      EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("Cancel"));
      EXPECT_TRUE(work->weighingActionButtonC1MouseAreaEnable());
    } else if (row.state != 8) {
      EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_0);
    }
    // Start stays inactive in all these rows, whether Cancel shows or not.
    EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
    EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
  }
}

// The screen's own event opens the result at once; a plain refresh 30 ms later; either
// once per finished run.
TEST_F(InternalAdjustment, TheFinishedRunOpensItsResultPageOnce) {
  // The result page as a stand-in that records each showing.
  const GuiTest::StubPage result(156);
  // The way of the screen's own event: page 156 is current as soon as State returns, with no
  // waiting.
  calls.Clear();
  State(12, true);
  EXPECT_EQ(manager->getCurrentScreenID(), 156);
  // The result page has taken over, so page 39 is opened again and the finished state is delivered
  // to a new presenter.
  presenter = Adjustments::Open<HMI::SCR_InternalAdjustmentTestWorkPresenter_C>(39);
  ASSERT_NE(presenter, nullptr);
  calls.Clear();
  State(12, false);
  presenter->updateAppState();
  EXPECT_EQ(manager->getCurrentScreenID(), 39) << "not before the refresh has ended";
  ASSERT_TRUE(WaitForPage(156));
  // Pending work is run before counting, so that a second opening still waiting would be counted
  // too.
  GuiTest::Flush();
  EXPECT_EQ(calls.Starting("initializeData 156").size(), 1u);
  // A failed 'As found' test: page 159.
  presenter = Adjustments::Open<HMI::SCR_InternalAdjustmentTestWorkPresenter_C>(39);
  ASSERT_NE(presenter, nullptr);
  // State 11 stands for the failed test and, coming with the screen's event, opens its page
  // without delay.
  State(11, true);
  EXPECT_EQ(manager->getCurrentScreenID(), 159);
}

TEST_F(InternalAdjustment, StartIsInactiveOutOfLevelWhileTheRestrictionIsEnforced) {
  // Start is blocked by one combination alone: restriction on, enforced, and level status 0.
  // Changing any one of the three, as the other rows do, makes it active.
  const struct {
    std::vector<uint8_t> restriction;  // on, then not enforced
    uint32_t level;
    int state;
  } rows[] = {{{1, 0}, 0, K::State_IN}, {{1, 0}, 1, K::State_AE}, {{1, 1}, 0, K::State_AE}, {{0, 0}, 0, K::State_AE}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.restriction[0]) + std::to_string(row.restriction[1]) + std::to_string(row.level));
    // Both values are in place before Open, so the presenter does not start with those of the row
    // before.
    doubles.settings.items[60123] = row.restriction;
    doubles.settings.levelingStatus = row.level;
    ASSERT_TRUE(Open());
    State(0);
    EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Start);
    EXPECT_EQ(work->weighingActionButtonRState(), row.state);
    // The touch area must follow the state, otherwise a greyed button would still take a press.
    EXPECT_EQ(work->weighingActionButtonRMouseAreaEnable(), row.state == K::State_AE);
    EXPECT_EQ(work->weighingActionButtonLKeyId(), K::QML_KeyEvent_E_BalanceMenu);
  }
}

TEST_F(InternalAdjustment, StartUsesTheEnforcedStartOnlyForABlockingRetry) {
  // Both flags are needed for the enforced command. A pending retry that does not block, or a
  // blocking flag with nothing pending, gives the ordinary start.
  const struct {
    uint8_t pending, blocking;
    std::string effect;
  } rows[] = {
      {1, 1, "EnforceExecuteApplication 41 5"}, {1, 0, "ExecuteProcessing 41 13"}, {0, 1, "ExecuteProcessing 41 13"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.effect);
    // All flags are cleared first, so none carries over from the row before.
    doubles.balance.script.adjustmentRetry = {};
    doubles.balance.script.adjustmentRetry.flags[1] = row.pending;
    doubles.balance.script.adjustmentRetry.flags[5] = row.blocking;
    State(0);
    calls.Clear();
    Key(presenter, K::QML_KeyEvent_E_Start);
    EXPECT_EQ(Effects(), Strings{row.effect});
    // Either command marks the work flow as started.
    EXPECT_TRUE(work->getIsWorkflowStart());
  }
}

TEST_F(InternalAdjustment, TheSettingsOpenOnlyIdleAndWithTheQualityRight) {
  // In the idle state the title's left button has its icon and is active, and its key leads to
  // page 155.
  State(0);
  EXPECT_EQ(work->workTitleLeftButtonBottomIcon(), QStringLiteral("qrc:///icons/settings_modifier_header"));
  EXPECT_EQ(work->workTitleLeftButtonState(), K::State_AE);
  Key(presenter, K::QML_KeyEvent_E_ContextualSetting);
  EXPECT_EQ(manager->getCurrentScreenID(), 155);
  // The key press has left page 39, so a new presenter is needed for the running case.
  ASSERT_TRUE(Open());
  State(4);
  EXPECT_TRUE(work->workTitleLeftButtonBottomIcon().isEmpty());
  EXPECT_EQ(work->workTitleLeftButtonState(), K::State_AN);
}

// ---------------------------------------------------------------- page 41

BalanceBusiness::APP_TestSupportTestWeightData_ST Weight(const char* name, bool single, bool selected) {
  // All weights get the same nominal text. The single flag tells one weight from a combined set,
  // and the selected flag marks the one the page is to use. A name too long for its field is cut
  // by snprintf.
  BalanceBusiness::APP_TestSupportTestWeightData_ST weight{};
  std::snprintf(weight.name, sizeof weight.name, "%s", name);
  std::snprintf(weight.nominal, sizeof weight.nominal, "%s", "200.0000");
  weight.single = single ? 1 : 0;
  weight.selected = selected ? 1 : 0;
  return weight;
}

class ExternalAdjustment : public Adjustments {
 protected:
  void SetUp() override {
    Adjustments::SetUp();
    if (HasFatalFailure()) return;
    // Gives the script an answer that is an empty list, which is different from having no answer
    // set. It must stand before Open, because the page looks for its weight when it is made.
    doubles.balance.script.adjustmentTestWeights.emplace();
    ASSERT_TRUE(Open());
  }
  bool Open() {
    presenter = Adjustments::Open<HMI::SCR_ExternalAdjustmentTestWorkPresenter_C>(41);
    return presenter != nullptr;
  }
  void State(uint32_t state) {
    // Same order as for page 39: the model first, then the screen's own event. There is no phase
    // here, so testType stays 0.
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_ExternalAdjustmentStateChanged(Record(state));
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_ExternalAdjustment);
  }
  HMI::SCR_ExternalAdjustmentTestWorkPresenter_C* presenter = nullptr;
};

TEST_F(ExternalAdjustment, WithoutASuitableTestWeightStartStaysInactive) {
  State(0);
  EXPECT_EQ(Coaching(), QStringLiteral("No suitable test weight available"));
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_1);
  EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("Test weight"));
  EXPECT_EQ(work->weighingActionButtonC1BottomIconSrc(), QStringLiteral("qrc:///icons/warning_modifier_workaction"));
  EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_WeightGenericCenter);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
  // Without a weight in the list, even status 5 on the value panel must not activate Start.
  presenter->updateValuePanelWeightStatus(5, false);  // a usable weight keeps it inactive
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  calls.Clear();
  // The centre button stays usable and explains the situation with a message; the page does not
  // change.
  Key(presenter, K::QML_KeyEvent_E_WeightGenericCenter);
  EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showNoSuitableTestWeightMessageScreen 0"});
  EXPECT_EQ(manager->getCurrentScreenID(), 41);
}

TEST_F(ExternalAdjustment, TheSelectedWeightNamesTheCentreButtonAndItsKey) {
  // The kind of weight decides three things: the key of the centre button, singular or plural in
  // the coaching, and the icon in the title while running.
  const struct {
    bool single;
    int key;
    QString coaching;
  } rows[] = {{false, K::QML_KeyEvent_E_CombinedTestWeight, QStringLiteral("Prepare test weights and start")},
              {true, K::QML_KeyEvent_E_WeightGenericCenter, QStringLiteral("Prepare test weight and start")}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.single);
    // The unselected weight stands first, so a page that simply took the first entry would fail.
    // The tags in the second name must arrive as they are, neither removed nor escaped.
    doubles.balance.script.adjustmentTestWeights = {Weight("Other", true, false),
                                                    Weight("<b>Set A</b>", row.single, true)};
    // The weight list was changed after the last opening, so the page is made again to start from
    // it.
    ASSERT_TRUE(Open());
    State(0);
    EXPECT_EQ(work->weighingActionButtonC1KeyId(), row.key);
    EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("<b>Set A</b>"));
    EXPECT_TRUE(work->weighingActionButtonC1BottomIconSrc().isEmpty());
    EXPECT_EQ(Coaching(), row.coaching);
    EXPECT_EQ(work->weighingActionButtonRState(), K::State_AE);
    // Running, the title names the weight.
    State(4);
    EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_TextLeft_IconRight_2);
    EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("Adjustment weight"));
    EXPECT_EQ(work->workTitleRightLabel(), QStringLiteral("<b>Set A</b>"));
    EXPECT_EQ(work->workTitleButtonIcon(), row.single ? QStringLiteral("qrc:///icons/weight_generic_header")
                                                      : QStringLiteral("qrc:///icons/weight_combined_header"));
  }
  // The script still holds the last row, a single weight, so the generic key applies and opens
  // page 170.
  ASSERT_TRUE(Open());
  State(0);
  Key(presenter, K::QML_KeyEvent_E_WeightGenericCenter);
  EXPECT_EQ(manager->getCurrentScreenID(), 170);
}

TEST_F(ExternalAdjustment, CancelAsksWhileThePanIsEmptiedOrTheWeightIsPlaced) {
  // State 4 cancels at once here, while page 39 asks in its state 4. Where a question is asked the
  // work flow keeps running until it is answered; the direct command ends it.
  const struct {
    uint32_t state;
    Strings effects;
    bool running;  // the work flow after the cancel
  } rows[] = {
      {1, {"SCR_MessagePresenter_C::showExternalAdjustmentConfirmCancelAdjustment"}, true},
      {5, {"SCR_MessagePresenter_C::showExternalAdjustmentConfirmCancelAdjustment"}, true},
      {4, {"ExecuteProcessing 40 2"}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    State(row.state);
    // Closes the question of the row before, so that the next one is shown and recorded afresh.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, K::QML_KeyEvent_E_Cancel);
    EXPECT_EQ(Effects(), row.effects);
    EXPECT_EQ(work->getIsWorkflowStart(), row.running);
  }
}

// At progress step 8 the pan must be emptied: with the load off (1) or below (2) no
// button is left; otherwise Cancel stays.
TEST_F(ExternalAdjustment, TheResultStepLeavesNoButtonOnceTheLoadIsOff) {
  doubles.balance.script.adjustmentTestWeights = {Weight("W1", true, true)};
  ASSERT_TRUE(Open());
  // The state stays at 5 for all rows; from here on just the procedure record changes.
  State(5);
  // At step 8 the centre is empty for loads 1, 2 and 3 alike. The rows after it bring Cancel back
  // on the same presenter, so the removal is not final.
  const struct {
    int step;
    uint32_t load;
    bool cancel;
    QString coaching;
  } rows[] = {{8, 1, false, "Empty weighing pan to show result"},
              {8, 2, false, "Empty weighing pan to show result"},
              {8, 3, false, "Empty weighing pan to show result"},
              {7, 3, true, "Waiting for stable weight..."},
              {11, 0, true, "Place test weight"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.step) + " " + std::to_string(row.load));
    const auto step = Procedure(row.step, 0, row.load);
    presenter->updateAdjustmentState(&step);
    EXPECT_EQ(Coaching(), row.coaching);
    if (row.cancel) {
      EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_1);
      EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_Cancel);
    } else {
      EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_0);
    }
    // Neither side button may become active in any of these steps.
    EXPECT_EQ(work->weighingActionButtonLState(), K::State_IN);
    EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  }
}

// While the run waits for the user at the pan (emptying it, placing the weight, taking
// it off for the result) the live weight shows, as on the routine tests' pages; while
// the module weighs the placed weight and adjusts, its request stands in its place.
TEST_F(ExternalAdjustment, TheLiveWeightShowsWhileTheRunWaitsForTheUserAtThePan) {
  doubles.balance.script.adjustmentTestWeights = {Weight("W1", true, true)};
  ASSERT_TRUE(Open());
  // In state 5 at step 11 the request decides: 0 and 2 leave the live weight on the screen, 3 and
  // 4 put the request in its place. The last row returns to step 8, where the weight has to come
  // back after having been hidden.
  const struct {
    uint32_t state;
    int step;
    uint32_t request;
    bool weightShown;
  } rows[] = {{1, 0, 0, true},   {4, 0, 0, true},   {5, 11, 0, true}, {5, 11, 2, true},
              {5, 11, 3, false}, {5, 11, 4, false}, {5, 8, 0, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.state) + " " + std::to_string(row.step) + " " + std::to_string(row.request));
    State(row.state);
    const auto step = Procedure(row.step, row.request);
    presenter->updateAdjustmentState(&step);
    // The weight comes after the procedure record, so the presenter already knows whether a
    // request is standing when it handles the value.
    Weigh(5, "49.9000");
    presenter->updateWeightValue();
    EXPECT_EQ(work->getWeightRequestStatus(), !row.weightShown);
    if (row.weightShown) {
      EXPECT_EQ(work->getValuePanelWeightStatus(), HMI::GUI_QMLDefinitions_C::WeightStates_E_Available);
      // Just the beginning is compared, which leaves the number of shown decimals and any added
      // unit open.
      EXPECT_TRUE(work->getLastWeightValue().startsWith(QStringLiteral("49.9")))
          << work->getLastWeightValue().toStdString();
    }
  }
}

TEST_F(ExternalAdjustment, AnExpiredWeightIsToldAndTheListReadAgain) {
  doubles.balance.script.adjustmentTestWeights = {Weight("W1", true, true)};
  ASSERT_TRUE(Open());
  State(0);
  // Makes sure W1 was on the button, so that its disappearance below is a change and not the
  // starting state.
  ASSERT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("W1"));
  doubles.balance.script.adjustmentTestWeights.emplace();  // W1 expired: no weight is left
  // The date is filled with the year last; the recorded message call has the same three numbers in
  // reverse, the year first.
  doubles.balance.script.dueTestWeight = {{"W1", Utilities::SYS_Date_ST{4, 3, 2027}}};
  calls.Clear();
  // Event 110 has to do both jobs: show the message and read the weights again. The page is not
  // reopened, so the button can change only through this event.
  presenter->handleBalanceEvent(110);
  GuiTest::Flush();
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showExternalTestWeightExpiredMessageScreen"),
            Strings{"SCR_MessagePresenter_C::showExternalTestWeightExpiredMessageScreen 2027 3 4 0"});
  const QString text =
      HMI::SCR_NotificationDataHandler_C::Instance()->levelProperty(HMI::kMsgLevelMiddle, "MessageTextTop").toString();
  EXPECT_TRUE(text.contains(QStringLiteral("Test weight name: W1"))) << text.toStdString();
  EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("Test weight"));
  // The page is back in the look it has without a suitable weight, with Start inactive.
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
}

TEST_F(ExternalAdjustment, TheFinishedRunOpensItsResultAndStopsTheWorkFlow) {
  State(4);
  // The work flow must be running first, otherwise the check after state 12 would prove nothing.
  ASSERT_TRUE(work->getIsWorkflowStart());
  State(12);
  EXPECT_EQ(manager->getCurrentScreenID(), 158);
  EXPECT_FALSE(work->getIsWorkflowStart());
}

// ---------------------------------------------------------------- the overlay

class AutomaticAdjustment : public Adjustments {
 protected:
  void SetUp() override {
    Adjustments::SetUp();
    if (HasFatalFailure()) return;
    // An adjustment is put under way before page 24 is shown. The overlay is hidden at the end, so
    // each test begins with it hidden and decides itself when to show it.
    Trigger(4);
    ASSERT_NE(Show(), nullptr);  // page 24 below
    overlay->hide();
  }
  void Trigger(uint32_t state) {
    // Changes the model alone; the overlay is not told. Tests use it to set the state that the
    // next show or cancel is to find.
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_TriggerInternalAdjustmentStateChanged(Record(state));
    DropPosted();
  }
  // The new state with its custom event (1112), through the GUI manager.
  void Update(uint32_t state) {
    // Trigger drops posted events, so it has to come before the post below; the other way round it
    // could remove the very event under test.
    Trigger(state);
    // The event takes the way through the GUI manager, which decides whether the overlay or the
    // page below gets it. The queue takes ownership of the new event.
    QCoreApplication::postEvent(HMI::GUI_GuiManager_C::Instance(),
                                new QEvent(static_cast<QEvent::Type>(HMI::UpdateMessage_E_TriggerInternalAdjustment)));
    GuiTest::Flush();
  }
  // One instance for the whole program, so its visibility would carry over from test to test if
  // TearDown did not hide it.
  Overlay* overlay = Overlay::Instance();
};

TEST_F(AutomaticAdjustment, ShowAndHideSignalOnlyOnAChange) {
  QSignalSpy visible(manager, &HMI::GUI_ScreenManager_C::autoTriggerScreenVisibleChanged);
  // The title is blanked before each show. If the text returns, the overlay has refreshed; if it
  // stays empty, the call had no effect.
  work->set_workTitleLeftValue_AutoTrigger({});
  overlay->show();
  EXPECT_EQ(work->workTitleLeftValue_AutoTrigger(), QStringLiteral("Step 1/3")) << "refreshed once";
  work->set_workTitleLeftValue_AutoTrigger({});
  overlay->show();
  EXPECT_TRUE(work->workTitleLeftValue_AutoTrigger().isEmpty()) << "not again";
  EXPECT_TRUE(work->isNeedInactiveFlyin());
  overlay->hide();
  overlay->hide();
  EXPECT_FALSE(work->isNeedInactiveFlyin());
  // Two shows and two hides give two signals, first true, then false.
  ASSERT_EQ(visible.count(), 2);
  EXPECT_TRUE(visible[0][0].toBool());
  EXPECT_FALSE(visible[1][0].toBool());
}

TEST_F(AutomaticAdjustment, WhileShownEveryNumberedEventReachesTheOverlay) {
  // 'As left' is off, yet state 7 must still name that test: the title follows the state and not
  // the switch.
  Switches(true, false);
  overlay->show();
  const struct {
    uint32_t state;
    QString title, coaching;
  } rows[] = {{1, "Step 1/3 - 'As found' test", "Please empty weighing pan"},
              {2, "Step 1/3 - 'As found' test", kAdjusting},
              {5, "Step 1/3", kAdjusting},
              {7, "Step 1/3 - 'As left' test", kTesting}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    Update(row.state);
    EXPECT_EQ(work->workTitleLeftValue_AutoTrigger(), row.title);
    EXPECT_EQ(work->coachingText_AutoTrigger(), row.coaching);
  }
  // Hidden, the page below takes them.
  overlay->hide();
  Update(2);
  // The title is still the one from state 7, the last row. Had the hidden overlay taken state 2,
  // it would read 'As found'.
  EXPECT_EQ(work->workTitleLeftValue_AutoTrigger(), QStringLiteral("Step 1/3 - 'As left' test"));
}

TEST_F(AutomaticAdjustment, AFinishedRunWaitsOverASettingsPageButLeavesAWorkPage) {
  overlay->show();
  manager->showScreen(57, true);  // hides the overlay, as any page does
  GuiTest::Flush();
  // The page change has hidden the overlay, so it is shown again to be over page 57 when the run
  // finishes.
  overlay->show();
  Update(12);
  EXPECT_TRUE(overlay->getVisible());
  EXPECT_EQ(manager->getCurrentScreenID(), 57);

  ASSERT_NE(Show(), nullptr);
  // The state goes back to a running one, so the second 12 is again the end of a run and not a
  // repetition of the first.
  Trigger(4);
  overlay->show();
  Update(12);
  EXPECT_FALSE(overlay->getVisible());
  // The overlay is gone at once, but the result page comes with a delay and has to be waited for.
  ASSERT_TRUE(WaitForPage(157));
}

TEST_F(AutomaticAdjustment, AFailedAsFoundTestOpensItsPageOverAnyPage) {
  manager->showScreen(57, true);
  GuiTest::Flush();
  overlay->show();
  // Page 57 holds back a finished run, but not a failed test. The overlay leads to page 160, where
  // page 39 leads to 159.
  Update(11);
  EXPECT_FALSE(overlay->getVisible());
  ASSERT_TRUE(WaitForPage(160));
}

TEST_F(AutomaticAdjustment, CancelGoesToTheTriggerOrAsksFirst) {
  // In state 0 the cancel is sent straight to the trigger, and the overlay stays visible although
  // the command is out. In state 3 the question comes first.
  Trigger(0);
  overlay->show();
  calls.Clear();
  // The overlay is not the current presenter, so its key arrives through the screen manager.
  manager->onCancelKeyPress_AutoTrigger(K::QML_KeyEvent_E_Regular_Cancel_AutoTrigger);
  EXPECT_EQ(Effects(), Strings{"onTriggerExecuteEvent 2"});
  EXPECT_TRUE(overlay->getVisible());
  Update(3);
  calls.Clear();
  manager->onCancelKeyPress_AutoTrigger(K::QML_KeyEvent_E_Regular_Cancel_AutoTrigger);
  // The last number is 1 here and 0 when page 39 asks the same question.
  EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showConfirmCancelAdjustmentMessageScreen 1"});
  EXPECT_TRUE(overlay->getVisible());
}

TEST_F(AutomaticAdjustment, ARefusedCancelHidesTheOverlay) {
  Trigger(0);
  overlay->show();
  // With the trigger refusing, the overlay hides at once instead of staying as it does after an
  // accepted cancel.
  doubles.balance.script.triggerEventAccepted = false;
  manager->onCancelKeyPress_AutoTrigger(K::QML_KeyEvent_E_Regular_Cancel_AutoTrigger);
  EXPECT_FALSE(overlay->getVisible());
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
}

TEST_F(AutomaticAdjustment, TheEndOfTheAdjustmentClearsItsIconsAndItsCancelReopensTheWorkPage) {
  auto* notifications = HMI::SCR_NotificationDataHandler_C::Instance();
  // Icons 40, 13 and 14 have to go with the adjustment. Icon 21 is the counter-check that the
  // others in the list are left alone.
  for (const int icon : {40, 13, 14, 21}) notifications->saveNotificationIconType(icon, true);
  overlay->show();
  calls.Clear();
  // Event 116 is the end of the adjustment: it hides the overlay and clears the icons.
  overlay->handleBalanceEvent(116);
  EXPECT_FALSE(overlay->getVisible());
  EXPECT_EQ(Effects(), Strings{"SCR_NotificationDataHandler_C::saveSchedulerIconType 40 0"});
  const auto icons = notifications->getNotificationIconList();
  for (const int icon : {40, 13, 14}) EXPECT_FALSE(icons.contains(icon)) << icon;
  EXPECT_TRUE(icons.contains(21));
  // The notification handler is shared by all tests, so the icon that survived is taken back by
  // hand.
  notifications->saveNotificationIconType(21, false);

  manager->showScreen(57, true);
  GuiTest::Flush();
  overlay->show();
  // A result page is made to wait, because event 117 has to discard it as well. Page 24 must then
  // be current, not the page 57 that lay under the overlay.
  manager->setPendingScreenId(157);
  overlay->handleBalanceEvent(117);
  GuiTest::Flush();
  EXPECT_FALSE(overlay->getVisible());
  EXPECT_EQ(manager->getPendingScreenId(), 0);
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
}

// ---------------------------------------------------------------- pictures

// The pictures of the three screens for review: page 39 idle and running, page 41 idle
// and placing the weight, and the overlay over basic weighing.
TEST_F(Adjustments, TheScreensArePicturedInTheirStates) {
  // A weight is supplied first, so the value panel has something to show in the pictures.
  Weigh(5);
  Switches(true, true);
  // The test runs on the common fixture and visits all three screens, so it spells out the steps
  // that State does elsewhere: record, drop, event.
  auto* internal = Open<HMI::SCR_InternalAdjustmentTestWorkPresenter_C>(39);
  ASSERT_NE(internal, nullptr);
  auto* states = HMI::GUI_ModelManager_C::Instance()->GetAppStateModel();
  states->On_InternalAdjustmentStateChanged(Record(0));
  DropPosted();
  internal->handleCustomEvent(HMI::UpdateMessage_E_InternalAdjustment);
  Picture("adjustment-internal-idle");
  // State 3 in phase 1 is one of the combinations that show the Cancel button.
  states->On_InternalAdjustmentStateChanged(Record(3, 1));
  DropPosted();
  internal->handleCustomEvent(HMI::UpdateMessage_E_InternalAdjustment);
  Picture("adjustment-internal-running");

  // The angle brackets in the name let the picture show whether it is drawn as plain text.
  doubles.balance.script.adjustmentTestWeights = {Weight("E2 200 g <no. 17>", true, true)};
  auto* external = Open<HMI::SCR_ExternalAdjustmentTestWorkPresenter_C>(41);
  ASSERT_NE(external, nullptr);
  states->On_ExternalAdjustmentStateChanged(Record(0));
  DropPosted();
  external->handleCustomEvent(HMI::UpdateMessage_E_ExternalAdjustment);
  Picture("adjustment-external-idle");
  states->On_ExternalAdjustmentStateChanged(Record(5));
  DropPosted();
  external->handleCustomEvent(HMI::UpdateMessage_E_ExternalAdjustment);
  // Step 11 asks for the weight to be placed, and with request 2 the live weight remains visible
  // beside it.
  const auto placing = Procedure(11, 2);
  external->updateAdjustmentState(&placing);
  Picture("adjustment-external-running");

  // Back to page 24, so that the overlay is pictured over basic weighing and not over page 41.
  ASSERT_NE(Show(), nullptr);
  states->On_TriggerInternalAdjustmentStateChanged(Record(5));
  DropPosted();
  Overlay::Instance()->show();
  Picture("adjustment-overlay-over-24");
}

}  // namespace
