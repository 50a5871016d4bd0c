// The time manager's conversions and checks, against the C library's UTC reading of
// the same fields.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "LocalClock.h"
#include "SandboxRoot.h"
#include "device/storage/DEV_BlockDeviceManage.h"
#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_NVFileOperation.h"
#include "device/storage/DEV_NVMemoryManage.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"
#include "time/SYS_RealTimeClock_I.h"
#include "time/SYS_TimeManager_C.h"

using PlatformCore::SYS_RealTimeClock_I;
using PlatformCore::SYS_TimeManager_C;
using Utilities::SYS_Clock_ST;
using Utilities::SYS_Date_ST;
using Utilities::SYS_Time_ST;

namespace {

// Compares date arithmetic, validity checks, serial-number dates and clock reading with values
// worked out independently, by timegm or by hand. The tests share one manager instance, and most
// pass it plain values, so their order does not matter. Reading the stored serial number and
// replacing the clock source are different: they change process-wide storage or clock state, which
// those tests set up first and put back afterwards.
SYS_TimeManager_C& manager() { return *SYS_TimeManager_C::Instance(); }

// The storage and its managers gone: a read without the storage started makes them on
// the root of the moment.
void ReleaseStorage() {
  using namespace PlatformCore;
  // The storage is shut down first and its managers are released after it. The next Init then
  // builds them anew on the current sandbox root.
  DEV_NVMemoryStorage_I::Uninit();
  DEV_DatabaseManage_C::Release();
  DEV_NVMemoryManage_C::Release();
  DEV_BlockDeviceManage_C::Release();
  DEV_NVFileOperation_C::Release();
}

// The casts narrow without a check, so month 13 or day 0 reaches the code under test unchanged.
SYS_Date_ST date(unsigned year, unsigned month, unsigned day) {
  return SYS_Date_ST{static_cast<uint8_t>(day), static_cast<uint8_t>(month), static_cast<uint16_t>(year)};
}

SYS_Clock_ST clock(unsigned year, unsigned month, unsigned day, unsigned h, unsigned m, unsigned s) {
  return SYS_Clock_ST{date(year, month, day),
                      SYS_Time_ST{static_cast<uint8_t>(h), static_cast<uint8_t>(m), static_cast<uint8_t>(s), 0}};
}

// struct tm counts years from 1900 and months from 0, so 2000-02-29 is stored as 100, 1, 29.
// timegm ignores TZ, which makes the result the same on every machine.
int64_t posix(unsigned year, unsigned month, unsigned day, unsigned h = 0, unsigned m = 0, unsigned s = 0) {
  std::tm fields{};
  fields.tm_year = static_cast<int>(year) - 1900;
  fields.tm_mon = static_cast<int>(month) - 1;
  fields.tm_mday = static_cast<int>(day);
  fields.tm_hour = static_cast<int>(h);
  fields.tm_min = static_cast<int>(m);
  fields.tm_sec = static_cast<int>(s);
  return ::timegm(&fields);
}

}  // namespace

TEST(TimeManagerCounts, AgreeWithPosixUtc) {
  // The rows take in the zero point, a leap day in a century year, the day after it, and the last
  // second of 2037, which is 2145916799 and still fits a signed 32-bit count.
  for (const auto& c : {clock(1970, 1, 1, 0, 0, 0), clock(2000, 3, 1, 0, 0, 0), clock(2000, 2, 29, 13, 14, 15),
                        clock(2024, 12, 31, 23, 59, 59), clock(2037, 12, 31, 23, 59, 59)}) {
    const int64_t expected = posix(c.date.year, c.date.month, c.date.day, c.time.hour, c.time.minute, c.time.second);
    EXPECT_EQ(manager().ClockToSeconds(&c), expected) << c.date.year << "-" << +c.date.month << "-" << +c.date.day;
    // Integer division drops the time of day: 2000-02-29 13:14:15 is 951830055 seconds, which
    // gives 11016 whole days, and 11016 * 86400 = 951782400 is that day's midnight.
    EXPECT_EQ(manager().DateToDays(&c.date), expected / 86400);
    EXPECT_EQ(manager().DateToSeconds(&c.date), expected / 86400 * 86400);
    SYS_Clock_ST back;
    manager().SecondsToClock(static_cast<unsigned>(expected), back);
    EXPECT_EQ(manager().ClockToSeconds(&back), expected);
    EXPECT_EQ(back.time.hundredths, 0);
  }
  // The round trip above would also pass if both directions shared an error, so one result is
  // checked field by field.
  SYS_Clock_ST leap;
  manager().SecondsToClock(static_cast<unsigned>(posix(2000, 2, 29)), leap);
  EXPECT_EQ(leap.date.year, 2000);
  EXPECT_EQ(leap.date.month, 2);
  EXPECT_EQ(leap.date.day, 29);
  // 1 * 3600 + 2 * 60 + 3 = 3723; the 99 hundredths are dropped, not rounded up.
  const SYS_Time_ST t{1, 2, 3, 99};
  EXPECT_EQ(manager().TimeToSeconds(&t), 3723u);
}

