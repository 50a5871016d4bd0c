// The file-share page against the real business layer: the device manager on the
// sandbox network, the setting and device access forwarding to it, the command service
// on a private bus playing mount.cifs (a mount adds the share to the sandbox mount
// table, so the share is the sandbox folder the device manager mounts on). Saving with
// the service on writes 50110, the device manager mounts the share, and page 467's
// checks, answered by the real file test in that folder, end on page 172.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DbusTestBus.h"
#include "DeviceManagerFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "RecordingSystemServices.h"
#include "UserScreensFixture.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_FileServer.h"
#include "device/usb/DEV_USBMonitor.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/publishing/SCR_ServicesDataHandler.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_FileServiceSaveBusyPresenter.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"

namespace {

using namespace BalanceBusiness;
using HMI::GUI_QMLDefinitions_C;
using Strings = std::vector<std::string>;
using Page467 = HMI::SCR_FileService_SaveBusy_Presenter_C;

constexpr auto kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr uint16_t kServicesItem = 50110;
constexpr uint16_t kEthernetItem = 60230;

// The page takes a plain function as its pause, so the count is kept outside the fixture. The
// replacement returns at once and the checks run without real waiting.
std::atomic<int> g_pauses{0};
void CountedPause(std::chrono::milliseconds) { ++g_pauses; }

// Fixture that joins the pages to the running device manager. A saved record leads to a mount
// command on the private bus, the responder in SetUp answers it by editing the sandbox mount
// table, and the page's checks then find the share there or not.
class FileServiceLive : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    if (HasFatalFailure()) return;
    mountPoint = m_root->path(PlatformCore::DEV_FileServer_C::kMountPoint);
    // Just the parent folder is made here. The mount point itself may still be missing, which
    // FilesInShare counts as no files.
    std::filesystem::create_directories(std::filesystem::path(mountPoint).parent_path());
    // The table starts with the root file system alone, so the share counts as not mounted.
    m_root->writeFile("/proc/mounts", "/dev/root / ext4 rw 0 0\n");
    // Plays the command service. Searching with rfind from position 0 matches only at the start of
    // the line, so "umount " is not taken for "mount ". Other commands succeed without any effect.
    service.setCommandResponder([this](const std::string& line) -> int32_t {
      if (line.rfind("umount ", 0) == 0) {
        m_root->writeFile("/proc/mounts", "/dev/root / ext4 rw 0 0\n");
        return 0;
      }
      if (line.rfind("mount ", 0) != 0) return 0;
      // A failed mount leaves the table as it was, so the share stays absent for whoever reads it.
      // The flag is read at each command, which lets a test row change it while the service runs.
      if (failMount.load()) return -1;
      const std::string table = TestSupport::readWholeFile(m_root->path("/proc/mounts"));
      m_root->writeFile("/proc/mounts", table + "//nas01/results " + mountPoint + " cifs rw 0 0\n");
      return 0;
    });
    DeviceManagerTest::Change(kEthernetItem, [](uint8_t* b) { b[0] = 1; });
    // Byte 36 is the service switch, off here so that the test's save really turns it on. The
    // server name starts at 37 and takes 89 bytes, so the share name starts at 37 + 89 = 126.
    DeviceManagerTest::Change(kServicesItem, [](uint8_t* b) {
      b[36] = 0;
      DeviceManagerTest::PutText(b, 37, 89, "nas01");
      DeviceManagerTest::PutText(b, 126, 89, "results");
    });
    // The changes above are flushed through before the device manager starts, so that it starts on
    // these values.
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
    g_pauses.store(0);
    Page467::SetPauseForTest(&CountedPause);
    // Must be in place before the device manager starts, so that its network calls go to the
    // recording network.
    SYS_NetworkOperation::Set(&network);
    platform = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    platform->Init();
    SYS_DeviceManager_C::Instance()->Init();
    SYS_DeviceManager_C::Instance()->StartUp();
    SYS_DeviceManager_C::Instance()->OnNetWorkStatusChanged(true);
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    doubles.devices.links = GuiTest::DeviceLinks{};
    LogIn(false);
  }
  // Takes things down from the outside in: the pages are left first, while the pause and the
  // device manager still exist, then the device manager goes, then the channels and the platform
  // below it.
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    manager->showScreen(24, true);
    GuiTest::Flush();
    Page467::SetPauseForTest(nullptr);
    SYS_DeviceManager_C::DestroyInstance();
    SYS_ConnectionMngr_C::Instance()->DisconnectAllChannels();
    SYS_ConnectionMngr_C::DestroyInstance();
    PlatformCore::device::DEV_USBMonitor_C::Instance()->Release();
    // The instance fetched in SetUp is deleted here by hand. If SetUp stopped early the pointer is
    // still null, and deleting null does nothing.
    delete platform;
    // The network is a member of this fixture, so the global pointer to it must be cleared before
    // the fixture is destroyed.
    SYS_NetworkOperation::Set(nullptr);
    doubles.settings.JoinFileServerTask();
    UserScreens::TearDown();
  }
  // Reads the record from the data owner, not from the page's snapshot, so it shows what a save
  // has really written.
  static CFG_VoshServices_All_ST Stored() {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    EXPECT_TRUE(UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kServicesItem, *value, length));
    CFG_VoshServices_All_ST s{};
    std::memcpy(&s, value->bytes, sizeof s);
    return s;
  }
  size_t Mounts() {
    size_t n = 0;
    for (const std::string& line : service.commands()) n += line.rfind("mount ", 0) == 0 ? 1 : 0;
    return n;
  }
  // A directory iterator on a missing folder would throw, hence the check first.
  size_t FilesInShare() {
    if (!std::filesystem::is_directory(mountPoint)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(mountPoint), {}));
  }

  // Declared before the service, which is built on it; members are destroyed in reverse order, so
  // the bus outlives the service.
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  std::atomic<bool> failMount{false};
  std::string mountPoint;
  DeviceManagerTest::RecordingNetwork network;
  PlatformCore::DEV_CommDeviceMngr_C* platform{nullptr};
};

