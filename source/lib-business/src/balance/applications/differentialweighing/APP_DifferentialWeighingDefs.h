#pragma once
// The numbers the two halves of the differential-weighing application share: user data,
// setting positions, balance events, operation events and procedure kinds. Private to
// the application's sources.

#include <cstddef>
#include <cstdint>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/system/core/SYS_WeightMngr.h"

namespace BalanceBusiness::APP_DifferentialWeighingDefs {

inline constexpr const char* kSrc =
    "source/lib-business/src/balance/applications/differentialweighing/APP_DifferentialWeighingAppl";

// User data.
inline constexpr uint16_t kSettings = 61112;
inline constexpr uint16_t kIdentifications = 61308;
inline constexpr uint16_t kReports = 61610;
inline constexpr uint16_t kPresetTare = 61207;
inline constexpr uint16_t kProfiles = 60032;
inline constexpr uint16_t kPublishSettings = 60240;
inline constexpr uint16_t kBackup = 51408;    // USER_PARAM_DIFFERENTIAL_BACKUP_DATA
inline constexpr uint16_t kElements = 51508;  // one sample per element
inline constexpr uint16_t kPartition = 20;

// Positions in the settings (61112).
inline constexpr size_t kProfileIndex = 0;
inline constexpr size_t kSamples = 152;
inline constexpr size_t kBackWeighings = 153;
inline constexpr size_t kSequence = 156;
inline constexpr size_t kContainer = 160;
inline constexpr size_t kSpill = 161;
inline constexpr size_t kUnitMask = 162;
inline constexpr size_t kDecimals = 164;
inline constexpr size_t kDifferenceValue = 168;

// "WeighingSequence".
inline constexpr uint32_t kInitialFirst = 0;
inline constexpr uint32_t kSampleBySample = 1;

// Capture modes: 0 and 1 manual, 2 and 3 automatic.
inline constexpr uint32_t kModeImmediate = 1;
inline constexpr uint32_t kModeAuto = 2;
inline constexpr uint32_t kModeAutoWithZero = 3;

// Balance events.
inline constexpr uint32_t kEventExcluded = 109;
inline constexpr uint32_t kEventUnder20d = 124;
inline constexpr uint32_t kEventWaitStarted = 130;
inline constexpr uint32_t kEventWaitEnded = 131;
inline constexpr uint32_t kEventSpillFailed = 664;
inline constexpr uint32_t kEventInitialsTaken = 665;
inline constexpr uint32_t kEventRound1Taken = 666;
inline constexpr uint32_t kEventRound2Taken = 667;
inline constexpr uint32_t kEventAllFinished = 668;

// Operation events.
inline constexpr uint32_t kCancel = 2;
inline constexpr uint32_t kStart = 13;
inline constexpr uint32_t kWaitStable = 16;
inline constexpr uint32_t kTare = 23;
inline constexpr uint32_t kZero = 24;
inline constexpr uint32_t kConfirm = 27;
inline constexpr uint32_t kComplete = 33;
inline constexpr uint32_t kStop = 34;
inline constexpr uint32_t kPause = 35;
inline constexpr uint32_t kContinue = 36;
inline constexpr uint32_t kStartSample = 37;
inline constexpr uint32_t kDeleteLastValue = 38;
inline constexpr uint32_t kAccept = 41;
inline constexpr uint32_t kFinish = 43;
inline constexpr uint32_t kAcceptStable = 44;

// Procedure kinds (operating states).
inline constexpr uint32_t kProcedureTare = 2;
inline constexpr uint32_t kProcedureZero = 3;
inline constexpr uint32_t kProcedureWait = 6;

inline constexpr const char* kNone = "---";

using APP_WeightValues::LastStable;
using APP_WeightValues::LastWeight;

// "value unit" of a step's weight in the active unit; "---" for a step that holds no
// weight (a taken weight is always sealed, also before it becomes final).
inline std::string StepWeightText(const ADP_BackWeighingStep_ST& step) {
  if (step.done == 0 && step.weight.checksum == 0) return kNone;
  const auto rounded = APP_WeightValues::Active(step.weight, 1);
  return APP_WeightValues::ValueText(rounded) + " " + APP_WeightValues::UnitText(rounded);
}

}  // namespace BalanceBusiness::APP_DifferentialWeighingDefs
