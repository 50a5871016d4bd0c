#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "WeighingFixture.h"
#include "system/exception/SYS_Exception.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

using namespace PlatformCore;
using namespace std::chrono_literals;

namespace {

Utilities::WP_WEIGHT_tWeight Weight(double net, double temperature = 25) {
  Utilities::WP_WEIGHT_tWeight w{};
  w.netWeight = net;
  w.grossWeight = net;
  w.temperature = temperature;
  w.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  w.stable = 1;
  return w;
}

// Records every weight; can hold the manager thread inside the first call.
struct WeightRecorder : WP_WeightObserver_I {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<double> nets;
  std::vector<Utilities::WP_WEIGHT_tWeight> records;
  bool hold = false;
  bool inside = false;
  void On_AnyWeightUpdate(Utilities::WP_WEIGHT_tWeight& w) override {
    std::unique_lock<std::mutex> lock(mutex);
    nets.push_back(w.netWeight);
    records.push_back(w);
    inside = true;
    changed.notify_all();
    changed.wait(lock, [&] { return !hold; });
  }
  bool WaitFor(size_t count) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return nets.size() >= count; });
  }
};

struct StateRecorder : WP_BalanceStateObserver_I {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::pair<int, int>> calls;  // kind, value
  uint32_t abortSeen = 0;
  // What the platform held for each word when its observer heard of it.
  std::vector<std::pair<uint32_t, double>> dataSeen;  // abort code, internal weight
  void Note(int kind, int value) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.emplace_back(kind, value);
    auto* balance = WP_BalanceMngr_C::Instance();
    abortSeen = balance->GetBalanceAbortCode();
    dataSeen.emplace_back(abortSeen, balance->GetBalanceInternalWeight());
    changed.notify_all();
  }
  void On_LFTModeChanged(int32_t v) override { Note(1, v); }
  void On_BalanceOperatingStateChanged(int32_t v) override { Note(2, v); }
  void On_BalanceWeightStateChanged(int32_t v) override { Note(6, v); }
  bool WaitFor(size_t count) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return calls.size() >= count; });
  }
};

class WeighingManager : public ::testing::Test {
 protected:
  WeightRecorder weights;
  StateRecorder states;
  void SetUp() override { TestSupport::LoadBalance({}); }
  void TearDown() override {
    WP_WeighingMngr_C::Destroy();
    WP_WeightMngr_C::Destroy();
    WP_BalanceMngr_C::Destroy();
  }
};

TEST_F(WeighingManager, WeightBeforeInitIsStoredButNotAnnounced) {
  auto* mngr = WP_WeighingMngr_C::Instance();
  WP_WeightMngr_C::Instance()->Subscribe(&weights);
  auto w = Weight(1.25);
  mngr->HandleWeightUpdate(w);
  EXPECT_EQ(WP_WeightMngr_C::Instance()->CopyRawWeight().netWeight, 1.25);
  EXPECT_EQ(mngr->GetMessageQueue(), nullptr);
  EXPECT_TRUE(weights.nets.empty());
}

// Threads of this process whose kernel name is the given one.
static int ThreadsNamed(const std::string& name) {
  int count = 0;
  DIR* tasks = ::opendir("/proc/self/task");
  if (tasks == nullptr) return -1;
  while (dirent* e = ::readdir(tasks)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
    std::string text;
    std::getline(comm, text);
    if (text == name) ++count;
  }
  ::closedir(tasks);
  return count;
}

