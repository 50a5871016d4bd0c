#pragma once
// The software timers the applications borrow. A platform timer may not be destroyed
// while the scheduler could still fire it, so the timers live as long as the program and
// go from one application to the next. Handing one back waits for a callback still under
// way on the scheduler thread (unless that callback is the caller itself), so that the
// application may go right after.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class APP_TimerPool_C final : public PlatformCore::SYS_TimerObserver_I {
 public:
  static APP_TimerPool_C& Instance();

  // A stopped timer whose expiries go to owner.
  PlatformCore::SYS_Timer_C* Acquire(PlatformCore::SYS_TimerObserver_I* owner);
  // Stops the timer and forgets its owner once no callback to it runs on another thread.
  void Return(PlatformCore::SYS_Timer_C* timer);
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

 private:
  struct Slot {
    std::unique_ptr<PlatformCore::SYS_Timer_C> timer;
    PlatformCore::SYS_TimerObserver_I* owner{nullptr};
    bool busy{false};
    std::thread::id caller;
  };
  APP_TimerPool_C() = default;
  Slot* Find(const PlatformCore::SYS_Timer_C* timer);

  std::mutex m_mutex;
  std::condition_variable m_done;
  std::vector<std::unique_ptr<Slot>> m_slots;  // never shrinks
};

}  // namespace BalanceBusiness
