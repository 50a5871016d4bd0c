// The user management snapshot through the snapshot manager with the real setting
// access on the sandbox's store (the factory user and group lists): free slots, lists
// and validity words, names that find no user, the language put back on a discard, the
// uniqueness checks, the rights and the byte each writes, the password stored as a
// bcrypt hash that reaches no log, the commit order, and the three items round-tripping
// byte for byte.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainSettingSnapshotFixture.h"
#include "SecretScan.h"
#include "common/UTL_Password.h"
#include "models/GUI_UserManagement.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"

namespace SnapshotTest {
namespace {

using HMI::SCR_UserManagermentSnapshot_C;
using Snapshot = SCR_UserManagermentSnapshot_C;
using Language = BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E;
using namespace BalanceBusiness;

constexpr uint16_t kAutoLogout = 60220;
constexpr uint16_t kGroups = 60221;
constexpr uint16_t kUsers = 60222;
constexpr size_t kAutoLogoutSize = 2;
// Four group records and a four-byte validity word: 4 * 112 + 4 = 452, so the word lies at offset
// 448.
constexpr size_t kGroupsSize = 452;
// Twenty-one user records and a validity word: 21 * 432 + 4 = 9076, with the word at offset 9072.
// The slots run from 0 to 20, which makes 21 the index of no user.
constexpr size_t kUsersSize = 9076;
constexpr size_t kUser = 432;
constexpr size_t kGroup = 112;
constexpr uint32_t kValid = 0x12345678;

// Copies with memcpy, because an offset into a byte vector promises no alignment for T. Nothing
// checks the range: at + sizeof value must not exceed the size of the vector.
template <typename T>
void PutAt(Bytes& bytes, size_t at, T value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}
template <typename T>
T GetAt(const Bytes& bytes, size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// Starts from a text that no user has, so that a getter that leaves its output alone is seen as
// "unset" and not taken for an empty name.
std::string UserName(const Snapshot& s, int i) {
  std::string name = "unset";
  s.getUserName(i, name);
  return name;
}

// Starts the user management singleton anew on the fixture's store for each test. The tests store
// their records first and open the snapshot afterwards, because an open snapshot does not follow
// later changes of the store.
class SCR_UserManagermentSnapshot : public MainSettingSnapshots {
 protected:
  void SetUp() override {
    MainSettingSnapshots::SetUp();
    // A failed ASSERT in the base only returns from the base's SetUp, so it has to be asked for
    // here.
    if (HasFatalFailure()) return;
    users()->Init();
  }
  void TearDown() override {
    // Logs out whoever a test logged in, because the singleton outlives the test.
    users()->InitCurrentUser();
    MainSettingSnapshots::TearDown();
  }

  static HMI::GUI_UserManagement_C* users() { return HMI::GUI_UserManagement_C::Instance(); }
  // An item as the setting access reads it: the factory default until it is stored.
  Bytes Current(uint16_t id, size_t size) {
    // An item can be as large as the 9076 bytes of the user list, so the value lives on the heap.
    // The size passed in must be the item's own, as the bytes after it are not part of it.
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    EXPECT_NE(doubles.settings.GetUserSettingData(id, *value), 0) << id;
    return Bytes(value->bytes, value->bytes + size);
  }
  // A snapshot at level 2 is first saved down into level 1, and only level 1 is committed to the
  // store.
  Snapshot* OpenUsers(unsigned char top = 1) { return Open<Snapshot>(HMI::SettingsType_E_UserManagement, top); }
  // User management on (60027 byte 13) in user mode, so that a login counts.
  static void UserManagementOn() {
    Bytes general(14, 0);
    general[12] = 1;
    general[13] = 1;
    Store(60027, general);
  }
  // The factory lists with users added at their slots (active, in group 3, English).
  void StoreUsers(const std::vector<std::pair<int, std::string>>& added) {
    // Starts from the current list, so that the Administrator in slot 0 and the validity word at
    // the end stay as they are.
    Bytes list = Current(kUsers, kUsersSize);
    for (const auto& [slot, name] : added) {
      const size_t at = static_cast<size_t>(slot) * kUser;
      // The record is emptied first, which ends the name with a zero byte and leaves the fields
      // not set here at zero. Slot 4, for example, covers bytes 1728 to 2159.
      std::fill(list.begin() + static_cast<long>(at), list.begin() + static_cast<long>(at + kUser), 0);
      list[at] = 1;
      std::memcpy(list.data() + at + 2, name.data(), name.size());
      PutAt<uint32_t>(list, at + 332, 3);
    }
    Store(kUsers, list);
  }
};

// Fills the slots until the list is full, then deletes one in the middle. A name and a group are
// enough to take a slot, without the user being activated, and 21 as the free index means that
// none is left.
TEST_F(SCR_UserManagermentSnapshot, TheFactoryListsAndTwentyOneUsersLeaveNoFreeSlotUntilOneIsDeleted) {
  auto* snapshot = OpenUsers();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->getValidUserNumber(), 1);
  EXPECT_EQ(snapshot->getFreeUserIndex(), 1);
  // The outputs start with a stale entry to show that the getters replace the content of the
  // vector instead of appending to it.
  std::vector<HMI::UserNameGroup_ST> list{{"stale", 9}};
  snapshot->getUserNameGroupList(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].userName, "Administrator");
  EXPECT_EQ(list[0].group, 0);
  std::vector<std::string> groups{"stale"};
  snapshot->getGroupNameList(groups);
  EXPECT_EQ(groups, (Strings{"Administrator", "Lab manager", "Quality manager", "Operator"}));
  EXPECT_EQ(snapshot->getAutoLogoutWaitTime(), 10);
  EXPECT_FALSE(snapshot->getAutoLogoutOnOff());

