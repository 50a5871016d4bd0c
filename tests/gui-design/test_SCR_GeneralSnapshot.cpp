// The general settings snapshot through the snapshot manager, on the sandbox's store
// and balance information: the balance ID of 24 characters goes through the real
// setting access whole and one more is refused, the power-save times at their odd
// offsets, the stored user-management switch, a refused store that writes no ID, and
// an ID that could not be read that is not written back.

#include <gtest/gtest.h>

#include <string>

#include "MainSettingSnapshotFixture.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.h"

namespace SnapshotTest {
namespace {

using HMI::SCR_GeneralSnapshot_C;

// The stored item and its length in bytes. Byte 1 holds the sleep time, 3 to 6 the power-save
// start, 7 to 10 its end, and 13 the user-management switch.
constexpr uint16_t kItem = 60027;
constexpr size_t kSize = 14;

class SCR_GeneralSnapshot : public MainSettingSnapshots {
 protected:
  // With top 2 the edited copy lies above another at level 1, which a test reaches with At(1)
  // after stepping down.
  SCR_GeneralSnapshot_C* OpenGeneral(unsigned char top = 1) {
    return Open<SCR_GeneralSnapshot_C>(HMI::SettingsType_E_General, top);
  }
  // The balance ID as the real setting access reads it, with the room it needs.
  static std::string BalanceId() {
    // EXPECT is used because ASSERT needs a function returning void. The buffer starts zeroed, so
    // an untouched one reads as an empty string.
    char id[SCR_GeneralSnapshot_C::kBalanceIdSize] = {};
    EXPECT_TRUE(BalanceInterface::IMP_SettingAccess_C::Instance()->GetBalanceId(id, sizeof id));
    return std::string(id);
  }
  // A failed ASSERT leaves only this helper; the calling test runs on.
  static void SetBalanceId(const std::string& id) {
    ASSERT_TRUE(BalanceInterface::IMP_SettingAccess_C::Instance()->SetBalanceId(id.c_str()));
  }
};

TEST_F(SCR_GeneralSnapshot, ABalanceIdOf24CharactersIsStoredAndReadBackWhole) {
  const std::string id = "LAB-7-BALANCE-NORTH-0042";
  // Guards the literal: one character fewer and the test would no longer reach the limit.
  ASSERT_EQ(id.size(), 24u);
  auto* snapshot = OpenGeneral();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setBalanceIdName(id);
  EXPECT_TRUE(snapshot->isModified());
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(BalanceId(), id);

  // A new edit reads it whole again, and the ID it holds leaves it unmodified.
  auto* again = OpenGeneral();
  ASSERT_NE(again, nullptr);
  std::string read;
  again->getBalanceIdName(read);
  EXPECT_EQ(read, id);
  again->setBalanceIdName(id);
  EXPECT_FALSE(again->isModified());
}

TEST_F(SCR_GeneralSnapshot, AnIdOf25CharactersIsRefusedWithItsLength) {
  SetBalanceId("BAL-1");
  auto* snapshot = OpenGeneral();
  ASSERT_NE(snapshot, nullptr);
  // The refusal is seen in three ways: the logged length, the flag that stays clear and the old ID
  // still being read.
  const std::string log = BusinessTest::Captured([&] { snapshot->setBalanceIdName(std::string(25, 'X')); });
  EXPECT_NE(log.find("###the balanceId is oversize = 25"), std::string::npos) << log;
  EXPECT_FALSE(snapshot->isModified());
  std::string read;
  snapshot->getBalanceIdName(read);
  EXPECT_EQ(read, "BAL-1");
}

TEST_F(SCR_GeneralSnapshot, ThePowerSaveTimesLandAtTheirOddOffsetsAndTheRestRoundTrips) {
  // The whole item is compared at the end, so a save that touches any byte outside 3 to 10 fails.
  const Bytes before = Pattern(kItem, kSize);
  Store(kItem, before);
  auto* snapshot = OpenGeneral(2);
  ASSERT_NE(snapshot, nullptr);
  snapshot->setPowerSaveModeStartTime(Utilities::SYS_Time_ST{7, 30, 0, 0});
  snapshot->setPowerSaveModeEndTime(Utilities::SYS_Time_ST{19, 45, 0, 0});
  EXPECT_EQ(snapshot->getPowerSaveModeStartTime().minute, 30);
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  Bytes expected = before;
  // Each time takes four bytes, hour and minute first: 7:30 goes to 3 to 6 and 19:45 to 7 to 10.
  const uint8_t times[8] = {7, 30, 0, 0, 19, 45, 0, 0};
  std::copy(std::begin(times), std::end(times), expected.begin() + 3);
  EXPECT_EQ(Stored(kItem, kSize), expected);
}

TEST_F(SCR_GeneralSnapshot, SettersMarkOnlyAChangeButTheTimesAlwaysDo) {
  // These bytes equal the values set below, for example 10 at byte 1 and 31 at byte 11, so those
  // setters find nothing to change.
  Bytes general(kSize, 0);
  general[0] = 1;
  general[1] = 10;
  general[3] = 6;
  general[7] = 18;
  general[11] = 31;
  general[12] = 1;
  Store(kItem, general);
  auto* snapshot = OpenGeneral();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setSleepModeOnOff(true);
  snapshot->setSleepModeTime(10);
  snapshot->setPowerSaveModeOnOff(false);
  snapshot->setPowerSaveModeWeekdaySelectedList(31);
  snapshot->setCommunicationOnOff(true);
  snapshot->setUserManagementOnOff(false);
  EXPECT_FALSE(snapshot->isModified());
  // The time setters do not compare: putting back the very value just read still marks the
  // snapshot.
  snapshot->setPowerSaveModeStartTime(snapshot->getPowerSaveModeStartTime());
  EXPECT_TRUE(snapshot->isModified());
  // The flag is already set on the first snapshot, so the end time needs a fresh one.
  auto* other = OpenGeneral();
  ASSERT_NE(other, nullptr);
  other->setPowerSaveModeEndTime(other->getPowerSaveModeEndTime());
  EXPECT_TRUE(other->isModified());
}

TEST_F(SCR_GeneralSnapshot, TheStoredUserManagementSwitchTravelsWithTheCopies) {
  Bytes general(kSize, 0);
  general[13] = 1;
  Store(kItem, general);
  auto* deep = OpenGeneral(2);
  ASSERT_NE(deep, nullptr);
  deep->setUserManagementOnOff(false);
  EXPECT_TRUE(deep->getOrigUserManagementOnOff());
  // The save must come before the step down, as it carries the edit to level 1. The original
  // switch travels too and still tells what the store holds, on, while the edited one is off.
  ASSERT_EQ(Manager()->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
  Manager()->decreaseSnapshotLevel();
  auto* one = At<SCR_GeneralSnapshot_C>(1);
  ASSERT_NE(one, nullptr);
  EXPECT_FALSE(one->getUserManagementOnOff());
  EXPECT_TRUE(one->getOrigUserManagementOnOff());
}

TEST_F(SCR_GeneralSnapshot, ARefusedStoreKeepsTheEditsAndWritesNoId) {
  SetBalanceId("BAL-1");
  Answer(kItem, Bytes(kSize, 0));
  // The item's write is refused, and the list of writes shows it tried once. The ID is still BAL-1
  // afterwards, so an ID must not be written ahead of a refused item.
  doubles.settings.refusedWrites.insert(kItem);
  auto* snapshot = OpenGeneral();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setBalanceIdName("BAL-2");
  snapshot->setSleepModeOnOff(true);
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Failed);
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 60027 1"});
  EXPECT_EQ(BalanceId(), "BAL-1");
  // The same object stays open with its edits, which lets the second commit succeed without
  // entering anything again.
  ASSERT_EQ(At<SCR_GeneralSnapshot_C>(1), snapshot);
  EXPECT_TRUE(snapshot->isModified());
  EXPECT_TRUE(snapshot->getSleepModeOnOff());

  doubles.settings.refusedWrites.clear();
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(BalanceId(), "BAL-2");
}

TEST_F(SCR_GeneralSnapshot, AnIdThatCouldNotBeReadIsNotWrittenBackEmpty) {
  SetBalanceId("BAL-1");
  // Set before opening, so the snapshot starts without a readable ID.
  doubles.settings.balanceIdUnreadable = true;
  auto* snapshot = OpenGeneral();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setSleepModeTime(3);
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  // Cleared first, because the check below reads the ID through the same setting access.
  doubles.settings.balanceIdUnreadable = false;
  EXPECT_EQ(BalanceId(), "BAL-1");
  EXPECT_EQ(Stored(kItem, kSize)[1], 3);
}

}  // namespace
}  // namespace SnapshotTest
