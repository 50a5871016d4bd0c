// Differential weighing with a tare container, on a bench whose module takes every tare
// request (the test plays its state words and weights): the container placed is tared
// on its own and stored with the sample; after a power cycle continuing sets the tare on
// the module again, and weights are held back until they carry it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BindingsSupport.h"
#include "DifferentialBench.h"
#include "qz-rpc/srv/RPC_Setup.h"

namespace DifferentialTest {
namespace {
using namespace BalanceBusiness;

class DifferentialContainer : public DifferentialBench {
 protected:
  void SetUp() override {
    DifferentialBench::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlatformCore::RPCSetup::Instance()->Init(module.TakeTerminalPort()));
    module.SetHandler(kStartTare, [](const bindings_test::data::DataI& request) {
      return bindings_test::Reply(request, bindings_test::Args(static_cast<PlatformCore::OperateResult>(0)));
    });
  }
  void TearDown() override {
    DifferentialBench::TearDown();
    PlatformCore::RPCSetup::Instance()->Uninit();
  }
  // The module tares: its weights carry the container's weight as their tare.
  static void ModuleTares(double container) {
    Word(2, 2);
    Feed(0, true, 5, container);
    Word(4, 1);
    Word(2, 1);
  }
  bool Called(const std::string& call) {
    const auto calls = m_notices.Calls(call);
    return !calls.empty();
  }
  static constexpr unsigned char kStartTare = 2;
  bindings_test::FakeModule module;
};

TEST_F(DifferentialContainer, TheContainerIsTaredAndStoredWithItsSample) {
  Configure({.mode = 1, .samples = 2, .backWeighings = 1, .container = true});
  Feed(0);
  Start();
  Event(13);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE_CONTAINER);
  Feed(20);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_TARING) << "placing the container tares it";
  ModuleTares(20);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_TARE_STORED);
  Feed(0, true, 5, 20);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE);
  auto sample = Sample(1);
  EXPECT_EQ(sample.containerTare, 1);
  EXPECT_EQ(sample.presetTare, 0);
  EXPECT_NEAR(sample.containerTareWeight.tareWeight, 20, 1e-9);
  EXPECT_STREQ(sample.tareText, "20.00 g");
  EXPECT_EQ(app->GetStateData().containerTare, 1);
  Feed(10, true, 5, 20);
  Event(27);
  Feed(10, true, 5, 20);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE);
  EXPECT_STREQ(Sample(1).initial.text, "10.00 g") << "the net in the container";
  EXPECT_EQ(Sample(1).progress, 1);
}

TEST_F(DifferentialContainer, ContinuingSetsTheTareAgainAndHoldsWeightsBackUntilTheyCarryIt) {
  struct Case {
    bool preset;
    std::string call;
  } cases[] = {{false, "SetTareValue 20"}, {true, "SetPresetTareValue 1 15"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    const double tare = c.preset ? 15 : 20;
    Configure({.mode = 1, .samples = 2, .backWeighings = 1, .container = !c.preset});
    Feed(0);
    Start();
    Event(13);
    if (c.preset) {
      FeedPreset(10, tare);  // taken over as the sample's tare
    } else {
      Feed(tare);
      ModuleTares(tare);
      Feed(10, true, 5, tare);
    }
    Feed(10, true, 5, tare);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_ON);
    Event(27);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_INITIAL_CAPTURED);
    Event(35);
    ASSERT_EQ(Now(), APP_DIFFERENTIAL_PAUSED);
    Restart();
    ASSERT_EQ(Now(), APP_DIFFERENTIAL_PAUSED);
    m_notices.Clear();
    Feed(10 + tare);  // the module lost its tare meanwhile
    Event(36);
    EXPECT_TRUE(Called(c.call));
    ASSERT_EQ(Now(), APP_DIFFERENTIAL_RUNNING);
    Feed(0);
    Feed(10 + tare);
    EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_INITIAL_CAPTURED) << "no weight judged before the tare is back";
    Feed(10, true, 5, tare);
    EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE) << "the first weight with the tare goes on";
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

}  // namespace
}  // namespace DifferentialTest
