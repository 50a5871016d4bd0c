// Time and peak memory of saving a support file with 20 MiB of logs on a sandbox stick:
// the XML, the three databases and the logs packed, encrypted and written as Base64.
// The peak resident size before the save and after it shows what the save itself adds.

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "BenchSandbox.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SettingAccessPorts.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

namespace {
namespace fs = std::filesystem;

// A stick at "/stick" of the sandbox that remounts as asked.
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
  // The path carries no sandbox root, while main creates the folder as root + "/stick" and looks
  // for the saved file below it.
  bool getUSBStoragePath(std::string& path) override {
    path = "/stick";
    return true;
  }
  // Returns false and leaves the argument untouched, so only the USB path is on offer here.
  bool getFileServerStoragePath(std::string&) override { return false; }
  bool getUSBStorageDetails() override { return false; }
  // Reports success without touching a mount, since the stick is a plain folder.
  bool remountMountPoint(const std::string&, bool) override { return true; }
  bool removeServices(int32_t, bool, bool) override { return true; }
  bool addSerivces(int32_t, PlatformCore::QZ_USBDEVICE_Node_Type_E, const std::string&, const std::string&, bool,
                   bool) override {
    return true;
  }
  bool fileServerTest(bool) override { return false; }
  bool fileSystemSize(const std::string&, unsigned long long&, unsigned long long&) override { return false; }
};

// On Linux ru_maxrss is in KiB and is a high-water mark that never falls. If the set-up peaked at
// 100 MiB and the save later reached only 90, the difference between two readings would be 0.
long PeakKiB() {
  rusage usage{};
  (void)getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Log lines of varied text, as a busy balance writes them, to the size asked.
void WriteLogs(const std::string& folder, size_t files, size_t bytesEach) {
  fs::create_directories(folder);
  // The fixed seed yields the same number sequence each time, so runs of one build pack the same
  // log text.
  std::mt19937 random(7);
  for (size_t f = 0; f < files; ++f) {
    std::ofstream out(folder + "/bench-" + std::to_string(f) + ".log", std::ios::binary);
    size_t written = 0;
    // Only whole lines are written, so a file passes bytesEach by less than one line.
    while (written < bytesEach) {
      // The longest line this format can give is 90 characters with its newline, so snprintf never
      // truncates and n is the exact number of bytes to write.
      char line[160];
      const int n =
          std::snprintf(line, sizeof line, "DB [%5u] 2026:12:28-12:00:%02u.%03u WARN SYS_Bench.cpp:%u value %u of %u\n",
                        static_cast<unsigned>(random() % 99999), static_cast<unsigned>(random() % 60),
                        static_cast<unsigned>(random() % 1000), static_cast<unsigned>(random() % 2000),
                        static_cast<unsigned>(random()), static_cast<unsigned>(random()));
      out.write(line, n);
      written += static_cast<size_t>(n);
    }
  }
}

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-support");
  if (root.empty()) return 1;
  Utilities::SYS_DEBUG_SetSilent(true);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("storage did not start\n");
    return 1;
  }
  BalanceBusiness::SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
  BalanceBusiness::UTL_HistoryMngr_C::Instance()->Init();
  // Stick only names the folder, so it has to be created before the save.
  fs::create_directories(root + "/stick");
  // 20 files of 1 MiB each make the 20 MiB named in the printed heading, which is fixed text and
  // does not follow these arguments.
  WriteLogs(Utilities::getLogFilePath() + "/bench", 20, 1024 * 1024);

  Stick stick;
  BalanceInterface::IMP_SettingAccess_C* access = BalanceInterface::IMP_SettingAccess_C::Instance();
  access->SetStorageDevices(&stick);
  // Taken after the set-up and the log writing, so their memory already counts in this figure and
  // not in the growth.
  const long before = PeakKiB();
  const auto start = std::chrono::steady_clock::now();
  const bool saved = access->saveSupportFileToFile(BalanceBusiness::CFG_STORAGE_USB, "support.xml", "support.sup");
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const long after = PeakKiB();
  std::error_code ignored;
  // When the file is missing, this overload returns the largest uintmax_t instead of throwing, so
  // the byte count means something only beside "written".
  const auto size = fs::file_size(root + "/stick/QUORBEL PRALDE/Export/support.sup", ignored);

  std::printf("support file with 20 MiB of logs on the stick\n");
  std::printf("  save                  %9.1f ms (%s, %ju bytes)\n",
              std::chrono::duration<double, std::milli>(elapsed).count(), saved ? "written" : "FAILED",
              static_cast<uintmax_t>(size));
  std::printf("  peak resident size    %9ld KiB before, %ld KiB after (+%ld KiB)\n", before, after, after - before);
  // The access object is reached through Instance() while stick is a local of main, so the pointer
  // is taken back before stick goes away.
  access->SetStorageDevices(nullptr);
  fs::remove_all(root, ignored);
  // The exit status follows the save alone; a failed clean-up does not change it.
  return saved ? 0 : 1;
}
