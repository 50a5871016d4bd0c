#pragma once
// The settings items of the applications (61100 to 61117) get their defaults from the
// application that owns the layout. Until one is installed the item has no default.

#include <cstdint>

#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

// Fills the item's record; false leaves the item without a default.
using SYS_UserDataDefaultFiller = bool (*)(uint16_t id, BALTypes* value);

class SYS_UserDataDefaults {
 public:
  // Ids outside 61100 to 61117 are ignored; nullptr removes the filler.
  static void SetSettingsDefault(uint16_t id, SYS_UserDataDefaultFiller filler);
};

}  // namespace BalanceBusiness
