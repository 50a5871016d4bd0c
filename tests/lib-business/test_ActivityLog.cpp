/*
 * Changes to stored settings, made through the data owner, must turn into activity records in the
 * history, and the tests read these back by type, action, key, user name and old and new value. A
 * change first becomes a pending entry and is stored when the executor's queue is worked off.
 * Tests that expect one record per change therefore flush between the changes, and reading the
 * records flushes once more. The entries are raw byte arrays, so the tests set names and flags at
 * fixed offsets.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HistoryFixture.h"
#include "Hold.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"

using namespace BalanceBusiness;
using namespace BusinessTest;
using Store = UTL_DataOwner_C;

namespace {

class ActivityLog : public HistoryFixture {
 protected:
  // The activity records stored so far, oldest first.
  std::vector<CFG_Activitylog_ST> Stored() {
    // Records are stored by queued work, so the queue has to be emptied before the history is
    // read.
    EXPECT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
    std::vector<CFG_HistoryUnions_U> all;
    EXPECT_EQ(History()->LoadAllHistoryList(all, 4), 1);
    std::vector<CFG_Activitylog_ST> records;
    // The history gives the newest record first, hence the reverse walk. List 4 holds activity
    // records, which makes activity the union member to read.
    for (auto r = all.rbegin(); r != all.rend(); ++r) records.push_back(r->activity);
    return records;
  }
  std::vector<std::pair<uint32_t, uint32_t>> TypesAndActions() {
    std::vector<std::pair<uint32_t, uint32_t>> result;
    for (const auto& r : Stored()) result.emplace_back(r.type, r.action);
    return result;
  }
};

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// Builds a zeroed entry marked as in use. The name's place depends on the array: offset 28 for
// profiles, 4 for test weights. At most 88 characters are copied, so the zero byte after them ends
// even a name of full length.
std::unique_ptr<BALArrayTypes> Entry(const char* name, size_t nameAt, uint8_t inUse = 1) {
  auto entry = std::make_unique<BALArrayTypes>();
  std::memset(entry->bytes, 0, sizeof entry->bytes);
  entry->bytes[1] = inUse;
  entry->bytes[2] = 1;
  std::strncpy(reinterpret_cast<char*>(entry->bytes + nameAt), name, 88);
  return entry;
}

TEST_F(ActivityLog, ProfileInUseGivesAddedDeletedChanged) {
  ASSERT_EQ(Store::Instance()->AddArrayUserData(Store::kProfiles, Entry("P", 28).get()), 1);
  // Despite its name the call serves as a lookup: for a name already stored it gives the slot that
  // holds it. The check against the slot count makes sure that the name was found before the slot
  // is used.
  const uint16_t slot = Store::Instance()->CheckNameIsUnique("P", Store::kProfiles);
  ASSERT_LT(slot, Store::kProfileSlots);
  // The add has to be stored before the change is made, so that the two do not meet as pending
  // entries.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  ASSERT_EQ(Store::Instance()->UpdateArrayUserData(Store::kProfiles, slot, Entry("Q", 28).get()), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  ASSERT_EQ(Store::Instance()->DelArrayUserData(Store::kProfiles, slot), 1);
  // For profiles, type 0, action 0 is added, 3 is changed and 1 is deleted.
  EXPECT_EQ(TypesAndActions(), (Pairs{{0, 0}, {0, 3}, {0, 1}}));
  // The unary plus passes the promoted value instead of a reference to the record's field.
  EXPECT_EQ(+Stored()[0].key, slot);
}

TEST_F(ActivityLog, TestWeightGivesAddedRemovedChanged) {
  ASSERT_EQ(Store::Instance()->AddArrayUserData(Store::kTestWeights, Entry("W1", 4).get()), 1);
  const uint16_t slot = Store::Instance()->CheckNameIsUnique("W1", Store::kTestWeights);
  ASSERT_LT(slot, Store::kTestWeightSlots);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  ASSERT_EQ(Store::Instance()->DelArrayUserData(Store::kTestWeights, slot), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  ASSERT_EQ(Store::Instance()->AddArrayUserData(Store::kTestWeights, Entry("W2", 4).get()), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  auto changed = Entry("W2", 4);
  // Only a byte outside the name differs, so the entry is found under the same name and still
  // logged as changed.
  changed->bytes[200] = 7;
  ASSERT_EQ(Store::Instance()->UpdateArrayUserData(
                Store::kTestWeights, Store::Instance()->CheckNameIsUnique("W2", Store::kTestWeights), changed.get()),
            1);
  // Test weights, type 1, use 2 for added and 4 for removed where profiles use 0 and 1; 3 means
  // changed for both.
  EXPECT_EQ(TypesAndActions(), (Pairs{{1, 2}, {1, 4}, {1, 2}, {1, 3}}));
}

class Users : public ActivityLog {
 protected:
  CFG_UserList_ST Read() {
    CFG_UserList_ST list{};
    (void)Store::Instance()->GetUserDataAs(60222, list);  // the defaults on a fresh storage
    // A list without the right check value would not be a usable starting point for the edits that
    // follow.
    EXPECT_EQ(list.check, SYS_MemStorageMngr_C::kUserListCheck);
    return list;
  }
  // Writes the whole list and flushes, so two calls in a row give two separate records.
  void Write(const CFG_UserList_ST& list) {
    ASSERT_TRUE(Store::Instance()->SetUserDataAs(60222, list));
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  static void Name(CFG_UserList_ST& list, int user, const char* name) {
    // All 89 bytes are cleared first, so that a shorter name leaves no tail of a longer one and
    // byte 88 stays zero as the end of the text.
    std::memset(list.users[user] + 2, 0, 89);
    std::strncpy(reinterpret_cast<char*>(list.users[user] + 2), name, 88);
  }
};

TEST_F(Users, AddedRemovedRenamed) {
  CFG_UserList_ST list = Read();
  // Byte 0 of a user is the in-use flag: going from 0 to 1 logs an added user, going back to 0 a
  // removed one.
  list.users[1][0] = 1;
  Name(list, 1, "Bob");
  Write(list);
  Name(list, 1, "Robert");
  Write(list);
  list.users[1][0] = 0;
  Name(list, 1, "");
  Write(list);
  const auto records = Stored();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(TypesAndActions(), (Pairs{{13, 2}, {13, 3}, {13, 4}}));
  EXPECT_EQ(+records[1].key, 1);
}

TEST_F(Users, APasswordChangeLogsTypeNineWithoutThePassword) {
  CFG_UserList_ST list = Read();
  list.users[1][0] = 1;
  Name(list, 1, "Bob");
  // Bytes 269 to 329, 61 in all, hold the password. Here it is set together with the new user, so
  // the first write gives just one record, of type 13.
  std::memset(list.users[1] + 269, 'a', 61);
  Write(list);
  std::memset(list.users[1] + 269, 'b', 61);
  Write(list);
  const auto records = Stored();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(+records[0].type, 13u);
  EXPECT_EQ(+records[1].type, 9u);
  EXPECT_EQ(+records[1].action, 3u);
  EXPECT_EQ(+records[1].key, 1);
  for (const auto& r : records)
    for (size_t at = 269; at <= 329; ++at) {
      ASSERT_EQ(r.oldValue[at], 0) << at;
      ASSERT_EQ(r.newValue[at], 0) << at;
    }
  // The name stays in the record, so it still tells whose password was changed.
  EXPECT_STREQ(reinterpret_cast<const char*>(records[1].newValue + 2), "Bob");
}

TEST_F(ActivityLog, UserManagementSwitchesTheCurrentUser) {
  BALTypes value{};
  uint32_t len = 0;
  (void)Store::Instance()->GetUserData(60027, value, len);
  // Byte 13 switches user management on and off.
  value.bytes[13] = 1;
  ASSERT_EQ(Store::Instance()->SetUserData(60027, &value), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  EXPECT_EQ(SYS_CurrentUser_C::GetCurrentUserName(), "Administrator");
  value.bytes[13] = 0;
  ASSERT_EQ(Store::Instance()->SetUserData(60027, &value), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  EXPECT_EQ(SYS_CurrentUser_C::GetCurrentUserName(), "");
  const auto records = Stored();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(+records[0].type, 12u);
  EXPECT_EQ(+records[0].action, 0u);
  // A record carries the user from before the switch: nobody, shown as ---, when management is
  // turned on, and Administrator when it is turned off.
  EXPECT_STREQ(records[0].userName, "---");
  EXPECT_EQ(+records[1].action, 1u);
  EXPECT_STREQ(records[1].userName, "Administrator");
}

TEST_F(ActivityLog, AnUnchangedPendingEntryStoresNothing) {
  BALTypes value{};
  uint32_t len = 0;
  (void)Store::Instance()->GetUserData(61113, value, len);
  {
    // While the hold lasts the change stays pending, so the second write meets the entry of the
    // first.
    Hold hold(m_standIns);
    const uint8_t before = value.bytes[0];
    value.bytes[0] = static_cast<uint8_t>(before + 1);
    ASSERT_EQ(Store::Instance()->SetUserData(61113, &value), 1);
    // Putting the old value back leaves a pending entry whose old and new values are equal. It is
    // still found in the cache, but working off the queue must drop it without storing it.
    value.bytes[0] = before;
    ASSERT_EQ(Store::Instance()->SetUserData(61113, &value), 1);
    CFG_Activitylog_ST pending{};
    EXPECT_TRUE(History()->FindCachedActivityLogs(18, 0, pending));
  }
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(History()->GetCachedActivityLogCount(), 0u);
  m_standIns.runningType.store(-1);

  // A real change to the same parameter must be logged afterwards, which shows that the empty
  // history above was not due to logging being off for it.
  value.bytes[0] ^= 1;
  ASSERT_EQ(Store::Instance()->SetUserData(61113, &value), 1);
  EXPECT_EQ(TypesAndActions(), (Pairs{{18, 3}}));
}

TEST_F(ActivityLog, DateAndTimeFormatChangesOnlyAreLogged) {
  BALTypes value{};
  uint32_t len = 0;
  (void)Store::Instance()->GetUserData(60023, value, len);
  value.bytes[12] ^= 1;  // the language: not logged here
  ASSERT_EQ(Store::Instance()->SetUserData(60023, &value), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  EXPECT_TRUE(Stored().empty());
  // The time format is a 16-bit value with its low byte first, at bytes 4 and 5 of the setting.
  const uint16_t oldTime = static_cast<uint16_t>(value.bytes[4] | value.bytes[5] << 8);
  value.bytes[4] ^= 2;
  ASSERT_EQ(Store::Instance()->SetUserData(60023, &value), 1);
  const auto records = Stored();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(+records[0].type, 27u);
  EXPECT_EQ(+records[0].action, 3u);
  // In the record the time format sits at offsets 2 and 3. Only bit 1 of the low byte was flipped,
  // so comparing the low byte is enough for the new value.
  EXPECT_EQ(records[0].oldValue[2] | records[0].oldValue[3] << 8, oldTime);  // record bytes 110/111
  EXPECT_EQ(records[0].newValue[2], value.bytes[4]);
}

}  // namespace
