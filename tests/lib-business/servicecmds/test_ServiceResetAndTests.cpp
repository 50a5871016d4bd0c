// The service resets, operating modes and hardware tests through the command core,
// without a weighing module: restarts, the reset and the enforced applications are
// recorded, the storage's devices are played by a fake.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "CommandCoreFixture.h"
#include "CoolingPeer.h"
#include "StickMounts.h"
#include "WeighingFixture.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/service/APP_ServiceAppl.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/usercommands/CHT_ServiceResetCommands.h"
#include "balance/usercommands/CHT_ServiceTestCommands.h"
#include "balance/usercommands/CMD_XPModeCommands.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "command/CMD_CommandEntry.h"
#include "device/peripheral/linux/DEV_CoolingDriver.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_Records.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using Lines = std::vector<std::string>;
using BalanceInterface::IMP_BalanceAccess_C;

// Keeps the text of the calls reported through SYS_CallRecorder_I, so a test can check that a call
// happened and also that it did not. Both methods take the same lock, so another thread may record
// while a test reads.
class Calls final : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
  }
  // The recorded calls with one of the names, in order.
  Lines Of(std::initializer_list<std::string> names) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Lines found;
    // A name matches as a prefix, so restartBalance finds "restartBalance 0". A call that begins
    // with two of the names given would be listed twice.
    for (const auto& call : m_calls)
      for (const auto& name : names)
        if (call.rfind(name, 0) == 0) found.push_back(call);
    return found;
  }

 private:
  std::mutex m_mutex;
  Lines m_calls;
};

// Plays the storage: a test fills devices and the two failing sets, and erased keeps the order of
// the erase calls. An erase is noted before its result is chosen, so a failing one is in the list
// too. Erasing does not look at devices, so partition 11 can be erased while that list is empty.
class FakeDevices final : public BalanceBusiness::CHT_ServiceStorage_I {
 public:
  struct Device {
    uint16_t ident;
    bool valid;
  };
  std::vector<Device> devices;
  std::set<uint16_t> failingPartitions;  // by index
  std::set<uint16_t> failingParameters;
  Lines erased;

  uint16_t DeviceCount() override { return static_cast<uint16_t>(devices.size()); }
  uint16_t DeviceIdent(uint16_t index) override { return devices.at(index).ident; }
  bool IsValid(uint16_t index) override { return devices.at(index).valid; }
  int ErasePartition(uint16_t index) override {
    erased.push_back("partition " + std::to_string(index));
    return failingPartitions.count(index) != 0 ? 5 : 0;
  }
  int EraseParameter(uint16_t id) override {
    erased.push_back("parameter " + std::to_string(id));
    return failingParameters.count(id) != 0 ? 5 : 0;
  }
};

// What the service application tells the balance access when its test moves on.
void Report(const BalanceBusiness::ServiceTest_ST& started, uint32_t state) {
  BalanceBusiness::ServiceTest_ST test = started;
  test.state = state;
  IMP_BalanceAccess_C::Instance()->OnServiceTestStateChanged(test);
}

using BusinessTest::StickMounts;

// StickStatfs goes in as a plain function pointer and cannot capture a test's variables, so the
// free space reaches it through a global. Being atomic, it may be read on a thread other than the
// test's.
std::atomic<uint64_t> g_stickFree{0};
int StickStatfs(const char*, uint64_t& total, uint64_t& available) {
  total = 8ULL << 30;
  available = g_stickFree.load();
  return 0;
}
// Really writes the first half of the data and returns that count, so the stick test meets a short
// write without an error code and has a partly filled file to remove.
long HalfWrite(int fd, const void* data, unsigned long size) { return static_cast<long>(::write(fd, data, size / 2)); }

