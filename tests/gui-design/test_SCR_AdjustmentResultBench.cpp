// The internal adjustment result page's action bar over results the real internal
// adjustment makes on the application bench, read through the real balance access:
// passed, failed by the creation limit with and without blocking on
// failure, each with the publish icon on and off (the communication switch).

#include <gtest/gtest.h>

#include <memory>

#include "IntAdjBench.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/adjustmenttestresultscreens/SCR_AdjustmentTestResultPresenters.h"

namespace AppTest {
namespace {

using K = HMI::GUI_QMLDefinitions_C;

class AdjustmentResultBench : public IntAdj {
 protected:
  void SetUp() override {
    IntAdj::SetUp();
    if (HasFatalFailure()) return;
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    HMI::GUI_UserManagement_C::Instance()->Init();
  }
  // The publish icon follows the communication switch, byte 12 of 60027.
  static void Communication(bool on) { WriteBytes(60027, {{12, on ? 1 : 0}}); }
};

TEST_F(AdjustmentResultBench, TheActionBarOverRealResults) {
  struct Row {
    double factor;     // the module's verification factor of the adjustment step
    uint8_t handling;  // block on failure
    bool publish;
    uint32_t result;
    int center;
    const char* one;
  } rows[] = {
      {1.00015, 0, true, 0, K::QML_ActionBarCenter_E_OneIconCenter, "printer_action_center_1"},
      {1.00015, 0, false, 0, K::QML_ActionBarCenter_E_NoneIconCenter, ""},
      {1.006, 0, true, 2, K::QML_ActionBarCenter_E_TwoIconCenter, "printer_action_center_21"},
      {1.006, 0, false, 2, K::QML_ActionBarCenter_E_OneIconCenter, "retry_action_center_1"},
      {1.006, 1, true, 2, K::QML_ActionBarCenter_E_OneIconCenter, "printer_action_center_1"},
      {1.006, 1, false, 2, K::QML_ActionBarCenter_E_NoneIconCenter, ""},
  };
  auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.factor << " handling " << int{row.handling} << " publish " << row.publish);
    Communication(row.publish);
    auto app = Open(Limits{
        .asFound = false, .asLeft = false, .warning = "0.01", .control = "0.02", .failureHandling = row.handling});
    Start(*app);
    EndStep(*app, SYS_PROCEDURE_STATE_DONE, row.factor);
    ASSERT_EQ(app->GetResult().result, static_cast<int32_t>(row.result));
    HMI::SCR_InternalAdjustmentTestResultPresenter_C page(156);
    page.initializeData();
    page.setupScreen();
    EXPECT_EQ(page.record().result, row.result);
    EXPECT_EQ(page.record().blockBalanceOnFailure, row.handling != 0);
    EXPECT_EQ(data->GetActionBarCenterTypeChanged(), row.center);
    if (row.center == K::QML_ActionBarCenter_E_OneIconCenter)
      EXPECT_TRUE(data->ActionBarOneCenterIconSource().endsWith(QString::fromLatin1(row.one)))
          << data->ActionBarOneCenterIconSource().toStdString();
    if (row.center == K::QML_ActionBarCenter_E_TwoIconCenter)
      EXPECT_TRUE(data->ActionBarTwoCenter21IconSource().endsWith(QString::fromLatin1(row.one)));
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  }
}

}  // namespace
}  // namespace AppTest
