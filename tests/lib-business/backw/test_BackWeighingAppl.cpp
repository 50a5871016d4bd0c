// Back weighing on the application bench: the manual and automatic flows of one sample,
// the refusals (approved balance, a weight failing its check, a zero in automatic
// mode), deleting values step by step, a series with its statistics and its limit, and
// a measurement paused, destroyed with the application and taken up again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BasicWeighBench.h"
#include "BindingsSupport.h"
#include "BusinessFixture.h"
#include "PublishCapture.h"
#include "SingleSample.h"
#include "WeighingFixture.h"
#include "WeightsFixture.h"
#include "balance/applications/backweighing/APP_BackWeighingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "printout/PublishedPrintout.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BackWeighingTest {
namespace {
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;

// Bench for one back weighing application. A test writes the settings with Configure, feeds a
// first weight, calls Start and then alternates weights (Feed, StableSample) with operator events
// (Event). The outcome is read from three places: the application's own state and sample, the
// notices logged in m_notices, and the publish requests captured in m_publish.
class BackWeighing : public AppTest::AppBench {
 protected:
  using State = APP_BackWeighingState_E;
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    APP_ApplicationProvider_C::ResetFactories();  // the built-in class of type 26
    StartPublishing();
  }
  // The application goes before the bench it runs on. Clearing the device port here as well leaves
  // no pointer to a test's local printer behind.
  void TearDown() override {
    app.reset();
    SYS_BusinessPorts::SetDevice(nullptr);
    AppBench::TearDown();
  }
  // Byte 148 switches the acceptance range on and follows from a range other than 0. Byte 152, the
  // tare-container setting, is cleared here, so a test that wants it must set it after this call.
  // Mode 1 captures the last weight at once; modes 0, 2 and 3 wait for a stable one.
  static void Configure(uint32_t mode, bool series, bool statistics = false, uint16_t range = 0,
                        uint32_t differenceValue = 0) {
    EditItem(61111, [&](uint8_t* b) {
      PutAt(b, 112, mode);
      b[143] = series ? 1 : 0;
      b[144] = statistics ? 1 : 0;
      PutAt(b, 146, range);
      b[148] = range != 0 ? 1 : 0;
      b[152] = 0;
      b[153] = 0x1e;
      PutAt(b, 156, uint32_t{2});
      PutAt(b, 160, differenceValue);
    });
  }
  // The selection (3 or 0) is what differs between on and off; item 610 gets 1 both ways. The
  // balance manager is initialised after both items are stored, so that it starts from the new
  // values. A test that switches approval on has to switch it off again.
  static void Approved(bool on) {
    const uint16_t selection = on ? 3 : 0;
    const uint8_t derived = 1;
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  }
  void Start() {
    manager()->ActivateApplication(APP_TYPE_BACK_WEIGHING, APP_START_NORMAL);
    // The cast shares ownership with the manager, so this pointer keeps the application alive
    // until it is reset. A null result means that another class was created for the type.
    app = std::dynamic_pointer_cast<APP_BackWeighingAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr) << "type 26 is not back weighing";
  }
  // The power cut: the application goes with the manager and comes back.
  void Restart() {
    // Both references have to go before Start. With the fixture's pointer still set, the old
    // application would live on beside the new one and nothing would be proved about what comes
    // back from the store.
    manager()->Reset();
    app.reset();
    Start();
  }
  // Looks at the whole log since the last m_notices.Clear(), so a test clears the log first when
  // an earlier event could answer for the expected one.
  bool Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)) > 0; }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  State Now() { return app->GetState(); }
  // Gives the state numbers in the order they were announced, cut out after the first blank:
  // "On_BackWeighingStateChanged 11" becomes 11.
  std::vector<int> States() {
    std::vector<int> states;
    for (const auto& call : m_notices.Calls("On_BackWeighingStateChanged "))
      states.push_back(std::stoi(call.substr(call.find(' ') + 1)));
    return states;
  }
  // The module waits for stability and a stable weight ends it.
  void StableSample(double net, double tare = 0) {
    // The weight has to arrive between the two words: the first opens the wait for stability, and
    // the second closes it with this weight as the last one seen.
    Word(2, 6);
    Feed(net, true, 5, tare);
    Word(2, 1);
  }
  // A weight with a preset tare (tare status 2).
  void FeedPreset(double net, double tare) {
    // The tare mode is changed on the finished record, so the seal must come last. A weight
    // without a matching seal fails its check and is not captured.
    auto weight = WeightsTest::Weight(net, true, 5, tare);
    weight.tareMode = 2;
    Utilities::WP_WEIGHT_Seal(weight);
    Deliver(weight);
  }
  // Immediate capture, no series: started, a sample of 10 g on the pan to be accepted.
  void SampleOnThePan() {
    Configure(1, false);
    Feed(0);
    Start();
    Event(13);
    Feed(10);
    ASSERT_EQ(Now(), APP_BACKWEIGHING_SAMPLE_ON);
  }
  // Immediate capture: the sample placed and taken, off the pan, treated, taken, accepted.
  void Measure(double initial, double final) {
    // Needs mode 1 and a measurement already waiting for its sample, after event 13 or 37. The
    // first zero empties the pan left loaded by the sample before. The last event 14 accepts the
    // pair, which leaves the sample completed, or excluded when it lies outside the acceptance
    // range. The caller then sends event 7 to close it.
    Feed(0);
    Feed(initial);
    Event(14);
    Feed(0);
    Feed(final);
    Event(14);
    ASSERT_EQ(Now(), APP_BACKWEIGHING_BOTH_TAKEN) << initial << " " << final;
    Event(14);
  }
  // Take hands over what was captured so far, and requests of other types are dropped with it. Ask
  // for one type before triggering the next, as the series test does with its samples and its
  // result.
  std::vector<AppTest::PublishRequest> Published(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }
  std::shared_ptr<APP_BackWeighingAppl_C> app;
};

