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
#include "balance/applications/applicationbase/APP_SeriesApplBase.h"

namespace BalanceBusiness {

class APP_CheckWeighingAppl_C : public APP_SeriesApplBase_C {
 public:
  APP_CheckWeighingAppl_C();
  ~APP_CheckWeighingAppl_C() override;

  void On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight& weight, bool waiting) override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_CHECK_WEIGHING; }
  void Init(APP_StartMode_E mode) override;
  // lower and upper hold 30 bytes each.
  bool getStatisticMinMaxValue(char* lower, char* upper) override;
  void EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) override;
  void PrintResults() override;
  // Leaving a full series notifies the ready state before the armed one.
  void DeleteLastSample() override;
  void onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void startCapture(bool manual) override;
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

 private:
  // Hooks of the shared flow. The statistics value: a sample's net in the main unit, with
  // that value's range.
  APP_SeriesValue_ST SeriesValue(const ADP_ApplicationSamples_ST& sample) override;
  void NotifierAppStateChanged() override;
  void AddSampleToStatistic(ADP_ApplicationSamples_ST& sample) override;
  void LogSampleAppended(const ADP_ApplicationSamples_ST& sample) override;
  void FinishSingle(const Utilities::WP_WEIGHT_tWeight& weight) override;
  // Check weighing has no continuous mode: every mode but immediate waits for stability.
  void On_AddSample(bool manual) override;

  bool On_Start();
  void StartByKey() override { (void)On_Start(); }
  void ResumeSeries() override;
  void CancelPrompt() override;
  // Paused first, then the automatic tare off.
  void PauseSeries() override;
  bool OutOfAcceptanceRange(double value);
  bool IsZeroValue(double value);
  // Settings.
  bool ThresholdOn() const;
  int32_t Threshold() const;

  bool m_feedbackUnstable{false};  // the feedback beep: weight thread, under the lock
};

}  // namespace BalanceBusiness
