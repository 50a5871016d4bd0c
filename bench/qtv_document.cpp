// Build and serialise time of the PC software's result documents by document type on a
// sandbox store, with each document's size and the number of 180-character pieces the
// PC link sends it in (100 ms per piece on the link); and for a totaling series of 999
// saved samples, the snapshot the channel takes on the publishing thread and the build
// from it.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSandbox.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/qtv/PUB_QtvSeriesReader.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"
#include "weighing/WP_WeighingUnit_I.h"

using namespace BalanceBusiness;

namespace {

double Micros(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Clears the whole buffer first, so that nothing undefined follows a short record. The size is not
// checked here and must not exceed that of BALTypes::bytes.
void Cache(uint16_t id, const void* bytes, size_t size) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  std::memcpy(value->bytes, bytes, size);
  UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
}

// Measure uses only the name and the application; the publish type takes effect through the entry,
// whose type the caller must set to match before the call.
struct Kind {
  const char* name;
  uint32_t application;
  uint32_t publishType;
  uint16_t settings;
};

// Builds count documents of the entry; prints the times, the size and the pieces.
void Measure(const Kind& kind, const PUB_PUBLISHQUEUE_ST& entry, int count,
             const PUB_QtvSeriesReader_I* reader = nullptr) {
  // Without a reader the null default is passed on to the formatter. The count must be above 0, as
  // the sums are divided by it.
  double build = 0;
  double serialise = 0;
  size_t size = 0;
  int built = 0;
  for (int n = 0; n < count; ++n) {
    // A new document each round, so that no content carries over; making it lies outside the timed
    // part.
    Utilities::UTL_XmlDoc_C doc;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = PUB_XmlFormatter_QTV_Network_C::generate_QTV_xml_file_string("", doc, entry.record.singleSample,
                                                                                 kind.application, &entry, reader);
    const auto middle = std::chrono::steady_clock::now();
    std::string text;
    (void)doc.saveToContent(text, false);
    const auto end = std::chrono::steady_clock::now();
    build += Micros(middle - start);
    serialise += Micros(end - middle);
    size = text.size();
    // Failed builds are not counted as built, yet their time stays in the averages. A built figure
    // below count therefore means that the times are not those of full documents alone.
    built += ok ? 1 : 0;
  }
  // The pieces are rounded up: 180 bytes give 359 / 180 = 1, 181 bytes give 360 / 180 = 2, and an
  // empty text gives 0. The size is that of the last round.
  std::printf("  %-18s %4d built, build %9.1f us, serialise %8.1f us, %7zu bytes, %5zu pieces\n", kind.name, built,
              build / count, serialise / count, size, (size + 179) / 180);
}

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-qtv");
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
  PlatformCore::WP_WeighingUnit_I::Init();

  auto entry = std::make_unique<PUB_PUBLISHQUEUE_ST>();
  // A reference into the entry, so what is set here is what the six kinds below publish; between
  // them only the entry's type changes.
  PUB_SingleSample_ST& sample = entry->record.singleSample;
  sample.weight.netWeight = 12.345;
  sample.weight.grossWeight = 12.345;
  sample.weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  sample.levelState = 2;
  for (int i = 0; i < 4; ++i) {
    PUB_Identification_ST& id = sample.identifications.entries[i];
    std::snprintf(id.description, sizeof id.description, "Identifier %d", i + 1);
    std::snprintf(id.value, sizeof id.value, "Batch 2025-03-04 number %d", i + 1);
    id.enabled = 1;
    id.type = 1;
  }
  uint8_t identification[3624] = {};
  // The buffer is four blocks of 906 bytes, 3624 in all; this sets byte 902 of the last one, at 3
  // * 906 + 902 = 3620.
  identification[3 * 906 + 902] = 1;
  for (uint16_t id : {61300, 61301, 61302, 61303, 61305, 61306, 61307})
    Cache(id, identification, sizeof identification);

