// The repeatability and eccentricity tests against the weighing-module simulator
// (0.0001 g x 220 g, noise 0) with a TCP host channel: TST4 from a host client, its
// progress and result lines through the communication device manager, and an
// eccentricity run whose centre tare and final tare clearing reach the module.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "BusinessFixture.h"
#include "KvelSystem.h"
#include "RoutineBench.h"
#include "RoutineSim.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/tests/APP_EccentricityTest.h"
#include "balance/applications/tests/APP_RepeatabilityTest.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"

namespace RoutineTest {
namespace {
using namespace std::chrono_literals;

// Runs the tests with the real message paths: loads go to the simulator, weights come back from it
// and TST4 arrives over TCP. The application therefore moves on in its own time, and each step
// waits for a state with Reaches before it changes the load.
class RoutineTestsOverTcp : public kvel_test::KvelSystem {
 protected:
  void BeforeStart() override {
    // 0.0001 g x 220 g, the pan empty from a signal of -1 g to a gross of 1 g, and an
    // internal adjustment (TST4 needs it selectable).
    SimCall("set_params",
            "\"values\": [{\"ident\": 339, \"hex\": \"040000000000008000005c4301000000\"},"
            " {\"ident\": 370, \"hex\": \"000080bf0000803f\"}, {\"ident\": 344, \"hex\": \"0200\"},"
            " {\"ident\": 943, \"hex\": \"00004843\"}]");
    // Without noise the readings equal the loads, so deviation texts can be compared to the last
    // digit.
    SimCall("set_noise", "\"sd\": 0");
  }
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    // The parts come up one after another and TearDown takes them down in the reverse order. The
    // manager and its factories are reset so that no application of an earlier test remains.
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    // Both tests weigh against this 100 g entry.
    StoreWeight(0, Weight{.name = "W100", .nominal = "100.0000"});
  }
  void TearDown() override {
    APP_ApplicationManager_C::Instance()->Reset();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    // Comes after the flush, so queued work is done before its thread is ended.
    SYS_BalanceExecute_C::Instance()->Uninit();
    KvelSystem::TearDown();
  }
  // to_string writes six decimals, 100.0001 as 100.000100, which is enough for steps of 0.0001 g.
  // A settling time of 0 applies the load at once.
  void Load(double grams) { SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0"); }
  // The empty pan, stable, as the applications see it.
  void EmptyPan() {
    Load(0);
    // Waits for a valid, stable weight within half a step of zero, because a start right after the
    // unloading could still meet the previous weight.
    ASSERT_TRUE(BusinessTest::Eventually([] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastWeight();
      return w.status == 5 && w.stable != 0 && std::fabs(w.grossWeight) < 0.00005;
    })) << "no stable empty pan from the module";
  }
  // Null when no application is active or the active one is not a routine test; callers have to
  // check it.
  static std::shared_ptr<APP_RoutineTestBase_C> Running() {
    return std::dynamic_pointer_cast<APP_RoutineTestBase_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
  }
  static bool Reaches(uint32_t state) {
    return BusinessTest::Eventually([state] {
      // Fetched anew at each poll, since the host command activates the test only after the
      // waiting may have begun. The shared pointer keeps it alive during the comparison.
      auto test = Running();
      return test && test->GetState() == state;
    });
  }
  static uint32_t Now() {
    auto test = Running();
    // 0xFFFF means that no routine test is running, and makes this readable in a failure message.
    return test ? test->GetState() : 0xFFFF;
  }
  std::string Next() {
    std::string line;
    return client.Line(line, 20s) ? line : "<none>";
  }
};

TEST_F(RoutineTestsOverTcp, TST4ReportsEachRepetitionAndTheResultToTheHost) {
  EditItem(61115, [](uint8_t* b) {
    // Just the point is set; the number of repetitions comes with the command.
    PutAt(b, 156, Param(Point{.nominal = "100.0000", .warning = "0.0001", .control = "0.0002"}));
  });
  EmptyPan();
  client.Send("TST4 4");
  EXPECT_EQ(Next(), "TST4 B 0");
  ASSERT_TRUE(Reaches(7)) << "state " << Now();
  const double loads[] = {100.0001, 100.0002, 100.0000, 100.0001};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    Load(loads[i]);
    // The load may go only after the measurement is seen. Taken off earlier, the repetition would
    // not be measured.
    ASSERT_TRUE(Reaches(17)) << "state " << Now();
    Load(0);
    // After the fourth weight the test ends and does not return to state 7, so its progress line
    // is read below.
    if (i == 3) break;
    EXPECT_EQ(Next(), "TST4 B " + std::to_string(i + 1));
    ASSERT_TRUE(Reaches(7)) << "state " << Now();
  }
  EXPECT_EQ(Next(), "TST4 B 4");
  const std::string end = Next();
  // The steps 1, 2, 0, 1 give 0.00008 g, as on the bench. The three values with one decimal are
  // not fixed by this test and are matched by form.
  EXPECT_TRUE(std::regex_match(end, std::regex(R"(TST4 A "0\.00008 g" (-?\d+\.\d ){3}\d\d \d\d \d\d)"))) << end;
  ASSERT_TRUE(Reaches(18));
  auto test = std::dynamic_pointer_cast<APP_RepeatabilityTest_C>(Running());
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->GetResult().result, 0);
}

