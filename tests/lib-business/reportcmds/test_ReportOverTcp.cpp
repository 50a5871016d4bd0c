// I27 over a TCP host channel against the weighing-module simulator: a group right
// changed through the user-data store reaches the host as one whole row.

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "KvelSystem.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"

namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

class ReportOverTcp : public kvel_test::KvelSystem {
 protected:
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    History()->Init();
  }
  void TearDown() override {
    SYS_CurrentUser_C::SetCurrentUserName("");
    History()->Release();
    KvelSystem::TearDown();
  }
  static UTL_HistoryMngr_C* History() { return UTL_HistoryMngr_C::Instance(); }
  static uint16_t Entries() {
    CFG_HistoryNumberData_ST info{};
    (void)History()->GetHistoryInfo(CFG_HISTORY_ACTIVITY, info);
    return info.count;
  }
  // The business side of this system runs no message thread: the store's writes wait
  // until a flush writes them, and the writer logs after the write.
  static void WriteWaiting() { (void)SYS_BalanceExecute_C::Instance()->Flush(); }
  static bool WaitForEntries(uint16_t count) {
    for (int i = 0; i < 500 && Entries() < count; ++i) std::this_thread::sleep_for(20ms);
    return Entries() >= count;
  }
};

TEST_F(ReportOverTcp, AGroupRightChangeIsOneRow) {
  EXPECT_EQ(client.Command("I27"), Lines{"I27 A"});
  ASSERT_EQ(History()->StoreResetBalanceLog(), 1);  // a kind without rows
  EXPECT_EQ(client.Command("I27"), Lines{"I27 A"});

  CFG_UserGroupList_ST groups{};
  (void)UTL_DataOwner_C::Instance()->GetUserDataAs(60221, groups);  // the factory list on a first read
  ASSERT_EQ(groups.check, SYS_MemStorageMngr_C::kUserListCheck);
  const bool wasOn = groups.groups[0].rights[2] != 0;
  groups.groups[0].rights[2] = 0;
  const uint16_t stored = Entries();
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(60221, groups));
  WriteWaiting();
  if (wasOn) {
    ASSERT_TRUE(WaitForEntries(stored + 1));
  }  // switching it off is a change too
  const size_t before = client.Command("I27").size();
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  groups.groups[0].rights[2] = 1;
  const uint16_t beforeChange = Entries();
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(60221, groups));
  WriteWaiting();
  ASSERT_TRUE(WaitForEntries(beforeChange + 1));

  // The newest entry comes first.
  const Lines lines = client.Command("I27 1");
  ASSERT_EQ(lines.size(), 1u);
  const std::regex row(R"(I27 A 1 \d\d \d\d \d{4} \d\d \d\d "Anna" "Group 1" "Run tests" "Inactive" "Active")");
  EXPECT_TRUE(std::regex_match(lines[0], row)) << lines[0];
  EXPECT_EQ(client.Command("I27").size(), before + 1);
  EXPECT_EQ(client.Command("I27 0"), Lines{"I27 L"});
  EXPECT_EQ(client.Command("I27 70000"), Lines{"I27 L"});
  EXPECT_EQ(client.Command("I27 65535"), Lines{"I27 A"});
}

}  // namespace
