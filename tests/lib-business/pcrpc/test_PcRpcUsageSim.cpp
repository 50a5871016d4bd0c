// The usage counters the PC reads, against the weighing-module simulator: its
// counters through the served procedure, and a silent module costing the serving
// thread one response time-out instead of four.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "AppSimFixture.h"
#include "PcRpcSupport.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "qz-rpc/srv/RPC_Setup.h"

namespace PcRpcTest {
namespace {

using namespace std::chrono_literals;
using seriallink_test::SimProcess;

class UsageSim : public AppTest::AppSimFixture {
 protected:
  void TearDown() override {
    (void)sim.Call("go_silent", "\"on\": false");
    Module().SetResponseTimeout(ovet::lib::qzrpc::ProxyBase::kResponseTimeout);
    AppSimFixture::TearDown();
  }
  static PlatformCore::weighingvuko::Proxy& Module() {
    return PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy();
  }
  long Mark() {
    const std::string reply = sim.Call("mark");
    return std::atol(reply.c_str() + reply.find("\"result\": ") + 10);
  }
  // No request of the module procedure reached the simulator since the mark.
  bool NotAsked(long since, int proc) {
    return sim.NoEvent("\"since\": " + std::to_string(since) +
                       ", \"dir\": \"in\", \"intf\": 272, \"proc\": " + std::to_string(proc));
  }
  PlatformCore::BalanceUsageInformation Usage() {
    ovet::lib::qzrpc::ProcArgsDeserializer reader(FromHex(m_served.Information(1)));
    PlatformCore::BalanceUsageInformation usage;
    usage.Deserialize(reader);
    return usage;
  }

  ServedInterfaces m_served;
};

TEST_F(UsageSim, TheModulesCountersAndTheBacklightTimeAreRead) {
  ASSERT_TRUE(PlatformCore::RPCSetup::Instance()->IsRegistered());
  SimCall("set_counter", "\"ident\": 11018, \"value\": 1234");
  SimCall("set_counter", "\"ident\": 11019, \"value\": 5.5");
  SimCall("set_counter", "\"ident\": 11020, \"value\": 42");
  SimCall("set_counter", "\"ident\": 11017, \"value\": 7");
  const uint32_t seconds = 3600;
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(11021, &seconds, 0, "m99999999"), 0);
  const auto usage = Usage();
  EXPECT_EQ(usage.totalOperatingHours, 1234u);
  EXPECT_EQ(usage.totalLoadWeighed, 5.5);
  EXPECT_EQ(usage.weighingTotalNumber, 42u);
  EXPECT_EQ(usage.buildinWeightMovementsTotalNumber, 7u);
  EXPECT_EQ(usage.backlightOperatingTotalTime, 3600u);
}

TEST_F(UsageSim, ASilentModuleIsAskedOnceAndTheOtherCountersStayZero) {
  ASSERT_TRUE(PlatformCore::RPCSetup::Instance()->IsRegistered());
  SimCall("set_counter", "\"ident\": 11018, \"value\": 1234");
  Module().SetResponseTimeout(1500ms);
  SimCall("go_silent", "\"on\": true");
  const long since = Mark();
  const auto usage = Usage();
  EXPECT_EQ(usage, PlatformCore::BalanceUsageInformation{});
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"intf\": 272, \"proc\": 21"));
  EXPECT_TRUE(NotAsked(since, 22));
  EXPECT_TRUE(NotAsked(since, 45));

  // A module that answers a failed call with its exception ends the asking as well.
  SimCall("go_silent", "\"on\": false");
  SimCall("set_reply", "\"proc\": 22, \"exception\": 1024, \"times\": 1");
  const long later = Mark();
  const auto partly = Usage();
  EXPECT_EQ(partly.totalOperatingHours, 1234u);
  EXPECT_EQ(partly.totalLoadWeighed, 0.0);
  EXPECT_TRUE(NotAsked(later, 45));
}

}  // namespace
}  // namespace PcRpcTest
