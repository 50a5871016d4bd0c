#include "system/timer/SYS_TimerScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "system/timer/SYS_TimeMeasure.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

using PlatformCore::SYS_Timer_C;
using PlatformCore::SYS_TimerObserver_I;
using PlatformCore::SYS_TimerScheduler_C;

namespace {

// Records which timer fired at which tick and whether it still ran in its callback.
struct Recorder : SYS_TimerObserver_I {
  struct Call {
    const SYS_Timer_C* timer;
    int tick;
    bool running;
  };
  std::vector<Call> calls;
  int tick{0};
  std::function<void(const SYS_Timer_C*)> onTimer;

  void On_Timer(const SYS_Timer_C* timer) override {
    calls.push_back({timer, tick, timer->IsRunning()});
    if (onTimer) onTimer(timer);
  }
  std::vector<int> ticksOf(const SYS_Timer_C* timer) const {
    std::vector<int> ticks;
    for (const auto& call : calls)
      if (call.timer == timer) ticks.push_back(call.tick);
    return ticks;
  }
};

// Drives the scheduler by hand: the thread is never started.
class ScriptedScheduler : public ::testing::Test {
 protected:
  void TearDown() override { SYS_TimerScheduler_C::Release(); }
  void ticks(int count, unsigned elapsed = 100) {
    for (int i = 0; i < count; ++i) {
      ++recorder.tick;
      SYS_TimerScheduler_C::Instance()->TimerHandler(elapsed);
    }
  }
  Recorder recorder;
};

TEST_F(ScriptedScheduler, RepeatingTimerFiresEveryThirdTickForTwoHundredFifty) {
  SYS_Timer_C timer(&recorder);
  timer.Start(250, true);
  ticks(9);
  EXPECT_EQ(recorder.ticksOf(&timer), (std::vector<int>{3, 6, 9}));
  EXPECT_TRUE(timer.IsRunning());
}

TEST_F(ScriptedScheduler, OneShotFiresOnceAndIsNotRunningInItsCallback) {
  SYS_Timer_C timer(&recorder);
  timer.Start(1000, false);
  ticks(20);
  ASSERT_EQ(recorder.ticksOf(&timer), (std::vector<int>{10}));
  EXPECT_FALSE(recorder.calls[0].running);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(ScriptedScheduler, CancelTellsWhetherTheStartWasStillPending) {
  SYS_Timer_C timer(&recorder);
  EXPECT_FALSE(timer.Cancel());  // never started
  timer.Start(300, false);
  ticks(1);
  EXPECT_TRUE(timer.Cancel());
  ticks(5);
  EXPECT_TRUE(recorder.calls.empty());
  timer.Start(200, false);
  ticks(2);
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_FALSE(timer.Cancel());  // expired: its callback was due already
}

TEST_F(ScriptedScheduler, ElapsedTimesAddUpAndAZeroTickCountsAHundred) {
  SYS_Timer_C timer(&recorder);
  timer.Start(1000, false);
  ticks(1, 450);
  ticks(1, 0);  // 550
  ticks(1, 449);
  EXPECT_TRUE(recorder.calls.empty());
  ticks(1, 1);
  EXPECT_EQ(recorder.ticksOf(&timer), (std::vector<int>{4}));
}

TEST_F(ScriptedScheduler, RestartCountsAgainAndTheOldSubscriptionNeverFires) {
  SYS_Timer_C timer(&recorder);
  timer.Start(300, false);
  ticks(2);
  timer.Start(300, false);
  ticks(2);
  EXPECT_TRUE(recorder.calls.empty());
  ticks(1);
  EXPECT_EQ(recorder.ticksOf(&timer), (std::vector<int>{5}));
  ticks(5);
  EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(ScriptedScheduler, ResetStartsCountingFromZeroWithTheSameSettings) {
  SYS_Timer_C timer(&recorder);
  timer.Start(200, true);
  ticks(1);
  timer.Reset();
  ticks(1);
  EXPECT_TRUE(recorder.calls.empty());
  ticks(1);
  EXPECT_EQ(recorder.ticksOf(&timer), (std::vector<int>{3}));
  EXPECT_TRUE(timer.IsRepeatable());
  EXPECT_EQ(timer.GetTimerInterval(), 200u);
}

TEST_F(ScriptedScheduler, StopInsideCallbackOfRepeatingTimerEndsIt) {
  SYS_Timer_C timer(&recorder);
  recorder.onTimer = [&](const SYS_Timer_C*) { timer.Stop(); };
  timer.Start(100, true);
  ticks(5);
  EXPECT_EQ(recorder.ticksOf(&timer), (std::vector<int>{1}));
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(ScriptedScheduler, RestartInsideCallbackMakesOneShotFireAgain) {
  SYS_Timer_C timer(&recorder);
  int restarts = 0;
  recorder.onTimer = [&](const SYS_Timer_C*) {
    if (restarts++ < 2) timer.Start(200, false);
  };
  timer.Start(200, false);
  ticks(10);
  EXPECT_EQ(recorder.ticksOf(&timer), (std::vector<int>{2, 4, 6}));
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(ScriptedScheduler, RestartOfRepeatingTimerInsideItsCallbackLeavesOneSubscription) {
  SYS_Timer_C timer(&recorder);
  recorder.onTimer = [&](const SYS_Timer_C*) { timer.Start(300, true); };
  timer.Start(100, true);
  ticks(7);
  EXPECT_EQ(recorder.ticksOf(&timer), (std::vector<int>{1, 4, 7}));
}

TEST_F(ScriptedScheduler, TimersExpiringInOneTickFireMostRecentlyStartedFirst) {
  SYS_Timer_C first(&recorder);
  SYS_Timer_C second(&recorder);
  first.Start(200, false);
  second.Start(200, false);
  ticks(2);
  ASSERT_EQ(recorder.calls.size(), 2u);
  EXPECT_EQ(recorder.calls[0].timer, &second);
  EXPECT_EQ(recorder.calls[1].timer, &first);
}

TEST_F(ScriptedScheduler, TimerStartedInCallbackIsFirstCountedInTheNextTick) {
  SYS_Timer_C trigger(&recorder);
  SYS_Timer_C late(&recorder);
  recorder.onTimer = [&](const SYS_Timer_C* timer) {
    if (timer == &trigger) late.Start(0, false);  // would fire at any tick it is seen in
  };
  trigger.Start(100, false);
  ticks(1);
  EXPECT_TRUE(recorder.ticksOf(&late).empty());
  ticks(1);
  EXPECT_EQ(recorder.ticksOf(&late), (std::vector<int>{2}));
}

TEST_F(ScriptedScheduler, TimerWithoutObserverExpiresSilently) {
  SYS_Timer_C timer;
  timer.Start(100, false);
  ticks(1);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(ScriptedScheduler, TimerDestroyedInsideItsOwnCallbackIsSafe) {
  auto timer = std::make_unique<SYS_Timer_C>(&recorder);
  SYS_Timer_C other(&recorder);
  other.Start(100, true);
  recorder.onTimer = [&](const SYS_Timer_C* fired) {
    if (fired == timer.get()) timer.reset();
  };
  timer->Start(100, true);  // started last, so visited first in each tick
  ticks(3);
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(recorder.ticksOf(&other).size(), 3u);
}

// A timer destroyed on another thread while the scheduler handles its expiry: the
// destruction waits for the callback, which still uses the timer (it freed the timer
// under the callback's feet, a use after free).
TEST_F(ScriptedScheduler, TimerDestroyedOnAnotherThreadWaitsForItsRunningCallback) {
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false, open = false, destroyed = false, doneBeforeDestroyed = false;
  std::atomic<bool> callbackDone{false};
  auto timer = std::make_unique<SYS_Timer_C>(&recorder);
  recorder.onTimer = [&](const SYS_Timer_C* fired) {
    std::unique_lock<std::mutex> lock(mutex);
    entered = true;
    changed.notify_all();
    changed.wait(lock, [&] { return open; });
    EXPECT_EQ(fired->GetTimerInterval(), 100u);  // the timer is still there
    callbackDone = true;
  };
  timer->Start(100, true);
  std::thread scheduler([&] { ticks(1); });
  {
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return entered; }));
  }
  std::thread destroyer([&] {
    timer.reset();
    std::lock_guard<std::mutex> lock(mutex);
    destroyed = true;
    doneBeforeDestroyed = callbackDone.load();
    changed.notify_all();
  });
  {
    // Without the wait the destruction ends at once, before the callback goes on.
    std::unique_lock<std::mutex> lock(mutex);
    (void)changed.wait_for(lock, std::chrono::seconds(1), [&] { return destroyed; });
    open = true;
    changed.notify_all();
  }
  destroyer.join();
  scheduler.join();
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(doneBeforeDestroyed) << "the timer went before its callback ended";
}

TEST_F(ScriptedScheduler, ReleaseInsideACallbackIsRefusedAndTheTickGoesOn) {
  SYS_Timer_C first(&recorder);
  SYS_Timer_C second(&recorder);
  second.Start(100, true);
  recorder.onTimer = [&](const SYS_Timer_C* fired) {
    if (fired == &first) {
      SYS_TimerScheduler_C::Uninit();
      SYS_TimerScheduler_C::Release();
    }
  };
  first.Start(100, true);  // visited first in the tick
  auto* scheduler = SYS_TimerScheduler_C::Instance();
  testing::internal::CaptureStdout();
  ticks(2);
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(SYS_TimerScheduler_C::Instance(), scheduler);
  EXPECT_EQ(recorder.ticksOf(&second), (std::vector<int>{1, 2}));
  EXPECT_NE(console.find("FAIL SYS_TimerScheduler_C:"), std::string::npos) << console;
  EXPECT_NE(console.find("cannot be released inside a timer callback"), std::string::npos) << console;
}

TEST_F(ScriptedScheduler, TimerStoppedAfterReleaseDoesNothing) {
  SYS_Timer_C timer(&recorder);
  timer.Start(100, false);
  SYS_TimerScheduler_C::Release();
  timer.Stop();  // must neither crash nor create a new scheduler
  EXPECT_FALSE(timer.IsRunning());
}

// With the real thread.
class SchedulerThread : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SYS_TimerScheduler_C::Instance()->Init()); }
  void TearDown() override { SYS_TimerScheduler_C::Release(); }
};

