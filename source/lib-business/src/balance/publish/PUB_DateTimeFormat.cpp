/*
 * Turns dates and times into text by expanding small percent patterns, picked from a table by
 * format number or given by the caller. ExpandPattern walks the pattern and hands each token to a
 * date or a time handler, which writes into a bounded Area; the finished text then replaces the
 * output. The overloads without a format read the selected one from user data at each call, so a
 * changed setting counts from the next text on.
 */
#include "balance/publish/PUB_DateTimeFormat.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "common/UTL_Format.h"
#include "time/SYS_TimeManager_C.h"

namespace BalanceBusiness {

using Utilities::SYS_Date_ST;
using Utilities::SYS_Time_ST;

namespace {

constexpr uint16_t kDateTimeItem = 60023;
// The English names are also the keys handed to the translation, so changing one here loses its
// catalogue entry.
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The catalogue context of the months' names in the formats of the settings.
constexpr const char* kMonthContext = "PUB_DateTimeFormat_C";
constexpr const char* kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Indexed by BAL_DateFormat_E, so the rows must keep the order of that enum. The 3 after %n is the
// length limit read by GetNumExt, which cuts a month's name to three characters.
constexpr const char* kDatePatterns[] = {
    "%d.%n3.%Y",
    "%n3 %d %Y",
    "%D.%B.%Y",
    "%B/%D/%Y",
    "%Y-%B-%D",
    "%Y/%B/%D",
    "%Y\xE5\xB9\xB4%B\xE6\x9C\x88%D\xE6\x97\xA5",  // year, month and day signs
};
// Indexed by BAL_TimeFormat_E, then by the seconds flag. The last row holds the same pattern twice
// because that format shows seconds in either case.
constexpr const char* kTimePatterns[][2] = {
    // without seconds, with seconds
    {"%H:%M", "%H:%M:%S"},       {"%R:%M %T", "%R:%M:%S %T"}, {"%H.%M", "%H.%M.%S"},
    {"%R.%M %T", "%R.%M.%S %T"}, {"%H %M %S", "%H %M %S"},
};

// The 100-byte area both interpreters write into; the last byte stays the terminator.
class Area {
 public:
  void Put(const char* text, size_t length) {
    // Text beyond the room is cut off: with 97 bytes written, 99 - 97 leaves 2, and a text of 5
    // bytes loses its last 3.
    const size_t room = kCapacity - 1 - m_length;
    if (length > room) length = room;
    std::memcpy(m_bytes + m_length, text, length);
    m_length += length;
  }
  void Put(char c) { Put(&c, 1); }
  void Put(const char* text) { Put(text, std::strlen(text)); }
  void Number(unsigned long value, bool twoDigits) {
    char digits[12]{};
    const uint32_t length = Utilities::UTL_FORMAT_ULong(digits, static_cast<uint32_t>(value), sizeof digits);
    // Pads a single digit only: 7 becomes 07, while 12 and 2025 stay as they are.
    if (twoDigits && length < 2) Put('0');
    Put(digits, length);
  }
  // A name of the language: the limit counts characters, so that no character is cut.
  void Name(const QString& name, unsigned int limit, bool capitals) {
    QString text = name.left(static_cast<qsizetype>(std::min(limit, 20u)));
    if (capitals) text = text.toUpper();
    const QByteArray bytes = text.toUtf8();
    Put(bytes.constData(), static_cast<size_t>(bytes.size()));
  }
  void Name(const char* name, unsigned int limit, bool capitals) {
    char text[21]{};
    size_t length = std::strlen(name);
    if (length > limit) length = limit;
    // The buffer holds 20 characters and the terminator, which matches the 20 that GetNumExt
    // returns when the pattern gives no limit.
    if (length > sizeof text - 1) length = sizeof text - 1;
    // toupper is defined only for values of unsigned char (and EOF), hence the cast before the
    // call.
    for (size_t i = 0; i < length; ++i)
      text[i] = capitals ? static_cast<char>(std::toupper(static_cast<unsigned char>(name[i]))) : name[i];
    Put(text, length);
  }
  bool Full() const { return m_length >= kCapacity - 1; }
  std::string Text() const { return std::string(m_bytes, m_length); }

