#include "balanceinterface/IMP_WeightNotifier.h"

#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_CallRecorder.h"

namespace BalanceInterface {

IMP_WeightNotifier_C* IMP_WeightNotifier_C::Instance() {
  static IMP_WeightNotifier_C instance;
  return &instance;
}

void IMP_WeightNotifier_C::UpdateWeightInfo(const BalanceBusiness::APP_WeighingInfo_ST& info) {
  BalanceBusiness::SYS_CallRecorder::RecordData("UpdateWeightInfo", &info, sizeof info);
}

}  // namespace BalanceInterface
