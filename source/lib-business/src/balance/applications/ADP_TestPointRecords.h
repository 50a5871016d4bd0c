#pragma once
// The records of the test weights and of the routine-test points: the settings keep
// them, the tests store them in their results, and the publish record carries them as
// bytes that the printouts read back. Also the settings records of the routine tests
// and adjustments (user data 61113 to 61117), in their stored layout.

#include <cstddef>
#include <cstdint>

#include "balance/applications/APP_ApplicationRecords.h"
#include "system/SYS_Clock.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

// One entry of the test-weight list (user data 60031, ten entries of 1360 bytes), as it
// is stored: every reader of an entry (printouts, reminders, the store, the activity log,
// screens and settings files) takes its fields from here. The store copies the fields up
// to memberMask; what follows belongs to the activity log.
struct CFG_Test_Weight_ST {
  uint8_t index;  // the entry's own place in the list, 0 to 9
  uint8_t isUsed;
  uint8_t isSingle;  // 0: a combined weight
  uint8_t reserved3;
  char weightName[89];  // a single weight's name, its key in the list
  char weightId[89];
  char setNumber[89];
  char nominal[17];
  uint32_t nominalUnit;
  int32_t weightClass;
  char actual[16];  // empty when only the nominal value is known
  uint32_t actualUnit;
  Utilities::SYS_Date_ST calibrationDate;  // the next calibration
  uint8_t calibrationDateOn;
  uint8_t reserved321[3];
  char combinedName[89];  // a combined weight's name, its key in the list
  char combinedNominal[19];
  uint32_t combinedNominalUnit;
  char combinedActual[16];  // grams
  int32_t combinedWeightClass;
  uint16_t memberMask;  // bit i: entry i belongs to the combined weight
  // The activity log's copy: the member names, each from the slot's second byte on.
  char memberNames[3][90];
  uint8_t reserved728[632];
};
static_assert(sizeof(CFG_Test_Weight_ST) == 1360 && offsetof(CFG_Test_Weight_ST, index) == 0 &&
              offsetof(CFG_Test_Weight_ST, isUsed) == 1 && offsetof(CFG_Test_Weight_ST, isSingle) == 2 &&
              offsetof(CFG_Test_Weight_ST, weightName) == 4 && offsetof(CFG_Test_Weight_ST, weightId) == 93 &&
              offsetof(CFG_Test_Weight_ST, setNumber) == 182 && offsetof(CFG_Test_Weight_ST, nominal) == 271 &&
              offsetof(CFG_Test_Weight_ST, nominalUnit) == 288 && offsetof(CFG_Test_Weight_ST, weightClass) == 292 &&
              offsetof(CFG_Test_Weight_ST, actual) == 296 && offsetof(CFG_Test_Weight_ST, actualUnit) == 312 &&
              offsetof(CFG_Test_Weight_ST, calibrationDate) == 316 &&
              offsetof(CFG_Test_Weight_ST, calibrationDateOn) == 320 &&
              offsetof(CFG_Test_Weight_ST, combinedName) == 324 &&
              offsetof(CFG_Test_Weight_ST, combinedNominal) == 413 &&
              offsetof(CFG_Test_Weight_ST, combinedNominalUnit) == 432 &&
              offsetof(CFG_Test_Weight_ST, combinedActual) == 436 &&
              offsetof(CFG_Test_Weight_ST, combinedWeightClass) == 452 &&
              offsetof(CFG_Test_Weight_ST, memberMask) == 456 && offsetof(CFG_Test_Weight_ST, memberNames) == 458);

// The values of a test weight beyond its nominal one that its entry may lack: a weight
// known by its nominal value alone has no actual value and no next calibration date. Every
// page and printout that shows a test weight leaves out a row of a value the weight does
// not have, never drawing a unit without its number or a date of day 0.
namespace TestWeightValues {
template <size_t N>
constexpr bool Filled(const char (&field)[N]) {
  for (size_t i = 0; i < N && field[i] != '\0'; ++i)
    if (field[i] != ' ') return true;
  return false;
}
}  // namespace TestWeightValues
inline bool CFG_TestWeightHasActual(const CFG_Test_Weight_ST& weight) {
  return TestWeightValues::Filled(weight.actual);
}
inline bool CFG_TestWeightHasCombinedActual(const CFG_Test_Weight_ST& weight) {
  return TestWeightValues::Filled(weight.combinedActual);
}
// Switched on and a date: a day and month in their ranges and a year.
inline bool CFG_TestWeightHasNextCalibration(const CFG_Test_Weight_ST& weight) {
  const Utilities::SYS_Date_ST& date = weight.calibrationDate;
  return weight.calibrationDateOn != 0 && date.day >= 1 && date.day <= 31 && date.month >= 1 && date.month <= 12 &&
         date.year != 0;
}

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
static_assert(sizeof(CFG_TestPoint_Param_ST) == 64 && offsetof(CFG_TestPoint_Param_ST, nominalUnit) == 16 &&
              offsetof(CFG_TestPoint_Param_ST, weightClass) == 20 &&
              offsetof(CFG_TestPoint_Param_ST, testWeightIndex) == 24 &&
              offsetof(CFG_TestPoint_Param_ST, warningLimitOn) == 25 &&
              offsetof(CFG_TestPoint_Param_ST, warningLimit) == 26 &&
              offsetof(CFG_TestPoint_Param_ST, controlLimit) == 42 &&
              offsetof(CFG_TestPoint_Param_ST, limitUnit) == 60);

