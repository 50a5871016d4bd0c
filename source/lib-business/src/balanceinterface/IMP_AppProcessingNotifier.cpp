#include "balanceinterface/IMP_AppProcessingNotifier.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace BalanceInterface {
using BalanceBusiness::SYS_CallRecorder;

IMP_AppProcessingNotifier_C* IMP_AppProcessingNotifier_C::Instance() {
  static IMP_AppProcessingNotifier_C instance;
  return &instance;
}

void IMP_AppProcessingNotifier_C::On_BasicWeighingStateChanged(BalanceBusiness::APP_ApplicationStateData_ST*) {
  SYS_CallRecorder::Record("On_BasicWeighingStateChanged");
}
void IMP_AppProcessingNotifier_C::On_TotalingStateChanged(BalanceBusiness::APP_TotalingStateData_ST*) {
  SYS_CallRecorder::Record("On_TotalingStateChanged");
}
void IMP_AppProcessingNotifier_C::On_CheckWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST&) {
  SYS_CallRecorder::Record("On_CheckWeighingStateChanged");
}
void IMP_AppProcessingNotifier_C::On_PieceCountingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST&) {
  SYS_CallRecorder::Record("On_PieceCountingStateChanged");
}
void IMP_AppProcessingNotifier_C::On_BackWeighingStateChanged(const BalanceBusiness::APP_BackWeighingStateData_ST&) {
  SYS_CallRecorder::Record("On_BackWeighingStateChanged");
}
void IMP_AppProcessingNotifier_C::On_DynamicStateChanged(const BalanceBusiness::APP_DynamicStateData_ST&) {
  SYS_CallRecorder::Record("On_DynamicStateChanged");
}
void IMP_AppProcessingNotifier_C::On_DensityStateChanged(const BalanceBusiness::APP_DensityStateData_ST&) {
  SYS_CallRecorder::Record("On_DensityStateChanged");
}
void IMP_AppProcessingNotifier_C::On_FormulationStateChanged(const BalanceBusiness::APP_FormulationStateData_ST&) {
  SYS_CallRecorder::Record("On_FormulationStateChanged");
}
void IMP_AppProcessingNotifier_C::On_DifferentialWeighingStateChanged(
    const BalanceBusiness::APP_DifferentialStateData_ST&) {
  SYS_CallRecorder::Record("On_DifferentialWeighingStateChanged");
}
void IMP_AppProcessingNotifier_C::On_SensitivityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST&) {
  SYS_CallRecorder::Record("On_SensitivityTestStateChanged");
}
void IMP_AppProcessingNotifier_C::On_RepeatabilityTestStateChanged(
    const BalanceBusiness::APP_RoutineTestStateData_ST&) {
  SYS_CallRecorder::Record("On_RepeatabilityTestStateChanged");
}
void IMP_AppProcessingNotifier_C::On_EccentricityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST&) {
  SYS_CallRecorder::Record("On_EccentricityTestStateChanged");
}
void IMP_AppProcessingNotifier_C::On_InternalAdjustmentStateChanged(
    const BalanceBusiness::APP_AdjustmentStateData_ST&) {
  SYS_CallRecorder::Record("On_InternalAdjustmentStateChanged");
}
void IMP_AppProcessingNotifier_C::On_TriggerInternalAdjustmentStateChanged(
    const BalanceBusiness::APP_AdjustmentStateData_ST&) {
  SYS_CallRecorder::Record("On_TriggerInternalAdjustmentStateChanged");
}
void IMP_AppProcessingNotifier_C::On_ExternalAdjustmentStateChanged(
    const BalanceBusiness::APP_AdjustmentStateData_ST&) {
  SYS_CallRecorder::Record("On_ExternalAdjustmentStateChanged");
}
void IMP_AppProcessingNotifier_C::On_AutoTareStateChanged(BalanceBusiness::ADP_AutoTareState_E state) {
  SYS_CallRecorder::Record("On_AutoTareStateChanged", static_cast<int64_t>(state));
}
void IMP_AppProcessingNotifier_C::On_NextSampleIdDataChanged(BalanceBusiness::APP_AppIdentificationsData_ST*) {
  SYS_CallRecorder::Record("On_NextSampleIdDataChanged");
}
void IMP_AppProcessingNotifier_C::On_SampleIdNeedPrompt(BalanceBusiness::APP_AppSampleIdNeedPrompt_ST*) {
  SYS_CallRecorder::Record("On_SampleIdNeedPrompt");
}
void IMP_AppProcessingNotifier_C::On_ServiceTest(const BalanceBusiness::ServiceTest_ST&) {
  SYS_CallRecorder::Record("On_ServiceTest");
}
void IMP_AppProcessingNotifier_C::On_ServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST&) {
  SYS_CallRecorder::Record("On_ServiceTestStateChanged");
}

}  // namespace BalanceInterface
