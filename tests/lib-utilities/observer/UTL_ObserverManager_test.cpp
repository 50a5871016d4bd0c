#include "common/UTL_ObserverManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using Utilities::UTL_ObserverBase_C;
using Utilities::UTL_ObserverManager_C;
using Utilities::UTL_ObserverPropsBase_C;

namespace {

struct Observer : UTL_ObserverBase_C {
  std::function<void(const UTL_ObserverPropsBase_C*, int)> onCall;
  std::atomic<int> calls{0};
  std::vector<const UTL_ObserverPropsBase_C*> seenProperties;
  bool record{true};
  void Called(const UTL_ObserverPropsBase_C* properties, int value) {
    ++calls;
    if (record) seenProperties.push_back(properties);
    if (onCall) onCall(properties, value);
  }
};

struct Props : UTL_ObserverPropsBase_C {};

// The smallest manager: turns each trigger into a typed call.
struct Manager : UTL_ObserverManager_C {
  void Init() override {}
  void Release() override {}
  void HandleObserverTrigger(UTL_ObserverBase_C* observer, const UTL_ObserverPropsBase_C* properties,
                             const void* data) override {
    static_cast<Observer*>(observer)->Called(properties, *static_cast<const int*>(data));
  }
  void Fire(int value = 0) { Trigger(&value); }
};

TEST(ObserverList, SubscribingTwiceWithoutPropertiesKeepsOneSubscription) {
  Manager manager;
  Observer observer;
  manager.SubscribeImpl(&observer);
  manager.SubscribeImpl(&observer);
  manager.Fire();
  EXPECT_EQ(observer.calls, 1);
}

TEST(ObserverList, TwoPropertiesObjectsGiveTwoSubscriptions) {
  Manager manager;
  Observer observer;
  Props a, b;
  manager.SubscribeImpl(&observer, &a);
  manager.SubscribeImpl(&observer, &b);
  manager.Fire();
  EXPECT_EQ(observer.seenProperties, (std::vector<const UTL_ObserverPropsBase_C*>{&a, &b}));
  EXPECT_TRUE(manager.IsSubscribed(&observer, &b));
  EXPECT_EQ(manager.GetObserverProperties(&observer), &a);
}

TEST(ObserverList, NullObserverIsIgnored) {
  Manager manager;
  manager.SubscribeImpl(nullptr);
  manager.UnsubscribeImpl(nullptr);
  EXPECT_FALSE(manager.IsSubscribed(nullptr));
  EXPECT_EQ(manager.GetObserverProperties(nullptr), nullptr);
  manager.Fire();
}

TEST(ObserverList, TriggerFromInsideACallbackHasNoEffect) {
  Manager manager;
  Observer observer;
  observer.onCall = [&](const UTL_ObserverPropsBase_C*, int value) {
    EXPECT_TRUE(manager.IsProcessingTrigger());
    if (value == 0) manager.Fire(1);
  };
  manager.SubscribeImpl(&observer);
  manager.Fire(0);
  EXPECT_EQ(observer.calls, 1);
  EXPECT_FALSE(manager.IsProcessingTrigger());
}

TEST(ObserverList, ObserverSubscribedInsideACallbackIsFirstCalledByTheNextTrigger) {
  Manager manager;
  Observer first, late;
  first.onCall = [&](const UTL_ObserverPropsBase_C*, int) { manager.SubscribeImpl(&late); };
  manager.SubscribeImpl(&first);
  manager.Fire();
  EXPECT_EQ(late.calls, 0);
  manager.Fire();
  EXPECT_EQ(late.calls, 1);
}

TEST(ObserverList, ObserverUnsubscribingItselfAndAnotherInsideACallback) {
  Manager manager;
  Observer first, second;
  first.onCall = [&](const UTL_ObserverPropsBase_C*, int) {
    manager.UnsubscribeImpl(&first);  // from inside its own delivery: must not wait
    manager.UnsubscribeImpl(&second);
  };
  manager.SubscribeImpl(&first);
  manager.SubscribeImpl(&second);
  manager.Fire();
  manager.Fire();
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 0);
}

