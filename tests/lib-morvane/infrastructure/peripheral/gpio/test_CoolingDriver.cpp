// The cooling driver against the module simulator's cooling role on its pty.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "PeripheralSupport.h"
#include "SimHarness.h"
#include "device/peripheral/linux/DEV_CoolingDriver.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace peripheral_test {
namespace {

using PlatformCore::device::DEV_CoolingDriver_C;
using seriallink_test::Json;
using seriallink_test::SimProcess;

// The driver is a process-wide singleton: each test opens it afresh and uses values
// of its own, so the tests do not depend on each other's order.
class Cooling : public testing::Test {
 protected:
  void Script(const std::string& line, const std::string& reply) {
    ASSERT_TRUE(
        SimProcess::Ok(sim.Call("script_text", "\"line\": " + Json(line) + ", \"replies\": [" + Json(reply) + "]")));
  }
  bool Received(const std::string& line, const std::string& eol) {
    return sim.WaitFor("\"dir\": \"in\", \"kind\": \"text\", \"line\": " + Json(line) + ", \"eol\": " + Json(eol), 5);
  }
  // How often the module received this line.
  size_t Count(const std::string& line) {
    const std::string events = sim.Call("events", "\"dir\": \"in\", \"kind\": \"text\", \"line\": " + Json(line));
    size_t count = 0;
    for (size_t at = events.find("\"n\": "); at != std::string::npos; at = events.find("\"n\": ", at + 1)) ++count;
    return count;
  }
  SimProcess sim{std::getenv("BELSORA_ROOT"), "/dev/ttymxc5", "cooling"};
  DEV_CoolingDriver_C& cooling = *DEV_CoolingDriver_C::Instance();
};

TEST_F(Cooling, OpenIdentifiesTheModuleAndStoresTheVersion) {
  LogCapture log;
  ASSERT_TRUE(cooling.open());
  const std::string lines = log.Take();
  EXPECT_TRUE(cooling.isConnected());
  EXPECT_EQ(cooling.getVersion(), "I3 A \"1.2.3.4\"\r\n");
  EXPECT_TRUE(Contains(lines, "I2 reply=I2 A \"Cooling_LPC1115_A\"")) << lines;
  EXPECT_TRUE(Received("I2", "\r\n"));
  EXPECT_TRUE(Received("I3", "\r\n"));
}

TEST_F(Cooling, SetCommandsAndTheirLineEnds) {
  ASSERT_TRUE(cooling.open());
  EXPECT_TRUE(cooling.setPeltierController(40));
  EXPECT_TRUE(Received("XM1065 40", "\r\n"));
  EXPECT_TRUE(cooling.setPeltierControllerFactory(41));
  EXPECT_TRUE(Received("XM1112 41", "\r\n"));
  EXPECT_TRUE(cooling.setWeighingChamberLight(30));
  EXPECT_TRUE(Received("M121 30", "\n"));
  unsigned value = 0;
  EXPECT_TRUE(cooling.getPeltierController(value));
  EXPECT_EQ(value, 41u);  // both Peltier commands store into the one value
  EXPECT_TRUE(cooling.getWeighingChamberLight(value));
  EXPECT_EQ(value, 30u);
  EXPECT_TRUE(cooling.formatPartition());
  EXPECT_TRUE(Received("XP0700 1", "\r\n"));
}

TEST_F(Cooling, TheSameValueIsSentOnce) {
  ASSERT_TRUE(cooling.open());
  ASSERT_TRUE(cooling.setWeighingChamberLight(55));
  ASSERT_TRUE(cooling.setPeltierController(56));
  {
    LogCapture log;
    EXPECT_TRUE(cooling.setWeighingChamberLight(55));
    EXPECT_TRUE(cooling.setPeltierController(56));
    EXPECT_TRUE(Contains(log.Take(), "same value=55"));
  }
  EXPECT_TRUE(cooling.setWeighingChamberLight(57));  // a later change: the replies did not lag
  EXPECT_TRUE(Received("M121 57", "\n"));
  EXPECT_EQ(Count("M121 55"), 1u);
  EXPECT_EQ(Count("XM1065 56"), 1u);
}

TEST_F(Cooling, AWrongOrMissingSetReplyDisconnects) {
  ASSERT_TRUE(cooling.open());
  Script("XM1065 61", "XM1065 B");
  {
    LogCapture log;
    EXPECT_FALSE(cooling.setPeltierController(61));
    EXPECT_TRUE(Contains(log.Take(), "Set error=XM1065 B"));
  }
  EXPECT_FALSE(cooling.isConnected());
  unsigned value = 0;
  EXPECT_FALSE(cooling.getPeltierController(value));
  EXPECT_FALSE(cooling.start(1, 2));
  // A later correct set connects again.
  EXPECT_TRUE(cooling.setPeltierController(62));
  EXPECT_TRUE(cooling.isConnected());
  ASSERT_TRUE(SimProcess::Ok(sim.Call("go_silent", "\"on\": true")));
  LogCapture log;
  EXPECT_FALSE(cooling.setWeighingChamberLight(63));
  EXPECT_TRUE(Contains(log.Take(), "read empty"));
  EXPECT_FALSE(cooling.isConnected());
}

TEST_F(Cooling, AnotherIdentificationIsNotACoolingDevice) {
  Script("I2", "I2 A \"Levelling_X\"");
  LogCapture log;
  EXPECT_FALSE(cooling.open());
  EXPECT_TRUE(Contains(log.Take(), "Not a cooling device"));
  EXPECT_FALSE(cooling.isConnected());
}

TEST_F(Cooling, AValueAbove100IsRefusedAndNothingSent) {
  ASSERT_TRUE(cooling.open());
  LogCapture log;
  EXPECT_FALSE(cooling.setPeltierController(150));
  EXPECT_FALSE(cooling.setWeighingChamberLight(101));
  const std::string lines = log.Take();
  EXPECT_TRUE(Contains(lines, "Error value=150")) << lines;
  EXPECT_TRUE(cooling.isConnected());
  EXPECT_TRUE(sim.NoEvent("\"dir\": \"in\", \"kind\": \"text\", \"line_prefix\": \"XM1065\""));
  EXPECT_TRUE(sim.NoEvent("\"dir\": \"in\", \"kind\": \"text\", \"line_prefix\": \"M121\""));
}

TEST_F(Cooling, StartSetsBothAndCloseForgetsThePort) {
  ASSERT_TRUE(cooling.open());
  EXPECT_TRUE(cooling.start(70, 71));
  EXPECT_TRUE(Received("XM1065 70", "\r\n"));
  EXPECT_TRUE(Received("M121 71", "\n"));
  EXPECT_TRUE(cooling.close());
  EXPECT_EQ(cooling.getVersion(), "");
  EXPECT_FALSE(cooling.close());
  EXPECT_FALSE(cooling.setPeltierController(72));
  EXPECT_FALSE(cooling.formatPartition());
}

// The balance manager's version query opens the same port: the one port lock keeps
// its exchanges and the driver's apart, so neither reads the other's reply.
TEST_F(Cooling, SetsAndVersionQueriesNeverReadEachOthersReplies) {
  ASSERT_TRUE(cooling.open());
  std::atomic<int> failedSets{0};
  std::thread setter([&] {
    for (unsigned i = 0; i < 16; ++i)
      if (!cooling.setWeighingChamberLight(20 + i % 2)) ++failedSets;
  });
  auto* balance = PlatformCore::WP_BalanceMngr_C::Instance();
  int failedQueries = 0;
  for (int i = 0; i < 4; ++i) {
    std::string version;
    if (!balance->GetCoolingSWVersion(version) || version != "1.2.3.4") ++failedQueries;
  }
  setter.join();
  EXPECT_EQ(failedSets.load(), 0);
  EXPECT_EQ(failedQueries, 0);
  EXPECT_TRUE(cooling.isConnected());
}

}  // namespace
}  // namespace peripheral_test
