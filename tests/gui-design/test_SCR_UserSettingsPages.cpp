// The settings of a user (226 to 228) and of a group (240 to 242) through the screen
// manager and its QML root, on the real user-management snapshot over user and group
// records of the sandbox's store; commits are recorded by the setting access double.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "SecretScan.h"
#include "UserRecords.h"
#include "UserScreensFixture.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_LoginGuard.h"
#include "screens/settingscreens/usermanagement/SCR_UserAddPresenters.h"
#include "screens/settingscreens/usermanagement/SCR_UserGroupPresenters.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserPasswordPresenters.h"
#include "screens/settingscreens/usermanagement/SCR_UserSettingsPresenters.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_UserManagermentSnapshot_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;
using AppType = BalanceBusiness::APP_ApplicationType_E;

constexpr Key kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr uint16_t kGroups = 60221;
constexpr uint16_t kUsers = 60222;
// Distance between the group records in the list: byte 96 of group 2, for example, lies at 2 * 112
// + 96 = 320.
constexpr size_t kGroupRecord = 112;

HMI::SCR_RegularScreenDataHandler_C* Regular() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_UserManagerDataHandler_C* Data() { return HMI::SCR_UserManagerDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_SnapshotManager_C* Snapshots() { return HMI::SCR_SnapshotManager_C::Instance(); }

// Drives the pages as the screen manager shows them. The top page of a user or group works on the
// snapshot at level 1 and a page opened from it on level 2. A confirm there only saves down into
// level 1, which reaches the store when the top page is confirmed.
class UserPages : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    if (HasFatalFailure()) return;
    // The snapshot manager is a singleton, so a snapshot left by an earlier test could be edited
    // on instead of a new one being loaded.
    Snapshots()->dropParameterSnapshotArray();
    // Writes to these two items are recorded by the double and read back with Stored. A test that
    // wants the real business layer clears this set.
    doubles.settings.recordedWrites = {kGroups, kUsers};
  }
  // Leaves the pages before their data goes: messages are hidden, another screen is shown and the
  // events are handled, and a running commit gets up to ten seconds to end. Only then are the
  // snapshots dropped. The flag for a changed group lives in a singleton too and is reset for the
  // next test.
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
    QDeadlineTimer deadline(10000);
    while (Snapshots()->isCommitPending() && !deadline.hasExpired())
      GuiTest::AwaitEvents(20);
    Snapshots()->dropParameterSnapshotArray();
    Data()->set_assignedGroupModified(false);
    UserScreens::TearDown();
  }

  // More users in the store: slot, name, group.
  void PutUsers(const std::vector<std::tuple<size_t, const char*, uint32_t>>& more) {
    // Reads the whole list and writes it back, so users in other slots stay. A failed ASSERT
    // leaves only this helper, not the test.
    auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
    ASSERT_TRUE(users->getUserListData(*list));
    for (const auto& [slot, name, group] : more) GuiTest::PutUser(*list, slot, true, name, group);
    ASSERT_TRUE(users->setUserListData(*list));
  }
  // A group's name in the store.
  void NameGroup(size_t group, const char* name) {
    auto groups = std::make_unique<BalanceBusiness::CFG_UserGroupList_ST>();
    ASSERT_TRUE(users->getGroupListData(*groups));
    // The whole field is cleared first. Copying "Lab" over "Lab manager" without that would leave
    // the old name standing, since strlen does not count the closing zero.
    std::memset(groups->groups[group].name, 0, sizeof groups->groups[group].name);
    std::memcpy(groups->groups[group].name, name, std::strlen(name));
    ASSERT_TRUE(users->setGroupListData(*groups));
  }
  // A right byte of a group in the store.
  void SetRight(size_t group, size_t byte, uint8_t value) {
    auto groups = std::make_unique<BalanceBusiness::CFG_UserGroupList_ST>();
    ASSERT_TRUE(users->getGroupListData(*groups));
    // Addresses the right by its offset in the record, with the same numbers that the expectations
    // use, such as 96 for user management.
    reinterpret_cast<uint8_t*>(&groups->groups[group])[byte] = value;
    ASSERT_TRUE(users->setGroupListData(*groups));
  }

  template <typename Page>
  Page* Current() {
    // Gives null when another page is shown, so an ASSERT_NE on the result also checks that the
    // expected page has opened. The tests fetch the pointer again after a change of page.
    return dynamic_cast<Page*>(manager->getCurrentScreenPresenter());
  }
  void Show(int page, bool push) {
    manager->showScreen(page, push);
    GuiTest::Flush();
  }
  // Page 226 for the slot, as the menu opens it.
  HMI::SCR_UserManagementUserTopLevelPresenter_C* OpenUser(int slot) {
    Show(218, true);
    // showScreen is given no user, so the slot has to be in the data handler before page 226 is
    // shown.
    Data()->set_editOrAddUserIndex(slot);
    Show(226, true);
    auto* page = Current<HMI::SCR_UserManagementUserTopLevelPresenter_C>();
    // The rows are built here, so RowOf and StateOf can be used at once. OpenGroup leaves that to
    // its caller.
    if (page != nullptr) Build(page);
    return page;
  }
  HMI::SCR_UserManagementGroupTopLevelPresenter_C* OpenGroup(int group) {
    Show(218, true);
    Data()->set_editGroupIndex(group);
    Show(240, true);
    return Current<HMI::SCR_UserManagementGroupTopLevelPresenter_C>();
  }
  void Tap226(int item) {
    auto* page = Current<HMI::SCR_UserManagementUserTopLevelPresenter_C>();
    ASSERT_NE(page, nullptr);
    page->contentItemClicked(kTab1, item);
    GuiTest::Flush();
  }
  void Build(HMI::SCR_RegularBasePresenter_C* page) {
    // Earlier rows are forgotten first, so that RowOf cannot find a row of the page before.
    rows.calls.clear();
    page->createContentItems(&rows, kTab1);
  }
  std::string RowOf(int index) {
    // The index stands between two bars, as in "createLabelValueNewItem|2|Last name|Berg|0". The
    // state at the end has no bar after it and so is not taken for an index. An empty string means
    // that no row matches.
    const std::string key = "|" + std::to_string(index) + "|";
    for (const auto& row : Rows(rows))
      if (row.find(key) != std::string::npos) return row;
    return {};
  }
  // The control state, the last field of a row.
  int StateOf(int index) {
    const std::string row = RowOf(index);
    // Takes the number after the last bar; a missing row gives -1 instead of a failing conversion.
    return row.empty() ? -1 : std::stoi(row.substr(row.rfind('|') + 1));
  }
  SCR_UserManagermentSnapshot_C* Level(unsigned char level) {
    // Null when the level is empty or holds a snapshot of another kind.
    return dynamic_cast<SCR_UserManagermentSnapshot_C*>(Snapshots()->snapshotAt(level));
  }
  // Presses the key and waits for the commit it may have started, which can still be pending when
  // the key has been handled. Running into the ten seconds fails nothing here; the caller's checks
  // then find the result missing.
  void Save(Key key = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm) {
    Press(key);
    QDeadlineTimer deadline(10000);
    while (Snapshots()->isCommitPending() && !deadline.hasExpired())
      GuiTest::AwaitEvents(20);
    GuiTest::Flush();
  }
  // Holds what was recorded since the last calls.Clear(), so a test clears before the step it
  // wants to judge.
  Strings Messages() { return calls.Starting("SCR_MessagePresenter_C::show"); }
  Strings Writes() { return calls.Starting("SetUserSettingData"); }
  // The bytes of the last recorded commit. The tests check the size before they index into them.
  std::vector<uint8_t> Stored(uint16_t item) { return doubles.settings.items[item]; }

  RecordingContainer rows;
};

