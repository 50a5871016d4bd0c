// The formulation work screen as the page table makes it for page 29, on the real screen
// manager with its QML root, against the recording balance access and scripted state
// records: its keys and rights, the cancel question, the immediate capture, the value
// panel during the fill-up, and what the title and action bars show in each state. Its
// picture during a fill-up is kept as "page-29-fill-up.png".

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/applications/APP_StateData.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "screens/workscreens/applications/formulation/SCR_FormulationWorkPresenter.h"

namespace {

using GuiTest::Id;
using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

// Both the page that Open() asks for and the page a test expects to still be current when a key or
// event must open nothing.
constexpr int kPage = 29;

// Every field has a default, so a test names only what it is about. The designated initialisers
// must follow the order of the fields here, because C++ rejects them in another order.
struct Record {
  uint32_t state{0};
  uint16_t components{0};
  const char* total{"12.50 g"};
  const char* fillUp{"3.25 g"};
  bool belowSmallestNet{false};
};

// Tests feed the presenter from two sides: State() and Weigh() put a record into the model manager
// and then call the presenter, while Event() calls it directly. Results are read from the work
// model, from the recorded calls and from the manager's current screen.
class FormulationScreen : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so it has to be checked here.
    // Without the return, Open() would run on a half-built fixture.
    if (HasFatalFailure()) return;
    UseApplication(BalanceBusiness::APP_TYPE_FORMULATION);
    Configure(0);
    ASSERT_TRUE(Open());
  }
  // The message presenter and the model manager are singletons, so a message or a formulation
  // state left behind would reach the next test. The base teardown comes last, because the steps
  // before it still use what it set up.
  void TearDown() override {
    UserManagement(false);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_FormulationStateChanged({});
    AutoTare(0);
    DropPosted();
    WorkPresenter::TearDown();
  }
  // Tests call this again after changing settings, rights or identifications. A missing page gives
  // false, so ASSERT_TRUE stops the test before the null pointer is used.
  bool Open() {
    presenter = ShowKept<HMI::SCR_FormulationWorkPresenter_C>(kPage);
    return presenter != nullptr;
  }
  // Formulation's settings: only the capture mode counts.
  void Configure(uint32_t captureMode) {
    // Value initialisation zeroes every other setting, so the capture mode is the only difference
    // between two configurations.
    BalanceBusiness::APP_GeneralSetting_ST record{};
    record.captureMode = captureMode;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    // The settings item holds the raw bytes of the record, from its first byte to one past its
    // last. The balance script gets the same bytes below, so both sources agree whichever one is
    // read. Call this before Open() when the page must start with the new mode.
    doubles.settings.items[61108] = {bytes, bytes + sizeof record};
    doubles.balance.script.appSettings = doubles.settings.items[61108];
  }
  // Carries a scripted state the whole way: the record is filled, stored in the application state
  // model, and the presenter is then told to read it. When this returns, a test can check the work
  // model at once.
  void State(const Record& r) {
    BalanceBusiness::APP_FormulationStateData_ST data{};
    data.state = r.state;
    data.sampleCount = r.components;
    // snprintf cuts a text that is too long for the field and still terminates it, so a long test
    // text cannot overrun the record.
    std::snprintf(data.netTotalText, sizeof data.netTotalText, "%s", r.total);
    std::snprintf(data.fillUpText, sizeof data.fillUpText, "%s", r.fillUp);
    data.fillUpBelowSmallestNet = r.belowSmallestNet ? 1 : 0;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_FormulationStateChanged(data);
    // Stands between the model update and the direct call, so that what the test sees comes from
    // the one call below and not from a notification still waiting.
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Formulation);
  }
  // For tests in which the texts do not matter: the total and the fill-up weight keep the defaults
  // of Record.
  void State(uint32_t state, uint16_t components = 0) { State(Record{.state = state, .components = components}); }
  // The value and unit are the same on every call, so two calls differ only in the status. It is a
  // plain number, which lets the tests run through statuses in a table.
  void Weigh(uint32_t status) {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", "15.75");
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    record.displayFlag = 1;
    // Sealed after the last field is filled and before the record is handed over. A new field must
    // be set above this line.
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  // Flushes after the call, so work the presenter has queued is done before the test looks at the
  // screen.
  void Event(uint32_t event) {
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(event));
    GuiTest::Flush();
  }
  // Keeps only the recorded calls with these prefixes, in a list that is compared as a whole. An
  // expected single entry therefore also proves that no second command or message followed,
  // provided the test cleared the calls beforehand.
  Strings Effects() {
    return calls.StartingWithAny({"ExecuteProcessing", "SCR_MessagePresenter_C::", "initializeData"});
  }
  // The level tells how many centre buttons count, so keys still stored for buttons beyond it are
  // left out. At level 2, for example, only the keys of C1 and C2 are returned, and an unknown
  // level gives an empty list.
  std::vector<int> CenterKeys() const {
    const std::vector<int> all = {work->weighingActionButtonC1KeyId(), work->weighingActionButtonC2KeyId(),
                                  work->weighingActionButtonC3KeyId()};
    switch (work->weighingActionButtonCenterLevel()) {
      case K::Work_Action_Level_1:
        return {all[0]};
      case K::Work_Action_Level_2:
        return {all[0], all[1]};
      case K::Work_Action_Level_3:
        return all;
      default:
        return {};
    }
  }
  // Unlike CenterKeys(), this reports all three states whatever the level is.
  std::vector<int> CenterStates() const {
    return {work->weighingActionButtonC1State(), work->weighingActionButtonC2State(),
            work->weighingActionButtonC3State()};
  }

  // Replaced by each Open(), so use this field after reopening the page and not a copy taken
  // earlier.
  HMI::SCR_FormulationWorkPresenter_C* presenter = nullptr;
};

