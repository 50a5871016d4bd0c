#include "screens/settingscreens/SCR_TestSettingDataHandler.h"

namespace HMI {

SCR_TestSettingDataHandler_C* SCR_TestSettingDataHandler_C::Instance() {
  static SCR_TestSettingDataHandler_C* instance = new SCR_TestSettingDataHandler_C;
  return instance;
}

}  // namespace HMI
