/*
 * Fixes the byte images of five results, two from adjustments and three from routine tests, and
 * the offsets at which a result starts inside a history record. Each struct is plain data followed
 * by a static_assert that stops the build when its size or a listed offset moves. The test-weight
 * and test-point records are embedded by value, so a change of their size shifts every field
 * behind them here. All but the internal adjustment, which uses the built-in weight, carry their
 * own test-weight entries, so a stored result can be read without the current settings.
 */
#pragma once
// The adjustment and routine-test results as the histories store them, byte for byte
// (little endian). The gaps are spelled out so that the layout is the stored one.

#include <cstddef>
#include <cstdint>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "system/SYS_Clock.h"

namespace BalanceBusiness {

// Equals the ten entries of the test-weight list, whose index runs from 0 to 9. Ten entries of
// 1360 bytes take 13600 bytes in each of four records, so another count changes their stored size.
constexpr size_t kStoredTestWeights = 10;

// The plain fields have no default values: initialise a record with braces before filling it, or
// unset fields and reserved bytes hold indeterminate content.
struct ADP_InternalAdjustmentResult_ST {
  int32_t result;           // APP_AdjustmentResult_E
  uint8_t balanceAdjusted;  // the deviation is valid
  uint8_t reserved5[3];
  uint32_t startMode;  // APP_StartMode_E
  char userName[89];
  uint8_t baseFlag;  // copied from the application base at the start
  uint8_t levelOk;
  uint8_t reserved103;
  double cellTemperature;
  Utilities::SYS_Clock_ST dateTime;
  double referenceWeight;  // the built-in weight
  // Each switch sits directly before its text here, while the settings record keeps both switches
  // together ahead of both texts. The limits therefore have to be copied field by field; the
  // 16-byte texts have the same length in both.
  uint8_t warningLimitOn;
  char warningLimit[16];
  uint8_t controlLimitOn;
  char controlLimit[16];
  char correction[31];
  uint8_t adjustmentDone;
  // The correction ends at 193 and the flag takes that byte, so two bytes bring the 32-bit result
  // to 196.
  uint8_t reserved194[2];
  int32_t adjustmentResult;
  uint8_t asFoundDone;
  char asFoundDeviation[31];
  int32_t asFoundResult;
  uint8_t asLeftDone;
  char asLeftDeviation[31];
  int32_t asLeftResult;
  uint8_t asFoundOn;
  uint8_t asLeftOn;
  uint8_t failureHandling;
  uint8_t cancelled;
  // A value of 15 means 1.5 percent.
  uint16_t creationLimit;  // the module's, in tenths of a percent
  // The fields end at 278 and alignment alone would round the size up to 280; the array is needed
  // to reach the stored 288.
  uint8_t reserved278[10];
};
static_assert(sizeof(ADP_InternalAdjustmentResult_ST) == 288 &&
              offsetof(ADP_InternalAdjustmentResult_ST, startMode) == 8 &&
              offsetof(ADP_InternalAdjustmentResult_ST, levelOk) == 102 &&
              offsetof(ADP_InternalAdjustmentResult_ST, cellTemperature) == 104 &&
              offsetof(ADP_InternalAdjustmentResult_ST, dateTime) == 112 &&
              offsetof(ADP_InternalAdjustmentResult_ST, warningLimitOn) == 128 &&
              offsetof(ADP_InternalAdjustmentResult_ST, controlLimitOn) == 145 &&
              offsetof(ADP_InternalAdjustmentResult_ST, correction) == 162 &&
              offsetof(ADP_InternalAdjustmentResult_ST, asFoundDone) == 200 &&
              offsetof(ADP_InternalAdjustmentResult_ST, asFoundResult) == 232 &&
              offsetof(ADP_InternalAdjustmentResult_ST, asLeftDone) == 236 &&
              offsetof(ADP_InternalAdjustmentResult_ST, asLeftResult) == 268 &&
              offsetof(ADP_InternalAdjustmentResult_ST, asFoundOn) == 272 &&
              offsetof(ADP_InternalAdjustmentResult_ST, referenceWeight) == 120 &&
              offsetof(ADP_InternalAdjustmentResult_ST, adjustmentDone) == 193 &&
              offsetof(ADP_InternalAdjustmentResult_ST, adjustmentResult) == 196 &&
              offsetof(ADP_InternalAdjustmentResult_ST, failureHandling) == 274 &&
              offsetof(ADP_InternalAdjustmentResult_ST, creationLimit) == 276);

struct ADP_ExternalAdjustmentResult_ST {
  int32_t result;
  uint8_t balanceAdjusted;
  // Covers the place of the internal result's start mode as well, so the fields from userName to
  // dateTime keep the offsets they have there. After dateTime the two layouts differ.
  uint8_t reserved5[7];
  char userName[89];
  uint8_t reserved101;
  uint8_t levelOk;
  uint8_t reserved103;
  double cellTemperature;
  Utilities::SYS_Clock_ST dateTime;
  char correction[31];
  uint8_t reserved151;
  CFG_Test_Weight_ST testWeight;
  // Not an alignment gap: testWeight ends at 152 + 1360 = 1512, where the list could start
  // directly, but the stored list starts at 1536.
  uint8_t reserved1512[24];
  CFG_Test_Weight_ST testWeights[kStoredTestWeights];
  uint8_t reserved15136[8];
};
static_assert(sizeof(ADP_ExternalAdjustmentResult_ST) == 15144 &&
              offsetof(ADP_ExternalAdjustmentResult_ST, userName) == 12 &&
              offsetof(ADP_ExternalAdjustmentResult_ST, correction) == 120 &&
              offsetof(ADP_ExternalAdjustmentResult_ST, testWeight) == 152 &&
              offsetof(ADP_ExternalAdjustmentResult_ST, testWeights) == 1536);

struct ADP_SensitivityTestResult_ST {
  int32_t result;      // APP_RoutineTestResult_E
  uint32_t startKind;  // 1 manual, 2 scheduled
  char userName[89];
  uint8_t levelRestriction;
  uint8_t levelOk;
  uint8_t reserved99[5];
  double temperature;
  Utilities::SYS_Clock_ST start;
  Utilities::SYS_Clock_ST end;
  ADP_TestPoint_Result_ST testPoint1;
  // Check this before reading testPoint2. Its 240 bytes are present even when it is unused, so
  // testWeights stays at 376 + 240 = 616.
  uint8_t testPoint2InUse;
  uint8_t reserved369[7];
  ADP_TestPoint_Result_ST testPoint2;
  CFG_Test_Weight_ST testWeights[kStoredTestWeights];
};
static_assert(sizeof(ADP_SensitivityTestResult_ST) == 14216 && offsetof(ADP_SensitivityTestResult_ST, startKind) == 4 &&
              offsetof(ADP_SensitivityTestResult_ST, userName) == 8 &&
              offsetof(ADP_SensitivityTestResult_ST, levelRestriction) == 97 &&
              offsetof(ADP_SensitivityTestResult_ST, levelOk) == 98 &&
              offsetof(ADP_SensitivityTestResult_ST, temperature) == 104 &&
              offsetof(ADP_SensitivityTestResult_ST, testPoint1) == 128 &&
              offsetof(ADP_SensitivityTestResult_ST, testPoint2InUse) == 368 &&
              offsetof(ADP_SensitivityTestResult_ST, testPoint2) == 376 &&
              offsetof(ADP_SensitivityTestResult_ST, testWeights) == 616);

// The standard deviation stands before startKind, so the common fields lie 20 bytes later than in
// the other two routine tests: startKind is at 24 instead of 4. Code shared by the tests must go
// through the members, not through fixed offsets.
struct ADP_RepeatabilityTestResult_ST {
  static constexpr uint8_t kMeasurements = 20;
  int32_t result;
  char standardDeviation[20];
  uint32_t startKind;  // 1 manual, 2 scheduled, 3 host command
  char userName[89];
  uint8_t levelRestriction;
  uint8_t levelOk;
  uint8_t reserved119;
  double temperature;
  Utilities::SYS_Clock_ST start;
  Utilities::SYS_Clock_ST end;
  CFG_TestPoint_Param_ST param;
  // The array behind it has its full length whatever the count, which must not exceed
  // kMeasurements: 216 + 20 * 240 = 5016 is where testWeights begins.
  uint8_t measurementCount;
  uint8_t reserved209[7];
  ADP_TestPoint_Result_ST measurements[kMeasurements];
  CFG_Test_Weight_ST testWeights[kStoredTestWeights];
};
static_assert(sizeof(ADP_RepeatabilityTestResult_ST) == 18616 &&
              offsetof(ADP_RepeatabilityTestResult_ST, standardDeviation) == 4 &&
              offsetof(ADP_RepeatabilityTestResult_ST, startKind) == 24 &&
              offsetof(ADP_RepeatabilityTestResult_ST, userName) == 28 &&
              offsetof(ADP_RepeatabilityTestResult_ST, levelRestriction) == 117 &&
              offsetof(ADP_RepeatabilityTestResult_ST, levelOk) == 118 &&
              offsetof(ADP_RepeatabilityTestResult_ST, start) == 128 &&
              offsetof(ADP_RepeatabilityTestResult_ST, param) == 144 &&
              offsetof(ADP_RepeatabilityTestResult_ST, measurementCount) == 208 &&
              offsetof(ADP_RepeatabilityTestResult_ST, measurements) == 216 &&
              offsetof(ADP_RepeatabilityTestResult_ST, testWeights) == 5016);

struct ADP_EccentricityTestResult_ST {
  // Being static, the constant takes no space in the record; raising it would move testWeights by
  // 240 bytes for each added position.
  static constexpr uint8_t kPositions = 5;
  int32_t result;
  uint32_t startKind;
  char userName[89];
  uint8_t levelRestriction;
  uint8_t levelOk;
  uint8_t reserved99[5];
  double temperature;
  Utilities::SYS_Clock_ST start;
  Utilities::SYS_Clock_ST end;
  CFG_TestPoint_Param_ST param;
  uint8_t positionCount;
  uint8_t reserved193[7];
  ADP_TestPoint_Result_ST positions[kPositions];
  CFG_Test_Weight_ST testWeights[kStoredTestWeights];
};
static_assert(sizeof(ADP_EccentricityTestResult_ST) == 15000 &&
              offsetof(ADP_EccentricityTestResult_ST, startKind) == 4 &&
              offsetof(ADP_EccentricityTestResult_ST, levelRestriction) == 97 &&
              offsetof(ADP_EccentricityTestResult_ST, temperature) == 104 &&
              offsetof(ADP_EccentricityTestResult_ST, start) == 112 &&
              offsetof(ADP_EccentricityTestResult_ST, param) == 128 &&
              offsetof(ADP_EccentricityTestResult_ST, positionCount) == 192 &&
              offsetof(ADP_EccentricityTestResult_ST, positions) == 200 &&
              offsetof(ADP_EccentricityTestResult_ST, testWeights) == 1400);

// Where the stored result begins in a history record.
constexpr size_t kAdjustmentHistoryResult = 120;
// Lies four bytes before the adjustment result.
constexpr size_t kAdjustmentHistoryMethod = 116;
// Member offsets are added to this: levelOk of a sensitivity test, at 98, is byte 234 of the
// history record. Adjustment records start their result at 120, so the two bases are not
// interchangeable.
constexpr size_t kRoutineTestHistoryResult = 136;

}  // namespace BalanceBusiness
