/*
 * Keeps a list of subscriptions and delivers each trigger to the active ones, one delivery at a
 * time. The mutex guards the list and the delivery state but is released around each observer
 * call, so callbacks can subscribe and unsubscribe. Unsubscribing only marks items as removed;
 * they are erased at the end of a completed delivery or reused by a later subscription. Waiting
 * triggers and unsubscribers share one condition variable.
 */
#include "common/UTL_ObserverManager.h"

namespace Utilities {

// Frees the items but neither observers nor properties. It does not wait for a delivery, so calls
// on other threads must have ended before destruction.
UTL_ObserverManager_C::~UTL_ObserverManager_C() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_destroyed = true;
  for (UTL_SubscriberItem_C* item : m_items) delete item;
  m_items.clear();
  m_flag = false;
}

void UTL_ObserverManager_C::HandleObserverTrigger(UTL_ObserverBase_C*, const UTL_ObserverPropsBase_C*, const void*) {}

void UTL_ObserverManager_C::SubscribeImpl(UTL_ObserverBase_C* observer, UTL_ObserverPropsBase_C* properties) {
  if (observer == nullptr) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  UTL_SubscriberItem_C* reusable = nullptr;
  for (UTL_SubscriberItem_C* item : m_items) {
    if (item->m_state == UTL_SubscriberItem_C::kRemoved) {
      if (reusable == nullptr) reusable = item;
      continue;
    }
    // An item without properties covers every subscription of its observer. Otherwise the same
    // observer may hold several items with different properties.
    if (item->m_observer == observer && (item->m_properties == properties || item->m_properties == nullptr)) return;
  }
  // A subscription made during a delivery stays pending, so it misses the trigger under way and
  // takes part from the next one.
  int state = m_processing.load() ? UTL_SubscriberItem_C::kPending : UTL_SubscriberItem_C::kActive;
  if (reusable == nullptr) {
    reusable = new UTL_SubscriberItem_C(observer, properties);
    m_items.push_back(reusable);
  }
  reusable->m_observer = observer;
  reusable->m_properties = properties;
  reusable->m_state = state;
}

// Drops all items of the observer, whatever their properties. Unless called from within the
// observer's own callback, it returns only when no call to that observer is running.
void UTL_ObserverManager_C::UnsubscribeImpl(UTL_ObserverBase_C* observer) {
  if (observer == nullptr) return;
  std::unique_lock<std::mutex> lock(m_mutex);
  for (UTL_SubscriberItem_C* item : m_items) {
    if (item->m_observer == observer) item->m_state = UTL_SubscriberItem_C::kRemoved;
  }
  // The delivery checks the state under this lock before each call, so once the call
  // under way has ended, no further one can begin. Inside that very call we must not wait.
  m_changed.wait(lock, [&] { return m_calling != observer || m_deliverer == std::this_thread::get_id(); });
}

bool UTL_ObserverManager_C::IsSubscribed(UTL_ObserverBase_C* observer) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (UTL_SubscriberItem_C* item : m_items) {
    if (item->m_observer == observer && item->m_state != UTL_SubscriberItem_C::kRemoved) return true;
  }
  return false;
}

bool UTL_ObserverManager_C::IsSubscribed(UTL_ObserverBase_C* observer, const UTL_ObserverPropsBase_C* properties) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (UTL_SubscriberItem_C* item : m_items) {
    if (item->m_observer == observer && item->m_state != UTL_SubscriberItem_C::kRemoved &&
        (item->m_properties == properties || item->m_properties == nullptr))
      return true;
  }
  return false;
}

UTL_ObserverPropsBase_C* UTL_ObserverManager_C::GetObserverProperties(UTL_ObserverBase_C* observer) {
  if (observer == nullptr) return nullptr;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_destroyed) return nullptr;
  for (UTL_SubscriberItem_C* item : m_items) {
    if (item->m_observer == observer && item->m_state != UTL_SubscriberItem_C::kRemoved) return item->m_properties;
  }
  return nullptr;
}

// Replaces the properties in all live items of the observer, pending ones included. A call already
// under way keeps the pointer it was given.
bool UTL_ObserverManager_C::SetObserverProperties(UTL_ObserverBase_C* observer, UTL_ObserverPropsBase_C* properties) {
  std::lock_guard<std::mutex> lock(m_mutex);
  bool changed = false;
  for (UTL_SubscriberItem_C* item : m_items) {
    if (item->m_observer == observer && item->m_state != UTL_SubscriberItem_C::kRemoved) {
      item->m_properties = properties;
      changed = true;
    }
  }
  return changed;
}

void UTL_ObserverManager_C::Trigger(const void* data) {
  const std::thread::id self = std::this_thread::get_id();
  std::unique_lock<std::mutex> lock(m_mutex);
  // A nested trigger is dropped, not queued; waiting here would block the thread on itself.
  // Triggers from other threads wait for their turn below.
  if (m_processing.load() && m_deliverer == self) return;  // from inside a callback of this list
  m_changed.wait(lock, [&] { return !m_processing.load(); });
  m_processing.store(true);
  m_deliverer = self;
  for (UTL_SubscriberItem_C* item : m_items) {
    if (item->m_state == UTL_SubscriberItem_C::kPending) item->m_state = UTL_SubscriberItem_C::kActive;
  }

  // Items are erased only below, by the one delivering thread, so the iterator stays
  // valid while the lock is let go for each call; appended items are seen as pending.
  for (auto it = m_items.begin(); it != m_items.end(); ++it) {
    UTL_SubscriberItem_C* item = *it;
    // Checked anew for each item, so an observer unsubscribed by an earlier callback in this pass
    // is no longer called.
    if (item->m_state != UTL_SubscriberItem_C::kActive) continue;
    // Copied under the lock, because during the call the item may be marked as removed and reused
    // for another observer.
    UTL_ObserverBase_C* observer = item->m_observer;
    const UTL_ObserverPropsBase_C* properties = item->m_properties;
    m_calling = observer;
    lock.unlock();
    try {
      HandleObserverTrigger(observer, properties, data);
    } catch (...) {
      // Resets the delivery state before rethrowing, or waiting threads would never go on. The
      // remaining observers miss this trigger, and removed items stay until a later delivery
      // completes.
      lock.lock();
      m_calling = nullptr;
      m_processing.store(false);
      m_deliverer = std::thread::id();
      m_changed.notify_all();
      throw;
    }
    lock.lock();
    m_calling = nullptr;
    // Wakes an UnsubscribeImpl on another thread that waits for this call to end.
    m_changed.notify_all();
  }

  // The lock is held from here to the end, so no subscription can reuse an item while it is being
  // deleted.
  for (auto it = m_items.begin(); it != m_items.end();) {
    if ((*it)->m_state == UTL_SubscriberItem_C::kRemoved) {
      delete *it;
      it = m_items.erase(it);
    } else {
      ++it;
    }
  }
  m_processing.store(false);
  m_deliverer = std::thread::id();
  m_changed.notify_all();
}

}  // namespace Utilities
