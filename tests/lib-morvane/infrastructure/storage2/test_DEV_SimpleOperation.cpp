#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_SimpleOperation.h"

using namespace PlatformCore;
using namespace DatabaseTest;

namespace {
// Storage id 9 is the table "user" of balance.db.
constexpr NVMEM_tStorageId kUser = 9;

std::vector<uint8_t> bytes(size_t n, uint8_t seed) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i);
  return v;
}
}  // namespace

class SimpleOperation : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    ASSERT_TRUE(startStorage());
  }
  DEV_DatabaseManage_C& db() { return *DEV_DatabaseManage_C::Instance(); }
  int64_t rows(const std::string& where) {
    return Connection(db().DatabasePath(DB_BALANCE)).scalar("select count(*) from user " + where);
  }
};

TEST_F(SimpleOperation, ReadsBackWhatWasWrittenOnlyWithItsOwnSize) {
  const auto value = bytes(18, 1);
  ASSERT_EQ(db().WriteParameter(kUser, "XP0301", value.data(), 18), NVMEM_OK);
  std::vector<uint8_t> back(18);
  EXPECT_EQ(db().ReadParameter(kUser, "XP0301", back.data(), 18), NVMEM_OK);
  EXPECT_EQ(back, value);
  EXPECT_EQ(db().ReadParameter(kUser, "XP0301", back.data(), 17), DB_ERR_SIZE);
  EXPECT_EQ(db().ReadParameter(kUser, "XP0399", back.data(), 18), DB_ERR_NO_ROW);

  const auto second = bytes(18, 50);
  ASSERT_EQ(db().WriteParameter(kUser, "XP0301", second.data(), 18), NVMEM_OK);
  EXPECT_EQ(rows("where key = 'XP0301'"), 1);
  EXPECT_EQ(db().ReadParameter(kUser, "XP0301", back.data(), 18), NVMEM_OK);
  EXPECT_EQ(back, second);
}

TEST_F(SimpleOperation, ArrayRowsAreWrittenUpdatedCountedAndDeletedByIndex) {
  const auto source = bytes(6, 10);
  ASSERT_EQ(db().WriteParameterArray(kUser, "ARR", source.data(), 2, 1, 3), NVMEM_OK);
  EXPECT_EQ(rows("where key = 'ARR' and seq in (1, 2, 3)"), 3);

  const std::array<uint8_t, 2> changed{0xEE, 0xFF};
  ASSERT_EQ(db().WriteParameterArray(kUser, "ARR", changed.data(), 2, 2, 1), NVMEM_OK);
  std::vector<uint8_t> back(6);
  ASSERT_EQ(db().ReadParameterArray(kUser, "ARR", back.data(), 2, 1, 3), NVMEM_OK);
  EXPECT_EQ(back, (std::vector<uint8_t>{10, 11, 0xEE, 0xFF, 14, 15}));

  EXPECT_EQ(db().GetParameterStoredCount(kUser, "ARR"), 3);
  EXPECT_TRUE(db().DB_IsIdentInDb(kUser, "ARR"));
  // A missing element is reported; the present ones are still copied.
  std::vector<uint8_t> wider(8, 0x77);
  EXPECT_EQ(db().ReadParameterArray(kUser, "ARR", wider.data(), 2, 1, 4), DB_ERR_NO_ROW);
  EXPECT_EQ(wider, (std::vector<uint8_t>{10, 11, 0xEE, 0xFF, 14, 15, 0x77, 0x77}));

  EXPECT_EQ(db().DelParameterArray(kUser, "ARR", 1, 3), NVMEM_OK);
  EXPECT_EQ(db().GetParameterStoredCount(kUser, "ARR"), 0);
  EXPECT_FALSE(db().DB_IsIdentInDb(kUser, "ARR"));
}

TEST_F(SimpleOperation, PlainWriteOfAnArrayKeyRewritesEveryRow) {
  const auto source = bytes(6, 10);
  ASSERT_EQ(db().WriteParameterArray(kUser, "ARR", source.data(), 2, 1, 3), NVMEM_OK);
  const auto plain = bytes(4, 90);
  ASSERT_EQ(db().WriteParameter(kUser, "ARR", plain.data(), 4), NVMEM_OK);
  EXPECT_EQ(rows("where key = 'ARR' and size = 4"), 3);
  std::vector<uint8_t> back(4);
  EXPECT_EQ(db().ReadParameter(kUser, "ARR", back.data(), 4), NVMEM_OK);
  EXPECT_EQ(back, plain);
}

