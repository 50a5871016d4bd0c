#pragma once
// The timers the applications borrow. A platform timer may not be destroyed while the
// scheduler could still fire it, so these live as long as the program and go from one
// application to the next. An application takes one when it is made and hands it back
// before it goes: handing back stops the timer and waits for a callback still under
// way on the scheduler thread (unless the caller is that callback), so the
// application may be destroyed right after. Callbacks reach the owner's On_Timer
// with the pool's mutex released.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "system/timer/SYS_TimerObserver.h"

namespace PlatformCore {
class SYS_Timer_C;
}

namespace BalanceBusiness {

class APP_TimerPool_C final : public PlatformCore::SYS_TimerObserver_I {
 public:
  // Never destroyed: its timers may be subscribed until the program ends.
  static APP_TimerPool_C& Instance();

  // A free timer whose expiries go to owner (not owned).
  PlatformCore::SYS_Timer_C* Acquire(PlatformCore::SYS_TimerObserver_I* owner);
  // Stops the timer and forgets its owner once no callback to it runs on another
  // thread. nullptr does nothing.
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
