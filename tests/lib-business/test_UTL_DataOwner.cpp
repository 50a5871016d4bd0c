/*
 * Checks the store for user data, where a write lands in a cache at once and reaches the
 * non-volatile storage later, through messages handled on the business thread. The tests compare
 * the two sides through Cached and Stored, use Hold to look at the moment between them, and use
 * Flush as the point after which queued writes have been tried. Whole items go through
 * SetUserData, while the slot items 60031 and 60032 have add, update and delete calls with rules
 * of their own. Observers subscribe to the storage manager, so they hear of a change when it is
 * written and not when it is cached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BusinessFixture.h"
#include "Hold.h"
#include "RecordingObserver.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataDefaults.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"

using namespace BalanceBusiness;
using namespace BusinessTest;
using Store = UTL_DataOwner_C;
using Mem = SYS_MemStorageMngr_C;

namespace {

// All bytes but the first two are zero, so a test knows the full content of the item whatever its
// size.
std::unique_ptr<BALTypes> Value(uint8_t first, uint8_t second = 0) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  value->bytes[0] = first;
  value->bytes[1] = second;
  return value;
}

// What the storage itself holds of an item (-1 when it holds nothing).
int Stored(uint16_t id, size_t at = 0) {
  // The buffer is as long as the item, so the offset asked for has to lie below the item's size.
  std::vector<uint8_t> bytes(Mem::GetNVUserDataSize(id));
  if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(id, bytes.data(), static_cast<uint32_t>(bytes.size()),
                                                            nullptr) != 0)
    return -1;
  return bytes[at];
}

// Reads through the store, so a value still waiting to be written shows up here and not in Stored.
// The result code is ignored, and the zeroed buffer makes a byte the store doesn't fill read as 0.
uint8_t Cached(uint16_t id, size_t at = 0) {
  auto value = Value(0);
  uint32_t len = 0;
  (void)Store::Instance()->GetUserData(id, *value, len);
  return value->bytes[at];
}

// Builds a used test weight slot. Byte 1 marks it used, and byte 2 decides where the name lies: at
// offset 4 for a single weight, at 324 otherwise. The entry is zeroed first because strncpy adds
// no terminator to a name of 88 characters.
std::unique_ptr<BALArrayTypes> Entry(const char* name, uint8_t single = 1) {
  auto entry = std::make_unique<BALArrayTypes>();
  std::memset(entry->bytes, 0, sizeof entry->bytes);
  entry->bytes[1] = 1;
  entry->bytes[2] = single;
  std::strncpy(reinterpret_cast<char*>(entry->bytes + (single ? 4 : 324)), name, 88);
  return entry;
}

// Builds a used profile slot with the name from offset 28. At most 88 characters are copied, up to
// byte 115, so byte 116 stays zero as the terminator and the default flag in byte 117 is not
// touched.
std::unique_ptr<BALArrayTypes> Profile(const char* name, bool isDefault) {
  auto entry = std::make_unique<BALArrayTypes>();
  std::memset(entry->bytes, 0, sizeof entry->bytes);
  entry->bytes[1] = 1;
  entry->bytes[117] = isDefault ? 1 : 0;
  std::strncpy(reinterpret_cast<char*>(entry->bytes + 28), name, 88);
  return entry;
}

SYS_BalanceExecute_C* Thread() { return SYS_BalanceExecute_C::Instance(); }

class DataOwner : public BusinessFixture {};

}  // namespace

TEST_F(DataOwner, ReadsSeeAWriteBeforeTheStorageDoes) {
  {
    // While the hold lasts the queued message is not handled, which keeps the cache ahead of the
    // storage long enough to compare them. The scope has to end before Flush, which needs that
    // message to be processed.
    Hold hold(m_standIns);
    auto value = Value(0, 42);
    ASSERT_EQ(Store::Instance()->SetUserData(60027, value.get()), 1);
    EXPECT_EQ(Cached(60027, 1), 42);
    EXPECT_EQ(Stored(60027, 1), -1);
  }
  ASSERT_TRUE(Thread()->Flush());
  EXPECT_EQ(Stored(60027, 1), 42);
}

TEST_F(DataOwner, SeveralWritesPostOneMessageAndStoreTheLast) {
  RecordingObserver observer;
  std::atomic<bool> onMessageThread{false};
  // The callback runs on the thread that delivers the change while the test reads the flag from
  // its own, hence the atomic.
  observer.then = [&](const std::string&) { onMessageThread.store(Thread()->IsMessageThread()); };
  Mem::Instance()->Subscribe(&observer);
  {
    Hold hold(m_standIns);
    for (int i = 1; i <= 500; ++i)
      ASSERT_EQ(Store::Instance()->SetUserData(60027, Value(0, static_cast<uint8_t>(i)).get()), 1);
    // The first write posts a message, and the other 499 find it still waiting and add none.
    EXPECT_EQ(Thread()->GetMessgeQueueSize(), 1u);
  }
  ASSERT_TRUE(Thread()->Flush());
  // 500 cut to one byte is 500 - 256 = 244, the value of the last write. The single change the
  // observer sees shows that the earlier values were not written one by one.
  EXPECT_EQ(Stored(60027, 1), 500 % 256);
  EXPECT_EQ(observer.Changes(), std::vector<std::string>{"item 60027"});
  EXPECT_TRUE(onMessageThread.load());
  EXPECT_NE(observer.Threads()[0], std::this_thread::get_id());
  Mem::Instance()->Unsubscribe(&observer);
}

TEST_F(DataOwner, AChangeMadeWhileTheItemIsWrittenIsWrittenToo) {
  RecordingObserver observer;
  std::atomic<int> calls{0};
  // The first write's observer changes the item again: that change must post anew.
  observer.then = [&](const std::string&) {
    // fetch_add returns the old count, so only the first notification writes again. Without this
    // condition each write would cause the next and the queue would never run dry.
    if (calls.fetch_add(1) == 0) (void)Store::Instance()->SetUserData(60027, Value(0, 7).get());
  };
  Mem::Instance()->Subscribe(&observer);
  ASSERT_EQ(Store::Instance()->SetUserData(60027, Value(0, 3).get()), 1);
  ASSERT_TRUE(Thread()->Flush());
  // The notification for the value 3 posts the message for 7 while the first flush is at work, so
  // a second flush makes sure that one is handled as well.
  ASSERT_TRUE(Thread()->Flush());
  EXPECT_EQ(Stored(60027, 1), 7);
  EXPECT_EQ(calls.load(), 2);
  Mem::Instance()->Unsubscribe(&observer);
}

TEST_F(DataOwner, PowerSaveKeepsTheWriteAndNeverCachesARefusedRead) {
  const size_t cached = Store::Instance()->GetCachedItemCount();
  enterPowerSave(true);
  ASSERT_EQ(Store::Instance()->SetUserData(60027, Value(0, 9).get()), 1);
  // The message is handled in power save too, but the storage takes nothing. The item then counts
  // as unwritten, and the cache holds the only copy of the 9.
  ASSERT_TRUE(Thread()->Flush());
  EXPECT_EQ(Stored(60027, 1), -1);
  EXPECT_EQ(Store::Instance()->GetUnwrittenCount(), 1u);
  EXPECT_EQ(Cached(60027, 1), 9);
  auto value = Value(0xEE);
  uint32_t len = 77;
  // A refused read gives 0 and sets the length to 0. If it left an entry in the cache, the read
  // after power save would return that entry and not the item's default.
  EXPECT_EQ(Store::Instance()->GetUserData(60240, *value, len), 0);
  EXPECT_EQ(len, 0u);
  EXPECT_EQ(Store::Instance()->GetCachedItemCount(), cached + 1);  // 60027 only
  enterPowerSave(false);
  // No new SetUserData is needed: the flush writes what stayed pending during power save.
  ASSERT_TRUE(Thread()->Flush());
  EXPECT_EQ(Stored(60027, 1), 9);
  EXPECT_EQ(Store::Instance()->GetUnwrittenCount(), 0u);
  EXPECT_EQ(Cached(60240, 0), 1);  // now read, with its default
}

// An item the storage never held reads as its default: GetUserData says so with 0 the
// first time (1 from the cache after), and the other readers take it as the value it
// is. Only a refused read fails them.
TEST_F(DataOwner, AnItemOnItsDefaultIsAValueNotAFailure) {
  // The expected bytes come from the storage manager's own default, cut to the item's size, so
  // this test doesn't depend on what the defaults contain.
  const auto defaults = [](uint16_t id) {
    auto value = Value(0);
    (void)Mem::GetDefaultNVUserData(id, value.get());
    return std::vector<uint8_t>(value->bytes, value->bytes + Mem::GetNVUserDataSize(id));
  };
  const auto bytes = [](const BALTypes& value, uint16_t id) {
    return std::vector<uint8_t>(value.bytes, value.bytes + Mem::GetNVUserDataSize(id));
  };
  // The items have to be absent from the storage, or the reads below would return stored bytes and
  // say nothing about defaults.
  for (uint16_t id : {60240, 60241, 60242}) ASSERT_EQ(Stored(id), -1) << id;
  size_t cached = Store::Instance()->GetCachedItemCount();

  // The 0xEE in the first byte is there to be overwritten, so a reader that leaves the buffer
  // alone doesn't pass by luck.
  auto value = Value(0xEE);
  uint32_t len = 0;
  // The result 0 has two meanings that the length tells apart: with the full size the buffer holds
  // the default, with length 0, as in power save, the read was refused.
  EXPECT_EQ(Store::Instance()->GetUserData(60241, *value, len), 0);
  EXPECT_EQ(len, Mem::GetNVUserDataSize(60241));
  EXPECT_EQ(bytes(*value, 60241), defaults(60241));
  EXPECT_EQ(Store::Instance()->GetUserData(60241, *value, len), 1);
  // Two reads add one cache entry: the first puts the default there and the second is served from
  // it.
  EXPECT_EQ(Store::Instance()->GetCachedItemCount(), ++cached);

  value = Value(0xEE);
  EXPECT_TRUE(Store::Instance()->GetUserDataOrDefault(60242, *value, len));
  EXPECT_EQ(len, Mem::GetNVUserDataSize(60242));
  EXPECT_EQ(bytes(*value, 60242), defaults(60242));
  EXPECT_EQ(Store::Instance()->GetCachedItemCount(), ++cached);

  std::array<uint8_t, 24> record{};
  record.fill(0xEE);
  EXPECT_TRUE(Store::Instance()->GetUserDataAs(60240, record));
  EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.end()), defaults(60240));
  EXPECT_EQ(Store::Instance()->GetCachedItemCount(), ++cached);

  // Refused: nothing is read, and no reader takes it for a value.
  EXPECT_FALSE(Store::Instance()->GetUserDataOrDefault(62500, *value, len));
  // Neither 60122 nor 60035 has been read in this test, so the cache has no answer and the read
  // must go to the storage, which power save refuses.
  enterPowerSave(true);
  EXPECT_FALSE(Store::Instance()->GetUserDataOrDefault(60122, *value, len));
  EXPECT_EQ(len, 0u);
  EXPECT_FALSE(Store::Instance()->GetUserDataAs(60035, record));
  enterPowerSave(false);
  EXPECT_EQ(Store::Instance()->GetCachedItemCount(), cached);
}

// A settings item that was never written follows the module's parameters its default is
// built from, read after read; once written it keeps what was written.
TEST_F(DataOwner, ASettingsDefaultIsBuiltAgainUntilTheItemIsWritten) {
  // Static, so that the builder below can use it without a capture and it stays valid for as long
  // as the builder is registered.
  static std::atomic<uint8_t> module{3};
  SYS_UserDataDefaults::SetSettingsDefault(61103, [](uint16_t, BALTypes* v) {
    std::memset(v->bytes, 0, Mem::GetNVUserDataSize(61103));
    v->bytes[0] = module.load();
    return true;
  });
  ASSERT_EQ(Stored(61103), -1);
  EXPECT_EQ(Cached(61103), 3);
  // Changing the parameter has to be enough by itself: the 3 read before must not be frozen in the
  // cache as if it had been written.
  module.store(4);
  EXPECT_EQ(Cached(61103), 4) << "the module's new parameters";
  auto value = Value(0);
  uint32_t len = 0;
  EXPECT_EQ(Store::Instance()->GetUserData(61103, *value, len), 1) << "from the cache";
  ASSERT_EQ(Store::Instance()->SetUserData(61103, Value(9).get()), 1);
  // The builder would now give 5. Seeing 9 instead, first from the store and then again after
  // Init, shows that a written item no longer asks the builder.
  module.store(5);
  EXPECT_EQ(Cached(61103), 9);
  ASSERT_TRUE(Thread()->Flush());
  EXPECT_EQ(Stored(61103), 9);
  (void)Store::Instance()->Init();
  EXPECT_EQ(Cached(61103), 9) << "stored";
  // The builder was set through a static call and would otherwise stay in force for later tests in
  // the same program.
  SYS_UserDataDefaults::SetSettingsDefault(61103, nullptr);
}

TEST_F(DataOwner, AFailingWriteStaysPendingAndIsReportedOnce) {
  // 60106 has no place in the storage: every write of it fails. The message tries
  // once, each flush once more.
  std::string log = Captured([&] {
    ASSERT_EQ(Store::Instance()->SetUserData(60106, Value(1).get()), 1);
    ASSERT_TRUE(Thread()->Flush());
  });
  EXPECT_NE(log.find("write-behind of user data 60106 (entry 0) failed, try 1"), std::string::npos) << log;
  EXPECT_NE(log.find("failed, try 2"), std::string::npos) << log;
  // Two failed tries raise no exception yet. The third, made by the next flush, raises the one
  // pair {129, 1}, and tries 4 and 5 add nothing, so a lasting failure is reported a single time.
  EXPECT_TRUE(takeExceptions().empty());
  EXPECT_EQ(Cached(60106), 1);
  ASSERT_TRUE(Thread()->Flush());
  const std::vector<std::pair<unsigned, unsigned>> once{{129, 1}};
  EXPECT_EQ(takeExceptions(), once);
  log = Captured([&] {
    ASSERT_TRUE(Thread()->Flush());
    ASSERT_TRUE(Thread()->Flush());
  });
  EXPECT_NE(log.find("failed, try 5"), std::string::npos) << log;
  EXPECT_TRUE(takeExceptions().empty());
  // The value is not given up after five failed tries; it still counts as unwritten and would be
  // tried again.
  EXPECT_EQ(Store::Instance()->GetUnwrittenCount(), 1u);
}

TEST_F(DataOwner, IdentifiersOutsideTheTableGrowNothing) {
  const size_t cached = Store::Instance()->GetCachedItemCount();
  auto value = Value(0xEE);
  uint32_t len = 5;
  // 62499 is accepted and 62500 is not. The accepted one reads with result 1 but length 0, and it
  // takes no cache entry even when asked for twice.
  EXPECT_EQ(Store::Instance()->GetUserData(62499, *value, len), 1);
  EXPECT_EQ(len, 0u);
  EXPECT_EQ(Store::Instance()->GetUserData(62499, *value, len), 1);
  EXPECT_EQ(Store::Instance()->GetCachedItemCount(), cached);
  const std::string log = Captured([&] { EXPECT_EQ(Store::Instance()->GetUserData(62500, *value, len), 0); });
  EXPECT_NE(log.find("GetUserData fail,because id is error 62500"), std::string::npos);
  EXPECT_EQ(Store::Instance()->SetUserData(62500, value.get()), 0);
  // Lying below the limit is not enough for a write: 61604 is refused too.
  EXPECT_EQ(Store::Instance()->SetUserData(61604, value.get()), 0);
  // Reading the whole table of sized items must not take the cache beyond 128 entries.
  for (uint16_t i = 0; i < Mem::kItemCount; ++i)
    (void)Store::Instance()->GetUserData(Mem::SizedIdentifiers()[i], *value, len);
  EXPECT_LE(Store::Instance()->GetCachedItemCount(), 128u);
}

TEST_F(DataOwner, AfterTheImportStartedTheStoreWritesWithoutNotifying) {
  RecordingObserver observer;
  Mem::Instance()->Subscribe(&observer);
  // The import flag silences the notification but not the write: the 5 still arrives in the
  // storage.
  Mem::Instance()->isImportStart(true);
  ASSERT_EQ(Store::Instance()->SetUserData(60027, Value(0, 5).get()), 1);
  ASSERT_TRUE(Thread()->Flush());
  EXPECT_EQ(Stored(60027, 1), 5);
  EXPECT_TRUE(observer.Changes().empty());
  Mem::Instance()->Unsubscribe(&observer);
}

TEST_F(DataOwner, TestWeightSlotRules) {
  Store* store = Store::Instance();
  EXPECT_EQ(store->AddArrayUserData(60031, Entry("Weight 1").get()), 0);  // name of a used entry
  // Three slots are in use at the start, so the seven names W4 to W10 land in entries 3 to 9 and
  // fill all ten. W6 therefore sits in entry 5.
  for (int i = 4; i <= 10; ++i)
    EXPECT_EQ(store->AddArrayUserData(60031, Entry(("W" + std::to_string(i)).c_str()).get()), 1);
  EXPECT_EQ(store->AddArrayUserData(60031, Entry("W11").get()), 0);  // all ten used
  // The method returns the index of the entry that holds the name. When none does, it returns 10,
  // the number of slots, so a caller has to compare against that and not against 0.
  EXPECT_EQ(store->CheckNameIsUnique("W6", 60031), 5);
  EXPECT_EQ(store->CheckNameIsUnique("none", 60031), 10);
  EXPECT_EQ(store->UpdateArrayUserData(60031, 3, Entry("W6").get()), 0);  // entry 5's name
  EXPECT_EQ(store->UpdateArrayUserData(60031, 3, Entry("W4 new").get()), 1);
  // This entry has 0 in byte 2, which moves its name to offset 324. The lookup after it shows that
  // the name search follows that byte.
  EXPECT_EQ(store->UpdateArrayUserData(60031, 3, Entry("combined", 0).get()), 1);  // key at 324
  EXPECT_EQ(store->CheckNameIsUnique("combined", 60031), 3);
  // With ten slots 9 is the last valid index, so 10 is refused just like the far larger values.
  for (uint16_t index : {10, 100, 254}) EXPECT_EQ(store->AddUpdateTestWeights(index, Entry("X").get()), 0);
  EXPECT_EQ(store->DelArrayUserData(60031, 10), 0);
  EXPECT_EQ(store->DelArrayUserData(60033, 0), 0);
  EXPECT_EQ(store->DelArrayUserData(60031, 9), 1);
  BALArrayTypes out[2];
  uint32_t len = 0;
  // The range has to fit as a whole: 9 + 2 = 11 goes past the ten slots, while 8 + 2 = 10 just
  // fits.
  EXPECT_EQ(store->GetUserDataByOffset(60031, out, len, 9, 2), 0);  // past the slots
  EXPECT_EQ(store->GetUserDataByOffset(60031, out, len, 8, 2), 1);
  // out[1] is entry 9, deleted above. Its number remains in byte 0, and the used mark in byte 1 is
  // cleared.
  EXPECT_EQ(out[1].bytes[0], 9);
  EXPECT_EQ(out[1].bytes[1], 0);
  EXPECT_EQ(store->GetUserDataByOffset(60027, out, len, 0, 1), 0);
}

TEST_F(DataOwner, ProfileSlotRules) {
  Store* store = Store::Instance();
  // The result is the index of the default profile. That profile is there from the start in entry
  // 0, so A and B take entries 1 and 2, and the three slots are full.
  EXPECT_EQ(store->CheckDefaultIsUnique(60032), 0);
  EXPECT_EQ(store->AddArrayUserData(60032, Profile("A", false).get()), 1);
  EXPECT_EQ(store->AddArrayUserData(60032, Profile("B", false).get()), 1);
  EXPECT_EQ(store->AddArrayUserData(60032, Profile("C", false).get()), 0);       // a fourth
  EXPECT_EQ(store->UpdateArrayUserData(60032, 1, Profile("A", true).get()), 0);  // 0 is the default
  // Entry 0 may be rewritten with the default flag set because it holds the flag itself; only a
  // second default is refused.
  EXPECT_EQ(store->UpdateArrayUserData(60032, 0, Profile("General", true).get()), 1);
  EXPECT_EQ(store->UpdateArrayUserData(60032, 3, Profile("D", false).get()), 0);
  EXPECT_EQ(store->DelArrayUserData(60032, 3), 0);
  EXPECT_EQ(store->CheckNameIsUnique("B", 60032), 2);
}

TEST_F(DataOwner, SlotChangesAreWrittenBehindAsEntries) {
  RecordingObserver observer;
  Mem::Instance()->Subscribe(&observer);
  const std::string log = Captured([&] {
    ASSERT_EQ(Store::Instance()->AddArrayUserData(60031, Entry("Extra").get()), 1);
    ASSERT_TRUE(Thread()->Flush());
  });
  EXPECT_NE(log.find("paramId 60031  seqno 3"), std::string::npos) << log;
  // The new weight goes into the first free entry, 3, and the notification names that entry and
  // not the item as a whole.
  EXPECT_EQ(observer.Changes(), std::vector<std::string>{"entry 60031/3"});
  std::vector<uint8_t> stored(1360);
  // One entry of this item takes 1360 bytes, and exactly one is read, from position 3.
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(60031, stored.data(), 3, 1, 1360), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(stored.data() + 4), "Extra");
  Mem::Instance()->Unsubscribe(&observer);
}

// One waiting message per entry, however often the entry changes; other entries and
// items have their own. Key events are never merged.
TEST_F(DataOwner, EntryWritesCoalescePerEntryAndKeyEventsNever) {
  RecordingObserver observer;
  Mem::Instance()->Subscribe(&observer);
  {
    Hold hold(m_standIns);
    for (int i = 0; i < 20; ++i) {
      ASSERT_EQ(Store::Instance()->UpdateArrayUserData(60031, 4, Entry(("N" + std::to_string(i)).c_str()).get()), 1);
      ASSERT_EQ(
          Store::Instance()->UpdateArrayUserData(60032, 1, Profile(("P" + std::to_string(i)).c_str(), false).get()), 1);
    }
    ASSERT_EQ(Store::Instance()->DelArrayUserData(60031, 6), 1);
    // Deleting the same entry again still succeeds, and it joins the message that is already
    // waiting.
    ASSERT_EQ(Store::Instance()->DelArrayUserData(60031, 6), 1);
    // 40 updates and two deletes touch just three entries, 60031/4, 60032/1 and 60031/6, so three
    // messages wait. The two equal key events below add one each, which makes five.
    EXPECT_EQ(Thread()->GetMessgeQueueSize(), 3u);
    ASSERT_TRUE(Thread()->PushMessgeQueue(0, 13));
    ASSERT_TRUE(Thread()->PushMessgeQueue(0, 13));
    EXPECT_EQ(Thread()->GetMessgeQueueSize(), 5u);
  }
  ASSERT_TRUE(Thread()->Flush());
  EXPECT_EQ(observer.Changes(), (std::vector<std::string>{"entry 60031/4", "entry 60032/1", "entry 60031/6"}));
  const std::vector<std::string> calls = m_standIns.Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "event 13"), 2);
  std::vector<uint8_t> stored(1360);
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(60031, stored.data(), 4, 1, 1360), 0);
  // N0 to N18 were replaced before the message was handled, so the last of the twenty names is the
  // one stored.
  EXPECT_STREQ(reinterpret_cast<const char*>(stored.data() + 4), "N19");
  Mem::Instance()->Unsubscribe(&observer);
}

// A change written from inside an observer reaches every observer after the change
// being delivered, on the same thread.
TEST_F(DataOwner, AChangeWrittenInsideAnObserverFollowsOnTheMessageThread) {
  RecordingObserver first;
  RecordingObserver second;
  first.then = [](const std::string& change) {
    // The condition matters because the write of 60124 notifies this observer as well; without it
    // the callback would write again and again.
    if (change == "item 60125") (void)Mem::Instance()->WriteNVUserData(60124, Value(1).get(), false);
  };
  Mem::Instance()->Subscribe(&first);
  Mem::Instance()->Subscribe(&second);
  ASSERT_EQ(Store::Instance()->SetUserData(60125, Value(1).get()), 1);
  ASSERT_TRUE(Thread()->Flush());
  // The second observer subscribed after the first. Were the inner change delivered at once, it
  // would hear of 60124 before 60125, so equal lists show that the inner change waits its turn.
  const std::vector<std::string> expected{"item 60125", "item 60124"};
  EXPECT_EQ(first.Changes(), expected);
  EXPECT_EQ(second.Changes(), expected);
  const std::vector<std::thread::id> threads = second.Threads();
  ASSERT_EQ(threads.size(), 2u);
  EXPECT_EQ(threads[0], threads[1]);
  EXPECT_NE(threads[0], std::this_thread::get_id());
  EXPECT_EQ(Cached(60124), 1);  // the direct write reached the cache too
  Mem::Instance()->Unsubscribe(&first);
  Mem::Instance()->Unsubscribe(&second);
}

TEST_F(DataOwner, DirectArrayWritesUpdateTheSlots) {
  // A profile entry built by hand: number 2 in byte 0, the used mark in byte 1 and the name from
  // offset 28. It goes straight to the storage manager, and the store's slots must still learn of
  // it.
  std::vector<uint8_t> entry(288, 0);
  entry[0] = 2;
  entry[1] = 1;
  std::strcpy(reinterpret_cast<char*>(entry.data() + 28), "Direct");
  EXPECT_EQ(Mem::Instance()->WriteNVUserData(60032, entry.data(), 2, 1, 0, false), 1);
  EXPECT_EQ(Store::Instance()->CheckNameIsUnique("Direct", 60032), 2);
  // A range past the slots is ignored.
  Store::Instance()->CacheUserArrayData(60032, entry.data(), 288, 2, 2);
  // Two entries from 2 on would include entry 3, one past the last slot, and the buffer passed
  // holds a single entry of 288 bytes.
  EXPECT_EQ(Store::Instance()->CheckNameIsUnique("Direct", 60032), 2);
}

namespace {
// One row holds the settings, the surroundings and the four expected answers. In item 60240
// exportOn goes to byte 1, storage to bytes 8 to 11 and format to bytes 12 to 15; services is a
// bit mask.
struct PublishCase {
  const char* name;
  uint8_t exportOn;
  uint32_t storage;
  uint32_t format;
  bool usb;
  uint32_t services;
  bool pdf, xml, csv, txt;
};
}  // namespace

TEST_F(DataOwner, PublishFileSwitches) {
  // The format picks a single switch: 0 pdf, 1 xml, 2 csv, 3 txt. Storage 0 needs the stick and
  // storage 1 needs service bit 3, and neither falls back on the other, so a missing file share
  // gives false even with a stick plugged in.
  const PublishCase cases[] = {
      {"csv on usb", 1, 0, 2, true, 0, false, false, true, false},
      {"xml format, csv asked", 1, 0, 1, true, 0, false, true, false, false},
      {"txt", 1, 0, 3, true, 0, false, false, false, true},
      {"pdf", 1, 0, 0, true, 0, true, false, false, false},
      {"export off", 0, 0, 2, true, 0, false, false, false, false},
      {"no stick", 1, 0, 2, false, 0xFF, false, false, false, false},
      {"file share", 1, 1, 2, false, 1u << 3, false, false, true, false},
      {"file share missing", 1, 1, 2, true, 0, false, false, false, false},
      {"other storage", 1, 2, 2, true, 0xFF, false, false, false, false},
  };
  Store* store = Store::Instance();
  for (const PublishCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto value = Value(1, c.exportOn);
    // memcpy puts the number into the byte array in the machine's own byte order, so the store has
    // to read it the same way.
    std::memcpy(value->bytes + 8, &c.storage, 4);
    std::memcpy(value->bytes + 12, &c.format, 4);
    ASSERT_EQ(store->SetUserData(60240, value.get()), 1);
    m_standIns.usbAvailable.store(c.usb);
    m_standIns.services.store(c.services);
    EXPECT_EQ(store->isPublishPdfFileEnable(), c.pdf);
    EXPECT_EQ(store->isPublishXmlFileEnable(), c.xml);
    EXPECT_EQ(store->isPublishCsvFileEnable(), c.csv);
    EXPECT_EQ(store->isPublishTxtFileEnable(), c.txt);
  }
}

TEST_F(DataOwner, PublishPrinterAndTransferSwitches) {
  Store* store = Store::Instance();
  EXPECT_TRUE(store->isPublishPrinterEnable());
  // The settings stay as they were, so the printer no longer being listed is enough to turn the
  // answer to false.
  m_standIns.printerListed.store(false);
  EXPECT_FALSE(store->isPublishPrinterEnable());
  EXPECT_FALSE(store->isPublishDropToCursorEnable());  // transfer off by default
  // Each target needs its own service bit: target 0 bit 1, target 1 bit 2, target 2 bit 4. In the
  // fourth row target 1 meets the bit of target 0 and nothing is enabled, and target 3 enables
  // nothing even with the low eight bits set.
  struct {
    uint32_t target;
    uint32_t services;
    bool drop, host, qtv;
  } const cases[] = {{0, 1u << 1, true, false, false},
                     {1, 1u << 2, false, true, false},
                     {2, 1u << 4, false, false, true},
                     {1, 1u << 1, false, false, false},
                     {3, 0xFF, false, false, false}};
  for (const auto& c : cases) {
    auto value = Value(1);
    std::memcpy(value->bytes + 8, &c.target, 4);
    ASSERT_EQ(store->SetUserData(60241, value.get()), 1);
    m_standIns.services.store(c.services);
    EXPECT_EQ(store->isPublishDropToCursorEnable(), c.drop) << c.target;
    EXPECT_EQ(store->isPublishCmdHostEnable(), c.host) << c.target;
    EXPECT_EQ(store->isPublishQtvEnable(), c.qtv) << c.target;
  }
}

TEST_F(DataOwner, RunTimeValues) {
  Store* store = Store::Instance();
  CFG_HistoryFilter_ST filter;
  filter.kind = 2;
  filter.users = {"anna", "ben"};
  filter.first.date.year = 2024;
  store->UpdateHistoryFilterInfo(filter);
  // The caller's list is emptied after the update, so the two users found below show that the
  // store keeps a copy of its own.
  filter.users.clear();
  EXPECT_EQ(store->GetHistoryFilterInfo().users.size(), 2u);
  EXPECT_EQ(store->GetHistoryFilterInfo().first.date.year, 2024);
  store->SetLastErrorCode(static_cast<SYS_GeneralErrorCode_E>(5), 1, 2);
  uint32_t d1 = 0, d2 = 0;
  EXPECT_EQ(store->GetLastErrorCode(d1, d2), 5u);
  EXPECT_EQ(d1 + d2, 3u);
  store->ResetRecallValue();
  EXPECT_STREQ(store->GetRecallValue().unit, "g");
  EXPECT_NE(std::string(store->GetRecallValue().weight).find("0.00"), std::string::npos);
  EXPECT_FALSE(store->IsInterruptiveErrorOccured());
}

TEST_F(DataOwner, InterruptiveErrorsAreTheErrorHandlersCriticalOnes) {
  Store* store = Store::Instance();
  EXPECT_FALSE(store->IsInterruptiveErrorOccured());
  EXPECT_EQ(store->GetErrorCurrentEvent(static_cast<SYS_GeneralErrorCode_E>(105)), 0u);
  SYS_ErrorHandler_C::Instance()->HandleErrorCode(105, 1, 0);  // no link to the weighing bridge
  EXPECT_TRUE(store->IsInterruptiveErrorOccured());
  EXPECT_EQ(store->GetErrorCurrentEvent(static_cast<SYS_GeneralErrorCode_E>(105)), 1u);
  // Taking the error handler down is enough to turn the answer back to false, so it follows the
  // handler's state and not a flag that stays set in the store.
  SYS_ErrorHandler_C::Uninit();
  EXPECT_FALSE(store->IsInterruptiveErrorOccured());
}
