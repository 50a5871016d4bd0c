#pragma once
// The factory defaults of the settings of the applications, routine tests and
// adjustments (user data 61100 to 61117). They are built from the weighing module's
// unit, readability and capacity at the time they are read, so a default that was
// never saved follows the parameters the module synchronised last.

#include <cstdint>

#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

class APP_SettingsDefaults {
 public:
  // Hands every settings item its default to the user-data defaults; again does no harm.
  static void Install();
  // The default of one settings item into value (cleared first); false for an id that
  // has none (61101, 61105, 61106, 61110 and every id outside 61100 to 61117).
  static bool Fill(uint16_t id, BALTypes* value);
};

}  // namespace BalanceBusiness