TEST_F(BackWeighing, ManualStableCaptureFromStartToFinish) {
  Configure(0, false);
  Feed(0);
  Start();
  ASSERT_EQ(Now(), APP_BACKWEIGHING_IDLE);
  m_notices.Clear();
  Event(13);
  // The weight is unstable, so event 14 cannot capture at once: it opens the wait (event 130), and
  // the stable weight that follows ends it (event 131).
  Feed(10, false);
  Event(14);
  EXPECT_TRUE(Raised(130));
  StableSample(10);
  EXPECT_TRUE(Raised(131));
  Feed(9.5, false);
  Event(14);
  StableSample(9.5);
  const auto sample = app->GetCurrentResult();
  EXPECT_EQ(sample.initialWeight.done, 1);
  EXPECT_DOUBLE_EQ(sample.initialWeight.value, 10);
  EXPECT_DOUBLE_EQ(sample.finalWeight.value, 9.5);
  // The difference is final minus initial, 9.5 - 10 = -0.5 g. The percentage relates it to the
  // initial weight, -0.5 / 10 = -5.00 %, while atroDry relates the initial weight to the final
  // one, 10 / 9.5 = 105.26 %.
  EXPECT_EQ(sample.differenceValid, 1);
  EXPECT_DOUBLE_EQ(sample.difference, -0.5);
  EXPECT_STREQ(sample.percent.text, "-5.00 %");
  EXPECT_STREQ(sample.atroDry.text, "105.26 %");
  EXPECT_STRNE(app->GetStateData().initialStr, "");
  Event(14);
  Event(7);
  // Nine steps since the log was cleared, nine numbers: start 8, sample on 9, wait 10, taken 11,
  // treated sample on 14, wait 15, both taken 16, accepted 17, closed 0. The pan is never emptied
  // in between, so the state asking for the treated sample does not appear.
  EXPECT_EQ(States(), (std::vector<int>{8, 9, 10, 11, 14, 15, 16, 17, 0}));
  EXPECT_EQ(Published(PUB_TYPE_TRANSFER_SAMPLE).size(), 2U) << "one per captured weight";
  // Closing the sample without a series also clears its display: the -0.5 g just measured is gone
  // and the dashes are back.
  EXPECT_STREQ(app->GetStateData().differenceText, "---");
}

TEST_F(BackWeighing, WithASeriesTheFinishedSampleWaitsForTheNext) {
  Configure(1, true);
  Feed(0);
  Start();
  Event(13);
  Measure(10, 9.5);
  // Event 7 closes the accepted sample. Without a series that leads back to idle; here the sample
  // is counted and the application waits for event 37 to begin the next one.
  Event(7);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_SERIES_READY);
  EXPECT_EQ(app->getApplicationResultCounter(), 1U);
}

