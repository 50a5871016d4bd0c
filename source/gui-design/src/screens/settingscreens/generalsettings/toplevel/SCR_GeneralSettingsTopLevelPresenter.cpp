/*
 * Runs the general settings page, whose tabs list balance settings, interfaces, devices and
 * services. The selected tab and the user's right are turned into a content kind by content(), and
 * title, action bar, rows, taps, keys and balance events depend on that kind rather than on the
 * tab number. A tab change redraws the title and action bar before the rows are built. The device
 * list is shared between rows and taps, since a row's number is its index in that list. While the
 * interfaces are shown, a timer watches the Bluetooth printer; it is stopped when the page is
 * covered, left or destroyed.
 */
#include "screens/settingscreens/generalsettings/toplevel/SCR_GeneralSettingsTopLevelPresenter.h"

#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/settingscreens/generalsettings/publishing/SCR_ServicesDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/toplevel/"
    "SCR_GeneralSettingsTopLevelPresenter.cpp";

using BalanceBusiness::CFG_DeviceInterfaceType_E;
using BalanceBusiness::CFG_DeviceType_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// handleTabItemClick tests for a range from the first to the fourth of these, so their values have
// to stay in ascending order.
constexpr auto kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr auto kTab2 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab2;
constexpr auto kTab3 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab3;
constexpr auto kTab4 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab4;

constexpr unsigned short kInterfaceItem = 60230;
constexpr unsigned short kDeviceItem = 60025;
// Byte offsets into a settings record. The Ethernet, DHCP and Bluetooth flags are read from the
// interface record, the foot switch flag from the device record; a byte other than 0 means on.
constexpr size_t kEthernetOn = 0;
constexpr size_t kDhcpOn = 1;
constexpr size_t kBluetoothOn = 93;
constexpr size_t kFootSwitchOn = 4;
// In milliseconds, so the interfaces are polled once a second.
constexpr int kPollMs = 1000;
constexpr auto kSystemSettingsPrintout = static_cast<BalanceBusiness::APP_ApplicationType_E>(55);
constexpr const char* kDrillDown = "drill_down_header";

// Balance events this page handles.
constexpr BalanceInterface::BalanceEvent_E kDevicesChanged = 69;
constexpr BalanceInterface::BalanceEvent_E kPrinterPlugged = 70;
constexpr BalanceInterface::BalanceEvent_E kUsbStoragePlugged = 71;
constexpr BalanceInterface::BalanceEvent_E kBarcodeReaderPlugged = 72;
constexpr BalanceInterface::BalanceEvent_E kFootSwitchPlugged = 73;
constexpr BalanceInterface::BalanceEvent_E kDeviceNotRecognized = 74;
// 80 to 83: the network and Bluetooth states.
constexpr BalanceInterface::BalanceEvent_E kFirstInterfaceEvent = 80;
// The range is inclusive at both ends: events 80, 81, 82 and 83 rebuild the interface rows.
constexpr BalanceInterface::BalanceEvent_E kLastInterfaceEvent = 83;
constexpr BalanceInterface::BalanceEvent_E kHostServiceChanged = 86;
constexpr BalanceInterface::BalanceEvent_E kPublishingStarted = 132;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
BalanceInterface::UI_DeviceAccess_I* Devices() {
  // May be null; the functions below test it before use.
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
}
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

// A record of the business layer, zeroed when it cannot be read (every flag then off).
std::unique_ptr<BalanceBusiness::BALTypes> ReadItem(BalanceInterface::UI_SettingAccess_I* settings, unsigned short id) {
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  // A missing access object and a return of 0 are treated alike. The null test has to stand first,
  // since it keeps the call from being made on a null pointer.
  if (settings == nullptr || settings->GetUserSettingData(id, *record) == 0)
    std::memset(record->bytes, 0, sizeof record->bytes);
  return record;
}

bool Available(CFG_DeviceInterfaceType_E type) {
  auto* devices = Devices();
  // Without device access an interface counts as not available, so the service rows that depend on
  // it read Inactive.
  return devices != nullptr && devices->isInterfaceAvailable(type);
}

}  // namespace

SCR_GeneralSettingsTopLevelPresenter_C::SCR_GeneralSettingsTopLevelPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, SettingsType_E_None, false) {
  // The tab index lives in a data handler shared beyond this object, so it is set back to the
  // first tab for a fresh page.
  Data()->set_tableIndex(kTab1);
  Data()->SetActionBarBottomTypeChanged(0);
  // The timer is only prepared here. setActionBar starts it once the interfaces are shown.
  m_pollTimer.setInterval(kPollMs);
  connect(&m_pollTimer, &QTimer::timeout, this, &SCR_GeneralSettingsTopLevelPresenter_C::updateInterfacesTabContent);
}