  for (int i = 1; i < 21; ++i) {
    snapshot->setUserName(i, "user " + std::to_string(i));
    snapshot->setUserGroup(i, SYS_USER_GROUP_OPERATOR);
  }
  EXPECT_EQ(snapshot->getFreeUserIndex(), 21);
  EXPECT_EQ(snapshot->getValidUserNumber(), 21);
  std::vector<std::string> operators;
  snapshot->getGroupAssignedUsers(3, operators);
  EXPECT_EQ(operators.size(), 20u);
  EXPECT_EQ(operators.front(), "user 1");

  // A first name is set just before the delete, so that the checks below can tell a cleared record
  // from one that lost only its user name.
  snapshot->setUserFirstName(7, "Ada");
  snapshot->deleteUser(7);
  EXPECT_EQ(snapshot->getFreeUserIndex(), 7);
  EXPECT_EQ(snapshot->getValidUserNumber(), 20);
  EXPECT_EQ(UserName(*snapshot, 7), "");
  std::string first = "unset";
  snapshot->getUserFirstName(7, first);
  EXPECT_EQ(first, "");
  EXPECT_EQ(snapshot->getUserGroup(7), 0);
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  const Bytes stored = Stored(kUsers, kUsersSize);
  // The deleted slot must reach the store as 432 zero bytes, from 3024 to 3455, while the list as
  // a whole keeps its validity word.
  EXPECT_EQ(Bytes(stored.begin() + 7 * kUser, stored.begin() + 8 * kUser), Bytes(kUser, 0));
  EXPECT_EQ(GetAt<uint32_t>(stored, 9072), kValid);
}

// The getters do not all ask the same of the validity words. The user count, the user list and the
// group names need the exact word; getGroupData and getGroupAssignedUsers are content with a group
// word that is not zero, and the latter still lists users whose own word is wrong.
TEST_F(SCR_UserManagermentSnapshot, ABadValidityWordHidesTheUsersAndAZeroWordTheGroupData) {
  Bytes usersList = Current(kUsers, kUsersSize);
  // One more than the valid word, so that a check for merely not zero would be caught.
  PutAt<uint32_t>(usersList, 9072, 0x12345679);
  Store(kUsers, usersList);
  Bytes groupList = Current(kGroups, kGroupsSize);
  PutAt<uint32_t>(groupList, 448, 1);  // not valid, but not zero
  Store(kGroups, groupList);
  auto* snapshot = OpenUsers();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->getValidUserNumber(), 0);
  std::vector<HMI::UserNameGroup_ST> list{{"stale", 1}};
  snapshot->getUserNameGroupList(list);
  EXPECT_TRUE(list.empty());
  std::vector<std::string> names{"stale"};
  snapshot->getGroupNameList(names);
  EXPECT_TRUE(names.empty());
  ASSERT_NE(snapshot->getGroupData(0), nullptr);
  EXPECT_STREQ(snapshot->getGroupData(0)->name, "Administrator");
  snapshot->getGroupAssignedUsers(0, names);
  EXPECT_EQ(names, Strings{"Administrator"});

