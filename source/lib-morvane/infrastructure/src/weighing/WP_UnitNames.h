#pragma once
// The names of the standard weighing units 0 to 21, one table for the whole program
// ("μg" is U+03BC).

#include "weighing/WP_WeighingTypes.h"

namespace Utilities {

inline constexpr const char* WP_UNIT_NAMES[WP_UNIT_COUNT_STANDARD] = {
    "g",   "kg",  "t",   "mg",  "\xce\xbcg", "ct",  "N",   "lb",   "oz",   "ozt",   "GN",
    "dwt", "mom", "msg", "tlh", "tls",       "tlt", "tcl", "tola", "baht", "lb:oz", "ton"};

}  // namespace Utilities
