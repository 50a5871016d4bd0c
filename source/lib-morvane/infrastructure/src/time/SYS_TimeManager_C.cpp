/*
 * Converts between calendar fields and counts of seconds or days by plain arithmetic, and goes to
 * the C library only for local to UTC and for the week in a serial number. IsValidClock stands
 * before both ways to the system clock: GetActualClock resets the system when the clock it read
 * fails the check, and SetActualClockToSys refuses such a clock. The arithmetic conversions check
 * nothing themselves, so their callers have to pass a real date and a pointer that is not null.
 * Hundredths are dropped on the way to seconds and come back as 0.
 */
#include "time/SYS_TimeManager_C.h"

#include <cstdint>
#include <ctime>

#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "time/SYS_RealTimeClock_I.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/time/SYS_TimeManager_C";
using Utilities::SYS_Clock_ST;
using Utilities::SYS_Date_ST;
using Utilities::SYS_Time_ST;

constexpr SYS_Clock_ST kResetClock{{1, 1, 2020}, {0, 0, 0, 0}};

// Without the century rule this holds from 1901 to 2099, as 2000 is a leap year like any other
// fourth one.
bool isLeap(unsigned year) { return year % 4 == 0; }

unsigned monthLength(unsigned month, unsigned year) {
  static constexpr unsigned kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : kLengths[month - 1];
}

// January and February count as months 13 and 14 of the year before, so the leap day falls at the
// end of the counted year and the month term needs no leap case. For 1970-01-01, y is 1969 and m
// is 13: 718685 + 492 - 19 + 4 + 336 + 1 - 719499 = 0.
int64_t daysSince1970(const SYS_Date_ST& date) {
  int64_t y = date.year;
  int64_t m = date.month;
  if (m <= 2) {
    m += 12;
    y -= 1;
  }
  return 365 * y + y / 4 - y / 100 + y / 400 + (367 * (m - 2)) / 12 + date.day - 719499;
}

}  // namespace

SYS_TimeManager_C* SYS_TimeManager_C::Instance() {
  static SYS_TimeManager_C* const instance = new SYS_TimeManager_C();
  return instance;
}

void SYS_TimeManager_C::Init() { SYS_RealTimeClock_I::Initialize(); }

bool SYS_TimeManager_C::IsValidTime(const SYS_Time_ST& time) const {
  return time.hour <= 23 && time.minute <= 59 && time.second <= 59 && time.hundredths <= 99;
}

bool SYS_TimeManager_C::IsValidDate(const SYS_Date_ST& date) const {
  // 2037 is the last whole year whose seconds since 1970 fit a signed 32-bit count. The month has
  // to be tested before monthLength, which uses it as a table index.
  if (date.year < 1970 || date.year > 2037 || date.month < 1 || date.month > 12) return false;
  return date.day >= 1 && date.day <= monthLength(date.month, date.year);
}

bool SYS_TimeManager_C::IsValidClock(const SYS_Clock_ST& clock) const {
  return IsValidDate(clock.date) && IsValidTime(clock.time);
}

bool SYS_TimeManager_C::GetActualClock(SYS_Clock_ST& clock) {
  // Held over read, check and reset, so that two callers who meet a bad clock do not mix their
  // steps.
  std::lock_guard<std::mutex> lock(m_mutex);
  SYS_RealTimeClock_I::GetClock(clock);
  if (IsValidClock(clock)) return true;
  clock = kResetClock;
  (void)SYS_RealTimeClock_I::SetClock(clock);
  return false;
}

unsigned int SYS_TimeManager_C::ClockToSeconds(const SYS_Clock_ST* clock) const {
  return DateToSeconds(&clock->date) + TimeToSeconds(&clock->time);
}

void SYS_TimeManager_C::SecondsToClock(unsigned int seconds, SYS_Clock_ST& clock) const {
  const unsigned int ofDay = seconds % 86400;
  clock.time = SYS_Time_ST{static_cast<uint8_t>(ofDay / 3600), static_cast<uint8_t>((ofDay % 3600) / 60),
                           static_cast<uint8_t>(ofDay % 60), 0};
  unsigned int days = seconds / 86400;
  unsigned int year = 1970;
  // Whole years and then whole months are taken off; what is left counts from 0, hence days + 1
  // below. 5097600 seconds are 59 days: less 31 for January and 28 for February leaves 0, which is
  // 1 March 1970.
  while (days >= (isLeap(year) ? 366u : 365u)) {
    days -= isLeap(year) ? 366u : 365u;
    ++year;
  }
  unsigned int month = 1;
  while (month < 12 && days >= monthLength(month, year)) {
    days -= monthLength(month, year);
    ++month;
  }
  clock.date = SYS_Date_ST{static_cast<uint8_t>(days + 1), static_cast<uint8_t>(month), static_cast<uint16_t>(year)};
}

unsigned int SYS_TimeManager_C::DateToSeconds(const SYS_Date_ST* date) const {
  return static_cast<unsigned int>(daysSince1970(*date) * 86400);
}

unsigned int SYS_TimeManager_C::DateToDays(const SYS_Date_ST* date) const {
  return static_cast<unsigned int>(daysSince1970(*date));
}

unsigned int SYS_TimeManager_C::TimeToSeconds(const SYS_Time_ST* time) const {
  return time->hour * 3600u + time->minute * 60u + time->second;
}

