#pragma once
// What the pages of the add-device flow share: the device snapshot with its FAIL line
// when missing, the rights check before a write, the flow's action bar and the device
// access. GUI thread only.

#include <QString>

#include "common/GUI_QMLDefinitions.h"

namespace BalanceInterface {
class UI_DeviceAccess_I;
}  // namespace BalanceInterface

namespace HMI {

class SCR_BasicSnapshot_C;
class SCR_DeviceSettingSnapshot_C;

namespace DeviceFlow {

// The current snapshot as the device snapshot; null, logged at FAIL with the function,
// when there is none or it is another area's.
SCR_DeviceSettingSnapshot_C* Snapshot(SCR_BasicSnapshot_C* current, const char* function);
// Whether the user holds the general settings right; logged at WARN when not.
bool MayWrite(const char* what);
// Null when the interface provider has none.
BalanceInterface::UI_DeviceAccess_I* Devices();
// Top: the blue X; centre: none, or one icon in the state; bottom: the green key.
void SetActionBar(GUI_QMLDefinitions_C::QML_ActionBarBottom_E bottom, const char* centerIcon,
                  GUI_QMLDefinitions_C::QML_ControlState_E centerState, bool saveOn);
QString Icon(const char* name);

}  // namespace DeviceFlow

}  // namespace HMI
