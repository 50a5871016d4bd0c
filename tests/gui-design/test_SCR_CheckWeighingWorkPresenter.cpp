// The check weighing work screen as the page table makes it for page 26, on the real
// screen manager with its QML root, against the recording balance access: the tolerance
// display that every weight record drives (icon and coaching text), the coaching rows
// of the states, the out-of-range question, the foot switch, the result button and the
// rights its keys need.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "WorkPresenterFixture.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "models/GUI_UserManagement.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/applications/checkweighing/SCR_CheckWeighingWorkPresenter.h"

namespace {

using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

constexpr int kPage = 26;
constexpr int kInToleranceIcon = K::StatusIconType_E_CheckWeighing_Value_In_Tolerance;
constexpr int kOutOfToleranceIcon = K::StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance;

struct Mode {
  bool series{false};
  uint32_t captureMode{0};
  bool statistics{false};
};

// One weight record as check weighing builds it: the threshold flag, the tolerance
// result (0 undefined, 1 below, 2 in, 3 above) and the weighing-aid result (2 at target).
struct Weight {
  bool threshold{true};
  uint32_t tolerance{2};
  uint32_t aid{2};
  uint32_t status{5};
  const char* value{"100.00"};
};

class CheckWeighing : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    if (HasFatalFailure()) return;
    UseApplication(BalanceBusiness::APP_TYPE_CHECK_WEIGHING);
    Configure({});
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    UserManagement(false);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_CheckWeighingStateChanged({});
    work->initOutofCheckWeighingRangeStatus();
    DropPosted();
    WorkPresenter::TearDown();
  }
  bool Open() {
    presenter = ShowKept<HMI::SCR_CheckWeighingWorkPresenter_C>(kPage);
    return presenter != nullptr;
  }
  void Configure(const Mode& m) {
    BalanceBusiness::APP_CheckWeighingData_ST record{};
    record.general.captureMode = m.captureMode;
    record.general.measurementSeriesOn = m.series ? 1 : 0;
    record.general.statisticsOn = m.statistics ? 1 : 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    doubles.settings.items[61100] = {bytes, bytes + sizeof record};
    doubles.balance.script.appSettings = doubles.settings.items[61100];
  }
  void State(uint32_t state, uint16_t samples = 0) {
    BalanceBusiness::APP_ApplicationStateData_ST data{};
    data.state = state;
    data.sampleCount = samples;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_CheckWeighingStateChanged(data);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_CheckWeighing);
  }
  void Weigh(const Weight& w) {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(w.status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", w.value);
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    record.mainDecimals = 2;
    record.displayFlag = 1;
    record.toleranceDisplay = w.threshold ? 1 : 0;
    record.toleranceData1 = w.aid;
    record.toleranceData2 = w.tolerance;
    record.weighingRange = 1;
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  QString Layer(int layer) const { return work->coachingLayer(layer); }
  bool IconShown(int icon) const { return work->getDisplayedIconList().contains(icon); }
  Strings Effects() {
    return calls.StartingWithAny({"ExecuteProcessing", "StartCapture", "SCR_MessagePresenter_C::", "initializeData"});
  }

  HMI::SCR_CheckWeighingWorkPresenter_C* presenter = nullptr;
};

constexpr int kLayer1 = HMI::CoachingTextLayer_E_Application;

TEST_F(CheckWeighing, AWeightPastTheThresholdShowsItsToleranceAndBelowItTheStateReturns) {
  Configure({.series = true});
  State(6, 1);
  ASSERT_EQ(Layer(kLayer1), QStringLiteral("Place next sample and add result"));
  QSignalSpy icons(work, &HMI::SCR_WorkScreenDataHandler_C::iconPositionChanged);

  Weigh({});  // at target
  EXPECT_EQ(Layer(kLayer1), QStringLiteral("Value in tolerance"));
  EXPECT_TRUE(IconShown(kInToleranceIcon));
  EXPECT_TRUE(work->isReachThreshold());
  EXPECT_EQ(work->checkWeighingRangeStatus(), 2);

  // In tolerance off target: the same text, never the signed difference.
  Weigh({.aid = 1, .value = "101.00"});
  EXPECT_EQ(Layer(kLayer1), QStringLiteral("Value in tolerance"));
  // The same result again touches no icon.
  const auto shown = icons.count();
  Weigh({.aid = 1, .value = "101.50"});
  EXPECT_EQ(icons.count(), shown);

  Weigh({.tolerance = 3, .aid = 4, .value = "110.00"});
  EXPECT_EQ(Layer(kLayer1), QStringLiteral("Value above tolerance"));
  EXPECT_FALSE(IconShown(kInToleranceIcon));
  EXPECT_TRUE(IconShown(kOutOfToleranceIcon));
  Weigh({.tolerance = 1, .aid = 3, .value = "90.00"});
  EXPECT_EQ(Layer(kLayer1), QStringLiteral("Value below tolerance"));

  // Below the threshold the icon goes (the panel is told) and the state's text is back.
  icons.clear();
  Weigh({.threshold = false, .tolerance = 1, .aid = 3, .value = "10.00"});
  EXPECT_FALSE(IconShown(kOutOfToleranceIcon));
  EXPECT_FALSE(work->isReachThreshold());
  ASSERT_FALSE(icons.isEmpty());
  EXPECT_EQ(icons.last().at(0).toInt(), kOutOfToleranceIcon);
  EXPECT_FALSE(icons.last().at(2).toBool());
  EXPECT_EQ(Layer(kLayer1), QStringLiteral("Place next sample and add result"));
}

TEST_F(CheckWeighing, TheToleranceTextOnlyWhereTheStateLeavesRoomForIt) {
  struct Case {
    const char* name;
    Mode mode;
    uint32_t state;
    uint16_t samples;
    Weight weight;
    int layer;
    QString text;
  };
  const Case cases[] = {
      {"a paused series keeps its text", {.series = true}, 9, 2, {}, kLayer1, "Continue measurement series"},
      {"a full series keeps its text", {.series = true}, 16, 2, {}, kLayer1, "Storage limit reached"},
      {"undefined in overload: nothing", {}, 0, 0, {.tolerance = 0, .status = 3}, kLayer1, ""},
      {"undefined: said so", {}, 0, 0, {.tolerance = 0}, kLayer1, "Value status undefined"},
      {"publishing above all", {}, 4, 0, {}, HMI::CoachingTextLayer_E_Hint, "Publishing..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.mode);
    ASSERT_TRUE(Open());
    work->setCoachingText({}, HMI::CoachingTextLayer_E_Hint);  // the data object outlives the presenters
    State(c.state, c.samples);
    Weigh(c.weight);
    EXPECT_EQ(Layer(c.layer), c.text);
    Weigh({.threshold = false});
  }
  // A manual series past its first sample: a new state keeps the weight's tolerance text.
  Configure({.series = true});
  ASSERT_TRUE(Open());
  State(6, 3);
  Weigh({.tolerance = 3, .aid = 4});
  State(6, 3);
  EXPECT_EQ(Layer(kLayer1), QStringLiteral("Value above tolerance"));
  // With automatic capture the prompt comes back.
  Configure({.series = true, .captureMode = 2});
  State(6, 3);
  EXPECT_EQ(Layer(kLayer1), QStringLiteral("Place next sample to add result"));
}

TEST_F(CheckWeighing, TheSeriesCoachingFollowsTheStateAndTheSampleCount) {
  struct Case {
    Mode mode;
    uint32_t state;
    uint16_t samples;
    QString text;
  };
  const Case cases[] = {
      {{.series = true}, 0, 0, "Start measurement series"},
      {{.series = true}, 6, 0, "Place sample and add result"},
      {{.series = true, .captureMode = 3}, 11, 0, "Place sample to add result"},
      {{.series = true, .captureMode = 2}, 8, 4, "Place sample to add result"},
      {{.series = true}, 12, 1, ""},
      {{.series = true, .statistics = true}, 12, 1, "Remove sample"},
      {{.series = true}, 15, 1, "Zeroing..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.samples));
    Configure(c.mode);
    State(c.state, c.samples);
    EXPECT_EQ(Layer(kLayer1), c.text);
  }
}

TEST_F(CheckWeighing, EachKeyPassesItsOperationToCheckWeighing) {
  const struct {
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } cases[] = {
      {K::QML_KeyEvent_E_Start, {"ExecuteProcessing 11 13"}, kPage},
      {K::QML_KeyEvent_E_Publish, {"StartCapture 11"}, kPage},
      {K::QML_KeyEvent_E_CancelCapture, {"ExecuteProcessing 11 3"}, kPage},
      {K::QML_KeyEvent_E_WorkActionBarRightAddButton, {"ExecuteProcessing 11 32"}, kPage},
      {K::QML_KeyEvent_E_WorkActionBarRightContinueButton, {"ExecuteProcessing 11 36"}, kPage},
      {K::QML_KeyEvent_E_PauseApplication, {"ExecuteProcessing 11 35"}, kPage},
      {K::QML_KeyEvent_E_WorkActionBarLeftStopButton,
       {"SCR_MessagePresenter_C::showWeighingWithIDstopButtonWarning"},
       kPage},
      {K::QML_KeyEvent_E_Complete, {"ExecuteProcessing 11 33"}, 103},  // page 103 is built: nothing recorded
      {K::QML_KeyEvent_E_TargetTol_ShortCut, {}, 437},                 // page 437 is built: nothing recorded
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(Open());
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
}

// The target editor clears the tolerance icon, and without the right nothing opens.
TEST_F(CheckWeighing, TheTargetEditorNeedsTheRightToConfigureApplications) {
  Weigh({});
  ASSERT_TRUE(IconShown(kInToleranceIcon));
  NoRights();
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_TargetTol_ShortCut);
  Key(presenter, K::QML_KeyEvent_E_ContextualSetting);
  Key(presenter, K::QML_KeyEvent_E_WorkActionBarLeftStopButton);
  EXPECT_EQ(Effects(), Strings{});
  EXPECT_EQ(manager->getCurrentScreenID(), kPage);
  EXPECT_TRUE(IconShown(kInToleranceIcon));
  UserManagement(false);
  HMI::GUI_UserManagement_C::Instance()->Init();
  Key(presenter, K::QML_KeyEvent_E_TargetTol_ShortCut);
  EXPECT_EQ(manager->getCurrentScreenID(), 437);
  EXPECT_FALSE(IconShown(kInToleranceIcon));
}

TEST_F(CheckWeighing, AResultOutOfRangeAsksWhetherTheSeriesHoldsNoResult) {
  Configure({.series = true});
  for (const uint16_t samples : {0, 3}) {
    doubles.balance.script.resultSamples = samples;
    calls.Clear();
    State(8, samples);
    EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showWeighingWithIDOutOfRangeConfirm " +
                                 std::to_string(samples == 0 ? 1 : 0)});
  }
}

TEST_F(CheckWeighing, TheFootSwitchProceedsOnlyWhileTheRightButtonIsActive) {
  Weigh({});
  State(0);
  ASSERT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Publish);
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_AE);
  const auto foot = [this] {
    calls.Clear();
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(661));
    GuiTest::Flush();
    return Effects();
  };
  EXPECT_EQ(foot(), Strings{"ExecuteProcessing 41"});
  Weigh({.threshold = false, .status = 1});  // underload greys the button
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_EQ(foot(), Strings{});
}

