#pragma once
// The published records that the printout blocks read, with their fields in the order
// and sizes of the publish record. Producers start from zero bytes; texts are
// zero-terminated UTF-8 in fixed fields, cut by the producer when they fill them.

#include <cstddef>
#include <cstdint>

#include "balance/applications/APP_ApplicationRecords.h"

namespace BalanceBusiness {

// Quality of a published sample.
struct PUB_QualityInfo_ST {
  int32_t resultState;     // 0 OK
  int32_t levelState;      // 2 levelled
  int32_t brevoltState;    // 1 OK, 2 not OK, other values not applicable
  int32_t toleranceState;  // 0 no target, 1 on target, 2 undefined, 3 in, 4 above, 5 below
};

// One series identification as published.
struct PUB_SeriesIdEntry_ST {
  uint8_t active;
  char label[101];
  char value[801];
};
struct PUB_SeriesIdInfo_ST {
  PUB_SeriesIdEntry_ST entries[3];
};
static_assert(sizeof(PUB_SeriesIdInfo_ST) == 2709);

struct PUB_SingleSample_ST {
  Utilities::WP_WEIGHT_tWeight weight;
  APP_AppIdentificationsData_ST ids;
  Utilities::SYS_Clock_ST clock;
  PUB_QualityInfo_ST quality;
  char differenceToTarget[15];
  char differenceUnit[15];
  PUB_SeriesIdInfo_ST seriesIds;
};

// Statistics of a series, formatted by the application as value, space and unit.
struct PUB_StatisticsResultData_ST {
  uint16_t count;
  char average[31];
  char sum[31];
  char minimum[31];
  char maximum[31];
  char range[31];
  char standardDeviation[31];
  char relativeStandardDeviation[31];
};

// A published series result: the copy of the series that the application handed over
// with the publication (null: none, the stored series stands in) and the series
// identifications.
struct PUB_ApplicationResultData_ST {
  uint16_t sampleCount;
  const ADP_ApplicationSamples_ST* samples;
  PUB_StatisticsResultData_ST statistics;
  PUB_SeriesIdInfo_ST seriesIds;
  // Differential weighing: the copy of its sample list handed over with the result.
  uint16_t differentialCount;
  const ADP_DifferentialWeighingSample_ST* differentialSamples;
};

// A published totaling result: the copy of the series handed over with it (null: the
// stored series stands in), the application's count and total, the series
// identifications.
struct PUB_TotalingResultData_ST {
  uint16_t sampleCount;
  const ADP_ApplicationSamples_ST* samples;
  double total;
  PUB_SeriesIdInfo_ST seriesIds;
  char totalText[31];
};

struct PUB_FormulationResultData_ST {
  uint16_t resultCount;
  uint16_t componentCount;
  const ADP_FormulationSamples_ST* components;
  double totalTare;
  PUB_SeriesIdInfo_ST seriesIds;
  char netTotal[15];
  char grossTotal[15];
  char tareTotal[15];
};

struct PUB_DensityResultData_ST {
  int32_t resultState;
  APP_AppIdentificationsData_ST ids;
  Utilities::SYS_Clock_ST clock;
  ADP_DensityStep_ST inAir;
  ADP_DensityStep_ST inLiquid;
  char volume[30];
  char density[30];
};

// One entry of the test-weight list (user data 60031, ten entries of 1360 bytes).
struct CFG_Test_Weight_ST {
  uint8_t isUsed;
  uint8_t reserved1;
  uint8_t isSingle;
  uint8_t reserved3;
  char weightName[89];
  char weightId[89];
  char setNumber[89];
  char nominal[17];
  uint32_t nominalUnit;
  int32_t weightClass;
  char actual[16];
  uint32_t actualUnit;
  Utilities::SYS_Date_ST calibrationDate;
  uint8_t calibrationDateOn;
  uint8_t reserved321[3];
  char combinedName[89];
  char combinedNominal[19];
  uint32_t combinedNominalUnit;
  char combinedActual[16];
  int32_t combinedWeightClass;
  uint16_t memberMask;
  char memberNames[3][90];
  uint8_t reserved728[632];
};
static_assert(sizeof(CFG_Test_Weight_ST) == 1360 && offsetof(CFG_Test_Weight_ST, weightName) == 4 &&
              offsetof(CFG_Test_Weight_ST, nominal) == 271 && offsetof(CFG_Test_Weight_ST, nominalUnit) == 288 &&
              offsetof(CFG_Test_Weight_ST, actual) == 296 && offsetof(CFG_Test_Weight_ST, calibrationDate) == 316 &&
              offsetof(CFG_Test_Weight_ST, calibrationDateOn) == 320 &&
              offsetof(CFG_Test_Weight_ST, combinedNominal) == 413 &&
              offsetof(CFG_Test_Weight_ST, combinedNominalUnit) == 432 &&
              offsetof(CFG_Test_Weight_ST, combinedWeightClass) == 452 &&
              offsetof(CFG_Test_Weight_ST, memberMask) == 456 && offsetof(CFG_Test_Weight_ST, memberNames) == 458);

// The settings of one routine-test point (64 bytes).
struct CFG_TestPoint_Param_ST {
  char nominal[16];
  uint32_t nominalUnit;
  int32_t weightClass;
  uint8_t testWeightIndex;
  uint8_t warningLimitOn;
  char warningLimit[16];
  char controlLimit[16];
  uint8_t reserved58[2];
  uint32_t limitUnit;  // 27 percent
};
static_assert(sizeof(CFG_TestPoint_Param_ST) == 64 && offsetof(CFG_TestPoint_Param_ST, testWeightIndex) == 24 &&
              offsetof(CFG_TestPoint_Param_ST, controlLimit) == 42 &&
              offsetof(CFG_TestPoint_Param_ST, limitUnit) == 60);

// The result of one test point, measurement or position of a routine test (240 bytes).
struct ADP_TestPoint_Result_ST {
  Utilities::WP_WEIGHT_tWeight weight;
  int32_t pointState;  // 0 OK, 1 outside the warning limits, 2 failed, 3 canceled
  CFG_TestPoint_Param_ST param;
  char deviation[27];
  double zeroValue;  // in the unit of the record's tare
  uint8_t tareUsed;
  uint8_t levelStateOk;
  uint8_t reserved[38];
};
static_assert(sizeof(ADP_TestPoint_Result_ST) == 240);

// An adjustment result.
struct PUB_AdjustmentResultData_ST {
  uint8_t levelStateOk;
  uint8_t balanceAdjusted;
  uint32_t trigger;  // 4 temperature, 5 time, 6 start-up, 7 levelling, others manual
  char userId[89];
  int32_t adjustmentState;  // 0 passed, 1 canceled, 2 not empty, 3 limit violation, 4 unstable, 5 error
  uint32_t adjustmentType;  // 1 internal, 2 external, others service
  Utilities::SYS_Clock_ST dateTime;
  double cellTemperature;
  char correction[31];
  uint8_t warningLimitOn;
  char warningLimit[16];
  uint8_t controlLimitOn;
  char controlLimit[16];
  uint8_t asFoundDone;
  char asFoundDeviation[31];
  int32_t asFoundState;
  uint8_t asLeftDone;
  char asLeftDeviation[31];
  int32_t asLeftState;
  CFG_Test_Weight_ST testWeight;
  uint8_t asFoundOn;
  uint8_t asLeftOn;
};

// A routine-test result.
struct PUB_RoutineTestResultData_ST {
  static constexpr uint8_t kMeasurements = 20;
  uint32_t testType;  // 1 eccentricity, 2-3 repeatability, 4-5 sensitivity 1 point, 6-7 two points
  Utilities::SYS_Clock_ST startTime;
  Utilities::SYS_Clock_ST endTime;
  uint32_t testResult;  // 1 failed, 2 passed, 3 passed with a warning, 4 canceled
  char stdDeviation[24];
  double temperature;
  uint8_t levelStateOk;
  char userId[89];
  ADP_TestPoint_Result_ST testPoint1;
  ADP_TestPoint_Result_ST testPoint2;
  uint8_t measurementCount;
  ADP_TestPoint_Result_ST measurements[kMeasurements];
};

}  // namespace BalanceBusiness
