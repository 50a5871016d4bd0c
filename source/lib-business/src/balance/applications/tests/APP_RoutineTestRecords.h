#pragma once
// The result record a routine test keeps (18616 bytes whatever the test), the layouts
// it holds, and the history record it is stored in.

#include <cstddef>
#include <cstdint>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/APP_StateData.h"
#include "balance/utils/UTL_HistoryRecords.h"

namespace BalanceBusiness {

union APP_RoutineTestResult_U {
  APP_RoutineTestResult_U() : bytes{} {}  // every record starts from zero bytes
  ADP_SensitivityTestResult_ST sensitivity;
  ADP_RepeatabilityTestResult_ST repeatability;
  ADP_EccentricityTestResult_ST eccentricity;
  uint8_t bytes[18616];
};
static_assert(sizeof(APP_RoutineTestResult_U) == 18616 &&
              sizeof(APP_RoutineTestResult_U) == BALRoutineTestResult::kSize &&
              sizeof(CFG_RoutineTestHistory_ST) == 18752);
static_assert(offsetof(CFG_RoutineTestHistory_ST, clock) == 4 && offsetof(CFG_RoutineTestHistory_ST, value1) == 16 &&
              offsetof(CFG_RoutineTestHistory_ST, result) == 24 &&
              offsetof(CFG_RoutineTestHistory_ST, userName) == 40 &&
              offsetof(CFG_RoutineTestHistory_ST, test) == kRoutineTestHistoryResult &&
              sizeof(CFG_RoutineTestHistory_ST::test) == sizeof(APP_RoutineTestResult_U));
// The history keeps the cell temperature where the first two result words are.
constexpr size_t kRoutineTestHistoryTemperature = offsetof(CFG_RoutineTestHistory_ST, value1);

}  // namespace BalanceBusiness
