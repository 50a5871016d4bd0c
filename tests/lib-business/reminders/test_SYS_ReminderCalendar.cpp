// The calendar rules of the routine-test schedules: next due dates after a test, the
// first due date after a change, and the month lengths they use.

#include <gtest/gtest.h>

#include "balance/system/reminders/SYS_ReminderCalendar.h"

using namespace BalanceBusiness;
namespace Cal = BalanceBusiness::SYS_ReminderCalendar;

namespace {

// Minute and second stay 0, so 10:00 by default, which lies after the 08:30 of the schedules made
// below.
Utilities::SYS_Clock_ST At(uint16_t year, uint8_t month, uint8_t day, uint8_t hour = 10) {
  Utilities::SYS_Clock_ST clock{};
  clock.date = {day, month, year};
  clock.time.hour = hour;
  return clock;
}

std::string Text(const Utilities::SYS_Clock_ST& c) {
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", c.date.year, c.date.month, c.date.day, c.time.hour,
                c.time.minute, c.time.second);
  return text;
}

// A switched-on schedule for 08:30. The mask has one bit for each weekday with Monday lowest, so
// 0x7F allows all seven. Weekday 0 means none is asked for, and the occurrence counts from 0:
// weekday 2 with occurrence 1 is the second Tuesday.
CFG_TestSchedule_ST Make(uint32_t frequency, uint8_t mask = 0x7F, uint32_t weekday = 0, uint32_t occurrence = 0) {
  CFG_TestSchedule_ST s{};
  s.on = 1;
  s.frequency = frequency;
  s.hour = 8;
  s.minute = 30;
  s.weekdayMask = mask;
  s.weekDayType = weekday;
  s.weekDayOccurrence = occurrence;
  return s;
}

TEST(ReminderCalendar, NextDueDateAfterATest) {
  // 17 December 2026 is a Thursday.
  const struct {
    const char* name;
    CFG_TestSchedule_ST schedule;
    Utilities::SYS_Clock_ST now;
    uint32_t state;
    // The expected return value: false when the mask allows no weekday, though a date is still
    // filled in.
    bool maskOk;
    const char* due;
  } cases[] = {
      {"daily", Make(0), At(2026, 12, 17), 2, true, "2026-12-18 08:30:00"},
      {"weekly, Mondays only", Make(1, 0x01), At(2026, 12, 17), 2, true, "2026-12-21 08:30:00"},
      {"every two weeks, Tuesdays only", Make(2, 0x02), At(2026, 12, 17), 2, true, "2026-12-29 08:30:00"},
      {"monthly on the 2nd Tuesday", Make(3, 0x7F, 2, 1), At(2026, 12, 17), 1, true, "2027-01-12 08:30:00"},
      {"every two months, no weekday, day kept", Make(4), At(2026, 12, 17), 2, true, "2027-02-17 08:30:00"},
      {"quarterly from 31 August", Make(5), At(2026, 8, 31), 2, true, "2026-11-30 08:30:00"},
      {"half-yearly across the year", Make(6), At(2026, 8, 31), 2, true, "2027-02-28 08:30:00"},
      {"yearly on 29 February", Make(7), At(2028, 2, 29), 2, true, "2029-02-28 08:30:00"},
      {"weekly with no weekday allowed: 7 days earlier", Make(1, 0x00), At(2026, 12, 17), 2, false,
       "2026-12-17 08:30:00"},
  };
  // Weekly rules add the interval and then step back to an allowed weekday: Thursday 17 + 7 = 24,
  // back to Monday 21; 17 + 14 = 31, back to Tuesday 29. With an empty mask the search goes back
  // seven days, from 24 to 17. Month rules keep the day and shorten it to the month's end: 31
  // August plus three months is 30 November.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Utilities::SYS_Clock_ST due{};
    // The due date passed as current is 1 December 2026, so it doesn't coincide with a result of
    // the table.
    EXPECT_EQ(Cal::NextDueAfterTest(c.schedule, c.now, At(2026, 12, 1, 8), c.state, due), c.maskOk);
    EXPECT_EQ(Text(due), c.due);
  }
}

// With state 0 and the next due date still ahead, a test done in December leaves the January date
// standing.
TEST(ReminderCalendar, MonthlyDoneBeforeAnyNoticeKeepsItsDueDate) {
  Utilities::SYS_Clock_ST current = At(2027, 1, 12, 8);
  current.time.minute = 30;
  Utilities::SYS_Clock_ST due{};
  ASSERT_TRUE(Cal::NextDueAfterTest(Make(3, 0x7F, 2, 1), At(2026, 12, 17), current, 0, due));
  EXPECT_EQ(Text(due), "2027-01-12 08:30:00");
}