TEST_F(BackWeighing, AutomaticWithoutZeroTakesAStableZeroOnlyFromTheOperator) {
  Configure(2, false);
  Feed(0);
  Start();
  Event(13);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_PLACE_SAMPLE);
  Feed(10, false);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_CAPTURE_INITIAL) << "the load starts the capture";
  StableSample(10);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_INITIAL_TAKEN);
  Feed(0, false);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_PLACE_TREATED);
  Feed(5, false);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_CAPTURE_FINAL);
  // The load of 5 g opened the capture, but the weight settles at 0. An automatic capture does not
  // take that as a result: it goes back to waiting for the treated sample, with the final weight
  // still open.
  StableSample(0);  // taken off again before it settled
  EXPECT_EQ(Now(), APP_BACKWEIGHING_PLACE_TREATED);
  EXPECT_EQ(app->GetCurrentResult().finalWeight.done, 0);
  // The same stable zero is now accepted, because the capture was opened by the operator's event
  // and not by a load.
  Event(14);  // the operator accepts the empty pan
  ASSERT_EQ(Now(), APP_BACKWEIGHING_CAPTURE_FINAL);
  StableSample(0);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_BOTH_TAKEN);
  const auto sample = app->GetCurrentResult();
  EXPECT_EQ(sample.finalWeight.done, 1);
  // With a final weight of 0 the two atro values would divide by zero, so they show dashes. The
  // percentage divides by the initial weight and stays valid: (0 - 10) / 10 = -100 %.
  EXPECT_STREQ(sample.atroMoisture.text, "--- %");
  EXPECT_STREQ(sample.atroDry.text, "--- %");
  EXPECT_STREQ(sample.percent.text, "-100.00 %");
}

// On an approved balance a weight whose gross is at or below -20 base resolutions is not
// taken: event 124, and the step's place state (automatic) or its accept state again;
// at -19 it is weighed, and as a weight below zero it is sent back without the event.
TEST_F(BackWeighing, AnApprovedBalanceRefusesMinusTwentyResolutions) {
  const double resolution = PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  ASSERT_GT(resolution, 0);
  // The steps are multiples of the base resolution, so the limit holds for whatever resolution the
  // unit has: at 0.001 g, -20 steps are -0.020 g. The pairs at -20 and -19 pin down both sides of
  // the limit, for the initial and for the final weight.
  struct Case {
    bool final;
    uint32_t mode;
    double steps;
    bool refused;
    State back;
  } cases[] = {
      {false, 1, -20, true, APP_BACKWEIGHING_SAMPLE_ON},     {false, 3, -20, true, APP_BACKWEIGHING_PLACE_SAMPLE},
      {false, 1, -19, false, APP_BACKWEIGHING_PLACE_SAMPLE}, {true, 1, -20, true, APP_BACKWEIGHING_TREATED_ON},
      {true, 3, -20, true, APP_BACKWEIGHING_PLACE_TREATED},  {true, 1, -19, false, APP_BACKWEIGHING_PLACE_TREATED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.final ? "final" : "initial") + " mode " + std::to_string(c.mode) + " " +
                 std::to_string(c.steps));
    Approved(true);
    Configure(c.mode, false);
    Feed(0);
    Start();
    Event(13);
    ASSERT_EQ(Now(), APP_BACKWEIGHING_PLACE_SAMPLE);
    if (c.final) {
      if (c.mode == 1) {
        Feed(10);
        Event(14);
      } else {
        // Mode 3 captures by itself: the unstable load opens the wait and StableSample ends it,
        // where mode 1 needs the operator's event 14.
        Feed(10, false);  // the load starts the capture
        StableSample(10);
      }
      ASSERT_EQ(Now(), APP_BACKWEIGHING_INITIAL_TAKEN);
      Feed(0);
    } else if (c.mode == 1) {
      Feed(10);
      ASSERT_EQ(Now(), APP_BACKWEIGHING_SAMPLE_ON);
    }
    m_notices.Clear();
    const double weight = c.steps * resolution;
    Feed(weight, true);  // the last weight; the weight steps take no refused one
    Event(14);
    // In mode 1 event 14 has already judged the last weight. In mode 3 it merely opened the
    // capture, so the refusal comes with the stable weight.
    if (c.mode != 1) StableSample(weight);
    EXPECT_EQ(Raised(124), c.refused);
    EXPECT_EQ(Now(), c.back);
    const auto sample = app->GetCurrentResult();
    EXPECT_EQ(c.final ? sample.finalWeight.done : sample.initialWeight.done, 0);
    // Approval is withdrawn and the application destroyed after each case, so the next one starts
    // idle and no approved balance is left for later tests.
    Approved(false);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(BackWeighing, AWeightFailingItsCheckIsNeverCaptured) {
  SampleOnThePan();
  // Delivered as built, without the seal that Feed's weights carry. The good 10 g weight before it
  // must not be captured in its place either, which is why the initial weight has to stay open
  // after event 14.
  Deliver(WeightsTest::Weight(10.2, true));  // not sealed
  (void)m_publish->Take();
  Event(14);
  EXPECT_EQ(app->GetCurrentResult().initialWeight.done, 0);
  // A captured weight publishes a transfer record. The requests were emptied just before event 14,
  // so an empty list shows that this event captured nothing.
  EXPECT_TRUE(Published(PUB_TYPE_TRANSFER_SAMPLE).empty());
  EXPECT_EQ(Now(), APP_BACKWEIGHING_SAMPLE_ON);
  Feed(10.2);
  Event(14);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_INITIAL_TAKEN) << "the next sealed weight is taken";
}