// XP (2), XA (4), XM (8) and XU (16) open.
class ServiceReset : public BusinessTest::CommandCoreFixture<0x01E> {
 protected:
  void SetUp() override {
    CommandCoreFixture::SetUp();
    // An ASSERT that fails in the base's SetUp only leaves that function, so this check keeps the
    // hooks from being installed on a core that did not come up.
    if (HasFatalFailure()) return;
    // The three hooks outlive the fixture but lead back to its members, so TearDown has to take
    // each one out before the members are destroyed.
    BalanceBusiness::SYS_CallRecorder::Set(&m_calls);
    BalanceBusiness::CHT_SetServiceStorage(&m_devices);
    BalanceBusiness::CMD_XP0600_C::SetWait([this](std::chrono::milliseconds time) { m_waits.push_back(time); });
  }
  // Also undoes what single tests change in shared instances: the application, the reset handler,
  // the tool's status and the operating mode. Done here, it covers a test that a failed ASSERT
  // ends early.
  void TearDown() override {
    BalanceBusiness::CMD_XP0600_C::SetWait({});
    BalanceBusiness::APP_ApplicationManager_C::Instance()->Reset();
    BalanceBusiness::CHT_SetServiceStorage(nullptr);
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    IMP_BalanceAccess_C::Instance()->SetResetHandler({});
    BalanceBusiness::MAN_PIVEConnection_C::Instance()->SetPive3Status(
        BalanceBusiness::MAN_PIVEConnection_C::kDisconnected);
    Mode(Utilities::WP_OPERATING_USER);
    CommandCoreFixture::TearDown();
  }
  static void Mode(Utilities::WP_OperatingMode_E mode) {
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(mode);
  }
  // The terminal's lines only: kind-2 words reach the module first.
  Lines Host(const std::string& line) {
    Lines lines = Send(line);
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("module: ", 0) == 0; }),
        lines.end());
    return lines;
  }
  // Sets which usage counters XU1008 may show and clear; bit n stands for counter n. The ASSERT
  // ends only this helper, so after a failed write the test itself runs on.
  static void Selectable(uint32_t mask) {
    BalanceBusiness::XP0322 selectable{mask, 0};
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
  }
  static std::array<uint32_t, 32> Counters() {
    std::array<uint32_t, 32> counters{};
    (void)BalanceBusiness::SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(31008, counters.data(), sizeof counters,
                                                                              nullptr);
    return counters;
  }

  Calls m_calls;
  FakeDevices m_devices;
  std::vector<std::chrono::milliseconds> m_waits;
};

// Ident n is bit n - 1. The first mask holds the partitions present, the second those of them that
// are not valid: ident 3 gives 4, ident 5 gives 16 and ident 30 gives 1 << 29, and the last two
// are invalid, so the reply is 536870932 and 536870928. Idents 1 and 31 are listed by the fake but
// appear in neither mask.
TEST_F(ServiceReset, PartitionMasks) {
  m_devices.devices = {{1, true}, {3, true}, {5, false}, {30, false}, {31, false}};
  EXPECT_EQ(Host("XA0001"),
            Lines{"XA0001 A " + std::to_string(4 + 16 + (1u << 29)) + " " + std::to_string(16 + (1u << 29))});
}

TEST_F(ServiceReset, PartitionEraseRestartsOrReportsTheFailedOnes) {
  m_devices.devices = {{1, true}, {3, true}, {5, true}, {7, true}};
  // Bits naming no partition: nothing erased, one restart.
  EXPECT_EQ(Host("XA0001 1"), Lines{});
  // Bit 0 would be ident 1, which is in the device list, and still it is not erased: this command
  // does not offer that partition.
  EXPECT_TRUE(m_devices.erased.empty());
  EXPECT_EQ(m_calls.Of({"restartBalance"}), Lines{"restartBalance 0"});

  // The request names partitions by ident bits, while the erase goes by index: 84 = 4 + 16 + 64
  // means idents 3, 5 and 7, found at indexes 1, 2 and 3. Failures are turned back into bits, so
  // indexes 1 and 3 come out as 4 + 64 = 68, and a bare E closes the reply.
  m_devices.failingPartitions = {1, 3};
  EXPECT_EQ(Host("XA0001 " + std::to_string(4 + 16 + 64)), (Lines{"XA0001 E " + std::to_string(4 + 64), "XA0001 E"}));
  EXPECT_EQ(m_devices.erased, (Lines{"partition 1", "partition 2", "partition 3"}));  // all tried
  EXPECT_EQ(m_calls.Of({"restartBalance"}).size(), 1u);
  EXPECT_EQ(Host("XA0001 x"), Lines{"XA0001 L"});

  m_devices.failingPartitions.clear();
  // The erase succeeds now, but in production mode an I4 line takes the place of the recorded
  // restart, so the count stays at 1. Only the start of that line is compared.
  Mode(Utilities::WP_OPERATING_PRODUCTION);
  const Lines lines = Host("XA0001 4");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind(" I4 A \"", 0), 0u) << lines[0];
  EXPECT_EQ(m_calls.Of({"restartBalance"}).size(), 1u);
}

