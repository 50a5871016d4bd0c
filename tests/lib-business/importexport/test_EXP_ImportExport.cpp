// The settings file: its bytes, the way back in, the two inspections and the events of
// export and import, on a sandbox store with a scripted storage.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ApplicationSettingsRecords.h"
#include "Hold.h"
#include "ImportExportFixture.h"
#include "UserManagementRecords.h"

namespace BusinessTest {
namespace {

using BalanceBusiness::CFG_ImportExportDataSettingsType_ST;
using BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST;
using BalanceBusiness::CFG_UserGroupList_ST;
using BalanceBusiness::CFG_UserList_ST;
using BalanceBusiness::SYS_MemStorageMngr_C;

using General = std::array<uint8_t, 14>;
using Logout = std::array<uint8_t, 2>;

// The tests share one pattern: seed the store, write a file with Export, change the store or the
// file, then import or inspect and compare. The course of a call is read from the event numbers
// taken from m_events: an export that succeeds gives 90, 93 and an import that succeeds 91, 92,
// 94, while a failure ends in 102. The bool of importSettings is true where the storage vanished;
// a refused file or a failed write gives false just as success does, so the events must be checked
// as well.
class SettingsFile : public ImportExportFixture {
 protected:
  // The values are chosen to differ from the defaults that DefaultUserManagement puts back, so an
  // import that restores them can be seen. They also end up in the golden file, which is compared
  // byte for byte: a change here needs a new golden file.
  void SeedUserManagement() {
    Store(kUsers, ThreeUsers());
    General general = Record<General>(kGeneral);
    general[13] = 1;
    Store(kGeneral, general);
    Store(kLogout, Logout{1, 15});
    CFG_UserGroupList_ST groups = DefaultGroups();
    std::strcpy(groups.groups[2].name, "QA team");
    // The index is 103 - 89 = 14, counted from the first entry of the rights array.
    groups.groups[2].rights[103 - 89] = 0;  // no formulation
    Store(kGroups, groups);
  }
  // Applications whose values read back as they are written (a default store's empty
  // automatic zero comes back as 0).
  void SeedApplications() {
    // A failed ASSERT in a helper leaves just the helper, not the test that called it. That is why
    // the tests wrap this call in ASSERT_NO_FATAL_FAILURE.
    for (const auto& [id, bytes] : SeededApplicationItems()) {
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      std::memcpy(value->bytes, bytes.data(), bytes.size());
      ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1) << id;
    }
  }
  // The store as a balance leaves the factory, for the four user-management items.
  void DefaultUserManagement() {
    // Goes through the data owner, as a setting changed on the balance would, so storage gets the
    // values from the write-behind. A test that needs them in storage has to call Flush
    // afterwards.
    for (uint16_t id : {kGeneral, kLogout, kGroups, kUsers}) {
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      ASSERT_NE(SYS_MemStorageMngr_C::GetDefaultNVUserData(id, value.get()), 0);
      ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
    }
  }
  // The file without the parts that differ between two exports of the same settings:
  // the checksum and the clock (the export's time and the balance settings' date and
  // time).
  static std::string WithoutTimeAndChecksum(const std::string& path) {
    // Each removed value leaves a fixed remainder, so a missing element still shows as a
    // difference: <Time>13:14</Time> becomes <Time/>, while a file without the element has nothing
    // there. The pattern for Date and Time wants the whole tag name and so does not touch
    // ExportDateTime, which needs its own replacement.
    std::string text = TestSupport::readWholeFile(path);
    text = std::regex_replace(text, std::regex(" checksum=\"[0-9a-f]+\""), "");
    text = std::regex_replace(text, std::regex("<(Date|Time)>[^<]*</(Date|Time)>"), "<$1/>");
    return std::regex_replace(text, std::regex("<ExportDateTime>[^<]*</ExportDateTime>"), "<ExportDateTime/>");
  }
  // Every item as the cache holds it and as the storage holds it (its default where
  // nothing is stored: a value put back may be stored where none was), after the
  // write-behind; the two arrays entry by entry.
  std::map<std::string, std::vector<uint8_t>> CachedAndStored() {
    // Without the flush a write still waiting in the queue would make the stored value lag behind
    // the cached one, and the result would depend on timing.
    Flush();
    std::map<std::string, std::vector<uint8_t>> values;
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    for (uint16_t i = 0; i < SYS_MemStorageMngr_C::kItemCount; ++i) {
      const uint16_t id = SYS_MemStorageMngr_C::SizedIdentifiers()[i];
      const uint32_t size = SYS_MemStorageMngr_C::GetNVUserDataSize(id);
      // An item larger than the BALTypes buffer would be read past its end, so it is left out;
      // array items are read in the second loop.
      if (SYS_MemStorageMngr_C::IsArrayItem(id) || size > BalanceBusiness::BALTypes::kSize) continue;
      values["cached " + std::to_string(id)] = Item(id);
      // The buffer is reused for each item and the result of the read is ignored. Clearing it
      // keeps bytes of the previous item out of this one if the read fills less than the full
      // size.
      std::memset(value->bytes, 0, sizeof value->bytes);
      (void)SYS_MemStorageMngr_C::Instance()->ReadItem(id, value.get());
      values["stored " + std::to_string(id)] = std::vector<uint8_t>(value->bytes, value->bytes + size);
    }
    auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
    // The second number is how many entries are compared, giving keys such as "cached 60031/0" to
    // "cached 60031/9". Entries beyond it would go unnoticed, so it has to follow the length of
    // the array.
    for (const auto& [id, count] : {std::pair<uint16_t, uint16_t>{60031, 10}, {60032, 3}}) {
      const uint32_t size = SYS_MemStorageMngr_C::GetNVUserDataSize(id);
      for (uint16_t n = 0; n < count; ++n) {
        uint32_t length = 0;
        std::memset(entry->bytes, 0, sizeof entry->bytes);
        (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserDataByOffset(id, entry.get(), length, n, 1);
        values["cached " + std::to_string(id) + "/" + std::to_string(n)] =
            std::vector<uint8_t>(entry->bytes, entry->bytes + size);
        // Cleared between the two reads: if the storage read delivered nothing, the bytes from the
        // cache would otherwise pass for the stored ones.
        std::memset(entry->bytes, 0, sizeof entry->bytes);
        (void)SYS_MemStorageMngr_C::Instance()->ReadEntries(id, entry->bytes, n, 1);
        values["stored " + std::to_string(id) + "/" + std::to_string(n)] =
            std::vector<uint8_t>(entry->bytes, entry->bytes + size);
      }
    }
    return values;
  }
  // The codes the tests expect: 0 for a file of this balance and version, 8 for one that differs
  // but can be imported, 7 for one that is not suited and 6 for one that cannot be read.
  int Inspect(const std::string& path, CFG_ImportExportSettingsFileInfo_ST& info) {
    return IE::getImportFileInfo(path, info);
  }
  // The order here is the order of the flag lists in the inspection table; changing one without
  // the other would compare the wrong flags.
  static std::vector<bool> Flags(const CFG_ImportExportSettingsFileInfo_ST& i) {
    return {i.isSameBalance,          i.isSameSoftwareVersion, i.hasBalanceSettings, i.hasUserManagementSettings,
            i.hasApplicationSettings, i.hasQualitySettings,    i.isSuited,           i.isReadable};
  }
};

// The whole file is compared, with its export time and checksum, so the test relies on the
// fixture's clock standing at a fixed time.
TEST_F(SettingsFile, GoldenFileOfTheUserManagementGroup) {
  SeedUserManagement();
  const std::string path = Export("golden.vke", false, true, false, false);
  const std::string golden = TestSupport::readWholeFile(std::string(SETTINGS_GOLDEN_DIR) + "/user_management.vke");
  // An empty golden file would match an empty export, and the comparison below would then prove
  // nothing.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(TestSupport::readWholeFile(path), golden);
}

// The settings travel from store to file to store to file. Only the user management is reset in
// between, so for that group the second file shows that the import restored the values; for the
// applications it shows that the import left them equal.
TEST_F(SettingsFile, ExportImportExportGivesTheSameFileButForTheTimeAndTheChecksum) {
  SeedUserManagement();
  ASSERT_NO_FATAL_FAILURE(SeedApplications());
  const std::string first = Export("first.vke", true, true, true, true);
  // Take also empties the list, so the next check sees just the events of the import.
  EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{90, 93}));
  DefaultUserManagement();
  Flush();
  // Proves that the reset took effect. If the seeded users were still there, the two files would
  // agree even if the import did nothing.
  ASSERT_NE(Record<CFG_UserList_ST>(kUsers).users[1][0], 1);

