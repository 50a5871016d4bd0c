/*
 * Shows the Bluetooth page and carries its on/off switch from the interface snapshot to the
 * commit. setContentTitle loads m_contentOn from the snapshot, and the list, the row states and
 * saveInSnapshot then work from that member. setupScreen collects what is configured on Bluetooth;
 * the list and the in-use message both rely on those two vectors. Switching off goes straight
 * through setSwitch when nothing uses Bluetooth, otherwise through a message whose confirmation
 * commits at once. ConfirmButtonHandler notes whether devices must be detached, and leaveAfterSave
 * acts on that note before leaving the page.
 */
#include "screens/settingscreens/generalsettings/interfaces/SCR_BluetoothPresenters.h"

#include <cstring>
#include <memory>
#include <string>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetPresenters.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/interfaces/SCR_BluetoothPresenters.cpp";
using namespace BalanceBusiness;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kNamePage = 252;
// The one key for both reading and writing the device table, so the record goes back to where it
// came from.
constexpr uint16_t kDevicesItem = 60025;
constexpr int kBluetoothChangedEvent = 83;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_SnapshotManager_C* Manager() { return SCR_SnapshotManager_C::Instance(); }
BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

// Logs the refusal under the caller's name. It changes nothing on screen, so a caller whose
// control has already moved has to put it back itself.
bool MayChange(const char* function) {
  if (GUI_UserManagement_C::Instance()->canGeneralSettings()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s refused without the general settings right", function);
  return false;
}

// The device entries on Bluetooth disabled, their interface 0; the table is written back
// whole, every other byte as it was read.
void DetachBluetoothDevices(BalanceInterface::UI_SettingAccess_I& settings) {
  // The record is zeroed before the read, so no indeterminate bytes can reach the table copied
  // from it.
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  if (settings.GetUserSettingData(kDevicesItem, *record) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the device settings could not be read",
                      "ConfirmButtonHandler");
    // Returning here matters: going on would write a zeroed table over the stored device settings.
    return;
  }
  // Copying into a typed table and back with memcpy avoids reading the raw bytes through a pointer
  // of another type. The bytes of the record behind the table stay as they were read.
  CFG_DeviceSettings_All_ST table;
  std::memcpy(&table, record->bytes, sizeof table);
  for (auto& entry : table.entries) {
    // Only active entries on Bluetooth are touched. An entry with active 1 on Bluetooth ends with
    // active 0 on USB; an inactive Bluetooth entry or an active one on another interface is
    // skipped and keeps both values.
    if (entry.active == 0 || entry.interfaceType != CFG_INTERFACE_BLUETOOTH) continue;
    entry.active = 0;
    entry.interfaceType = CFG_INTERFACE_USB;
  }
  std::memcpy(record->bytes, &table, sizeof table);
  if (settings.SetUserSettingData(kDevicesItem, record.get()) == 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the Bluetooth devices were not detached",
                      "ConfirmButtonHandler");
}

}  // namespace

SCR_BluetoothTopLevelPresenter_C::SCR_BluetoothTopLevelPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_Interface, false) {}

// Both vectors are cleared before they are filled, so a page set up again doesn't add to the old
// entries. Without device access they stay empty and the page behaves as if nothing used
// Bluetooth.
void SCR_BluetoothTopLevelPresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  m_devices.clear();
  m_services.clear();
  if (auto* devices = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface())
    (void)devices->getDevicesServiceList(CFG_INTERFACE_BLUETOOTH, m_devices, m_services);  // false: none uses it
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "setupScreen = %d,%d", static_cast<int>(m_devices.size()),
                    static_cast<int>(m_services.size()));
}

// Takes the switch state from the snapshot into m_contentOn. It has to run before the list is
// created, because the rows are chosen and enabled by that member and not by the snapshot. Without
// a snapshot the member keeps its earlier value.
void SCR_BluetoothTopLevelPresenter_C::setContentTitle() {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "setContentTitle");
  if (s == nullptr) return;
  m_contentOn = s->getBluetoothSwitchOn();
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleMainText(tr("Bluetooth"));
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_contentOn);
}

void SCR_BluetoothTopLevelPresenter_C::setTitleBar() { Ethernet::ShowTitleBar("bluetooth_header_dark"); }

void SCR_BluetoothTopLevelPresenter_C::setActionBar() {
  if (Ethernet::Snapshot(m_pCurrentSnapshot, "setActionBar") == nullptr) return;
  auto* data = Data();
  // A changed copy gets the save menu; an unchanged one gets the back button and the green OK. The
  // save button is made active in both cases.
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  }
  data->set_saveButtonActive(true);
}

