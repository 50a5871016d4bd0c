#pragma once
// The callback side of a software timer. On_Timer runs on the scheduler thread; it
// must return quickly and must not throw.

namespace PlatformCore {

class SYS_Timer_C;

class SYS_TimerObserver_I {
 public:
  virtual ~SYS_TimerObserver_I() = default;
  // The timer tells which one expired, as an observer commonly owns several.
  virtual void On_Timer(const SYS_Timer_C* timer);
};

}  // namespace PlatformCore