// ---------------------------------------------------------------- keys

TEST_F(FormulationScreen, CancelStopsACaptureOrProcedureAtOnceAndAsksInEveryOtherState) {
  const std::string question = "SCR_MessagePresenter_C::showConfirmCancelFillUpMessageScreen";
  for (uint32_t state = 0; state <= 9; ++state) {
    SCOPED_TRACE(state);
    State(state);
    // The question raised by the previous state would otherwise still be showing when Cancel is
    // pressed again.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, K::QML_KeyEvent_E_Cancel);
    // State 5 must give "ExecuteProcessing 2" with no question, while state 4 must give the
    // question with no command.
    const bool atOnce = state == 2 || state == 5 || state == 8;
    EXPECT_EQ(Effects(), Strings{atOnce ? "ExecuteProcessing 2" : question});
  }
  // The delayed cancel button of a capture sends 62: the same rule.
  State(2);
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_CancelCapture);
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 2"});
}

TEST_F(FormulationScreen, EachKeyPassesItsOperationToFormulation) {
  State(1, 1);
  // Six keys reach ExecuteProcessing with 3 and a number of their own; the stop key only raises
  // its warning. All are sent in state 1, Confirm and Continue included, so the mapping is tested
  // apart from which buttons that state offers.
  const struct {
    K::QML_KeyEvent_E key;
    std::string effect;
  } cases[] = {
      {K::QML_KeyEvent_E_Start, "ExecuteProcessing 3 13"},
      {K::QML_KeyEvent_E_Confirm, "ExecuteProcessing 3 14"},
      {K::QML_KeyEvent_E_WorkActionBarRightAddButton, "ExecuteProcessing 3 32"},
      {K::QML_KeyEvent_E_WorkActionBarRightContinueButton, "ExecuteProcessing 3 36"},
      {K::QML_KeyEvent_E_PauseApplication, "ExecuteProcessing 3 35"},
      {K::QML_KeyEvent_E_FillUp, "ExecuteProcessing 3 6"},
      {K::QML_KeyEvent_E_WorkActionBarLeftStopButton, "SCR_MessagePresenter_C::showFormulationSeriesStopWarning"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), Strings{c.effect});
    EXPECT_EQ(manager->getCurrentScreenID(), kPage);
  }
}

TEST_F(FormulationScreen, CompleteShowsTheCompleteSeriesPageBeforeFormulationCompletes) {
  State(1, 2);
  calls.Clear();
  // The value -1 is no page number, so it stays visible if the expected command never comes. The
  // hook reads the current page at the moment of the call, which a check after the key could not
  // tell.
  int shownAtComplete = -1;
  calls.SetHook([&](const std::string& call) {
    if (call == "ExecuteProcessing 3 33") shownAtComplete = manager->getCurrentScreenID();
  });
  Key(presenter, K::QML_KeyEvent_E_Complete);
  // The hook holds references to local variables and must be gone before the test ends.
  calls.SetHook({});
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 3 33"});
  EXPECT_EQ(shownAtComplete, 108) << "the page opens before the event is sent";
  EXPECT_EQ(manager->getCurrentScreenID(), 108);
}