  EXPECT_FALSE(IE::importSettings(kUsb, true, true, true, true, first));
  EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{91, 92, 94}));
  EXPECT_FALSE(SYS_MemStorageMngr_C::Instance()->IsImportRunning());
  // A different clock makes the second export differ in exactly the parts that
  // WithoutTimeAndChecksum removes. The date is given as day, month, year: {2, 1, 2025} is written
  // as 2025-01-02.
  BalanceBusiness::SYS_ClockSource_C::SetSource([] {
    Utilities::SYS_Clock_ST clock{};
    clock.date = {2, 1, 2025};
    clock.time = {13, 14, 15, 0};
    return clock;
  });
  const std::string second = Export("second.vke", true, true, true, true);
  EXPECT_NE(TestSupport::readWholeFile(first), TestSupport::readWholeFile(second));
  EXPECT_EQ(WithoutTimeAndChecksum(first), WithoutTimeAndChecksum(second));
  const std::string text = TestSupport::readWholeFile(second);
  EXPECT_NE(text.find("<ExportDateTime>2025-01-02T13:14:15</ExportDateTime>"), std::string::npos);
  EXPECT_NE(text.find("<Date>2025-01-02</Date>"), std::string::npos);
  // The balance settings carry the time without seconds, so 13:14:15 appears as 13:14 here but in
  // full in ExportDateTime.
  EXPECT_NE(text.find("<Time>13:14</Time>"), std::string::npos);
}