TEST(ObserverList, ResubscribedBeforeNextTriggerIsCalledOnceWithNewProperties) {
  Manager manager;
  Observer observer;
  Props old, fresh;
  manager.SubscribeImpl(&observer, &old);
  manager.UnsubscribeImpl(&observer);
  EXPECT_EQ(manager.GetObserverProperties(&observer), nullptr);
  EXPECT_FALSE(manager.IsSubscribed(&observer));
  manager.SubscribeImpl(&observer, &fresh);
  manager.Fire();
  EXPECT_EQ(observer.seenProperties, (std::vector<const UTL_ObserverPropsBase_C*>{&fresh}));
}

TEST(ObserverList, SetObserverPropertiesChangesEveryLiveSubscription) {
  Manager manager;
  Observer observer, other;
  Props a, b;
  EXPECT_FALSE(manager.SetObserverProperties(&observer, &a));
  manager.SubscribeImpl(&observer);
  EXPECT_TRUE(manager.SetObserverProperties(&observer, &b));
  EXPECT_EQ(manager.GetObserverProperties(&observer), &b);
  EXPECT_EQ(manager.GetObserverProperties(&other), nullptr);
}

TEST(ObserverList, PauseOnlySetsTheFlag) {
  Manager manager;
  Observer observer;
  manager.SubscribeImpl(&observer);
  manager.Pause();
  EXPECT_TRUE(manager.IsPaused());
  manager.Fire();  // the list itself does not honour pausing
  EXPECT_EQ(observer.calls, 1);
  manager.Resume();
  EXPECT_FALSE(manager.IsPaused());
}

TEST(ObserverListThreads, EveryConcurrentTriggerIsDelivered) {
  Manager manager;
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  Observer observer;
  observer.onCall = [&](const UTL_ObserverPropsBase_C*, int) {
    if (++inside > 1) overlapped = true;
    std::this_thread::yield();
    --inside;
  };
  manager.SubscribeImpl(&observer);
  constexpr int kThreads = 6;
  constexpr int kEach = 300;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) manager.Fire(i);
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(observer.calls, kThreads * kEach);
  EXPECT_FALSE(overlapped);
}

TEST(ObserverListThreads, UnsubscribeWaitsForTheDeliveryUnderWay) {
  Manager manager;
  std::mutex mutex;
  std::condition_variable cond;
  bool entered = false, release = false;
  auto observer = std::make_unique<Observer>();
  std::atomic<bool> finished{false};
  observer->onCall = [&](const UTL_ObserverPropsBase_C*, int) {
    std::unique_lock<std::mutex> lock(mutex);
    entered = true;
    cond.notify_all();
    cond.wait_for(lock, std::chrono::seconds(10), [&] { return release; });
    finished = true;
  };
  manager.SubscribeImpl(observer.get());
  std::thread trigger([&] { manager.Fire(); });
  {
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(cond.wait_for(lock, std::chrono::seconds(10), [&] { return entered; }));
  }
  auto unsubscribed = std::async(std::launch::async, [&] { manager.UnsubscribeImpl(observer.get()); });
  EXPECT_EQ(unsubscribed.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  {
    std::lock_guard<std::mutex> lock(mutex);
    release = true;
    cond.notify_all();
  }
  ASSERT_EQ(unsubscribed.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_TRUE(finished);
  observer.reset();  // safe now: no call can reach it any more
  trigger.join();
}

TEST(ObserverListThreads, NoCallAfterUnsubscribeReturns) {
  Manager manager;
  constexpr int kObservers = 8;
  struct Guarded : Observer {
    std::atomic<bool> gone{false};
    std::atomic<bool> calledAfterGone{false};
  };
  std::vector<std::unique_ptr<Guarded>> observers;
  for (int i = 0; i < kObservers; ++i) {
    auto o = std::make_unique<Guarded>();
    Guarded* self = o.get();
    o->record = false;
    o->onCall = [self](const UTL_ObserverPropsBase_C*, int) {
      if (self->gone) self->calledAfterGone = true;
    };
    observers.push_back(std::move(o));
  }
  std::atomic<bool> run{true};
  std::thread trigger([&] {
    while (run) manager.Fire();
  });
  for (int round = 0; round < 200; ++round) {
    for (auto& o : observers) {
      o->gone = false;
      manager.SubscribeImpl(o.get());
    }
    std::this_thread::yield();
    for (auto& o : observers) {
      manager.UnsubscribeImpl(o.get());
      o->gone = true;
    }
  }
  run = false;
  trigger.join();
  for (auto& o : observers) EXPECT_FALSE(o->calledAfterGone);
}

}  // namespace