 private:
  static constexpr size_t kCapacity = 100;
  char m_bytes[kCapacity]{};
  size_t m_length{0};
};

uint16_t SelectedFormat(size_t offset) {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(kDateTimeItem, *value, length);
  uint16_t format = 0;
  // Copied bytewise because the number may start at an offset that is not aligned for a 16-bit
  // read.
  std::memcpy(&format, value->bytes + offset, sizeof format);
  return format;
}

// Copies the pattern into the bounded area, handing each "%x" to the handler; a
// lone "%" at the end ends the text.
template <class Handler>
std::string ExpandPattern(const char* pattern, Handler&& handle) {
  Area area;
  const char* p = pattern;
  while (*p != '\0' && !area.Full()) {
    if (*p != '%') {
      area.Put(*p++);
      continue;
    }
    const char token = *++p;
    // Leaving before the next increment keeps p from running past the terminator.
    if (token == '\0') break;
    ++p;
    // p goes by reference so that the handler can consume a digit that belongs to the token, as in
    // %n3.
    handle(area, token, p);
  }
  return area.Text();
}

// The date by the pattern; the month's name in the language of the catalogues when
// `translated`, else in English.
std::string ExpandDate(const SYS_Date_ST& date, const char* pattern, bool translated) {
  return ExpandPattern(pattern, [&date, translated](Area& area, char token, const char*& p) {
    switch (token) {
      case 'D':
        area.Number(date.day, true);
        break;
      case 'd':
        area.Number(date.day, false);
        break;
      case 'B':
        area.Number(date.month, true);
        break;
      case 'b':
        area.Number(date.month, false);
        break;
      case 'Y':
        area.Number(date.year, false);
        break;
      case 'y':
        // 2025 gives 25 and 2005 gives 05.
        area.Number(date.year % 100u, true);
        break;
      case 'n':
      case 'N': {
        const char* month = PUB_DateTimeFormat_C::GetMonthString(&date);
        // Read once and before the branch, since the call also moves p past the digit; without it
        // the 3 of %N3 would be printed after MAR.
        const unsigned int limit = PUB_DateTimeFormat_C::GetNumExt(&p);
        if (translated)
          area.Name(QCoreApplication::translate(kMonthContext, month), limit, token == 'N');
        else
          area.Name(month, limit, token == 'N');
        break;
      }
      case 'w':
      case 'W':
        area.Name(PUB_DateTimeFormat_C::GetWeekdayString(&date), PUB_DateTimeFormat_C::GetNumExt(&p), token == 'W');
        break;
      default:
        area.Put(token);  // the "%" is dropped
        break;
    }
  });
}

}  // namespace

void PUB_DateTimeFormat_C::FormatDateToString(std::string& output, const SYS_Date_ST& date,
                                              const BAL_DateFormat_E& format) {
  // The enum's base type is unsigned, so this one comparison covers every number that a cast from
  // the settings can bring, 7 and above being refused.
  if (format >= std::size(kDatePatterns)) return;
  output = ExpandDate(date, kDatePatterns[format], true);
}

void PUB_DateTimeFormat_C::FormatDateToString(std::string& output, const SYS_Date_ST& date) {
  FormatDateToString(output, date, SelectedDateFormat());
}

void PUB_DateTimeFormat_C::FormatDateString(std::string& output, const SYS_Date_ST* date, const char* pattern) {
  if (date == nullptr || pattern == nullptr) return;
  output = ExpandDate(*date, pattern, false);
}

void PUB_DateTimeFormat_C::FormatTimeToString(std::string& output, const SYS_Time_ST& time,
                                              const BAL_TimeFormat_E& format, bool seconds) {
  if (format >= std::size(kTimePatterns)) return;
  // The flag picks the column: format 1 at 14:05:09 gives 02:05 PM without seconds and 02:05:09 PM
  // with them.
  FormatTimeString(output, &time, kTimePatterns[format][seconds ? 1 : 0]);
}

void PUB_DateTimeFormat_C::FormatTimeToString(std::string& output, const SYS_Time_ST& time, bool seconds) {
  FormatTimeToString(output, time, SelectedTimeFormat(), seconds);
}

void PUB_DateTimeFormat_C::FormatTimeString(std::string& output, const SYS_Time_ST* time, const char* pattern) {
  if (time == nullptr || pattern == nullptr) return;
  // Time tokens take no length digit, so a digit after one is plain text and the cursor stays
  // unused.
  output = ExpandPattern(pattern, [time](Area& area, char token, const char*& p) {
    (void)p;
    switch (token) {
      case 'H':
        area.Number(time->hour, true);
        break;
      case 'h':
        area.Number(time->hour, false);
        break;
      case 'M':
        area.Number(time->minute, true);
        break;
      case 'm':
        area.Number(time->minute, false);
        break;
      case 'S':
        area.Number(time->second, true);
        break;
      case 's':
        area.Number(time->second, false);
        break;
      case 'R':
        area.Number(GetAMPMHours(time->hour), true);
        break;
      case 'r':
        area.Number(GetAMPMHours(time->hour), false);
        break;
      case 'T':
        area.Put(GetAMPMString(time->hour));
        break;
      default:
        // %% therefore yields one percent sign, as it does in a date, but an unknown %x yields %
        // here and x there.
        area.Put('%');  // the letter is dropped
        break;
    }
  });
}

const char* PUB_DateTimeFormat_C::GetMonthString(const SYS_Date_ST* date) {
  // A missing date or a month such as 0 or 13 falls back to Jan, which keeps the index below
  // within the table.
  if (date == nullptr || date->month < 1 || date->month > 12) return kMonths[0];
  return kMonths[date->month - 1];
}

const char* PUB_DateTimeFormat_C::GetWeekdayString(const SYS_Date_ST* date) {
  if (date == nullptr) return kWeekdays[0];
  const unsigned int weekday = PlatformCore::SYS_TimeManager_C::Instance()->GetWeekday(date);
  // Index 0 is Monday and 6 is Sunday; a larger number from the time manager falls back to Mon.
  return weekday < std::size(kWeekdays) ? kWeekdays[weekday] : kWeekdays[0];
}

const char* PUB_DateTimeFormat_C::GetAMPMString(unsigned char hour) { return hour < 12 ? "AM" : "PM"; }

unsigned char PUB_DateTimeFormat_C::GetAMPMHours(unsigned char hour) {
  // Midnight and noon both read 12 and are told apart by GetAMPMString: hour 0 is 12 AM, hour 12
  // is 12 PM, hour 14 is 2 PM.
  if (hour == 0) return 12;
  return hour > 12 ? static_cast<unsigned char>(hour - 12) : hour;
}

unsigned int PUB_DateTimeFormat_C::GetNumExt(const char** cursor) {
  // 20 stands for no limit given and leaves the cursor where it is, so the next character is
  // printed as text.
  if (cursor == nullptr || *cursor == nullptr || **cursor < '0' || **cursor > '9') return 20;
  // Takes one digit only: %n12 limits the name to 1 character and prints the 2 as text, and %n0
  // prints no name.
  return static_cast<unsigned int>(*(*cursor)++ - '0');
}

// The cast checks nothing; the range is tested where the format is used.
BAL_DateFormat_E PUB_DateTimeFormat_C::SelectedDateFormat() { return static_cast<BAL_DateFormat_E>(SelectedFormat(0)); }

BAL_TimeFormat_E PUB_DateTimeFormat_C::SelectedTimeFormat() { return static_cast<BAL_TimeFormat_E>(SelectedFormat(4)); }

}  // namespace BalanceBusiness
