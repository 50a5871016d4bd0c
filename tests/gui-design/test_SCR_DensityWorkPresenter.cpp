// The density work screen as the page table makes it for page 27, on the real screen
// manager with its QML root, against the recording balance access and scripted state
// records: its keys and rights, the cancel question, the liquid and the steps in the
// title, the hand-over of the result page, the procedure state and the greying of the
// OK and Stop buttons. Its picture with another liquid is kept as "page-27-liquid.png".

#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/applications/APP_StateData.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "screens/workscreens/applications/density/SCR_DensityWorkPresenter.h"

namespace {

using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

// A key test that expects no page change compares the shown page with this one.
constexpr int kPage = 27;

// The defaults are liquid type 1, whose title shows only waterTemperature. The name, temperature
// and density count for type 2. The two temperatures stay apart because the record has a field for
// each.
struct Liquid {
  int32_t type{1};
  const char* name{""};
  double waterTemperature{20};
  double temperature{0};
  double density{0};
};

// Puts the density screen on the shown page with a settings record, a density state and a weight
// that each test scripts. State() and Weigh() first fill the model and then call the presenter's
// event handler directly, so a test can check the screen on the next line without running the
// event loop.
class DensityScreen : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    // A fatal failure in the base's SetUp only returns from that function, so it has to be asked
    // for here before anything of the base is used.
    if (HasFatalFailure()) return;
    UseApplication(BalanceBusiness::APP_TYPE_DENSITY);
    // The record has to be in place before the screen opens, since the screen builds its first
    // title from it.
    Configure({}, false);
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    UserManagement(false);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // The model manager outlives the test. An empty record puts the density state back to 0, so
    // the next test does not open on the last state of this one.
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_DensityStateChanged({});
    DropPosted();
    WorkPresenter::TearDown();
  }
  // Shows the page anew and replaces the presenter. Tests call it again when an earlier step has
  // left page 27 or when the screen has to start afresh; they wrap it in ASSERT_TRUE because a
  // null presenter would be used right after.
  bool Open() {
    presenter = ShowKept<HMI::SCR_DensityWorkPresenter_C>(kPage);
    return presenter != nullptr;
  }
  // Writes the record only and does not tell an open screen. A caller follows it with State() or
  // Open() to have the new liquid or the series switch shown.
  void Configure(const Liquid& liquid, bool series) {
    BalanceBusiness::APP_DensityData_ST record{};
    record.general.measurementSeriesOn = series ? 1 : 0;
    record.auxiliaryLiquidType = liquid.type;
    // A name longer than the field is cut and still terminated.
    std::snprintf(record.auxiliaryLiquidName, sizeof record.auxiliaryLiquidName, "%s", liquid.name);
    record.temperature = liquid.waterTemperature;
    record.customTemperature = liquid.temperature;
    record.customAuxiliaryLiquidDensity = liquid.density;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    // The two pointers give the range of the whole record, which is copied because the local
    // record ends with this method. The same bytes go to the setting store and to the balance
    // script, so both sources agree.
    doubles.settings.items[61109] = {bytes, bytes + sizeof record};
    doubles.balance.script.appSettings = doubles.settings.items[61109];
  }
  // The state as density's own event brings it (1121).
  void State(uint32_t state) {
    // The event carries only its message number, so the model must already hold the state when the
    // presenter handles it.
    Put(state);
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Density);
  }
  // Changes the model without telling the presenter. On its own it serves the case where the
  // screen has to find the state itself during a refresh.
  static void Put(uint32_t state) {
    BalanceBusiness::APP_DensityStateData_ST data{};
    data.state = state;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_DensityStateChanged(data);
    DropPosted();
  }
  // Only the status varies; the value stays at 10.00 g, so a difference on the screen comes from
  // the status and not from the number.
  void Weigh(uint32_t status) {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", "10.00");
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    record.displayFlag = 1;
    // Sealed after the last field is filled and before the record goes to the model; a field added
    // here belongs above this line.
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  // Keeps the operations sent, the message screen calls and initializeData out of all recorded
  // calls. An empty result therefore means none of these three, not that nothing was called.
  Strings Effects() {
    return calls.StartingWithAny({"ExecuteProcessing", "SCR_MessagePresenter_C::", "initializeData"});
  }

  HMI::SCR_DensityWorkPresenter_C* presenter = nullptr;
};

// ---------------------------------------------------------------- keys