// Single weighings without an identification have no results: the button does nothing;
// a series opens check weighing's result overview.
TEST_F(CheckWeighing, TheResultButtonOpensTheSeriesResultsOnly) {
  const struct {
    bool series;
    bool active;
    int page;
  } cases[] = {{false, false, kPage}, {false, true, 90}, {true, false, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    Identify({{3, {"Sample ID", "S-7", c.active}}});
    Configure({.series = c.series});
    ASSERT_TRUE(Open());
    calls.Clear();
    Key(presenter, K::QML_KeyEvent_E_WorkTitleRightButton);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
}

// From the add on, while the sample is captured, the results key, the opening of the
// activity area and a tile pressed in it are refused here too, each with its line: QML
// learns of the capture only when the application's state comes. The capture's end gives
// them back.
TEST_F(CheckWeighing, DuringACaptureTheResultsKeyAndTheActivityAreaAreRefused) {
  doubles.settings.selectableApplications = std::vector<BalanceBusiness::APP_ApplicationType_E>{
      BalanceBusiness::APP_TYPE_WEIGHING, BalanceBusiness::APP_TYPE_CHECK_WEIGHING};
  auto* area = HMI::SCR_ActivityAreaDataHandler_C::Instance();
  Configure({.series = true});
  ASSERT_TRUE(Open());
  Weigh({});
  State(6, 1);
  const auto count = [](const std::string& log, const std::string& part) {
    size_t n = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
    return n;
  };
  // The three presses, each refused with its line.
  const auto refused = [&] {
    calls.Clear();
    const std::string log = BusinessTest::Captured([&] {
      Key(presenter, K::QML_KeyEvent_E_WorkTitleRightButton);
      manager->showActivitySelectionScreen();
      area->appSelectionKeyPress(BalanceBusiness::APP_TYPE_WEIGHING);
      GuiTest::Flush();
    });
    EXPECT_EQ(manager->getCurrentScreenID(), kPage);
    EXPECT_FALSE(area->showAppSelectionScreen());
    EXPECT_EQ(calls.Starting("ActiveApplication"), Strings{});
    EXPECT_EQ(count(log, "handleKeyEvent, key: 87 refused: a weight capture runs"), 1u) << log;
    EXPECT_EQ(count(log, "showActivitySelectionScreen refused: a weight capture runs"), 1u) << log;
    EXPECT_EQ(count(log, "appSelectionKeyPress refused: a weight capture runs"), 1u) << log;
  };

  {
    SCOPED_TRACE("right after Add");
    Key(presenter, K::QML_KeyEvent_E_WorkActionBarRightAddButton);
    refused();
    // A state queued before the add still names the state it went out in.
    State(6, 1);
    refused();
  }
  {
    SCOPED_TRACE("the capture started");
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(130));
    refused();
    State(7, 1);
    refused();
  }
  {
    SCOPED_TRACE("a capture only the state shows");
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(131));
    State(7, 1);
    refused();
  }
  // The sample taken: the results open.
  State(6, 2);
  Key(presenter, K::QML_KeyEvent_E_WorkTitleRightButton);
  EXPECT_EQ(manager->getCurrentScreenID(), 100);
}

