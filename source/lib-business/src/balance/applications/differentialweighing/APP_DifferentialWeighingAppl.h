#pragma once
// Differential weighing: a series of up to 200 samples, each weighed before a treatment
// (the initial weight) and once to three times after it (the back-weighings), with the
// difference of every final weight to the initial one in weight and in up to four
// percentage forms, and a statistic over the latest difference of each sample. A series
// may run over days: after every step the sample's element (user data 51508, element
// number - 1) and then the series record (51408) are written, so that the series comes
// back paused after an application change or a power cycle. The per-weight state
// machine of a sample is APP_DifferentialWeighingFlow.cpp.
//
// Threads: operation events, Init and settings changes on the business message thread,
// the work screen's calls on the caller's thread, weights on the weight thread,
// procedure ends on the procedure's thread, the spill-correction timer on the scheduler
// thread. Every entry point takes the application's lock (the base's Entry); adding and
// resetting samples restart the current sample inside the same locked call. A handler
// that "runs again at once" loops inside one entry; the weight-processing depth keeps a
// weight callback from entering a handler that is already running on the same thread.
// The module's tare and zero calls are one-way and go out under the lock. The spill
// timer is borrowed from the applications' pool and handed back without the lock.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"
#include "balance/utils/UTL_SampleResult.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

enum APP_DifferentialWeighingState_E : uint32_t {
  APP_DIFFERENTIAL_IDLE = 0,
  APP_DIFFERENTIAL_PAUSED = 1,           // a sample is current
  APP_DIFFERENTIAL_PAUSED_FINISHED = 2,  // all samples were finished
  APP_DIFFERENTIAL_RUNNING = 3,          // the current sample's state says what to do
  APP_DIFFERENTIAL_FINISHED = 5,         // results to be reviewed, published or the series stopped
  APP_DIFFERENTIAL_PROCEDURE = 7,        // a zero or tare outside a running sample
};

enum APP_DifferentialWeighingSampleState_E : int32_t {
  APP_DIFF_SAMPLE_NOT_STARTED = 0,
  APP_DIFF_SAMPLE_PROMPT = 1,
  APP_DIFF_SAMPLE_PLACE_CONTAINER = 2,
  APP_DIFF_SAMPLE_CONTAINER_ON = 3,
  APP_DIFF_SAMPLE_TARING = 4,
  APP_DIFF_SAMPLE_TARE_STORED = 5,
  APP_DIFF_SAMPLE_PLACE = 6,
  APP_DIFF_SAMPLE_ON = 7,
  APP_DIFF_SAMPLE_CAPTURE_INITIAL = 8,
  APP_DIFF_SAMPLE_INITIAL_CAPTURED = 9,
  APP_DIFF_SAMPLE_REMOVE = 10,
  APP_DIFF_SAMPLE_SPILL_REMOVE = 11,
  APP_DIFF_SAMPLE_SPILL_RUNNING = 12,
  APP_DIFF_SAMPLE_SPILL_DONE = 13,
  APP_DIFF_SAMPLE_PLACE_TREATED_1 = 14,   // rounds 2 and 3: 19 and 24
  APP_DIFF_SAMPLE_TREATED_ON_1 = 15,      // 20, 25
  APP_DIFF_SAMPLE_CAPTURE_FINAL_1 = 16,   // 21, 26
  APP_DIFF_SAMPLE_FINAL_CAPTURED_1 = 17,  // 22, 27
  APP_DIFF_SAMPLE_REMOVE_1 = 18,          // 23, 28
  APP_DIFF_SAMPLE_PLACE_TREATED_2 = 19,
  APP_DIFF_SAMPLE_TREATED_ON_2 = 20,
  APP_DIFF_SAMPLE_CAPTURE_FINAL_2 = 21,
  APP_DIFF_SAMPLE_FINAL_CAPTURED_2 = 22,
  APP_DIFF_SAMPLE_REMOVE_2 = 23,
  APP_DIFF_SAMPLE_PLACE_TREATED_3 = 24,
  APP_DIFF_SAMPLE_TREATED_ON_3 = 25,
  APP_DIFF_SAMPLE_CAPTURE_FINAL_3 = 26,
  APP_DIFF_SAMPLE_FINAL_CAPTURED_3 = 27,
  APP_DIFF_SAMPLE_REMOVE_3 = 28,
  APP_DIFF_SAMPLE_CHECK_RESULT = 29,
  APP_DIFF_SAMPLE_FINISHED = 30,
  APP_DIFF_SAMPLE_PROCEDURE = 31,
  APP_DIFF_SAMPLE_EXCLUDED = 32,
};

class APP_DifferentialWeighingAppl_C : public APP_UserApplBase_C, public PlatformCore::SYS_TimerObserver_I {
 public:
  APP_DifferentialWeighingAppl_C();
  ~APP_DifferentialWeighingAppl_C() override;

