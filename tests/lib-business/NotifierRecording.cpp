// Linked into the business tests: what the business layer tells the user interface
// reaches the call recorder through an observer on each notifier, in the recorder's
// text form ("OnBalanceEvent 139").

#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "balanceinterface/IMP_WeightNotifier.h"

namespace {

using BalanceBusiness::SYS_CallRecorder;

// Implements five observer interfaces in one object and forwards each notification to the static
// call recorder. It holds no data of its own, so callbacks from several threads share nothing
// here. The recorded text is what tests compare with, and for some callbacks it differs from the
// method's name, so changing a string breaks the tests that look for it.
class RecordingObserver final : public BalanceInterface::UI_BalanceEventObserver_I,
                                public BalanceInterface::UI_SystemStateObserver_I,
                                public BalanceInterface::UI_LoadCellStateObserver_I,
                                public BalanceInterface::UI_WeightObserver_I,
                                public BalanceInterface::UI_ApplicationSwitchObserver_I {
 public:
  // Runs during static initialisation, through g_recording below, so the notifiers' Instance()
  // must already work before main. Handing out this from a constructor is acceptable here because
  // the class is final and has no members: a callback that came early would find nothing half
  // built. There is no matching unsubscribe, which is why the object has to live to the end of the
  // process.
  RecordingObserver() {
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(this);
    BalanceInterface::IMP_SystemStateNotifier_C::Instance()->SetSystemStatesObserver(this);
    BalanceInterface::IMP_SystemStateNotifier_C::Instance()->SetBalanceProcedureStateObserver(this);
    BalanceInterface::IMP_SystemStateNotifier_C::Instance()->SetApplicationSwitchObserver(this);
    BalanceInterface::IMP_WeightNotifier_C::Instance()->SubscribeWeightList(this);
  }
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override {
    SYS_CallRecorder::Record("OnBalanceEvent", event);
  }
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E event) override {
    SYS_CallRecorder::Record("OnSquishBalanceEvent", event);
  }
  // The message text becomes part of the recorded name, after one space, instead of being passed
  // as a number: the message "Busy" is recorded as "On_UserMessage Busy". The pointer must lead to
  // a terminated string, because it is appended to a std::string.
  void On_UserMessage(const char* message) override {
    SYS_CallRecorder::Record(std::string("On_UserMessage ") + message);
  }
  void On_ClearUserMessage() override { SYS_CallRecorder::Record("On_ClearUserMessage"); }
  // The state arrives by reference, but only its numeric value is recorded, so nothing refers to
  // the caller's object afterwards.
  void On_SystemStateChanges(const BalanceBusiness::SYS_SystemState_E& state) override {
    SYS_CallRecorder::Record("On_SystemStateChanges", static_cast<int64_t>(state));
  }
  void On_ExitSleepModeMsg() override { SYS_CallRecorder::Record("On_ExitSleepModeMsg"); }
  void On_BlockModeChangeNotify(BalanceBusiness::SYS_BlockReason_E reason) override {
    SYS_CallRecorder::Record("On_BlockModeChangeNotify", static_cast<int64_t>(reason));
  }
  void On_BlockPiveNotify(BalanceBusiness::SYS_BlockReason_E reason) override {
    SYS_CallRecorder::Record("On_BlockPiveNotify", static_cast<int64_t>(reason));
  }
  // Recorded under the name On_BalanceProcedureStateChanged, not under the method's own; a test
  // has to search for that text. The procedure type comes first, then the progress step.
  void On_LoadcellStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) override {
    SYS_CallRecorder::Record("On_BalanceProcedureStateChanged", state.procedureType, state.progressStep);
  }
  // Takes the same structure as the callback above but records only the procedure type, so a
  // change of the step alone gives the same text again.
  void On_BalanceOperatingStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) override {
    SYS_CallRecorder::Record("On_BalanceOperatingStateChanged", state.procedureType);
  }
  // Recorded as "UpdateWeightInfo". The bytes of the whole structure are handed over with their
  // size, so a reader must interpret them with the same structure definition.
  void On_WeightUpdate(const BalanceBusiness::APP_WeighingInfo_ST& info) override {
    // A copy of the record, for the tests that check what the screens would show.
    SYS_CallRecorder::RecordData("UpdateWeightInfo", &info, sizeof info);
  }
  void On_ApplicationSwitched(BalanceBusiness::APP_ApplicationType_E application) override {
    SYS_CallRecorder::Record("On_ApplicationSwitched", static_cast<int64_t>(application));
  }
};