// Monday is 0 and Sunday 6. To work out a new row, add 3 to the days since 1970 and take the
// remainder by 7: 2020-01-01 is day 18262, and 18265 leaves 2, a Wednesday.
TEST(TimeManagerWeekday, CountsFromMonday) {
  struct Row {
    SYS_Date_ST date;
    unsigned weekday;
  } rows[] = {{date(1970, 1, 1), 3},   {date(2020, 1, 1), 2},  {date(2010, 3, 7), 6},
              {date(2026, 12, 14), 0}, {date(2000, 2, 29), 1}, {date(2024, 3, 2), 5}};
  for (const auto& row : rows) {
    EXPECT_EQ(manager().GetWeekday(&row.date), row.weekday) << row.date.year << "-" << +row.date.month;
  }
}

TEST(TimeManagerValidity, FollowsTheRangesAndMonthLengths) {
  // The accepted years are 1970 to 2037. 2036 is a leap year and 2037 is not, so the same 29
  // February passes once and fails once.
  EXPECT_TRUE(manager().IsValidDate(date(2036, 2, 29)));
  EXPECT_FALSE(manager().IsValidDate(date(2037, 2, 29)));
  EXPECT_FALSE(manager().IsValidDate(date(2038, 1, 1)));
  EXPECT_FALSE(manager().IsValidDate(date(1969, 12, 31)));
  EXPECT_TRUE(manager().IsValidDate(date(1970, 1, 1)));
  EXPECT_FALSE(manager().IsValidDate(date(2024, 1, 0)));
  EXPECT_FALSE(manager().IsValidDate(date(2024, 0, 1)));
  EXPECT_FALSE(manager().IsValidDate(date(2024, 13, 1)));
  EXPECT_FALSE(manager().IsValidDate(date(2024, 4, 31)));
  EXPECT_TRUE(manager().IsValidDate(date(2024, 12, 31)));
  EXPECT_TRUE(manager().IsValidTime(SYS_Time_ST{23, 59, 59, 99}));
  EXPECT_FALSE(manager().IsValidTime(SYS_Time_ST{24, 0, 0, 0}));
  EXPECT_FALSE(manager().IsValidTime(SYS_Time_ST{0, 60, 0, 0}));
  // A second of 60 is refused, so leap seconds cannot be expressed.
  EXPECT_FALSE(manager().IsValidTime(SYS_Time_ST{0, 0, 60, 0}));
  EXPECT_FALSE(manager().IsValidTime(SYS_Time_ST{0, 0, 0, 100}));
  // The time is fine here; the date alone makes the clock invalid.
  EXPECT_FALSE(manager().IsValidClock(clock(2038, 1, 1, 0, 0, 0)));
}

// A week number n is counted as 1 January plus 7 * (n - 1) days and then moved to a Monday. For
// Z502 that is 8 January 2025, a Wednesday, which goes back to Monday the 6th. Week 1 stays on 1
// January, as C301000001 shows, and so does an unreadable week as in C3x1.
TEST(TimeManagerDefaultDate, FromTheSerialNumber) {
  struct Row {
    const char* serial;
    SYS_Date_ST expected;
  } rows[] = {
      {"C301000001", date(2023, 1, 1)}, {"C310000001", date(2023, 3, 6)},  // week 10: Sunday 03-05 moves on
      {"A912", date(2018, 3, 19)},      {"B0", date(2010, 1, 1)},         {"Z502", date(2025, 1, 6)},
      {"", date(2020, 1, 1)},           {"CX10", date(2020, 3, 2)},       {"C3x1", date(2023, 1, 1)},
  };
  for (const auto& row : rows) {
    const SYS_Date_ST got = SYS_TimeManager_C::DefaultDateOfSerialNumber(row.serial);
    EXPECT_EQ(got.year, row.expected.year) << row.serial;
    EXPECT_EQ(got.month, row.expected.month) << row.serial;
    EXPECT_EQ(got.day, row.expected.day) << row.serial;
    // Whatever the serial number holds, the date must be usable as a clock setting.
    EXPECT_TRUE(manager().IsValidDate(got)) << row.serial;
  }
}

