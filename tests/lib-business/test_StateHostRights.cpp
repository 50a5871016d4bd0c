// The rights word of each system state as a host sees it.

#include "HostLine.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {

using HostRights = HostLine;

TEST_F(HostRights, NothingIsAnsweredBeforeTheFirstChange) {
  // Silence can only be shown by waiting, so each request gets half a second before it counts as
  // unanswered.
  EXPECT_EQ(ask("K 1", std::chrono::milliseconds(500)), "<none>");
  EXPECT_EQ(ask("SI", std::chrono::milliseconds(500)), "<none>");
  EXPECT_TRUE(m_commands.calls().empty());
}

TEST_F(HostRights, StandbyTakesOnlyTheResetAndKeyGroup) {
  ASSERT_TRUE(change(SYS_STATE_STANDBY));
  EXPECT_EQ(ask("K 1"), "K A");
  EXPECT_EQ(ask("SI"), "ES");
  EXPECT_EQ(ask("Z"), "ES");
  EXPECT_EQ(ask("ZI"), "ES");
}

TEST_F(HostRights, ImmediateZeroFollowsApprovalAndMode) {
  Approve();
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  EXPECT_EQ(ask("ZI"), "ES");
  EXPECT_EQ(ask("SI"), "SI A");
  EXPECT_EQ(ask("Z"), "Z A");
  EXPECT_EQ(ask("K 1"), "K A");
  SetMode(1);
  // The state is entered again after SetMode, and the expected reply to ZI turns from ES to ZI A.
  // Approval was there both times, so the mode makes the difference.
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  EXPECT_EQ(ask("ZI"), "ZI A");
  ASSERT_TRUE(change(SYS_STATE_ERROR));
  EXPECT_EQ(ask("ZI"), "ZI A");
  EXPECT_EQ(ask("SI"), "ES");  // no weight replies in Error
}

}  // namespace