TEST_F(DensityScreen, CancelStopsTaringAndCapturesAtOnceAndAsksInTheOtherSteps) {
  const std::string question = "SCR_MessagePresenter_C::showConfirmCancelDensityMessageScreen";
  const struct {
    uint32_t state;
    bool atOnce;
  } cases[] = {{1, false}, {2, true}, {3, false}, {4, false}, {5, true}, {6, false}, {7, false}, {8, true}, {14, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    State(c.state);
    // The question of the row before is closed first and the recording cleared after it, so that
    // the clean-up does not count among this row's effects.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, K::QML_KeyEvent_E_Cancel);
    // The whole list is compared, so state 3 must give the question alone with no operation beside
    // it, and state 2 must give operation 2 with no question.
    EXPECT_EQ(Effects(), Strings{c.atOnce ? "ExecuteProcessing 2" : question});
  }
}

TEST_F(DensityScreen, EachKeyPassesItsOperationToDensityOrOpensItsEditor) {
  const struct {
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } cases[] = {
      {K::QML_KeyEvent_E_Start, {"ExecuteProcessing 7 13"}, kPage},
      {K::QML_KeyEvent_E_Confirm, {"ExecuteProcessing 7 14"}, kPage},
      {K::QML_KeyEvent_E_WorkActionBarRightContinueButton, {"ExecuteProcessing 7 36"}, kPage},
      {K::QML_KeyEvent_E_PauseApplication, {"ExecuteProcessing 7 35"}, kPage},
      {K::QML_KeyEvent_E_WorkActionBarLeftStopButton,
       {"SCR_MessagePresenter_C::showWeighingWithIDstopButtonWarning"},
       kPage},
      {K::QML_KeyEvent_E_AuxiliaryLiquid_Shortcut, {}, 427},
      {K::QML_KeyEvent_E_Temperature_Shortcut, {}, 429},
      {K::QML_KeyEvent_E_AuxiliaryLiquidDensity_Shortcut, {}, 433},
      {K::QML_KeyEvent_E_ContextualSetting, {}, 424},
      {K::QML_KeyEvent_E_Complete, {"ExecuteProcessing 7 33"}, 103},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.key));
    // The row before may have left a stop warning open or another page shown, such as 427, so each
    // row starts from a closed message and a fresh screen.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    ASSERT_TRUE(Open());
    calls.Clear();
    // Stays -1 when the key sends no operation.
    int shownAtSend = -1;
    // Notes the page shown at the moment an operation is sent. For Complete it has to be 103
    // already; had the operation gone first, it would read 27.
    calls.SetHook([&](const std::string& call) {
      if (call.rfind("ExecuteProcessing", 0) == 0) shownAtSend = manager->getCurrentScreenID();
    });
    Key(presenter, c.key);
    // The hook refers to a local of this loop pass and must be gone before that local is.
    calls.SetHook({});
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
    // Complete opens its page before the series completes.
    if (c.key == K::QML_KeyEvent_E_Complete) EXPECT_EQ(shownAtSend, 103);
  }
}

TEST_F(DensityScreen, TheLiquidEditorsTheSettingsAndTheStopAskForTheirRights) {
  NoRights();
  for (const K::QML_KeyEvent_E key :
       {K::QML_KeyEvent_E_AuxiliaryLiquid_Shortcut, K::QML_KeyEvent_E_Temperature_Shortcut,
        K::QML_KeyEvent_E_AuxiliaryLiquidDensity_Shortcut, K::QML_KeyEvent_E_ContextualSetting,
        K::QML_KeyEvent_E_WorkActionBarLeftStopButton}) {
    SCOPED_TRACE(std::to_string(key));
    ASSERT_TRUE(Open());
    calls.Clear();
    Key(presenter, key);
    // Both checks are needed: with the rights, four of these keys would change the page, while
    // Stop stays on page 27 and shows its warning, which only the effects reveal.
    EXPECT_EQ(manager->getCurrentScreenID(), kPage);
    EXPECT_EQ(Effects(), Strings{});
  }
}

TEST_F(DensityScreen, TheHomeKeyDoesNothingHere) {
  State(4);
  calls.Clear();
  presenter->handleHomeKey();
  // Lets queued work run first, so a page change that was merely posted would be noticed too.
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), kPage);
  EXPECT_EQ(Effects(), Strings{});
}

// ---------------------------------------------------------------- title

