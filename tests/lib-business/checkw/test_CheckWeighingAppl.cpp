// Check weighing on the application bench: the acceptance range around the running
// mean, the statistics and band texts, the tolerance threshold and the feedback beep,
// automatic capture near zero, the 999-sample limit, the series across a power cycle
// and single captures ending only through the end of publishing.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "BasicWeighBench.h"
#include "BusinessFixture.h"
#include "GoldenText.h"
#include "PublishCapture.h"
#include "WeighingFixture.h"
#include "WeightsFixture.h"
#include "balance/applications/checkweighing/APP_CheckWeighingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "printout/PublishedPrintout.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace CheckWeighingTest {
namespace {
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;

// The check-weighing states as the screens are told them.
class CheckStates final : public BalanceInterface::UI_AppStateObserver_I {
 public:
  // Being alive is being registered: the constructor enters the object as the observer and the
  // destructor takes it out. A test therefore creates one just before the step whose states it
  // wants to see.
  CheckStates() { BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->SetAppStateObserver(this); }
  ~CheckStates() override { BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->ClearAppStateObserver(this); }
  void On_CheckWeighingStateChanged(const APP_ApplicationStateData_ST& data) override {
    // The same lock guards the writer and Take, so a state may be told from another thread while
    // the test collects.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_states.push_back(data.state);
  }
  std::vector<uint32_t> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Hands over the collected states and leaves the list empty, so a further call returns just
    // what came in between.
    return std::exchange(m_states, {});
  }
  void On_SensitivityTestStateChanged(const APP_RoutineTestStateData_ST&) override {}
  void On_RepeatabilityTestStateChanged(const APP_RoutineTestStateData_ST&) override {}
  void On_EccentricityTestStateChanged(const APP_RoutineTestStateData_ST&) override {}
  void On_InternalAdjustmentStateChanged(const APP_AdjustmentStateData_ST&) override {}
  void On_TriggerInternalAdjustmentStateChanged(const APP_AdjustmentStateData_ST&) override {}
  void On_ExternalAdjustmentStateChanged(const APP_AdjustmentStateData_ST&) override {}
  void On_BasicWeighingStateChanged(const APP_ApplicationStateData_ST&) override {}
  void On_PieceCountingStateChanged(const APP_ApplicationStateData_ST&) override {}
  void On_DensityStateChanged(const APP_DensityStateData_ST&) override {}
  void On_FormulationStateChanged(const APP_FormulationStateData_ST&) override {}
  void On_DynamicStateChanged(const APP_DynamicStateData_ST&) override {}
  void On_BackWeighingStateChanged(const APP_BackWeighingStateData_ST&) override {}
  void On_TotalingStateChanged(const APP_TotalingStateData_ST&) override {}
  void On_DifferentialWeighingStateChanged(const APP_DifferentialStateData_ST&) override {}
  void On_ServiceTest(const ServiceTest_ST&) override {}
  void On_ServiceTestStateChanged(const ServiceTest_ST&) override {}
  void On_AutoTareStateChanged(Utilities::ADP_AutoTareState_E) override {}
  void On_NextSampleIdDataChanged(const APP_AppIdentificationsData_ST&) override {}
  void On_SampleIdNeedPrompt(const APP_AppSampleIdNeedPrompt_ST&) override {}

 private:
  std::mutex m_mutex;
  std::vector<uint32_t> m_states;
};

// Readable form of the application's settings, which Configure writes into the stored item. The
// defaults describe a single weighing with immediate capture and no tolerances, so a test sets
// just what it is about.
struct Settings {
  // As the tests use it: 0 waits for a stable weight, 1 captures at once, 2 is automatic capture
  // that leaves out a pan near zero, and 3 is automatic capture that includes it.
  uint32_t mode{1};
  bool series{false};
  bool statistics{false};
  uint16_t range{0};  // acceptance range in percent, 0: off
  bool threshold{false};
  int32_t thresholdValue{0};
  APP_TargetTolerancesData_ST tt{};
};

