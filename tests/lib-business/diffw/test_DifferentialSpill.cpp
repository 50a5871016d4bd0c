// Spill correction on the application bench (0.001 g x 220 g): the material left on the
// pan after the sample was taken off comes off its initial weight, the balance is zeroed
// at once and the sample's tare set again; a residue below 1 d leaves the weight as it
// was; no stable weight within the wait time fails the correction; a refused zero stops
// the timer, and no later expiry acts on another step.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DifferentialBench.h"
#include "WeighingFixture.h"

namespace DifferentialTest {
namespace {
using namespace BalanceBusiness;

// The module refuses the immediate zero.
class ZeroRefused : public APP_DifferentialWeighingAppl_C {
 protected:
  int ZeroImmediately() override { return 1; }
};

class DifferentialSpill : public DifferentialBench {
 protected:
  void SetUp() override {
    DifferentialBench::SetUp();
    if (HasFatalFailure()) return;
    TestSupport::Balance balance;
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
    SetRequestTimeout(30);
  }
  // A sample on a preset tare of 5 g, its initial weight of 10 g captured stable; the
  // sample then waits to be taken off for the spill correction.
  void CaptureInitial() {
    Configure({.mode = 0, .samples = 2, .backWeighings = 1, .spill = true});
    Feed(0);
    Start();
    Event(13);
    FeedPreset(10, 5);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_ON);
    Event(27);
    Word(2, 6);
    FeedPreset(10, 5);
    Word(2, 1);
    FeedPreset(10, 5);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_SPILL_REMOVE);
    EXPECT_EQ(Sample(1).initial.done, 0) << "final only after the correction";
  }
  // The sample taken off: the residue (gross) left on the pan under the preset tare.
  void TakeOff(double residue) {
    FeedPreset(residue - 5, 5);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_SPILL_RUNNING);
  }
  void Settle(double residue) {
    Word(2, 6);
    FeedPreset(residue - 5, 5);
    Word(2, 1);
  }
  bool Called(const std::string& prefix) { return !m_notices.Calls(prefix).empty(); }
};

TEST_F(DifferentialSpill, TheResidueComesOffTheInitialWeightOrIsBelowOneDigit) {
  struct Case {
    double residue;
    double initial;
    bool zeroed;
  } cases[] = {{0.003, 9.997, true}, {0.0004, 10.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.residue);
    CaptureInitial();
    TakeOff(c.residue);
    EXPECT_TRUE(app->IsSpillTimerRunning());
    m_notices.Clear();
    (void)m_publish->Take();
    Settle(c.residue);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_SPILL_DONE);
    const auto sample = Sample(1);
    EXPECT_EQ(sample.spillCorrection, 1) << "applied";
    EXPECT_EQ(app->GetStateData().spillCorrection, 1);
    EXPECT_NEAR(sample.initial.value, c.initial, 1e-9);
    EXPECT_EQ(sample.initial.done, 1);
    EXPECT_EQ(Called("DoZeroImmediate"), c.zeroed);
    EXPECT_EQ(Called("SetPresetTareValue 1 5"), c.zeroed) << "the tare set again after the zero";
    EXPECT_FALSE(app->IsSpillTimerRunning());
    const auto published = Published(PUB_TYPE_TRANSFER_SAMPLE);
    ASSERT_EQ(published.size(), 1U) << "the corrected initial weight";
    EXPECT_NEAR(published[0].record->singleSample.weight.netWeight, c.initial, 1e-9);
    Event(27);
    EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE_TREATED_1);
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(DifferentialSpill, NoStableWeightWithinTheWaitTimeFailsTheCorrection) {
  SetRequestTimeout(1);
  CaptureInitial();
  m_notices.Clear();
  TakeOff(0.003);
  ASSERT_TRUE(m_notices.WaitFor("OnBalanceEvent 664")) << "the spill timer never ran out";
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_SPILL_DONE);
  const auto sample = Sample(1);
  EXPECT_EQ(sample.spillCorrection, 0) << "failed";
  EXPECT_NEAR(sample.initial.value, 10.0, 1e-9) << "the initial weight as captured";
  EXPECT_EQ(sample.initial.done, 1);
  EXPECT_FALSE(Called("DoZeroImmediate"));
}

TEST_F(DifferentialSpill, ARefusedZeroStopsTheTimerAndALateExpiryActsOnNothing) {
  ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_DIFFERENTIAL_WEIGHING,
                                                    [] { return std::make_shared<ZeroRefused>(); }));
  CaptureInitial();
  TakeOff(0.003);
  m_notices.Clear();
  Settle(0.003);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_SPILL_DONE);
  EXPECT_NEAR(Sample(1).initial.value, 9.997, 1e-9) << "the correction stands";
  EXPECT_FALSE(Called("SetPresetTareValue")) << "no tare set again after a refused zero";
  EXPECT_FALSE(app->IsSpillTimerRunning());
  // The sample goes on; an expiry of its timer now changes nothing.
  Event(27);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE_TREATED_1);
  m_notices.Clear();
  app->On_Timer(app->SpillTimer());
  EXPECT_FALSE(Raised(664));
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE_TREATED_1);
  EXPECT_EQ(Sample(1).spillCorrection, 1);
}

TEST_F(DifferentialSpill, ACancelledWaitFailsTheCorrectionAndGoesOn) {
  CaptureInitial();
  TakeOff(0.003);
  Word(2, 6);  // the module waits for stability
  Event(2);
  Word(2, 1);
  ASSERT_TRUE(BusinessTest::Eventually([&] { return SampleState() == APP_DIFF_SAMPLE_PLACE_TREATED_1; }))
      << "state " << SampleState();
  const auto sample = Sample(1);
  EXPECT_EQ(sample.spillCorrection, 0);
  EXPECT_EQ(sample.stepCompleted, 1);
  EXPECT_NEAR(sample.initial.value, 10.0, 1e-9);
  EXPECT_FALSE(app->IsSpillTimerRunning());
}

}  // namespace
}  // namespace DifferentialTest