TEST_F(ServiceReset, SettingsResetErasesInOrderThenRestarts) {
  EXPECT_EQ(Host("XA0002"), Lines{});
  // The 48 parameters come first, then nine partitions with indexes 11 to 19, so erased[48] is
  // partition 11 and erased[56] is partition 19. The device list is empty here, so the indexes do
  // not come from it.
  ASSERT_EQ(m_devices.erased.size(), 48u + 9u);
  EXPECT_EQ(m_devices.erased.front(), "parameter 61102");
  EXPECT_EQ(m_devices.erased[47], "parameter 61207");
  for (uint16_t i = 0; i < 9; ++i) EXPECT_EQ(m_devices.erased[48 + i], "partition " + std::to_string(11 + i));
  EXPECT_EQ(m_calls.Of({"restartBalance"}), Lines{"restartBalance 0"});
  EXPECT_EQ(Host("XA0002 1"), Lines{"XA0002 L"});

  m_devices.erased.clear();
  // 61104 is the third parameter tried. The fake notes an erase before failing it, so three
  // entries mean that nothing was tried afterwards.
  m_devices.failingParameters = {61104};
  EXPECT_EQ(Host("XA0002"), Lines{"XA0002 E"});
  EXPECT_EQ(m_devices.erased.size(), 3u);  // stops at the first failure
  m_devices.failingParameters.clear();
  m_devices.failingPartitions = {12};
  EXPECT_EQ(Host("XA0002"), Lines{"XA0002 E"});
  EXPECT_EQ(m_calls.Of({"restartBalance"}).size(), 1u);
}

TEST_F(ServiceReset, HistoryFlagsAndClears) {
  EXPECT_EQ(Host("XA0005"), Lines{"XA0005 A 0"});
  BalanceBusiness::CFG_HistoryUnions_U record;
  record.routineTest.testType = 2;
  ASSERT_EQ(History()->StoreRoutineTestHistory(record.routineTest), 1);
  BalanceBusiness::CFG_HistoryUnions_U adjustment;
  adjustment.adjustment.category = 3;
  ASSERT_EQ(History()->StoreAdjustmentHistory(adjustment.adjustment), 1);
  BalanceBusiness::CFG_HistoryUnions_U service;
  ASSERT_EQ(History()->StoreServiceHistory(service.service), 1);
  EXPECT_EQ(Host("XA0005"), Lines{"XA0005 A " + std::to_string(8 + 4096 + 16384)});

  // 24 is 8 + 16: each flag can be cleared alone, but not two in one request. 524288 is 1 << 19,
  // the bit above 262144, the largest flag cleared in these tests, and is refused as a parameter.
  // -1 clears all flags at once.
  EXPECT_EQ(Host("XA0005 24"), Lines{"XA0005 I"});
  EXPECT_EQ(Host("XA0005 524288"), Lines{"XA0005 L"});
  EXPECT_EQ(Host("XA0005 8"), Lines{"XA0005 A"});
  EXPECT_EQ(Host("XA0005 16384"), Lines{"XA0005 A"});
  EXPECT_EQ(Host("XA0005"), Lines{"XA0005 A 4096"});
  EXPECT_EQ(Host("XA0005 -1"), Lines{"XA0005 A"});
  EXPECT_EQ(Host("XA0005"), Lines{"XA0005 A 0"});
}

