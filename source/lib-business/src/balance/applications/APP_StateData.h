#pragma once
// The state records the running application hands to the user interface, and the
// numbers the notifications carry. The applications are not built yet: each record
// holds what the user interface already reads of it (its state word first); the
// applications' own fields join them when the applications are built. The user
// interface copies every record whole.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <type_traits>

#include "balance/applications/ADP_TestPointRecords.h"    // CFG_TestPoint_Param_ST
#include "balance/applications/APP_ApplicationRecords.h"  // APP_AppIdentificationsData_ST
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "system/SYS_Clock.h"

namespace BalanceBusiness {

// Why commands or the service tool are blocked; the user interface tells 2, 3 and 5.
enum SYS_BlockReason_E : uint32_t {};

// How a balance procedure ended, as the procedures report it.
enum SYS_ProcedureEvent_E : uint32_t {};

// The states of the weighing applications, as the user interface shows them.
enum APP_ApplicationState_E : uint32_t {
  APP_ApplicationState_E_Ready = 0,
  APP_ApplicationState_E_TargetCapture = 1,
  APP_ApplicationState_E_WaitStable = 2,
  APP_ApplicationState_E_SingleSampling = 3,
  APP_ApplicationState_E_SinglePublishing = 4,
  APP_ApplicationState_E_SeriesReady = 6,
  APP_ApplicationState_E_SeriesSampling = 7,
  APP_ApplicationState_E_OutOfRange = 8,
  APP_ApplicationState_E_Paused = 9,
  APP_ApplicationState_E_Prompt = 10,
  APP_ApplicationState_E_AutoWaitLoad = 11,
  APP_ApplicationState_E_AutoWaitUnload = 12,
  APP_ApplicationState_E_ContinuousWait = 13,
  APP_ApplicationState_E_ContinuousPublishing = 14,
  APP_ApplicationState_E_BalanceProcedure = 15,
  APP_ApplicationState_E_SeriesFull = 16,
};

struct APP_ApplicationStateData_ST {
  uint32_t state{0};
  uint16_t sampleCount{0};
  APP_AppIdentificationsData_ST nextIds{};
};
struct APP_TotalingStateData_ST {
  uint32_t state{0};
  uint16_t sampleCount{0};
  double total{0};  // in the active unit
  APP_AppIdentificationsData_ST nextIds{};
  char totalText[31]{};
};
// Back weighing's state record for the work screen (3732 bytes).
struct APP_BackWeighingStateData_ST {
  uint32_t state{0};
  uint16_t sampleCount{0};
  uint32_t substate{0};  // the state saved during a pause
  APP_AppIdentificationsData_ST nextIds{};
  uint8_t tared{0};
  uint8_t presetTare{0};
  char differenceText[31]{};
  char initialStr[31]{};
  char finalStr[31]{};
  uint8_t reserved3731{0};
};
static_assert(sizeof(APP_BackWeighingStateData_ST) == 3732 &&
              offsetof(APP_BackWeighingStateData_ST, sampleCount) == 4 &&
              offsetof(APP_BackWeighingStateData_ST, substate) == 8 &&
              offsetof(APP_BackWeighingStateData_ST, nextIds) == 12 &&
              offsetof(APP_BackWeighingStateData_ST, tared) == 3636 &&
              offsetof(APP_BackWeighingStateData_ST, differenceText) == 3638 &&
              offsetof(APP_BackWeighingStateData_ST, initialStr) == 3669 &&
              offsetof(APP_BackWeighingStateData_ST, finalStr) == 3700);
// Dynamic weighing's state record for the work screen.
struct APP_DynamicStateData_ST {
  uint32_t state{0};
  char mainText[15]{};  // the result in the application unit, in the result state only
  char infoText[15]{};  // the result in the info unit, in the result state only
  double tare{0};       // grams
  uint16_t countdown{0};
  uint8_t samplePlaced{0};  // 0 with sample tare off
  uint16_t sampleCount{0};
  APP_AppIdentificationsData_ST ids{};  // of the result shown, else of the next sample
  uint32_t resumeState{0};
};
// Density's state record for the work screen (3632 bytes).
struct APP_DensityStateData_ST {
  uint32_t state{0};
  uint16_t sampleCount{0};
  APP_AppIdentificationsData_ST ids{};
};
static_assert(sizeof(APP_DensityStateData_ST) == 3632 && offsetof(APP_DensityStateData_ST, ids) == 6);
// Formulation's state record for the work screen (3696 bytes).
struct APP_FormulationStateData_ST {
  uint32_t state{0};
  uint32_t sampleCount{0};  // components
  APP_AppIdentificationsData_ST ids{};
  char netTotalText[31]{};
  char fillUpText[31]{};  // the material added since the last entry
  // The fill-up lies below the smallest net weight (in the padding the record had).
  uint8_t fillUpBelowSmallestNet{0};
};
static_assert(sizeof(APP_FormulationStateData_ST) == 3696 &&
              offsetof(APP_FormulationStateData_ST, fillUpBelowSmallestNet) == 3694);
// Differential weighing's state record for the work screen (3740 bytes), rebuilt from
// the current sample for every send.
struct APP_DifferentialStateData_ST {
  uint32_t state{0};
  int32_t sampleState{0};
  uint16_t sampleNumber{1};
  uint8_t round{0};
  uint8_t containerTare{0};
  uint8_t presetTare{0};
  char initialStr[31]{};
  uint8_t backWeighings{0};
  uint8_t differenceRound{0};  // the round whose difference is shown, 0 for none
  char diffStr[31]{};
  char finalStr[31]{};
  APP_AppIdentificationsData_ST ids{};
  uint8_t stepCompleted{0};
  int32_t spillCorrection{2};
};
static_assert(sizeof(APP_DifferentialStateData_ST) == 3740 &&
              offsetof(APP_DifferentialStateData_ST, sampleState) == 4 &&
              offsetof(APP_DifferentialStateData_ST, sampleNumber) == 8 &&
              offsetof(APP_DifferentialStateData_ST, round) == 10 &&
              offsetof(APP_DifferentialStateData_ST, containerTare) == 11 &&
              offsetof(APP_DifferentialStateData_ST, presetTare) == 12 &&
              offsetof(APP_DifferentialStateData_ST, initialStr) == 13 &&
              offsetof(APP_DifferentialStateData_ST, backWeighings) == 44 &&
              offsetof(APP_DifferentialStateData_ST, differenceRound) == 45 &&
              offsetof(APP_DifferentialStateData_ST, diffStr) == 46 &&
              offsetof(APP_DifferentialStateData_ST, finalStr) == 77 &&
              offsetof(APP_DifferentialStateData_ST, ids) == 108 &&
              offsetof(APP_DifferentialStateData_ST, stepCompleted) == 3732 &&
              offsetof(APP_DifferentialStateData_ST, spillCorrection) == 3736);
// A routine test's state record for its screen (176 bytes).
struct APP_RoutineTestStateData_ST {
  uint32_t state{0};
  uint8_t point{0};   // the current test point, repetition or position
  uint8_t points{0};  // repetitions or positions
  char weightText[16]{};
  char unitText[16]{};
  uint8_t reserved38[2]{};
  CFG_TestPoint_Param_ST point1{};
  uint8_t twoPoints{0};
  uint8_t reserved105[3]{};
  CFG_TestPoint_Param_ST point2{};
  uint8_t tareContainer{0};
  uint8_t reserved173[3]{};
};
static_assert(sizeof(APP_RoutineTestStateData_ST) == 176 && offsetof(APP_RoutineTestStateData_ST, point) == 4 &&
              offsetof(APP_RoutineTestStateData_ST, weightText) == 6 &&
              offsetof(APP_RoutineTestStateData_ST, unitText) == 22 &&
              offsetof(APP_RoutineTestStateData_ST, point1) == 40 &&
              offsetof(APP_RoutineTestStateData_ST, twoPoints) == 104 &&
              offsetof(APP_RoutineTestStateData_ST, point2) == 108 &&
              offsetof(APP_RoutineTestStateData_ST, tareContainer) == 172);
struct APP_AdjustmentStateData_ST {
  uint32_t state{0};
  uint32_t testType{0};  // 1 as-found test, 2 adjustment, 3 as-left test
  uint32_t valid{0};
};
struct ADP_ApplicationSamples_ST;

// A series result as the user interface reads it. samples (and sampleList, where an
// application hands out its own kind of sample record) point into a copy of the series
// that the record keeps alive through held, never into the application's live list:
// the reader may hold the record as long as it likes, and a series changed meanwhile
// only shows on the next read.
struct BALApplicationResult {
  uint16_t sampleCount{0};
  const ADP_ApplicationSamples_ST* samples{nullptr};
  std::shared_ptr<const void> held;
  uint16_t statisticsPresent{0};
  uint16_t statisticsCount{0};
  char mean[31]{};
  char sum[31]{};
  char minimum[31]{};
  char maximum[31]{};
  char range[31]{};
  char deviation[31]{};
  char relativeDeviation[31]{};
  Utilities::SYS_Clock_ST taskTimes[3]{};
  // Differential weighing: the finished samples (the uncompleted result: those not
  // finished), the application state, the current sample and a copy of the list, kept
  // alive through held as samples is (the uncompleted list: valid until the next call of
  // the same kind).
  uint16_t finishedCount{0};
  uint32_t applicationState{0};
  uint16_t currentSample{0};
  const void* sampleList{nullptr};
  // Formulation: the tare entries after the sampleCount components (its list holds
  // both in weighing order) and the tare and gross totals; the net total is in sum.
  uint16_t tareCount{0};
  char tareTotal[31]{};
  char grossTotal[31]{};
};

// The sample under measurement, copied whole in the layout of the running application's
// own sample record (density, back weighing, differential weighing): read it as that
// record. An application without one leaves it as it was given.
struct alignas(ADP_DensitySamples_ST) alignas(ADP_BackWeighingSamples_ST) alignas(ADP_DifferentialWeighingSample_ST)
    BALSingleSampleResult {
  unsigned char bytes[std::max({sizeof(ADP_DensitySamples_ST), sizeof(ADP_BackWeighingSamples_ST),
                                sizeof(ADP_DifferentialWeighingSample_ST)})]{};
};
static_assert(sizeof(ADP_DensitySamples_ST) <= sizeof(BALSingleSampleResult) &&
              sizeof(ADP_BackWeighingSamples_ST) <= sizeof(BALSingleSampleResult) &&
              sizeof(ADP_DifferentialWeighingSample_ST) <= sizeof(BALSingleSampleResult));
static_assert(std::is_trivially_copyable_v<ADP_DensitySamples_ST> &&
              std::is_trivially_copyable_v<ADP_BackWeighingSamples_ST> &&
              std::is_trivially_copyable_v<ADP_DifferentialWeighingSample_ST>);

// A search in differential weighing's samples: the matches, by number and by sample ID
// (a sample found both ways counts in both and once in the total), the application state
// at the search, and the list of the samples found (full sample records, or entries of
// the list of samples not finished). The list is a copy that the record keeps alive
// through held, so a reader may keep it across later searches.
struct BALSearchResult {
  uint16_t total{0};
  uint16_t byNumber{0};
  uint16_t byId{0};
  uint32_t count{0};
  const void* list{nullptr};
  uint32_t applicationState{0};
  std::shared_ptr<const void> held;
};

// An adjustment result as the user interface reads it: a copy of the internal or
// external adjustment's stored result. The texts keep their stored widths and are not
// terminated when full: read them bounded by their fields.
struct BALAdjustmentResult {
  // 0 passed, 1 passed with a warning, 2 error, 3 to 5 cancelled, 6 out of level,
  // 7 procedure failure.
  uint32_t result{0};
  bool balanceAdjusted{false};
  uint32_t startMode{0};  // internal adjustment only
  char userName[89]{};    // Latin-1
  bool levelSensorPresent{false};
  bool levelOk{false};
  double cellTemperature{0};  // degrees Celsius
  Utilities::SYS_Clock_ST adjustmentStart{};
  char correction[31]{};
  // The external adjustment's test weight: a single one, or a combination of entries of
  // the test-weight list (bit i of the mask: entry i).
  bool singleTestWeight{false};
  char testWeightId[89]{};
  char weightSetId[89]{};
  char nominalWeight[17]{};
  uint32_t nominalUnit{0};
  int32_t weightClass{0};
  char actualWeight[16]{};  // empty when the weight has no actual value
  uint32_t actualUnit{0};
  Utilities::SYS_Date_ST nextCalibration{};
  bool nextCalibrationOn{false};  // the weight has a next calibration date
  char combinedNominalWeight[19]{};
  uint32_t combinedUnit{0};
  char combinedActualWeight[16]{};
  int32_t combinedMinimumWeightClass{0};
  uint16_t combinedWeightMask{0};
  // The internal adjustment's limits and tests.
  bool warningLimitOn{false};
  char warningLimit[16]{};
  bool controlLimitOn{false};
  char controlLimit[16]{};
  bool asFoundPerformed{false};
  char asFoundDeviation[31]{};
  int32_t asFoundResult{0};
  bool asLeftPerformed{false};
  char asLeftDeviation[31]{};
  int32_t asLeftResult{0};
  bool blockBalanceOnFailure{false};
};

// The last routine test's result as the user interface reads it: the current test's
// record copied whole, in the layout of that test (ADP_SensitivityTestResult_ST,
// ADP_RepeatabilityTestResult_ST or ADP_EccentricityTestResult_ST); zero bytes when no
// routine test is current. The layouts' texts and counts are as the test stored them:
// read texts bounded by their fields and counts bounded by their arrays.
struct BALRoutineTestResult {
  static constexpr size_t kSize = 18616;
  alignas(8) uint8_t bytes[kSize]{};

