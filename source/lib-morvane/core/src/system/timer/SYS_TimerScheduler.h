#pragma once
// The one scheduler thread that fires every software timer of the process. It
// checks the clock every 50 ms and ticks at most every 100 ms, advancing each
// running timer by the time that really passed; all On_Timer callbacks run on it,
// one after another.
//
// TimerHandler is one tick. A test may drive it directly with chosen elapsed times
// and leave the thread unstarted (Instance without Init).

#include <atomic>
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

  ~SYS_TimerScheduler_C() override;

 private:
  friend class SYS_Timer_C;
  SYS_TimerScheduler_C();
  // The instance if there is one; never creates it.
  static SYS_TimerScheduler_C* Existing();
  void Unsubscribe(SYS_Timer_C* timer);
  void StopThread();
  [[nodiscard]] bool HasSubscriptions();

  std::atomic<bool> m_stop{true};
  std::list<SYS_TimerProps_C*> m_props;  // owned; new subscriptions at the front
  std::mutex m_mutex;                    // guards m_props
  std::atomic<bool> m_initialised{false};
  // The 50 ms clock checks wait on this, so stopping does not wait out a sleep; with
  // no subscription at all the thread waits on it alone, woken by Subscribe.
  COR_Event_C m_wake{"SYS_TimerScheduler", false, false};
  std::vector<SYS_TimerProps_C*> m_pass;  // reused by every tick
};

}  // namespace PlatformCore
