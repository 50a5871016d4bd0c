#pragma once
// A subscription list. A manager derives from it, triggers it with a pointer to the
// new data, and turns each HandleObserverTrigger call into the typed call on the
// observer. Callbacks run on the triggering thread without the list lock, so an
// observer may subscribe or unsubscribe (itself or others) from inside one.
//
// Triggers from different threads are delivered one after another, none dropped.
// A trigger made from inside a callback of the same list is dropped: its data
// pointer would not outlive the call. UnsubscribeImpl returns only when no call
// to that observer is under way on another thread, so the observer may be destroyed
// then. Neither a callback nor an unsubscribing thread may wait for a thread that
// triggers the same list.

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "common/UTL_ObserverBase.h"

namespace Utilities {

class UTL_SubscriberItem_C {
 public:
  enum State : int { kPending = 0, kActive = 1, kRemoved = 2 };

  UTL_SubscriberItem_C() = default;
  explicit UTL_SubscriberItem_C(UTL_ObserverBase_C* observer) : m_observer(observer) {}
  UTL_SubscriberItem_C(UTL_ObserverBase_C* observer, UTL_ObserverPropsBase_C* properties)
      : m_properties(properties), m_observer(observer) {}

  UTL_ObserverPropsBase_C* m_properties{nullptr};  // not owned
  UTL_ObserverBase_C* m_observer{nullptr};         // not owned
  int m_state{kPending};
};

class UTL_ObserverManager_C {
 public:
  UTL_ObserverManager_C() = default;
  virtual ~UTL_ObserverManager_C();
  UTL_ObserverManager_C(const UTL_ObserverManager_C&) = delete;
  UTL_ObserverManager_C& operator=(const UTL_ObserverManager_C&) = delete;

  virtual void Init() = 0;
  virtual void Pause() { m_paused.store(true); }
  virtual void Release() = 0;
  virtual void Resume() { m_paused.store(false); }
  virtual void HandleObserverTrigger(UTL_ObserverBase_C* observer, const UTL_ObserverPropsBase_C* properties,
                                     const void* data);
  // Does not look at the paused flag; a manager that honours pausing checks IsPaused.
  virtual void Trigger(const void* data);

  void SubscribeImpl(UTL_ObserverBase_C* observer) { SubscribeImpl(observer, nullptr); }
  void SubscribeImpl(UTL_ObserverBase_C* observer, UTL_ObserverPropsBase_C* properties);
  void UnsubscribeImpl(UTL_ObserverBase_C* observer);
  bool IsSubscribed(UTL_ObserverBase_C* observer);
  bool IsSubscribed(UTL_ObserverBase_C* observer, const UTL_ObserverPropsBase_C* properties);
  UTL_ObserverPropsBase_C* GetObserverProperties(UTL_ObserverBase_C* observer);
  bool SetObserverProperties(UTL_ObserverBase_C* observer, UTL_ObserverPropsBase_C* properties);
  bool IsPaused() const { return m_paused.load(); }
  bool IsProcessingTrigger() const { return m_processing.load(); }

 protected:
  bool m_flag{false};

 private:
  std::list<UTL_SubscriberItem_C*> m_items;  // owned, in subscription order
  std::atomic<bool> m_paused{false};
  std::atomic<bool> m_processing{false};
  std::mutex m_mutex;  // guards the items and the delivery state below
  std::condition_variable m_changed;
  std::thread::id m_deliverer;             // the thread delivering, when m_processing
  UTL_ObserverBase_C* m_calling{nullptr};  // the observer being called right now
  bool m_destroyed{false};
};

}  // namespace Utilities