// ---------------------------------------------------------------- page 226

TEST_F(UserPages, ProtectedUsersKeepTheirActiveSwitchAndCannotBeDeleted) {
  // Deleting a user or switching Active takes the user-management right, and even with it the user
  // Administrator and one's own entry are protected. Only the third case meets both conditions.
  const struct {
    const char* name;
    bool manages;
    int slot;  // 0 "Administrator", 1 the tester, 2 "anna"
    bool deletable;
  } cases[] = {
      {"an administrator on their own entry", true, 1, false},
      {"an administrator on Administrator", true, 0, false},
      {"an administrator on another user", true, 2, true},
      {"a user without the right on their own entry", false, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A zero in byte 96 takes the user-management right away from the tester.
    LogIn(true, c.manages ? GuiTest::RightBytes{} : GuiTest::RightBytes{{96, 0}});
    PutUsers({{2, "anna", 3}});
    auto* page = OpenUser(c.slot);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->isProtected(), !c.deletable);
    // The icon in the centre of the action bar is the delete button, so it is there only where the
    // delete is allowed.
    EXPECT_EQ(Regular()->GetActionBarCenterTypeChanged(),
              c.deletable ? GUI_QMLDefinitions_C::QML_ActionBarCenter_E_OneIconCenter
                          : GUI_QMLDefinitions_C::QML_ActionBarCenter_E_NoneIconCenter);
    EXPECT_EQ(StateOf(3), c.deletable ? GUI_QMLDefinitions_C::State_AE : GUI_QMLDefinitions_C::State_AN);
    // Administrator's group row is never operable; without the right no name row is.
    EXPECT_EQ(StateOf(4), c.slot == 0 || !c.manages ? GUI_QMLDefinitions_C::State_AN : GUI_QMLDefinitions_C::State_AE);
    EXPECT_EQ(StateOf(1), c.manages ? GUI_QMLDefinitions_C::State_AE : GUI_QMLDefinitions_C::State_AN);
    EXPECT_EQ(StateOf(5), GUI_QMLDefinitions_C::State_AE);

    // Delivered anyway, the delete, the Active toggle and the group click change nothing.
    const bool active = Level(1)->getUserActiveStatus(c.slot);
    page->contentItemClicked(kTab1, 3);
    EXPECT_EQ(Level(1)->getUserActiveStatus(c.slot), c.deletable ? !active : active);
    // Switches Active back, so that the rest of the pass sees the user as stored.
    if (c.deletable) page->contentItemClicked(kTab1, 3);
    page->contentItemClicked(kTab1, 4);
    GuiTest::Flush();
    // The group page 227 opens only in the cases where row 4 was operable above.
    EXPECT_EQ(manager->getCurrentScreenID(), c.slot == 0 || !c.manages ? 226 : 227);
    if (manager->getCurrentScreenID() == 227) {
      Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel);
      page = Current<HMI::SCR_UserManagementUserTopLevelPresenter_C>();
      ASSERT_NE(page, nullptr);
    }
    if (!c.deletable) {
      calls.Clear();
      Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter1);
      EXPECT_EQ(Messages(), Strings{});
      // Calls the delete directly, as if the message had been confirmed, to show that the
      // presenter itself refuses and not just the missing button.
      page->deleteSeletedUser();
      GuiTest::Flush();
      std::string name;
      Level(1)->getUserName(c.slot, name);
      EXPECT_FALSE(name.empty());
      EXPECT_EQ(Writes(), Strings{});
    }
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
    Snapshots()->dropParameterSnapshotArray();
  }
}

// Each name row shows its own name of the user, and "not defined" for an empty one.
TEST_F(UserPages, TheNameRowsShowTheUsersFirstAndLastName) {
  // An empty name changes the kind of row as well: the "not defined" row has no value field, only
  // index, label and state.
  const struct {
    const char* first;
    const char* last;
    const char* firstRow;
    const char* lastRow;
  } cases[] = {
      {"Anna Maria", "Berg", "createLabelValueNewItem|1|First name|Anna Maria|0",
       "createLabelValueNewItem|2|Last name|Berg|0"},
      {"", "Berg", "createlabelNotDefTextItem|1|First name|0", "createLabelValueNewItem|2|Last name|Berg|0"},
      {"Anna Maria", "", "createLabelValueNewItem|1|First name|Anna Maria|0",
       "createlabelNotDefTextItem|2|Last name|0"},
  };
  LogIn(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.last);
    auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
    ASSERT_TRUE(users->getUserListData(*list));
    GuiTest::PutUser(*list, 2, true, "anna", 3);
    // The names go straight into the record. strlen leaves out the closing zero, so the bytes
    // behind each name have to be zero already; an empty name copies nothing.
    std::memcpy(list->users[2] + 91, c.first, std::strlen(c.first));  // first name: 91 to 179
    std::memcpy(list->users[2] + 180, c.last, std::strlen(c.last));   // last name: 180 to 268
    ASSERT_TRUE(users->setUserListData(*list));
    ASSERT_NE(OpenUser(2), nullptr);
    EXPECT_EQ(RowOf(1), c.firstRow);
    EXPECT_EQ(RowOf(2), c.lastRow);
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
    // Each pass stores another record, which the next OpenUser has to load instead of going on
    // with the old snapshot.
    Snapshots()->dropParameterSnapshotArray();
  }
}