TEST_F(FormulationScreen, TheSettingsAndTheStopAskForTheirRights) {
  State(1, 1);
  Key(presenter, K::QML_KeyEvent_E_ContextualSetting);
  EXPECT_EQ(manager->getCurrentScreenID(), 444);

  // The first half ended on page 444, so the page is opened again, now without the rights. The
  // state is sent again as well, so that the bars are built under the new rights.
  NoRights();
  ASSERT_TRUE(Open());
  State(1, 1);
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_ContextualSetting);
  Key(presenter, K::QML_KeyEvent_E_WorkActionBarLeftStopButton);
  EXPECT_EQ(manager->getCurrentScreenID(), kPage);
  EXPECT_EQ(Effects(), Strings{}) << "no stop question without the right";
  // A key id of -1 means that the button is not offered.
  EXPECT_EQ(work->weighingActionButtonLKeyId(), -1) << "and no Stop button";
  EXPECT_TRUE(work->workTitleLeftButtonBottomIcon().isEmpty());
}

TEST_F(FormulationScreen, TheFootSwitchProceedsOnlyWhileTheRightButtonIsActiveAndNoMessageShows) {
  // An exact weight in state 1 makes the right button active. This is asserted first, since the
  // empty results further down would prove nothing if the foot switch never worked.
  Weigh(5);
  State(1, 1);
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_AE);
  calls.Clear();
  Event(661);
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 41"});

  // Empty contents are enough: the test only needs a message on show, and the right button stays
  // as it was.
  HMI::MsgScreenActionBarInfo_ST bar{};
  HMI::MsgScreenActionInfo_ST info{};
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  messages->setActionBarInfo(bar, info, HMI::kMsgLevelMiddle);
  messages->show(HMI::kMsgLevelMiddle);
  calls.Clear();
  Event(661);
  EXPECT_EQ(Effects(), Strings{}) << "a message is shown";
  // Hidden again so that in the last case the inactive button alone can hold the foot switch back.
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  State(9, 999);  // Add closed at the storage limit
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_IN);
  calls.Clear();
  Event(661);
  EXPECT_EQ(Effects(), Strings{}) << "the right button is inactive";
}

// ---------------------------------------------------------------- coaching and value panel

TEST_F(FormulationScreen, TheCoachingTextFollowsTheStateTheComponentCountAndTheTareKey) {
  // In state 1 the text names the next sample, one more than the components stored: 0 gives sample
  // 1 and 3 gives sample 4. In state 8 the tare key flag alone chooses between taring and zeroing.
  const struct {
    uint32_t state;
    uint16_t components;
    bool tareKey;
    QString text;
  } cases[] = {
      {0, 0, false, QStringLiteral("Start formulation")},
      {1, 0, false, QStringLiteral("Place sample 1 and add result")},
      {1, 3, false, QStringLiteral("Place sample 4 and add result")},
      {3, 3, false, QStringLiteral("Fill up to total weight and confirm")},
      {4, 3, false, QStringLiteral("Fill up to total weight and confirm")},
      {7, 3, false, QStringLiteral("Continue formulation")},
      {8, 3, true, QStringLiteral("Taring...")},
      {8, 3, false, QStringLiteral("Zeroing...")},
      {9, 999, false, QStringLiteral("Storage limit reached")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.state));
    // Set before State(), because the text is chosen while the state update is handled.
    work->set_isTareOnOff(c.tareKey);
    State(c.state, c.components);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), c.text);
  }
  // A capture and the identification prompt keep the text they found.
  State(2, 3);
  // This is the text of the last table row, so a row added after it changes what is expected here.
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), QStringLiteral("Storage limit reached"));
}

// An inexact weight is a fault while a component is weighed and usable while the
// container is filled up; the panel is rated again when only the state changes.
TEST_F(FormulationScreen, AnInexactWeightIsAvailableOnlyDuringTheFillUp) {
  State(1, 1);
  // The same status 6 is sent in all three steps, so only the state can change the rating: a fault
  // in state 1, available in state 4 and a fault again in state 1.
  Weigh(6);
  EXPECT_EQ(work->getValuePanelWeightStatus(), K::WeightStates_E_Inexact);
  State(4, 1);
  Weigh(6);
  EXPECT_EQ(work->getValuePanelWeightStatus(), K::WeightStates_E_Available);
  EXPECT_TRUE(work->getDisplayedIconList().contains(K::StatusIconType_E_TotalValue)) << "the total in the container";
  State(1, 2);
  Weigh(6);
  EXPECT_EQ(work->getValuePanelWeightStatus(), K::WeightStates_E_Inexact);
  EXPECT_FALSE(work->getDisplayedIconList().contains(K::StatusIconType_E_TotalValue));
}

