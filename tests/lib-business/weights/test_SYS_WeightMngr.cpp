// The business weight manager on the platform weight manager: the calls per weight,
// the automatic-tare wait, range checks, the last weights, the weighing-information
// record's checksum, and subscriptions changing while weights flow.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <iomanip>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "WeighingFixture.h"
#include "WeightsFixture.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "util/UTL_Olgorithm.h"
#include "weighing/WP_WeightMngr_C.h"

namespace WeightsTest {
namespace {
using namespace std::chrono_literals;
using BalanceBusiness::APP_WeighingInfo_ST;

class WeightLog : public BalanceBusiness::SYS_WeightObserver_I {
 public:
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& w) override { Note("stable " + Grams(w)); }
  void On_WeightOutsideOfRange() override { Note("outside"); }
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& w) override { Note("update " + Grams(w)); }
  void On_AnyWeightUpdate(const Utilities::WP_WEIGHT_tWeight& w) override { Note("any " + Grams(w)); }
  void On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight&, bool waiting) override {
    Note(std::string("autotare ") + (waiting ? "1" : "0"));
  }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> calls;
    calls.swap(m_calls);
    return calls;
  }

 private:
  static std::string Grams(const Utilities::WP_WEIGHT_tWeight& w) {
    return std::to_string(static_cast<int>(w.netWeight));
  }
  void Note(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
  }
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

class WeightMngr : public WeightsFixture {};

TEST_F(WeightMngr, EachWeightGoesToEveryObserverInOrderAndTheAutomaticTareWaitStopsTheRest) {
  WeightLog first, second;
  weights()->Subscribe(&first);
  weights()->Subscribe(&second);
  ASSERT_TRUE(weights()->StartRangeChecking(&second, 1, 10, 20));
  Deliver(Weight(12, true));
  Deliver(Weight(30, false));
  EXPECT_EQ(first.Take(),
            (std::vector<std::string>{"any 12", "autotare 0", "stable 12", "any 30", "autotare 0", "update 30"}));
  EXPECT_EQ(second.Take(), (std::vector<std::string>{"any 12", "autotare 0", "stable 12", "any 30", "autotare 0",
                                                     "update 30", "outside"}));
  // While the automatic tare waits: neither stable nor update, and no range check.
  PlatformCore::WP_WeightMngr_C::Instance()->SetAutoTareStatus(true);
  Deliver(Weight(40, true));
  EXPECT_EQ(second.Take(), (std::vector<std::string>{"any 40", "autotare 1"}));
  EXPECT_NEAR(weights()->GetLastStableWeight().netWeight, 12, 1e-9) << "a waiting weight is no stable one";
  EXPECT_NEAR(weights()->GetLastWeight().netWeight, 40, 1e-9);
  (void)first.Take();
  weights()->Unsubscribe(&first);
  weights()->Unsubscribe(&second);
  Deliver(Weight(12, true));
  EXPECT_TRUE(first.Take().empty());
}

TEST_F(WeightMngr, BeforeAnyStableValueTheLastStableWeightIsTheInitialRecord) {
  const auto initial = weights()->GetLastStableWeight();
  EXPECT_EQ(static_cast<uint32_t>(initial.status), 5u);
  EXPECT_EQ(initial.stable, 2u);
  EXPECT_EQ(initial.netWeight, 0);
  Deliver(Weight(7, false));
  EXPECT_EQ(weights()->GetLastStableWeight(), initial);
  Deliver(Weight(8, true));
  EXPECT_NEAR(weights()->GetLastStableWeight().netWeight, 8, 1e-9);
}

TEST_F(WeightMngr, TheRangeIsStrictlyInsideItsLimitsOnTheSelectedValue) {
  WeightLog log;
  weights()->Subscribe(&log);
  ASSERT_TRUE(weights()->StartRangeChecking(&log, 1, 10, 20));  // on the net value
  struct Row {
    double net;
    uint32_t status;
    bool outside;
  } rows[] = {
      {10, 5, true}, {10.01, 5, false}, {15, 5, false}, {19.99, 5, false}, {20, 5, true},
      {25, 5, true}, {9, 5, true},      {15, 3, true},  {15, 1, true},     {15, 6, false},
  };
  for (const auto& row : rows) {
    (void)log.Take();
    Deliver(Weight(row.net, false, row.status, 100));  // the gross lies far outside
    const auto calls = log.Take();
    const bool outside = !calls.empty() && calls.back() == "outside";
    EXPECT_EQ(outside, row.outside) << row.net << " g, status " << row.status;
  }
  weights()->Unsubscribe(&log);
}

// With a readability finer than the band, the limits themselves count as outside and
// a value 2e-8 g inside either limit is inside.
TEST_F(WeightMngr, TheRangeBandIsOneHundredMillionthOfAGramWide) {
  TestSupport::Balance fine;
  fine.definitionDP = 8;
  TestSupport::LoadBalance(fine);
  WeightLog log;
  weights()->Subscribe(&log);
  ASSERT_TRUE(weights()->StartRangeChecking(&log, 1, 10, 20));
  struct Row {
    double net;
    bool outside;
  } rows[] = {{10, true}, {10 + 2e-8, false}, {20 - 2e-8, false}, {20, true}};
  for (const auto& row : rows) {
    (void)log.Take();
    Deliver(Weight(row.net, false));
    const auto calls = log.Take();
    EXPECT_EQ(!calls.empty() && calls.back() == "outside", row.outside) << std::setprecision(12) << row.net;
  }
  weights()->Unsubscribe(&log);
}

