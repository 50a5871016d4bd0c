// The weighing-module download from the USB stick on its worker thread.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "StickMounts.h"
#include "SubupdateFixture.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balanceinterface/IMP_UpdateSubmodule.h"

namespace SubupdateTest {
namespace {

using BalanceInterface::IMP_UpdateSubmodule_C;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The updater gets its modules from the scripted factory and its stick from a mount port played by
// m_mounts, so a whole pass of the worker runs without hardware.
class UpdateSubmodule : public SubupdateFixture {
 protected:
  void SetUp() override {
    SubupdateFixture::SetUp();
    if (HasFatalFailure()) return;
    BalanceBusiness::SYS_DeviceUSBStorage_C::SetMountPort(&m_mounts);
    BalanceBusiness::SYS_CallRecorder::Set(&recorded);
    IMP_UpdateSubmodule_C::Instance()->SetModuleFactory(modules.Factory());
  }
  void TearDown() override {
    // The updater goes first, while the module factory, the recorder and the mount port it works
    // with are still there. The pointers to members are withdrawn before the fixture is destroyed.
    IMP_UpdateSubmodule_C::Release();
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    BalanceBusiness::SYS_DeviceManager_C::DestroyInstance();
    BalanceBusiness::SYS_ConnectionMngr_C::Instance()->DisconnectAllChannels();
    BalanceBusiness::SYS_ConnectionMngr_C::DestroyInstance();
    BalanceBusiness::SYS_DeviceUSBStorage_C::SetMountPort(nullptr);
    SubupdateFixture::TearDown();
  }
  void PlugStick() {
    // The mount point must exist before the device manager is told of the stick.
    std::filesystem::create_directories(Utilities::root_path(kStick));
    auto* devices = BalanceBusiness::SYS_DeviceManager_C::Instance();
    ASSERT_TRUE(devices->Connect(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1", "vfat"));
    devices->OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_NODE_DISK, PlatformCore::QZ_USBDEVICE_NODE_ADDED,
                                      "/dev/sda1", "/sys/x");
    (void)events.Take();  // the stick's own
  }
  // Runs one pass of the worker to its end.
  void RunOnce(std::string* log = nullptr) {
    auto* update = IMP_UpdateSubmodule_C::Instance();
    // The capture spans the whole pass, so it also holds what the worker logs on its own thread.
    const std::string text = BusinessTest::Captured([&] {
      ASSERT_TRUE(update->Start());
      // At most 3000 waits of 10 ms, about 30 s; the loop ends as soon as the worker does.
      for (int wait = 0; wait < 3000 && update->isStarted(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // a generous time-out, polled
    });
    EXPECT_FALSE(update->isStarted()) << "the worker did not end";
    if (log) *log = text;
  }

  static constexpr const char* kStick = "/media/dev/sda1";
  BusinessTest::StickMounts m_mounts;
  CallLog recorded;
};

// Before Start there is no thread object; isStarted must cope with that, log it and answer false.
TEST_F(UpdateSubmodule, BeforeTheFirstStartNothingRuns) {
  const std::string log = BusinessTest::Captured([] { EXPECT_FALSE(IMP_UpdateSubmodule_C::Instance()->isStarted()); });
  EXPECT_THAT(log, HasSubstr("nullptr == m_thread, function: isStarted"));
}

TEST_F(UpdateSubmodule, WithoutTheFileThreeAttemptsFailAndTheLinkComesBack) {
  PlugStick();
  modules.downloads = {false, false, false};
  RunOnce();
  const std::string file = Utilities::root_path(std::string(kStick) + "/weighingModule.mot");
  // The file is read from the stick under a fixed name without a version, the same one for each
  // attempt.
  EXPECT_THAT(modules.downloadCalls, ElementsAre(file, file, file));
  // Three failed attempts give a single failure event.
  EXPECT_THAT(events.Take(), ElementsAre(619));
  EXPECT_EQ(linkEnabled.load(), 1);
  EXPECT_THAT(recorded.Take(), Not(Contains("restartBalance 0")));
}

TEST_F(UpdateSubmodule, ASuccessRestartsTheBalanceAndASecondStartEndsAtOnce) {
  PlugStick();
  // The second attempt succeeds, so a third must not follow.
  modules.downloads = {false, true};
  RunOnce();
  EXPECT_EQ(modules.downloadCalls.size(), 2u);
  EXPECT_THAT(recorded.Take(), Contains("restartBalance 0"));
  EXPECT_THAT(events.Take(), ::testing::IsEmpty());
  std::string log;
  // The instance remembers its success: a second start ends the worker without another download,
  // and the count stays at 2. The first Take emptied the recorder, so a new restart would show.
  RunOnce(&log);
  EXPECT_THAT(log, HasSubstr("IMP_UpdateSubmodule_C:Exit upgrade thread!"));
  EXPECT_EQ(modules.downloadCalls.size(), 2u);
  EXPECT_THAT(recorded.Take(), Not(Contains("restartBalance 0")));
}

}  // namespace
}  // namespace SubupdateTest
