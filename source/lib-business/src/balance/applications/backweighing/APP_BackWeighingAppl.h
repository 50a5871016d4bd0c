#pragma once
// Back weighing: one sample weighed before (initial weight) and after a treatment (final
// weight), the difference as a weight and as percentages, optionally a measurement
// series of up to 999 samples with statistics over the differences. Between the two
// weighings the sample leaves the balance: the measurement can be paused and survives
// a restart through the process record (user data 51406), the series elements (51506)
// and the paused sample (51530).
//
// Threads: operation events, Init and settings changes on the business message thread,
// weights on the weight thread, procedure ends on the procedure's thread, a due reminder
// on the scheduler's thread. Every entry point takes the application's lock (the base's
// Entry). Clearing or restoring the tare talks to the module and waits: that runs after
// the lock is released, with the weight callbacks held off by m_clearingTare.

#include <atomic>
#include <memory>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_SeriesSkeleton.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/applications/backweighing/APP_BackWeighingResults.h"

namespace BalanceBusiness {

// The states the work screen chooses its guidance text from.
enum APP_BackWeighingState_E : uint32_t {
  APP_BACKWEIGHING_IDLE = 0,
  APP_BACKWEIGHING_TARGET_CAPTURE = 1,
  APP_BACKWEIGHING_WAIT_STABLE = 2,
  APP_BACKWEIGHING_PROMPT = 3,
  APP_BACKWEIGHING_CONTAINER_ON = 4,
  APP_BACKWEIGHING_PLACE_CONTAINER = 5,
  APP_BACKWEIGHING_TARING = 6,
  APP_BACKWEIGHING_INITIAL_DELETED = 7,
  APP_BACKWEIGHING_PLACE_SAMPLE = 8,
  APP_BACKWEIGHING_SAMPLE_ON = 9,
  APP_BACKWEIGHING_CAPTURE_INITIAL = 10,
  APP_BACKWEIGHING_INITIAL_TAKEN = 11,
  APP_BACKWEIGHING_FINAL_DELETED = 12,
  APP_BACKWEIGHING_PLACE_TREATED = 13,
  APP_BACKWEIGHING_TREATED_ON = 14,
  APP_BACKWEIGHING_CAPTURE_FINAL = 15,
  APP_BACKWEIGHING_BOTH_TAKEN = 16,
  APP_BACKWEIGHING_COMPLETED = 17,
  APP_BACKWEIGHING_PAUSED = 18,
  APP_BACKWEIGHING_PROCEDURE = 19,
  APP_BACKWEIGHING_EXCLUDED = 20,
  APP_BACKWEIGHING_SERIES_PAUSED = 21,
  APP_BACKWEIGHING_SERIES_READY = 22,
  APP_BACKWEIGHING_SERIES_FULL = 23,
};

class APP_BackWeighingAppl_C : public APP_UserApplBase_C {
 public:
  static constexpr uint16_t kMaxSamples = 999;

  APP_BackWeighingAppl_C();
  ~APP_BackWeighingAppl_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_BACK_WEIGHING; }
  bool IsProcessing() override;
  bool IsPaused() override;
  void HandleScheduleDue() override;
  bool canEditSampleIDInContextualSetting() override;
  bool canEditTaskIDInContextualSetting() override;
  uint32_t getApplicationResultCounter() override;
  bool getApplicationResult(BALApplicationResult& result) override;
  // The sample under measurement, whole at the start of the record.
  bool getSingleSampleResult(BALSingleSampleResult& result) override;
  // lower and upper hold 30 bytes each.
  bool getStatisticMinMaxValue(char* lower, char* upper) override;
  void PrintResults() override;
  void PrintInterMediate() override;
  void DeleteLastSample() override;
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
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
  void ExecuteAutomaticZero(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) override;
  void ExitTargetCaptureMode() override;
  void setIdentificationsInfo(APP_AppIdentificationsData_ST& data) override;
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;

  // Published: type 30 for one captured weight (false: initial, true: final).
  void PrintOneSample(bool finalStep);
  // Type 29: the sample with both weights and its differences.
  void PrintingWeight(bool intermediate);

  APP_BackWeighingState_E GetState();
  APP_BackWeighingStateData_ST GetStateData();
  ADP_BackWeighingSamples_ST GetCurrentResult();
  std::vector<ADP_BackWeighingSamples_ST> GetSeries();

 private:
  struct SeriesValueOf {
    APP_SeriesValue_ST operator()(const ADP_BackWeighingSamples_ST& sample) const {
      return {sample.difference, sample.differenceRange, sample.difference};
    }
  };
  using Series = APP_SeriesSkeleton_C<ADP_BackWeighingSamples_ST, SeriesValueOf>;

  void SetState(APP_BackWeighingState_E state);
  void Notify();
  void Event(uint32_t event);
  // Settings.
  bool ContainerOn() const;
  APP_BackWeighingDiffSettings_ST DiffSettings(uint16_t range);
  bool PublishResultsOn();
  // Weights and thresholds.
  double DInAppUnit() const;
  double ToAppUnit(double grams) const;
  double ContainerThreshold() const;

  void On_Start();
  void startOneSample();
  void On_Confirm();
  void StartCapture(bool initial, bool manual);
  void processWeightState(const Utilities::WP_WEIGHT_tWeight& weight, bool stable);
  void WeightCallback(const Utilities::WP_WEIGHT_tWeight& weight, bool stable);
  void CaptureWeight(const Utilities::WP_WEIGHT_tWeight& weight, bool initial);
  void RecordTare(const Utilities::WP_WEIGHT_tWeight& weight);
  uint32_t getSingleResultState(const ADP_BackWeighingStep_ST& step);
  void saveSampleResult();
  bool addDifferenceToStatistic(ADP_BackWeighingSamples_ST& sample);
  int32_t getCalculateUnitDp();
  void CompleteSample();
  void oneSampleFinish();
  void finishSingleSample();
  void PublishFinalIfEnabled();
  void finishMeasurement();
  void On_DeleteLastValue();
  void removeLastSeriesSample();
  void On_Cancel();
  void On_StopSample();
  void EndSeries();
  void On_PauseSample();
  void On_ResumeSample();
  void ResumeAfterTare();
  void RestoreReference();
  // The module's tare: these wait for the module and run without the lock.
  void ClearTareUnlocked();
  void WriteProcessRecord(bool valid, uint32_t state);
  bool ReadProcessRecord(APP_BackWeighingProcessRecord_ST& record);
  void WritePausedSample();
  void ClearCurrent();
  void TareFollowsLastWeight();
  void FillStatisticsTexts(BALApplicationResult& result);

  APP_BackWeighingState_E m_appState{APP_BACKWEIGHING_IDLE};
  APP_BackWeighingState_E m_savedState{APP_BACKWEIGHING_IDLE};
  uint16_t m_SampleCount{0};
  APP_BackWeighingStateData_ST m_appInformation{};
  std::unique_ptr<ADP_BackWeighingSamples_ST> m_currentResult;
  Series m_series;
  BALApplicationResult m_result{};
  Utilities::SYS_Clock_ST m_seriesTimes[3]{};
  double m_reference{0};   // grams
  double m_lastWeight{0};  // value of the last captured weight
  bool m_manualCapture{false};
  std::atomic<bool> m_clearingTare{false};
  bool m_seriesAtInit{false};
};

}  // namespace BalanceBusiness
