#pragma once
// The platform and the business layer against the weighing-module simulator, with a
// stick at "/stick" of the sandbox root, started and stopped as at a restart of the
// balance; for the system tests of the maintenance jobs.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "KvelSystem.h"
#include "StateFixture.h"
#include "balance/importexport/EXP_BackupRestore.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SettingAccessPorts.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"

namespace kvel_test {

// The stick at "/stick" of the sandbox root, always there and writable; nothing else.
class Stick final : public BalanceInterface::IMP_StorageDevices_I {
 public:
  bool getDeviceStatus(BalanceBusiness::CFG_DeviceType_E, BalanceBusiness::CFG_DeviceStatus_E& status) override {
    status = BalanceBusiness::CFG_DEVICE_STATUS_CONNECTED;
    return true;
  }
  bool getServiceStatus(BalanceBusiness::CFG_ServiceType_E, BalanceBusiness::CFG_ServiceStatus_E& status) override {
    status = BalanceBusiness::CFG_SERVICE_STATUS_ERROR;
    return true;
  }
  bool getUSBStoragePath(std::string& path) override {
    path = "/stick";
    return true;
  }
  bool getFileServerStoragePath(std::string&) override { return false; }
  bool getUSBStorageDetails() override { return false; }
  bool remountMountPoint(const std::string&, bool) override { return true; }
  bool removeServices(int32_t, bool, bool) override { return true; }
  bool addSerivces(int32_t, PlatformCore::QZ_USBDEVICE_Node_Type_E, const std::string&, const std::string&, bool,
                   bool) override {
    return true;
  }
  bool fileServerTest(bool) override { return false; }
  bool fileSystemSize(const std::string&, unsigned long long& total, unsigned long long& available) override {
    total = 8ULL << 30;
    available = 4ULL << 30;
    return true;
  }
};

// The setting access of the tests.
class SettingAccess final : public BalanceInterface::IMP_SettingAccess_C {};

class BusinessSystem : public KvelSystem {
 protected:
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    StartBusiness();
    SetIdentity();
    access.SetStorageDevices(&stick);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&access);
    std::filesystem::create_directories(Utilities::root_path("/stick"));
  }
  // The type and serial number of the balance, as the factory writes them.
  static void SetIdentity() {
    char type[19] = "Zelvo ZB 220i";
    char serial[13] = "0123456789";
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, type, 0, "s18"), 0);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
  }
  void TearDown() override {
    BalanceBusiness::EXP_BackupRestore_C::SetCopyForTest({});
    if (running) Stop();
  }
  // The parts of the business layer the test drives, in the order of its start-up.
  void StartBusiness() {
    BalanceBusiness::SYS_CallRecorder::Set(&log);
    BalanceBusiness::SYS_BusinessPorts::SetApplication(&application);
    BalanceBusiness::SYS_BusinessPorts::SetSystemState(&application);  // working
    BalanceBusiness::SYS_BalanceExecute_C::Instance()->Init();
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
    BalanceBusiness::UTL_HistoryMngr_C::Instance()->Init();
    BalanceBusiness::SYS_WeightMngr_C::Instance()->Init();
    BalanceBusiness::SYS_BalanceProcedureMngr_C::Instance()->Init();
    // A zero answers on the host's connection, on a stable empty pan.
    application.runningType.store(0);
    BalanceBusiness::SYS_BalanceProcedureMngr_C::Instance()->setConnectionId(connection);
    SimCall("set_load", "\"grams\": 0, \"settle_ms\": 0");
    ASSERT_TRUE(BusinessTest::Eventually([] {
      return BalanceBusiness::SYS_WeightMngr_C::Instance()->GetLastStableWeight().stable != 0;
    })) << "no stable weight";
  }
  void StopBusiness() {
    BalanceBusiness::SYS_BalanceProcedureMngr_C::Instance()->Release();
    BalanceBusiness::SYS_WeightMngr_C::Instance()->Release();
    BalanceBusiness::UTL_HistoryMngr_C::Instance()->Release();
    // The write-behind ends before the platform closes the storage under it.
    (void)BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush();
    BalanceBusiness::SYS_BalanceExecute_C::Instance()->Uninit();
    BalanceBusiness::SYS_BusinessPorts::SetSystemState(nullptr);
    BalanceBusiness::SYS_BusinessPorts::SetApplication(nullptr);
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
  }
  // The platform and the business layer stopped and started again in the same root,
  // as at a restart of the balance; the simulator stays.
  void Restart() {
    Stop();
    Start();
  }
  // The two halves of a restart: a test may change the root between them.
  void Stop() {
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(nullptr);
    StopBusiness();
    KvelSystem::TearDown();
    running = false;
  }
  void Start() {
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&business));
    process->EnableQZRPC();
    // The module restarts with the balance and announces itself.
    SimCall("send_restart_line");
    ASSERT_TRUE(business.WaitStarted(60s)) << "the business start-up never came again";
    SecurityCore::CMD_EnableAccessRight(Rights());
    server = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("ethernet", 0, true);
    ASSERT_TRUE(server->Init());
    auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    connection = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "ethernet", server);
    ASSERT_GT(connection, 0);
    ASSERT_TRUE(devices->openDevice(connection, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
    ASSERT_TRUE(client.Connect(server->GetPort()));
    StartBusiness();
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&access);
    running = true;
  }

  bool running{true};  // the platform is up (a failed set-up is torn down too)
  BusinessTest::CallLog log;
  BusinessTest::StandIns application;
  Stick stick;
  SettingAccess access;
};

}  // namespace kvel_test