TEST_F(ServiceReset, FailedClearOfTheActivityLogIsReported) {
  // Every single clear that fails answers I, the ones that were "always A" included.
  enterPowerSave(true);  // the storage refuses
  for (const char* code : {"1", "8", "16", "2048", "4096", "8192", "16384", "32768", "131072", "262144", "-1"})
    EXPECT_EQ(Host(std::string("XA0005 ") + code), Lines{"XA0005 I"}) << code;
  enterPowerSave(false);
  for (const char* code : {"1", "2048", "8192", "16384", "32768"})
    EXPECT_EQ(Host(std::string("XA0005 ") + code), Lines{"XA0005 A"}) << code;
}

TEST_F(ServiceReset, WearCounters) {
  // 63 has bits 0 to 5 set, one for each counter that can be cleared. 0 selects none of them and
  // 64 is the first bit beyond.
  EXPECT_EQ(Host("XA0006"), Lines{"XA0006 A 63"});
  EXPECT_EQ(Host("XA0006 0"), Lines{"XA0006 L"});
  EXPECT_EQ(Host("XA0006 64"), Lines{"XA0006 L"});
  EXPECT_EQ(Host("XA0006 -2"), Lines{"XA0006 L"});
  // The module does not answer here: the request is refused after the NV counter.
  const uint32_t presses = 77;
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(11016, &presses, 0, "m0"), 0);
  EXPECT_EQ(Host("XA0006 1"), Lines{"XA0006 L"});
  // Starts at 1 so that a read that leaves the variable alone cannot pass for a cleared counter.
  // The L above does not undo the clear: the counter went from 77 to 0 although the request was
  // refused.
  uint32_t value = 1;
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(11016, &value, 0, "m0"), 0);
  EXPECT_EQ(value, 0u);
}

TEST_F(ServiceReset, OperatingModeQuery) {
  // The reply follows the type of the running application; the operating mode is not touched
  // between these queries. 28 is what the switch to service mode enforces, 53 what a switch to
  // user mode enforces with the service tool connected.
  m_standIns.runningType = 28;
  EXPECT_EQ(Host("XP0600"), Lines{"XP0600 A  1"});
  m_standIns.runningType = 53;
  EXPECT_EQ(Host("XP0600"), Lines{"XP0600 A  1"});
  m_standIns.runningType = 0;
  EXPECT_EQ(Host("XP0600"), Lines{"XP0600 A  0"});
  // The business manager's hook refuses a mode outside 0 and 1 before the command
  // sees it; the command's own parse would answer L.
  EXPECT_EQ(Host("XP0600 2"), Lines{"XP0600 I"});
  BalanceBusiness::CMD_XP0600_C command;
  // Called directly, past the hook, so that the command's own parse is reached. No wait may be
  // recorded on either way, as a refused mode must not begin the switch.
  EXPECT_EQ(command.Process(3, "2"), SecurityCore::CMD_REPLY_L);
  EXPECT_TRUE(m_waits.empty());
}

TEST_F(ServiceReset, SwitchToServiceModeEnforcesTheServiceApplicationAndRestarts) {
  const Lines lines = Host("XP0600 1");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind(" I4 A \"", 0), 0u) << lines[0];
  EXPECT_EQ(m_waits, (std::vector<std::chrono::milliseconds>{std::chrono::seconds(2), std::chrono::seconds(2)}));
  EXPECT_EQ(m_calls.Of({"EnforceExecuteApplication", "restartBalance"}),
            (Lines{"EnforceExecuteApplication 28 10", "restartBalance 0"}));
  EXPECT_EQ(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false), Utilities::WP_OPERATING_SERVICE);
}

TEST_F(ServiceReset, SwitchToUserModeDependsOnTheServiceTool) {
  // Both requests ask for user mode and only the tool's status differs: without a tool application
  // 0 is enforced, with a connected one application 53. The mode ends as user in either case, so
  // the application alone tells them apart.
  Mode(Utilities::WP_OPERATING_SERVICE);
  (void)Host("XP0600 0");
  BalanceBusiness::MAN_PIVEConnection_C::Instance()->SetPive3Status(BalanceBusiness::MAN_PIVEConnection_C::kConnected);
  (void)Host("XP0600 0");
  EXPECT_EQ(m_calls.Of({"EnforceExecuteApplication"}),
            (Lines{"EnforceExecuteApplication 0 10", "EnforceExecuteApplication 53 10"}));
  EXPECT_EQ(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false), Utilities::WP_OPERATING_USER);
}

