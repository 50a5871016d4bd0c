#pragma once
// The settings areas as the activity-log writer puts them into an entry's before and
// after blocks. Readers of the log take the fields from these structures only.

#include <cstddef>
#include <cstdint>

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

// Kind 1: one entry of the test-weight list.
struct CFG_ActivityTestWeightBlock_ST {
  uint8_t index;
  uint8_t inUse;
  uint8_t single;  // 0: a combined weight
  uint8_t gap;
  char name[89];
  char id[89];
  char setId[89];
  char nominal[17];
  uint32_t nominalUnit;
  uint32_t weightClass;
  char actual[16];
  uint32_t actualUnit;
  Utilities::SYS_Date_ST nextCalibration;
  uint8_t nextCalibrationInUse;
  uint8_t gap2[3];
  char combinedName[89];
  char combinedNominal[19];
  uint32_t combinedUnit;
  char combinedActual[16];
  uint32_t combinedClass;
  uint16_t members;  // bit i: entry i belongs to it
};
static_assert(offsetof(CFG_ActivityTestWeightBlock_ST, nominal) == 271);
static_assert(offsetof(CFG_ActivityTestWeightBlock_ST, weightClass) == 292);
static_assert(offsetof(CFG_ActivityTestWeightBlock_ST, nextCalibration) == 316);
static_assert(offsetof(CFG_ActivityTestWeightBlock_ST, combinedName) == 324);
static_assert(offsetof(CFG_ActivityTestWeightBlock_ST, combinedUnit) == 432);
static_assert(offsetof(CFG_ActivityTestWeightBlock_ST, members) == 456);

// Kind 12: the user-management settings; byte 13 switches the management on.
struct CFG_ActivityUserManagementBlock_ST {
  uint8_t other[13];
  uint8_t enabled;
};

// Kind 4: the moment before and after a change of the clock.
struct CFG_ActivityClockBlock_ST {
  Utilities::SYS_Clock_ST clock;
};
#pragma pack(pop)

// Kind 14 holds one group record (CFG_UserGroup_ST) of the group list.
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