SCR_GeneralSettingsTopLevelPresenter_C::~SCR_GeneralSettingsTopLevelPresenter_C() {
  // The timer is stopped and disconnected before the rest is taken down, so no tick can reach a
  // half-destroyed page.
  stopPoll("~SCR_GeneralSettingsTopLevelPresenter_C");
  disconnect(&m_pollTimer, nullptr, this, nullptr);
  m_container = nullptr;
  // The shared tab index outlives this object, so a page left on another tab puts it back to the
  // first. It is written only if it differs.
  if (Data()->tableIndex() != kTab1) Data()->set_tableIndex(kTab1);
  m_devices.clear();
}

// ---------------------------------------------------------------- rights and tabs

bool SCR_GeneralSettingsTopLevelPresenter_C::generalRights() {
  // Asked afresh at each call and not cached, so a right that is gained or lost while the page is
  // open counts from the next tap, key or redraw.
  return GUI_UserManagement_C::Instance()->canGeneralSettings();
}

bool SCR_GeneralSettingsTopLevelPresenter_C::communicationActive() const {
  // Counts as inactive without settings access, which also closes the Balance row that depends on
  // it.
  return m_settingAccess != nullptr && m_settingAccess->IsCommunicationActive();
}

// Without the general right the tabs move up: the second tab shows the devices, which are third
// for a user with the right, and the third and fourth show nothing. Code that needs to know what
// is on screen should ask here and not compare tab numbers.
SCR_GeneralSettingsTopLevelPresenter_C::Content SCR_GeneralSettingsTopLevelPresenter_C::content() const {
  const bool rights = generalRights();
  switch (m_selectedTab) {
    case kTab1:
      return Content::Balance;
    case kTab2:
      return rights ? Content::Interfaces : Content::Devices;
    case kTab3:
      return rights ? Content::Devices : Content::None;
    case kTab4:
      return rights ? Content::Services : Content::None;
    default:
      return Content::None;
  }
}

void SCR_GeneralSettingsTopLevelPresenter_C::refuse(const char* what, int value) {
  // Only writes the log line. The caller has to return by itself.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "refused without the right: %s %d", what, value);
}

void SCR_GeneralSettingsTopLevelPresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  auto* users = GUI_UserManagement_C::Instance();
  auto* data = SCR_UserManagerDataHandler_C::Instance();
  // The page draws its rows from these flags. They are a copy made at setup, so contentItemClicked
  // checks the rights again at the tap.
  data->set_hasUsermanagementGeneralAcessRight(users->canGeneralSettings());
  data->set_hasUsermanagementUserManagementAcessRight(users->canUserManagement());
  data->set_hasQualityManagementAccess(users->canConfigureQualityManagement());
}

void SCR_GeneralSettingsTopLevelPresenter_C::setTabIndex() {
  m_selectedTab = static_cast<QML_KeyEvent_E>(Data()->tableIndex());
}

void SCR_GeneralSettingsTopLevelPresenter_C::setContentTitle() {
  // Read again before content() is used, so that the title fits the shared tab index even if it
  // changed since the last call.
  m_selectedTab = static_cast<QML_KeyEvent_E>(Data()->tableIndex());
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  switch (content()) {
    case Content::Balance:
      data->setContentTitleMainText(tr("Settings - Balance"));
      break;
    case Content::Interfaces:
      data->setContentTitleMainText(tr("Settings - Interfaces"));
      break;
    case Content::Devices:
      data->setContentTitleMainText(tr("Settings - Devices / Printers"));
      break;
    case Content::Services:
      data->setContentTitleMainText(tr("Settings - Services"));
      break;
    case Content::None:
      break;
  }
}

void SCR_GeneralSettingsTopLevelPresenter_C::setTitleBar() {
  // The communication state matters to the first tab only; on the others the values set earlier
  // stay as they are.
  if (m_selectedTab != kTab1) return;
  const bool on = communicationActive();
  SCR_QuickSettingsDataHandler_C::Instance()->set_generalCommunicationIsActive(on);
  Data()->set_tabItemNumber(on ? 4 : 0);
}

void SCR_GeneralSettingsTopLevelPresenter_C::refillDevices() {
  // Cleared first, so that without device access the list ends up empty instead of holding old
  // entries. Refilling can shift the indexes, so rows drawn from the earlier list no longer match
  // and must be redrawn.
  m_devices.clear();
  if (auto* devices = Devices()) (void)devices->getDeviceSettingsList(m_devices);
}