  PutAt<uint32_t>(groupList, 448, 0);
  Store(kGroups, groupList);
  snapshot = OpenUsers();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->getGroupData(0), nullptr);
  // The vector still holds "Administrator" from the check above, so an empty result shows that the
  // output is cleared even without group data.
  snapshot->getGroupAssignedUsers(0, names);
  EXPECT_TRUE(names.empty());
}

// Index 21 is one past the last slot, so passing on the result of a failed search must neither
// write beside the records nor mark the snapshot modified. The table runs each operation with 21
// and with -1 to cover both ends of the range.
TEST_F(SCR_UserManagermentSnapshot, ANameOfNoUserGivesIndex21WhichEveryUserOperationRefuses) {
  StoreUsers({{4, "ops"}});
  auto* snapshot = OpenUsers();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->getClickedUserIndex("ops"), 4);
  EXPECT_EQ(snapshot->getClickedUserIndex("Administrator"), 0);
  // The search is case-sensitive: "Ops" does not find the stored "ops", and the log says so.
  std::string log = BusinessTest::Captured([&] { EXPECT_EQ(snapshot->getClickedUserIndex("Ops"), 21); });
  EXPECT_NE(log.find("Can not find user Ops in user list."), std::string::npos) << log;
  EXPECT_EQ(snapshot->getClickedUserIndex(""), 21);  // not the first free slot

  using Operation = std::function<void(Snapshot&, int)>;
  struct Row {
    const char* what;
    const char* warning;
    Operation operation;
  };
  // What a refused getter returns is fixed as well: empty texts, false for the flags, 4 for the
  // group, which lies after the groups 0 to 3, and 22 for the language.
  const Row rows[] = {
      {"setUserName", "Invalid snapshot index.", [](Snapshot& s, int i) { s.setUserName(i, "x"); }},
      {"setUserFirstName", "Index error", [](Snapshot& s, int i) { s.setUserFirstName(i, "x"); }},
      {"setUserLastName", "Index error", [](Snapshot& s, int i) { s.setUserLastName(i, "x"); }},
      {"setUserGroup", "Index error", [](Snapshot& s, int i) { s.setUserGroup(i, SYS_USER_GROUP_OPERATOR); }},
      {"setUserLanguage", "Index error", [](Snapshot& s, int i) { s.setUserLanguage(i, static_cast<Language>(1)); }},
      {"setUserActiveStatus", "Index error", [](Snapshot& s, int i) { s.setUserActiveStatus(i, false); }},
      {"setUserActivated", "Invalid snapshot index.", [](Snapshot& s, int i) { s.setUserActivated(i, true); }},
      {"setUserPasswordOnOff", "Invalid snapshot index.", [](Snapshot& s, int i) { s.setUserPasswordOnOff(i, true); }},
      {"setUserPasswordMD5", "Invalid snapshot index.", [](Snapshot& s, int i) { s.setUserPasswordMD5(i, "pw"); }},
      {"deleteUser", "Invalid snapshot index.", [](Snapshot& s, int i) { s.deleteUser(i); }},
      {"getUserName", "Index error", [](Snapshot& s, int i) { EXPECT_EQ(UserName(s, i), ""); }},
      {"getUserFirstName", "Index error",
       [](Snapshot& s, int i) {
         std::string t = "unset";
         s.getUserFirstName(i, t);
         EXPECT_EQ(t, "");
       }},
      {"getUserLastName", "Index error",
       [](Snapshot& s, int i) {
         std::string t = "unset";
         s.getUserLastName(i, t);
         EXPECT_EQ(t, "");
       }},
      {"getUserGroupName", "Index error",
       [](Snapshot& s, int i) {
         std::string t = "unset";
         s.getUserGroupName(i, t);
         EXPECT_EQ(t, "");
       }},
      {"getUserGroup", "Index error", [](Snapshot& s, int i) { EXPECT_EQ(s.getUserGroup(i), 4); }},
      {"getUserLanguage", "Index error", [](Snapshot& s, int i) { EXPECT_EQ(s.getUserLanguage(i), 22); }},
      {"getUserActiveStatus", "Index error", [](Snapshot& s, int i) { EXPECT_FALSE(s.getUserActiveStatus(i)); }},
      {"getUserPasswdStatus", "Index error", [](Snapshot& s, int i) { EXPECT_FALSE(s.getUserPasswdStatus(i)); }},
      {"getUserPasswordMD5", "Invalid snapshot index.",
       [](Snapshot& s, int i) {
         std::string t = "unset";
         s.getUserPasswordMD5(i, t);
         EXPECT_EQ(t, "");
       }},
      {"checkUserNameIsUnique", "Index error",
       [](Snapshot& s, int i) { EXPECT_FALSE(s.checkUserNameIsUnique(i, "new")); }},
  };
  const Bytes before = Stored(kUsers, kUsersSize);
  for (const Row& row : rows) {
    for (const int index : {21, -1}) {
      SCOPED_TRACE(std::string(row.what) + " " + std::to_string(index));
      log = BusinessTest::Captured([&] { row.operation(*snapshot, index); });
      EXPECT_NE(log.find(row.warning), std::string::npos) << log;
      EXPECT_NE(log.find("WARN"), std::string::npos) << log;
      // Checked after each call, so that a setter that refuses the index but still marks the
      // snapshot is found at its own row.
      EXPECT_FALSE(snapshot->isModified());
    }
  }
  snapshot->setAutoLogoutOnOff(false);  // a change elsewhere, so that the users are written too
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Stored(kUsers, kUsersSize), before);
}

