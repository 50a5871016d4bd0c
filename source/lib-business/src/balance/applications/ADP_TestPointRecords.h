#pragma once
// The records of the test weights and of the routine-test points: the settings keep
// them, the tests store them in their results, and the publish record carries them as
// bytes that the printouts read back.

#include <cstddef>
#include <cstdint>

#include "system/SYS_Clock.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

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
  uint8_t noLimitExceeded;
  char deviation[27];  // "%s %s" or "- %s %s", at most 19 characters; "---" when not measured
  double zeroValue;    // the empty pan's gross when the point started, in grams
  uint8_t tareUsed;
  uint8_t reserved201[7];
  double tareValue;  // the tare container, in grams
  uint8_t reserved216;
  uint8_t levelStateOk;
  uint8_t reserved218[6];
  double measuredWeight;  // in grams
  uint32_t unit;          // the point's display unit
  uint8_t reserved236[4];
};
static_assert(
    sizeof(ADP_TestPoint_Result_ST) == 240 && offsetof(ADP_TestPoint_Result_ST, pointState) == 96 &&
    offsetof(ADP_TestPoint_Result_ST, param) == 100 && offsetof(ADP_TestPoint_Result_ST, noLimitExceeded) == 164 &&
    offsetof(ADP_TestPoint_Result_ST, deviation) == 165 && offsetof(ADP_TestPoint_Result_ST, zeroValue) == 192 &&
    offsetof(ADP_TestPoint_Result_ST, tareUsed) == 200 && offsetof(ADP_TestPoint_Result_ST, tareValue) == 208 &&
    offsetof(ADP_TestPoint_Result_ST, levelStateOk) == 217 &&
    offsetof(ADP_TestPoint_Result_ST, measuredWeight) == 224 && offsetof(ADP_TestPoint_Result_ST, unit) == 232);

}  // namespace BalanceBusiness
