#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"

namespace HMI {

SCR_MaintenanceDataHandler* SCR_MaintenanceDataHandler::Instance() {
  static SCR_MaintenanceDataHandler* instance = new SCR_MaintenanceDataHandler;
  return instance;
}

}  // namespace HMI
