#include <gtest/gtest.h>

#include <future>

#include "qzrpc/common/Mutex.h"

using ovet::lib::common::Guard;
using ovet::lib::common::Mutex;

namespace {
bool TryLockElsewhere(Mutex& mutex) {
  return std::async(std::launch::async,
                    [&mutex] {
                      const bool got = mutex.TryLock();
                      if (got) mutex.Unlock();
                      return got;
                    })
      .get();
}
}  // namespace

TEST(Mutex, SecondGuardInTheSameThreadDoesNotBlock) {
  Mutex mutex;
  Guard outer(mutex);
  Guard inner(mutex);
  EXPECT_FALSE(TryLockElsewhere(mutex));
}

TEST(Mutex, EachLockNeedsItsUnlock) {
  Mutex mutex;
  {
    Guard outer(mutex);
    { Guard inner(mutex); }
    EXPECT_FALSE(TryLockElsewhere(mutex)) << "still held once";
  }
  EXPECT_TRUE(TryLockElsewhere(mutex));
}

TEST(Mutex, GuardWorksThroughTheInterface) {
  Mutex mutex;
  ovet::lib::common::MutexI& lock = mutex;
  {
    Guard guard(lock);
    EXPECT_FALSE(TryLockElsewhere(mutex));
  }
  EXPECT_TRUE(lock.TryLock());
  lock.Unlock();
}
