// The update commands over a TCP host channel against the weighing-module simulator,
// with the USB stick as a folder of the sandbox root behind the mounting seam and
// RAUC's installer played on the test bus: listing and installing bundles, the
// answers without a stick, on an approved balance and after a failed installation,
// the PC software's channel, the module download and authentication, the upgrade test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "../ConnectionRecorder.h"
#include "../StickMounts.h"
#include "KvelSystem.h"
#include "RaucMock.h"
#include "SRecords.h"
#include "SubmoduleSim.h"
#include "balance/qz-rpc-server/RPC_Server.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/usercommands/CHT_UpdateCommands.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Path.h"
#include "update/FW_UpdateSom_C.h"

namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kStick = "/media/dev/sda1";

class Calls final : public SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
    m_changed.notify_all();
  }
  Lines Of(const std::string& prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Lines found;
    for (const auto& call : m_calls)
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }
  bool WaitFor(const std::string& call, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit,
                              [&] { return std::find(m_calls.begin(), m_calls.end(), call) != m_calls.end(); });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  Lines m_calls;
};

template <typename Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

class UpdateOverTcp : public kvel_test::KvelSystem {
 protected:
  uint16_t Rights() const override { return kvel_test::kWorkingRights | 0x028; }  // and the XM and ZZ groups
  void SetUp() override {
    SYS_DeviceUSBStorage_C::SetMountPort(&m_mounts);
    SYS_HostServicePorts::SetPcChannel(0);
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    SYS_CallRecorder::Set(&calls);
    rauc = RaucTest::startRauc(bus);
  }
  void TearDown() override {
    BalanceInterface::IMP_MaintenanceUpdateSom_C::Instance()->Join();
    // The update client listens on the bus: it goes before the bus does.
    delete PlatformCore::device::FW_UpdateSom_C::Instance();
    rauc.reset();
    SYS_CallRecorder::Set(nullptr);
    KvelSystem::TearDown();
    SYS_DeviceManager_C::DestroyInstance();
    SYS_DeviceUSBStorage_C::SetMountPort(nullptr);
    SYS_HostServicePorts::SetPcChannel(SYS_HostServicePorts::kPcChannelDefault);
  }
  // A stick holding the files, as the USB monitor reports it.
  void PlugStick(const Lines& files) {
    std::filesystem::create_directories(Utilities::root_path(kStick));
    for (const auto& file : files) std::ofstream(Bundle(file)) << "bundle";
    auto* devices = SYS_DeviceManager_C::Instance();
    ASSERT_TRUE(devices->Connect(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1", "vfat"));
    devices->OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_NODE_DISK, PlatformCore::QZ_USBDEVICE_NODE_ADDED,
                                      "/dev/sda1", "/sys/x");
    std::string path;
    ASSERT_TRUE(devices->getUSBStoragePath(path));
  }
  static std::string Bundle(const std::string& name) { return Utilities::root_path(kStick) + "/" + name; }
  void Approved(bool on) {
    SimCall("set_lft", on ? "\"m\": 1" : "\"m\": 0");
    SimCall("send_state", on ? "\"word\": 257" : "\"word\": 256");
    ASSERT_TRUE(Eventually([on] { return ADP_SystemParameter_I::IsApproved() == on; }));
  }
  // "XM0066 B" has nothing after its letter: the reader does not take it for a B line.
  Lines Two(const std::string& line) {
    client.Send(line);
    return client.Count(2);
  }
  // The next line within the limit, or "" when none came.
  std::string Next(std::chrono::milliseconds limit = 10s) {
    std::string line;
    return client.Line(line, limit) ? line : std::string();
  }

  BusinessTest::StickMounts m_mounts;
  Calls calls;
  std::unique_ptr<TestSupport::DbusMock> rauc;
};

TEST_F(UpdateOverTcp, WithoutAStickAndOnAnApprovedBalance) {
  EXPECT_EQ(client.Command("XM0065"), Lines{"XM0065 E 1"});
  EXPECT_EQ(client.Command("XM0066 \"SN1\""), Lines{"XM0066 E 1"});
  EXPECT_EQ(client.Command("XM0066 SN1"), Lines{"XM0066 E 3"});
  // The word alone answers nothing: the next reply is the next command's.
  client.Send("XM0066");
  EXPECT_EQ(client.Command("XM0065"), Lines{"XM0065 E 1"});
  EXPECT_EQ(client.Command("CMD001 \"x\""), Lines{"ES"}) << "not in the command list";
  Approved(true);
  EXPECT_EQ(client.Command("XM0066 \"SN1\""), Lines{"XM0066 E 5"}) << "refused before the stick is looked at";
  Approved(false);
  EXPECT_TRUE(rauc->calls("Install").empty());
}

TEST_F(UpdateOverTcp, ListsAndInstallsTheBundleAndReportsAFailureLater) {
  PlugStick({"SN7_Zelvo_V1.2.3.raucb"});
  EXPECT_EQ(client.Command("XM0065"), Lines{"XM0065 A \"SN7\" \"1.2.3\" \"Zelvo\""});
  EXPECT_EQ(client.Command("XM0066 \"SN8\""), Lines{"XM0066 E 2"});
  EXPECT_EQ(Two("XM0066 \"SN7\""), (Lines{"XM0066 B", "XM0066 A"}));
  // Raised after the A line has gone.
  EXPECT_TRUE(calls.WaitFor("OnBalanceEvent 657", 10s));
  ASSERT_TRUE(rauc->waitForCalls("Install", 1, 20s));
  BalanceInterface::IMP_MaintenanceUpdateSom_C::Instance()->Join();  // the job has handed the bundle over
  EXPECT_THAT(rauc->calls("Install"), ElementsAre("Install \"" + Bundle("SN7_Zelvo_V1.2.3.raucb") + "\""));

  // RAUC reports a failure by its progress text and its completion.
  RaucTest::sendProgress(*rauc, 100, "Installing failed.", 1);
  RaucTest::sendCompleted(*rauc, 1);
  EXPECT_EQ(Next(), "XM0066 E 4");
  EXPECT_TRUE(calls.WaitFor("OnBalanceEvent 616", 10s));
  EXPECT_EQ(client.UntilQuiet(500ms), Lines{}) << "one answer per failed job";
  EXPECT_TRUE(calls.Of("restartBalance").empty());
}

TEST_F(UpdateOverTcp, ACompletedInstallationRestartsTheBalance) {
  PlugStick({"SN7_Zelvo_V1.2.3.raucb"});
  EXPECT_EQ(Two("XM0066 \"SN7\""), (Lines{"XM0066 B", "XM0066 A"}));
  ASSERT_TRUE(rauc->waitForCalls("Install", 1, 20s));
  BalanceInterface::IMP_MaintenanceUpdateSom_C::Instance()->Join();  // the job has handed the bundle over
  RaucTest::sendProgress(*rauc, 100, "Installing done.", 1);
  RaucTest::sendCompleted(*rauc, 0);
  EXPECT_TRUE(calls.WaitFor("restartBalance 0", 10s));
  EXPECT_THAT(calls.Of("OnBalanceEvent 61"), ElementsAre("OnBalanceEvent 615"));
  EXPECT_EQ(client.UntilQuiet(300ms), Lines{});
}

// The bundle goes between the listing and the preparation.
class VanishingBundle final : public CHT_UpdatePort_I {
 public:
  bool GetUSBStoragePath(std::string& path) override {
    return SYS_DeviceManager_C::Instance()->getUSBStoragePath(path);
  }
  bool GetUpdateFileNameList(std::vector<std::string>& names) override {
    return BalanceInterface::IMP_BalanceAccess_C::Instance()->getUpdateFileNameList(names);
  }
  bool IsApproved() override { return false; }
  bool PrepareUpdate(const std::string& fileName, int connection) override {
    std::filesystem::remove(Utilities::root_path(kStick) + "/" + fileName);
    return BalanceInterface::IMP_MaintenanceUpdateSom_C::Instance()->Init(fileName, connection);
  }
  void StartUpdate() override { BalanceInterface::IMP_MaintenanceUpdateSom_C::Instance()->Start(true); }
};

TEST_F(UpdateOverTcp, AFailedPreparationAndNamesThatDoNotQualify) {
  PlugStick({"SN7_Zelvo_V1.2.3.raucb"});
  VanishingBundle vanishing;
  CHT_UpdatePort_I::Install(&vanishing);
  EXPECT_EQ(Two("XM0066 \"SN7\""), (Lines{"XM0066 B", "XM0066 E 2"}));
  CHT_UpdatePort_I::Install(nullptr);
  EXPECT_THAT(calls.Of("OnBalanceEvent 616"), ElementsAre("OnBalanceEvent 616"));
  std::ofstream(Bundle("Zelvo_V1.2.3.raucb")) << "bundle";
  EXPECT_EQ(client.Command("XM0065"), Lines{"XM0065 E 2"});
  EXPECT_EQ(client.Command("XM0066 \"SN7\""), Lines{"XM0066 E 2"});
  EXPECT_TRUE(rauc->calls("Install").empty());
}

TEST_F(UpdateOverTcp, TheUpgradeTestStartsTheUpdate) {
  PlugStick({"other.raucb", "SN20220101_Zelvo_V1.2.3.raucb"});
  EXPECT_EQ(client.Command("ZZ141 5"), Lines{"ZZ141 A"});
  EXPECT_EQ(client.Command("ZZ141"), Lines{"ZZ141 A"});
  ASSERT_TRUE(rauc->waitForCalls("Install", 1, 20s));
  BalanceInterface::IMP_MaintenanceUpdateSom_C::Instance()->Join();  // the job has handed the bundle over
  EXPECT_THAT(rauc->calls("Install"), ElementsAre("Install \"" + Bundle("SN20220101_Zelvo_V1.2.3.raucb") + "\""));
  EXPECT_THAT(calls.Of("OnBalanceEvent 657"), ElementsAre("OnBalanceEvent 657"));
  EXPECT_THAT(calls.Of("setPauseTrigger"), Contains("setPauseTrigger 1"));
}

TEST_F(UpdateOverTcp, ThePcSoftwareChannel) {
  BusinessTest::ConnectionRecorder recorder;
  SYS_ConnectionMngr_C::Instance()->Subscribe(&recorder);
  EXPECT_EQ(client.Command("ZZ139 2"), Lines{"ZZ139 L"});
  EXPECT_EQ(client.Command("ZZ139"), Lines{"ZZ139 A  inactived"}) << "the PC software is not enabled";
  EXPECT_EQ(client.Command("ZZ139 1"), Lines{"ZZ139 A"});
  const int id = CHT_CmdZZ139_C::HeldChannel();
  ASSERT_GE(id, 0);
  // A second "1" adds no channel; the running server is asked to start again, and says so.
  testing::internal::CaptureStdout();
  EXPECT_EQ(client.Command("ZZ139 1"), Lines{"ZZ139 A"});
  const std::string again = testing::internal::GetCapturedStdout();
  EXPECT_NE(again.find("QZ-RPC server start again"), std::string::npos) << again;
  EXPECT_EQ(CHT_CmdZZ139_C::HeldChannel(), id);
  EXPECT_TRUE(RPCServer::Instance()->IsRunning());
  size_t created = 0;
  for (const auto& event : recorder.events()) created += event.rfind("created " + std::to_string(id) + " 6 ", 0) == 0;
  EXPECT_EQ(created, 1u);
  auto server = std::dynamic_pointer_cast<PlatformCore::DEV_SocketTCPServer_C>(
      PlatformCore::DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(id));
  ASSERT_TRUE(server);
  kvel_test::LineClient pc;
  ASSERT_TRUE(pc.Connect(server->GetPort())) << "the channel listens";
  // The PC registers as node 20 with the server on that channel.
  pc.Send("RPC AQEU");
  EXPECT_EQ(pc.Count(1), Lines{"RPC AgEU"});
  EXPECT_TRUE(Eventually([] { return RPCServer::Instance()->IsRPCNodeRegisted(); }));
  pc.Close();

  EXPECT_EQ(client.Command("ZZ139 0"), Lines{"ZZ139 A"});
  EXPECT_EQ(CHT_CmdZZ139_C::HeldChannel(), -1);
  EXPECT_FALSE(PlatformCore::DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(id));
  EXPECT_FALSE(RPCServer::Instance()->IsRunning());
  EXPECT_FALSE(RPCServer::Instance()->IsRPCNodeRegisted());
  SYS_ConnectionMngr_C::Instance()->Unsubscribe(&recorder);
}

TEST_F(UpdateOverTcp, TheModuleAuthenticationStartsAgain) {
  EXPECT_EQ(client.Command("ZZ128"), Lines{"ZZ128 A"});
  EXPECT_TRUE(sim.WaitFor("\"auth_flag\": true"));
}

TEST_F(UpdateOverTcp, TheWeighingModulesFirmwareFromTheProgramsFiles) {
  using submodule_test::Record;
  const Lines firmware = {Record(0, 0, {'w', 'm'}), Record(1, 0x2000, {0x7C, 0x08, 0x02, 0xA6}), Record(9, 0x2000)};
  // The program's own folder: the test program's, removed again at the end.
  const std::string folder = CHT_CmdZZ133_C::ResourceFolder(Utilities::app_basepath());
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "weighingModule_9.8.7.mot") << submodule_test::Join(firmware, "\r\n") << "\r\n";
  std::filesystem::create_directories(Utilities::root_path("/dev"));
  std::ofstream(Utilities::root_path("/dev/gpiochip0")) << "";

  EXPECT_EQ(client.Command("ZZ133 3"), Lines{"ZZ133 L"});
  EXPECT_EQ(client.Command("ZZ133 0", 120s), Lines{"ZZ133 A"});
  std::filesystem::remove_all(std::filesystem::path(folder).parent_path().parent_path());
  // The module loads the firmware after the answer: on two loaded cores under the sanitizer
  // that took past the default 10 s.
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"sim\", \"phase\": \"boot_leave\"", 60));
  const std::string loaded = sim.Call("firmware");
  EXPECT_THAT(loaded, HasSubstr("\"lines\": " + submodule_test::JsonList(firmware))) << loaded;
}

}  // namespace
