#pragma once
// What the sensitivity, repeatability and eccentricity tests have in common: the test
// weights from the catalogue, the guided weighing steps with their states, start and
// cancel, the end with the retry record and blocking, the history record, the state
// record for the screen and the published result. Each test gives its points, its
// measurement and its verdict through the hooks below.
//
// Threads: weights on the weight thread, procedure ends on the procedure's thread,
// events and settings changes on the business message thread, a test weight falling
// due on the reminders' timer thread, a host start on the host command's thread. Every
// entry takes the application lock (the base's Entry); the reminder calls are made with
// it held, as the reminders expect (application lock first). What waits for another
// thread runs once the lock is released: storing the history (the store's observers
// may wait for this lock) and clearing the module's tare (a two-way call).

#include <cstdint>
#include <memory>
#include <string>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/applications/tests/APP_RoutineTestWeights.h"
#include "balance/system/command/SYS_KVELCommandObserver.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

// APP_RoutineTestRecords.h: kept out of this header, whose users may need the publish
// record union.
union APP_RoutineTestResult_U;
struct PUB_RoutineTestResultData_ST;

class APP_RoutineTestBase_C : public APP_UserApplBase_C,
                              public SYS_KVELCommandObserver_I,
                              public PlatformCore::SYS_TimerObserver_I {
 public:
  ~APP_RoutineTestBase_C() override;

  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  bool IsProcessing() override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  APP_ApplicationType_E GetApplicationType() const override { return m_kind.type; }
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  void On_TestWeightsDue(uint8_t index) override;
  // text holds 89 bytes.
  bool getDueTextWeightInfo(char* text, Utilities::SYS_Date_ST* date) override;
  void PrintResults() override;
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 SYS_BalanceProcedureState_E status) override;
  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void On_Resume() override { APP_UserApplBase_C::On_Resume(); }
  void On_Suspend() override { APP_UserApplBase_C::On_Suspend(); }
  void AppContextualDataUpdated() override;
  void ActiveWeighingOption() override;
  void On_Timer(const PlatformCore::SYS_Timer_C* /*timer*/) override {}
  virtual bool On_Cancel();
  virtual bool On_Finish() { return true; }

  bool On_Start();
  bool On_Retry() { return On_Start(); }
  bool On_Confirm();
  void HandleWeightState(const Utilities::WP_WEIGHT_tWeight& weight);
  // The index of the first due test weight (or member of a combined one), 10 for none.
  uint8_t checkTestWeighthasDue();
  void FinishTestProcess(APP_RoutineTestFinishReason_E reason);

  // Read-outs for the user interface and tests.
  uint32_t GetState();
  uint8_t GetCurrentPoint();
  APP_RoutineTestStateData_ST GetStateData();
  // The 18616 bytes of the result record.
  void CopyResult(uint8_t* bytes);

 protected:
  explicit APP_RoutineTestBase_C(APP_ApplicationType_E type);

  // --- the hooks of each test ---
  // The test's own part of loading, after the common part.
  virtual void LoadTest() = 0;
  // Clears what a run writes into the point results (the parameters and the tare
  // container flags stay, as loaded).
  virtual void ClearRun() = 0;
  // The test weights of the points in use at the start, from the catalogue copy the
  // start took: each valid, not due and usable; false refuses the start.
  virtual bool SetTestActualNominalWeight();
  // Repetitions or positions (the state record's point count); 0 for points.
  virtual uint8_t NumberOfPoints() const { return 0; }
  virtual ADP_TestPoint_Result_ST& ResultOf(uint8_t point) = 0;
  // Which test weight (0 or 1) a point uses.
  virtual uint8_t WeightSlot(uint8_t /*point*/) const { return 0; }
  // The measurement at the end of a successful wait for stability (state 9).
  virtual void Measure() = 0;
  // A zero that did not succeed (state 3).
  virtual void ZeroFailed() = 0;
  // The measured point was taken off (or confirmed in state 17): the next or the end.
  // gross: the weight that took it off, or the last stable one when confirmed.
  virtual void PointDone(bool confirmed, double gross) = 0;
  virtual void SetCurrentTestResult(APP_RoutineTestFinishReason_E reason) = 0;
  // A cancel now ends the test as failed (something has been measured).
  virtual bool CancelEndsTest() const = 0;
  // Every point that uses the test weight in this slot has been measured.
  virtual bool SlotMeasured(uint8_t slot) const = 0;
  // The test-specific fields of the published result.
  virtual void FillPublished(PUB_RoutineTestResultData_ST& record) = 0;
  // States 7, 8, 11 and 17 judge the gross weight, not the net one.
  virtual bool PlacesOnGross() const { return false; }
  // In state 17 the weight shows that the point was taken off (else a confirm does).
  virtual bool RemovalByWeight() { return CurrentWeight().single; }
  // What the weight in state 17 is compared with.
  virtual double MeasuredForRemoval() { return Current().measuredWeight; }
  // State 4: place and tare the container.
  virtual void WaitForContainer(const Utilities::WP_WEIGHT_tWeight& weight);
  // The end of the tare in state 6.
  virtual void TareFinished(SYS_BalanceProcedureState_E status);
  // A cancel before anything was measured, before the history is stored.
  virtual void CancelledBeforeMeasuring() {}
  // After the common cancel has set its end state.
  virtual void AfterCommonCancel() {}
  // After the end of the test.
  virtual void AfterFinish() {}
  // After a start was accepted (state 1 published).
  virtual void Started() {}
  // The start modes beyond the automatic ones.
  virtual void InitForMode(APP_StartMode_E mode);
  // Event 13 in state 0.
  virtual void StartEvent() { (void)On_Start(); }
  // Whether publishing is offered at all (the two setting-access questions); byte 4
  // of user data 60240 is checked apart.
  virtual bool PublishOffered();

  // --- what the tests use ---
  // The common fields of the three result records.
  struct CommonFields {
    int32_t* result;
    uint32_t* startKind;
    char* userName;  // 89 bytes
    uint8_t* levelRestriction;
    uint8_t* levelOk;
    double* temperature;
    Utilities::SYS_Clock_ST* start;
    Utilities::SYS_Clock_ST* end;
    CFG_Test_Weight_ST* testWeights;  // ten
  };
  template <typename Record>
  static CommonFields FieldsOf(Record& r) {
    return {&r.result,      &r.startKind, r.userName, &r.levelRestriction, &r.levelOk,
            &r.temperature, &r.start,     &r.end,     r.testWeights};
  }
  APP_RoutineTestResult_U& Result() { return *m_result; }
  const APP_RoutineTestResult_U& Result() const { return *m_result; }
  ADP_TestPoint_Result_ST& Current() { return ResultOf(m_point); }
  const APP_RoutineTestWeight_ST& CurrentWeight() const { return m_weights[WeightSlot(m_point)]; }
  const CFG_TestPoint_Param_ST& CurrentParam() const { return m_options.points[WeightSlot(m_point)]; }

  void SetState(uint32_t state);
  static void RaiseEvent(uint32_t event);
  void NotifierAppStateChanged();
  // The state record's weight text: zero in the current point's unit, or its nominal text.
  void ShowZero();
  void ShowNominal();
  // Starts zero, tare or the wait for stability; the state when it started.
  void StartZero();
  void StartTare();
  void StartWaiting();
  // The weight and unit texts of the state record for the current point.
  void ShowPoint();
  // Takes the last weight's net (or gross) in grams, rounded to the display resolution.
  static double NetGrams(const Utilities::WP_WEIGHT_tWeight& weight);
  static double GrossGrams(const Utilities::WP_WEIGHT_tWeight& weight);
  // "%s %s" or "- %s %s" of a difference in the point's unit with its range's
  // readability; empty (and a FAIL line) when longer than 19 characters.
  void FormatDeviation(double difference, uint32_t unit, char* text, size_t size, const char* function);
  // Judges a deviation: 0, 1 (beyond the warning limit) or 2 (beyond the control limit).
  static int32_t Judge(const APP_RoutineTestWeight_ST& weight, double deviation);
  // The measured point's common fields; a reading outside 0.7 to 1.3 of T: state 11.
  [[nodiscard]] bool OutOfRange(double grams);
  // Loads the test while it is idle: the common part, then LoadTest.
  void Reload();
  // Clears a point result but its parameters and tare container flag.
  static void ClearPoint(ADP_TestPoint_Result_ST& point);
  // Test weights in use: two for a sensitivity test with two points, else one.
  uint8_t UsedSlots() const { return m_options.twoPoints ? 2 : 1; }
  void doSetUserName();
  // Clears the module's tare once the lock is released.
  void ClearTareLater();
  APP_StartMode_E StartMode() const { return GetStartMode(); }
  void SetStartMode(APP_StartMode_E mode) { m_startMode.store(mode); }

  const APP_RoutineTestKind_ST& m_kind;
  // Under m_lock.
  std::unique_ptr<APP_RoutineTestResult_U> m_result;  // never null
  CommonFields m_common{};
  APP_RoutineTestStateData_ST m_stateData{};
  APP_RoutineTestOptions_ST m_options{};
  APP_RoutineTestWeight_ST m_weights[2]{};
  std::unique_ptr<uint8_t[]> m_entries;  // the two chosen catalogue entries, 1360 bytes each
  uint32_t m_state{APP_RoutineTestState_E_Ready};
  uint32_t m_lastNotified{0xFFFFFFFFu};
  uint8_t m_point{1};
  bool m_levelNormal{true};  // of the current point
  uint32_t m_countdown{0};   // weight updates to let pass in state 4
  uint8_t m_dueIndex{10};

 private:
  void Step(const Utilities::WP_WEIGHT_tWeight& weight);
  void AutomaticStart();
  void DueHandling(uint8_t index);
  void StoreHistory();
  void PublishIfWanted();
  void ProcedureEndStepsBack(Utilities::WP_STATE_tBalOperatingState type);
  void ReadEntry(uint8_t slot);
  static bool IsBusyState(uint32_t state);
};

}  // namespace BalanceBusiness
