#pragma once
// The one scheduler thread that fires every software timer of the process. Its ticks
// fall on a 100 ms grid counted from the thread's start, and each advances every
// running timer by the time since the previous tick (or since its start, when that
// came later); all On_Timer callbacks run on it, one after another. The thread sleeps
// until the first grid tick at which a timer expires: a tick in which nothing would
// fire is left out and its time is counted by the next one, so an idle program does
// not wake it at all.
//
// TimerHandler is one tick. A test may drive it directly with chosen elapsed times
// and leave the thread unstarted (Instance without Init).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <vector>

#include "rtos/linux/COR_Event.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace PlatformCore {

class SYS_Timer_C;
class SYS_TimerObserver_I;
class SYS_TimerProps_C;

class SYS_TimerScheduler_C : public runnable, public COR_Thread_C {
 public:
  static SYS_TimerScheduler_C* Instance();
  // Stops the thread and deletes the instance; timers still running are forgotten.
  // Refused (with a FAIL line) from inside a timer callback of that instance.
  static void Uninit();
  static void Release();

  [[nodiscard]] bool Init();
  void Subscribe(SYS_TimerObserver_I* observer, SYS_Timer_C* timer);
  // Marks every subscription of this observer and timer for removal.
  void Unsubscribe(SYS_TimerObserver_I* observer, SYS_Timer_C* timer);
  void TimerHandler(unsigned elapsed);
  int run(void* argument) override;
  // How often the thread has come back from its sleep (the tests' measure of idleness).
  uint64_t GetWakeCount() const { return m_wakeCount.load(); }

  ~SYS_TimerScheduler_C() override;

 private:
  friend class SYS_Timer_C;
  SYS_TimerScheduler_C();
  // The instance if there is one; never creates it.
  static SYS_TimerScheduler_C* Existing();
  void Unsubscribe(SYS_Timer_C* timer);
  // Returns once no expiry of the timer is being handled, unless called from a tick
  // (a callback may destroy a timer). For the timer's destructor, after it unsubscribed.
  void WaitUntilNotFiring(const SYS_Timer_C* timer);
  // Marks one subscription for removal; true when the thread should come to remove them.
  bool RetireLocked(SYS_TimerProps_C* props);
  void StopThread();
  // Counts elapsed milliseconds to one subscription and fires it when it expires.
  void Advance(SYS_TimerProps_C* props, uint32_t elapsed);
  void RemoveUnsubscribedLocked();
  // One tick of the thread, at the latest grid point that has passed.
  void Tick();
  // The grid point of the next tick at which a timer expires, or kNever.
  uint64_t NextTickLocked() const;
  uint64_t CountedFrom(const SYS_TimerProps_C* props) const;
  uint64_t GridFloor(uint64_t ms) const;
  uint64_t GridCeil(uint64_t ms) const;
  void WakeUnlessTicking();

  static constexpr uint64_t kNever = UINT64_MAX;

  std::atomic<bool> m_stop{true};
  std::list<SYS_TimerProps_C*> m_props;  // owned; new subscriptions at the front
  std::mutex m_mutex;                    // guards m_props, m_epoch, m_plannedTick, m_retired
  std::atomic<bool> m_initialised{false};
  // Wakes the sleeping thread: a timer that expires before its planned tick, a pile of
  // stopped subscriptions to remove, or the stop.
  COR_Event_C m_wake{"SYS_TimerScheduler", false, false};
  std::vector<SYS_TimerProps_C*> m_pass;  // reused by every tick
  uint64_t m_epoch{0};                    // the grid's origin, set when the thread starts
  uint64_t m_lastTick{0};                 // grid point of the thread's last tick; its own
  uint64_t m_plannedTick{kNever};         // what the sleeping thread waits for
  unsigned m_retired{0};                  // subscriptions marked for removal, not yet removed
  const SYS_Timer_C* m_firing{nullptr};   // the timer whose expiry a tick handles (under m_mutex)
  std::condition_variable m_fired;
  std::atomic<uint64_t> m_wakeCount{0};
};

}  // namespace PlatformCore
