// The series backup of every application on the shared series, on the sandbox's
// SQLite storage: the time to store one sample (the sample's element, then the series
// record that counts it, both written through at once), the whole step of taking one
// series sample in immediate mode, and the time Init takes to restore a backed-up
// series of 999 samples with their statistics.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <type_traits>
#include <vector>

#include "BenchSandbox.h"
#include "balance/applications/backweighing/APP_BackWeighingAppl.h"
#include "balance/applications/backweighing/APP_BackWeighingResults.h"
#include "balance/applications/checkweighing/APP_CheckWeighingAppl.h"
#include "balance/applications/density/APP_DensityAppl.h"
#include "balance/applications/piececounting/APP_PieceCountingAppl.h"
#include "balance/applications/totaling/APP_TotalingAppl.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace {
using Clock = std::chrono::steady_clock;
using BalanceBusiness::ADP_ApplicationSamples_ST;
using BalanceBusiness::ADP_BackWeighingSamples_ST;
using BalanceBusiness::ADP_DensitySamples_ST;
using BalanceBusiness::APP_BackWeighingAppl_C;
using BalanceBusiness::APP_CheckWeighingAppl_C;
using BalanceBusiness::APP_DensityAppl_C;
using BalanceBusiness::APP_PieceCountingAppl_C;
using BalanceBusiness::APP_TotalingAppl_C;
using BalanceBusiness::APP_WeighingAppl_C;
using BalanceBusiness::BALTypes;
using BalanceBusiness::SYS_MemStorageMngr_C;
// Also the number of elements the write test touches: indexes 0 to 199, counted as 1 to 200 in the
// record.
constexpr int kWrites = 200;
constexpr int kSteps = 100;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes its own copy, so sorting leaves the caller's order alone. With an even number of values it
// returns the upper of the two middle ones: for 200 writes that is index 100, the 101st smallest.
// An empty vector gives 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

Utilities::WP_WEIGHT_tWeight Weight(double net) {
  Utilities::WP_WEIGHT_tWeight w{};
  w.rawValue = net;
  w.grossWeight = net;
  w.netWeight = net;
  w.stable = 1;
  w.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  w.statusAlt = 5;
  // Sealing comes after the last assignment; a field changed later would not be covered by this
  // call.
  Utilities::WP_WEIGHT_Seal(w);
  return w;
}

// Where an application keeps its settings and its series, and whether one operator
// event (32, immediate capture) takes a sample: density and back weighing need several
// weighings for one.
struct Items {
  const char* name;
  uint16_t settings;
  uint16_t record;
  uint16_t elements;
  // Applications whose sample fits one event leave this out of their initializer; only density and
  // back weighing pass false, which skips the step measurement.
  bool oneEventSample{true};
};

