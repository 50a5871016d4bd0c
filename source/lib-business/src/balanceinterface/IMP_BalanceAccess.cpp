#include "balanceinterface/IMP_BalanceAccess.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace BalanceInterface {

IMP_BalanceAccess_C* IMP_BalanceAccess_C::Instance() {
  static IMP_BalanceAccess_C instance;
  return &instance;
}

bool IMP_BalanceAccess_C::GetOngoingProcessInfo(OngoingProcessType_E& kind) {
  BalanceBusiness::SYS_CallRecorder::Record("GetOngoingProcessInfo");
  kind = ONGOING_PROCESS_NONE;
  return false;
}

}  // namespace BalanceInterface
