#pragma once
// The models: the only user-interface code that runs on business threads. Each one is
// an observer of the balance interface; it copies what it receives under its own
// mutex, releases it, and has the code of the notification posted to the GUI manager.
// The GUI thread reads the copies back through the getters.

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "balanceinterface/UI_Observers.h"
#include "models/GUI_UserMessageText.h"

namespace HMI {

class SCR_ActivityAreaDataHandler_C;
class SCR_WorkScreenDataHandler_C;

// The codes of the numbered GUI events.
enum UpdateMessage_E : int {
  UpdateMessage_E_SquishPower = 1050,
  UpdateMessage_E_SquishTare = 1051,
  UpdateMessage_E_SquishZero = 1052,
  UpdateMessage_E_SquishHome = 1053,
  UpdateMessage_E_Weight = 1101,
  UpdateMessage_E_UserMessage = 1102,
  UpdateMessage_E_ClearUserMessage = 1103,
  UpdateMessage_E_ErrorState = 1104,
  UpdateMessage_E_ApplicationSwitched = 1105,
  UpdateMessage_E_RepeatabilityTest = 1106,
  UpdateMessage_E_EccentricityTest = 1107,
  UpdateMessage_E_SensitivityTest = 1108,
  UpdateMessage_E_LoadCellState = 1109,
  UpdateMessage_E_OperatingState = 1110,
  UpdateMessage_E_InternalAdjustment = 1111,
  UpdateMessage_E_TriggerInternalAdjustment = 1112,
  UpdateMessage_E_ExternalAdjustment = 1113,
  UpdateMessage_E_ServiceTest = 1114,
  UpdateMessage_E_AutoTare = 1115,
  UpdateMessage_E_NextSampleId = 1116,
  UpdateMessage_E_SampleIdNeedPrompt = 1117,
  UpdateMessage_E_BasicWeighing = 1118,
  UpdateMessage_E_PieceCounting = 1119,
  UpdateMessage_E_CheckWeighing = 1120,
  UpdateMessage_E_Density = 1121,
  UpdateMessage_E_Formulation = 1122,
  UpdateMessage_E_Dynamic = 1123,
  UpdateMessage_E_BackWeighing = 1124,
  UpdateMessage_E_Totaling = 1125,
  UpdateMessage_E_DifferentialWeighing = 1126,
  UpdateMessage_E_LogoutState = 1127,
  UpdateMessage_E_EulaState = 1128,
  UpdateMessage_E_BlockState = 1129,
  UpdateMessage_E_BlockModeReason2 = 1130,
  UpdateMessage_E_BlockModeReason35 = 1131,
  UpdateMessage_E_BlockPiveReason2 = 1132,
  UpdateMessage_E_BlockPiveReason35 = 1133,
  UpdateMessage_E_StandbyState = 1134,
  UpdateMessage_E_ExitSleepMode = 1135,
  UpdateMessage_E_BalanceEventBase = 3000,
};

class GUI_ModelBase_C {
 public:
  virtual ~GUI_ModelBase_C() = default;
  virtual void Initialize() {}
  virtual void Uninitialize() {}
  // Drops what the business layer told the model, as a model just made holds nothing.
  virtual void Forget() {}
};

// The current record can be marked invalid by the GUI thread: the mark is a flag beside
// the sealed record, kept for the one record that was read (by its sequence number),
// and the getters report a marked record with status 8.
class GUI_WeighingModel_C final : public BalanceInterface::UI_WeightObserver_I, public GUI_ModelBase_C {
 public:
  struct ReadInfo {
    uint64_t sequence{0};  // of the record read, for MarkInvalid
    bool invalid{false};   // already marked; the record's own bytes are as sealed
  };

  void Initialize() override;
  void Uninitialize() override;
  void Forget() override;
  void On_WeightUpdate(const BalanceBusiness::APP_WeighingInfo_ST& info) override;
  BalanceBusiness::APP_WeighingInfo_ST GetCurrentWeight();
  // A copy of the current record; false before the first.
  bool GetCurrentWeight(BalanceBusiness::APP_WeighingInfo_ST& record);
  // The sealed bytes of the current record, its sequence number and its mark.
  bool GetCurrentWeight(BalanceBusiness::APP_WeighingInfo_ST& record, ReadInfo& read);
  // Marks the record of that sequence number invalid, unless another has come since.
  void MarkInvalid(uint64_t sequence);
  BalanceBusiness::APP_WeighingInfo_ST GetLastStableWeight();

