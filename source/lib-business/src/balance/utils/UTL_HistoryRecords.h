#pragma once
// Records of the histories, as the history manager stores them.

#include <cstddef>
#include <cstdint>

#include "balance/system/core/SYS_ClockTypes.h"

namespace BalanceBusiness {

struct CFG_ErrorLog_ST {
  uint32_t category;  // 1 to 3 printing, export and transfer, 4 unexpected, 6 and 7 further
  Utilities::SYS_Clock_ST clock;
  uint32_t number;
  char user[89];  // at most 88 characters
  uint32_t detail1;
  uint32_t detail2;
};
static_assert(sizeof(CFG_ErrorLog_ST) == 116);
static_assert(offsetof(CFG_ErrorLog_ST, user) == 16);
static_assert(offsetof(CFG_ErrorLog_ST, detail1) == 108);

}  // namespace BalanceBusiness
