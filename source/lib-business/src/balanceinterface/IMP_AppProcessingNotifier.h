#pragma once
// The user interface's side of the applications' state records. The records belong to
// the applications; until they exist the calls only go to the call recorder.

#include <cstdint>

namespace BalanceBusiness {
struct APP_ApplicationStateData_ST;
struct APP_TotalingStateData_ST;
struct APP_BackWeighingStateData_ST;
struct APP_DynamicStateData_ST;
struct APP_DensityStateData_ST;
struct APP_FormulationStateData_ST;
struct APP_DifferentialStateData_ST;
struct APP_RoutineTestStateData_ST;
struct APP_AdjustmentStateData_ST;
struct APP_AppIdentificationsData_ST;
struct APP_AppSampleIdNeedPrompt_ST;
struct ServiceTest_ST;
enum ADP_AutoTareState_E : uint32_t;
}  // namespace BalanceBusiness

namespace BalanceInterface {

class IMP_AppProcessingNotifier_C {
 public:
  static IMP_AppProcessingNotifier_C* Instance();
  void On_BasicWeighingStateChanged(BalanceBusiness::APP_ApplicationStateData_ST* data);
  void On_TotalingStateChanged(BalanceBusiness::APP_TotalingStateData_ST* data);
  void On_CheckWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data);
  void On_PieceCountingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data);
  void On_BackWeighingStateChanged(const BalanceBusiness::APP_BackWeighingStateData_ST& data);
  void On_DynamicStateChanged(const BalanceBusiness::APP_DynamicStateData_ST& data);
  void On_DensityStateChanged(const BalanceBusiness::APP_DensityStateData_ST& data);
  void On_FormulationStateChanged(const BalanceBusiness::APP_FormulationStateData_ST& data);
  void On_DifferentialWeighingStateChanged(const BalanceBusiness::APP_DifferentialStateData_ST& data);
  void On_SensitivityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data);
  void On_RepeatabilityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data);
  void On_EccentricityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data);
  void On_InternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data);
  void On_TriggerInternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data);
  void On_ExternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data);
  void On_AutoTareStateChanged(BalanceBusiness::ADP_AutoTareState_E state);
  void On_NextSampleIdDataChanged(BalanceBusiness::APP_AppIdentificationsData_ST* data);
  void On_SampleIdNeedPrompt(BalanceBusiness::APP_AppSampleIdNeedPrompt_ST* data);
  void On_ServiceTest(const BalanceBusiness::ServiceTest_ST& test);
  void On_ServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& test);

 private:
  IMP_AppProcessingNotifier_C() = default;
};

}  // namespace BalanceInterface