void SCR_BluetoothTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "createGenericContentItems");
  if (s == nullptr) return;
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // Kept before the rows are built so that rebuild can fill the same container later.
  m_container = container;
  // Old rows go first, as this method also serves the rebuilds and would otherwise append a second
  // set.
  removeAllItems(container);
  std::string name;
  s->getBluetoothName(name);
  const bool on = m_contentOn;
  createLabelValueNewItem(container, 0, tr("Bluetooth identification"), QString::fromStdString(name),
                          on ? State_AE : State_IN);
  // Row 1 has three outcomes. With a device or service configured it shows the printer, even while
  // the switch is off; with nothing configured and the switch on it shows the hint text; with
  // nothing configured and the switch off there is no row 1.
  if (!m_devices.empty() || !m_services.empty()) {
    bool connected = false;
    if (auto* devices = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface())
      connected = devices->isBluetoothPrinterConnected();
    createLeftIconLabelValueRightIconNewItem(container, 1, "printer_header", tr("Printer"),
                                             connected ? tr("Connected") : tr("Disconnected"),
                                             connected ? "connection_header" : "connection_broken_header", State_AN);
  } else if (on) {
    createLabelOnlyNewItem(container, 1, tr("No device/service available"), State_AN);
  }
}

// The QPointer becomes null once the container is destroyed, so a late event then does nothing.
void SCR_BluetoothTopLevelPresenter_C::rebuild() {
  if (m_container) createGenericContentItems(m_container);
}

void SCR_BluetoothTopLevelPresenter_C::contentItemClicked(int tab, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    itemIndex);
  // Only the identification row leads to another page; a tap on row 1 is just logged.
  if (itemIndex == 0) GUI_ScreenManager_C::Instance()->showScreen(kNamePage, true);
}

// The names come from the vectors filled in setupScreen, so they show the configuration at that
// time and not a later change.
QStringList SCR_BluetoothTopLevelPresenter_C::bluetoothUsers() const {
  return SCR_EthernetTopLevelPresenter_C::InterfaceUsers(m_devices, m_services);
}

// m_contentOn is set first because saveInSnapshot and the rebuilt list read it.
void SCR_BluetoothTopLevelPresenter_C::setSwitch(bool on) {
  m_contentOn = on;
  Data()->SetContentOnoffChanged(on);
  valueChanged();
  rebuild();
}

void SCR_BluetoothTopLevelPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (!MayChange("contentTitleOnOffSwitch")) {
    // The control may already show the new position, so the unchanged state is sent back to it.
    Data()->SetContentOnoffChanged(m_contentOn);
    return;
  }
  if (!isOn) {
    const QStringList users = bluetoothUsers();
    if (!users.isEmpty()) {
      // The switch stays on until the message is confirmed.
      Data()->SetContentOnoffChanged(m_contentOn);
      SCR_MessagePresenter_C::Instance()->showInterfaceInUseMessageScreen(tr("Bluetooth"), users);
      return;
    }
  }
  setSwitch(isOn);
}

// Completes the switching off that contentTitleOnOffSwitch held back. valueChanged comes before
// ConfirmButtonHandler because the latter asks the snapshot whether it is modified, and without a
// modification no devices would be detached.
void SCR_BluetoothTopLevelPresenter_C::InterfaceInUserConfirm() {
  if (!MayChange("InterfaceInUserConfirm")) return;
  m_contentOn = false;
  Data()->SetContentOnoffChanged(false);
  valueChanged();
  updateContentListItems();
  ConfirmButtonHandler();
}

void SCR_BluetoothTopLevelPresenter_C::saveInSnapshot() {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (s == nullptr) return;
  s->setBluetoothSwitchOn(m_contentOn);
}

// Updates the states of the existing rows in place instead of recreating them. Row 0 must follow
// the same rule as in createGenericContentItems.
void SCR_BluetoothTopLevelPresenter_C::updateContentListItems() {
  if (Ethernet::Snapshot(m_pCurrentSnapshot, "updateContentListItems") == nullptr) return;
  updateOneListItemStatus(0, m_contentOn ? State_AE : State_IN);
  updateOneListItemStatus(1, State_AN);
}

// The right is needed only for a modified copy, so an unchanged page can be confirmed without it.
// The flag is set before the base handler, which may lead to leaveAfterSave. Modified and off
// gives true; modified and on, or unmodified and off, gives false. Setting it anew on each
// accepted confirm also replaces a value left by a failed commit.
void SCR_BluetoothTopLevelPresenter_C::ConfirmButtonHandler() {
  const bool modified = m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
  if (modified && !MayChange("ConfirmButtonHandler")) return;
  m_detachOnSave = modified && !m_contentOn;
  SCR_SettingBasePresenter_C::ConfirmButtonHandler();
}

void SCR_BluetoothTopLevelPresenter_C::leaveAfterSave() {
  // Only once Bluetooth is stored off: a failed commit keeps the devices as they were.
  if (m_detachOnSave) {
    // Cleared before the work, so one commit detaches the devices at most once.
    m_detachOnSave = false;
    // The host services on Bluetooth stay as they are set.
    if (auto* settings = Settings()) DetachBluetoothDevices(*settings);
  }
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_BluetoothTopLevelPresenter_C::BackButtonHandler() {
  // Drops the edited copy before leaving, so the changes made here don't go along to the previous
  // page.
  Manager()->discardCurrentParameterData();
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_BluetoothTopLevelPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // The rebuild asks for the printer connection again but keeps the device and service vectors
  // from setupScreen. This event ends here; other events go on to the base class.
  if (static_cast<int>(event) == kBluetoothChangedEvent) {
    rebuild();
    return;
  }
  SCR_SettingBasePresenter_C::handleBalanceEvent(event);
}

}  // namespace HMI
