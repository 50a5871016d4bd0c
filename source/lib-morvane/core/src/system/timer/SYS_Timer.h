#pragma once
// A one-shot or repeating software timer, fired by the process-wide scheduler thread
// with a resolution of about 100 ms. Start, Stop and Reset may be called from any
// thread, also from inside On_Timer. Destroying a timer on another thread waits for an
// expiry of it that the scheduler is handling, so hold no lock there that its observer's
// On_Timer takes.

#include <atomic>
#include <cstdint>
#include <mutex>

namespace PlatformCore {

class SYS_TimerObserver_I;
class SYS_TimerProps_C;
class SYS_TimerScheduler_C;

class SYS_Timer_C {
 public:
  SYS_Timer_C() = default;
  explicit SYS_Timer_C(SYS_TimerObserver_I* observer) : m_observer(observer) {}
  virtual ~SYS_Timer_C();
  SYS_Timer_C(const SYS_Timer_C&) = delete;
  SYS_Timer_C& operator=(const SYS_Timer_C&) = delete;

  // Restarts counting from 0 when the timer runs already.
  void Start(unsigned ms, bool repeat);
  void Stop();
  // Stop that tells whether the timer was running: true means no expiry of that start
  // can call On_Timer any more; false means it never ran or expired already.
  bool Cancel();
  void Reset();

  bool IsRunning() const { return m_running.load(); }
  bool IsRepeatable() const { return m_repeatable.load(); }
  unsigned GetTimerInterval() const { return m_interval.load(); }
  void SetTimerObserver(SYS_TimerObserver_I* observer) { m_observer.store(observer); }

 private:
  friend class SYS_TimerScheduler_C;
  void StopLocked();
  // Called by the scheduler when the one-shot subscription expires: stops the timer
  // and returns true, unless that subscription was stopped or replaced meanwhile.
  bool ExpireOneShot(const SYS_TimerProps_C* subscription);

  std::atomic<uint32_t> m_interval{0};
  std::atomic<bool> m_running{false};
  std::atomic<bool> m_repeatable{false};
  std::atomic<SYS_TimerObserver_I*> m_observer{nullptr};  // not owned
  // Serialises Start, Stop and expiry of this timer; taken before the scheduler's
  // list mutex and never held while a callback runs.
  std::mutex m_mutex;
};

}  // namespace PlatformCore
