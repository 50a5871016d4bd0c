#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"

namespace HMI {

SCR_MaintenanceDataHandler* SCR_MaintenanceDataHandler::Instance() {
  static SCR_MaintenanceDataHandler* instance = new SCR_MaintenanceDataHandler;
  return instance;
}

void SCR_MaintenanceDataHandler::set_systemUpdateState(int state) {
  if (m_systemUpdateState == state) return;
  m_systemUpdateState = state;
  emit systemUpdateStateChanged();
}

void SCR_MaintenanceDataHandler::set_subSysUpdateState(int state) {
  if (m_subSysUpdateState == state) return;
  m_subSysUpdateState = state;
  emit subSysUpdateStateChanged();
}

}  // namespace HMI
