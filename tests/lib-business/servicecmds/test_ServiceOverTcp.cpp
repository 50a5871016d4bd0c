// The service commands over a TCP host channel against the weighing-module
// simulator, with the XM group open: module counters, the module's command word.

#include <gtest/gtest.h>

#include "KvelSystem.h"
#include "balance/utils/UTL_Usage.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_Records.h"

namespace {

using Lines = std::vector<std::string>;
using BalanceBusiness::UTL_Usage_C;

class ServiceOverTcp : public kvel_test::KvelSystem {
 protected:
  uint16_t Rights() const override { return kvel_test::kWorkingRights | 0x008; }  // and the XM group
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    UTL_Usage_C::Instance()->Init();
  }
  void TearDown() override {
    UTL_Usage_C::Instance()->Release();
    KvelSystem::TearDown();
  }
  void Counter(uint16_t ident, const std::string& value) {
    SimCall("set_counter", "\"ident\": " + std::to_string(ident) + ", \"value\": " + value);
  }
};

TEST_F(ServiceOverTcp, UsageStatistics) {
  EXPECT_EQ(client.Command("XM0071 5"), Lines{"XM0071 I"});
  EXPECT_EQ(client.Command("XM0071 27"), Lines{"XM0071 L"});
  EXPECT_EQ(client.Command("XM0071 5 0 0"), Lines{"XM0071 I"});

  Counter(11020, "42");
  EXPECT_EQ(client.Command("XM0071 4"), (Lines{"XM0071 B 4 0 \"42\"", "XM0071 A"}));
  EXPECT_EQ(client.Command("XM0071 -1"), Lines{"XM0071 A"});
  EXPECT_TRUE(sim.WaitFor("\"proc\": 47, \"ident\": 11020, \"value\": 0")) << sim.Call("events", "\"proc\": 47");
  EXPECT_EQ(client.Command("XM0071 4"), (Lines{"XM0071 B 4 0 \"0\"", "XM0071 A"}));

  BalanceBusiness::XP0322 selectable{0b1011, 0};
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
  EXPECT_EQ(client.Command("XM0071 20 3 17"), Lines{"XM0071 A"});
  EXPECT_EQ(client.Command("XM0071 20"),
            (Lines{"XM0071 B 20 0 \"0\"", "XM0071 B 20 1 \"0\"", "XM0071 B 20 3 \"17\"", "XM0071 A"}));
}

TEST_F(ServiceOverTcp, LoadSinceTheLastService) {
  BalanceBusiness::CFG_LastServiceUsage_ST usage{};
  usage.param11019 = 5000.0;
  ASSERT_EQ(UTL_Usage_C::Instance()->ResetLastServiceUsage(usage), 1);
  Counter(11019, "1234.5678");
  EXPECT_EQ(client.Command("XM0071 22"), (Lines{"XM0071 B 22 0 \"0 g\"", "XM0071 A"}));
  usage.param11019 = 0;
  ASSERT_EQ(UTL_Usage_C::Instance()->ResetLastServiceUsage(usage), 1);
  EXPECT_EQ(client.Command("XM0071 22"), (Lines{"XM0071 B 22 0 \"1.234568E3 g\"", "XM0071 A"}));
  // The reset takes the module's current load as the new baseline.
  EXPECT_EQ(client.Command("XM0071 22 0 0"), Lines{"XM0071 A"});
  EXPECT_EQ(client.Command("XM0071 22"), (Lines{"XM0071 B 22 0 \"0 g\"", "XM0071 A"}));
}

TEST_F(ServiceOverTcp, ModuleCommandWord) {
  SimCall("set_command_value", "\"command\": 11008, \"value\": 513");
  EXPECT_EQ(client.Command("XM0056"), Lines{"XM0056 A 0 513"});
}

}  // namespace