TEST_F(BackWeighing, DeleteLastValueStepsBackFinalInitialThenTare) {
  Configure(1, false);
  Feed(0, true, 5, 20);  // a tared container
  Start();
  Event(13);
  EXPECT_EQ(app->GetStateData().tared, 1);
  EXPECT_EQ(app->GetCurrentResult().tareValid, 1);
  Feed(10, true, 5, 20);
  Event(14);
  Feed(0, true, 5, 20);
  Feed(9.5, true, 5, 20);
  Event(14);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_BOTH_TAKEN);
  // Event 38 takes back one value at a time, the newest first, and returns to the state where that
  // value can be accepted again. The 9.5 g are still on the pan, hence the state with the treated
  // sample on and not the one waiting for it. The difference goes with the final weight.
  Event(38);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_TREATED_ON);
  auto sample = app->GetCurrentResult();
  EXPECT_EQ(sample.finalWeight.done, 0);
  EXPECT_EQ(sample.initialWeight.done, 1);
  EXPECT_EQ(sample.differenceValid, 0);
  EXPECT_STREQ(app->GetStateData().finalStr, "");
  Event(38);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_SAMPLE_ON);
  EXPECT_EQ(app->GetCurrentResult().initialWeight.done, 0);
  EXPECT_STREQ(app->GetStateData().initialStr, "");
  m_notices.Clear();
  // With no weight left to delete, the third event asks for the tare to be cleared. The sample
  // loses its tare at once, but the state follows with the next weight, here one without a tare.
  Event(38);
  EXPECT_EQ(m_notices.Count("ClearTare"), 1U);
  EXPECT_EQ(app->GetCurrentResult().tareValid, 0);
  // Weights count again once the module has answered.
  Feed(0);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_PLACE_SAMPLE);
  EXPECT_EQ(app->GetStateData().tared, 0);
}

TEST_F(BackWeighing, ARefusedCaptureUnitLeavesTheStateAlone) {
  Configure(1, false);
  Feed(0);
  Start();
  m_notices.Clear();
  app->EnterTargetCaptureMode(32, 0);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_IDLE);
  // A refused unit must not announce a state change either, not even one back to idle.
  EXPECT_TRUE(States().empty());
  app->EnterTargetCaptureMode(0, 0);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_TARGET_CAPTURE);
}

// With the tare-container setting, a measurement starts by taring the container: an empty
// pan waits for it (5), a placed one is tared (6) and the sample comes next (8). The
// weighing parameters hold no container threshold: any gross above zero is a container.
class BackWeighingContainer : public BackWeighing {
 protected:
  void SetUp() override {
    BackWeighing::SetUp();
    if (HasFatalFailure()) return;
    // A module that takes every tare request; the test plays its state words.
    ASSERT_TRUE(PlatformCore::RPCSetup::Instance()->Init(module.TakeTerminalPort()));
    // The reply merely accepts the request. The taring itself ends when the test plays the state
    // words and the tared weight, so a test can look at the taring state in between.
    module.SetHandler(kStartTare, [](const bindings_test::data::DataI& request) {
      return bindings_test::Reply(request, bindings_test::Args(static_cast<PlatformCore::OperateResult>(0)));
    });
  }
  // The application is torn down first, while the connection to the module still stands.
  void TearDown() override {
    BackWeighing::TearDown();
    PlatformCore::RPCSetup::Instance()->Uninit();
  }
  static constexpr unsigned char kStartTare = 2;
  bindings_test::FakeModule module;
};

