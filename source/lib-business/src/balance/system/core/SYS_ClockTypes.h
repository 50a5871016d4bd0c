#pragma once
// Date and clock records of the business layer.

#include <cstdint>

namespace Utilities {

struct SYS_Date_ST {
  uint8_t day;
  uint8_t month;  // 1 to 12
  uint16_t year;
};
static_assert(sizeof(SYS_Date_ST) == 4);

struct SYS_Clock_ST {
  SYS_Date_ST date;
  uint8_t hour;
  uint8_t minute;
  uint8_t second;
  uint8_t spare;
};
static_assert(sizeof(SYS_Clock_ST) == 8);

}  // namespace Utilities