// The start-up thread and the RPC worker may reach Init together: one queue, one thread.
TEST_F(WeighingManager, InitFromTwoThreadsAtOnceMakesOneQueueAndOneThread) {
  for (int round = 0; round < 20; ++round) {
    auto* mngr = WP_WeighingMngr_C::Instance();
    std::atomic<int> ready{0};
    auto caller = [&] {
      ++ready;
      while (ready.load() < 2) std::this_thread::yield();
      mngr->Init();
    };
    std::thread a(caller);
    std::thread b(caller);
    a.join();
    b.join();
    auto* queue = mngr->GetMessageQueue();
    ASSERT_NE(queue, nullptr);
    mngr->Init();
    EXPECT_EQ(mngr->GetMessageQueue(), queue);
    // A new thread takes its name as it starts running.
    for (int wait = 0; wait < 500 && ThreadsNamed("WP_WeighingMngr") < 1; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(ThreadsNamed("WP_WeighingMngr"), 1) << "round " << round;
    WP_WeighingMngr_C::Destroy();
  }
}

TEST_F(WeighingManager, EveryWeightAndStateWordReachesItsObserverInOrder) {
  auto* mngr = WP_WeighingMngr_C::Instance();
  mngr->Init();
  WP_WeightMngr_C::Instance()->Subscribe(&weights);
  WP_BalanceMngr_C::Instance()->Subscribe(&states);
  std::thread rpc([&] {
    for (int i = 0; i < 300; ++i) {
      auto w = Weight(i);
      mngr->HandleWeightUpdate(w);
      if (i % 100 == 0) {
        WP_AdditionalStateData_ST extra{};
        extra.abortCode = 40 + i / 100;
        mngr->HandleBalanceStateChange(static_cast<uint16_t>(0x0200 | (i / 100)), extra);
      }
    }
  });
  rpc.join();
  ASSERT_TRUE(weights.WaitFor(300));
  ASSERT_TRUE(states.WaitFor(3));
  // Each record reaches the observer once, in the order it came.
  std::vector<double> expected;
  for (int i = 0; i < 300; ++i) expected.push_back(i);
  EXPECT_EQ(weights.nets, expected);
  EXPECT_EQ(states.calls, (std::vector<std::pair<int, int>>{{2, 0}, {2, 1}, {2, 2}}));
  EXPECT_EQ(states.abortSeen, 42u) << "the additional data are stored before the state word is queued";
  EXPECT_EQ(mngr->GetLostCount(), 0u);
  EXPECT_EQ(WP_BalanceMngr_C::Instance()->GetBalanceOperatingState(), 2);
  WP_BalanceMngr_C::Instance()->Unsubscribe(&states);
}

TEST_F(WeighingManager, FullQueueRefusesTheNewestAndCountsThem) {
  auto* mngr = WP_WeighingMngr_C::Instance();
  mngr->Init();
  weights.hold = true;
  WP_WeightMngr_C::Instance()->Subscribe(&weights);
  auto first = Weight(-1);
  mngr->HandleWeightUpdate(first);
  ASSERT_TRUE(weights.WaitFor(1));
  for (int i = 0; i < 600; ++i) {
    auto w = Weight(i);
    mngr->HandleWeightUpdate(w);
  }
  EXPECT_EQ(mngr->GetLostCount(), 100u);
  {
    std::lock_guard<std::mutex> lock(weights.mutex);
    weights.hold = false;
  }
  weights.changed.notify_all();
  ASSERT_TRUE(weights.WaitFor(501));
  // The waiting weights were kept, each with its own record; the newest were refused.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::vector<double> expected{-1};
  for (int i = 0; i < 500; ++i) expected.push_back(i);
  EXPECT_EQ(weights.nets, expected);
  // The slots of refused weights are used again: the next ones still arrive intact.
  for (int i = 0; i < 3; ++i) {
    auto w = Weight(1000 + i);
    mngr->HandleWeightUpdate(w);
  }
  ASSERT_TRUE(weights.WaitFor(504));
  EXPECT_EQ(std::vector<double>(weights.nets.end() - 3, weights.nets.end()), (std::vector<double>{1000, 1001, 1002}));
}

// Two weights that arrive while the manager thread has not yet come round are both
// handed on, each with its own value (a single stored record would give the second twice).
TEST_F(WeighingManager, TwoWeightsBeforeTheThreadRunsAreBothDelivered) {
  auto* mngr = WP_WeighingMngr_C::Instance();
  mngr->Init();
  weights.hold = true;
  WP_WeightMngr_C::Instance()->Subscribe(&weights);
  auto first = Weight(0.5);
  mngr->HandleWeightUpdate(first);
  ASSERT_TRUE(weights.WaitFor(1));
  auto a = Weight(1.5);
  auto b = Weight(2.5);
  mngr->HandleWeightUpdate(a);
  mngr->HandleWeightUpdate(b);
  {
    std::lock_guard<std::mutex> lock(weights.mutex);
    weights.hold = false;
  }
  weights.changed.notify_all();
  ASSERT_TRUE(weights.WaitFor(3));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(weights.nets, (std::vector<double>{0.5, 1.5, 2.5}));
  EXPECT_EQ(mngr->GetLostCount(), 0u);
}

TEST_F(WeighingManager, ImmediateWeightsRefreshOnlyTheValues) {
  auto* weight = WP_WeightMngr_C::Instance();
  auto raw = Weight(2.0);
  raw.grossRange = 2;
  raw.checksum = 1234;
  weight->SetRawWeight(raw);
  auto fast = Weight(3.0);
  fast.grossRange = 0;
  fast.stable = 0;
  weight->SetImmediateWeight(fast);
  auto now = weight->CopyImmediateWeight();
  EXPECT_EQ(now.netWeight, 3.0);
  EXPECT_EQ(now.stable, 0u);
  EXPECT_EQ(now.grossRange, 2);
  EXPECT_EQ(now.checksum, 1234u);
  EXPECT_EQ(weight->CopyRawWeight().netWeight, 2.0);
  EXPECT_FALSE(WP_WeightMngr_C::IsWgtSigStable(nullptr));
  EXPECT_FALSE(WP_WeightMngr_C::IsWgtSigStable(&now));
  EXPECT_TRUE(WP_WeightMngr_C::IsWgtSigStable(&raw));
}

// The observer gets the sealed raw record as it was stored, even when an immediate
// record arrived meanwhile: that one is unsealed and only refreshes the display values.
TEST_F(WeighingManager, ObserverGetsTheSealedRawRecordNotTheImmediateOne) {
  auto* mngr = WP_WeighingMngr_C::Instance();
  mngr->Init();
  weights.hold = true;
  WP_WeightMngr_C::Instance()->Subscribe(&weights);
  auto first = Weight(-1);
  mngr->HandleWeightUpdate(first);
  ASSERT_TRUE(weights.WaitFor(1));

  auto raw = Weight(2.0);
  raw.grossRange = 2;
  Utilities::WP_WEIGHT_Seal(raw);
  ASSERT_TRUE(Utilities::WP_WEIGHT_VerifySeal(raw));
  mngr->HandleWeightUpdate(raw);
  auto fast = Weight(3.0);
  fast.stable = 0;
  mngr->HandleImmediateWeightUpdate(fast);
  {
    std::lock_guard<std::mutex> lock(weights.mutex);
    weights.hold = false;
  }
  weights.changed.notify_all();
  ASSERT_TRUE(weights.WaitFor(2));
  std::lock_guard<std::mutex> lock(weights.mutex);
  const auto& handed = weights.records[1];
  EXPECT_TRUE(Utilities::WP_WEIGHT_VerifySeal(handed));
  EXPECT_EQ(handed, raw);
}

TEST_F(WeighingManager, ObserverIsReplacedAndHostStandInHearsEveryWeight) {
  struct Host : WP_HostWeightRequest_I {
    std::vector<double> nets;
    void HandleWeightRequest(const Utilities::WP_WEIGHT_tWeight& w) override { nets.push_back(w.netWeight); }
  } host;
  WeightRecorder other;
  auto* weight = WP_WeightMngr_C::Instance();
  WP_WeightMngr_C::SetHostWeightRequest(&host);
  weight->Subscribe(&weights);
  weight->Subscribe(&other);
  auto w = Weight(5);
  weight->SetRawWeight(w);
  weight->WeightStateHandler(1);
  weight->WeightStateHandler(2);
  EXPECT_TRUE(weights.nets.empty());
  EXPECT_EQ(other.nets, std::vector<double>{5});
  weight->Unsubscribe(&weights);
  weight->WeightStateHandler(1);
  EXPECT_EQ(other.nets.size(), 1u);
  EXPECT_EQ(host.nets, (std::vector<double>{5, 5}));
  WP_WeightMngr_C::SetHostWeightRequest(nullptr);
}

// An observer that was unsubscribed can be destroyed at once: Unsubscribe waits for a
// delivery still running on the manager thread, and the observer may unsubscribe itself.
TEST_F(WeighingManager, UnsubscribeWaitsForADeliveryInProgress) {
  struct Slow : WP_WeightObserver_I {
    std::mutex mutex;
    std::condition_variable cond;
    bool inside = false, release = false, selfUnsubscribe = false;
    void On_AnyWeightUpdate(Utilities::WP_WEIGHT_tWeight&) override {
      if (selfUnsubscribe) {
        WP_WeightMngr_C::Instance()->Unsubscribe(this);
        return;
      }
      std::unique_lock<std::mutex> lock(mutex);
      inside = true;
      cond.notify_all();
      cond.wait(lock, [&] { return release; });
    }
  } slow;
  auto* weight = WP_WeightMngr_C::Instance();
  weight->Subscribe(&slow);
  std::thread manager([&] { weight->WeightStateHandler(1); });
  {
    std::unique_lock<std::mutex> lock(slow.mutex);
    ASSERT_TRUE(slow.cond.wait_for(lock, std::chrono::seconds(10), [&] { return slow.inside; }));
  }
  std::atomic<bool> returned{false};
  std::thread other([&] {
    weight->Unsubscribe(&slow);
    returned.store(true);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(returned.load()) << "Unsubscribe returned while the observer still ran";
  {
    std::lock_guard<std::mutex> lock(slow.mutex);
    slow.release = true;
  }
  slow.cond.notify_all();
  manager.join();
  other.join();
  EXPECT_TRUE(returned.load());

  slow.selfUnsubscribe = true;
  weight->Subscribe(&slow);
  weight->WeightStateHandler(1);  // returns: no wait for its own delivery
}

// The observer's record is its own: what it writes into it reaches neither the host
// replies nor the stored weight.
TEST_F(WeighingManager, WhatTheObserverWritesIntoItsRecordGoesNoFurther) {
  struct Scribbler : WP_WeightObserver_I {
    void On_AnyWeightUpdate(Utilities::WP_WEIGHT_tWeight& w) override {
      w.netWeight = -1;
      w.temperature = 99;
    }
  } scribbler;
  struct Host : WP_HostWeightRequest_I {
    std::vector<std::pair<double, double>> seen;
    void HandleWeightRequest(const Utilities::WP_WEIGHT_tWeight& w) override {
      seen.emplace_back(w.netWeight, w.temperature);
    }
  } host;
  auto* weight = WP_WeightMngr_C::Instance();
  WP_WeightMngr_C::SetHostWeightRequest(&host);
  weight->Subscribe(&scribbler);
  auto w = Weight(5, 25);
  weight->SetRawWeight(w);
  weight->WeightStateHandler(1);
  EXPECT_EQ(host.seen, (std::vector<std::pair<double, double>>{{5, 25}}));
  EXPECT_EQ(weight->CopyRawWeight().netWeight, 5);
  weight->Unsubscribe(&scribbler);
  WP_WeightMngr_C::SetHostWeightRequest(nullptr);
}

TEST_F(WeighingManager, TemperatureOutOfRangeIsReportedOnce) {
  auto* weight = WP_WeightMngr_C::Instance();
  auto* exceptions = SYS_Exception_C::Instance();
  ASSERT_TRUE(exceptions->Init());
  exceptions->SetActive(true);
  (void)exceptions->GetExceptionCount();
  for (double t : {70.5, 25.0, 80.0, -30.0}) {
    auto w = Weight(1, t);
    weight->SetRawWeight(w);
    weight->WeightStateHandler(1);
  }
  EXPECT_EQ(exceptions->GetExceptionCount(), 1);
  OS_Message_ST report{};
  ASSERT_EQ(exceptions->GetException(&report), 0u);
  EXPECT_EQ(report.id, 77u);
  EXPECT_EQ(report.parameter, 1u);
}

// The module sends the next state word at once after the one that ends an adjustment:
// each word's observers read the values that came with that word, however late the
// manager's thread hands it on.
TEST_F(WeighingManager, EachStateWordIsHeardWithTheDataItCameWith) {
  auto* mngr = WP_WeighingMngr_C::Instance();
  mngr->Init();
  WP_WeightMngr_C::Instance()->Subscribe(&weights);
  WP_BalanceMngr_C::Instance()->Subscribe(&states);
  weights.hold = true;
  auto first = Weight(0);
  mngr->HandleWeightUpdate(first);
  ASSERT_TRUE(weights.WaitFor(1));
  // Both words wait behind the held weight.
  WP_AdditionalStateData_ST done{};
  done.abortCode = 0;
  done.internalWeight = 200.0;
  done.verificationFactor = 0.9995;
  mngr->HandleBalanceStateChange(0x0201, done);
  WP_AdditionalStateData_ST next{};
  next.abortCode = 7;
  mngr->HandleBalanceStateChange(0x0202, next);
  {
    std::lock_guard<std::mutex> lock(weights.mutex);
    weights.hold = false;
  }
  weights.changed.notify_all();
  ASSERT_TRUE(states.WaitFor(2));
  EXPECT_EQ(states.dataSeen, (std::vector<std::pair<uint32_t, double>>{{0u, 200.0}, {7u, 0.0}}));
  EXPECT_EQ(WP_BalanceMngr_C::Instance()->GetBalanceAbortCode(), 7u);
  WP_BalanceMngr_C::Instance()->Unsubscribe(&states);
}

// A main stream that stops is noticed by its own silence: once it has been quiet for
// the bound, a record of no weight replaces the last one, once, and the next record of
// the module is the weight again. A stream never started is not watched.
TEST_F(WeighingManager, ASilentStreamEndsItsLastWeightUntilTheNextRecord) {
  constexpr Utilities::WP_WEIGHT_tWgtStatus kNoWeight{7};
  auto* mngr = WP_WeighingMngr_C::Instance();
  mngr->Init();
  WP_WeightMngr_C::Instance()->Subscribe(&weights);
  const auto statuses = [&] {
    std::lock_guard<std::mutex> lock(weights.mutex);
    std::vector<int> found;
    for (const auto& r : weights.records) found.push_back(r.status);
    return found;
  };
  const auto quiet = std::chrono::milliseconds(3 * WP_WeighingMngr_C::kStreamLostMs);
  std::this_thread::sleep_for(quiet);
  EXPECT_TRUE(statuses().empty()) << "a stream never started was taken for a stopped one";

  for (int i = 0; i < 3; ++i) {
    auto w = Weight(50);
    mngr->HandleWeightUpdate(w);
  }
  ASSERT_TRUE(weights.WaitFor(4)) << "no record of no weight after the stream stopped";
  std::this_thread::sleep_for(quiet);
  EXPECT_EQ(statuses(), (std::vector<int>{5, 5, 5, kNoWeight})) << "the silence is reported once, not on a tick";
  {
    std::lock_guard<std::mutex> lock(weights.mutex);
    EXPECT_EQ(weights.records.back().netWeight, 50) << "the values stay, only the status goes";
    EXPECT_TRUE(Utilities::WP_WEIGHT_VerifySeal(weights.records.back()));
  }
  EXPECT_EQ(WP_WeightMngr_C::Instance()->CopyRawWeight().status, kNoWeight) << "the host is served no old weight";

  auto again = Weight(51);
  mngr->HandleWeightUpdate(again);
  ASSERT_TRUE(weights.WaitFor(5));
  EXPECT_EQ(statuses().back(), 5);
  EXPECT_EQ(WP_WeightMngr_C::Instance()->CopyRawWeight().netWeight, 51);
  // The link lost before the bound: its own record of no weight ends the watch too.
  mngr->HandleWeightLost();
  ASSERT_TRUE(weights.WaitFor(6));
  std::this_thread::sleep_for(quiet);
  EXPECT_EQ(statuses(), (std::vector<int>{5, 5, 5, kNoWeight, 5, kNoWeight}));
}

// The watch on the main stream's silence, against modules that stream as asked, slower
// than asked, pause in standby or fall silent. Real time: the bound is seconds long.
class StreamWatch : public WeighingManager {
 protected:
  static constexpr int kNoWeight = 7;
  using Clock = std::chrono::steady_clock;

  void SetUp() override {
    WeighingManager::SetUp();
    mngr = WP_WeighingMngr_C::Instance();
    mngr->Init();
    WP_WeightMngr_C::Instance()->Subscribe(&weights);
  }
  // count records, the first at once, then one a period.
  void Stream(int count, std::chrono::milliseconds period) {
    for (int i = 0; i < count; ++i) {
      if (i > 0) std::this_thread::sleep_for(period);
      auto w = Weight(50);
      mngr->HandleWeightUpdate(w);
    }
  }
  size_t NoWeights() {
    std::lock_guard<std::mutex> lock(weights.mutex);
    size_t n = 0;
    for (const auto& r : weights.records) n += r.status == kNoWeight ? 1 : 0;
    return n;
  }
  // How long after the start the first record of no weight came; the limit if none did.
  std::chrono::milliseconds UntilNoWeight(Clock::time_point start, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(weights.mutex);
    (void)weights.changed.wait_until(lock, start + limit, [&] {
      return std::any_of(weights.records.begin(), weights.records.end(),
                         [](const auto& r) { return r.status == kNoWeight; });
    });
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::min(Clock::now() - start, Clock::duration(limit)));
  }

  WP_WeighingMngr_C* mngr{nullptr};
};

// The stream the terminal asks for: silent, it is no weight after ten of its 200 ms.
TEST_F(StreamWatch, TheStreamAskedForIsNoWeightTwoSecondsAfterItFallsSilent) {
  Stream(8, std::chrono::milliseconds(WP_WeighingMngr_C::kStreamPeriodMs));
  const auto silent = Clock::now();
  const int bound = static_cast<int>(mngr->GetStreamLostMs());
  // Records a little late on a loaded machine may lengthen it by a little.
  EXPECT_GE(bound, static_cast<int>(WP_WeighingMngr_C::kStreamLostMs));
  EXPECT_LT(bound, 2500);
  const auto after = UntilNoWeight(silent, 5s);
  EXPECT_GE(after.count(), bound - 100);
  EXPECT_LT(after.count(), bound + 1000) << "the stream's silence was not seen within its bound";
}

// A module that streams one record a second (a fifth of the rate asked) with one record
// held up two seconds on its line is a healthy stream: its bound is ten of its own
// periods, and only a silence that long is no weight.
TEST_F(StreamWatch, AModuleAtOneRecordASecondIsWatchedOverTenOfItsPeriods) {
  Stream(5, 1s);
  std::this_thread::sleep_for(3s);
  Stream(1, 0ms);
  EXPECT_EQ(NoWeights(), 0u) << "a record three periods late was taken for a stopped stream";
  const int bound = static_cast<int>(mngr->GetStreamLostMs());
  EXPECT_GE(bound, 10 * 1000);
  EXPECT_LT(bound, 10 * 1000 + 2500);
  const auto silent = Clock::now();
  const auto after = UntilNoWeight(silent, 20s);
  EXPECT_GE(after.count(), bound - 100);
  EXPECT_LT(after.count(), bound + 1000) << "the stream's silence was not seen within its bound";
}

// Told of standby, the module may pause its stream: no silence is no weight until the
// balance leaves standby, and the stream's bound is counted from then on.
TEST_F(StreamWatch, AModuleThatPausesInStandbyIsNotTakenForAStoppedOne) {
  auto* balance = WP_BalanceMngr_C::Instance();
  const auto standby = static_cast<PlatformCore::ChangeStateType>(1);
  Stream(6, std::chrono::milliseconds(WP_WeighingMngr_C::kStreamPeriodMs));
  EXPECT_EQ(balance->ChangeStateInfo(standby, 1), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(WP_WeighingMngr_C::kStreamLostMs + 1000));
  EXPECT_EQ(NoWeights(), 0u) << "a module paused in standby was taken for a stopped one";
  // Records in standby keep the weight current, as ever.
  Stream(2, 1s);
  EXPECT_EQ(balance->ChangeStateInfo(standby, 2), 0);
  const auto awake = Clock::now();
  // A module that does not stream again once it is awake is no weight within the bound
  // of its stream before standby: the pause taught the bound nothing.
  const int bound = static_cast<int>(mngr->GetStreamLostMs());
  EXPECT_LT(bound, 2500) << "the pause was taken for the stream's period";
  const auto after = UntilNoWeight(awake, 5s);
  EXPECT_GE(after.count(), bound - 100) << "the bound was counted from before the standby";
  EXPECT_LT(after.count(), bound + 1000);
  EXPECT_EQ(NoWeights(), 1u);
}

TEST(BalanceProcedures, StateWordSetsOneFieldAndCallsOneNotice) {
  StateRecorder states;
  auto* balance = WP_BalanceMngr_C::Instance();
  balance->Subscribe(&states);
  balance->BalanceStateHandler(0x0105);
  EXPECT_EQ(balance->GetBalanceLFTMode(), 5);
  EXPECT_EQ(states.calls, (std::vector<std::pair<int, int>>{{1, 5}}));
  balance->BalanceStateHandler(0x0901);
  EXPECT_EQ(balance->GetLastEvent(), 9);
  EXPECT_EQ(states.calls.size(), 1u);
  balance->Unsubscribe(&states);
  WP_BalanceMngr_C::Destroy();
}

}  // namespace
