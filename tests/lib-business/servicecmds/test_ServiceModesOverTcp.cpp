// The service resets and the operating-mode switch over a TCP host channel against
// the weighing-module simulator, with XA, XP, XU and XM open. Restarts are recorded,
// never done.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "KvelSystem.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/usercommands/CHT_ServiceResetCommands.h"
#include "balance/usercommands/CMD_XPModeCommands.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using Lines = std::vector<std::string>;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

class Calls final : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only calls beginning with one of these three words are kept, so the tests can compare whole
    // lists without naming other recorded calls.
    if (call.rfind("restart", 0) == 0 || call.rfind("Enforce", 0) == 0 || call.rfind("Reset", 0) == 0)
      m_calls.push_back(call);
    // Wakes the waiter for dropped calls too; that is harmless, as the wait checks its condition
    // again each time.
    m_changed.notify_all();
  }
  Lines Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_calls, {});
  }
  // Takes the calls once the last one is in (it may follow the reply), or after 10 s.
  Lines TakeThrough(const std::string& last) {
    // The wait's result is ignored on purpose: after a timeout the calls collected so far are
    // returned, and the caller's comparison then fails and prints them. The condition looks at the
    // last entry only, so earlier calls stay in the returned list.
    std::unique_lock<std::mutex> lock(m_mutex);
    (void)m_changed.wait_for(lock, std::chrono::seconds(10),
                             [&] { return !m_calls.empty() && m_calls.back() == last; });
    return std::exchange(m_calls, {});
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  Lines m_calls;
};

// The storage's own devices, each erase recorded; one partition can be made to fail.
class RecordingStorage final : public BalanceBusiness::CHT_ServiceStorage_I {
 public:
  uint16_t DeviceCount() override { return Own().DeviceCount(); }
  uint16_t DeviceIdent(uint16_t index) override { return Own().DeviceIdent(index); }
  bool IsValid(uint16_t index) override { return Own().IsValid(index); }
  int ErasePartition(uint16_t index) override {
    // Noted before the outcome is known, so an erase that fails is in the list as well.
    Add("partition " + std::to_string(index));
    // The chosen partition reports 5, a failure, without its device being touched. The default of
    // -1 equals no uint16_t index, so nothing fails unless a test asks for it.
    return index == failing.load() ? 5 : Own().ErasePartition(index);
  }
  int EraseParameter(uint16_t id) override {
    Add("parameter " + std::to_string(id));
    return Own().EraseParameter(id);
  }
  Lines Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_erased, {});
  }
  std::atomic<int> failing{-1};  // a partition index

 private:
  // Fetches the device storage directly and not through the replaceable one, which is this very
  // object while a test runs and would call itself without end.
  static BalanceBusiness::CHT_ServiceStorage_I& Own() { return BalanceBusiness::CHT_DeviceServiceStorage(); }
  void Add(const std::string& erase) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_erased.push_back(erase);
  }
  std::mutex m_mutex;
  Lines m_erased;
};

class ServiceModesOverTcp : public kvel_test::KvelSystem {
 protected:
  // 0x01E is 0x002 + 0x004 + 0x008 + 0x010, one bit for each of the four groups opened; 0x008 is
  // the XM group.
  uint16_t Rights() const override { return kvel_test::kWorkingRights | 0x01E; }
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    BalanceBusiness::SYS_CallRecorder::Set(&calls);
    // Twelve characters and a closing zero, matching the format "s12". A known serial number is
    // needed because the balance's identification line, I4, quotes it.
    char serial[13] = "0123456789";
    ASSERT_EQ(Storage::WriteNVSystemData(304, serial, 0, "s12"), 0);
  }
  void TearDown() override {
    // Both hooks hold plain pointers, one to a test's local storage and one to this fixture's
    // member, so they are cleared before the system is taken down and the fixture is destroyed.
    BalanceBusiness::CHT_SetServiceStorage(nullptr);
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
    KvelSystem::TearDown();
  }
  // The flags of the module's latest SetXA0006Value (the call is two-way: it is in
  // before the reply reaches the host).
  std::string Flags() {
    const std::string events = sim.Call("events", "\"proc\": 28, \"dir\": \"in\"");
    // Searches from the end, since the event log also holds the calls of earlier commands. The cut
    // runs from the opening bracket up to and including the closing one, such as "[true, true,
    // false, false]"; without any such call the result is empty.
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
  // Works out the expected masks from the storage itself: identifier n stands at bit n - 1, so 3
  // gives 4 and 30 gives 1 << 29. Devices outside 3 to 30 have no bit.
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
  EXPECT_EQ(calls.TakeThrough("restartBalance 0"), Lines{"restartBalance 0"});
  // In production mode the same line brings only the identification, and the empty call list shows
  // that no restart was asked for.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_PRODUCTION);
  EXPECT_EQ(client.Command("XA0001 1"), Lines{" I4 A \"0123456789\""});
  EXPECT_EQ(calls.Take(), Lines{});
}

