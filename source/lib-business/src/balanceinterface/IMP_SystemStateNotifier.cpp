#include "balanceinterface/IMP_SystemStateNotifier.h"

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/SYS_CallRecorder.h"

namespace BalanceInterface {
using BalanceBusiness::SYS_CallRecorder;

IMP_SystemStateNotifier_C* IMP_SystemStateNotifier_C::Instance() {
  static IMP_SystemStateNotifier_C instance;
  return &instance;
}

void IMP_SystemStateNotifier_C::On_SystemStateChanges(BalanceBusiness::SYS_SystemState_E state) {
  SYS_CallRecorder::Record("On_SystemStateChanges", static_cast<int64_t>(state));
}

void IMP_SystemStateNotifier_C::On_ExitSleepModeMsg() { SYS_CallRecorder::Record("On_ExitSleepModeMsg"); }

void IMP_SystemStateNotifier_C::On_BalanceOperatingStateChanged(uint32_t state,
                                                                const BalanceBusiness::SYS_LoadCellState_ST&) {
  SYS_CallRecorder::Record("On_BalanceOperatingStateChanged", state);
}

void IMP_SystemStateNotifier_C::On_BalanceProcedureStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& loadCell) {
  SYS_CallRecorder::Record("On_BalanceProcedureStateChanged", loadCell.procedureType, loadCell.progressStep);
}

void IMP_SystemStateNotifier_C::On_ApplicationSwitched(const BalanceBusiness::APP_ApplicationType_E& type) {
  SYS_CallRecorder::Record("On_ApplicationSwitched", static_cast<int64_t>(type));
}

void IMP_SystemStateNotifier_C::SetBalanceProcedureStateObserver(UI_LoadCellStateObserver_I* observer) {
  m_observer.store(observer);
}

void IMP_SystemStateNotifier_C::ClearBalanceProcedureStateObserver(UI_LoadCellStateObserver_I* observer) {
  UI_LoadCellStateObserver_I* expected = observer;
  m_observer.compare_exchange_strong(expected, nullptr);
}

}  // namespace BalanceInterface
