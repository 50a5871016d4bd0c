// Time per exported record by export file type on a sandbox folder, as the USB stick
// and file share channels write them: CSV and TXT records appended to one file, XML
// records and PDF reports one file each; and of one free-space query of the folder.

#include <sys/statvfs.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSandbox.h"
#include "balance/publish/export/PUB_ExportWriters.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_Utilities.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;

namespace {

class Weighing final : public SYS_ApplicationPort_I {
 public:
  bool GetRunningType(uint32_t& type) override {
    type = 0;
    return true;
  }
  void ExecuteProcessingEvent(uint32_t) override {}
  bool PrintResults() override { return true; }
  bool PrintInterMediate() override { return true; }
  bool ActivateApplication(uint32_t, uint32_t) override { return true; }
};

void Publishing(int32_t fileType) {
  auto value = std::make_unique<BALTypes>();
  uint8_t bytes[24] = {};
  bytes[1] = 1;  // export on, to the stick
  std::memcpy(bytes + 12, &fileType, 4);
  bytes[20] = 1;  // TAB
  std::memcpy(value->bytes, bytes, sizeof bytes);
  UTL_DataOwner_C::Instance()->CacheUserData(60240, value.get(), sizeof bytes);
}

double Micros(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-export");
  if (root.empty()) return 1;
  std::filesystem::create_directories(root + "/usr/share/fonts");
  for (const char* face : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"})
    std::filesystem::create_symlink(std::string("/usr/share/fonts/truetype/noto/") + face,
                                    root + "/usr/share/fonts/" + face);
  Utilities::SYS_DEBUG_SetSilent(true);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("storage did not start\n");
    return 1;
  }
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  UTL_HistoryMngr_C::Instance()->Init();
  Weighing weighing;
  SYS_BusinessPorts::SetApplication(&weighing);

  const std::string folder = PUB_ExportResultsFolder("/media/dev/sda1");
  std::filesystem::create_directories(folder);
  PUB_FormatUnion record;
  record.singleSample.weight.netWeight = 12.345;

  struct Kind {
    const char* name;
    int32_t fileType;
    int records;
  };
  const Kind kinds[] = {{"CSV append", BAL_PUBLISH_FILE_CSV, 500},
                        {"TXT append", BAL_PUBLISH_FILE_TXT, 500},
                        {"XML file", BAL_PUBLISH_FILE_XML, 200},
                        {"PDF report", BAL_PUBLISH_FILE_PDF, 50}};
  std::printf("export record writes below %s\n", folder.c_str());
  for (const Kind& kind : kinds) {
    Publishing(kind.fileType);
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    int written = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kind.records; ++n)
      written += PUB_WriteExportRecord("bench", PUB_TYPE_BASIC_SAMPLE, kind.fileType, record, folder) ? 1 : 0;
    const double total = Micros(std::chrono::steady_clock::now() - start);
    std::printf("  %-10s %5d records, %5d written, %9.1f us per record\n", kind.name, kind.records, written,
                total / kind.records);
  }

  constexpr int kQueries = 1000;
  struct statvfs info {};
  const auto start = std::chrono::steady_clock::now();
  int answered = 0;
  for (int n = 0; n < kQueries; ++n) answered += ::statvfs(folder.c_str(), &info) == 0 ? 1 : 0;
  std::printf("  free-space query: %.2f us each (%d answered)\n",
              Micros(std::chrono::steady_clock::now() - start) / kQueries, answered);
  std::filesystem::remove_all(root);
  return 0;
}
