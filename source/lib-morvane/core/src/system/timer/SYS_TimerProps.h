#pragma once
// One subscription of a timer at the scheduler.

#include <atomic>
#include <cstdint>

namespace PlatformCore {

class SYS_Timer_C;
class SYS_TimerObserver_I;

enum COR_TimerSubscriberStatus_E : int {
  COR_TIMER_SUBSCRIBER_NEW = 0,
  COR_TIMER_SUBSCRIBER_SUBSCRIBED = 1,
  COR_TIMER_SUBSCRIBER_UNSUBSCRIBED = 2,  // waiting for removal at the end of a tick
};

class SYS_TimerProps_C {
 public:
  SYS_TimerProps_C() = default;
  SYS_TimerProps_C(SYS_TimerObserver_I* observer, SYS_Timer_C* timer) : m_observer(observer), m_timer(timer) {}
  virtual ~SYS_TimerProps_C() = default;

  SYS_Timer_C* getTimer() const { return m_timer; }
  void setTimer(SYS_Timer_C* timer) { m_timer = timer; }
  SYS_TimerObserver_I* getTimerObserver() const { return m_observer; }
  void setTimerObserver(SYS_TimerObserver_I* observer) { m_observer = observer; }
  uint32_t GetLastMilliseconds() const { return m_lastMilliseconds; }
  void SetLastMilliseconds(uint32_t ms) { m_lastMilliseconds = ms; }
  COR_TimerSubscriberStatus_E GetTimerSubscribeStatus() const { return m_status.load(); }
  void SetTimerSubscribeStatus(COR_TimerSubscriberStatus_E status) { m_status.store(status); }
  // Monotonic milliseconds at which the subscription was made; set before it is listed.
  uint64_t GetStartedAt() const { return m_startedAt; }
  void SetStartedAt(uint64_t ms) { m_startedAt = ms; }

 private:
  SYS_TimerObserver_I* m_observer{nullptr};
  SYS_Timer_C* m_timer{nullptr};
  uint32_t m_lastMilliseconds{0};  // touched by the ticking thread only
  uint64_t m_startedAt{0};
  // Written by any thread (unsubscribe), read by the ticking thread without the list lock.
  std::atomic<COR_TimerSubscriberStatus_E> m_status{COR_TIMER_SUBSCRIBER_NEW};
};

}  // namespace PlatformCore