TEST(TimeManagerDefaultDate, WithoutStoredSerialNumberIsTheFirstOf2020) {
  SYS_Date_ST got{};
  // A missing serial number is not an error: the result is true, with the same date that an empty
  // serial number gives.
  EXPECT_TRUE(manager().GetBalanceDefaultDate(&got));
  EXPECT_EQ(got.year, 2020);
  EXPECT_EQ(got.month, 1);
  EXPECT_EQ(got.day, 1);
}

TEST(TimeManagerDefaultDate, ReadsTheStoredSerialNumber) {
  using namespace PlatformCore;
  // Has to exist before the storage is started, so that the storage is created inside it.
  TestSupport::SandboxRoot sandbox;
  ReleaseStorage();  // an earlier case's read made them on its root
  ASSERT_TRUE(SYS_Exception_C::Instance()->Init());
  ASSERT_TRUE(DEV_NVMemoryStorage_I::Init());
  // Ten characters in a 13-byte array; the language fills the rest with zeros, so a longer write
  // takes no undefined bytes from it.
  char serial[13] = "C310000001";
  ASSERT_EQ(DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), NVMEM_OK);
  SYS_Date_ST got{};
  EXPECT_TRUE(manager().GetBalanceDefaultDate(&got));
  // Week 10 of 2023. The date differs from the 2020 default, which proves that the stored number
  // was read.
  EXPECT_EQ(got.year, 2023);
  EXPECT_EQ(got.month, 3);
  EXPECT_EQ(got.day, 6);
  // Released while the sandbox still exists, so that no later test meets storage tied to a removed
  // root.
  ReleaseStorage();
  SYS_Exception_C::Uninit();
}

namespace {

// Turns all fields into one text, so a failure shows the whole clock. The 22 characters of a
// normal clock fit the buffer, and snprintf would cut a longer text.
std::string Text(const SYS_Clock_ST& c) {
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%02u", c.date.year, c.date.month, c.date.day,
                c.time.hour, c.time.minute, c.time.second, c.time.hundredths);
  return text;
}

}  // namespace

// The clock is read to the second as it stands, never rounded on: the last seconds of a
// day, a month and a year still read that day, month and year, the first the next.
TEST(RealTimeClock, ReadsTheSecondItStandsInAtTheEdgesOfADayAMonthAndAYear) {
  // 999999999 ns after 23:59:59 would become the next day if rounded, and the rows at 23:59:30
  // would do so if rounded to the minute. The years 2027 and 2028 cover February with and without
  // a leap day.
  struct Row {
    SYS_Clock_ST local;
    long nanoseconds;
  } rows[] = {
      {clock(2026, 6, 14, 23, 59, 30), 0},
      {clock(2026, 6, 14, 23, 59, 59), 999999999},
      {clock(2026, 6, 15, 0, 0, 0), 0},
      {clock(2026, 6, 15, 12, 34, 29), 990000000},
      {clock(2026, 4, 30, 23, 59, 30), 500000000},
      {clock(2027, 2, 28, 23, 59, 59), 999999999},
      {clock(2028, 2, 28, 23, 59, 59), 999999999},
      {clock(2028, 2, 29, 23, 59, 45), 0},
      {clock(2026, 12, 31, 23, 59, 30), 0},
      {clock(2026, 12, 31, 23, 59, 59), 999999999},
      {clock(2027, 1, 1, 0, 0, 0), 0},
  };
  for (const Row& row : rows) {
    TestSupport::LocalClock source(row.local, row.nanoseconds);
    SYS_RealTimeClock_I::SetClockSource(&source);
    SYS_Clock_ST read{};
    // The same instant is read twice, directly and through the manager, as either path could round
    // by itself.
    SYS_RealTimeClock_I::GetClock(read);
    SYS_Clock_ST actual{};
    const bool valid = manager().GetActualClock(actual);
    // The source lives only for this round of the loop, so it is unhooked before it goes out of
    // scope.
    SYS_RealTimeClock_I::SetClockSource(nullptr);
    // The expected hundredths are 0 even at 990000000 ns, so the fraction of the second must not
    // appear in the clock.
    EXPECT_EQ(Text(read), Text(row.local)) << "at " << row.nanoseconds << " ns into the second";
    EXPECT_TRUE(valid) << Text(row.local);
    EXPECT_EQ(Text(actual), Text(row.local)) << "the balance clock, at " << row.nanoseconds << " ns into the second";
  }
}