TEST_F(SimpleOperation, TableOperations) {
  const auto value = bytes(4, 1);
  ASSERT_EQ(db().WriteParameter(kUser, "A", value.data(), 4), NVMEM_OK);
  ASSERT_EQ(db().WriteParameter(kUser, "B", value.data(), 4), NVMEM_OK);
  DEV_SimpleOperation_C operation(db().GetMutex(), db().GetConnection(DB_BALANCE));
  EXPECT_TRUE(operation.CreateTable("user"));  // exists already: the rows stay
  EXPECT_EQ(rows(""), 2);
  EXPECT_TRUE(db().DB_EmptyTableByName("user"));
  EXPECT_EQ(rows(""), 0);
  EXPECT_EQ(db().DB_EraseTableByStorageId(kUser), NVMEM_OK);

  uint16_t readCount = 7;
  std::vector<uint8_t> back(4);
  EXPECT_EQ(db().ReadParameterArray(kUser, "A", back.data(), 4, 1, 1, readCount), DB_ERR_UNSUPPORTED);
  EXPECT_EQ(readCount, 0);

  // Dropped, the table answers with errors until it is created again.
  EXPECT_EQ(db().DB_DelTableByStorageId(kUser), NVMEM_OK);
  EXPECT_EQ(db().ReadParameter(kUser, "A", back.data(), 4), DB_ERR_READ);
  EXPECT_EQ(db().DB_EraseTableByStorageId(kUser), DB_ERR_TABLE);
  EXPECT_FALSE(operation.DeleteTable("user"));
  EXPECT_TRUE(operation.CreateTable("user"));
  EXPECT_EQ(db().WriteParameter(kUser, "A", value.data(), 4), NVMEM_OK);
}

TEST_F(SimpleOperation, MissingArgumentsAndCounts) {
  std::array<uint8_t, 4> buffer{};
  EXPECT_EQ(db().ReadParameter(kUser, nullptr, buffer.data(), 4), DB_ERR_NULL);
  EXPECT_EQ(db().ReadParameter(kUser, "A", nullptr, 4), DB_ERR_NULL);
  EXPECT_EQ(db().WriteParameter(kUser, nullptr, buffer.data(), 4), DB_ERR_NULL);
  EXPECT_EQ(db().WriteParameter(kUser, "A", nullptr, 4), DB_ERR_NULL);
  EXPECT_EQ(db().ReadParameterArray(kUser, "A", buffer.data(), 4, 1, 0), DB_ERR_ARGUMENT);
  EXPECT_EQ(db().WriteParameterArray(kUser, "A", buffer.data(), 4, 1, 0), DB_ERR_ARGUMENT);
  EXPECT_EQ(db().DelParameter(kUser, nullptr), DB_ERR_NULL);
  EXPECT_EQ(db().DelParameterArray(kUser, "A", 1, 0), DB_ERR_ARGUMENT);
  EXPECT_FALSE(db().DB_IsIdentInDb(kUser, nullptr));
}

// Keys and values travel as bound parameters, and only the built-in table names are
// put into statements: text that looks like SQL is just a key.
TEST_F(SimpleOperation, KeysThatLookLikeSqlAreOrdinaryKeys) {
  const char* keys[] = {"it's", "x' or '1'='1", "a'); drop table user; --", "\"quoted\""};
  uint8_t n = 0;
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    const auto value = bytes(8, static_cast<uint8_t>(++n * 16));
    ASSERT_EQ(db().WriteParameter(kUser, key, value.data(), 8), NVMEM_OK);
    std::vector<uint8_t> back(8);
    ASSERT_EQ(db().ReadParameter(kUser, key, back.data(), 8), NVMEM_OK);
    EXPECT_EQ(back, value);
  }
  EXPECT_EQ(rows(""), 4);
  std::vector<uint8_t> back(8);
  EXPECT_EQ(db().ReadParameter(kUser, "x", back.data(), 8), DB_ERR_NO_ROW);
  EXPECT_EQ(db().DelParameter(kUser, "x' or '1'='1"), NVMEM_OK);
  EXPECT_EQ(rows(""), 3);

  DEV_SimpleOperation_C operation(db().GetMutex(), db().GetConnection(DB_BALANCE));
  EXPECT_FALSE(operation.CreateTable("evil (a); drop table user; --"));
  EXPECT_FALSE(operation.EmptyTable("user where 1=1"));
  EXPECT_EQ(operation.WriteParameter("", "A", back.data(), 8), DB_ERR_ARGUMENT);
  EXPECT_EQ(operation.ReadParameter("nosuchtable", "A", back.data(), 8), DB_ERR_ARGUMENT);
  EXPECT_EQ(rows(""), 3);
}

TEST_F(SimpleOperation, StoredValueShorterThanItsSizeFieldIsNotOverRead) {
  // A row whose size column claims more than its blob holds (written behind our back).
  Connection(db().DatabasePath(DB_BALANCE)).exec("insert into user(key,size,seq,value) values('S', 64, 0, x'0102')");
  std::vector<uint8_t> back(64, 0xCC);
  ASSERT_EQ(db().ReadParameter(kUser, "S", back.data(), 64), NVMEM_OK);
  EXPECT_EQ(back[0], 1);
  EXPECT_EQ(back[1], 2);
  EXPECT_EQ(back[2], 0);
  EXPECT_EQ(back[63], 0);
}
