#pragma once
// Totaling: the net values of up to 999 samples added up into a total in the active
// unit, each sample published as it is taken and the run as one result. Every run is
// a series; there is no target and tolerance and no statistics.
//
// Threads: operation events and settings changes on the business message thread,
// weights on the weight thread, the end of waiting for stability on the procedure's
// thread, a due reminder (HandleScheduleDue) on the timer thread. Every entry point
// takes the application's lock (the base's Entry); clearing the module's tare at the
// end of a run waits for the RPC thread and so runs after the lock is released. A run
// survives a power cut: each sample is backed up (user data 51507) before the series
// record (51407) that counts it and holds the total.

#include <memory>
#include <string>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_SeriesSkeleton.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"

namespace BalanceBusiness {

class APP_TotalingAppl_C : public APP_UserApplBase_C {
 public:
  static constexpr uint16_t kMaxSamples = 999;
  // Where the series record keeps the total and the profile.
  static constexpr APP_SeriesStore_ST kSeriesStore{51407, 51507, 19, 3656, 3664};

  APP_TotalingAppl_C();
  ~APP_TotalingAppl_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_TOTALING; }
  bool IsProcessing() override;
  bool IsPaused() override;
  bool canEditSampleIDInContextualSetting() override;
  bool canEditTaskIDInContextualSetting() override;
  uint32_t getApplicationResultCounter() override;
  // The count, the series, the task times and the total text (in the sum field).
  bool getApplicationResult(BALApplicationResult& result) override;
  void HandleScheduleDue() override;
  void PrintResults() override;
  void DeleteLastSample() override;
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  void onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void onSamplingTimeout() override;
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

  APP_ApplicationState_E GetState();
  // The state record as it was last reported.
  APP_TotalingStateData_ST GetStateData();
  double GetTotal();
  // The series as it stands (copies).
  std::vector<ADP_ApplicationSamples_ST> GetSeries();

 private:
  struct SeriesValueOf {
    APP_SeriesValue_ST operator()(const ADP_ApplicationSamples_ST& sample) const { return {sample.netValue, 0, 0}; }
  };
  using Series = APP_SeriesSkeleton_C<ADP_ApplicationSamples_ST, SeriesValueOf>;

  void SetState(APP_ApplicationState_E state);
  void NotifierAppStateChanged();
  void Event(uint32_t event);
  void StartRun();
  void On_AddSample(bool byKey);
  void FinishSample();
  void CancelSampling();
  void ResumeRun();
  void PauseRun();
  void FinishRun();
  void BackupSeries(bool active);
  void HandleWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  void FormatTotalWeightString();
  // Settings.
  uint32_t CaptureMode() const;
  bool AutoTareOn() const;
  bool IsAutomaticMode() const;

  APP_ApplicationState_E m_state{APP_ApplicationState_E_Ready};
  APP_ApplicationState_E m_savedState{APP_ApplicationState_E_Ready};
  double m_total{0};
  char m_totalText[31]{};
  Utilities::SYS_Clock_ST m_taskTimes[3]{};
  std::unique_ptr<ADP_ApplicationSamples_ST> m_currentSample;
  Series m_series;
  bool m_autoCapture{false};
  double m_autoReference{0};  // net in grams
  bool m_byKey{false};
  Utilities::SYS_Clock_ST m_sampleTime{};
};

}  // namespace BalanceBusiness
