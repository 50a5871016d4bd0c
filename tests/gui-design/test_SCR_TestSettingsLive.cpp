// The routine-test settings against the weighing-module simulator: the repetitions
// confirmed on page 120 reach the business layer's record, and the repeatability test
// started afterwards asks for that many weighings.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <memory>

#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "TesterLogin.h"
#include "WeightSimFixture.h"
#include "balance/applications/tests/APP_RepeatabilityTest.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_Models.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"

namespace {

using namespace BalanceBusiness;
using GuiTest::WeightSim;
using K = HMI::GUI_QMLDefinitions_C;

TEST_F(WeightSim, TheRepetitionsConfirmedOnTheSettingsPageAreTheWeighingsOfTheNextRepeatabilityTest) {
  (void)GuiTest::Doubles();  // the real accesses behind the recording ones
  QQmlApplicationEngine engine;
  ASSERT_TRUE(GuiTest::StartScreenManager(engine));
  HMI::GUI_UserManagement_C::Instance()->Init();
  ASSERT_TRUE(GuiTest::LogInTester(true, {}));
  // The switch shows the test's work screen, from which its settings open.
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_REPEATABILITY_TEST);
  GuiTest::Flush();
  auto* manager = HMI::GUI_ScreenManager_C::Instance();
  auto* snapshots = HMI::SCR_SnapshotManager_C::Instance();
  manager->showScreen(120, true);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 120);
  auto* edited = dynamic_cast<HMI::SCR_TestSettingSnapshot_C*>(snapshots->snapshotAt(1));
  ASSERT_NE(edited, nullptr);
  edited->setNumberOfRepetitions(12);
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_TRUE(WaitUntil([&] {
    return manager->getCurrentScreenID() != 120 && snapshots->getCurrentSnapshotLevel() == 0;
  })) << "the settings were not saved";

  ASSERT_TRUE(
      SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_REPEATABILITY_TEST << 16) | APP_START_NORMAL));
  std::shared_ptr<APP_RepeatabilityTest_C> test;
  ASSERT_TRUE(WaitUntil([&] {
    test =
        std::dynamic_pointer_cast<APP_RepeatabilityTest_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    return test != nullptr && test->GetRepetitions() == 12;
  })) << "repetitions: "
      << (test != nullptr ? static_cast<int>(test->GetRepetitions()) : -1);
  test.reset();
  EXPECT_TRUE(GuiTest::LogInTester(false, {}));
  snapshots->dropParameterSnapshotArray();
}

}  // namespace