// The language of the logged-in user goes to the business layer as soon as it is set, before
// anything is confirmed, so a discard has to undo it. Each row edits at level 2, saves down into
// level 1 and then discards level 1.
TEST_F(SCR_UserManagermentSnapshot, ADiscardedLanguageChangeGoesBackOnlyForTheLoggedInEditedUser) {
  struct Row {
    const char* what;
    const char* login;  // nullptr: nobody
    bool userManagement;
    int32_t edited;
    // Whether the discard also refreshes the interface. That takes user management on, the edited
    // user logged in and a language that differs from the stored one.
    bool restored;
  };
  const Row rows[] = {
      {"the edited user logged in", "ops", true, 1, true},
      {"another user logged in", "Administrator", true, 1, false},
      {"nobody logged in", nullptr, true, 1, false},
      {"user management off", "ops", false, 1, false},
      {"the stored language chosen again", "ops", true, 19, false},
  };
  StoreUsers({{4, "ops"}});
  Bytes list = Stored(kUsers, kUsersSize);
  // The language is the last four bytes of the record, for slot 4 at 4 * 432 + 428 = 2156.
  PutAt<int32_t>(list, 4 * kUser + 428, 19);  // Portuguese, which raises the Brazilian flag
  Store(kUsers, list);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Bytes general(14, 0);
    general[13] = row.userManagement ? 1 : 0;
    Store(60027, general);
    // The login of the row before is dropped first, so that the row without a login really has
    // nobody logged in.
    users()->InitCurrentUser();
    if (row.login != nullptr) ASSERT_TRUE(users()->setCurrentUser(row.login));
    const int loggedInLanguage = doubles.settings.GetCurrentUserLanguage();
    // Lowered before the edit, so that a raised flag at the end shows that the stored Portuguese
    // was brought back.
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isPortugalBrazilIcon(false);
    auto* snapshot = OpenUsers(2);
    ASSERT_NE(snapshot, nullptr);
    snapshot->setUserLanguage(4, static_cast<Language>(row.edited));
    // Only the logged-in user's language is the business layer's.
    const bool own = row.login != nullptr && std::string(row.login) == "ops";
    EXPECT_EQ(doubles.settings.GetCurrentUserLanguage(), own ? row.edited : loggedInLanguage);
    EXPECT_EQ(Manager()->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
    Manager()->decreaseSnapshotLevel();
    // Clears what the save recorded, so that the count below covers the discard alone.
    calls.Clear();
    Manager()->discardCurrentParameterData();
    EXPECT_EQ(calls.Starting("SCR_ActivityAreaDataHandler_C::UpdateAllApps").size(), row.restored ? 1u : 0u);
    EXPECT_EQ(HMI::SCR_WorkScreenDataHandler_C::Instance()->isPortugalBrazilIcon(), row.restored);
    // The business layer has the stored language back wherever the edit had changed it.
    EXPECT_EQ(doubles.settings.GetCurrentUserLanguage(), own ? 19 : loggedInLanguage);
    EXPECT_EQ(Manager()->snapshotAt(1), nullptr);
    EXPECT_EQ(GetAt<int32_t>(Stored(kUsers, kUsersSize), 4 * kUser + 428), 19);
  }
}

