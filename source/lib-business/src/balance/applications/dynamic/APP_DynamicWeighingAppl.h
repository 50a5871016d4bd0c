#pragma once
// Dynamic weighing (type 4): loads that do not come to rest are weighed by averaging
// every valid weight over a measuring time of some seconds. A measurement starts from
// the operator, automatically when a load is placed, or from a host (SM1 to SM3, which
// get their answer on their own connection when it ends); the results may form a
// series of up to 999 with statistics and an acceptance range.
//
// Threads: weights on the weight thread, the measuring timer on the scheduler thread,
// events, settings and Init on the business message thread, host commands on the
// command threads, procedure ends on the procedure's thread. Every entry point takes
// the application's lock (the base's Entry); host replies and publications go out after
// it is released. The waiting moment after a result is counted down by every weight
// and stays atomic with its deferred publication. The timer is borrowed from the
// application timer pool and handed back (waiting for a tick under way) in Release and
// the destructor. A series survives a power cut: each result is backed up (user data
// 51505) before the series record (51405) that counts it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_SeriesSkeleton.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "system/timer/SYS_TimerObserver.h"

namespace PlatformCore {
class SYS_Timer_C;
}

namespace BalanceBusiness {

enum APP_DynamicWeighingState_E : uint32_t {
  APP_DynamicWeighingState_E_Ready = 1,
  APP_DynamicWeighingState_E_StartRequested = 2,
  APP_DynamicWeighingState_E_AutoStartDelay = 3,
  APP_DynamicWeighingState_E_Measuring = 4,
  APP_DynamicWeighingState_E_Result = 5,
  APP_DynamicWeighingState_E_Prompt = 6,
  APP_DynamicWeighingState_E_Paused = 7,
  APP_DynamicWeighingState_E_SeriesReady = 8,
  APP_DynamicWeighingState_E_Procedure = 9,
  APP_DynamicWeighingState_E_OutOfRange = 10,
  APP_DynamicWeighingState_E_SeriesFull = 11,
};

// The measurement in progress and, afterwards, its result (grams).
struct Dynamic_CalculatedWeight {
  double value{0};  // the average
  double tare{0};
  uint8_t level{1};  // level through every tick so far
  double total{0};
  uint32_t count{0};
  uint8_t range{1};  // 0 once an added weight lay in range 0
};

class APP_DynamicWeighingAppl_C : public APP_UserApplBase_C, public PlatformCore::SYS_TimerObserver_I {
 public:
  static constexpr uint16_t kMaxSamples = 999;
  static constexpr APP_SeriesStore_ST kSeriesStore{51405, 51505, 17};
  // Host command modes.
  static constexpr int kHostSM1 = 1;
  static constexpr int kHostSM2 = 2;
  static constexpr int kHostSM3 = 3;
  static constexpr int kHostSM3Next = 4;
  static constexpr int kHostReserved = 5;
  static constexpr int kHostNone = 6;

