// The live weight and the balance procedures on a work screen: records and load-cell
// states handed to the models as the business layer would, read by the work presenter
// on page 24 of the real screen manager.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cstdio>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"

namespace {

using BalanceBusiness::APP_WeighingInfo_ST;
using BalanceBusiness::SYS_LoadCellState_ST;
using GuiTest::TestWorkPresenter;
using HMI::GUI_QMLDefinitions_C;

// Builds a sealed record in grams with two decimals. A test that changes a field of the result
// must seal it again before handing it on, or the record no longer matches its checksum and is
// shown as not available.
APP_WeighingInfo_ST Record(uint32_t status, const char* value, bool tared = false) {
  APP_WeighingInfo_ST info{};
  info.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
  std::snprintf(info.mainValue, sizeof info.mainValue, "%s", value);
  std::snprintf(info.mainUnit, sizeof info.mainUnit, "%s", "g");
  info.mainDecimals = 2;
  info.displayFlag = 1;
  info.tared = tared ? 1 : 0;
  BalanceBusiness::APP_WeighingInfo_Seal(info);
  return info;
}

// Weigh() and Procedure() follow the same path: the model gets the data first, then the presenter
// gets an event that carries just its type and reads the data back from the model. The event is
// handed over directly, so the presenter has reacted by the time the helper returns.
class LiveWeight : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    // A fatal failure in the base set-up ends that function but not this one. Without the check
    // the set-up would go on to show a page on a fixture that is only half built.
    if (HasFatalFailure()) return;
    // The pointer belongs to this first display. A test that calls Show() again has to use the
    // pointer it gets then, and must store it here if it goes on to use Weigh() or Procedure().
    presenter = dynamic_cast<TestWorkPresenter*>(Show());
    ASSERT_NE(presenter, nullptr);
  }
  void TearDown() override {
    // The corruption switch lives in the model and not in the fixture. It is put back here so that
    // a test which ends early on a failed ASSERT does not spoil the records of the next one.
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->SetCorruptChecksumForTest(false);
    WorkPresenter::TearDown();
  }
  // The record as the business thread stores it, then its 1101 on the GUI thread.
  void Weigh(const APP_WeighingInfo_ST& record) {
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  void Procedure(const SYS_LoadCellState_ST& state) {
    HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle()->On_LoadcellStateChanged(state);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_LoadCellState);
  }
  // Counts from the last calls.Clear(), so the numbers add up over several records until the test
  // clears the recorder.
  size_t CenterRefreshes() { return calls.Starting("work updateActionBarCenterButton").size(); }

  TestWorkPresenter* presenter = nullptr;
};

