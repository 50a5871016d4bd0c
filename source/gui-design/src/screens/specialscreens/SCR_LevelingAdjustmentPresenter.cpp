#include "screens/specialscreens/SCR_LevelingAdjustmentPresenter.h"

#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/UI_InterfaceProvider.h"

namespace HMI {

int SCR_LevelingAdjustmentPresenter_C::getLevelingAdjustmentScreenId() {
  constexpr int kStandardPage = 408;
  constexpr int kClampPage = 409;
  constexpr int kFourFeetPage = 410;
  auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
  short variant = 0;
  if (balance == nullptr || !balance->GetIdForPositionAndFeet(variant)) return kStandardPage;
  if (variant == 1) return kClampPage;
  if (variant == 4 || variant == 5) return kFourFeetPage;
  return kStandardPage;
}

void SCR_LevelingAdjustmentPresenter_C::startLevelingAdjustment() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_LevelingAdjustmentPresenter_C::startLevelingAdjustment");
}

void SCR_LevelingAdjustmentPresenter_C::giveupLevelingAdjustmentStep() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_LevelingAdjustmentPresenter_C::giveupLevelingAdjustmentStep");
}

}  // namespace HMI