// The delete button only asks; the removal happens in deleteSeletedUser, which the test calls in
// place of the answer. That commits without a Confirm on page 226 and returns to the menu.
TEST_F(UserPages, DeletingSavesAtOnceAndTheMenuListsOneUserFewer) {
  LogIn(true);
  PutUsers({{2, "anna", 3}, {3, "bert", 2}});
  Show(218, true);
  const int before = Data()->userIndexList().size();
  auto* page = OpenUser(2);
  ASSERT_NE(page, nullptr);
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter1);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showConfirmDeleteUserScreen"});
  page->deleteSeletedUser();
  GuiTest::Flush();
  EXPECT_EQ(Writes().size(), 2U);  // groups and users
  EXPECT_EQ(manager->getCurrentScreenID(), 218);
  EXPECT_EQ(Data()->userIndexList().size(), before - 1);
  EXPECT_FALSE(Data()->userIndexList().contains(2));
}

// A snapshot without edits is not written, yet Confirm still leaves the page for the menu.
TEST_F(UserPages, ConfirmWithoutChangesWritesNothing) {
  LogIn(true);
  PutUsers({{2, "anna", 3}});
  ASSERT_NE(OpenUser(2), nullptr);
  Save();
  EXPECT_EQ(Writes(), Strings{});
  EXPECT_EQ(manager->getCurrentScreenID(), 218);
}

// A changed group of one's own ends the login, but only after the commit. The flag
// assignedGroupModified carries this from page 227 to the confirm on 226, and a cancel on either
// page has to clear it.
TEST_F(UserPages, ChangingOnesOwnGroupLogsOutAfterTheSaveAndCancelDropsIt) {
  for (const char* leave : {"confirm", "cancel on 227", "cancel on 226"}) {
    SCOPED_TRACE(leave);
    // The store again, not the last pass's recorded commit.
    doubles.settings.items.erase(kUsers);
    doubles.settings.items.erase(kGroups);
    // Each pass logs in anew, since the first one ends logged out.
    LogIn(true);
    calls.Clear();
    ASSERT_NE(OpenUser(1), nullptr);
    Tap226(4);
    auto* groups = Current<HMI::SCR_UserEditAssignedGroupPresenter_C>();
    ASSERT_NE(groups, nullptr);
    groups->contentItemClicked(kTab1, 2);
    // The message comes with the tap on the group, before anything is saved.
    EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showAssignedGroupModificationInfo"});
    EXPECT_TRUE(Data()->assignedGroupModified());
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    if (std::string(leave) == "cancel on 227") {
      Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel);
      EXPECT_FALSE(Data()->assignedGroupModified());
      // With the change cancelled on 227 there is nothing left for 226 to write.
      Save();
      EXPECT_EQ(calls.Starting("LogOut"), Strings{});
      EXPECT_EQ(Writes(), Strings{});
      continue;
    }
    // This confirm belongs to page 227 and only moves the group into level 1; the next one, on
    // 226, commits it.
    Save();
    ASSERT_EQ(manager->getCurrentScreenID(), 226);
    EXPECT_EQ(Level(1)->getUserGroup(1), 2);
    if (std::string(leave) == "cancel on 226") {
      Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel);
      EXPECT_FALSE(Data()->assignedGroupModified());
      EXPECT_EQ(calls.Starting("LogOut"), Strings{});
      continue;
    }
    Save();
    EXPECT_EQ(calls.Starting("LogOut"), Strings{"LogOut"});
    EXPECT_EQ(Writes().size(), 2U);
    EXPECT_FALSE(Data()->assignedGroupModified());
  }
}

TEST_F(UserPages, ARefusedCommitSaysSoKeepsTheEditsAndDoesNotLogOut) {
  LogIn(true);
  doubles.settings.refusedWrites = {kGroups, kUsers};
  ASSERT_NE(OpenUser(1), nullptr);
  Tap226(4);
  ASSERT_NE(Current<HMI::SCR_UserEditAssignedGroupPresenter_C>(), nullptr);
  Current<HMI::SCR_UserEditAssignedGroupPresenter_C>()->contentItemClicked(kTab1, 3);
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  Save();
  // The first Save only left page 227. Clearing here keeps just the messages of the refused commit
  // on 226.
  calls.Clear();
  Save();
  EXPECT_EQ(manager->getCurrentScreenID(), 226);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  EXPECT_EQ(calls.Starting("LogOut"), Strings{});
  EXPECT_EQ(Level(1)->getUserGroup(1), 3);
  // The group change still waits in level 1, so the flag that belongs to it stays set as well.
  EXPECT_TRUE(Data()->assignedGroupModified());
}

// The language of the logged-in user takes effect when the language page is confirmed, while
// another user's only goes into level 1. The Brazilian flag, which Portuguese raises, makes the
// difference visible. Nothing is written to the store in either case.
TEST_F(UserPages, OnesOwnLanguageSwitchesTheInterfaceBefore226IsConfirmed) {
  LogIn(true);
  PutUsers({{2, "anna", 3}});
  auto* screen = HMI::SCR_WorkScreenDataHandler_C::Instance();
  // Slot 2 is anna and slot 1 the tester. The other user goes first, before the tester's own pass
  // switches the interface.
  for (int slot : {2, 1}) {
    SCOPED_TRACE(slot);
    screen->set_isPortugalBrazilIcon(false);
    ASSERT_NE(OpenUser(slot), nullptr);
    Tap226(5);
    auto* languages = Current<HMI::SCR_UserEditLanguagePresenter_C>();
    ASSERT_NE(languages, nullptr);
    Build(languages);
    EXPECT_EQ(Rows(rows).size(), 14U);
    languages->contentItemClicked(kTab1, 19);  // Portuguese
    Save();
    EXPECT_EQ(manager->getCurrentScreenID(), 226);
    EXPECT_EQ(screen->isPortugalBrazilIcon(), slot == 1);
    EXPECT_EQ(static_cast<int>(Level(1)->getUserLanguage(slot)), 19);
    EXPECT_EQ(Writes(), Strings{});
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  }
  users->InitCurrentUser();  // the language goes back with the next test's login
}

