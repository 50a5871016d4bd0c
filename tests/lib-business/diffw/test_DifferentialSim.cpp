// Differential weighing against the weighing-module simulator (0.001 g x 220 g, no
// noise): two samples weighed sample by sample with one back-weighing in stable mode,
// the module's stability waits ending the captures; every captured weight is published
// with the simulator's weight, and the series with its differences. Initial weights
// first with spill correction: a residue left on the pan comes off the initial weight
// and the module is zeroed at once. A capture in stable mode waits while the module
// reports the load moving.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppSimFixture.h"
#include "BasicWeighBench.h"
#include "DifferentialBench.h"
#include "StateFixture.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace DifferentialTest {
namespace {
using BasicWeighTest::EditItem;
using namespace BalanceBusiness;

class DifferentialSim : public AppTest::AppSimFixture {
 protected:
  void BeforeStart() override {
    // 0.001 g x 220 g: three decimals in parameter 339, before the terminal reads it.
    SimCall("set_params", R"("values": [{"ident": 339, "hex": "030000000000008000005c4301000000"}])");
    SimCall("set_noise", "\"sd\": 0");
  }
  void TearDown() override {
    app.reset();
    AppSimFixture::TearDown();
  }
  void ActivateDifferential() {
    ASSERT_TRUE(Activate(APP_TYPE_DIFFERENTIAL_WEIGHING));
    app = std::dynamic_pointer_cast<APP_DifferentialWeighingAppl_C>(Current());
    ASSERT_NE(app, nullptr);
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  int32_t SampleState() { return app->GetCurrentSample().state; }
  bool WaitSampleState(int32_t state) {
    return BusinessTest::Eventually([&] { return SampleState() == state; });
  }
  // One sample in stable mode: placed, accepted, captured on the module's stable weight,
  // taken off, the treated sample placed, accepted and captured.
  void Weigh(double initial, double final) {
    Load(0, 0.0005);
    ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_PLACE)) << "state " << SampleState();
    Load(initial, 0.0005);
    ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_ON)) << "state " << SampleState();
    Event(27);
    ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_REMOVE)) << "state " << SampleState();
    Load(0, 0.0005);
    // Manual modes: an empty pan counts as a treated sample that lost all its mass.
    ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_TREATED_ON_1)) << "state " << SampleState();
    Load(final, 0.0005);
    Event(27);
    ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_CHECK_RESULT)) << "state " << SampleState();
    Event(44);
  }

  std::shared_ptr<APP_DifferentialWeighingAppl_C> app;
};

TEST_F(DifferentialSim, TwoSamplesSampleBySamplePublishTheSimulatorsWeights) {
  ASSERT_NEAR(ADP_SystemParameter_I::GetD(3), 0.001, 1e-12) << "the profile of 0.001 g";
  Printer printer;
  SYS_BusinessPorts::SetDevice(&printer);
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;
    b[2] = 1;
  });
  ConfigureDifferential({.mode = 0, .samples = 2, .backWeighings = 1, .sequence = 1});
  ActivateDifferential();
  Load(0, 0.0005);
  Event(13);
  Weigh(10.0, 9.5);
  Weigh(20.0, 19.0);
  ASSERT_TRUE(BusinessTest::Eventually([&] { return app->GetState() == APP_DIFFERENTIAL_FINISHED; }))
      << "state " << app->GetState();
  const auto samples = app->GetSamples();
  ASSERT_EQ(samples.size(), 2U);
  EXPECT_STREQ(samples[0].finals[0].difference, "-0.500 g");
  EXPECT_STREQ(samples[1].finals[0].difference, "-1.000 g");
  EXPECT_STREQ(samples[0].initial.text, "10.000 g");
  ASSERT_TRUE(WaitPublished(PUB_TYPE_TRANSFER_SAMPLE, 4));
  const auto weighings = Of(PUB_TYPE_TRANSFER_SAMPLE);
  ASSERT_EQ(weighings.size(), 4U) << "the initial and the final weight of each sample";
  const double expected[] = {10.0, 9.5, 20.0, 19.0};
  for (size_t i = 0; i < 4; ++i) {
    const auto& w = weighings[i].record->singleSample.weight;
    EXPECT_NEAR(w.netWeight, expected[i], 0.0005) << i;
    EXPECT_TRUE(Utilities::WP_WEIGHT_VerifySeal(w)) << "the module's weight record, as it came";
  }
  taken.clear();
  Event(33);
  ASSERT_TRUE(WaitPublished(PUB_TYPE_DIFFERENTIAL_RESULT, 1));
  const auto& r = Of(PUB_TYPE_DIFFERENTIAL_RESULT)[0].record->applicationResult;
  EXPECT_EQ(r.resultNumber, 2);
  ASSERT_NE(r.samples, nullptr);
  EXPECT_STREQ(static_cast<const ADP_DifferentialWeighingSample_ST*>(r.samples)[0].finals[0].difference, "-0.500 g");
  SYS_BusinessPorts::SetDevice(nullptr);
}

