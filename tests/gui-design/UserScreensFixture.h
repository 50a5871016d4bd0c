#pragma once
// Screens through the screen manager and its QML root, against the access doubles and
// the real user management model on user records of the sandbox's store, the work page
// showing at the start: what the tests of the menu and settings pages share.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlApplicationEngine>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "TesterLogin.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"

namespace GuiTest {

class UserScreens : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    doubles.Reset();
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(StartScreenManager(engine));
    users->Init();
    manager->showScreen(24, true);
    Flush();
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    users->InitCurrentUser();
    // The snapshots of the pages left open go, as Home drops them: the next case's
    // pages read its own users, not a copy of this case's.
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    Flush();
    BusinessFixture::TearDown();
  }

  void LogIn(bool on, const RightBytes& rights = {}) { ASSERT_TRUE(LogInTester(on, rights)); }
  void Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E key) {
    manager->onGlobalKeyPress(key);
    Flush();
  }
  // Waits, pumping events, until the page shows (a commit or a business event may bring
  // it later); whether it does.
  bool WaitForPage(int page) {
    QDeadlineTimer deadline(30000);
    while (manager->getCurrentScreenID() != page && !deadline.hasExpired())
      GuiTest::AwaitEvents(50);
    return manager->getCurrentScreenID() == page;
  }

  Calls calls;
  AccessDoubles& doubles = Doubles();
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  HMI::GUI_UserManagement_C* users = HMI::GUI_UserManagement_C::Instance();
};

}  // namespace GuiTest
