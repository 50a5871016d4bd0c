#pragma once
// The publish record: one plain 7000-byte record whose member the publish type
// selects. Producers start from zero bytes and fill their member; the manager and
// every channel queue copy it, and formatters read it on the channels' threads long
// after the producer moved on. It holds values and texts; the two references (the
// sample list of a series result, the user names of a history filter) point into a
// copy whose owner travels beside the record.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "balance/publish/PUB_HistoryFilter.h"
#include "balance/publish/PUB_PublishTypes.h"
#include "system/SYS_Clock.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

// One identifier of the application's identification data.
struct PUB_Identification_ST {
  char description[101];
  char value[801];
  uint8_t enabled;    // in use
  uint8_t timeStamp;  // the value is a time stamp to be formatted
  uint8_t prompt;
  uint8_t type;  // 0 belongs to the series (switched off for a sample), else to the sample
};
static_assert(sizeof(PUB_Identification_ST) == 906);

// Three task identifiers, then the sample identifier.
struct PUB_IdentificationBlock_ST {
  PUB_Identification_ST entries[4];
};
static_assert(sizeof(PUB_IdentificationBlock_ST) == 3624);

struct PUB_SeriesIdentification_ST {
  uint8_t present;
  char description[101];
  char value[801];
};
static_assert(sizeof(PUB_SeriesIdentification_ST) == 903);

struct PUB_SeriesIdentifications_ST {
  PUB_SeriesIdentification_ST entries[3];
};
static_assert(sizeof(PUB_SeriesIdentifications_ST) == 2709);

// Average, sum, minimum, maximum, range, standard deviation, relative deviation.
struct PUB_StatisticsTexts_ST {
  char average[31];
  char sum[31];
  char minimum[31];
  char maximum[31];
  char range[31];
  char deviation[31];
  char relativeDeviation[31];
};
static_assert(sizeof(PUB_StatisticsTexts_ST) == 217);

struct PUB_NormalWeightData_ST {
  uint8_t level;
  Utilities::WP_WEIGHT_tWeight weight;
};

struct PUB_SingleSample_ST {
  Utilities::WP_WEIGHT_tWeight weight;
  PUB_IdentificationBlock_ST identifications;
  Utilities::SYS_Clock_ST timeStamp;
  uint32_t resultState;
  uint32_t levelState;
  uint32_t minimumWeightState;
  uint32_t toleranceState;
  char deviation[15];
  char deviationUnit[15];
  PUB_SeriesIdentifications_ST series;
};

struct PUB_ApplicationResultData_ST {
  uint16_t resultNumber;  // the series' number of samples: the entries of the list
  const void* samples;    // the series' sample list, in the copy the owner keeps
  uint16_t sampleCount;   // the statistics' sample counter (0 with the statistics off)
  PUB_StatisticsTexts_ST statistics;
  PUB_SeriesIdentifications_ST series;
};

struct PUB_TotalingResultData_ST {
  uint16_t sampleCount;
  const void* samples;
  double total;
  PUB_SeriesIdentifications_ST series;
  char totalText[31];
};

struct PUB_FormulationResultData_ST {
  uint16_t resultCount;
  uint16_t componentCount;
  const void* components;
  PUB_SeriesIdentifications_ST series;
  char netTotal[15];
  char grossTotal[15];
  char tareTotal[15];
  double totalTare;  // the printout prints the plain total when it is zero
};

struct PUB_DensityResultData_ST {
  uint32_t resultState;
  PUB_IdentificationBlock_ST identifications;
  Utilities::SYS_Clock_ST timeStamp;
  uint8_t inAir[256];
  uint8_t inLiquid[256];
  char volume[30];
  char density[30];
};

struct PUB_BackWeighingResultData_ST {
  uint8_t intermediate;
  uint32_t value;
  PUB_IdentificationBlock_ST identifications;
  Utilities::SYS_Clock_ST timeStamp;
  uint8_t initialStep[168];
  uint8_t finalStep[168];
  uint8_t stepFlag;
  Utilities::WP_WEIGHT_tWeight block;
  double blockValue;
  char blockText[30];
  uint8_t blockByte;
  uint8_t differencePresent;
  double differenceValue;
  // The four percentage forms are a valid flag and a text each: the texts start where
  // 32-byte fields would, the flag taking the byte before each.
  char difference[31];
  uint8_t differencePercentValid;
  char differencePercent[31];
  uint8_t absolutePercentValid;
  char absolutePercent[31];
  uint8_t atroAMValid;
  char atroAM[31];
  uint8_t atroADValid;
  char atroAD[31];
  PUB_SeriesIdentifications_ST series;
};

