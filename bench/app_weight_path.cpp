// The application's weight path: weights handed to the business weight manager at 80
// a second reach a running application, which fills and seals the weighing-information
// record and hands it to the weight notifier. Prints the latency from the business
// weight manager to the notifier (median, 99th percentile, maximum), the CPU time and
// heap allocations per weight at 80 a second, and the cost per weight of a burst. The
// CPU at 80 a second is the whole process's over the window (the store's threads too).

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "BenchSandbox.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace {
// Constant-initialised, so it already counts correctly for allocations made before main. Atomic
// because several threads allocate; relaxed order is enough for a plain count.
std::atomic<unsigned long> g_allocations{0};
}  // namespace

// Replaces the global operator for the whole program, so allocations by the store's threads count
// too. An empty request asks for one byte, since malloc(0) may return null, which would be taken
// for exhausted memory.
[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so an array is counted once.
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
// This and the other forms of delete must use free, because the memory comes from malloc.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kPaced = 800;  // 10 s at 80 a second
constexpr int kBurst = 20000;

// Stamps the notifier's call into a table sized before the run.
class Stamps final : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  // The slots start at the clock's epoch, which later marks a weight that never arrived. Sizing
  // the table here keeps the stamping free of allocations that would be counted.
  explicit Stamps(size_t capacity) : m_at(capacity) {}
  void Record(const std::string&) override {}
  // Picks out the weighing records by size alone; the name passed with them is ignored. The copy
  // into a local record makes the alignment of data irrelevant.
  void RecordData(const char*, const void* data, size_t size) override {
    if (size != sizeof(BalanceBusiness::APP_WeighingInfo_ST)) return;
    BalanceBusiness::APP_WeighingInfo_ST info;
    std::memcpy(&info, data, sizeof info);
    const auto index = static_cast<size_t>(info.platformValue2);  // the feeder's number
    // If a weight is reported more than once, the last call's time stays.
    if (index < m_at.size()) m_at[index] = Clock::now();
    // Checked after the stamp, so the check is not part of this weight's latency, though its CPU
    // time is in the process's total.
    if (BalanceBusiness::APP_WeighingInfo_Verify(info)) m_sealed.fetch_add(1, std::memory_order_relaxed);
  }
  std::vector<Clock::time_point> m_at;
  std::atomic<long> m_sealed{0};
};

// Adds only its type and an answer to context updates; the handling of the weights is left to the
// base class.
class BenchApplication final : public BalanceBusiness::APP_UserApplBase_C {
 public:
  BalanceBusiness::APP_ApplicationType_E GetApplicationType() const override {
    return BalanceBusiness::APP_TYPE_WEIGHING;
  }
  void AppContextualDataUpdated() override { UseGeneralSetting(true); }
};