// Status 0 is shown like 5, as an available weight, and 7 and 8 both give the not available panel.
// The second half deals with the text, which a record may leave as it was even while it changes
// the panel.
TEST_F(LiveWeight, TheValuePanelFollowsTheRecordStatusAndStatusSevenKeepsTheLastText) {
  struct Case {
    uint32_t status;
    int panel;
  };
  const Case cases[] = {
      {1, GUI_QMLDefinitions_C::WeightStates_E_Underload},    {2, GUI_QMLDefinitions_C::WeightStates_E_Underload},
      {3, GUI_QMLDefinitions_C::WeightStates_E_Overload},     {4, GUI_QMLDefinitions_C::WeightStates_E_Overload},
      {5, GUI_QMLDefinitions_C::WeightStates_E_Available},    {6, GUI_QMLDefinitions_C::WeightStates_E_Inexact},
      {7, GUI_QMLDefinitions_C::WeightStates_E_NotAvailable}, {8, GUI_QMLDefinitions_C::WeightStates_E_NotAvailable},
      {0, GUI_QMLDefinitions_C::WeightStates_E_Available},
  };
  for (const auto& c : cases) {
    // Going through status 5 first makes each row a change of status, except for 5 itself. In the
    // rows for 5 and 0 the panel already stands at available and must stay there.
    Weigh(Record(5, "1.00"));  // from another status each time
    Weigh(Record(c.status, "12.34"));
    EXPECT_EQ(work->getValuePanelWeightStatus(), c.panel) << "status " << c.status;
  }
  Weigh(Record(5, "100.00"));
  const QString shown = work->getLastWeightValue();
  EXPECT_TRUE(shown.contains(QStringLiteral("100.00"))) << shown.toStdString();
  // The value 55.55 must not appear. The panel turns to not available, but the text kept from
  // 100.00 is compared as a whole, including any padding.
  Weigh(Record(7, "55.55"));
  EXPECT_EQ(work->getValuePanelWeightStatus(), GUI_QMLDefinitions_C::WeightStates_E_NotAvailable);
  EXPECT_EQ(work->getLastWeightValue(), shown) << "a record without a weight keeps the last text";
  // An inexact record with the Brevolt flag shows the inexact Brevolt icon.
  APP_WeighingInfo_ST brevolt = Record(6, "3.00");
  // The flag is written after Record() has sealed the data, so a second seal is needed. The
  // following record without the flag must switch the display off again.
  brevolt.furtherData[0] = 1;
  BalanceBusiness::APP_WeighingInfo_Seal(brevolt);
  Weigh(brevolt);
  EXPECT_TRUE(work->isBrevoltOn());
  EXPECT_TRUE(work->getDisplayedIconList().contains(32));
  Weigh(Record(5, "100.00"));
  EXPECT_FALSE(work->isBrevoltOn());
  // An empty text in a valid record keeps the weight but updates the rest.
  APP_WeighingInfo_ST empty = Record(5, "");
  // The tare flag is set along with the empty text to have something else to look at: the net
  // display turning on proves that the record was processed and not dropped as a whole.
  empty.tared = 1;
  BalanceBusiness::APP_WeighingInfo_Seal(empty);
  Weigh(empty);
  EXPECT_EQ(work->getLastWeightValue(), shown);
  EXPECT_TRUE(work->getNetStatus());
}

// A user message holds the weight field over the following records (their bar still
// moves) until 1103 clears it.
TEST_F(LiveWeight, AUserMessageStaysOverTheWeightsUntilItIsCleared) {
  Weigh(Record(5, "1.00"));
  // The message takes the same path as a weight, into the model first and then by event. Its text
  // is kept as displayed, so that the later comparison is exact.
  HMI::GUI_ModelManager_C::Instance()->GetSystemStateModle()->On_UserMessage("Add sample");
  DropPosted();
  presenter->handleCustomEvent(HMI::UpdateMessage_E_UserMessage);
  const QString message = work->getLastWeightValue();
  EXPECT_TRUE(message.contains(QStringLiteral("Add sample"))) << message.toStdString();
  QSignalSpy tracks(work, &HMI::SCR_WorkScreenDataHandler_C::weightTrackChanged);
  APP_WeighingInfo_ST moved = Record(5, "2.00");
  // The fraction 0.25 marks this record. Two records must give two track signals, and the first
  // must carry 0.25, which shows that the bar keeps moving under the message.
  moved.indicatorFraction = 0.25;
  BalanceBusiness::APP_WeighingInfo_Seal(moved);
  Weigh(moved);
  Weigh(Record(5, "3.00"));
  EXPECT_TRUE(work->isUserMessageOn());
  EXPECT_EQ(work->getLastWeightValue(), message);
  EXPECT_EQ(work->getLastWeightUnit(), QString());
  ASSERT_EQ(tracks.size(), 2);
  EXPECT_DOUBLE_EQ(tracks.first().at(0).toDouble(), 0.25);

  // No new record comes before this event. The display must therefore bring back the latest
  // weight, 3.00 with its unit, that arrived while the message was up, and not the 1.00 shown
  // before it.
  presenter->handleCustomEvent(HMI::UpdateMessage_E_ClearUserMessage);
  EXPECT_FALSE(work->isUserMessageOn());
  EXPECT_TRUE(work->getLastWeightValue().contains(QStringLiteral("3.00")));
  EXPECT_EQ(work->getLastWeightUnit(), QStringLiteral("g"));
}