  uint8_t settings[400] = {};
  for (uint16_t id : {61100, 61102, 61103, 61104, 61107, 61108, 61109, 61111, 61112})
    Cache(id, settings, sizeof settings);
  const Kind kinds[] = {
      {"basic weighing", 0, PUB_TYPE_BASIC_SAMPLE, 61102},  {"piece counting", 1, PUB_TYPE_PIECE_SAMPLE, 61104},
      {"check weighing", 11, PUB_TYPE_CHECK_SAMPLE, 61100}, {"dynamic weighing", 4, PUB_TYPE_DYNAMIC_SAMPLE, 61107},
      {"density", 7, PUB_TYPE_DENSITY_SAMPLE, 61109},       {"back weighing", 26, PUB_TYPE_BACK_WEIGHING_SAMPLE, 61111},
  };
  std::printf("PC-software result documents, 500 of each\n");
  for (const Kind& kind : kinds) {
    entry->type = kind.publishType;
    Measure(kind, *entry, 500);
  }

  // A totaling series of 999 saved samples in the sandbox's store.
  constexpr uint16_t kSamples = 999;
  auto saved = std::make_unique<ADP_ApplicationSamples_ST>();
  // The record is stored as raw bytes, so the padding is cleared too. The cast to void* tells the
  // compiler that overwriting an object of class type is intended.
  std::memset(static_cast<void*>(saved.get()), 0, sizeof *saved);
  saved->weight = sample.weight;
  saved->ids = PUB_Identifications(sample.identifications);
  const auto write = std::chrono::steady_clock::now();
  // The same sample goes to indexes 0 to 998; only the index differs.
  for (uint16_t i = 0; i < kSamples; ++i)
    (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51507, saved.get(), i, 1, sizeof *saved, false);
  auto state = std::make_unique<BALTypes>();
  std::memset(state->bytes, 0, sizeof state->bytes);
  state->bytes[0] = 1;
  // Copied in the machine's byte order: 999 is 0x03E7, so on a little-endian processor bytes 2 and
  // 3 become E7 and 03. It has to agree with the number of samples written above.
  std::memcpy(state->bytes + 2, &kSamples, sizeof kSamples);
  (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51407, state.get(), false);
  // The time also includes preparing and writing the state record, not just the samples.
  std::printf("totaling series of %d saved samples (written in %.1f ms)\n", kSamples,
              Micros(std::chrono::steady_clock::now() - write) / 1000);
  auto totaling = std::make_unique<PUB_PUBLISHQUEUE_ST>();
  totaling->type = PUB_TYPE_TOTALING_RESULT;
  totaling->record.totalingResult.sampleCount = kSamples;
  // The total that fits the samples: 999 * 12.345 = 12332.655.
  std::strcpy(totaling->record.totalingResult.totalText, "12332.655 g");
  constexpr int kRounds = 5;
  double taking = 0;
  std::shared_ptr<const PUB_QtvSeriesSnapshot_C> snapshot;
  for (int n = 0; n < kRounds; ++n) {
    const auto start = std::chrono::steady_clock::now();
    // Each round replaces the snapshot of the round before, so letting go of the old one falls
    // into the measured time. The last one is kept for the build below.
    snapshot = PUB_QtvSeriesSnapshot_C::Take(PUB_TYPE_TOTALING_RESULT, PUB_QtvStoreReader_C::Instance());
    taking += Micros(std::chrono::steady_clock::now() - start);
  }
  // Take may give no snapshot, which prints as 0 entries. Each entry is reckoned at 4864 bytes, so
  // 999 entries come to 4859136 bytes, shown as 4.9 MB.
  std::printf("  snapshot on the publishing thread: %.1f ms, %zu entries, %.1f MB\n", taking / kRounds / 1000,
              snapshot ? snapshot->Entries() : 0, (snapshot ? snapshot->Entries() : 0) * 4864.0 / 1e6);
  // The same document twice, first from the snapshot and then without a reader, to compare the two
  // ways. Measure gets a plain pointer, so the shared pointer here must stay alive during the
  // call.
  Measure({"totaling (999)", 19, PUB_TYPE_TOTALING_RESULT, 61103}, *totaling, kRounds, snapshot.get());
  Measure({"totaling, store", 19, PUB_TYPE_TOTALING_RESULT, 61103}, *totaling, kRounds);
  // The history manager is released before the storage is shut down.
  UTL_HistoryMngr_C::Instance()->Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  std::filesystem::remove_all(root);
  return 0;
}
