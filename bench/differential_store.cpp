// The stored series of differential weighing on the sandbox's SQLite storage: the two
// writes that follow every step of a sample (its element of user data 51508, then the
// series record 51408, both written through at once), and the time Init takes to take
// up a stored series of 200 samples with three back-weighings each and rebuild its
// statistic.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "BenchSandbox.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace {
using Clock = std::chrono::steady_clock;
using namespace BalanceBusiness;
constexpr int kWrites = 200;
constexpr uint16_t kSamples = 200;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Settings() {
  auto settings = std::make_unique<BALTypes>();
  (void)SYS_MemStorageMngr_C::Instance()->ReadNVUserData(61112, settings.get());
  settings->bytes[144] = 1;  // statistic on
  settings->bytes[152] = static_cast<uint8_t>(kSamples);
  settings->bytes[153] = 3;
  const uint32_t sequence = 1;
  std::memcpy(settings->bytes + 156, &sequence, sizeof sequence);
  settings->bytes[162] = 0x1f;
  (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(61112, settings.get(), false);
}

std::unique_ptr<BALTypes> SeriesRecord(uint16_t count, uint16_t current) {
  auto bytes = std::make_unique<BALTypes>();
  std::memset(bytes->bytes, 0, sizeof bytes->bytes);
  APP_DifferentialBackupRecord_ST record{};
  record.stored = 1;
  record.count = count;
  record.state = 1;
  record.current = current;
  std::memcpy(bytes->bytes, &record, sizeof record);
  return bytes;
}
}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("bench-differential-store");
  if (root.empty()) return 1;
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("the sandbox storage could not be opened\n");
    return 1;
  }
  auto* store = UTL_DataOwner_C::Instance();
  (void)store->Init();
  store->SetWorkScreenFlag(true);
  SYS_WeightMngr_C::Instance()->Init();
  Settings();
  auto* storage = SYS_MemStorageMngr_C::Instance();

  // The two writes of one step, as the application makes them.
  auto sample = std::make_unique<ADP_DifferentialWeighingSample_ST>();
  std::vector<double> writes;
  writes.reserve(kWrites);
  for (int i = 0; i < kWrites; ++i) {
    const auto number = static_cast<uint16_t>(i % kSamples + 1);
    APP_DifferentialClearSample(*sample, number, 3, false);
    sample->state = 20;
    const auto record = SeriesRecord(kSamples, number);
    const auto start = Clock::now();
    (void)storage->WriteNVUserData(51508, sample.get(), static_cast<uint16_t>(number - 1), 1, sizeof *sample, false);
    (void)storage->WriteNVUserData(51408, record.get(), false);
    writes.push_back(Ms(Clock::now() - start));
  }

  // A stored series of 200 samples, three back-weighings each, in round 2 to 3.
  std::vector<ADP_DifferentialWeighingSample_ST> series(kSamples);
  for (uint16_t i = 0; i < kSamples; ++i) {
    APP_DifferentialClearSample(series[i], static_cast<uint16_t>(i + 1), 3, false);
    series[i].state = i < 150 ? 30 : 20;
    series[i].round = i < 150 ? 3 : 2;
    series[i].progress = i < 150 ? 4 : 2;
    series[i].statisticDifference = -0.5 - 0.001 * i;
  }
  (void)storage->WriteNVUserData(51508, series.data(), 0, kSamples, sizeof series[0], false);
  (void)storage->WriteNVUserData(51408, SeriesRecord(kSamples, 151).get(), false);
  auto restored = std::make_shared<APP_DifferentialWeighingAppl_C>();
  const auto start = Clock::now();
  restored->Init(APP_START_NORMAL);
  const double restore = Ms(Clock::now() - start);

  std::printf("differential weighing series store (sandbox SQLite)\n");
  std::printf("  one step's writes (51508 + 51408)  median %.3f ms   max %.3f ms   (%d steps)\n", Median(writes),
              *std::max_element(writes.begin(), writes.end()), kWrites);
  std::printf("  Init taking up 200 samples         %.1f ms   (%zu samples, %u in the statistic, state %u)\n", restore,
              restored->GetSamples().size(), static_cast<unsigned>(restored->GetStatisticCount()),
              static_cast<unsigned>(restored->GetState()));
  restored->Release();
  restored.reset();
  SYS_WeightMngr_C::Instance()->Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  std::error_code ignored;
  (void)std::filesystem::remove_all(root, ignored);
  return 0;
}
