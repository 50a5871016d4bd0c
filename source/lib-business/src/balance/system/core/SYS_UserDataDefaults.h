#pragma once
// The settings items of the applications (61100 to 61117) get their defaults from the
// application that owns the layout (APP_SettingsDefaults::Install, at the program's
// start). Until one is installed the item has no default.

#include <cstdint>

#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

// Fills the item's record; false leaves the item without a default.
using SYS_UserDataDefaultFiller = bool (*)(uint16_t id, BALTypes* value);

class SYS_UserDataDefaults {
 public:
  // Ids outside 61100 to 61117 are ignored; nullptr removes the filler.
  static void SetSettingsDefault(uint16_t id, SYS_UserDataDefaultFiller filler);
  // Whether a filler is installed for the id.
  static bool HasSettingsDefault(uint16_t id);
  // The test-weight value of the factory catalogue and of the routine tests: the largest
  // of the 1-2-5 series from 1 to 50000 that does not exceed limit; 1 below 1.
  static int SeriesValue(double limit);
  // The name the factory gives weighing profile `index` (user data 60032) where it is a word,
  // which the screens show in the user's language: "General", "Profile 2" (named "10d" instead
  // where the module offers that readability) and "Profile 3"; nullptr for another index.
  static const char* ProfileName(uint16_t index);
};

}  // namespace BalanceBusiness
