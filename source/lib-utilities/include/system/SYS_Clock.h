#pragma once
// The date and time records of the whole system; their validity rules are the time
// manager's (PlatformCore::SYS_TimeManager_C).

#include <cstdint>

namespace Utilities {

struct SYS_Date_ST {
  uint8_t day{};    // 1-31
  uint8_t month{};  // 1-12
  uint16_t year{};  // full year, e.g. 2024
};

struct SYS_Time_ST {
  uint8_t hour{};        // 0-23
  uint8_t minute{};      // 0-59
  uint8_t second{};      // 0-59
  uint8_t hundredths{};  // 0-99
};

struct SYS_Clock_ST {
  SYS_Date_ST date;
  SYS_Time_ST time;
};

}  // namespace Utilities
