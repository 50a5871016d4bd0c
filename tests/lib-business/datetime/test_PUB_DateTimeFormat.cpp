// Date and time texts: the built-in formats, the pattern tokens, the 99-byte limit,
// the formats selected in the settings and their months in the catalogues' languages.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <cctype>
#include <cstring>
#include <ostream>
#include <string>

#include "BusinessFixture.h"
#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"

namespace Utilities {
// Readable parameter names in the test list.
void PrintTo(const SYS_Date_ST& d, std::ostream* os) { *os << +d.day << '.' << +d.month << '.' << d.year; }
// The unary plus turns the uint8_t fields into int; without it the stream would print them as
// characters. The function sits in the namespace of the type because GoogleTest finds PrintTo by
// argument-dependent lookup.
void PrintTo(const SYS_Time_ST& t, std::ostream* os) { *os << +t.hour << ':' << +t.minute << ':' << +t.second; }
}  // namespace Utilities

using namespace BalanceBusiness;
using Utilities::SYS_Date_ST;
using Utilities::SYS_Time_ST;

namespace {

// The casts are needed because brace initialisation refuses to narrow an int. Nothing checks the
// range, and the pattern cases rely on that to build dates with month 0 and month 13.
SYS_Date_ST Date(int day, int month, int year) {
  return SYS_Date_ST{static_cast<uint8_t>(day), static_cast<uint8_t>(month), static_cast<uint16_t>(year)};
}
SYS_Time_ST Time(int hour, int minute, int second) {
  return SYS_Time_ST{static_cast<uint8_t>(hour), static_cast<uint8_t>(minute), static_cast<uint8_t>(second), 0};
}

// The format is a plain int so that a case can name a value outside the table, such as 7 or
// 0xFFFF; the test casts it to the enum just before the call.
struct DateCase {
  SYS_Date_ST date;
  int format;
  const char* text;
};

class DateFormats : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateFormats, GiveTheTableText) {
  const DateCase& c = GetParam();
  // The old text makes two things visible: a known format replaces the output instead of appending
  // to it, and an unknown one leaves it as it was.
  std::string out = "old";
  PUB_DateTimeFormat_C::FormatDateToString(out, c.date, static_cast<BAL_DateFormat_E>(c.format));
  EXPECT_EQ(out, c.text);
}

// Formats 0 and 1 write the month name and a day without a leading zero, while the numeric formats
// pad day and month to two digits. In the texts of format 6 a digit may not directly follow a hex
// escape, since the compiler would read it as part of the escape. That is why those literals are
// split, or have their digits written as escapes too.
INSTANTIATE_TEST_SUITE_P(
    ThreeDates, DateFormats,
    ::testing::Values(DateCase{Date(4, 3, 2025), 0, "4.Mar.2025"}, DateCase{Date(4, 3, 2025), 1, "Mar 4 2025"},
                      DateCase{Date(4, 3, 2025), 2, "04.03.2025"}, DateCase{Date(4, 3, 2025), 3, "03/04/2025"},
                      DateCase{Date(4, 3, 2025), 4, "2025-03-04"}, DateCase{Date(4, 3, 2025), 5, "2025/03/04"},
                      DateCase{Date(4, 3, 2025), 6,
                               "\x32\x30\x32\x35\xE5\xB9\xB4\x30\x33\xE6\x9C\x88\x30\x34\xE6\x97\xA5"},
                      DateCase{Date(9, 1, 2025), 0, "9.Jan.2025"}, DateCase{Date(9, 1, 2025), 1, "Jan 9 2025"},
                      DateCase{Date(9, 1, 2025), 2, "09.01.2025"}, DateCase{Date(9, 1, 2025), 3, "01/09/2025"},
                      DateCase{Date(9, 1, 2025), 4, "2025-01-09"}, DateCase{Date(9, 1, 2025), 5, "2025/01/09"},
                      DateCase{Date(9, 1, 2025), 6,
                               "2025\xE5\xB9\xB4"
                               "01\xE6\x9C\x88"
                               "09\xE6\x97\xA5"},
                      DateCase{Date(31, 12, 2009), 0, "31.Dec.2009"}, DateCase{Date(31, 12, 2009), 1, "Dec 31 2009"},
                      DateCase{Date(31, 12, 2009), 2, "31.12.2009"}, DateCase{Date(31, 12, 2009), 3, "12/31/2009"},
                      DateCase{Date(31, 12, 2009), 4, "2009-12-31"}, DateCase{Date(31, 12, 2009), 5, "2009/12/31"},
                      DateCase{Date(31, 12, 2009), 6,
                               "2009\xE5\xB9\xB4"
                               "12\xE6\x9C\x88"
                               "31\xE6\x97\xA5"},
                      // Outside the table: the output stays as it was.
                      DateCase{Date(4, 3, 2025), 7, "old"}, DateCase{Date(4, 3, 2025), 0xFFFF, "old"}));