TEST_F(SettingsFile, TheImportedUserDataReachTheStorageBeforeTheImportEnds) {
  SeedUserManagement();
  const std::string path = Export("a.vke", false, true, false, false);
  DefaultUserManagement();
  Flush();
  bool flagWhileDraining = false;
  std::chrono::milliseconds deadline{};
  // Takes the place of the wait at the end of an import. It notes the deadline it is given and
  // whether the import flag is still set, then really empties the queue, so that the storage can
  // be read afterwards.
  IE::SetDrainForTest([&](std::chrono::milliseconds given) {
    deadline = given;
    flagWhileDraining = SYS_MemStorageMngr_C::Instance()->IsImportRunning();
    return BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush(10000);
  });
  EXPECT_FALSE(IE::importSettings(kUsb, false, true, false, false, path));
  EXPECT_EQ(deadline, std::chrono::seconds(60));
  // The flag has to stay set until the queue is drained; clearing it earlier would announce the
  // end of the import while values are still on their way to storage.
  EXPECT_TRUE(flagWhileDraining);
  EXPECT_FALSE(SYS_MemStorageMngr_C::Instance()->IsImportRunning());
  // What non-volatile storage holds now, not only the cache.
  CFG_UserList_ST stored{};
  ASSERT_TRUE(SYS_MemStorageMngr_C::Instance()->ReadItemAs(kUsers, stored));
  EXPECT_EQ(UserName(stored, 4), "op5");
}

// The drain fails because the thread that handles the queue is held. The import must then report
// the error and still clear its flag, or the balance would go on counting as importing.
TEST_F(SettingsFile, AQueueThatNeverDrainsEndsTheImportWithAnErrorAndClearsTheFlag) {
  SeedUserManagement();
  const std::string path = Export("a.vke", false, true, false, false);
  m_events.Take();
  Hold hold(m_standIns);  // the business message thread handles nothing more
  std::chrono::milliseconds deadline{};
  IE::SetDrainForTest([&](std::chrono::milliseconds given) {
    deadline = given;
    // The wait is cut short by passing 300 instead of the 60 s handed in; the deadline is only
    // recorded, so the test need not last a minute.
    return BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush(300);
  });
  bool vanished = true;
  const std::string log = Captured([&] { vanished = IE::importSettings(kUsb, false, true, false, false, path); });
  // Released before the checks, so that the queue can move again whatever they find.
  hold.Release();
  // False although the import failed: the storage medium was there all the time, and the failure
  // is told by event 102.
  EXPECT_FALSE(vanished);
  EXPECT_EQ(deadline, std::chrono::seconds(60));
  EXPECT_NE(log.find("FAIL EXP_ImportExport:"), std::string::npos) << log;
  EXPECT_NE(log.find("Writing import setting time is bigger than 60s."), std::string::npos) << log;
  EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{91, 92, 102}));
  EXPECT_FALSE(SYS_MemStorageMngr_C::Instance()->IsImportRunning());
}

