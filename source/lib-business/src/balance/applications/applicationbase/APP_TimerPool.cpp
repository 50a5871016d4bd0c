/*
 * Lends timers from a list of slots guarded by m_mutex and relays each expiry to whoever holds the
 * slot, the pool itself being the observer of every timer. Acquire reuses a slot with no owner and
 * no callback under way, or adds one. On_Timer marks its slot busy around the owner's callback,
 * and Return waits on m_done for that mark to clear.
 */
#include "balance/applications/applicationbase/APP_TimerPool.h"

#include "system/timer/SYS_Timer.h"

namespace BalanceBusiness {

APP_TimerPool_C& APP_TimerPool_C::Instance() {
  static APP_TimerPool_C* const pool = new APP_TimerPool_C();
  return *pool;
}

PlatformCore::SYS_Timer_C* APP_TimerPool_C::Acquire(PlatformCore::SYS_TimerObserver_I* owner) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (auto& slot : m_slots) {
    if (slot->owner == nullptr && !slot->busy) {
      slot->owner = owner;
      return slot->timer.get();
    }
  }
  auto slot = std::make_unique<Slot>();
  slot->timer = std::make_unique<PlatformCore::SYS_Timer_C>(this);
  slot->owner = owner;
  m_slots.push_back(std::move(slot));
  return m_slots.back()->timer.get();
}

void APP_TimerPool_C::Return(PlatformCore::SYS_Timer_C* timer) {
  if (timer == nullptr) return;
  timer->Stop();
  std::unique_lock<std::mutex> lock(m_mutex);
  Slot* slot = Find(timer);
  if (slot == nullptr) return;
  slot->owner = nullptr;
  // A callback returning its own timer would wait for itself, hence the thread check. The slot
  // stays busy until On_Timer ends, so Acquire passes it over meanwhile.
  m_done.wait(lock, [&] { return !slot->busy || slot->caller == std::this_thread::get_id(); });
}

void APP_TimerPool_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  PlatformCore::SYS_TimerObserver_I* owner = nullptr;
  Slot* slot = nullptr;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    slot = Find(timer);
    if (slot == nullptr || slot->owner == nullptr) return;
    owner = slot->owner;
    slot->busy = true;
    slot->caller = std::this_thread::get_id();
  }
  owner->On_Timer(timer);
  {
    // The slot pointer is still valid after the unlocked call, since slots are never removed.
    std::lock_guard<std::mutex> lock(m_mutex);
    slot->busy = false;
    slot->caller = std::thread::id();
  }
  m_done.notify_all();
}

APP_TimerPool_C::Slot* APP_TimerPool_C::Find(const PlatformCore::SYS_Timer_C* timer) {
  for (auto& slot : m_slots)
    if (slot->timer.get() == timer) return slot.get();
  return nullptr;
}

}  // namespace BalanceBusiness
