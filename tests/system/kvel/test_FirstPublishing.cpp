// The first publication end to end, against the weighing-module simulator: basic
// weighing captures the load on the pan, and the publish manager hands the sample to a
// printer on a pseudo-terminal, a USB stick folder and the TCP host channel; the cycle
// ends with the publishing-done event and the beep.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "KvelSystem.h"
#include "PrinterFixture.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/publish/PUB_PrinterSend.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/export/PUB_USBStorageProxy.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/printer/PUB_PrinterProxy.h"
#include "balance/publish/transfer/PUB_QZKVELProxy.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_USBStorageDevice.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "publish/PublishChannels.h"
#include "publish/PublishFixture.h"
#include "weighing/WP_WeightMngr_C.h"

namespace {

using namespace std::chrono_literals;
using namespace BalanceBusiness;
namespace fs = std::filesystem;

// A printer and the host command service are configured.
class Devices final : public SYS_DevicePort_I {
 public:
  bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
  bool findServiceSetting(uint32_t service) override { return service == 2; }
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FirstPublishing : public kvel_test::KvelSystem {
 protected:
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    SYS_CallRecorder::Set(&sequence);
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BusinessPorts::SetDevice(&devices);
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    char serial[13] = "0012345678";
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
    PublishTest::SetUpPrintoutAndExport();
    PublishTest::EditSetting(60241, [](uint8_t* b) {
      b[0] = 1;  // transfer on, to the host
      b[1] = 0;
      const int32_t host = 1;
      std::memcpy(b + 8, &host, 4);
    });
    PublishTest::EditSetting(50110, [](uint8_t* b) { std::memset(b + 8, 0, 4); });  // the KVEL command set
    (void)SYS_DeviceManager_C::Instance()->updateDeviceSettings();
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);

    checks.writeProtected = [] { return false; };
    checks.enoughFreeSpace = [](unsigned long long) { return true; };
    checks.fileServerConnected = [] { return std::optional<bool>(true); };
    PUB_PrinterSend_C::SetClock(&pauses);
    PUB_PrinterSend_C::SetPublishShown([] { return true; });
    PUB_PublishManage_C::SetSinks(&sequence);
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return std::make_shared<PUB_PrinterProxy_C>();
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE)
            return std::make_shared<PUB_USBStorageProxy_C>(checks);
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND) return std::make_shared<PUB_QZKVELProxy_C>();
          return nullptr;
        });
    Manager()->Init();
    ConnectChannels();
  }
  void TearDown() override {
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    if (printerId >= 0) SYS_ConnectionMngr_C::Instance()->destroyConnection(printerId);
    Manager()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    PUB_PublishManage_C::SetSinks(nullptr);
    PUB_PrinterSend_C::Instance()->clearQueue();
    PUB_PrinterSend_C::SetClock(nullptr);
    PUB_PrinterSend_C::SetPublishShown({});
    if (stickId >= 0) (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->closeDevice(stickId);
    SYS_ConnectionMngr_C::DestroyInstance();
    SYS_DeviceManager_C::DestroyInstance();
    peer.reset();
    SYS_ELevelingMngr_C::Uninit();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    SYS_BusinessPorts::SetDevice(nullptr);
    SYS_BusinessPorts::SetApplication(nullptr);
    SYS_CallRecorder::Set(nullptr);
    KvelSystem::TearDown();
  }
  static PUB_PublishManage_C* Manager() { return PUB_PublishManage_C::Instance(); }
  // The printer on a pseudo-terminal through the connection manager, the stick and
  // the fixture's TCP connection as the device manager announces them.
  void ConnectChannels() {
    PublishTest::ConnectPtyPrinter("/dev/ttyUSB0", peer, printerId);
    if (HasFatalFailure()) return;
    PublishTest::InsertStick(stickId);
    if (HasFatalFailure()) return;

    Manager()->On_ConnectionCreated(connection, PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND,
                                    PlatformCore::QZ_DEVICE_TYPE_NETWORK);
    Manager()->On_ConnectionConnected(connection, PlatformCore::QZ_DEVICE_TYPE_NETWORK);
    std::string line;
    ASSERT_TRUE(client.Line(line, 10s));
    EXPECT_EQ(line, " I4 A \"0012345678\"");
  }
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    ASSERT_TRUE(PrinterTest::WaitFor(
        [&] { return std::fabs(SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - grams) < 0.005; }, 20s))
        << "no stable " << grams << " g";
  }

  Devices devices;
  PublishTest::NoPauses pauses;
  PublishTest::Sequence sequence;
  PUB_ExportChecks_ST checks;
  std::unique_ptr<PrinterTest::Peer> peer;
  std::shared_ptr<APP_UserApplBase_C> app;
  int printerId{-1};
  int stickId{-1};
};

TEST_F(FirstPublishing, OneSampleReachesThePrinterTheStickAndTheHost) {
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
  ASSERT_TRUE(PrinterTest::WaitFor([&] {
    app = APP_ApplicationManager_C::Instance()->CurrentApplication();
    return app != nullptr;
  })) << "basic weighing never started";
  Load(12.34);
  // The report of the running application: its title and the sample's weight.
  APP_ReportsContextualData_ST report{};
  report.bytes[PUB_REPORT_HEADER_TITLE_ON] = 1;
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  (void)sequence.Take();
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(41));

  std::string line;
  ASSERT_TRUE(client.Line(line, 10s)) << "nothing on the host channel";
  EXPECT_EQ(line, "S S      12.34 g");

  // The printer's title line, then the printout: the application's title and the weight.
  const std::string printout = "---- QUORBEL PRALDE ----\r\nWEIGHING\r\n                 12.34 g\r\n";
  EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find(printout) != std::string::npos; }))
      << "the printer got: " << testing::PrintToString(peer->Bytes());

  ASSERT_TRUE(PrinterTest::WaitFor([&] { return !PublishTest::CsvFiles().empty(); })) << "no CSV file on the stick";
  const auto files = PublishTest::CsvFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].parent_path().filename(), "Results");
  EXPECT_EQ(files[0].filename().string().rfind("0012345678_Weighing_", 0), 0u) << files[0];
  EXPECT_TRUE(PrinterTest::WaitFor([&] {
    const std::string text = ReadFile(files[0]);
    return text.size() > 2 && text.compare(0, 2, "\xFF\xFE") == 0;
  })) << "the file does not start with its byte-order mark";

  // The cycle ends once every channel is through: the done event, then the beep.
  std::vector<std::string> seen;
  EXPECT_TRUE(PrinterTest::WaitFor([&] {
    for (auto& taken : sequence.Take()) seen.push_back(taken);
    return std::find(seen.begin(), seen.end(), "beep") != seen.end();
  })) << testing::PrintToString(seen);
  const auto done = std::find(seen.begin(), seen.end(), "event 133");
  ASSERT_NE(done, seen.end()) << testing::PrintToString(seen);
  EXPECT_LT(done - seen.begin(), std::find(seen.begin(), seen.end(), "beep") - seen.begin());
}

}  // namespace