class CheckWeighing : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A fatal assertion in the base class returns from the base SetUp alone, so the failure has to
    // be asked for here before going on with a bench that is not ready.
    if (HasFatalFailure()) return;
    APP_ApplicationProvider_C::ResetFactories();  // the built-in class of type 11
    LoadTwoRangeBalance();
    StartPublishing();
  }
  void TearDown() override {
    // The application is let go before the bench it works on is taken down.
    app.reset();
    AppBench::TearDown();
  }
  // Patches the listed offsets of item 61100 and leaves its other bytes as they are. It may be
  // called before Start or while the application runs, which then goes by the new settings, as the
  // threshold test relies on.
  static void Configure(const Settings& s) {
    EditItem(61100, [&](uint8_t* b) {
      PutAt(b, 96, uint32_t{0});  // grams
      PutAt(b, 112, s.mode);
      b[140] = 0;
      b[143] = s.series ? 1 : 0;
      b[144] = s.statistics ? 1 : 0;
      PutAt(b, 146, s.range);
      // The switch follows from the value, so a range of 0 turns the acceptance check off rather
      // than accepting nothing but the mean itself.
      b[148] = s.range != 0 ? 1 : 0;
      // The structure is copied as a block in its memory layout. The next field written is at 224,
      // so it has 224 - 152 = 72 bytes of room; a larger one would have its tail overwritten by
      // the threshold settings.
      std::memcpy(b + 152, &s.tt, sizeof s.tt);
      b[224] = s.threshold ? 1 : 0;
      PutAt(b, 228, s.thresholdValue);
    });
  }
  void Start() {
    // Activation reads what is stored, so Configure comes first. A series found in the backup is
    // taken up as well, and the application then starts in Paused instead of Ready.
    manager()->ActivateApplication(APP_TYPE_CHECK_WEIGHING, APP_START_NORMAL);
    app = std::dynamic_pointer_cast<APP_CheckWeighingAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr) << "type 11 is not check weighing";
  }
  bool Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)) > 0; }
  // The numbers as the tests use them: 13 starts a series, 32 takes a sample, 41 makes a single
  // capture, 5 deletes the last sample, 27 confirms and 2 cancels a sample out of range, 33
  // completes a series, 34 ends it, 35 pauses and 36 resumes.
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  void FeedIn(double net, bool stable = true) { FeedInRange(net, stable); }
  // The module waits for stability and a stable weight ends it.
  void StableSample(double net) {
    // This delivers the weight but does not ask for the capture: a test first sends event 32 or
    // 41, or puts on a load that starts automatic capture.
    Word(2, 6);
    Feed(net, true);
    Word(2, 1);
  }
  std::vector<AppTest::PublishRequest> Published(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    // Take empties the whole queue, and requests of other types are dropped here. Two calls in a
    // row for different types would therefore find nothing the second time.
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }
  BALApplicationResult Result() {
    BALApplicationResult result{};
    EXPECT_TRUE(app->getApplicationResult(result));
    return result;
  }
  // A second owner beside the manager. A test that simulates a restart must reset it after
  // manager()->Reset(), or the old application object would live on next to the new one.
  std::shared_ptr<APP_CheckWeighingAppl_C> app;
};

class CheckSeries : public CheckWeighing {
 protected:
  // Immediate capture, the series with statistics: each sample at once.
  void StartSeries(uint16_t range = 0, uint32_t mode = 1) {
    Settings s;
    s.mode = mode;
    s.series = true;
    s.statistics = true;
    s.range = range;
    Configure(s);
    // The empty pan is fed before the start, so the application begins with a weight at hand and
    // nothing loaded; event 13 then opens the series. With mode 1 that leads to SeriesReady, with
    // modes 2 and 3 to AutoWaitLoad.
    Feed(0, true);
    Start();
    Event(13);
  }
  void Sample(double net) {
    // The weight has to come first, because immediate capture takes the last one delivered. With
    // automatic capture the order is the reverse: event 32, then StableSample.
    FeedIn(net);
    Event(32);
  }
  // Completes the series with a printer and series-result publishing set: what is published.
  auto CompleteWithPrinter() {
    EditItem(60240, [](uint8_t* b) {
      b[0] = 1;  // printer
      b[2] = 1;  // publish the series result
    });
    // Answers that a device of kind 1 is present and that no service setting is found. It lives on
    // the stack, so its pointer is withdrawn from SYS_BusinessPorts before the function returns.
    struct Printer : SYS_DevicePort_I {
      bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
      bool findServiceSetting(uint32_t) override { return false; }
    } printer;
    SYS_BusinessPorts::SetDevice(&printer);
    (void)m_publish->Take();
    // The queue was emptied just before, so what is returned comes from this completion and not
    // from the samples taken earlier.
    Event(33);
    SYS_BusinessPorts::SetDevice(nullptr);
    return Published(PUB_TYPE_CHECK_RESULT);
  }
};

