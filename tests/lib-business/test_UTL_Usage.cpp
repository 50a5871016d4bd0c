/*
 * Exercises the singleton behind U(), which keeps day counters per application, a list of logged
 * users, a mask of used units and a last-service record. The fixture pins the clock to a chosen
 * day, so a test decides when a new day begins, and wraps each test in Init and Release. Tests
 * feed the Collect methods and read back through the matching getters. Two take a longer way: one
 * plants a damaged record in storage, the other changes settings and waits for the message thread.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BusinessFixture.h"
#include "HistoryFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Usage.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {

class Usage : public BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    SetDay(17);
    U()->Init();
  }
  void TearDown() override {
    U()->Release();
    // The singleton and the clock source outlive a test, so callbacks left in place would still
    // answer in the next one.
    U()->SetModuleReader({});
    SYS_ClockSource_C::SetSource({});
    BusinessFixture::TearDown();
  }
  static void SetDay(uint8_t day) {
    // The day is captured by value because the lambda is called long after SetDay has returned.
    SYS_ClockSource_C::SetSource([day] { return ClockOf(2026, 12, day); });
  }
  static UTL_Usage_C* U() { return UTL_Usage_C::Instance(); }
};

TEST_F(Usage, CountsTheDaysAnApplicationWasUsed) {
  for (int n = 0; n < 3; ++n) U()->CollectApplicationUsage(0);
  EXPECT_EQ(U()->GetApplicationUsageCounter(0), 1u);
  SetDay(18);
  U()->CollectApplicationUsage(0);
  U()->CollectApplicationUsage(0);
  EXPECT_EQ(U()->GetApplicationUsageCounter(0), 2u);
  // Number 27 has no counter: collecting it leaves 0, and resetting it in the next test returns 0.
  U()->CollectApplicationUsage(27);
  EXPECT_EQ(U()->GetApplicationUsageCounter(27), 0u);
}

TEST_F(Usage, ResetClearsOneOrAllCounters) {
  U()->CollectApplicationUsage(0);
  U()->CollectApplicationUsage(5);
  EXPECT_EQ(U()->ResetApplicationUsage(5), 1);
  EXPECT_EQ(U()->GetApplicationUsageCounter(5), 0u);
  EXPECT_EQ(U()->GetApplicationUsageCounter(0), 1u);
  EXPECT_EQ(U()->ResetApplicationUsage(27), 0);
  EXPECT_EQ(U()->ResetApplicationUsage(-2), 0);
  // -1 stands for all counters, while other numbers without a counter, such as -2, are refused
  // with 0.
  EXPECT_EQ(U()->ResetApplicationUsage(-1), 1);
  EXPECT_EQ(U()->GetApplicationUsageCounter(0), 0u);
  // The date went with the counter: the same day counts again.
  U()->CollectApplicationUsage(0);
  EXPECT_EQ(U()->GetApplicationUsageCounter(0), 1u);
}

TEST_F(Usage, LoggedUsersAreCountedOnceAndAtMostAHundred) {
  U()->CollectLoggedUser("Anna");
  U()->CollectLoggedUser("Anna");
  U()->CollectLoggedUser("");
  EXPECT_EQ(U()->GetLoggedUserNumber(), 1u);
  // Anna already holds one place, so 99 of these 120 names fit before the count stops at 100.
  for (int n = 0; n < 120; ++n) U()->CollectLoggedUser("user" + std::to_string(n));
  EXPECT_EQ(U()->GetLoggedUserNumber(), 100u);
  EXPECT_EQ(U()->ResetLoggedUser(), 1);
  EXPECT_EQ(U()->GetLoggedUserNumber(), 0u);
}

TEST_F(Usage, ADamagedLoggedUserCountStaysWithinTheSlots) {
  std::vector<uint8_t> record(43204, 0);
  const uint32_t damaged = 5000;
  // The count sits in the first four bytes of the record; the slots behind it stay zero, that is
  // empty.
  std::memcpy(record.data(), &damaged, 4);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(40126, record.data(), 43204, nullptr), 0);
  EXPECT_EQ(U()->GetLoggedUserNumber(), 100u);
  U()->CollectLoggedUser("Anna");  // an empty slot takes it; the count stays bounded
  EXPECT_EQ(U()->GetLoggedUserNumber(), 100u);
}

TEST_F(Usage, WritersOnSeveralThreadsLoseNothing) {
  auto users = [](int first) {
    for (int n = first; n < first + 40; ++n) U()->CollectLoggedUser("user" + std::to_string(n));
  };
  auto units = [](uint32_t first) {
    for (uint32_t unit = first; unit < 24; unit += 2) U()->CollectUsedUnit(0, unit);
  };
  // The two ranges, 0 to 39 and 40 to 79, share no name, so one lost update would show as a count
  // below 80.
  std::thread a(users, 0);
  std::thread b(users, 40);
  // Odd units are set here and even ones on the test's own thread, all in one mask, so an
  // unguarded read-modify-write could drop bits.
  std::thread c(units, 1);
  units(2);
  a.join();
  b.join();
  c.join();
  EXPECT_EQ(U()->GetLoggedUserNumber(), 80u);
  EXPECT_EQ(U()->GetUsedUnit(), 0xFFFFFEu);  // units 1 to 23
}

TEST_F(Usage, UnitsAreMarkedExceptTheNoneUnit) {
  U()->CollectUsedUnit(0, 25);
  // Unit 3 can be marked, as the next call shows, so it is the first argument 55 that keeps the
  // mask at 0.
  U()->CollectUsedUnit(55, 3);
  EXPECT_EQ(U()->GetUsedUnit(), 0u);
  U()->CollectUsedUnit(0, 3);
  U()->CollectUsedUnit(0, 40);  // beyond the mask
  EXPECT_EQ(U()->GetUsedUnit(), 1u << 3);
  EXPECT_EQ(U()->ResetUsedUnit(), 1);
  EXPECT_EQ(U()->GetUsedUnit(), 0u);
}

TEST_F(Usage, ASettingsChangeMarksItsUnits) {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(61100, *value, len);
  const uint32_t none = 25;
  std::memcpy(value->bytes + 96, &none, 4);
  std::memcpy(value->bytes + 100, &none, 4);
  value->bytes[104] = 1;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61100, value.get()), 1);
  // The units are marked on the message thread, so the mask is read only after the flush.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  EXPECT_EQ(U()->GetUsedUnit(), 0u);
  const uint32_t first = 2;
  const uint32_t second = 7;
  std::memcpy(value->bytes + 96, &first, 4);
  std::memcpy(value->bytes + 100, &second, 4);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61100, value.get()), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  EXPECT_EQ(U()->GetUsedUnit(), (1u << 2) | (1u << 7));
}

TEST_F(Usage, LastServiceSnapshotTakesTheModuleValues) {
  U()->SetModuleReader([](uint16_t parameter, double& value) {
    // The value is set even for 11020, whose read then reports failure; the record must show 0
    // there, not 11020.
    value = parameter == 11019 ? 2.5 : parameter;
    return parameter != 11020;
  });
  EXPECT_EQ(U()->CollectLastServiceUsage(), 1);
  CFG_LastServiceUsage_ST usage{};
  ASSERT_EQ(U()->GetLastServiceUsage(usage), 1);
  EXPECT_EQ(+usage.param11017, 11017u);
  EXPECT_EQ(+usage.param11018, 11018u);
  EXPECT_EQ(+usage.param11019, 2.5);
  EXPECT_EQ(+usage.param11020, 0u);
  usage.param11017 = 1;
  // This reset stores the record it is given instead of clearing it, so 1 is read back.
  EXPECT_EQ(U()->ResetLastServiceUsage(usage), 1);
  ASSERT_EQ(U()->GetLastServiceUsage(usage), 1);
  EXPECT_EQ(+usage.param11017, 1u);
}

}  // namespace
