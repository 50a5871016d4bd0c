#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "Hold.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/utils/UTL_DataOwner.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {

SYS_BalanceExecute_C* Thread() { return SYS_BalanceExecute_C::Instance(); }

uint32_t Packed(uint32_t high, uint32_t low) { return (high << 16) | low; }

struct MessageCase {
  const char* name;
  int running;  // -1: none
  uint32_t type;
  uint32_t param;
  std::vector<std::string> calls;
  const char* logged;     // a line the handling logs, or nullptr
  const char* notLogged;  // a text it must not log, or nullptr
};

class BalanceExecute : public BusinessFixture {};

}  // namespace

TEST_F(BalanceExecute, EachMessageTypeReachesItsHandler) {
  const MessageCase cases[] = {
      {"key for another application", 11, 0, Packed(0, 13), {}, nullptr, "KeyPressExcute"},
      {"key without application", -1, 0, Packed(0, 13), {}, nullptr, "ret false"},
      {"key for the running one", 11, 0, Packed(11, 13), {"event 13"}, "KeyPressExcute, value = 13", nullptr},
      {"item not in the store", -1, 1, 61604, {}, "ret false", nullptr},
      {"array item without slots", -1, 2, Packed(60033, 0), {}, "get error", nullptr},
      {"array entry", -1, 2, Packed(60032, 1), {}, "paramId 60032  seqno 1", "ret false"},
      {"activate", -1, 3, Packed(7, 2), {"ActivateApplication 7 2"}, nullptr, nullptr},
      {"results of back weighing", 26, 4, 26, {"PrintResults"}, nullptr, "ret false"},
      {"results of the triggered adjustment", 0, 4, 33, {"printResult"}, nullptr, nullptr},
      {"results of another application", 11, 4, 0, {}, "PublishResult, apptype = 11", nullptr},
      {"results of an application without printout", 2, 4, 2, {}, "ret false", nullptr},
      {"settings of basic weighing", 0, 5, 0, {"PublishSettingData 3"}, nullptr, nullptr},
      {"settings of internal adjustment", 41, 5, 41, {"PublishSettingData 18"}, nullptr, nullptr},
      {"settings of another application", 0, 5, 11, {}, "ret false", nullptr},
      {"main settings", -1, 6, 0, {"PublishSettingData 1"}, nullptr, nullptr},
      {"activity log", -1, 7, 4, {"PublishHistoryData 51 filter 0"}, nullptr, nullptr},
      {"service history", -1, 7, 2, {"PublishHistoryData 52 filter 0"}, nullptr, nullptr},
      {"adjustment history", -1, 7, 1, {"PublishHistoryData 50 filter 0"}, nullptr, nullptr},
      {"no such history", -1, 7, 5, {}, "ret false", nullptr},
      {"intermediate of back weighing", 26, 8, 26, {"PrintInterMediate"}, nullptr, nullptr},
      {"intermediate of basic weighing", 0, 8, 0, {}, nullptr, "ret false"},
      {"intermediate of another application", 0, 8, 26, {}, "PublishInterMediate, apptype = 0", nullptr},
      {"user management", -1, 9, 0, {"PublishSettingData 54"}, nullptr, nullptr},
      {"unknown type", 0, 10, 0, {}, nullptr, "ret false"},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_standIns.runningType.store(c.running);
    m_standIns.ClearCalls();
    const std::string log = Captured([&] {
      ASSERT_TRUE(Thread()->PushMessgeQueue(c.type, c.param));
      ASSERT_TRUE(Thread()->Flush());
    });
    EXPECT_EQ(m_standIns.Calls(), c.calls);
    if (c.logged != nullptr) {
      EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
    if (c.notLogged != nullptr) {
      EXPECT_EQ(log.find(c.notLogged), std::string::npos) << log;
    }
  }
}

TEST_F(BalanceExecute, TheHistoryFilterOfTheStoreIsPassedOn) {
  CFG_HistoryFilter_ST filter;
  filter.kind = 1;
  UTL_DataOwner_C::Instance()->UpdateHistoryFilterInfo(filter);
  ASSERT_TRUE(Thread()->PushMessgeQueue(7, 0));
  ASSERT_TRUE(Thread()->Flush());
  EXPECT_EQ(m_standIns.Calls(), std::vector<std::string>{"PublishHistoryData 49 filter 1"});
}

TEST_F(BalanceExecute, AFullQueueRefusesTheNewestAndKeepsTheOthersInOrder) {
  {
    Hold hold(m_standIns);
    for (uint32_t i = 0; i < SYS_BalanceExecute_C::kQueueCapacity; ++i)
      ASSERT_TRUE(Thread()->PushMessgeQueue(0, Packed(0, i))) << i;
    EXPECT_FALSE(Thread()->PushMessgeQueue(0, Packed(0, 600)));
    EXPECT_EQ(Thread()->GetLostMessageCount(), 1u);
    EXPECT_EQ(Thread()->GetMessgeQueueSize(), 500u);
  }
  ASSERT_TRUE(Thread()->Flush());
  const std::vector<std::string> calls = m_standIns.Calls();
  ASSERT_EQ(calls.size(), 501u);
  EXPECT_EQ(calls[0], "event 9999");
  for (uint32_t i = 0; i < 500; ++i) EXPECT_EQ(calls[i + 1], "event " + std::to_string(i));
}

TEST_F(BalanceExecute, AFlushWaitsForAFullQueueToDrain) {
  {
    Hold hold(m_standIns);
    for (uint32_t i = 0; i < SYS_BalanceExecute_C::kQueueCapacity; ++i) ASSERT_TRUE(Thread()->PushMessgeQueue(0, i));
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      hold.Release();
    });
    EXPECT_TRUE(Thread()->Flush());
    release.join();
  }
  EXPECT_EQ(Thread()->GetMessgeQueueSize(), 0u);
  EXPECT_EQ(m_standIns.Calls().size(), 501u);
}

TEST_F(BalanceExecute, StoppingWakesTheWaitingThreadAndRefusesLaterMessages) {
  Thread()->Uninit();
  EXPECT_FALSE(Thread()->PushMessgeQueue(6, 0));
  EXPECT_FALSE(Thread()->Flush(100));
  Thread()->Init();
  EXPECT_TRUE(Thread()->PushMessgeQueue(6, 0));
  EXPECT_TRUE(Thread()->Flush());
  EXPECT_EQ(m_standIns.Calls(), std::vector<std::string>{"PublishSettingData 1"});
}

TEST_F(BalanceExecute, TheThreadRecordsLevelThree) {
  ASSERT_TRUE(Thread()->Flush());  // the thread is past its start
  ASSERT_NE(Thread()->GetThread(), nullptr);
  EXPECT_EQ(Thread()->GetThread()->GetPriority(), PlatformCore::THREAD_PRIORITY_3);
}