// At dp 2 (the two-range bench below 50 g) and at dp 1 (a 0.1 g balance): the limits
// are rounded to dp + 1 decimals (mean 11.0: 10.45 and 11.55, where dp decimals would
// take 10.4 and 11.6 in), the samples compared as the main unit shows them (10.51 g
// is 10.5 g at dp 1).
TEST_F(CheckSeries, AcceptanceRangeAroundTheRunningMean) {
  // With 5 % the limits around 10.0 are 9.5 and 10.5, so 10.51 is outside at two decimals and
  // inside at one, where it counts as 10.5. The negative mean gives -10.5 to -9.5: -11.0 is
  // outside and -10.4 inside, which fails if the limits are not put in order.
  struct Case {
    double mean;
    double sample;
    bool inAtDp2;
    bool inAtDp1;
  } cases[] = {{10.0, 11.0, false, false},   {10.0, 10.5, true, true},   {10.0, 10.51, false, true},
               {10.0, 10.4, true, true},     {11.0, 11.6, false, false}, {11.0, 10.4, false, false},
               {-10.0, -11.0, false, false}, {-10.0, -10.4, true, true}};
  // Two decimals come first, on the balance loaded by SetUp. The second pass loads the 0.1 g
  // balance in its place, and nothing switches back.
  for (const int dp : {2, 1}) {
    SCOPED_TRACE("dp " + std::to_string(dp));
    if (dp == 1) {
      TestSupport::Balance balance;
      balance.definitionDP = 1;
      TestSupport::LoadBalance(balance);
    }
    for (const auto& c : cases) {
      StartSeries(5);
      ASSERT_EQ(app->getCalculateUnitDp(), dp);
      Sample(c.mean);
      ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady) << c.mean;
      // Clears the notices of the first sample, so that event 109 can be pinned on the second one.
      m_notices.Clear();
      Sample(c.sample);
      if (dp == 2 ? c.inAtDp2 : c.inAtDp1) {
        EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady) << c.sample;
        EXPECT_FALSE(Raised(109)) << c.sample;
        ASSERT_EQ(app->GetSeries().size(), 2U) << c.sample;
        EXPECT_EQ(app->GetSeries()[1].excluded, 0) << c.sample;
      } else {
        EXPECT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange) << c.sample;
        EXPECT_TRUE(Raised(109)) << c.sample;
        // An outside sample waits for the operator and is not yet in the series, which still holds
        // just the first one.
        EXPECT_EQ(app->GetSeries().size(), 1U) << c.sample;
      }
      // Ends the series before the application goes away. A series left open would be found in the
      // backup by the next start and come back paused.
      Event(34);
      manager()->Reset();
      app.reset();
    }
  }
}

TEST_F(CheckSeries, AConfirmedOutsideSampleIsPublishedStoredButNotCounted) {
  StartSeries(10);
  Sample(100);
  Sample(100);
  (void)m_publish->Take();
  // Taken before the outside sample arrives, for comparing the mean and the sum afterwards. Two
  // samples of 100 with 10 % accept 90 to 110, so 115 is outside.
  const auto before = Result();
  m_notices.Clear();
  Sample(115);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange);
  EXPECT_TRUE(Raised(109));
  EXPECT_TRUE(Published(PUB_TYPE_TRANSFER_SAMPLE).empty()) << "nothing before the confirm";
  Event(27);
  const auto published = Published(PUB_TYPE_TRANSFER_SAMPLE);
  ASSERT_EQ(published.size(), 1U);
  EXPECT_DOUBLE_EQ(published[0].record->singleSample.weight.netWeight, 115);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 3U);
  // Stored with the excluded mark: the series has three entries while the statistics still count
  // two, and the mean and the sum keep their texts.
  EXPECT_EQ(series[2].excluded, 1);
  const auto after = Result();
  EXPECT_EQ(after.statisticsCount, 2);
  EXPECT_STREQ(after.mean, before.mean);
  EXPECT_STREQ(after.sum, before.sum);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  // Cancelled instead: dropped, back to ready (or armed in automatic capture).
  Sample(130);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange);
  // Cancelling discards the 130 altogether, in contrast to event 27: the size stays at 3, and the
  // state returns to SeriesReady.
  Event(2);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  EXPECT_EQ(app->GetSeries().size(), 3U);
}

TEST_F(CheckSeries, CancellingAnOutsideSampleInAutomaticCaptureRearms) {
  StartSeries(10, 3);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
  // Event 32 asks for the sample directly, so the test needs no load change for either sample.
  // With 100 as the mean, the range of 10 % ends at 110 and 130 is outside.
  Event(32);
  StableSample(100);
  Event(32);
  StableSample(130);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange);
  Event(2);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
  EXPECT_EQ(app->GetSeries().size(), 1U);
}

TEST_F(CheckSeries, AFirstSampleOfExactlyZeroIsOutside) {
  StartSeries(5);
  m_notices.Clear();
  Sample(0);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange);
  EXPECT_TRUE(Raised(109));
  // Cancelled, so the series is still empty and the next sample is again a first one. 0.01 g is
  // accepted, which shows that the comparison is with exactly zero and not with a small range
  // around it.
  Event(2);
  Sample(0.01);  // not exactly zero: the series starts
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  EXPECT_EQ(app->GetSeries().size(), 1U);
}

TEST_F(CheckSeries, StatisticsTexts) {
  StartSeries();
  Sample(10);
  BALApplicationResult one = Result();
  // One sample has no deviation, so both texts are dashes rather than zeros.
  EXPECT_STREQ(one.deviation, "---");
  EXPECT_STREQ(one.relativeDeviation, "---");
  Sample(12);
  Sample(14);
  const auto r = Result();
  EXPECT_EQ(r.statisticsCount, 3);
  EXPECT_STREQ(r.sum, "36.00 g");
  EXPECT_STREQ(r.minimum, "10.00 g");
  EXPECT_STREQ(r.maximum, "14.00 g");
  EXPECT_STREQ(r.range, "4.00 g");
  EXPECT_STREQ(r.mean, "12.000 g");
  // The squared distances from the mean 12 are 4, 0 and 4; divided by n - 1 = 2 and rooted they
  // give 2. Relative to the mean that is 2 / 12 = 16.67 %. Mean and deviation show one decimal
  // more than the sum.
  EXPECT_STREQ(r.deviation, "2.000 g");
  EXPECT_STREQ(r.relativeDeviation, "16.67 %");
}