// ---------------------------------------------------------------- immediate capture

TEST_F(FormulationScreen, AnImmediateCaptureShowsTheBusyAddAndGivesTheAddBack) {
  // SetUp opened the page with mode 0, so the new mode is stored first and the page is then opened
  // again.
  Configure(1);
  ASSERT_TRUE(Open());
  Weigh(5);
  State(1, 1);
  Event(130);
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Procedure), QStringLiteral("Capturing weight..."));
  // The busy variant takes the place of Add and its mouse area is off, so a second press cannot
  // start another capture. The title buttons go to AN, whereas the left and centre action buttons
  // go to IN.
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddBusyButton);
  EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
  EXPECT_TRUE(work->isBusying());
  EXPECT_EQ(work->workTitleLeftButtonState(), K::State_AN);
  EXPECT_EQ(work->workTitleRightButtonState(), K::State_AN);
  EXPECT_EQ(work->weighingActionButtonLState(), K::State_IN);
  EXPECT_EQ(CenterStates(), (std::vector<int>{K::State_IN, K::State_IN, K::State_IN}));

  // The end event has to undo each part: the procedure text is emptied, and the Add key, its
  // active state, its mouse area and the busy flag return to what they were.
  Event(131);
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Procedure), QString());
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddButton);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_AE);
  EXPECT_TRUE(work->weighingActionButtonRMouseAreaEnable());
  EXPECT_FALSE(work->isBusying());
}

TEST_F(FormulationScreen, AStableCaptureLeavesTheBarsToTheApplicationsStates) {
  // The capture mode is still 0 from SetUp. Event 130 then sets the procedure text but must leave
  // the Add button and the busy flag alone, unlike in mode 1.
  Weigh(5);
  State(1, 1);
  Event(130);
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Procedure), QStringLiteral("Capturing weight..."));
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddButton);
  EXPECT_FALSE(work->isBusying());
}

// Formulation handles the capture events itself; the capture still holds back the
// profile selection (key 20) and the status list (key 18) as on every work screen.
TEST_F(FormulationScreen, DuringACaptureTheProfileAndStatusListKeysOpenNothing) {
  Weigh(5);
  State(1, 1);
  Event(130);
  for (const auto key : {K::QML_KeyEvent_E_ProfileSelection_ShortCut, K::QML_KeyEvent_E_StatusList_ShortCut}) {
    presenter->handleKeyEvent(key);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), kPage) << key;
  }
  // Ending the capture and sending the same key again shows that the capture held it back, and not
  // a missing right or an unknown key.
  Event(131);
  presenter->handleKeyEvent(K::QML_KeyEvent_E_ProfileSelection_ShortCut);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 66) << "the profile selection once the capture ended";
}

// ---------------------------------------------------------------- title

TEST_F(FormulationScreen, WithoutIdentificationTheTitleShowsTheTotalOrTheFillUp) {
  // The presenter puts the sum sign and the equals sign in front of the text from the record, so
  // "10.00 g" becomes the longer value below. The label stays empty.
  State(Record{.state = 1, .components = 2, .total = "10.00 g"});
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_WeightOnly_ValueRight);
  EXPECT_EQ(work->workTitleCenterLabel(), QString());
  EXPECT_EQ(work->workTitleCenterValue(), QStringLiteral("\u03a3 = 10.00 g"));
  EXPECT_EQ(work->workTitleCenterCurrentState(), K::State_AN);

  // In state 4 the fill-up text replaces the total and is shown as it came, this time with a
  // label.
  State(Record{.state = 4, .components = 2, .fillUp = "3.25 g"});
  EXPECT_EQ(work->workTitleCenterLabel(), QStringLiteral("Fill up weight"));
  EXPECT_EQ(work->workTitleCenterValue(), QStringLiteral("3.25 g"));
}

