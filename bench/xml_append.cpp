// Time to append one basic weighing sample to an XML protocol document that already
// holds 10, 100, 1,000 and 5,000 results: the writer loads the whole file, appends
// and saves it again (new file, sync, rename), every report item on.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "BenchSandbox.h"
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;

namespace {

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-xml");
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
  APP_ReportsContextualData_ST report{};
  for (size_t at = 97; at <= 124; ++at) report.bytes[at] = 1;  // every on/off item of the layout
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);

  auto record = std::make_unique<PUB_FormatUnion>();
  PUB_SingleSample_ST& sample = record->singleSample;
  sample.weight.netWeight = 100.25;
  PUB_Identification_ST& id = sample.identifications.entries[3];
  id.enabled = 1;
  std::snprintf(id.description, sizeof id.description, "Sample");
  std::snprintf(id.value, sizeof id.value, "S1");

  std::printf("XML protocol document of basic weighing, every report item on\n");
  const std::string path = root + "/protocol.xml";
  // One publication gives the frame and a result; the documents to extend repeat that
  // result (publishing thousands one by one would take a sync each).
  bool ok = PUB_XmlFormatApplication_C::PublishBasicWeighingWeight(sample, path) != 0;
  std::string frame;
  if (ok) {
    std::ifstream in(path, std::ios::binary);
    frame.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const size_t from = frame.find("\t\t\t<Result>");
  const size_t to = frame.find("\t\t</Results>");
  ok = ok && from != std::string::npos && to != std::string::npos && from < to;
  for (const int size : {10, 100, 1000, 5000}) {
    if (!ok) break;
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << frame.substr(0, from);
      for (int i = 0; i < size; ++i) out << frame.substr(from, to - from);
      out << frame.substr(to);
    }
    constexpr int kAppends = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kAppends && ok; ++i)
      ok = PUB_XmlFormatApplication_C::PublishBasicWeighingWeight(sample, path) != 0;
    const auto spent = std::chrono::steady_clock::now() - start;
    std::printf("  one result appended to %5d results   %9.2f ms (mean of %d, file %ju bytes)%s\n", size,
                Millis(spent) / kAppends, kAppends, static_cast<uintmax_t>(std::filesystem::file_size(path)),
                ok ? "" : " FAILED");
  }

  UTL_HistoryMngr_C::Instance()->Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return ok ? 0 : 1;
}