  // Tests: while on, each record stored gets one checksum bit flipped; the hook runs in
  // MarkInvalid before the mark is taken.
  void SetCorruptChecksumForTest(bool on) { m_corruptChecksum.store(on); }
  void SetMarkHookForTest(std::function<void()> hook) { m_markHook = std::move(hook); }

 private:
  std::mutex m_mutex;
  bool m_hasCurrent{false};
  uint64_t m_sequence{0};
  bool m_currentInvalid{false};
  BalanceBusiness::APP_WeighingInfo_ST m_current{};
  BalanceBusiness::APP_WeighingInfo_ST m_lastStable{};
  std::atomic<bool> m_corruptChecksum{false};
  std::function<void()> m_markHook;
};

class GUI_SystemStateModel_C final : public BalanceInterface::UI_SystemStateObserver_I, public GUI_ModelBase_C {
 public:
  void Initialize() override;
  void Uninitialize() override;
  void Forget() override;
  void On_UserMessage(const char* message) override;
  void On_ClearUserMessage() override;
  void On_SystemStateChanges(const BalanceBusiness::SYS_SystemState_E& state) override;
  void On_ExitSleepModeMsg() override;
  void On_BlockModeChangeNotify(BalanceBusiness::SYS_BlockReason_E reason) override;
  void On_BlockPiveNotify(BalanceBusiness::SYS_BlockReason_E reason) override;
  QString getCurrentUserMessage();
  uint32_t getSystemState() const { return m_state.load(); }

 private:
  std::mutex m_mutex;
  std::string m_userMessage;
  std::atomic<uint32_t> m_state{0};
};

class GUI_LoadCellStateModel_C final : public BalanceInterface::UI_LoadCellStateObserver_I, public GUI_ModelBase_C {
 public:
  GUI_LoadCellStateModel_C();
  void Initialize() override;
  void Uninitialize() override;
  void Forget() override;
  void On_LoadcellStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) override;
  void On_BalanceOperatingStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) override;
  BalanceBusiness::SYS_LoadCellState_ST Get_CurrentLoadCellStateData();
  BalanceBusiness::SYS_LoadCellState_ST Get_CurrentOperatingStateData();
  // Copies of the records; false before the first notification of each.
  bool Get_CurrentLoadCellStateData(BalanceBusiness::SYS_LoadCellState_ST& state);
  bool Get_CurrentOperatingStateData(BalanceBusiness::SYS_LoadCellState_ST& state);

 private:
  std::mutex m_mutex;
  bool m_hasLoadCell{false};
  bool m_hasOperating{false};
  BalanceBusiness::SYS_LoadCellState_ST m_loadCell{};
  BalanceBusiness::SYS_LoadCellState_ST m_operating{};
};

class GUI_BalanceEventModel_C final : public BalanceInterface::UI_BalanceEventObserver_I, public GUI_ModelBase_C {
 public:
  void Initialize() override;
  void Uninitialize() override;
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E event) override;
};