TEST_F(SettingsFile, TheStorageGoneBetweenGroupsStoresNothing) {
  SeedUserManagement();
  const std::string path = Export("a.vke", true, true, true, true);
  DefaultUserManagement();
  // The balance settings of the file differ from the store's too.
  auto system = Record<std::array<uint8_t, 20>>(60024);
  // Makes the store differ from the file in the first group as well. If the import stored each
  // group as soon as it was read, this value would change and the snapshot would show it.
  system[0] = 2;
  Store(60024, system);
  const auto before = Snapshot();
  m_events.Take();
  // Present at the start and after the balance settings; gone once the users are read.
  m_storage.presentChecks = 2;
  // The counter is set back so that the 3 expected below covers this import alone and not the
  // export before it.
  m_storage.checks = 0;
  EXPECT_TRUE(IE::importSettings(kUsb, true, true, true, true, path));
  // Two checks find the storage and the third does not. A count of exactly 3 shows that the import
  // stops there and reads no further group.
  EXPECT_EQ(m_storage.checks.load(), 3);
  EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{91, 92, 102}));
  EXPECT_FALSE(SYS_MemStorageMngr_C::Instance()->IsImportRunning());
  EXPECT_EQ(Snapshot(), before);
}

// A storage write that fails in the commit: the import has failed (102, not 94), and
// the store, cache and storage, is as before: an export after it is the export before.
TEST_F(SettingsFile, AStorageWriteFailingInTheCommitRaisesTheErrorAndLeavesTheStoreAsItWas) {
  SeedUserManagement();
  ASSERT_NO_FATAL_FAILURE(SeedApplications());
  const std::string path = Export("a.vke", true, true, true, true);
  DefaultUserManagement();
  auto system = Record<std::array<uint8_t, 20>>(60024);
  system[0] = 2;
  Store(60024, system);
  // Taken from cache and storage both, since a commit undone in only one of them would look right
  // until the next start or the next read.
  const auto before = CachedAndStored();
  const std::string exportedBefore = TestSupport::readWholeFile(Export("before.vke", true, true, true, true));
  m_events.Take();
  // The user list is written amid the single items; the test-weight list last of all.
  for (const uint16_t failing : {kUsers, uint16_t{60031}}) {
    SCOPED_TRACE(failing);
    SYS_MemStorageMngr_C::SetWriteFaultForTest([failing](uint16_t id) { return id == failing; });
    bool vanished = true;
    const std::string log = Captured([&] { vanished = IE::importSettings(kUsb, true, true, true, true, path); });
    // An empty function removes the fault. This comes before the comparison, whose flush and
    // export should run on a storage that works again.
    SYS_MemStorageMngr_C::SetWriteFaultForTest({});
    EXPECT_FALSE(vanished);
    EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{91, 92, 102}));
    EXPECT_NE(log.find("import: the store refused an item"), std::string::npos) << log;
    EXPECT_FALSE(SYS_MemStorageMngr_C::Instance()->IsImportRunning());
    EXPECT_EQ(CachedAndStored(), before);
    // Whole files can be compared, export time included, because the clock does not move during
    // this test.
    EXPECT_EQ(TestSupport::readWholeFile(Export("after.vke", true, true, true, true)), exportedBefore);
    // Drops the events of the export just made, so the next round starts with an empty list.
    m_events.Take();
  }
  // The same import on a storage that takes every write changes the store.
  EXPECT_FALSE(IE::importSettings(kUsb, true, true, true, true, path));
  EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{91, 92, 94}));
  // The counterpart of the loop: the file does change the store when nothing fails, so the
  // equalities above were not met by a file with nothing new in it.
  EXPECT_NE(CachedAndStored(), before);
}