void SCR_GeneralSettingsTopLevelPresenter_C::setActionBar() {
  auto* data = Data();
  // The frame is the same for the four kinds of content: back at the top and an enabled green OK
  // at the bottom. Only the centre differs.
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->set_saveButtonActive(true);
  // False without settings access, which greys out the print icons below.
  const bool printing = m_settingAccess != nullptr && m_settingAccess->isSettingPublishEnable();
  const auto state = [](bool on) { return on ? State_AE : State_IN; };
  // Shows a single centre icon; the flag decides between enabled and greyed out, not whether it is
  // there.
  const auto one = [&](const char* icon, bool enabled) {
    data->set_actionCenterType2(QML_ActionBarCenter_E_PureOneIconCenter);
    data->set_ActionBarOneCenterIconSource2(Icon(icon));
    data->set_ActionBarOneCenterIconState2(state(enabled));
  };
  switch (content()) {
    case Content::Balance:
      // Two separate questions: whether the print icon appears on this tab at all, and, inside,
      // whether it is enabled.
      if (m_settingAccess != nullptr && m_settingAccess->IsPublishIconShowInScreen()) {
        one("printer_action_center_1", printing);
      } else {
        data->set_actionCenterType2(QML_ActionBarCenter_E_NoneIconCenter);
      }
      break;
    case Content::Interfaces:
      // The poll starts here because choosing the tab always passes through this function. The
      // test matters when an event redraws the bar: starting a running QTimer restarts its
      // interval and would push the next tick back.
      if (!m_pollTimer.isActive()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer startfunction: %s", "setActionBar");
        m_pollTimer.start();
      }
      one("printer_action_center_21", printing);
      break;
    case Content::Devices:
      // The list is refilled first because the state of the print icon depends on whether it is
      // empty.
      refillDevices();
      if (generalRights()) {
        data->set_actionCenterType2(QML_ActionBarCenter_E_PureTwoIconCenter);
        data->set_ActionBarTwoCenter21IconSource2(Icon("printer_action_center_21"));
        // Printing needs something to print to: with an empty list the icon is greyed out even if
        // printing is enabled.
        data->set_ActionBarTwoCenter21IconState2(state(!m_devices.empty() && printing));
        // Stays enabled with four devices: the add flow tells the user the table is full.
        data->set_ActionBarTwoCenter22IconSource2(Icon("plus_action_center_22"));
        data->set_ActionBarTwoCenter22IconState2(State_AE);
      } else {
        one("printer_action_center_1", !m_devices.empty() && m_devices.size() <= 3 && printing);
      }
      break;
    case Content::Services:
      one("printer_action_center_1", printing);
      break;
    case Content::None:
      break;
  }
}

void SCR_GeneralSettingsTopLevelPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  m_selectedTab = tab;
  // Stored before the redraw, because setContentTitle reads the shared index back into
  // m_selectedTab. With the old index there, the redraw would show the previous tab.
  Data()->set_tableIndex(tab);
  // Moving to any other content ends the poll. Moving to the interfaces leaves it to setActionBar
  // below to start it.
  if (content() != Content::Interfaces) stopPoll("handleTabItemClick");
  const bool rights = generalRights();
  // The first tab is open to everybody, the other three need the right on this path. Without it, a
  // tap on the third or fourth tab selects the tab but redraws nothing.
  if ((rights && tab >= kTab1 && tab <= kTab4) || tab == kTab1) {
    setTitleBar();
    setContentTitle();
    setActionBar();
    createGenericContentItems(m_container);
  } else if (!rights && tab == kTab2) {
    // Without the right the second tab holds the devices. Its rows are built directly, with no
    // settings opened, and not through createGenericContentItems.
    setTitleBar();
    setContentTitle();
    setActionBar();
    openSettings(SettingsType_E_None);
    setBalanceSettingDevicePrinterContent(m_container);
  }
}

// ---------------------------------------------------------------- rows

void SCR_GeneralSettingsTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // Remembered for the rebuilds that come later from tab changes, the poll and balance events,
  // none of which bring a container along.
  m_container = container;
  SCR_SettingBasePresenter_C::initializeData();
  buildSelectedTab(container);
}

void SCR_GeneralSettingsTopLevelPresenter_C::buildSelectedTab(QObject* container) {
  SettingsType_E type = SettingsType_E_None;
  // The content is read once, so the settings that are opened and the rows that are built agree
  // even if the right changes in between.
  const Content shown = content();
  if (shown == Content::Interfaces) type = SettingsType_E_Interface;
  if (shown == Content::Services) type = SettingsType_E_VoshService;
  // Must come before the rows: the service rows read the current snapshot and expect it to be the
  // one for services. The balance and device tabs open no settings of their own.
  openSettings(type);
  switch (shown) {
    case Content::Balance:
      setBalanceSettingBalanceContent(container);
      break;
    case Content::Interfaces:
      setBalanceSettingInterfaceContent(container);
      break;
    case Content::Devices:
      setBalanceSettingDevicePrinterContent(container);
      break;
    case Content::Services:
      setBalanceSettingServiceVoshContent(container);
      break;
    case Content::None:
      break;
  }
}

