#pragma once
// What the pages of the add-device flow share: the device snapshot with its FAIL line
// when missing, the rights check before a write, the flow's action bar and the device
// access. GUI thread only.

#include <QString>
#include <cstddef>
#include <string>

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
// A found Bluetooth name as the entry stores it: valid UTF-8 (a broken sequence becomes
// U+FFFD) of at most max bytes, cut before the first character that would not fit.
std::string CutBluetoothName(const std::string& name, size_t max = 31);
// What the pages show for a found device: its name, or its address when it has none.
QString BluetoothDisplayName(const std::string& name, const std::string& address);

}  // namespace DeviceFlow

}  // namespace HMI