// The index is read through the log that restoreAfterDrop writes: "m_languageEditUserIndex = -1"
// shows that it was cleared, and a log without that name shows that the edit is still noted.
TEST_F(SCR_UserManagermentSnapshot, ConfirmClearsTheLanguageEditIndexButARefusedStoreKeepsIt) {
  doubles.settings.recordedWrites = {kAutoLogout, kGroups, kUsers};
  doubles.settings.refusedWrites.insert(kUsers);
  auto* snapshot = OpenUsers();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setUserLanguage(0, static_cast<Language>(2));
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Failed);
  // The groups went first; the refused users end the commit before the logout.
  EXPECT_EQ(Writes(), (Strings{"SetUserSettingData 60221 65", "SetUserSettingData 60222 1"}));
  // A failed commit leaves the snapshot at level 1, so the pointer is still good and the edit can
  // be asked about.
  ASSERT_EQ(Manager()->snapshotAt(1), snapshot);
  std::string log = BusinessTest::Captured([&] { snapshot->restoreAfterDrop(); });
  EXPECT_EQ(log.find("m_languageEditUserIndex"), std::string::npos) << log;

  doubles.settings.refusedWrites.clear();
  calls.Clear();
  SCR_UserManagermentSnapshot_C direct;  // not dropped by the commit, as the manager's is
  direct.loadSnapshot();
  direct.setUserLanguage(0, static_cast<Language>(2));
  // Here a result other than 0 means success. With nothing refused, the logout setting follows as
  // the third and last write.
  EXPECT_NE(direct.applySnapshot(), 0);
  EXPECT_EQ(Writes(),
            (Strings{"SetUserSettingData 60221 65", "SetUserSettingData 60222 1", "SetUserSettingData 60220 0"}));
  log = BusinessTest::Captured([&] { direct.restoreAfterDrop(); });
  EXPECT_NE(log.find("m_languageEditUserIndex = -1"), std::string::npos) << log;
  // The manager still holds the snapshot of the refused commit, which would otherwise stay behind
  // after the test.
  Manager()->dropParameterSnapshotArray();
}

