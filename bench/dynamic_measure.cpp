// Dynamic weighing's measurement at the weight rates of the module: weights handed to
// the business weight manager at 20 and at 80 a second while a measurement of three
// seconds runs (started as SM1 does, without a reply channel), the measuring ticks on
// the timer scheduler's own thread. Prints, per rate, the weights sent while measuring
// against the weights the result averaged, the result against the mean sent, and the
// heap allocations and CPU time per weight while measuring. A weight whose delivery
// overlapped the end of the measuring time is not counted as sent.

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "BenchSandbox.h"
#include "balance/applications/dynamic/APP_DynamicWeighingAppl.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/timer/SYS_TimerScheduler.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace {
std::atomic<unsigned long> g_allocations{0};
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {
using Clock = std::chrono::steady_clock;
using BalanceBusiness::APP_DynamicWeighingAppl_C;
using BalanceBusiness::APP_DynamicWeighingState_E_Measuring;

double CpuSeconds() {
  rusage usage{};
  (void)::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Utilities::WP_WEIGHT_tWeight Weight(int index) {
  Utilities::WP_WEIGHT_tWeight weight{};
  weight.rawValue = weight.grossWeight = weight.netWeight = 10.0 + ((index % 9) - 4) * 0.003;
  weight.stable = 0;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  weight.statusAlt = 5;
  Utilities::WP_WEIGHT_Seal(weight);
  return weight;
}

void Measure(APP_DynamicWeighingAppl_C& app, int perSecond) {
  auto* weights = BalanceBusiness::SYS_WeightMngr_C::Instance();
  // Built before the run: the feeder hands the manager prepared records.
  std::vector<Utilities::WP_WEIGHT_tWeight> records;
  for (int i = 0; i < perSecond * 5; ++i) records.push_back(Weight(i));
  // Past the waiting moment of an earlier result and the settling of the ready state.
  for (int i = 0; i < 20; ++i) weights->On_AnyWeightUpdate(records[0]);
  if (!app.DoCommandSM1(-1)) {
    std::printf("  %2d/s  the measurement did not start\n", perSecond);
    return;
  }
  const auto period = std::chrono::microseconds(1000000 / perSecond);
  int sent = 0;
  double sum = 0;
  const double cpuStart = CpuSeconds();
  const unsigned long allocationsStart = g_allocations.load();
  auto next = Clock::now();
  for (auto& record : records) {
    if (app.GetState() != APP_DynamicWeighingState_E_Measuring) break;
    next += period;
    std::this_thread::sleep_until(next);
    weights->On_AnyWeightUpdate(record);
    if (app.GetState() != APP_DynamicWeighingState_E_Measuring) break;
    ++sent;
    sum += record.netWeight;
  }
  const double cpu = CpuSeconds() - cpuStart;
  const unsigned long allocations = g_allocations.load() - allocationsStart;
  const auto result = app.GetCalculatedWeight();
  std::printf("  %2d/s  sent while measuring %4d, averaged %4u, result %.6f g, mean sent %.6f g\n", perSecond, sent,
              static_cast<unsigned>(result.count), result.value, sent > 0 ? sum / sent : 0.0);
  std::printf("        per weight: %.2f heap allocations (application, weight manager and notifier), %.1f us CPU\n",
              sent > 0 ? static_cast<double>(allocations) / sent : 0.0, sent > 0 ? cpu * 1e6 / sent : 0.0);
  app.ExecuteProcessingEvent(static_cast<BalanceBusiness::APP_OperationEvent_E>(42));
  app.ExecuteProcessingEvent(static_cast<BalanceBusiness::APP_OperationEvent_E>(7));
}
}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("bench-dynamic-measure");
  if (root.empty()) return 1;
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("the sandbox storage could not be opened\n");
    return 1;
  }
  auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
  (void)store->Init();
  store->SetWorkScreenFlag(true);
  BalanceBusiness::SYS_WeightMngr_C::Instance()->Init();
  if (!PlatformCore::SYS_TimerScheduler_C::Instance()->Init()) {
    std::printf("the timer scheduler did not start\n");
    return 1;
  }
  auto app = std::make_shared<APP_DynamicWeighingAppl_C>();
  app->Init(BalanceBusiness::APP_START_NORMAL);
  std::printf("dynamic weighing: weights averaged over a measuring time of 3 s\n");
  for (int rate : {20, 80}) Measure(*app, rate);
  app->Release();
  app.reset();
  BalanceBusiness::SYS_WeightMngr_C::Instance()->Release();
  PlatformCore::SYS_TimerScheduler_C::Release();
  std::error_code ignored;
  (void)std::filesystem::remove_all(root, ignored);
  return 0;
}
