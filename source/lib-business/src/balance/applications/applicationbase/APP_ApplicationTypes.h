#pragma once
// The numbers the applications and their manager share: application types, start
// modes and the operator's operation events.

#include <cstdint>

namespace BalanceBusiness {

enum APP_ApplicationType_E : uint32_t {
  APP_TYPE_WEIGHING = 0,
  APP_TYPE_PIECE_COUNTING = 1,
  APP_TYPE_FORMULATION = 3,
  APP_TYPE_DYNAMIC_WEIGHING = 4,
  APP_TYPE_DENSITY = 7,
  APP_TYPE_DIFFERENTIAL_WEIGHING = 9,
  APP_TYPE_CHECK_WEIGHING = 11,
  APP_TYPE_TOTALING = 19,
  APP_TYPE_BACK_WEIGHING = 26,
  APP_TYPE_PRODUCTION = 27,
  APP_TYPE_SERVICE = 28,
  APP_TYPE_SENSITIVITY_TEST = 29,
  APP_TYPE_REPEATABILITY_TEST = 30,
  APP_TYPE_ECCENTRICITY_TEST = 31,
  APP_TYPE_TRIGGERED_INTERNAL_ADJUSTMENT = 33,
  APP_TYPE_EXTERNAL_ADJUSTMENT = 40,
  APP_TYPE_INTERNAL_ADJUSTMENT = 41,
  APP_TYPE_SERVICE_TOOL_USER_MODE = 53,
  APP_TYPE_NONE = 55,
};

enum APP_StartMode_E : uint32_t {
  APP_START_NORMAL = 0,
  APP_START_QUICK_1 = 1,
  APP_START_QUICK_2 = 2,
  APP_START_AUTOMATIC = 3,
  APP_START_AUTOMATIC_SCHEDULE = 4,
  APP_START_WITHOUT_AS_FOUND = 5,
  APP_START_TEMPERATURE = 6,
  APP_START_TIME_SCHEDULE = 7,
  APP_START_STARTUP_SERIES = 8,
  APP_START_AFTER_LEVELING = 9,
  APP_START_HOST_COMMAND = 10,
};

// The events the base handles itself; applications give the others their meaning.
enum APP_OperationEvent_E : uint32_t {
  APP_OperationEvent_E_Cancel = 2,
  APP_OperationEvent_E_StartInternalAdjustment = 11,
  APP_OperationEvent_E_StartExternalAdjustment = 12,
  APP_OperationEvent_E_Tare = 23,
  APP_OperationEvent_E_Zero = 24,
  APP_OperationEvent_E_InoperableTare = 29,
  APP_OperationEvent_E_InoperableZero = 30,
};

}  // namespace BalanceBusiness

namespace Utilities {
// The automatic-tare state the work screen shows.
enum ADP_AutoTareState_E : uint32_t {
  ADP_AUTO_TARE_OFF = 0,
  ADP_AUTO_TARE_PLACE_CONTAINER = 1,
  ADP_AUTO_TARE_WAITING = 2,
};
}  // namespace Utilities

namespace BalanceBusiness {
using Utilities::ADP_AUTO_TARE_OFF;
using Utilities::ADP_AUTO_TARE_PLACE_CONTAINER;
using Utilities::ADP_AUTO_TARE_WAITING;
using Utilities::ADP_AutoTareState_E;

// CheckLevelingState: 0 refuses weighing.
enum APP_LevelingStatus_E : uint32_t {
  APP_LevelingStatus_Fail = 0,
  APP_LevelingStatus_NotLevel = 1,
  APP_LevelingStatus_Level = 2,
};

// How a net weight lies against the weighing profile's smallest net weight.
enum APP_SmallestResultState_E : uint32_t {
  APP_SmallestResultState_NotDefined = 0,
  APP_SmallestResultState_OK = 1,
  APP_SmallestResultState_Below = 2,
};

}  // namespace BalanceBusiness
