#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingReportDataHandler.h"

namespace HMI {

SCR_ContextualSettingReportDataHandler_C* SCR_ContextualSettingReportDataHandler_C::Instance() {
  static SCR_ContextualSettingReportDataHandler_C* instance = new SCR_ContextualSettingReportDataHandler_C;
  return instance;
}

}  // namespace HMI
