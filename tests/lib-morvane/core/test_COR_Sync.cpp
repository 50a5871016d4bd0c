/*
 * Drives the events, semaphores, queues and nested suspend counter through their timeouts and
 * their full and empty limits. Success codes differ: waits on events and semaphores give 0, while
 * semaphore release and the message queue calls give 1. Threads are joined before the objects they
 * use go out of scope.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "rtos/COR_MessageQueue.h"
#include "rtos/UTL_Queue.h"
#include "rtos/UTL_Suspendable.h"
#include "rtos/linux/COR_Event.h"
#include "rtos/linux/COR_Semaphore.h"

using namespace PlatformCore;
using namespace std::chrono_literals;

// The second argument selects manual reset and the third the initial state, so the first wait uses
// up a signal that was there from the start.
TEST(Event, AutoResetClearsOnWait) {
  COR_Event_C ev("e", false, true);
  EXPECT_EQ(ev.Wait(0), 0);
  EXPECT_EQ(ev.Wait(0), 1);
  ev.Set();
  EXPECT_EQ(ev.Wait(10), 0);
  EXPECT_EQ(ev.Wait(10), 1);
}

TEST(Event, ManualResetStaysSet) {
  COR_Event_C ev("m", true, false);
  EXPECT_EQ(ev.Wait(0), 1);
  ev.Set();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ev.Wait(0), 0);
  ev.Reset();
  EXPECT_EQ(ev.Wait(0), 1);
}

TEST(Event, TimedWaitTimesOutAndSetWakes) {
  COR_Event_C ev("t", false, false);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ev.Wait(50), 1);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 49ms);
  std::thread setter([&] {
    std::this_thread::sleep_for(20ms);
    ev.Set();
  });
  EXPECT_EQ(ev.Wait(COR_Event_C::kInfinite), 0);
  setter.join();
}

TEST(Semaphore, TimedWaitFailsOnEmpty) {
  COR_Semaphore_C sem("s", 0, 2);
  ASSERT_TRUE(sem.IsValid());
  // Capture starts after the ASSERT, whose early return would otherwise leave stdout captured.
  testing::internal::CaptureStdout();
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(sem.Waiting(50), -1);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 49ms);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("semaphore lock failed"), std::string::npos);
}

// From 1 of 2, one release fits; two waits then succeed and a third fails, so the refused release
// added nothing.
TEST(Semaphore, ReleaseStopsAtMaximum) {
  COR_Semaphore_C sem("s", 1, 2);
  EXPECT_EQ(sem.Release(), 1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(sem.Release(), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("semaphore has reached maxium counter."), std::string::npos);
  EXPECT_EQ(sem.Waiting(0), 0);
  EXPECT_EQ(sem.Waiting(COR_Semaphore_C::kInfinite), 0);
  EXPECT_EQ(sem.Waiting(0), -1);
}

TEST(Semaphore, MaximumBelowInitialIsNotCreated) {
  testing::internal::CaptureStdout();
  COR_Semaphore_C sem("bad", 3, 1);
  EXPECT_FALSE(sem.IsValid());
  EXPECT_EQ(sem.Waiting(10), -1);
  EXPECT_EQ(sem.Release(), 0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("init counter is bigger than maxium counter, failed to create semaphore!"), std::string::npos);
  EXPECT_NE(out.find("semaphore isn't created before."), std::string::npos);
}

TEST(RingQueue, WrapsAndKeepsOrder) {
  Utilities::UTL_Queue_C q(3, sizeof(int), 1, 2);
  int v;
  EXPECT_TRUE(q.IsEmpty());
  EXPECT_TRUE(q.IsLow());
  // Four values pass per round, so with three slots the start moves on by one. Round 2 stores 20,
  // 21, 22, refuses 99, gives 20, takes 23, then yields 21, 22, 23.
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 3; ++i) {
      int x = round * 10 + i;
      EXPECT_TRUE(q.Put(&x));
    }
    int extra = 99;
    EXPECT_FALSE(q.Put(&extra));
    EXPECT_TRUE(q.IsFull());
    EXPECT_TRUE(q.IsHigh());
    EXPECT_EQ(q.GetFreeSize(), 0);
    ASSERT_TRUE(q.Get(&v));
    EXPECT_EQ(v, round * 10);
    int y = round * 10 + 3;
    EXPECT_TRUE(q.Put(&y));  // across the wrap
    for (int i = 1; i <= 3; ++i) {
      ASSERT_TRUE(q.Get(&v));
      EXPECT_EQ(v, round * 10 + i);
    }
    EXPECT_FALSE(q.Get(&v));
  }
  int z = 5;
  q.Put(&z);
  q.Clear();
  EXPECT_EQ(q.GetLevel(), 0);
}

TEST(MessageQueue, FullQueueRefusesNewAndKeepsWaiting) {
  const unsigned short n = 4;
  COR_MessageQueue_C q(n, "full");
  for (unsigned i = 0; i < n; ++i) EXPECT_EQ(q.SendMsgEvent(i, i * 2), 1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(q.SendMsgEvent(100, 0), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("put meesgae to the queue is failed. -- NAME =  full"),
            std::string::npos);
  EXPECT_EQ(q.GetLostCount(), 1u);
  EXPECT_EQ(q.GetMsgEventSize(), n);
  for (unsigned i = 0; i < n; ++i) {
    OS_Message_ST m{};
    ASSERT_EQ(q.GetMsg(&m), 1);
    EXPECT_EQ(m.id, i);
    EXPECT_EQ(m.parameter, i * 2);
  }
  // The next read blocks until a message arrives.
  std::atomic<bool> got{false};
  std::thread reader([&] {
    OS_Message_ST m{};
    // An early failed return would also leave got false, so the check after the join proves the
    // arrival.
    got = q.GetMsg(&m) == 1 && m.id == 77;
  });
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(got);
  q.SendMsgEvent(77, 0);
  reader.join();
  EXPECT_TRUE(got);
}

TEST(MessageQueue, NullMessages) {
  COR_MessageQueue_C q(2, "n");
  EXPECT_EQ(q.SendMsg(nullptr), 0);
  // The queue is empty, so returning at all shows that null is refused before blocking.
  EXPECT_EQ(q.GetMsg(nullptr), 0);
}

TEST(MessageQueue, ManySendersAndReadersLoseNothing) {
  COR_MessageQueue_C q(64, "mpmc");
  constexpr unsigned kPerSender = 5000;
  constexpr unsigned kSenders = 4, kReaders = 3;
  std::atomic<unsigned> received{0};
  std::vector<std::vector<unsigned>> seen(kReaders);
  std::vector<std::thread> readers;
  for (unsigned r = 0; r < kReaders; ++r)
    readers.emplace_back([&, r] {
      OS_Message_ST m{};
      while (q.GetMsg(&m) == 1 && m.id != 0xFFFFFFFFu) {
        // Parameters stay below 100000, so keys are distinct: sender 2 with 4999 gives 204999.
        // Readers fill separate vectors and need no lock.
        seen[r].push_back(m.id * 100000 + m.parameter);
        ++received;
      }
    });
  std::vector<std::thread> senders;
  for (unsigned s = 0; s < kSenders; ++s)
    senders.emplace_back([&, s] {
      for (unsigned i = 0; i < kPerSender; ++i)
        while (q.SendMsgEvent(s, i) == 0) std::this_thread::yield();  // full: try again
    });
  for (auto& t : senders) t.join();
  // One end marker per reader, sent once the senders are joined, so it queues behind their data.
  for (unsigned r = 0; r < kReaders; ++r)
    while (q.SendMsgEvent(0xFFFFFFFFu, 0) == 0) std::this_thread::yield();
  for (auto& t : readers) t.join();
  std::set<unsigned> all;
  for (auto& v : seen) all.insert(v.begin(), v.end());
  // 20000 receipts and 20000 distinct keys rule out both loss and duplicates.
  EXPECT_EQ(received, kSenders * kPerSender);
  EXPECT_EQ(all.size(), kSenders * kPerSender);
}

// The count starts at 1 and the hooks run as it moves between 1 and 0. Two Suspend calls raise it
// from 0 to 2 with one On_Suspend, so it takes two Resume calls to reach On_Resume again.
TEST(Suspendable, CountsNestedCalls) {
  struct S : Utilities::UTL_Suspendable_C {
    int resumed = 0, suspended = 0;
    void On_Resume() override { ++resumed; }
    void On_Suspend() override { ++suspended; }
  } s;
  EXPECT_TRUE(s.IsSuspended());
  s.Resume();
  EXPECT_EQ(s.resumed, 1);
  EXPECT_FALSE(s.IsSuspended());
  s.Resume();  // count 0: nothing
  EXPECT_EQ(s.resumed, 1);
  s.Suspend();
  s.Suspend();
  EXPECT_EQ(s.suspended, 1);
  s.Resume();
  EXPECT_TRUE(s.IsSuspended());
  s.Resume();
  EXPECT_EQ(s.resumed, 2);
}