void SCR_GeneralSettingsTopLevelPresenter_C::setBalanceSettingBalanceContent(QObject* container) {
  // The Balance rows are the page's own; the generic list is hidden and empty.
  removeAllItems(container);
}

void SCR_GeneralSettingsTopLevelPresenter_C::setBalanceSettingInterfaceContent(QObject* container) {
  removeAllItems(container);
  // Read straight from the business layer at each rebuild, so a change made on one of the pages
  // opened from here shows up in the row.
  const auto record = ReadItem(m_settingAccess, kInterfaceItem);
  const bool ethernet = record->bytes[kEthernetOn] != 0;
  // The Ethernet flag decides first. With it at 0 the row reads Inactive whatever the DHCP byte
  // holds; with it at 1, a DHCP byte of 0 reads Manual.
  const QString mode = !ethernet ? tr("Inactive") : (record->bytes[kDhcpOn] != 0 ? tr("DHCP") : tr("Manual"));
  auto* devices = Devices();
  const char* ethernetIcon = ethernet ? "ethernet_header" : "ethernet_OFF_header";
  // The cable hint is given only for an enabled interface whose state could be asked. With
  // Ethernet off, or without device access, the plain row is used.
  if (ethernet && devices != nullptr && !devices->getNetworkStatus()) {
    createLeftIconLabelAndMainlineSublineRightIconNewItem(container, 0, ethernetIcon, tr("Ethernet"), mode,
                                                          tr("Cable disconnected"), kDrillDown, State_AE);
  } else {
    createLeftIconLabelValueRightIconNewItem(container, 0, ethernetIcon, tr("Ethernet"), mode, kDrillDown, State_AE);
  }
  // Without device access, or when this query says no, there is no Bluetooth row and the list ends
  // with Ethernet.
  if (devices == nullptr || !devices->isBluetoothConnected()) return;
  // Starts as not configured, so the row reads Active if the query leaves the state untouched.
  BalanceInterface::BluetoothConnected_E state = BalanceInterface::BLUETOOTH_NOT_CONFIGURED;
  (void)devices->checkBluetoothPrinterConnected(state);
  // The stored flag outranks the link state: switched off, the row reads Inactive even if the
  // query reports a connected printer.
  const bool bluetooth = record->bytes[kBluetoothOn] != 0;
  QString value = tr("Inactive");
  if (bluetooth) {
    switch (state) {
      case BalanceInterface::BLUETOOTH_NOT_CONFIGURED:
        value = tr("Active");
        break;
      case BalanceInterface::BLUETOOTH_CONNECTED:
        value = tr("Connected");
        break;
      // Any state other than the two above is shown as disconnected.
      default:
        value = tr("Disconnected");
        break;
    }
  }
  createLeftIconLabelValueRightIconOrBusyIndicatorNewItem(container, 2,
                                                          bluetooth ? "bluetooth_header" : "bluetooth_OFF_header",
                                                          tr("Bluetooth"), value, kDrillDown, State_AE);
}

void SCR_GeneralSettingsTopLevelPresenter_C::setBalanceSettingDevicePrinterContent(QObject* container) {
  removeAllItems(container);
  // Filled again right before the rows are built, because the row numbers are indexes into this
  // list and a tap looks its device up by them.
  refillDevices();
  const bool rights = generalRights();
  if (m_devices.empty()) {
    createPureTitleTextItem(container, tr("No devices / printers available."));
    // The hint about the plus key is for users with the right only; setActionBar gives the others
    // no such key.
    if (rights) {
      // The English translation reads "Tap "+" to add and configure peripheral devices.";
      // word-wrapped, as the longer languages need two lines.
      createMultiLinePureTextItem(container, tr("Tap \"+\" to add and configure peripherals and accessoires."), 1);
    }
    return;
  }
  // Read once ahead of the loop, as the flag is the same for the whole list.
  const auto footSwitch = ReadItem(m_settingAccess, kDeviceItem);
  for (size_t i = 0; i < m_devices.size(); ++i) {
    const auto& device = m_devices[i];
    // An inactive entry is skipped but keeps its place in the count. With three devices and the
    // second inactive, the rows are numbered 0 and 2, and a tap on 2 still finds the third device.
    if (device.active == 0) continue;
    const auto type = static_cast<CFG_DeviceType_E>(device.deviceType);
    const char* icon = getDevicesIcon(type);
    QString value = getDeviceInterfaceName(static_cast<CFG_DeviceInterfaceType_E>(device.interfaceType));
    // A foot switch can be listed and yet be switched off in the device record. Then the row shows
    // that instead of the interface name, with the icon to match.
    if (type == BalanceBusiness::CFG_DEVICE_FOOT_SWITCH && footSwitch->bytes[kFootSwitchOn] == 0) {
      value = tr("Inactive");
      icon = "footswitch_OFF_header";
    }
    // The row state follows the right, and contentItemClicked checks the right once more, so the
    // look of the row is not what keeps the details page closed.
    createLeftIconLabelValueRightIconNewItem(container, static_cast<int>(i), icon, getDevicesName(type), value,
                                             kDrillDown, rights ? State_AE : State_AN);
  }
}

