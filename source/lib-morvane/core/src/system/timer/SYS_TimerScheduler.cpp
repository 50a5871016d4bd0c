#include "system/timer/SYS_TimerScheduler.h"

#include <algorithm>

#include "system/SYS_Debug.h"
#include "system/timer/SYS_TimeMeasure.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"
#include "system/timer/SYS_TimerProps.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/core/src/system/timer/SYS_TimerScheduler_C";
constexpr uint32_t kTickMs = 100;
// Stopped subscriptions wait in the list for the next tick; so many of them wake the
// thread to remove them, so that a timer restarted often while the thread sleeps
// cannot make the list grow without bound.
constexpr unsigned kRetiredWake = 64;

std::mutex& instanceMutex() {
  static std::mutex mutex;
  return mutex;
}
std::atomic<SYS_TimerScheduler_C*> g_instance{nullptr};
// The scheduler whose tick runs on this thread: its callbacks must not free it.
thread_local const SYS_TimerScheduler_C* t_ticking = nullptr;

struct TickScope {
  explicit TickScope(const SYS_TimerScheduler_C* scheduler) : previous(t_ticking) { t_ticking = scheduler; }
  ~TickScope() { t_ticking = previous; }
  const SYS_TimerScheduler_C* previous;
};

uint64_t nowMs() { return SYS_TimeMeasure_C::GetTimeInMSeconds(); }
}  // namespace

SYS_TimerScheduler_C::SYS_TimerScheduler_C() : runnable("Scheduler") {}

SYS_TimerScheduler_C* SYS_TimerScheduler_C::Instance() {
  SYS_TimerScheduler_C* scheduler = g_instance.load(std::memory_order_acquire);
  if (scheduler != nullptr) return scheduler;
  std::lock_guard<std::mutex> lock(instanceMutex());
  scheduler = g_instance.load(std::memory_order_relaxed);
  if (scheduler == nullptr) {
    scheduler = new SYS_TimerScheduler_C();
    g_instance.store(scheduler, std::memory_order_release);
  }
  return scheduler;
}

SYS_TimerScheduler_C* SYS_TimerScheduler_C::Existing() { return g_instance.load(std::memory_order_acquire); }

void SYS_TimerScheduler_C::Uninit() {
  SYS_TimerScheduler_C* scheduler = nullptr;
  {
    std::lock_guard<std::mutex> lock(instanceMutex());
    scheduler = g_instance.load();
    if (scheduler != nullptr && scheduler == t_ticking) {
      // Freeing it here would pull the tick out from under the callback.
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                   "Timer scheduler cannot be released inside a timer callback.");
      return;
    }
    g_instance.store(nullptr);
  }
  delete scheduler;
}

void SYS_TimerScheduler_C::Release() { Uninit(); }

SYS_TimerScheduler_C::~SYS_TimerScheduler_C() {
  StopThread();
  std::lock_guard<std::mutex> lock(m_mutex);
  for (SYS_TimerProps_C* props : m_props) delete props;
  m_props.clear();
}

void SYS_TimerScheduler_C::StopThread() {
  if (m_stop.exchange(true)) return;
  m_wake.Set();
  (void)Stop();
}

bool SYS_TimerScheduler_C::Init() {
  m_stop.store(false);
  m_initialised.store(true);
  ThreadAttributes_ST attributes;
  attributes.startSuspended = false;
  attributes.priority = THREAD_PRIORITY_0;
  attributes.loopInterval = 20;
  attributes.argument = nullptr;
  return Start(this, attributes);
}

void SYS_TimerScheduler_C::WakeUnlessTicking() {
  // On the thread itself the next sleep is planned after the tick anyway.
  if (t_ticking != this) m_wake.Set();
}

void SYS_TimerScheduler_C::Subscribe(SYS_TimerObserver_I* observer, SYS_Timer_C* timer) {
  auto* props = new SYS_TimerProps_C(observer, timer);
  props->SetLastMilliseconds(0);
  props->SetTimerSubscribeStatus(COR_TIMER_SUBSCRIBER_SUBSCRIBED);
  const uint64_t now = nowMs();
  props->SetStartedAt(now);
  const uint64_t interval = timer != nullptr ? timer->GetTimerInterval() : 0;
  bool wake = true;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_props.push_front(props);
    // The sleeping thread needs to know only of a timer that expires before the tick
    // it waits for.
    if (m_plannedTick != kNever && now >= m_epoch) wake = GridCeil(now + interval) < m_plannedTick;
  }
  if (wake) WakeUnlessTicking();
}

bool SYS_TimerScheduler_C::RetireLocked(SYS_TimerProps_C* props) {
  if (props->GetTimerSubscribeStatus() == COR_TIMER_SUBSCRIBER_UNSUBSCRIBED) return false;
  props->SetTimerSubscribeStatus(COR_TIMER_SUBSCRIBER_UNSUBSCRIBED);
  return ++m_retired == kRetiredWake;
}

void SYS_TimerScheduler_C::Unsubscribe(SYS_TimerObserver_I* observer, SYS_Timer_C* timer) {
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (SYS_TimerProps_C* props : m_props) {
      if (props != nullptr && props->getTimerObserver() == observer && props->getTimer() == timer)
        wake = RetireLocked(props) || wake;
    }
  }
  if (wake) WakeUnlessTicking();
}

void SYS_TimerScheduler_C::Unsubscribe(SYS_Timer_C* timer) {
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (SYS_TimerProps_C* props : m_props) {
      if (props != nullptr && props->getTimer() == timer) wake = RetireLocked(props) || wake;
    }
  }
  if (wake) WakeUnlessTicking();
}