// Three reads of two damaged records must give two log lines. The first read marks the record in
// the model with status 8, and the second read of the 20.00 record adds no line. The 30.00 record
// is new and is logged again.
TEST_F(LiveWeight, ARecordWithOneChecksumBitFlippedIsNotAvailableAndLoggedOncePerRecord) {
  auto* model = HMI::GUI_ModelManager_C::Instance()->GetWeighingModle();
  Weigh(Record(5, "10.00"));
  model->SetCorruptChecksumForTest(true);
  const std::string log = BusinessTest::Captured([&] {
    Weigh(Record(5, "20.00"));
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);  // the same record read again
    Weigh(Record(5, "30.00"));
  });
  model->SetCorruptChecksumForTest(false);
  EXPECT_EQ(work->getValuePanelWeightStatus(), GUI_QMLDefinitions_C::WeightStates_E_NotAvailable);
  size_t lines = 0;
  // The search goes on one character behind the last hit, so each occurrence is counted once and
  // the loop ends when nothing more is found.
  for (size_t at = log.find("Weight information crc wrong["); at != std::string::npos;
       at = log.find("Weight information crc wrong[", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 2u) << log;
  // The record is read back from the model and not from the display, because the mark has to be
  // stored there for other readers to see it.
  APP_WeighingInfo_ST marked{};
  ASSERT_TRUE(model->GetCurrentWeight(marked));
  EXPECT_EQ(static_cast<uint32_t>(marked.weightStatus), 8u) << "later readers see the mark";

  // One intact record is enough to leave the error state. Nothing has to be reset on the page for
  // it.
  Weigh(Record(5, "40.00"));
  EXPECT_EQ(work->getValuePanelWeightStatus(), GUI_QMLDefinitions_C::WeightStates_E_Available);
  EXPECT_TRUE(work->getLastWeightValue().contains(QStringLiteral("40.00")));
}

TEST_F(LiveWeight, ATareChangeOrANewStatusRefreshesTheCentreButtonsOnce) {
  // This record comes before the clear on purpose. The first weight synchronises the page again,
  // and calls from that would distort the count.
  Weigh(Record(5, "1.00"));
  calls.Clear();
  // The count rises just on a change of status or tare, not of value. It stays 0 from 1.00 to
  // 1.10, becomes 1 when the tare comes on, stays 1 for another tared value, becomes 2 with status
  // 6 and 3 when the tare goes.
  Weigh(Record(5, "1.10"));
  EXPECT_EQ(CenterRefreshes(), 0u) << "identical state";
  Weigh(Record(5, "0.00", true));
  EXPECT_EQ(CenterRefreshes(), 1u);
  EXPECT_EQ(presenter->m_tareMode, 1);
  EXPECT_TRUE(work->getNetStatus());
  Weigh(Record(5, "0.10", true));
  EXPECT_EQ(CenterRefreshes(), 1u);
  Weigh(Record(6, "0.10", true));
  EXPECT_EQ(CenterRefreshes(), 2u);
  Weigh(Record(6, "0.10"));
  EXPECT_EQ(CenterRefreshes(), 3u);
  EXPECT_FALSE(work->getNetStatus());
}

TEST_F(LiveWeight, TheInformationUnitShowsInTheTitleWithOneBlank) {
  APP_WeighingInfo_ST record = Record(5, "100.00");
  // The second value is used when this flag is set. Value and unit are stored apart as "3.527" and
  // "oz" and joined with a single blank, and a record without the flag empties the text again.
  record.secondUnitShown = 1;
  std::snprintf(record.secondValue, sizeof record.secondValue, "%s", "3.527");
  std::snprintf(record.secondUnit, sizeof record.secondUnit, "%s", "oz");
  BalanceBusiness::APP_WeighingInfo_Seal(record);
  Weigh(record);
  EXPECT_EQ(work->workTitleInfoUnitValue(), QStringLiteral("3.527 oz"));
  Weigh(Record(5, "100.00"));
  EXPECT_EQ(work->workTitleInfoUnitValue(), QString());
}