TEST_F(CheckSeries, StatisticsDecimalsFromRangeZeroWhenAnySampleWasWeighedThere) {
  StartSeries();
  Sample(10);
  Sample(12);
  EXPECT_EQ(app->getCalculateUnitDp(), 2) << "all in range 1";
  EXPECT_STREQ(Result().sum, "22.00 g");
  Sample(100);
  // A single sample from the coarser range is enough to set the decimals of the sum, while minimum
  // and maximum keep those of the range they were weighed in.
  EXPECT_EQ(app->getCalculateUnitDp(), 1) << "one in range 0";
  EXPECT_STREQ(Result().sum, "122.0 g");
  EXPECT_STREQ(Result().maximum, "100.0 g") << "its own range";
  EXPECT_STREQ(Result().minimum, "10.00 g") << "its own range";
  // Deletes the 100, and the decimals go back to 2: they follow from the samples still present,
  // not from the coarsest range seen so far.
  Event(5);
  EXPECT_EQ(app->getCalculateUnitDp(), 2);
}

TEST_F(CheckSeries, AnExcludedSampleWeighedInRangeZeroLeavesTheDecimals) {
  StartSeries(10);
  Sample(10);
  // Exactly on the upper limit, 10 plus 10 %, and accepted: the limits belong to the range. The
  // mean is then 10.5.
  Sample(11);
  Sample(100);  // range 0, far outside
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange);
  Event(27);
  ASSERT_EQ(app->GetSeries().size(), 3U);
  ASSERT_EQ(app->GetSeries()[2].excluded, 1);
  EXPECT_EQ(app->getCalculateUnitDp(), 2) << "the excluded sample does not count";
  // 10 + 11 = 21 with two decimals: neither the value nor the coarser range of the excluded 100
  // has any effect on the sum.
  EXPECT_STREQ(Result().sum, "21.00 g");
}

TEST_F(CheckSeries, AcceptanceBandTexts) {
  char lower[30];
  char upper[30];
  StartSeries(10);
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  EXPECT_STREQ(lower, "0.010 g") << "without samples: the range-1 readability";
  EXPECT_STREQ(upper, "220.00 g") << "and the cap";
  Sample(100);
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  EXPECT_STREQ(lower, "90.00 g");
  EXPECT_STREQ(upper, "110.00 g");
  // Removes the only sample, so the next one starts a new mean. For 210 the range would be 189 to
  // 231, and the upper end is cut to 220.
  Event(5);
  Sample(210);
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  EXPECT_STREQ(lower, "189.00 g");
  EXPECT_STREQ(upper, "220.00 g") << "capped";
  Event(5);
  Sample(-10);
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  // The lower text holds the smaller number, -11, also for a negative mean. It has three decimals
  // where the range around 100 had two, because 10 g is weighed in the finer range and limits
  // carry one decimal more than the weight.
  EXPECT_STREQ(lower, "-11.000 g");
  EXPECT_STREQ(upper, "-9.000 g");
  // Statistics off: no band.
  Event(34);
  Settings s;
  s.series = true;
  Configure(s);
  EXPECT_FALSE(app->getStatisticMinMaxValue(lower, upper));
}

TEST_F(CheckSeries, DeletingTheMaximumFindsItAgainWithItsRange) {
  StartSeries();
  Sample(10);
  Sample(30);
  Sample(20);
  Sample(100);
  // Deletes the 100, the last sample and the maximum. The new maximum has to be searched for among
  // the remaining samples: it is 30, not the 20 that is now the last one.
  Event(5);
  auto r = Result();
  EXPECT_EQ(r.statisticsCount, 3);
  EXPECT_STREQ(r.maximum, "30.00 g") << "with the decimals of its range";
  Event(5);
  Event(5);
  r = Result();
  // The 20 and the 30 are gone too, so the 10 is both minimum and maximum.
  EXPECT_STREQ(r.maximum, r.minimum) << "one sample left";
  EXPECT_EQ(app->getApplicationResultCounter(), 1U);
}

