#pragma once
// What the three routine tests share apart from their application objects: their
// constants, the options of their settings items and the test weight of a test point
// in grams. Settings and catalogue entries come from user data that a host command or
// an import may have written: everything here reads them bounded and refuses a value
// it cannot use. Pure functions; any thread.

#include <cstdint>
#include <functional>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"

namespace BalanceBusiness {

class APP_TestWeightView;

enum APP_RoutineTestState_E : uint32_t {
  APP_RoutineTestState_E_Ready = 0,
  APP_RoutineTestState_E_CheckPan = 1,
  APP_RoutineTestState_E_PanNotEmpty = 2,
  APP_RoutineTestState_E_Zeroing = 3,
  APP_RoutineTestState_E_WaitContainer = 4,
  APP_RoutineTestState_E_Taring = 6,
  APP_RoutineTestState_E_WaitTestWeight = 7,
  APP_RoutineTestState_E_StabilityFailed = 8,
  APP_RoutineTestState_E_WaitStable = 9,
  APP_RoutineTestState_E_OverCapacity = 10,
  APP_RoutineTestState_E_OutOfTestWeightRange = 11,
  APP_RoutineTestState_E_KeyProcedure = 12,
  APP_RoutineTestState_E_PointMeasured = 17,
  APP_RoutineTestState_E_Finished = 18,
  APP_RoutineTestState_E_Blocked = 19,
};

enum APP_RoutineTestResult_E : int32_t {
  APP_RoutineTestResult_E_Passed = 0,
  APP_RoutineTestResult_E_Warning = 1,
  APP_RoutineTestResult_E_Failed = 2,
  APP_RoutineTestResult_E_Cancelled = 3,
  APP_RoutineTestResult_E_FailedNotLevel = 4,  // repeatability: a repetition out of level
};

enum APP_RoutineTestFinishReason_E : uint32_t {
  APP_RoutineTestFinishReason_E_Normal = 0,
  APP_RoutineTestFinishReason_E_Early = 1,
};

// The constants of one test; an option offset of 0 means the test has no such option
// (byte 0 of every settings item is the weighing profile).
struct APP_RoutineTestKind_ST {
  APP_ApplicationType_E type;
  uint32_t routineType;  // CFG_RoutineTestType_E: reminders, retries, history
  uint16_t settingsItem;
  uint16_t reportItem;
  uint16_t point1;
  uint16_t point2;
  uint16_t twoPoints;
  uint16_t tareContainer;
  uint16_t repetitions;
  uint16_t blockOnFailure;
  uint16_t retries;
  uint32_t blockReason;
  uint32_t passedEvent;
  uint32_t failedEvent;
};

// The kind of type 29, 30 or 31; the sensitivity test's for any other type.
const APP_RoutineTestKind_ST& APP_RoutineTestKindOf(APP_ApplicationType_E type);

// The options of a settings item as the loading takes them.
struct APP_RoutineTestOptions_ST {
  CFG_TestPoint_Param_ST points[2]{};
  bool twoPoints{false};
  bool tareContainer{false};
  uint8_t repetitions{0};
  uint8_t blockOnFailure{0};
  uint8_t retries{0};
};
// settings: the item's bytes, at least 316 of them.
APP_RoutineTestOptions_ST APP_ReadRoutineTestOptions(const APP_RoutineTestKind_ST& kind, const uint8_t* settings);

// The test weight of a test point, in grams.
struct APP_RoutineTestWeight_ST {
  uint8_t index{10};  // in the catalogue; 10: none
  bool single{false};
  uint16_t members{0};  // of a combined weight
  double weight{0};     // T: the certified weight when the entry has one, else the nominal one
  double nominal{0};
  double control{0};
  bool warningOn{false};
  double warning{0};
};

// Units of a business unit per gram; false when the unit has no factor.
using APP_UnitFactor = std::function<bool(uint32_t unit, double& perGram)>;
// The platform's factors.
bool APP_PlatformUnitFactor(uint32_t unit, double& perGram);

// The point's test weight from its parameters and its catalogue entry. nullptr when it
// can be used, else what is wrong with it (for the log); out is then the empty weight.
const char* APP_RoutineTestWeightOf(const CFG_TestPoint_Param_ST& param, const APP_TestWeightView& entry,
                                    const APP_UnitFactor& factor, APP_RoutineTestWeight_ST& out);

}  // namespace BalanceBusiness
