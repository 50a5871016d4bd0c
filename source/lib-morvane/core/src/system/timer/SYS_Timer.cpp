#include "system/timer/SYS_Timer.h"

#include "system/SYS_Debug.h"
#include "system/timer/SYS_TimerProps.h"
#include "system/timer/SYS_TimerScheduler.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/core/src/system/timer/SYS_Timer_C";
}

SYS_Timer_C::~SYS_Timer_C() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    StopLocked();
  }
  // An expiry the scheduler is handling on its thread still uses this timer (and calls
  // its observer): it ends before the timer goes. Waited for without this timer's lock,
  // which the expiry takes.
  if (SYS_TimerScheduler_C* scheduler = SYS_TimerScheduler_C::Existing()) scheduler->WaitUntilNotFiring(this);
}

void SYS_Timer_C::Start(unsigned ms, bool repeat) {
  std::lock_guard<std::mutex> lock(m_mutex);
  StopLocked();
  m_interval.store(ms);
  m_repeatable.store(repeat);
  SYS_TimerScheduler_C* scheduler = SYS_TimerScheduler_C::Instance();
  if (scheduler == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Timer Subscribe object is not exist!");
    return;
  }
  scheduler->Subscribe(m_observer.load(), this);
  m_running.store(true);
}

void SYS_Timer_C::Stop() {
  std::lock_guard<std::mutex> lock(m_mutex);
  StopLocked();
}

bool SYS_Timer_C::Cancel() {
  std::lock_guard<std::mutex> lock(m_mutex);
  const bool wasRunning = m_running.load();
  StopLocked();
  return wasRunning;
}

void SYS_Timer_C::Reset() { Start(m_interval.load(), m_repeatable.load()); }

void SYS_Timer_C::StopLocked() {
  if (!m_running.load()) return;
  // Never creates a scheduler just to unsubscribe: after Release there is nothing to undo.
  if (SYS_TimerScheduler_C* scheduler = SYS_TimerScheduler_C::Existing()) scheduler->Unsubscribe(this);
  m_running.store(false);
}

bool SYS_Timer_C::ExpireOneShot(const SYS_TimerProps_C* subscription) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A Start or Stop from another thread between the tick's check and here wins.
  if (subscription->GetTimerSubscribeStatus() != COR_TIMER_SUBSCRIBER_SUBSCRIBED) return false;
  StopLocked();
  return true;
}

}  // namespace PlatformCore