// Uniqueness takes case into account and leaves out the index being edited, so that a user or
// group may keep its own name. Edits count before they are committed: the renamed group blocks its
// new name, and the deleted user frees the old one.
TEST_F(SCR_UserManagermentSnapshot, NamesMustBeUniqueByteForByteAndFitTheirFields) {
  StoreUsers({{2, "Mia"}, {3, "Noor"}});
  auto* snapshot = OpenUsers();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setGroupName(2, "Weighers");
  EXPECT_FALSE(snapshot->checkGroupNameIsUnique(0, "Weighers"));
  EXPECT_TRUE(snapshot->checkGroupNameIsUnique(0, "weighers"));
  EXPECT_TRUE(snapshot->checkGroupNameIsUnique(2, "Weighers"));
  EXPECT_FALSE(snapshot->checkGroupNameIsUnique(1, "Operator"));
  EXPECT_FALSE(snapshot->checkUserNameIsUnique(5, "Mia"));
  EXPECT_TRUE(snapshot->checkUserNameIsUnique(5, "mia"));
  EXPECT_TRUE(snapshot->checkUserNameIsUnique(2, "Mia"));
  snapshot->deleteUser(2);
  EXPECT_TRUE(snapshot->checkUserNameIsUnique(5, "Mia"));

  // Pairs a setter with a getter that reads the same field back, so that the four text fields
  // share one length test.
  struct Row {
    const char* what;
    std::function<void(Snapshot&, const std::string&)> set;
    std::function<std::string(const Snapshot&)> get;
    const char* oversize;
  };
  const Row rows[] = {
      {"user name", [](auto& s, auto& t) { s.setUserName(3, t); }, [](auto& s) { return UserName(s, 3); },
       "setUserName is oversize = 90"},
      {"first name", [](auto& s, auto& t) { s.setUserFirstName(3, t); },
       [](auto& s) {
         std::string t;
         s.getUserFirstName(3, t);
         return t;
       },
       "setUserFirstName is oversize = 90"},
      {"last name", [](auto& s, auto& t) { s.setUserLastName(3, t); },
       [](auto& s) {
         std::string t;
         s.getUserLastName(3, t);
         return t;
       },
       "setUserLastName is oversize = 90"},
      {"group name", [](auto& s, auto& t) { s.setGroupName(3, t); },
       [](auto& s) {
         std::string t;
         s.getUserGroupName(3, t);  // user 3 is in group 3
         return t;
       },
       "setGroupName is oversize = 90"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    snapshot = OpenUsers();
    ASSERT_NE(snapshot, nullptr);
    // 88 bytes of UTF-8, ending in a two-byte character, are kept whole.
    const std::string full = std::string(86, 'n') + "\xC3\xA9";
    // Each field has 89 bytes, the last for the closing zero: 86 letters and a two-byte character
    // make 88 and just fit.
    row.set(*snapshot, full);
    EXPECT_EQ(row.get(*snapshot), full);
    // One byte more makes 89, or 90 with the closing zero, which is the number in the log. The
    // text is refused as a whole and not cut, so the field keeps its former value.
    const std::string log = BusinessTest::Captured([&] { row.set(*snapshot, full + "x"); });
    EXPECT_NE(log.find(row.oversize), std::string::npos) << log;
    EXPECT_EQ(row.get(*snapshot), full);
  }
}

// Two setters switch a user on and off, but setUserActivated also copies the language of the
// balance into the record. Switching the user off with setUserActiveStatus leaves that language
// alone.
TEST_F(SCR_UserManagermentSnapshot, ActivatingAUserGivesItTheBalanceLanguage) {
  Bytes dateTime = Current(60023, 208);
  PutAt<int32_t>(dateTime, 12, 4);  // Italian
  Store(60023, dateTime);
  auto* snapshot = OpenUsers();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setUserName(6, "new");
  EXPECT_FALSE(snapshot->getUserActiveStatus(6));
  snapshot->setUserActivated(6, true);
  EXPECT_TRUE(snapshot->getUserActiveStatus(6));
  EXPECT_EQ(snapshot->getUserLanguage(6), 4);
  snapshot->setUserActiveStatus(6, false);
  EXPECT_FALSE(snapshot->getUserActiveStatus(6));
  EXPECT_EQ(snapshot->getUserLanguage(6), 4);
}

// Each setter is called for group 1, and the stored list is compared as a whole with the
// factory's, so a setter that hits a neighbouring byte fails as well as one that hits none.
TEST_F(SCR_UserManagermentSnapshot, EachRightSetterWritesItsOwnByteAndNeverTheValidByte) {
  using Setter = void (Snapshot::*)(int, bool);
  struct Row {
    const char* what;
    Setter set;
    // The offset in the 112-byte group record. For group 1 the run adjustments are at 112 + 90 =
    // 202 of the list. Byte 111 marks the group as valid and belongs to no row.
    int byte;  // -1: none
  };
  const Row rows[] = {
      {"run adjustments", &Snapshot::setRunAdjustmentsOnOff, 90},
      {"run tests", &Snapshot::setRunTestsOnOff, 91},
      {"configure applications", &Snapshot::setConfigApplicationsOnOff, 93},
      {"quality management", &Snapshot::setQualityManagementOnOff, 94},
      {"general settings", &Snapshot::setGeneralSettingOnOff, 95},
      {"user management", &Snapshot::setUserManagementOnOff, 96},
      {"activity log", &Snapshot::setShowActivityLogOnOff, 97},
      {"cancel results", &Snapshot::setCancelResultsOnOff, 98},
      {"back weighing", &Snapshot::setRunBackWeighingOnOff, 99},
      {"check weighing", &Snapshot::setRunCheckWeighingOnOff, 100},
      {"dynamic weighing", &Snapshot::setRunDynamicWeighingOnOff, 101},
      {"factor weighing", &Snapshot::setRunFactorWeighingOnOff, 102},
      {"formulation", &Snapshot::setRunFormulationOnOff, 103},
      {"percent weighing", &Snapshot::setRunPercentWeighingOnOff, 104},
      {"totaling", &Snapshot::setRunTotalingOnOff, 105},
      {"counting", &Snapshot::setRunCountingOnOff, 106},
      {"pipette check", &Snapshot::setRunPipetteCheckOnOff, 107},
      {"differential weighing", &Snapshot::setRunDiffWeighingOnOff, 109},
      {"density", &Snapshot::setRunDensityOnOff, 110},
      {"interval weighing", &Snapshot::setRunIntervalWeighingOnOff, -1},
  };
  const Bytes factory = Current(kGroups, kGroupsSize);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The row before was committed, so the factory list is put back before the snapshot loads it.
    Store(kGroups, factory);
    auto* snapshot = OpenUsers();
    ASSERT_NE(snapshot, nullptr);
    const std::string log = BusinessTest::Captured([&] { (snapshot->*row.set)(1, false); });
    // The interval weighing setter has no byte to write: it warns and leaves the snapshot
    // unmodified.
    EXPECT_EQ(snapshot->isModified(), row.byte >= 0);
    if (row.byte < 0) EXPECT_NE(log.find("WARN"), std::string::npos) << log;
    // Group 4 is one past the last group. The comparison of the stored list below shows that this
    // call wrote nothing.
    const std::string refused = BusinessTest::Captured([&] { (snapshot->*row.set)(4, false); });
    if (row.byte >= 0) EXPECT_NE(refused.find("Invalid group index."), std::string::npos) << refused;
    snapshot->setAutoLogoutWaitTime(10);  // so that every row commits
    EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
    Bytes expected = factory;
    if (row.byte >= 0) expected[kGroup + static_cast<size_t>(row.byte)] = 0;
    const Bytes stored = Stored(kGroups, kGroupsSize);
    EXPECT_EQ(stored, expected);
    for (size_t g = 0; g < 4; ++g) EXPECT_EQ(stored[g * kGroup + 111], 1) << g;
  }
}