TEST_F(CheckWeighing, ToleranceThresholdHoldsTheDisplayBack) {
  Settings s;
  s.threshold = true;
  s.thresholdValue = 80;
  s.tt.targetWeightOn = true;
  s.tt.targetWeight = 100;
  s.tt.toleranceLowOn = true;
  s.tt.toleranceLow = 30;  // lower limit 70 g
  s.tt.toleranceUpperOn = true;
  s.tt.toleranceUpper = 5;
  Configure(s);
  Start();
  // The smaller of the two values decides. With a lower limit of 70 and a threshold of 80 the
  // display comes on from 70: 65 is below both, 75 is shown although it is under the threshold,
  // and returning to 0 switches the display off again.
  struct Case {
    double net;
    uint8_t on;
  } cases[] = {{65, 0}, {75, 1}, {82, 1}, {0, 0}};
  for (const auto& c : cases) {
    app->UpdateTargetToleranceTrack(WeightsTest::Weight(c.net, true));
    uint16_t multiplier = 0;
    EXPECT_EQ(app->getWeighingInfo(multiplier).toleranceDisplay, c.on) << c.net;
  }
  // The lower limit above the threshold: the threshold decides.
  s.tt.toleranceLow = 10;  // 90 g
  Configure(s);
  // The application was not restarted: the changed settings must already hold for this weight.
  // With the limit at 90, 82 is shown and 79 is not, so 80 now decides.
  app->UpdateTargetToleranceTrack(WeightsTest::Weight(82, true));
  uint16_t multiplier = 0;
  EXPECT_EQ(app->getWeighingInfo(multiplier).toleranceDisplay, 1);
  app->UpdateTargetToleranceTrack(WeightsTest::Weight(79, true));
  EXPECT_EQ(app->getWeighingInfo(multiplier).toleranceDisplay, 0);
  // Off: always on.
  s.threshold = false;
  Configure(s);
  app->UpdateTargetToleranceTrack(WeightsTest::Weight(5, true));
  EXPECT_EQ(app->getWeighingInfo(multiplier).toleranceDisplay, 1);
}

TEST_F(CheckWeighing, FeedbackBeepOncePerStabilisationInsideTheBand) {
  auto peripherals = std::make_unique<BALTypes>();
  peripherals->bytes[9] = 1;  // feedback beep on
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(SYS_PeripheralMngr_C::kSettings, peripherals.get()), 1);
  // The setting is stored and the peripheral manager is then told of the change by a direct call,
  // before the application starts and the first weight arrives.
  SYS_PeripheralMngr_C::Instance()->On_NVDataChange(SYS_PeripheralMngr_C::kSettings);
  Settings s;
  s.tt.targetWeightOn = true;
  // A symmetric tolerance of 1 % around 100 g makes the band 99 to 101 g.
  s.tt.targetWeight = 100;
  s.tt.toleranceSymmetric = true;
  s.tt.tolerance = 1;
  s.tt.toleranceInPercent = true;
  Configure(s);
  Start();
  auto beeps = [&] { return m_log.Calls("BeepOnFeedback").size(); };
  // beeps is the running total after each weight. A beep needs the change from unstable to stable
  // inside the band: the first stable 100.5 gives one, the stable weights after it none, and the
  // next follows after 120 and 99 have interrupted the stability.
  struct Step {
    double net;
    bool stable;
    size_t beeps;  // after the weight
  } steps[] = {
      {50, false, 0},   {100.5, false, 0}, {100.5, false, 0},  // unstable inside: none
      {100.5, true, 1},                                        // stabilised inside
      {100.5, true, 1}, {100.4, true, 1},                      // still stable: no second beep
      {120, false, 1},  {120, true, 1},                        // stabilised outside: none
      {99, false, 1},   {100, true, 2},                        // on the target: state 2
  };
  for (const auto& step : steps) {
    Feed(step.net, step.stable);
    EXPECT_EQ(beeps(), step.beeps) << step.net << (step.stable ? " stable" : " unstable");
  }
  // Target capture (state 1): silent.
  app->EnterTargetCaptureMode(0, 0);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_TargetCapture);
  Feed(50, false);
  // This weight stabilises exactly on the target and would beep in state 2, yet the total stays at
  // 2 while a target is being captured.
  Feed(100, true);
  EXPECT_EQ(beeps(), 2U);
}

TEST_F(CheckSeries, AutomaticCaptureWithoutZeroTakesAnEmptyPanOnlyFromTheOperator) {
  StartSeries(0, 2);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
  // A new load, and the stable weight then lies within nine digits of zero.
  Feed(50, true);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
  m_notices.Clear();
  // 0.02 g is two digits of 0.01 g and so counts as an empty pan. The capture already announced is
  // closed with event 131, nothing is stored, and the application is armed again.
  StableSample(0.02);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
  EXPECT_TRUE(Raised(131));
  EXPECT_TRUE(app->GetSeries().empty());
  // The operator's Add takes it.
  Event(32);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
  StableSample(0.02);
  EXPECT_EQ(app->GetSeries().size(), 1U);
  // Zero included: taken without the operator.
  Event(34);
  // The same load and the same 0.02 g as above; the capture mode is what differs, and now the
  // sample is stored.
  StartSeries(0, 3);
  Feed(50, true);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
  StableSample(0.02);
  EXPECT_EQ(app->GetSeries().size(), 1U);
}

TEST_F(CheckWeighing, CaptureKeyWithoutSeriesActsOnlyWhenReady) {
  Settings s;
  s.mode = 2;
  Configure(s);
  Feed(0, true);
  Start();
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
  m_notices.Clear();
  // Without a series the capture key is ignored while automatic capture waits for a load. Event
  // 130 must not appear either, since no capture would follow to close it with 131.
  Event(41);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
  EXPECT_FALSE(Raised(130));
}