// During an adjustment work flow the weight is shown at the resolution of range 1, read
// as a double so that no digit is lost.
TEST_F(LiveWeight, DuringAnAdjustmentWorkFlowTheWeightTakesTheResolutionsDecimals) {
  // The number of decimals comes from the resolution: "0.0001" turns "200.0" into "200.0000", and
  // "1" turns "200.4" into "200". A text that is no number stays as it is, and so does the weight
  // when the work flow has not started or application 3 runs. As a float, 220.00001 would come out
  // as 220.00002.
  struct Case {
    uint32_t application;
    bool started;
    const char* resolution;
    const char* value;
    const char* shown;
  };
  const Case cases[] = {
      {41, true, "0.0001", "200.0", "200.0000"}, {41, true, "0.00001", "220.00001", "220.00001"},
      {40, true, "0.001", "5.5", "5.500"},       {41, true, "1", "200.4", "200"},
      {41, true, "0.01", "abc", "abc"},          {41, false, "0.0001", "7.5", "7.5"},
      {3, true, "0.0001", "8.5", "8.5"},
  };
  auto* switches = HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  // The first weight rebuilds the page from the application's state; the cases set the
  // work flow themselves after it.
  Weigh(Record(5, "0.0"));
  for (const auto& c : cases) {
    doubles.balance.script.resolution = c.resolution;
    switches->On_ApplicationSwitched(static_cast<BalanceBusiness::APP_ApplicationType_E>(c.application));
    DropPosted();
    // The flag is set after the switch of application and before the weight, since the weight is
    // formatted when it is handled. A change of the flag afterwards would come too late for this
    // row.
    work->setIsWorkflowStart(c.started);
    Weigh(Record(5, c.value));
    EXPECT_EQ(work->getLastWeightValue().trimmed(), QString::fromLatin1(c.shown))
        << c.application << " " << c.resolution << " " << c.value;
  }
  // The flag and the application go back to plain weighing, because the last rows leave another
  // application in the model.
  work->setIsWorkflowStart(false);
  switches->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_WEIGHING);
  DropPosted();
}

// Builds a load cell state. Type 1 means that no procedure runs and is used to end one. The
// defaults stand for a procedure without a weight request, so a test names just the fields that
// matter to it.
SYS_LoadCellState_ST Cell(int type, int step, int request = 0, int weightState = 0, const char* weight = "") {
  SYS_LoadCellState_ST state{};
  state.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(type);
  state.progressStep = step;
  state.weighingRequestState = static_cast<Utilities::WP_STATE_tBalWRequState>(request);
  state.weightState = static_cast<Utilities::WP_STATE_tBalWgtState>(weightState);
  std::snprintf(state.requestedWeight, sizeof state.requestedWeight, "%s", weight);
  return state;
}

// The test runs through taring, zeroing and the initial zero, with a type 1 state after each so
// that the next starts from rest. Home is taken while a procedure runs and is left alone once it
// has ended.
TEST_F(LiveWeight, TheProceduresShowTheirTextsRangesAndCancelOffer) {
  QSignalSpy requests(work, &HMI::SCR_WorkScreenDataHandler_C::weightRequestChanged);
  QSignalSpy warnings(work, &HMI::SCR_WorkScreenDataHandler_C::showWarning);

  Procedure(Cell(2, 1, 3));
  EXPECT_EQ(work->getCoachingText(), QStringLiteral("Taring..."));
  EXPECT_TRUE(work->getShowCancel());
  EXPECT_TRUE(work->getProcedureState());
  EXPECT_TRUE(work->isTareOnOff());

  // Request state 2 with weight state 1 is the case out of range on the low side. The weight text
  // "-3.21" is passed on unchanged, and the status becomes Below. The coaching text replaces
  // "Taring..." while the procedure still counts as running.
  Procedure(Cell(2, 1, 2, 1, "-3.21"));
  EXPECT_EQ(work->getCoachingText(), QStringLiteral("Weight out of tare range"));
  ASSERT_FALSE(requests.isEmpty());
  EXPECT_EQ(requests.last().at(0).toString(), QStringLiteral("-3.21"));
  ASSERT_FALSE(warnings.isEmpty());
  EXPECT_TRUE(warnings.last().at(0).toBool()) << "the warning look";
  EXPECT_EQ(work->outOfTareRangeStatus(), HMI::OutOfRangeInfo_E_Below);
  EXPECT_EQ(presenter->handleHomeKeyForOngoingProcess(), true);

  // The end clears the procedure's coaching layer and the range states.
  Procedure(Cell(1, 0));
  EXPECT_EQ(work->getCoachingText(), QString());
  EXPECT_EQ(work->outOfTareRangeStatus(), HMI::OutOfRangeInfo_E_Within);
  EXPECT_FALSE(work->getProcedureState());
  EXPECT_FALSE(presenter->handleHomeKeyForOngoingProcess()) << "no procedure: home is not taken";

  // Zeroing at step 0: only the cancel offer and the procedure flag.
  requests.clear();
  Procedure(Cell(3, 0, 2, 1, "9.99"));
  EXPECT_TRUE(work->getShowCancel());
  EXPECT_TRUE(work->getProcedureState());
  EXPECT_EQ(work->getCoachingText(), QString());
  EXPECT_TRUE(requests.isEmpty());
  calls.Clear();
  EXPECT_TRUE(presenter->handleHomeKeyForOngoingProcess());
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showTestOngoingMessageScreen"),
            GuiTest::Strings{"SCR_MessagePresenter_C::showTestOngoingMessageScreen 10"});
  Procedure(Cell(1, 0));

  // The initial zero offers no cancel and greys the centre buttons out.
  presenter->updateWeighingActionBarCenterButtons(GUI_QMLDefinitions_C::Work_Action_Level_1, {QStringLiteral("x")},
                                                  {GUI_QMLDefinitions_C::QML_KeyEvent_E_FillUp}, {});
  presenter->updateWeighingActionBarCenterButtonsState(GUI_QMLDefinitions_C::Work_Action_Level_1,
                                                       {GUI_QMLDefinitions_C::State_AE}, {true});
  Procedure(Cell(5, 1, 3));
  EXPECT_FALSE(work->getShowCancel());
  EXPECT_EQ(work->getCoachingText(), QStringLiteral("Initial zeroing..."));
  EXPECT_EQ(work->weighingActionButtonC1State(), GUI_QMLDefinitions_C::State_IN);
  EXPECT_FALSE(work->weighingActionButtonC1MouseAreaEnable());
  Procedure(Cell(1, 0));
}

