// The history part of the repair data: the checksum over whole blocks, the backup named
// after its copy's content (also while a writer stores histories), the restore that
// takes a checked copy or leaves the database as it was, and what a backup folder's
// name tells about the balance.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "BackupRestoreFixture.h"
#include "common/UTL_Crc.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"

namespace BusinessTest {
namespace {
using namespace BalanceBusiness;
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
namespace fs = std::filesystem;
using Info = CFG_ImportExportSettingsFileInfo_ST;

constexpr auto kStick = CFG_STORAGE_USB;

std::vector<bool> Flags(const Info& info) {
  return {
      info.isSameBalance,          info.isSameSoftwareVersion, info.hasBalanceSettings, info.hasUserManagementSettings,
      info.hasApplicationSettings, info.hasQualitySettings,    info.isSuited,           info.isReadable};
}

size_t Count(const std::string& text, const std::string& word) {
  size_t count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++count;
  return count;
}

class BackupRestore : public BackupRestoreFixture {
 protected:
  // Backs the sandbox's history up into a new backup folder; the copy's name.
  std::string BackUp(const std::string& folder) {
    EXPECT_FALSE(BR::backupRepairData(kStick, Backup(folder)));
    const std::vector<std::string> files = Files(Backup(folder));
    EXPECT_EQ(files.size(), 1u) << folder;
    return files.empty() ? std::string() : files.front();
  }
};

TEST_F(BackupRestore, TheChecksumTakesOnlyWholeBlocks) {
  EXPECT_EQ(Utilities::UTL_CRC_Calculate("123456789", 0, 9, &Utilities::UTL_CRC_32_IEEE802_3_CFG), 0x340BC6D9u);
  std::string block;
  while (block.size() < 512) block += "123456789";
  block.resize(512);
  struct Row {
    const char* what;
    std::string content;
    std::string checksum;
  };
  char expected[16];
  std::snprintf(expected, sizeof expected, "%08X", static_cast<unsigned>(Crc(block)));
  const Row rows[] = {
      {"empty", "", "FFFFFFFF"},
      {"the nine digits, a short block", "123456789", "FFFFFFFF"},
      {"511 bytes", std::string(511, 'x'), "FFFFFFFF"},
      {"one block", block, expected},
      {"one block and a tail", block + std::string(100, 'y'), expected},
      {"two blocks", block + block, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    WriteText(Backup("f.db"), row.content);
    std::string checksum = "unchanged";
    ASSERT_TRUE(BR::calculateRestoreFileChecksum(Backups() + "/", "f.db", checksum));
    char reference[16];
    std::snprintf(reference, sizeof reference, "%08X", static_cast<unsigned>(Crc(row.content)));
    EXPECT_EQ(checksum, row.checksum.empty() ? std::string(reference) : row.checksum);
  }
  std::string missing;
  ASSERT_TRUE(BR::calculateRestoreFileChecksum(Backups() + "/", "missing.db", missing));
  EXPECT_EQ(missing, "FFFFFFFF");
  std::string live;
  ASSERT_TRUE(BR::calculateChecksum(live));
  EXPECT_EQ(live, CopyName(Read(Live())).substr(8, 8));
}

TEST_F(BackupRestore, ABackupCopiesTheHistoryUnderItsOwnChecksum) {
  for (uint32_t n = 1; n <= 20; ++n) ASSERT_EQ(StoreError(n), 1);
  Flush();
  const std::string name = BackUp("B");
  EXPECT_EQ(name, CopyName(Read(Live())));
  EXPECT_TRUE(Read(Backup("B/" + name)) == Read(Live())) << "the copy is not the database";
  EXPECT_TRUE(HistoryOpen());
  EXPECT_THAT(m_events.Take(), ElementsAre(90));

  // Over a copy of the same name, which is replaced.
  WriteText(Backup("B/" + name), "an older copy");
  EXPECT_EQ(BackUp("B"), name);
  EXPECT_TRUE(Read(Backup("B/" + name)) == Read(Live())) << "the copy is not the database";
}

TEST_F(BackupRestore, ACopyThatBreaksOffFailsTheBackupAndTheDatabaseIsOpenAgain) {
  BR::SetCopyForTest([](const std::string& from, const std::string& to) {
    EXPECT_FALSE(HistoryOpen());  // closed for the copy
    const std::string bytes = Read(from);
    WriteText(to, bytes.substr(0, bytes.size() / 2));
    return false;
  });
  EXPECT_TRUE(BR::backupRepairData(kStick, Backup("B")));
  EXPECT_THAT(m_events.Take(), ElementsAre(90, 102));
  EXPECT_THAT(Files(Backup("B")), IsEmpty());
  EXPECT_TRUE(HistoryOpen());
  EXPECT_EQ(StoreError(1), 1);
}

TEST_F(BackupRestore, ABackupNeedsItsStorage) {
  m_storage.presentChecks = 0;
  EXPECT_TRUE(BR::backupRepairData(kStick, Backup("B")));
  EXPECT_THAT(m_events.Take(), ElementsAre(102));
  EXPECT_TRUE(BR::backupRepairData(static_cast<CFG_ImportExportStorageType_E>(2), Backup("B")));
  EXPECT_THAT(m_events.Take(), IsEmpty());
  EXPECT_FALSE(fs::exists(Backup("B")));
}

// A writer stores error-log records in steps the test grants: some while the
// database is closed for the copy, the others racing with the backup's start and end.
// Every record is there afterwards or was refused with its log line, and each copy is
// named after its own content, whatever was written meanwhile.
TEST_F(BackupRestore, AWriterDuringTheBackupIsRefusedOnlyWhileTheCopyIsMade) {
  std::mutex mutex;
  std::condition_variable changed;
  int granted = 0;
  int attempted = 0;
  bool stop = false;
  std::map<uint32_t, int> results;
  std::thread writer([&] {
    for (uint32_t n = 1;; ++n) {
      {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return stop || attempted < granted; });
        if (attempted >= granted) return;
      }
      const int result = StoreError(n);
      std::lock_guard<std::mutex> lock(mutex);
      results[n] = result;
      ++attempted;
      changed.notify_all();
    }
  });
  // Grants count more writes and waits until they were made.
  auto writes = [&](int count) {
    std::unique_lock<std::mutex> lock(mutex);
    granted += count;
    changed.notify_all();
    return changed.wait_for(lock, 30s, [&] { return attempted >= granted; });
  };
  BR::SetCopyForTest([&](const std::string& from, const std::string& to) {
    EXPECT_TRUE(writes(5)) << "the writer did not finish while the database was closed";
    return Utilities::copy(from, to);
  });