// How often a scheduled routine test falls due.
enum SchedulingFrequency : uint32_t {
  SCHEDULING_FREQUENCY_DAILY = 0,
  SCHEDULING_FREQUENCY_WEEKLY = 1,
  SCHEDULING_FREQUENCY_TWO_WEEKS = 2,
  SCHEDULING_FREQUENCY_MONTHLY = 3,
  SCHEDULING_FREQUENCY_TWO_MONTHS = 4,
  SCHEDULING_FREQUENCY_QUARTERLY = 5,
  SCHEDULING_FREQUENCY_HALF_YEARLY = 6,
  SCHEDULING_FREQUENCY_YEARLY = 7,
};
// The preferred day of a monthly schedule: 0 none, 1 to 7 a weekday.
enum WeekDayType : int32_t { WEEKDAY_TYPE_NONE = 0 };
// Which of the month's preferred days: 0 the first to 3 the fourth.
enum WeekDayOccurrence : int32_t {
  WEEKDAY_OCCURRENCE_FIRST = 0,
  WEEKDAY_OCCURRENCE_SECOND = 1,
  WEEKDAY_OCCURRENCE_THIRD = 2,
  WEEKDAY_OCCURRENCE_FOURTH = 3,
};

// A routine test's schedule (28 bytes, inside the test's settings).
struct CFG_Schedule_Frequence_Setting_ST {
  uint8_t planned;
  uint8_t reserved1[3];
  uint32_t frequency;  // SchedulingFrequency
  Utilities::SYS_Time_ST startTime;
  int32_t preferredDay;  // WeekDayType
  int32_t occurrence;    // WeekDayOccurrence
  uint8_t weekdays;      // bit 0 Monday ... bit 6 Sunday
  uint8_t reserved21;
  uint16_t reminderHours;  // the notice's lead time
  uint16_t interval;       // hours between two notices
  uint8_t reserved26[2];
};
static_assert(sizeof(CFG_Schedule_Frequence_Setting_ST) == 28 &&
              offsetof(CFG_Schedule_Frequence_Setting_ST, frequency) == 4 &&
              offsetof(CFG_Schedule_Frequence_Setting_ST, startTime) == 8 &&
              offsetof(CFG_Schedule_Frequence_Setting_ST, preferredDay) == 12 &&
              offsetof(CFG_Schedule_Frequence_Setting_ST, occurrence) == 16 &&
              offsetof(CFG_Schedule_Frequence_Setting_ST, weekdays) == 20 &&
              offsetof(CFG_Schedule_Frequence_Setting_ST, reminderHours) == 22 &&
              offsetof(CFG_Schedule_Frequence_Setting_ST, interval) == 24);

// What a failed routine test does: block the balance (with user management) and how
// many retries it allows.
struct CFG_TestFailureHandling_ST {
  uint8_t on;
  uint8_t times;
};

// The sensitivity test's settings (user data 61113, 316 bytes).
struct CFG_SensitivityTest_Setting_ST {
  APP_GeneralSetting_ST general;
  CFG_TestPoint_Param_ST testPoint1;
  uint8_t testPoint2On;
  uint8_t reserved217[3];
  CFG_TestPoint_Param_ST testPoint2;
  CFG_TestFailureHandling_ST failureHandling;
  uint8_t tareContainerOn;
  uint8_t reserved287;
  CFG_Schedule_Frequence_Setting_ST schedule;
};
static_assert(sizeof(CFG_SensitivityTest_Setting_ST) == 316 &&
              offsetof(CFG_SensitivityTest_Setting_ST, testPoint1) == 152 &&
              offsetof(CFG_SensitivityTest_Setting_ST, testPoint2On) == 216 &&
              offsetof(CFG_SensitivityTest_Setting_ST, testPoint2) == 220 &&
              offsetof(CFG_SensitivityTest_Setting_ST, failureHandling) == 284 &&
              offsetof(CFG_SensitivityTest_Setting_ST, tareContainerOn) == 286 &&
              offsetof(CFG_SensitivityTest_Setting_ST, schedule) == 288);