TEST_F(FileServiceLive, SavingTheServiceOnMountsTheShareAndTheVerificationEndsOn172) {
  struct Row {
    const char* name;
    bool failMount;
    bool problem;  // "Verification problem" shown
  };
  const Row rows[] = {{"the share mounts", false, false}, {"the mount fails", true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    failMount.store(row.failMount);
    // The first row leaves the service on. Writing it off again makes the second row's save a real
    // change too.
    DeviceManagerTest::Change(kServicesItem, [](uint8_t* b) { b[36] = 0; });
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
    // The recorded commands add up over the rows, so each row compares with its own starting
    // count.
    const size_t mountsBefore = Mounts();
    manager->showScreen(172, true);
    GuiTest::Flush();
    HMI::SCR_ServicesDataHandler_C::Instance()->setServicesType(static_cast<VoshServicesItem_E>(1));
    manager->showScreen(200, true);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 200);
    HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleOnOffSwitch(true);
    GuiTest::Flush();
    calls.Clear();
    Press(kConfirm);
    // The record is stored in both rows: a mount that fails later does not undo the save.
    EXPECT_EQ(Stored().fileShareOn, 1);
    ASSERT_TRUE(WaitForPage(172));
    GuiTest::Flush();
    EXPECT_GT(Mounts(), mountsBefore);
    const Strings messages = calls.Starting("SCR_MessagePresenter_C::show");
    if (row.problem) {
      EXPECT_EQ(messages, Strings{"SCR_MessagePresenter_C::showFileServer_Verification_Problem_MessageScreen"});
      // Four checks of the share, a pause before each.
      EXPECT_GE(g_pauses.load(), 4);
    } else {
      EXPECT_EQ(messages, Strings{});
      CFG_ServiceStatus_E status{};
      ASSERT_TRUE(SYS_DeviceManager_C::Instance()->getServiceStatus(CFG_SERVICE_FILE_SHARE, status));
      EXPECT_EQ(status, CFG_SERVICE_STATUS_CONNECTED);
    }
    // The file tests wrote into the sandbox folder and left nothing there.
    EXPECT_EQ(FilesInShare(), 0u);
    // Without this reset the pauses of one row could satisfy the minimum of four expected in the
    // next.
    g_pauses.store(0);
  }
}

}  // namespace