// ---------------------------------------------------------------- pages 240 to 242

class GroupPages : public UserPages {
 protected:
  void SetUp() override {
    UserPages::SetUp();
    if (HasFatalFailure()) return;
    // Nine applications are offered, which fixes the nine rows of the run page and the 9 in
    // "(3/9)".
    doubles.settings.selectableApplications = std::vector<AppType>{
        AppType(0), AppType(1), AppType(11), AppType(4), AppType(3), AppType(19), AppType(26), AppType(7), AppType(9)};
    LogIn(true);
  }
  // Reads a right from the snapshot of one level by its offset in the record. Missing group data
  // counts as false, but the level itself must hold a user-management snapshot.
  bool Right(unsigned char level, int group, size_t byte) {
    const auto* record = Level(level)->getGroupData(group);
    return record != nullptr && reinterpret_cast<const uint8_t*>(record)[byte] != 0;
  }
};

// Protection goes by the group's index and not by its name: group 2 is renamed "Administrator" and
// can still be changed, while taps on group 0 change nothing.
TEST_F(GroupPages, GroupZeroKeepsEveryRightAndRunFlagWhileAnotherAdministratorGroupChanges) {
  NameGroup(2, "Administrator");
  for (int group : {0, 2}) {
    SCOPED_TRACE(group);
    auto* page = OpenGroup(group);
    ASSERT_NE(page, nullptr);
    const int expected = group == 0 ? 0 : 1;
    for (int row = 2; row <= 9; ++row) {
      // The rows do not follow the order of the bytes: row 2 stands for byte 90, but row 5 for
      // byte 98 and row 9 for byte 95.
      const size_t byte = std::vector<size_t>{90, 91, 93, 98, 97, 94, 96, 95}[row - 2];
      const bool before = Right(1, group, byte);
      page->contentItemClicked(kTab1, row);
      EXPECT_EQ(Right(1, group, byte) != before, expected == 1) << "row " << row;
    }
    EXPECT_EQ(Level(1)->isModified(), group != 0);
    // The rename of group 0 does not open.
    page->contentItemClicked(kTab1, 0);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), group == 0 ? 240 : 241);
    if (group != 0) Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);

    // Row 1 opens the run applications page, which works on level 2. The top page is fetched
    // again, because for group 2 the rename page was shown in between.
    Current<HMI::SCR_UserManagementGroupTopLevelPresenter_C>()->contentItemClicked(kTab1, 1);
    GuiTest::Flush();
    auto* run = Current<HMI::SCR_UserEditRunApplicationsPresenter_C>();
    ASSERT_NE(run, nullptr);
    Build(run);
    ASSERT_EQ(Rows(rows).size(), 9U);
    EXPECT_EQ(StateOf(0), GUI_QMLDefinitions_C::State_AN);  // Weighing, in every group
    // The row indices go from 0 to 9 without 4, which gives the nine rows counted above.
    for (int row : {1, 2, 3, 5, 6, 7, 8, 9})
      EXPECT_EQ(StateOf(row), group == 0 ? GUI_QMLDefinitions_C::State_AN : GUI_QMLDefinitions_C::State_AE)
          << "row " << row;
    // Rows 1 and 9 are the first and the last that can be changed; row 0 is weighing, which
    // refuses the tap in group 2 as well.
    for (int row : {0, 1, 9}) {
      const bool before = run->rowChecked(row);
      run->contentItemClicked(kTab1, row);
      EXPECT_EQ(run->rowChecked(row) != before, group != 0 && row != 0) << "row " << row;
    }
    EXPECT_EQ(Right(2, group, 108), true);  // weighing's flag never changes
    // Two steps back: from the run page to 240, and from there to the menu.
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
    Snapshots()->dropParameterSnapshotArray();
  }
}

TEST_F(GroupPages, TheRunApplicationsRowCountsTheOfferedApplications) {
  // Group 3 as the factory sets it runs everything; then only counting, density and
  // weighing of the nine offered.
  ASSERT_NE(OpenGroup(3), nullptr);
  EXPECT_EQ(Data()->runApplicationNum(), QStringLiteral(" (All)"));
  // Clears all the bytes from 99 to 110 and then sets three of them, so the count does not depend
  // on how the factory had set the rest.
  for (size_t byte = 99; byte <= 110; ++byte) SetRight(3, byte, 0);
  for (size_t byte : {106, 110, 108}) SetRight(3, byte, 1);
  // Without the drop the page could count from the snapshot loaded before the store was changed.
  Snapshots()->dropParameterSnapshotArray();
  ASSERT_NE(OpenGroup(3), nullptr);
  EXPECT_EQ(Data()->runApplicationNum(), QStringLiteral(" (3/9)"));
}

TEST_F(GroupPages, AssignedUsersAreJoinedInSlotOrderAndEmptyWithoutUsers) {
  // Bert is given first but sits in slot 5, after anna in slot 3, so the expected text does not
  // follow the order used here.
  PutUsers({{5, "bert", 2}, {3, "anna", 2}});
  ASSERT_NE(OpenGroup(2), nullptr);
  EXPECT_EQ(Data()->assignedUserNameList(), QStringLiteral("anna, bert"));
  EXPECT_EQ(Data()->groupName().isEmpty(), false);
  Snapshots()->dropParameterSnapshotArray();
  ASSERT_NE(OpenGroup(1), nullptr);
  EXPECT_EQ(Data()->assignedUserNameList(), QString());
}