// Each row stops the import at a different point and expects the store unchanged. Event 92 appears
// only in the rows where the file was accepted and the storage vanished later; a refused file goes
// from 91 straight to 102.
TEST_F(SettingsFile, EveryWayOutBeforeTheCommitStoresNothing) {
  SeedUserManagement();
  const std::string good = Export("good.vke", false, true, false, false);
  const std::string altered = File("altered.vke");
  const std::string noChecksum = File("plain.vke");
  std::filesystem::copy_file(good, altered);
  std::filesystem::copy_file(good, noChecksum);
  // The last argument false keeps the old checksum, which then no longer fits the changed name.
  // With a renewed checksum the file would be a valid one.
  Rewrite(
      altered, [](std::string& t) { Replace(t, "<UserName>op5</UserName>", "<UserName>op6</UserName>"); }, false);
  Rewrite(
      noChecksum, [](std::string& t) { t = std::regex_replace(t, std::regex(" checksum=\"[0-9a-f]+\""), ""); }, false);
  // The checksum attribute twice, the same value: refused whole.
  const std::string twoChecksums = File("two.vke");
  std::filesystem::copy_file(good, twoChecksums);
  Rewrite(
      twoChecksums, [](std::string& t) { t = std::regex_replace(t, std::regex("( checksum=\"[0-9a-f]+\")"), "$1$1"); },
      false);
  DefaultUserManagement();
  const auto before = Snapshot();
  m_events.Take();
  struct Row {
    const char* what;
    std::string path;
    int presentChecks;
    bool result;
    std::vector<uint32_t> events;
  };
  // The number is how many checks find the storage present, and -1 means it stays. The file holds
  // one group but all four are requested, and the row with 4 still expects the loss to be seen at
  // a fifth check, so groups missing from the file do not shorten the sequence.
  const Row rows[] = {
      {"no storage", good, 0, true, {91, 102}},
      {"storage gone after the balance settings", good, 1, true, {91, 92, 102}},
      {"storage gone before the commit", good, 4, true, {91, 92, 102}},
      {"checksum altered", altered, -1, false, {91, 102}},
      {"checksum removed", noChecksum, -1, false, {91, 102}},
      {"checksum twice", twoChecksums, -1, false, {91, 102}},
      {"no file", File("missing.vke"), -1, false, {91, 102}},
  };
  for (const Row& row : rows) {
    m_storage.presentChecks = row.presentChecks;
    EXPECT_EQ(IE::importSettings(kUsb, true, true, true, true, row.path), row.result) << row.what;
    EXPECT_EQ(m_events.Take(), row.events) << row.what;
    EXPECT_FALSE(SYS_MemStorageMngr_C::Instance()->IsImportRunning()) << row.what;
    EXPECT_EQ(Snapshot(), before) << row.what;
  }
  // The inspection the pages make first refuses the two checksums as unreadable.
  ASSERT_NE(TestSupport::readWholeFile(twoChecksums).find("\" checksum=\""), std::string::npos);
  CFG_ImportExportSettingsFileInfo_ST info{};
  EXPECT_EQ(Inspect(twoChecksums, info), 6);
  EXPECT_FALSE(info.isReadable);
  CFG_ImportExportDataSettingsType_ST groups{};
  EXPECT_EQ(IE::getImportDataTypeInfo(twoChecksums, groups), 6);
  EXPECT_FALSE(groups.hasUserManagementSettings);
}

TEST_F(SettingsFile, AFileLargerThanFourMebibytesOrNoFileIsNotRead) {
  // The document is built by hand with a proper root, information block and group. The padding
  // alone is as long as the limit, so with the tags around it the file is above it.
  Utilities::UTL_XmlDoc_C doc;
  Utilities::UTL_XmlNode_C root;
  ASSERT_TRUE(doc.setRootNode("Export", "1.0", root));
  ASSERT_TRUE(IE::createAdditionalInformationStructure(root));
  Utilities::UTL_XmlNode_C group;
  ASSERT_TRUE(root.BuildEmptyNode(group, "UserManagementSettings"));
  ASSERT_TRUE(group.BuildStringNode("Padding", std::string(IE::kMaxFileSize, 'x')));
  const std::string big = File("big.vke");
  ASSERT_TRUE(doc.saveFile(big, true));
  const std::string pipe = File("pipe.vke");
  // A pipe without a writer blocks whoever opens it for reading in the ordinary way. The test
  // would hang here if the code opened the path before finding out that it is no regular file.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {big, pipe, Folder()}) {
    CFG_ImportExportSettingsFileInfo_ST info;
    // All flags start as true, so a false afterwards shows that the inspection cleared them and
    // did not just leave the record alone.
    CFG_ImportExportDataSettingsType_ST types{true, true, true, true};
    EXPECT_EQ(Inspect(path, info), 6) << path;
    EXPECT_FALSE(info.isReadable);
    EXPECT_EQ(IE::getImportDataTypeInfo(path, types), 6) << path;
    EXPECT_FALSE(types.hasUserManagementSettings);
    m_events.Take();
    EXPECT_FALSE(IE::importSettings(kUsb, true, true, true, true, path)) << path;
    EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{91, 102})) << path;
  }
}

