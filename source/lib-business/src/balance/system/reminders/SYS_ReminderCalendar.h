#pragma once
// The records of the routine-test reminders and the calendar rules that place their
// due dates. Pure functions of their arguments, so that any stored record and any
// clock can be fed to them.

#include <cstdint>

#include "balance/system/core/SYS_ClockTypes.h"

namespace BalanceBusiness {

enum CFG_RoutineTestType_E : uint32_t {
  CFG_SENSITIVITY_TEST = 0,
  CFG_ECCENTRICITY_TEST = 1,
  CFG_REPEATABILITY_TEST = 2,
};
constexpr uint32_t kRoutineTestTypes = 3;

enum ScheduleEvent_E : uint32_t { SCHEDULE_EVENT_DUE = 0, SCHEDULE_EVENT_NOTICE = 1, SCHEDULE_EVENT_CLEAR = 2 };

// The 28-byte schedule inside a routine test's settings item.
struct CFG_TestSchedule_ST {
  uint8_t on;
  uint8_t reserved0[3];
  uint32_t frequency;  // 0 daily ... 7 yearly
  uint8_t hour;
  uint8_t minute;
  uint8_t reserved1[2];
  uint32_t weekDayType;        // 0 no preference, 1 to 7 a weekday
  uint32_t weekDayOccurrence;  // 0 first to 3 fourth
  uint8_t weekdayMask;         // bit n: weekday n (0 Monday) allowed
  uint8_t reserved2;
  uint16_t leadHours;
  uint16_t repeatHours;
  uint16_t reserved3;
};
static_assert(sizeof(CFG_TestSchedule_ST) == 28);

struct CFG_NextDue_ST {
  uint8_t valid;
  Utilities::SYS_Clock_ST clock;
};
static_assert(sizeof(CFG_NextDue_ST) == 10);

struct CFG_TestRetry_ST {
  uint8_t retryNeeded;
  uint8_t retriesLeft;
  uint8_t blocking;
  uint8_t countingBegun;
};
static_assert(sizeof(CFG_TestRetry_ST) == 4);

struct CFG_AdjustmentRetry_ST {
  uint8_t flags[6];
  uint8_t reserved[2];
  uint32_t word;
};
static_assert(sizeof(CFG_AdjustmentRetry_ST) == 12);

namespace SYS_ReminderCalendar {

// Gregorian; 30 for a month outside 1 to 12.
uint8_t getMonthLength(uint8_t month, uint16_t year);
bool IsValidDate(const Utilities::SYS_Date_ST& date);
bool IsValidClock(const Utilities::SYS_Clock_ST& clock);
// Days since 1 January 1970 and seconds since then; the date must be valid.
uint32_t DayNumber(const Utilities::SYS_Date_ST& date);
int64_t Seconds(const Utilities::SYS_Clock_ST& clock);
// 0 Monday ... 6 Sunday.
uint32_t Weekday(const Utilities::SYS_Date_ST& date);
uint32_t DateToMonths(const Utilities::SYS_Date_ST& date);
void IncreaseSeveralDays(Utilities::SYS_Clock_ST& clock, uint32_t days);
void DecreaseOneDay(Utilities::SYS_Clock_ST& clock);
// Moves the month on (year wrap) and clamps the day to the new month's length.
void IncreaseSeveralMonths(Utilities::SYS_Clock_ST& clock, uint32_t months);
// Weekday 0: the day clamped to the month; otherwise the occurrence-th such weekday
// of the month, moved back a week when that would leave the month.
void AdjustNexDueDayAsMonthlySetting(Utilities::SYS_Clock_ST& clock, uint32_t weekday, uint32_t occurrence);

// A schedule whose fields are all in range (a record from an import may not be).
bool IsUsable(const CFG_TestSchedule_ST& schedule);
// The due date after a setting change; false when the weekly mask allows no day (the
// date is then 7 days earlier than computed).
bool FirstDueDate(const CFG_TestSchedule_ST& schedule, const Utilities::SYS_Clock_ST& now,
                  Utilities::SYS_Clock_ST& due);
// The due date after a test done at now; state is the reminder's (0 idle, 1 notice,
// 2 due), current the due date held so far. false as above.
bool NextDueAfterTest(const CFG_TestSchedule_ST& schedule, const Utilities::SYS_Clock_ST& now,
                      const Utilities::SYS_Clock_ST& current, uint32_t state, Utilities::SYS_Clock_ST& due);
// Whole minutes from now until due; 0 when it is past.
uint32_t MinutesLeft(const Utilities::SYS_Clock_ST& due, const Utilities::SYS_Clock_ST& now);

}  // namespace SYS_ReminderCalendar
}  // namespace BalanceBusiness
