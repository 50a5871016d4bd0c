// The USB device prompt against the real device manager: the USB hot-plug monitor reads
// scripted device events in place of udev, sticks mount through a fake that only says
// yes, and the business layer's event 69 reaches the page on the GUI thread.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DeviceManagerFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "ScriptedUsbEvents.h"
#include "StickMounts.h"
#include "UserScreensFixture.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/usb/DEV_USBMonitor.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"

namespace {

using HMI::GUI_QMLDefinitions_C;
using Strings = std::vector<std::string>;

// Ignores the path and reports 8 GiB in total with 1 GiB available; the return value 0 signals
// success, as with statfs itself. The ULL suffix keeps the shift in 64 bits: 8 << 30 is
// 8589934592, which a 32-bit int can't hold.
int RoomyStatfs(const char*, uint64_t& total, uint64_t& available) {
  total = 8ULL << 30;
  available = 1ULL << 30;
  return 0;
}

// Hands the addresses of its own members to static hooks, so the hooks must be cleared in TearDown
// before those members are destroyed.
class AddDeviceLive : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so the failure has to
    // be checked here to stop this one as well.
    if (HasFatalFailure()) return;
    doubles.settings.communicationActive = true;
    // The lambda holds its own shared_ptr copy, so each source it makes reads the feed that the
    // test pushes into. It is installed ahead of the Init and StartUp calls below.
    PlatformCore::device::DEV_USBMonitor_C::SetEventSourceFactory(
        [feed = feed] { return std::make_unique<UsbTest::ScriptedSource>(feed); });
    BalanceBusiness::SYS_DeviceUSBStorage_C::SetMountPort(&mounts);
    BalanceBusiness::SYS_DeviceManager_C::SetStatfs(&RoomyStatfs);
    BalanceBusiness::SYS_NetworkOperation::Set(&network);
    platform = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    platform->Init();
    BalanceBusiness::SYS_DeviceManager_C::Instance()->Init();
    BalanceBusiness::SYS_DeviceManager_C::Instance()->StartUp();
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
  }
  // Takes things down roughly in reverse: page first, then the device manager and connections,
  // then the USB monitor, and only after these the hooks they were set up with.
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    manager->showScreen(24, true);
    GuiTest::Flush();
    BalanceBusiness::SYS_DeviceManager_C::DestroyInstance();
    BalanceBusiness::SYS_ConnectionMngr_C::Instance()->DisconnectAllChannels();
    BalanceBusiness::SYS_ConnectionMngr_C::DestroyInstance();
    PlatformCore::device::DEV_USBMonitor_C::Instance()->Release();
    PlatformCore::device::DEV_USBMonitor_C::SetEventSourceFactory(nullptr);
    // The fixture deletes the instance it got in SetUp; if SetUp returned early the pointer is
    // still null and delete does nothing.
    delete platform;
    BalanceBusiness::SYS_NetworkOperation::Set(nullptr);
    BalanceBusiness::SYS_DeviceManager_C::SetStatfs(nullptr);
    BalanceBusiness::SYS_DeviceUSBStorage_C::SetMountPort(nullptr);
    UserScreens::TearDown();
  }
  // Clears the earlier calls so that the result holds this build alone. If the current presenter
  // is of another type, the cast gives null and the rows come back empty, which fails the caller's
  // expectation instead of crashing.
  Strings Build(GUI_QMLDefinitions_C::QML_KeyEvent_E tab = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1) {
    list.calls.clear();
    if (auto* page = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter()))
      page->createContentItems(&list, tab);
    return GuiTest::Rows(list);
  }

  std::shared_ptr<UsbTest::ScriptedFeed> feed = std::make_shared<UsbTest::ScriptedFeed>();
  BusinessTest::StickMounts mounts;
  DeviceManagerTest::RecordingNetwork network;
  PlatformCore::DEV_CommDeviceMngr_C* platform{nullptr};
  GuiTest::RecordingContainer list;
};

TEST_F(AddDeviceLive, APluggedStickShowsOnTheOverviewAndInTheDevicesTab) {
  manager->showScreen(172, true);
  GuiTest::Flush();
  manager->showScreen(179, false);
  GuiTest::Flush();
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next);
  ASSERT_EQ(manager->getCurrentScreenID(), 184);

  // The directory's sda1 matches the node in the event below, and it has to exist before that
  // event is pushed.
  std::filesystem::create_directories(m_root->path("/media/dev/sda1/QUORBEL PRALDE"));
  feed->push({"add", "block", "/dev/sda1", "/sys/sda1", {{"ID_FS_TYPE", "vfat"}}});
  // The page opens in response to the event, not to a key press, so the test waits for it; the
  // assertion stops the test before Build reads a different page.
  ASSERT_TRUE(WaitForPage(181));
  // Compares the whole list, so an extra row fails too.
  EXPECT_EQ(Build(), Strings{"createLabelValueNewItem|0|Physical connection|USB|1"});
  EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleMainText(), QStringLiteral("USB storage"));

  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_TRUE(WaitForPage(172));
  HMI::SCR_RegularScreenDataHandler_C::Instance()->tabItemClicked(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab3);
  GuiTest::Flush();
  // Looks for a substring in any row, so other entries in this tab don't matter.
  bool listed = false;
  for (const auto& row : Build(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab3))
    listed = listed || row.find("USB storage") != std::string::npos;
  // On failure this prints the rows of the last Build, which stay in the list until the next one
  // clears them.
  EXPECT_TRUE(listed) << ::testing::PrintToString(GuiTest::Rows(list));
}

}  // namespace
