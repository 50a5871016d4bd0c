// The maintenance snapshot through the snapshot manager: the choices carried between
// steps store nothing on their own, a package change stores them with it, the package
// name keeps 99 bytes without cutting a character, and the item round-trips on the
// sandbox's store.

#include <gtest/gtest.h>

#include <string>

#include "MainSettingSnapshotFixture.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_MaintenanceSnapshot.h"

namespace SnapshotTest {
namespace {

using HMI::SCR_MaintenanceSnapshot_C;

constexpr uint16_t kItem = 50111;
// Tests copy sizeof(CFG_MaintenanceSettings_ST) bytes out of an item this long, so it must not be
// smaller than the struct.
constexpr size_t kSize = 120;

class SCR_MaintenanceSnapshot : public MainSettingSnapshots {
 protected:
  SCR_MaintenanceSnapshot_C* OpenMaintenance(unsigned char top = 1) {
    return Open<SCR_MaintenanceSnapshot_C>(HMI::SettingsType_E_Maintenance, top);
  }
};

TEST_F(SCR_MaintenanceSnapshot, TheCarriedChoicesAloneStoreNothing) {
  Answer(kItem, Bytes(kSize, 0));
  auto* snapshot = OpenMaintenance(2);
  ASSERT_NE(snapshot, nullptr);
  snapshot->setImportExportType(BalanceBusiness::CFG_EXPORT_SETTINGS);
  snapshot->setImportExportStorage(BalanceBusiness::CFG_STORAGE_FILE_SHARE);
  snapshot->setImportExQltyDataSelected(true);
  snapshot->setBackupRestoreStorage(BalanceBusiness::CFG_STORAGE_FILE_SHARE);
  // The quality flag went from 0 to true, so the unmodified state is not explained by setting
  // values that were already there.
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  // SaveDown reports Saved even when nothing was written, so only the empty write list proves that
  // the store was left alone.
  EXPECT_EQ(Writes(), Strings{});
}

TEST_F(SCR_MaintenanceSnapshot, APackageChangeStoresTheOtherChoicesWithIt) {
  Answer(kItem, Bytes(kSize, 0));
  auto* deep = OpenMaintenance(2);
  ASSERT_NE(deep, nullptr);
  deep->setImportExportType(BalanceBusiness::CFG_EXPORT_SETTINGS);
  deep->setImportExUsrDataSelected(true);
  deep->setSelectedPackageIndex(3);
  deep->setSelectedPackageName("update-1.4.0.raucb");
  EXPECT_TRUE(deep->isModified());
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  // Four setter calls end in a single write of the whole item, which is how the type and the user
  // data flag reach the store.
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 50111 1"});
  BalanceBusiness::CFG_MaintenanceSettings_ST stored{};
  std::memcpy(&stored, Item(kItem).data(), sizeof stored);
  EXPECT_EQ(stored.importExportType, BalanceBusiness::CFG_EXPORT_SETTINGS);
  EXPECT_EQ(stored.userDataSelected, 1);
  EXPECT_EQ(stored.selectedPackageIndex, 3);
  EXPECT_STREQ(stored.selectedPackageName, "update-1.4.0.raucb");
}

TEST_F(SCR_MaintenanceSnapshot, ThePackageNameKeeps99BytesWithoutCuttingACharacter) {
  // Each byte is 0x78, so the name field holds no zero that could end a read.
  Answer(kItem, Bytes(kSize, 'x'));  // a stored name without terminator
  auto* snapshot = OpenMaintenance();
  ASSERT_NE(snapshot, nullptr);
  // Reading stops at the end of the 100-byte field, while the setter keeps 99 to leave room for
  // the terminator.
  EXPECT_EQ(snapshot->getSelectedPackageName().size(), 100u);
  snapshot->setSelectedPackageName(std::string(99, 'a'));
  EXPECT_EQ(snapshot->getSelectedPackageName(), std::string(99, 'a'));
  // 98 bytes and a two-byte character: the character does not fit.
  snapshot->setSelectedPackageName(std::string(98, 'b') + "\xC3\xA9" + "c");
  // 98 + 2 bytes would make 100, one over the limit, so the whole character goes. The "c" behind
  // it is dropped too, although it alone would fit.
  EXPECT_EQ(snapshot->getSelectedPackageName(), std::string(98, 'b'));
  BalanceBusiness::CFG_MaintenanceSettings_ST data{};
  snapshot->getMainenanceData(data);
  // Index 98 held the last "a" of the previous name, so a zero here shows that the shorter name
  // was terminated.
  EXPECT_EQ(data.selectedPackageName[98], 0);
  // Four untouched 0x78 bytes read as one integer: editing the name leaves this field as it was
  // loaded.
  EXPECT_EQ(data.backupRestoreStorage, static_cast<int32_t>(0x78787878));
}

TEST_F(SCR_MaintenanceSnapshot, TheItemRoundTripsOnTheStoreWithOneFieldEdited) {
  const Bytes before = Pattern(kItem, kSize);
  Store(kItem, before);
  auto* snapshot = OpenMaintenance();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setSelectedPackageIndex(7);
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  Bytes expected = before;
  const int32_t index = 7;
  // The literal offset 12 pins the position of the package index in the stored layout; moving the
  // field breaks this test.
  std::memcpy(expected.data() + 12, &index, sizeof index);
  // All 120 bytes are compared, so a change to any byte outside the index fails as well.
  EXPECT_EQ(Stored(kItem, kSize), expected);
}

}  // namespace
}  // namespace SnapshotTest