TEST_F(GroupPages, ConfirmAfterAToggleCommitsTheRightAndRefreshesTheAccess) {
  auto* page = OpenGroup(2);
  ASSERT_NE(page, nullptr);
  const bool before = Right(1, 2, 96);
  page->contentItemClicked(kTab1, 8);  // user management
  EXPECT_EQ(Data()->userManagement(), !before);
  // The bar at the bottom offers the green confirm once the toggle has modified the snapshot.
  EXPECT_EQ(Regular()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenConfirm);
  calls.Clear();
  Save();
  EXPECT_EQ(manager->getCurrentScreenID(), 218);
  // The comparison covers the order too: the access is updated first, then the applications.
  EXPECT_EQ(calls.StartingWithAny({"SCR_WorkScreenDataHandler_C::updateUserManagementAccess",
                                   "SCR_ActivityAreaDataHandler_C::UpdateAllApps"}),
            (Strings{"SCR_WorkScreenDataHandler_C::updateUserManagementAccess",
                     "SCR_ActivityAreaDataHandler_C::UpdateAllApps"}));
  const auto stored = Stored(kGroups);
  // Four records are 4 * 112 = 448 bytes. Byte 96 of group 2 is at 320 and its valid byte at 335.
  ASSERT_GE(stored.size(), 4 * kGroupRecord);
  EXPECT_EQ(stored[2 * kGroupRecord + 96], before ? 0 : 1);
  EXPECT_EQ(stored[2 * kGroupRecord + 111], 1);  // still a group
}

TEST_F(GroupPages, AGroupNameMustDifferExactlyFromTheOthersAndHasAtMost22Characters) {
  NameGroup(1, "Lab");
  // Key 2 empties the input, so each text replaces the one before instead of being added to it.
  auto type = [](HMI::SCR_UserEditGroupNamePresenter_C* page, const QString& text) {
    page->inputBarKeyHandle(2);
    for (QChar c : text) page->alphaKeyHandle(c);
  };
  ASSERT_NE(OpenGroup(2), nullptr);
  Show(241, false);
  auto* name = Current<HMI::SCR_UserEditGroupNamePresenter_C>();
  ASSERT_NE(name, nullptr);
  // Group 1 has exactly this name, so Confirm stays on 241. The hint gives the reason, the title
  // gets a control and the save button goes off.
  type(name, QStringLiteral("Lab"));
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 241);
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...22 characters - Unique name"));
  EXPECT_EQ(Keys()->ContentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithOneControl);
  EXPECT_FALSE(Keys()->UsPsSaveButtonActive());
  calls.Clear();
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_WarningMessage);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showExistingNameMessageScreen 0"});
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  // The letters a to v are 22, the most that is taken. The 23rd key leaves the text as it is but
  // marks the input as not valid, and the hint falls back to the length alone.
  type(name, QStringLiteral("abcdefghijklmnopqrstuv"));
  name->alphaKeyHandle(u'w');
  EXPECT_EQ(name->text(), QStringLiteral("abcdefghijklmnopqrstuv"));
  EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...22 characters"));

  // Differs from "Lab" only in case, which is enough to be unique. After the confirm the name is
  // in level 1 and in the data handler, but not yet committed.
  type(name, QStringLiteral("LAB"));
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 240);
  std::vector<std::string> names;
  Level(1)->getGroupNameList(names);
  ASSERT_EQ(names.size(), 4U);
  EXPECT_EQ(names[2], "LAB");
  EXPECT_EQ(Data()->groupName(), QStringLiteral("LAB"));
}

// Draws page 240 in the real window and saves a picture for each group, group-240-0.png and
// group-240-2.png. Of the content only the name in row 0 is checked.
TEST_F(GroupPages, ThePagesAsDrawn) {
  PutUsers({{3, "anna", 0}, {4, "Bert Meier", 0}});
  for (int group : {0, 2}) {
    ASSERT_NE(OpenGroup(group), nullptr);
    // The first root object of the engine has to be the window; the cast gives null if it is
    // anything else.
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->grabWindow().save(QStringLiteral("group-240-%1.png").arg(group)));
    auto* row0 = window->findChild<QQuickItem*>(QStringLiteral("row0"));
    ASSERT_NE(row0, nullptr);
    auto* value = row0->findChild<QQuickItem*>(QStringLiteral("valueText"));
    ASSERT_NE(value, nullptr);
    // The name arrives after the row was built, and still shows.
    EXPECT_EQ(value->property("text").toString(), Data()->groupName());
    // A width above zero shows that the text takes up space in the row and is not just set as a
    // property.
    EXPECT_GT(value->width(), 0.0);
    Snapshots()->dropParameterSnapshotArray();
  }
}

// ---------------------------------------------------------------- pages 231 to 233

class PasswordPages : public UserPages {
 protected:
  void SetUp() override {
    UserPages::SetUp();
    if (HasFatalFailure()) return;
    // The guard keeps its count of wrong passwords beyond a single test, so failures in one test
    // could hold back the tester's login in the next. It is reset before and after.
    HMI::SCR_LoginGuard_C::Instance().Reset();
  }
  void TearDown() override {
    HMI::SCR_LoginGuard_C::Instance().Reset();
    UserPages::TearDown();
  }
  // The tester logged in with a stored password, and "anna" with none.
  void TesterWithPassword(const GuiTest::RightBytes& rights = {}) {
    LogIn(true, rights);
    auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
    ASSERT_TRUE(users->getUserListData(*list));
    GuiTest::PutUser(*list, 1, true, "tester", 0, GuiTest::Hash("Old-pass1"));
    GuiTest::PutUser(*list, 2, true, "anna", 3);
    ASSERT_TRUE(users->setUserListData(*list));
    // The login is made again after the records were replaced, so that the current user is the
    // tester with the password just stored.
    users->InitCurrentUser();
    ASSERT_TRUE(users->setCurrentUser("tester"));
  }
  void Type(HMI::SCR_UserTextEntryPresenter_C* page, const char* text) {
    // Goes through the presenter key by key and adds to what the input already holds. Only Latin-1
    // characters can be typed this way.
    for (const char* c = text; *c != '\0'; ++c) page->alphaKeyHandle(QChar::fromLatin1(*c));
  }
  // Types the text, confirms, and answers the page then shown.
  template <typename Next>
  Next* Enter(HMI::SCR_UserTextEntryPresenter_C* page, const char* text) {
    Type(page, text);
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    // Null if the confirm did not lead to the expected page, so a refused input shows up at the
    // caller's ASSERT_NE.
    return Current<Next>();
  }
};