TEST_F(ServiceModesOverTcp, WearCountersReachTheModule) {
  const uint32_t presses = 1234;
  // Both counters get a value other than 0, so the zeros read further down prove that the reset
  // reached the terminal's own storage and not just the module.
  ASSERT_EQ(Storage::WriteNVSystemData(11016, &presses, 0, "m0"), 0);
  ASSERT_EQ(Storage::WriteNVSystemData(11021, &presses, 0, "m0"), 0);
  EXPECT_EQ(client.Command("XA0006 -1"), Lines{"XA0006 A "});
  EXPECT_EQ(Flags(), "[true, true, true, true]");
  for (uint16_t id : {11016, 11021}) {
    // Starts at 1 so that a read which fills in nothing cannot pass for a counter of 0.
    uint32_t value = 1;
    ASSERT_EQ(Storage::ReadNVSystemData(id, &value, 0, "m0"), 0);
    EXPECT_EQ(value, 0u) << id;
  }
  // 6 has bits 1 and 2 set and raises only the first two flags, while -1 raised all four.
  EXPECT_EQ(client.Command("XA0006 6"), Lines{"XA0006 A "});
  EXPECT_EQ(Flags(), "[true, true, false, false]");
}

TEST_F(ServiceModesOverTcp, SwitchToServiceMode) {
  // The module hears the line first, the terminal answers after its two waits.
  // The module's own answer may come first; the terminal's line ends the switch.
  client.Send("XP0600 1");
  Lines lines;
  std::string line;
  // The number of lines is not fixed, so they are collected until the identification arrives or 20
  // s pass without a line.
  while (client.Line(line, std::chrono::seconds(20))) {
    lines.push_back(line);
    if (line.rfind(" I4", 0) == 0) break;
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), " I4 A \"0123456789\"");
  // Anything before the closing line may only be the module's answer to the same command.
  for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].rfind("XP0600 ", 0), 0u) << lines[i];
  EXPECT_EQ(SimState("pending_opmode"), "2");
  // The restart follows the line.
  EXPECT_EQ(calls.TakeThrough("restartBalance 0"), (Lines{"EnforceExecuteApplication 28 10", "restartBalance 0"}));
  // The terminal is already in service mode although the restart was merely recorded.
  EXPECT_EQ(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false), Utilities::WP_OPERATING_SERVICE);
}

TEST_F(ServiceModesOverTcp, FailedPartitionErasesAreNamed) {
  RecordingStorage storage;
  BalanceBusiness::CHT_SetServiceStorage(&storage);
  uint32_t mask = 0;
  uint32_t failing = 0;
  for (uint16_t index = 0; index < Storage::NVMEM_GetNumOfDevices(); ++index) {
    const uint16_t ident = Storage::NVMEM_GetDeviceIdent(index);
    if (ident < 3 || ident > 30) continue;
    // The first partition found is made to fail, and the loop stops once a second one is in the
    // mask. With identifiers 3 and 4, failing is 4 and mask is 12.
    if (mask == 0) {
      storage.failing.store(index);
      failing = 1u << (ident - 1);
    }
    mask |= 1u << (ident - 1);
    if (mask != failing) break;  // one that fails, one that is erased
  }
  ASSERT_NE(mask, failing);
  client.Send("XA0001 " + std::to_string(mask));
  // The first line names the failed partitions as a mask, without the one that was erased; the
  // second closes the answer with a bare E.
  EXPECT_EQ(client.Count(2), (Lines{"XA0001 E " + std::to_string(failing), "XA0001 E"}));
  EXPECT_EQ(storage.Take().size(), 2u) << "both were tried";
  EXPECT_EQ(calls.Take(), Lines{}) << "no restart after a failure";
}