// Numbers keep the decimal point in every language.
TEST_F(DensityScreen, TheTitleShowsTheLiquidWithItsTemperatureAndDensity) {
  // A default-constructed QLocale takes the default in force, which is kept here to be put back at
  // the end. German would write 20,0 with a comma, which makes it a fitting locale for this check.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Water ignores the name, 25 and 0.789 and shows 20 as "20.0 °C" with no label. The other liquid
  // moves its 25 to the label and shows 0.789 with five decimals as "0.78900 g/cm3"; its name
  // keeps the tags as plain characters.
  const struct {
    const char* name;
    Liquid liquid;
    QString left, rightLabel, rightValue;
    int rightKey;
  } cases[] = {
      {"distilled water",
       {.type = 1, .name = "ignored", .waterTemperature = 20, .temperature = 25, .density = 0.789},
       QStringLiteral("Distilled water"),
       QString(),
       QStringLiteral("20.0 \u00b0C"),
       K::QML_KeyEvent_E_Temperature_Shortcut},
      {"another liquid",
       {.type = 2, .name = "<b>Oil</b>", .waterTemperature = 20, .temperature = 25, .density = 0.789},
       QStringLiteral("<b>Oil</b>"),
       QStringLiteral("25.0 \u00b0C"),
       QStringLiteral("0.78900 g/cm3"),
       K::QML_KeyEvent_E_AuxiliaryLiquidDensity_Shortcut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.liquid, false);
    State(0);
    EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_LeftRightLableValue);
    EXPECT_EQ(work->workTitleLeftLabel(), QString());
    EXPECT_EQ(work->workTitleLeftValue(), c.left);
    EXPECT_EQ(work->workTitleCenterLeftKeyEvent(), K::QML_KeyEvent_E_AuxiliaryLiquid_Shortcut);
    EXPECT_EQ(work->workTitleRightLabel(), c.rightLabel);
    EXPECT_EQ(work->workTitleRightValue(), c.rightValue);
    EXPECT_EQ(work->workTitleCenterRightKeyEvent(), c.rightKey);
    EXPECT_EQ(work->workTitleCenterLeftCurrentState(), K::State_AE);
    EXPECT_EQ(work->workTitleCenterRightCurrentState(), K::State_AE);
  }
  QLocale::setDefault(before);
#ifdef BELSORA_TEST_ARTEFACTS
  // The picture shows whatever the last row left on the screen, so the other liquid has to stay
  // last in the table.
  Picture("page-27-liquid");
#endif
}

TEST_F(DensityScreen, TheTitleNamesTheStepOfTheDetermination) {
  const QString preparation = QStringLiteral("1/3 - Preparation");
  const QString air = QStringLiteral("2/3 - Weight in air");
  const QString liquid = QStringLiteral("3/3 - Weight in liquid");
  const struct {
    uint32_t state;
    QString step;
  } cases[] = {{1, preparation}, {2, preparation}, {3, air}, {4, air}, {5, air}, {6, liquid}, {7, liquid}, {8, liquid}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    State(c.state);
    EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_RefMain_1);
    EXPECT_EQ(work->workTitleLeftValue(), c.step);
    EXPECT_EQ(work->workTitleCenterLeftCurrentState(), K::State_AN);
    EXPECT_TRUE(work->workTitleLeftButtonBottomIcon().isEmpty()) << "no settings while a determination runs";
  }
  // In series mode the liquid items are shown, not pressable.
  Configure({}, true);
  // State 12 is none of the steps 1 to 8, so the title goes back from the step to the liquid.
  State(12);
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("Distilled water"));
  EXPECT_EQ(work->workTitleCenterLeftCurrentState(), K::State_AN);
  EXPECT_EQ(work->workTitleCenterRightCurrentState(), K::State_AN);
}

// ---------------------------------------------------------------- the result

TEST_F(DensityScreen, TheResultOpensShortlyAfterARefreshAndAtOnceOnDensitysEvent) {
  // A refresh of the base that finds the result: the page follows 30 ms later.
  Put(11);
  // The state was put in the model only, so this refresh is the first the screen learns of it.
  presenter->updateAppState();
  EXPECT_EQ(manager->getCurrentScreenID(), kPage) << "not at once";
  // Runs the event loop until the page changes; the 5000 ms are an upper limit, not a delay.
  EXPECT_TRUE(QTest::qWaitFor([this] { return manager->getCurrentScreenID() == 434; }, 5000));

  // Density's own event: at once, and nothing of the screen is rebuilt.
  State(7);
  // The result page is showing by now, so the density screen is opened again, on state 7.
  ASSERT_TRUE(Open());
  const QString step = work->coachingLayer(HMI::CoachingTextLayer_E_Application);
  const QString title = work->workTitleLeftValue();
  const int right = work->weighingActionButtonRKeyId();
  // Makes sure the comparison below is with a real title and not between two empty ones.
  ASSERT_EQ(title, QStringLiteral("3/3 - Weight in liquid"));
  State(11);
  // No event loop runs between the event and this check, so a delayed opening would fail here.
  EXPECT_EQ(manager->getCurrentScreenID(), 434);
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), step);
  EXPECT_EQ(work->workTitleLeftValue(), title);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), right);
}

