/*
 * Builds date and time texts from a format number. The overloads without a number fetch the
 * selected ones through Selected on each call, so a changed setting takes effect at the next text,
 * and then pass them to the overloads that do the formatting. No state is kept between calls.
 */
#include "balance/publish/formatter/printer/PUB_DateTimeFormatStandIn.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"

namespace BalanceBusiness {
namespace {

struct Formats {
  uint16_t date{0};
  uint16_t time{0};
};

// A result other than 1 leaves both numbers at 0, so the texts then use format 0 of each table.
Formats Selected() {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  Formats formats;
  if (UTL_DataOwner_C::Instance()->GetUserData(60023, *value, len) != 1) return formats;
  // The date number sits in bytes 0 and 1, the time number in bytes 4 and 5; bytes 2 and 3 are not
  // read.
  std::memcpy(&formats.date, value->bytes, 2);
  std::memcpy(&formats.time, value->bytes + 4, 2);
  return formats;
}

// Pads to two digits and keeps the last two: 7 gives "07", 123 gives "23".
std::string Two(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02u", value % 100);
  return text;
}

}  // namespace

void PUB_DateTimeFormatStandIn_C::FormatDateToString(std::string& text, const Utilities::SYS_Date_ST& date) {
  FormatDateToString(text, date, Selected().date);
}

void PUB_DateTimeFormatStandIn_C::FormatTimeToString(std::string& text, const Utilities::SYS_Time_ST& time,
                                                     bool seconds) {
  FormatTimeToString(text, time, Selected().time, seconds);
}

// Formats 0 and 1 use the month name and an unpadded day, the others padded numbers: 5 March 2024
// is "5.Mar.2024" in format 0 and "05.03.2024" in format 2.
void PUB_DateTimeFormatStandIn_C::FormatDateToString(std::string& text, const Utilities::SYS_Date_ST& date,
                                                     unsigned format) {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // A month outside 1 to 12 takes the first name, so the table is not read out of bounds. The
  // numeric formats still print the stored number.
  const char* month = (date.month >= 1 && date.month <= 12) ? kMonths[date.month - 1] : kMonths[0];
  const std::string day = std::to_string(date.day);
  const std::string year = std::to_string(date.year);
  const std::string dd = Two(date.day);
  const std::string mm = Two(date.month);
  switch (format) {
    case 0:
      text = day + "." + month + "." + year;
      break;
    case 1:
      text = std::string(month) + " " + day + " " + year;
      break;
    case 2:
      text = dd + "." + mm + "." + year;
      break;
    case 3:
      text = mm + "/" + dd + "/" + year;
      break;
    case 4:
      text = year + "-" + mm + "-" + dd;
      break;
    case 5:
      text = year + "/" + mm + "/" + dd;
      break;
    case 6:
      text = year + "\xE5\xB9\xB4" + mm + "\xE6\x9C\x88" + dd + "\xE6\x97\xA5";
      break;
    default:
      break;
  }
}

void PUB_DateTimeFormatStandIn_C::FormatTimeToString(std::string& text, const Utilities::SYS_Time_ST& time,
                                                     unsigned format, bool seconds) {
  const std::string h24 = Two(time.hour);
  // Hour 0 gives 12 with AM, 12 gives 12 with PM, and 15 gives 03 with PM.
  const std::string h12 = Two(time.hour % 12 == 0 ? 12 : time.hour % 12);
  const std::string m = Two(time.minute);
  const std::string s = Two(time.second);
  const char* ampm = time.hour < 12 ? "AM" : "PM";
  switch (format) {
    case 0:
      text = h24 + ":" + m + (seconds ? ":" + s : "");
      break;
    case 1:
      text = h12 + ":" + m + (seconds ? ":" + s : "") + " " + ampm;
      break;
    case 2:
      text = h24 + "." + m + (seconds ? "." + s : "");
      break;
    case 3:
      text = h12 + "." + m + (seconds ? "." + s : "") + " " + ampm;
      break;
    case 4:
      text = h24 + " " + m + " " + s;
      break;
    default:
      break;
  }
}

}  // namespace BalanceBusiness
