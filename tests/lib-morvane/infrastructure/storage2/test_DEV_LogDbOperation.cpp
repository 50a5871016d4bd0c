/*
 * Checks how log records are stored in and listed from the table "activelog" along two paths. The
 * database manager writes and reads raw records by sequence number, while the log operation object
 * lists, filters, appends and deletes them by time stamp. Both meet in the same rows, whose time
 * and type columns are taken from the 11-byte header when a raw record is written. Tests store
 * records through put, then look at them through either path or through a separate SQLite
 * connection. The storage must be started first, because the helpers use the manager's mutex,
 * connection and database path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_LogDbOperation.h"

using namespace PlatformCore;
using namespace DatabaseTest;

namespace {
// Storage id 3 is the table "activelog" of history.db.
constexpr NVMEM_tStorageId kActive = 3;

// Initialised by position as year, month, day, while the header in record stores day, month, year.
struct Stamp {
  uint16_t year;
  uint8_t month, day, hour, minute, second;
};

// Builds the header and leaves the rest at fill. Type and year go low byte first: type -2 becomes
// FE FF FF FF and 2024 becomes E8 07. size must be at least 11, or the header copy runs past the
// vector; the default of 20 leaves 9 fill bytes from index 11 on.
std::vector<uint8_t> record(int32_t type, Stamp t, uint8_t fill, size_t size = 20) {
  std::vector<uint8_t> r(size, fill);
  const uint32_t u = static_cast<uint32_t>(type);
  const uint8_t header[11] = {static_cast<uint8_t>(u),
                              static_cast<uint8_t>(u >> 8),
                              static_cast<uint8_t>(u >> 16),
                              static_cast<uint8_t>(u >> 24),
                              t.day,
                              t.month,
                              static_cast<uint8_t>(t.year),
                              static_cast<uint8_t>(t.year >> 8),
                              t.hour,
                              t.minute,
                              t.second};
  std::memcpy(r.data(), header, sizeof header);
  return r;
}
}  // namespace

class LogDbOperation : public DatabaseFixture {
 protected:
  // The base set-up must come first. A failed assertion here keeps the test body from running, so
  // the helpers below are not reached without a started storage.
  void SetUp() override {
    DatabaseFixture::SetUp();
    ASSERT_TRUE(startStorage());
  }
  DEV_DatabaseManage_C& db() { return *DEV_DatabaseManage_C::Instance(); }
  DEV_LogDbOperation_C lists() { return DEV_LogDbOperation_C(db().GetMutex(), db().GetConnection(DB_HISTORY)); }
  NVMEM_tError put(uint16_t seq, const std::vector<uint8_t>& r) {
    return db().WriteParameterArray(kActive, "", r.data(), static_cast<uint16_t>(r.size()), seq, 1);
  }
  // Opens a second connection to the same file, so the scalar queries see only what the storage
  // has committed.
  Connection history() { return Connection(db().DatabasePath(DB_HISTORY)); }
};

TEST_F(LogDbOperation, OneRecordPerWriteOnly) {
  const auto two = record(1, {2024, 3, 9, 14, 5, 0}, 0);
  // The buffer really holds two records of 20 bytes, so the refusal is due to the count of 2 and
  // not to missing data.
  std::vector<uint8_t> both(two);
  both.insert(both.end(), two.begin(), two.end());
  EXPECT_EQ(db().WriteParameterArray(kActive, "", both.data(), 20, 1, 2), DB_ERR_ARGUMENT);
  EXPECT_EQ(db().GetParameterStoredCount(kActive, ""), 0);
  EXPECT_FALSE(db().DB_IsIdentInDb(kActive, ""));
  // The header must be there for the time stamp and type.
  EXPECT_EQ(db().WriteParameterArray(kActive, "", two.data(), 10, 1, 1), DB_ERR_ARGUMENT);
}

// Month 3 and minute 5 must be padded to two digits, and the type must come back signed.
TEST_F(LogDbOperation, TimeTextAndTypeComeFromTheHeader) {
  ASSERT_EQ(put(7, record(-2, {2024, 3, 9, 14, 5, 0}, 0x11)), NVMEM_OK);
  Connection h(db().DatabasePath(DB_HISTORY));
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(h.get(), "select time, type from activelog where seq = 7", -1, &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "2024-03-09 14:05:00");
  EXPECT_EQ(sqlite3_column_int(statement, 1), -2);
  // SQLite does not fully close a connection that still has a live statement, so this comes before
  // h goes out of scope.
  sqlite3_finalize(statement);
}

TEST_F(LogDbOperation, WritingASequenceNumberAgainReplacesTheRecord) {
  ASSERT_EQ(put(7, record(1, {2023, 1, 1, 0, 0, 0}, 0xAA)), NVMEM_OK);
  // Type, time and length all differ from the first record, so a replacement that updated only
  // some columns would show.
  const auto second = record(5, {2024, 12, 31, 23, 59, 58}, 0xBB, 30);
  ASSERT_EQ(put(7, second), NVMEM_OK);
  EXPECT_EQ(db().GetParameterStoredCount(kActive, ""), 1);
  EXPECT_EQ(history().scalar("select type from activelog where seq = 7"), 5);
  EXPECT_EQ(history().scalar("select count(*) from activelog where time = '2024-12-31 23:59:58'"), 1);
  std::vector<uint8_t> back(30);
  EXPECT_EQ(db().ReadParameterArray(kActive, "", back.data(), 30, 7, 1), NVMEM_OK);
  EXPECT_EQ(back, second);
}

TEST_F(LogDbOperation, ActualReadCopiesOnlyThePresentRecordsOfTheRightSize) {
  const auto two = record(1, {2024, 1, 2, 0, 0, 0}, 2);
  const auto four = record(1, {2024, 1, 4, 0, 0, 0}, 4);
  ASSERT_EQ(put(2, two), NVMEM_OK);
  ASSERT_EQ(put(4, four), NVMEM_OK);
  ASSERT_EQ(put(5, record(1, {2024, 1, 5, 0, 0, 0}, 5, 12)), NVMEM_OK);  // another size
  std::vector<uint8_t> back(5 * 20, 0);
  uint16_t readCount = 0;
  // Of sequence numbers 1 to 5, 1 and 3 are missing and 5 has 12 bytes instead of 20. The two hits
  // are packed without gaps: number 4 lands at offset 20, not at 60.
  EXPECT_EQ(db().ReadParameterArray(kActive, "", back.data(), 20, 1, 5, readCount), NVMEM_OK);
  EXPECT_EQ(readCount, 2);
  EXPECT_TRUE(std::equal(two.begin(), two.end(), back.begin()));
  EXPECT_TRUE(std::equal(four.begin(), four.end(), back.begin() + 20));

  // The range 8 to 9 is empty, and the count left at 2 by the previous call must be reset to 0.
  EXPECT_EQ(db().ReadParameterArray(kActive, "", back.data(), 20, 8, 2, readCount), DB_ERR_NO_ROW);
  EXPECT_EQ(readCount, 0);
}

// Without a readCount argument a size mismatch is no reason to skip: index 11 is the last stored
// byte, and 12 to 39 must be zeroed over the 0xCC.
TEST_F(LogDbOperation, ShorterStoredRecordIsFilledUpWithZeros) {
  ASSERT_EQ(put(1, record(1, {2024, 1, 1, 0, 0, 0}, 0x33, 12)), NVMEM_OK);
  std::vector<uint8_t> back(40, 0xCC);
  EXPECT_EQ(db().ReadParameterArray(kActive, "", back.data(), 40, 1, 1), NVMEM_OK);
  EXPECT_EQ(back[11], 0x33);
  EXPECT_EQ(back[12], 0);
  EXPECT_EQ(back[39], 0);
}

TEST_F(LogDbOperation, ListsAreNewestFirstByTimeStampAndDeletionTakesTheOldest) {
  // Sequence order differs from time order on purpose.
  ASSERT_EQ(put(1, record(1, {2024, 5, 1, 8, 0, 0}, 1)), NVMEM_OK);
  ASSERT_EQ(put(2, record(2, {2023, 5, 1, 8, 0, 0}, 2)), NVMEM_OK);
  ASSERT_EQ(put(3, record(1, {2025, 1, 1, 9, 30, 15}, 3)), NVMEM_OK);
  auto ops = lists();

  std::vector<DB_LogInfo_ST> list;
  // The third argument is a position counted from 1 in the newest-first order, the fourth the
  // maximum number of rows. Position 2 with one row therefore gives sequence number 1 further
  // down, and position 0 is refused.
  ASSERT_EQ(ops.ReadLogInfoList(kActive, list, 1, 10), NVMEM_OK);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].seq, 3u);
  EXPECT_EQ(list[1].seq, 1u);
  EXPECT_EQ(list[2].seq, 2u);
  EXPECT_EQ(list[0].year, 2025);
  EXPECT_EQ(list[0].month, 1);
  EXPECT_EQ(list[0].day, 1);
  EXPECT_EQ(list[0].hour, 9);
  EXPECT_EQ(list[0].minute, 30);
  EXPECT_EQ(list[0].second, 15);
  // value keeps the whole record including its header, so the first fill byte is at index 11.
  EXPECT_EQ(list[0].value[11], 3);

  list.clear();
  ASSERT_EQ(ops.ReadLogInfoList(kActive, list, 2, 1), NVMEM_OK);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].seq, 1u);

  list.clear();
  ASSERT_EQ(ops.GetLogInfoFilterByType(kActive, list, 1, 10, 1), NVMEM_OK);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].seq, 3u);
  EXPECT_EQ(list[1].seq, 1u);

  // Removes the two oldest, the records of 2023 and 2024. That also takes the only record of type
  // 2, which is why the later filter on type 2 finds no row.
  ASSERT_EQ(ops.DelLogInfoList(kActive, 0, 2), NVMEM_OK);
  EXPECT_EQ(history().scalar("select seq from activelog"), 3);
  EXPECT_EQ(history().scalar("select count(*) from activelog"), 1);

  list.clear();
  EXPECT_EQ(ops.GetLogInfoFilterByType(kActive, list, 1, 10, 2), DB_ERR_NO_ROW);
  EXPECT_EQ(ops.ReadLogInfoList(kActive, list, 0, 10), DB_ERR_ARGUMENT);
  EXPECT_EQ(ops.ReadLogInfoList(kActive, list, 1, 0), DB_ERR_ARGUMENT);
  EXPECT_EQ(ops.ReadLogInfoList(9, list, 1, 10), DB_ERR_ARGUMENT);  // not a log table
  EXPECT_EQ(ops.DelLogInfoList(kActive, 0, 0), DB_ERR_ARGUMENT);
}

TEST_F(LogDbOperation, WriteLogInfoAppendsWithTheNextSequenceNumber) {
  ASSERT_EQ(put(10, record(1, {2024, 1, 1, 0, 0, 0}, 1)), NVMEM_OK);
  DB_LogInfo_ST info{};
  info.type = 4;
  info.year = 2024;
  info.month = 6;
  info.day = 7;
  info.hour = 8;
  info.minute = 9;
  info.second = 10;
  // The value has no valid header here: its first bytes are 0x42 too. Time and type must therefore
  // come from the fields of info, unlike in a raw write.
  std::memset(info.value, 0x42, 100);
  auto ops = lists();
  ASSERT_EQ(ops.WriteLogInfo(kActive, info, 100), NVMEM_OK);
  EXPECT_EQ(history().scalar("select max(seq) from activelog"), 11);
  EXPECT_EQ(history().scalar("select count(*) from activelog where time = '2024-06-07 08:09:10' and type = 4 and "
                             "length(value) = 100"),
            1);
  // One byte more than the value field can hold must be refused.
  EXPECT_EQ(ops.WriteLogInfo(kActive, info, DB_LOG_VALUE_SIZE + 1), DB_ERR_ARGUMENT);
  EXPECT_EQ(ops.WriteLogInfo(9, info, 100), DB_ERR_ARGUMENT);
}

// Rows of a log table are addressed by sequence number, so access by key alone is refused, as is
// deletion of a range. Null buffers get an error code of their own.
TEST_F(LogDbOperation, NotKeyValueOperations) {
  std::vector<uint8_t> buffer(20);
  EXPECT_EQ(db().ReadParameter(kActive, "", buffer.data(), 20), DB_ERR_UNSUPPORTED);
  EXPECT_EQ(db().WriteParameter(kActive, "", buffer.data(), 20), DB_ERR_UNSUPPORTED);
  EXPECT_EQ(db().DelParameter(kActive, ""), DB_ERR_UNSUPPORTED);
  EXPECT_EQ(db().DelParameterArray(kActive, "", 1, 1), DB_ERR_UNSUPPORTED);
  EXPECT_EQ(db().ReadParameterArray(kActive, "", nullptr, 20, 1, 1), DB_ERR_NULL);
  EXPECT_EQ(db().WriteParameterArray(kActive, "", nullptr, 20, 1, 1), DB_ERR_NULL);
}