TEST_F(ServiceReset, RestartsAndReset) {
  EXPECT_EQ(Host("XP0400"), Lines{});
  EXPECT_EQ(Host("XP0400 1"), Lines{"XP0400 L"});
  EXPECT_EQ(m_calls.Of({"restartApplication"}), Lines{"restartApplication"});
  EXPECT_EQ(Host("XP0700"), Lines{});
  EXPECT_TRUE(m_calls.Of({"restartBalance"}).empty());
  EXPECT_EQ(Host("XP0700 x"), Lines{});
  EXPECT_EQ(m_calls.Of({"restartBalance"}), Lines{"restartBalance 0"});
  // In production mode the cooling module formats its partition instead.
  ServiceTest::CoolingPeer cooling(m_root->folder());
  ASSERT_TRUE(cooling.Ready());
  cooling.Answer("I2", "I2 A \"Cooling_LPC1115_A\"");
  cooling.Answer("I3", "I3 A \"1.0\"");
  cooling.Answer("XP0700 1", "XP0700 A");
  auto* driver = PlatformCore::device::DEV_CoolingDriver_C::Instance();
  ASSERT_TRUE(driver->open());
  Mode(Utilities::WP_OPERATING_PRODUCTION);
  EXPECT_EQ(Host("XP0700 x"), Lines{});
  EXPECT_EQ(m_calls.Of({"restartBalance"}).size(), 1u);
  EXPECT_EQ(cooling.Requests(), (Lines{"I2", "I3", "XP0700 1"}));
  (void)driver->close();

  EXPECT_EQ(Host("XP0701"), Lines{"XP0701 E"});  // nobody does the reset
  IMP_BalanceAccess_C::Instance()->SetResetHandler([] { return true; });
  EXPECT_EQ(Host("XP0701"), Lines{});
  // Two calls, although the first request was answered with E: the attempt is recorded whether or
  // not a handler does the reset.
  EXPECT_EQ(m_calls.Of({"ResetBalance"}).size(), 2u);
  EXPECT_EQ(Host("XP0701 1"), Lines{"XP0701 L"});
}

TEST_F(ServiceReset, HardwareTestsNeedTheServiceApplication) {
  using BalanceBusiness::APP_ServiceAppl_C;
  auto* manager = BalanceBusiness::APP_ApplicationManager_C::Instance();
  // Activates a type and returns it as the service application. If the current application is of
  // another class the cast gives null, which the ASSERT after each call catches.
  const auto activate = [manager](BalanceBusiness::APP_ApplicationType_E type) {
    manager->ActivateApplication(type, BalanceBusiness::APP_START_NORMAL);
    return std::dynamic_pointer_cast<APP_ServiceAppl_C>(manager->CurrentApplication());
  };
  EXPECT_EQ(Host("XU0014"), Lines{"XU0014 I"});  // no application at all
  auto service = activate(BalanceBusiness::APP_TYPE_SERVICE);
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(Host("XU0020"), Lines{"XU0020 I"});  // 2 places here
  // XU0020 needs 5 decimal places: 2 and 4 are refused, while 5 starts the test, which is silent
  // until its state changes.
  TestSupport::Balance balance;
  balance.definitionDP = 4;
  TestSupport::LoadBalance(balance);
  EXPECT_EQ(Host("XU0020"), Lines{"XU0020 I"});
  balance.definitionDP = 5;
  TestSupport::LoadBalance(balance);
  EXPECT_EQ(Host("XU0020"), Lines{});
  EXPECT_EQ(std::string(service->GetCurrentServiceTest().command, 6), "XU0020");
  TestSupport::LoadBalance(TestSupport::Balance{});
  EXPECT_EQ(Host("XU0015 1"), Lines{"XU0015 I"});
  EXPECT_EQ(Host("XU0016"), Lines{"XU0016 I"}) << "the test of XU0020 still runs";
  // Ends the running test; without it XU0017 would be refused just as XU0016 was.
  service->ExecuteProcessingEvent(static_cast<BalanceBusiness::APP_OperationEvent_E>(26));

  EXPECT_EQ(Host("XU0017"), Lines{});
  const BalanceBusiness::ServiceTest_ST started = service->GetCurrentServiceTest();
  EXPECT_EQ(std::string(started.command, 6), "XU0017");
  EXPECT_EQ(started.command[6], '\0');
  EXPECT_EQ(started.channel, 3u);
  EXPECT_EQ(started.state, 1u);
  // XU0017 itself got no reply. Report now plays the application: state 3 gives the B line and
  // state 5 the E 2 line. They come without a new request, so they are taken from the channel.
  Report(started, 3);
  Report(started, 5);
  EXPECT_EQ(m_channel.Take(), (Lines{"XU0017 B", "XU0017 E 2"}));

  auto userMode = activate(BalanceBusiness::APP_TYPE_SERVICE_TOOL_USER_MODE);
  service.reset();
  ASSERT_NE(userMode, nullptr);
  EXPECT_EQ(Host("XU0014"), Lines{});
  Report(userMode->GetCurrentServiceTest(), 0);
  Report(userMode->GetCurrentServiceTest(), 7);  // the step timer ran out
  EXPECT_EQ(m_channel.Take(), Lines{"XU0014 E 3"});
  userMode.reset();
  manager->Reset();
}