// Follows a password from the setter to the store and then looks for it in the logs. Despite the
// MD5 in their names, the setter takes the plain text and the getter returns a bcrypt hash of 60
// characters.
TEST_F(SCR_UserManagermentSnapshot, ThePasswordIsStoredAsAHashThatVerifiesAndNoSecretReachesALog) {
  const std::string password = "Tq7!balance-Lab";
  const std::string pairingCode = "8364-2291";
  TestSupport::RegisterSecret("user password of the user management snapshot test", password);
  TestSupport::RegisterSecret("Bluetooth pairing code of the user management snapshot test", pairingCode);
  UserManagementOn();
  std::string hash;
  // An ASSERT in this lambda leaves only the lambda; the size check of the hash after it stops the
  // test if the password part did not run.
  const std::string log = BusinessTest::Captured([&] {
    auto* snapshot = OpenUsers(2);
    ASSERT_NE(snapshot, nullptr);
    snapshot->setUserPasswordOnOff(0, true);
    snapshot->setUserPasswordMD5(0, password);
    snapshot->getUserPasswordMD5(0, hash);
    EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);

    auto* devices = Open<HMI::SCR_DeviceSettingSnapshot_C>(HMI::SettingsType_E_Device, 2);
    ASSERT_NE(devices, nullptr);
    devices->setBluetoothDevicePairingCode(0, pairingCode);
    // 9 characters and 20 more make 29, or 30 with the closing zero, which is the size the log
    // names. The code set before stays.
    devices->setBluetoothDevicePairingCode(0, pairingCode + std::string(20, '0'));  // refused: its size is logged
    EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  });
  ASSERT_EQ(hash.size(), 60u);
  // The random salt gives another hash in each run, so it can be registered only now, but still
  // before the scan.
  TestSupport::RegisterSecret("password hash of the user management snapshot test", hash);
  m_root->addCapturedOutput("snapshot console", log);
  EXPECT_NE(log.find("setBluetoothDevicePairingCode is oversize = 30"), std::string::npos) << log;

  const Bytes stored = Stored(kUsers, kUsersSize);
  // The hash field begins at byte 269 of the record, and slot 0 is read, so the offset in the list
  // is the same. The string ends at the zero byte checked below at 329.
  const std::string storedHash(reinterpret_cast<const char*>(stored.data() + 269));
  EXPECT_EQ(storedHash, hash);
  EXPECT_EQ(stored[269 + 60], 0);
  EXPECT_EQ(storedHash.find(password), std::string::npos);
  EXPECT_TRUE(Utilities::UTL_Check_PasswordWithHash(password, storedHash));
  EXPECT_FALSE(Utilities::UTL_Check_PasswordWithHash(password + "x", storedHash));
  EXPECT_TRUE(users()->checkPassword("Administrator", password));
  std::string code;
  auto* devices = Open<HMI::SCR_DeviceSettingSnapshot_C>(HMI::SettingsType_E_Device);
  ASSERT_NE(devices, nullptr);
  devices->getBluetoothDevicePairingCode(0, code);
  EXPECT_EQ(code, pairingCode);
  const auto hits = m_root->scanForSecrets(true);
  EXPECT_TRUE(hits.empty()) << TestSupport::DescribeSecretHits(hits);
}