struct Signal : SYS_TimerObserver_I {
  std::mutex mutex;
  std::condition_variable cond;
  int count{0};
  uint64_t firstAt{0};
  void On_Timer(const SYS_Timer_C*) override {
    std::lock_guard<std::mutex> lock(mutex);
    if (count++ == 0) firstAt = PlatformCore::SYS_TimeMeasure_C::GetTimeInMSeconds();
    cond.notify_all();
  }
  bool waitFor(int n, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex);
    return cond.wait_for(lock, limit, [&] { return count >= n; });
  }
};

TEST_F(SchedulerThread, OneShotOfOneSecondFiresOnceWithinTolerance) {
  Signal signal;
  SYS_Timer_C timer(&signal);
  uint64_t started = PlatformCore::SYS_TimeMeasure_C::GetTimeInMSeconds();
  timer.Start(1000, false);
  ASSERT_TRUE(signal.waitFor(1, std::chrono::seconds(10)));
  uint64_t after = signal.firstAt - started;
  // Nominally 850 to 1150 ms; the upper bound is generous for loaded or sanitised runs.
  EXPECT_GE(after, 800u);
  EXPECT_LE(after, 2500u);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_FALSE(signal.waitFor(2, std::chrono::milliseconds(400)));
}

// Voluntary context switches of the threads with this kernel name.
long WakeUpsOfThreadsNamed(const std::string& name) {
  long total = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(entry.path() / "comm");
    std::string text;
    std::getline(comm, text);
    if (text != name) continue;
    std::ifstream status(entry.path() / "status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stol(line.substr(24));
  }
  return total;
}

