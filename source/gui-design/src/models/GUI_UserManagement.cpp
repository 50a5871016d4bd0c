#include "models/GUI_UserManagement.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

GUI_UserManagement_C* GUI_UserManagement_C::Instance() {
  static GUI_UserManagement_C* instance = new GUI_UserManagement_C;
  return instance;
}

void GUI_UserManagement_C::Init() { BalanceBusiness::SYS_CallRecorder::Record("GUI_UserManagement_C::Init"); }

}  // namespace HMI