// ---------------------------------------------------------------- procedure by key

TEST_F(DensityScreen, AZeroingOrTaringByKeyClosesTheScreenAndOffersTheCancelLater) {
  // Status 5 is the one that leaves OK active in the action bar test, so the greyed buttons below
  // come from the procedure and not from the weight.
  Weigh(5);
  for (const bool tare : {true, false}) {
    SCOPED_TRACE(tare ? "tare" : "zero");
    ASSERT_TRUE(Open());
    State(12);  // Pause and Complete in the centre
    // Set before state 14 arrives, because the text is chosen from this flag: true gives
    // "Taring...", false "Zeroing...".
    work->set_isTareOnOff(tare);
    State(14);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application),
              tare ? QStringLiteral("Taring...") : QStringLiteral("Zeroing..."));
    EXPECT_EQ(work->weighingActionButtonC1State(), K::State_IN);
    EXPECT_EQ(work->weighingActionButtonC2State(), K::State_IN);
    EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
    EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
    EXPECT_EQ(work->workTitleCenterLeftCurrentState(), K::State_AN);
    EXPECT_EQ(work->workTitleCenterRightCurrentState(), K::State_AN);
  }
  // Two seconds on, the base offers its cancel button; it cancels at once.
  EXPECT_TRUE(QTest::qWaitFor(
      [this] {
        return work->weighingActionButtonCenterLevel() == K::Work_Action_Level_1 &&
               work->weighingActionButtonC1KeyId() == K::QML_KeyEvent_E_Cancel;
      },
      10000));
  // Drops what opening the screens recorded. State 14 is still in force, so the key sends
  // operation 2 without the question.
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_Cancel);
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 2"});
}

// ---------------------------------------------------------------- action bar

TEST_F(DensityScreen, TheOkIsGreyedWithoutAUsableWeightOrWhileTheLevelRestrictionHolds) {
  // Only status 5 in level is usable. The last row has the good status and fails by the level
  // alone.
  const struct {
    uint32_t status;
    bool level;
    bool usable;
  } cases[] = {{5, true, true},  {1, true, false}, {2, true, false}, {3, true, false},
               {4, true, false}, {7, true, false}, {5, false, false}};
  // One state from each of the three steps: preparation, weight in air and weight in liquid.
  for (const uint32_t state : {1u, 4u, 7u}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(state) + " status " + std::to_string(c.status) + (c.level ? "" : " out of level"));
      doubles.settings.items[60123] = {1, 0};  // restriction on and enforced
      doubles.settings.levelingStatus = c.level ? 1 : 0;
      ASSERT_TRUE(Open());
      Weigh(c.status);
      State(state);
      EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Confirm) << "the green OK sends 8";
      EXPECT_EQ(work->weighingActionButtonRState(), c.usable ? K::State_AE : K::State_IN);
      EXPECT_EQ(work->weighingActionButtonRMouseAreaEnable(), c.usable);
    }
  }
}

TEST_F(DensityScreen, WithoutTheStopRightTheSeriesHasNoLeftButton) {
  Configure({}, true);
  Weigh(5);
  // The pass with the right has to come first, since NoRights() is not undone within the test.
  for (const bool right : {true, false}) {
    if (!right) NoRights();
    for (const uint32_t state : {12u, 15u}) {
      SCOPED_TRACE(std::to_string(state) + (right ? " with" : " without") + " the right");
      ASSERT_TRUE(Open());
      State(state);
      // A key of -1 stands for no button, which is more than a greyed one.
      EXPECT_EQ(work->weighingActionButtonLKeyId(), right ? K::QML_KeyEvent_E_WorkActionBarLeftStopButton : -1);
      EXPECT_EQ(work->weighingActionButtonLMouseAreaEnable(), right);
    }
  }
}

TEST_F(DensityScreen, TheStartIsInactiveWhileAProcedureRunsOrTheStorageIsFull) {
  Configure({}, true);
  Weigh(5);
  State(0);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Start);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_AE);
  State(15);
  // The button keeps its Start key while it is inactive; only its state changes.
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Start);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  Weigh(6);  // a new weight status does not open it again
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  // Set before the density state, whose event has the screen work out its buttons again.
  BalanceOperating(2);
  State(12);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_EQ(work->workTitleLeftButtonState(), K::State_IN);
  // Puts back the operating state that the test changed.
  BalanceOperating(1);
}

}  // namespace
