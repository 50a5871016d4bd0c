#pragma once
// The settings areas as the activity-log writer puts them into an entry's before and
// after blocks. Readers of the log take the fields from these structures only.

#include <cstddef>
#include <cstdint>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatContextualSetting.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"

namespace BalanceBusiness {

#pragma pack(push, 1)
// Kinds 9 and 13: one user record of the user list; the writer clears the password
// and puts the names of the old and new group behind the group number.
struct CFG_ActivityUserBlock_ST {
  uint8_t active;
  uint8_t passwordChange;
  char name[89];
  char firstName[89];
  char lastName[89];
  uint8_t password[61];  // always cleared in the log
  uint8_t gap[2];
  uint32_t group;
  char groupName[89];
  uint8_t gap2[3];
  uint32_t language;
};
static_assert(sizeof(CFG_ActivityUserBlock_ST) == 432);
static_assert(offsetof(CFG_ActivityUserBlock_ST, password) == 269);
static_assert(offsetof(CFG_ActivityUserBlock_ST, group) == 332);
static_assert(offsetof(CFG_ActivityUserBlock_ST, groupName) == 336);
static_assert(offsetof(CFG_ActivityUserBlock_ST, language) == 428);

// Kind 12: the user-management settings; byte 13 switches the management on.
struct CFG_ActivityUserManagementBlock_ST {
  uint8_t other[13];
  uint8_t enabled;
};

// Kind 4: the moment before and after a change of the clock.
struct CFG_ActivityClockBlock_ST {
  Utilities::SYS_Clock_ST clock;
};

// Kind 0: one entry of the weighing-profile list (user data 60032), copied whole.
struct CFG_ActivityProfileBlock_ST {
  uint8_t index;
  uint8_t inUse;
  uint8_t gap;
  uint8_t smallestNetWeightOn;
  char smallestNetWeight[20];
  uint32_t smallestNetWeightUnit;
  char name[89];
  uint8_t flag;  // the profile record's flag field
  uint8_t weighingMode;
  uint8_t environment;
  uint8_t zeroDrift;
  uint8_t valueRelease;
  uint16_t readability;  // digits
  uint8_t gap2;
  char certificateId[129];
  Utilities::SYS_Date_ST calibrationDate;  // year 0: not set
  Utilities::SYS_Date_ST nextCalibrationDate;
  uint8_t gap3[2];
  uint32_t value;  // the profile record's value field
  int32_t indicatorColor;
  char indicatorText[14];
  uint8_t indicatorOn;
  uint8_t certificateOn;
};
static_assert(sizeof(CFG_ActivityProfileBlock_ST) == 288);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, smallestNetWeightUnit) == 24);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, name) == 28);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, weighingMode) == 118);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, readability) == 122);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, certificateId) == 125);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, calibrationDate) == 254);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, nextCalibrationDate) == 258);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, value) == 264);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, indicatorColor) == 268);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, indicatorText) == 272);
static_assert(offsetof(CFG_ActivityProfileBlock_ST, indicatorOn) == 286);

// The head of every adjustment and routine-test settings item: the chosen weighing
// profile and its name as they stood when it was chosen.
struct CFG_ActivitySettingsHead_ST {
  uint32_t profile;
  char profileName[89];
  uint8_t other[59];
};
static_assert(sizeof(CFG_ActivitySettingsHead_ST) == 152);

// Kind 16: the internal adjustment settings (user data 61116); the limits are percent.
struct CFG_ActivityInternalAdjustmentBlock_ST {
  CFG_ActivitySettingsHead_ST head;
  uint8_t asFound;
  uint8_t asLeft;
  uint8_t controlLimitOn;
  uint8_t warningLimitOn;
  char warningLimit[16];
  char controlLimit[16];
  uint8_t errorManagement;
  CFG_Automatic_Adjustment_Setting_ST planning;
  uint8_t gap[2];
};
static_assert(sizeof(CFG_ActivityInternalAdjustmentBlock_ST) == 212);
static_assert(offsetof(CFG_ActivityInternalAdjustmentBlock_ST, warningLimit) == 156);
static_assert(offsetof(CFG_ActivityInternalAdjustmentBlock_ST, controlLimit) == 172);
static_assert(offsetof(CFG_ActivityInternalAdjustmentBlock_ST, errorManagement) == 188);
static_assert(offsetof(CFG_ActivityInternalAdjustmentBlock_ST, planning) == 189);
static_assert(offsetof(CFG_ActivityInternalAdjustmentBlock_ST, planning.starts) == 194);
static_assert(offsetof(CFG_ActivityInternalAdjustmentBlock_ST, planning.weekdays) == 209);