// The application states: the automatic-tare state, the adjustment and routine-test states.
class AppStateRecorder final : public BalanceInterface::UI_AppStateObserver_I {
 public:
  // Registers for the application states in the same way as the observer above, also before main
  // and without ever withdrawing.
  AppStateRecorder() { BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->SetAppStateObserver(this); }
  // The three routine tests share one form, state first and then point, and differ only in the
  // recorded name.
  void On_SensitivityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) override {
    SYS_CallRecorder::Record("On_SensitivityTestStateChanged", data.state, data.point);
  }
  void On_RepeatabilityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) override {
    SYS_CallRecorder::Record("On_RepeatabilityTestStateChanged", data.state, data.point);
  }
  void On_EccentricityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) override {
    SYS_CallRecorder::Record("On_EccentricityTestStateChanged", data.state, data.point);
  }
  // Adjustments record the state and then the test type, where the routine tests have the point.
  void On_InternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data) override {
    SYS_CallRecorder::Record("On_InternalAdjustmentStateChanged", data.state, data.testType);
  }
  void On_TriggerInternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data) override {
    SYS_CallRecorder::Record("On_TriggerInternalAdjustmentStateChanged", data.state, data.testType);
  }
  // The interface obliges this class to implement the callbacks with empty bodies here and below,
  // but they leave no trace in the recorder. A test that waits for one of them in the log would
  // wait in vain until a Record call is added.
  void On_ExternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST&) override {}
  void On_BasicWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST&) override {}
  void On_PieceCountingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST&) override {}
  void On_CheckWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST&) override {}
  void On_DensityStateChanged(const BalanceBusiness::APP_DensityStateData_ST&) override {}
  void On_FormulationStateChanged(const BalanceBusiness::APP_FormulationStateData_ST&) override {}
  void On_DynamicStateChanged(const BalanceBusiness::APP_DynamicStateData_ST&) override {}
  void On_BackWeighingStateChanged(const BalanceBusiness::APP_BackWeighingStateData_ST&) override {}
  void On_TotalingStateChanged(const BalanceBusiness::APP_TotalingStateData_ST&) override {}
  void On_DifferentialWeighingStateChanged(const BalanceBusiness::APP_DifferentialStateData_ST&) override {}
  void On_ServiceTest(const BalanceBusiness::ServiceTest_ST&) override {}
  void On_ServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST&) override {}
  // The one callback in this class that delivers a bare value instead of a structure; it is
  // recorded as its number.
  void On_AutoTareStateChanged(Utilities::ADP_AutoTareState_E state) override {
    SYS_CallRecorder::Record("On_AutoTareStateChanged", static_cast<int64_t>(state));
  }
  void On_NextSampleIdDataChanged(const BalanceBusiness::APP_AppIdentificationsData_ST&) override {}
  void On_SampleIdNeedPrompt(const BalanceBusiness::APP_AppSampleIdNeedPrompt_ST&) override {}
};

// Made before the first test and never destroyed (notifications may come to the end).
[[maybe_unused]] RecordingObserver* const g_recording = new RecordingObserver;
// Nobody reads the two pointers; creating the objects is what matters, since their constructors
// subscribe. Being in the same source file, g_recording is created before this one.
[[maybe_unused]] AppStateRecorder* const g_appStates = new AppStateRecorder;

}  // namespace
