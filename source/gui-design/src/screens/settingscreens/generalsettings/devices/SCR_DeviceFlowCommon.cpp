#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"

#include "balanceinterface/UI_InterfaceProvider.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI::DeviceFlow {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.cpp";
using Q = GUI_QMLDefinitions_C;
using Utilities::SYS_DEBUG_Message;

}  // namespace

SCR_DeviceSettingSnapshot_C* Snapshot(SCR_BasicSnapshot_C* current, const char* function) {
  if (current == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* snapshot = dynamic_cast<SCR_DeviceSettingSnapshot_C*>(current);
  if (snapshot == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return snapshot;
}

bool MayWrite(const char* what) {
  if (GUI_UserManagement_C::Instance()->canGeneralSettings()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "refused without the right: %s", what);
  return false;
}

BalanceInterface::UI_DeviceAccess_I* Devices() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
}

QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

void SetActionBar(Q::QML_ActionBarBottom_E bottom, const char* centerIcon, Q::QML_ControlState_E centerState,
                  bool saveOn) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->SetActionBarTopTypeChanged(Q::QML_ActionBarTop_E_BlueXButton);
  if (centerIcon == nullptr) {
    data->SetActionBarCenterTypeChanged(Q::QML_ActionBarCenter_E_NoneIconCenter);
  } else {
    data->set_ActionBarOneCenterIconSource(Icon(centerIcon));
    data->set_ActionBarOneCenterIconState(centerState);
    data->SetActionBarCenterTypeChanged(Q::QML_ActionBarCenter_E_OneIconCenter);
  }
  data->SetActionBarBottomColorChanged(Q::QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(bottom);
  data->set_saveButtonActive(saveOn);
}

}  // namespace HMI::DeviceFlow
