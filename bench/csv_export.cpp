// Time to write a basic weighing result of 999 samples as a CSV file, every report
// item on, from the published copy of the series and from the stored series, and of
// one sample publication appended to an existing file.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSandbox.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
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

void Cache(uint16_t id, const void* bytes, size_t size) {
  auto value = std::make_unique<BALTypes>();
  std::memcpy(value->bytes, bytes, size);
  UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
}

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-csv");
  if (root.empty()) return 1;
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

  APP_ReportsContextualData_ST report{};
  for (size_t at = PUB_REPORT_HEADER_TITLE_ON; at <= PUB_REPORT_RESULT_DATE_TIME_ON; ++at) report.bytes[at] = 1;
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  uint8_t publishing[24] = {};
  publishing[20] = 1;  // TAB
  Cache(60240, publishing, sizeof publishing);

  constexpr uint16_t kSamples = PUB_CsvFormatApplication_C::kMaxSamples;
  std::vector<ADP_ApplicationSamples_ST> samples(kSamples);
  for (uint16_t i = 0; i < kSamples; ++i) {
    ADP_ApplicationSamples_ST& s = samples[i];
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.weight.netWeight = 100 + i * 0.01;
    std::snprintf(s.ids.entries[3].label, sizeof s.ids.entries[3].label, "Sample");
    std::snprintf(s.ids.entries[3].value, sizeof s.ids.entries[3].value, "S%u", static_cast<unsigned>(i + 1));
    s.ids.entries[3].active = 1;
    s.levelState = 2;
  }
  PUB_ApplicationResultData_ST result{};
  result.samples = samples.data();
  result.resultNumber = kSamples;

  const std::string listed = root + "/listed.csv";
  auto start = std::chrono::steady_clock::now();
  const int listedOk = PUB_CsvFormatApplication_C::PublishBasicWeighResult(result, listed);
  const auto listedTime = std::chrono::steady_clock::now() - start;
  const auto listedSize = static_cast<uintmax_t>(std::filesystem::file_size(listed));

  auto entry = std::make_unique<uint8_t[]>(PUB_CsvFormatApplication_C::kStoredSampleSize);
  for (uint16_t i = 0; i < kSamples; ++i) {
    PUB_CsvFormatApplication_C::EncodeStoredSample(samples[i], entry.get());
    (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51500, entry.get(), i, 1,
                                                            PUB_CsvFormatApplication_C::kStoredSampleSize, false);
  }
  uint8_t state[3940] = {1};
  std::memcpy(state + 2, &kSamples, 2);
  Cache(51400, state, sizeof state);
  result.samples = nullptr;
  const std::string stored = root + "/stored.csv";
  start = std::chrono::steady_clock::now();
  const int storedOk = PUB_CsvFormatApplication_C::PublishBasicWeighResult(result, stored);
  const auto storedTime = std::chrono::steady_clock::now() - start;

  PUB_SingleSample_ST sample{};
  sample.weight = samples[0].weight;
  constexpr int kAppends = 200;
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < kAppends; ++i) (void)PUB_CsvFormatApplication_C::PublishBasicWeighingWeight(sample, listed);
  const auto appendTime = std::chrono::steady_clock::now() - start;

  std::printf("CSV export of basic weighing, every report item on\n");
  std::printf("  999-sample result from the published copy    %9.2f ms (%s, %ju bytes)\n", Millis(listedTime),
              listedOk != 0 ? "written" : "FAILED", listedSize);
  std::printf("  999-sample result from the stored series     %9.2f ms (%s)\n", Millis(storedTime),
              storedOk != 0 ? "written" : "FAILED");
  std::printf("  one sample appended to an existing file      %9.3f ms (mean of %d)\n", Millis(appendTime) / kAppends,
              kAppends);

  SYS_BusinessPorts::SetApplication(nullptr);
  UTL_HistoryMngr_C::Instance()->Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
