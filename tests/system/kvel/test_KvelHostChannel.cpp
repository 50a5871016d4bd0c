// The host command channel as a publishing channel over TCP and on a pseudo-terminal
// against the weighing-module simulator: the serial-number line on connect, a published
// sample's line from the module's weight, the Dazudorez record of command set 1, the
// refused result, "S I" while an internal adjustment runs, and the continuous output
// that follows the load while working and stops in standby, with a service tool and
// outside the user's operating mode.

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "KvelSystem.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/transfer/PUB_QZKVELProxy.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/standby/SYS_LogoutMode.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_CommonCommandMngr.h"
#include "device/communication/DEV_UARTDevice.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace {

using kvel_test::KvelSystem;
using namespace std::chrono_literals;
using BalanceBusiness::PUB_FormatUnion;
using BalanceBusiness::PUB_QZKVELProxy_C;

// The host command service is configured.
class HostService final : public BalanceBusiness::SYS_DevicePort_I {
 public:
  bool HasDeviceOfKind(uint32_t) override { return false; }
  bool findServiceSetting(uint32_t service) override { return service == 2; }
};

// The running application is the internal adjustment.
class Adjusting final : public BalanceBusiness::SYS_ApplicationPort_I {
 public:
  bool GetRunningType(uint32_t& type) override {
    type = 41;
    return true;
  }
  void ExecuteProcessingEvent(uint32_t) override {}
  bool PrintResults() override { return false; }
  bool PrintInterMediate() override { return false; }
  bool ActivateApplication(uint32_t, uint32_t) override { return false; }
  bool IsProcessing() override { return true; }
};

enum class Line { kTcp, kPty };

class KvelHostChannel : public KvelSystem, public testing::WithParamInterface<Line> {
 protected:
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    if (GetParam() == Line::kPty) OnPty();
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
    char serial[13] = "0012345678";
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
    Edit(60027, [](uint8_t* b) { b[12] = 1; });  // communication on: the serial number is announced
    Edit(60241, [](uint8_t* b) {
      b[0] = 1;  // transfer on
      const int32_t host = 1;
      std::memcpy(b + 8, &host, 4);
    });
    CommandSet(0);
    BalanceBusiness::SYS_BusinessPorts::SetDevice(&service_);
  }
  void TearDown() override {
    BalanceBusiness::MAN_PIVEConnection_C::Instance()->SetPive3Status(
        BalanceBusiness::MAN_PIVEConnection_C::kDisconnected);
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
    if (proxy) {
      proxy->On_SystemStateChanges(BalanceBusiness::SYS_STATE_STANDBY);
      proxy->Release();
      proxy.reset();
    }
    BalanceBusiness::SYS_BusinessPorts::SetDevice(nullptr);
    KvelSystem::TearDown();
  }
  // Straight into the store, where the channel reads its settings.
  template <typename Edit_t>
  static void Edit(uint16_t id, Edit_t edit) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    auto* storage = BalanceBusiness::SYS_MemStorageMngr_C::Instance();
    if (storage->ReadNVUserData(id, value.get()) != 1)
      (void)BalanceBusiness::SYS_MemStorageMngr_C::GetDefaultNVUserData(id, value.get());
    edit(value->bytes);
    ASSERT_EQ(storage->WriteNVUserData(id, value.get(), false), 1);
    BalanceBusiness::UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), 64);
  }
  static void CommandSet(int32_t set) {
    Edit(50110, [set](uint8_t* b) { std::memcpy(b + 8, &set, 4); });
  }
  // The channel on the fixture's TCP connection, as the publish manager makes it.
  void Open() {
    proxy = std::make_unique<PUB_QZKVELProxy_C>();
    proxy->Init();
    proxy->On_ProxyCreated(connection, GetParam() == Line::kPty ? PlatformCore::QZ_DEVICE_TYPE_SERIAL
                                                                : PlatformCore::QZ_DEVICE_TYPE_NETWORK);
    proxy->On_ProxyConnected();
  }
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
      const auto stable = PlatformCore::CMD_CommonCommandMngr_C::Instance()->GetLastStableWeight();
      if (stable.stable != 0 && std::abs(stable.grossWeight - grams) < 0.005) return;
      std::this_thread::sleep_for(50ms);
    }
    FAIL() << "no stable " << grams << " g";
  }
  // A sample as an application publishes it: the module's weight, levelled.
  static PUB_FormatUnion Sample() {
    PUB_FormatUnion record{};
    record.singleSample.weight = PlatformCore::WP_WeightMngr_C::Instance()->CopyRawWeight();
    record.singleSample.levelState = 2;
    return record;
  }
  std::string Next(std::chrono::milliseconds limit = 10s) {
    std::string line;
    return client.Line(line, limit) ? line : "<none>";
  }
  // Lines until one equals the text; false when it does not come.
  bool Until(const std::string& text) {
    for (int i = 0; i < 100; ++i) {
      const std::string line = Next();
      if (line == text) return true;
      if (line == "<none>") return false;
    }
    return false;
  }

  // The host channel on a serial line: a pseudo-terminal whose master side the host
  // holds; the TCP connection stays unused.
  void OnPty() {
    int master = -1;
    int slave = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);  // the device opens it by its path
    termios raw{};
    ::tcgetattr(master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(master, TCSANOW, &raw);
    const std::string root = std::getenv("BELSORA_ROOT");
    std::filesystem::create_directories(root + "/dev");
    std::filesystem::remove(root + "/dev/ttyHost");
    std::filesystem::create_symlink(name, root + "/dev/ttyHost");
    serial = std::make_shared<PlatformCore::DEV_UARTDevice_C>("/dev/ttyHost");
    ASSERT_TRUE(serial->Init());
    auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    const int id = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttyHost", serial);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(devices->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
    PlatformCore::DEV_UART_tTransmissionParam parameters;
    parameters.baudRate = PlatformCore::DEV_UART_BAUD_115200;
    ASSERT_TRUE(devices->SetDeviceParam(id, &parameters));
    connection = id;
    client.Attach(master, root + "/dev/ttyHost");
  }
  // Continuous output at two lines a second.
  static void Continuous() {
    Edit(60241, [](uint8_t* b) {
      b[1] = 1;  // continuous output started
      b[2] = 2;  // two lines a second
      const int32_t continuous = 1;
      std::memcpy(b + 36, &continuous, 4);
    });
  }

  HostService service_;
  Adjusting adjusting;  // outlives the channel's worker, which may still ask it
  std::unique_ptr<PUB_QZKVELProxy_C> proxy;
  std::shared_ptr<PlatformCore::DEV_UARTDevice_C> serial;
};

