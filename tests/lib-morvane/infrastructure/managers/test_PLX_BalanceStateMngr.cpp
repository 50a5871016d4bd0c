#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

using PlatformCore::PLX_BalanceStateMngr_C;

namespace {

struct Recorder : PlatformCore::PLX_BalanceStateObserver_I {
  std::vector<std::string> calls;
  void On_PowerByLine() override { calls.push_back("line"); }
  void On_StandBy() override { calls.push_back("standby"); }
  void On_StartUp() override { calls.push_back("startup"); }
  void On_EnterServiceMode() override { calls.push_back("service"); }
};

class BalanceState : public ::testing::Test {
 protected:
  PLX_BalanceStateMngr_C* mngr = nullptr;
  void SetUp() override {
    PlatformCore::WP_DataParameterMngr_C::ResetToDefaults();
    mngr = PLX_BalanceStateMngr_C::Instance();
  }
  void TearDown() override { mngr->Release(); }
};

TEST_F(BalanceState, PowerStateChangesReachObserversOnce) {
  Recorder a;
  mngr->Subscribe(&a);
  EXPECT_EQ(mngr->GetPowerState(), PlatformCore::ADP_POWER_STARTUP);
  mngr->SetPowerState(PlatformCore::ADP_POWER_STARTUP);
  EXPECT_TRUE(a.calls.empty());
  mngr->SetPowerState(PlatformCore::ADP_POWER_BY_LINE);
  mngr->SetPowerState(PlatformCore::ADP_POWER_STANDBY);
  EXPECT_EQ(a.calls, (std::vector<std::string>{"line", "standby"}));
  mngr->Unsubscribe(&a);
}

TEST_F(BalanceState, ServiceModeNoticeReachesEveryObserverOnce) {
  Recorder a, b, c;
  for (auto* r : {&a, &b, &c}) mngr->Subscribe(r);
  mngr->SetEnterServiceMode(true);
  for (auto* r : {&a, &b, &c}) EXPECT_EQ(r->calls, std::vector<std::string>{"service"});
  mngr->SetPowerState(PlatformCore::ADP_POWER_BY_LINE);
  for (auto* r : {&a, &b, &c}) EXPECT_EQ(r->calls, (std::vector<std::string>{"service", "line"}));
  for (auto* r : {&a, &b, &c}) mngr->Unsubscribe(r);
}

TEST_F(BalanceState, OperatingModeTakenOverFromTheParameters) {
  uint16_t mode = 7;
  PlatformCore::WP_DataParameterMngr_C::SynchronizeSimpleParameter(11008, &mode);
  mngr->Init();
  EXPECT_EQ(mngr->GetOperatingMode(true), Utilities::WP_OPERATING_USER);
  mode = 2;
  PlatformCore::WP_DataParameterMngr_C::SynchronizeSimpleParameter(11008, &mode);
  mngr->Init();
  EXPECT_EQ(mngr->GetOperatingMode(false), Utilities::WP_OPERATING_SERVICE);
  mngr->SetOperatingMode(Utilities::WP_OPERATING_USER);
  EXPECT_EQ(mngr->GetOperatingMode(true), Utilities::WP_OPERATING_USER);
}

TEST_F(BalanceState, EveryWaiterIsReleasedByTheSynchronisation) {
  uint16_t mode = 1;
  PlatformCore::WP_DataParameterMngr_C::SynchronizeSimpleParameter(11008, &mode);
  std::vector<std::thread> waiters;
  std::atomic<int> production{0};
  for (int i = 0; i < 3; ++i) {
    waiters.emplace_back([&] {
      if (mngr->GetOperatingMode(true) == Utilities::WP_OPERATING_PRODUCTION) ++production;
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  auto start = std::chrono::steady_clock::now();
  mngr->Init();
  for (auto& t : waiters) t.join();
  EXPECT_EQ(production.load(), 3);
  // Well short of the 20 s a forgotten waiter would sit out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// The module link reaches the manager through the bindings' target.
TEST_F(BalanceState, TheLinkTargetEntersServiceModeAndReadsTheModeWithoutWaiting) {
  Recorder a;
  mngr->Subscribe(&a);
  PlatformCore::RPC_BalanceStateTarget_I& target = *mngr;
  target.SetEnterServiceMode(true);
  EXPECT_EQ(a.calls, std::vector<std::string>{"service"});
  // Not synchronised yet: a waiting read would sit out its 20 s here.
  mngr->SetOperatingMode(Utilities::WP_OPERATING_PRODUCTION);
  EXPECT_EQ(target.GetOperatingMode(), 1);
  mngr->SetOperatingMode(Utilities::WP_OPERATING_SERVICE);
  EXPECT_EQ(target.GetOperatingMode(), 2);
  mngr->Unsubscribe(&a);
}

}  // namespace