// One's own password page is reached through 232, which asks for the old password. The login guard
// counts a wrong one like a failed login of that user, so after three of them even the right
// password is refused here.
TEST_F(PasswordPages, OnesOwnPasswordNeedsTheOldOneAndWrongOnesCountAsThatUsersFailedLogins) {
  TesterWithPassword();
  TestSupport::RegisterUserPassword("wrong-one");
  ASSERT_NE(OpenUser(1), nullptr);
  Tap226(6);
  auto* old = Current<HMI::SCR_UserOldPasswordPresenter_C>();
  ASSERT_NE(old, nullptr);
  auto& guard = HMI::SCR_LoginGuard_C::Instance();
  for (int attempt = 0; attempt < 3; ++attempt) {
    calls.Clear();
    Type(old, "wrong-one");
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showWrongUserPasswordScreen"});
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    old = Current<HMI::SCR_UserOldPasswordPresenter_C>();
    ASSERT_NE(old, nullptr);
    // Empties the field, so that the next text is not added to the wrong password.
    old->inputBarKeyHandle(2);
  }
  // Three failures hold the tester's logins back, and the right password here too; the
  // other users' logins stay free.
  EXPECT_TRUE(guard.locked("tester"));
  EXPECT_FALSE(guard.locked("anna"));
  EXPECT_FALSE(guard.locked("Administrator"));
  EXPECT_FALSE(guard.locked("nobody"));
  Type(old, "Old-pass1");
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 232);
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  // Lifts the lock, and the same text that was just refused is accepted. Only the count of
  // failures had stood in the way.
  guard.Reset();
  old = Current<HMI::SCR_UserOldPasswordPresenter_C>();
  ASSERT_NE(old, nullptr);
  old->inputBarKeyHandle(2);
  Type(old, "Old-pass1");
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 231);
  EXPECT_EQ(Keys()->ContentTitleMainText(), QStringLiteral("New password"));
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), QString());
}

// For another user no old password is asked, so row 6 leads straight to 231.
TEST_F(PasswordPages, AnotherUsersPasswordShowsSixBulletsThatTheFirstKeyReplaces) {
  TesterWithPassword();
  ASSERT_NE(OpenUser(2), nullptr);
  Tap226(6);
  auto* page = Current<HMI::SCR_UserEditPasswordPresenter_C>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(manager->getCurrentScreenID(), 231);
  EXPECT_EQ(Keys()->ContentTitleMainText(), QStringLiteral("Password"));
  EXPECT_EQ(Keys()->ContentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithOneControl);
  // Anna's password is off: the switch first.
  EXPECT_FALSE(page->passwordOn());
  page->contentTitleOnOffSwitch(true);
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  // The switch is set in level 1 directly, so the second visit starts with the password on,
  // whatever Back did with the change made on the page.
  Level(1)->setUserPasswordOnOff(2, true);
  Tap226(6);
  page = Current<HMI::SCR_UserEditPasswordPresenter_C>();
  ASSERT_NE(page, nullptr);
  // The six bullets appear although anna has no password stored, so they say nothing about the
  // length of one. They are selected as a whole, which is why the first key replaces all of them
  // and leaves a single bullet.
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), QString(6, QChar(0x2022)));
  EXPECT_TRUE(Keys()->inputBarTextIsSelected());
  page->alphaKeyHandle(u'x');
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), QString(1, QChar(0x2022)));
  EXPECT_FALSE(Keys()->inputBarTextIsSelected());
}

TEST_F(PasswordPages, WithoutTheRightThereIsNoSwitch) {
  TesterWithPassword({{96, 0}});
  ASSERT_NE(OpenUser(1), nullptr);
  Tap226(6);
  auto* old = Current<HMI::SCR_UserOldPasswordPresenter_C>();
  ASSERT_NE(old, nullptr);
  auto* page = Enter<HMI::SCR_UserEditPasswordPresenter_C>(old, "Old-pass1");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Keys()->ContentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  // Delivered although no switch is shown: the page ignores it, and the password stays on both in
  // the presenter and in level 2.
  page->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(page->passwordOn());
  EXPECT_TRUE(Level(2)->getUserPasswdStatus(1));
}

TEST_F(PasswordPages, ACaseOnlyDifferenceIsAMismatchAndAMatchCommitsOnlyTheHash) {
  TesterWithPassword();
  TestSupport::RegisterUserPassword("New-pass2");
  TestSupport::RegisterUserPassword("new-pass2");
  ASSERT_NE(OpenUser(2), nullptr);
  Level(1)->setUserPasswordOnOff(2, true);
  Tap226(6);
  auto* page = Current<HMI::SCR_UserEditPasswordPresenter_C>();
  ASSERT_NE(page, nullptr);
  auto* confirm = Enter<HMI::SCR_UserConfirmPasswordPresenter_C>(page, "New-pass2");
  ASSERT_NE(confirm, nullptr);
  // The first input waits as plain text in the data handler for the comparison on the next page.
  // After a mismatch, and again once 226 is shown, it has to be gone.
  EXPECT_EQ(Data()->userPassword(), QStringLiteral("New-pass2"));
  Type(confirm, "new-pass2");
  calls.Clear();
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showUserPasswordsMismatchScreen 0"});
  EXPECT_EQ(Data()->userPassword(), QString());
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  // Back on 231, which starts empty instead of the placeholder, and the same text twice.
  page = Current<HMI::SCR_UserEditPasswordPresenter_C>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), QString());
  EXPECT_FALSE(Keys()->inputBarTextIsSelected());
  EXPECT_FALSE(Data()->passwordMismatched());
  confirm = Enter<HMI::SCR_UserConfirmPasswordPresenter_C>(page, "New-pass2");
  ASSERT_NE(confirm, nullptr);
  Type(confirm, "New-pass2");
  calls.Clear();
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showUserPasswordChangedScreen 0 1"});
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  Show(226, true);
  EXPECT_EQ(Data()->userPassword(), QString());
  ASSERT_NE(Current<HMI::SCR_UserManagementUserTopLevelPresenter_C>(), nullptr);
  Save();
  const auto stored = Stored(kUsers);
  // Three records, 3 * 432 = 1296 bytes, have to be there before slot 2 is read. Its hash begins
  // at 2 * 432 + 269 = 1133.
  ASSERT_GE(stored.size(), 3 * 432U);
  const std::string hash(reinterpret_cast<const char*>(stored.data()) + 2 * 432 + 269);
  EXPECT_EQ(hash.size(), 60U);
  // A bcrypt hash starts with "$2" and has 60 characters.
  EXPECT_EQ(hash.rfind("$2", 0), 0U) << hash;
  // Searches the whole list and not just slot 2, so that the plain text would be found in any
  // field.
  const std::string all(stored.begin(), stored.end());
  EXPECT_EQ(all.find("New-pass2"), std::string::npos);
  EXPECT_EQ(stored[2 * 432 + 1], 1);  // the switch
}