TEST_F(FormulationScreen, TheFillUpIsColouredByItsWeightAndTheSmallestNetWeight) {
  const struct {
    const char* name;
    bool below;
    uint32_t status;
    // The shown value has its own numbering and is not the weight status: status 4 gives 2 and
    // status 5 gives 4. With the below flag set, the result is 5 for either status tried.
    int shown;
  } cases[] = {
      {"below the smallest net weight", true, 5, 5},
      {"below wins over overload", true, 3, 5},
      {"available", false, 5, 4},
      {"underload", false, 1, 1},
      {"overload", false, 4, 2},
      {"not available", false, 7, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    State(Record{.state = 4, .components = 1, .belowSmallestNet = c.below});
    // Weighed after the state is set, so the status is rated with the fill-up state and its below
    // flag already in place.
    Weigh(c.status);
    EXPECT_EQ(work->workTitleFillupValueStatus(), c.shown);
  }
}

TEST_F(FormulationScreen, OneIdentificationStandsBesideTheTotal) {
  const struct {
    const char* name;
    // The number in front selects the identification: 0 and 1 are the two tasks and 3 is the
    // sample. In the first case task 1 has a value too, yet T-2 is the one to appear.
    std::vector<std::pair<int, Id>> ids;
    QString value;
    bool notDefined;
    int key;  // -1: the key is left as it was
    int state;
  } cases[] = {
      {"task 2 when neither the sample nor task 1 is shown",
       {{0, {"Task 1", "T-1", true, false, true}}, {1, {"Task 2", "T-2"}}},
       QStringLiteral("T-2"),
       false,
       K::QML_KeyEvent_E_ID2shortcut,
       K::State_AE},
      {"a fixed sample without a value",
       {{3, {"Sample ID", ""}}},
       QStringLiteral("Not defined"),
       true,
       K::QML_KeyEvent_E_SampleIDShortcut,
       K::State_AE},
      {"a counted sample, never pressable",
       {{3, {"Sample ID", "S-0007", true, true}}},
       QStringLiteral("S-0007"),
       false,
       -1,
       K::State_AN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Identify(c.ids);
    ASSERT_TRUE(Open());
    // Markers that the presenter would not write itself. If 12345 is still there after State(),
    // the key was left alone; the -1 must be gone in every case, because the state is set each
    // time.
    work->set_workTitleCenterLeftKeyEvent(12345);
    work->set_workTitleCenterLeftCurrentState(-1);
    State(Record{.state = 1, .components = 1, .total = "10.00 g"});
    EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_LeftRightLableValue);
    EXPECT_EQ(work->workTitleLeftValue(), c.value);
    EXPECT_EQ(work->workTitleLeftValueNotDefine(), c.notDefined);
    EXPECT_EQ(work->workTitleCenterLeftKeyEvent(), c.key < 0 ? 12345 : c.key);
    EXPECT_EQ(work->workTitleCenterLeftCurrentState(), c.state);
    EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("\u03a3 = 10.00 g"));
    EXPECT_TRUE(work->workTitleRightValueAlignmentRight());
    EXPECT_EQ(work->workTitleCenterRightCurrentState(), K::State_AN);
  }
}

// ---------------------------------------------------------------- action bar

TEST_F(FormulationScreen, AtTheStorageLimitAddAndFillUpCloseWhilePauseAndCompleteStayUsable) {
  Weigh(5);
  // One component below the limit, Fill up is still open with the same weight, so the closing
  // below comes from state 9 and not from the weight.
  State(1, 998);
  ASSERT_EQ(work->weighingActionButtonC3State(), K::State_AE) << "Fill up open before the limit";
  State(9, 999);
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_Complete,
                                            K::QML_KeyEvent_E_FillUp}));
  EXPECT_EQ(CenterStates(), (std::vector<int>{K::State_AE, K::State_AE, K::State_IN}));
  EXPECT_TRUE(work->weighingActionButtonC1MouseAreaEnable());
  EXPECT_TRUE(work->weighingActionButtonC2MouseAreaEnable());
  EXPECT_FALSE(work->weighingActionButtonC3MouseAreaEnable());
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddButton);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_TRUE(work->isSampleStorageLimitReached());
  // A new weight does not open Fill up again.
  Weigh(6);
  // Status 5 is the one that opens Fill up in state 1, so it is sent last, as the strongest
  // attempt to open the button.
  Weigh(5);
  EXPECT_EQ(work->weighingActionButtonC3State(), K::State_IN);
  // Leaving state 9 has to clear the limit flag again; otherwise it would outlast the condition.
  State(1, 1);
  EXPECT_FALSE(work->isSampleStorageLimitReached());
}