// The notification list reduced to the bar's state, and what a touch on the bar opens.
TEST_F(LiveWeight, TheStatusInformationBarShowsTheMostSevereNotificationAndOpensItsMessage) {
  auto* notifications = HMI::SCR_NotificationDataHandler_C::Instance();
  const auto clear = [&] {
    // Types 30, 60 and 120 are left out and keep their state, so the list is not empty after
    // clearing. The first row shows that these alone leave the bar normal.
    for (int type = 0; type <= 130; ++type) {
      if (type != 30 && type != 60 && type != 120) notifications->saveNotificationIconType(type, false);
    }
  };
  struct Case {
    // The rows run from no notification through error and warning to information. The last two
    // have the same types 64 and 121, and it is the application that makes the difference: under
    // 28 the bar shows the connection, under 1 the information.
    const char* name;
    std::vector<int> on;
    uint32_t application;
    int bar;
    GuiTest::Strings messages;  // what key 16 opens
    int page;                   // the page showing after key 16
  };
  const Case cases[] = {
      {"markers only", {}, 1, GUI_QMLDefinitions_C::StatusInfoBar_Normal, {}, 24},
      {"out of level",
       {8},
       1,
       GUI_QMLDefinitions_C::StatusInfoBar_Error,
       {"SCR_MessagePresenter_C::showBalanceOutLevelNotificationMessageScreen 3"},
       24},
      {"a warning without a message", {50}, 1, GUI_QMLDefinitions_C::StatusInfoBar_Warn, {}, 24},
      {"information over a connection", {64, 121}, 1, GUI_QMLDefinitions_C::StatusInfoBar_Info, {}, 361},
      {"service application: connections only",
       {64, 121},
       28,
       GUI_QMLDefinitions_C::StatusInfoBar_PiveConnected,
       {},
       361},
  };
  auto* switches = HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clear();
    for (const int type : c.on) notifications->saveNotificationIconType(type, true);
    switches->On_ApplicationSwitched(static_cast<BalanceBusiness::APP_ApplicationType_E>(c.application));
    DropPosted();
    auto* shown = Show();
    ASSERT_NE(shown, nullptr);
    shown->updateStatusInfoBar(static_cast<BalanceInterface::BalanceEvent_E>(27));
    EXPECT_EQ(work->statusInfoBarType(), c.bar);
    // The property is lowered before the key, so finding it true on page 361 proves that this key
    // press set it. A row in which the touch opens a message or nothing stays on page 24.
    notifications->setProperty("notifyListFromWorkScreen", false);
    calls.Clear();
    Key(shown, GUI_QMLDefinitions_C::QML_KeyEvent_E_StatusInfoBar_Notification);
    GuiTest::Strings opened;
    // The prefix ends in "show", so other recorded calls of the message presenter do not disturb
    // the comparison.
    for (const auto& call : calls.Starting("SCR_MessagePresenter_C::show")) opened.push_back(call);
    EXPECT_EQ(opened, c.messages);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
    if (c.page == 361) {
      EXPECT_TRUE(notifications->property("notifyListFromWorkScreen").toBool()) << "opened from a work screen";
    }
  }
  // Levelling hardware that does not answer, with the restriction off: information 79.
  clear();
  switches->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_WEIGHING);
  DropPosted();
  // Hardware that does not answer is different from a balance out of level. It must add type 79
  // but not type 8, and the bar therefore stays at information and does not go to error.
  doubles.settings.levelingHardware = 0;
  auto* shown = Show();
  ASSERT_NE(shown, nullptr);
  shown->updateSystemNotification();
  EXPECT_TRUE(notifications->getNotificationIconList().contains(79));
  EXPECT_FALSE(notifications->getNotificationIconList().contains(8));
  EXPECT_EQ(work->statusInfoBarType(), GUI_QMLDefinitions_C::StatusInfoBar_Info);
  doubles.settings.levelingHardware.reset();
  clear();
}

