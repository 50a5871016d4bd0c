#pragma once
// Date and time texts in the balance's selected formats (user data 60023), for the
// printouts until the publishing date and time formatter is wired in its place.

#include <string>

#include "balance/system/core/SYS_ClockTypes.h"

namespace BalanceBusiness {

class PUB_DateTimeFormatStandIn_C {
 public:
  // Replace text by the date or time; a format outside the tables leaves it as it was.
  static void FormatDateToString(std::string& text, const Utilities::SYS_Date_ST& date);
  static void FormatTimeToString(std::string& text, const Utilities::SYS_Time_ST& time, bool seconds);
  static void FormatDateToString(std::string& text, const Utilities::SYS_Date_ST& date, unsigned format);
  static void FormatTimeToString(std::string& text, const Utilities::SYS_Time_ST& time, unsigned format, bool seconds);
};

}  // namespace BalanceBusiness