unsigned int SYS_TimeManager_C::GetWeekday(const SYS_Date_ST* date) const {
  // Zeller's congruence (0 Saturday), January and February as months 13 and 14.
  int month = date->month;
  int year = date->year;
  if (month < 3) {
    month += 12;
    year -= 1;
  }
  const int k = year % 100;
  const int j = year / 100;
  // For 2020-01-01 the month is 13 of 2019, so k is 19 and j is 20: 1 + 36 + 19 + 4 + 5 + 100 =
  // 165, and 165 % 7 = 4. The shift by 5 moves the start of the week to Monday and gives 2, a
  // Wednesday.
  const int h = (date->day + 13 * (month + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;
  return static_cast<unsigned int>((h + 5) % 7);
}

// The first character gives a base year, the second is added to it, and the next two are a week
// whose Monday is the result. "C315" means 2020 + 3 and week 15: day 99 of 2023 is Sunday 9 April,
// so the date is 10 April 2023.
SYS_Date_ST SYS_TimeManager_C::DefaultDateOfSerialNumber(const std::string& serialNumber) {
  SYS_Date_ST date{1, 1, 2020};
  if (serialNumber.empty()) return date;
  int year = 2020;
  switch (serialNumber[0]) {
    case 'A':
      year = 2009;
      break;
    case 'B':
      year = 2010;
      break;
    case 'C':
      year = 2020;
      break;
    case 'D':
      year = 2030;
      break;
    case 'E':
      year = 2040;
      break;
    default:
      break;
  }
  const auto digit = [&](size_t i) {
    // The length is tested first, so a short serial number ends the parsing early instead of being
    // read past its end.
    return i < serialNumber.size() && serialNumber[i] >= '0' && serialNumber[i] <= '9';
  };
  // A character that is no digit leaves the date reached so far.
  if (digit(1)) year += serialNumber[1] - '0';
  date.year = static_cast<uint16_t>(year);
  if (!digit(2) || !digit(3)) return date;
  const int week = (serialNumber[2] - '0') * 10 + (serialNumber[3] - '0');
  // Week 1 stays at 1 January even when that is no Monday: "C301" gives 1 January 2023, a Sunday.
  if (week == 1) return date;
  // Date arithmetic in UTC: no daylight-saving gap can get in the way.
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = 0;
  // The day of the year is written as a day of January; timegm carries it into the right month and
  // fills in tm_wday.
  fields.tm_mday = 1 + 7 * (week - 1);
  fields.tm_sec = 1;
  if (::timegm(&fields) == static_cast<time_t>(-1)) return date;
  if (fields.tm_wday != 1) {
    // Sunday one day on, Tuesday to Saturday back to their Monday.
    fields.tm_mday += 1 - fields.tm_wday;
    // The second call normalises again, as the step back may leave the month. For "C210", day 64
    // of 2022 is Saturday 5 March; 5 + 1 - 6 is day 0 of March, which becomes 28 February.
    if (::timegm(&fields) == static_cast<time_t>(-1)) return date;
  }
  return SYS_Date_ST{static_cast<uint8_t>(fields.tm_mday), static_cast<uint8_t>(fields.tm_mon + 1),
                     static_cast<uint16_t>(fields.tm_year + 1900)};
}

// The result is true on every path. A serial number that cannot be read or is empty leaves the
// date at 2020-01-01.
bool SYS_TimeManager_C::GetBalanceDefaultDate(SYS_Date_ST* date) const {
  *date = SYS_Date_ST{1, 1, 2020};
  char serial[13] = {};
  if (DEV_NVMemoryStorage_I::ReadNVSystemData(304, serial, 0, "s12") != NVMEM_OK) return true;
  serial[12] = '\0';
  const std::string text(serial);
  if (text.empty()) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Default date and time by SNR: %s", text);
  *date = DefaultDateOfSerialNumber(text);
  return true;
}

void SYS_TimeManager_C::ConvertSYSToGTMClock(const SYS_Clock_ST& local, SYS_Clock_ST& utc) const {
  // A year out of range replaces the whole clock, time of day included. Working on a copy also
  // lets local and utc be the same object.
  const SYS_Clock_ST input = (local.date.year < 2010 || local.date.year > 2037) ? kResetClock : local;
  std::tm fields{};
  fields.tm_year = input.date.year - 1900;
  fields.tm_mon = input.date.month - 1;
  fields.tm_mday = input.date.day;
  fields.tm_hour = input.time.hour;
  fields.tm_min = input.time.minute;
  fields.tm_sec = input.time.second;
  // -1 lets mktime decide from the zone rules whether daylight saving applies on that date.
  fields.tm_isdst = -1;
  const time_t count = std::mktime(&fields);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Set clock timetamp=%d",
                               static_cast<int>(count));
  std::tm broken{};
  if (::gmtime_r(&count, &broken) == nullptr) {
    utc = input;
    return;
  }
  // The date may change along with the hour: in a zone one hour ahead of UTC, 2024-01-01 00:30
  // becomes 2023-12-31 23:30.
  utc.date = SYS_Date_ST{static_cast<uint8_t>(broken.tm_mday), static_cast<uint8_t>(broken.tm_mon + 1),
                         static_cast<uint16_t>(broken.tm_year + 1900)};
  utc.time = SYS_Time_ST{static_cast<uint8_t>(broken.tm_hour), static_cast<uint8_t>(broken.tm_min),
                         static_cast<uint8_t>(broken.tm_sec), input.time.hundredths};
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "GTMClockData clock %04d-%02d-%02d %02d:%02d:%02d", utc.date.year, utc.date.month,
                               utc.date.day, utc.time.hour, utc.time.minute, utc.time.second);
}

bool SYS_TimeManager_C::SetActualClockToSys(const SYS_Clock_ST& utc) {
  if (!IsValidClock(utc)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "not a valid clock! Set clock failed.");
    return false;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Set new clock.");
  return SYS_RealTimeClock_I::SetClock(utc);
}

}  // namespace PlatformCore
