/*
 * Shows one configured device per page and lets the user edit, test or delete it. Each page reads
 * the device's record from the business layer and selects its entry in the device snapshot; the
 * rows are built from the two, and the parameter pages then work on the selected entry. Deleting
 * is asked for first and carried out in handleConfirmDelete, either in the snapshot, which needs a
 * commit, or directly in the business layer. The shared base holds these paths, and the pages
 * override the rows, the action bar and the keys where their device differs.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceDetailsPresenters.h"

#include <string>

#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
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
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/SCR_DeviceDetailsPresenters.cpp";
using namespace BalanceBusiness;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr BalanceInterface::BalanceEvent_E kDevicesChanged = 69;
// Indices below 4 name an entry of the snapshot's device table; 4 means that the device has none,
// so it must not be used to read or write an entry.
constexpr int kNoEntry = 4;
constexpr const char* kDeleteIcon = "delete_action_center_1";

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_SnapshotManager_C* Manager() { return SCR_SnapshotManager_C::Instance(); }

QString Interface(int32_t connection) {
  return GUI_ScreenUtility_C::getDeviceInterfaceName(static_cast<CFG_DeviceInterfaceType_E>(connection));
}

// A fixed-size text field up to its terminator, or whole when it has none.
QString FieldText(const char* field, size_t size) {
  // The size bounds the search because a full field carries no terminator: eight characters in a
  // field of eight give length 8, where strlen would read on past the end.
  size_t length = 0;
  while (length < size && field[length] != '\0') ++length;
  return QString::fromUtf8(field, static_cast<qsizetype>(length));
}

void LogKey(GUI_QMLDefinitions_C::QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
}

// A missing snapshot counts as unmodified, so callers need no null test of their own.
bool Modified(SCR_BasicSnapshot_C* snapshot) { return snapshot != nullptr && snapshot->isModified(); }

// Top, centre with the one delete icon, bottom: the bar of the detail pages.
void OneIconBar(int top, int bottom, GUI_QMLDefinitions_C::QML_ControlState_E deleteState) {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(top);
  data->set_ActionBarOneCenterIconSource(DeviceFlow::Icon(kDeleteIcon));
  data->set_ActionBarOneCenterIconState(deleteState);
  data->SetActionBarCenterTypeChanged(GUI_QMLDefinitions_C::QML_ActionBarCenter_E_OneIconCenter);
  data->SetActionBarBottomColorChanged(GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(bottom);
  // Active in both forms of the bar, because the bottom button also serves as the plain OK that
  // leaves an unchanged page.
  data->set_saveButtonActive(true);
}

void UnchangedBar() {
  OneIconBar(GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton, GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk,
             GUI_QMLDefinitions_C::State_AE);
}

// The delete state is the caller's choice: the shared save menu keeps the icon usable, the foot
// switch page turns it off.
void SaveMenuBar(GUI_QMLDefinitions_C::QML_ControlState_E deleteState) {
  OneIconBar(GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton,
             GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenConfirm, deleteState);
}

}  // namespace

// ---------------------------------------------------------------- shared

SCR_DeviceDetailsBase_C::SCR_DeviceDetailsBase_C(int page, CFG_DeviceType_E type)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Device), m_type(type) {}

// Takes the icon from the record's own device type, so readRecord has to run before the title bar
// is set.
void SCR_DeviceDetailsBase_C::setTitleBar() {
  showTitleBar(
      GUI_ScreenUtility_C::getTitleIcon(static_cast<CFG_DeviceType_E>(m_record.deviceType)).toUtf8().constData());
}

void SCR_DeviceDetailsBase_C::setActionBar() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  // The page may be built again with changes already in the snapshot, for instance after a
  // parameter page; it then has to open with the save menu and not with Back and OK.
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    UnchangedBar();
  }
}

void SCR_DeviceDetailsBase_C::showSaveMenu() { SaveMenuBar(State_AE); }

SCR_DeviceSettingSnapshot_C* SCR_DeviceDetailsBase_C::snapshot(const char* function) const {
  return DeviceFlow::Snapshot(m_pCurrentSnapshot, function);
}

void SCR_DeviceDetailsBase_C::readRecord() {
  // Emptied first, so a failed read or a missing device access leaves a blank record and not the
  // data of an earlier read. The result is dropped because recordType falls back to the page's own
  // type for a blank record.
  m_record = CFG_DeviceInfo_ST{};
  if (auto* devices = DeviceFlow::Devices()) (void)devices->getDeviceSettings(m_type, m_record);
}

// The parameter pages, such as those for address and port, edit the snapshot's current entry, so
// opening a details page has to point that index at its device.
void SCR_DeviceDetailsBase_C::selectIndex(SCR_DeviceSettingSnapshot_C& snapshot) {
  m_index = snapshot.getIndexFromDeviceType(m_type);
  // The free index would make every parameter page refuse its entry.
  if (m_index < kNoEntry) snapshot.setCurrentIndex(m_index);
}

// The type to hand to the business layer: the record's own where one was read, otherwise the type
// this page was built for.
CFG_DeviceType_E SCR_DeviceDetailsBase_C::recordType() const {
  return m_record.deviceType != CFG_DEVICE_NONE ? static_cast<CFG_DeviceType_E>(m_record.deviceType) : m_type;
}

void SCR_DeviceDetailsBase_C::showDevices() { GUI_ScreenManager_C::Instance()->showScreen(172, true); }

void SCR_DeviceDetailsBase_C::leaveAfterSave() { showDevices(); }

// Only asks; nothing is removed until handleConfirmDelete runs. The write permission is tested at
// both points, as it may change while the question is open.
void SCR_DeviceDetailsBase_C::askDelete(bool inUse) {
  if (!DeviceFlow::MayWrite("askDelete")) return;
  SCR_MessagePresenter_C::Instance()->showDeleteDeviceMessageScreen(recordType(), inUse);
}

// Two routes. A device that is not on USB and has a table entry is removed from the snapshot,
// which takes effect only with the following commit. One on USB, or without an entry, is removed
// in the business layer at once, and a failure there is logged without stopping the caller.
void SCR_DeviceDetailsBase_C::deleteDevice(SCR_DeviceSettingSnapshot_C& snapshot) {
  if (!onUsb() && m_index < kNoEntry) {
    snapshot.deleteDeviceData(m_index);
    return;
  }
  if (auto* devices = DeviceFlow::Devices(); devices == nullptr || !devices->removeDeviceSettings(recordType()))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "removeDeviceSettings failed, type: %d",
                      static_cast<int>(recordType()));
}

void SCR_DeviceDetailsBase_C::handleConfirmDelete() {
  if (!DeviceFlow::MayWrite("handleConfirmDelete")) return;
  auto* s = snapshot("handleConfirmDelete");
  if (s == nullptr) return;
  // After a failed save the deletion is in the snapshot already: only save again.
  if (!m_deleted) {
    deleteDevice(*s);
    // Set after the first attempt whatever its outcome, so a repeated confirmation goes straight
    // on to saving and does not delete a second time.
    m_deleted = true;
  }
  // Where a page's deletion leaves nothing in the snapshot to save, it returns to the device list
  // without a commit.
  if (!savesAfterDelete()) {
    showDevices();
    return;
  }
  commitAndLeave();
}

// Confirm in three cases: an unchanged snapshot is discarded and the list shown, a changed USB
// device first has its record written to the business layer, and every changed snapshot is then
// committed.
void SCR_DeviceDetailsBase_C::confirmWithRecord() {
  if (!DeviceFlow::MayWrite("ConfirmButtonHandler")) return;
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                      "ConfirmButtonHandler");
    return;
  }
  if (!m_pCurrentSnapshot->isModified()) {
    Manager()->discardCurrentParameterData();
    // Cleared because the manager has just discarded this data; handlers that still run on this
    // page find null and stop instead of using it.
    m_pCurrentSnapshot = nullptr;
    showDevices();
    return;
  }
  // A deleted USB device is not to be written back.
  if (onUsb() && !m_deleted) {
    // The result is dropped, so the snapshot is committed even when the record could not be
    // written.
    if (auto* devices = DeviceFlow::Devices()) (void)devices->setDeviceSettings(recordType(), m_record);
  }
  commitAndLeave();
}

// ---------------------------------------------------------------- printer, page 173

SCR_PrintersDetailsSettingPresenter_C::SCR_PrintersDetailsSettingPresenter_C(int page)
    : SCR_DeviceDetailsBase_C(page, CFG_DEVICE_PRINTER) {}

void SCR_PrintersDetailsSettingPresenter_C::initializeData() {
  SCR_DeviceDetailsBase_C::initializeData();
  readRecord();
  // Reset before the USB test, so a printer on USB keeps "no entry" and an index from an earlier
  // visit cannot lead deleteDevice to another device's entry.
  m_index = kNoEntry;
  if (onUsb()) return;
  if (auto* s = snapshot("initializeData")) selectIndex(*s);
}

void SCR_PrintersDetailsSettingPresenter_C::setContentTitle() { showContentTitle(tr("Printer")); }

void SCR_PrintersDetailsSettingPresenter_C::setTitleBar() { showTitleBar("printer_header_dark"); }

// Builds the complete bar for the unchanged case first and lets showSaveMenu alter it afterwards.
// Without a snapshot the unchanged bar therefore still appears.
void SCR_PrintersDetailsSettingPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
  data->set_ActionBarTwoCenter21IconSource(DeviceFlow::Icon("printer_test_action_center_21"));
  data->set_ActionBarTwoCenter22IconSource(DeviceFlow::Icon("delete_action_center_22"));
  data->set_ActionBarTwoCenter21IconState(State_AE);
  data->set_ActionBarTwoCenter22IconState(State_AE);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_TwoIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  data->set_saveButtonActive(true);
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  if (m_pCurrentSnapshot->isModified()) showSaveMenu();
}

// Sets only what differs from the bar of setActionBar: the icon sources, the two-icon centre and
// the delete icon's state are taken over, so setActionBar has to have run before.
void SCR_PrintersDetailsSettingPresenter_C::showSaveMenu() {
  // No test print of settings that are not stored yet.
  auto* data = Data();
  data->set_ActionBarTwoCenter21IconState(State_IN);
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenConfirm);
}

// The row numbers given here are the indices contentItemClicked looks up, so a row added or moved
// has to be moved in its page tables too. Rows that open a page are created with State_AE,
// display-only rows with State_AN.
void SCR_PrintersDetailsSettingPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  const QString modelLabel = tr("Model");
  const QString connectionLabel = tr("Physical connection");
  // A printer shown from its record has no parameters to edit: both rows are display-only, and
  // contentItemClicked ignores clicks on them.
  if (fromRecord()) {
    createLabelValueNewItem(
        container, 0, modelLabel,
        GUI_ScreenUtility_C::getPrinterModel(static_cast<CFG_DevicePrinterModel_E>(m_record.printerModel)), State_AN);
    createLabelValueNewItem(container, 1, connectionLabel, Interface(m_record.interfaceType), State_AN);
    return;
  }
  auto* s = snapshot("createGenericContentItems");
  if (s == nullptr) return;
  createLabelValueNewItem(container, 0, modelLabel, GUI_ScreenUtility_C::getPrinterModel(s->getDeviceModel(m_index)),
                          State_AE);
  createLabelValueNewItem(container, 1, connectionLabel,
                          GUI_ScreenUtility_C::getDeviceInterfaceName(s->getPhysicalConnectionType(m_index)), State_AN);
  // The record decides which rows appear, while their values come from the snapshot, so edits not
  // yet saved are already visible. Other connections, Bluetooth among them, end after the two
  // common rows.
  switch (m_record.interfaceType) {
    case CFG_INTERFACE_NETWORK: {
      std::string address;
      s->getDeviceIpAddress(m_index, address);
      if (address.empty())
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "fun: %s, ipAddr is empty.", "createGenericContentItems");
      createLabelValueNewItem(container, 2, tr("IP address"), QString::fromStdString(address), State_AE);
      createLabelValueNewItem(container, 3, tr("Port"), QString::number(s->getDevicePort(m_index)), State_AE);
      return;
    }
    case CFG_INTERFACE_USB_RS232:
      createLabelValueNewItem(container, 2, tr("Baudrate"),
                              GUI_ScreenUtility_C::getBaudrateStr(s->getDeviceBaudrate(m_index)), State_AN);
      createLabelValueNewItem(container, 3, tr("Bits/Parity"),
                              GUI_ScreenUtility_C::getBitParityStr(s->getDeviceBitParity(m_index)), State_AE);
      createLabelValueNewItem(container, 4, tr("Data flow"),
                              GUI_ScreenUtility_C::getDataflowStr(s->getDeviceDataflow(m_index)), State_AE);
      createLabelValueNewItem(container, 5, tr("Stop bit"),
                              GUI_ScreenUtility_C::getStopBitStr(s->getDeviceStopBit(m_index)), State_AE);
      return;
    default:
      return;
  }
}

void SCR_PrintersDetailsSettingPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (fromRecord()) return;
  // 0 stands for a row without a page of its own; it is the result for display-only rows and for
  // row numbers outside the table.
  int page = 0;
  switch (m_record.interfaceType) {
    case CFG_INTERFACE_USB_RS232: {
      // Indexed by row: row 3, Bits/Parity, opens 186, while row 2, Baudrate, gives 0 and stays on
      // the page. The bounds test has to match the table's length.
      static constexpr int kPages[] = {183, 0, 0, 186, 187, 188};
      if (item >= 0 && item < 6) page = kPages[item];
      break;
    }
    case CFG_INTERFACE_NETWORK: {
      // The network rows: model, connection, IP address and port, so row 2 opens 189 and row 3
      // opens 191.
      static constexpr int kPages[] = {183, 0, 189, 191};
      if (item >= 0 && item < 4) page = kPages[item];
      break;
    }
    case CFG_INTERFACE_BLUETOOTH:
      if (item == 0) page = 183;
      break;
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "contentItemClicked %d", item);
      return;
  }
  if (page != 0) GUI_ScreenManager_C::Instance()->showScreen(page, false);
}

void SCR_PrintersDetailsSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  LogKey(key);
  switch (key) {
    case QML_KeyEvent_E_ActionBarCenter21: {
      if (Modified(m_pCurrentSnapshot)) return;  // the icon is off while changes are unsaved
      // Having no device access and a refused test print end in the same message, so the user
      // hears of both.
      auto* devices = DeviceFlow::Devices();
      if (devices == nullptr || !devices->printTestPage())
        SCR_MessagePresenter_C::Instance()->showPrintoutFailedMessageScreen();
      return;
    }
    case QML_KeyEvent_E_ActionBarCenter22:
      // The flag tells the question whether publishing currently relies on this printer; it is
      // worked out at the moment of the key, not when the page was opened.
      askDelete(SCR_DeviceDataHandler_C::Instance()->deviceIsInUsed(recordType()));
      return;
    case QML_KeyEvent_E_Regular_Back:
      showDevices();
      return;
    default:
      SCR_DeviceDetailsBase_C::handleKeyEvent(key);
      return;
  }
}

void SCR_PrintersDetailsSettingPresenter_C::ConfirmButtonHandler() { confirmWithRecord(); }

void SCR_PrintersDetailsSettingPresenter_C::deleteDevice(SCR_DeviceSettingSnapshot_C& snapshot) {
  // The base runs first and leaves m_record and m_index untouched, so the test below still sees
  // the connection and the index of the printer just deleted.
  SCR_DeviceDetailsBase_C::deleteDevice(snapshot);
  if (m_record.interfaceType != CFG_INTERFACE_USB_RS232 || m_index >= kNoEntry) return;
  // The converter's identifiers went with the printer on it.
  if (auto* devices = DeviceFlow::Devices()) (void)devices->clearUSBRS232AdapaterIDList();
}

// ---------------------------------------------------------------- foot switch, page 174

SCR_FootSwitchDetailsSettingPresenter_C::SCR_FootSwitchDetailsSettingPresenter_C(int page)
    : SCR_DeviceDetailsBase_C(page, CFG_DEVICE_FOOT_SWITCH) {}

void SCR_FootSwitchDetailsSettingPresenter_C::setupScreen() {
  auto* s = snapshot("setupScreen");
  if (s == nullptr) return;
  // Record and index are read before the base setup, so that whatever it builds finds them filled.
  // Reading them here and not once at the start also refreshes them each time the page is set up.
  readRecord();
  selectIndex(*s);
  SCR_DeviceDetailsBase_C::setupScreen();
}

void SCR_FootSwitchDetailsSettingPresenter_C::setContentTitle() {
  auto* s = snapshot("setContentTitle");
  if (s == nullptr) return;
  // Loads the switch state that the rows depend on: createGenericContentItems makes the Function
  // row clickable by m_on, so the content title has to be set before the rows are created.
  m_on = s->getFootswitchSwitchOn();
  showContentTitle(tr("Footswitch"));
  set_ContentTitleType(QML_ContentTitleType_E_WithOneControl);
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_on);
}

void SCR_FootSwitchDetailsSettingPresenter_C::setTitleBar() {
  showTitleBar(GUI_ScreenUtility_C::getTitleIcon(CFG_DEVICE_FOOT_SWITCH).toUtf8().constData());
}

// Delete is off while changes are unsaved; handleKeyEvent applies the same rule to the key itself,
// and the two have to agree.
void SCR_FootSwitchDetailsSettingPresenter_C::showSaveMenu() { SaveMenuBar(State_IN); }

void SCR_FootSwitchDetailsSettingPresenter_C::createGenericContentItems(QObject* container) {
  auto* s = snapshot("createGenericContentItems");
  if (s == nullptr) return;
  // Stays empty for a feature outside the three cases, so the row then shows its label without a
  // value.
  QString function;
  switch (s->getFootswitchFeature()) {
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
  // The connection is given as USB outright and not read from the record, so it is right even when
  // the record could not be read.
  createLabelValueNewItem(container, 0, tr("Physical connection"), Interface(CFG_INTERFACE_USB), State_AN);
  createLabelValueNewItem(container, 1, tr("Function"), function, m_on ? State_AE : State_AN);
}

void SCR_FootSwitchDetailsSettingPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // The function is display-only while the switch is off.
  if (item == 1 && m_on) GUI_ScreenManager_C::Instance()->showScreen(175, false);
}

void SCR_FootSwitchDetailsSettingPresenter_C::contentTitleOnOffSwitch(bool on) {
  if (!DeviceFlow::MayWrite("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_on);  // the switch goes back
    return;
  }
  // The member changes before valueChanged is called, because saveInSnapshot writes m_on and would
  // otherwise store the old state.
  m_on = on;
  Data()->SetContentOnoffChanged(on);
  valueChanged();
  // Row 1 is the Function row; it gets the same state here as createGenericContentItems would give
  // it, so the row follows the switch without being built again.
  updateSelectedItemStatus(1, on ? State_AE : State_AN);
}

void SCR_FootSwitchDetailsSettingPresenter_C::saveInSnapshot() {
  if (auto* s = snapshot("saveInSnapshot")) s->setFootswitchSwitchOn(m_on);
}

void SCR_FootSwitchDetailsSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  LogKey(key);
  if (key == QML_KeyEvent_E_ActionBarCenter1) {
    if (Modified(m_pCurrentSnapshot)) return;  // the delete icon is off in the save menu
    // Never reported as in use: deviceIsInUsed knows only printers and the USB storage and would
    // return false for a foot switch as well.
    askDelete(false);
    return;
  }
  SCR_DeviceDetailsBase_C::handleKeyEvent(key);
}

// ---------------------------------------------------------------- second display, page 176

SCR_SecondDisplayDetailsSettingPresenter_C::SCR_SecondDisplayDetailsSettingPresenter_C(int page)
    : SCR_DeviceDetailsBase_C(page, CFG_DEVICE_SECOND_DISPLAY) {}

void SCR_SecondDisplayDetailsSettingPresenter_C::setupScreen() {
  // Read before the snapshot is tested, so the record is filled for the title bar's icon even when
  // the rest of the setup is given up.
  readRecord();
  auto* s = snapshot("setupScreen");
  if (s == nullptr) return;
  selectIndex(*s);
  SCR_DeviceDetailsBase_C::setupScreen();
}

void SCR_SecondDisplayDetailsSettingPresenter_C::setContentTitle() { showContentTitle(tr("Second display")); }

void SCR_SecondDisplayDetailsSettingPresenter_C::createGenericContentItems(QObject* container) {
  if (snapshot("createGenericContentItems") == nullptr) return;
  // The second display speaks one fixed line setting, whatever its entry holds, written
  // as a printer's line settings are.
  using BalanceBusiness::CFG_BAUD_9600, BalanceBusiness::CFG_BITS_8_NO, BalanceBusiness::CFG_FLOW_XONXOFF,
      BalanceBusiness::CFG_STOPBIT_1;
  // The only row that depends on the device; the four below are constants, so all of them are
  // display-only.
  createLabelValueNewItem(container, 0, tr("Physical connection"), Interface(m_record.interfaceType), State_AN);
  createLabelValueNewItem(container, 1, tr("Baudrate"), GUI_ScreenUtility_C::getBaudrateStr(CFG_BAUD_9600), State_AN);
  createLabelValueNewItem(container, 2, tr("Bits/Parity"), GUI_ScreenUtility_C::getBitParityStr(CFG_BITS_8_NO),
                          State_AN);
  createLabelValueNewItem(container, 3, tr("Data flow"), GUI_ScreenUtility_C::getDataflowStr(CFG_FLOW_XONXOFF),
                          State_AN);
  createLabelValueNewItem(container, 4, tr("Stop bit"), GUI_ScreenUtility_C::getStopBitStr(CFG_STOPBIT_1), State_AN);
}

void SCR_SecondDisplayDetailsSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  LogKey(key);
  if (key == QML_KeyEvent_E_ActionBarCenter1) {
    // Unlike on the foot switch page, deleting is allowed with unsaved changes, which fits the
    // shared save menu that keeps the icon usable.
    askDelete(false);
    return;
  }
  SCR_DeviceDetailsBase_C::handleKeyEvent(key);
}

// ---------------------------------------------------------------- USB storage, page 177

SCR_USBStorageDetailsSettingPresenter_C::SCR_USBStorageDetailsSettingPresenter_C(int page)
    : SCR_DeviceDetailsBase_C(page, CFG_DEVICE_USB_STORAGE) {}

void SCR_USBStorageDetailsSettingPresenter_C::setupScreen() {
  auto* s = snapshot("setupScreen");
  if (s == nullptr) return;
  readRecord();
  selectIndex(*s);
  SCR_DeviceDetailsBase_C::setupScreen();
}

void SCR_USBStorageDetailsSettingPresenter_C::setContentTitle() { showContentTitle(tr("USB Storage")); }

// Always the unchanged bar, even if the snapshot is modified: the page has one display-only row
// and nothing of its own to save.
void SCR_USBStorageDetailsSettingPresenter_C::setActionBar() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  UnchangedBar();
}

void SCR_USBStorageDetailsSettingPresenter_C::createGenericContentItems(QObject* container) {
  if (snapshot("createGenericContentItems") == nullptr) return;
  createLabelValueNewItem(container, 0, tr("Physical connection"), QStringLiteral("USB"), State_AN);
}

void SCR_USBStorageDetailsSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  LogKey(key);
  switch (key) {
    case QML_KeyEvent_E_Regular_Back:
    // Back and Confirm do the same here and go straight to the list, neither committing nor
    // discarding the snapshot.
    case QML_KeyEvent_E_Regular_Confirm:
      showDevices();
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      // True only while export is switched on and aimed at the USB storage, so the question can
      // say that publishing would lose its target.
      askDelete(SCR_DeviceDataHandler_C::Instance()->deviceIsInUsed(CFG_DEVICE_USB_STORAGE));
      return;
    default:
      SCR_DeviceDetailsBase_C::handleKeyEvent(key);
      return;
  }
}

void SCR_USBStorageDetailsSettingPresenter_C::deleteDevice(SCR_DeviceSettingSnapshot_C&) {
  // The stick is the business layer's whatever its record says; the table stays as it is.
  if (auto* devices = DeviceFlow::Devices();
      devices == nullptr || !devices->removeDeviceSettings(CFG_DEVICE_USB_STORAGE))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "removeDeviceSettings failed, type: %d",
                      static_cast<int>(CFG_DEVICE_USB_STORAGE));
}

void SCR_USBStorageDetailsSettingPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event != kDevicesChanged) {
    SCR_DeviceDetailsBase_C::handleBalanceEvent(event);
    return;
  }
  // Leaves the page once the stick is gone, as there is nothing left to show or delete. The event
  // covers other device changes too, so the storage is asked for each time; without settings
  // access the page stays.
  if (m_settingAccess != nullptr && !m_settingAccess->isExistUSBStorage()) showDevices();
}

// ---------------------------------------------------------------- barcode reader, page 178

SCR_BarcodeReaderDetailsSettingPresenter_C::SCR_BarcodeReaderDetailsSettingPresenter_C(int page)
    : SCR_DeviceDetailsBase_C(page, CFG_DEVICE_BARCODE_READER) {}

void SCR_BarcodeReaderDetailsSettingPresenter_C::setupScreen() {
  auto* s = snapshot("setupScreen");
  if (s == nullptr) return;
  // As on the storage page, the snapshot is tested first, so without one neither the record nor
  // the index is touched.
  readRecord();
  selectIndex(*s);
  SCR_DeviceDetailsBase_C::setupScreen();
}

void SCR_BarcodeReaderDetailsSettingPresenter_C::setContentTitle() { showContentTitle(tr("Barcode reader")); }

void SCR_BarcodeReaderDetailsSettingPresenter_C::createGenericContentItems(QObject* container) {
  if (snapshot("createGenericContentItems") == nullptr) return;
  // The model is a fixed-size character field that may be filled to its last byte, so it goes
  // through FieldText and not directly into a QString.
  createLabelValueNewItem(container, 0, tr("Model"), FieldText(m_record.barcodeModel, sizeof m_record.barcodeModel),
                          State_AN);
  createLabelValueNewItem(container, 1, tr("Physical connection"), Interface(m_record.interfaceType), State_AN);
}

void SCR_BarcodeReaderDetailsSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  LogKey(key);
  switch (key) {
    case QML_KeyEvent_E_Regular_Back:
      showDevices();
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      askDelete(false);
      return;
    default:
      SCR_DeviceDetailsBase_C::handleKeyEvent(key);
      return;
  }
}

// Confirms as the printer page does: for a reader on USB with a modified snapshot the record goes
// to the business layer before the commit, unless the reader has just been deleted.
void SCR_BarcodeReaderDetailsSettingPresenter_C::ConfirmButtonHandler() { confirmWithRecord(); }

}  // namespace HMI
