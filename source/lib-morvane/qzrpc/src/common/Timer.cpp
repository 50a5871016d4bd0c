#include "qzrpc/common/Timer.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "system/SYS_Debug.h"

namespace ovet::lib::common {
namespace {

// One run of the timer, shared by its thread and the timer. A run that is stopped,
// or a one-shot run whose period has ended, is over for the timer even while its
// thread still calls the observer: a new Start then always takes effect instead of
// being refused by a run that is only finishing.
struct Run {
  bool stopped = false;
  bool finished = false;
};

}  // namespace

struct Timer::Impl : std::enable_shared_from_this<Timer::Impl> {
  explicit Impl(TimerObserverI& o) : observer(o) {}

  void Body(const std::shared_ptr<Run>& run, unsigned int milliseconds, bool periodic);
  [[nodiscard]] bool IsLive() const { return current && !current->stopped && !current->finished; }
  [[nodiscard]] unsigned OwnThreads() const;

  TimerObserverI& observer;
  std::atomic<TypeEnum> type{kOneShot};
  std::atomic<unsigned int> interval{0};
  std::atomic<unsigned int> id{0};
  std::atomic<bool> running{false};
  std::atomic<bool> stopped{false};
  std::atomic<bool> expired{false};

  mutable std::mutex mutex;  // guards what follows
  std::string name;
  std::condition_variable wake;   // a Stop for the run threads
  std::condition_variable ended;  // a run thread has ended
  std::shared_ptr<Run> current;
  unsigned threads = 0;
};

namespace {
thread_local const void* tRunOf = nullptr;  // the timer whose run this thread is
}

unsigned Timer::Impl::OwnThreads() const { return tRunOf == this ? 1 : 0; }

void Timer::Impl::Body(const std::shared_ptr<Run>& run, unsigned int milliseconds, bool periodic) {
  tRunOf = this;
  std::unique_lock<std::mutex> lock(mutex);
  const std::string timerName = name;
  // The run's thread carries the timer's name ("register", "heartbeat") in ps and gdb.
  if (!timerName.empty()) (void)::pthread_setname_np(::pthread_self(), timerName.substr(0, 15).c_str());
  for (;;) {
    if (current == run) expired = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    wake.wait_until(lock, deadline, [&run] { return run->stopped; });
    if (run->stopped) break;
    if (current == run) expired = true;
    if (!periodic) {
      run->finished = true;
      if (current == run) running = false;
    }
    lock.unlock();
    try {
      observer.OnTimerExpire(id.load());
    } catch (const std::exception& e) {
      Utilities::SYS_DEBUG_Format(Utilities::SYS_DEBUG_WARN, "Timer {}: expiry handler failed: {}", timerName,
                                  e.what());
    } catch (...) {
      Utilities::SYS_DEBUG_Format(Utilities::SYS_DEBUG_WARN, "Timer {}: expiry handler failed", timerName);
    }
    lock.lock();
    if (!periodic || run->stopped) break;
  }
  if (current == run) running = false;
  --threads;
  ended.notify_all();
}

Timer::Timer(TimerObserverI& observer) : impl_(std::make_shared<Impl>(observer)) {}

Timer::~Timer() {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  if (impl_->current) impl_->current->stopped = true;
  impl_->running = false;
  impl_->wake.notify_all();
  // A thread still inside an observer call keeps its run going until it returns; the
  // observer must outlive that call. On a run thread of this very timer its own
  // thread cannot be waited for; it holds the state and only leaves.
  impl_->ended.wait(lock, [this] { return impl_->threads <= impl_->OwnThreads(); });
}

TimerI::TypeEnum Timer::GetType() const { return impl_->type; }
void Timer::SetType(TypeEnum type) { impl_->type = type; }
unsigned int Timer::GetId() const { return impl_->id; }
void Timer::SetId(unsigned int id) { impl_->id = id; }

bool Timer::Start(unsigned int milliseconds) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (impl_->IsLive()) return false;
  auto run = std::make_shared<Run>();
  try {
    std::thread([impl = impl_->shared_from_this(), run, milliseconds, periodic = impl_->type == kPeriodic] {
      impl->Body(run, milliseconds, periodic);
    }).detach();
  } catch (const std::system_error& e) {
    Utilities::SYS_DEBUG_Format(Utilities::SYS_DEBUG_WARN, "Timer {}: no thread for the run: {}", impl_->name,
                                e.what());
    return false;
  }
  if (impl_->current) impl_->current->stopped = true;  // a finished run: nothing more to tell
  impl_->current = std::move(run);
  ++impl_->threads;
  impl_->interval = milliseconds;
  impl_->stopped = false;
  impl_->expired = false;
  impl_->running = true;
  return true;
}

void Timer::Stop() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (!impl_->IsLive()) return;
  impl_->current->stopped = true;
  impl_->stopped = true;
  impl_->running = false;
  impl_->wake.notify_all();
}

bool Timer::IsRunning() const { return impl_->running; }

std::string Timer::GetName() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->name;
}

void Timer::SetName(const std::string& name) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->name = name;
}

bool Timer::WasStopped() const { return impl_->stopped; }
bool Timer::HasExpired() const { return impl_->expired; }

void Timer::WaitForStop() {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  impl_->ended.wait(lock, [this] { return impl_->threads <= impl_->OwnThreads(); });
}

}  // namespace ovet::lib::common
