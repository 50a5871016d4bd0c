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

#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "UserRecords.h"
#include "UserScreensFixture.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_UserGroupPresenters.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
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
constexpr size_t kGroupRecord = 112;

HMI::SCR_RegularScreenDataHandler_C* Regular() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_UserManagerDataHandler_C* Data() { return HMI::SCR_UserManagerDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_SnapshotManager_C* Snapshots() { return HMI::SCR_SnapshotManager_C::Instance(); }

class UserPages : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    if (HasFatalFailure()) return;
    Snapshots()->dropParameterSnapshotArray();
    doubles.settings.recordedWrites = {kGroups, kUsers};
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
    QDeadlineTimer deadline(10000);
    while (Snapshots()->isCommitPending() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Snapshots()->dropParameterSnapshotArray();
    Data()->set_assignedGroupModified(false);
    UserScreens::TearDown();
  }

  // More users in the store: slot, name, group.
  void PutUsers(const std::vector<std::tuple<size_t, const char*, uint32_t>>& more) {
    auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
    ASSERT_TRUE(users->getUserListData(*list));
    for (const auto& [slot, name, group] : more) GuiTest::PutUser(*list, slot, true, name, group);
    ASSERT_TRUE(users->setUserListData(*list));
  }
  // A group's name in the store.
  void NameGroup(size_t group, const char* name) {
    auto groups = std::make_unique<BalanceBusiness::CFG_UserGroupList_ST>();
    ASSERT_TRUE(users->getGroupListData(*groups));
    std::memset(groups->groups[group].name, 0, sizeof groups->groups[group].name);
    std::memcpy(groups->groups[group].name, name, std::strlen(name));
    ASSERT_TRUE(users->setGroupListData(*groups));
  }
  // A right byte of a group in the store.
  void SetRight(size_t group, size_t byte, uint8_t value) {
    auto groups = std::make_unique<BalanceBusiness::CFG_UserGroupList_ST>();
    ASSERT_TRUE(users->getGroupListData(*groups));
    reinterpret_cast<uint8_t*>(&groups->groups[group])[byte] = value;
    ASSERT_TRUE(users->setGroupListData(*groups));
  }

  template <typename Page>
  Page* Current() {
    return dynamic_cast<Page*>(manager->getCurrentScreenPresenter());
  }
  void Show(int page, bool push) {
    manager->showScreen(page, push);
    GuiTest::Flush();
  }
  // Page 226 for the slot, as the menu opens it.
  HMI::SCR_UserManagementUserTopLevelPresenter_C* OpenUser(int slot) {
    Show(218, true);
    Data()->set_editOrAddUserIndex(slot);
    Show(226, true);
    auto* page = Current<HMI::SCR_UserManagementUserTopLevelPresenter_C>();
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
    rows.calls.clear();
    page->createContentItems(&rows, kTab1);
  }
  std::string RowOf(int index) {
    const std::string key = "|" + std::to_string(index) + "|";
    for (const auto& row : Rows(rows))
      if (row.find(key) != std::string::npos) return row;
    return {};
  }
  // The control state, the last field of a row.
  int StateOf(int index) {
    const std::string row = RowOf(index);
    return row.empty() ? -1 : std::stoi(row.substr(row.rfind('|') + 1));
  }
  SCR_UserManagermentSnapshot_C* Level(unsigned char level) {
    return dynamic_cast<SCR_UserManagermentSnapshot_C*>(Snapshots()->snapshotAt(level));
  }
  void Save(Key key = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm) {
    Press(key);
    QDeadlineTimer deadline(10000);
    while (Snapshots()->isCommitPending() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    GuiTest::Flush();
  }
  Strings Messages() { return calls.Starting("SCR_MessagePresenter_C::show"); }
  Strings Writes() { return calls.Starting("SetUserSettingData"); }
  std::vector<uint8_t> Stored(uint16_t item) { return doubles.settings.items[item]; }

  RecordingContainer rows;
};

// ---------------------------------------------------------------- page 226

TEST_F(UserPages, ProtectedUsersKeepTheirActiveSwitchAndCannotBeDeleted) {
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
    LogIn(true, c.manages ? GuiTest::RightBytes{} : GuiTest::RightBytes{{96, 0}});
    PutUsers({{2, "anna", 3}});
    auto* page = OpenUser(c.slot);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->isProtected(), !c.deletable);
    EXPECT_EQ(Regular()->GetActionBarCenterTypeChanged(), c.deletable ? GUI_QMLDefinitions_C::QML_ActionBarCenter_E_OneIconCenter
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
    if (c.deletable) page->contentItemClicked(kTab1, 3);
    page->contentItemClicked(kTab1, 4);
    GuiTest::Flush();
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

TEST_F(UserPages, ConfirmWithoutChangesWritesNothing) {
  LogIn(true);
  PutUsers({{2, "anna", 3}});
  ASSERT_NE(OpenUser(2), nullptr);
  Save();
  EXPECT_EQ(Writes(), Strings{});
  EXPECT_EQ(manager->getCurrentScreenID(), 218);
}

TEST_F(UserPages, ChangingOnesOwnGroupLogsOutAfterTheSaveAndCancelDropsIt) {
  for (const char* leave : {"confirm", "cancel on 227", "cancel on 226"}) {
    SCOPED_TRACE(leave);
    // The store again, not the last pass's recorded commit.
    doubles.settings.items.erase(kUsers);
    doubles.settings.items.erase(kGroups);
    LogIn(true);
    calls.Clear();
    ASSERT_NE(OpenUser(1), nullptr);
    Tap226(4);
    auto* groups = Current<HMI::SCR_UserEditAssignedGroupPresenter_C>();
    ASSERT_NE(groups, nullptr);
    groups->contentItemClicked(kTab1, 2);
    EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showAssignedGroupModificationInfo"});
    EXPECT_TRUE(Data()->assignedGroupModified());
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    if (std::string(leave) == "cancel on 227") {
      Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel);
      EXPECT_FALSE(Data()->assignedGroupModified());
      Save();
      EXPECT_EQ(calls.Starting("LogOut"), Strings{});
      EXPECT_EQ(Writes(), Strings{});
      continue;
    }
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
  calls.Clear();
  Save();
  EXPECT_EQ(manager->getCurrentScreenID(), 226);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  EXPECT_EQ(calls.Starting("LogOut"), Strings{});
  EXPECT_EQ(Level(1)->getUserGroup(1), 3);
  EXPECT_TRUE(Data()->assignedGroupModified());
}

TEST_F(UserPages, OnesOwnLanguageSwitchesTheInterfaceBefore226IsConfirmed) {
  LogIn(true);
  PutUsers({{2, "anna", 3}});
  auto* screen = HMI::SCR_WorkScreenDataHandler_C::Instance();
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
    doubles.settings.selectableApplications =
        std::vector<AppType>{AppType(0), AppType(1), AppType(11), AppType(4), AppType(3),
                             AppType(19), AppType(26), AppType(7), AppType(9)};
    LogIn(true);
  }
  bool Right(unsigned char level, int group, size_t byte) {
    const auto* record = Level(level)->getGroupData(group);
    return record != nullptr && reinterpret_cast<const uint8_t*>(record)[byte] != 0;
  }
};

TEST_F(GroupPages, GroupZeroKeepsEveryRightAndRunFlagWhileAnotherAdministratorGroupChanges) {
  NameGroup(2, "Administrator");
  for (int group : {0, 2}) {
    SCOPED_TRACE(group);
    auto* page = OpenGroup(group);
    ASSERT_NE(page, nullptr);
    const int expected = group == 0 ? 0 : 1;
    for (int row = 2; row <= 9; ++row) {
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

    Current<HMI::SCR_UserManagementGroupTopLevelPresenter_C>()->contentItemClicked(kTab1, 1);
    GuiTest::Flush();
    auto* run = Current<HMI::SCR_UserEditRunApplicationsPresenter_C>();
    ASSERT_NE(run, nullptr);
    Build(run);
    ASSERT_EQ(Rows(rows).size(), 9U);
    EXPECT_EQ(StateOf(0), GUI_QMLDefinitions_C::State_AN);  // Weighing, in every group
    for (int row : {1, 2, 3, 5, 6, 7, 8, 9})
      EXPECT_EQ(StateOf(row), group == 0 ? GUI_QMLDefinitions_C::State_AN : GUI_QMLDefinitions_C::State_AE) << "row " << row;
    for (int row : {0, 1, 9}) {
      const bool before = run->rowChecked(row);
      run->contentItemClicked(kTab1, row);
      EXPECT_EQ(run->rowChecked(row) != before, group != 0 && row != 0) << "row " << row;
    }
    EXPECT_EQ(Right(2, group, 108), true);  // weighing's flag never changes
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
  for (size_t byte = 99; byte <= 110; ++byte) SetRight(3, byte, 0);
  for (size_t byte : {106, 110, 108}) SetRight(3, byte, 1);
  Snapshots()->dropParameterSnapshotArray();
  ASSERT_NE(OpenGroup(3), nullptr);
  EXPECT_EQ(Data()->runApplicationNum(), QStringLiteral(" (3/9)"));
}

TEST_F(GroupPages, AssignedUsersAreJoinedInSlotOrderAndEmptyWithoutUsers) {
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
  EXPECT_EQ(Regular()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenConfirm);
  calls.Clear();
  Save();
  EXPECT_EQ(manager->getCurrentScreenID(), 218);
  EXPECT_EQ(calls.StartingWithAny({"SCR_WorkScreenDataHandler_C::updateUserManagementAccess",
                                   "SCR_ActivityAreaDataHandler_C::UpdateAllApps"}),
            (Strings{"SCR_WorkScreenDataHandler_C::updateUserManagementAccess",
                     "SCR_ActivityAreaDataHandler_C::UpdateAllApps"}));
  const auto stored = Stored(kGroups);
  ASSERT_GE(stored.size(), 4 * kGroupRecord);
  EXPECT_EQ(stored[2 * kGroupRecord + 96], before ? 0 : 1);
  EXPECT_EQ(stored[2 * kGroupRecord + 111], 1);  // still a group
}

TEST_F(GroupPages, AGroupNameMustDifferExactlyFromTheOthersAndHasAtMost22Characters) {
  NameGroup(1, "Lab");
  auto type = [](HMI::SCR_UserEditGroupNamePresenter_C* page, const QString& text) {
    page->inputBarKeyHandle(2);
    for (QChar c : text) page->alphaKeyHandle(c);
  };
  ASSERT_NE(OpenGroup(2), nullptr);
  Show(241, false);
  auto* name = Current<HMI::SCR_UserEditGroupNamePresenter_C>();
  ASSERT_NE(name, nullptr);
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

  type(name, QStringLiteral("abcdefghijklmnopqrstuv"));
  name->alphaKeyHandle(u'w');
  EXPECT_EQ(name->text(), QStringLiteral("abcdefghijklmnopqrstuv"));
  EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...22 characters"));

  type(name, QStringLiteral("LAB"));
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 240);
  std::vector<std::string> names;
  Level(1)->getGroupNameList(names);
  ASSERT_EQ(names.size(), 4U);
  EXPECT_EQ(names[2], "LAB");
  EXPECT_EQ(Data()->groupName(), QStringLiteral("LAB"));
}

TEST_F(GroupPages, ThePagesAsDrawn) {
  PutUsers({{3, "anna", 0}, {4, "Bert Meier", 0}});
  for (int group : {0, 2}) {
    ASSERT_NE(OpenGroup(group), nullptr);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->grabWindow().save(QStringLiteral("group-240-%1.png").arg(group)));
    auto* row0 = window->findChild<QQuickItem*>(QStringLiteral("row0"));
    ASSERT_NE(row0, nullptr);
    auto* value = row0->findChild<QQuickItem*>(QStringLiteral("valueText"));
    ASSERT_NE(value, nullptr);
    // The name arrives after the row was built, and still shows.
    EXPECT_EQ(value->property("text").toString(), Data()->groupName());
    EXPECT_GT(value->width(), 0.0);
    Snapshots()->dropParameterSnapshotArray();
  }
}

}  // namespace
