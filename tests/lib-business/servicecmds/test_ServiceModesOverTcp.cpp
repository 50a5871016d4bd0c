// The service resets and the operating-mode switch over a TCP host channel against
// the weighing-module simulator, with XA, XP, XU and XM open. Restarts are recorded,
// never done.

#include <gtest/gtest.h>

#include <mutex>

#include "KvelSystem.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/usercommands/CMD_XPModeCommands.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using Lines = std::vector<std::string>;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

class Calls final : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (call.rfind("restart", 0) == 0 || call.rfind("Enforce", 0) == 0 || call.rfind("Reset", 0) == 0)
      m_calls.push_back(call);
  }
  Lines Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_calls, {});
  }

 private:
  std::mutex m_mutex;
  Lines m_calls;
};

class ServiceModesOverTcp : public kvel_test::KvelSystem {
 protected:
  uint16_t Rights() const override { return kvel_test::kWorkingRights | 0x01E; }
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    BalanceBusiness::SYS_CallRecorder::Set(&calls);
    char serial[13] = "0123456789";
    ASSERT_EQ(Storage::WriteNVSystemData(304, serial, 0, "s12"), 0);
  }
  void TearDown() override {
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
    KvelSystem::TearDown();
  }
  // The flags of the module's latest SetXA0006Value (the call is two-way: it is in
  // before the reply reaches the host).
  std::string Flags() {
    const std::string events = sim.Call("events", "\"proc\": 28, \"dir\": \"in\"");
    const size_t at = events.rfind("\"flags\": ");
    if (at == std::string::npos) return {};
    const size_t end = events.find(']', at);
    const size_t from = at + std::string("\"flags\": ").size();
    return events.substr(from, end + 1 - from);
  }
  Calls calls;
};

TEST_F(ServiceModesOverTcp, PartitionMasksAndAPlainRestart) {
  uint32_t present = 0;
  uint32_t invalid = 0;
  for (uint16_t index = 0; index < Storage::NVMEM_GetNumOfDevices(); ++index) {
    const uint16_t ident = Storage::NVMEM_GetDeviceIdent(index);
    if (ident < 3 || ident > 30) continue;
    present |= 1u << (ident - 1);
    if (!Storage::NVMEM_IsValid(index)) invalid |= 1u << (ident - 1);
  }
  ASSERT_NE(present, 0u);
  EXPECT_EQ(client.Command("XA0001"), Lines{"XA0001 A " + std::to_string(present) + " " + std::to_string(invalid)});
  // Bit 0 names no partition: nothing erased, the balance restarts (recorded).
  client.Send("XA0001 1");
  EXPECT_EQ(client.UntilQuiet(std::chrono::milliseconds(500)), Lines{});
  EXPECT_EQ(calls.Take(), Lines{"restartBalance 0"});
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_PRODUCTION);
  EXPECT_EQ(client.Command("XA0001 1"), Lines{" I4 A \"0123456789\""});
  EXPECT_EQ(calls.Take(), Lines{});
}

TEST_F(ServiceModesOverTcp, WearCountersReachTheModule) {
  const uint32_t presses = 1234;
  ASSERT_EQ(Storage::WriteNVSystemData(11016, &presses, 0, "m0"), 0);
  ASSERT_EQ(Storage::WriteNVSystemData(11021, &presses, 0, "m0"), 0);
  EXPECT_EQ(client.Command("XA0006 -1"), Lines{"XA0006 A "});
  EXPECT_EQ(Flags(), "[true, true, true, true]");
  for (uint16_t id : {11016, 11021}) {
    uint32_t value = 1;
    ASSERT_EQ(Storage::ReadNVSystemData(id, &value, 0, "m0"), 0);
    EXPECT_EQ(value, 0u) << id;
  }
  EXPECT_EQ(client.Command("XA0006 6"), Lines{"XA0006 A "});
  EXPECT_EQ(Flags(), "[true, true, false, false]");
}

TEST_F(ServiceModesOverTcp, SwitchToServiceMode) {
  // The module hears the line first, the terminal answers after its two waits.
  // The module's own answer may come first; the terminal's line ends the switch.
  client.Send("XP0600 1");
  Lines lines;
  std::string line;
  while (client.Line(line, std::chrono::seconds(20))) {
    lines.push_back(line);
    if (line.rfind(" I4", 0) == 0) break;
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), " I4 A \"0123456789\"");
  for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].rfind("XP0600 ", 0), 0u) << lines[i];
  EXPECT_EQ(SimState("pending_opmode"), "2");
  EXPECT_EQ(calls.Take(), (Lines{"EnforceExecuteApplication 28 10", "restartBalance 0"}));
  EXPECT_EQ(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false), Utilities::WP_OPERATING_SERVICE);
}

}  // namespace