TEST_F(ServiceModesOverTcp, SettingsResetErasesInOrderThenRestarts) {
  // The reset erases the partitions with index 11 to 19, so at least 20 devices have to exist.
  ASSERT_GE(Storage::NVMEM_GetNumOfDevices(), 20u);
  RecordingStorage storage;
  BalanceBusiness::CHT_SetServiceStorage(&storage);
  const uint8_t settings[16] = {1, 2, 3};
  ASSERT_EQ(Storage::WriteNVUserData(61102, settings, sizeof settings), 0);
  // Makes sure there is something to erase; otherwise the count of 0 at the end would prove
  // nothing.
  ASSERT_GT(Storage::GetParameterStoredCount(61102), 0u);
  client.Send("XA0002");
  EXPECT_EQ(client.UntilQuiet(std::chrono::milliseconds(500)), Lines{});
  EXPECT_EQ(calls.TakeThrough("restartBalance 0"), Lines{"restartBalance 0"});
  const Lines erased = storage.Take();
  // 48 parameters come first, at positions 0 to 47, then 9 partitions from position 48 on. The
  // spot checks fix both ends of the parameter part and the whole partition part.
  ASSERT_EQ(erased.size(), 48u + 9u);
  EXPECT_EQ(erased.front(), "parameter 61102");
  EXPECT_EQ(erased[1], "parameter 61300");
  EXPECT_EQ(erased[47], "parameter 61207");
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(erased[48 + i], "partition " + std::to_string(11 + i));
  EXPECT_EQ(Storage::GetParameterStoredCount(61102), 0u);
  EXPECT_EQ(client.Command("XA0002 1"), Lines{"XA0002 L"});
  // In production mode the balance only says who it is.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_PRODUCTION);
  EXPECT_EQ(client.Command("XA0002"), Lines{" I4 A \"0123456789\""});
  EXPECT_EQ(calls.Take(), Lines{});
}

TEST_F(ServiceModesOverTcp, HistoryFlagsAndClears) {
  auto* history = BalanceBusiness::UTL_HistoryMngr_C::Instance();
  EXPECT_EQ(client.Command("XA0005"), Lines{"XA0005 A 0"});
  BalanceBusiness::CFG_HistoryUnions_U record{};
  ASSERT_EQ(history->StoreSoftwareHistory(record.software), 1);
  for (uint32_t kind : {1u, 3u}) {
    record.adjustment.category = kind;
    ASSERT_EQ(history->StoreAdjustmentHistory(record.adjustment), 1);
  }
  ASSERT_EQ(history->StoreServiceHistory(record.service), 1);
  for (uint32_t kind : {0u, 1u, 2u}) {
    // Cleared before each use, so that nothing written for another kind of record is stored along
    // with this one.
    record = {};
    record.routineTest.testType = kind;
    ASSERT_EQ(history->StoreRoutineTestHistory(record.routineTest), 1);
  }
  for (uint32_t kind : {2u, 4u}) {
    record = {};
    record.error.category = kind;
    ASSERT_EQ(history->StoreErrorLog(record.error), 1);
  }
  BalanceBusiness::CFG_Activitylog_ST activity{};
  ASSERT_EQ(history->StoreActivityLog(activity), 1);
  // Ten records were stored, each of a different kind or category: one software, two adjustment,
  // one service, three routine test, two error and one activity. They account for the ten bits of
  // the sum.
  EXPECT_EQ(client.Command("XA0005"),
            Lines{"XA0005 A " + std::to_string(1 + 8 + 16 + 2048 + 4096 + 8192 + 16384 + 32768 + 131072 + 262144)});
  // 24 is 8 + 16, two histories at once, and is answered with I: a clear takes one bit or -1 for
  // all. 524288 is 1 << 19, one bit above the highest one listed, and gives L.
  EXPECT_EQ(client.Command("XA0005 24"), Lines{"XA0005 I"});
  EXPECT_EQ(client.Command("XA0005 524288"), Lines{"XA0005 L"});
  EXPECT_EQ(client.Command("XA0005 8"), Lines{"XA0005 A"});
  EXPECT_EQ(client.Command("XA0005 32768"), Lines{"XA0005 A"});
  EXPECT_EQ(client.Command("XA0005 262144"), Lines{"XA0005 A"});
  // The sum lacks exactly 8, 32768 and 262144, so each clear removed its own history and left the
  // others alone.
  EXPECT_EQ(client.Command("XA0005"),
            Lines{"XA0005 A " + std::to_string(1 + 16 + 2048 + 4096 + 8192 + 16384 + 131072)});
  EXPECT_EQ(client.Command("XA0005 -1"), Lines{"XA0005 A"});
  EXPECT_EQ(client.Command("XA0005"), Lines{"XA0005 A 0"});
  // A mask must have at least one bit and none from bit 6 (64) upward.
  EXPECT_EQ(client.Command("XA0006 0"), Lines{"XA0006 L"});
  EXPECT_EQ(client.Command("XA0006 64"), Lines{"XA0006 L"});
}

}  // namespace
