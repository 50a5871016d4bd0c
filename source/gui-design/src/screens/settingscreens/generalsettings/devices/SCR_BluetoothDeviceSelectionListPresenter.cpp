/*
 * Lists the devices the peripheral manager knows and copies the picked one into the new snapshot
 * entry. initializeData fills m_devices, the rows are numbered by their place in it, and
 * contentItemClicked uses that number to find the device again. A completed pick sets m_picked,
 * which lights the Next key and lets next() pass; next() then looks for a configured device of the
 * same type before it opens page 194. No search is started here, the update icon leads to page 192
 * for that.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_BluetoothDeviceSelectionListPresenter.h"

#include <string>

#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/"
    "SCR_BluetoothDeviceSelectionListPresenter.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kConnectionPage = 179;
constexpr int kSearchPage = 192;
constexpr int kAuthenticationPage = 194;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_BluetoothDeviceSelectionListPresenter_C::SCR_BluetoothDeviceSelectionListPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Device, false) {}

void SCR_BluetoothDeviceSelectionListPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  // Each initialization starts without a pick, so Next stays off even when the entry still holds a
  // device written earlier.
  m_picked = false;
  // Without a snapshot the index, connection and type keep their earlier values and the list is
  // still filled; a click looks the snapshot up again and writes nothing if there is none.
  if (auto* s = DeviceFlow::Snapshot(m_pCurrentSnapshot, "initializeData")) {
    m_index = s->getCurrentIndex();
    m_connection = s->getPhysicalConnectionType(m_index);
    m_deviceType = s->getDevicesType(m_index);
  }
  // A failed query is the manager's to log; the page then shows that nothing was found.
  (void)BalanceBusiness::SYS_PeripheralMngr_C::Instance()->GetAvailableBluetoothDevices(m_devices);
  // Iterates by reference, as the cut has to change the stored names and not copies of them.
  for (auto& device : m_devices) device.name = DeviceFlow::CutBluetoothName(device.name);
}

void SCR_BluetoothDeviceSelectionListPresenter_C::setContentTitle() { showContentTitle(tr("Bluetooth device")); }

void SCR_BluetoothDeviceSelectionListPresenter_C::setTitleBar() { showTitleBar("plus_header_dark"); }

// The two centre icons answer to the keys ActionBarCenter21 (search again) and ActionBarCenter22
// (back to the connection choice) in handleKeyEvent.
void SCR_BluetoothDeviceSelectionListPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->set_ActionBarTwoCenter21IconSource(DeviceFlow::Icon("update_action_center_21"));
  data->set_ActionBarTwoCenter21IconState(State_AE);
  data->set_ActionBarTwoCenter22IconSource(DeviceFlow::Icon("back_action_center_22"));
  data->set_ActionBarTwoCenter22IconState(State_AE);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_TwoIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenNext);
  data->set_saveButtonActive(m_picked);
}

void SCR_BluetoothDeviceSelectionListPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) return;
  if (m_devices.empty()) {
    // The line breaks stay outside tr(), so the markup is not part of the text to translate.
    createPureTitleTextItem(container, tr("No device found.") + QStringLiteral("<br></br><br></br>"));
    // Word wrap (1): the hint is longer than a row, and mode 2 draws it on one cut line.
    createMultiLinePureTextItem(
        container, tr("Please make sure that the device you want to add and connect to is discoverable and in range."),
        1);
    return;
  }
  for (size_t i = 0; i < m_devices.size(); ++i) {
    // The item number is the index into m_devices; any row added before these would shift what a
    // click selects.
    createValueRightRadioNewItem(container, static_cast<int>(i),
                                 DeviceFlow::BluetoothDisplayName(m_devices[i].name, m_devices[i].address), false,
                                 State_AE);
  }
}

void SCR_BluetoothDeviceSelectionListPresenter_C::contentItemClicked(int tab, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    itemIndex);
  // With three devices 0 to 2 pass, while 3 and -1 are dropped. On an empty list every number is
  // dropped.
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= m_devices.size()) return;
  // Checked before the first write, so a refusal leaves both the entry and the Next key as they
  // were.
  if (!DeviceFlow::MayWrite("contentItemClicked")) return;
  auto* s = DeviceFlow::Snapshot(m_pCurrentSnapshot, "contentItemClicked");
  if (s == nullptr) return;
  const auto& device = m_devices[static_cast<size_t>(itemIndex)];
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "selected bluetooth device's name is %s and address is %s",
                    device.name, device.address);
  // Stays empty when there is no setting access, and is written to the entry all the same.
  std::string code;
  if (m_settingAccess != nullptr) code = m_settingAccess->getDefaultBluetoothPairingCode();
  // Name, address and code are replaced together, so the entry does not mix two devices. A code
  // the user edited for an earlier pick gives way to the default again.
  s->setBluetoothDeviceIdentification(m_index, device.name);
  s->setBluetoothDeviceAddress(m_index, device.address);
  s->setBluetoothDevicePairingCode(m_index, code);
  // Set only after the writes, because next() takes it as the sign that the entry is filled. The
  // key is lit directly below, since the action bar was drawn while nothing was picked.
  m_picked = true;
  Data()->set_saveButtonActive(true);
}

// Compares the type alone: a printer already configured on USB also stops a Bluetooth printer. The
// connection is only passed on to the message. The list comes from the device access and not from
// the snapshot, so the entry being added is not compared with itself.
bool SCR_BluetoothDeviceSelectionListPresenter_C::checkDevicesAlreadyExist() {
  std::vector<BalanceBusiness::CFG_DeviceInfo_ST> devices;
  if (auto* access = DeviceFlow::Devices()) (void)access->getDeviceSettingsList(devices);  // none read: none there
  for (const auto& device : devices) {
    if (device.deviceType != m_deviceType) continue;
    SCR_MessagePresenter_C::Instance()->showAlreadyDeviceMessageScreen(m_connection, m_deviceType);
    return true;
  }
  return false;
}

void SCR_BluetoothDeviceSelectionListPresenter_C::next() {
  // Next shows off until a pick; a key that comes anyway goes nowhere.
  if (!m_picked) return;
  // When this returns true its message is already on the screen, so the page must not be changed
  // on top of it.
  if (checkDevicesAlreadyExist()) return;
  GUI_ScreenManager_C::Instance()->showScreen(kAuthenticationPage, true);
}

void SCR_BluetoothDeviceSelectionListPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_ActionBarCenter21:
      GUI_ScreenManager_C::Instance()->showScreen(kSearchPage, false);
      return;
    case QML_KeyEvent_E_ActionBarCenter22:
      GUI_ScreenManager_C::Instance()->showScreen(kConnectionPage, false);
      return;
    case QML_KeyEvent_E_Regular_Confirm:
    case QML_KeyEvent_E_Green_Next:
      next();
      return;
    default:
      SCR_OwnTitlePresenter_C::handleKeyEvent(key);
      return;
  }
}

// No event gets special treatment in this class; m_devices is refilled only by initializeData.
void SCR_BluetoothDeviceSelectionListPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
}

}  // namespace HMI