  APP_DynamicWeighingAppl_C();
  ~APP_DynamicWeighingAppl_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_DYNAMIC_WEIGHING; }
  void Release() override;
  bool IsProcessing() override;
  bool IsPaused() override;
  bool canEditSampleIDInContextualSetting() override;
  bool canEditTaskIDInContextualSetting() override;
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  void HandleScheduleDue() override;
  uint32_t getApplicationResultCounter() override;
  bool getApplicationResult(BALApplicationResult& result) override;
  // lower and upper hold 30 bytes each.
  bool getStatisticMinMaxValue(char* lower, char* upper) override;
  void PrintResults() override;
  void DeleteLastSample() override;
  bool DoCommandSM0(uint32_t& state) override;
  bool DoCommandSM1(int connection) override;
  bool DoCommandSM2(int connection) override;
  bool DoCommandSM3(int connection) override;
  bool DoCommandSM4_Get(uint16_t& value) override;
  bool DoCommandSM4_Set(uint16_t value) override;

  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight& weight, bool waiting) override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  void On_Suspend() override;
  void On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void ActiveWeighingOption() override;
  void ExecuteAutomaticZero(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;
  void setIdentificationsInfo(APP_AppIdentificationsData_ST& data) override;
  void EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) override;
  void ExitTargetCaptureMode() override;

  bool isSMCommandActivite();
  APP_DynamicWeighingState_E GetState();
  // The state record as it was last reported.
  APP_DynamicStateData_ST GetStateData();
  // The measurement in progress or the last result.
  Dynamic_CalculatedWeight GetCalculatedWeight();
  // The weight record of the last result.
  Utilities::WP_WEIGHT_tWeight GetResultWeight();
  // The series as it stands (copies).
  std::vector<ADP_ApplicationSamples_ST> GetSeries();
  uint16_t GetWaitingMoment() const { return m_waitingMoment.load(); }

 private:
  using State = APP_DynamicWeighingState_E;
  // A stored result's statistics value: its net in the application unit and its range.
  struct SeriesValueOf {
    APP_DynamicWeighingAppl_C* app;
    APP_SeriesValue_ST operator()(const ADP_ApplicationSamples_ST& sample) const;
  };
  using Series = APP_SeriesSkeleton_C<ADP_ApplicationSamples_ST, SeriesValueOf>;

  // State machine.
  void SetStatus(State state, bool stopTimer);
  void NotifierAppStateChanged();
  void Event(uint32_t event);
  void StartTimer(unsigned ms, bool repeat);
  void StopTimer();
  void ReturnTimer();
  void StartMeasuring();
  void ResetMeasurement();
  void NewSeries();
  void ClearCurrentSample();
  // Weights.
  void HandleWeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight, bool stable);
  bool GateWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  void HandleWaiting(const Utilities::WP_WEIGHT_tWeight& weight, bool stable);
  bool isShowWeightDelayCompleted();
  bool SamplePlaced(const Utilities::WP_WEIGHT_tWeight& weight) const;
  // States 1, 3, 7, 8 and 11: waiting for a sample or a start.
  bool Waiting() const;
  static bool SampleDecreased(double net, double reference);
  bool AutoZeroDue(const Utilities::WP_WEIGHT_tWeight& weight);
  double AutoZeroThreshold() const;
  // Operator control.
  void On_Start();
  void On_ResumeSample();
  void On_Confirm();
  void On_Finish(uint32_t event);
  void On_Cancel(int replyCode);
  void On_FinishSeries();
  void On_Pause();
  void On_OneKey();
  uint8_t getNextStartPrepareProcedure();
  void ProcedureStarted(Utilities::WP_STATE_tBalOperatingState type);
  void ProcedureFinished(Utilities::WP_STATE_tBalOperatingState type, SYS_BalanceProcedureState_E status);
  // Results.
  void MeasurementEnded();
  void UpdateDynamicCalculatedWeightLevelState();
  void CalculateDynamicCalculatedWeight();
  void CalculatedWeightToWeightStructure();
  bool isDynamicSampleOutOfRange();
  void SaveDynamicSampleResult();
  void oneSampleFinish();
  void StoreAndComplete();
  uint32_t getDynamicResultState();
  void BackupSeries();
  uint16_t SeriesRange() const;
  double MainValue(const Utilities::WP_WEIGHT_tWeight& weight);
  // Publication.
  void AutoReduceWaitingMoment();
  void ClearWaitingMoment();
  void PrintingWeight(bool deferred);
  void PrintSeriesResult();
  void FillStatisticsTexts(BALApplicationResult& result);
  // Host commands.
  bool StartHostMode(int mode, int connection);
  void FinishSMCommand(int replyCode);
  // Settings.
  uint16_t MeasurementDuration() const;
  uint16_t StoredDuration() const;
  uint32_t StartModeSetting() const;
  bool SampleTareOn() const;
  void ReadAutomaticPublication();
  void LoadMeasurementSettings();

  State m_appState{APP_DynamicWeighingState_E_Ready};
  State m_resumeState{APP_DynamicWeighingState_E_Ready};
  uint16_t m_countdownCounter{3};
  uint32_t m_startMode{0};                       // in use: 1 automatic
  PlatformCore::SYS_Timer_C* m_pTimer{nullptr};  // borrowed from the timer pool until Release
  bool m_released{false};
  int m_hostMode{kHostNone};
  int m_replyChannel{-1};
  uint16_t m_preStartCounter{0};
  uint8_t m_pendingStart{0};  // 1 or 3 zero, 2 or 4 tare, 0 and 5 none
  uint16_t m_settleCounter{0};
  bool m_samplePlaced{false};
  double m_lastNet{0};
  std::atomic<uint16_t> m_waitingMoment{0};
  std::atomic<bool> m_deferredPublication{false};
  bool m_autoPublication{false};
  bool m_seriesAtStart{false};
  Dynamic_CalculatedWeight m_calculated{};
  Utilities::WP_WEIGHT_tWeight m_lastAdded{};     // the last weight taken into the measurement
  Utilities::WP_WEIGHT_tWeight m_resultWeight{};  // sealed
  Utilities::SYS_Clock_ST m_taskTimes[3]{};
  BALApplicationResult m_result{};
  std::unique_ptr<ADP_ApplicationSamples_ST> m_currentSample;
  Series m_series;
  APP_DynamicStateData_ST m_stateData{};
};

}  // namespace BalanceBusiness