TEST(ReminderCalendar, WeeklyLandingOnTheCurrentDueDateMovesAWeekOn) {
  // Done on Thursday 17th; +7 moved back to Monday 21st, which is already the due date.
  Utilities::SYS_Clock_ST current = At(2026, 12, 21, 8);
  Utilities::SYS_Clock_ST due{};
  // The current due date is given as 08:00 and the computed one is 08:30. The half hour between
  // them doesn't stop the move to the 28th.
  ASSERT_TRUE(Cal::NextDueAfterTest(Make(1, 0x01), At(2026, 12, 17), current, 1, due));
  EXPECT_EQ(Text(due), "2026-12-28 08:30:00");
}

// A schedule just switched on must be due at once, so the first date has to be a real one that
// lies before now, for each of the eight frequencies.
TEST(ReminderCalendar, FirstDueDateLiesInThePast) {
  const Utilities::SYS_Clock_ST now = At(2026, 12, 17);
  for (uint32_t frequency = 0; frequency <= 7; ++frequency) {
    SCOPED_TRACE(frequency);
    Utilities::SYS_Clock_ST due{};
    EXPECT_TRUE(Cal::FirstDueDate(Make(frequency, 0x7F, 3, 2), now, due));
    EXPECT_TRUE(Cal::IsValidClock(due));
    EXPECT_LT(Cal::Seconds(due), Cal::Seconds(now));
    // A date gone by gives 0 minutes and no wrapped-around unsigned number.
    EXPECT_EQ(Cal::MinutesLeft(due, now), 0u);
  }
  Utilities::SYS_Clock_ST due{};
  Cal::FirstDueDate(Make(0), now, due);
  // For a daily schedule the date is nearly three years before the given now.
  EXPECT_EQ(Text(due), "2024-01-02 08:30:00");
}

TEST(ReminderCalendar, MonthLengthsFollowTheGregorianRule) {
  // 1900 and 2100 divide by 100 but not by 400 and stay at 28 days, while 2000 has 29. Month 13
  // isn't rejected and gets 30.
  const struct {
    uint8_t month;
    uint16_t year;
    uint8_t length;
  } cases[] = {{2, 2024, 29}, {2, 2026, 28}, {2, 1900, 28},  {2, 2100, 28},
               {2, 2000, 29}, {4, 2026, 30}, {12, 2026, 31}, {13, 2026, 30}};
  for (const auto& c : cases) EXPECT_EQ(Cal::getMonthLength(c.month, c.year), c.length) << +c.month << " " << c.year;
  // 2100 is no leap year: 28 February is followed by 1 March.
  Utilities::SYS_Clock_ST clock = At(2100, 2, 28);
  Cal::IncreaseSeveralDays(clock, 1);
  EXPECT_EQ(Text(clock), "2100-03-01 10:00:00");
  // Months are counted from January 2020: 2020 * 12 + 1 - 24241 = 0.
  EXPECT_EQ(Cal::DateToMonths({1, 1, 2020}), 2020u * 12 + 1 - 24241);
}

TEST(ReminderCalendar, OutOfRangeSchedulesAreNotUsable) {
  // Each field sits at its highest allowed value, and each case below goes one step beyond it in a
  // single field.
  CFG_TestSchedule_ST good = Make(7, 0x7F, 7, 3);
  good.hour = 23;
  good.minute = 59;
  EXPECT_TRUE(Cal::IsUsable(good));
  const struct {
    const char* name;
    void (*spoil)(CFG_TestSchedule_ST&);
  } cases[] = {
      {"frequency 8", [](CFG_TestSchedule_ST& s) { s.frequency = 8; }},
      {"weekday 8", [](CFG_TestSchedule_ST& s) { s.weekDayType = 8; }},
      {"occurrence 4", [](CFG_TestSchedule_ST& s) { s.weekDayOccurrence = 4; }},
      {"hour 24", [](CFG_TestSchedule_ST& s) { s.hour = 24; }},
      {"minute 60", [](CFG_TestSchedule_ST& s) { s.minute = 60; }},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so a rejection can only come from the one field just spoiled.
    CFG_TestSchedule_ST s = good;
    c.spoil(s);
    EXPECT_FALSE(Cal::IsUsable(s)) << c.name;
  }
}

}  // namespace
