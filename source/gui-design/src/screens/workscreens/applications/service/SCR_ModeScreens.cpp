/*
 * Supplies the service-test start and the title texts used by the mode screens. The test request
 * is read from the application state model and ends either in a page change or in an operation
 * event to the balance. The text helpers keep nothing: the result depends on the arguments and,
 * for the dead load, on the balance's formatter.
 */
#include "screens/workscreens/applications/service/SCR_ModeScreens.h"

#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/applications/service/SCR_ModeScreens.cpp";
constexpr uint32_t kRequested = 1;
constexpr int kServiceTestDuringLevelingAid = 26;
constexpr int kServiceTestStartPage = 46;
constexpr int kTouchTestStartPage = 50;
}  // namespace

void SCR_ShowRequestedServiceTest(BalanceInterface::UI_BalanceAccess_I& balance, uint32_t application) {
  BalanceBusiness::ServiceTest_ST test{};
  auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel();
  if (states == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "state is null, function: %s",
                                 "handleCustomEvent");
    return;
  }
  // The record starts zeroed, so state stays 0 and the check below returns if the model writes
  // nothing into it.
  states->getServiceTestStateData(test);
  if (test.state != kRequested) return;
  if (SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible()) {
    (void)balance.ExecuteProcessing(static_cast<BalanceBusiness::APP_ApplicationType_E>(application),
                                    static_cast<BalanceBusiness::APP_OperationEvent_E>(kServiceTestDuringLevelingAid));
    return;
  }
  // The command name fills its 8 bytes without a terminator when it is that long.
  const std::string command(test.command, strnlen(test.command, sizeof test.command));
  GUI_ScreenManager_C::Instance()->showScreen(command == "XU0015" ? kTouchTestStartPage : kServiceTestStartPage, false);
}

// The shift is applied before formatting: 12.5 raw with a zero of -2.5 hands 10.0 to the balance.
QString SCR_DeadLoadText(BalanceInterface::UI_BalanceAccess_I& balance, double rawGrams, double productionZero) {
  constexpr auto kGram = static_cast<Utilities::WP_UNIT_tUnit>(0);
  return QString::fromStdString(balance.WeightToString(rawGrams + productionZero, kGram, true));
}

// A missing model counts as no weight; the record itself is discarded.
bool SCR_HasWeight() {
  BalanceBusiness::APP_WeighingInfo_ST record{};
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  return weights != nullptr && weights->GetCurrentWeight(record);
}

// For example, 23.46 becomes "23.5" and 23 becomes "23.0".
QString SCR_CellTemperatureText(double celsius) { return QString::number(celsius, 'f', 1); }

}  // namespace HMI