// The status list key waits while a capture runs.
TEST_F(LiveWeight, TheStatusListKeyOnlyLogsDuringACaptureAndOpensTheDetailsOtherwise) {
  // The flag is set directly, which spares the test a real capture. The key must then leave its
  // log line and page 24, and once the flag is lowered it opens page 359.
  presenter->m_captureStarted = true;
  const std::string log =
      BusinessTest::Captured([&] { Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_StatusList_ShortCut); });
  EXPECT_NE(log.find("m_captureStarted, function: showStatusNotificationsDetailsScreen"), std::string::npos) << log;
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
  presenter->m_captureStarted = false;
  Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_StatusList_ShortCut);
  EXPECT_EQ(manager->getCurrentScreenID(), 359);
}

// A due test sends the weighing screen to the activity area, on the tests tab for a
// user with the test right and on the applications tab otherwise.
TEST_F(LiveWeight, ADueTestOpensTheActivityAreaOnTheTabTheUserMayUse) {
  auto* notifications = HMI::SCR_NotificationDataHandler_C::Instance();
  calls.Clear();
  // The first call is made with nothing due and must not touch the tabs. It shows that the tab
  // call further down comes from notification 31 and not from the method as such.
  presenter->handleTestDue();
  EXPECT_TRUE(calls.Starting("SCR_ActivityAreaDataHandler_C::tabItemClicked").empty()) << "nothing due";
  notifications->saveNotificationIconType(31, true);
  presenter->handleTestDue();
  notifications->saveNotificationIconType(31, false);
  // The expected tab is taken from the right of the current user, so the test holds for either
  // kind of user and checks the one that is logged in.
  const int tab = HMI::GUI_UserManagement_C::Instance()->canRunRountineAndOtherTests()
                      ? GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab3
                      : GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
  EXPECT_EQ(calls.Starting("SCR_ActivityAreaDataHandler_C::tabItemClicked"),
            GuiTest::Strings{"SCR_ActivityAreaDataHandler_C::tabItemClicked " + std::to_string(tab)});
}