// With no timer at all the thread has nothing to advance and sleeps; the first timer
// started wakes it and is counted from its start.
TEST_F(SchedulerThread, WithoutTimersTheThreadSleepsUntilTheFirstIsStarted) {
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const long before = WakeUpsOfThreadsNamed("Scheduler");
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  // Clock checks every 50 ms would be twelve wake-ups here.
  EXPECT_LT(WakeUpsOfThreadsNamed("Scheduler") - before, 4);

  Signal signal;
  SYS_Timer_C timer(&signal);
  const uint64_t started = PlatformCore::SYS_TimeMeasure_C::GetTimeInMSeconds();
  timer.Start(300, false);
  ASSERT_TRUE(signal.waitFor(1, std::chrono::seconds(10)));
  const uint64_t after = signal.firstAt - started;
  EXPECT_GE(after, 250u);
  EXPECT_LE(after, 2500u);
}

// The thread sleeps until the tick at which a timer expires: a timer due in 10 s
// costs no wake-up before then, while one due in 300 ms started after it still fires.
TEST_F(SchedulerThread, ATimerDueInTenSecondsCausesNoWakeUpBeforeIt) {
  auto* scheduler = SYS_TimerScheduler_C::Instance();
  Signal farSignal;
  Signal nearSignal;
  SYS_Timer_C far(&farSignal);
  SYS_Timer_C near(&nearSignal);
  const uint64_t before = scheduler->GetWakeCount();
  far.Start(10000, false);
  near.Start(300, false);
  ASSERT_TRUE(nearSignal.waitFor(1, std::chrono::seconds(10)));
  // At most one wake-up for each start and one for the near timer's tick; the 50 ms
  // clock checks of a fixed tick would have been six or more.
  EXPECT_LE(scheduler->GetWakeCount() - before, 3u);
  EXPECT_TRUE(far.IsRunning());
  EXPECT_FALSE(farSignal.waitFor(1, std::chrono::milliseconds(0)));
}