// A capture announced (event 130) while the balance cannot begin to wait for stability,
// a wait being under way already: it ends at once (131), the state stays as it was, so
// the screen gives back its results key and activity area.
TEST_F(CheckWeighing, ACaptureAnnouncedButNotStartedEndsAtOnce) {
  for (const bool series : {false, true}) {
    SCOPED_TRACE(series ? "series sample" : "single capture");
    Settings s;
    s.mode = 0;
    s.series = series;
    Configure(s);
    Feed(0, true);
    Start();
    if (series) Event(13);
    FeedIn(100);
    const auto before = app->GetState();
    WeightsTest::ProcedureObserver other;
    // Another observer occupies the wait for stability, so the application's own request for one
    // cannot succeed. The assertion makes sure that this condition really holds.
    ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&other));
    m_notices.Clear();
    Event(series ? 32 : 41);
    // The whole list is compared: exactly one 130 and then one 131. An unmatched or repeated event
    // would fail just like a wrong order.
    EXPECT_EQ(m_notices.Calls("OnBalanceEvent "),
              (std::vector<std::string>{"OnBalanceEvent 130", "OnBalanceEvent 131"}));
    EXPECT_EQ(app->GetState(), before);
    // Ends the foreign wait while its observer still exists, and leaves the procedure free for the
    // next pass.
    procedures()->DoCancel();
    app.reset();
  }
}

TEST_F(CheckWeighing, ASingleCaptureLeavesPublishingOnlyThroughItsEnd) {
  Settings s;
  s.mode = 0;
  s.tt.targetWeightOn = true;
  s.tt.targetWeight = 100;
  s.tt.toleranceSymmetric = true;
  s.tt.tolerance = 1;
  s.tt.toleranceInPercent = true;
  Configure(s);
  Start();
  Feed(10, false);
  Event(41);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SingleSampling);
  StableSample(100.5);
  const auto samples = Published(PUB_TYPE_CHECK_SAMPLE);
  // The tolerance state is part of the published record: 100.5 lies within the 99 to 101 g around
  // the target.
  ASSERT_EQ(samples.size(), 1U);
  EXPECT_DOUBLE_EQ(samples[0].record->singleSample.weight.netWeight, 100.5);
  EXPECT_EQ(samples[0].record->singleSample.toleranceState, APP_TOLERANCE_WITHIN);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SinglePublishing);
  Feed(20, true);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SinglePublishing) << "weights do not end it";
  // Stands for the end of publishing being reported. This call, not a weight, brings the
  // application back to Ready.
  app->PublishFinish();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_TRUE(app->GetSeries().empty()) << "single weighing stores nothing";
  // No channel takes it: the publish manager ends it all the same.
  m_publish->channel = false;
  m_notices.Clear();
  Event(41);
  StableSample(99.5);
  // Polled, because without a channel the end is reported by the publish manager in its own time
  // and not within the calls above.
  EXPECT_TRUE(BusinessTest::Eventually([&] { return app->GetState() == APP_ApplicationState_E_Ready; }));
  // The state may be over before the poll looks, so it is counted in the notices instead of being
  // read from the application.
  EXPECT_EQ(m_notices.Count("On_CheckWeighingStateChanged 4"), 1U);
  EXPECT_TRUE(Published(PUB_TYPE_CHECK_SAMPLE).empty());
}

TEST_F(CheckSeries, AWeightFailingItsCheckIsNeverTaken) {
  StartSeries();
  // Deliver passes the weight on as it is, so it arrives without its seal, unlike the weights the
  // other tests send through Feed.
  Deliver(WeightsTest::Weight(50, true));  // not sealed
  m_notices.Clear();
  Event(32);
  EXPECT_TRUE(Published(PUB_TYPE_TRANSFER_SAMPLE).empty());
  EXPECT_TRUE(app->GetSeries().empty());
  // The announced capture is closed although it gave no sample, and the series remains ready for
  // the next attempt.
  EXPECT_TRUE(Raised(131));
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  // A single capture likewise: nothing published, back to ready.
  Event(34);
  Configure(Settings{});
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  Deliver(WeightsTest::Weight(50, true));
  m_notices.Clear();
  Event(41);
  EXPECT_TRUE(Published(PUB_TYPE_CHECK_SAMPLE).empty());
  EXPECT_TRUE(Raised(131));
  // Ready alone would not tell a capture that began and was abandoned from one that did not begin;
  // the notice of state 3 does.
  EXPECT_EQ(m_notices.Count("On_CheckWeighingStateChanged 3"), 1U) << "the capture started";
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
}

TEST_F(CheckWeighing, ARefusedCaptureUnitLeavesTheStateAlone) {
  Configure(Settings{});
  Start();
  m_notices.Clear();
  // A refused unit must leave no trace: neither a changed state nor a notification. The same call
  // with unit 0 succeeds below, so the refusal depends on the unit.
  app->EnterTargetCaptureMode(32, 0);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_TRUE(m_notices.Calls("On_CheckWeighingStateChanged").empty());
  app->EnterTargetCaptureMode(0, 0);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_TargetCapture);
}

