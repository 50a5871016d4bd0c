// The history read-outs over a TCP host channel against the weighing-module
// simulator, with the XM group open: the lines reach the host whole.

#include <gtest/gtest.h>

#include "AdjustmentRecord.h"
#include "KvelSystem.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace {

using namespace HistoryTest;
using Lines = std::vector<std::string>;

class HistoryOverTcp : public kvel_test::KvelSystem {
 protected:
  uint16_t Rights() const override { return kvel_test::kWorkingRights | 0x008; }  // and the XM group
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    History()->Init();
  }
  void TearDown() override {
    History()->Release();
    KvelSystem::TearDown();
  }
  static BalanceBusiness::UTL_HistoryMngr_C* History() { return BalanceBusiness::UTL_HistoryMngr_C::Instance(); }
};

TEST_F(HistoryOverTcp, GoldenLinesReachTheHost) {
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::GetDefinitionDP(), 2);
  Record test;
  test.u32(0, 0).u32(136, 0);
  ASSERT_EQ(History()->StoreRoutineTestHistory(test.get().routineTest), 1);
  EXPECT_EQ(client.Command("XM0064 0"), Lines{"XM0064 F 36"});
  EXPECT_EQ(client.Count(2), (Lines{"XM0064 G 0 \"U2Vuc2l0aXZpdHkgdGVzdCDigJMgUGFzc2Vk\"",
                                    "XM0064 H c8f36c1cd13fd3a336fb9baeab3d8c48"}));

  ASSERT_EQ(History()->StoreAdjustmentHistory(External().get().adjustment), 1);
  ASSERT_EQ(History()->StoreAdjustmentHistory(Internal().get().adjustment), 1);
  EXPECT_EQ(client.Command("XM0062"), (Lines{kInternal062, kExternal062, "XM0062 A"}));

  // A record whose texts would pass the reply: the line comes shortened, whole.
  Record longTexts = External();
  longTexts.text(132, std::string(89, 'a')).text(365, std::string(88, 'b')).text(454, std::string(109, 'c'));
  ASSERT_EQ(History()->StoreAdjustmentHistory(longTexts.get().adjustment), 1);
  const Lines lines = client.Command("XM0062 1");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 255u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 15), "\" 2024 06 01 \"\"");
  EXPECT_EQ(lines[1], "XM0062 A");
}

}  // namespace
