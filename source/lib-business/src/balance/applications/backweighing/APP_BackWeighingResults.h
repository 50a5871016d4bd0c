#pragma once
// What back weighing computes from a sample's two weights (the weight difference and
// the four percentage forms) and the process record that lets a measurement survive a
// restart. Free of the application object so that the arithmetic and the stored image
// can be checked on their own.

#include <cstddef>
#include <cstdint>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "system/SYS_Clock.h"

namespace BalanceBusiness {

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