struct TimeCase {
  SYS_Time_ST time;
  int format;
  bool seconds;
  const char* text;
};

// The times sit on the edges of the 12-hour clock: hour 0 becomes 12 AM, 12 stays 12 PM, and 13
// becomes 01 PM. Format 4 gives the seconds even when the flag is false, so 14:05:09 is "14 05 09"
// both times. Format 5 is the first one outside the table and leaves the output alone.
class TimeFormats : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeFormats, GiveTheTableText) {
  const TimeCase& c = GetParam();
  std::string out = "old";
  PUB_DateTimeFormat_C::FormatTimeToString(out, c.time, static_cast<BAL_TimeFormat_E>(c.format), c.seconds);
  EXPECT_EQ(out, c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FiveTimes, TimeFormats,
    ::testing::Values(
        TimeCase{Time(14, 5, 9), 0, true, "14:05:09"}, TimeCase{Time(14, 5, 9), 0, false, "14:05"},
        TimeCase{Time(14, 5, 9), 1, true, "02:05:09 PM"}, TimeCase{Time(14, 5, 9), 1, false, "02:05 PM"},
        TimeCase{Time(14, 5, 9), 2, true, "14.05.09"}, TimeCase{Time(14, 5, 9), 2, false, "14.05"},
        TimeCase{Time(14, 5, 9), 3, true, "02.05.09 PM"}, TimeCase{Time(14, 5, 9), 3, false, "02.05 PM"},
        TimeCase{Time(14, 5, 9), 4, true, "14 05 09"}, TimeCase{Time(14, 5, 9), 4, false, "14 05 09"},
        TimeCase{Time(0, 7, 5), 0, true, "00:07:05"}, TimeCase{Time(0, 7, 5), 0, false, "00:07"},
        TimeCase{Time(0, 7, 5), 1, true, "12:07:05 AM"}, TimeCase{Time(0, 7, 5), 1, false, "12:07 AM"},
        TimeCase{Time(0, 7, 5), 2, true, "00.07.05"}, TimeCase{Time(0, 7, 5), 2, false, "00.07"},
        TimeCase{Time(0, 7, 5), 3, true, "12.07.05 AM"}, TimeCase{Time(0, 7, 5), 3, false, "12.07 AM"},
        TimeCase{Time(0, 7, 5), 4, true, "00 07 05"}, TimeCase{Time(0, 7, 5), 4, false, "00 07 05"},
        TimeCase{Time(12, 0, 0), 0, true, "12:00:00"}, TimeCase{Time(12, 0, 0), 0, false, "12:00"},
        TimeCase{Time(12, 0, 0), 1, true, "12:00:00 PM"}, TimeCase{Time(12, 0, 0), 1, false, "12:00 PM"},
        TimeCase{Time(12, 0, 0), 2, true, "12.00.00"}, TimeCase{Time(12, 0, 0), 2, false, "12.00"},
        TimeCase{Time(12, 0, 0), 3, true, "12.00.00 PM"}, TimeCase{Time(12, 0, 0), 3, false, "12.00 PM"},
        TimeCase{Time(12, 0, 0), 4, true, "12 00 00"}, TimeCase{Time(12, 0, 0), 4, false, "12 00 00"},
        TimeCase{Time(13, 0, 0), 0, true, "13:00:00"}, TimeCase{Time(13, 0, 0), 0, false, "13:00"},
        TimeCase{Time(13, 0, 0), 1, true, "01:00:00 PM"}, TimeCase{Time(13, 0, 0), 1, false, "01:00 PM"},
        TimeCase{Time(13, 0, 0), 2, true, "13.00.00"}, TimeCase{Time(13, 0, 0), 2, false, "13.00"},
        TimeCase{Time(13, 0, 0), 3, true, "01.00.00 PM"}, TimeCase{Time(13, 0, 0), 3, false, "01.00 PM"},
        TimeCase{Time(13, 0, 0), 4, true, "13 00 00"}, TimeCase{Time(13, 0, 0), 4, false, "13 00 00"},
        TimeCase{Time(23, 59, 59), 0, true, "23:59:59"}, TimeCase{Time(23, 59, 59), 0, false, "23:59"},
        TimeCase{Time(23, 59, 59), 1, true, "11:59:59 PM"}, TimeCase{Time(23, 59, 59), 1, false, "11:59 PM"},
        TimeCase{Time(23, 59, 59), 2, true, "23.59.59"}, TimeCase{Time(23, 59, 59), 2, false, "23.59"},
        TimeCase{Time(23, 59, 59), 3, true, "11.59.59 PM"}, TimeCase{Time(23, 59, 59), 3, false, "11.59 PM"},
        TimeCase{Time(23, 59, 59), 4, true, "23 59 59"}, TimeCase{Time(23, 59, 59), 4, false, "23 59 59"},
        TimeCase{Time(14, 5, 9), 5, true, "old"}));
// clang-format on

struct PatternCase {
  SYS_Date_ST date;
  const char* pattern;
  const char* text;
};

class DatePatterns : public ::testing::TestWithParam<PatternCase> {};

// The pattern function takes the date by pointer and never sees a format number. As the output
// starts as "old", the case with the empty pattern also shows that an empty result still
// overwrites it.
TEST_P(DatePatterns, GiveTheTokenTexts) {
  const PatternCase& c = GetParam();
  std::string out = "old";
  PUB_DateTimeFormat_C::FormatDateString(out, &c.date, c.pattern);
  EXPECT_EQ(out, c.text);
}

// A digit after a name token limits its letters: for March "%n1" gives M, "%N2" gives MA and "%w0"
// gives nothing, while "%n9" gives the whole Mar and consumes the digit. "%y" is padded to two
// digits but "%Y" is not, so year 0 reads "00/0". Months 0 and 13 fall back to January, and a
// single "%" at the end vanishes.
INSTANTIATE_TEST_SUITE_P(
    Tokens, DatePatterns,
    ::testing::Values(PatternCase{Date(9, 1, 2025), "%N3 %y", "JAN 25"},
                      PatternCase{Date(4, 3, 2025), "%w %W3", "Tue TUE"},  // 4 March 2025 is a Tuesday
                      PatternCase{Date(1, 7, 2005), "%d.%b.%y", "1.7.05"},
                      PatternCase{Date(4, 3, 2025), "%Q", "Q"},  // unknown letter kept, "%" dropped
                      PatternCase{Date(4, 3, 2025), "%Y-%", "2025-"},
                      PatternCase{Date(4, 3, 2025), "%n1|%N2|%w0|%n", "M|MA||Mar"},
                      PatternCase{Date(4, 3, 2025), "%n9x", "Marx"}, PatternCase{Date(1, 0, 2025), "%n", "Jan"},
                      PatternCase{Date(1, 13, 2025), "%N", "JAN"}, PatternCase{Date(2, 3, 2025), "%w", "Sun"},
                      PatternCase{Date(3, 3, 2025), "%w", "Mon"},
                      PatternCase{Date(1, 3, 2000), "%W", "WED"},  // leap year
                      PatternCase{Date(5, 2, 1908), "%y", "08"}, PatternCase{Date(1, 1, 0), "%y/%Y", "00/0"},
                      PatternCase{Date(4, 3, 2025), "", ""}));

// The cases are tuples of time, pattern and expected text, in the order in which the test unpacks
// them.
class TimePatterns : public ::testing::TestWithParam<std::tuple<SYS_Time_ST, const char*, const char*>> {};

TEST_P(TimePatterns, GiveTheTokenTexts) {
  const auto& [time, pattern, text] = GetParam();
  std::string out = "old";
  PUB_DateTimeFormat_C::FormatTimeString(out, &time, pattern);
  EXPECT_EQ(out, text);
}

// "%h", "%m", "%s" and "%r" write numbers without a leading zero, so five past two is 14:5. An
// unknown letter is treated the other way round from the date patterns: here the "%" stays and the
// letter goes, there the letter stays.
INSTANTIATE_TEST_SUITE_P(Tokens, TimePatterns,
                         ::testing::Values(std::make_tuple(Time(14, 5, 9), "%h:%m:%s %r%T", "14:5:9 2PM"),
                                           std::make_tuple(Time(0, 7, 5), "%h:%m:%s %r%T", "0:7:5 12AM"),
                                           std::make_tuple(Time(12, 30, 0), "%r %T", "12 PM"),
                                           std::make_tuple(Time(14, 5, 9), "%Q", "%"),  // letter dropped
                                           std::make_tuple(Time(14, 5, 9), "a%Hb%", "a14b")));

// A missing value and an unknown format number behave alike: the function returns without clearing
// the output, so a caller that reuses a string still holds its former text.
TEST(DateTimeFormat, NullDateOrTimeLeavesTheOutput) {
  std::string out = "x";
  PUB_DateTimeFormat_C::FormatDateString(out, nullptr, "%Y");
  EXPECT_EQ(out, "x");
  PUB_DateTimeFormat_C::FormatTimeString(out, nullptr, "%H");
  EXPECT_EQ(out, "x");
  const SYS_Date_ST date = Date(4, 3, 2025);
  PUB_DateTimeFormat_C::FormatDateToString(out, date, static_cast<BAL_DateFormat_E>(7));
  EXPECT_EQ(out, "x");
}

// The limit counts bytes of output, not of the pattern, and it applies inside a token as well as
// between tokens. The loop checks the upper bound alone, because the same patterns also go to the
// time function, where the date letters have other results. The exact cuts follow after it.
TEST(DateTimeFormat, LongPatternsStopAt99Bytes) {
  const SYS_Date_ST date = Date(31, 12, 2009);
  const SYS_Time_ST time = Time(23, 59, 59);
  std::string out;
  // Literal text, tokens crossing the limit and a name cut at it.
  for (const std::string& pattern : {std::string(150, 'a'), std::string(98, 'a') + "%Y", std::string(97, 'a') + "%N",
                                     std::string(60, '%') + std::string(60, 'Y')}) {
    PUB_DateTimeFormat_C::FormatDateString(out, &date, pattern.c_str());
    EXPECT_LE(out.size(), 99u) << pattern;
    PUB_DateTimeFormat_C::FormatTimeString(out, &time, pattern.c_str());
    EXPECT_LE(out.size(), 99u) << pattern;
  }
  std::string many;
  for (int i = 0; i < 40; ++i) many += "%Y";
  // Forty years would take 160 bytes. The first 24 fill 96, which leaves room for three digits of
  // 2009.
  PUB_DateTimeFormat_C::FormatDateString(out, &date, many.c_str());
  EXPECT_EQ(out.size(), 99u);
  EXPECT_EQ(out.substr(96), "200");  // the 25th year cut after three digits
  // After 97 letters two bytes are left, so DEC is cut to DE; a name that does not fit is
  // shortened, not left out.
  PUB_DateTimeFormat_C::FormatDateString(out, &date, (std::string(97, 'a') + "%N").c_str());
  EXPECT_EQ(out, std::string(97, 'a') + "DE");
}

TEST(DateTimeFormat, Helpers) {
  EXPECT_STREQ(PUB_DateTimeFormat_C::GetAMPMString(0), "AM");
  EXPECT_STREQ(PUB_DateTimeFormat_C::GetAMPMString(11), "AM");
  EXPECT_STREQ(PUB_DateTimeFormat_C::GetAMPMString(12), "PM");
  EXPECT_EQ(PUB_DateTimeFormat_C::GetAMPMHours(0), 12);
  EXPECT_EQ(PUB_DateTimeFormat_C::GetAMPMHours(12), 12);
  EXPECT_EQ(PUB_DateTimeFormat_C::GetAMPMHours(13), 1);
  EXPECT_EQ(PUB_DateTimeFormat_C::GetAMPMHours(23), 11);
  const char* text = "7x";
  const char* cursor = text;
  EXPECT_EQ(PUB_DateTimeFormat_C::GetNumExt(&cursor), 7u);
  EXPECT_EQ(cursor, text + 1);
  // The cursor now stands on the letter. Without a digit the function returns 20, which no single
  // digit can give, and does not move, so that the letter remains for the caller to read as
  // ordinary text.
  EXPECT_EQ(PUB_DateTimeFormat_C::GetNumExt(&cursor), 20u);
  EXPECT_EQ(cursor, text + 1);
}

// The formats selected in the settings come from user data 60023.
class SelectedFormats : public BusinessTest::BusinessFixture {
 protected:
  // The record is read first and written back whole, so the fields beside the two formats keep
  // their values. The date format takes bytes 0 and 1 and the time format bytes 4 and 5.
  void Select(uint16_t dateFormat, uint16_t timeFormat) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(60023, *value, length);
    std::memcpy(value->bytes, &dateFormat, 2);
    std::memcpy(value->bytes + 4, &timeFormat, 2);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60023, value.get()), 1);
  }
};

