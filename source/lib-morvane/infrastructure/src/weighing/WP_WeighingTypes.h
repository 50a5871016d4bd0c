#pragma once
// Value types shared by the weighing parameters, the units and the weight conversion.

#include <cstdint>

#include "weighing/qz-rpc-client/WP_Weight.h"

namespace Utilities {

using WP_UNIT_tUnit = uint32_t;
using WP_UNIT_tUnitSelection = uint16_t;
using WP_UNIT_tUnitMask = uint32_t;
using WP_WEIGHT_tValSelection = uint32_t;

constexpr WP_UNIT_tUnit WP_UNIT_DEFINITION = 25;
constexpr WP_UNIT_tUnit WP_UNIT_FIRST_CUSTOM = 26;
constexpr WP_UNIT_tUnit WP_UNIT_LAST_CUSTOM = 29;
constexpr WP_UNIT_tUnit WP_UNIT_COUNT_STANDARD = 22;
constexpr WP_UNIT_tUnit WP_UNIT_LIMIT = 32;
constexpr WP_UNIT_tUnit WP_UNIT_LB_OZ = 20;

struct WP_UNIT_tDesc {
  uint16_t step;
  int8_t decimalPlaces;
  uint8_t decade;
};

struct WP_UNIT_tTDParams {
  WP_UNIT_tUnit definitionUnit;
  int32_t definitionDP;
  uint16_t steps[3];
  double specialFactor;
  WP_UNIT_tUnitMask specialUnitMask;
  WP_UNIT_tUnitMask displayUnitMask;
  int32_t defaultDisplayUnit;
  WP_UNIT_tUnitMask hostUnitMask;
  int32_t defaultHostUnit;
  uint8_t altValueMaskPos1;
  WP_UNIT_tUnitMask altValueUnitMask;
  uint32_t reserved;
};

// One custom unit as the module stores it (40 bytes, little-endian).
#pragma pack(push, 1)
struct WP_DATA_tM22 {
  uint16_t kind;      // 0 not defined, 1 multiplying, 2 reciprocal
  uint16_t rounding;  // 0 none, 1 gram readability of the range, 2 base resolution
  uint32_t pad;
  double factor;
  double offset;
  double readability;
  char text[8];
};
#pragma pack(pop)
static_assert(sizeof(WP_DATA_tM22) == 40);

struct WP_WEIGHT_tRoundedWeight {
  double value;
  double resolution;
  WP_WEIGHT_tWgtStatus status;
  uint32_t weightKind;
  WP_UNIT_tUnit unit;
  uint32_t lftMode;
  uint16_t range;
  uint8_t stable;
  int32_t decimalPlaces;
  uint16_t decade;
};

}  // namespace Utilities