TEST_F(ServiceReset, UsageCountersOfXU1008) {
  // 0b1011 selects counters 0, 1 and 3. Each gets a line, B while more follow and A for the last,
  // and a counter at 0 is listed as well. Counter 2 is left out of the list and refused when asked
  // for by number.
  Selectable(0b1011);
  uint32_t seeded[32]{};
  seeded[0] = 5;
  seeded[3] = 9;
  ASSERT_EQ(BalanceBusiness::SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(31008, seeded, sizeof seeded, nullptr),
            0);
  EXPECT_EQ(Host("XU1008"), (Lines{"XU1008 B 0 5", "XU1008 B 1 0", "XU1008 A 3 9"}));
  EXPECT_EQ(Host("XU1008 3"), Lines{"XU1008 A 3 9"});
  EXPECT_EQ(Host("XU1008 2"), Lines{"XU1008 I"});  // not selectable
  // -1 stands for all counters, but only together with the new value 0; alone it is refused. 1 is
  // refused as a new value, because the command clears counters and does not set them.
  EXPECT_EQ(Host("XU1008 -1"), Lines{"XU1008 L"});
  EXPECT_EQ(Host("XU1008 3 1"), Lines{"XU1008 L"});
  EXPECT_EQ(Host("XU1008 3 0"), Lines{"XU1008 A"});
  EXPECT_EQ(Counters()[3], 0u);
  // Counter 0 keeping its 5 shows that only counter 3 was cleared. It also shows that the read
  // worked, since the array in Counters starts at zero.
  EXPECT_EQ(Counters()[0], 5u);
  EXPECT_EQ(Host("XU1008 -1 0"), Lines{"XU1008 A"});
  EXPECT_EQ(Counters()[0], 0u);
  Selectable(0);
  EXPECT_EQ(Host("XU1008"), Lines{"XU1008 L"});
}

TEST_F(ServiceReset, LanguageSettingAndStickNumber) {
  EXPECT_EQ(Host("XU1000"), Lines{"XU1000 A 0"});
  // 21 is accepted and 22 is not, so the range ends there; the query in between shows that 21 was
  // stored.
  EXPECT_EQ(Host("XU1000 21"), Lines{"XU1000 A"});
  EXPECT_EQ(Host("XU1000"), Lines{"XU1000 A 21"});
  EXPECT_EQ(Host("XU1000 22"), Lines{"XU1000 L"});
  EXPECT_EQ(Host("XU1007 2"), Lines{"XU1007 L"});
  EXPECT_EQ(Host("XU1007 0"), Lines{"XU1007 I"});  // no USB device listed
  EXPECT_EQ(Host("XU1007"), Lines{"XU1007 A"});
}