// Kind 17: the external adjustment settings (user data 61117).
struct CFG_ActivityExternalAdjustmentBlock_ST {
  CFG_ActivitySettingsHead_ST head;
  uint8_t other[24];
};
static_assert(sizeof(CFG_ActivityExternalAdjustmentBlock_ST) == 176);

// Kind 18: the sensitivity test settings (user data 61113).
struct CFG_ActivitySensitivityBlock_ST {
  CFG_ActivitySettingsHead_ST head;
  CFG_TestPoint_Param_ST point1;
  uint8_t point2On;
  uint8_t gap[3];
  CFG_TestPoint_Param_ST point2;
  uint8_t errorManagementOn;
  uint8_t errorManagement;  // the chosen handling
  uint8_t tareContainer;
  uint8_t gap2;
  CFG_Schedule_Frequence_Setting_ST schedule;
};
static_assert(sizeof(CFG_ActivitySensitivityBlock_ST) == 316);
static_assert(offsetof(CFG_ActivitySensitivityBlock_ST, point1) == 152);
static_assert(offsetof(CFG_ActivitySensitivityBlock_ST, point2On) == 216);
static_assert(offsetof(CFG_ActivitySensitivityBlock_ST, point2) == 220);
static_assert(offsetof(CFG_ActivitySensitivityBlock_ST, errorManagementOn) == 284);
static_assert(offsetof(CFG_ActivitySensitivityBlock_ST, tareContainer) == 286);
static_assert(offsetof(CFG_ActivitySensitivityBlock_ST, schedule) == 288);

// Kind 19: the repeatability test settings (user data 61115).
struct CFG_ActivityRepeatabilityBlock_ST {
  CFG_ActivitySettingsHead_ST head;
  uint8_t repetitions;
  uint8_t tareContainer;
  uint8_t gap[2];
  CFG_TestPoint_Param_ST point;
  uint8_t errorManagementOn;
  uint8_t errorManagement;
  uint8_t gap2[2];
  CFG_Schedule_Frequence_Setting_ST schedule;
};
static_assert(sizeof(CFG_ActivityRepeatabilityBlock_ST) == 252);
static_assert(offsetof(CFG_ActivityRepeatabilityBlock_ST, point) == 156);
static_assert(offsetof(CFG_ActivityRepeatabilityBlock_ST, errorManagementOn) == 220);
static_assert(offsetof(CFG_ActivityRepeatabilityBlock_ST, schedule) == 224);

// Kind 20: the eccentricity test settings (user data 61114).
struct CFG_ActivityEccentricityBlock_ST {
  CFG_ActivitySettingsHead_ST head;
  CFG_TestPoint_Param_ST point;
  uint8_t errorManagementOn;
  uint8_t errorManagement;
  uint8_t gap[2];
  CFG_Schedule_Frequence_Setting_ST schedule;
};
static_assert(sizeof(CFG_ActivityEccentricityBlock_ST) == 248);
static_assert(offsetof(CFG_ActivityEccentricityBlock_ST, errorManagementOn) == 216);
static_assert(offsetof(CFG_ActivityEccentricityBlock_ST, schedule) == 220);
#pragma pack(pop)

// Kind 1 holds one entry of the test-weight list (CFG_Test_Weight_ST) whole, kind 14
// one group record (CFG_UserGroup_ST) of the group list.
static_assert(sizeof(CFG_Test_Weight_ST) == sizeof(CFG_Activitylog_ST::oldValue));
static_assert(offsetof(CFG_UserGroup_ST, rights) == 89);
static_assert(sizeof(CFG_UserGroup_ST) <= sizeof(CFG_Activitylog_ST::oldValue));
static_assert(sizeof(CFG_ActivityUserBlock_ST) <= sizeof(CFG_Activitylog_ST::oldValue));

// An area's structure from a block: blocks are bytes of a stored record, copied out
// so a damaged record cannot be read past its block.
template <typename T>
T UTL_ActivityBlock(const uint8_t (&block)[sizeof(CFG_Activitylog_ST::oldValue)]) {
  static_assert(sizeof(T) <= sizeof block);
  T value{};
  __builtin_memcpy(&value, block, sizeof(T));
  return value;
}

}  // namespace BalanceBusiness