void SYS_TimerScheduler_C::Advance(SYS_TimerProps_C* props, uint32_t elapsed) {
  SYS_Timer_C* timer = nullptr;
  {
    // Checked with the mark set under one lock: a timer destroyed on another thread
    // either unsubscribed before (and is left alone here) or waits for the mark to go.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (props == nullptr || props->GetTimerSubscribeStatus() != COR_TIMER_SUBSCRIBER_SUBSCRIBED) return;
    timer = props->getTimer();
    if (timer == nullptr) return;
    m_firing = timer;
  }
  struct Fired {
    SYS_TimerScheduler_C* scheduler;
    ~Fired() {
      {
        std::lock_guard<std::mutex> lock(scheduler->m_mutex);
        scheduler->m_firing = nullptr;
      }
      scheduler->m_fired.notify_all();
    }
  } fired{this};
  const uint64_t total = static_cast<uint64_t>(props->GetLastMilliseconds()) + elapsed;
  if (total < timer->GetTimerInterval()) {
    props->SetLastMilliseconds(static_cast<uint32_t>(total));
    return;
  }
  if (timer->IsRepeatable()) {
    props->SetLastMilliseconds(0);  // the excess is dropped
  } else if (!timer->ExpireOneShot(props)) {
    return;
  }
  if (SYS_TimerObserver_I* observer = props->getTimerObserver()) observer->On_Timer(timer);
}

void SYS_TimerScheduler_C::WaitUntilNotFiring(const SYS_Timer_C* timer) {
  if (t_ticking == this) return;
  std::unique_lock<std::mutex> lock(m_mutex);
  m_fired.wait(lock, [&] { return m_firing != timer; });
}

void SYS_TimerScheduler_C::RemoveUnsubscribedLocked() {
  for (auto it = m_props.begin(); it != m_props.end();) {
    if (*it == nullptr) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "Something wrong in m_TimerPropslist object");
      ++it;
    } else if ((*it)->GetTimerSubscribeStatus() == COR_TIMER_SUBSCRIBER_UNSUBSCRIBED) {
      delete *it;
      it = m_props.erase(it);
    } else {
      ++it;
    }
  }
  m_retired = 0;
}

void SYS_TimerScheduler_C::TimerHandler(unsigned elapsed) {
  const TickScope scope(this);
  // Subscriptions are only removed below, on this thread, so the pointers taken
  // here stay valid through the first pass; one made meanwhile waits for the next tick.
  m_pass.clear();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pass.assign(m_props.begin(), m_props.end());
  }
  for (SYS_TimerProps_C* props : m_pass) Advance(props, elapsed == 0 ? kTickMs : elapsed);
  std::lock_guard<std::mutex> lock(m_mutex);
  RemoveUnsubscribedLocked();
}

uint64_t SYS_TimerScheduler_C::GridFloor(uint64_t ms) const { return m_epoch + (ms - m_epoch) / kTickMs * kTickMs; }

uint64_t SYS_TimerScheduler_C::GridCeil(uint64_t ms) const {
  return m_epoch + (ms - m_epoch + kTickMs - 1) / kTickMs * kTickMs;
}

uint64_t SYS_TimerScheduler_C::CountedFrom(const SYS_TimerProps_C* props) const {
  // From the start itself, not from the grid point before it: a timer never fires
  // before its interval has passed, and at most one grid step after.
  return std::max(m_lastTick, props->GetStartedAt());
}

void SYS_TimerScheduler_C::Tick() {
  const TickScope scope(this);
  m_pass.clear();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pass.assign(m_props.begin(), m_props.end());
  }
  // Read after the list: every subscription in the pass started before this instant.
  const uint64_t tick = GridFloor(nowMs());
  for (SYS_TimerProps_C* props : m_pass) {
    if (props == nullptr) continue;
    const uint64_t from = CountedFrom(props);
    const uint64_t elapsed = tick > from ? tick - from : 0;
    try {
      Advance(props, static_cast<uint32_t>(std::min<uint64_t>(elapsed, UINT32_MAX)));
    } catch (...) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "On_Timer threw an exception.");
    }
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  RemoveUnsubscribedLocked();
  m_lastTick = tick;
}

uint64_t SYS_TimerScheduler_C::NextTickLocked() const {
  uint64_t earliest = kNever;
  for (const SYS_TimerProps_C* props : m_props) {
    if (props == nullptr || props->GetTimerSubscribeStatus() != COR_TIMER_SUBSCRIBER_SUBSCRIBED) continue;
    // Alive while its subscription is listed as subscribed: a timer's destructor
    // unsubscribes under the list mutex held here.
    const SYS_Timer_C* timer = props->getTimer();
    if (timer == nullptr) continue;
    const uint32_t counted = props->GetLastMilliseconds();
    const uint32_t interval = timer->GetTimerInterval();
    earliest = std::min(earliest, CountedFrom(props) + (interval > counted ? interval - counted : 0));
  }
  if (earliest == kNever) return kNever;
  return GridCeil(std::max(earliest, m_lastTick + 1));
}

int SYS_TimerScheduler_C::run(void*) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_epoch = nowMs();
    m_lastTick = m_epoch;
  }
  while (!m_stop.load()) {
    uint64_t planned = kNever;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_retired != 0) RemoveUnsubscribedLocked();
      planned = NextTickLocked();
      m_plannedTick = planned;
    }
    const uint64_t now = nowMs();
    if (planned == kNever || now < planned) {
      // Until the tick, or until a timer that expires earlier, the purge or the stop.
      const unsigned ms = planned == kNever
                              ? COR_Event_C::kInfinite
                              : static_cast<unsigned>(std::min<uint64_t>(planned - now, COR_Event_C::kInfinite - 1));
      (void)m_wake.Wait(ms);
      m_wakeCount.fetch_add(1);
      continue;
    }
    Tick();
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  m_plannedTick = kNever;
  return 1;
}

}  // namespace PlatformCore