struct PUB_RoutineTestResultData_ST {
  uint32_t kind;
  Utilities::SYS_Clock_ST from;
  Utilities::SYS_Clock_ST to;
  uint32_t result;
  char standardDeviation[20];
  double temperature;
  uint8_t level;
  char user[89];
  uint8_t reserved146[6];
  union {
    struct {
      uint8_t reserved152[100];
      uint8_t parameters[64];  // where the first test point keeps its parameters
      uint8_t reserved316[316];
      uint8_t count;
      uint8_t reserved633[7];
      uint8_t entries[20][240];
    } weighings;  // eccentricity positions (5) or repeatability weighings (20)
    struct {
      uint8_t point1[240];
      uint8_t point2[240];
    } sensitivity;
  };
};

struct PUB_AdjustmentResultData_ST {
  uint8_t level;
  uint8_t adjusted;
  uint32_t trigger;
  char user[89];
  uint32_t state;
  uint32_t kind;
  Utilities::SYS_Clock_ST time;
  double cellTemperature;
  char correction[31];
  uint8_t warningLimitPresent;
  char warningLimit[16];
  uint8_t controlLimitPresent;
  char controlLimit[16];
  uint8_t furtherFlag;
  uint32_t furtherState;
  uint8_t asFoundPresent;
  char asFound[31];
  uint32_t asFoundResult;
  uint8_t asLeftPresent;
  char asLeft[31];
  uint32_t asLeftResult;
  uint8_t testWeights[1360];
  uint8_t asFoundOn;
  uint8_t asLeftOn;
};

union PUB_FormatUnion {
  PUB_FormatUnion() : bytes{} {}  // every record starts from zero bytes
  PUB_NormalWeightData_ST normalWeight;
  PUB_SingleSample_ST singleSample;
  PUB_ApplicationResultData_ST applicationResult;
  PUB_TotalingResultData_ST totalingResult;
  PUB_FormulationResultData_ST formulationResult;
  PUB_DensityResultData_ST densityResult;
  PUB_BackWeighingResultData_ST backWeighingResult;
  PUB_RoutineTestResultData_ST routineTestResult;
  PUB_AdjustmentResultData_ST adjustmentResult;
  PUB_HistoryFilterData_ST historyFilter;
  uint8_t bytes[7000];
};

// A channel queue's entry.
struct PUB_PUBLISHQUEUE_ST {
  uint32_t type{0};
  uint32_t reserved{0};
  PUB_FormatUnion record;
};

static_assert(sizeof(PUB_FormatUnion) == 7000 && std::is_trivially_copyable_v<PUB_FormatUnion>);
static_assert(sizeof(PUB_PUBLISHQUEUE_ST) == 7008 && offsetof(PUB_PUBLISHQUEUE_ST, record) == 8);
static_assert(offsetof(PUB_SingleSample_ST, identifications) == 96 && offsetof(PUB_SingleSample_ST, timeStamp) == 3720);
static_assert(offsetof(PUB_BackWeighingResultData_ST, block) == 3984 &&
              offsetof(PUB_BackWeighingResultData_ST, blockValue) == 4080 &&
              offsetof(PUB_BackWeighingResultData_ST, blockText) == 4088 &&
              offsetof(PUB_BackWeighingResultData_ST, blockByte) == 4118);
static_assert(offsetof(PUB_BackWeighingResultData_ST, differencePercent) ==
                  offsetof(PUB_BackWeighingResultData_ST, difference) + 32 &&
              offsetof(PUB_BackWeighingResultData_ST, atroAD) ==
                  offsetof(PUB_BackWeighingResultData_ST, difference) + 128);
static_assert(offsetof(PUB_AdjustmentResultData_ST, asFoundResult) == 232);
static_assert(offsetof(PUB_RoutineTestResultData_ST, result) == 20 &&
              offsetof(PUB_RoutineTestResultData_ST, standardDeviation) == 24 &&
              offsetof(PUB_RoutineTestResultData_ST, temperature) == 48 &&
              offsetof(PUB_RoutineTestResultData_ST, level) == 56 &&
              offsetof(PUB_RoutineTestResultData_ST, user) == 57 &&
              offsetof(PUB_RoutineTestResultData_ST, sensitivity.point1) == 152 &&
              offsetof(PUB_RoutineTestResultData_ST, sensitivity.point2) == 392 &&
              offsetof(PUB_RoutineTestResultData_ST, weighings.parameters) == 252 &&
              offsetof(PUB_RoutineTestResultData_ST, weighings.count) == 632 &&
              offsetof(PUB_RoutineTestResultData_ST, weighings.entries) == 640);
static_assert(sizeof(PUB_BackWeighingResultData_ST) <= 7000 && sizeof(PUB_RoutineTestResultData_ST) <= 7000 &&
              sizeof(PUB_SingleSample_ST) <= 7000);

}  // namespace BalanceBusiness
