// Time, pages and bytes of a PDF report through the report entry, as the USB stick and
// file share channels make them: one basic weighing sample, and a series of 999
// samples with its statistics, every report item on.

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BenchSandbox.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

using namespace BalanceBusiness;

namespace {

constexpr uint16_t kSettings = 61102;
constexpr uint16_t kSamples = 999;

// Takes the size from the array itself, so a plain pointer does not compile. The field is cleared
// first and at most N - 1 characters are copied: longer text is cut and a terminating zero
// remains.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Caches the application settings under kSettings. The report calls pass only the record and the
// path, so this has to run before each report whose settings differ.
void Settings(bool series) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  // Value-initialised: what is not set below stays zero or off.
  APP_BasicWeighingData_ST s{};
  s.general.measurementSeriesOn = series ? 1 : 0;
  s.general.statisticsOn = 1;
  s.targetTolerance.targetWeightOn = true;
  s.targetTolerance.targetWeight = 100;
  s.targetTolerance.toleranceSymmetric = true;
  s.targetTolerance.tolerance = 2.5;
  s.targetTolerance.toleranceInPercent = true;
  // The settings travel as raw bytes at the start of the larger buffer, and only sizeof s of them
  // are handed on.
  std::memcpy(value->bytes, &s, sizeof s);
  UTL_DataOwner_C::Instance()->CacheUserData(kSettings, value.get(), sizeof s);
}

void Layout() {
  APP_ReportsContextualData_ST report{};
  const std::string title = "Laboratory 3";
  std::memcpy(report.bytes, title.data(), title.size());
  // Switches on each item between the two constants, both included, so it relies on their order.
  // The title shares the same byte array: its 12 characters must end before the first switch, or
  // the loop would overwrite them with ones.
  for (size_t at = PUB_REPORT_HEADER_TITLE_ON; at <= PUB_REPORT_RESULT_DATE_TIME_ON; ++at) report.bytes[at] = 1;
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
}

// Gross is derived so that the three values agree: net 12.34 and tare 2.5 give 14.84. The seal
// comes last, when the fields are final; a later change would need a new one.
Utilities::WP_WEIGHT_tWeight Weight(double net, double tare) {
  Utilities::WP_WEIGHT_tWeight weight{};
  weight.netWeight = net;
  weight.tareWeight = tare;
  weight.grossWeight = net + tare;
  weight.tareMode = 1;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  weight.stable = 1;
  Utilities::WP_WEIGHT_Seal(weight);
  return weight;
}

// Clears all entries first, so those not set here stay inactive. Entry 3 carries the running
// sample number and entry 0 a labelled batch that is the same for each sample.
void Ids(APP_AppIdentificationsData_ST& ids, int n) {
  std::memset(&ids, 0, sizeof ids);
  Put(ids.entries[3].value, "Sample " + std::to_string(n));
  ids.entries[3].active = 1;
  Put(ids.entries[0].label, "Batch");
  Put(ids.entries[0].value, "B-2026-17");
  ids.entries[0].active = 1;
  ids.entries[0].type = 1;
}

struct Figures {
  // What the report call returned, not a check of the file itself.
  bool saved{false};
  double milliseconds{0};
  int pages{0};
  uintmax_t bytes{0};
};

// An older file is removed first, so size and pages cannot stem from an earlier run. The time
// covers only the report call; reading the file back comes after the clock has stopped.
Figures Measure(const std::string& path, const std::function<bool()>& report) {
  std::filesystem::remove(path);
  Figures f;
  const auto start = std::chrono::steady_clock::now();
  f.saved = report();
  f.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::error_code error;
  f.bytes = std::filesystem::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Page objects, not the page tree.
  for (size_t at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1))
    f.pages += text.compare(at, 12, "/Type /Pages") == 0 ? 0 : 1;
  return f;
}

void Print(const char* name, const Figures& f) {
  std::printf("  %-24s %s %9.1f ms %5d pages %10ju bytes\n", name, f.saved ? "saved " : "FAILED", f.milliseconds,
              f.pages, f.bytes);
}

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-pdf");
  if (root.empty()) return 1;
  std::filesystem::create_directories(root + "/usr/share/fonts");
  // The links point to the host's own Noto faces; creating a link does not check that its target
  // exists.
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
  Layout();
  const std::string folder = root + "/media/dev/sda1/QUORBEL PRALDE/Results";
  std::filesystem::create_directories(folder);
  std::printf("PDF reports below %s\n", folder.c_str());

  Settings(false);
  auto record = std::make_unique<PUB_FormatUnion>();
  record->singleSample.weight = Weight(12.34, 2.5);
  record->singleSample.levelState = 2;
  record->singleSample.minimumWeightState = 1;
  // Ids clears and fills the field through another type, so the field must share the layout of
  // APP_AppIdentificationsData_ST and be at least as large.
  Ids(*reinterpret_cast<APP_AppIdentificationsData_ST*>(&record->singleSample.identifications), 1);
  const std::string one = folder + "/one.pdf";
  Print("one sample", Measure(one, [&] {
          return PUB_PdfFormatApplication_C::PublishBasicWeighingWeight(record->singleSample, one);
        }));

  Settings(true);
  std::vector<ADP_ApplicationSamples_ST> samples(kSamples);
  for (uint16_t i = 0; i < kSamples; ++i) {
    ADP_ApplicationSamples_ST& s = samples[i];
    // Clearing comes before the fields are set, or it would wipe them.
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    // Net weights rise in steps of 0.01 from 10.00 to 19.98.
    s.weight = Weight(10.0 + i * 0.01, 2.5);
    Ids(s.ids, i + 1);
    s.levelState = 2;
    s.brevoltState = 1;
    // Marks samples 1, 51, 101 and so on up to 951, 20 of the 999.
    s.excluded = i % 50 == 0 ? 1 : 0;
  }
  auto result = std::make_unique<PUB_FormatUnion>();
  auto& r = result->applicationResult;
  r.resultNumber = kSamples;
  r.sampleCount = kSamples;
  // A bare pointer into the vector: samples must outlive the report and must not grow after this
  // line.
  r.samples = samples.data();
  // The statistics are fixed texts, not computed here. They fit all 999 weights, excluded ones
  // included: the mean of 10.00 and 19.98 is 14.99, and 999 times that is 14975.01. Changing the
  // weights or kSamples means changing these too.
  Put(r.statistics.average, "14.99 g");
  Put(r.statistics.sum, "14975.01 g");
  Put(r.statistics.minimum, "10.00 g");
  Put(r.statistics.maximum, "19.98 g");
  Put(r.statistics.range, "9.98 g");
  Put(r.statistics.deviation, "2.89 g");
  Put(r.statistics.relativeDeviation, "19.27 %");
  r.series.entries[0].present = 1;
  Put(r.series.entries[0].description, "Lot");
  Put(r.series.entries[0].value, "L-4711");
  const std::string series = folder + "/series.pdf";
  Print("999-sample series", Measure(series, [&] {
          return PUB_PdfFormatApplication_C::PublishBasicWeighResult(result->applicationResult, series);
        }));
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  // The PDFs lie below this root and go with it; to look at one, copy it before this line.
  std::filesystem::remove_all(root);
  return 0;
}
