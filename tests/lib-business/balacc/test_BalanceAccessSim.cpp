// The service-due answer of the balance access against the weighing-module simulator:
// the hours since the last service are the module's operating-time counter now minus
// the one the last-service snapshot took, and the next due date is the stored one;
// the masks of parameters 348 and 372 play no part in it.

#include <gtest/gtest.h>

#include <string>

#include "AppSimFixture.h"
#include "WeighingFixture.h"
#include "balance/utils/UTL_Usage.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace AppTest {
namespace {
using namespace BalanceBusiness;
using BalanceInterface::IMP_BalanceAccess_C;
using BalanceInterface::ServiceDueInfo_ST;

constexpr uint32_t kHour = 3600;

class BalanceAccessSim : public AppSimFixture {
 protected:
  // The module's operating-time counter (parameter 11018), in seconds.
  void OperatingTime(uint32_t seconds) {
    SimCall("set_counter", "\"ident\": 11018, \"value\": " + std::to_string(seconds));
  }
  static ServiceDueInfo_ST Due(bool& answered) {
    ServiceDueInfo_ST info{};
    info.hours = 12345;
    answered = IMP_BalanceAccess_C::Instance()->GetServiceDueInfo(info);
    return info;
  }
};

TEST_F(BalanceAccessSim, ServiceDueHoursCountFromTheLastServiceSnapshot) {
  bool answered = false;
  // Never serviced: no snapshot, no due date; the time counts from 0.
  OperatingTime(3 * kHour + 59);
  ServiceDueInfo_ST info = Due(answered);
  ASSERT_TRUE(answered) << "the module did not answer";
  EXPECT_EQ(info.hours, 3u);
  EXPECT_EQ(info.nextDue.day, 1);
  EXPECT_EQ(info.nextDue.month, 1);
  EXPECT_EQ(info.nextDue.year, 1970);

  // A service is recorded at 500 h (as XM1001 takes the snapshot); the next is due on
  // 17 December 2027; 7 h 59 min later the answer is 7 hours.
  const uint32_t atService = 500 * kHour + 17;
  OperatingTime(atService);
  ASSERT_EQ(UTL_Usage_C::Instance()->CollectLastServiceUsage(), 1);
  const Utilities::SYS_Date_ST due{17, 12, 2027};
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(11002, &due, 4, nullptr), 0);
  OperatingTime(atService + 7 * kHour + 59 * 60);
  info = Due(answered);
  ASSERT_TRUE(answered);
  EXPECT_EQ(info.hours, 7u);
  EXPECT_EQ(info.nextDue.day, 17);
  EXPECT_EQ(info.nextDue.month, 12);
  EXPECT_EQ(info.nextDue.year, 2027);

  // Other masks of allowed weighing modes and value releases change nothing.
  for (const uint32_t mask : {0x0u, 0x1Fu, 0xFFFFFFFFu}) {
    SCOPED_TRACE(mask);
    TestSupport::PutSimple(372, 0, &mask, 4);
    const auto modes = static_cast<uint16_t>(mask);
    TestSupport::PutSimple(348, 0, &modes, 2);
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(372, true);
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(348, true);
    const ServiceDueInfo_ST again = Due(answered);
    EXPECT_TRUE(answered);
    EXPECT_EQ(again.hours, 7u);
    EXPECT_EQ(again.nextDue.year, 2027);
  }

  // A counter below the snapshot (the module's counter was reset) gives 0 hours.
  OperatingTime(atService - 1);
  info = Due(answered);
  EXPECT_TRUE(answered);
  EXPECT_EQ(info.hours, 0u);
}

}  // namespace
}  // namespace AppTest