TEST_F(ServiceReset, StickTestOnAPluggedStick) {
  StickMounts mounts;
  BalanceBusiness::SYS_DeviceUSBStorage_C::SetMountPort(&mounts);
  BalanceBusiness::SYS_DeviceManager_C::SetStatfs(&StickStatfs);
  auto* devices = BalanceBusiness::SYS_DeviceManager_C::Instance();
  // A stick with the balance's folder, as the USB monitor reports it.
  ASSERT_TRUE(devices->Connect(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1", "vfat"));
  std::filesystem::create_directories(m_root->path("/media/dev/sda1/QUORBEL PRALDE"));
  devices->OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_NODE_DISK, PlatformCore::QZ_USBDEVICE_NODE_ADDED,
                                    "/dev/sda1", "/sys/x");
  const Lines listing = Host("XU1007");
  ASSERT_EQ(listing.size(), 2u);
  EXPECT_EQ(listing[0].rfind("XU1007 B 0 \"", 0), 0u) << listing[0];
  EXPECT_EQ(listing[1], "XU1007 A");
  const std::string file = m_root->path("/media/dev/sda1/testfile1.txt");
  g_stickFree.store(1ULL << 30);
  EXPECT_EQ(Host("XU1007 0"), Lines{"XU1007 A"});
  EXPECT_FALSE(std::filesystem::exists(file));
  g_stickFree.store(400ULL << 20);  // too little room
  EXPECT_EQ(Host("XU1007 0"), Lines{"XU1007 E 3"});
  g_stickFree.store(1ULL << 30);
  // The short write has to be noticed from the count returned, and the partly written file must be
  // gone afterwards.
  BalanceBusiness::SYS_DeviceManager_C::SetWrite(&HalfWrite);
  EXPECT_EQ(Host("XU1007 0"), Lines{"XU1007 E 2"});
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(Host("XU1007 1"), Lines{"XU1007 I"}) << "one stick only";
  BalanceBusiness::SYS_DeviceManager_C::SetWrite(nullptr);
  BalanceBusiness::SYS_DeviceManager_C::SetStatfs(nullptr);
  BalanceBusiness::SYS_DeviceUSBStorage_C::SetMountPort(nullptr);
  BalanceBusiness::SYS_DeviceManager_C::DestroyInstance();
}

TEST(StickTestReplies, ResultsToReplies) {
  using BalanceBusiness::CHT_CmdXU1007_C;
  // Each case is result, status and line. A result gives either a status with an empty line, or
  // CMD_REPLY_NONE with a line, so a request is not answered twice. Too little room on the stick,
  // answered with E 3 above, is result 4 here.
  const std::vector<std::tuple<int, int, std::string>> cases = {{0, SecurityCore::CMD_REPLY_NONE, "XU1007 A"},
                                                                {2, SecurityCore::CMD_REPLY_E2, ""},
                                                                {3, SecurityCore::CMD_REPLY_E1, ""},
                                                                {4, SecurityCore::CMD_REPLY_NONE, "XU1007 E 3"},
                                                                {1, SecurityCore::CMD_REPLY_I, ""},
                                                                {5, SecurityCore::CMD_REPLY_I, ""}};
  for (const auto& [result, status, line] : cases) {
    const auto reply = CHT_CmdXU1007_C::StickTestReply(result);
    EXPECT_EQ(reply.status, status) << result;
    EXPECT_EQ(reply.line, line) << result;
  }
}

TEST(ServiceTestStateLines, OneLinePerState) {
  BalanceBusiness::ServiceTest_ST test{};
  std::strcpy(test.command, "XU0015");
  // States 2 to 7 have a line of their own; 0, 1 and 8, which lies beyond them, give an empty one.
  const std::vector<std::pair<uint32_t, std::string>> cases = {{0, ""},           {1, ""},           {2, "XU0015 I"},
                                                               {3, "XU0015 B"},   {4, "XU0015 A"},   {5, "XU0015 E 2"},
                                                               {6, "XU0015 E 1"}, {7, "XU0015 E 3"}, {8, ""}};
  for (const auto& [state, line] : cases) {
    test.state = state;
    EXPECT_EQ(BalanceBusiness::CHT_ServiceTestStateLine(test), line) << state;
  }
}

}  // namespace
