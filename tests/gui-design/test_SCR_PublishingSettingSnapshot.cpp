// The publishing snapshot through the snapshot manager: the choices outside their
// ranges are ignored, the switches stored at once (and their refusals), the results
// switches by page, the interface copy read afresh, the commit order and a refused
// first store, and both items round-tripping on the sandbox's store.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MainSettingSnapshotFixture.h"
#include "balance/publish/PUB_PublishManage.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_PublishingSettingSnapshot.h"

namespace SnapshotTest {
namespace {

using namespace BalanceBusiness;
using HMI::SCR_PublishingSettingSnapshot_C;

// Ids of the setting items behind the snapshot. The tests use a 24-byte record for this one, 40
// bytes for the transfer item and 119 for the interface item, and they address fields by byte
// offset.
constexpr uint16_t kPrint = 60240;
constexpr uint16_t kTransfer = 60241;
constexpr uint16_t kInterfaces = 60230;

// Lets a test hand a setter a number that has no named enumerator, such as -1 or one past the top
// of a range.
template <typename E>
E As(int value) {
  return static_cast<E>(value);
}

class SCR_PublishingSettingSnapshot : public MainSettingSnapshots {
 protected:
  void SetUp() override {
    MainSettingSnapshots::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so without this check the
    // answers would be filled in on a half-built fixture.
    if (HasFatalFailure()) return;
    AnswerDefaults();
  }
  // Non-zero defaults let a test tell an ignored value from one reset to 0. Offsets are tied to
  // the record layout: file type at 12 and CSV delimiter at 20 in the print item; seconds at 2,
  // service at 8 and line end at 32 in the transfer item.
  void AnswerDefaults() {
    // Printout on, workflow results, CSV, delimiter 1; transfer: service 1 (host
    // command), 5 s, delimiters 1, line end 4.
    Bytes print(24, 0);
    print[0] = 1;
    print[2] = 1;
    print[12] = 2;
    print[20] = 1;
    Answer(kPrint, print);
    Bytes transfer(40, 0);
    transfer[2] = 5;
    transfer[8] = 1;
    transfer[24] = 1;
    transfer[28] = 1;
    transfer[32] = 4;
    Answer(kTransfer, transfer);
  }
  // With top 2 a test edits the upper level and can then watch the edit move down to level 1.
  SCR_PublishingSettingSnapshot_C* OpenPublishing(unsigned char top = 1) {
    return Open<SCR_PublishingSettingSnapshot_C>(HMI::SettingsType_E_Publishing, top);
  }
};

TEST_F(SCR_PublishingSettingSnapshot, ChoicesOutsideTheirRangesAreIgnored) {
  struct Row {
    const char* what;
    std::function<void(SCR_PublishingSettingSnapshot_C&)> set;
    std::function<int(SCR_PublishingSettingSnapshot_C&)> get;
    // What the getter must still return after the rejected set, taken from AnswerDefaults: file
    // type 2, for instance, comes from print[12].
    int stored;
  };
  const Row rows[] = {
      {"export storage 2", [](auto& s) { s.setExportStorage(As<BAL_PublishExportStorage_E>(2)); },
       [](auto& s) {
         BAL_PublishExportStorage_E v{};
         s.getExportStorage(v);
         return int(v);
       },
       0},
      {"file type 4", [](auto& s) { s.setFileType(As<BAL_PublishFileType_E>(4)); },
       [](auto& s) {
         BAL_PublishFileType_E v{};
         s.getFileType(v);
         return int(v);
       },
       2},
      {"file type -1", [](auto& s) { s.setFileType(As<BAL_PublishFileType_E>(-1)); },
       [](auto& s) {
         BAL_PublishFileType_E v{};
         s.getFileType(v);
         return int(v);
       },
       2},
      {"CSV delimiter 5", [](auto& s) { s.setCsvFieldDelimiterType(As<BAL_PublishFieldDelimiterType_E>(5)); },
       [](auto& s) {
         BAL_PublishFieldDelimiterType_E v{};
         s.getCsvFieldDelimiterType(v);
         return int(v);
       },
       1},
      {"transfer service 3", [](auto& s) { s.setTransferType(As<BAL_PublishTransferServiceType_E>(3)); },
       [](auto& s) {
         BAL_PublishTransferServiceType_E v{};
         s.getTransferType(v);
         return int(v);
       },
       1},
      {"output format 3", [](auto& s) { s.setTransferOutputFormat(As<BAL_PublishTransferOutputFormat_E>(3)); },
       [](auto& s) {
         BAL_PublishTransferOutputFormat_E v{};
         s.getTransferOutputFormat(v);
         return int(v);
       },
       0},
      {"decimal delimiter 2", [](auto& s) { s.setDecimalDelimiterType(As<BAL_PublishDecimalDelimiterType_E>(2)); },
       [](auto& s) {
         BAL_PublishDecimalDelimiterType_E v{};
         s.getDecimalDelimiterType(v);
         return int(v);
       },
       1},
      {"field delimiter 5", [](auto& s) { s.setFieldDelimiterType(As<BAL_PublishFieldDelimiterType_E>(5)); },
       [](auto& s) {
         BAL_PublishFieldDelimiterType_E v{};
         s.getFieldDelimiterType(v);
         return int(v);
       },
       1},
      {"line end 6", [](auto& s) { s.setEndOfCharacterType(As<BAL_PublishEndCharacterType_E>(6)); },
       [](auto& s) {
         BAL_PublishEndCharacterType_E v{};
         s.getEndOfCharacterType(v);
         return int(v);
       },
       4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row opens the snapshot again, so isModified() answers for that row's setter alone.
    auto* snapshot = OpenPublishing();
    ASSERT_NE(snapshot, nullptr);
    row.set(*snapshot);
    EXPECT_FALSE(snapshot->isModified());
    EXPECT_EQ(row.get(*snapshot), row.stored);
  }
  // The top of each range is taken; the output mode takes any value.
  auto* snapshot = OpenPublishing();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setFileType(As<BAL_PublishFileType_E>(3));
  snapshot->setEndOfCharacterType(As<BAL_PublishEndCharacterType_E>(5));
  // 7 must come back unchanged from the getter below, which shows that this setter has no range
  // check.
  snapshot->setTransferDataOutMode(As<BAL_PublishTransferOutputMode_E>(7));
  EXPECT_TRUE(snapshot->isModified());
  BAL_PublishTransferOutputMode_E mode{};
  snapshot->getTransferDataOutMode(mode);
  EXPECT_EQ(mode, 7);
}

TEST_F(SCR_PublishingSettingSnapshot, TheTransferServiceIsStoredAtOnceOnlyForTheHostChannelAndThePcSoftware) {
  auto* snapshot = OpenPublishing();
  ASSERT_NE(snapshot, nullptr);
  // Two different reasons give false here: this service is not one the immediate store accepts,
  // and the next call names the service already set. Neither may reach the store.
  EXPECT_FALSE(snapshot->updateTransferService(BAL_TRANSFER_DROP_TO_CURSOR));
  EXPECT_FALSE(snapshot->updateTransferService(BAL_TRANSFER_HOST_COMMAND));  // the current one
  EXPECT_EQ(Writes(), Strings{});
  EXPECT_TRUE(snapshot->updateTransferService(BAL_TRANSFER_PC_SOFTWARE));
  // The last number is 0 while transfer is switched off, as it is in the defaults; switching
  // transfer on gives 1 in the next test.
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 60241 0"});
  EXPECT_EQ(Item(kTransfer)[8], 2);
  EXPECT_EQ(Item(kTransfer)[2], 5);  // the whole record
  // A value stored at once also counts as the saved state, so nothing is left for a later commit.
  EXPECT_FALSE(snapshot->isModified());
  // setTransferType takes 0.
  snapshot->setTransferType(BAL_TRANSFER_DROP_TO_CURSOR);
  EXPECT_TRUE(snapshot->isModified());
}

TEST_F(SCR_PublishingSettingSnapshot, TheSwitchesStoredAtOnceSayWhetherTheyStored) {
  struct Row {
    const char* what;
    // Must return false and write nothing, since the value equals the default or is out of range.
    std::function<bool(SCR_PublishingSettingSnapshot_C&)> unchanged;
    std::function<bool(SCR_PublishingSettingSnapshot_C&)> changed;
    // Reduces the field to a bool so that one comparison of before and after serves every row,
    // whether the switch goes on or off.
    std::function<bool(SCR_PublishingSettingSnapshot_C&)> read;
    std::string write;
  };
  const Row rows[] = {
      {"printer", [](auto& s) { return s.updatePrinterOnOff(true); },
       [](auto& s) { return s.updatePrinterOnOff(false); },
       [](auto& s) {
         bool on{};
         s.getPrintoutOnOff(on);
         return on;
       },
       "SetUserSettingData 60240 0"},
      {"export", [](auto& s) { return s.updateExportOnOff(false); }, [](auto& s) { return s.updateExportOnOff(true); },
       [](auto& s) {
         bool on{};
         s.getIsExportFile(on);
         return on;
       },
       "SetUserSettingData 60240 1"},
      {"export storage",
       [](auto& s) {
         // The second call runs only if the first returned false, so a false result proves that
         // both the current storage and the out-of-range value 2 were turned down.
         return s.updateExportStorage(BAL_EXPORT_STORAGE_USB) ||
                s.updateExportStorage(As<BAL_PublishExportStorage_E>(2));
       },
       [](auto& s) { return s.updateExportStorage(BAL_EXPORT_STORAGE_FILE_SHARE); },
       [](auto& s) {
         BAL_PublishExportStorage_E v{};
         s.getExportStorage(v);
         return v == BAL_EXPORT_STORAGE_FILE_SHARE;
       },
       "SetUserSettingData 60240 1"},
      {"transfer", [](auto& s) { return s.updateTransferOnOff(false); },
       [](auto& s) { return s.updateTransferOnOff(true); },
       [](auto& s) {
         bool on{};
         s.getIsTransferData(on);
         return on;
       },
       "SetUserSettingData 60241 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The previous row ended with a successful store, so the defaults have to be put back before
    // the next snapshot reads them.
    AnswerDefaults();
    auto* snapshot = OpenPublishing();
    ASSERT_NE(snapshot, nullptr);
    calls.Clear();
    EXPECT_FALSE(row.unchanged(*snapshot));
    EXPECT_EQ(Writes(), Strings{});
    // A refused store answers false and leaves the field as stored.
    const bool before = row.read(*snapshot);
    // Makes the store refuse. It is set back to 1 below so that the same change can succeed on the
    // second try.
    doubles.settings.writeResult = 0;
    EXPECT_FALSE(row.changed(*snapshot));
    EXPECT_EQ(row.read(*snapshot), before);
    doubles.settings.writeResult = 1;
    // Forgets the refused attempt, so the list checked next holds just the write that succeeded.
    calls.Clear();
    EXPECT_TRUE(row.changed(*snapshot));
    EXPECT_EQ(Writes(), Strings{row.write});
    EXPECT_NE(row.read(*snapshot), before);
    EXPECT_FALSE(snapshot->isModified());
  }
}

TEST_F(SCR_PublishingSettingSnapshot, TheResultsSwitchesGoByPage) {
  auto* snapshot = OpenPublishing();
  ASSERT_NE(snapshot, nullptr);
  bool on = true;
  // Page 260 has no results switch. Starting from true would expose a getter that writes false
  // before it returns.
  EXPECT_FALSE(snapshot->getResultsByScreenId(260, on));
  EXPECT_TRUE(on);  // untouched
  EXPECT_FALSE(snapshot->setResultsByScreenId(256, true));
  EXPECT_FALSE(snapshot->isModified());
  // Starts from false so that the true expected below can only come from the getter; print[2] is 1
  // in the defaults.
  on = false;
  EXPECT_TRUE(snapshot->getResultsByScreenId(257, on));
  EXPECT_TRUE(on);
  // Page 259 maps to the tests switch, which the direct getter confirms.
  EXPECT_TRUE(snapshot->setResultsByScreenId(259, true));
  bool tests = false;
  snapshot->getTestsResults(tests);
  EXPECT_TRUE(tests);
  // True means that the page has a switch, not that the value changed. The modified flag below is
  // owed to page 259.
  EXPECT_TRUE(snapshot->setResultsByScreenId(258, false));  // already off: no change
  EXPECT_TRUE(snapshot->isModified());
}

TEST_F(SCR_PublishingSettingSnapshot, TheInterfaceCopyIsReadAfreshAtEveryLevel) {
  Bytes interfaces(119, 0);
  interfaces[0] = 1;
  Answer(kInterfaces, interfaces);
  auto* one = OpenPublishing();
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(one->getEthernetEnableStatus());
  EXPECT_FALSE(one->getBluetoothEnableStatus());
  // Changes the item after level 1 has read it. Level 2 sees Bluetooth on only if it reads the
  // item again instead of copying level 1, which keeps its old value.
  Item(kInterfaces)[93] = 1;
  Manager()->increaseSnapshotLevel();
  auto* two = At<SCR_PublishingSettingSnapshot_C>(2);
  ASSERT_NE(two, nullptr);
  EXPECT_TRUE(two->getBluetoothEnableStatus());
  EXPECT_FALSE(one->getBluetoothEnableStatus());
}

TEST_F(SCR_PublishingSettingSnapshot, TheCommitStoresPrintoutThenTransferAndStopsAtARefusal) {
  auto* snapshot = OpenPublishing(2);
  ASSERT_NE(snapshot, nullptr);
  // Edits a transfer field only, yet the commit writes the printout item as well, and writes it
  // first.
  snapshot->setIsEnableUnit(true);
  doubles.settings.refusedWrites.insert(kPrint);
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Failed);
  // The refused printout write is logged, and no transfer write follows it.
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 60240 1"});
  auto* one = At<SCR_PublishingSettingSnapshot_C>(1);
  ASSERT_NE(one, nullptr);
  // The edit has reached level 1 and stays pending there, so the commit below can retry it without
  // setting it again.
  EXPECT_TRUE(one->isModified());
  doubles.settings.refusedWrites.clear();
  calls.Clear();
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Writes(), (Strings{"SetUserSettingData 60240 1", "SetUserSettingData 60241 0"}));
  // Offset 23 of the transfer record holds the unit switch set at the start, so the edit survived
  // the refused attempt.
  EXPECT_EQ(Item(kTransfer)[23], 1);
}

TEST_F(SCR_PublishingSettingSnapshot, BothItemsRoundTripOnTheStoreWithOneFieldEdited) {
  // Removes the canned answers for both items so that reads and writes go to the sandbox's store.
  doubles.settings.items.erase(kPrint);
  doubles.settings.items.erase(kTransfer);
  doubles.settings.recordedWrites.clear();
  // Patterned records cover every byte, so a field the snapshot drops or moves on the way through
  // shows up in the comparison at the end.
  const Bytes print = Pattern(kPrint, 24);
  const Bytes transfer = Pattern(kTransfer, 40);
  Store(kPrint, print);
  Store(kTransfer, transfer);
  auto* snapshot = OpenPublishing();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setFileType(As<BAL_PublishFileType_E>(1));
  // Adding 1 always gives a different byte; the cast wraps 255 to 0, and the expected record below
  // wraps the same way.
  snapshot->setUpdateSeconds(static_cast<unsigned char>(transfer[2] + 1));
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  Bytes expectedPrint = print;
  const int32_t type = 1;
  // The file type takes four bytes from offset 12, so the whole integer is replaced, not just its
  // first byte.
  std::memcpy(expectedPrint.data() + 12, &type, sizeof type);
  Bytes expectedTransfer = transfer;
  expectedTransfer[2] = static_cast<uint8_t>(transfer[2] + 1);
  // Comparing whole records proves that the bytes around the edited field came back unchanged.
  EXPECT_EQ(Stored(kPrint, 24), expectedPrint);
  EXPECT_EQ(Stored(kTransfer, 40), expectedTransfer);
}

}  // namespace
}  // namespace SnapshotTest