void SCR_GeneralSettingsTopLevelPresenter_C::setBalanceSettingServiceVoshContent(QObject* container) {
  removeAllItems(container);
  // Ties a row's number and label to the function that supplies its icon and value, so that one
  // loop builds the whole tab.
  struct Row {
    int index;
    QString label;
    void (SCR_GeneralSettingsTopLevelPresenter_C::*getter)(QString&, QString&);
  };
  // Listed in display order, while the numbers are those contentItemClicked uses to choose the
  // page. The file server is shown last but is number 1 and opens page 200. Reordering lines is
  // harmless; renumbering is not.
  const Row rows[] = {
      {0, tr("QZ-KVEL service"), &SCR_GeneralSettingsTopLevelPresenter_C::getQzKVEL},
      {2, tr("Trovanelle Balance"), &SCR_GeneralSettingsTopLevelPresenter_C::getTrovanelleBalance},
      {3, tr("Drop to cursor"), &SCR_GeneralSettingsTopLevelPresenter_C::getDropToCursor},
      {1, tr("File server"), &SCR_GeneralSettingsTopLevelPresenter_C::getFileServer},
  };
  for (const Row& row : rows) {
    QString icon;
    QString value;
    (this->*row.getter)(icon, value);
    // Holds the bytes that constData() points to while the row is created.
    const QByteArray name = icon.toLatin1();
    createLeftIconLabelValueRightIconNewItem(container, row.index, name.constData(), row.label, value, kDrillDown,
                                             State_AE);
  }
}

// ---------------------------------------------------------------- name tables

const char* SCR_GeneralSettingsTopLevelPresenter_C::getDevicesIcon(CFG_DeviceType_E type) {
  switch (type) {
    case BalanceBusiness::CFG_DEVICE_PRINTER:
      return "printer_header";
    case BalanceBusiness::CFG_DEVICE_USB_STORAGE:
      return "usb_storage_header";
    case BalanceBusiness::CFG_DEVICE_BARCODE_READER:
      return "barcode_reader_header";
    case BalanceBusiness::CFG_DEVICE_SECOND_DISPLAY:
      return "second_display_header";
    case BalanceBusiness::CFG_DEVICE_FOOT_SWITCH:
      return "footswitch_header";
    default:
      return "";
  }
}

QString SCR_GeneralSettingsTopLevelPresenter_C::getDevicesName(CFG_DeviceType_E type) {
  switch (type) {
    case BalanceBusiness::CFG_DEVICE_PRINTER:
      return tr("Printer");
    case BalanceBusiness::CFG_DEVICE_USB_STORAGE:
      return tr("USB storage");
    case BalanceBusiness::CFG_DEVICE_BARCODE_READER:
      return tr("Barcode reader");
    case BalanceBusiness::CFG_DEVICE_SECOND_DISPLAY:
      return tr("Second display");
    case BalanceBusiness::CFG_DEVICE_FOOT_SWITCH:
      return tr("Footswitch");
    default:
      return tr("Unknown Device");
  }
}

QString SCR_GeneralSettingsTopLevelPresenter_C::getDeviceInterfaceName(CFG_DeviceInterfaceType_E type) {
  return GUI_ScreenUtility_C::getDeviceInterfaceName(type);
}

namespace {

// The details page for a type of device. An unknown type gives -1, and the caller opens a page
// only for a number above 0, so a tap on such a row does nothing.
int DetailsPage(CFG_DeviceType_E type) {
  switch (type) {
    case BalanceBusiness::CFG_DEVICE_PRINTER:
      return 173;
    case BalanceBusiness::CFG_DEVICE_USB_STORAGE:
      return 177;
    case BalanceBusiness::CFG_DEVICE_BARCODE_READER:
      return 178;
    case BalanceBusiness::CFG_DEVICE_SECOND_DISPLAY:
      return 176;
    case BalanceBusiness::CFG_DEVICE_FOOT_SWITCH:
      return 174;
    default:
      return -1;
  }
}

}  // namespace

// ---------------------------------------------------------------- service rows

