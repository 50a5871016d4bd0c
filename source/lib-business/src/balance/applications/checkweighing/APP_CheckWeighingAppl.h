#pragma once
// Check weighing: each weight against a target with a lower and an upper tolerance.
// Single captures are published one by one; a measurement series keeps up to 999
// samples with statistics, an acceptance range around the running mean and automatic
// capture when the load changes. A threshold can hold the tolerance display back until
// the load nears the target, and a stable weight inside the band gives a feedback beep.
//
// Threads: operation events and settings changes on the business message thread,
// weights on the weight thread, the end of waiting for stability on the procedure's
// thread. Every entry point takes the application's lock (the base's Entry). A series
// survives a power cut: each sample is backed up (user data 51501) before the series
// record (51401) that counts it.

#include <memory>
#include <string>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_SeriesSkeleton.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"

namespace BalanceBusiness {

class APP_CheckWeighingAppl_C : public APP_UserApplBase_C {
 public:
  static constexpr uint16_t kMaxSamples = 999;

  APP_CheckWeighingAppl_C();
  ~APP_CheckWeighingAppl_C() override;

  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight& weight, bool waiting) override;
  bool IsProcessing() override;
  bool IsPaused() override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  bool canEditSampleIDInContextualSetting() override;
  bool canEditTaskIDInContextualSetting() override;
  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_CHECK_WEIGHING; }
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  bool getApplicationResult(BALApplicationResult& result) override;
  uint32_t getApplicationResultCounter() override;
  // lower and upper hold 30 bytes each.
  bool getStatisticMinMaxValue(char* lower, char* upper) override;
  void EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) override;
  void ExitTargetCaptureMode() override;
  void PrintResults() override;
  void DeleteLastSample() override;
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;
  void setIdentificationsInfo(APP_AppIdentificationsData_ST& data) override;
  void onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void onSamplingTimeout() override;
  void startCapture(bool manual) override;
  void PublishFinish() override;
  void HandleRecallWeight(const APP_WeighingInfo_ST& info, Utilities::WP_WEIGHT_tWeight weight) override;
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 SYS_BalanceProcedureState_E status) override;
  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void ActiveWeighingOption() override;
  // The tolerance threshold, then the base's tracking. Runs on the weight thread for
  // every weight: no allocation.
  void UpdateTargetToleranceTrack(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) override;

  // A weight published as a single sample (type 24), as a capture would.
  void PrintingWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  // The decimals of the statistics.
  int32_t getCalculateUnitDp();

  APP_ApplicationState_E GetState();
  // The series as it stands (copies).
  std::vector<ADP_ApplicationSamples_ST> GetSeries();

 private:
  // A sample's statistics value: its net in the main unit, with that value's range.
  struct SeriesValueOf {
    APP_CheckWeighingAppl_C* app;
    APP_SeriesValue_ST operator()(const ADP_ApplicationSamples_ST& sample) const;
  };
  using Series = APP_SeriesSkeleton_C<ADP_ApplicationSamples_ST, SeriesValueOf>;

  void SetState(APP_ApplicationState_E state);
  void NotifierAppStateChanged();
  void Event(uint32_t event);
  bool On_Start();
  void On_AddSample(bool manual);
  void On_Cancel();
  void On_CancelSampling();
  void On_CancelPrompt();
  void On_Confirm();
  void On_ResumeSample();
  void On_FinishSeries();
  void On_PauseSample();
  void On_CompleteSample();
  void OnCaptureKey();
  void AutomaticCapture(const Utilities::WP_WEIGHT_tWeight& weight);
  void PublishSeriesSample();
  void oneSampleFinish();
  void AddSampleToStatistic(ADP_ApplicationSamples_ST& sample);
  void FinishSingle(const Utilities::WP_WEIGHT_tWeight& weight);
  void discardNegativeWeight();
  void BackupSeries(bool active);
  void ArmAutomatic(const Utilities::WP_WEIGHT_tWeight& reference);
  void AfterSeriesStep();
  bool OutOfAcceptanceRange(double value);
  bool IsZeroValue(double value);
  uint16_t SeriesRange() const;
  int32_t MainDecimals(uint16_t range);
  double MainValue(const Utilities::WP_WEIGHT_tWeight& weight);
  std::string WithUnit(double value, int32_t decimals);
  void FillStatisticsTexts(BALApplicationResult& result);
  // Settings.
  uint32_t CaptureMode() const;
  bool StatisticsOn() const;
  bool AcceptanceRangeOn() const;
  uint16_t AcceptanceRange() const;
  bool AutoTareOn() const;
  bool ThresholdOn() const;
  int32_t Threshold() const;
  bool IsAutomaticMode() const;

  APP_ApplicationState_E m_state{APP_ApplicationState_E_Ready};
  APP_ApplicationState_E m_savedState{APP_ApplicationState_E_Ready};
  BALApplicationResult m_result{};
  std::unique_ptr<ADP_ApplicationSamples_ST> m_currentSample;
  Series m_series;
  Utilities::WP_WEIGHT_tWeight m_keptWeight{};
  bool m_autoCapture{false};
  double m_autoReference{0};
  bool m_manual{false};
  bool m_seriesOnSeen{false};
  bool m_feedbackUnstable{false};  // the feedback beep: weight thread, under the lock
  Utilities::SYS_Clock_ST m_sampleTime{};
};

}  // namespace BalanceBusiness