// A capture the application refuses: before announcing it (out of level, the series'
// own conditions, the series on for a single capture) it says nothing, and the ask
// counts only until its time-out; after announcing it (no wait for stability started)
// it ends it with event 131 at once. Either way the results key and the activity area
// open again, with the add or the publish, with or without the series.
TEST_F(CheckWeighing, ARefusedCaptureGivesTheResultsKeyAndTheActivityAreaBack) {
  doubles.settings.selectableApplications = std::vector<BalanceBusiness::APP_ApplicationType_E>{
      BalanceBusiness::APP_TYPE_WEIGHING, BalanceBusiness::APP_TYPE_CHECK_WEIGHING};
  auto* area = HMI::SCR_ActivityAreaDataHandler_C::Instance();
  const struct {
    const char* what;
    bool series;
    K::QML_KeyEvent_E key;
    bool announced;
  } cases[] = {
      {"add, refused silently", true, K::QML_KeyEvent_E_WorkActionBarRightAddButton, false},
      {"add, announced and ended", true, K::QML_KeyEvent_E_WorkActionBarRightAddButton, true},
      {"publish, refused silently", false, K::QML_KeyEvent_E_Publish, false},
      {"publish, announced and ended", false, K::QML_KeyEvent_E_Publish, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Identify({{3, {"Sample ID", "S-7", true}}});
    Configure({.series = c.series});
    ASSERT_TRUE(Open());
    Weigh({});
    State(c.series ? 6 : 0, 1);
    Key(presenter, c.key);
    ASSERT_TRUE(presenter->captureRunning()) << "the ask is not guarded";
    if (c.announced) {
      presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(130));
      presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(131));
      EXPECT_FALSE(presenter->captureRunning()) << "the end of the capture left it guarded";
    } else {
      // No state, no event: the application said nothing.
      const auto end = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(HMI::SCR_WorkPresenter_C::kCaptureAnswerMs) + std::chrono::seconds(20);
      while (presenter->captureRunning() && std::chrono::steady_clock::now() < end) QTest::qWait(50);
      EXPECT_FALSE(presenter->captureRunning()) << "the unanswered ask was never given up";
    }
    manager->showActivitySelectionScreen();
    GuiTest::Flush();
    EXPECT_TRUE(area->showAppSelectionScreen()) << "the activity area stayed shut";
    area->set_showAppSelectionScreen(false);
    GuiTest::Flush();
    Key(presenter, K::QML_KeyEvent_E_WorkTitleRightButton);
    EXPECT_EQ(manager->getCurrentScreenID(), c.series ? 100 : 90) << "the results key stayed refused";
  }
}