TEST_F(SettingsFile, TheImportRoundsByTheDecimalPlacesOfItsOwnFile) {
  const std::string path = Export("a.vke", false, true, false, false);
  Rewrite(path,
          [](std::string& t) { Replace(t, "<DecimalPlaces>2</DecimalPlaces>", "<DecimalPlaces>4</DecimalPlaces>"); });
  // The number of decimal places is shared by all calls. The import has to set it from its own
  // file: with the leftover 1 it would round by another file's precision instead of by the 4
  // written here.
  Handlers::SetDecimalPlaces(1);  // another file was inspected last
  EXPECT_FALSE(IE::importSettings(kUsb, false, true, false, false, path));
  EXPECT_EQ(Handlers::GetDecimalPlaces(), 4);
  EXPECT_TRUE(Handlers::DecimalPlacesNeedRound());
}

// Here true stands for any failure, unlike with importSettings: a path that cannot be written and
// an unknown storage type return it too.
TEST_F(SettingsFile, ExportEventsAndFailures) {
  const std::string path = Export("none.vke", false, false, false, false);
  EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{90, 93}));
  // Only the information block.
  const std::string text = TestSupport::readWholeFile(path);
  EXPECT_NE(text.find("<AdditionalInformation>"), std::string::npos);
  // The closing tag of any group, such as </UserManagementSettings>, ends in this text, so one
  // search rules out all four.
  EXPECT_EQ(text.find("Settings>"), std::string::npos);
  CFG_ImportExportDataSettingsType_ST types{true, true, true, true};
  EXPECT_EQ(IE::getImportDataTypeInfo(path, types), 0);
  EXPECT_FALSE(types.hasBalanceSettings || types.hasUserManagementSettings || types.hasApplicationSettings ||
               types.hasQualitySettings);

  m_storage.presentChecks = 0;
  EXPECT_TRUE(IE::exportSettings(kUsb, true, true, true, true, File("gone.vke")));
  // With no storage at the start the export fails before its first event, so 90 is missing; an
  // import in the same state has already raised 91.
  EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{102}));
  m_storage.presentChecks = 2;  // gone after the user management
  EXPECT_TRUE(IE::exportSettings(kUsb, true, true, true, true, File("gone.vke")));
  EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{90, 102}));
  // The storage was lost halfway through the groups, and no partial file may remain under the
  // target name.
  EXPECT_FALSE(std::filesystem::exists(File("gone.vke")));
  m_storage.presentChecks = -1;
  EXPECT_TRUE(IE::exportSettings(kUsb, false, true, false, false, File("no/such/folder.vke")));
  EXPECT_EQ(m_events.Take(), (std::vector<uint32_t>{90, 102}));

  const std::string log = Captured([&] {
    EXPECT_TRUE(IE::exportSettings(static_cast<BalanceBusiness::CFG_ImportExportStorageType_E>(2), false, true, false,
                                   false, File("two.vke")));
  });
  EXPECT_NE(log.find("unknow storageType: 2"), std::string::npos) << log;
  // An unknown storage type is turned down before any event is raised; the log is the only trace
  // besides the return value.
  EXPECT_TRUE(m_events.Take().empty());
}

