// The service system operations against the recording command-line and system services
// on the test bus, the USB stick a folder of the sandbox root behind the device manager.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BusinessFixture.h"
#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "StickMounts.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "common/GUI_SystemHelper.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "system/SYS_Command.h"
#include "system/SYS_Path.h"

namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Mount folder as the code under test names it. The tests touch it only through root_path(), which
// places it inside the sandbox.
constexpr const char* kStick = "/media/dev/sda1";

// Each test runs with its own stick mounts, test bus and recording services, so the commands and
// reboots it reads are its own.
class SystemHelper : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // A fatal failure in the base class only ends the base SetUp(), so it has to be checked here
    // before going on.
    if (HasFatalFailure()) return;
    SYS_DeviceUSBStorage_C::SetMountPort(&m_mounts);
  }
  // Takes things down from the device layer outwards. The mount port is cleared only after the
  // device manager and the channels are gone, and it must be cleared at all because m_mounts dies
  // with the fixture.
  void TearDown() override {
    SYS_DeviceManager_C::DestroyInstance();
    // The stick's channel goes with the platform's device list, as at the program's end.
    SYS_ConnectionMngr_C::Instance()->DisconnectAllChannels();
    SYS_ConnectionMngr_C::DestroyInstance();
    delete PlatformCore::DEV_CommDeviceMngr_C::Instance();
    SYS_DeviceUSBStorage_C::SetMountPort(nullptr);
    BusinessFixture::TearDown();
  }
  // Creates the stick's folder first, then connects the disk and reports it as added, so the mount
  // point exists by the time the device is announced.
  void PlugStick() {
    std::filesystem::create_directories(Utilities::root_path(kStick));
    auto* devices = SYS_DeviceManager_C::Instance();
    ASSERT_TRUE(devices->Connect(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1", "vfat"));
    devices->OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_NODE_DISK, PlatformCore::QZ_USBDEVICE_NODE_ADDED,
                                      "/dev/sda1", "/sys/x");
  }
  static std::string Bundle() { return Utilities::root_path(kStick) + "/bundle.raucb"; }

  BusinessTest::StickMounts m_mounts;
  // Declared before the two services that are built on it, so it is constructed first and
  // destroyed last.
  TestSupport::DbusTestBus m_bus;
  TestSupport::RecordingVukoSystemService m_commands{m_bus};
  TestSupport::RecordingZentSystemService m_system{m_bus};
};

// ElementsAre fixes the order and the number of commands: the address first, then the link mode,
// nothing else and no reboot.
TEST_F(SystemHelper, TheEthernetInterfaceGetsItsAddressThenItsLinkMode) {
  HMI::GUI_SystemHelper_C::DiableMDIAndFixSpeed();
  EXPECT_THAT(m_commands.commands(),
              ElementsAre("ifconfig eth0 192.168.2.16", "ethtool -s eth0 autoneg off speed 100 mdix off duplex full"));
  EXPECT_EQ(m_system.rebootCalls(), 0);
}

// Covers two ways of having no bundle: no stick at all, and a stick where the name belongs to a
// folder. Both must end in a warning that names the bundle, without a command or a reboot.
TEST_F(SystemHelper, WithoutABundleNothingRuns) {
  const std::string noStick = BusinessTest::Captured([] { HMI::GUI_SystemHelper_C::UpgradeSoftware(); });
  EXPECT_THAT(noStick, HasSubstr("WARN"));
  EXPECT_THAT(noStick, HasSubstr("bundle.raucb"));
  PlugStick();
  std::filesystem::create_directories(Bundle());  // a folder of that name is no bundle
  const std::string noBundle = BusinessTest::Captured([] { HMI::GUI_SystemHelper_C::UpgradeSoftware(); });
  EXPECT_THAT(noBundle, HasSubstr("WARN"));
  EXPECT_THAT(noBundle, HasSubstr(Bundle()));
  EXPECT_THAT(m_commands.commands(), IsEmpty());
  EXPECT_EQ(m_system.rebootCalls(), 0);
}

TEST_F(SystemHelper, TheInstallerRunsOnceAndOnlyItsSuccessReboots) {
  PlugStick();
  std::ofstream(Bundle()) << "bundle";
  // The path is quoted exactly as the helper has to quote it, because the recorded command is
  // compared as a whole string.
  const std::string line = "rauc install -d " + Utilities::shell_quote(Bundle());
  // The service still records the command and only its result changes: -1 stands for a failed
  // installation, 0 for a successful one.
  m_commands.setCommandResponder([](const std::string&) { return -1; });
  HMI::GUI_SystemHelper_C::UpgradeSoftware();
  EXPECT_THAT(m_commands.commands(), ElementsAre(line));
  EXPECT_EQ(m_system.rebootCalls(), 0) << "a failed installation keeps the balance on its software";

  m_commands.setCommandResponder([](const std::string&) { return 0; });
  HMI::GUI_SystemHelper_C::UpgradeSoftware();
  // The recorder keeps the commands of both runs, so the failed and the successful one appear as
  // two equal lines. The reboot count is still 1, since only the second run may add to it.
  EXPECT_THAT(m_commands.commands(), ElementsAre(line, line));
  EXPECT_EQ(m_system.rebootCalls(), 1);
}

}  // namespace
