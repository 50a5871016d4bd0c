#pragma once
// The capture flow the series applications share (basic weighing, piece counting, check
// weighing, totaling): their state, the series of stored samples, arming the automatic
// capture, adding a sample with the full-series and levelling checks, the state after a
// step, procedures started and finished meanwhile, pausing, stopping and deleting.
// Each application gives its own notifier, statistics value, settings and checks
// through the hooks below, and keeps whatever its own flow does differently.
//
// Every entry point takes the application's one recursive lock (the base's Entry); the
// protected steps are called with it held.

#include <memory>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_SeriesSkeleton.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"

namespace BalanceBusiness {

class APP_SeriesApplBase_C : public APP_UserApplBase_C {
 public:
  static constexpr uint16_t kMaxSamples = 999;

  ~APP_SeriesApplBase_C() override;

  bool IsProcessing() override;
  // The series events (SeriesKeyEvent), else the base's.
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  bool IsPaused() override;
  void DeleteLastSample() override;
  void PublishFinish() override;
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;
  void HandleRecallWeight(const APP_WeighingInfo_ST& info, Utilities::WP_WEIGHT_tWeight weight) override;
  bool canEditSampleIDInContextualSetting() override;
  bool canEditTaskIDInContextualSetting() override;
  uint32_t getApplicationResultCounter() override;
  bool getApplicationResult(BALApplicationResult& result) override;
  void onSamplingTimeout() override;
  void setIdentificationsInfo(APP_AppIdentificationsData_ST& data) override;
  void ExitTargetCaptureMode() override;
  // The automatic capture, then the base's weight handling.
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;

  APP_ApplicationState_E GetState();
  // The series as it stands (copies).
  std::vector<ADP_ApplicationSamples_ST> GetSeries();

  // The net of a weight in grams; the last weight and the last stable one; the clock.
  static double NetGrams(const Utilities::WP_WEIGHT_tWeight& weight);
  static Utilities::WP_WEIGHT_tWeight LastWeight();
  static Utilities::WP_WEIGHT_tWeight LastStable();
  static Utilities::SYS_Clock_ST Now();

 protected:
  // source: the application's source path for its log lines.
  explicit APP_SeriesApplBase_C(APP_SeriesStore_ST store, const char* source);

  // A sample's statistics value, through the application's hook.
  struct SeriesValueOf {
    APP_SeriesApplBase_C* app;
    APP_SeriesValue_ST operator()(const ADP_ApplicationSamples_ST& sample) const { return app->SeriesValue(sample); }
  };
  using Series = APP_SeriesSkeleton_C<ADP_ApplicationSamples_ST, SeriesValueOf>;

  // Hooks.
  virtual APP_SeriesValue_ST SeriesValue(const ADP_ApplicationSamples_ST& sample) = 0;
  virtual void NotifierAppStateChanged() = 0;
  // The statistics switch of the settings (totaling has none); hides the base's reader.
  virtual bool StatisticsOn() const;
  virtual void AddSampleToStatistic(ADP_ApplicationSamples_ST& sample) = 0;
  // The log line of a sample appended to the series.
  virtual void LogSampleAppended(const ADP_ApplicationSamples_ST& sample) = 0;
  // The statistics texts of a result: by default those of the weights in the main unit.
  virtual void FillStatisticsTexts(BALApplicationResult& result);
  // The start key: a new series (basic weighing also starts its continuous mode).
  virtual void StartByKey() { (void)StartSeries(); }
  // Back to a paused series.
  virtual void ResumeSeries() = 0;
  // The task identifications a published series result carries.
  virtual void FillResultIds(PUB_SeriesIdentifications_ST& /*series*/) {}
  // The prompt of a sample cancelled.
  virtual void CancelPrompt() = 0;
  // The series result is published within the event instead of after the lock is released.
  virtual bool PublishesResultAtOnce() const { return false; }
  // Whether the capture key takes a single sample also while the automatic capture waits.
  virtual bool SingleCaptureWhenArmed() const { return false; }
  // The single sample after its prompt was answered.
  virtual void FinishSingle(const Utilities::WP_WEIGHT_tWeight& weight) = 0;
  // The interval timer of the continuous mode runs (basic weighing only).
  virtual bool ContinuousTimerRunning() const { return false; }
  // Single samples published one after the other at an interval (basic weighing only).
  virtual bool ContinuousRunning() const { return false; }

