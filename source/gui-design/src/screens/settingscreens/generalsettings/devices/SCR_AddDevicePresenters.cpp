/*
 * Drives three steps of the add-device flow: choosing the connection (179), choosing the device
 * type (180) and waiting for a USB device to be plugged in (184). The first two fill the entry at
 * the snapshot's current index, each reaching it through its own entrySnapshot, which yields null
 * when there is no entry. USB uses no entry: the prompt flag and the device type go through the
 * shared data handler to page 181. Serial and network lead through the type page, while Bluetooth
 * goes directly to the search on page 192. The text is the same for the centre key on pages 180
 * and 184: back to 179.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_AddDevicePresenters.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/SCR_AddDevicePresenters.cpp";
using namespace BalanceBusiness;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// The user setting read in initializeData; its byte at kBluetoothSwitch decides, with the
// Bluetooth connection itself, whether Bluetooth is offered.
constexpr unsigned short kInterfaceItem = 60230;
constexpr size_t kBluetoothSwitch = 93;
constexpr int kMostDeviceHolder = 5;  // above: a host service holds the interface
constexpr BalanceInterface::BalanceEvent_E kDevicesChanged = 69;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
SCR_DeviceDataHandler_C* Handler() { return SCR_DeviceDataHandler_C::Instance(); }
void Show(int page, bool keep) { GUI_ScreenManager_C::Instance()->showScreen(page, keep); }

void ListClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
}

}  // namespace

// ---------------------------------------------------------------- page 179

SCR_AddPhysicalConnectionPresenter_C::SCR_AddPhysicalConnectionPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Device) {}

// Null stands for no snapshot as well as for a full table, so callers need a single test before
// they use m_deviceIndex. Without it the index could be -1.
SCR_DeviceSettingSnapshot_C* SCR_AddPhysicalConnectionPresenter_C::entrySnapshot(const char* function) {
  auto* snapshot = DeviceFlow::Snapshot(m_pCurrentSnapshot, function);
  return snapshot != nullptr && !tableFull() ? snapshot : nullptr;
}

void SCR_AddPhysicalConnectionPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  // Every flow starts here: the values of an earlier flow must not leak into this one.
  Handler()->setIsUSBDevicePrompt(false);
  Handler()->setUSBInterfaceDeviceType(CFG_DEVICE_NONE);
  // These values stay in force when no entry is free: no index, USB marked and Next available,
  // which is all the USB way needs.
  m_deviceIndex = -1;
  m_selected = CFG_INTERFACE_USB;
  m_saveOn = true;
  if (auto* snapshot = DeviceFlow::Snapshot(m_pCurrentSnapshot, "initializeData")) {
    snapshot->setDeviceDefaultValues();
    const int free = snapshot->getFreeIndex();
    // Both ends are checked because the index is used to address entries: valid ones run from 0 to
    // kEntries - 1.
    if (free >= 0 && free < SCR_DeviceSettingSnapshot_C::kEntries) {
      m_deviceIndex = free;
      snapshot->setCurrentIndex(free);
      // Has to follow the assignment of m_deviceIndex, which it works through, and to precede the
      // read below, so that a connection it changes to USB is the one marked.
      updateDeviceSettings();
      m_selected = snapshot->getPhysicalConnectionType(free);
    } else {
      // Index 4 addresses no entry: a write there would be lost. USB needs none.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "device table full, only USB offered, free index: %d", free);
    }
  }
  auto record = std::make_unique<BALTypes>();
  // A missing access or a read that returns 0 leaves the record zeroed, so the Bluetooth switch
  // then counts as off.
  if (m_settingAccess == nullptr || m_settingAccess->GetUserSettingData(kInterfaceItem, *record) == 0)
    std::memset(record->bytes, 0, sizeof record->bytes);
  m_bluetoothSwitch = record->bytes[kBluetoothSwitch] != 0;
}

// Turns a Bluetooth entry back to USB when Bluetooth is not connected. The list leaves Bluetooth
// out in that case, and without this step no connection would be marked.
void SCR_AddPhysicalConnectionPresenter_C::updateDeviceSettings() {
  auto* snapshot = entrySnapshot("updateDeviceSettings");
  if (snapshot == nullptr) return;
  auto* devices = DeviceFlow::Devices();
  if (snapshot->getPhysicalConnectionType(m_deviceIndex) == CFG_INTERFACE_BLUETOOTH &&
      (devices == nullptr || !devices->isBluetoothConnected())) {
    snapshot->setPhysicalConnectionType(m_deviceIndex, CFG_INTERFACE_USB);
  }
}

void SCR_AddPhysicalConnectionPresenter_C::setContentTitle() { showContentTitle(tr("Physical connection")); }

void SCR_AddPhysicalConnectionPresenter_C::setTitleBar() { showTitleBar("plus_header_dark"); }

void SCR_AddPhysicalConnectionPresenter_C::setActionBar() {
  DeviceFlow::SetActionBar(QML_ActionBarBottom_E_GreenNext, nullptr, State_AE, m_saveOn);
}

// Needs the user setting and a live connection; either one alone is not enough. The connection is
// asked for on each call, the setting only in initializeData.
bool SCR_AddPhysicalConnectionPresenter_C::bluetoothOffered() const {
  auto* devices = DeviceFlow::Devices();
  return m_bluetoothSwitch && devices != nullptr && devices->isBluetoothConnected();
}

void SCR_AddPhysicalConnectionPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) return;
  // The entry wins over the member, so a rebuilt list marks what was last stored. With a full
  // table there is no entry and m_selected stays as it is.
  if (auto* snapshot = entrySnapshot("createGenericContentItems"))
    m_selected = snapshot->getPhysicalConnectionType(m_deviceIndex);
  // The interface value serves as the item's id, which is why contentItemClicked can turn the
  // clicked number straight back into an interface.
  auto radio = [&](CFG_DeviceInterfaceType_E connection) {
    createValueRightRadioNewItem(container, connection, GUI_ScreenUtility_C::getDeviceInterfaceName(connection),
                                 connection == m_selected, State_AE);
  };
  radio(CFG_INTERFACE_USB);
  // With no free entry the list ends after USB, the one connection whose way on does not write an
  // entry.
  if (tableFull()) return;
  radio(CFG_INTERFACE_USB_RS232);
  auto* devices = DeviceFlow::Devices();
  const CFG_DeviceInterfaceType_E network = CFG_INTERFACE_NETWORK;
  if (devices != nullptr && devices->isInterfaceAvailable(network)) radio(CFG_INTERFACE_NETWORK);
  if (bluetoothOffered()) radio(CFG_INTERFACE_BLUETOOTH);
}

// Asks whether a device or service already uses the interface, and shows the message itself when
// one does. Callers only need the result and must expect a message on the screen after false.
bool SCR_AddPhysicalConnectionPresenter_C::interfaceFree(CFG_DeviceInterfaceType_E connection) {
  // Filled in by the availability call below; it names the present user of the interface for the
  // message.
  auto holder = static_cast<CFG_DeviceAndServiceType_E>(0);
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "interfaceFree");
    // Without the access the interface counts as taken, so the flow does not go on with an
    // unchecked one. No message is shown in this case, only the log entry.
    return false;
  }
  if (m_settingAccess->deviceOrServiceInterfaceIsAvailable(static_cast<CFG_DeviceAndServiceType_E>(0), connection,
                                                           holder))
    return true;
  // Holder 5 still gives kind 1, a device; holder 6 gives kind 2, a service.
  const int kind = static_cast<int>(holder) <= kMostDeviceHolder ? 1 : 2;
  Messages()->showRS232DeviceInterfaceInUseMessageScreen(kind, GUI_ScreenUtility_C::getDeviceAndServiceTypeName(holder),
                                                         connection == CFG_INTERFACE_USB_RS232 ? 2 : 3);
  return false;
}

void SCR_AddPhysicalConnectionPresenter_C::contentItemClicked(int tab, int item) {
  ListClicked(tab, item);
  // The range check comes before the cast, so only a number between the first and last interface
  // becomes one.
  if (item < CFG_INTERFACE_USB || item > CFG_INTERFACE_BLUETOOTH) return;
  if (!DeviceFlow::MayWrite("contentItemClicked")) return;
  if (tableFull() && item != CFG_INTERFACE_USB) return;
  const auto connection = static_cast<CFG_DeviceInterfaceType_E>(item);
  // A click on the marked item does not ask again. handleKeyEvent repeats the check on Next, so a
  // change in between is still noticed.
  if (connection != m_selected) {
    if (connection == CFG_INTERFACE_USB_RS232 || connection == CFG_INTERFACE_BLUETOOTH) {
      // Only serial and Bluetooth are checked for another user. A taken interface can still be
      // marked, but the save button goes off until another choice is made.
      m_saveOn = interfaceFree(connection);
    } else {
      m_saveOn = true;
    }
    Data()->set_saveButtonActive(m_saveOn);
    m_selected = connection;
  }
  // Written after m_selected is updated, and also when the interface is in use, so that a rebuilt
  // list shows the user's choice.
  if (auto* snapshot = entrySnapshot("contentItemClicked"))
    snapshot->setPhysicalConnectionType(m_deviceIndex, m_selected);
}

// Prepares an entry for the Bluetooth search, which skips the type page. A printer or barcode
// reader keeps its type; any other, such as a second display, becomes a printer. Model and
// character set are reset in both cases.
void SCR_AddPhysicalConnectionPresenter_C::setDeviceDefaultValue() {
  auto* snapshot = entrySnapshot("setDeviceDefaultValue");
  if (snapshot == nullptr) return;
  const auto type = snapshot->getDevicesType(m_deviceIndex);
  snapshot->setDevicesType(m_deviceIndex,
                           type == CFG_DEVICE_PRINTER || type == CFG_DEVICE_BARCODE_READER ? type : CFG_DEVICE_PRINTER);
  snapshot->setDeviceModel(m_deviceIndex, CFG_PRINTER_MODEL_RX10);
  snapshot->setDeviceCharacterSet(m_deviceIndex, CFG_CHARACTER_ANSI);
}

void SCR_AddPhysicalConnectionPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleKeyEvent,key: %d, device interface type:%d",
                    static_cast<int>(key), static_cast<int>(m_selected));
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    Messages()->showConfirmDiscardMessageScreen(172, true);
    return;
  }
  // The green Next key of the action bar sends its own key; Confirm is the same here.
  if (key != QML_KeyEvent_E_Regular_Confirm && key != QML_KeyEvent_E_Green_Next) {
    SCR_OwnTitlePresenter_C::handleKeyEvent(key);
    return;
  }
  if (!DeviceFlow::MayWrite("handleKeyEvent")) return;
  if (m_selected == CFG_INTERFACE_USB) {
    // Page 181 reads this flag to decide whether to show the plugged-in device or the snapshot
    // entry, so it is set before the flow moves on.
    Handler()->setIsUSBDevicePrompt(true);
    Show(184, false);
    return;
  }
  // The save button may be stale: whatever took the interface since the click still holds it.
  if (m_selected == CFG_INTERFACE_USB_RS232 || m_selected == CFG_INTERFACE_BLUETOOTH) {
    // A failed check has already shown its message; here it also turns the save button off and
    // keeps the page.
    m_saveOn = interfaceFree(m_selected);
    Data()->set_saveButtonActive(m_saveOn);
    if (!m_saveOn) return;
  }
  auto* snapshot = entrySnapshot("handleKeyEvent");
  if (snapshot == nullptr) return;
  // Written explicitly before leaving, so page 181 takes the snapshot entry and not a USB record.
  Handler()->setIsUSBDevicePrompt(false);
  snapshot->setPhysicalConnectionType(m_deviceIndex, m_selected);
  // Bluetooth goes straight to the search, for a printer (or the barcode reader the
  // entry already was).
  if (m_selected == CFG_INTERFACE_BLUETOOTH) {
    // Has to come before page 192 is shown, because nothing on this way visits page 180 to fill in
    // the type and the defaults.
    setDeviceDefaultValue();
    Show(192, false);
    return;
  }
  Show(180, false);
}

// ---------------------------------------------------------------- page 180

SCR_AddDeviceTypesPresenter_C::SCR_AddDeviceTypesPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Device) {}

SCR_DeviceSettingSnapshot_C* SCR_AddDeviceTypesPresenter_C::entrySnapshot(const char* function) {
  auto* snapshot = DeviceFlow::Snapshot(m_pCurrentSnapshot, function);
  if (snapshot == nullptr) return nullptr;
  if (m_deviceIndex < 0 || m_deviceIndex >= SCR_DeviceSettingSnapshot_C::kEntries) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "no device entry to add, function: %s, index: %d", function,
                      m_deviceIndex);
    return nullptr;
  }
  return snapshot;
}

void SCR_AddDeviceTypesPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  // Reset first, so that an early return for a missing snapshot leaves an index that entrySnapshot
  // refuses.
  m_deviceIndex = -1;
  auto* snapshot = DeviceFlow::Snapshot(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_deviceIndex = snapshot->getCurrentIndex();
  // Called only for its range check and its log entry. From here on the index is known to address
  // an entry.
  if (entrySnapshot("initializeData") == nullptr) return;
  m_connection = snapshot->getPhysicalConnectionType(m_deviceIndex);
  m_selected = snapshot->getDevicesType(m_deviceIndex);
  // Tells whether the stored type fits the connection, which may have been changed on page 179
  // since the type was set. A second display fits serial but not Bluetooth; for other connections,
  // network among them, only a printer fits.
  bool allowed = false;
  switch (m_connection) {
    case CFG_INTERFACE_USB:
      allowed = true;
      break;
    case CFG_INTERFACE_USB_RS232:
      allowed = m_selected == CFG_DEVICE_PRINTER || m_selected == CFG_DEVICE_SECOND_DISPLAY;
      break;
    case CFG_INTERFACE_BLUETOOTH:
      allowed = m_selected == CFG_DEVICE_PRINTER || m_selected == CFG_DEVICE_BARCODE_READER;
      break;
    default:
      allowed = m_selected == CFG_DEVICE_PRINTER;
      break;
  }
  // Corrects the member only; the entry gets the new type from saveInSnapshot or from next().
  if (!allowed) m_selected = CFG_DEVICE_PRINTER;
}

void SCR_AddDeviceTypesPresenter_C::setContentTitle() {
  showContentTitle(m_connection == CFG_INTERFACE_USB ? tr("USB Device") : tr("Device type"));
}

void SCR_AddDeviceTypesPresenter_C::setTitleBar() { showTitleBar("plus_header_dark"); }

void SCR_AddDeviceTypesPresenter_C::setActionBar() {
  DeviceFlow::SetActionBar(QML_ActionBarBottom_E_GreenNext, "back_action_center_1", State_AE, true);
}

// The one source for both the list and the click check, so a type that is not offered cannot be
// selected. Its pairs have to agree with the check in initializeData, or a preselected type would
// be missing from the list. USB gives no types, as its device is found by plugging it in.
std::vector<CFG_DeviceType_E> SCR_AddDeviceTypesPresenter_C::offeredTypes() const {
  switch (m_connection) {
    case CFG_INTERFACE_USB:
      return {};
    case CFG_INTERFACE_USB_RS232:
      return {CFG_DEVICE_PRINTER, CFG_DEVICE_SECOND_DISPLAY};
    case CFG_INTERFACE_BLUETOOTH:
      return {CFG_DEVICE_PRINTER, CFG_DEVICE_BARCODE_READER};
    default:
      return {CFG_DEVICE_PRINTER};
  }
}

void SCR_AddDeviceTypesPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) return;
  for (const CFG_DeviceType_E type : offeredTypes()) {
    // A network connection offers the printer alone, so that item is marked whatever the selection
    // holds.
    const bool marked = type == m_selected || m_connection == CFG_INTERFACE_NETWORK;
    createValueRightRadioNewItem(container, type, GUI_ScreenUtility_C::getDeviceTypeName(type), marked, State_AE);
  }
}

void SCR_AddDeviceTypesPresenter_C::contentItemClicked(int tab, int item) {
  ListClicked(tab, item);
  const std::vector<CFG_DeviceType_E> offered = offeredTypes();
  // Leaves without a change for the type already selected and for a number that is not on offer.
  // The test comes before the cast below, which relies on it.
  if (item == m_selected || std::find(offered.begin(), offered.end(), item) == offered.end()) return;
  if (!DeviceFlow::MayWrite("contentItemClicked")) return;
  m_selected = static_cast<CFG_DeviceType_E>(item);
  valueChanged();
}

void SCR_AddDeviceTypesPresenter_C::saveInSnapshot() {
  if (auto* snapshot = entrySnapshot("saveInSnapshot")) snapshot->setDevicesType(m_deviceIndex, m_selected);
}

// Writes the type and a starting set of values for the connection. Serial gets the full line
// settings, network a model and a port, and the rest, Bluetooth included, a model and a character
// set. It runs on each Next, so values edited later in the flow are overwritten when the user
// comes back and goes on again.
void SCR_AddDeviceTypesPresenter_C::setDeviceDefaultValue() {
  auto* snapshot = entrySnapshot("setDeviceDefaultValue");
  if (snapshot == nullptr) return;
  const int i = m_deviceIndex;
  snapshot->setDevicesType(i, m_selected);
  switch (m_connection) {
    case CFG_INTERFACE_USB_RS232:
      snapshot->setDeviceModel(i, CFG_PRINTER_MODEL_RX10);
      snapshot->setDeviceBaudrate(i, CFG_BAUD_9600);
      snapshot->setDeviceBitParity(i, CFG_BITS_8_NO);
      snapshot->setDeviceDataflow(i, CFG_FLOW_XONXOFF);
      snapshot->setDeviceStopBit(i, CFG_STOPBIT_1);
      snapshot->setDeviceLineEnd(i, CFG_LINEEND_CRLF);
      snapshot->setDeviceCharacterSet(i, CFG_CHARACTER_ANSI);
      break;
    case CFG_INTERFACE_NETWORK:
      snapshot->setDeviceModel(i, CFG_PRINTER_MODEL_RX30);
      snapshot->setDevicePort(i, 9100);
      break;
    default:
      snapshot->setDeviceModel(i, CFG_PRINTER_MODEL_RX10);
      snapshot->setDeviceCharacterSet(i, CFG_CHARACTER_ANSI);
      break;
  }
}

// Stops at the first configured device of the selected type, shows the question about it and
// returns true. When the list cannot be read it stays empty, which counts as no such device.
bool SCR_AddDeviceTypesPresenter_C::checkDevicesAlreadyExist() {
  std::vector<CFG_DeviceInfo_ST> devices;
  if (auto* access = DeviceFlow::Devices()) (void)access->getDeviceSettingsList(devices);
  for (const auto& device : devices) {
    if (device.deviceType != m_selected) continue;
    Messages()->showAlreadyDeviceMessageScreen(m_connection, m_selected);
    return true;
  }
  return false;
}

// Leaves page 180 in a fixed order: permission, entry, defaults, the question about an existing
// device, then the next page. A refusal at one of the first two steps leaves the entry as it was.
void SCR_AddDeviceTypesPresenter_C::next() {
  if (!DeviceFlow::MayWrite("handleKeyEvent")) return;
  auto* snapshot = entrySnapshot("handleKeyEvent");
  if (snapshot == nullptr) return;
  // Written ahead of the question and the page change, so whichever screen follows finds a filled
  // entry.
  setDeviceDefaultValue();
  // A Bluetooth entry not paired yet goes to the search first: the device list asks
  // about a configured device of the type once one is picked, and its answer goes on to
  // that device's authentication.
  std::string address;
  if (m_connection == CFG_INTERFACE_BLUETOOTH) snapshot->getBluetoothDeviceAddress(m_deviceIndex, address);
  // Serial and network ask at once. Bluetooth with an empty address gives false and goes on to
  // page 192; with an address it asks here.
  const bool askNow = m_connection != CFG_INTERFACE_BLUETOOTH || !address.empty();
  // Once the question is on the screen this page must not open another one over it; the way on
  // then depends on the answer.
  if (askNow && checkDevicesAlreadyExist()) return;
  if (m_connection == CFG_INTERFACE_NETWORK) {
    Show(190, true);
  } else if (m_connection == CFG_INTERFACE_BLUETOOTH) {
    Show(192, false);
  } else if (m_selected == CFG_DEVICE_SECOND_DISPLAY) {
    Messages()->showPossibleDeviceDamageMessageScreen();
  } else {
    Show(181, true);
  }
}

void SCR_AddDeviceTypesPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_ActionBarCenter1:
      Show(179, false);
      return;
    case QML_KeyEvent_E_Regular_Cancel:
      Messages()->showConfirmDiscardMessageScreen(172, true);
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

// ---------------------------------------------------------------- page 184

SCR_USBDevicePromptPresenter_C::SCR_USBDevicePromptPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Device) {}

// Takes the number of known USB devices before the base sets the screen up, so that a device
// plugged in from then on raises the count above it. A failed read counts as none.
void SCR_USBDevicePromptPresenter_C::setupScreen() {
  std::vector<CFG_DeviceInfo_ST> devices;
  if (auto* access = DeviceFlow::Devices()) (void)access->getUSBDeviceSettingsList(devices);
  m_knownDevices = devices.size();
  SCR_OwnTitlePresenter_C::setupScreen();
}

void SCR_USBDevicePromptPresenter_C::setContentTitle() { showContentTitle(tr("USB Device")); }

void SCR_USBDevicePromptPresenter_C::setTitleBar() { showTitleBar("plus_header_dark"); }

void SCR_USBDevicePromptPresenter_C::setActionBar() {
  // The last argument keeps the save button off: there is nothing to confirm here, as the page
  // moves on by itself once a device appears.
  DeviceFlow::SetActionBar(QML_ActionBarBottom_E_GreenConfirm, "back_action_center_1", State_AE, false);
}

void SCR_USBDevicePromptPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == QML_KeyEvent_E_ActionBarCenter1) {
    Show(179, false);
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

// Finds a new device by comparing the length of the USB list with the remembered one. With 2
// known, an unplug gives 1 and is remembered; the next plug-in gives 2, more than 1, and is
// handled as new. Other events go to the base class.
void SCR_USBDevicePromptPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event != kDevicesChanged) {
    SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
    return;
  }
  std::vector<CFG_DeviceInfo_ST> devices;
  if (auto* access = DeviceFlow::Devices()) (void)access->getUSBDeviceSettingsList(devices);
  // A device unplugged: only remember the shorter list, so the next plug-in counts.
  if (devices.size() <= m_knownDevices) {
    m_knownDevices = devices.size();
    return;
  }
  // Relies on the newest record being the last one, the same order page 181 relies on when it
  // searches the list from its end. The list cannot be empty here, as it is longer than the known
  // count.
  const auto type = static_cast<CFG_DeviceType_E>(devices.back().deviceType);
  switch (type) {
    case CFG_DEVICE_PRINTER:
    case CFG_DEVICE_BARCODE_READER:
    case CFG_DEVICE_FOOT_SWITCH:
      // Stored before the page change, because page 181 reads the type when it initializes and
      // looks up the record by it.
      Handler()->setUSBInterfaceDeviceType(type);
      Show(181, true);
      return;
    case CFG_DEVICE_USB_STORAGE:
      Handler()->setUSBInterfaceDeviceType(type);
      Show(181, false);
      return;
    // Other types are only logged and the page stays open. The known count is left alone, so a
    // later event with a list still longer than it is examined again.
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "update Device type is error");
      return;
  }
}

}  // namespace HMI
