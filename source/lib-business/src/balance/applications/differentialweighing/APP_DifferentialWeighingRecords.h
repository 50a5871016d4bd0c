#pragma once
// What differential weighing keeps in user data and hands out besides its samples: the
// series record (user data 51408), the entries of the list of samples not finished, the
// differences of one final weighing, and the checks of the records read back at Init,
// which are stored data (a restored backup can hold anything). Free of the application
// object so that the arithmetic and the checks can be tested and fuzzed on their own.

#include <cstddef>
#include <cstdint>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "system/SYS_Clock.h"

namespace BalanceBusiness {

// Setting "DifferenceValue" (byte 168 of user data 61112): 1 keeps the sign. Back
// weighing reads its own setting of that name the other way round.
enum APP_DifferentialDiffValue_E : uint8_t {
  APP_DIFFERENTIAL_DIFF_UNSIGNED = 0,
  APP_DIFFERENTIAL_DIFF_SIGNED = 1,
};

// Which samples of the series have taken a series step (raised once per step).
enum ADP_DifferentialWeighing_Notification_E : uint32_t {
  ADP_DIFFERENTIAL_NOTIFY_NONE = 0,
  ADP_DIFFERENTIAL_NOTIFY_INITIALS = 1,
  ADP_DIFFERENTIAL_NOTIFY_ROUND1 = 2,
  ADP_DIFFERENTIAL_NOTIFY_ROUND2 = 3,
};

inline constexpr uint16_t kDifferentialMaxSamples = 200;
inline constexpr uint8_t kDifferentialMaxRounds = 3;
inline constexpr int32_t kDifferentialLastSampleState = 32;

// USER_PARAM_DIFFERENTIAL_BACKUP_DATA (user data 51408, 3952 bytes).
struct APP_DifferentialBackupRecord_ST {
  uint8_t stored;  // a series is stored and is to be continued
  uint8_t reserved1;
  uint16_t count;
  uint32_t state;  // to restore: 2 when the series had finished, else 1
  uint16_t current;
  APP_AppIdentificationsData_ST ids;
  Utilities::SYS_Clock_ST times[3];  // series start, last sample start, application clock
  uint8_t reserved3658[2];
  CFG_Tolerance_Profile_ST profile;
  uint32_t notification;  // ADP_DifferentialWeighing_Notification_E
};
static_assert(sizeof(APP_DifferentialBackupRecord_ST) == 3952 &&
              offsetof(APP_DifferentialBackupRecord_ST, count) == 2 &&
              offsetof(APP_DifferentialBackupRecord_ST, state) == 4 &&
              offsetof(APP_DifferentialBackupRecord_ST, current) == 8 &&
              offsetof(APP_DifferentialBackupRecord_ST, ids) == 10 &&
              offsetof(APP_DifferentialBackupRecord_ST, times) == 3634 &&
              offsetof(APP_DifferentialBackupRecord_ST, profile) == 3660 &&
              offsetof(APP_DifferentialBackupRecord_ST, notification) == 3948);

// One sample not finished, as the uncompleted result lists it (812 bytes; the fields
// in their order, the rest reserved).
struct APP_DifferentialUncompleted_ST {
  uint16_t number;
  char sampleId[801];
  uint8_t backWeighings;
  uint32_t progress;  // the step shown for the sample
  uint8_t reserved808[4];
};
static_assert(sizeof(APP_DifferentialUncompleted_ST) == 812 &&
              offsetof(APP_DifferentialUncompleted_ST, backWeighings) == 803 &&
              offsetof(APP_DifferentialUncompleted_ST, progress) == 804);

// How the differences of a final weighing are formed: "DifferenceValue", the
// "DifferenceUnit" set, "DecimalPlaces", the decimals and range of the weight difference
// and the unit's text.
struct APP_DifferentialDiffSettings_ST {
  uint8_t differenceValue{APP_DIFFERENTIAL_DIFF_SIGNED};
  uint8_t unitMask{0};
  int32_t percentDecimals{2};
  int32_t weightDecimals{3};
  uint16_t range{0};
  std::string unitText;
};

// The difference of final weighing W against the initial weight I (values of their
// steps) and the selected percentage forms, into the final record: the weight
// difference as "%s %s" with the unit, the percentages with "%". The other forms are
// cleared. A text over 30 characters is left empty and logged.
void APP_DifferentialComputeFinal(ADP_DifferentialFinal_ST& final, double initial,
                                  const APP_DifferentialDiffSettings_ST& settings);

// A sample cleared for number n of a series: all zero but the number, the back-weighings,
// round 1, spill correction "not applied", "---" for the weight, difference and final
// texts, and progress 0 with a tare container (its tare is pending), else 1.
void APP_DifferentialClearSample(ADP_DifferentialWeighingSample_ST& sample, uint16_t number, uint8_t backWeighings,
                                 bool containerOn);

// The "%s %s" text of value and unit into a 31-byte field; false (field empty, the
// length logged with the function) when it would be longer than 30 characters.
bool APP_DifferentialPutText(char (&field)[31], const std::string& text, const char* function);

// A stored sample read back for number n: every text is terminated within its field,
// and false when a count, round, state, progress or value cannot be a sample's (the
// caller creates it afresh).
bool APP_DifferentialCheckSample(ADP_DifferentialWeighingSample_ST& sample, uint16_t number);

// A series record read back: false when no series is stored; otherwise the count is
// kept to 0 to 200 (0: not usable), the state to 1 or 2, the notification state to its
// values (else none) and the texts terminated.
bool APP_DifferentialCheckBackup(APP_DifferentialBackupRecord_ST& record);

// The step shown for a sample in the list of samples not finished.
uint32_t APP_DifferentialProgressShown(const ADP_DifferentialWeighingSample_ST& sample);

}  // namespace BalanceBusiness