TEST_P(KvelHostChannel, TheSerialNumberFirstThenEachPublishedSample) {
  Load(12.34);
  Open();
  EXPECT_EQ(Next(), " I4 A \"0012345678\"");
  ASSERT_TRUE(proxy->PublishData(BalanceBusiness::PUB_TYPE_BASIC_SAMPLE, Sample()));
  EXPECT_EQ(Next(), "S S      12.34 g");
  // A series result goes to the printouts and files, not to the host.
  EXPECT_FALSE(proxy->PublishData(BalanceBusiness::PUB_TYPE_BASIC_RESULT, PUB_FormatUnion{}));
  EXPECT_TRUE(client.UntilQuiet(300ms).empty());
}

// Command set 1: one Dazudorez record of 22 bytes, with its own line end.
TEST_P(KvelHostChannel, TheDazudorezRecordOfCommandSetOne) {
  Load(12.34);
  CommandSet(1);
  Open();
  EXPECT_EQ(Next(), " I4 A \"0012345678\"");
  ASSERT_TRUE(proxy->PublishData(BalanceBusiness::PUB_TYPE_CHECK_SAMPLE, Sample()));
  const std::string record = Next();
  EXPECT_EQ(record.size() + 2, 22u) << record;
  EXPECT_EQ(record.rfind("N ", 0), 0u) << record;
  EXPECT_NE(record.find("12.34 g"), std::string::npos) << record;
}

