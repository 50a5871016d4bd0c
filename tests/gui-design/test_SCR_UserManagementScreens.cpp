// The user-management settings pages through the screen manager and its QML root on the
// real user management model over the sandbox's store: the automatic logout (225).

#include <gtest/gtest.h>

#include <string>

#include "UserScreensFixture.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagementAutoLogoutPresenter.h"

namespace {

HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }

class AutoLogout : public GuiTest::UserScreens {
 protected:
  HMI::SCR_UserManagementAutoLogoutPresenter_C* Open() {
    manager->showScreen(225, false);
    GuiTest::Flush();
    return dynamic_cast<HMI::SCR_UserManagementAutoLogoutPresenter_C*>(manager->getCurrentScreenPresenter());
  }
};

TEST_F(AutoLogout, FirstUseIsOffWithTen) {
  LogIn(true);
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->switchOn());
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
    page->contentTitleOnOffSwitch(true);
    page->inputBarKeyHandle(2);
    for (const char* c = row.typed; *c != '\0'; ++c) page->numberKeyHandle(QChar::fromLatin1(*c));
    // A refused digit leaves a shorter text: whatever stands must decide alone.
    const int value = page->waitTimeText().toInt();
    const bool expected = !page->waitTimeText().isEmpty() && value >= 1 && value <= 60;
    EXPECT_EQ(page->checkCurrentValueValid(), expected) << page->waitTimeText().toStdString();
    if (row.valid) EXPECT_EQ(page->waitTimeText(), QString::fromLatin1(row.typed));
    EXPECT_EQ(Keys()->NumberKeyboardSaveButtonActive(), expected);
    // Off, anything may be saved.
    page->contentTitleOnOffSwitch(false);
    EXPECT_TRUE(page->checkCurrentValueValid());
    Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(AutoLogout, WithoutTheRightNothingChanges) {
  LogIn(true, {{96, 0}});
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  page->contentTitleOnOffSwitch(true);
  page->numberKeyHandle(u'5');
  EXPECT_FALSE(page->switchOn());
  EXPECT_EQ(page->waitTimeText(), QStringLiteral("10"));
}

}  // namespace