  // Slots of the base, in its order.
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  bool IsProcessing() override;
  bool IsPaused() override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  bool canEditSampleIDInContextualSetting() override;
  bool canEditTaskIDInContextualSetting() override;
  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_DIFFERENTIAL_WEIGHING; }
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  // Counts, state, current sample and a copy of the list, valid until the next call.
  bool getApplicationResult(BALApplicationResult& result) override;
  // The same record with the list of the samples not finished
  // (APP_DifferentialUncompleted_ST entries), valid until the next call.
  bool getUncompleteResult(BALApplicationResult& result);
  // The current sample, whole at the start of the record (zeroes without one).
  bool getSingleSampleResult(BALSingleSampleResult& result) override;
  // lower and upper hold 30 bytes each; returns the statistic switch.
  bool getStatisticMinMaxValue(char* lower, char* upper) override;
  void PrintResults() override;
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;
  void setIdentificationsInfo(APP_AppIdentificationsData_ST& data) override;
  bool startByIndex(uint16_t number, bool navigate) override;
  // Replaces the identifications of a sample that is not finished.
  bool setIdsInfoByIndex(const APP_AppIdentificationsData_ST& data, uint16_t number);
  uint16_t getAddBackWeighingsSampleCount() override;
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 SYS_BalanceProcedureState_E status) override;
  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void ActiveWeighingOption() override;
  void ExecuteAutomaticZero(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) override;
  // The spill-correction timer (scheduler thread).
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  void Release() override;

  // Adding samples and back-weighings, resetting and searching samples: the work
  // screen's calls, on its thread.
  // total: the new number of samples, count + 1 to 200; 0 goes on without adding.
  bool addSamples(uint8_t total) override;
  bool addBackWeighings(uint16_t number) override;
  bool resetSamples(std::list<uint16_t> numbers) override;
  // page 1 searches the list of the last uncompleted result, pages 0 and 2 all samples
  // (a copy held by the result).
  bool getSearchResult(int32_t page, bool searchIds, const std::string& key, BALSearchResult& result);

  APP_DifferentialWeighingState_E GetState();
  APP_DifferentialStateData_ST GetStateData();
  // A copy of the series as it stands.
  std::vector<ADP_DifferentialWeighingSample_ST> GetSamples();
  // A copy of the current sample, zeroed without one.
  ADP_DifferentialWeighingSample_ST GetCurrentSample();
  uint16_t GetStatisticCount();
  bool IsSpillTimerRunning();
  const PlatformCore::SYS_Timer_C* SpillTimer();

 protected:
  // The module's immediate zero after a spill correction: 0 when done.
  virtual int ZeroImmediately();

 private:
  using Weight = Utilities::WP_WEIGHT_tWeight;
  using SampleState = APP_DifferentialWeighingSampleState_E;

  // Settings (user data 61112).
  uint16_t SamplesSetting() const;
  uint8_t BackWeighingsSetting() const;
  uint32_t Sequence() const;
  bool ContainerOn() const;
  bool SpillOn() const;
  APP_DifferentialDiffSettings_ST DiffSettings(const ADP_DifferentialFinal_ST& final,
                                               const ADP_BackWeighingStep_ST& initial);
  bool PublishResultsOn();

  // Weights, in grams; d is one display digit.
  double D() const;
  double DInAppUnit() const;
  double ContainerThreshold() const;
  bool IsZero(const Weight& weight) const;
  bool Changed(const Weight& weight) const;
  bool Removed(const Weight& weight) const;

  // The list.
  ADP_DifferentialWeighingSample_ST* Current();
  ADP_DifferentialWeighingSample_ST* Find(uint16_t number);
  bool AllInStates(int32_t low, int32_t high) const;
  void StoreSample(const ADP_DifferentialWeighingSample_ST& sample);
  bool WriteBackup(const char* function);
  bool WriteBackup(bool stored, const char* function);
  void RebuildList();
  // The records the list was built from, as they are now.
  void NoteListRecords();
  // At a start from idle: the records a page wrote whose change is not yet delivered (the
  // business thread stores them in turn) go to the change handler first.
  void HearUndeliveredChanges();
  void ClearData(bool keepStopEvent);
  void NewSample(ADP_DifferentialWeighingSample_ST& sample, uint16_t number);
  void SetPromptValues(const ADP_DifferentialWeighingSample_ST& sample);

  // The state record.
  void NotifierAppStateChanged();
  void RefreshTexts(const ADP_DifferentialWeighingSample_ST& sample);
  void SetState(APP_DifferentialWeighingState_E state);
  void Event(uint32_t event);

  // Running the handlers.
  void RunHandler(const Weight& weight);
  void WeightCallback(const Weight& weight);
  void HandleApplicationState(const Weight& weight);
  bool ConsumeEvent(uint32_t a, uint32_t b);

  // Series operations.
  void On_StopSample();
  bool On_PauseSample();
  void On_ResumeSample();
  void RestoreTare(const ADP_DifferentialWeighingSample_ST& sample);
  void setTare(const ADP_DifferentialWeighingSample_ST& sample);
  void ClearTare();

  // Statistic and results.
  int32_t getCalculateUnitDp() const;
  void AddSampleToStatistic(ADP_DifferentialWeighingSample_ST& sample, double difference, uint16_t range);
  void DeleteSampleFromStatistic(ADP_DifferentialWeighingSample_ST& sample);
  void FillResult(BALApplicationResult& result);
  void PrintOneSample(const ADP_DifferentialWeighingSample_ST& sample, const ADP_BackWeighingStep_ST& step);
  void PrepareNextSeriesIds();

  // The sample flow (APP_DifferentialWeighingFlow.cpp).
  void On_StartSample();
  void HandleSampleState(const Weight& weight);
  void HandleSampleBySample(const Weight& weight);
  // One pass of the sample table; true when the handler runs again at once.
  bool SampleStep(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight);
  void ChangeState(ADP_DifferentialWeighingSample_ST& sample, int32_t state, const Weight& weight, bool notify = true);
  bool getNextSample(uint16_t& number);
  void StartNextOrEnd(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight);
  void EndSeries(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight);
  void saveCurSampleData(const Weight& weight);
  void saveTareWeight(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight);
  bool saveInitialSample(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight);
  bool saveFinalSample(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight, uint8_t round);
  bool TakeStep(ADP_BackWeighingStep_ST& step, const ADP_DifferentialWeighingSample_ST& sample, const Weight& weight,
                const char* function);
  uint32_t getSingleResultState(const ADP_BackWeighingStep_ST& step);
  bool AdoptPresetTare(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight);
  bool StartWaiting();
  bool CanTake(const Weight& weight);
  // Initial weights first, the first weight after navigating, delete last value.
  void HandleInitialFirst(const Weight& weight);
  bool InitialFirstStep(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight);
  void HandleFree(const Weight& weight);
  bool AllInitialsTaken() const;
  bool AllFinishedRound(uint8_t round) const;
  void StartNextSample();
  bool SetNotifyState(uint32_t state);
  bool On_DeleteLastValue();
  void ClearSampleTare(ADP_DifferentialWeighingSample_ST& sample);
  void ClearSampleInitialWeight(ADP_DifferentialWeighingSample_ST& sample);
  void ClearSampleFinalWeight(ADP_DifferentialWeighingSample_ST& sample, uint8_t round);
  // Spill correction.
  bool SpillStep(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight);
  void StartSpillTimer(const ADP_DifferentialWeighingSample_ST& sample);
  void StopSpillTimer();
  void ReturnSpillTimer();

  APP_DifferentialWeighingState_E m_appState{APP_DIFFERENTIAL_IDLE};
  APP_DifferentialWeighingState_E m_savedAppState{APP_DIFFERENTIAL_IDLE};
  int32_t m_savedSampleState{0};
  std::vector<ADP_DifferentialWeighingSample_ST> m_samples;  // in number order, at most 200
  std::vector<uint8_t> m_listSettings;                       // the records it was built from
  std::vector<uint8_t> m_listIdentifications;
  size_t m_cursor{0};                                        // m_samples.size(): no current sample
  uint16_t m_currentNumber{1};
  uint16_t m_previousNumber{0};
  APP_DifferentialStateData_ST m_appStateInfo{};
  UTL_SampleResult_C m_resultStatistic;
  uint32_t m_notification{ADP_DIFFERENTIAL_NOTIFY_NONE};
  Utilities::SYS_Clock_ST m_seriesTimes[3]{};
  uint32_t m_lastEvent{0};
  int m_handlerDepth{0};  // the weight-processing flag: weights are handled at depth 0 only
  bool m_navigated{false};
  bool m_settingPresetTare{false};
  bool m_presetTareAtStart{false};  // the sample started while a preset tare was being set
  double m_reference{0};            // gross of the last handled weight, grams
  uint32_t m_waitValue{0};          // 0 no wait, 1 waiting, 2 the operator goes on
  std::vector<APP_DifferentialUncompleted_ST> m_uncompleted;
  std::vector<APP_DifferentialUncompleted_ST> m_searchUncompleted;
  PlatformCore::SYS_Timer_C* m_spillTimer{nullptr};  // borrowed from the timer pool until Release
  uint16_t m_spillSample{0};                         // the sample that started it, 0 none
  bool m_released{false};
};

}  // namespace BalanceBusiness
