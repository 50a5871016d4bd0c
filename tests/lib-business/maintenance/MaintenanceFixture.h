#pragma once
// The setting access of a test, on the backup fixture (a balance of the series, a fixed
// clock, the balance events as they come, the history manager started): its device
// manager scripted, its file services recorded on their way to the real ones; the stick
// at "/stick" and the share at "/share", folders of the sandbox root.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "MaintenanceFakes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "importexport/BackupRestoreFixture.h"

namespace MaintenanceTest {

namespace fs = std::filesystem;

class MaintenanceFixture : public BusinessTest::BackupRestoreFixture {
 protected:
  void SetUp() override {
    BackupRestoreFixture::SetUp();
    if (HasFatalFailure()) return;
    m_services.SetRoot(m_root->folder());
    m_access.SetStorageDevices(&m_devices);
    m_access.SetFileJobServices(&m_services);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&m_access);
    fs::create_directories(m_root->path("/share"));
  }
  void TearDown() override {
    m_devices.Release();
    m_access.JoinFileServerTask();
    BackupRestoreFixture::TearDown();
  }

  // A record of the store changed by edit and written back.
  template <typename Edit>
  void Change(uint16_t id, Edit&& edit) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
    edit(record->bytes);
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1) << id;
  }
  template <typename T>
  static void Put(uint8_t* bytes, size_t at, T value) {
    std::memcpy(bytes + at, &value, sizeof value);
  }

  CallLog m_log;
  FakeDevices m_devices{m_log};
  FakeServices m_services{m_log};
  TestAccess m_access;  // last: its state task ends before the stand-ins go
};

}  // namespace MaintenanceTest