  template <typename Layout>
  Layout As() const {
    static_assert(sizeof(Layout) <= kSize && std::is_trivially_copyable_v<Layout>);
    Layout layout;
    std::memcpy(&layout, bytes, sizeof layout);
    return layout;
  }
  template <typename Layout>
  void Set(const Layout& layout) {
    static_assert(sizeof(Layout) <= kSize && std::is_trivially_copyable_v<Layout>);
    std::memset(bytes, 0, kSize);
    std::memcpy(bytes, &layout, sizeof layout);
  }
};

// Set when that value must be asked for: sample identification, tasks 1 to 3.
struct APP_AppSampleIdNeedPrompt_ST {
  uint8_t sample{0};
  uint8_t task[3]{};
};
static_assert(sizeof(APP_AppSampleIdNeedPrompt_ST) == 4);

// A service test asked for by a host command. The command name has 8 bytes and no
// terminator when it fills them: read it with its length bounded. Status: 0 retry
// announced, 1 requested, 2 ended by the screen, 3 running, 4 passed, 5 failed, 6
// cancelled, 7 timed out.
struct ServiceTest_ST {
  char command[8]{};
  uint32_t channel{0};
  uint32_t state{0};
};
static_assert(sizeof(ServiceTest_ST) == 16);

}  // namespace BalanceBusiness
