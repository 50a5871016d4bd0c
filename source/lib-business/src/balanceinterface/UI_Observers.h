/*
 * Carries events one way, from the business layer to the user interface, through abstract classes
 * split by topic. An object implements the topics it needs and is registered by reference through
 * the matching subscribe call of UI_Subscriptions_I, so it has to stay alive until it is
 * unsubscribed. The notifying side then calls the On_ methods with const references or plain
 * values. They return nothing, so an observer can neither answer nor refuse an event.
 */
#pragma once
// The observer interfaces through which the business layer tells the user interface
// what happens. Observers run synchronously on the notifying thread: they copy what
// they need and return.

#include <cstdint>

#include "balance/applications/APP_StateData.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/statemachine/SYS_StateMachine.h"

namespace BalanceInterface {

using BalanceEvent_E = uint32_t;
using SquishAutoTest_E = uint32_t;

class UI_WeightObserver_I {
 public:
  virtual ~UI_WeightObserver_I() = default;
  virtual void On_WeightUpdate(const BalanceBusiness::APP_WeighingInfo_ST& info) = 0;
};

class UI_SystemStateObserver_I {
 public:
  virtual ~UI_SystemStateObserver_I() = default;
  // The text comes as a bare pointer, so storing the pointer does not store the text; an observer
  // that shows it later needs its own copy.
  virtual void On_UserMessage(const char* message) = 0;
  virtual void On_ClearUserMessage() = 0;
  virtual void On_SystemStateChanges(const BalanceBusiness::SYS_SystemState_E& state) = 0;
  virtual void On_ExitSleepModeMsg() = 0;
  virtual void On_BlockModeChangeNotify(BalanceBusiness::SYS_BlockReason_E reason) = 0;
  // A service-tool connection was refused for this reason.
  virtual void On_BlockPiveNotify(BalanceBusiness::SYS_BlockReason_E reason) = 0;
};

class UI_LoadCellStateObserver_I {
 public:
  virtual ~UI_LoadCellStateObserver_I() = default;
  // Shares its argument type with On_BalanceOperatingStateChanged, so the record alone does not
  // say which kind of change was reported; only the method called does.
  virtual void On_LoadcellStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) = 0;
  virtual void On_BalanceOperatingStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) = 0;
};

// Both event types are aliases of uint32_t, so the compiler accepts one for the other and could
// not tell overloads apart. The separate method names keep balance event 3 distinct from auto test
// event 3.
class UI_BalanceEventObserver_I {
 public:
  virtual ~UI_BalanceEventObserver_I() = default;
  virtual void On_BalanceEvent(BalanceEvent_E event) = 0;
  virtual void On_SquishBalanceEvent(SquishAutoTest_E event) = 0;
};

// All methods are pure, so a class interested in one application still has to define the others,
// and a method added here must be added to every implementing class before it can be instantiated.
class UI_AppStateObserver_I {
 public:
  virtual ~UI_AppStateObserver_I() = default;
  // The three routine tests report with the same record type; a handler that forwards to common
  // code must pass on which method was called.
  virtual void On_SensitivityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) = 0;
  virtual void On_RepeatabilityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) = 0;
  virtual void On_EccentricityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) = 0;
  virtual void On_InternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data) = 0;
  virtual void On_TriggerInternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data) = 0;
  virtual void On_ExternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data) = 0;
  virtual void On_BasicWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data) = 0;
  virtual void On_PieceCountingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data) = 0;
  virtual void On_CheckWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data) = 0;
  virtual void On_DensityStateChanged(const BalanceBusiness::APP_DensityStateData_ST& data) = 0;
  virtual void On_FormulationStateChanged(const BalanceBusiness::APP_FormulationStateData_ST& data) = 0;
  virtual void On_DynamicStateChanged(const BalanceBusiness::APP_DynamicStateData_ST& data) = 0;
  virtual void On_BackWeighingStateChanged(const BalanceBusiness::APP_BackWeighingStateData_ST& data) = 0;
  virtual void On_TotalingStateChanged(const BalanceBusiness::APP_TotalingStateData_ST& data) = 0;
  virtual void On_DifferentialWeighingStateChanged(const BalanceBusiness::APP_DifferentialStateData_ST& data) = 0;
  virtual void On_ServiceTest(const BalanceBusiness::ServiceTest_ST& test) = 0;
  virtual void On_ServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& test) = 0;
  virtual void On_AutoTareStateChanged(Utilities::ADP_AutoTareState_E state) = 0;
  virtual void On_NextSampleIdDataChanged(const BalanceBusiness::APP_AppIdentificationsData_ST& data) = 0;
  virtual void On_SampleIdNeedPrompt(const BalanceBusiness::APP_AppSampleIdNeedPrompt_ST& data) = 0;
};

class UI_ApplicationSwitchObserver_I {
 public:
  virtual ~UI_ApplicationSwitchObserver_I() = default;
  virtual void On_ApplicationSwitched(BalanceBusiness::APP_ApplicationType_E application) = 0;
};

}  // namespace BalanceInterface
