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
#include "balance/applications/applicationbase/APP_SeriesApplBase.h"

namespace BalanceBusiness {

class APP_TotalingAppl_C : public APP_SeriesApplBase_C {
 public:
  // Where the series record keeps the total and the profile.
  static constexpr APP_SeriesStore_ST kSeriesStore{51407, 51507, 19, 3656, 3664};

  APP_TotalingAppl_C();
  ~APP_TotalingAppl_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_TOTALING; }
  // A run is processing in every state but ready and paused, also while waiting for a load.
  bool IsProcessing() override;
  // The count, the series, the task times and the total text (in the sum field).
  bool getApplicationResult(BALApplicationResult& result) override;
  void HandleScheduleDue() override;
  void PrintResults() override;
  // The total follows; no statistics.
  void DeleteLastSample() override;
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  void onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) override;
  // A run has no single samples: back to ready for the next one.
  void onSamplingTimeout() override;
  // A run follows the load by its own rules instead of the series' automatic capture.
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
  // The prompted sample is always one of the run.
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;

  // The state record as it was last reported.
  APP_TotalingStateData_ST GetStateData();
  double GetTotal();

 private:
  // Hooks of the shared flow. A run counts the net values into its total and keeps no
  // statistics, no acceptance range and no single samples.
  APP_SeriesValue_ST SeriesValue(const ADP_ApplicationSamples_ST& sample) override { return {sample.netValue, 0, 0}; }
  void NotifierAppStateChanged() override;
  bool StatisticsOn() const override { return false; }
  void AddSampleToStatistic(ADP_ApplicationSamples_ST&) override {}
  void LogSampleAppended(const ADP_ApplicationSamples_ST&) override {}
  void FillStatisticsTexts(BALApplicationResult&) override {}
  void FinishSingle(const Utilities::WP_WEIGHT_tWeight&) override {}
  // The series record keeps the total and the run's own task times.
  void BackupSeries(bool active) override;
  // The automatic capture waits for the unload after a cancelled sample.
  APP_ApplicationState_E CancelledAutomaticState() const override { return APP_ApplicationState_E_AutoWaitUnload; }
  // The automatic-capture reference stays what it was before a tare or zero.
  void ReferenceAfterProcedure() override {}
  // The prompted sample dropped: the run waits for the unload.
  void CancelPrompt() override;

  void StartRun();
  void FinishSample();
  void ResumeSeries() override;
  void FinishRun();
  void HandleWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  void FormatTotalWeightString();

  double m_total{0};
  char m_totalText[31]{};
  Utilities::SYS_Clock_ST m_taskTimes[3]{};
};

}  // namespace BalanceBusiness