// The series record: valid, then the count (bytes 2 and 3) in every application's
// layout; back weighing also names the state to resume in.
template <typename Sample>
void WriteSeriesRecord(uint16_t id, bool valid, uint16_t count) {
  // Read, change, write: only the flag, the count and, for back weighing, the state are replaced,
  // and the other bytes go back as the read delivered them.
  auto record = std::make_unique<BALTypes>();
  (void)SYS_MemStorageMngr_C::Instance()->ReadNVUserData(id, record.get());
  record->bytes[0] = valid ? 1 : 0;
  // Copied bytewise because the record is a plain byte array here; the count lands in the
  // machine's own byte order.
  std::memcpy(record->bytes + 2, &count, sizeof count);
  // The sample type stands in for the application: back weighing is the only one measured with
  // this type, and the other instantiations drop the branch at compile time. The state is written
  // for an invalid record too.
  if constexpr (std::is_same_v<Sample, ADP_BackWeighingSamples_ST>) {
    const uint32_t seriesReady = BalanceBusiness::APP_BACKWEIGHING_SERIES_READY;
    std::memcpy(record->bytes + offsetof(BalanceBusiness::APP_BackWeighingProcessRecord_ST, state), &seriesReady,
                sizeof seriesReady);
  }
  (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(id, record.get(), false);
}

// A stored sample of the series, its weight the only value.
template <typename Sample>
void FillSample(Sample& sample, size_t i) {
  // Samples go to storage as raw bytes, so padding is cleared as well and the stored content does
  // not depend on old memory. The cast keeps compilers from warning about memset on a class type.
  std::memset(static_cast<void*>(&sample), 0, sizeof sample);
  // Only the common sample type gets values; density and back weighing samples stay all zero
  // bytes. The values vary with the index so that the statistics see a spread: i = 8 gives a
  // weight of 10.008 and 100 + 8 % 7 = 101 pieces.
  if constexpr (std::is_same_v<Sample, ADP_ApplicationSamples_ST>) {
    sample.weight = Weight(10 + 0.001 * static_cast<double>(i));
    sample.pieceCount = 100 + static_cast<int32_t>(i % 7);
  }
}

// Immediate capture, series and statistics on.
void SeriesSettings(uint16_t id) {
  // The present settings are loaded first, so everything but the bytes set below survives the
  // write.
  auto settings = std::make_unique<BALTypes>();
  (void)SYS_MemStorageMngr_C::Instance()->ReadNVUserData(id, settings.get());
  const uint32_t mode = 1;
  std::memcpy(settings->bytes + 112, &mode, sizeof mode);
  settings->bytes[140] = 0;
  settings->bytes[143] = 1;
  settings->bytes[144] = 1;
  settings->bytes[148] = 0;
  (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(id, settings.get(), false);
}

// Three parts run in a fixed order on the same record and element ids: the bare writes, the live
// steps, the restore. Each leaves data in storage, so the record is put into a known state before
// an application's Init reads it. Sample must be the type the application stores under
// items.elements, since its size becomes the element size.
template <typename Application, typename Sample = ADP_ApplicationSamples_ST>
void Measure(const Items& items) {
  auto* storage = SYS_MemStorageMngr_C::Instance();
  auto* weights = BalanceBusiness::SYS_WeightMngr_C::Instance();
  // The settings are written through the storage manager, past the data owner, so the data owner's
  // Init runs again afterwards and before any application is created.
  SeriesSettings(items.settings);
  (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();

  // The two writes of one backed-up sample, as the application makes them.
  auto sample = std::make_unique<Sample>();
  // The same sample is written at every index; only the index and the count in the record change
  // between rounds.
  FillSample(*sample, 0);
  auto series = std::make_unique<BALTypes>();
  (void)storage->ReadNVUserData(items.record, series.get());
  series->bytes[0] = 1;
  std::vector<double> writes;
  writes.reserve(kWrites);
  for (int i = 0; i < kWrites; ++i) {
    // Round i fills element i and then counts i + 1 samples, so the first round stores element 0
    // with count 1. The count is prepared before the clock starts.
    const uint16_t count = static_cast<uint16_t>(i + 1);
    std::memcpy(series->bytes + 2, &count, sizeof count);
    // The clock spans both writes. With the element written first, the record never counts a
    // sample that has not been handed to storage yet.
    const auto start = Clock::now();
    (void)storage->WriteNVUserData(items.elements, sample.get(), static_cast<uint16_t>(i), 1, sizeof *sample, false);
    (void)storage->WriteNVUserData(items.record, series.get(), false);
    writes.push_back(Ms(Clock::now() - start));
  }
  // The loop above left a valid record counting 200 samples. Without this reset the application
  // below would find that series at its Init instead of starting empty.
  WriteSeriesRecord<Sample>(items.record, false, 0);

  // Whole sample steps of a running series.
  std::vector<double> steps;
  // Stays empty when a sample needs several weighings; the report below tests for that.
  steps.reserve(kSteps);
  unsigned taken = 0;
  if (items.oneEventSample) {
    auto application = std::make_shared<Application>();
    application->Init(BalanceBusiness::APP_START_NORMAL);
    // Sent once, after Init and ahead of the captures, and kept out of the timing.
    application->ExecuteProcessingEvent(static_cast<BalanceBusiness::APP_OperationEvent_E>(13));
    for (int i = 0; i < kSteps; ++i) {
      // The weights climb from 10.00 to 10.99. Each update is delivered before the clock starts,
      // so only the handling of event 32 is measured.
      auto weight = Weight(10 + 0.01 * i);
      weights->On_AnyWeightUpdate(weight);
      const auto start = Clock::now();
      application->ExecuteProcessingEvent(static_cast<BalanceBusiness::APP_OperationEvent_E>(32));
      steps.push_back(Ms(Clock::now() - start));
    }
    // Read before event 34 and Release, so it reflects the captures alone.
    taken = application->getApplicationResultCounter();
    application->ExecuteProcessingEvent(static_cast<BalanceBusiness::APP_OperationEvent_E>(34));
    application->Release();
  }

  // A full backed-up series, restored by a new application's Init.
  constexpr uint16_t kFull = 999;
  // A contiguous block, so all 999 elements go to storage in one call from index 0.
  std::vector<Sample> full(kFull);
  for (size_t i = 0; i < full.size(); ++i) FillSample(full[i], i);
  (void)storage->WriteNVUserData(items.elements, full.data(), 0, kFull, sizeof full[0], false);
  // Marked valid only after the elements are in place, because the record is what tells Init how
  // many of them to load.
  WriteSeriesRecord<Sample>(items.record, true, kFull);
  auto restored = std::make_shared<Application>();
  // Construction of the application stays outside the clock; the figure is Init alone.
  const auto start = Clock::now();
  restored->Init(BalanceBusiness::APP_START_NORMAL);
  const double restore = Ms(Clock::now() - start);

  std::printf("%s series backup (sandbox SQLite)\n", items.name);
  // A number below 100 means that some of the timed events took no sample, and the step times must
  // be read with that in mind.
  if (items.oneEventSample) std::printf("  series samples taken              %u of %d\n", taken, kSteps);
  // The maximum is dereferenced without a test because writes holds kWrites entries; steps can be
  // empty, so its own maximum is taken only behind the check below.
  std::printf("  store one sample (%u + %u)  median %.3f ms   max %.3f ms   (%d samples)\n", items.elements,
              items.record, Median(writes), *std::max_element(writes.begin(), writes.end()), kWrites);
  if (steps.empty()) {
    std::printf("  take one series sample              not measured: a sample takes several weighings\n");
  } else {
    std::printf("  take one series sample (event 32) median %.3f ms   max %.3f ms   (%d samples)\n", Median(steps),
                *std::max_element(steps.begin(), steps.end()), kSteps);
  }
  std::printf("  restore 999 samples at Init       %.1f ms   (%u samples back, state %u)\n", restore,
              restored->getApplicationResultCounter(), static_cast<unsigned>(restored->GetState()));
  // The counter and state have been printed by now, so the full series can be invalidated before
  // the application is released.
  WriteSeriesRecord<Sample>(items.record, false, 0);
  restored->Release();
}
}  // namespace

// Storage must be open before the data owner and the weight manager start, and closed before the
// sandbox directory is deleted, since the database lives in it.
int main() {
  const std::string root = bench::MakeSandbox("bench-series-backup");
  if (root.empty()) return 1;
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("the sandbox storage could not be opened\n");
    return 1;
  }
  auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
  (void)store->Init();
  // No screen runs in this program, so the flag that a work screen is shown is set by hand.
  store->SetWorkScreenFlag(true);
  auto* weights = BalanceBusiness::SYS_WeightMngr_C::Instance();
  weights->Init();
  // The numbers are the settings, the series record and the series elements, in the order of
  // Items. In each row the elements id is the record id plus 100.
  Measure<APP_WeighingAppl_C>({"basic weighing", 61102, 51400, 51500});
  Measure<APP_PieceCountingAppl_C>({"piece counting", 61104, 51402, 51502});
  Measure<APP_CheckWeighingAppl_C>({"check weighing", 61100, 51401, 51501});
  Measure<APP_TotalingAppl_C>({"totaling", 61103, 51407, 51507});
  // These two name their own sample type; the rows above use the default.
  Measure<APP_DensityAppl_C, ADP_DensitySamples_ST>({"density", 61109, 51403, 51503, false});
  Measure<APP_BackWeighingAppl_C, ADP_BackWeighingSamples_ST>({"back weighing", 61111, 51406, 51506, false});
  weights->Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  // With an error code remove_all reports a failure instead of throwing, so a leftover directory
  // does not change the exit status.
  std::error_code ignored;
  (void)std::filesystem::remove_all(root, ignored);
  return 0;
}