TEST_F(BackWeighingContainer, AContainerIsTaredBeforeTheSample) {
  Configure(1, false);
  // Has to follow Configure, which clears this byte.
  EditItem(61111, [](uint8_t* b) { b[152] = 1; });
  Feed(0);
  Start();
  Event(13);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_PLACE_CONTAINER);
  Feed(20);  // the container placed
  ASSERT_EQ(Now(), APP_BACKWEIGHING_TARING);
  Word(2, 2);
  Feed(0, true, 5, 20);
  Word(4, 1);
  Word(2, 1);
  // Polled, because the end of the taring need not have reached the application when the last word
  // has been played.
  ASSERT_TRUE(BusinessTest::Eventually([&] { return Now() == APP_BACKWEIGHING_PLACE_SAMPLE; })) << Now();
  const auto sample = app->GetCurrentResult();
  EXPECT_EQ(sample.tareValid, 1);
  EXPECT_DOUBLE_EQ(sample.tareWeight.tareWeight, 20);
  Feed(10, true, 5, 20);
  // The 10 g are net above the 20 g container, so the initial weight must read 10 and not the
  // gross 30.
  Event(14);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_INITIAL_TAKEN);
  EXPECT_DOUBLE_EQ(app->GetCurrentResult().initialWeight.value, 10);
}

class BackWeighingSeries : public BackWeighing {
 protected:
  void StartSeries() {
    Configure(1, true, true);
    Feed(0);
    Start();
    Event(13);
  }
  // The process record of a series of count samples between two samples (state 22), as
  // a power cut leaves it; the application comes back with it paused.
  void StartStoredSeries(uint16_t count) {
    // Must be stored before Start, which reads it. Byte 0 marks a series, and the count at 2 is
    // what the record claims: the samples themselves lie in item 51506 and are written by the
    // caller, so the two can disagree.
    auto record = std::make_unique<BALTypes>();
    record->bytes[0] = 1;
    PutAt(record->bytes, 2, count);
    PutAt(record->bytes, 3652, uint32_t{22});
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51406, record.get(), false), 1);
    Configure(1, true, true);
    Feed(0);
    Start();
    ASSERT_EQ(Now(), APP_BACKWEIGHING_SERIES_PAUSED);
  }
};

TEST_F(BackWeighingSeries, ThreeSamplesAndTheStatisticsOverTheDifferences) {
  StartSeries();
  // The samples give differences of 0, -0.5 and -1.0 g. The zero stays in the series as excluded,
  // so the statistics run over two values: sum -1.5, average -0.75. Being signed, the minimum is
  // the larger loss, -1.0.
  Measure(10, 10);  // no difference: left out of the statistics as the first sample
  Event(7);
  Event(37);
  Measure(10, 9.5);
  Event(7);
  Event(37);
  Measure(10, 9);
  Event(7);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_SERIES_READY);
  EXPECT_EQ(Published(PUB_TYPE_TRANSFER_SAMPLE).size(), 6U);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 3U);
  EXPECT_EQ(series[0].excluded, 1);
  EXPECT_EQ(series[1].excluded, 0);
  EXPECT_DOUBLE_EQ(series[2].difference, -1.0);
  EXPECT_STRNE(series[2].differenceText, "---");
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer
    b[2] = 1;  // publish the series result
  });
  // Stands in for a connected printer, so that the series result has a device to go to. It is a
  // local object, so the port is cleared straight after the event that uses it.
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  SYS_BusinessPorts::SetDevice(&printer);
  Event(33);
  SYS_BusinessPorts::SetDevice(nullptr);
  const auto results = Published(PUB_TYPE_BACK_WEIGHING_RESULT);
  ASSERT_EQ(results.size(), 1U);
  // Its printout, as the application built the record.
  EXPECT_TRUE(PrintoutUnits::PublishedWithEachValueItsUnitOnce(PUB_TYPE_BACK_WEIGHING_RESULT, *results[0].record));
  const auto& r = results[0].record->applicationResult;
  // resultNumber counts the whole series, the excluded sample too; sampleCount here counts those
  // in the statistics.
  EXPECT_EQ(r.resultNumber, 3);
  EXPECT_EQ(r.sampleCount, 2);
  EXPECT_EQ(std::string(r.statistics.sum).rfind("-1.5", 0), 0U) << r.statistics.sum;
  EXPECT_EQ(std::string(r.statistics.minimum).rfind("-1.0", 0), 0U) << r.statistics.minimum;
  EXPECT_EQ(std::string(r.statistics.maximum).rfind("-0.5", 0), 0U) << r.statistics.maximum;
  EXPECT_EQ(std::string(r.statistics.average).rfind("-0.75", 0), 0U) << r.statistics.average;
  ASSERT_NE(r.samples, nullptr);
  EXPECT_DOUBLE_EQ(static_cast<const ADP_BackWeighingSamples_ST*>(r.samples)[1].difference, -0.5);
  // The stored elements are the samples.
  auto stored = std::make_unique<ADP_BackWeighingSamples_ST>();
  // Reads one element at index 2, the third sample, straight from the store.
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51506, stored.get(), 2, 1), 1);
  EXPECT_DOUBLE_EQ(stored->difference, -1.0);
}

