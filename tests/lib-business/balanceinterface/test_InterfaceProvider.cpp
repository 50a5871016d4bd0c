// The interface provider: one object from any thread, the same implementations, and
// the subscriptions through it.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/UI_InterfaceProvider.h"

namespace {

using namespace BalanceInterface;

TEST(InterfaceProvider, OneObjectFromEveryThreadAndTheSameImplementations) {
  std::vector<UI_InterfaceProvider_C*> seen(8, nullptr);
  std::vector<std::thread> threads;
  // The slots exist before the threads start and each thread writes its own one, so no lock is
  // needed; the joins come before the first read.
  for (size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = UI_InterfaceProvider_C::Instance(); });
  }
  for (auto& t : threads) t.join();
  for (auto* provider : seen) EXPECT_EQ(provider, seen.front());
  auto* provider = UI_InterfaceProvider_C::Instance();
  EXPECT_EQ(provider->GetSubscriptionsIface(), provider->GetSubscriptionsIface());
  EXPECT_EQ(provider->GetSystemControlIface(), provider->GetSystemControlIface());
  EXPECT_EQ(provider->GetKeyControlAccessIface(), provider->GetKeyControlAccessIface());
  EXPECT_TRUE(provider->GetSystemControlIface()->Initialize());
}

class Events final : public UI_BalanceEventObserver_I {
 public:
  void On_BalanceEvent(BalanceEvent_E event) override { events.push_back(event); }
  // Squish events are ignored; the list holds the ordinary balance events in the order they
  // arrived.
  void On_SquishBalanceEvent(SquishAutoTest_E) override {}
  std::vector<uint32_t> events;
};

TEST(InterfaceProvider, SubscribingTwiceThroughItIsRefusedOnce) {
  auto* subscriptions = UI_InterfaceProvider_C::Instance()->GetSubscriptionsIface();
  Events observer;
  EXPECT_TRUE(subscriptions->SubscribeForBalanceEvent(observer));
  // The refused second subscription must not count either: event 22 arrives once, one
  // unsubscription ends it, and a further one is answered with false.
  EXPECT_FALSE(subscriptions->SubscribeForBalanceEvent(observer));
  IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(22);
  EXPECT_EQ(observer.events, std::vector<uint32_t>{22});
  // The observer is a local object while the notifier is a singleton, so it has to be unsubscribed
  // before the test returns.
  EXPECT_TRUE(subscriptions->UnsubscribeForBalanceEvent(observer));
  EXPECT_FALSE(subscriptions->UnsubscribeForBalanceEvent(observer));
}

}  // namespace