TEST_F(RoutineTestsOverTcp, TheEccentricityTestTaresTheCentreAndClearsTheTareAtTheEnd) {
  EditItem(61114, [](uint8_t* b) {
    PutAt(b, 152, Param(Point{.nominal = "100.0000", .warning = "0.0001", .control = "0.0003"}));
  });
  APP_ApplicationManager_C::Instance()->ActivateApplication(APP_TYPE_ECCENTRICITY_TEST, APP_START_NORMAL);
  auto test = std::dynamic_pointer_cast<APP_EccentricityTest_C>(Running());
  ASSERT_NE(test, nullptr);
  // Marked before the start, so the requests looked for below belong to this run and not to the
  // start-up.
  const long mark = SimMark(sim);
  EmptyPan();
  test->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
  ASSERT_TRUE(Reaches(7)) << "state " << Now();
  Load(100.0001);
  ASSERT_TRUE(Reaches(17)) << "state " << Now();
  EXPECT_TRUE(SimAsked(sim, 2, mark)) << "the centre load was not tared";
  // The next position is current as soon as the centre is measured, while the centre load is still
  // on the pan.
  EXPECT_EQ(test->GetCurrentPoint(), 2);
  // The four positions after the centre. The centre is tared, so each deviation is the difference
  // to the centre load and not to the nominal 100 g.
  for (double difference : {0.0004, -0.0002, 0.0, 0.0003}) {
    SCOPED_TRACE(difference);
    Load(0);
    ASSERT_TRUE(Reaches(7)) << "state " << Now();
    Load(100.0001 + difference);
    ASSERT_TRUE(Reaches(17)) << "state " << Now();
  }
  Load(0);
  ASSERT_TRUE(Reaches(18)) << "state " << Now();
  EXPECT_TRUE(SimAsked(sim, 37, mark)) << "the tare was not cleared";
  const auto result = test->GetResult();
  // The 0.0004 g at the second position is beyond the control limit of 0.0003 g and fails the
  // test, although the later positions are not beyond it.
  EXPECT_EQ(result.result, 2);
  // The centre itself is compared with the nominal weight: 100.0001 against 100.0000 g.
  EXPECT_STREQ(result.positions[0].deviation, "0.0001 g");
  EXPECT_STREQ(result.positions[1].deviation, "0.0004 g");
  EXPECT_STREQ(result.positions[2].deviation, "- 0.0002 g");
  EXPECT_STREQ(result.positions[4].deviation, "0.0003 g");
}

}  // namespace
}  // namespace RoutineTest