// ---------------------------------------------------------------- pages 229, 230, 234 to 237

class AddUserPages : public UserPages {
 protected:
  void SetUp() override {
    UserPages::SetUp();
    if (HasFatalFailure()) return;
    LogIn(true);
    // The tester is in slot 1 and anna in slot 2, which leaves slot 3 for the new user that Start
    // sets up.
    PutUsers({{2, "anna", 3}});
  }
  // Opens the first of the steps for a new user: the name on 234, the group on 235 and the
  // overview on 236, each left with a confirm.
  HMI::SCR_UserAddUserNamePresenter_C* Start() {
    Show(218, true);
    Data()->set_editOrAddUserIndex(3);
    Show(234, true);
    return Current<HMI::SCR_UserAddUserNamePresenter_C>();
  }
  void Retype(HMI::SCR_UserTextEntryPresenter_C* page, const QString& text) {
    page->inputBarKeyHandle(2);
    for (QChar c : text) page->alphaKeyHandle(c);
  }
  // From the name page with this name through the group step with this group.
  HMI::SCR_UserAddOverviewPresenter_C* ToOverview(HMI::SCR_UserAddUserNamePresenter_C* name, const QString& text,
                                                  int group) {
    Retype(name, text);
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    auto* groups = Current<HMI::SCR_UserAddAssignedGroupPresenter_C>();
    // An EXPECT and a return of null, because ASSERT can be used only in a function that returns
    // void.
    EXPECT_NE(groups, nullptr);
    if (groups == nullptr) return nullptr;
    groups->contentItemClicked(kTab1, group);
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    return Current<HMI::SCR_UserAddOverviewPresenter_C>();
  }
};

// Two rules meet here. The reserved names are compared as whole texts without regard to case, so
// "SERVICE" is refused, while " system" with its leading space and "Systems" pass. Names of other
// users are compared with case, so "Anna" may exist beside "anna".
TEST_F(AddUserPages, UserNamesAreUniqueExactlyAndNeitherServiceNorSystem) {
  const struct {
    const char* name;
    HMI::SCR_UserNameCheck_E check;
  } cases[] = {
      {"SERVICE", HMI::SCR_UserNameCheck_E::NotAllowed}, {"System", HMI::SCR_UserNameCheck_E::NotAllowed},
      {" system", HMI::SCR_UserNameCheck_E::Fine},       {"Systems", HMI::SCR_UserNameCheck_E::Fine},
      {"anna", HMI::SCR_UserNameCheck_E::NotUnique},     {"Anna", HMI::SCR_UserNameCheck_E::Fine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* page = Start();
    ASSERT_NE(page, nullptr);
    Retype(page, QString::fromLatin1(c.name));
    calls.Clear();
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_EQ(page->lastCheck(), c.check);
    if (c.check == HMI::SCR_UserNameCheck_E::Fine) {
      EXPECT_EQ(manager->getCurrentScreenID(), 235);
    } else {
      EXPECT_EQ(manager->getCurrentScreenID(), 234);
      EXPECT_FALSE(Keys()->UsPsSaveButtonActive());
      EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), c.check == HMI::SCR_UserNameCheck_E::NotUnique
                                                          ? QStringLiteral("1...22 characters - Unique name")
                                                          : QStringLiteral("1...22 characters - Invalid name"));
      // The warning key leads to one message, whichever of the two reasons applies.
      Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_WarningMessage);
      EXPECT_EQ(Messages().size(), 1U);
      HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    }
    // Each name starts from a snapshot loaded anew, without what the pass before had entered.
    Snapshots()->dropParameterSnapshotArray();
  }
}

TEST_F(AddUserPages, TheThreeStepsCommitTheNewUserAtItsSlot) {
  auto* name = Start();
  ASSERT_NE(name, nullptr);
  Retype(name, QStringLiteral("abcdefghijklmnopqrstuv"));
  name->alphaKeyHandle(u'w');
  EXPECT_EQ(name->text().size(), 22);
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...22 characters"));
  ASSERT_NE(ToOverview(name, QStringLiteral("Carla"), 2), nullptr);

  // The first name page keeps no save button the keyboard before left off.
  Keys()->set_UsPsSaveButtonActive(false);
  Current<HMI::SCR_UserAddOverviewPresenter_C>()->contentItemClicked(kTab1, 1);
  GuiTest::Flush();
  auto* first = Current<HMI::SCR_UserEditFirstNamePresenter_C>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Keys()->UsPsSaveButtonActive());
  Retype(first, QStringLiteral("C"));
  first->inputBarKeyHandle(1);
  EXPECT_TRUE(Keys()->alphaKeyBoardInputValidationStatus());
  EXPECT_TRUE(first->checkCurrentValueValid());
  Retype(first, QStringLiteral("Carla Maria"));
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  auto* overview = Current<HMI::SCR_UserAddOverviewPresenter_C>();
  ASSERT_NE(overview, nullptr);
  // Built again, because the rows are recorded only when the page creates its items; the new first
  // name would be missing from older ones.
  Build(overview);
  EXPECT_EQ(RowOf(1), "createLabelValueNewItem|1|First name|Carla Maria|0");
  EXPECT_EQ(RowOf(6), "createLeftIconLabelValueNewItem|6|qrc:///icons/key_OFF_header|Password|Inactive|0");
  // Confirm on the overview commits the new record and returns to the menu.
  Save();
  EXPECT_EQ(manager->getCurrentScreenID(), 218);
  const auto stored = Stored(kUsers);
  ASSERT_GE(stored.size(), 4 * 432U);
  // Slot 3 starts at 3 * 432 = 1296. Within the record the user name is at byte 2 and the first
  // name at byte 91.
  const uint8_t* record = stored.data() + 3 * 432;
  EXPECT_EQ(record[0], 1);  // active
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record) + 2), "Carla");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record) + 91), "Carla Maria");
  // The group is a 32-bit value at this offset; its low byte comes first and is enough for the
  // groups 0 to 3.
  EXPECT_EQ(record[332], 2);
  EXPECT_TRUE(Data()->userIndexList().contains(3));
}