TEST_F(SettingsFile, TheImportLogsItsChoiceAndTheGroupsMissingFromTheFile) {
  const std::string path = Export("a.vke", false, true, false, false);
  // The file has the user management only, while balance and quality settings are requested too.
  // The return value is ignored because the log is what counts here.
  const std::string log = Captured([&] { (void)IE::importSettings(kUsb, true, true, false, true, path); });
  EXPECT_NE(
      log.find("isBalanceSettings 1 isUserManagement 1 isApplicationSettings 0 isQualitySettings 1 fileName=" + path),
      std::string::npos)
      << log;
  EXPECT_EQ(log.find("BalanceSettings: not available yet"), std::string::npos) << log;
  EXPECT_NE(log.find("import balance settings error"), std::string::npos) << log;
  EXPECT_EQ(log.find("import User Management error"), std::string::npos) << log;
}

// Each row edits a copy of one good file and names the code and flags expected. The flags mean
// something only together with the code: at 6 all but isReadable come back true, and for another
// series the four group flags are true although the file has one group. At 7 isSameSoftwareVersion
// is true even for 1.0.9 on 1.2.1, so callers must look at isSuited first.
TEST_F(SettingsFile, InspectionOfFilesFromThisAndOtherBalancesAndVersions) {
  const std::string path = Export("base.vke", false, true, false, false);
  const std::string none = Export("none.vke", false, false, false, false);
  struct Row {
    const char* what;
    // Pairs of old and new text, applied in order. With checksum true the file is valid again
    // after the edits, so the result comes from the edit and not from a broken checksum.
    std::vector<std::pair<std::string, std::string>> edits;  // in the file, checksummed again
    bool checksum;
    int result;
    std::vector<bool> flags;  // in the record's order
  };
  // The groups not built yet are never in a file: the user management is.
  const Row rows[] = {
      {"same balance and version", {}, true, 0, {true, true, false, true, false, false, true, true}},
      {"checksum altered",
       {{"<UserName>Administrator", "<UserName>Admin"}},
       false,
       6,
       {true, true, true, true, true, true, true, false}},
      {"another balance",
       {{">0123456789<", ">0123456788<"}},
       true,
       8,
       {false, true, false, true, false, false, true, true}},
      {"1.1.2 on 1.2.1 that lists it",
       {{"<CurrentSoftwareVersion>1.2.1", "<CurrentSoftwareVersion>1.1.2"}},
       true,
       8,
       {true, false, false, true, false, false, true, true}},
      {"1.0.9 on 1.2.1",
       {{"<CurrentSoftwareVersion>1.2.1", "<CurrentSoftwareVersion>1.0.9"}},
       true,
       7,
       {true, true, false, true, false, false, false, true}},
      {"newer, listing 1.2.1",
       {{"<CurrentSoftwareVersion>1.2.1", "<CurrentSoftwareVersion>1.3.0"}, {">1.2.0<", ">1.2.1<"}},
       true,
       8,
       {true, false, false, true, false, false, true, true}},
      {"newer, not listing 1.2.1",
       {{"<CurrentSoftwareVersion>1.2.1", "<CurrentSoftwareVersion>1.3.0"}},
       true,
       7,
       {true, true, false, true, false, false, false, true}},
      {"another series",
       {{"<BalanceType>Zelvo ZB 220i", "<BalanceType>Orvel ZB 220i"}},
       true,
       7,
       {true, true, true, true, true, true, false, true}},
      {"no serial number",
       {{"<BalanceSerialNumber>0123456789</BalanceSerialNumber>", "<BalanceSerialNumber/>"}},
       true,
       7,
       {true, true, false, true, false, false, false, true}},
      {"no version",
       {{"<CurrentSoftwareVersion>1.2.1</CurrentSoftwareVersion>", "<CurrentSoftwareVersion/>"}},
       true,
       7,
       {true, true, false, true, false, false, false, true}},
  };
  for (const Row& row : rows) {
    const std::string file = File("edited.vke");
    // The rows share one file name, so the copy must overwrite what the row before left behind.
    std::filesystem::copy_file(path, file, std::filesystem::copy_options::overwrite_existing);
    Rewrite(
        file,
        [&](std::string& t) {
          for (const auto& [from, to] : row.edits) Replace(t, from, to);
        },
        row.checksum);
    CFG_ImportExportSettingsFileInfo_ST info;
    EXPECT_EQ(Inspect(file, info), row.result) << row.what;
    EXPECT_EQ(Flags(info), row.flags) << row.what;
  }

  CFG_ImportExportSettingsFileInfo_ST info;
  // A file without any group is readable and from this balance, yet it counts as not suited
  // because it has nothing to import.
  EXPECT_EQ(Inspect(none, info), 7) << "nothing selected";
  EXPECT_FALSE(info.isSuited);

  // The checksum removed: unreadable for both inspections.
  const std::string plain = File("plain.vke");
  std::filesystem::copy_file(path, plain);
  Rewrite(
      plain, [](std::string& t) { t = std::regex_replace(t, std::regex(" checksum=\"[0-9a-f]+\""), ""); }, false);
  EXPECT_EQ(Inspect(plain, info), 6);
  EXPECT_FALSE(info.isReadable);
  CFG_ImportExportDataSettingsType_ST types{};
  EXPECT_EQ(IE::getImportDataTypeInfo(plain, types), 6);
  EXPECT_FALSE(types.hasBalanceSettings || types.hasUserManagementSettings || types.hasApplicationSettings ||
               types.hasQualitySettings);
  EXPECT_EQ(IE::getImportDataTypeInfo(path, types), 0);
  EXPECT_TRUE(types.hasUserManagementSettings);
  EXPECT_FALSE(types.hasBalanceSettings || types.hasApplicationSettings || types.hasQualitySettings);

  // The balance itself of another series.
  SetIdentity("Orvel ZB 220i", "0123456789");
  // The file is the unedited one that gave 0 above; only the balance's own type has changed, so
  // the comparison works from both sides.
  EXPECT_EQ(Inspect(path, info), 7);
}

