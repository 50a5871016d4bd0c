// The maintenance file jobs on sandbox folders for the stick and the share: the
// writable window of each job on the stick, the paths handed to the services, the
// backup folder's inspection, the restore that checks every file before it restores
// one, the names that are refused, and the history copy.
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MaintenanceFixture.h"
#include "system/SYS_Path.h"

namespace MaintenanceTest {
namespace {
using namespace BalanceBusiness;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using Info = CFG_ImportExportSettingsFileInfo_ST;
using Storage = BalanceInterface::UI_SettingAccess_I::Storage;

// The calls expected in the tests below carry these as a digit after the job's name: 0 for the
// stick and 1 for the share, as in "exportSettings 1 B-A-".
constexpr auto kStick = CFG_STORAGE_USB;
constexpr auto kShare = CFG_STORAGE_FILE_SHARE;
// JobCalls() keeps the log entries that begin with one of these. No entry may be the beginning of
// another, or a matching call would be counted twice.
const std::vector<const char*> kJobCalls = {"remount",           "backupRepairData",  "exportSettings",
                                            "importSettings",    "restoreRepairData", "getImportFileInfo",
                                            "getRestoreFileInfo"};

// The order sets the indexes that AllBut() takes: 0 is isSameBalance, 3 is
// hasUserManagementSettings, 6 is isSuited and 7 is isReadable. Moving a flag here changes the
// meaning of the expected rows in the inspection test.
std::vector<bool> Flags(const Info& info) {
  return {
      info.isSameBalance,          info.isSameSoftwareVersion, info.hasBalanceSettings, info.hasUserManagementSettings,
      info.hasApplicationSettings, info.hasQualitySettings,    info.isSuited,           info.isReadable};
}
// All true but the flags at the indexes given.
std::vector<bool> AllBut(std::initializer_list<size_t> falses) {
  // The size must match the number of flags that Flags() returns, since the two vectors are
  // compared whole. AllBut({7}) is seven times true and a false for isReadable; AllBut({}) denies
  // nothing.
  std::vector<bool> flags(8, true);
  for (size_t index : falses) flags[index] = false;
  return flags;
}

// Adds to the common fixture what the file jobs need: a filtered view of the call log, builders
// for backup folders and a snapshot of both media.
class MaintenanceFileJobs : public MaintenanceFixture {
 protected:
  void SetUp() override {
    MaintenanceFixture::SetUp();
    // A failed ASSERT in the base SetUp() returns from that function alone, so this one has to
    // stop by itself before it touches members that may not be set up. The events raised while
    // setting up are then dropped, so that a test sees just its own.
    if (HasFatalFailure()) return;
    (void)m_events.Take();
  }
  // Keeps the order of the log, because the tests check the sequence as well as the calls: remount
  // to writable, the service, remount to read-only.
  std::vector<std::string> JobCalls() {
    std::vector<std::string> calls;
    // rfind() with position 0 matches at the start of the entry only, so a path that happens to
    // contain a job's name further on does not count.
    for (const std::string& call : m_log.Calls())
      for (const char* prefix : kJobCalls)
        if (call.rfind(prefix, 0) == 0) calls.push_back(call);
    return calls;
  }
  // Works on a list that was already taken. It serves the table tests, where one event among
  // possibly several others decides the row.
  bool Raised(uint32_t event, const std::vector<uint32_t>& events) {
    return std::find(events.begin(), events.end(), event) != events.end();
  }
  // A backup folder holding files of the names given: a settings file written by the
  // real export for each ".vke" (unless its text is given), the text itself otherwise.
  void MakeBackup(const std::string& folder, const std::map<std::string, std::string>& files) {
    // The folder is made even for an empty map: MakeBackup("F2", {}) leaves an empty backup
    // folder. Files already in the folder stay, so a test that reuses a name removes the folder
    // first.
    fs::create_directories(Backup(folder));
    for (const auto& [name, text] : files) {
      const std::string path = Backup(folder) + "/" + name;
      // An empty text has two meanings: for a ".vke" it asks for a real export with all four
      // groups, for other names it gives an empty file. The export's result converts to false when
      // it succeeds, hence ASSERT_FALSE.
      if (text.empty() && Utilities::getExtName(name) == "vke") {
        ASSERT_FALSE(IE::exportSettings(kStick, true, true, true, true, path)) << name;
      } else {
        WriteText(path, text);
      }
    }
    // The preparation must not show up in what the test checks, so the log and the events start
    // empty after each call. Anything a test still needs from them has to be read before it calls
    // this.
    m_log.Clear();
    (void)m_events.Take();
  }
  // The live history database copied into a backup folder under the name a backup
  // gives it; the name.
  std::string HistoryCopy(const std::string& folder) {
    // The name is derived from the content, so both come from one read. Reading the database a
    // second time for the file could give bytes that no longer fit the name.
    const std::string bytes = Read(Live());
    const std::string name = CopyName(bytes);
    fs::create_directories(Backup(folder));
    WriteText(Backup(folder) + "/" + name, bytes);
    return name;
  }
  // Every file below the stick and the share with its content.
  std::map<std::string, std::string> Media() {
    // Folders are entered with an empty text, so a folder that a refused job had made would also
    // show as a difference. Both media folders must exist, as the iterator throws on a missing
    // one.
    std::map<std::string, std::string> media;
    for (const char* medium : {"/stick", "/share"}) {
      for (const auto& entry : fs::recursive_directory_iterator(m_root->path(medium))) {
        media[entry.path().string()] = entry.is_regular_file() ? TestSupport::readWholeFile(entry.path().string()) : "";
      }
    }
    return media;
  }
};

// Goes through the ways an export can end and checks the result, the order of the calls, the file
// and the event together. A stick that was made writable has to be set back even when the service
// fails.
TEST_F(MaintenanceFileJobs, AnExportMakesTheStickWritableOnlyForItsTime) {
  struct Row {
    const char* what;
    Storage storage;
    bool failWritable;
    bool failReadOnly;
    bool failExport;
    int result;
    std::vector<std::string> calls;
    // "s" means the file is on the stick, "h" that it is on the share, and an empty text that it
    // is on neither.
    const char* file;  // written, below the root
    bool error;        // event 102
  };
  const std::string stickFile = "/stick/QUORBEL PRALDE/Export/s.vke";
  const std::string shareFile = "/share/QUORBEL PRALDE/Export/s.vke";
  // The four places stand for the four group arguments in order, with a dash for a group not asked
  // for. The call below passes true, false, true, false, which gives "B-A-"; all four give "BUAQ".
  const std::string exported = "exportSettings 0 B-A- " + stickFile;
  // When the stick cannot be made writable, the first remount is the last call: no service runs
  // and no remount back is tried. When it cannot be set back, the file is already written, yet the
  // job still reports 1 and raises the event. The share has no remounts at all.
  const Row rows[] = {
      {"on the stick",
       kStick,
       false,
       false,
       false,
       0,
       {"remount rw /stick", exported, "remount ro /stick"},
       "s",
       false},
      {"the service fails",
       kStick,
       false,
       false,
       true,
       1,
       {"remount rw /stick", exported, "remount ro /stick"},
       "",
       true},
      {"the stick stays read-only", kStick, true, false, false, 1, {"remount rw /stick"}, "", true},
      {"the stick stays writable",
       kStick,
       false,
       true,
       false,
       1,
       {"remount rw /stick", exported, "remount ro /stick"},
       "s",
       true},
      {"on the share", kShare, false, false, false, 0, {"exportSettings 1 B-A- " + shareFile}, "h", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A file left by the row before would pass for one written by this row. remove_all() does not
    // mind a folder that is not there.
    fs::remove_all(m_root->path("/stick/QUORBEL PRALDE"));
    fs::remove_all(m_root->path("/share/QUORBEL PRALDE"));
    m_log.Clear();
    // The switches are set in both directions for each row, so a failure asked for by one row does
    // not reach the next.
    m_devices.failWritable = row.failWritable;
    m_devices.failReadOnly = row.failReadOnly;
    m_services.failExport = row.failExport;
    EXPECT_EQ(m_access.exportSettingsToFile(row.storage, true, false, true, false, "s.vke"), row.result);
    EXPECT_EQ(JobCalls(), row.calls);
    // Both media are checked in each row, so an export that lands on the wrong one fails the test
    // even if its result is 0.
    EXPECT_EQ(fs::is_regular_file(m_root->path(stickFile)), std::string(row.file) == "s");
    EXPECT_EQ(fs::is_regular_file(m_root->path(shareFile)), std::string(row.file) == "h");
    EXPECT_EQ(Raised(102, m_events.Take()), row.error);
  }
}

// The same window as for an export, but with two services inside it: first the history copy, then
// the settings export into the same folder. Each row breaks one step and shows what is left
// behind.
TEST_F(MaintenanceFileJobs, ABackupMakesItsFolderCopiesTheHistoryAndExportsEveryGroup) {
  struct Row {
    const char* what;
    Storage storage;
    bool failWritable;
    bool failReadOnly;
    bool failCopy;
    bool failExport;
    int result;
    std::vector<std::string> calls;
    // The real name of the history copy depends on the database's content, so the rows hold the
    // placeholder "copy", which the loop replaces. The list is not compared for the share, which
    // is checked after the loop.
    std::vector<std::string> files;  // in the backup folder: "copy" for the history copy
  };
  const std::string folder = "/stick/QUORBEL PRALDE/Backup/SN1_Zelvo_2024-05-01";
  const std::string backup = "backupRepairData 0 " + folder;
  const std::string exported = "exportSettings 0 BUAQ " + folder + "/2024.05.01.vke";
  const std::string rw = "remount rw /stick";
  const std::string ro = "remount ro /stick";
  const std::string shareFolder = "/share/QUORBEL PRALDE/Backup/SN1_Zelvo_2024-05-01";
  const Row rows[] = {
      {"on the stick", kStick, false, false, false, false, 0, {rw, backup, exported, ro}, {"2024.05.01.vke", "copy"}},
      // No settings file goes into a folder without its history.
      {"the history copy fails", kStick, false, false, true, false, 1, {rw, backup, ro}, {}},
      {"the settings export fails", kStick, false, false, false, true, 1, {rw, backup, exported, ro}, {"copy"}},
      {"the stick stays read-only", kStick, true, false, false, false, 1, {rw}, {}},
      {"the stick stays writable",
       kStick,
       false,
       true,
       false,
       false,
       1,
       {rw, backup, exported, ro},
       {"2024.05.01.vke", "copy"}},
      {"on the share",
       kShare,
       false,
       false,
       false,
       false,
       0,
       {"backupRepairData 1 " + shareFolder, "exportSettings 1 BUAQ " + shareFolder + "/2024.05.01.vke"},
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Only the stick is emptied. The backup that the last row writes to the share has to survive
    // for the check after the loop.
    fs::remove_all(m_root->path("/stick/QUORBEL PRALDE/Backup"));
    m_log.Clear();
    m_devices.failWritable = row.failWritable;
    m_devices.failReadOnly = row.failReadOnly;
    m_services.failExport = row.failExport;
    // A row that fails the copy puts in a function that returns false; the others set an empty
    // BR::Copy again. The last row does not fail the copy, so the loop does not end with the
    // failing one in place.
    BR::SetCopyForTest(row.failCopy ? BR::Copy([](const std::string&, const std::string&) { return false; })
                                    : BR::Copy());
    // Read before the job, so that the expected name comes from the database as it was when the
    // backup began.
    const std::string live = Read(Live());
    EXPECT_EQ(m_access.backupRepairDataToFile(row.storage, "SN1_Zelvo_2024-05-01", "2024.05.01.vke"), row.result);
    EXPECT_EQ(JobCalls(), row.calls);
    std::vector<std::string> files;
    for (const std::string& file : row.files) files.push_back(file == "copy" ? CopyName(live) : file);
    // The placeholder has turned into a name that may sort elsewhere, so the list is put in order
    // again before it is compared element by element.
    std::sort(files.begin(), files.end());
    if (row.storage == kStick) EXPECT_EQ(Files(m_root->path(folder)), files);
    // The folder stays after a failed copy or export and is missing only where the stick never
    // became writable. In the row for the share it must not appear on the stick.
    EXPECT_EQ(fs::is_directory(m_root->path(folder)), row.storage == kStick && !row.failWritable);
    EXPECT_EQ(Raised(102, m_events.Take()), row.result != 0);
    // Checked in the failing rows too: a backup that breaks off must still leave the history
    // database open.
    EXPECT_TRUE(HistoryOpen());
  }
  EXPECT_THAT(Files(m_root->path(shareFolder)), ElementsAre("2024.05.01.vke", CopyName(Read(Live()))));
}

// A second job waits for the first: the first's writable window is its own.
TEST_F(MaintenanceFileJobs, OneJobAtATime) {
  // Declared outside the hook on purpose. The future of std::async waits in its destructor, so a
  // local one would hold the first job until the second ended, while the second waits for the
  // first.
  std::future<int> second;
  m_services.onBackup = [&] {
    // Starts from within the first job's backup service, at a time when the stick is writable. The
    // second job is an export, so it does not come through this hook again.
    second = std::async(std::launch::async,
                        [&] { return m_access.exportSettingsToFile(kStick, true, true, true, true, "s.vke"); });
    // A timeout is the expected outcome here: the second job must still be waiting while the first
    // is inside its service.
    EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout);
  };
  EXPECT_EQ(m_access.backupRepairDataToFile(kStick, "F", "f.vke"), 0);
  // The future is invalid if the hook never ran, and waiting on an invalid one is undefined, so
  // this must come before wait_for().
  ASSERT_TRUE(second.valid());
  ASSERT_EQ(second.wait_for(30s), std::future_status::ready);
  EXPECT_EQ(second.get(), 0);
  // The first job's "remount ro" has to stand before the second's "remount rw". If the windows
  // overlapped, the job that ended first would take the writable stick away from the other.
  EXPECT_THAT(m_log.Calls({"remount", "backupRepairData", "exportSettings"}),
              ElementsAre("remount rw /stick", "backupRepairData 0 /stick/QUORBEL PRALDE/Backup/F",
                          "exportSettings 0 BUAQ /stick/QUORBEL PRALDE/Backup/F/f.vke", "remount ro /stick",
                          "remount rw /stick", "exportSettings 0 BUAQ /stick/QUORBEL PRALDE/Export/s.vke",
                          "remount ro /stick"));
}

// Reading needs no writable stick, so no remount may appear in the log. The group inspection by
// getImportDataInfo() leaves none of the listed calls there either.
TEST_F(MaintenanceFileJobs, AnImportAndTheInspectionsReadTheExportFolderWithoutRemounts) {
  (void)Export("s.vke", true, true, true, true);
  (void)m_events.Take();
  Info info{};
  EXPECT_EQ(m_access.getImportFileInfo(kStick, "s.vke", info), 0);
  EXPECT_TRUE(info.isReadable && info.isSuited && info.isSameBalance && info.hasUserManagementSettings);
  CFG_ImportExportDataSettingsType_ST groups{};
  EXPECT_EQ(m_access.getImportDataInfo(kStick, "s.vke", groups), 0);
  EXPECT_TRUE(groups.hasUserManagementSettings);
  EXPECT_EQ(m_access.importSettingsFromFile(kStick, false, true, false, false, "s.vke"), 0);
  EXPECT_THAT(JobCalls(), ElementsAre("getImportFileInfo /stick/QUORBEL PRALDE/Export/s.vke",
                                      "importSettings 0 -U-- /stick/QUORBEL PRALDE/Export/s.vke"));
  EXPECT_THAT(m_events.Take(), Contains(94));

  // With the export folder gone both calls return 1, but only the import raises event 102; the
  // inspection fails silently.
  fs::remove_all(Folder());
  EXPECT_EQ(m_access.getImportFileInfo(kStick, "s.vke", info), 1);
  EXPECT_THAT(m_events.Take(), IsEmpty());
  EXPECT_EQ(m_access.importSettingsFromFile(kStick, true, true, true, true, "s.vke"), 1);
  EXPECT_THAT(m_events.Take(), ElementsAre(102));
}

TEST_F(MaintenanceFileJobs, TheListsHoldTheSettingsFilesAndTheBackupFolders) {
  // Two of these belong in the list. The text file has the wrong extension, and the name with a
  // line break is left out although it ends in ".vke".
  for (const char* name : {"b.vke", "a.vke", "notes.txt", "bad\n.vke"}) WriteText(File(name), "x");
  // A folder with a fitting extension is not a settings file, just as the loose file below is not
  // a backup folder.
  fs::create_directories(File("folder.vke"));
  MakeBackup("F2", {});
  MakeBackup("F1", {});
  WriteText(Backup("loose.vke"), "x");
  // The old entry must be gone afterwards: the call replaces the list and does not append to it.
  std::vector<std::string> names{"left over"};
  EXPECT_EQ(m_access.getImportFileName(kStick, names), 0);
  // Sorted here because the order of the names is not part of what is checked.
  std::sort(names.begin(), names.end());
  EXPECT_THAT(names, ElementsAre("a.vke", "b.vke"));
  EXPECT_EQ(m_access.getRestoreFileName(kStick, names), 0);
  std::sort(names.begin(), names.end());
  EXPECT_THAT(names, ElementsAre("F1", "F2"));

  // The share is asked whether it is connected first.
  fs::create_directories(m_root->path("/share/QUORBEL PRALDE/Export"));
  WriteText(m_root->path("/share/QUORBEL PRALDE/Export/s.vke"), "x");
  m_devices.shareStates = {CFG_SERVICE_STATUS_CABLE_DISCONNECTED};
  // The list still holds F1 and F2 from the call before, so the empty list shows that a failure
  // clears it too.
  EXPECT_EQ(m_access.getImportFileName(kShare, names), 1);
  EXPECT_THAT(names, IsEmpty());
  m_devices.shareStates = {CFG_SERVICE_STATUS_CONNECTED};
  EXPECT_EQ(m_access.getImportFileName(kShare, names), 0);
  EXPECT_THAT(names, ElementsAre("s.vke"));
  // The same holds for a stick whose path is not known: result 1 and an empty list. None of the
  // calls in this test raises an event, not even the failing ones.
  m_devices.stickPathKnown = false;
  EXPECT_EQ(m_access.getRestoreFileName(kStick, names), 1);
  EXPECT_THAT(names, IsEmpty());
  EXPECT_THAT(m_events.Take(), IsEmpty());
}

// Two sources judge a backup, the folder's name and the settings file. The rows show that only the
// first denial is reported, in the order isReadable, isSuited, isSameBalance and then the groups.
TEST_F(MaintenanceFileJobs, TheBackupInspectionDeniesTheFirstFlagThatEitherSourceDenies) {
  // The parts of a name are divided by underscores. The second name differs from the first in its
  // first part, which denies isSameBalance; the third also differs in its middle part, which
  // denies isSuited.
  const std::string own = "0123456789_Zelvo ZB 220i_2024-05-01";
  const std::string other = "9876543210_Zelvo ZB 220i_2024-05-01";
  const std::string foreign = "9876543210_Borvo 220_2024-05-01";
  MakeBackup("three", {{"a.vke", ""}, {"a_history.db", "db"}, {"extra.txt", "x"}});
  MakeBackup("noext", {{"README", "x"}, {"a_history.db", "db"}});
  MakeBackup("history", {{"a_history.db", "db"}});
  for (const std::string& folder : {own, other, foreign, std::string("backup")})
    MakeBackup(folder, {{"2024.05.01.vke", ""}, {"2024.05.01_history.db", "db"}});
  MakeBackup(own + "x", {{"a_history.db", "db"}});

  Info info{};
  // Three files, or a file without an extension, make the inspection itself fail: 1, event 102 and
  // an info left as it was. A folder that can be judged returns 0 even when a flag is denied.
  EXPECT_EQ(m_access.getRestoreFileInfo(kStick, "three", info), 1);
  EXPECT_EQ(Flags(info), std::vector<bool>(8, false));  // untouched
  EXPECT_THAT(m_events.Take(), ElementsAre(102));
  EXPECT_EQ(m_access.getRestoreFileInfo(kStick, "noext", info), 1);
  EXPECT_THAT(m_events.Take(), ElementsAre(102));

  // The settings file as this balance wrote it: readable, suited, same balance and version.
  Info real{};
  EXPECT_EQ(m_access.getRestoreFileInfo(kStick, own, real), 0);
  EXPECT_TRUE(real.isReadable && real.isSuited && real.isSameBalance && real.isSameSoftwareVersion);
  EXPECT_TRUE(real.hasUserManagementSettings);

  const Info allTrue{true, true, true, true, true, true, true, true};
  Info noUsers = allTrue;
  noUsers.hasUserManagementSettings = false;
  Info unreadable = allTrue;
  unreadable.isReadable = false;
  struct Row {
    const char* what;
    std::string folder;            // its name tells the balance that wrote it
    // An empty optional lets the real inspection run. A value takes its place, so that a row can
    // combine any file result with any folder name.
    std::optional<Info> settings;  // what the settings file's inspection tells, when not the real one
    std::vector<bool> flags;
  };
  // The row for another series differs in its first part as well, yet only flag 6 is false, since
  // isSuited comes before isSameBalance. In the last row the unreadable file hides the foreign
  // name in the same way: 7 is denied and 0 stays true.
  const Row rows[] = {
      {"only the history copy", own + "x", std::nullopt, AllBut({7})},
      {"both files, nothing denied", own, allTrue, AllBut({})},
      {"written by another balance", other, std::nullopt, AllBut({0})},
      {"by a balance of another series", foreign, allTrue, AllBut({6})},
      {"a name of one part", "backup", allTrue, AllBut({7})},
      {"the settings file lacks a group", own, noUsers, AllBut({3})},
      {"the name denies before the file", other, noUsers, AllBut({0})},
      {"the file denies before the name", other, unreadable, AllBut({7})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Assigned for each row, also when empty, so the result set for one row does not stay for the
    // next.
    m_services.importInfo = row.settings;
    Info got{};
    EXPECT_EQ(m_access.getRestoreFileInfo(kStick, row.folder, got), 0);
    EXPECT_EQ(Flags(got), row.flags);
    EXPECT_THAT(m_events.Take(), IsEmpty());
  }
  EXPECT_THAT(m_log.Calls({"getRestoreFileInfo"}), Contains("getRestoreFileInfo " + other));
}

// First the good case with its order of calls, then folders that are refused before anything is
// imported, and last a history copy that the service itself turns down.
TEST_F(MaintenanceFileJobs, ARestoreChecksEveryFileBeforeItRestoresOne) {
  const std::string copy = HistoryCopy("both");
  // The reference for the comparison below, taken while the database still equals the copy.
  const std::string backedUp = Read(Live());
  MakeBackup("both", {{"2024.05.01.vke", ""}});
  // Without this change the database would equal the backup anyway, and the check after the
  // restore would prove nothing.
  ASSERT_EQ(StoreError(1), 1);  // the live database moves on
  const std::string folder = "/stick/QUORBEL PRALDE/Backup/both";
  EXPECT_EQ(m_access.restoreRepairDataFromFile(kStick, "both"), 0);
  // The settings file is inspected before it is imported, and the history comes last. The name
  // passed to the service is the one HistoryCopy() gave the file.
  EXPECT_THAT(JobCalls(), ElementsAre("getImportFileInfo " + folder + "/2024.05.01.vke",
                                      "importSettings 0 BUAQ " + folder + "/2024.05.01.vke",
                                      "restoreRepairData 0 " + folder + " " + copy));
  const std::vector<uint32_t> events = m_events.Take();
  EXPECT_THAT(events, Contains(94));
  EXPECT_THAT(events, Contains(91));
  EXPECT_THAT(events, Not(Contains(102)));
  // Compared inside EXPECT_TRUE so that a failure prints the message and not the bytes of two
  // databases.
  EXPECT_TRUE(Read(Live()) == backedUp) << "the history copy was not restored";
  EXPECT_EQ(ErrorCount(), 0);

  struct Row {
    const char* what;
    std::map<std::string, std::string> files;
    std::vector<std::string> calls;
  };
  // An empty list of calls means the folder's files were refused before a service was asked. The
  // settings file that does not read gets as far as its inspection, and the history copy beside it
  // is not restored either. The a.vke of the first row is a real export, so it is the third file
  // that counts.
  const Row rows[] = {
      {"three files", {{"a.vke", ""}, {"a_history.db", "db"}, {"extra.txt", "x"}}, {}},
      {"a settings file that does not read",
       {{"a.vke", "<Export>no checksum</Export>"}, {"a_history.db", "db"}},
       {"getImportFileInfo /stick/QUORBEL PRALDE/Backup/row/a.vke"}},
      {"a name without a dot", {{"README", "x"}, {"a_history.db", "db"}}, {}},
      {"nothing to restore", {{"notes.txt", "x"}}, {}},
      {"an empty folder", {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // MakeBackup() only adds files, so the folder has to go first; the log it clears then holds
    // this row's calls alone.
    fs::remove_all(Backup("row"));
    MakeBackup("row", row.files);
    EXPECT_EQ(m_access.restoreRepairDataFromFile(kStick, "row"), 1);
    EXPECT_EQ(JobCalls(), row.calls);
    EXPECT_THAT(m_events.Take(), ElementsAre(102));
  }
  EXPECT_EQ(m_access.restoreRepairDataFromFile(kStick, "missing"), 1);
  EXPECT_THAT(m_events.Take(), ElementsAre(102));

  // A history copy that does not match its name stops the restore, the database as it was.
  fs::remove_all(Backup("row"));
  MakeBackup("row", {{"a_history.db", "db"}});
  const std::string before = Read(Live());
  EXPECT_EQ(m_access.restoreRepairDataFromFile(kStick, "row"), 1);
  EXPECT_THAT(JobCalls(), ElementsAre("restoreRepairData 0 /stick/QUORBEL PRALDE/Backup/row a_history.db"));
  // Event 91 also comes with a restore that succeeds, so it does not tell the outcome. Here 92 and
  // 102 follow it.
  EXPECT_THAT(m_events.Take(), ElementsAre(91, 92, 102));
  EXPECT_TRUE(Read(Live()) == before) << "the database changed";
}

// Each place where a name is typed gets each of the bad names. The check has to come before the
// first remount and the first folder made, which the empty log and the unchanged media show.
TEST_F(MaintenanceFileJobs, TypedNamesThatAreNoPlainComponentAreRefusedAndNothingChanges) {
  MakeBackup("F", {{"a_history.db", "db"}});
  (void)Export("s.vke", true, true, true, true);
  const std::map<std::string, std::string> before = Media();
  m_log.Clear();
  (void)m_events.Take();
  Info info{};
  CFG_ImportExportDataSettingsType_ST groups{};
  // Each entry returns true when the job refuses the name, which hides that most report 1 and the
  // history copy reports false. "backup file" pairs a good folder name with a bad file name: the
  // folder G must not be made before the file name is checked.
  const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> jobs = {
      {"export", [&](const std::string& n) { return m_access.exportSettingsToFile(kStick, 1, 1, 1, 1, n) == 1; }},
      {"import", [&](const std::string& n) { return m_access.importSettingsFromFile(kStick, 1, 1, 1, 1, n) == 1; }},
      {"file info", [&](const std::string& n) { return m_access.getImportFileInfo(kStick, n, info) == 1; }},
      {"data info", [&](const std::string& n) { return m_access.getImportDataInfo(kStick, n, groups) == 1; }},
      {"backup folder", [&](const std::string& n) { return m_access.backupRepairDataToFile(kStick, n, "f.vke") == 1; }},
      {"backup file", [&](const std::string& n) { return m_access.backupRepairDataToFile(kStick, "G", n) == 1; }},
      {"restore info", [&](const std::string& n) { return m_access.getRestoreFileInfo(kStick, n, info) == 1; }},
      {"restore", [&](const std::string& n) { return m_access.restoreRepairDataFromFile(kStick, n) == 1; }},
      {"history copy", [&](const std::string& n) { return !m_access.copyHistoryDB(n); }},
  };
  // The history copy adds "_history.db" to its name, so "" and ".." would end up as ordinary file
  // names. They are refused all the same, because the typed name is what is checked.
  for (const std::string name : {"../x", "a/b", "", "..", "../F"}) {
    for (const auto& [what, job] : jobs) {
      SCOPED_TRACE(std::string(what) + " of '" + name + "'");
      EXPECT_TRUE(job(name));
      // Exactly one event for each refusal, so a job that checks in more than one place must not
      // report twice.
      EXPECT_THAT(m_events.Take(), ElementsAre(102));
    }
  }
  EXPECT_THAT(m_log.Calls(), IsEmpty());  // neither the stick nor a service was asked
  EXPECT_EQ(Media(), before);
}

TEST_F(MaintenanceFileJobs, AStorageOtherThanTheStickOrTheShareFailsWithoutAnEvent) {
  Info info{};
  std::vector<std::string> names;
  // The value after the stick's 0 and the share's 1. The names passed below are good ones, so the
  // storage alone makes the calls fail.
  const auto other = static_cast<Storage>(2);
  EXPECT_EQ(m_access.exportSettingsToFile(other, true, true, true, true, "s.vke"), 1);
  EXPECT_EQ(m_access.importSettingsFromFile(other, true, true, true, true, "s.vke"), 1);
  EXPECT_EQ(m_access.backupRepairDataToFile(other, "F", "f.vke"), 1);
  EXPECT_EQ(m_access.restoreRepairDataFromFile(other, "F"), 1);
  EXPECT_EQ(m_access.getRestoreFileInfo(other, "F", info), 1);
  EXPECT_EQ(m_access.getImportFileName(other, names), 1);
  EXPECT_THAT(m_events.Take(), IsEmpty());
  EXPECT_THAT(m_log.Calls(), IsEmpty());
}

// The typed name is only the front of the file name: "A" becomes "A_history.db". Unlike the file
// jobs above, this copy runs without a remount.
TEST_F(MaintenanceFileJobs, TheHistoryCopyGoesIntoTheExportFolderOfTheStick) {
  const std::string live = m_root->path("/mnt/data/app-data/history.db");
  ASSERT_TRUE(fs::is_regular_file(live));
  EXPECT_TRUE(m_access.copyHistoryDB("A"));
  EXPECT_EQ(TestSupport::readWholeFile(File("A_history.db")), TestSupport::readWholeFile(live));
  EXPECT_THAT(m_events.Take(), ElementsAre(87));
  EXPECT_THAT(m_log.Calls({"remount"}), IsEmpty());

  fs::remove_all(Folder());  // the folder is not made
  EXPECT_FALSE(m_access.copyHistoryDB("A"));
  EXPECT_THAT(m_events.Take(), ElementsAre(102));
  // An unknown stick path raises event 102 here, whereas the lists fail without an event in the
  // same state.
  m_devices.stickPathKnown = false;
  EXPECT_FALSE(m_access.copyHistoryDB("A"));
  EXPECT_THAT(m_events.Take(), ElementsAre(102));
}

// A link on the stick or the share could lead a job's read or write anywhere on the
// balance: the jobs refuse it as they refuse a name that climbs out.
TEST_F(MaintenanceFileJobs, ALinkOnTheMediumIsNeverFollowed) {
  // Stands for a file of the balance outside both media. Its content and its folder are compared
  // at the end to show that nothing was written through a link.
  const std::string secret = m_root->path("/mnt/data/security/secret.key");
  fs::create_directories(fs::path(secret).parent_path());
  WriteText(secret, "0123456789abcdef");
  // The settings file is a real one, so the linked history copy is the only reason to refuse this
  // folder. The refusal must come before the settings are imported.
  MakeBackup("L", {{"a.vke", ""}});
  fs::create_symlink(secret, Backup("L") + "/a_history.db");
  // Here the backup folder itself is the link, so the files behind it would look like ordinary
  // ones. The folder has to be checked as well as its files.
  fs::create_directory_symlink(fs::path(secret).parent_path(), Backup("M"));
  fs::create_symlink(secret, File("s.vke"));
  // The very name that copyHistoryDB("A") writes to, so the copy would overwrite the link's target
  // if it followed it.
  fs::create_symlink(secret, File("A_history.db"));
  m_log.Clear();
  (void)m_events.Take();

  Info info{};
  CFG_ImportExportDataSettingsType_ST groups{};
  const std::vector<std::pair<const char*, std::function<bool()>>> jobs = {
      {"restore through a linked file", [&] { return m_access.restoreRepairDataFromFile(kStick, "L") == 1; }},
      {"inspect a linked file", [&] { return m_access.getRestoreFileInfo(kStick, "L", info) == 1; }},
      {"restore a linked folder", [&] { return m_access.restoreRepairDataFromFile(kStick, "M") == 1; }},
      {"back up into a linked folder", [&] { return m_access.backupRepairDataToFile(kStick, "M", "f.vke") == 1; }},
      {"export onto a link", [&] { return m_access.exportSettingsToFile(kStick, 1, 1, 1, 1, "s.vke") == 1; }},
      {"import a link", [&] { return m_access.importSettingsFromFile(kStick, 1, 1, 1, 1, "s.vke") == 1; }},
      {"inspect a link", [&] { return m_access.getImportFileInfo(kStick, "s.vke", info) == 1; }},
      {"list a link's groups", [&] { return m_access.getImportDataInfo(kStick, "s.vke", groups) == 1; }},
      {"copy the history onto a link", [&] { return !m_access.copyHistoryDB("A"); }},
  };
  for (const auto& [what, job] : jobs) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(job());
    // The inspection of a settings file fails silently when the export folder is missing, but a
    // link is reported with event 102 like a refused name.
    EXPECT_THAT(m_events.Take(), ElementsAre(102));
  }
  EXPECT_THAT(JobCalls(), IsEmpty());  // no remount, no service
  EXPECT_EQ(TestSupport::readWholeFile(secret), "0123456789abcdef");
  // The folder held one file at the start. A backup that went through the link "M" would have
  // added its own here.
  const fs::path linked = fs::path(secret).parent_path();
  EXPECT_EQ(std::distance(fs::directory_iterator(linked), fs::directory_iterator{}), 1);  // nothing written there
}

// The services themselves: the history database leaves closed and whole under its
// checksum, and comes back in its place, open again afterwards.
TEST_F(MaintenanceFileJobs, TheRealServicesCopyTheHistoryOutAndBack) {
  // Takes the test's services out, so the real ones do the work. From here the files and the
  // events have to tell what happened.
  m_access.SetFileJobServices(nullptr);
  const std::string backedUp = Read(Live());
  ASSERT_EQ(m_access.backupRepairDataToFile(kStick, "F", "f.vke"), 0);
  EXPECT_THAT(Files(Backup("F")), ElementsAre("f.vke", CopyName(backedUp)));
  // The name alone would not prove the copy, so the content is compared with the database as read
  // before the backup.
  EXPECT_TRUE(Read(Backup("F") + "/" + CopyName(backedUp)) == backedUp) << "the copy is not the database";
  EXPECT_THAT(m_events.Take(), Contains(90));
  EXPECT_TRUE(HistoryOpen());

  // Makes the live database differ from the backup, so that the comparison after the restore means
  // something.
  ASSERT_EQ(StoreError(1), 1);
  EXPECT_EQ(m_access.restoreRepairDataFromFile(kStick, "F"), 0);
  const std::vector<uint32_t> events = m_events.Take();
  EXPECT_THAT(events, Contains(91));
  EXPECT_THAT(events, Contains(94));
  EXPECT_THAT(events, Not(Contains(102)));
  EXPECT_TRUE(HistoryOpen());
  EXPECT_TRUE(Read(Live()) == backedUp) << "the history copy was not restored";
  // No file with this extra ending may stay beside the database once the restore is done.
  EXPECT_FALSE(fs::exists(Live() + ".restore"));
}

}  // namespace
}  // namespace MaintenanceTest