class GUI_AppStateModel_C final : public BalanceInterface::UI_AppStateObserver_I, public GUI_ModelBase_C {
 public:
  void Initialize() override;
  void Uninitialize() override;
  void Forget() override;
  void On_SensitivityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) override;
  void On_RepeatabilityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) override;
  void On_EccentricityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) override;
  void On_InternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data) override;
  void On_TriggerInternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data) override;
  void On_ExternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data) override;
  void On_BasicWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data) override;
  void On_PieceCountingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data) override;
  void On_CheckWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data) override;
  void On_DensityStateChanged(const BalanceBusiness::APP_DensityStateData_ST& data) override;
  void On_FormulationStateChanged(const BalanceBusiness::APP_FormulationStateData_ST& data) override;
  void On_DynamicStateChanged(const BalanceBusiness::APP_DynamicStateData_ST& data) override;
  void On_BackWeighingStateChanged(const BalanceBusiness::APP_BackWeighingStateData_ST& data) override;
  void On_TotalingStateChanged(const BalanceBusiness::APP_TotalingStateData_ST& data) override;
  void On_DifferentialWeighingStateChanged(const BalanceBusiness::APP_DifferentialStateData_ST& data) override;
  void On_ServiceTest(const BalanceBusiness::ServiceTest_ST& test) override;
  void On_ServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& test) override;
  void On_AutoTareStateChanged(Utilities::ADP_AutoTareState_E state) override;
  void On_NextSampleIdDataChanged(const BalanceBusiness::APP_AppIdentificationsData_ST& data) override;
  void On_SampleIdNeedPrompt(const BalanceBusiness::APP_AppSampleIdNeedPrompt_ST& data) override;
  // The application state was cleared.
  void On_ClearAppState();

  void getCurrentRepeatStateData(BalanceBusiness::APP_RoutineTestStateData_ST& data);
  void getCurrentEccentricityStateData(BalanceBusiness::APP_RoutineTestStateData_ST& data);
  void getCurrentSensitivityStateData(BalanceBusiness::APP_RoutineTestStateData_ST& data);
  void getInternalAdjustmentStateData(BalanceBusiness::APP_AdjustmentStateData_ST& data);
  void getTriggerInternalAdjustmentStateData(BalanceBusiness::APP_AdjustmentStateData_ST& data);
  void getExternalAdjustmentStateData(BalanceBusiness::APP_AdjustmentStateData_ST& data);
  void getServiceTestStateData(BalanceBusiness::ServiceTest_ST& data);
  uint32_t getAutoTareState();
  void getNextSampleIdData(BalanceBusiness::APP_AppIdentificationsData_ST& data);
  void getSampleIdNeedPromptData(BalanceBusiness::APP_AppSampleIdNeedPrompt_ST& data);
  void getBasicWeighingProcessInfoData(BalanceBusiness::APP_ApplicationStateData_ST& data);
  void getPieceCountingProcessInfoData(BalanceBusiness::APP_ApplicationStateData_ST& data);
  void getCheckWeightingProcessInfoData(BalanceBusiness::APP_ApplicationStateData_ST& data);
  void getDensityProcessInfoData(BalanceBusiness::APP_DensityStateData_ST& data);
  void getFormulationProcessInfoData(BalanceBusiness::APP_FormulationStateData_ST& data);
  void getDynamicProcessInfoData(BalanceBusiness::APP_DynamicStateData_ST& data);
  void getBackWeighingProcessInfoData(BalanceBusiness::APP_BackWeighingStateData_ST& data);
  void getTotalingProcessInfoData(BalanceBusiness::APP_TotalingStateData_ST& data);
  void getDifferentialWeighingProcessInfoData(BalanceBusiness::APP_DifferentialStateData_ST& data);

 private:
  template <class Record>
  void Store(Record& slot, const Record& data, int code);
  template <class Record>
  void Load(const Record& slot, Record& data);

  std::mutex m_mutex;
  BalanceBusiness::APP_RoutineTestStateData_ST m_routineTest{};
  BalanceBusiness::APP_AdjustmentStateData_ST m_internalAdjustment{};
  BalanceBusiness::APP_AdjustmentStateData_ST m_triggerInternalAdjustment{};
  BalanceBusiness::APP_AdjustmentStateData_ST m_externalAdjustment{};
  BalanceBusiness::ServiceTest_ST m_serviceTest{};
  BalanceBusiness::APP_AppIdentificationsData_ST m_nextSampleId{};
  BalanceBusiness::APP_AppSampleIdNeedPrompt_ST m_sampleIdPrompt{};
  BalanceBusiness::APP_ApplicationStateData_ST m_basicWeighing{};
  BalanceBusiness::APP_ApplicationStateData_ST m_pieceCounting{};
  BalanceBusiness::APP_ApplicationStateData_ST m_checkWeighing{};
  BalanceBusiness::APP_DensityStateData_ST m_density{};
  BalanceBusiness::APP_FormulationStateData_ST m_formulation{};
  BalanceBusiness::APP_DynamicStateData_ST m_dynamic{};
  BalanceBusiness::APP_BackWeighingStateData_ST m_backWeighing{};
  BalanceBusiness::APP_TotalingStateData_ST m_totaling{};
  BalanceBusiness::APP_DifferentialStateData_ST m_differential{};
  Utilities::ADP_AutoTareState_E m_autoTare{};
};

class GUI_AppSwitchModel_C final : public BalanceInterface::UI_ApplicationSwitchObserver_I, public GUI_ModelBase_C {
 public:
  void Initialize() override;
  void Uninitialize() override;
  void Forget() override;
  void On_ApplicationSwitched(BalanceBusiness::APP_ApplicationType_E application) override;
  uint32_t getCurrentApplication() const { return m_application.load(); }
  // Records an activity that is no application of the business layer (39, the
  // adjustment configuration) as the current one.
  void saveCurrentAppSwitch(uint32_t application) { m_application.store(application); }
  // The class of an activity: 0 application, 1 adjustment, 2 test, 3 other.
  static int ClassOf(uint32_t application);

 private:
  std::atomic<uint32_t> m_application{BalanceBusiness::APP_TYPE_NONE};
  SCR_WorkScreenDataHandler_C* m_workScreen{nullptr};
  SCR_ActivityAreaDataHandler_C* m_activityArea{nullptr};
};

}  // namespace HMI
