// Standby and the idle watch against the weighing-module simulator: a load of 3 % of
// range 0 on the pan keeps the watch from counting down, and standby tells the module
// that it begins and ends.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "KvelSystem.h"
#include "balance/system/standby/SYS_InactivityWatch.h"
#include "balance/system/standby/SYS_SleepMode.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_WeightMngr_C.h"

namespace {

using kvel_test::KvelSystem;
using namespace std::chrono_literals;
using namespace BalanceBusiness;

class KvelStandby : public KvelSystem {
 protected:
  // The load, and the module's weight following it.
  Utilities::WP_WEIGHT_tWeight Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
      const auto weight = PlatformCore::WP_WeightMngr_C::Instance()->CopyRawWeight();
      if (std::fabs(weight.grossWeight - grams) < 0.005) return weight;
      std::this_thread::sleep_for(20ms);
    }
    ADD_FAILURE() << "the module never weighed " << grams << " g";
    return {};
  }
  // The module's next ChangeStateInfo call after the mark, with its argument bytes.
  std::string NextStateInfo(long since) {
    return sim.Call("wait_for",
                    "\"pattern\": {\"dir\": \"in\", \"intf\": 272, \"proc\": 25}, \"since\": " + std::to_string(since) +
                        ", \"timeout\": 10",
                    20000);
  }
  long Mark() {
    const std::string mark = sim.Call("mark");
    return std::atol(mark.c_str() + mark.find("\"result\": ") + 10);
  }
};

// Below 3 % of range 0 a still load lets the watch count down; at 3 % and above each
// tick reloads it.
TEST_F(KvelStandby, ALoadOfThreePercentOfRangeZeroIsActivity) {
  double limit = 0;
  ASSERT_TRUE(ADP_WeighingParameter_I::GetWtRangeUpperLimit(limit, 0));
  ASSERT_GT(limit, 0);
  SYS_InactivityWatch_C watch([](uint32_t) { return false; });
  watch.SetEnabled(true);
  watch.SetMinutes(1);
  struct Case {
    double share;
    uint32_t counter;
  };
  for (const Case c : {Case{0.025, 59}, Case{0.035, 60}, Case{0.02, 59}}) {
    SCOPED_TRACE(c.share);
    watch.SetLastWeight(Load(limit * c.share));
    watch.Reload();
    ASSERT_FALSE(watch.Tick());
    EXPECT_EQ(watch.GetCounter(), c.counter);
  }
}

// Entering standby and leaving it each reach the module as its state information.
TEST_F(KvelStandby, StandbyTellsTheModuleItBeginsAndEnds) {
  auto* sleep = SYS_SleepMode_C::Instance();
  sleep->Init();
  ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
  const long since = Mark();
  sleep->EnterStandBy(false);
  ASSERT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_STANDBY);
  const std::string entered = NextStateInfo(since);
  ASSERT_TRUE(seriallink_test::SimProcess::Ok(entered)) << entered;
  const long after = std::atol(entered.c_str() + entered.find("\"n\": ") + 5);
  sleep->ExitStandBy();
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_WORKING);
  const std::string left = NextStateInfo(after);
  ASSERT_TRUE(seriallink_test::SimProcess::Ok(left)) << left;
  EXPECT_NE(entered.find("\"type\": 1, \"value\": 1"), std::string::npos) << entered;
  EXPECT_NE(left.find("\"type\": 1, \"value\": 2"), std::string::npos) << left;
  SYS_SleepMode_C::Uninit();
}

}  // namespace
