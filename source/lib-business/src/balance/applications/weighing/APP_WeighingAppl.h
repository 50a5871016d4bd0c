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
#include "balance/applications/applicationbase/APP_SeriesApplBase.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class APP_WeighingAppl_C : public APP_SeriesApplBase_C, public PlatformCore::SYS_TimerObserver_I {
 public:
  APP_WeighingAppl_C();
  ~APP_WeighingAppl_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_WEIGHING; }
  // min and max hold 31 bytes each.
  bool getStatisticMinMaxValue(char* min, char* max) override;
  void PrintResults() override;
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  void onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void startCapture(bool byKey) override;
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
  // Its own order: the published ids are taken first, and the series sample ends with
  // two sampling-end events.
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

  // The statistics' count and mean; false without samples.
  bool GetStatistics(uint16_t& count, double& mean, double& maximum);

 private:
  // Hooks of the shared flow. The statistics value: a sample's net in the main unit.
  APP_SeriesValue_ST SeriesValue(const ADP_ApplicationSamples_ST& sample) override;
  void NotifierAppStateChanged() override;
  void AddSampleToStatistic(ADP_ApplicationSamples_ST& sample) override;
  void FillResultIds(PUB_SeriesIdentifications_ST& series) override;
  void LogSampleAppended(const ADP_ApplicationSamples_ST& sample) override;
  void FinishSingle(const Utilities::WP_WEIGHT_tWeight& weight) override;
  bool ContinuousRunning() const override;
  bool ContinuousTimerRunning() const override { return m_timerRunning; }
  // A single sample also while the automatic capture waits.
  bool SingleCaptureWhenArmed() const override;
  // The continuous mode starts with the series.
  void StartByKey() override;

  void CancelPrompt() override;
  // Basic weighing publishes the series result within the event.
  bool PublishesResultAtOnce() const override { return true; }
  void ResumeSeries() override;
  void ActiveApprovalWeighingOption();
  bool OutOfAcceptanceRange(const Utilities::WP_WEIGHT_tWeight& weight);
  bool IsZeroValue(const Utilities::WP_WEIGHT_tWeight& weight);
  // Settings.
  uint16_t Interval() const;

  bool m_firstOption{true};
  uint16_t m_intervalSeen{0};
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_timer;
  bool m_timerRunning{false};
};

}  // namespace BalanceBusiness
