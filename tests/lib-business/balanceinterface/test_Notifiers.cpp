// The notifiers: subscription rules, call order, the procedure-event table, and a
// list changing on one thread while another delivers.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "balance/system/core/SYS_BusinessPorts.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "balanceinterface/IMP_WeightNotifier.h"

namespace {

using namespace BalanceInterface;

class Events final : public UI_BalanceEventObserver_I {
 public:
  explicit Events(std::vector<std::string>* order = nullptr, std::string name = {})
      : m_order(order), m_name(std::move(name)) {}
  void On_BalanceEvent(BalanceEvent_E event) override {
    events.push_back(event);
    if (m_order != nullptr) m_order->push_back(m_name);
  }
  void On_SquishBalanceEvent(SquishAutoTest_E event) override { squish.push_back(event); }
  std::vector<uint32_t> events;
  std::vector<uint32_t> squish;

 private:
  std::vector<std::string>* m_order;
  std::string m_name;
};

// Unsubscribes on leaving the test, whatever happened.
class Subscribed {
 public:
  explicit Subscribed(UI_BalanceEventObserver_I& observer) : m_observer(observer) {
    m_ok = IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(&observer);
  }
  ~Subscribed() { IMP_BalanceEventNotifier_C::Instance()->UnSubscribeBalanceEventList(&m_observer); }
  bool ok() const { return m_ok; }

 private:
  UI_BalanceEventObserver_I& m_observer;
  bool m_ok{false};
};

TEST(Notifiers, ASecondSubscriptionIsRefusedAndTheObserverCalledOnce) {
  auto* notifier = IMP_BalanceEventNotifier_C::Instance();
  Events observer;
  Subscribed subscription(observer);
  ASSERT_TRUE(subscription.ok());
  EXPECT_FALSE(notifier->SubscribeBalanceEventList(&observer));
  EXPECT_FALSE(notifier->SetBalanceEventNotifier(&observer));
  notifier->OnBalanceEvent(613);
  notifier->OnSquishBalanceEvent(52);
  EXPECT_EQ(observer.events, std::vector<uint32_t>{613});
  EXPECT_EQ(observer.squish, std::vector<uint32_t>{52});
}

TEST(Notifiers, ObserversRunInSubscriptionOrder) {
  std::vector<std::string> order;
  Events first(&order, "first"), second(&order, "second"), third(&order, "third");
  Subscribed a(second), b(first), c(third);
  IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(1);
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "third"}));
}

TEST(Notifiers, UnknownAndNullObserversAreRefused) {
  auto* events = IMP_BalanceEventNotifier_C::Instance();
  Events stranger;
  EXPECT_FALSE(events->UnSubscribeBalanceEventList(&stranger));
  EXPECT_FALSE(events->SubscribeBalanceEventList(nullptr));
  EXPECT_FALSE(events->ClearBalanceEventNotifier(nullptr));
  auto* weights = IMP_WeightNotifier_C::Instance();
  EXPECT_FALSE(weights->SubscribeWeightList(nullptr));
  auto* states = IMP_SystemStateNotifier_C::Instance();
  EXPECT_FALSE(states->SetSystemStatesObserver(nullptr));
  EXPECT_FALSE(states->SetApplicationSwitchObserver(nullptr));
  EXPECT_FALSE(states->ClearApplicationSwitchObserver(nullptr));
  // The list is unchanged: a subscribed observer still hears every event once.
  Events known;
  Subscribed subscription(known);
  EXPECT_FALSE(events->UnSubscribeBalanceEventList(&stranger));
  events->OnBalanceEvent(7);
  EXPECT_EQ(known.events, std::vector<uint32_t>{7});
}

class Running final : public BalanceBusiness::SYS_ApplicationPort_I {
 public:
  bool GetRunningType(uint32_t& t) override {
    if (type < 0) return false;
    t = static_cast<uint32_t>(type);
    return true;
  }
  void ExecuteProcessingEvent(uint32_t) override {}
  bool PrintResults() override { return false; }
  bool PrintInterMediate() override { return false; }
  bool ActivateApplication(uint32_t, uint32_t) override { return false; }
  int type{-1};
};