// A stored series of equal samples, as the backup holds it.
void StoreSeries(uint16_t count, double net) {
  // Writes the backup directly instead of weighing 998 samples: first the samples to item 51501,
  // then the header in 51401 with its first byte set and the count at offset 2. The count must
  // match the number of samples written, since the next start restores the series from the two.
  std::vector<ADP_ApplicationSamples_ST> samples(count);
  for (auto& s : samples) s.weight = WeightsTest::Weight(net, true);
  ASSERT_EQ(
      SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51501, samples.data(), 0, count, sizeof samples[0], false), 1);
  auto backup = std::make_unique<BALTypes>();
  backup->bytes[0] = 1;
  PutAt(backup->bytes, 2, count);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51401, backup.get(), false), 1);
}

TEST_F(CheckSeries, TheNineHundredNinetyNinthSampleFillsTheSeries) {
  // Automatic capture after the delete: unload first when the pan is loaded, else armed.
  struct Case {
    uint32_t mode;
    bool emptied;  // the pan emptied before the delete
    APP_ApplicationState_E afterDelete;
  } cases[] = {{1, false, APP_ApplicationState_E_SeriesReady},
               {3, false, APP_ApplicationState_E_AutoWaitUnload},
               {3, true, APP_ApplicationState_E_AutoWaitLoad}};
  for (const auto& c : cases) {
    // One short of the limit, so a single sample fills the series.
    StoreSeries(998, 100);
    Settings s;
    s.mode = c.mode;
    s.series = true;
    s.statistics = true;
    Configure(s);
    Feed(100, true);
    Start();
    ASSERT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
    ASSERT_EQ(app->getApplicationResultCounter(), 998U);
    // A restored series starts paused and has to be resumed before event 32 can add to it.
    Event(36);
    m_notices.Clear();
    Event(32);
    if (c.mode == 1) {
      Feed(100, true);
    } else {
      StableSample(100);
    }
    EXPECT_EQ(app->getApplicationResultCounter(), 999U) << c.mode;
    EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesFull) << c.mode;
    EXPECT_TRUE(Raised(123)) << c.mode;
    // With the series full the request is ignored, and the count stays at 999.
    Event(32);
    EXPECT_EQ(app->getApplicationResultCounter(), 999U) << "no 1000th sample";
    // Emptied before the delete, because the weight on the pan at that moment decides between
    // waiting for an unload and waiting for a load.
    if (c.emptied) Feed(0, true);
    // Created after the sampling, so it sees the states of the delete alone. Exactly one is
    // expected: passing through another state on the way would show up as a second entry.
    CheckStates states;
    Event(5);
    EXPECT_EQ(app->GetState(), c.afterDelete) << c.mode;
    EXPECT_EQ(states.Take(), std::vector<uint32_t>{static_cast<uint32_t>(c.afterDelete)})
        << "one notification per delete, of the state it ends in: " << c.mode;
    EXPECT_EQ(app->getApplicationResultCounter(), 998U);
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(CheckSeries, ComesBackPausedAfterAPowerCycle) {
  APP_AppIdentificationsData_ST ids{};
  BasicWeighTest::SetEntry(ids, 0, "Batch", "B-7", true, false, false, 0);
  // The sample identification counts up with the samples: C1, C2 and C3 go to the three samples,
  // and C4 is then ready for the next one.
  BasicWeighTest::SetEntry(ids, 3, "Sample ID", "C1", true, true, false, 1);
  BasicWeighTest::StoreIdentifications(ids, 61301);
  StartSeries();
  Sample(10);
  Sample(12);
  Sample(14);
  const auto profile = app->GetWeighingProfileSettingData();
  // No event 34 here: the series is still open when the application goes away, which is why the
  // next start finds it.
  manager()->Reset();  // the power cut
  app.reset();
  // Meanwhile the task's label changes in the settings: the label comes from there,
  // the value from the backup.
  BasicWeighTest::SetEntry(ids, 0, "Lot", "L-1", true, false, false, 0);
  BasicWeighTest::StoreIdentifications(ids, 61301);
  Start();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_EQ(app->getApplicationResultCounter(), 3U);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 3U);
  EXPECT_DOUBLE_EQ(series[2].weight.netWeight, 14);
  EXPECT_STREQ(series[2].ids.entries[3].value, "C3");
  const auto next = app->GetSampleIdData();
  EXPECT_STREQ(next.entries[3].value, "C4");
  EXPECT_STREQ(next.entries[0].label, "Lot");
  EXPECT_STREQ(next.entries[0].value, "B-7");
  // The weighing profile comes back byte for byte, so the rest of the series is weighed under the
  // settings it began with.
  EXPECT_EQ(std::memcmp(app->GetWeighingProfileSettingData().bytes, profile.bytes, sizeof profile.bytes), 0);
  // (10 + 12 + 14) / 3 = 12, so the statistics are available again after the restart and not just
  // the list of samples.
  EXPECT_STREQ(Result().mean, "12.000 g");
  // A settings change leaves the paused series alone.
  EditItem(61100, [](uint8_t* b) { b[144] = 1; });
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_EQ(app->getApplicationResultCounter(), 3U);
  Event(36);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  Sample(16);
  EXPECT_EQ(app->getApplicationResultCounter(), 4U);
}

