#pragma once
// The weighing-information record an application builds from each weight for the
// user interface. Its image is fixed (144 bytes, no gaps but the spare fields) so
// that the CRC-32 in its last word is reproducible; checksum 0 marks it invalid.

#include <cstddef>
#include <cstdint>

#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

struct APP_WeighingInfo_ST {
  Utilities::WP_WEIGHT_tWgtStatus weightStatus{};
  uint32_t mainDecimals{0};
  uint32_t secondDecimals{0};
  char mainValue[15]{};  // not terminated when full
  char mainUnit[15]{};
  char secondValue[15]{};
  char secondUnit[15]{};
  uint8_t displayFlag{0};
  uint8_t tared{0};
  uint8_t presetTare{0};
  uint8_t spare75{0};
  uint8_t secondUnitShown{0};
  uint8_t spare77[3]{};
  double indicatorFraction{0};
  double targetPosition{1.0};
  uint32_t toleranceZone{0};
  uint32_t toleranceData1{0};
  uint32_t toleranceData2{0};
  uint8_t furtherData[11]{};
  uint8_t toleranceDisplay{0};  // check weighing: the tolerance display is on (threshold reached)
  double platformValue2{0};
  double platformValue1{0};
  uint16_t weighingRange{0};
  uint8_t spare138[2]{};
  uint32_t checksum{0};
};

static_assert(sizeof(APP_WeighingInfo_ST) == 144);
static_assert(
    offsetof(APP_WeighingInfo_ST, weightStatus) == 0 && offsetof(APP_WeighingInfo_ST, mainDecimals) == 4 &&
    offsetof(APP_WeighingInfo_ST, secondDecimals) == 8 && offsetof(APP_WeighingInfo_ST, mainValue) == 12 &&
    offsetof(APP_WeighingInfo_ST, mainUnit) == 27 && offsetof(APP_WeighingInfo_ST, secondValue) == 42 &&
    offsetof(APP_WeighingInfo_ST, secondUnit) == 57 && offsetof(APP_WeighingInfo_ST, displayFlag) == 72 &&
    offsetof(APP_WeighingInfo_ST, tared) == 73 && offsetof(APP_WeighingInfo_ST, presetTare) == 74 &&
    offsetof(APP_WeighingInfo_ST, spare75) == 75 && offsetof(APP_WeighingInfo_ST, secondUnitShown) == 76 &&
    offsetof(APP_WeighingInfo_ST, spare77) == 77 && offsetof(APP_WeighingInfo_ST, indicatorFraction) == 80 &&
    offsetof(APP_WeighingInfo_ST, targetPosition) == 88 && offsetof(APP_WeighingInfo_ST, toleranceZone) == 96 &&
    offsetof(APP_WeighingInfo_ST, toleranceData1) == 100 && offsetof(APP_WeighingInfo_ST, toleranceData2) == 104 &&
    offsetof(APP_WeighingInfo_ST, furtherData) == 108 && offsetof(APP_WeighingInfo_ST, toleranceDisplay) == 119 &&
    offsetof(APP_WeighingInfo_ST, platformValue2) == 120 && offsetof(APP_WeighingInfo_ST, platformValue1) == 128 &&
    offsetof(APP_WeighingInfo_ST, weighingRange) == 136 && offsetof(APP_WeighingInfo_ST, spare138) == 138 &&
    offsetof(APP_WeighingInfo_ST, checksum) == 140);

// Sets the checksum: the CRC-32 of the image with the checksum field 0.
void APP_WeighingInfo_Seal(APP_WeighingInfo_ST& info);
// True when the checksum is non-zero and matches the image.
[[nodiscard]] bool APP_WeighingInfo_Verify(const APP_WeighingInfo_ST& info);

}  // namespace BalanceBusiness