TEST(Notifiers, ProcedureEndsBecomeBalanceEvents) {
  Running running;
  BalanceBusiness::SYS_BusinessPorts::SetApplication(&running);
  Events observer;
  Subscribed subscription(observer);
  const struct {
    int state;
    uint32_t event;
    int application;  // -1: none runs
    uint32_t expected;
  } cases[] = {
      {2, 1, 0, 6},  {2, 2, 0, 7},  {2, 3, 0, 6},   {2, 4, 0, 7},  {2, 5, 0, 8},   {2, 6, 0, 9},   {2, 7, 0, 5},
      {2, 8, 0, 10}, {2, 9, 0, 0},  {3, 1, 0, 12},  {3, 2, 0, 13}, {3, 3, 0, 12},  {3, 4, 0, 13},  {3, 5, 0, 14},
      {3, 6, 0, 0},  {3, 7, 0, 11}, {3, 8, 0, 15},  {4, 1, 0, 16}, {4, 2, 0, 16},  {4, 3, 0, 0},   {4, 5, 0, 17},
      {4, 7, 0, 18}, {4, 8, 0, 20}, {4, 10, 0, 19}, {5, 1, 0, 1},  {5, 2, 0, 2},   {5, 3, 0, 1},   {5, 4, 0, 2},
      {5, 5, 0, 3},  {5, 8, 0, 4},  {6, 5, 17, 25}, {6, 5, 0, 22}, {6, 5, -1, 22}, {6, 5, 18, 22}, {6, 10, 17, 23},
      {6, 7, 17, 0}, {1, 1, 0, 0},  {7, 5, 17, 0},
  };
  for (const auto& c : cases) {
    running.type = c.application;
    observer.events.clear();
    IMP_BalanceEventNotifier_C::Instance()->OnLoadCellEvent(
        c.state, static_cast<BalanceBusiness::SYS_ProcedureEvent_E>(c.event));
    EXPECT_EQ(observer.events, std::vector<uint32_t>{c.expected})
        << "state " << c.state << " event " << c.event << " application " << c.application;
  }
  BalanceBusiness::SYS_BusinessPorts::SetApplication(nullptr);
}

TEST(Notifiers, NoObserversNothingHappens) {
  // The weight list is empty in this program: a delivery does nothing and fails nothing.
  BalanceBusiness::APP_WeighingInfo_ST info{};
  IMP_WeightNotifier_C::Instance()->UpdateWeightInfo(info);
  IMP_SystemStateNotifier_C::Instance()->On_ExitSleepModeMsg();
}

class Switch final : public UI_ApplicationSwitchObserver_I {
 public:
  void On_ApplicationSwitched(BalanceBusiness::APP_ApplicationType_E application) override {
    seen.push_back(application);
  }
  std::vector<uint32_t> seen;
};

TEST(Notifiers, OneApplicationSwitchObserverReplacedAndClearedByAnyObserver) {
  auto* notifier = IMP_SystemStateNotifier_C::Instance();
  Switch first, second, other;
  EXPECT_TRUE(notifier->SetApplicationSwitchObserver(&first));
  EXPECT_TRUE(notifier->SetApplicationSwitchObserver(&second));
  notifier->On_ApplicationSwitched(BalanceBusiness::APP_ApplicationType_E{9});
  EXPECT_TRUE(first.seen.empty());
  EXPECT_EQ(second.seen, std::vector<uint32_t>{9});
  EXPECT_TRUE(notifier->ClearApplicationSwitchObserver(&other));
  notifier->On_ApplicationSwitched(BalanceBusiness::APP_ApplicationType_E{30});
  EXPECT_EQ(second.seen, std::vector<uint32_t>{9});
}

// Leaves the list from inside its own call: returns at once, and hears nothing more.
class Leaving final : public UI_BalanceEventObserver_I {
 public:
  void On_BalanceEvent(BalanceEvent_E) override {
    ++calls;
    left = IMP_BalanceEventNotifier_C::Instance()->UnSubscribeBalanceEventList(this);
  }
  void On_SquishBalanceEvent(SquishAutoTest_E) override {}
  int calls{0};
  bool left{false};
};

TEST(Notifiers, AnObserverLeavingInsideItsOwnCallReturnsAtOnce) {
  Leaving observer;
  ASSERT_TRUE(IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(&observer));
  IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(1);
  IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(2);
  EXPECT_TRUE(observer.left);
  EXPECT_EQ(observer.calls, 1);
}

// Counts calls; a call while it is known to be out of the list is a fault.
class Counting final : public UI_BalanceEventObserver_I {
 public:
  void On_BalanceEvent(BalanceEvent_E) override {
    calls.fetch_add(1, std::memory_order_relaxed);
    if (!in.load(std::memory_order_acquire)) strays.fetch_add(1, std::memory_order_relaxed);
  }
  void On_SquishBalanceEvent(SquishAutoTest_E) override {}
  std::atomic<long> calls{0};
  std::atomic<long> strays{0};
  std::atomic<bool> in{false};
};

TEST(Notifiers, ListChangesOnOneThreadWhileAnotherDeliversLoseAndDoubleNothing) {
  auto* notifier = IMP_BalanceEventNotifier_C::Instance();
  Counting steady, toggled;
  steady.in = true;
  Subscribed subscription(steady);
  constexpr long kEvents = 20000;
  std::atomic<bool> done{false};
  std::thread changer([&] {
    while (!done.load()) {
      toggled.in = true;
      ASSERT_TRUE(notifier->SubscribeBalanceEventList(&toggled));
      std::this_thread::yield();
      ASSERT_TRUE(notifier->UnSubscribeBalanceEventList(&toggled));
      toggled.in = false;  // from here no call may come
    }
  });
  for (long i = 0; i < kEvents; ++i) notifier->OnBalanceEvent(1);
  done = true;
  changer.join();
  EXPECT_EQ(steady.calls.load(), kEvents);
  EXPECT_EQ(steady.strays.load(), 0);
  EXPECT_EQ(toggled.strays.load(), 0);
  EXPECT_LE(toggled.calls.load(), kEvents);
}

}  // namespace