TEST_F(BackWeighingSeries, TheAcceptanceRangeAroundTheAverageDifference) {
  // The range of 5 is a percentage of the average difference: around -1.000 g it allows -1.050 to
  // -0.950 g.
  Configure(1, true, true, 5);
  Feed(0);
  Start();
  char lower[30];
  char upper[30];
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  EXPECT_NE(std::string(upper), std::string(lower)) << "no samples: the resolution and the cap";
  Event(13);
  Measure(10, 9);  // -1.000 g: the first sample decides the average
  EXPECT_EQ(Now(), APP_BACKWEIGHING_COMPLETED);
  Event(7);
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  EXPECT_EQ(std::string(lower).rfind("-1.05", 0), 0U) << lower;
  EXPECT_EQ(std::string(upper).rfind("-0.95", 0), 0U) << upper;
  Event(37);
  m_notices.Clear();
  // Outside the range the sample is kept in the series but marked as excluded, and event 109
  // reports it.
  Measure(10, 8);  // -2.000 g: outside
  EXPECT_EQ(Now(), APP_BACKWEIGHING_EXCLUDED);
  EXPECT_TRUE(Raised(109));
  Event(7);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_SERIES_READY);
  Event(37);
  // Also shows that the excluded sample does not move the average. With -2.000 g counted it would
  // be -1.5 g, the limits -1.575 to -1.425 g, and this -1.020 g would fall outside.
  Measure(10, 8.98);  // -1.020 g: inside
  EXPECT_EQ(Now(), APP_BACKWEIGHING_COMPLETED);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 3U);
  EXPECT_EQ(series[1].excluded, 1);
  EXPECT_EQ(series[2].excluded, 0);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_EQ(result.sampleCount, 3);
  EXPECT_EQ(result.statisticsCount, 2);
  // Deleting the last sample takes it out of the statistics.
  Event(7);
  // The open sample is closed with event 7 before event 5 deletes it. What remains is -1.000 g in
  // the statistics and the excluded -2.000 g, so the counter still says 2.
  Event(5);
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_EQ(result.statisticsCount, 1);
  EXPECT_EQ(app->getApplicationResultCounter(), 2U);
}

TEST_F(BackWeighingSeries, TheNineHundredNinetyNinthFillsTheSeries) {
  {
    // The series is stored one short of its limit, so that a single measured sample fills it.
    std::vector<ADP_BackWeighingSamples_ST> samples(998);
    for (auto& s : samples) {
      std::memset(static_cast<void*>(&s), 0, sizeof s);
      s.differenceValid = 1;
      s.difference = -0.5;
    }
    ASSERT_EQ(
        SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51506, samples.data(), 0, 998, sizeof samples[0], false), 1);
  }
  StartStoredSeries(998);
  ASSERT_EQ(app->getApplicationResultCounter(), 998U);
  Event(36);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_SERIES_READY);
  Event(37);
  m_notices.Clear();
  Measure(10, 9.5);
  Event(7);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_SERIES_FULL);
  EXPECT_TRUE(Raised(123));
  EXPECT_EQ(app->getApplicationResultCounter(), 999U);
  // A full series refuses to continue, to start and to go on to the next sample, and it stays in
  // its state. Event 5 below makes room by deleting the last sample.
  for (uint32_t refused : {36u, 13u, 37u}) {
    Event(refused);
    EXPECT_EQ(Now(), APP_BACKWEIGHING_SERIES_FULL) << refused;
  }
  Event(5);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_SERIES_READY);
  EXPECT_EQ(app->getApplicationResultCounter(), 998U);
  // Paused when full, the count decides on continue.
  Event(37);
  Measure(10, 9.5);
  Event(7);
  // Pausing hides the full state, so continuing has to check the count again and must not simply
  // offer the next sample.
  Event(35);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_SERIES_PAUSED);
  m_notices.Clear();
  Event(36);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_SERIES_FULL);
  EXPECT_TRUE(Raised(123));
}

