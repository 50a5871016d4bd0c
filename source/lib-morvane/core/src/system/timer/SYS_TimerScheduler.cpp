#include "system/timer/SYS_TimerScheduler.h"

#include "system/SYS_Debug.h"
#include "system/timer/SYS_TimeMeasure.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"
#include "system/timer/SYS_TimerProps.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/core/src/system/timer/SYS_TimerScheduler_C";
constexpr uint32_t kTickMs = 100;
constexpr unsigned kClockCheckMs = 50;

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

uint32_t nowMs() { return static_cast<uint32_t>(SYS_TimeMeasure_C::GetTimeInMSeconds()); }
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

void SYS_TimerScheduler_C::Subscribe(SYS_TimerObserver_I* observer, SYS_Timer_C* timer) {
  auto* props = new SYS_TimerProps_C(observer, timer);
  props->SetLastMilliseconds(0);
  props->SetTimerSubscribeStatus(COR_TIMER_SUBSCRIBER_SUBSCRIBED);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_props.push_front(props);
  }
  // A scheduler without timers sleeps until the first one comes.
  m_wake.Set();
}

bool SYS_TimerScheduler_C::HasSubscriptions() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return !m_props.empty();
}

void SYS_TimerScheduler_C::Unsubscribe(SYS_TimerObserver_I* observer, SYS_Timer_C* timer) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (SYS_TimerProps_C* props : m_props) {
    if (props != nullptr && props->getTimerObserver() == observer && props->getTimer() == timer)
      props->SetTimerSubscribeStatus(COR_TIMER_SUBSCRIBER_UNSUBSCRIBED);
  }
}

void SYS_TimerScheduler_C::Unsubscribe(SYS_Timer_C* timer) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (SYS_TimerProps_C* props : m_props) {
    if (props != nullptr && props->getTimer() == timer)
      props->SetTimerSubscribeStatus(COR_TIMER_SUBSCRIBER_UNSUBSCRIBED);
  }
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
  for (SYS_TimerProps_C* props : m_pass) {
    if (props == nullptr || props->GetTimerSubscribeStatus() != COR_TIMER_SUBSCRIBER_SUBSCRIBED) continue;
    SYS_Timer_C* timer = props->getTimer();
    if (timer == nullptr) continue;
    uint32_t total = props->GetLastMilliseconds() + (elapsed == 0 ? kTickMs : elapsed);
    if (total < timer->GetTimerInterval()) {
      props->SetLastMilliseconds(total);
      continue;
    }
    if (timer->IsRepeatable()) {
      props->SetLastMilliseconds(0);  // the excess is dropped
    } else if (!timer->ExpireOneShot(props)) {
      continue;
    }
    if (SYS_TimerObserver_I* observer = props->getTimerObserver()) observer->On_Timer(timer);
  }

  std::lock_guard<std::mutex> lock(m_mutex);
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
}

int SYS_TimerScheduler_C::run(void*) {
  uint32_t t0 = nowMs();
  while (!m_stop.load()) {
    if (!HasSubscriptions()) {
      // Nothing to advance: no clock checks until a timer is subscribed (or the stop).
      // Its time counts from then on.
      (void)m_wake.Wait(COR_Event_C::kInfinite);
      t0 = nowMs();
      continue;
    }
    uint32_t t = nowMs();
    uint32_t elapsed = t - t0;  // unsigned: the wrap of the low word is harmless
    if (elapsed < kTickMs) {
      (void)m_wake.Wait(kClockCheckMs);
      continue;
    }
    try {
      TimerHandler(elapsed);
    } catch (...) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "On_Timer threw an exception.");
    }
    t0 = t;
  }
  return 1;
}

}  // namespace PlatformCore