// The centre buttons rated again for a new weight status, the builders' refusals and the
// right button's kinds.
TEST_F(LiveWeight, TheActionBarRatesAndBuildsItsButtons) {
  using Q = GUI_QMLDefinitions_C;
  // Sets up the stored keys and states, builds the bar, and then rates it for the given status.
  // The level follows from the number of keys, two giving level 2 and any other number level 3, so
  // it is meant for two or three keys. With two keys the third result does not belong to the bar
  // just built.
  const auto build = [&](QList<int> keys, uint32_t status) {
    presenter->m_centerButtonKeyIds = keys;
    presenter->m_centerButtonStates = QList<int>(keys.size(), Q::State_AE);
    const int level = keys.size() == 2 ? Q::Work_Action_Level_2 : Q::Work_Action_Level_3;
    presenter->updateWeighingActionBarCenterButtons(level, QList<QString>(keys.size(), QStringLiteral("x")), keys, {});
    presenter->updateWeighingActionBarCenterButtonsState(level, presenter->m_centerButtonStates,
                                                         QList<bool>(keys.size(), true));
    presenter->m_weightStatus = status;
    presenter->updateActionBarCenterButtonForWeightStatus();
    return std::vector<int>{work->weighingActionButtonC1State(), work->weighingActionButtonC2State(),
                            work->weighingActionButtonC3State()};
  };
  // The rating stops at the cancel key: C3 keeps its state.
  EXPECT_EQ(build({Q::QML_KeyEvent_E_QuickAdjustmentInternal, Q::QML_KeyEvent_E_Cancel, Q::QML_KeyEvent_E_FillUp}, 8),
            (std::vector<int>{Q::State_IN, Q::State_AE, Q::State_AE}));
  EXPECT_FALSE(work->weighingActionButtonC1MouseAreaEnable());
  work->set_isSampleStorageLimitReached(true);
  // Status 6 leaves the quick adjustment active, so the state of the fill up key comes from the
  // storage limit set just before.
  const auto limited = build({Q::QML_KeyEvent_E_FillUp, Q::QML_KeyEvent_E_QuickAdjustmentInternal}, 6);
  EXPECT_EQ(limited[0], Q::State_IN) << "no room for another sample";
  EXPECT_EQ(limited[1], Q::State_AE);
  work->set_isSampleStorageLimitReached(false);

  // Too few key ids for the level: logged, the bar unchanged.
  const auto before = GuiTest::Snapshot(work);
  const std::string log = BusinessTest::Captured([&] {
    presenter->updateWeighingActionBarCenterButtons(Q::Work_Action_Level_3, {QStringLiteral("a"), QStringLiteral("b")},
                                                    {Q::QML_KeyEvent_E_FillUp, Q::QML_KeyEvent_E_PresetTare}, {});
  });
  EXPECT_NE(log.find("Work action bar keyIdList is 2 not match level 3"), std::string::npos) << log;
  EXPECT_EQ(GuiTest::Snapshot(work), before);

  presenter->updateWeighingActionBarCenterButtons(Q::Work_Action_Level_1, {QStringLiteral("Cancel")},
                                                  {Q::QML_KeyEvent_E_CancelCapture}, {});
  EXPECT_TRUE(presenter->isCancelKeyInCenterButtons());
  // The cancel key is in first place here as well, but with a second button beside it the answer
  // must be false.
  presenter->updateWeighingActionBarCenterButtons(Q::Work_Action_Level_2, {QStringLiteral("a"), QStringLiteral("b")},
                                                  {Q::QML_KeyEvent_E_CancelCapture, Q::QML_KeyEvent_E_FillUp}, {});
  EXPECT_FALSE(presenter->isCancelKeyInCenterButtons());

  presenter->updateWeighingActionBarRightButton(Q::QML_KeyEvent_E_Green_Complete);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), 80);
  EXPECT_EQ(work->weighingActionButtonRText(), QStringLiteral("Complete"));
  presenter->updateWeighingActionBarRightButton(Q::QML_KeyEvent_E_Green_Confirm);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), 8);
}

// Out of level under an enforced restriction only the keys that act without a weight stay.
TEST_F(LiveWeight, AnEnforcedLevelRestrictionGreysOutTheCentreButtonsThatNeedAWeight) {
  using Q = GUI_QMLDefinitions_C;
  // The setting and the level status are in place before Show(), and the check that the
  // restriction is active is fatal, since the button states mean nothing without it.
  doubles.settings.items[60123] = {1, 0};  // restriction on, enforced
  doubles.settings.levelingStatus = 0;
  auto* shown = dynamic_cast<TestWorkPresenter*>(Show());
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->isLevelRestrictionActive());
  const QList<int> keys = {Q::QML_KeyEvent_E_Regular_Back, Q::QML_KeyEvent_E_PauseApplication,
                           Q::QML_KeyEvent_E_PresetTare, Q::QML_KeyEvent_E_Publish};
  shown->m_centerButtonKeyIds = keys;
  shown->updateWeighingActionBarCenterButtons(Q::Work_Action_Level_4, QList<QString>(4, QStringLiteral("x")), keys, {});
  // Status 5 is an available weight, so the weight gives no reason to grey anything out. That
  // publish alone turns inactive is then the work of the level restriction.
  shown->m_weightStatus = 5;
  shown->updateActionBarCenterButtonForWeightStatus();
  EXPECT_EQ((std::vector<int>{work->weighingActionButtonC1State(), work->weighingActionButtonC2State(),
                              work->weighingActionButtonC3State(), work->weighingActionButtonC4State()}),
            (std::vector<int>{Q::State_AE, Q::State_AE, Q::State_AE, Q::State_IN}));
  EXPECT_FALSE(work->weighingActionButtonC4MouseAreaEnable());
}