// User and system time of all threads together, in seconds.
double CpuSeconds() {
  rusage usage{};
  (void)::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Takes a copy, so sorting leaves the caller's order alone. With 800 values, 0.5 picks index 400
// and 0.99 index 792; 1.0 would give 800 and is held to 799, the maximum. No values give 0.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

// The values cycle through 10.00 to 10.49, and every fourth weight, from index 0 on, is unstable.
// The seal comes last, once the fields are final.
Utilities::WP_WEIGHT_tWeight Weight(int index) {
  Utilities::WP_WEIGHT_tWeight weight{};
  weight.rawValue = weight.grossWeight = weight.netWeight = 10.0 + (index % 50) * 0.01;
  weight.temperature = index;  // carried into the record as its second platform value
  weight.stable = index % 4 != 0 ? 1 : 0;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  Utilities::WP_WEIGHT_Seal(weight);
  return weight;
}
}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("bench-app-weights");
  if (root.empty()) return 1;
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("the sandbox storage could not be opened\n");
    return 1;
  }
  auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
  (void)store->Init();
  store->SetWorkScreenFlag(true);
  auto* weights = BalanceBusiness::SYS_WeightMngr_C::Instance();
  weights->Init();
  // The indexes run from 0 to 20799, so the table has room for the paced weights and the burst.
  Stamps stamps(kPaced + kBurst + 16);
  BalanceBusiness::SYS_CallRecorder::Set(&stamps);
  auto application = std::make_shared<BenchApplication>();
  application->Init(BalanceBusiness::APP_START_NORMAL);

  // Built before the run: the feeder hands the manager prepared records.
  std::vector<Utilities::WP_WEIGHT_tWeight> records;
  records.reserve(kPaced + kBurst);
  for (int i = 0; i < kPaced + kBurst; ++i) records.push_back(Weight(i));
  // Only the paced weights get a sending time; the burst is measured by CPU time and allocations
  // alone.
  std::vector<Clock::time_point> sent(kPaced);

  const double cpuStart = CpuSeconds();
  const unsigned long allocationsStart = g_allocations.load();
  auto next = Clock::now();
  for (int i = 0; i < kPaced; ++i) {
    // Each deadline is 1 s / 80 after the previous deadline, not after the wake-up, so a late wake
    // does not slow the average rate.
    next += std::chrono::microseconds(12500);
    std::this_thread::sleep_until(next);
    // Taken after the sleep, so a late wake-up does not count as latency.
    sent[static_cast<size_t>(i)] = Clock::now();
    weights->On_AnyWeightUpdate(records[static_cast<size_t>(i)]);
  }
  const double pacedCpu = CpuSeconds() - cpuStart;
  const unsigned long pacedAllocations = g_allocations.load() - allocationsStart;

  const double burstStart = CpuSeconds();
  const unsigned long burstAllocationsStart = g_allocations.load();
  // The numbering goes on from 800, so the burst's stamps cannot overwrite those of the paced
  // weights.
  for (int i = kPaced; i < kPaced + kBurst; ++i) weights->On_AnyWeightUpdate(records[static_cast<size_t>(i)]);
  const double burstCpu = CpuSeconds() - burstStart;
  const unsigned long burstAllocations = g_allocations.load() - burstAllocationsStart;

  std::vector<double> latencies;
  latencies.reserve(kPaced);
  for (int i = 0; i < kPaced; ++i) {
    const auto at = stamps.m_at[static_cast<size_t>(i)];
    // A weight still at the epoch never reached the notifier and is left out, so the size of
    // latencies is the number that arrived.
    if (at.time_since_epoch().count() != 0)
      latencies.push_back(std::chrono::duration<double, std::micro>(at - sent[static_cast<size_t>(i)]).count());
  }
  std::printf("application weight path: business weight manager -> weight notifier\n");
  // The sealed count covers both phases and may therefore exceed the number sent at 80 a second.
  std::printf("  weights at 80/s                  %d sent, %zu at the notifier, %ld records sealed in all\n", kPaced,
              latencies.size(), stamps.m_sealed.load());
  std::printf("  latency                          median %.1f us   p99 %.1f us   max %.1f us\n",
              Percentile(latencies, 0.5), Percentile(latencies, 0.99), Percentile(latencies, 1.0));
  // For example, 0.08 s of CPU over the 800 weights is 100 us each, and 0.8 % of a core over the
  // 10 s.
  std::printf("  CPU per weight at 80/s           %.1f us (%.3f %% of a core)\n", pacedCpu * 1e6 / kPaced,
              100.0 * pacedCpu / (kPaced / 80.0));
  std::printf("  heap allocations per weight      %.3f at 80/s, %.3f in the burst\n",
              static_cast<double>(pacedAllocations) / kPaced, static_cast<double>(burstAllocations) / kBurst);
  std::printf("  burst of %d weights             %.2f us CPU per weight\n", kBurst, burstCpu * 1e6 / kBurst);

  application->Release();
  application.reset();
  // Unhooked before main returns, because the recorder is a local object and the pointer to it
  // would dangle.
  BalanceBusiness::SYS_CallRecorder::Set(nullptr);
  weights->Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  std::error_code ignored;
  (void)std::filesystem::remove_all(root, ignored);
  return 0;
}