TEST_F(FormulationScreen, DuringTheFillUpOnlyCancelAndTheOkAreOffered) {
  Weigh(5);
  const struct {
    uint32_t state;
    int okState;
  } cases[] = {{3, K::State_IN}, {4, K::State_AE}, {5, K::State_IN}};
  // The OK is active in state 4 alone. States 3 and 5 show the same buttons with the OK inactive,
  // so the layout does not change during the fill-up.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    State(c.state, 2);
    EXPECT_EQ(CenterKeys(), std::vector<int>{K::QML_KeyEvent_E_Cancel});
    EXPECT_EQ(work->weighingActionButtonC1State(), K::State_AE);
    EXPECT_EQ(work->weighingActionButtonLKeyId(), -1) << "no left button";
    EXPECT_FALSE(work->weighingActionButtonLMouseAreaEnable());
    EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/fill_up_header"));
    EXPECT_EQ(work->workTitleLeftButtonState(), K::State_AN);
    EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Confirm) << "the green OK sends 8";
    EXPECT_EQ(work->weighingActionButtonRState(), c.okState);
  }
  // The expectations in the loop do not stop the test, so this keeps a picture from being taken of
  // a screen that has just failed.
  if (HasFailure()) return;
#ifdef BELSORA_TEST_ARTEFACTS
  // The loop ended in state 5, where the OK is inactive, so state 4 is set again for the picture.
  State(Record{.state = 4, .components = 2, .fillUp = "3.25 g"});
  Picture("page-29-fill-up");
#endif
}

TEST_F(FormulationScreen, FillUpIsInactiveWhileTheBalanceIsUnderOrOverloaded) {
  State(1, 1);
  // Statuses 1 to 4 close Fill up and 5 opens it. As 5 comes last, the table also shows that the
  // button opens again after an overload.
  const struct {
    uint32_t status;
    int fillUp;
  } cases[] = {{1, K::State_IN}, {2, K::State_IN}, {3, K::State_IN}, {4, K::State_IN}, {5, K::State_AE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    Weigh(c.status);
    State(1, 1);
    EXPECT_EQ(work->weighingActionButtonC3KeyId(), K::QML_KeyEvent_E_FillUp);
    EXPECT_EQ(work->weighingActionButtonC3State(), c.fillUp);
    EXPECT_EQ(work->weighingActionButtonC1State(), K::State_AE) << "Pause stays";
  }
}

TEST_F(FormulationScreen, TheOkOfTheFillUpIsGreyedWhileTheLevelRestrictionHolds) {
  for (const bool level : {true, false}) {
    SCOPED_TRACE(level ? "level" : "out of level");
    // The restriction and the levelling status are both stored before Open(), so each pass starts
    // with a page opened under them. Weight and state are those that otherwise make the OK active,
    // which leaves the level as the only difference.
    doubles.settings.items[60123] = {1, 0};  // restriction on and enforced
    doubles.settings.levelingStatus = level ? 1 : 0;
    ASSERT_TRUE(Open());
    Weigh(5);
    State(4, 2);
    EXPECT_EQ(work->weighingActionButtonRState(), level ? K::State_AE : K::State_IN);
    EXPECT_EQ(work->weighingActionButtonRMouseAreaEnable(), level);
  }
}

TEST_F(FormulationScreen, TheResultsButtonIsClosedWhileACaptureRunsAndOpensTheOverview) {
  State(1, 1);
  EXPECT_EQ(work->workTitleRightButtonIcon(), QStringLiteral("qrc:///icons/results_header"));
  EXPECT_EQ(work->workTitleRightButtonState(), K::State_AE);
  // The same three states in which Cancel acts at once without asking.
  for (const uint32_t state : {2u, 5u, 8u}) {
    State(state, 1);
    EXPECT_EQ(work->workTitleRightButtonState(), K::State_IN) << state;
  }
  // The loop left the button closed in state 8, so a state with the button open is set before the
  // key is sent.
  State(1, 1);
  Key(presenter, K::QML_KeyEvent_E_WorkTitleRightButton);
  EXPECT_EQ(manager->getCurrentScreenID(), 101);
  EXPECT_TRUE(work->isCurrentApplicationSeriesOn());
}

}  // namespace