// Quick adjustment and preset tare side by side on a tared balance.
TEST_F(LiveWeight, TheDefaultCentreBarHoldsTheQuickAdjustmentAndThePresetTare) {
  using Q = GUI_QMLDefinitions_C;
  // The value 1 offers the internal quick adjustment and 0, used at the end, offers none. With the
  // preset tare off as well, the bar falls back to level 0.
  doubles.settings.items[61156] = {1};  // internal quick adjustment
  presenter->m_isPresetTareOn = true;
  presenter->m_presetTareText = QStringLiteral("PT 10 g");
  presenter->m_tareMode = 1;
  // The two statuses separate the reasons. The adjustment is active at 5 and inactive at 8, so it
  // follows the weight. The preset tare is inactive at both, because the balance is tared.
  for (const uint32_t status : {5u, 8u}) {
    SCOPED_TRACE(status);
    presenter->m_weightStatus = status;
    presenter->updateWorkActionBarCenterButton();
    EXPECT_EQ(work->weighingActionButtonCenterLevel(), Q::Work_Action_Level_2);
    EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("Adjust"));
    EXPECT_EQ(work->weighingActionButtonC1KeyId(), Q::QML_KeyEvent_E_QuickAdjustmentInternal);
    EXPECT_EQ(work->weighingActionButtonC2Text(), QStringLiteral("PT 10 g"));
    EXPECT_EQ(work->weighingActionButtonC2KeyId(), Q::QML_KeyEvent_E_PresetTare);
    for (const auto& background :
         {work->weighingActionButtonC1BackgroundSrc(), work->weighingActionButtonC2BackgroundSrc()})
      EXPECT_EQ(background, QStringLiteral("qrc:///skins/work_action_center_2"));
    EXPECT_EQ(work->weighingActionButtonC1State(), status == 5 ? Q::State_AE : Q::State_IN);
    EXPECT_EQ(work->weighingActionButtonC1MouseAreaEnable(), status == 5);
    EXPECT_EQ(work->weighingActionButtonC2State(), Q::State_IN) << "tared: no preset tare";
    EXPECT_FALSE(work->weighingActionButtonC2MouseAreaEnable());
  }
  // Neither quick adjustment nor preset tare: no centre buttons.
  doubles.settings.items[61156] = {0};
  presenter->m_isPresetTareOn = false;
  presenter->updateWorkActionBarCenterButton();
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), Q::Work_Action_Level_0);
}

// A hidden publish icon leaves the right button empty for good.
TEST_F(LiveWeight, AHiddenPublishIconLeavesTheRightButtonEmptyAndInactive) {
  // Single publishing is switched on while the icon is hidden, so the hidden icon has to win. Both
  // settings are made before Show(), because the page is built from them.
  doubles.settings.publishIconShown = false;
  doubles.settings.singlePublish = true;
  auto* shown = dynamic_cast<TestWorkPresenter*>(Show());
  ASSERT_NE(shown, nullptr);
  // Weigh() sends its event through this member, so it has to point to the presenter of the page
  // just shown.
  presenter = shown;
  shown->updateActionBarRightButton();
  EXPECT_EQ(work->weighingActionButtonRState(), GUI_QMLDefinitions_C::State_IN);
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
  EXPECT_EQ(work->weighingActionButtonRText(), QString());
  // The change from no weight to a valid one gives the bar a reason to rate its buttons again. A
  // right button without a kind must stay inactive even then.
  Weigh(Record(7, "1.00"));
  Weigh(Record(5, "1.00"));
  EXPECT_EQ(work->weighingActionButtonRState(), GUI_QMLDefinitions_C::State_IN) << "its kind is none";
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
}

}  // namespace