// The repeatability test's settings (user data 61115, 252 bytes).
struct CFG_RepeatabilityTest_Setting_ST {
  APP_GeneralSetting_ST general;
  uint8_t numberOfRepetitions;
  uint8_t tareContainerOn;
  uint8_t reserved154[2];
  CFG_TestPoint_Param_ST testPoint;
  CFG_TestFailureHandling_ST failureHandling;
  uint8_t reserved222[2];
  CFG_Schedule_Frequence_Setting_ST schedule;
};
static_assert(sizeof(CFG_RepeatabilityTest_Setting_ST) == 252 &&
              offsetof(CFG_RepeatabilityTest_Setting_ST, numberOfRepetitions) == 152 &&
              offsetof(CFG_RepeatabilityTest_Setting_ST, tareContainerOn) == 153 &&
              offsetof(CFG_RepeatabilityTest_Setting_ST, testPoint) == 156 &&
              offsetof(CFG_RepeatabilityTest_Setting_ST, failureHandling) == 220 &&
              offsetof(CFG_RepeatabilityTest_Setting_ST, schedule) == 224);

// The eccentricity test's settings (user data 61114, 248 bytes).
struct CFG_EccentricityTest_Setting_ST {
  APP_GeneralSetting_ST general;
  CFG_TestPoint_Param_ST testPoint;
  CFG_TestFailureHandling_ST failureHandling;
  uint8_t reserved218[2];
  CFG_Schedule_Frequence_Setting_ST schedule;
};
static_assert(sizeof(CFG_EccentricityTest_Setting_ST) == 248 &&
              offsetof(CFG_EccentricityTest_Setting_ST, testPoint) == 152 &&
              offsetof(CFG_EccentricityTest_Setting_ST, failureHandling) == 216 &&
              offsetof(CFG_EccentricityTest_Setting_ST, schedule) == 220);

#pragma pack(push, 1)
// The planning of the automatic internal adjustment (21 bytes without gaps).
struct CFG_Automatic_Adjustment_Setting_ST {
  struct StartTime {
    uint8_t on;
    Utilities::SYS_Time_ST time;
  };
  uint8_t planned;
  uint8_t onTemperature;
  uint8_t onLevelling;
  uint8_t onPowerOn;
  uint8_t scheduled;
  StartTime starts[3];
  uint8_t weekdays;  // bit 0 Monday ... bit 6 Sunday
};
#pragma pack(pop)
static_assert(sizeof(CFG_Automatic_Adjustment_Setting_ST) == 21);

// The internal adjustment's settings (user data 61116, 212 bytes); the limits are
// percentages as decimal texts.
struct CFG_InternalAdjustment_Setting_ST {
  APP_GeneralSetting_ST general;
  uint8_t asFoundOn;
  uint8_t asLeftOn;
  uint8_t controlLimitOn;
  uint8_t warningLimitOn;
  char warningLimit[16];
  char controlLimit[16];
  uint8_t errorManagementOn;
  CFG_Automatic_Adjustment_Setting_ST automaticAdjustment;
  uint8_t reserved210[2];
};
static_assert(sizeof(CFG_InternalAdjustment_Setting_ST) == 212 &&
              offsetof(CFG_InternalAdjustment_Setting_ST, asFoundOn) == 152 &&
              offsetof(CFG_InternalAdjustment_Setting_ST, warningLimitOn) == 155 &&
              offsetof(CFG_InternalAdjustment_Setting_ST, warningLimit) == 156 &&
              offsetof(CFG_InternalAdjustment_Setting_ST, controlLimit) == 172 &&
              offsetof(CFG_InternalAdjustment_Setting_ST, errorManagementOn) == 188 &&
              offsetof(CFG_InternalAdjustment_Setting_ST, automaticAdjustment) == 189);

// The external adjustment's settings (user data 61117, 176 bytes).
struct CFG_ExternalAdjustment_Setting_ST {
  APP_GeneralSetting_ST general;
  uint8_t selectedTestWeightIndex;  // an entry of the test-weight list
  char nominalWeight[16];
  uint8_t reserved169[3];
  uint32_t nominalUnit;
};
static_assert(sizeof(CFG_ExternalAdjustment_Setting_ST) == 176 &&
              offsetof(CFG_ExternalAdjustment_Setting_ST, selectedTestWeightIndex) == 152 &&
              offsetof(CFG_ExternalAdjustment_Setting_ST, nominalWeight) == 153 &&
              offsetof(CFG_ExternalAdjustment_Setting_ST, nominalUnit) == 172);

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
