#pragma once
// The published records that the printout blocks read, with their fields in the order
// and sizes of the publish record. Producers start from zero bytes; texts are
// zero-terminated UTF-8 in fixed fields, cut by the producer when they fill them.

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

}  // namespace BalanceBusiness
