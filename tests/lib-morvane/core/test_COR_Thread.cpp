/*
 * Runs real worker threads through start, periodic calls, suspend, stop and restart. A worker
 * calls its body's run again and again, an interval apart, until run returns nonzero or Stop ends
 * it; the nonzero value becomes the exit value. Tests follow progress through the body's atomics
 * and the thread's state, polled with a deadline. A body is declared before its thread object, so
 * the thread is destroyed first and cannot call a dead body.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "rtos/linux/COR_Thread.h"

using namespace PlatformCore;
using namespace std::chrono_literals;

namespace {

// A body that counts its calls and can be told when to end.
class CountingBody : public runnable {
 public:
  // With endAfter 0 the body keeps returning 0, so the worker goes on until it is stopped.
  explicit CountingBody(int endAfter = 0) : runnable("Counting"), m_endAfter(endAfter) {}
  int run(void* argument) override {
    lastArgument = argument;
    auto now = std::chrono::steady_clock::now();
    // The count goes up before secondCall is stored, so seeing two calls does not yet make the
    // time points readable; they are plain fields that the test reads after Stop has returned.
    int n = ++calls;
    if (n == 2) secondCall = now;
    if (n == 1) firstCall = now;
    std::this_thread::sleep_for(std::chrono::milliseconds(workMs.load()));
    return (m_endAfter != 0 && n >= m_endAfter) ? 7 : 0;
  }
  std::atomic<int> calls{0};
  std::atomic<int> workMs{0};
  std::atomic<void*> lastArgument{nullptr};
  std::chrono::steady_clock::time_point firstCall, secondCall;

 private:
  int m_endAfter;
};

// The condition is tested first, so one that already holds passes without a sleep. Running past
// the limit gives false, which callers turn into a failure with ASSERT_TRUE instead of hanging.
template <typename Pred>
bool waitFor(Pred pred, std::chrono::milliseconds limit = 5000ms) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

ThreadAttributes_ST attrs(uint32_t interval, bool suspended = false, void* arg = nullptr) {
  ThreadAttributes_ST a;
  a.startSuspended = suspended;
  a.priority = THREAD_PRIORITY_3;
  a.loopInterval = interval;
  a.argument = arg;
  return a;
}

}  // namespace

// The first call returns 7, which ends the loop and stays readable as the exit value. Once ended,
// Stop reports false and the priority reads as level 0 although level 3 was asked for.
TEST(Thread, BodyEndingAtOnceRunsExactlyOnce) {
  CountingBody body(1);
  COR_Thread_C thread(&body);
  auto a = attrs(10);
  ASSERT_TRUE(thread.Start(a));
  ASSERT_TRUE(waitFor([&] { return !thread.IsStarted() && thread.GetState() == 0; }));
  // Five intervals of 10 ms, enough for a loop that had not ended to show a second call.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(body.calls, 1);
  EXPECT_EQ(thread.GetExitValue(), 7);
  EXPECT_FALSE(thread.Stop());
  EXPECT_EQ(thread.GetPriority(), THREAD_PRIORITY_0);
}

TEST(Thread, ZeroIntervalMeans100ms) {
  CountingBody body;
  COR_Thread_C thread(&body);
  int marker = 0;
  auto a = attrs(0, false, &marker);
  ASSERT_TRUE(thread.Start(a));
  ASSERT_TRUE(waitFor([&] { return body.calls >= 2; }));
  EXPECT_TRUE(thread.Stop());
  // The bound is a little under 100 ms to allow for a late first call; there is no upper bound, as
  // load can stretch the gap.
  EXPECT_GE(body.secondCall - body.firstCall, 95ms);
  EXPECT_EQ(body.lastArgument.load(), &marker);
}

TEST(Thread, StartSuspendedWaitsForResume) {
  CountingBody body;
  COR_Thread_C thread(&body);
  auto a = attrs(10, true);
  ASSERT_TRUE(thread.Start(a));
  ASSERT_TRUE(waitFor([&] { return thread.GetState() == COR_Thread_C::kSuspended; }));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(body.calls, 0);
  EXPECT_TRUE(thread.Resume());
  ASSERT_TRUE(waitFor([&] { return body.calls > 0; }));
  EXPECT_TRUE(thread.Stop());
}

TEST(Thread, SuspendTakesEffectAfterCurrentCall) {
  CountingBody body;
  body.workMs = 30;
  COR_Thread_C thread(&body);
  auto a = attrs(10);
  ASSERT_TRUE(thread.Start(a));
  ASSERT_TRUE(waitFor([&] { return thread.GetState() == COR_Thread_C::kRunning; }));
  EXPECT_TRUE(thread.Suspend());
  // Resume while the request is still pending changes nothing: it parks anyway.
  EXPECT_TRUE(thread.Resume());
  ASSERT_TRUE(waitFor([&] { return thread.GetState() == COR_Thread_C::kSuspended; }));
  // In the suspended state no call is in progress, so this count holds until Resume. The 80 ms
  // below cover two cycles of 30 ms work plus 10 ms interval.
  int parkedAt = body.calls;
  std::this_thread::sleep_for(80ms);
  EXPECT_EQ(body.calls, parkedAt);
  EXPECT_TRUE(thread.Suspend());  // already suspended
  EXPECT_TRUE(thread.Resume());
  ASSERT_TRUE(waitFor([&] { return body.calls > parkedAt; }));
  EXPECT_TRUE(thread.Stop());
  EXPECT_FALSE(thread.Suspend());
  EXPECT_FALSE(thread.Resume());
}

TEST(Thread, StartOnRunningThreadIsRefused) {
  CountingBody body;
  COR_Thread_C thread(&body);
  auto a = attrs(10);
  ASSERT_TRUE(thread.Start(a));
  EXPECT_FALSE(thread.Start(a));
  EXPECT_TRUE(thread.Stop());
  EXPECT_EQ(thread.GetState(), 0);
  EXPECT_FALSE(thread.IsStarted());
  // A finished object can be started again.
  ASSERT_TRUE(thread.Start(a));
  EXPECT_TRUE(thread.Stop());
}

TEST(Thread, NoBodyNoStart) {
  COR_Thread_C thread;
  auto a = attrs(10);
  EXPECT_FALSE(thread.Start(a));
  EXPECT_FALSE(thread.Start(nullptr, a));
  EXPECT_FALSE(thread.Stop());
  EXPECT_FALSE(thread.SetPriority(THREAD_PRIORITY_1));
}

TEST(Thread, StopWakesASuspendedThread) {
  CountingBody body;
  COR_Thread_C thread(&body);
  auto a = attrs(10, true);
  ASSERT_TRUE(thread.Start(a));
  ASSERT_TRUE(waitFor([&] { return thread.GetState() == COR_Thread_C::kSuspended; }));
  EXPECT_TRUE(thread.Stop());
  EXPECT_EQ(thread.GetState(), 0);
  // Waking to stop may still let one call through, so 0 and 1 are both accepted.
  EXPECT_LE(body.calls, 1);
}

TEST(Thread, PriorityLevels) {
  // These fit 1 + 98 * level / 6 in integer arithmetic: level 2 gives 196 / 6 = 32, hence 33.
  const int expected[] = {1, 17, 33, 50, 66, 82, 99};
  for (int level = 0; level <= 6; ++level)
    EXPECT_EQ(COR_Thread_C::PriorityOfLevel(static_cast<ThreadPriority_E>(level)), expected[level]);
  CountingBody body;
  COR_Thread_C thread(&body);
  auto a = attrs(10);
  ASSERT_TRUE(thread.Start(a));
  ASSERT_TRUE(waitFor([&] { return thread.GetState() == COR_Thread_C::kRunning; }));
  EXPECT_EQ(thread.GetPriority(), THREAD_PRIORITY_3);
  EXPECT_TRUE(thread.Stop());
}

// An exception leaving a thread's start function would end the process, so reaching the checks
// already shows that the worker caught it.
TEST(Thread, ExceptionInBodyEndsThreadQuietly) {
  struct Thrower : runnable {
    Thrower() : runnable("Thrower") {}
    int run(void*) override { throw std::runtime_error("boom"); }
  } body;
  COR_Thread_C thread(&body);
  auto a = attrs(10);
  ASSERT_TRUE(thread.Start(a));
  ASSERT_TRUE(waitFor([&] { return !thread.IsStarted() && thread.GetState() == 0; }));
  EXPECT_NE(thread.GetExitValue(), 0);
}

TEST(Thread, StartStopRacesLeaveNothingBehind) {
  // Stop right after Start, Stop racing a body that ends on its own, and the destructor.
  for (int i = 0; i < 200; ++i) {
    // The moduli 2, 3 and 5 mix ending at once, starting suspended and an explicit Stop in all
    // eight combinations within 30 rounds. Round 15 has a body that ends at once, starts suspended
    // and leaves the cleanup to the destructor.
    CountingBody body(i % 3 == 0 ? 1 : 0);
    auto thread = std::make_unique<COR_Thread_C>(&body);
    auto a = attrs(1, i % 5 == 0);
    ASSERT_TRUE(thread->Start(a));
    if (i % 2 == 0) (void)thread->Stop();
    thread.reset();
  }
}

TEST(Thread, StopFromOtherThreadsConcurrently) {
  CountingBody body;
  COR_Thread_C thread(&body);
  auto a = attrs(1);
  ASSERT_TRUE(thread.Start(a));
  std::atomic<int> stopped{0};
  std::vector<std::thread> stoppers;
  for (int i = 0; i < 4; ++i) stoppers.emplace_back([&] { stopped += thread.Stop() ? 1 : 0; });
  for (auto& t : stoppers) t.join();
  EXPECT_GE(stopped, 1);
  EXPECT_EQ(thread.GetState(), 0);
}

namespace {
// Reads the kernel's name of the calling thread.
class NamingBody : public runnable {
 public:
  explicit NamingBody(std::string name) : runnable(std::move(name)) {}
  int run(void*) override {
    char name[32] = {};
    (void)::pthread_getname_np(::pthread_self(), name, sizeof name);
    seen = name;
    // Set after seen is complete: the test reads the string once this flag is true.
    done.store(true);
    return 1;
  }
  std::string seen;
  std::atomic<bool> done{false};
};
}  // namespace

TEST(Thread, CarriesItsNameAsTheKernelThreadName) {
  struct Row {
    const char* name;
    const char* kernel;
  };
  // Linux keeps 15 characters of a thread name: the 17 of WP_WeighingMngr_C lose the last two,
  // while Loadcell device has exactly 15.
  const Row rows[] = {
      {"Scheduler", "Scheduler"}, {"WP_WeighingMngr_C", "WP_WeighingMngr"}, {"Loadcell device", "Loadcell device"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NamingBody body(row.name);
    COR_Thread_C thread(&body);
    auto a = attrs(10);
    ASSERT_TRUE(thread.Start(a));
    ASSERT_TRUE(waitFor([&] { return body.done.load(); }));
    ASSERT_TRUE(waitFor([&] { return !thread.IsStarted(); }));
    EXPECT_EQ(body.seen, row.kernel);
  }
}

// A worker restarted by someone who finds it finished must not be a worker that was only
// just started: the state is running (or suspended) from the moment Start returns. The
// caller keeps to one processor, so the new thread (which inherits that) has usually
// not been scheduled yet when the state is read.
TEST(Thread, AStartedThreadReadsRunningBeforeItIsFirstScheduled) {
  cpu_set_t before;
  ASSERT_EQ(::pthread_getaffinity_np(::pthread_self(), sizeof(before), &before), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(::sched_getcpu(), &one);
  ASSERT_EQ(::pthread_setaffinity_np(::pthread_self(), sizeof(one), &one), 0);

  CountingBody running;
  COR_Thread_C first(&running);
  auto a = attrs(1);
  // Results are kept and asserted later, because a failing ASSERT here would return with the
  // thread still pinned to one processor.
  const bool startedRunning = first.Start(a);
  const int runningState = first.GetState();
  CountingBody parked;
  COR_Thread_C second(&parked);
  auto s = attrs(1, true);
  const bool startedSuspended = second.Start(s);
  const int suspendedState = second.GetState();
  ASSERT_EQ(::pthread_setaffinity_np(::pthread_self(), sizeof(before), &before), 0);

  ASSERT_TRUE(startedRunning);
  ASSERT_TRUE(startedSuspended);
  EXPECT_EQ(runningState, COR_Thread_C::kRunning);
  EXPECT_EQ(suspendedState, COR_Thread_C::kSuspended);
  EXPECT_TRUE(first.Stop());
  EXPECT_TRUE(second.Stop());
  EXPECT_EQ(first.GetState(), COR_Thread_C::kFinished);
  EXPECT_EQ(second.GetState(), COR_Thread_C::kFinished);
}
