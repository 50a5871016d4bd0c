#include "balance/system/reminders/SYS_ReminderCalendar.h"

namespace BalanceBusiness {
namespace SYS_ReminderCalendar {
namespace {

using Utilities::SYS_Clock_ST;
using Utilities::SYS_Date_ST;

bool IsLeap(uint32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 1 January 1970 (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool Allowed(uint8_t mask, const SYS_Date_ST& date) { return (mask >> Weekday(date)) & 1u; }

// Moves back day by day, at most seven times, to a weekday the mask allows.
bool MoveBackToAllowedDay(SYS_Clock_ST& clock, uint8_t mask) {
  for (int n = 0; n < 7 && !Allowed(mask, clock.date); ++n) DecreaseOneDay(clock);
  return Allowed(mask, clock.date);
}

void ClampDay(SYS_Clock_ST& clock) {
  const uint8_t length = getMonthLength(clock.date.month, clock.date.year);
  if (clock.date.day > length) clock.date.day = length;
  if (clock.date.day == 0) clock.date.day = 1;
}

bool SameDate(const SYS_Date_ST& a, const SYS_Date_ST& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

}  // namespace

uint8_t getMonthLength(uint8_t month, uint16_t year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 2:
      return IsLeap(year) ? 29 : 28;
    default:
      return 30;
  }
}

bool IsValidDate(const SYS_Date_ST& date) {
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= getMonthLength(date.month, date.year);
}

bool IsValidClock(const SYS_Clock_ST& clock) {
  return IsValidDate(clock.date) && clock.time.hour < 24 && clock.time.minute < 60 && clock.time.second < 60;
}

uint32_t DayNumber(const SYS_Date_ST& date) {
  const int64_t days = DaysFromCivil(date.year, date.month, date.day);
  return days < 0 ? 0u : static_cast<uint32_t>(days);
}

int64_t Seconds(const SYS_Clock_ST& clock) {
  return DaysFromCivil(clock.date.year, clock.date.month, clock.date.day) * 86400 + clock.time.hour * 3600 +
         clock.time.minute * 60 + clock.time.second;
}

uint32_t Weekday(const SYS_Date_ST& date) {
  // 1 January 1970 was a Thursday (3).
  const int64_t days = DaysFromCivil(date.year, date.month, date.day);
  return static_cast<uint32_t>(((days % 7) + 7 + 3) % 7);
}

uint32_t DateToMonths(const SYS_Date_ST& date) { return date.year * 12u + date.month - 24241u; }

void IncreaseSeveralDays(SYS_Clock_ST& clock, uint32_t days) {
  for (uint32_t n = 0; n < days; ++n) {
    if (clock.date.day < getMonthLength(clock.date.month, clock.date.year)) {
      ++clock.date.day;
    } else if (clock.date.month < 12) {
      clock.date.day = 1;
      ++clock.date.month;
    } else {
      clock.date.day = 1;
      clock.date.month = 1;
      ++clock.date.year;
    }
  }
}

void DecreaseOneDay(SYS_Clock_ST& clock) {
  if (clock.date.day > 1) {
    --clock.date.day;
    return;
  }
  if (clock.date.month > 1) {
    --clock.date.month;
  } else {
    clock.date.month = 12;
    --clock.date.year;
  }
  clock.date.day = getMonthLength(clock.date.month, clock.date.year);
}

void IncreaseSeveralMonths(SYS_Clock_ST& clock, uint32_t months) {
  const uint32_t total = clock.date.month - 1u + months;
  clock.date.year = static_cast<uint16_t>(clock.date.year + total / 12);
  clock.date.month = static_cast<uint8_t>(total % 12 + 1);
  ClampDay(clock);
}

void AdjustNexDueDayAsMonthlySetting(SYS_Clock_ST& clock, uint32_t weekday, uint32_t occurrence) {
  if (weekday == 0) {
    ClampDay(clock);
    return;
  }
  // weekday n is the clock's weekday n - 1.
  SYS_Date_ST first{1, clock.date.month, clock.date.year};
  const uint32_t firstWeekday = Weekday(first);
  const uint32_t wanted = (weekday - 1) % 7;
  uint32_t day = 1 + (wanted + 7 - firstWeekday) % 7 + 7 * occurrence;
  while (day > getMonthLength(clock.date.month, clock.date.year)) day -= 7;
  clock.date.day = static_cast<uint8_t>(day);
}

bool IsUsable(const CFG_TestSchedule_ST& schedule) {
  return schedule.frequency <= 7 && schedule.weekDayType <= 7 && schedule.weekDayOccurrence <= 3 &&
         schedule.hour < 24 && schedule.minute < 60;
}

bool FirstDueDate(const CFG_TestSchedule_ST& schedule, const SYS_Clock_ST& now, SYS_Clock_ST& due) {
  due = SYS_Clock_ST{};
  due.date = SYS_Date_ST{1, 1, static_cast<uint16_t>(now.date.year - 2)};
  due.time = Utilities::SYS_Time_ST{schedule.hour, schedule.minute, 0, 0};
  bool maskOk = true;
  switch (schedule.frequency) {
    case 0:
      IncreaseSeveralDays(due, 1);
      break;
    case 1:
    case 2:
      IncreaseSeveralDays(due, schedule.frequency == 1 ? 7 : 14);
      maskOk = MoveBackToAllowedDay(due, schedule.weekdayMask);
      break;
    case 3:
    case 4:
      due.date.month = schedule.frequency == 3 ? 2 : 3;
      AdjustNexDueDayAsMonthlySetting(due, schedule.weekDayType, schedule.weekDayOccurrence);
      break;
    case 5:
      due.date.month = 4;
      break;
    case 6:
      due.date.month = 7;
      break;
    default:
      due.date.year = static_cast<uint16_t>(now.date.year - 1);
      break;
  }
  return maskOk;
}

bool NextDueAfterTest(const CFG_TestSchedule_ST& schedule, const SYS_Clock_ST& now, const SYS_Clock_ST& current,
                      uint32_t state, SYS_Clock_ST& due) {
  due = now;
  bool maskOk = true;
  switch (schedule.frequency) {
    case 0:
      IncreaseSeveralDays(due, 1);
      break;
    case 1:
    case 2: {
      const uint32_t step = schedule.frequency == 1 ? 7 : 14;
      IncreaseSeveralDays(due, step);
      maskOk = MoveBackToAllowedDay(due, schedule.weekdayMask);
      if (SameDate(due.date, current.date) && state != 0 && IsValidDate(current.date)) {
        due = current;
        IncreaseSeveralDays(due, step);
      }
      break;
    }
    case 3:
    case 4:
      if (state == 0 && schedule.weekDayType != 0 && IsValidDate(current.date)) {
        due = current;  // done before any notice: the due date stays
      } else {
        due.date.day = 1;
        IncreaseSeveralMonths(due, schedule.frequency == 3 ? 1 : 2);
        due.date.day = now.date.day;
        AdjustNexDueDayAsMonthlySetting(due, schedule.weekDayType, schedule.weekDayOccurrence);
      }
      break;
    case 5:
    case 6:
      IncreaseSeveralMonths(due, schedule.frequency == 5 ? 3 : 6);
      break;
    default:
      due.date.year = static_cast<uint16_t>(due.date.year + 1);
      ClampDay(due);
      break;
  }
  due.time = Utilities::SYS_Time_ST{schedule.hour, schedule.minute, 0, 0};
  return maskOk;
}

uint32_t MinutesLeft(const SYS_Clock_ST& due, const SYS_Clock_ST& now) {
  const int64_t left = Seconds(due) - Seconds(now);
  if (left <= 0) return 0;
  const int64_t minutes = left / 60;
  return minutes > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(minutes);
}

}  // namespace SYS_ReminderCalendar
}  // namespace BalanceBusiness
