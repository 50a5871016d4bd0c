// The balance menu against the real user management model on user and group records
// of the sandbox's store, through the screen manager and its QML root: the entries
// and the bottom bar each user sees, keys of entries not shown, the second tap and the
// levelling aid.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "TesterLogin.h"
#include "UserScreensFixture.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/balancemenuscreen/SCR_BalanceMenuScreenPresenter.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"

namespace {

using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_BalanceMenuScreenPresenter_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;

// The key events the tests send to the menu, by short name. They go in through Press, or straight
// to the presenter where no event may be handled in between.
constexpr Key kInfo = GUI_QMLDefinitions_C::QML_KeyEvent_E_Info;
constexpr Key kSettings = GUI_QMLDefinitions_C::QML_KeyEvent_E_MainSetting;
constexpr Key kLeveling = GUI_QMLDefinitions_C::QML_KeyEvent_E_Leveling_ShortCut;
constexpr Key kUsers = GUI_QMLDefinitions_C::QML_KeyEvent_E_UserManager;
constexpr Key kBlock = GUI_QMLDefinitions_C::QML_KeyEvent_E_UserLoginBlock;
constexpr Key kLogout = GUI_QMLDefinitions_C::QML_KeyEvent_E_UserLoginLogout;
constexpr Key kMaintenance = GUI_QMLDefinitions_C::QML_KeyEvent_E_Maintenance;
constexpr Key kHistory = GUI_QMLDefinitions_C::QML_KeyEvent_E_History;

class BalanceMenu : public GuiTest::UserScreens {
 protected:
  // Runs also when a test has stopped at a failed assertion. The levelling aid is a single shared
  // instance, so one left visible would still be showing when the next test opens its menu.
  void TearDown() override {
    HMI::SCR_LevelingAidPresenter_C::Instance()->hideScreen();
    UserScreens::TearDown();
  }

  // The menu shown on the page; the screen manager owns its presenter.
  SCR_BalanceMenuScreenPresenter_C* Open(int page = 171) {
    manager->showScreen(page, true);
    GuiTest::Flush();
    auto* menu = dynamic_cast<SCR_BalanceMenuScreenPresenter_C*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(menu, nullptr);
    // Drops what opening the menu recorded, its own set-up included, so that later checks see just
    // what the pressed keys did.
    calls.Clear();
    return menu;
  }

