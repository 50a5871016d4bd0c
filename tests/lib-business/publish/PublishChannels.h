#pragma once
// A balance set up to print and export its samples, for the tests that publish against
// the simulator: the settings (printout and CSV export to the stick, basic weighing
// capturing at once, a printer on the USB-RS232 interface), a stick whose remounts
// change nothing, printer pauses that pass at once and the CSV files under the
// sandbox's media folder; the printer on a pseudo-terminal and the stick announced.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "balance/publish/PUB_PrinterSend.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_USBStorageDevice.h"
#include "printer/PrinterFixture.h"

namespace PublishTest {

// The printer sender's pauses pass at once.
class NoPauses final : public BalanceBusiness::PUB_PrinterClock_I {
 public:
  int64_t NowMs() override { return m_now += 1; }
  int64_t Pause(int64_t ms) override {
    m_now += ms;
    return 0;
  }

 private:
  std::atomic<int64_t> m_now{1000000};
};

// A stick whose remounts change nothing.
class Stick final : public PlatformCore::DEV_USBStorageDevice_C {
 public:
  Stick() : DEV_USBStorageDevice_C("sda1") {}
  std::string getMountPoint() const override { return "/media/dev/sda1"; }
  bool RemountMountPoint(const std::string&, bool) override { return true; }
};

// Changes the user item and stores it.
template <typename Edit_t>
void EditSetting(uint16_t id, Edit_t edit) {
  using namespace BalanceBusiness;
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  edit(value->bytes);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
}

// Communication on without user management, basic weighing capturing at once with no
// adjustment strategy to rate the sample, printout and CSV export to the stick on, and
// an RX30 printer on the USB-RS232 interface in the device settings.
inline void SetUpPrintoutAndExport() {
  using namespace BalanceBusiness;
  EditSetting(60027, [](uint8_t* b) {
    b[12] = 1;  // communication on
    b[13] = 0;  // no user management
  });
  EditSetting(61102, [](uint8_t* b) {
    const uint32_t immediate = 1;
    std::memcpy(b + 112, &immediate, sizeof immediate);
    b[143] = 0;
  });
  EditSetting(61156, [](uint8_t* b) { b[0] = 0; });
  EditSetting(60240, [](uint8_t* b) {
    b[0] = 1;  // printout on
    b[1] = 1;  // export on
    const int32_t stick = 0;
    const int32_t csv = 2;
    std::memcpy(b + 8, &stick, 4);
    std::memcpy(b + 12, &csv, 4);
  });
  EditSetting(60025, [](uint8_t* b) {
    uint8_t* entry = b + 8;
    std::memset(entry, 0, sizeof(CFG_DeviceInfo_ST));
    const auto put = [&](size_t at, uint32_t v) { std::memcpy(entry + at, &v, 4); };
    entry[0] = 1;
    put(4, CFG_INTERFACE_USB_RS232);
    put(8, CFG_DEVICE_PRINTER);
    put(16, CFG_PRINTER_MODEL_RX30);
  });
}

// The CSV files the stick holds now.
inline std::vector<std::filesystem::path> CsvFiles() {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code error;
  const fs::path media = fs::path(std::getenv("BELSORA_ROOT")) / "media";
  for (auto it = fs::recursive_directory_iterator(media, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->path().extension() == ".csv") files.push_back(it->path());
  return files;
}

// An RX30 printer at the node, a pseudo-terminal under the sandbox whose other end is
// peer, connected through the connection manager; its connection id.
inline void ConnectPtyPrinter(const std::string& node, std::unique_ptr<PrinterTest::Peer>& peer, int& id) {
  peer = std::make_unique<PrinterTest::Peer>(std::string(std::getenv("BELSORA_ROOT")) + node);
  auto printer = std::make_shared<PrinterTest::SwitchablePrinter>(node);
  (void)printer->setPrinterType(PlatformCore::DEV_PRINTER_TYPE_RX30);
  (void)printer->setCharacterSet(PlatformCore::DEV_PRINTER_CHARSET_UTF8);
  auto* connections = BalanceBusiness::SYS_ConnectionMngr_C::Instance();
  id = connections->createConnection(PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER, node,
                                     PlatformCore::QZ_DEVICE_LOGICAL_PRINTER, printer);
  ASSERT_GE(id, 0);
  ASSERT_TRUE(connections->connectConnection(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
}

// The stick added and announced to the publish manager as the device manager does; its id.
inline void InsertStick(int& id) {
  id = PlatformCore::DEV_CommDeviceMngr_C::Instance()->AddDevice(PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE, "sda1",
                                                                 std::make_shared<Stick>());
  ASSERT_GE(id, 0);
  auto* manager = BalanceBusiness::PUB_PublishManage_C::Instance();
  manager->On_ConnectionCreated(id, PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE,
                                PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE);
  manager->On_ConnectionConnected(id, PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE);
}

}  // namespace PublishTest
