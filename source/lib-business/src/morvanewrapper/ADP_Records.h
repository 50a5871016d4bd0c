#pragma once
// Native records of the typed system parameters the adapters read.

#include <cstdint>

namespace BalanceBusiness {

// "S{m;n}": a mask of the selectable values and the selected one.
struct ADP_MaskValue_ST {
  uint32_t mask;
  uint16_t value;
};
static_assert(sizeof(ADP_MaskValue_ST) == 8);

using XP0322 = ADP_MaskValue_ST;  // selectable applications, "S{m;n19}"
using XP0383 = ADP_MaskValue_ST;  // one of the three application selections
using XP0384 = ADP_MaskValue_ST;  // date formats
using XP0385 = ADP_MaskValue_ST;  // time formats
using XP0386 = ADP_MaskValue_ST;  // beep levels (386, 957, 387)

// "S{n2;n}" and "S{n1;n}": switch and time-out in seconds.
struct ADP_TimeoutData_ST {
  uint16_t on;
  uint16_t seconds;
};
static_assert(sizeof(ADP_TimeoutData_ST) == 4);

// Weighing parameter 324: the external calibration loads.
struct XP0324 {
  float loads[3];
};
static_assert(sizeof(XP0324) == 12);

}  // namespace BalanceBusiness