TEST_F(CheckSeries, APausedSeriesKeepsItsProfileThroughSettingsChanges) {
  StartSeries();
  Sample(10);
  const auto saved = app->GetWeighingProfileSettingData();
  Event(35);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  // The selected profile (element 0) changes: a readability step of 2.
  auto* store = UTL_DataOwner_C::Instance();
  BALArrayTypes element{};
  uint32_t length = 0;
  // The element is read, changed in two places and written back, so the rest of the profile stays
  // as it was.
  ASSERT_EQ(store->GetUserDataByOffset(60032, &element, length, 0, 1), 1);
  element.bytes[1] = 1;
  const uint16_t step = 2;
  std::memcpy(element.bytes + 122, &step, sizeof step);
  ASSERT_EQ(store->UpdateArrayUserData(60032, 0, &element), 1);
  (void)SYS_BalanceExecute_C::Instance()->Flush();
  EditItem(61100, [](uint8_t* b) { b[105] = 0; });
  // The stored profile now differs from the one the series uses. This must still return the saved
  // copy, both here in Paused and after event 36 in the running series.
  auto profile = app->GetWeighingProfileSettingData();
  EXPECT_EQ(std::memcmp(profile.bytes, saved.bytes, sizeof saved.bytes), 0) << "paused: the saved profile";
  Event(36);
  Sample(12);
  profile = app->GetWeighingProfileSettingData();
  EXPECT_EQ(std::memcmp(profile.bytes, saved.bytes, sizeof saved.bytes), 0) << "running: the saved profile";
  // The series ends: the selected profile again.
  Event(34);
  // Reads the step at the offset it was written to. Finding 2 also shows that the change did reach
  // the application's view, so the equal profiles above were the series holding on to its own
  // copy.
  uint16_t active = 0;
  std::memcpy(&active, app->GetWeighingProfileSettingData().bytes + 122, sizeof active);
  EXPECT_EQ(active, 2);
}

TEST_F(CheckSeries, TheSeriesResultIsPublishedOnCompletion) {
  StartSeries();
  Sample(10);
  Sample(12);
  Sample(14);
  const auto results = CompleteWithPrinter();
  ASSERT_EQ(results.size(), 1U);
  const auto& r = results[0].record->applicationResult;
  // The number of samples in the series, all three of them counted.
  EXPECT_EQ(r.resultNumber, 3);
  // Its printout, as the application built the record.
  EXPECT_TRUE(PrintoutUnits::PublishedWithEachValueItsUnitOnce(PUB_TYPE_CHECK_RESULT, *results[0].record));
  EXPECT_STREQ(r.statistics.sum, "36.00 g");
  EXPECT_STREQ(r.statistics.average, "12.000 g");
  // samples is an untyped pointer to the application's sample records, hence the null check and
  // the cast before the second one, 12 g, is read.
  ASSERT_NE(r.samples, nullptr);
  EXPECT_DOUBLE_EQ(static_cast<const ADP_ApplicationSamples_ST*>(r.samples)[1].weight.netWeight, 12);
  // Event 33 publishes the result without ending the series, so further samples could follow.
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady) << "the series stays";
}

// The series printout's task identifications are the next sample's: one changed after
// the last sample (a new batch for the rest of the series) prints as changed.
TEST_F(CheckSeries, TheSeriesPrintoutTakesTheTaskIdsOfTheNextSample) {
  APP_AppIdentificationsData_ST ids{};
  BasicWeighTest::SetEntry(ids, 0, "Batch", "B-7", true, false, false, 0);
  BasicWeighTest::SetEntry(ids, 1, "Order", "O-1", true, false, false, 0);
  BasicWeighTest::StoreIdentifications(ids, 61301);
  StartSeries();
  Sample(10);
  Sample(12);
  // The change is made on a copy of the current block, which is then handed back as a whole. That
  // is how the order "O-1" survives a change to the batch.
  auto next = app->GetSampleIdData();
  ASSERT_STREQ(next.entries[0].value, "B-7");
  std::strcpy(next.entries[0].value, "B-8");
  app->setIdentificationsInfo(next);
  const auto results = CompleteWithPrinter();
  ASSERT_EQ(results.size(), 1U);
  const auto& r = results[0].record->applicationResult;
  // Both samples were weighed under B-7, yet the result carries B-8: its task identifications are
  // taken at completion and not from the last sample.
  EXPECT_STREQ(r.series.entries[0].value, "B-8");
  EXPECT_STREQ(r.series.entries[1].value, "O-1");
  PUB_PrinterFormatter_C::Lines lines;
  // The formatter is run directly on the published record, and its lines are compared as a whole
  // with the golden text, so a change of the layout fails here too.
  PUB_PrinterFormatApplication_C::PrintingCheckWeighingResult(r, lines);
  EXPECT_EQ(GoldenText::Text(lines), GoldenText::Golden("check_weighing_series_task_ids.txt"));
}

}  // namespace
}  // namespace CheckWeighingTest