SCR_VoshServiceSettingSnapshot_C* SCR_GeneralSettingsTopLevelPresenter_C::servicesSnapshot(const char* function) const {
  // The two failures are logged apart: no snapshot at all, and a snapshot of another kind, as when
  // services are asked for while other settings are open. Callers get null in both cases.
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* snapshot = dynamic_cast<SCR_VoshServiceSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return snapshot;
}

// Icon and text are chosen from the same flag, so they cannot disagree. An active service shows
// the name of the interface it runs on, an inactive one just says so.
void SCR_GeneralSettingsTopLevelPresenter_C::serviceRow(bool active, const char* on, const char* off,
                                                        CFG_DeviceInterfaceType_E type, QString& icon, QString& value) {
  icon = QString::fromLatin1(active ? on : off);
  value = active ? GUI_ScreenUtility_C::getDeviceInterfaceNameServices(type) : tr("Inactive");
}

namespace {

// A service on the network or on Bluetooth is usable only while its own interface is.
bool ServiceActive(bool enabled, CFG_DeviceInterfaceType_E type) {
  // Only these two interfaces can make an enabled service inactive. For any other type the stored
  // flag is returned as it is.
  if (type == BalanceBusiness::CFG_INTERFACE_NETWORK || type == BalanceBusiness::CFG_INTERFACE_BLUETOOTH) {
    if (!Available(type)) return false;
  }
  return enabled;
}

}  // namespace

void SCR_GeneralSettingsTopLevelPresenter_C::getQzKVEL(QString& icon, QString& value) {
  // Cleared up front so that a failed lookup returns empty strings. handleBalanceEvent passes the
  // same two strings to two getters in turn, and without this the second row could repeat the
  // first one's values.
  icon.clear();
  value.clear();
  auto* snapshot = servicesSnapshot("getQzKVEL");
  if (snapshot == nullptr) return;
  const auto type = static_cast<CFG_DeviceInterfaceType_E>(snapshot->getQZKVELInterfaceType());
  serviceRow(ServiceActive(snapshot->getQZKVELEnable(), type), "remote_command_header", "remote_command_OFF_header",
             type, icon, value);
}

void SCR_GeneralSettingsTopLevelPresenter_C::getTrovanelleBalance(QString& icon, QString& value) {
  icon.clear();
  value.clear();
  auto* snapshot = servicesSnapshot("getTrovanelleBalance");
  if (snapshot == nullptr) return;
  // The interface type is needed twice, once to decide whether the service is usable and once for
  // the name shown.
  const auto type = static_cast<CFG_DeviceInterfaceType_E>(snapshot->getQTVInterfaceType());
  serviceRow(ServiceActive(snapshot->getQTVEnable(), type), "remote_client_connection_header",
             "remote_client_connection_OFF_header", type, icon, value);
}

void SCR_GeneralSettingsTopLevelPresenter_C::getDropToCursor(QString& icon, QString& value) {
  icon.clear();
  value.clear();
  auto* snapshot = servicesSnapshot("getDropToCursor");
  if (snapshot == nullptr) return;
  const auto type = static_cast<CFG_DeviceInterfaceType_E>(snapshot->getDropToCursorInterfaceType());
  // Differs from ServiceActive: only Bluetooth is checked for availability. Set to the network,
  // this service counts as usable from its own flag alone.
  const bool usable = type != BalanceBusiness::CFG_INTERFACE_BLUETOOTH || Available(type);
  serviceRow(usable && snapshot->getDropToCursorEnable(), "remote_client_header", "remote_client_OFF_header", type,
             icon, value);
}

void SCR_GeneralSettingsTopLevelPresenter_C::getFileServer(QString& icon, QString& value) {
  icon.clear();
  value.clear();
  auto* snapshot = servicesSnapshot("getFileServer");
  if (snapshot == nullptr) return;
  // The snapshot is not asked for an interface type here: the file server is tied to the network,
  // so it is inactive whenever the network is not available.
  const auto network = BalanceBusiness::CFG_INTERFACE_NETWORK;
  serviceRow(Available(network) && snapshot->getFileServerEnable(), "remote_storage_header",
             "remote_storage_OFF_header", network, icon, value);
}

// ---------------------------------------------------------------- taps and keys