  // The entry type and the bar state of the menu are read back from here, not from the presenter.
  HMI::SCR_UserManagerDataHandler_C* data = HMI::SCR_UserManagerDataHandler_C::Instance();
};

TEST(BalanceMenuTypes, EachCombinationOfHiddenEntriesHasItsType) {
  // A true flag means the entry is shown. Types 1 to 3 hide one entry, 4 to 6 hide two and 7 hides
  // all three: with just the history shown the flags are false, true, false and the type is 5.
  const struct {
    bool userManagement, history, maintenance;
    int type;
  } rows[] = {{true, true, true, 0},   {false, true, true, 1},  {true, false, true, 2},  {true, true, false, 3},
              {false, false, true, 4}, {false, true, false, 5}, {true, false, false, 6}, {false, false, false, 7}};
  for (const auto& row : rows) {
    EXPECT_EQ(SCR_BalanceMenuScreenPresenter_C::labelListType(row.userManagement, row.history, row.maintenance),
              row.type)
        << row.userManagement << row.history << row.maintenance;
  }
}

TEST_F(BalanceMenu, TheUsersRightsChooseTheEntriesAndTheBar) {
  // 90 adjustments, 93 applications, 94 quality management and blocking, 95 general
  // settings, 96 user management: the configuration rights; 97 the activity log.
  const std::vector<std::pair<size_t, uint8_t>> noConfiguration{{90, 0}, {93, 0}, {94, 0}, {95, 0}, {96, 0}};
  // The rights are changes to a full set, so an empty list leaves every right in place. The type
  // is the one from labelListType: without a configuration right maintenance goes (3), without the
  // activity log as well history goes too (6). The bar is 2 with user management off, 1 with the
  // blocking right 94 and 0 without it. In the first row the configuration rights are 0 and
  // maintenance still shows, because user management is off.
  const struct Row {
    const char* name;
    bool on;
    std::vector<std::pair<size_t, uint8_t>> rights;
    int type;
    int bar;
  } rows[] = {
      {"user management off: every right, no user-management entry, no bar", false, noConfiguration, 1, 2},
      {"every right", true, {}, 0, 1},
      {"no blocking, other configuration rights", true, {{94, 0}}, 0, 0},
      {"no activity log", true, {{97, 0}}, 2, 1},
      {"only the user-management right configures", true, {{90, 0}, {93, 0}, {94, 0}, {95, 0}}, 0, 0},
      {"no configuration right", true, noConfiguration, 3, 0},
      {"no configuration right and no activity log",
       true,
       {{90, 0}, {93, 0}, {94, 0}, {95, 0}, {96, 0}, {97, 0}},
       6,
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LogIn(row.on, row.rights);
    auto* menu = Open();
    EXPECT_EQ(data->balanceMenuLabelListType(), row.type);
    EXPECT_EQ(data->balanceMenuWorkactionButtonState(), row.bar);
    EXPECT_FALSE(menu->isLeaving());
    // Leaves the menu, so that the next row opens it anew under its own login.
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  }
  // The title, the icon and the close button are checked once, under the login of the last row.
  auto* menu = Open();
  (void)menu;
  auto* regular = HMI::SCR_RegularScreenDataHandler_C::Instance();
  EXPECT_EQ(regular->contentTitleMainText(), QStringLiteral("Balance menu"));
  EXPECT_EQ(regular->titleBarTopIcon(), QStringLiteral("qrc:///icons/menu_header_dark"));
  EXPECT_EQ(regular->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_CloseBackButton);
}

TEST_F(BalanceMenu, AKeyOfAnEntryNotShownDoesNothing) {
  const std::vector<std::pair<size_t, uint8_t>> none{{90, 0}, {93, 0}, {94, 0}, {95, 0}, {96, 0}, {97, 0}};
  // On page 171 the login takes the entry away. On page 22 the user has every right and the four
  // keys still do nothing, so there it is the page that decides.
  const struct Row {
    const char* name;
    int page;
    bool on;
    std::vector<std::pair<size_t, uint8_t>> rights;
    Key key;
  } rows[] = {
      {"user management off", 171, false, {}, kUsers},
      {"logout with user management off", 171, false, {}, kLogout},
      {"block with user management off", 171, false, {}, kBlock},
      {"block without the right", 171, true, {{94, 0}}, kBlock},
      {"history without the activity log", 171, true, {{97, 0}}, kHistory},
      {"maintenance without a configuration right", 171, true, none, kMaintenance},
      {"service: settings", 22, true, {}, kSettings},
      {"service: user management", 22, true, {}, kUsers},
      {"service: block", 22, true, {}, kBlock},
      {"service: logout", 22, true, {}, kLogout},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LogIn(row.on, row.rights);
    auto* menu = Open(row.page);
    // The key is sent although no entry for it shows, so the presenter itself has to refuse it.
    Press(row.key);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_FALSE(menu->isLeaving());
    // Open cleared the record, so a page set-up, a logout or a message found here could come from
    // this key alone.
    EXPECT_EQ(calls.Starting("initializeData"), Strings{});
    EXPECT_EQ(calls.Starting("LogOut"), Strings{});
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"), Strings{});
    // The menu still answers.
    Press(kInfo);
    // A refused key must not leave the menu in its leaving state, or this second key would be lost
    // as well.
    EXPECT_EQ(manager->getCurrentScreenID(), 55);
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(BalanceMenu, EachShownEntryOpensItsPage) {
  // With every right each entry of the table is shown, so none of the keys is refused.
  LogIn(true, {});
  const struct {
    Key key;
    int page;
  } rows[] = {{kInfo, 55}, {kSettings, 172}, {kUsers, 218}, {kMaintenance, 362}, {kHistory, 389}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.page);
    auto* menu = Open();
    Press(row.key);
    (void)menu;
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    const auto pages = manager->stackedPages();
    // Must stop the test here, since the next line reads the second element. The newest page comes
    // first in the list, so index 1 is the page beneath it.
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[1], 171);  // pushed: going back returns to the menu
    manager->goToPreviousScreen();
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), 171);
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  }
  auto* menu = Open();
  Press(kBlock);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"),
            Strings{"SCR_MessagePresenter_C::showBlockBalanceWarningScreen"});
  // Blocking puts up a message and the menu stays in use, which is why the same menu can take the
  // logout key next. The logout does set the leaving state.
  EXPECT_FALSE(menu->isLeaving());
  Press(kLogout);
  EXPECT_EQ(calls.Starting("LogOut"), Strings{"LogOut"});
  EXPECT_TRUE(menu->isLeaving());
}

TEST_F(BalanceMenu, TwoFastTapsOnSettingsOpenItsPageOnce) {
  LogIn(true, {});
  auto* menu = Open();
  // Both taps go straight to the presenter and the event loop runs after the second, so the menu
  // is still the current screen when that one arrives.
  menu->handleQMLKeyPress(kSettings);
  menu->handleQMLKeyPress(kSettings);  // before the new page has come up
  GuiTest::Flush();
  // Page 172 is built: it stands once on the stack.
  const auto pages = manager->stackedPages();
  // The current page would be 172 even if it had been opened twice; the count on the stack shows
  // the difference.
  EXPECT_EQ(std::count(pages.begin(), pages.end(), 172), 1);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
}

TEST_F(BalanceMenu, AfterTheLevellingAidTheMenuStillAnswers) {
  LogIn(true, {});
  auto* regular = HMI::SCR_RegularScreenDataHandler_C::Instance();
  // Set beforehand, so that the check below can tell that the menu's entry clears it.
  regular->set_isLevelAidScreenFromShortcut(true);
  auto* menu = Open();
  Press(kLeveling);
  EXPECT_FALSE(regular->isLevelAidScreenFromShortcut());
  EXPECT_TRUE(HMI::SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible());
  // The aid lies over the menu, which stays the current screen. Were the menu marked as leaving,
  // it would not take the information key once the aid is hidden.
  EXPECT_FALSE(menu->isLeaving());
  HMI::SCR_LevelingAidPresenter_C::Instance()->hideScreen();
  GuiTest::Flush();
  Press(kInfo);
  EXPECT_EQ(manager->getCurrentScreenID(), 55);
}

}  // namespace
