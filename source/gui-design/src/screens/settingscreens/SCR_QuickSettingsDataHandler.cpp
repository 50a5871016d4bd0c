#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"

namespace HMI {

SCR_QuickSettingsDataHandler_C* SCR_QuickSettingsDataHandler_C::Instance() {
  static SCR_QuickSettingsDataHandler_C* instance = new SCR_QuickSettingsDataHandler_C;
  return instance;
}

}  // namespace HMI