void SCR_GeneralSettingsTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  const bool rights = generalRights();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "tabIndex:%d, itemIndex:%d, isActive:%d, m_selectedTabIndex:%d",
                    tab, item, rights ? 1 : 0, static_cast<int>(m_selectedTab));
  auto* screens = GUI_ScreenManager_C::Instance();
  auto* users = GUI_UserManagement_C::Instance();
  // The content decides, not the tab number that came with the tap; that number is only logged.
  // The same item number means something different in each case.
  switch (content()) {
    case Content::Balance: {
      // The rows are drawn by the page from the rights it was given; a tap may come after
      // the right went, or from a row the page did not show.
      static constexpr int kPages[] = {304, 254, 290, 273, 282};
      // Keeps the number inside the five entries of kPages, for the rights below as well as for
      // the lookup.
      if (item < 0 || item > 4) return;
      // Starts as allowed, so a row without a line below is open to everybody: that is row 3,
      // which opens the quick settings page 273. Row 1 needs the right and an active
      // communication, row 4 either of two rights.
      bool allowed = true;
      if (item == 0) allowed = users->canConfigureQualityManagement();
      if (item == 1) allowed = rights && communicationActive();
      if (item == 2) allowed = rights;
      if (item == 4) allowed = rights || users->canUserManagement();
      if (!allowed) {
        refuse("Balance row", item);
        return;
      }
      screens->showScreen(kPages[item], true);
      return;
    }
    case Content::Interfaces:
      // The numbers are those given when the rows were built, 0 for Ethernet and 2 for Bluetooth.
      // There is no row 1, and another number does nothing.
      if (item == 0) {
        stopPoll("contentItemClicked");
        screens->showScreen(253, false);
      } else if (item == 2) {
        stopPoll("contentItemClicked");
        screens->showScreen(251, true);
      }
      return;
    case Content::Devices: {
      // The list can have been refilled since the row was drawn, for example after a device was
      // removed, so the index is checked against its present size. The negative test comes first
      // because the cast would turn -1 into a huge number.
      if (item < 0 || static_cast<size_t>(item) >= m_devices.size()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Click item index error");
        return;
      }
      if (!rights) {
        refuse("device row", item);
        return;
      }
      const int page = DetailsPage(static_cast<CFG_DeviceType_E>(m_devices[static_cast<size_t>(item)].deviceType));
      if (page > 0) screens->showScreen(page, true);
      return;
    }
    case Content::Services: {
      static constexpr int kPages[] = {198, 200, 201, 203, 204};
      if (item < 0 || item > 4) return;
      // Set before the page is opened, so that the service chosen is already known when that page
      // starts.
      SCR_ServicesDataHandler_C::Instance()->setServicesType(static_cast<BalanceBusiness::VoshServicesItem_E>(item));
      screens->showScreen(kPages[item], true);
      return;
    }
    case Content::None:
      return;
  }
}

void SCR_GeneralSettingsTopLevelPresenter_C::print() {
  // Does nothing when the balance access is not ready. The result of the print call is not looked
  // at.
  if (balanceAccessReady("handleKeyEvent")) (void)m_balanceAccess->PrintMainSetting(kSystemSettingsPrintout);
}

void SCR_GeneralSettingsTopLevelPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  const bool rights = generalRights();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d, isActive:%d, m_selectedTabIndex:%d",
                    "handleKeyEvent", static_cast<int>(key), rights ? 1 : 0, static_cast<int>(m_selectedTab));
  // Taken once, so that the tests below work on the same content.
  const Content shown = content();
  const bool leaving = key == QML_KeyEvent_E_Regular_Back || key == QML_KeyEvent_E_Regular_Confirm;
  // The devices tab handles its keys in a branch of its own and returns, because its centre can
  // hold two icons and the plus key needs the right.
  if (shown == Content::Devices) {
    // Back and OK do the same here: both go to the previous page without passing through the base
    // handler.
    if (leaving) {
      GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    } else if (key == QML_KeyEvent_E_ActionBarCenter21 || (!rights && key == QML_KeyEvent_E_ActionBarCenter1)) {
      print();
    } else if (key == QML_KeyEvent_E_ActionBarCenter22) {
      // The key is not offered without the right, but the event is still checked, as the right may
      // have gone since the bar was drawn.
      if (!rights) {
        refuse("key", static_cast<int>(key));
        return;
      }
      // The poll is stopped on the way to the page for adding a device; if it is not running, the
      // call has no effect.
      stopPoll("handleKeyEvent");
      GUI_ScreenManager_C::Instance()->showScreen(179, false);
    } else {
      SCR_SettingBasePresenter_C::handleKeyEvent(key);
    }
    return;
  }
  if (shown == Content::Services && leaving) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  // Reached for the contents other than devices, which have returned above. Here the first centre
  // key prints without asking for the right.
  if (key == QML_KeyEvent_E_ActionBarCenter1) {
    print();
    return;
  }
  SCR_SettingBasePresenter_C::handleKeyEvent(key);
}

// ---------------------------------------------------------------- poll, events, leaving

void SCR_GeneralSettingsTopLevelPresenter_C::stopPoll(const char* function) {
  // May be called at any time; with no poll running it returns without a log line. The function
  // name tells the log who stopped it.
  if (!m_pollTimer.isActive()) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stopfunction: %s", function);
  m_pollTimer.stop();
}

