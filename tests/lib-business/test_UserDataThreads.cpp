/*
 * Runs writers on threads of their own against the user data owner while the message thread stores
 * the records and calls the observers. Both stress tests join the writers, flush the message
 * thread and only then read the storage, so that the last value written is the one expected there.
 * A smaller test holds the message thread still to check how a posted message is tracked by its
 * mark.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "BusinessFixture.h"
#include "HistoryFixture.h"
#include "Hold.h"
#include "RecordingObserver.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {
class UserDataThreads : public BusinessFixture {};
// HistoryFixture adds History(), through which the second stress test reaches the activity log.
class UserDataThreadsLogged : public HistoryFixture {};
}  // namespace

// A poster's mark of its message: not handled while the message thread is held in an
// earlier one, handled once the thread has come past it.
TEST_F(UserDataThreads, AMarkTakenAfterAPostTellsWhetherTheMessageWasHandled) {
  auto* thread = SYS_BalanceExecute_C::Instance();
  Hold hold(m_standIns);
  ASSERT_TRUE(thread->PushMessgeQueue(SYS_BalanceExecute_C::kKeyEvent, 32));
  // Taken after the push, so that the mark covers this message; a mark taken before it could count
  // as handled while the message still waits.
  const uint64_t mark = thread->PostedCount();
  EXPECT_FALSE(thread->IsHandled(mark));
  hold.Release();
  ASSERT_TRUE(thread->Flush());
  EXPECT_TRUE(thread->IsHandled(mark));
}

// A user-interface writer, a host-command writer of slots, the message thread writing
// behind and observers reading the store back on it.
TEST_F(UserDataThreads, WritersTheMessageThreadAndObserversTogether) {
  UTL_DataOwner_C* owner = UTL_DataOwner_C::Instance();
  RecordingObserver observer;
  // Atomic because the observer counts on the message thread, not on the test's thread.
  std::atomic<int> readsInObserver{0};
  observer.then = [&](const std::string&) {
    auto value = std::make_unique<BALTypes>();
    uint32_t len = 0;
    // The observer calls back into the owner, so a non-recursive lock held around the notification
    // and needed by this read would hang the test.
    if (owner->GetUserData(60027, *value, len) == 1) readsInObserver.fetch_add(1);
  };
  SYS_MemStorageMngr_C::Instance()->Subscribe(&observer);
  constexpr int kRounds = 300;
  std::thread gui([&] {
    auto value = std::make_unique<BALTypes>();
    for (int i = 1; i <= kRounds; ++i) {
      // Cleared in each round because the read of 60240 at the end of the round fills the same
      // buffer with another record.
      std::memset(value->bytes, 0, sizeof value->bytes);
      value->bytes[1] = static_cast<uint8_t>(i);
      // A failed ASSERT leaves only this lambda, so the thread ends early and can still be joined.
      ASSERT_EQ(owner->SetUserData(60027, value.get()), 1);
      value->bytes[0] = static_cast<uint8_t>(i);
      ASSERT_EQ(owner->SetUserData(60124, value.get()), 1);
      uint32_t len = 0;
      (void)owner->GetUserData(60240, *value, len);
    }
  });
  std::thread host([&] {
    auto entry = std::make_unique<BALArrayTypes>();
    for (int i = 0; i < kRounds; ++i) {
      std::memset(entry->bytes, 0, sizeof entry->bytes);
      entry->bytes[1] = 1;
      entry->bytes[2] = 1;
      std::snprintf(reinterpret_cast<char*>(entry->bytes + 4), 89, "T%d", i);
      (void)owner->UpdateArrayUserData(60031, 5, entry.get());
      (void)owner->CheckNameIsUnique("T1", 60031);
    }
  });
  gui.join();
  host.join();
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  // Storage is read directly, past the owner, to prove that the last write got there and not just
  // into memory.
  std::vector<uint8_t> stored(14);
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(60027, stored.data(), 14, nullptr), 0);
  // The byte wraps: round 300 stores 300 - 256 = 44.
  EXPECT_EQ(stored[1], kRounds % 256);
  std::vector<uint8_t> entry(1360);
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(60031, entry.data(), 5, 1, 1360), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(entry.data() + 4), ("T" + std::to_string(kRounds - 1)).c_str());
  EXPECT_GT(readsInObserver.load(), 0);
  // The observer lives on this stack frame and must be taken off before the function returns.
  SYS_MemStorageMngr_C::Instance()->Unsubscribe(&observer);
}

// The same with the activity log running: the writers fill its pending list under the
// cache mutex, the message thread takes the entries off it in the observer.
TEST_F(UserDataThreadsLogged, WritersTheMessageThreadAndTheActivityList) {
  UTL_DataOwner_C* owner = UTL_DataOwner_C::Instance();
  // With 100 rounds the byte does not wrap, so the stored value is compared with kRounds itself.
  constexpr int kRounds = 100;
  std::thread gui([&] {
    auto value = std::make_unique<BALTypes>();
    for (int i = 1; i <= kRounds; ++i) {
      std::memset(value->bytes, 0, sizeof value->bytes);
      value->bytes[1] = static_cast<uint8_t>(i);  // minutes before sleep
      ASSERT_EQ(owner->SetUserData(60027, value.get()), 1);
    }
  });
  std::thread host([&] {
    auto entry = std::make_unique<BALArrayTypes>();
    for (int i = 0; i < kRounds; ++i) {
      std::memset(entry->bytes, 0, sizeof entry->bytes);
      entry->bytes[1] = 1;
      entry->bytes[2] = 1;
      std::snprintf(reinterpret_cast<char*>(entry->bytes + 4), 89, "T%d", i);
      (void)owner->UpdateArrayUserData(60031, 5, entry.get());
      (void)History()->GetCachedActivityLogCount();
    }
  });
  gui.join();
  host.join();
  // The flush lets the message thread take over the pending entries before the history is loaded.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  std::vector<CFG_HistoryUnions_U> all;
  EXPECT_EQ(History()->LoadAllHistoryList(all, 4), 1);
  EXPECT_FALSE(all.empty());
  std::vector<uint8_t> stored(14);
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(60027, stored.data(), 14, nullptr), 0);
  EXPECT_EQ(stored[1], kRounds);
}
