#include "screens/settingscreens/generalsettings/publishing/SCR_ServicesDataHandler.h"

namespace HMI {

SCR_ServicesDataHandler_C* SCR_ServicesDataHandler_C::Instance() {
  // Created once, race-free; never destroyed, as the pages may use it up to the end.
  static auto* const instance = new SCR_ServicesDataHandler_C;
  return instance;
}

}  // namespace HMI