void SCR_GeneralSettingsTopLevelPresenter_C::updateInterfacesTabContent() {
  // Only the shown page with its Interfaces tab is polled; covered or on another tab the
  // rows are rebuilt when the page comes back.
  if (GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter() != this || content() != Content::Interfaces) {
    stopPoll("updateInterfacesTabContent");
    return;
  }
  auto* devices = Devices();
  // The poll keeps running without device access, so the rows catch up once it is there.
  if (devices == nullptr) return;
  const bool connected = devices->isBluetoothPrinterConnected();
  // Rows are rebuilt only when the state has changed since the last tick. Without this test the
  // list would be torn down and drawn again every second while the user is looking at it.
  if (connected == m_lastBluetoothPrinterConnected) return;
  // Noted before the rebuild and even without a container, so one change is handled once.
  m_lastBluetoothPrinterConnected = connected;
  if (m_container) buildSelectedTab(m_container);
}

void SCR_GeneralSettingsTopLevelPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // Comes ahead of the tests by content, so it opens its page whichever tab is selected.
  if (event == kPublishingStarted) {
    GUI_ScreenManager_C::Instance()->showScreen(501, false);
    return;
  }
  const Content shown = content();
  // A change of devices concerns any content that is shown, since the action bar is set again in
  // each case. The rows are rebuilt only on the devices tab.
  if (event == kDevicesChanged && shown != Content::None) {
    if (shown == Content::Devices) {
      // Both branches refresh the same two parts, only in a different order. Each part refills the
      // device list itself, so neither depends on the other having run.
      if (generalRights()) {
        setActionBar();
        setBalanceSettingDevicePrinterContent(m_container);
      } else {
        setBalanceSettingDevicePrinterContent(m_container);
        setActionBar();
      }
    } else {
      setActionBar();
    }
    return;
  }
  switch (shown) {
    case Content::Interfaces:
      if (event >= kFirstInterfaceEvent && event <= kLastInterfaceEvent) {
        // The whole tab is rebuilt, as the Bluetooth row can appear or vanish with the event and
        // Ethernet can gain or lose its second line.
        if (m_container) buildSelectedTab(m_container);
        return;
      }
      break;
    case Content::Devices:
      // These messages belong to the devices tab. On another tab the same events fall through to
      // the base handler at the end.
      switch (event) {
        case kPrinterPlugged:
          SCR_MessagePresenter_C::Instance()->showPlugAlreadyDeviceMessageScreen(BalanceBusiness::CFG_DEVICE_PRINTER);
          return;
        case kUsbStoragePlugged:
          SCR_MessagePresenter_C::Instance()->showPlugAlreadyDeviceMessageScreen(
              BalanceBusiness::CFG_DEVICE_USB_STORAGE);
          return;
        case kBarcodeReaderPlugged:
          SCR_MessagePresenter_C::Instance()->showPlugAlreadyDeviceMessageScreen(
              BalanceBusiness::CFG_DEVICE_BARCODE_READER);
          return;
        case kFootSwitchPlugged:
          SCR_MessagePresenter_C::Instance()->showPlugAlreadyDeviceMessageScreen(
              BalanceBusiness::CFG_DEVICE_FOOT_SWITCH);
          return;
        case kDeviceNotRecognized:
          SCR_MessagePresenter_C::Instance()->showDeviceNotRecognizedMessageScreen();
          return;
        default:
          break;
      }
      break;
    case Content::Services:
      // Only rows 0 and 2 are refreshed, in place, so the list is not rebuilt. The numbers are
      // those given in setBalanceSettingServiceVoshContent.
      if (event == kHostServiceChanged) {
        QString icon;
        QString value;
        getQzKVEL(icon, value);
        // The temporary byte array lives until the end of the statement, so the pointer from
        // constData() is valid for the length of the call. Keeping that pointer in a variable
        // would leave it dangling.
        updateListItemLeftIcon(m_container, 0, icon.toLatin1().constData());
        updateListItemValueText(m_container, 0, value);
        getTrovanelleBalance(icon, value);
        updateListItemLeftIcon(m_container, 2, icon.toLatin1().constData());
        updateListItemValueText(m_container, 2, value);
        return;
      }
      break;
    default:
      break;
  }
  // Reached by events that no case above has claimed; the handled ones have returned already.
  SCR_BasePresenter_C::handleBalanceEvent(event);
}

void SCR_GeneralSettingsTopLevelPresenter_C::destoryContainerObject() {
  // Reached when another page covers this one or replaces it: the poll has nothing to show.
  stopPoll("destoryContainerObject");
  // With the container cleared, the poll and the interface events skip their rebuild until
  // createGenericContentItems supplies a new one.
  m_container = nullptr;
  SCR_SettingBasePresenter_C::destoryContainerObject();
}

}  // namespace HMI