// The lists are filled with a pattern, so a field that is moved, dropped or reset between loading
// and writing shows up in the comparison, even one that no getter here returns.
TEST_F(SCR_UserManagermentSnapshot, TheThreeItemsRoundTripOnTheStoreWithOneFieldEditedEach) {
  Bytes logout = {1, 25};
  Bytes groups = Pattern(kGroups, kGroupsSize);
  Bytes usersList = Pattern(kUsers, kUsersSize);
  // The validity words are set after the pattern, which covers their bytes too; without them the
  // lists would not count as valid.
  PutAt<uint32_t>(groups, 448, kValid);
  PutAt<uint32_t>(usersList, 9072, kValid);
  Store(kAutoLogout, logout);
  Store(kGroups, groups);
  Store(kUsers, usersList);
  auto* snapshot = OpenUsers();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setAutoLogoutWaitTime(30);
  snapshot->setRunDensityOnOff(3, false);
  snapshot->setUserLastName(5, "Curie");
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);

  logout[1] = 30;
  // Density is byte 110, for group 3 at 3 * 112 + 110 = 446, right before that group's valid byte.
  groups[3 * kGroup + 110] = 0;
  // The last name of slot 5 begins at 5 * 432 + 180 = 2340. The setter clears all 89 bytes of the
  // field, so nothing of the pattern is left behind "Curie".
  const size_t last = 5 * kUser + 180;
  std::fill(usersList.begin() + static_cast<long>(last), usersList.begin() + static_cast<long>(last + 89), 0);
  std::memcpy(usersList.data() + last, "Curie", 5);
  EXPECT_EQ(Stored(kAutoLogout, kAutoLogoutSize), logout);
  EXPECT_EQ(Stored(kGroups, kGroupsSize), groups);
  EXPECT_EQ(Stored(kUsers, kUsersSize), usersList);
}

}  // namespace
}  // namespace SnapshotTest
