#pragma once
// What back weighing computes from a sample's two weights (the weight difference and
// the four percentage forms) and the process record that lets a measurement survive a
// restart. Free of the application object so that the arithmetic and the stored image
// can be checked on their own. The differences, their statistic texts and the
// acceptance window are differential weighing's as well.

#include <cstddef>
#include <cstdint>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/utils/UTL_SampleResult.h"
#include "system/SYS_Clock.h"

namespace BalanceBusiness {

struct PUB_ApplicationResultData_ST;

// Setting "difference value" (byte 160 of the settings): 1 takes the magnitude. Note
// that differential weighing reads the same byte the other way round.
enum APP_BackWeighingDiffValue_E : uint32_t {
  APP_BACKWEIGHING_DIFF_SIGNED = 0,
  APP_BACKWEIGHING_DIFF_UNSIGNED = 1,
};

// Bits of the difference-unit mask (byte 153 of the settings).
enum APP_BackWeighingDiffUnit_E : uint8_t {
  APP_BACKWEIGHING_UNIT_PERCENT = 0x02,
  APP_BACKWEIGHING_UNIT_ABSOLUTE_PERCENT = 0x04,
  APP_BACKWEIGHING_UNIT_ATRO_MOISTURE = 0x08,
  APP_BACKWEIGHING_UNIT_ATRO_DRY = 0x10,
};

struct APP_BackWeighingDiffSettings_ST {
  uint32_t differenceValue{APP_BACKWEIGHING_DIFF_SIGNED};
  uint8_t unitMask{0};
  int32_t percentDecimals{2};
  int32_t weightDecimals{3};  // of the difference (both ranges' decimals)
  uint16_t range{0};          // range indicator of the difference
  std::string unitText;
};

// A number with its decimals; never "-0.000".
std::string APP_BackWeighingFixed(double value, int32_t decimals);

// Puts "%s %s" of value and unit into a 31-byte field; a text over 30 characters leaves
// the field empty and logs its length. false then.
bool APP_BackWeighingPutText(char (&field)[31], const std::string& value, const std::string& unit, const char* function,
                             int line);

// The differences of a treated sample from its initial weight I and its final weight W
// (application unit): D = W - I and F = I - W, both taken absolute when absolute is set;
// D rounded to the weight decimals, and the percentage forms selected in the unit mask
// (bits of APP_BackWeighingDiffUnit_E): D / I, W / I, F / W and I / W, times 100, with
// the percent decimals, "---" for a zero divisor.
enum APP_DifferenceForm_E : uint8_t {
  APP_DIFFERENCE_PERCENT = 0,
  APP_DIFFERENCE_ABSOLUTE_PERCENT = 1,
  APP_DIFFERENCE_ATRO_MOISTURE = 2,
  APP_DIFFERENCE_ATRO_DRY = 3,
};
struct APP_DifferenceForms_ST {
  double difference{0};          // D rounded
  std::string differenceNumber;  // D with the weight decimals
  bool selected[4]{};
  std::string percentNumbers[4];
};
APP_DifferenceForms_ST APP_ComputeDifferenceForms(double initial, double final, bool absolute, uint8_t unitMask,
                                                  int32_t weightDecimals, int32_t percentDecimals);

// The statistic texts of a series of differences, each the value, a blank and the unit
// of mainUnit: the sum with sumDecimals, minimum and maximum with the decimals of their
// own ranges, the range with those of both, average and standard deviation one decimal
// finer than the sum; the relative standard deviation with 2 decimals and "%". Below two
// values the deviations are "---", the relative one also for a zero sum. Texts and count
// stay cleared, and statisticsPresent 0, when the statistic holds no value.
void APP_DifferenceStatisticsTexts(const UTL_SampleResult_C& statistics, int32_t sumDecimals, uint32_t mainUnit,
                                   BALApplicationResult& result);

// The statistic texts and their count into a series' publish record; nothing without a
// statistic.
void APP_PutStatisticsTexts(const BALApplicationResult& texts, PUB_ApplicationResultData_ST& record);

// The acceptance window of the next difference, texts (value and unit, at most 29
// characters) with one decimal more than the display: around the average a by the range
// f (percent / 100), (1 - f)·a to (1 + f)·a for a non-negative average and
// (1 + f)·a to (1 - f)·a for a negative one, bounded by the capacity less 1 d (negated
// for the lower end); without values the unit's resolution up to that bound.
void APP_DifferenceAcceptanceWindow(const UTL_SampleResult_C& statistics, uint16_t rangePercent, uint32_t mainUnit,
                                    char* lower, char* upper);

// The weight difference and the selected percentage forms of the sample, from the values
// of its initial and final step (active unit). The difference entries are all rewritten.
void APP_BackWeighingComputeDifferences(ADP_BackWeighingSamples_ST& sample, const APP_BackWeighingDiffSettings_ST& s);

// Marks every difference entry invalid.
void APP_BackWeighingClearDifferences(ADP_BackWeighingSamples_ST& sample);

// The process record (user data 51406, 3952 bytes).
struct APP_BackWeighingProcessRecord_ST {
  uint8_t valid;  // a measurement or a series is in progress
  uint8_t reserved1;
  uint16_t count;
  APP_AppIdentificationsData_ST ids;  // of the next sample
  Utilities::SYS_Clock_ST times[3];   // series start stamps
  uint32_t state;                     // to resume in: 22 for a series between samples
  double lastWeight;
  CFG_Tolerance_Profile_ST profile;
};
static_assert(sizeof(APP_BackWeighingProcessRecord_ST) == 3952 &&
              offsetof(APP_BackWeighingProcessRecord_ST, count) == 2 &&
              offsetof(APP_BackWeighingProcessRecord_ST, ids) == 4 &&
              offsetof(APP_BackWeighingProcessRecord_ST, times) == 3628 &&
              offsetof(APP_BackWeighingProcessRecord_ST, state) == 3652 &&
              offsetof(APP_BackWeighingProcessRecord_ST, lastWeight) == 3656 &&
              offsetof(APP_BackWeighingProcessRecord_ST, profile) == 3664);

// Records read back from storage are outside input: every text is terminated within its
// field before it is used.
void APP_BackWeighingTerminateTexts(ADP_BackWeighingSamples_ST& sample);

// A process record read back: false when it is not valid or names no state of the
// application; the count is limited to the series' 999 and the texts terminated.
bool APP_BackWeighingCheckProcessRecord(APP_BackWeighingProcessRecord_ST& record);

}  // namespace BalanceBusiness
