// Time and peak memory of the printout of a full adjustment history: 500 entries,
// internal and external adjustments alternately, each loaded whole (18,752 bytes a
// record) and laid out into lines. Storage in a temporary sandbox root.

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

// Fills one history to its capacity with synthetic records, then formats it five times and reports
// the mean time and the growth in memory. The records are assembled as structures and copied into
// the raw bytes of a union at the offsets the history uses. Memory is read as ru_maxrss, which
// Linux gives in KiB and which is a high-water mark: it never falls during the process. The
// difference therefore shows only what the printout needed beyond the peak reached while filling.
long PeakKiB() {
  rusage usage{};
  (void)getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// N is deduced from the array, so longer text is cut to N - 1 characters. The last byte is not
// written, so the field must have been zeroed beforehand to be terminated.
template <size_t N>
void Copy(char (&field)[N], const char* text) {
  std::strncpy(field, text, N - 1);
}

// Odd i gives an external record (category 1, method 2), even i an internal one (category 2,
// method 44). The caller owns the result.
std::unique_ptr<CFG_HistoryUnions_U> Entry(int i) {
  auto record = std::make_unique<CFG_HistoryUnions_U>();
  const bool external = i % 2 != 0;
  record->adjustment.category = external ? 1 : 2;
  const uint32_t method = external ? 2 : 44;
  // The method lies at a byte offset inside the union, and memcpy writes it there without any
  // demand on alignment.
  std::memcpy(record->bytes + kAdjustmentHistoryMethod, &method, sizeof method);
  Utilities::SYS_Clock_ST clock{};
  clock.date = {4, 3, 2025};
  clock.time = {14, 5, static_cast<uint8_t>(i % 60), 0};
  if (external) {
    auto stored = std::make_unique<ADP_ExternalAdjustmentResult_ST>();
    // Zeroing the whole structure gives defined values to the fields not set below and supplies
    // the terminators that Copy leaves to its caller.
    std::memset(static_cast<void*>(stored.get()), 0, sizeof *stored);
    stored->balanceAdjusted = 1;
    stored->levelOk = 1;
    stored->cellTemperature = 21.5;
    stored->dateTime = clock;
    Copy(stored->userName, "Anna");
    Copy(stored->correction, "0.99980");
    stored->testWeight.isUsed = 1;
    stored->testWeight.memberMask = 0x3FF;
    Copy(stored->testWeight.combinedNominal, "1000");
    // Every slot is filled, so the external entries carry as many test weights as the structure
    // can hold.
    for (auto& weight : stored->testWeights) {
      weight.isUsed = 1;
      weight.isSingle = 1;
      Copy(weight.weightId, "W-17");
      Copy(weight.nominal, "100.0000");
    }
    std::memcpy(record->bytes + kAdjustmentHistoryResult, stored.get(), sizeof *stored);
  } else {
    ADP_InternalAdjustmentResult_ST stored;
    std::memset(static_cast<void*>(&stored), 0, sizeof stored);
    stored.startMode = 6;
    stored.levelOk = 1;
    stored.cellTemperature = 22.0;
    stored.dateTime = clock;
    stored.asFoundOn = stored.asLeftOn = stored.asFoundDone = stored.asLeftDone = 1;
    stored.warningLimitOn = stored.controlLimitOn = 1;
    Copy(stored.warningLimit, "0.01");
    Copy(stored.controlLimit, "0.02");
    Copy(stored.asFoundDeviation, "0.0004");
    Copy(stored.asLeftDeviation, "0.0001");
    Copy(stored.correction, "1.00012");
    std::memcpy(record->bytes + kAdjustmentHistoryResult, &stored, sizeof stored);
  }
  return record;
}

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-history-printout");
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
  const UTL_HistoryKind_ST* kind = UTL_HistoryKind(CFG_HISTORY_ADJUSTMENT);
  // The temporary record lives until the end of the statement, so the reference passed to the
  // store stays valid during the call.
  for (int i = 0; i < kind->capacity; ++i) (void)history->StoreAdjustmentHistory(Entry(i)->adjustment);

  // Read after the fill so that storing the records is part of the baseline. If a printout stays
  // below that peak, the growth is printed as 0.
  const long before = PeakKiB();
  constexpr int kRounds = 5;
  size_t lines = 0;
  size_t bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round) {
    // Created inside the loop, so the lines of one round are freed before the next. The peak
    // covers one printout at a time, and the time includes freeing.
    PUB_PrinterFormatHistory_C::Lines printout;
    PUB_PrinterFormatHistory_C::FormatAdjustmentHistory(PUB_HistoryFilterData_ST{}, printout);
    // Set anew in each round: the totals describe one printout, while the time is divided by the
    // five rounds.
    lines = printout.size();
    bytes = 0;
    for (const std::string& line : printout) bytes += line.size();
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("adjustment history printout: %d entries of %zu bytes each\n", kind->capacity,
              sizeof(CFG_HistoryUnions_U));
  std::printf("  %8.2f ms per printout  (%zu lines, %zu bytes)\n", took.count() / kRounds, lines, bytes);
  std::printf("  peak resident memory %ld KiB before, %ld KiB after (+%ld KiB)\n", before, PeakKiB(),
              PeakKiB() - before);

  // Shut down in the reverse of the start: the history, then the storage below it, then the
  // exception service. The directory goes last.
  history->Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
