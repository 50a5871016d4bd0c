#pragma once
// Date and time texts for printouts, export files and transfer lines: in one of the
// formats selectable in the settings or with an explicit pattern. Static and without
// state; any thread may call it. A pattern's text never passes 99 bytes. A date format of
// the settings writes a month's name in the language of the loaded catalogues (context
// "PUB_DateTimeFormat_C"), as the user reads it; an explicit pattern, as the host
// commands use, writes the English names of GetMonthString.

#include <cstdint>
#include <string>

#include "system/SYS_Clock.h"

namespace BalanceBusiness {

// The date format of the settings (user data 60023, offset 0).
enum BAL_DateFormat_E : uint16_t {
  BAL_DATE_D_MON_YYYY = 0,     // 4.Mar.2025
  BAL_DATE_MON_D_YYYY = 1,     // Mar 4 2025
  BAL_DATE_DD_MM_YYYY = 2,     // 04.03.2025
  BAL_DATE_MM_DD_YYYY = 3,     // 03/04/2025
  BAL_DATE_YYYY_MM_DD = 4,     // 2025-03-04
  BAL_DATE_YYYY_MM_DD_SL = 5,  // 2025/03/04
  BAL_DATE_YYYY_MM_DD_CN = 6,  // 2025年03月04日
};

// The time format of the settings (user data 60023, offset 4).
enum BAL_TimeFormat_E : uint16_t {
  BAL_TIME_24H_COLON = 0,  // 14:05:09
  BAL_TIME_12H_COLON = 1,  // 02:05:09 PM
  BAL_TIME_24H_DOT = 2,    // 14.05.09
  BAL_TIME_12H_DOT = 3,    // 02.05.09 PM
  BAL_TIME_24H_BLANK = 4,  // 14 05 09, always with seconds
};

class PUB_DateTimeFormat_C {
 public:
  // Every operation replaces the whole output; a format outside the tables and a null
  // date or time leave it as it was.
  static void FormatDateToString(std::string& output, const Utilities::SYS_Date_ST& date,
                                 const BAL_DateFormat_E& format);
  static void FormatDateToString(std::string& output, const Utilities::SYS_Date_ST& date);
  static void FormatDateString(std::string& output, const Utilities::SYS_Date_ST* date, const char* pattern);
  static void FormatTimeToString(std::string& output, const Utilities::SYS_Time_ST& time,
                                 const BAL_TimeFormat_E& format, bool seconds);
  static void FormatTimeToString(std::string& output, const Utilities::SYS_Time_ST& time, bool seconds);
  static void FormatTimeString(std::string& output, const Utilities::SYS_Time_ST* time, const char* pattern);

  static const char* GetMonthString(const Utilities::SYS_Date_ST* date);
  static const char* GetWeekdayString(const Utilities::SYS_Date_ST* date);
  static const char* GetAMPMString(unsigned char hour);
  static unsigned char GetAMPMHours(unsigned char hour);
  // The digit at the cursor (advanced past it), or 20 with the cursor left alone.
  static unsigned int GetNumExt(const char** cursor);

  // The date and time formats selected in the settings.
  static BAL_DateFormat_E SelectedDateFormat();
  static BAL_TimeFormat_E SelectedTimeFormat();

  PUB_DateTimeFormat_C() = delete;
};

}  // namespace BalanceBusiness
