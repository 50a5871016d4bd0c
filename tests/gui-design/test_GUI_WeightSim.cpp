// Against the weighing-module simulator: an application activated by business message
// 3 hands the module's live weights to the weight notifier, and the GUI thread receives
// 1101 for each of them with a record whose checksum verifies and that follows a
// change of the load.

#include <gtest/gtest.h>

#include <cmath>

#include "WeightSimFixture.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_BalanceExecute.h"

namespace {
using namespace BalanceBusiness;
using GuiTest::WeightSim;
using seriallink_test::SimProcess;

TEST_F(WeightSim, TheGuiThreadReceivesEachWeightAfterALoadChangeWithARecordThatVerifies) {
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
  // The application-switch observer is the GUI's model now, so the switch shows as the first weight.
  ASSERT_TRUE(WaitForCode([](const APP_WeighingInfo_ST&) { return true; })) << "no 1101 for the empty pan";
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_load", "\"grams\": 100, \"settle_ms\": 0")));
  EXPECT_TRUE(WaitForCode([](const APP_WeighingInfo_ST& r) { return std::abs(r.platformValue1 - 100) < 0.02; }))
      << "no 1101 for the 100 g load";
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_load", "\"grams\": 250, \"settle_ms\": 0")));
  EXPECT_TRUE(WaitForCode([](const APP_WeighingInfo_ST& r) { return std::abs(r.platformValue1 - 250) < 0.02; }))
      << "no 1101 for the 250 g load";
  size_t verified = 0;
  for (const auto& record : codes.records) {
    EXPECT_TRUE(APP_WeighingInfo_Verify(record)) << record.mainValue;
    ++verified;
  }
  EXPECT_GE(verified, 3u);
}

}  // namespace