TEST_F(SettingsFile, TheInspectionHandsTheFilesDecimalPlacesToTheGroups) {
  const std::string path = Export("a.vke", false, true, false, false);
  Rewrite(path,
          [](std::string& t) { Replace(t, "<DecimalPlaces>2</DecimalPlaces>", "<DecimalPlaces>5</DecimalPlaces>"); });
  CFG_ImportExportSettingsFileInfo_ST info;
  // Still 0: a different number of decimal places does not make the file a foreign one, it is only
  // passed on for rounding.
  EXPECT_EQ(Inspect(path, info), 0);
  EXPECT_EQ(Handlers::GetDecimalPlaces(), 5);
}

// Results are 1 for the same version, 2 for a different one that can be read and 3 for one that
// cannot. An older file is looked up in the balance's list, a newer one must name the balance's
// version in its own. So 1.10.0 counts as newer than 1.2.1 and passes through its list; compared
// as text it would be older, and the balance's list does not have it. Anything but three plain
// numbers gives 3, leading zeros aside.
TEST_F(SettingsFile, SoftwareVersionsCompareAsThreeNumbers) {
  struct Row {
    const char* file;
    std::vector<std::string> list;
    const char* own;
    int result;
  };
  // The balance lists 1.1.0, 1.1.1, 1.1.2 and 1.2.0 as the versions it reads.
  const Row rows[] = {
      {"1.2.1", {}, "1.2.1", 1},
      {"01.2.01", {}, "1.2.1", 1},
      {"1.1.2", {}, "1.2.1", 2},
      {"1.0.9", {}, "1.2.1", 3},
      {"1.3.0", {"1.2.1"}, "1.2.1", 2},
      {"1.3.0", {"1.2.0", "1.2"}, "1.2.1", 3},
      // 10 is above 2, not below.
      {"1.10.0", {"1.2.1"}, "1.2.1", 2},
      {"1.2", {}, "1.2.1", 3},
      {"1.2.1.0", {}, "1.2.1", 3},
      {"a.b.c", {}, "1.2.1", 3},
      {"1.2.1", {}, "", 3},
      {"-1.2.1", {}, "1.2.1", 3},
  };
  for (const Row& row : rows)
    EXPECT_EQ(IE::compareSoftVersionInterval(row.file, row.list, row.own), row.result) << row.file;
}

// The expected value is the fixed time of the fixture's clock, written as date, T and time with no
// zone; the system clock would give another value on each run.
TEST_F(SettingsFile, TheExportTimeIsTheBalanceClock) { EXPECT_EQ(IE::getDateTime(), "2024-03-07T09:05:41"); }

}  // namespace
}  // namespace BusinessTest