  // The statistics range of the series: 0 when a counted sample was taken in range 0.
  uint16_t SeriesRange() const;
  // The main unit's decimals in a range.
  int32_t MainDecimals(uint16_t range);
  // A weight's net in the main unit.
  double MainValue(const Utilities::WP_WEIGHT_tWeight& weight);
  void SetState(APP_ApplicationState_E state);
  // The state record the work screen gets: state, count and next-sample identifications.
  APP_ApplicationStateData_ST StateRecord() const;
  // The same, logged with the count and the state as the notifier call goes out.
  APP_ApplicationStateData_ST LoggedStateRecord() const;
  void Event(uint32_t event);
  void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) const;
  // The series record with the next-sample ids, the task times and the profile.
  virtual void BackupSeries(bool active);
  // The backed-up series of a series switched on, paused as it was; false without one.
  bool RestoreBackedUpSeries();
  // Init's part of the flow: the identifications, then the backed-up series (true: it
  // came back paused), else ready with the automatic tare of single weighing and, in an
  // automatic mode without a series, the capture armed on the last stable weight.
  struct StartUp {
    bool reportNoSettings;  // without a general setting: a FAIL line, and nothing further
    bool armWithSeries;     // an automatic mode arms with the series on too, without a reference
  };
  bool StartUpSeries(StartUp how);
  // The series result of the given type published from a copy of the series, without
  // the lock.
  void PrintSeriesResult(PUB_PublishType_E type);
  // The start of a collected sample, under the lock: false when it is not taken (not
  // sampling, a record failing its own check, a gross under 20 d on an approved
  // balance), the state then set.
  bool BeginSample(const Utilities::WP_WEIGHT_tWeight& weight);
  // The sample's time, and the series' task times at its first sample.
  void StampSample();
  // A sample held back: out of the acceptance range (outOfRange), or waiting for its
  // prompt. false when it goes on to be stored or published.
  bool HoldSample(const Utilities::WP_WEIGHT_tWeight& weight, bool outOfRange);
  // The automatic capture waits for a change against this reference.
  void ArmAutomatic(const Utilities::WP_WEIGHT_tWeight& reference);
  // A series starts waiting: armed on the last stable weight in an automatic mode, else
  // ready for the key (state set, not notified).
  void EnterSeriesStart();
  // A new series: emptied, backed up as active and notified; false (nothing done) without
  // the series on or out of level.
  bool StartSeries();
  // A full series stops there: state full and its event; false when not full.
  bool StopWhenFull();
  // A sample taken in the sampling state given: the last weight at once in immediate
  // mode, nothing in the continuous mode, else after waiting for stability. The capture
  // its caller announced (event 130) ends (AbandonCapture) when none is taken.
  void TakeSample(APP_ApplicationState_E sampling);
  // A capture announced and then refused (no wait for stability started, or nothing to
  // take): its end, event 131, so that the screen stops showing and guarding it.
  void AbandonCapture();
  // A capture asked by key and refused before it was announced (out of level, the series
  // on for a single capture, a prompt open): its end, event 131, at once, so that the
  // screen that guards the ask opens its keys again. Nothing for an automatic ask.
  void RefuseCapture(bool byKey, const char* why);
  // Whether a single capture may start: not with the series on, nor out of level; a
  // refusal is answered (RefuseCapture).
  bool MayStartSingleCapture(bool byKey);
  // Whether a series sample may start: not while one is under way (its end answers),
  // with a prompt open or out of level; a refusal is answered (RefuseCapture).
  bool MayAddSample(bool byKey);
  // Refused for the reason given, or out of level; else true.
  bool MayCapture(bool byKey, const char* refusal);
  // A series sample (TakeSample), unless sampling already, prompting, out of level or full.
  virtual void On_AddSample(bool byKey);
  // The current sample into the statistics and the series, then the next state.
  void oneSampleFinish();
  // After a stored sample: wait for the unload when the statistics are on and a load is
  // on the pan, else for the next load (automatic) or key.
  void AfterSeriesStep();
  // The automatic capture on a weight, in the waiting states.
  void AutomaticCapture(const Utilities::WP_WEIGHT_tWeight& weight);
  // A tare or zero begins, refused while sampling. The log lines name the entry point:
  // refusedIn for a refusal, startedIn (null: no line) for a start.
  void ProcedureStart(Utilities::WP_STATE_tBalOperatingState type, const char* refusedIn, const char* startedIn);
  // A tare or zero started by command ends: back to the state before it.
  void ProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type);
  // A procedure the application started ends: after a tare or zero (types 2, 3) the state
  // before it comes back; a wait for stability (6) takes the sample on a level balance or
  // cancels the capture, and a wait asked for by key ends ready or back in target capture.
  void ProcedureFinish(Utilities::WP_STATE_tBalOperatingState type, SYS_BalanceProcedureState_E status);
  // The automatic-capture reference after a tare or zero: the last stable net.
  virtual void ReferenceAfterProcedure() { m_autoReference = NetGrams(LastStable()); }
  // An empty pan, which automatic capture without zero (mode 2) takes only by key.
  virtual bool EmptyPan(const Utilities::WP_WEIGHT_tWeight& stable) { return isZeroWith9D(stable); }
  // Where automatic capture goes back to when its sample is cancelled.
  virtual APP_ApplicationState_E CancelledAutomaticState() const { return APP_ApplicationState_E_AutoWaitLoad; }
  // The prompted series sample published and stored.
  void PublishSeriesSample();
  void CancelSampling();
  virtual void PauseSeries();
  // The series ended: its backup erased, the ids and the profile of the settings back.
  void StopSeries();
  // The events every series application takes alike: the cancel key, cancelling a
  // sample, deleting the last one, the start, waiting for stability, tare and zero,
  // confirming an out-of-range sample, adding a sample, publishing the result, stopping,
  // pausing, resuming, cancelling a prompt, the capture key. false for any other event.
  bool SeriesKeyEvent(APP_OperationEvent_E event);
  // A change of the reports or of the identifications of the application (the latter
  // logged with idsChanged), else the base's handling.
  void ReportsOrIdsChanged(uint16_t id, uint16_t reports, uint16_t identifications, const char* idsChanged);
  // The capture key, on a level balance with a weight and the work screen shown: a
  // single sample, or the series started, continued or resumed.
  void CaptureKey();
  // The cancel key: ends a wait for stability or a procedure, a publication (after the
  // lock is released), or an out-of-range sample.
  void CancelByKey();
  // An out-of-range sample confirmed: its prompt first when one is due, else stored.
  void ConfirmOutOfRange();
  // A tare or a zero asked for, refused while sampling, publishing or in a procedure.
  void RequestTareOrZero(APP_OperationEvent_E event);
  // The series result published when the publish settings ask for it; deferred: after
  // the lock is released.
  void PublishResultIfAsked(bool deferred);
  // A running or paused series keeps the profile it was backed up with.
  void KeepStoredProfile();
  // Back to the series from a pause: the automatic capture armed on the last stable weight.
  void ResumeArmed(bool autoTare);

  static constexpr uint32_t kEventOutOfRange = 109;
  static constexpr uint32_t kEventFull = 123;
  static constexpr uint32_t kEventUnder20d = 124;
  static constexpr uint32_t kEventSampling = 130;
  static constexpr uint32_t kEventSamplingEnd = 131;
  // Capture modes (the balance interface declares its own enum of the same name).
  static constexpr uint32_t kModeImmediate = 1;
  static constexpr uint32_t kModeAuto = 2;
  static constexpr uint32_t kModeAutoWithZero = 3;
  static constexpr uint32_t kModeContinuous = 4;

  const char* m_source;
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
  Utilities::SYS_Clock_ST m_sampleTime{};
};

}  // namespace BalanceBusiness
