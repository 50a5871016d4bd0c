#pragma once
// Basic weighing: single samples published one by one, or a measurement series of up to
// 999 samples with statistics, in one of five capture modes (stable, immediate,
// automatic without and with zero, continuous at an interval).
//
// Threads: operation events and settings changes on the business message thread,
// weights on the weight thread, the end of waiting for stability on the procedure's
// thread, the continuous timer on the timer thread. Every entry point takes the
// application's lock (the base's Entry). A series survives a power cut: each sample is
// backed up (user data 51500) before the series record (51400) that counts it, both
// written synchronously through the same store path.

#include <memory>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_SeriesSkeleton.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class APP_WeighingAppl_C : public APP_UserApplBase_C, public PlatformCore::SYS_TimerObserver_I {
 public:
  static constexpr uint16_t kMaxSamples = 999;

  APP_WeighingAppl_C();
  ~APP_WeighingAppl_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_WEIGHING; }
  bool IsProcessing() override;
  bool IsPaused() override;
  bool canEditSampleIDInContextualSetting() override;
  bool canEditTaskIDInContextualSetting() override;
  uint32_t getApplicationResultCounter() override;
  bool getApplicationResult(BALApplicationResult& result) override;
  // min and max hold 31 bytes each.
  bool getStatisticMinMaxValue(char* min, char* max) override;
  void PrintResults() override;
  void DeleteLastSample() override;
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  void onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void onSamplingTimeout() override;
  void startCapture(bool byKey) override;
  void PublishFinish() override;
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void ActiveWeighingOption() override;
  void EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) override;
  void ExitTargetCaptureMode() override;
  void setIdentificationsInfo(APP_AppIdentificationsData_ST& data) override;
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;
  void HandleRecallWeight(const APP_WeighingInfo_ST& info, Utilities::WP_WEIGHT_tWeight weight) override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

  APP_ApplicationState_E GetState();
  // The series as it stands (copies).
  std::vector<ADP_ApplicationSamples_ST> GetSeries();
  // The statistics' count and mean; false without samples.
  bool GetStatistics(uint16_t& count, double& mean, double& maximum);

 private:
  // A sample's statistics value: its net in the main unit.
  struct SeriesValueOf {
    APP_WeighingAppl_C* app;
    APP_SeriesValue_ST operator()(const ADP_ApplicationSamples_ST& sample) const;
  };
  using Series = APP_SeriesSkeleton_C<ADP_ApplicationSamples_ST, SeriesValueOf>;

  void SetState(APP_ApplicationState_E state);
  void NotifierAppStateChanged();
  void Event(uint32_t event);
  void Start();
  void On_AddSample(bool byKey);
  void oneSampleFinish();
  void AddSampleToStatistic(ADP_ApplicationSamples_ST& sample);
  void FinishSingle(const Utilities::WP_WEIGHT_tWeight& weight);
  void CancelSampling();
  void CancelPrompt();
  void ResumeSeries();
  void StopSeries();
  void PauseSeries();
  void BackupSeries(bool active);
  void ActiveApprovalWeighingOption();
  void ArmAutomatic(const Utilities::WP_WEIGHT_tWeight& reference);
  void AfterSeriesStep();
  bool OutOfAcceptanceRange(const Utilities::WP_WEIGHT_tWeight& weight);
  bool IsZeroValue(const Utilities::WP_WEIGHT_tWeight& weight);
  uint16_t SeriesRange();
  int32_t MainDecimals(uint16_t range);
  double MainValue(const Utilities::WP_WEIGHT_tWeight& weight);
  void FillStatisticsTexts(BALApplicationResult& result);
  // Settings.
  uint32_t CaptureMode() const;
  bool StatisticsOn() const;
  bool AcceptanceRangeOn() const;
  uint16_t AcceptanceRange() const;
  uint16_t Interval() const;
  bool AutoTareOn() const;
  bool IsAutomaticMode() const;

  APP_ApplicationState_E m_state{APP_ApplicationState_E_Ready};
  APP_ApplicationState_E m_savedState{APP_ApplicationState_E_Ready};
  BALApplicationResult m_result{};
  std::unique_ptr<ADP_ApplicationSamples_ST> m_currentSample;
  Series m_series;
  Utilities::WP_WEIGHT_tWeight m_keptWeight{};
  bool m_autoCapture{false};
  double m_autoReference{0};
  bool m_byKey{false};
  bool m_seriesOnSeen{false};
  bool m_firstOption{true};
  Utilities::SYS_Clock_ST m_sampleTime{};
  uint16_t m_intervalSeen{0};
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_timer;
  bool m_timerRunning{false};
};

}  // namespace BalanceBusiness
