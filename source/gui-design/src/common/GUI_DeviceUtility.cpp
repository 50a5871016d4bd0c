#include "common/GUI_DeviceUtility.h"

#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"

namespace HMI {

GUI_DeviceUtility_C* GUI_DeviceUtility_C::Instance() {
  static GUI_DeviceUtility_C* instance = new GUI_DeviceUtility_C;
  return instance;
}

bool GUI_DeviceUtility_C::beepOnKey() { return BalanceBusiness::SYS_PeripheralMngr_C::Instance()->beepOnKey(); }
bool GUI_DeviceUtility_C::beepOnStability() {
  return BalanceBusiness::SYS_PeripheralMngr_C::Instance()->beepOnStability();
}
bool GUI_DeviceUtility_C::beepOnFeedback() {
  return BalanceBusiness::SYS_PeripheralMngr_C::Instance()->beepOnFeedback();
}
bool GUI_DeviceUtility_C::beepOnTest() { return BalanceBusiness::SYS_PeripheralMngr_C::Instance()->beepOnTest(); }

}  // namespace HMI