TEST_F(DifferentialSim, InitialWeightsFirstWithASpillCorrectionZeroesTheModule) {
  const std::string zeroed = R"("dir": "in", "intf": 272, "proc": 6)";
  ConfigureDifferential({.mode = 0, .samples = 2, .backWeighings = 1, .sequence = 0, .spill = true});
  ActivateDifferential();
  Load(0, 0.0005);
  Event(13);
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_PLACE)) << "state " << SampleState();
  Load(10.0, 0.0005);
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_ON)) << "state " << SampleState();
  Event(27);
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_SPILL_REMOVE)) << "state " << SampleState();
  EXPECT_TRUE(sim.NoEvent(zeroed));
  // The capture goes out as it was taken, on its own time; the corrected weight follows.
  ASSERT_TRUE(WaitPublished(PUB_TYPE_TRANSFER_SAMPLE, 1));
  EXPECT_NEAR(Of(PUB_TYPE_TRANSFER_SAMPLE).back().record->singleSample.weight.netWeight, 10.0, 0.0005);
  taken.clear();
  // The sample taken off, 3 mg of it left on the pan.
  Load(0.003, 0.0005);
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_SPILL_DONE)) << "state " << SampleState();
  EXPECT_TRUE(sim.WaitFor(zeroed)) << "the module was not zeroed";
  auto sample = app->GetCurrentSample();
  EXPECT_EQ(sample.spillCorrection, 1);
  EXPECT_NEAR(sample.initial.value, 9.997, 1e-9);
  EXPECT_STREQ(sample.initial.text, "9.997 g");
  ASSERT_TRUE(WaitPublished(PUB_TYPE_TRANSFER_SAMPLE, 1));
  EXPECT_NEAR(Of(PUB_TYPE_TRANSFER_SAMPLE).back().record->singleSample.weight.netWeight, 9.997, 1e-9)
      << "the corrected initial weight is published";
  Event(44);
  ASSERT_TRUE(BusinessTest::Eventually([&] { return app->GetStateData().sampleNumber == 2; }));
  // The pan reads from the new zero: the residue is no longer weighed.
  Load(20.003, 0.005);
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_ON)) << "state " << SampleState();
  Event(27);
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_SPILL_REMOVE)) << "state " << SampleState();
  Load(0.003, 0.005);
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_SPILL_DONE)) << "state " << SampleState();
  sample = app->GetCurrentSample();
  EXPECT_EQ(sample.spillCorrection, 1);
  EXPECT_NEAR(sample.initial.value, 20.0, 1e-9) << "nothing left to take off";
  notices.Clear();
  Event(44);
  EXPECT_TRUE(notices.WaitFor("OnBalanceEvent 665")) << "all initial weights taken";
  EXPECT_EQ(app->GetStateData().sampleNumber, 1);
}

// The module reports the 10 g moving (status 5, the stable flag clear): the stable
// mode's capture keeps waiting through its weights and takes the load once it settles.
TEST_F(DifferentialSim, AStableCaptureWaitsWhileTheLoadMoves) {
  ConfigureDifferential({.mode = 0, .samples = 1, .backWeighings = 1, .sequence = 1});
  ActivateDifferential();
  Load(0, 0.0005);
  Event(13);
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_PLACE)) << "state " << SampleState();
  Load(10.0, 0.0005);
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_ON)) << "state " << SampleState();
  SimCall("set_unstable", "\"on\": true");
  ASSERT_TRUE(BusinessTest::Eventually([] { return SYS_WeightMngr_C::Instance()->GetLastWeight().stable == 0; }))
      << "the module never reported the load moving";
  Event(27);
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_CAPTURE_INITIAL)) << "state " << SampleState();
  notices.Clear();
  ASSERT_TRUE(BusinessTest::Eventually([&] { return notices.Records().size() >= 5; }))
      << "no moving weights reached the application";
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_CAPTURE_INITIAL) << "a moving weight was taken";
  EXPECT_EQ(SYS_WeightMngr_C::Instance()->GetLastWeight().stable, 0u);
  SimCall("set_unstable", "\"on\": false");
  ASSERT_TRUE(WaitSampleState(APP_DIFF_SAMPLE_REMOVE)) << "state " << SampleState();
  const auto sample = app->GetCurrentSample();
  EXPECT_NE(sample.initial.weight.stable, 0u) << "the initial weight is a stable one";
  EXPECT_NEAR(sample.initial.weight.netWeight, 10.0, 0.0005);
}

}  // namespace
}  // namespace DifferentialTest