// An add the business thread has not taken yet (held up by a slow storage write, say) may
// still start its capture: the time-out leaves it guarded until the thread is past it,
// and only then gives it up, unanswered.
TEST_F(CheckWeighing, AnAskTheBusinessThreadHasNotTakenYetIsNotGivenUp) {
  Identify({{3, {"Sample ID", "S-7", true}}});
  Configure({.series = true});
  ASSERT_TRUE(Open());
  Weigh({});
  State(6, 1);
  doubles.balance.script.businessThreadHeld = true;
  Key(presenter, K::QML_KeyEvent_E_WorkActionBarRightAddButton);
  QTest::qWait(HMI::SCR_WorkPresenter_C::kCaptureAnswerMs + 500);
  EXPECT_TRUE(presenter->captureRunning()) << "a capture still starting was given up";
  Key(presenter, K::QML_KeyEvent_E_WorkTitleRightButton);
  EXPECT_EQ(manager->getCurrentScreenID(), kPage) << "the results covered a capture still starting";
  doubles.balance.script.businessThreadHeld = false;
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::milliseconds(HMI::SCR_WorkPresenter_C::kCaptureAnswerMs) + std::chrono::seconds(20);
  while (presenter->captureRunning() && std::chrono::steady_clock::now() < end) QTest::qWait(50);
  EXPECT_FALSE(presenter->captureRunning()) << "the ask taken and unanswered was never given up";
}