  // Grants count more writes without waiting: they race with what follows.
  auto race = [&](int count) {
    std::lock_guard<std::mutex> lock(mutex);
    granted += count;
    changed.notify_all();
  };

  const std::string log = Captured([&] {
    for (const char* folder : {"B1", "B2", "B3"}) {
      race(5);
      const std::string name = BackUp(folder);
      race(5);
      EXPECT_TRUE(writes(5));
      EXPECT_EQ(name, CopyName(Read(Backup(std::string(folder) + "/" + name)))) << folder;
    }
  });
  {
    std::lock_guard<std::mutex> lock(mutex);
    stop = true;
    changed.notify_all();
  }
  writer.join();

  // Refused: the record, or its counters after the record (then it is there until the
  // next start unless a later record stores the counters again).
  const std::set<uint32_t> stored = StoredErrors();
  int refused = 0;
  for (const auto& [n, result] : results) {
    if (result == 1)
      EXPECT_TRUE(stored.count(n)) << n;
    else
      ++refused;
  }
  EXPECT_EQ(Count(log, "Failed to store balance history, type is 5!") +
                Count(log, "Failed to store history's info data type:5"),
            static_cast<size_t>(refused));
  EXPECT_EQ(results.size(), 60u);
  EXPECT_GE(refused, 15);  // at least those made while the copy was made
  EXPECT_FALSE(Read(Backup("B3/" + Files(Backup("B3")).front())) == Read(Live()));  // written since
}

class Restore : public BackupRestore {
 protected:
  void SetUp() override {
    BackupRestore::SetUp();
    if (HasFatalFailure()) return;
    for (uint32_t n = 1; n <= 10; ++n) ASSERT_EQ(StoreError(n), 1);
    m_name = BackUp("R");
    m_copy = Read(Backup("R/" + m_name));
    for (uint32_t n = 11; n <= 15; ++n) ASSERT_EQ(StoreError(n), 1);  // the live database moves on
    (void)m_events.Take();
  }
  // The restore of fileName refused: event 102, the live database as it was and open,
  // nothing left beside it.
  void ExpectRefused(const std::string& fileName) {
    const std::string before = Read(Live());
    EXPECT_TRUE(BR::restoreRepairData(kStick, Backup("R"), fileName));
    EXPECT_THAT(m_events.Take(), ElementsAre(91, 92, 102));
    EXPECT_TRUE(Read(Live()) == before) << "the database changed";
    EXPECT_TRUE(HistoryOpen());
    EXPECT_EQ(ErrorCount(), 15);
    EXPECT_FALSE(fs::exists(Live() + ".restore"));
  }
  std::string m_name;
  std::string m_copy;
};

TEST_F(Restore, AGoodCopyReplacesTheDatabaseAndItsHistoriesReadAfterTheReopen) {
  for (const char* journal : {"-wal", "-journal", "-shm"}) WriteText(Live() + journal, "stale");
  EXPECT_FALSE(BR::restoreRepairData(kStick, Backup("R"), m_name));
  EXPECT_THAT(m_events.Take(), ElementsAre(91, 92));
  EXPECT_TRUE(Read(Live()) == m_copy) << "the database is not the copy";
  for (const char* journal : {"-wal", "-journal", "-shm"}) EXPECT_FALSE(fs::exists(Live() + journal)) << journal;
  EXPECT_FALSE(fs::exists(Live() + ".restore"));
  EXPECT_TRUE(HistoryOpen());
  // The counters are the copy's: the next record follows the restored ones.
  EXPECT_EQ(ErrorCount(), 10);
  EXPECT_EQ(StoredErrors(), (std::set<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  ASSERT_EQ(StoreError(99), 1);
  EXPECT_EQ(StoredErrors().count(99), 1u);
  EXPECT_EQ(ErrorCount(), 11);
}

TEST_F(Restore, ACopyThatDoesNotMatchItsNameIsRefused) {
  struct Row {
    const char* what;
    std::function<std::string()> make;  // writes the copy into the folder, gives its name
  };
  const std::string folder = Backup("R") + "/";
  const Row rows[] = {
      {"one byte changed in a whole block",
       [&] {
         std::string bytes = m_copy;
         bytes[700] = static_cast<char>(bytes[700] ^ 0x01);
         WriteText(folder + m_name, bytes);
         return m_name;
       }},
      {"the checksum in lower case",
       [&] {
         std::string name = m_name;
         std::transform(name.begin() + 8, name.begin() + 16, name.begin() + 8,
                        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
         if (name == m_name) name[8] = '#';  // digits only: no lower case to make
         fs::copy_file(folder + m_name, folder + name, fs::copy_options::overwrite_existing);
         return name;
       }},
      {"a name without _",
       [&] {
         fs::copy_file(folder + m_name, folder + "history.db", fs::copy_options::overwrite_existing);
         return std::string("history.db");
       }},
      {"an empty checksum",
       [&] {
         fs::copy_file(folder + m_name, folder + "history_.db", fs::copy_options::overwrite_existing);
         return std::string("history_.db");
       }},
      {"a tail appended outside the checksum",
       [&] {
         WriteText(folder + m_name, m_copy + std::string(100, '\0'));
         return m_name;
       }},
      {"no database, named with its own checksum",
       [&] {
         std::string bytes(4096, '\0');
         for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
         WriteText(folder + CopyName(bytes), bytes);
         return CopyName(bytes);
       }},
      {"a database cut to its first blocks",
       [&] {
         const std::string bytes = m_copy.substr(0, 1024);
         WriteText(folder + CopyName(bytes), bytes);
         return CopyName(bytes);
       }},
      {"an empty file",
       [&] {
         WriteText(folder + "history_FFFFFFFF.db", "");
         return std::string("history_FFFFFFFF.db");
       }},
      {"no such file", [&] { return std::string("history_12345678.db"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove_all(Backup("R"));
    fs::create_directories(Backup("R"));
    WriteText(folder + m_name, m_copy);
    ExpectRefused(row.make());
  }
}

TEST_F(Restore, ACopyThatBreaksOffLeavesTheDatabaseAsItWas) {
  BR::SetCopyForTest([](const std::string& from, const std::string& to) {
    EXPECT_TRUE(HistoryOpen());  // staged while the database stays in use
    const std::string bytes = Read(from);
    WriteText(to, bytes.substr(0, bytes.size() / 2));
    return false;
  });
  ExpectRefused(m_name);
  EXPECT_EQ(StoredErrors().size(), 15u);
}

TEST_F(Restore, NamesFromTheListingThatLeaveTheFolderAreRefused) {
  fs::copy_file(Backup("R/" + m_name), Backups() + "/" + m_name);
  for (const std::string& name : {"../" + m_name, "R/" + m_name, std::string(".."), std::string("")}) {
    SCOPED_TRACE(name);
    ExpectRefused(name);
  }
}

TEST_F(Restore, ARestoreNeedsItsFolderAndItsStorage) {
  const std::string before = Read(Live());
  EXPECT_TRUE(BR::restoreRepairData(kStick, Backup("missing"), m_name));
  EXPECT_THAT(m_events.Take(), ElementsAre(91, 92, 102));
  m_storage.presentChecks = 1;  // the stick goes after the first check
  EXPECT_TRUE(BR::restoreRepairData(kStick, Backup("R"), m_name));
  EXPECT_THAT(m_events.Take(), ElementsAre(91, 92, 102));
  m_storage.presentChecks = -1;
  EXPECT_TRUE(BR::restoreRepairData(static_cast<CFG_ImportExportStorageType_E>(3), Backup("R"), m_name));
  EXPECT_THAT(m_events.Take(), ElementsAre(91));
  EXPECT_TRUE(Read(Live()) == before) << "the database changed";
}

TEST_F(BackupRestore, TheFolderNameTellsWhetherTheBackupSuitsThisBalance) {
  struct Row {
    const char* name;
    int result;
    std::vector<bool> flags;  // isSameBalance ... isReadable
  };
  const std::vector<bool> all(8, true);
  auto but = [&](size_t index) {
    std::vector<bool> flags = all;
    flags[index] = false;
    return flags;
  };
  const Row rows[] = {
      {"0123456789_Zelvo ZB 220i_2024-05-01 10-00", 0, all},
      {"9876543210_Zelvo ZB 220i_2024-05-01 10-00", 8, but(0)},
      {"0123456789_Borvo 220_2024-05-01 10-00", 7, but(6)},
      {"Zelvo ZB 220i_2024-05-01 10-00", 0, all},
      {"Borvo 220_2024-05-01 10-00", 7, but(6)},
      {"0123456789_Zelvo ZB 220i_2024-05-01_10-00", 6, but(7)},
      {"backup", 6, but(7)},
      {"__Zelvo__x__", 0, all},  // no empty parts
      {"/", 6, but(7)},
      {"..", 6, but(7)},
      {"a/b_Zelvo", 6, but(7)},
      {"", 6, but(7)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Info info{};
    EXPECT_EQ(BR::getRestoreFileInfo(row.name, info), row.result);
    EXPECT_EQ(Flags(info), row.flags);
  }
  // The own serial number without its marks, and a balance without a type.
  SetIdentity("Zelvo ZB 220i", "01-23 45");
  Info info{};
  EXPECT_EQ(BR::getRestoreFileInfo("012345_Zelvo ZB 220i_x", info), 0);
  SetIdentity("", "0123456789");
  EXPECT_EQ(BR::getRestoreFileInfo("0123456789_Zelvo ZB 220i_x", info), 7);
  EXPECT_EQ(Flags(info), but(6));
  EXPECT_THAT(m_events.Take(), IsEmpty());
}

}  // namespace
}  // namespace BusinessTest
