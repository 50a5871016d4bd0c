// The capture modes on synthetic weights: what each sequence of weights and key
// requests tells the screens (events 22, 130, 131), the host (key reports) and the
// application (sampling time-out), and what it captures; the approval rule; the
// manager's mode changes.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "BusinessFixture.h"
#include "CaptureBench.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace CaptureTest {
namespace {
using namespace BalanceBusiness;
using Lines = std::vector<std::string>;

// The first three kinds feed the step's net weight; the last three call the manager and ignore
// net, which is why their steps carry 0. kOver feeds an unstable weight with 2 as the third
// argument of Feed, which is what sets it apart from kMoving.
enum Kind { kMoving, kStable, kOver, kPrint, kAdd, kCancel };
// One row of a sequence. told is the full list of lines expected since the previous step, so an
// empty list demands silence, and captures is a running total rather than the increase made by
// this step.
struct Step {
  Kind kind;
  double net;
  Lines told;
  uint32_t captures;  // in all, after the step
};
struct Sequence {
  // Becomes the suffix of the test's name through the lambda at the end of the instantiation, so
  // GoogleTest needs it unique in the table and made of letters, digits and underscores.
  const char* name;
  APP_CaptureMode_E mode;
  std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it a
// failing case would be shown as a dump of the struct's bytes instead of its name.
void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

class Capture : public CaptureBench, public testing::WithParamInterface<Sequence> {};

// Plays one sequence against a single capture object, fetched once after the mode is set. State
// carries over from step to step, so a row can be understood only together with the rows above it.
TEST_P(Capture, TellsAndCapturesAsTheModeSays) {
  const Sequence& sequence = GetParam();
  capture()->initializeCaptureMode(sequence.mode);
  auto object = capture()->GetCaptureObject();
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->GetMode(), sequence.mode);
  (void)Told();
  int index = 0;
  for (const Step& step : sequence.steps) {
    switch (step.kind) {
      case kMoving:
        Feed(step.net, false);
        break;
      case kStable:
        Feed(step.net, true);
        break;
      case kOver:
        Feed(step.net, false, 2);
        break;
      case kPrint:
        capture()->startCapture();
        break;
      case kAdd:
        capture()->addSampling();
        break;
      case kCancel:
        capture()->cancelCapture();
        break;
    }
    // The comparison is exact and in order, so an additional line fails as surely as an absent
    // one. EXPECT lets the sequence run on after a mismatch; the first step reported is the one to
    // look at, since later ones may just follow from it.
    EXPECT_EQ(Told(), step.told) << "step " << index;
    EXPECT_EQ(object->GetCaptureCount(), step.captures) << "step " << index;
    ++index;
  }
}

const Lines kNothing{};
// What the automatic modes tell when they arm, whether by a changed load or by the print key. The
// stable and immediate modes answer the key with "report 0" alone, so their rows spell out their
// own lists.
const Lines kArming{"report 0", "event 130"};
const Lines kCaptured{"event 131"};

// Traced for the first sequence: a moving 100 arms, 100.5 changes nothing, the stable 100 captures
// (count 1) and its repeat is silent. Unloading to 0 arms again, but stable 0 and 0.2 leave the
// count at 1, where the mode with zero captures the 0 as its second. Out of range, the automatic
// mode captures once and needs a weight in range before the next capture, while the stable mode
// captures once and ends the request with the time-out lines. Cancelling reports 2, preceded by
// event 131 except in the immediate mode.
INSTANTIATE_TEST_SUITE_P(Sequences, Capture,
                         testing::Values(Sequence{"AutoLoadSettlesAndEmptyPanIsLeftOut",
                                                  APP_CAPTURE_MODE_AUTO_STABLE,
                                                  {{kMoving, 100, kArming, 0},
                                                   {kMoving, 100.5, kNothing, 0},
                                                   {kStable, 100, kCaptured, 1},
                                                   {kStable, 100, kNothing, 1},
                                                   {kMoving, 0, kArming, 1},
                                                   {kStable, 0, kNothing, 1},
                                                   {kStable, 0.2, kNothing, 1}}},
                                         Sequence{"AutoWithZeroCapturesTheEmptyPan",
                                                  APP_CAPTURE_MODE_AUTO_STABLE_WITH_ZERO,
                                                  {{kMoving, 100, kArming, 0},
                                                   {kStable, 100, kCaptured, 1},
                                                   {kMoving, 0, kArming, 1},
                                                   {kStable, 0, kCaptured, 2}}},
                                         Sequence{"AutoOverloadCapturesOnceUntilBackInRange",
                                                  APP_CAPTURE_MODE_AUTO_STABLE,
                                                  {{kMoving, 100, kArming, 0},
                                                   {kOver, 250, kCaptured, 1},
                                                   {kOver, 260, kNothing, 1},
                                                   {kOver, 250, kNothing, 1},
                                                   {kMoving, 100, kNothing, 1},
                                                   {kStable, 100, kCaptured, 2},
                                                   {kOver, 250, kCaptured, 3}}},
                                         Sequence{"AutoPrintArmsAndCancelDisarms",
                                                  APP_CAPTURE_MODE_AUTO_STABLE,
                                                  {{kStable, 0, kNothing, 0},
                                                   {kPrint, 0, kArming, 0},
                                                   {kStable, 0, kNothing, 0},
                                                   {kStable, 0, kNothing, 0},
                                                   {kPrint, 0, kArming, 0},
                                                   {kCancel, 0, {"event 131", "report 2"}, 0},
                                                   {kStable, 0, kNothing, 0},
                                                   {kAdd, 0, kNothing, 0},
                                                   {kStable, 50, kCaptured, 1}}},
                                         Sequence{"StableCapturesTheNextStableWeightOnce",
                                                  APP_CAPTURE_MODE_STABLE,
                                                  {{kStable, 20, kNothing, 0},
                                                   {kPrint, 0, {"report 0"}, 0},
                                                   {kMoving, 100, kNothing, 0},
                                                   {kStable, 100, kNothing, 1},
                                                   {kStable, 120, kNothing, 1},
                                                   {kAdd, 0, kNothing, 1},
                                                   {kStable, 130, kNothing, 2},
                                                   {kPrint, 0, {"report 0"}, 2},
                                                   {kCancel, 0, {"event 131", "report 2"}, 2},
                                                   {kStable, 140, kNothing, 2}}},
                                         Sequence{"StableOutOfRangeWhileArmedCapturesAndEndsTheSampling",
                                                  APP_CAPTURE_MODE_STABLE,
                                                  {{kOver, 250, kNothing, 0},
                                                   {kPrint, 0, {"report 0"}, 0},
                                                   {kOver, 250, {"timeout", "event 22"}, 1},
                                                   {kOver, 250, kNothing, 1},
                                                   {kStable, 100, kNothing, 1}}},
                                         Sequence{"ImmediateTakesTheLastWeight",
                                                  APP_CAPTURE_MODE_IMMEDIATE,
                                                  {{kMoving, 50, kNothing, 0},
                                                   {kPrint, 0, {"report 0"}, 1},
                                                   {kStable, 60, kNothing, 1},
                                                   {kPrint, 0, {"report 0"}, 2},
                                                   {kCancel, 0, {"report 2"}, 2}}}),
                         [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

TEST_F(CaptureBench, CapturedRecordsAreTheWeightsGiven) {
  capture()->initializeCaptureMode(APP_CAPTURE_MODE_AUTO_STABLE);
  auto object = capture()->GetCaptureObject();
  Feed(100, false);
  // The settled weight differs from the 100 that armed the mode, so the record shows which of the
  // two was kept: the one that ended the arming.
  Feed(100.25, true);
  EXPECT_DOUBLE_EQ(object->GetCapturedWeight().netWeight, 100.25);
  capture()->initializeCaptureMode(APP_CAPTURE_MODE_IMMEDIATE);
  // A mode change creates another object, so the pointer has to be fetched again; the old one
  // would still hold 100.25.
  object = capture()->GetCaptureObject();
  Feed(42.5, false);
  capture()->startCapture();
  EXPECT_DOUBLE_EQ(object->GetCapturedWeight().netWeight, 42.5);
}

TEST_F(CaptureBench, StableModeWithAWeightThatNeverSettlesTimesOutOnce) {
  SetRequestTimeout(1);
  capture()->initializeCaptureMode(APP_CAPTURE_MODE_STABLE);
  auto object = capture()->GetCaptureObject();
  capture()->startCapture();
  bool timedOut = false;
  // Waits at most 100 times 100 ms, about 10 s, and leaves the loop once event 22 has been
  // noticed. The weights keep coming as unstable ones throughout, so nothing but the timer can end
  // the arming.
  for (int i = 0; i < 100 && !timedOut; ++i) {
    Feed(100 + i * 0.1, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    timedOut = m_notices.Count("OnBalanceEvent 22") > 0;
  }
  ASSERT_TRUE(timedOut) << "no time-out within 10 s";
  EXPECT_EQ(Told(), (Lines{"report 0", "timeout", "event 22", "report 2"}));
  Feed(100, true);
  EXPECT_EQ(object->GetCaptureCount(), 0u) << "the time-out ended the arming";
  // One expiry per arming: nothing more comes.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(Told(), Lines{});
}

TEST_F(CaptureBench, TheApplicationMayDropOrChangeTheModeInsideItsTimeOut) {
  SetRequestTimeout(1);
  for (const auto next : {APP_CAPTURE_MODE_NONE, APP_CAPTURE_MODE_AUTO_STABLE}) {
    capture()->initializeCaptureMode(APP_CAPTURE_MODE_STABLE);
    // A weak pointer, because the test asks whether the object goes away; a shared pointer held
    // here would keep it alive and expired() could not become true.
    std::weak_ptr<PUB_SampleCaptureManualAll_C> object = capture()->GetCaptureObject();
    // The callback runs inside the object's own time-out, so the manager lets go of the object
    // while one of its methods is still on the stack. next is captured by value and stays valid
    // whichever thread makes the call.
    TimeoutApplication::SetOnTimeout([next] {
      if (next == APP_CAPTURE_MODE_NONE) {
        PUB_CaptureManage_C::Instance()->releaseCaptureMode();
      } else {
        PUB_CaptureManage_C::Instance()->initializeCaptureMode(next);
      }
    });
    capture()->startCapture();
    const bool gone = BusinessTest::Eventually([&] { return object.expired(); });
    // Removed before the assertion below, which leaves the test when it fails and would otherwise
    // leave the callback set.
    TimeoutApplication::SetOnTimeout(nullptr);
    ASSERT_TRUE(gone) << "the object outlived its release";
    // Event 22 and report 2 still follow although the application has released or replaced the
    // mode during "timeout": the time-out that has begun is told to its end.
    EXPECT_EQ(Told(), (Lines{"report 0", "timeout", "event 22", "report 2"}));
    EXPECT_EQ(capture()->GetCaptureMode(), next);
  }
}

// With modes 8 and 2 a weight of minus half a base resolution or lower is refused: -0.5 is
// refused, -0.4 is captured. Positive weights pass, and modes 0 and 3 capture even -1.0.
TEST_F(CaptureBench, ApprovedBalanceRefusesNegativeWeightsFromHalfABaseResolution) {
  const double base = PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  // The cases are multiples of this value. With 0 all of them would feed a weight of 0 and the
  // sign would no longer matter.
  ASSERT_GT(base, 0);
  const struct {
    int lftMode;
    double resolutions;
    bool captured;
  } cases[] = {{8, -1.0, false}, {8, -0.5, false}, {8, -0.4, true}, {2, -3.0, false},
               {8, 1.0, true},   {0, -1.0, true},  {3, -1.0, true}};
  capture()->initializeCaptureMode(APP_CAPTURE_MODE_IMMEDIATE);
  auto object = capture()->GetCaptureObject();
  for (const auto& c : cases) {
    SetLftMode(c.lftMode);
    Feed(c.resolutions * base, true);
    // One object serves all the cases and its count keeps growing, so the difference across
    // startCapture is checked: 1 when captured, 0 when refused.
    const uint32_t before = object->GetCaptureCount();
    const std::string log = BusinessTest::Captured([&] { capture()->startCapture(); });
    EXPECT_EQ(object->GetCaptureCount() - before, c.captured ? 1u : 0u) << c.lftMode << " " << c.resolutions;
    EXPECT_EQ(log.find("Approval balance don't allow to publish out negative weight") != std::string::npos, !c.captured)
        << log;
    EXPECT_EQ(Told(), Lines{"report 0"}) << "the report follows either way";
  }
  SetLftMode(0);
}

TEST_F(CaptureBench, TheSameModeAgainIsIgnored) {
  capture()->initializeCaptureMode(APP_CAPTURE_MODE_AUTO_STABLE);
  const auto first = capture()->GetCaptureObject();
  const std::string log =
      BusinessTest::Captured([&] { capture()->initializeCaptureMode(APP_CAPTURE_MODE_AUTO_STABLE); });
  EXPECT_NE(log.find("same capture mode 2, ignore it."), std::string::npos) << log;
  // The very same object must remain: asking for the running mode neither releases nor recreates
  // it.
  EXPECT_EQ(capture()->GetCaptureObject(), first);
  EXPECT_EQ(capture()->GetCaptureMode(), APP_CAPTURE_MODE_AUTO_STABLE);
}

TEST_F(CaptureBench, ModesWithoutACaptureObjectOnlyLog) {
  for (const uint32_t mode : {4u, 9u}) {
    // Each pass starts from a working mode, so that the unknown one has an object to release. That
    // release is what the second log check looks for, in the spelling the log uses.
    capture()->initializeCaptureMode(APP_CAPTURE_MODE_STABLE);
    std::string log =
        BusinessTest::Captured([&] { capture()->initializeCaptureMode(static_cast<APP_CaptureMode_E>(mode)); });
    EXPECT_NE(log.find("Error: unknow capture mode " + std::to_string(mode)), std::string::npos) << log;
    EXPECT_NE(log.find("realse capture manual stable"), std::string::npos) << log;
    EXPECT_EQ(capture()->GetCaptureObject(), nullptr);
    EXPECT_EQ(capture()->GetCaptureMode(), APP_CAPTURE_MODE_NONE);
    (void)Told();
    log = BusinessTest::Captured([&] {
      capture()->startCapture();
      capture()->addSampling();
      capture()->cancelCapture();
      capture()->DisableSendSingleWeight();
    });
    size_t count = 0;
    // Counts the occurrences by searching again one character after the last hit. Four calls were
    // made without a capture object, and each must log the error once, with 5 as the current mode.
    for (size_t at = log.find("Error: unknow capture mode 5"); at != std::string::npos;
         at = log.find("Error: unknow capture mode 5", at + 1))
      ++count;
    EXPECT_EQ(count, 4u) << log;
    Feed(100, false);
    Feed(100, true);
    EXPECT_EQ(Told(), Lines{});
  }
}

TEST_F(CaptureBench, AModeChangeReleasesTheArmedStableObject) {
  SetRequestTimeout(1);
  capture()->initializeCaptureMode(APP_CAPTURE_MODE_STABLE);
  // The cast gives access to IsArmed, and the shared pointer keeps the object alive after the
  // manager has released it, so its state can still be looked at.
  auto stable = std::dynamic_pointer_cast<PUB_SampleCaptureManualStable_C>(capture()->GetCaptureObject());
  ASSERT_NE(stable, nullptr);
  capture()->startCapture();
  // Without this the IsArmed check after the mode change would also pass for an object that had
  // not been armed at all.
  ASSERT_TRUE(stable->IsArmed());
  const std::string log =
      BusinessTest::Captured([&] { capture()->initializeCaptureMode(APP_CAPTURE_MODE_AUTO_STABLE); });
  EXPECT_NE(log.find("realse capture manual stable"), std::string::npos) << log;
  EXPECT_FALSE(stable->IsArmed());
  auto automatic = capture()->GetCaptureObject();
  ASSERT_NE(automatic, stable);
  (void)Told();
  Feed(100, true);
  EXPECT_EQ(stable->GetCaptureCount(), 0u) << "the old object no longer sees weights";
  EXPECT_EQ(automatic->GetCaptureCount(), 1u);
  // The old timer never fires; the old object stays quiet after its time-out.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  // The single line comes from the automatic object's capture of the stable 100. A surviving timer
  // of the stable object would have added "timeout" and event 22 during the 1.5 s wait.
  EXPECT_EQ(Told(), Lines{"event 131"});
  stable->On_Printing();
  EXPECT_FALSE(stable->IsArmed()) << "a released object takes no requests";
}

TEST_F(CaptureBench, SingleWeightFlagGoesToTheObjectOfTheMode) {
  capture()->initializeCaptureMode(APP_CAPTURE_MODE_IMMEDIATE);
  auto object = capture()->GetCaptureObject();
  capture()->EnableSendSingleWeight(APP_CAPTURE_MODE_IMMEDIATE);
  EXPECT_TRUE(object->GetActiveFlag());
  // Naming a mode other than the running one is refused with the error log, here with 0 as the
  // number of the stable mode. DisableSendSingleWeight takes no mode and acts on the current
  // object.
  const std::string log = BusinessTest::Captured([&] { capture()->EnableSendSingleWeight(APP_CAPTURE_MODE_STABLE); });
  EXPECT_NE(log.find("Error: unknow capture mode 0"), std::string::npos) << log;
  capture()->DisableSendSingleWeight();
  EXPECT_FALSE(object->GetActiveFlag());
  // Set once more, so that Init has a flag to clear.
  capture()->EnableSendSingleWeight(APP_CAPTURE_MODE_IMMEDIATE);
  object->Init();
  EXPECT_FALSE(object->GetActiveFlag()) << "Init clears it";
}

}  // namespace
}  // namespace CaptureTest