TEST_F(WeightMngr, ARangeWithoutWidthIsRefusedAndTheOldOneStays) {
  WeightLog log, stranger;
  weights()->Subscribe(&log);
  ASSERT_TRUE(weights()->StartRangeCheckingByDelta(&log, 2, 15, 5));  // gross 10..20
  EXPECT_FALSE(weights()->StartRangeChecking(&log, 2, 30, 30));
  EXPECT_FALSE(weights()->StartRangeChecking(&log, 2, 40, 30));
  EXPECT_FALSE(weights()->StartRangeChecking(&stranger, 2, 10, 20)) << "not subscribed";
  EXPECT_FALSE(weights()->StopRangeChecking(&stranger));
  Deliver(Weight(15, false));
  EXPECT_NE(log.Take().back(), "outside") << "the old range 10..20 is still checked";
  Deliver(Weight(30, false));
  EXPECT_EQ(log.Take().back(), "outside");
  EXPECT_TRUE(weights()->StopRangeChecking(&log));
  Deliver(Weight(30, false));
  EXPECT_NE(log.Take().back(), "outside");
  weights()->Unsubscribe(&log);
}

TEST(WeighingInfo, TheChecksumCoversAllBytesWithItsOwnFieldZero) {
  APP_WeighingInfo_ST info{};
  info.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  info.mainDecimals = 2;
  std::memcpy(info.mainValue, "     100.00", 11);
  std::memcpy(info.mainUnit, "g", 1);
  info.tared = 1;
  info.indicatorFraction = 0.45;
  info.platformValue1 = 100.0;
  info.platformValue2 = 22.5;
  info.weighingRange = 1;
  BalanceBusiness::APP_WeighingInfo_Seal(info);
  ASSERT_NE(info.checksum, 0u);
  APP_WeighingInfo_ST zeroed = info;
  zeroed.checksum = 0;
  unsigned char image[sizeof zeroed];
  std::memcpy(image, &zeroed, sizeof image);
  EXPECT_TRUE(SecurityCore::UTL_Olgorithm_I::VerifyDataChecksum(image, sizeof image, info.checksum));
  EXPECT_TRUE(BalanceBusiness::APP_WeighingInfo_Verify(info));
  APP_WeighingInfo_ST changed = info;
  changed.spare138[1] = 1;  // even a spare byte counts
  EXPECT_FALSE(BalanceBusiness::APP_WeighingInfo_Verify(changed));
  APP_WeighingInfo_ST invalid = info;
  invalid.checksum = 0;
  EXPECT_FALSE(BalanceBusiness::APP_WeighingInfo_Verify(invalid));
}

// An observer that holds the weight thread inside its callback until let go.
class HoldingObserver : public BalanceBusiness::SYS_WeightObserver_I {
 public:
  void On_AnyWeightUpdate(const Utilities::WP_WEIGHT_tWeight&) override {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_inside = true;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_released; });
  }
  void WaitInside() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_inside; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_inside{false};
  bool m_released{false};
};

TEST_F(WeightMngr, UnsubscribeWaitsForTheDeliveryInProgressOnTheWeightThread) {
  HoldingObserver holding;
  weights()->Subscribe(&holding);
  ASSERT_TRUE(weights()->StartRangeChecking(&holding, 1, 10, 20));
  std::thread weightThread([] { Deliver(Weight(15, true)); });
  holding.WaitInside();
  std::atomic<bool> returned{false};
  std::thread leaving([&] {
    weights()->Unsubscribe(&holding);
    returned.store(true);
  });
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(returned.load()) << "Unsubscribe returned while the observer was still called";
  holding.Release();
  leaving.join();
  weightThread.join();
  EXPECT_TRUE(returned.load());
}

// Ranges replaced and stopped and observers leaving while weights flow at about 80 per
// second; readers on other threads take whole copies. The sanitizers watch.
TEST_F(WeightMngr, RangesAndSubscriptionsChangeWhileWeightsFlow) {
  std::atomic<bool> stop{false};
  std::atomic<int> delivered{0};
  std::thread weightThread([&] {
    int n = 0;
    while (!stop.load()) {
      Deliver(Weight(5 + (n % 20), n % 2 == 0));
      ++n;
      delivered.fetch_add(1);
      std::this_thread::sleep_for(12ms);
    }
  });
  // An observer that changes its own range from inside its callbacks.
  class SelfChanging : public BalanceBusiness::SYS_WeightObserver_I {
   public:
    void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& w) override {
      (void)BalanceBusiness::SYS_WeightMngr_C::Instance()->StartRangeCheckingByDelta(this, 1, w.netWeight, 1);
    }
    void On_WeightOutsideOfRange() override {
      (void)BalanceBusiness::SYS_WeightMngr_C::Instance()->StopRangeChecking(this);
    }
  } self;
  weights()->Subscribe(&self);
  std::thread reader([&] {
    double sum = 0;
    while (!stop.load()) {
      sum += weights()->GetLastWeight().netWeight + weights()->GetLastStableWeight().grossWeight;
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_GE(sum, 0);
  });
  const auto end = std::chrono::steady_clock::now() + 2s;
  int rounds = 0;
  while (std::chrono::steady_clock::now() < end) {
    auto observer = std::make_unique<WeightLog>();
    weights()->Subscribe(observer.get());
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(weights()->StartRangeChecking(observer.get(), i % 3, 1.0 * i, 10.0 + i));
      std::this_thread::sleep_for(3ms);
    }
    if (rounds % 2 == 0) {
      EXPECT_TRUE(weights()->StopRangeChecking(observer.get()));
    }
    weights()->Unsubscribe(observer.get());
    observer.reset();  // gone at once: no delivery may still use it
    ++rounds;
  }
  stop.store(true);
  weightThread.join();
  reader.join();
  weights()->Unsubscribe(&self);
  EXPECT_GT(delivered.load(), 50);
  EXPECT_GT(rounds, 10);
}

}  // namespace
}  // namespace WeightsTest
