/*
 * Runs the overview page of the add-device flow for two kinds of source: a record fetched for a
 * device from the USB prompt, or the current entry of the device snapshot. initializeData picks
 * the source, and record() and deviceType() then hide the difference from the title, the action
 * bar and the item lists. Building the items also fills a table of clickable indexes, which
 * contentItemClicked consults before it opens a parameter page. Confirm splits again by source:
 * the USB way commits only a modified snapshot, the other way replaces a device of the same type
 * before it commits.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_AddDeviceOverviewPresenter.h"

#include <string>
#include <vector>

#include "balanceinterface/UI_DeviceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/SCR_AddDeviceOverviewPresenter.cpp";
using namespace BalanceBusiness;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// The flow keeps no product or vendor text for a reader it adds.
constexpr const char* kNoText = "-";

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_SnapshotManager_C* Manager() { return SCR_SnapshotManager_C::Instance(); }
void Show(int page, bool keep) { GUI_ScreenManager_C::Instance()->showScreen(page, keep); }

QString Interface(int32_t connection) {
  return GUI_ScreenUtility_C::getDeviceInterfaceName(static_cast<CFG_DeviceInterfaceType_E>(connection));
}

// A fixed-size text field up to its terminator, or whole when it has none.
QString FieldText(const char* field, size_t size) {
  size_t length = 0;
  while (length < size && field[length] != '\0') ++length;
  return QString::fromUtf8(field, static_cast<qsizetype>(length));
}

}  // namespace

SCR_AddDeviceOverviewPresenter_C::SCR_AddDeviceOverviewPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Device) {}

// Runs the base part first, then returns without touching the page's own fields when there is no
// snapshot. The USB flag is read from the shared data handler, where the earlier pages of the flow
// left it, and it decides which half of the fields is filled.
void SCR_AddDeviceOverviewPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  auto* snapshot = DeviceFlow::Snapshot(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  auto* handler = SCR_DeviceDataHandler_C::Instance();
  m_usb = handler->getIsUSBDevicePrompt();
  if (m_usb) {
    m_usbType = handler->getUSBInterfaceDeviceType();
    // Cleared before the lookup, so a type outside the four below, or a lookup that finds nothing,
    // does not show the values of the device before.
    m_usbRecord = CFG_DeviceInfo_ST{};
    if (m_usbType == CFG_DEVICE_PRINTER || m_usbType == CFG_DEVICE_USB_STORAGE ||
        m_usbType == CFG_DEVICE_BARCODE_READER || m_usbType == CFG_DEVICE_FOOT_SWITCH) {
      // The device just plugged in is the newest USB record of its type.
      std::vector<CFG_DeviceInfo_ST> usb;
      auto* devices = DeviceFlow::Devices();
      if (devices != nullptr) (void)devices->getUSBDeviceSettingsList(usb);
      bool found = false;
      // Searched from the back: with a printer, a barcode reader and a second printer listed, a
      // printer prompt takes the third record.
      for (auto it = usb.rbegin(); it != usb.rend() && !found; ++it) {
        if (it->deviceType != m_usbType) continue;
        m_usbRecord = *it;
        found = true;
      }
      // Falls back to the settings kept under the type when the USB list has no record of it. The
      // result is ignored, as there is no further source to try.
      if (!found && devices != nullptr) (void)devices->getDeviceSettings(m_usbType, m_usbRecord);
    }
    return;
  }
  m_entry = CFG_DeviceInfo_ST{};
  if (!m_takenOver) {
    snapshot->updateExistDevicesInfo();
    m_takenOver = true;
  }
  // Index, type and entry are read again on each showing, unlike the take-over above, so that
  // changes made on a parameter page appear here.
  m_deviceIndex = snapshot->getCurrentIndex();
  m_entryType = snapshot->getDevicesType(m_deviceIndex);
  (void)snapshot->getDeviceData(m_deviceIndex, m_entry);
}

bool SCR_AddDeviceOverviewPresenter_C::usbFootSwitch() const { return m_usb && m_usbType == CFG_DEVICE_FOOT_SWITCH; }

// The title shows the type name; only a foot switch from the USB prompt also gets an on/off
// control beside it.
void SCR_AddDeviceOverviewPresenter_C::setContentTitle() {
  const QString name = GUI_ScreenUtility_C::getDeviceTypeName(deviceType());
  if (!usbFootSwitch()) {
    showContentTitle(name);
    return;
  }
  // The foot switch items take their state from m_footOn, so this read has to come before they are
  // built if they are to match the snapshot. Without a snapshot the last known state stays.
  if (auto* snapshot = DeviceFlow::Snapshot(m_pCurrentSnapshot, "setContentTitle"))
    m_footOn = snapshot->getFootswitchSwitchOn();
  showContentTitle(name);
  set_ContentTitleType(QML_ContentTitleType_E_WithOneControl);
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_footOn);
}

void SCR_AddDeviceOverviewPresenter_C::setTitleBar() { showTitleBar("plus_header_dark"); }

// A printer gets the test print icon in the centre. It is active (State_AE) from the USB prompt
// and inactive (State_IN) otherwise, the same condition handleKeyEvent checks before it prints.
void SCR_AddDeviceOverviewPresenter_C::setActionBar() {
  if (deviceType() == CFG_DEVICE_PRINTER) {
    DeviceFlow::SetActionBar(QML_ActionBarBottom_E_GreenConfirm, "printer_test_action_center_1",
                             m_usb ? State_AE : State_IN, true);
  } else {
    DeviceFlow::SetActionBar(QML_ActionBarBottom_E_GreenConfirm, nullptr, State_AE, true);
  }
}

// ---------------------------------------------------------------- list

void SCR_AddDeviceOverviewPresenter_C::item(QObject* container, int index, const QString& label, const QString& value,
                                            QML_ControlState_E state) {
  // Creates the item and records from the same state whether a click on it counts, so the look and
  // the click check cannot drift apart. Only State_AE is clickable. An index outside 0 to 7 is
  // still handed on for display but gets no place in the table.
  createLabelValueNewItem(container, index, label, value, state);
  if (index >= 0 && index < kItems) m_clickable[static_cast<size_t>(index)] = state == State_AE;
}

void SCR_AddDeviceOverviewPresenter_C::createGenericContentItems(QObject* container) {
  // Starts from nothing clickable, because the lists differ in length and an index left from an
  // earlier build would otherwise still open a page.
  m_clickable.fill(false);
  switch (deviceType()) {
    case CFG_DEVICE_PRINTER:
      createGenericContentItemsForPrinter(container);
      return;
    case CFG_DEVICE_USB_STORAGE:
      createGenericContentItemsForUSBStorage(container);
      return;
    case CFG_DEVICE_BARCODE_READER:
      createGenericContentItemsForbarcodeReader(container);
      return;
    case CFG_DEVICE_SECOND_DISPLAY:
      createGenericContentItemsForSecondDisplay(container);
      return;
    case CFG_DEVICE_FOOT_SWITCH:
      createGenericContentItemsForFootSwitch(container);
      return;
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "createGenericContentItems, device type: %d",
                        static_cast<int>(deviceType()));
      return;
  }
}

void SCR_AddDeviceOverviewPresenter_C::createGenericContentItemsForPrinter(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s",
                      "createGenericContentItemsForPrinter");
    return;
  }
  const auto& device = record();
  const QString model =
      GUI_ScreenUtility_C::getPrinterModel(static_cast<CFG_DevicePrinterModel_E>(device.printerModel));
  const QString modelLabel = tr("Model");
  const QString connectionLabel = tr("Physical connection");
  // A printer from the USB prompt shows two fixed items and needs neither the snapshot nor an
  // address.
  if (m_usb) {
    item(container, 0, modelLabel, model, State_AN);
    item(container, 1, connectionLabel, Interface(device.interfaceType), State_AN);
    return;
  }
  // Address and port are asked from the snapshot by index, not taken from the record. Without a
  // snapshot they stay empty and 0, and the list is still built.
  auto* snapshot = DeviceFlow::Snapshot(m_pCurrentSnapshot, "createGenericContentItemsForPrinter");
  std::string address;
  unsigned short port = 0;
  if (snapshot != nullptr) {
    snapshot->getDeviceIpAddress(m_deviceIndex, address);
    port = snapshot->getDevicePort(m_deviceIndex);
  }
  if (address.empty())
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "fun: %s, ipAddr is empty.",
                      "createGenericContentItemsForPrinter");
  // The item indexes used here are a contract with contentItemClicked, which picks the page from
  // the interface and the index. Moving an item means changing its number there too: "Bits/Parity"
  // at 3 opens page 186, "Data flow" at 4 page 187 and "Stop bit" at 5 page 188.
  switch (device.interfaceType) {
    case CFG_INTERFACE_USB_RS232:
      item(container, 0, modelLabel, model, State_AE);
      item(container, 1, connectionLabel, Interface(device.interfaceType), State_AN);
      item(container, 2, tr("Baudrate"),
           GUI_ScreenUtility_C::getBaudrateStr(static_cast<CFG_DeviceBaudrate_E>(device.baudRate)), State_AN);
      item(container, 3, tr("Bits/Parity"),
           GUI_ScreenUtility_C::getBitParityStr(static_cast<CFG_DeviceBitsParity_E>(device.bitsParity)), State_AE);
      item(container, 4, tr("Data flow"),
           GUI_ScreenUtility_C::getDataflowStr(static_cast<CFG_DeviceDataFlow_E>(device.dataFlow)), State_AE);
      item(container, 5, tr("Stop bit"),
           GUI_ScreenUtility_C::getStopBitStr(static_cast<CFG_DeviceStopBit_E>(device.stopBit)), State_AE);
      return;
    case CFG_INTERFACE_NETWORK:
      item(container, 0, modelLabel, model, State_AE);
      item(container, 1, connectionLabel, Interface(device.interfaceType), State_AN);
      item(container, 2, tr("IP address"), QString::fromStdString(address), State_AE);
      item(container, 3, tr("Port"), QString::number(port), State_AE);
      return;
    case CFG_INTERFACE_BLUETOOTH:
      item(container, 0, modelLabel, model, State_AE);
      item(container, 1, connectionLabel, Interface(device.interfaceType), State_AN);
      return;
    // An interface with no parameter pages gets the same two items, both for display only.
    default:
      item(container, 0, modelLabel, model, State_AN);
      item(container, 1, connectionLabel, Interface(device.interfaceType), State_AN);
      return;
  }
}

void SCR_AddDeviceOverviewPresenter_C::createGenericContentItemsForUSBStorage(QObject* container) {
  item(container, 0, tr("Physical connection"), Interface(record().interfaceType), State_AN);
}

void SCR_AddDeviceOverviewPresenter_C::createGenericContentItemsForbarcodeReader(QObject* container) {
  const auto& device = record();
  if (m_usb) {
    item(container, 0, tr("Model"), FieldText(device.barcodeModel, sizeof device.barcodeModel), State_AN);
    item(container, 1, tr("Physical connection"), Interface(device.interfaceType), State_AN);
    return;
  }
  item(container, 0, tr("Product name"), QString::fromLatin1(kNoText), State_AN);
  item(container, 1, tr("Vendor"), QString::fromLatin1(kNoText), State_AN);
}

void SCR_AddDeviceOverviewPresenter_C::createGenericContentItemsForSecondDisplay(QObject* container) {
  // The second display speaks one fixed line setting, whatever the entry holds, written
  // as a printer's line settings are.
  using BalanceBusiness::CFG_BAUD_9600, BalanceBusiness::CFG_BITS_8_NO, BalanceBusiness::CFG_FLOW_XONXOFF,
      BalanceBusiness::CFG_STOPBIT_1;
  // Numbering starts at 1, which gives the line settings the same indexes 2 to 5 as in a serial
  // printer's list. All are State_AN, so none of them opens a page.
  item(container, 1, tr("Physical connection"), Interface(record().interfaceType), State_AN);
  item(container, 2, tr("Baudrate"), GUI_ScreenUtility_C::getBaudrateStr(CFG_BAUD_9600), State_AN);
  item(container, 3, tr("Bits/Parity"), GUI_ScreenUtility_C::getBitParityStr(CFG_BITS_8_NO), State_AN);
  item(container, 4, tr("Data flow"), GUI_ScreenUtility_C::getDataflowStr(CFG_FLOW_XONXOFF), State_AN);
  item(container, 5, tr("Stop bit"), GUI_ScreenUtility_C::getStopBitStr(CFG_STOPBIT_1), State_AN);
}

void SCR_AddDeviceOverviewPresenter_C::createGenericContentItemsForFootSwitch(QObject* container) {
  auto* snapshot = DeviceFlow::Snapshot(m_pCurrentSnapshot, "createGenericContentItemsForFootSwitch");
  if (snapshot == nullptr) return;
  // Stays empty for a feature outside the three cases, and the item is then shown without a value.
  QString function;
  switch (snapshot->getFootswitchFeature()) {
    case CFG_FOOTSWITCH_ZERO:
      function = tr("Zero");
      break;
    case CFG_FOOTSWITCH_TARE:
      function = tr("Tare");
      break;
    case CFG_FOOTSWITCH_PUBLISH_START_PROCEED:
      function = tr("Publish / Start / Proceed");
      break;
    default:
      break;
  }
  item(container, 0, tr("Physical connection"), Interface(CFG_INTERFACE_USB), State_AN);
  // The function can be opened only while the switch is on; contentTitleOnOffSwitch changes this
  // item when the switch moves.
  item(container, 1, tr("Function"), function, m_footOn ? State_AE : State_AN);
}

void SCR_AddDeviceOverviewPresenter_C::contentItemClicked(int tab, int index) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    index);
  // Items shown only cannot be opened, whatever the page was told.
  if (index < 0 || index >= kItems || !m_clickable[static_cast<size_t>(index)]) return;
  // The same index means different things per interface, so the interface is decided first and the
  // index second.
  switch (record().interfaceType) {
    case CFG_INTERFACE_USB:
      // Of the devices on plain USB only the foot switch has a page to open, the one behind its
      // "Function" item.
      if (index == 1 && usbFootSwitch()) Show(175, false);
      return;
    case CFG_INTERFACE_USB_RS232: {
      // Page per item index, with 0 for an item that has no page. A click on item 4 opens 187,
      // while item 1, the connection, opens nothing.
      static constexpr int kPages[] = {183, 0, 185, 186, 187, 188, 182};
      if (index < 7 && kPages[index] != 0) Show(kPages[index], false);
      return;
    }
    case CFG_INTERFACE_NETWORK:
      if (index == 0) Show(183, false);
      if (index == 2) Show(189, false);
      if (index == 3) Show(191, false);
      return;
    case CFG_INTERFACE_BLUETOOTH:
      if (index == 0) Show(183, false);
      return;
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "contentItemClicked %d", index);
      return;
  }
}

// Takes a move of the title switch. When writing is not permitted the control is set back to
// m_footOn, since it has already moved on the screen while the stored state has not.
void SCR_AddDeviceOverviewPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (!DeviceFlow::MayWrite("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_footOn);  // the switch goes back
    return;
  }
  // Set before valueChanged(), so that whatever the call sets off, and saveInSnapshot in
  // particular, finds the new state.
  m_footOn = isOn;
  Data()->SetContentOnoffChanged(isOn);
  valueChanged();
  if (usbFootSwitch()) {
    // Click table and shown state are changed together; with only one of them the "Function" item
    // would look open and ignore clicks, or the reverse.
    m_clickable[1] = isOn;
    updateSelectedItemStatus(1, isOn ? State_AE : State_AN);
  }
}

// The foot switch flag is the only value this page edits itself, so for other devices nothing is
// written. The line and network settings belong to their own pages.
void SCR_AddDeviceOverviewPresenter_C::saveInSnapshot() {
  if (!usbFootSwitch()) return;
  if (auto* snapshot = DeviceFlow::Snapshot(m_pCurrentSnapshot, "saveInSnapshot"))
    snapshot->setFootswitchSwitchOn(m_footOn);
}

// ---------------------------------------------------------------- keys

void SCR_AddDeviceOverviewPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_ActionBarCenter1: {
      // The icon is active for a printer from the USB prompt only.
      if (!m_usb || m_usbType != CFG_DEVICE_PRINTER) return;
      // A missing device access and a failed print end in the same message. A print that was
      // accepted gives no message here.
      auto* devices = DeviceFlow::Devices();
      if (devices == nullptr || !devices->printTestPage())
        SCR_MessagePresenter_C::Instance()->showPrintoutFailedMessageScreen();
      return;
    }
    case QML_KeyEvent_E_Regular_Cancel:
      SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(172, true);
      return;
    case QML_KeyEvent_E_Regular_Confirm:
      // Checked before the split, so neither way of confirming changes a record or a snapshot when
      // writing is not permitted.
      if (!DeviceFlow::MayWrite("handleKeyEvent")) return;
      if (m_usb) {
        confirmUsbDevice();
      } else {
        confirmNewDevice();
      }
      return;
    default:
      SCR_OwnTitlePresenter_C::handleKeyEvent(key);
      return;
  }
}

// Ends the USB way. The device is already recorded by the business layer, so there are three
// outcomes: no snapshot just leaves, a modified one is committed, and an unmodified one is
// dropped.
void SCR_AddDeviceOverviewPresenter_C::confirmUsbDevice() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "confirmUsbDevice");
    Show(172, true);
    return;
  }
  if (m_pCurrentSnapshot->isModified()) {
    // Anything but 0 means a value is invalid: the save button goes off and the page stays, with
    // nothing committed.
    if (checkAllValuesValid() != 0) {
      Data()->set_saveButtonActive(false);
      return;
    }
    commitAndLeave();
    return;
  }
  Manager()->discardCurrentParameterData();
  // Cleared together with the discard, so that later code here, such as the null check above, does
  // not go on working with dropped data.
  m_pCurrentSnapshot = nullptr;
  Show(172, true);
}

// Replaces a device of the same type by the new entry and commits. Without a snapshot or a
// readable entry it returns before anything is removed. On a first Confirm the entry has active 0
// and the replacement runs; if the commit then fails, the next Confirm finds it active and goes
// straight to commitAndLeave.
void SCR_AddDeviceOverviewPresenter_C::confirmNewDevice() {
  // The snapshot first: without it the old device must stay where it is.
  auto* snapshot = DeviceFlow::Snapshot(m_pCurrentSnapshot, "confirmNewDevice");
  if (snapshot == nullptr) return;
  const int index = snapshot->getCurrentIndex();
  CFG_DeviceInfo_ST entry{};
  if (!snapshot->getDeviceData(index, entry)) return;
  const auto type = static_cast<CFG_DeviceType_E>(entry.deviceType);
  // Active already: an earlier commit of this entry failed and its replacement is done.
  if (entry.active == 0) {
    CFG_DeviceInfo_ST existing{};
    auto* devices = DeviceFlow::Devices();
    // Removal is tried only when a record of the type exists, and its result is ignored: the
    // commit follows either way.
    if (devices != nullptr && devices->getDeviceSettings(type, existing)) (void)devices->removeDeviceSettings(type);
    snapshot->deleteDeviceDataByType(type);
    // The entry turns active only after the old device of its type is gone, and that flag is what
    // lets a retry skip this block. The index is asked for again instead of reusing the one above,
    // so a shift of entries by the deletion is followed.
    snapshot->updateDeviceIsActive(snapshot->getCurrentIndex(), true);
  }
  commitAndLeave();
}

// A save ends on page 172, like the other ways out of this page.
void SCR_AddDeviceOverviewPresenter_C::leaveAfterSave() { Show(172, true); }

}  // namespace HMI