TEST_P(KvelHostChannel, ContinuousOutputFollowsTheLoadWhileWorking) {
  Continuous();
  Load(12.34);
  Open();
  EXPECT_EQ(Next(), " I4 A \"0012345678\"");
  proxy->On_SystemStateChanges(BalanceBusiness::SYS_STATE_WORKING);
  ASSERT_TRUE(proxy->IsContinuousRunning());
  EXPECT_TRUE(Until("S S      12.34 g"));
  Load(50);
  EXPECT_TRUE(Until("S S      50.00 g"));
  proxy->On_SystemStateChanges(BalanceBusiness::SYS_STATE_STANDBY);
  EXPECT_FALSE(proxy->IsContinuousRunning());
  // At most the line of a tick under way, then nothing.
  EXPECT_LE(client.UntilQuiet(1500ms).size(), 1u);
}

// While an internal adjustment runs the module's weight is no sample: "S I".
TEST_P(KvelHostChannel, AnInternalAdjustmentAnswersTheSampleWithSI) {
  Load(12.34);
  Open();
  EXPECT_EQ(Next(), " I4 A \"0012345678\"");
  BalanceBusiness::SYS_BusinessPorts::SetApplication(&adjusting);
  const bool accepted = proxy->PublishData(BalanceBusiness::PUB_TYPE_BASIC_SAMPLE, Sample());
  const std::string line = Next();
  BalanceBusiness::SYS_BusinessPorts::SetApplication(nullptr);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(line, "S I");
}

// A service tool on its channel, or the production mode, stops the continuous output;
// back in the user's mode without the tool it follows the load again.
TEST_P(KvelHostChannel, ContinuousOutputStopsForAServiceToolAndOutsideTheUserMode) {
  Continuous();
  Load(12.34);
  Open();
  EXPECT_EQ(Next(), " I4 A \"0012345678\"");
  proxy->On_SystemStateChanges(BalanceBusiness::SYS_STATE_WORKING);
  ASSERT_TRUE(Until("S S      12.34 g"));

  BalanceBusiness::MAN_PIVEConnection_C::Instance()->SetPive3Status(BalanceBusiness::MAN_PIVEConnection_C::kConnected);
  proxy->On_SystemStateChanges(BalanceBusiness::SYS_STATE_WORKING);
  EXPECT_FALSE(proxy->IsContinuousRunning());
  EXPECT_LE(client.UntilQuiet(1500ms).size(), 1u);
  BalanceBusiness::MAN_PIVEConnection_C::Instance()->SetPive3Status(
      BalanceBusiness::MAN_PIVEConnection_C::kDisconnected);

  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_PRODUCTION);
  proxy->On_SystemStateChanges(BalanceBusiness::SYS_STATE_WORKING);
  EXPECT_FALSE(proxy->IsContinuousRunning());
  EXPECT_TRUE(client.UntilQuiet(1500ms).empty());

  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
  proxy->On_SystemStateChanges(BalanceBusiness::SYS_STATE_WORKING);
  EXPECT_TRUE(proxy->IsContinuousRunning());
  Load(50);
  EXPECT_TRUE(Until("S S      50.00 g"));
}

// Blocked or logged out, every host line is answered "EL"; back at work the line is
// served again.
TEST_P(KvelHostChannel, BlockedOrLoggedOutEveryLineGetsEL) {
  auto* states = BalanceBusiness::SYS_StateMachine_C::Instance();
  BalanceBusiness::SYS_LogoutMode_C::Instance()->Init();
  for (const auto state : {BalanceBusiness::SYS_STATE_BLOCK, BalanceBusiness::SYS_STATE_LOGOUT}) {
    SCOPED_TRACE(static_cast<int>(state));
    ASSERT_TRUE(states->ChangeSystemState(state));
    client.Send("I4");
    EXPECT_EQ(Next(), "EL");
    client.Send("S");
    EXPECT_EQ(Next(), "EL");
  }
  ASSERT_TRUE(states->ChangeSystemState(BalanceBusiness::SYS_STATE_WORKING));
  SecurityCore::CMD_EnableAccessRight(Rights());
  client.Send("I4");
  EXPECT_EQ(Next(), "I4 A \"0012345678\"");
  BalanceBusiness::SYS_LogoutMode_C::Uninit();
}

INSTANTIATE_TEST_SUITE_P(Lines, KvelHostChannel, testing::Values(Line::kTcp, Line::kPty),
                         [](const testing::TestParamInfo<Line>& info) {
                           return info.param == Line::kTcp ? "Tcp" : "Pty";
                         });

}  // namespace
