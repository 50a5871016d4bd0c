/*
 * Passes state records from the business side on to the registered user interface observers. Each
 * operation hands the observer list a small function that calls the operation of the same name on
 * one observer. Nothing is stored, filtered or converted on the way, so an observer gets the very
 * record the sender passed in. The only state is the observer list, which all operations of the
 * single instance share.
 */
#include "balanceinterface/IMP_AppProcessingNotifier.h"

namespace BalanceInterface {

// Creation on the first call is thread-safe in C++, so whichever thread comes first may make the
// instance.
IMP_AppProcessingNotifier_C* IMP_AppProcessingNotifier_C::Instance() {
  static auto* const instance = new IMP_AppProcessingNotifier_C;  // never destroyed: business threads outlive main
  return instance;
}

// The record is captured by reference and belongs to the sender. An observer that needs it after
// its call has returned must keep a copy. The same holds for the other operations that take a
// record.
void IMP_AppProcessingNotifier_C::On_SensitivityTestStateChanged(
    const BalanceBusiness::APP_RoutineTestStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_SensitivityTestStateChanged(data); });
}

// The routine tests share one record type, so only the operation that is called tells an observer
// which test has changed.
void IMP_AppProcessingNotifier_C::On_RepeatabilityTestStateChanged(
    const BalanceBusiness::APP_RoutineTestStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_RepeatabilityTestStateChanged(data); });
}

void IMP_AppProcessingNotifier_C::On_EccentricityTestStateChanged(
    const BalanceBusiness::APP_RoutineTestStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_EccentricityTestStateChanged(data); });
}

// This operation, the triggered one and the external one also share a record type; calling the
// wrong one would compile and report the wrong adjustment.
void IMP_AppProcessingNotifier_C::On_InternalAdjustmentStateChanged(
    const BalanceBusiness::APP_AdjustmentStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_InternalAdjustmentStateChanged(data); });
}

// Kept apart from the ordinary internal adjustment because the triggered one runs beside the
// current application.
void IMP_AppProcessingNotifier_C::On_TriggerInternalAdjustmentStateChanged(
    const BalanceBusiness::APP_AdjustmentStateData_ST& data) {
  m_observers.ForEach(
      [&data](UI_AppStateObserver_I& observer) { observer.On_TriggerInternalAdjustmentStateChanged(data); });
}

void IMP_AppProcessingNotifier_C::On_ExternalAdjustmentStateChanged(
    const BalanceBusiness::APP_AdjustmentStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_ExternalAdjustmentStateChanged(data); });
}

// Basic weighing, piece counting and check weighing use the general application record; the
// applications below bring record types of their own.
void IMP_AppProcessingNotifier_C::On_BasicWeighingStateChanged(
    const BalanceBusiness::APP_ApplicationStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_BasicWeighingStateChanged(data); });
}

void IMP_AppProcessingNotifier_C::On_PieceCountingStateChanged(
    const BalanceBusiness::APP_ApplicationStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_PieceCountingStateChanged(data); });
}

void IMP_AppProcessingNotifier_C::On_CheckWeighingStateChanged(
    const BalanceBusiness::APP_ApplicationStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_CheckWeighingStateChanged(data); });
}

// A record type of its own lets the compiler reject the state of another application here.
void IMP_AppProcessingNotifier_C::On_DensityStateChanged(const BalanceBusiness::APP_DensityStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_DensityStateChanged(data); });
}

void IMP_AppProcessingNotifier_C::On_FormulationStateChanged(const BalanceBusiness::APP_FormulationStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_FormulationStateChanged(data); });
}

void IMP_AppProcessingNotifier_C::On_DynamicStateChanged(const BalanceBusiness::APP_DynamicStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_DynamicStateChanged(data); });
}

void IMP_AppProcessingNotifier_C::On_BackWeighingStateChanged(
    const BalanceBusiness::APP_BackWeighingStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_BackWeighingStateChanged(data); });
}

void IMP_AppProcessingNotifier_C::On_TotalingStateChanged(const BalanceBusiness::APP_TotalingStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_TotalingStateChanged(data); });
}

void IMP_AppProcessingNotifier_C::On_DifferentialWeighingStateChanged(
    const BalanceBusiness::APP_DifferentialStateData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_DifferentialWeighingStateChanged(data); });
}

// Takes the same record as the state change below, so the two service test operations must not be
// swapped.
void IMP_AppProcessingNotifier_C::On_ServiceTest(const BalanceBusiness::ServiceTest_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_ServiceTest(data); });
}

void IMP_AppProcessingNotifier_C::On_ServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_ServiceTestStateChanged(data); });
}

// The state is a plain value; the function refers to this call's parameter, which lives until the
// list has been gone through.
void IMP_AppProcessingNotifier_C::On_AutoTareStateChanged(Utilities::ADP_AutoTareState_E data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_AutoTareStateChanged(data); });
}

// Carries the identification data itself, while the operation below carries the separate record
// for a prompt.
void IMP_AppProcessingNotifier_C::On_NextSampleIdDataChanged(
    const BalanceBusiness::APP_AppIdentificationsData_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_NextSampleIdDataChanged(data); });
}

void IMP_AppProcessingNotifier_C::On_SampleIdNeedPrompt(const BalanceBusiness::APP_AppSampleIdNeedPrompt_ST& data) {
  m_observers.ForEach([&data](UI_AppStateObserver_I& observer) { observer.On_SampleIdNeedPrompt(data); });
}

}  // namespace BalanceInterface