// The overloads without a format argument look it up in the settings. Changing the record between
// two calls on the same date shows that the choice takes effect at the next call.
TEST_F(SelectedFormats, FollowTheSettings) {
  const SYS_Date_ST date = Date(4, 3, 2025);
  const SYS_Time_ST time = Time(14, 5, 9);
  std::string out;
  Select(4, 1);
  PUB_DateTimeFormat_C::FormatDateToString(out, date);
  EXPECT_EQ(out, "2025-03-04");
  PUB_DateTimeFormat_C::FormatTimeToString(out, time, true);
  EXPECT_EQ(out, "02:05:09 PM");
  Select(1, 2);
  PUB_DateTimeFormat_C::FormatDateToString(out, date);
  EXPECT_EQ(out, "Mar 4 2025");
  PUB_DateTimeFormat_C::FormatTimeToString(out, time, false);
  EXPECT_EQ(out, "14.05");
  Select(9, 9);  // outside the tables: nothing written
  // One string goes through both calls, so a write by either the date or the time function would
  // show.
  out = "kept";
  PUB_DateTimeFormat_C::FormatDateToString(out, date);
  PUB_DateTimeFormat_C::FormatTimeToString(out, time, true);
  EXPECT_EQ(out, "kept");
}

// In the formats of the settings the month is the language's, from the business layer's
// catalogue, whole however many bytes its letters take (Chinese, Japanese and Korean keep
// the English one); an explicit pattern (the host commands') keeps the English name.
TEST(DateTimeFormat, TheSettingsFormatsWriteTheLanguagesMonth) {
  // Installing a translator needs an application object. QCoreApplication keeps a reference to
  // argc and uses argv for as long as it lives, so these are declared before it and outlive it.
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  // The expected texts are UTF-8 bytes. The e in the Czech row is written as \x65 because a plain
  // e after \x99 would be read as another hex digit. The row with format 2 shows that a purely
  // numeric date does not depend on the language.
  const struct {
    const char* language;
    SYS_Date_ST date;
    int format;
    const char* text;
  } rows[] = {
      {"en", Date(14, 3, 2026), 0, "14.Mar.2026"},
      {"de", Date(14, 3, 2026), 0, "14.M\xc3\xa4r.2026"},
      {"de", Date(31, 12, 2009), 1, "Dez 31 2009"},
      {"de", Date(4, 3, 2025), 2, "04.03.2025"},
      {"fr", Date(1, 8, 2025), 0, "1.ao\xc3\xbb.2025"},
      {"cs", Date(4, 3, 2025), 0, "4.b\xc5\x99\x65.2025"},  // three letters, four bytes
      {"ru", Date(1, 5, 2025), 1, "\xd0\xbc\xd0\xb0\xd0\xb9 1 2025"},
      // No three-letter month of their own: the month with its sign (10月) ran into the day.
      {"zh", Date(9, 10, 2025), 0, "9.Oct.2025"},
      {"ja", Date(2, 1, 2027), 0, "2.Jan.2027"},
      {"ko", Date(2, 1, 2027), 1, "Jan 2 2027"},
      {"tr", Date(2, 2, 2025), 0, "2.\xc5\x9eub.2025"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.language) + " " + row.text);
    QTranslator catalogue;
    // A catalogue that fails to load has to stop the test: with no translation the English month
    // would appear, and the rows that expect English would pass without having tested anything.
    ASSERT_TRUE(catalogue.load(
        (QString::fromUtf8(BUSINESS_QM_DIR) + QStringLiteral("/belsora_%1.qm")).arg(QLatin1String(row.language))));
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    std::string out;
    PUB_DateTimeFormat_C::FormatDateToString(out, row.date, static_cast<BAL_DateFormat_E>(row.format));
    EXPECT_EQ(out, row.text);
    // The catalogue is still installed here, so this call shows that a pattern ignores it: for the
    // first German row the format gives the German month, the pattern "14 Mar MAR".
    PUB_DateTimeFormat_C::FormatDateString(out, &row.date, "%d %n3 %N3");
    // The expected month comes from the class itself, so the comparison also requires
    // GetMonthString to stay the same as "%n3" while a translation is active.
    const std::string english = PUB_DateTimeFormat_C::GetMonthString(&row.date);
    std::string upper = english;
    // std::toupper is defined for values of unsigned char and EOF; a negative char passed directly
    // would be undefined behaviour.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(out, std::to_string(row.date.day) + " " + english + " " + upper);
    // Qt searches all installed translators, the latest first. Taking this one out before the next
    // round keeps a text that the next catalogue lacks from being answered in the previous
    // language.
    QCoreApplication::removeTranslator(&catalogue);
  }
}

}  // namespace
