// Write-behind of user data through the store and the business message thread:
// messages written per second, and the time from SetUserData to the observer, against
// the storage in a temporary sandbox root.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;
using Clock = std::chrono::steady_clock;

namespace {

FILE* g_out = stdout;

// The mutex guards the time and the counter together, so a waiting thread reads the time that
// belongs to the count it saw.
class TimingObserver : public SYS_NVDataObserver_I {
 public:
  void On_NVDataChange(uint16_t id) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Changes of other items must not raise the counter, or WaitFor would return before the
    // awaited write was reported.
    if (id != 60124) return;
    m_at = Clock::now();
    ++m_seen;
    m_changed.notify_all();
  }
  // Waits for the observer call number seen; its time.
  Clock::time_point WaitFor(unsigned seen) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Testing the counter rather than relying on the signal covers a call that arrives before the
    // wait begins, as well as spurious wake-ups. The time returned is that of the latest call, so
    // it fits the number asked for only while one write is outstanding.
    m_changed.wait(lock, [&] { return m_seen >= seen; });
    return m_at;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  Clock::time_point m_at;
  unsigned m_seen{0};
};

}  // namespace

int main() {
  std::string root = (std::filesystem::temp_directory_path() / "belsora-bench-XXXXXX").string();
  if (::mkdtemp(root.data()) == nullptr) return 1;
  ::setenv("BELSORA_ROOT", root.c_str(), 1);

  // The figures go to the real output; the log lines of the layers do not.
  std::fflush(stdout);
  const int figures = ::dup(STDOUT_FILENO);
  const int quiet = ::open("/dev/null", O_WRONLY);
  if (figures >= 0 && quiet >= 0) {
    ::dup2(quiet, STDOUT_FILENO);
    g_out = ::fdopen(figures, "w");
  }
  std::setvbuf(g_out, nullptr, _IOLBF, 0);

  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::fprintf(g_out, "storage did not start\n");
  SYS_BalanceExecute_C* thread = SYS_BalanceExecute_C::Instance();
  thread->Init();
  UTL_DataOwner_C* store = UTL_DataOwner_C::Instance();
  (void)store->Init();
  // One buffer serves all the SetUserData calls, and main keeps ownership of it.
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);

  // Items of the general and the quick settings, each changed once per round.
  const uint16_t items[] = {60027, 60024, 60220, 60123, 60122, 60124, 60125, 60126, 61156, 61157};
  constexpr int kRounds = 30;
  const auto begin = Clock::now();
  for (int round = 0; round < kRounds; ++round) {
    // 30 rounds fit in a byte, so each item gets a different value from one round to the next.
    value->bytes[0] = static_cast<uint8_t>(round);
    for (uint16_t id : items) (void)store->SetUserData(id, value.get());
    (void)thread->Flush();
  }
  const std::chrono::duration<double> took = Clock::now() - begin;
  // One message is counted per SetUserData call, 30 rounds of 10 items giving 300; the figure is
  // computed, not reported by the store.
  const int messages = kRounds * static_cast<int>(sizeof items / sizeof items[0]);
  std::fprintf(g_out, "%-50s %10.1f per second  (%d in %.3f s)\n", "write-behind messages written",
               messages / took.count(), messages, took.count());

  TimingObserver observer;
  // Subscribed only after the timed rounds, which also write 60124, so that the counter starts
  // from zero and call i belongs to write i.
  SYS_MemStorageMngr_C::Instance()->Subscribe(&observer);
  std::vector<double> micros;
  for (unsigned i = 1; i <= 50; ++i) {
    // The rounds left 29 in this byte; the values 1 to 50 differ from it and from each other at
    // each step.
    value->bytes[0] = static_cast<uint8_t>(i);
    // Read before the call, so the latency includes the time spent inside SetUserData itself.
    const auto set = Clock::now();
    (void)store->SetUserData(60124, value.get());
    const auto seen = observer.WaitFor(i);
    micros.push_back(std::chrono::duration<double, std::micro>(seen - set).count());
  }
  std::sort(micros.begin(), micros.end());
  // With 50 sorted samples the indexes are 25 for the median, the upper of the two middle values,
  // and 45 for the 90th percentile.
  std::fprintf(g_out, "%-50s median %.0f us, 90th percentile %.0f us, max %.0f us\n", "SetUserData to the observer",
               micros[micros.size() / 2], micros[micros.size() * 9 / 10], micros.back());
  // The observer is a local of main, so it is withdrawn before it goes out of scope.
  SYS_MemStorageMngr_C::Instance()->Unsubscribe(&observer);

  // The message thread is stopped before the storage is shut down, and the folder is removed last.
  thread->Uninit();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return 0;
}
