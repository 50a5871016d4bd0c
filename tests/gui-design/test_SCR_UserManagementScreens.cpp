// The user-management settings pages through the screen manager and its QML root on the
// real user management model over the sandbox's store: the menu (218) and the automatic
// logout (225).

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <string>
#include <utility>
#include <vector>

#include "UserRecords.h"
#include "UserScreensFixture.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagementAutoLogoutPresenter.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerPresenter.h"

namespace {

HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }

// Fixture for page 225. The tests log a user in first and then open the page, so the page reads
// the rights of that user.
class AutoLogout : public GuiTest::UserScreens {
 protected:
  HMI::SCR_UserManagementAutoLogoutPresenter_C* Open() {
    manager->showScreen(225, false);
    GuiTest::Flush();
    // The result is null if another page came up, for example after a refusal, so callers assert
    // on it.
    return dynamic_cast<HMI::SCR_UserManagementAutoLogoutPresenter_C*>(manager->getCurrentScreenPresenter());
  }
};

TEST_F(AutoLogout, FirstUseIsOffWithTen) {
  LogIn(true);
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->switchOn());
  // The preset of 10 minutes is shown although the switch is off, and saving is allowed in that
  // state.
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("10"));
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
}

TEST_F(AutoLogout, SavingFollowsTheWaitTimeWhileOn) {
  LogIn(true);
  const struct {
    const char* typed;
    bool valid;
  } rows[] = {{"", false}, {"0", false}, {"1", true}, {"60", true}, {"61", false}, {"99", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    // Switched on first, because the limits on the wait time apply only while it is on.
    page->contentTitleOnOffSwitch(true);
    // Empties the field, which opens with a preset value; the digits typed next would otherwise be
    // added to it.
    page->inputBarKeyHandle(2);
    for (const char* c = row.typed; *c != '\0'; ++c) page->numberKeyHandle(QChar::fromLatin1(*c));
    // A refused digit leaves a shorter text: whatever stands must decide alone.
    const int value = page->waitTimeText().toInt();
    // Derived from the text that stands, not from the row. If the second digit of "61" is refused,
    // "6" stands and may be saved; if both are taken, 61 is above 60 and may not.
    const bool expected = !page->waitTimeText().isEmpty() && value >= 1 && value <= 60;
    EXPECT_EQ(page->checkCurrentValueValid(), expected) << page->waitTimeText().toStdString();
    // The valid rows must stand exactly as typed; otherwise a page that refused digits could still
    // pass.
    if (row.valid) EXPECT_EQ(page->waitTimeText(), QString::fromLatin1(row.typed));
    EXPECT_EQ(Keys()->NumberKeyboardSaveButtonActive(), expected);
    // Off, anything may be saved.
    page->contentTitleOnOffSwitch(false);
    EXPECT_TRUE(page->checkCurrentValueValid());
    Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(AutoLogout, WithoutTheRightNothingChanges) {
  // The pair sets byte 96 of the group's rights to 0, which takes away the user management.
  LogIn(true, {{96, 0}});
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  page->contentTitleOnOffSwitch(true);
  page->numberKeyHandle(u'5');
  EXPECT_FALSE(page->switchOn());
  // The text is still the preset, neither "5" nor "105", so the digit was dropped and not added.
  EXPECT_EQ(page->waitTimeText(), QStringLiteral("10"));
}

// ---------------------------------------------------------------- page 218

using Key = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E;
HMI::SCR_UserManagerDataHandler_C* Data() { return HMI::SCR_UserManagerDataHandler_C::Instance(); }

class UserMenu : public GuiTest::UserScreens {
 protected:
  // The tester (slot 1, group 0) and more users in the given slots.
  void Users(const std::vector<std::pair<size_t, const char*>>& more) {
    // Reads the list first and changes only the given slots, so the administrator and the tester
    // stay. The new users go to group 3 and have no password.
    auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
    ASSERT_TRUE(users->getUserListData(*list));
    for (const auto& [slot, name] : more) GuiTest::PutUser(*list, slot, true, name, 3);
    ASSERT_TRUE(users->setUserListData(*list));
  }
  HMI::SCR_UserManagerPresenter_C* Open(int tab) {
    // The tab is set before the page is shown, so the page opens on it: 21 is the general tab, 22
    // the users and 23 the groups.
    HMI::SCR_RegularScreenDataHandler_C::Instance()->set_tableIndex(tab);
    manager->showScreen(218, true);
    GuiTest::Flush();
    return dynamic_cast<HMI::SCR_UserManagerPresenter_C*>(manager->getCurrentScreenPresenter());
  }
  static QStringList Names() {
    const QVariantList model = Data()->userDataModel();
    // An empty model gives an empty list; indexing it without the check would read past its end.
    return model.isEmpty() ? QStringList() : model[0].toStringList();
  }
};

TEST_F(UserMenu, NamesSortWithoutCaseThenByBytesAndARowOpensItsSlot) {
  LogIn(true);
  Users({{7, "anna"}, {3, "Bert"}, {5, "ANNA"}});
  auto* menu = Open(22);
  ASSERT_NE(menu, nullptr);
  // Without case, ANNA and anna are equal, so their bytes decide: 'A' is 0x41 and 'a' is 0x61,
  // which puts ANNA first.
  EXPECT_EQ(Names(), (QStringList{"Administrator", "ANNA", "anna", "Bert", "tester"}));
  // Runs parallel to the names and gives the slot of each row: row 2 is "anna", stored in slot 7.
  EXPECT_EQ(Data()->userIndexList(), (QList<int>{0, 5, 7, 3, 1}));
  // The page as drawn, for review.
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->grabWindow().save(QStringLiteral("user-menu-218.png")));
  // The page is given the slot and not the row number, so the sorting cannot open the wrong user.
  menu->contentItemClicked(22, Data()->userIndexList()[2]);
  GuiTest::Flush();
  EXPECT_EQ(Data()->editOrAddUserIndex(), 7);
  EXPECT_EQ(manager->getCurrentScreenID(), 226);
}

TEST_F(UserMenu, WithEveryUserSlotTakenAddingDoesNothing) {
  LogIn(true);
  std::vector<std::string> names;
  std::vector<std::pair<size_t, const char*>> more;
  // Slots 2 to 20 join the administrator in 0 and the tester in 1, which fills all 21.
  for (size_t slot = 2; slot < 21; ++slot) names.push_back("user" + std::to_string(slot));
  // A second loop, because the pointers are taken from the strings: another push_back could move
  // the strings and leave earlier pointers dangling.
  for (size_t i = 0; i < names.size(); ++i) more.emplace_back(i + 2, names[i].c_str());
  Users(more);
  ASSERT_NE(Open(22), nullptr);
  // The plus icon is the second of two when printing is offered, else the only one.
  const auto* regular = HMI::SCR_RegularScreenDataHandler_C::Instance();
  const bool two = regular->ActionBarTwoCenter22IconSource().endsWith(QStringLiteral("plus_action_center_22"));
  EXPECT_EQ(two ? regular->ActionBarTwoCenter22IconState() : regular->ActionBarOneCenterIconState(),
            HMI::GUI_QMLDefinitions_C::State_IN);
  // Which of the two keys is the plus depends on the printing icon, so both are pressed and
  // neither may leave the page.
  for (Key key : {Key::QML_KeyEvent_E_ActionBarCenter1, Key::QML_KeyEvent_E_ActionBarCenter22}) {
    Press(key);
    EXPECT_EQ(manager->getCurrentScreenID(), 218);
  }
}

TEST_F(UserMenu, WithoutTheRightOnlyOnesOwnRowAndNothingElseOpens) {
  LogIn(true, {{96, 0}});
  Users({{7, "anna"}});
  // Asks for the general tab, which this user may not see; the page moves on to 22 by itself.
  auto* menu = Open(21);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->tableIndex(), 22);
  EXPECT_FALSE(Data()->userManagement());
  EXPECT_EQ(Names(), QStringList{"tester"});
  EXPECT_EQ(Data()->userIndexList(), QList<int>{1});
  const struct {
    const char* name;
    int tab;
    int item;
  } refused[] = {{"another user", 22, 7}, {"the automatic logout", 21, 0}, {"a group", 23, 2}};
  for (const auto& row : refused) {
    SCOPED_TRACE(row.name);
    // Calls the handler directly with items the page does not offer, so the refusal has to come
    // from the handler and not from the missing row.
    const std::string log = BusinessTest::Captured([&] { menu->contentItemClicked(row.tab, row.item); });
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), 218);
    EXPECT_NE(log.find("refused: the user lacks the right"), std::string::npos) << log;
  }
  Press(Key::QML_KeyEvent_E_ActionBarCenter22);
  EXPECT_EQ(manager->getCurrentScreenID(), 218);
  // Slot 1 is the tester's own and opens even without the right.
  menu->contentItemClicked(22, 1);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 226);
}

TEST_F(UserMenu, WithNobodyLoggedInThereIsNoRow) {
  LogIn(true, {{96, 0}});
  // Takes the current user away again after the login, so no name matches and even one's own row
  // is missing.
  users->InitCurrentUser();
  ASSERT_NE(Open(22), nullptr);
  EXPECT_EQ(Names(), QStringList{});
  EXPECT_EQ(Data()->userIndexList(), QList<int>{});
}

TEST_F(UserMenu, TheGeneralTabShowsInactiveWhileOffAndAReturnOpensGeneral) {
  LogIn(true);
  ASSERT_NE(Open(22), nullptr);
  EXPECT_EQ(Data()->autoLogoutTimes(), QStringLiteral("Inactive"));
  EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->tableIndex(), 22);
  Press(Key::QML_KeyEvent_E_Regular_Back);
  // Where Back leads is left open; what counts is that the tab is set back to 21, so the next
  // visit starts on the general tab.
  EXPECT_NE(manager->getCurrentScreenID(), 218);
  EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->tableIndex(), 21);
}

}  // namespace