TEST_F(AddUserPages, ARefusedCommitOfTheOverviewSaysSoAndKeepsTheNewUser) {
  doubles.settings.refusedWrites = {kGroups, kUsers};
  auto* name = Start();
  ASSERT_NE(name, nullptr);
  Retype(name, QStringLiteral("Fritz"));
  // Two confirms pass the name and the group page, the second without a group being tapped.
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_NE(Current<HMI::SCR_UserAddOverviewPresenter_C>(), nullptr);
  calls.Clear();
  Save();
  EXPECT_EQ(manager->getCurrentScreenID(), 236);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  // The refused commit leaves level 1 as it was, so the new user is still there with the name
  // typed before.
  std::string kept;
  Level(1)->getUserName(3, kept);
  EXPECT_EQ(kept, "Fritz");
}

TEST_F(AddUserPages, RenamingTheNewUserToAnothersNameIsRefusedAndToItsOwnAccepted) {
  auto* name = Start();
  ASSERT_NE(name, nullptr);
  Retype(name, QStringLiteral("Dora"));
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_NE(Current<HMI::SCR_UserAddOverviewPresenter_C>(), nullptr);
  // Row 0 of the overview opens page 237, which starts with the name given on 234.
  Current<HMI::SCR_UserAddOverviewPresenter_C>()->contentItemClicked(kTab1, 0);
  GuiTest::Flush();
  auto* rename = Current<HMI::SCR_UserEditUserNamePresenter_C>();
  ASSERT_NE(rename, nullptr);
  EXPECT_EQ(rename->text(), QStringLiteral("Dora"));
  Retype(rename, QStringLiteral("anna"));
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 237);
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...22 characters - Unique name"));
  // An emptied user name does not pass the check.
  rename->inputBarKeyHandle(2);
  EXPECT_FALSE(rename->checkCurrentValueValid());
  // The check leaves out the slot being edited, so the new user's own name is not taken for a
  // duplicate.
  Retype(rename, QStringLiteral("Dora"));
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 236);
}

TEST_F(AddUserPages, AddedPasswordsNeedAMatchAndAMismatchStartsPage238Empty) {
  TestSupport::RegisterUserPassword("Secret-9");
  TestSupport::RegisterUserPassword("Secret-8");
  auto* name = Start();
  ASSERT_NE(name, nullptr);
  Retype(name, QStringLiteral("Emil"));
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  Current<HMI::SCR_UserAddOverviewPresenter_C>()->contentItemClicked(kTab1, 6);
  GuiTest::Flush();
  auto* password = Current<HMI::SCR_UserAddEditPasswordPresenter_C>();
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(Keys()->ContentTitleMainText(), QStringLiteral("Password"));
  // A new user's password is off at first, so the switch comes before the typing.
  password->contentTitleOnOffSwitch(true);
  Retype(password, QStringLiteral("Secret-9"));
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  auto* confirm = Current<HMI::SCR_UserAddConfirmPasswordPresenter_C>();
  ASSERT_NE(confirm, nullptr);
  Retype(confirm, QStringLiteral("Secret-8"));
  calls.Clear();
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showUserPasswordsMismatchScreen 1"});
  EXPECT_EQ(Data()->userPassword(), QString());
  EXPECT_EQ(manager->getCurrentScreenID(), 238);
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), QString());
  // Without a match nothing of the input may get into the record: slot 3 has no hash in level 1.
  std::string hash;
  Level(1)->getUserPasswordMD5(3, hash);
  EXPECT_TRUE(hash.empty());
}

TEST_F(AddUserPages, WithTheRealBusinessLayerTheRecordsAndTheActivityLogFollow) {
  // With no item to record, the writes go on to the real setting access, and the lists are read
  // back from the store below.
  doubles.settings.recordedWrites.clear();
  auto* history = BalanceBusiness::UTL_HistoryMngr_C::Instance();
  history->Init();
  // Releases the history in a destructor, so that it also happens when an ASSERT leaves the test
  // early.
  struct Release {
    BalanceBusiness::UTL_HistoryMngr_C* history;
    ~Release() { history->Release(); }
  } release{history};
  auto* name = Start();
  ASSERT_NE(name, nullptr);
  ASSERT_NE(ToOverview(name, QStringLiteral("Carla"), 2), nullptr);
  Save();
  ASSERT_EQ(manager->getCurrentScreenID(), 218);
  // The group page has to load the lists as they are after the first commit, so nothing of the
  // former snapshots is kept.
  Snapshots()->dropParameterSnapshotArray();
  auto* page = OpenGroup(2);
  ASSERT_NE(page, nullptr);
  page->contentItemClicked(kTab1, 8);  // user management
  Save();
  ASSERT_EQ(manager->getCurrentScreenID(), 218);

  auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
  ASSERT_TRUE(users->getUserListData(*list));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(list->users[3]) + 2), "Carla");
  uint32_t stored = 0;
  std::memcpy(&stored, list->users[3] + 332, 4);
  EXPECT_EQ(stored, 2U);
  auto groups = std::make_unique<BalanceBusiness::CFG_UserGroupList_ST>();
  ASSERT_TRUE(users->getGroupListData(*groups));
  // The factory's group 2 lacks the user-management right (byte 96).
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&groups->groups[2])[96], 1);
  EXPECT_EQ(groups->groups[2].valid, 1);

  // The commit's worker may log after the page came back.
  bool added = false;
  bool changed = false;
  QDeadlineTimer deadline(20000);
  // Loads the log about every 50 ms until both entries are there or 20 seconds are over. The flags
  // keep what an earlier round found, and the checks after the loop fail if the time ran out.
  do {
    GuiTest::AwaitEvents(50);
    std::vector<BalanceBusiness::CFG_HistoryUnions_U> log;
    ASSERT_EQ(history->LoadAllHistoryList(log, 4), 1);
    for (const auto& entry : log) {
      // The new user's entry is recognised by slot 3 as its key, the changed group's by the group
      // index 2.
      added = added || (entry.activity.type == 13 && entry.activity.key == 3 && entry.activity.action == 2);
      changed = changed || (entry.activity.type == 14 && entry.activity.key == 2);
    }
  } while (!(added && changed) && !deadline.hasExpired());
  EXPECT_TRUE(added);
  EXPECT_TRUE(changed);
}

}  // namespace