TEST_F(CheckWeighing, TheBarsTakeCheckWeighingsOwnRows) {
  Weigh({});
  Configure({.series = true});
  // A paused series keeps its menu open during a balance procedure.
  BalanceOperating(3);
  State(9, 2);
  EXPECT_EQ(work->weighingActionButtonLKeyId(), K::QML_KeyEvent_E_BalanceMenu);
  EXPECT_EQ(work->weighingActionButtonLState(), K::State_AE);
  EXPECT_TRUE(work->weighingActionButtonLMouseAreaEnable());
  BalanceOperating(1);
  // State 5 waits for a sample as 6 does: Pause and Complete, the add button closed.
  State(5, 2);
  EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_PauseApplication);
  EXPECT_EQ(work->weighingActionButtonC2KeyId(), K::QML_KeyEvent_E_Complete);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddButton);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/check_weighing_header"));
  EXPECT_EQ(work->workTitleLeftButtonState(), K::State_AN);
}

// For review: a series at 100 g with its tolerance limits, a weight in tolerance.
TEST_F(CheckWeighing, ThePageShowsTheTargetItsLimitsAndTheWeightInTolerance) {
  doubles.balance.script.targetTolerances =
      BalanceBusiness::APP_TargetTolerancesInfo_ST{true, "100.00 g", "95.00 g", "105.00 g"};
  Identify({{3, {"Sample ID", "S-7"}}});
  Configure({.series = true});
  ASSERT_TRUE(Open());
  State(6, 2);
  Weigh({});
  ASSERT_EQ(work->getCoachingText(), QStringLiteral("Value in tolerance"));
  Picture("check-weighing-26-in-tolerance");
}

}  // namespace
