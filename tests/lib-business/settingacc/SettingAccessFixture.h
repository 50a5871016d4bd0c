#pragma once
// The setting access on the business fixture: records written through the store, the
// balance events and the peripheral drivers noted in one call log.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "BusinessFixture.h"
#include "StateFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"

namespace SettingAccessTest {

// The peripheral drivers with a Bluetooth side: device links succeed from the
// opensBeforeSuccess-th attempt on (0: never).
class BluetoothDrivers final : public BusinessTest::FakeDrivers {
 public:
  explicit BluetoothDrivers(BusinessTest::CallLog& log) : FakeDrivers(log), m_log(log) {}
  bool BluetoothOpenDevice(const std::string& address, const std::string& code) override {
    m_log.Record("BluetoothOpenDevice " + address + " " + code);
    return ++m_opens == succeedAt;
  }
  bool BluetoothCloseDevice(const std::string& address) override {
    m_log.Record("BluetoothCloseDevice " + address);
    return true;
  }
  int succeedAt{0};

 private:
  BusinessTest::CallLog& m_log;
  int m_opens{0};
};

class SettingAccessFixture : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    BalanceBusiness::SYS_CallRecorder::Set(&m_log);
    BalanceBusiness::SYS_PeripheralMngr_C::SetDrivers(&m_drivers);
  }
  void TearDown() override {
    BalanceBusiness::SYS_PeripheralMngr_C::SetDrivers(nullptr);
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    BusinessFixture::TearDown();
  }

  // A stored record changed by edit and written back through the store.
  template <typename Edit>
  void Change(uint16_t id, Edit&& edit) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t len = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *record, len);
    edit(record->bytes);
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1) << id;
  }
  template <typename T>
  static void Put(uint8_t* bytes, size_t at, T value) {
    std::memcpy(bytes + at, &value, sizeof value);
  }
  void Flush() { ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush()); }

  BalanceInterface::IMP_SettingAccess_C& m_access{*BalanceInterface::IMP_SettingAccess_C::Instance()};
  BusinessTest::CallLog m_log;
  BluetoothDrivers m_drivers{m_log};
};

}  // namespace SettingAccessTest
