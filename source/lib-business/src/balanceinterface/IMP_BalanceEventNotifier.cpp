#include "balanceinterface/IMP_BalanceEventNotifier.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace BalanceInterface {
using BalanceBusiness::SYS_CallRecorder;

IMP_BalanceEventNotifier_C* IMP_BalanceEventNotifier_C::Instance() {
  static IMP_BalanceEventNotifier_C instance;
  return &instance;
}

void IMP_BalanceEventNotifier_C::OnBalanceEvent(BalanceEvent_E event) {
  SYS_CallRecorder::Record("OnBalanceEvent", event);
}
void IMP_BalanceEventNotifier_C::OnLoadCellEvent(uint32_t event) { SYS_CallRecorder::Record("OnLoadCellEvent", event); }
void IMP_BalanceEventNotifier_C::OnLoadCellEvent(uint32_t type, uint32_t event) {
  SYS_CallRecorder::Record("OnLoadCellEvent", type, event);
}

}  // namespace BalanceInterface