// An element of the stored series that cannot be read is left out; the others come back.
TEST_F(BackWeighingSeries, AnUnreadableStoredSampleIsSkipped) {
  auto sample = std::make_unique<ADP_BackWeighingSamples_ST>();
  std::memset(static_cast<void*>(sample.get()), 0, sizeof *sample);
  sample->differenceValid = 1;
  for (const uint16_t index : {0, 2}) {  // element 1 never written
    // The value carries its index, -0.5 and -2.5, so the checks can tell which element came back
    // and that the gap was closed in order.
    sample->difference = -0.5 - index;
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51506, sample.get(), index, 1, sizeof *sample, false),
              1);
  }
  StartStoredSeries(3);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 2U);
  EXPECT_DOUBLE_EQ(series[0].difference, -0.5);
  EXPECT_DOUBLE_EQ(series[1].difference, -2.5);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_EQ(result.statisticsCount, 2);
  // The screens walk the list by the count: it counts what the list holds.
  EXPECT_EQ(result.sampleCount, 2);
  const auto* list = static_cast<const ADP_BackWeighingSamples_ST*>(result.sampleList);
  ASSERT_NE(list, nullptr);
  EXPECT_DOUBLE_EQ(list[1].difference, -2.5);
}

TEST_F(BackWeighingSeries, ChangingTheSeriesSettingActsOnlyWhenIdle) {
  StartSeries();
  // Changed in the middle of a measurement, the setting must not take effect: the sample still
  // ends in the series it was started in.
  Configure(1, false);
  Measure(10, 9.5);
  Event(7);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_SERIES_READY) << "the series setting of the start holds";
  Event(34);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_IDLE);
  Configure(1, false, true);
  Event(13);
  Measure(10, 9.5);
  Event(7);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_IDLE) << "now without series";
  auto record = std::make_unique<BALTypes>();
  // Byte 0 of the process record is the series mark, so it must be 0 now, or a restart would bring
  // a series back.
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51406, record.get()), 1);
  EXPECT_EQ(record->bytes[0], 0);
}

class BackWeighingPause : public BackWeighing {
 protected:
  // Started with the given tare (status 2 preset, 1 tared), the initial weight taken and
  // the measurement paused.
  void PauseAfterInitial(uint32_t tareMode) {
    // The tare is fed before Start, so the measurement begins with it. Both tares are 15 g and
    // differ in their status alone, which decides how continuing has to restore them.
    Configure(1, false);
    if (tareMode == 2) {
      FeedPreset(0, 15);
    } else {
      Feed(0, true, 5, 15);
    }
    Start();
    Event(13);
    if (tareMode == 2) {
      FeedPreset(10, 15);
    } else {
      Feed(10, true, 5, 15);
    }
    Event(14);
    ASSERT_EQ(Now(), APP_BACKWEIGHING_INITIAL_TAKEN);
    initialText = app->GetStateData().initialStr;
    ASSERT_FALSE(initialText.empty());
    Event(35);
    ASSERT_EQ(Now(), APP_BACKWEIGHING_PAUSED);
  }
  std::string initialText;
};

