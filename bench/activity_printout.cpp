// Time and peak memory of the printout of a full activity log: 500 entries of the
// kinds with the longest bodies (weighing profiles, sensitivity tests and users changed
// in many fields), each loaded whole and laid out into lines. Storage in a temporary
// sandbox root.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSandbox.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;

namespace {

// The figure is the process's high-water mark, in KiB on Linux. It never falls, so the difference
// of two readings shows only growth beyond the earlier peak.
long PeakKiB() {
  rusage usage{};
  (void)getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Copies the text with its terminating zero and checks no bounds: the area must hold at + length +
// 1 bytes. "Profile A" at 28 fills bytes 28 to 37.
void Put(uint8_t* area, size_t at, const char* text) { std::memcpy(area + at, text, std::strlen(text) + 1); }

// Builds the i-th record on the heap. The remainder of i / 3 picks the kind, so 500 entries give
// 167 profiles, 167 tests and 166 users.
std::unique_ptr<CFG_HistoryUnions_U> Entry(int i) {
  auto record = std::make_unique<CFG_HistoryUnions_U>();
  CFG_Activitylog_ST& entry = record->activity;
  entry.clock.date = {4, 3, 2025};
  // Only the seconds vary, so entries 0 and 60 carry the same time.
  entry.clock.time = {14, 5, static_cast<uint8_t>(i % 60), 0};
  entry.action = 3;
  std::strcpy(entry.userName, "Anna");
  switch (i % 3) {
    case 0:  // a weighing profile with most of its fields changed
      entry.type = 0;
      entry.newValue[1] = 1;
      Put(entry.oldValue, 28, "Profile A");
      Put(entry.newValue, 28, "Profile B");
      Put(entry.newValue, 4, "0.5");
      entry.newValue[118] = 1;
      entry.newValue[119] = 2;
      entry.newValue[121] = 3;
      Put(entry.newValue, 125, "CERT-17");
      Put(entry.newValue, 272, "Ready");
      break;
    case 1:  // a sensitivity test with both points and its schedule changed
      entry.type = 18;
      // The two points have the same layout 68 bytes apart: the offsets 25, 26 and 42 below count
      // from the start of each.
      for (const size_t point : {152, 220}) {
        Put(entry.oldValue, point, "200");
        Put(entry.newValue, point, "500");
        Put(entry.newValue, point + 26, "0.1");
        Put(entry.newValue, point + 42, "0.2");
        entry.newValue[point + 25] = 1;
      }
      entry.newValue[216] = entry.newValue[284] = entry.newValue[288] = 1;
      entry.newValue[292] = 1;
      entry.newValue[308] = 0x7F;
      break;
    default:  // a user with names, group and language changed
      entry.type = 13;
      // The same text on both sides keeps this field unchanged, while the names below are set on
      // the new side only.
      Put(entry.oldValue, 2, "operator");
      Put(entry.newValue, 2, "operator");
      Put(entry.newValue, 91, "Anna");
      Put(entry.newValue, 180, "Meier");
      entry.newValue[332] = 1;
      Put(entry.oldValue, 336, "Admin");
      Put(entry.newValue, 336, "Lab");
      entry.newValue[428] = 1;
      break;
  }
  return record;
}

}  // namespace

int main() {
  // Comes before the storage is started, because it sets the root folder in the environment.
  const std::string root = bench::MakeSandbox("belsora-bench-activity-printout");
  if (root.empty()) return 1;
  Utilities::SYS_DEBUG_SetSilent(true);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("storage did not start\n");
    return 1;
  }
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  auto* history = UTL_HistoryMngr_C::Instance();
  history->Init();
  const UTL_HistoryKind_ST* kind = UTL_HistoryKind(CFG_HISTORY_ACTIVITY);
  // The temporary record lives until the end of the full expression, so its bytes stay valid
  // during the call.
  for (int i = 0; i < kind->capacity; ++i) (void)history->StoryOneHistory(CFG_HISTORY_ACTIVITY, Entry(i)->bytes);

  // Read after the log is filled, so that the growth reported later leaves out the peak of the
  // filling.
  const long before = PeakKiB();
  constexpr int kRounds = 5;
  size_t lines = 0;
  size_t bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round) {
    // Declared inside the loop, so each round frees its lines before the next begins and the peak
    // is not that of five printouts held together. The freeing and the byte count below are part
    // of the time.
    PUB_PrinterFormatHistory_C::Lines printout;
    PUB_PrinterFormatHistory_C::FormatActivityHistory(PUB_HistoryFilterData_ST{}, printout);
    lines = printout.size();
    bytes = 0;
    for (const std::string& line : printout) bytes += line.size();
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("activity log printout: %d entries of %zu bytes each\n", kind->capacity, sizeof(CFG_HistoryUnions_U));
  std::printf("  %8.2f ms per printout  (%zu lines, %zu bytes)\n", took.count() / kRounds, lines, bytes);
  std::printf("  peak resident memory %ld KiB before, %ld KiB after (+%ld KiB)\n", before, PeakKiB(),
              PeakKiB() - before);

  // The history goes before the storage, and the folder last. The error code keeps a failed
  // removal from throwing.
  history->Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
