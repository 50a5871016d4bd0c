/*
 * Checks how the database manager creates, opens, closes and repairs its four SQLite files, mostly
 * through the DEV_NVMemoryStorage_I calls that read and write by ident. Each test starts storage
 * on a fresh sandbox, brings about a condition, and then looks at return codes, the posted
 * exception reports and the files themselves. Three parameterised suites cover damage found at
 * start, damage met by a running write, and writes that fail without damage. The line they draw is
 * that damage is reported and the file recreated, except for tdnr.db, which is kept, while any
 * other failure leaves the file alone and posts nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_DatabaseUtils.h"
#include "device/storage/DEV_NVMemoryStorage.h"

using namespace PlatformCore;
using namespace DatabaseTest;

namespace {

using Reports = std::vector<std::pair<unsigned, unsigned>>;

// SQLite reserves the prefix "sqlite_" for tables it makes itself, such as sqlite_sequence; they
// are dropped so that only the manager's own tables are compared. The sorted order of tables() is
// kept.
std::vector<std::string> userTables(const std::string& file) {
  std::vector<std::string> names;
  for (const std::string& name : Connection(file).tables())
    if (name.rfind("sqlite_", 0) != 0) names.push_back(name);
  return names;
}

// Seed 3 gives 3, 10, 17 and so on. Two different seeds differ in every byte, so an old value
// cannot pass for a new one.
std::array<uint8_t, 16> pattern(uint8_t seed) {
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
  return bytes;
}

// A log record with its header: type 1, 2024-01-02 03:04:05, then fill.
std::vector<uint8_t> logRecord(uint8_t fill) {
  std::vector<uint8_t> record(24, fill);
  // The year is stored low byte first, 0xE8 0x07 being 0x07E8 = 2024, and the day comes before the
  // month. The 13 bytes after the header keep the fill value.
  const uint8_t header[11] = {1, 0, 0, 0, 2, 1, 0xE8, 0x07, 3, 4, 5};
  std::memcpy(record.data(), header, sizeof header);
  return record;
}

// Looks the instance up on every call, so no reference is carried past TearDown, which releases
// the manager.
DEV_DatabaseManage_C& manager() { return *DEV_DatabaseManage_C::Instance(); }

}  // namespace

class DatabaseManage : public DatabaseFixture {};

TEST_F(DatabaseManage, InitialisationOnAnEmptyRootCreatesTheFourDatabasesWithTheirTables) {
  ASSERT_TRUE(startStorage());
  // The names must be listed in sorted order, because the vectors are compared element by element;
  // an extra table fails the test just as a missing one does.
  const std::vector<std::pair<const char*, std::vector<std::string>>> expected = {
      {kBalance,
       {"applicationbackup", "backweighingSample", "basicweighingSample", "checkweighingSample", "databaseversion",
        "densitySample", "differentialSample", "dynamicweighingSample", "formulationSample", "piececountingSample",
        "systemupgrade", "totalingSample", "user"}},
      {kTdnr, {"systemsetting", "type"}},
      {kHistory, {"activelog", "adjustmentlog", "errorlog", "loginfo", "routinetestlog", "servicelog", "softwarelog"}},
      {kJam, {"collection"}},
  };
  for (const auto& [file, tables] : expected) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(fileExists(file));
    EXPECT_EQ(userTables(path(file)), tables);
  }
  // One registration per table: 13 in balance.db, 2 in tdnr.db, 7 in history.db and 1 in jam.db.
  EXPECT_EQ(manager().GetRegistrationCount(), 23u);
  EXPECT_TRUE(takeExceptions().empty());
}

TEST_F(DatabaseManage, StorageIdsWithoutTable) {
  ASSERT_TRUE(startStorage());
  // An id without a table yields the text "nullptr", not an empty string, so a caller has to
  // compare with that text or ask DB_IsValidStorageId first.
  EXPECT_EQ(DEV_DatabaseUtils_C::GetTableNameByStorageId(23), "nullptr");
  EXPECT_EQ(DEV_DatabaseUtils_C::GetTableNameByStorageId(3), "activelog");
  EXPECT_FALSE(manager().DB_IsValidStorageId(23));
  EXPECT_EQ(manager().DB_EraseTableByStorageId(23), DB_ERR_NO_TABLE);
  EXPECT_EQ(manager().DB_DelTableByStorageId(23), DB_ERR_NO_TABLE);
  EXPECT_EQ(DEV_DatabaseUtils_C::GetTableLimitCount("user"), 1500);
}

// Damage found at start-up: the file is removed, created afresh with its tables, and
// reported; the other databases keep their data and every database opens.
struct StartupDamage {
  // Becomes the last part of the test's name, so it must be unique in the suite and made of
  // letters, digits or underscores.
  const char* name;
  std::function<void(const std::string&)> damage;
};
// GoogleTest finds this through the type's namespace and prints the name; otherwise it would dump
// the raw bytes of the struct.
void PrintTo(const StartupDamage& row, std::ostream* os) { *os << row.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one from the fixture.
class DatabaseStartupDamage : public DatabaseManage, public ::testing::WithParamInterface<StartupDamage> {};

TEST_P(DatabaseStartupDamage, DamagedHistoryIsRecreatedAndReported) {
  ASSERT_TRUE(startStorage());
  const auto value = pattern(3);
  ASSERT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(40001, value.data(), value.size()), NVMEM_OK);  // balance.db
  const auto record = logRecord(9);
  ASSERT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(50351, record.data(), 1, 1, record.size(), 1), NVMEM_OK);
  // Storage is down while the file is damaged, so the damage is met by the next start and not by
  // an open connection. The queue is emptied as well, so that the reports checked later come from
  // that start alone.
  stopStorage();
  (void)takeExceptions();

  GetParam().damage(path(kHistory));
  // Makes sure the damage really shows in SQLite's own check; otherwise the rest would be testing
  // a sound file.
  ASSERT_NE(Connection(path(kHistory)).integrity(), "ok");

  EXPECT_TRUE(startStorage());
  // The second number tells which database was hit: 1 balance, 2 tdnr, 3 history, 4 jam. Comparing
  // the whole list also rules out a second report.
  EXPECT_EQ(takeExceptions(), (Reports{{DB_EXCEPTION_DAMAGED, 3}}));
  ASSERT_TRUE(fileExists(kHistory));
  EXPECT_EQ(Connection(path(kHistory)).integrity(), "ok");
  EXPECT_EQ(userTables(path(kHistory)).size(), 7u);
  std::vector<uint8_t> back(record.size());
  // The table exists again but is empty: recreating the file gives up its records.
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(50351, back.data(), 1, 1, record.size()), DB_ERR_NO_ROW);
  // The new file takes records, and the other databases were not touched.
  EXPECT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(50351, record.data(), 1, 1, record.size(), 1), NVMEM_OK);
  std::array<uint8_t, 16> kept{};
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(40001, kept.data(), kept.size()), NVMEM_OK);
  EXPECT_EQ(kept, value);
  EXPECT_TRUE(manager().IsDatabaseOpen(DB_JAM));
}

// NotADatabase destroys the header too, so the file is no longer recognised as SQLite.
// DamagedPages overwrites bytes 4096 to 12095 and leaves the header, so the file still looks like
// a database and the damage shows only when its pages are read.
INSTANTIATE_TEST_SUITE_P(Kinds, DatabaseStartupDamage,
                         ::testing::Values(StartupDamage{"NotADatabase", [](const std::string& f) { writeGarbage(f); }},
                                           // The header stays intact; the pages behind it are overwritten.
                                           StartupDamage{"DamagedPages",
                                                         [](const std::string& f) { damageFile(f, 4096, 8000); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the other three files, a damaged tdnr.db is neither removed nor recreated, so the start
// returns false. That result does not mean storage is unusable: the remaining databases are open
// and must work.
TEST_F(DatabaseManage, DamagedTdnrIsKeptAndTheOtherDatabasesOpen) {
  writeGarbage(path(kTdnr));
  // Taken before the start, so that the comparison below proves the file was not changed by a
  // single byte.
  const std::string before = TestSupport::readWholeFile(path(kTdnr));

  EXPECT_FALSE(startStorage());
  EXPECT_EQ(takeExceptions(), (Reports{{DB_EXCEPTION_DAMAGED, 2}}));
  EXPECT_EQ(TestSupport::readWholeFile(path(kTdnr)), before);
  EXPECT_FALSE(manager().IsDatabaseOpen(DB_TDNR));

  // tdnr.db's tables answer "no registration"; the three others work.
  std::array<uint8_t, 16> buffer{};
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(303, buffer.data(), buffer.size()), DB_ERR_NO_ROW);
  for (uint16_t ident : {40001, 51701, 40119}) {  // balance, history, jam
    SCOPED_TRACE(ident);
    const auto value = pattern(static_cast<uint8_t>(ident));
    ASSERT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(ident, value.data(), value.size()), NVMEM_OK);
    std::array<uint8_t, 16> back{};
    ASSERT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(ident, back.data(), back.size()), NVMEM_OK);
    EXPECT_EQ(back, value);
  }
  const auto record = logRecord(1);
  EXPECT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(60356, record.data(), 1, 1, record.size(), 1), NVMEM_OK);
  // 23 registrations less the two tables of tdnr.db.
  EXPECT_EQ(manager().GetRegistrationCount(), 21u);
}

TEST_F(DatabaseManage, DatabaseThatCannotBeOpenedIsLeftAloneAndTheOthersOpen) {
  // Not damage: a folder where the file should be cannot be opened at all.
  std::filesystem::create_directories(path(kJam));
  EXPECT_FALSE(startStorage());
  // Only damage is reported; a failed open shows in the result of the start and in IsDatabaseOpen.
  // The folder must also survive, since removal is reserved for damaged files.
  EXPECT_TRUE(takeExceptions().empty());
  EXPECT_TRUE(std::filesystem::is_directory(path(kJam)));
  EXPECT_FALSE(manager().IsDatabaseOpen(DB_JAM));
  EXPECT_TRUE(manager().IsDatabaseOpen(DB_BALANCE));
  EXPECT_TRUE(manager().IsDatabaseOpen(DB_TDNR));
  EXPECT_TRUE(manager().IsDatabaseOpen(DB_HISTORY));
}

TEST_F(DatabaseManage, ClosedDatabaseAnswersNoRegistrationUntilOpenedAgain) {
  ASSERT_TRUE(startStorage());
  const auto record = logRecord(4);
  ASSERT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(50351, record.data(), 1, 1, record.size(), 1), NVMEM_OK);

  ASSERT_TRUE(DEV_NVMemoryStorage_I::CloseDataBase(kHistory));
  // Closing history.db takes its 7 tables out of the 23 registrations.
  EXPECT_EQ(manager().GetRegistrationCount(), 16u);
  std::vector<uint8_t> back(record.size());
  // A closed database gives the same code as a missing row, so the code alone does not tell a
  // caller which of the two it is.
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(50351, back.data(), 1, 1, record.size()), DB_ERR_NO_ROW);

  // The sandbox path of the file is accepted as well as the device path.
  ASSERT_TRUE(DEV_NVMemoryStorage_I::OpenDataBase(path(kHistory)));
  EXPECT_EQ(manager().GetRegistrationCount(), 23u);
  // The record written before the close is back, so closing and opening again touches the
  // registrations and not the data.
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(50351, back.data(), 1, 1, record.size()), NVMEM_OK);
  EXPECT_EQ(back, record);
}

TEST_F(DatabaseManage, OpenDatabaseOfAMissingFileCreatesNothing) {
  ASSERT_TRUE(startStorage());
  // The database is closed first, so the file is not deleted under an open connection.
  ASSERT_TRUE(manager().CloseDatabase(kJam));
  ASSERT_TRUE(manager().DeleteDatabase(path(kJam)));
  EXPECT_FALSE(fileExists(kJam));
  // OpenDatabase only opens what exists. Creating a missing file is left to the start of storage,
  // as the first test shows.
  EXPECT_FALSE(manager().OpenDatabase(kJam));
  EXPECT_FALSE(fileExists(kJam));
  EXPECT_FALSE(manager().DeleteDatabase(path(kJam)));
  EXPECT_FALSE(manager().OpenDatabase(path("/mnt/data/app-data/other.db")));
  EXPECT_FALSE(manager().CloseDatabase(""));
}

// A write that fails for any reason but damage returns its error and leaves the file
// and its data where they are; nothing is reported as damage.
struct WriteFailure {
  const char* name;
  // Must be the database that holds ident, because its file and its connection are the ones made
  // to fail.
  DB_Database_E database;
  uint16_t ident;
  // A full file system still takes an update of the same size in place.
  bool updateFails;
  // Only a lock held by another connection keeps readers out; they are told, not
  // given "no row".
  bool readFails;
  // Makes writes fail; returns what lifts the condition again.
  std::function<std::function<void()>(DatabaseFixture&, sqlite3* managerHandle, const std::string& file)> impose;
};
void PrintTo(const WriteFailure& row, std::ostream* os) { *os << row.name; }

class DatabaseWriteFailure : public DatabaseManage, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(DatabaseWriteFailure, ReturnsTheErrorAndKeepsTheFileAndItsData) {
  const WriteFailure& failure = GetParam();
  ASSERT_TRUE(startStorage());
  const auto value = pattern(11);
  ASSERT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(failure.ident, value.data(), value.size()), NVMEM_OK);
  const std::string file = manager().DatabasePath(failure.database);
  sqlite3* handle =
      manager().GetDbHandleByTableName(DEV_DatabaseUtils_C::GetTableNameByStorageId(
                                           DEV_NVMemoryStorage_I::PARAM_FindTableEntry(failure.ident)->storageId)
                                           .c_str());
  ASSERT_NE(handle, nullptr);

  // From here to lift() only EXPECT checks are used. They let the test run on after a failure,
  // whereas an ASSERT would return with the condition still in force.
  auto lift = failure.impose(*this, handle, file);
  const auto other = pattern(99);
  if (failure.updateFails) {
    EXPECT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(failure.ident, other.data(), other.size()), DB_ERR_WRITE);
  }
  // A value large enough to need new pages.
  std::vector<uint8_t> large(12000, 0x5A);
  // Ident 11110 has to lie in the same database as failure.ident, or the imposed condition would
  // not reach it. At 4096 bytes a page, 12000 bytes need about three new pages.
  EXPECT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(11110, large.data(), large.size()), DB_ERR_WRITE);
  std::array<uint8_t, 16> during{};
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(failure.ident, during.data(), during.size()),
            failure.readFails ? DB_ERR_READ : NVMEM_OK);
  lift();

  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_TRUE(manager().IsDatabaseOpen(failure.database));
  EXPECT_TRUE(takeExceptions().empty());
  std::array<uint8_t, 16> back{};
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(failure.ident, back.data(), back.size()), NVMEM_OK);
  if (failure.updateFails) {
    EXPECT_EQ(back, value);
  }
  // The failed write must leave nothing behind, not even part of the value.
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(11110, large.data(), large.size()), DB_ERR_NO_ROW);
  EXPECT_EQ(Connection(file).integrity(), "ok");
  // Once the condition is gone the same connection writes again.
  EXPECT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(failure.ident, other.data(), other.size()), NVMEM_OK);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DatabaseWriteFailure,
    ::testing::Values(
        // CI runs as root, so file modes do not make a file busy or read-only: a second
        // connection holds the lock, and pragmas of the manager's connection stand in
        // for a read-only and a full file system.
        WriteFailure{"Busy", DB_BALANCE, 40001, true, true,
                     [](DatabaseFixture&, sqlite3*, const std::string& file) -> std::function<void()> {
                       // Held by shared_ptr because std::function needs a callable that can be
                       // copied and Connection cannot be. The copy in the returned lambda keeps
                       // the connection, and with it the lock, alive until lift() runs.
                       auto other = std::make_shared<Connection>(file);
                       EXPECT_EQ(other->exec("BEGIN EXCLUSIVE"), SQLITE_OK);
                       return [other] { EXPECT_EQ(other->exec("ROLLBACK"), SQLITE_OK); };
                     }},
        WriteFailure{"ReadOnly", DB_BALANCE, 40001, true, false,
                     [](DatabaseFixture&, sqlite3* handle, const std::string&) -> std::function<void()> {
                       // query_only refuses changes on this connection but lets it read, hence
                       // readFails is false for this row.
                       EXPECT_EQ(sqlite3_exec(handle, "PRAGMA query_only = ON", nullptr, nullptr, nullptr), SQLITE_OK);
                       return [handle] { sqlite3_exec(handle, "PRAGMA query_only = OFF", nullptr, nullptr, nullptr); };
                     }},
        WriteFailure{"Full", DB_BALANCE, 40001, false, false,
                     [](DatabaseFixture&, sqlite3* handle, const std::string& file) -> std::function<void()> {
                       // Counted after the test has stored its first value, so the limit equals
                       // the present size: the file cannot grow, while an update that fits its
                       // page still works.
                       const int64_t pages = Connection(file).scalar("PRAGMA page_count");
                       const std::string limit = "PRAGMA max_page_count = " + std::to_string(pages);
                       EXPECT_EQ(sqlite3_exec(handle, limit.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
                       // The limit belongs to the connection, so it has to be raised again on the
                       // same handle.
                       return [handle] {
                         sqlite3_exec(handle, "PRAGMA max_page_count = 1073741823", nullptr, nullptr, nullptr);
                       };
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Damage that shows up while the program runs: the failing write returns its error,
// the database is closed, removed and created afresh with its tables, and reported.
struct RuntimeDamage {
  const char* name;
  const char* file;
  uint16_t ident;
  // Second number of the expected report, which tells the damaged database.
  unsigned subCode;
  // True where the damaged file must stay as it is instead of being recreated.
  bool kept;
};
void PrintTo(const RuntimeDamage& row, std::ostream* os) { *os << row.name; }

class DatabaseRuntimeDamage : public DatabaseManage, public ::testing::WithParamInterface<RuntimeDamage> {};

TEST_P(DatabaseRuntimeDamage, DamageFoundByAWriteIsHandledAsAtStartup) {
  const RuntimeDamage& row = GetParam();
  ASSERT_TRUE(startStorage());
  const auto value = pattern(21);
  ASSERT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(row.ident, value.data(), value.size()), NVMEM_OK);

  // The file is overwritten while the manager has it open, so the next write is the first to meet
  // the damage.
  writeGarbage(path(row.file));
  const std::string garbage = TestSupport::readWholeFile(path(row.file));
  const auto other = pattern(22);
  // The write that finds the damage still fails, even where the database is recreated at once. Its
  // value is not written again, so the caller has to repeat the write.
  EXPECT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(row.ident, other.data(), other.size()), DB_ERR_WRITE);
  EXPECT_EQ(takeExceptions(), (Reports{{DB_EXCEPTION_DAMAGED, row.subCode}}));

  // For a kept file the test ends here: the garbage must still be there byte for byte, and there
  // is no new database to try.
  if (row.kept) {
    EXPECT_EQ(TestSupport::readWholeFile(path(row.file)), garbage);
    return;
  }
  ASSERT_TRUE(fileExists(row.file));
  EXPECT_EQ(Connection(path(row.file)).integrity(), "ok");
  std::array<uint8_t, 16> back{};
  // Neither the value stored before the damage nor the one from the failed write is in the new
  // file.
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(row.ident, back.data(), back.size()), DB_ERR_NO_ROW);
  EXPECT_EQ(DEV_NVMemoryStorage_I::WriteNVUserData(row.ident, other.data(), other.size()), NVMEM_OK);
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVUserData(row.ident, back.data(), back.size()), NVMEM_OK);
  EXPECT_EQ(back, other);
}

// The idents match the files in each row, and tdnr.db is the only one expected to be kept.
INSTANTIATE_TEST_SUITE_P(Databases, DatabaseRuntimeDamage,
                         ::testing::Values(RuntimeDamage{"Balance", kBalance, 40001, 1, false},
                                           RuntimeDamage{"Tdnr", kTdnr, 303, 2, true},
                                           RuntimeDamage{"History", kHistory, 51701, 3, false},
                                           RuntimeDamage{"Jam", kJam, 40119, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });
