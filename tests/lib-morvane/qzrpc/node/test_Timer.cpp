#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

#include "NodeTestSupport.h"
#include "qzrpc/common/Timer.h"

using ovet::lib::common::Timer;
using ovet::lib::common::TimerI;
using ovet::lib::common::TimerObserverI;
using qzrpc_test::EventLog;

namespace {

// Counts expiries; optionally runs an action inside the observer call.
class Counter : public TimerObserverI {
 public:
  void OnTimerExpire(unsigned int) override {
    if (action) action();
    log.Add("expire");
  }
  std::size_t Count() const { return log.Count("expire"); }
  std::function<void()> action;
  EventLog log;
};

TEST(Timer, PeriodicCallsUntilStoppedAndNotAfter) {
  Counter counter;
  Timer timer(counter);
  timer.SetType(TimerI::kPeriodic);
  ASSERT_TRUE(timer.Start(10));
  EXPECT_TRUE(timer.IsRunning());
  ASSERT_TRUE(counter.log.WaitForCount("expire", 3));
  timer.Stop();
  EXPECT_FALSE(timer.IsRunning());
  timer.WaitForStop();  // an expiry under way when Stop came has ended now
  const std::size_t after = counter.Count();
  EXPECT_FALSE(counter.log.WaitForCount("expire", after + 1, std::chrono::milliseconds(100)));
}

TEST(Timer, OneShotCallsOnceThenStartsAgain) {
  Counter counter;
  Timer timer(counter);
  ASSERT_TRUE(timer.Start(10));
  ASSERT_TRUE(counter.log.WaitForCount("expire", 1));
  timer.WaitForStop();
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(counter.Count(), 1u);
  EXPECT_TRUE(timer.Start(10));
  EXPECT_TRUE(counter.log.WaitForCount("expire", 2));
}

TEST(Timer, StartOnARunningTimerIsRefused) {
  Counter counter;
  Timer timer(counter);
  timer.SetType(TimerI::kPeriodic);
  ASSERT_TRUE(timer.Start(60000));
  EXPECT_FALSE(timer.Start(10));
  // The first interval stands: no expiry comes from the refused 10 ms.
  EXPECT_FALSE(counter.log.WaitForEvent("expire", std::chrono::milliseconds(100)));
  timer.Stop();
}

TEST(Timer, StopFromInsideTheObserverReturnsAndEndsTheRun) {
  Counter counter;
  Timer timer(counter);
  timer.SetType(TimerI::kPeriodic);
  counter.action = [&timer] { timer.Stop(); };
  ASSERT_TRUE(timer.Start(5));
  ASSERT_TRUE(counter.log.WaitForEvent("expire"));
  timer.WaitForStop();
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(counter.Count(), 1u);
}

TEST(Timer, StopWhileIdleAndDestroyWhileRunningReturn) {
  Counter counter;
  {
    Timer timer(counter);
    timer.Stop();
    timer.SetType(TimerI::kPeriodic);
    ASSERT_TRUE(timer.Start(60000));
  }
  EXPECT_EQ(counter.Count(), 0u);
}

// A restart right after an expiry must always take effect, whether it comes from
// inside the observer call, from another thread while that call is still under way,
// or after a Stop of a periodic timer that has just expired.
TEST(Timer, RestartRightAfterExpiryAlwaysTakesEffect) {
  Counter counter;
  Timer timer(counter);
  std::atomic<int> runs{0};
  std::atomic<int> refused{0};
  counter.action = [&] {
    if (++runs < 1000 && !timer.Start(1)) ++refused;
  };
  ASSERT_TRUE(timer.Start(1));
  ASSERT_TRUE(counter.log.WaitForCount("expire", 1000, std::chrono::seconds(60)));
  timer.WaitForStop();
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(counter.Count(), 1000u);
}

TEST(Timer, RestartFromAnotherThreadRightAfterExpiryTakesEffect) {
  for (const auto type : {TimerI::kOneShot, TimerI::kPeriodic}) {
    SCOPED_TRACE(type);
    Counter counter;
    Timer timer(counter);
    timer.SetType(type);
    for (int run = 0; run < 1000; ++run) {
      ASSERT_TRUE(timer.Start(1)) << "run " << run;
      ASSERT_TRUE(counter.log.WaitForCount("expire", static_cast<std::size_t>(run) + 1)) << "run " << run;
      timer.Stop();  // the expiry's observer call may still be under way
    }
  }
}

TEST(Timer, AThrowingObserverDoesNotEndAPeriodicTimer) {
  Counter counter;
  Timer timer(counter);
  timer.SetType(TimerI::kPeriodic);
  std::atomic<int> calls{0};
  // Every other call throws before the counter notes it.
  counter.action = [&calls] {
    if (++calls % 2 == 1) throw std::runtime_error("observer failed");
  };
  qzrpc_test::LogCapture capture;
  ASSERT_TRUE(timer.Start(5));
  ASSERT_TRUE(counter.log.WaitForCount("expire", 3));
  timer.Stop();
  timer.WaitForStop();
  EXPECT_NE(capture.Take().find("expiry handler failed: observer failed"), std::string::npos);
}

// A run's thread is named after its timer, as the kernel keeps names: 15 characters.
TEST(Timer, ARunsThreadCarriesTheTimersName) {
  struct Row {
    const char* name;
    const char* kernel;
  };
  const Row rows[] = {
      {"register", "register"}, {"heartbeat", "heartbeat"}, {"liveness of the master", "liveness of the"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Counter counter;
    std::mutex mutex;
    std::string seen;
    counter.action = [&] {
      char name[16] = {};
      (void)::pthread_getname_np(::pthread_self(), name, sizeof name);
      std::lock_guard<std::mutex> lock(mutex);
      seen = name;
    };
    Timer timer(counter);
    timer.SetName(row.name);
    ASSERT_TRUE(timer.Start(5));
    ASSERT_TRUE(counter.log.WaitForCount("expire", 1));
    timer.WaitForStop();
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(seen, row.kernel);
  }
}

}  // namespace