// Restarts leave stopped subscriptions behind; while the thread sleeps they wake it
// now and then to be removed, and the one live subscription still fires once.
TEST_F(SchedulerThread, ManyRestartsWhileTheThreadSleepsLeaveOneLiveSubscription) {
  Signal signal;
  SYS_Timer_C timer(&signal);
  for (int i = 0; i < 640; ++i) timer.Start(10000, false);
  timer.Start(200, false);
  ASSERT_TRUE(signal.waitFor(1, std::chrono::seconds(10)));
  EXPECT_FALSE(signal.waitFor(2, std::chrono::milliseconds(400)));
}

TEST_F(SchedulerThread, TimersStartedAndStoppedFromManyThreadsWhileTicking) {
  Signal signal;
  constexpr int kThreads = 4;
  std::vector<std::unique_ptr<SYS_Timer_C>> timers;
  for (int i = 0; i < kThreads; ++i) timers.push_back(std::make_unique<SYS_Timer_C>(&signal));
  SYS_Timer_C steady(&signal);
  steady.Start(0, true);
  std::atomic<bool> go{true};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      unsigned n = 0;
      while (go.load()) {
        ++n;
        timers[i]->Start(n % 3 * 100, n % 2 == 0);
        if (n % 5 == 0) timers[i]->Stop();
        std::this_thread::yield();
      }
      timers[i]->Stop();
    });
  }
  ASSERT_TRUE(signal.waitFor(5, std::chrono::seconds(10)));
  go.store(false);
  for (auto& thread : threads) thread.join();
  steady.Stop();
  for (auto& timer : timers) EXPECT_FALSE(timer->IsRunning());
}

}  // namespace
