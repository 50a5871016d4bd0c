// What the export channels ask of the setting access: the file share check (state,
// storage folder, write test) and the stick's answers when no stick is there.
#include <gmock/gmock.h>

#include "ExportFixture.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "maintenance/MaintenanceFakes.h"

using namespace ExportTest;
using BalanceInterface::IMP_SettingAccess_C;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class ExportSettingAccess : public ExportFixture {
 protected:
  void SetUp() override {
    ExportFixture::SetUp();
    Access()->SetStorageDevices(&m_devices);
  }
  void TearDown() override {
    IMP_SettingAccess_C::Release();  // the state task has ended
    // The devices are a member of this fixture, so the access must let go of them before the
    // fixture is destroyed.
    Access()->SetStorageDevices(nullptr);
    ExportFixture::TearDown();
  }
  static IMP_SettingAccess_C* Access() { return IMP_SettingAccess_C::Instance(); }

  // Declared ahead of m_devices, which is built with a reference to it; members are initialised in
  // this order.
  MaintenanceTest::CallLog m_log;
  MaintenanceTest::FakeDevices m_devices{m_log};
};

}  // namespace

// Each step clears one obstacle and meets the next: first the state, then the folder, then the
// write. The log text shows which of them refused, since the result alone is false in all three
// failures.
TEST_F(ExportSettingAccess, TheShareCheckNeedsTheConnectionTheFolderAndAWrite) {
  const std::string folder = m_root->path("/mnt/data/app-data/FileServer");
  m_devices.sharePath = "/mnt/data/app-data/FileServer";
  m_devices.shareStates = {BalanceBusiness::CFG_SERVICE_STATUS_CABLE_DISCONNECTED};
  std::string log =
      BusinessTest::Captured([&] { EXPECT_FALSE(Access()->checkFileServerStateIsConnected(true, true, true)); });
  EXPECT_THAT(log, HasSubstr("File server check state is disconnected."));

  m_devices.shareStates = {BalanceBusiness::CFG_SERVICE_STATUS_CONNECTED};
  log = BusinessTest::Captured([&] { EXPECT_FALSE(Access()->checkFileServerStateIsConnected(true, true, true)); });
  EXPECT_THAT(log, HasSubstr("File server check storage path is not existed: /mnt/data/app-data/FileServer"));

  fs::create_directories(folder);
  // Emptied so that the write test found below can only come from this check, not from the two
  // before it.
  m_log.Clear();
  log = BusinessTest::Captured([&] { EXPECT_TRUE(Access()->checkFileServerStateIsConnected(true, true, true)); });
  EXPECT_THAT(log, HasSubstr("File server check state is connected."));
  EXPECT_THAT(m_log.Calls(), Contains("fileServerTest 0"));

  // The state and the folder stay good, so only the write can fail now.
  m_devices.shareWritable = false;
  log = BusinessTest::Captured([&] { EXPECT_FALSE(Access()->checkFileServerStateIsConnected(true, true, true)); });
  EXPECT_THAT(log, HasSubstr("File server check test is failed."));
}

TEST_F(ExportSettingAccess, WithoutAStickThereIsNoFreeSpaceAndNoWriteProtection) {
  m_devices.stickPathKnown = false;
  EXPECT_FALSE(Access()->haveEnoughFreeMemoryForPublish(400));
  // The refusal must not rest on a size: no recorded call may have asked for one.
  for (const std::string& call : m_log.Calls()) EXPECT_THAT(call, Not(HasSubstr("fileSystemSize"))) << call;
  EXPECT_FALSE(Access()->USBStorageWriteProtected());
}
