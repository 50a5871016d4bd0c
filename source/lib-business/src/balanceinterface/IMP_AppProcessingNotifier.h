/*
 * Declares the single point through which application states reach the user interface. Observers
 * register and deregister here, and the business side calls one operation for each kind of state.
 * A new kind of state needs an operation here, its counterpart in the observer interface and the
 * forwarding body.
 */
#pragma once
// The running application's state records for the user interface; each operation
// calls the observer operation of the same name, on the application's thread.

#include "balanceinterface/IMP_ObserverList.h"
#include "balanceinterface/UI_Observers.h"

namespace BalanceInterface {

// Business code and user interface meet only in this class: senders need not know who listens, or
// whether anyone does.
class IMP_AppProcessingNotifier_C {
 public:
  static IMP_AppProcessingNotifier_C* Instance();
  virtual ~IMP_AppProcessingNotifier_C() = default;

  // The answer is the list's own. The notifier keeps the bare pointer and does not own the
  // observer.
  bool SetAppStateObserver(UI_AppStateObserver_I* observer) { return m_observers.Add(observer); }
  // An observer has to be removed before it is destroyed, because the list would otherwise keep a
  // dangling pointer.
  bool ClearAppStateObserver(UI_AppStateObserver_I* observer) { return m_observers.Remove(observer); }

  void On_SensitivityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data);
  void On_RepeatabilityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data);
  void On_EccentricityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data);
  void On_InternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data);
  void On_TriggerInternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data);
  void On_ExternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data);
  void On_BasicWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data);
  void On_PieceCountingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data);
  void On_CheckWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data);
  void On_DensityStateChanged(const BalanceBusiness::APP_DensityStateData_ST& data);
  void On_FormulationStateChanged(const BalanceBusiness::APP_FormulationStateData_ST& data);
  void On_DynamicStateChanged(const BalanceBusiness::APP_DynamicStateData_ST& data);
  void On_BackWeighingStateChanged(const BalanceBusiness::APP_BackWeighingStateData_ST& data);
  void On_TotalingStateChanged(const BalanceBusiness::APP_TotalingStateData_ST& data);
  void On_DifferentialWeighingStateChanged(const BalanceBusiness::APP_DifferentialStateData_ST& data);
  void On_ServiceTest(const BalanceBusiness::ServiceTest_ST& data);
  void On_ServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& data);
  void On_AutoTareStateChanged(Utilities::ADP_AutoTareState_E data);
  void On_NextSampleIdDataChanged(const BalanceBusiness::APP_AppIdentificationsData_ST& data);
  void On_SampleIdNeedPrompt(const BalanceBusiness::APP_AppSampleIdNeedPrompt_ST& data);

 private:
  // Private, so that Instance stays the only way to an object and all observers end up in one
  // list.
  IMP_AppProcessingNotifier_C() = default;
  // Used by each operation above, so one registration covers all kinds of state.
  IMP_ObserverList<UI_AppStateObserver_I> m_observers;
};

}  // namespace BalanceInterface
