#include "screens/settingscreens/SCR_AdjustmentTestSettingDataHandler.h"

namespace HMI {

SCR_AdjustmentTestSettingDataHandler_C* SCR_AdjustmentTestSettingDataHandler_C::Instance() {
  static SCR_AdjustmentTestSettingDataHandler_C* instance = new SCR_AdjustmentTestSettingDataHandler_C;
  return instance;
}

}  // namespace HMI
