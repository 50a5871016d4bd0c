#pragma once
// The fixed-size records of the six histories, as they are stored (packed, little
// endian), and the pure helpers that read their fields. Every helper takes the record
// as stored bytes and checks its bounds: stored records are outside input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "balance/system/core/SYS_ClockTypes.h"

namespace BalanceBusiness {

enum CFG_HistoryAndLogType_E : uint32_t {
  CFG_HISTORY_ROUTINE_TEST = 0,
  CFG_HISTORY_ADJUSTMENT = 1,
  CFG_HISTORY_SERVICE = 2,
  CFG_HISTORY_SOFTWARE = 3,
  CFG_HISTORY_ACTIVITY = 4,
  CFG_HISTORY_ERROR = 5,
  CFG_HISTORY_KINDS = 6,
};

#pragma pack(push, 1)
struct CFG_RoutineTestHistory_ST {
  uint32_t testType;
  Utilities::SYS_Clock_ST clock;
  uint32_t zero;
  uint32_t value1;
  uint32_t value2;
  double result;
  uint8_t zero2[8];
  char userName[89];
  uint8_t zero3[7];
  uint8_t test[18616];
};
static_assert(sizeof(CFG_RoutineTestHistory_ST) == 18752);

struct CFG_AdjustmentHistory_ST {
  uint32_t category;
  Utilities::SYS_Clock_ST clock;
  Utilities::SYS_Clock_ST switchOn;
  char userName[89];
  uint8_t gap;
  uint32_t value1;
  uint16_t value2;
  uint32_t kind;
  uint8_t result[15144];
};
static_assert(sizeof(CFG_AdjustmentHistory_ST) == 15264);

struct CFG_ServiceHistory_ST {
  uint32_t zero;
  Utilities::SYS_Clock_ST clock;
  Utilities::SYS_Date_ST nextService;
  Utilities::SYS_Date_ST lastService;
  char text[24];
};
static_assert(sizeof(CFG_ServiceHistory_ST) == 44);

struct CFG_SoftwareHistory_ST {
  uint32_t type;
  Utilities::SYS_Clock_ST clock;
  char versions[4][20];
  char userName[89];
  char text[128];
  uint8_t zero[3];
};
static_assert(sizeof(CFG_SoftwareHistory_ST) == 312);

struct CFG_ErrorLog_ST {
  uint32_t category;
  Utilities::SYS_Clock_ST clock;
  uint32_t errorNumber;
  char userName[89];
  uint8_t gap[3];
  uint32_t detail1;
  uint32_t detail2;
};
static_assert(sizeof(CFG_ErrorLog_ST) == 116);

struct CFG_Activitylog_ST {
  uint32_t type;
  Utilities::SYS_Clock_ST clock;
  uint32_t action;
  char userName[89];
  uint8_t gap;
  uint16_t key;
  uint8_t oldValue[1360];
  uint8_t newValue[1360];
};
static_assert(sizeof(CFG_Activitylog_ST) == 2828);
#pragma pack(pop)

union CFG_HistoryUnions_U {
  CFG_HistoryUnions_U() : bytes{} {}
  CFG_RoutineTestHistory_ST routineTest;
  CFG_AdjustmentHistory_ST adjustment;
  CFG_ServiceHistory_ST service;
  CFG_SoftwareHistory_ST software;
  CFG_Activitylog_ST activity;
  CFG_ErrorLog_ST error;
  uint8_t bytes[18752];
};
static_assert(sizeof(CFG_HistoryUnions_U) == 18752);

struct CFG_HistoryNumberData_ST {
  uint16_t count{0};
  uint16_t next{0};
};

// The fixed table of the kinds.
struct UTL_HistoryKind_ST {
  uint16_t recordId;
  uint32_t recordSize;
  uint16_t infoId;
  uint16_t capacity;
  uint16_t partition;
  bool dateOnly;      // the record time is a date at timeOffset
  size_t timeOffset;  // clock or date
  size_t userOffset;
  size_t userLength;  // bytes that may hold the name
};
const UTL_HistoryKind_ST* UTL_HistoryKind(uint32_t kind);

// An information item as stored is trusted only when count <= capacity and
// next < capacity; otherwise it counts as an empty history.
bool UTL_HistoryInfoValid(uint32_t kind, CFG_HistoryNumberData_ST info);

// Seconds since 1 January 2000 of a clock or a date (the date at midnight); 0 for a
// date before 2000 or a field out of range.
uint64_t UTL_HistoryClockSeconds(const Utilities::SYS_Clock_ST& clock);
uint64_t UTL_HistoryDateSeconds(const Utilities::SYS_Date_ST& date);

// The record's time in seconds and its date; false for kinds above 5 or short records.
bool UTL_HistoryRecordTime(const uint8_t* record, size_t size, uint32_t kind, uint64_t& seconds,
                           Utilities::SYS_Date_ST& date);
// The user name at the kind's offset (never past the name's field); false and empty
// for error-log records of categories other than 1 to 3.
bool UTL_HistoryRecordUser(const uint8_t* record, size_t size, uint32_t kind, std::string& name);

// The result code a record was stored with: the first word of its result block (every
// adjustment kind, the service adjustment too).
uint32_t UTL_AdjustmentResultCode(const CFG_AdjustmentHistory_ST& record);
uint32_t UTL_RoutineTestResultCode(const CFG_RoutineTestHistory_ST& record);

// A service adjustment as its history entry keeps it.
struct UTL_ServiceAdjustment_ST {
  int32_t method;   // the module's adjustment method
  uint32_t result;  // 0 passed, 2 failed, 3 cancelled
  Utilities::SYS_Clock_ST clock;
  Utilities::SYS_Clock_ST switchOn;
  bool levelOk;
  double cellTemperature;
  double referenceWeight;     // the built-in weight
  double verificationFactor;  // 1.0: nothing corrected
};
// The entry of a service adjustment, by the service user, with its result block in the
// internal adjustment's layout: the printout and the details page read one as the other.
void UTL_MakeServiceAdjustmentRecord(const UTL_ServiceAdjustment_ST& adjustment, CFG_AdjustmentHistory_ST& record);

}  // namespace BalanceBusiness