TEST_F(BackWeighingPause, ComesBackPausedAndContinueRestoresTheTareFirst) {
  struct Case {
    uint32_t tareMode;
    // The start of the expected call, compared as a prefix: a preset tare is set again as a
    // preset, a weighed one as a plain tare value.
    std::string call;
  } cases[] = {{2, "SetPresetTareValue 1 15"}, {1, "SetTareValue 15"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tareMode);
    PauseAfterInitial(c.tareMode);
    Restart();
    ASSERT_EQ(Now(), APP_BACKWEIGHING_PAUSED);
    const auto data = app->GetStateData();
    EXPECT_EQ(data.substate, APP_BACKWEIGHING_INITIAL_TAKEN);
    EXPECT_EQ(std::string(data.initialStr), initialText);
    EXPECT_EQ(app->GetCurrentResult().tarePreset, c.tareMode == 2 ? 1 : 0);
    EXPECT_TRUE(app->IsPaused());
    EXPECT_FALSE(app->IsProcessing());
    m_notices.Clear();
    Event(36);
    EXPECT_EQ(Now(), APP_BACKWEIGHING_INITIAL_TAKEN);
    const auto calls = m_notices.Calls("");
    const auto set =
        std::find_if(calls.begin(), calls.end(), [&](const std::string& s) { return s.rfind(c.call, 0) == 0; });
    const auto resumed = std::find(calls.begin(), calls.end(), "On_BackWeighingStateChanged 11");
    // Both calls must be found before their positions are compared, as the end of the list would
    // give a position that means nothing.
    ASSERT_NE(set, calls.end());
    ASSERT_NE(resumed, calls.end());
    EXPECT_LT(set - calls.begin(), resumed - calls.begin()) << "the tare is set before weights are judged";
    EXPECT_EQ(app->GetStateData().presetTare, c.tareMode == 2 ? 1 : 0);
    // The treated sample is weighed as usual.
    Feed(0, true, 5, 15);
    Feed(9.5, true, 5, 15);
    Event(14);
    EXPECT_EQ(Now(), APP_BACKWEIGHING_BOTH_TAKEN);
    EXPECT_DOUBLE_EQ(app->GetCurrentResult().difference, -0.5);
    // Leaves the measurement before the application is destroyed, so that the second case does not
    // come back in the first one's state.
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(BackWeighingPause, ADamagedPausedSampleShowsNineNineNine) {
  PauseAfterInitial(1);
  manager()->Reset();
  app.reset();
  // Deleted once the application is gone, so it cannot store the sample again. The process record
  // remains, which is why the application still comes back paused but has no sample to show.
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::DelNVUserData(51530), PlatformCore::NVMEM_OK);
  Start();
  EXPECT_EQ(Now(), APP_BACKWEIGHING_PAUSED);
  EXPECT_STREQ(app->GetStateData().initialStr, "999");
  EXPECT_STREQ(app->GetStateData().finalStr, "999");
  EXPECT_EQ(app->GetCurrentResult().initialWeight.done, 0);
}

TEST_F(BackWeighingPause, ADueReminderCancelsARunningZeroAndPauses) {
  SampleOnThePan();
  WeightsTest::ProcedureObserver running;
  ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&running));
  Word(2, 6);
  // The observer's procedure really waits at the module, while this call tells the application
  // that a zero has begun. Both are needed to see the measurement pause and the procedure end as
  // cancelled.
  app->On_BalanceProcedureStart(3);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_PROCEDURE);
  // The reminder's own thread.
  std::thread scheduler([this] { app->HandleScheduleDue(); });
  scheduler.join();
  EXPECT_EQ(Now(), APP_BACKWEIGHING_PAUSED);
  // The state kept for continuing is the measuring one from before the zero, not the procedure,
  // which no longer exists afterwards.
  EXPECT_EQ(app->GetStateData().substate, APP_BACKWEIGHING_SAMPLE_ON);
  EXPECT_TRUE(running.WaitFor("finish 6 " + std::to_string(SYS_PROCEDURE_STATE_CANCELLED)))
      << "the running procedure is cancelled";
  Word(2, 1);
  // Idle or paused, a reminder changes nothing.
  app->HandleScheduleDue();
  EXPECT_EQ(Now(), APP_BACKWEIGHING_PAUSED);
}

// Paused while a zero runs: the measurement comes back in the state before the zero.
TEST_F(BackWeighingPause, APauseDuringAZeroResumesTheMeasuringState) {
  SampleOnThePan();
  app->On_BalanceProcedureStart(3);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_PROCEDURE);
  Event(35);
  ASSERT_EQ(Now(), APP_BACKWEIGHING_PAUSED);
  EXPECT_EQ(app->GetStateData().substate, APP_BACKWEIGHING_SAMPLE_ON);
  Restart();
  ASSERT_EQ(Now(), APP_BACKWEIGHING_PAUSED);
  Event(36);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_SAMPLE_ON);
  // No weight is fed after the restart: the 10 g from before are still the last weight, and the
  // resumed state can take them.
  Event(14);
  EXPECT_EQ(Now(), APP_BACKWEIGHING_INITIAL_TAKEN);
}

TEST_F(BackWeighing, TheScreensGetACopyOfTheSampleUnderMeasurement) {
  SampleOnThePan();
  Event(14);
  ASSERT_EQ(app->GetCurrentResult().initialWeight.done, 1);
  // Fetched the way the screens do it and compared with the application's own sample, first as a
  // whole and then by its initial weight.
  const auto got = AppTest::AccessSingleSample();
  EXPECT_TRUE(got.answer);
  EXPECT_TRUE(AppTest::StartsWithSample(got.record, app->GetCurrentResult()));
  EXPECT_DOUBLE_EQ(AppTest::SampleAs<ADP_BackWeighingSamples_ST>(got.record).initialWeight.value, 10);
}

}  // namespace
}  // namespace BackWeighingTest
