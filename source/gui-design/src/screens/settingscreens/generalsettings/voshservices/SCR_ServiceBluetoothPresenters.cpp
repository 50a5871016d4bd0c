#include "screens/settingscreens/generalsettings/voshservices/SCR_ServiceBluetoothPresenters.h"

#include <chrono>

#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_VoshServiceCommon.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/voshservices/"
    "SCR_ServiceBluetoothPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr const char* kIcon = "connection_header_dark";
constexpr std::chrono::seconds kBusyWait{1};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

}  // namespace

// ================================================================ 214 and 217

SCR_ServiceBluetoothBusyBase_C::SCR_ServiceBluetoothBusyBase_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_VoshService, false) {}

SCR_ServiceBluetoothBusyBase_C::~SCR_ServiceBluetoothBusyBase_C() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  m_thread.Stop();
}

void SCR_ServiceBluetoothBusyBase_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  showBusy();
  if (m_thread.IsStarted()) return;
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 20;
  if (!m_thread.Start(attributes))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the worker thread of page %d did not start", getScreenId());
}

int SCR_ServiceBluetoothBusyBase_C::run(void* /*argument*/) {
  std::unique_lock<std::mutex> lock(m_mutex);
  (void)m_wake.wait_for(lock, kBusyWait, [this] { return m_stopping; });  // ends early only on a stop
  return 1;
}

void SCR_ServiceBluetoothBusyBase_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_ServiceBluetoothBusyBase_C::setTitleBar() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(Icon(kIcon));
  data->set_titleBarTopBottomIcon(QString());
}

void SCR_ServiceBluetoothBusyBase_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("Bluetooth connection"));
}

void SCR_ServiceBluetoothBusyBase_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(0);
  data->SetActionBarBottomColorChanged(0);
  data->SetActionBarBottomTypeChanged(0);
  data->set_saveButtonActive(true);
}

void SCR_ServiceBluetoothBusyBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Home) return;
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

SCR_ServiceBluetoothSearchingDevicesPresenter_C::SCR_ServiceBluetoothSearchingDevicesPresenter_C(int page)
    : SCR_ServiceBluetoothBusyBase_C(page) {}

void SCR_ServiceBluetoothSearchingDevicesPresenter_C::showBusy() {
  const QString text = tr("Searching for devices...");
  if (m_text != text) {
    m_text = text;
    emit indicateServiceSearchingDevicesTextChanged();
  }
  if (m_done) {
    m_done = false;
    emit indicateServiceSearchingDevicesDoneChanged();
  }
}

SCR_ServiceBluetoothPairingConnectingDevicesPresenter_C::SCR_ServiceBluetoothPairingConnectingDevicesPresenter_C(
    int page)
    : SCR_ServiceBluetoothBusyBase_C(page) {}

void SCR_ServiceBluetoothPairingConnectingDevicesPresenter_C::showBusy() {
  const QString text = tr("Connecting with the device,\nplease wait...");
  if (m_text != text) {
    m_text = text;
    emit serviceIndicatePairingConnectingDevicesTextChanged();
  }
  if (m_done) {
    m_done = false;
    emit serviceIndicatePairingConnectingDevicesDoneChanged();
  }
}

// ================================================================ 215, the device list

SCR_ServiceBluetoothDeviceSelectionListPresenter_C::SCR_ServiceBluetoothDeviceSelectionListPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_VoshService) {}

void SCR_ServiceBluetoothDeviceSelectionListPresenter_C::setContentTitle() {
  showContentTitle(tr("Bluetooth connection"));
}

void SCR_ServiceBluetoothDeviceSelectionListPresenter_C::setTitleBar() { showTitleBar(kIcon); }

void SCR_ServiceBluetoothDeviceSelectionListPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_TwoIconCenter);
  data->set_ActionBarTwoCenter21IconSource(Icon("update_action_center_21"));
  data->set_ActionBarTwoCenter22IconSource(Icon("back_action_center_22"));
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenNext);
  data->set_saveButtonActive(true);
}

void SCR_ServiceBluetoothDeviceSelectionListPresenter_C::createGenericContentItems(QObject* container) {
  createPureTitleTextItem(container, tr("No device found.") + QStringLiteral("<br></br><br></br>"));
  if (m_showHint)
    createMultiLinePureTextItem(
        container, tr("Please make sure that the device you want to add and connect to is discoverable and in range."),
        0);
}

void SCR_ServiceBluetoothDeviceSelectionListPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
}

void SCR_ServiceBluetoothDeviceSelectionListPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // Nothing is listed to go on with; Back and the X are the way out.
  if (key == QML_KeyEvent_E_Regular_Back || key == QML_KeyEvent_E_Regular_Cancel)
    GUI_ScreenManager_C::Instance()->showScreen(VoshServices::kGeneralSettingsPage, true);
}

QString SCR_ServiceBluetoothDeviceSelectionListPresenter_C::getDevicesIcon(BalanceBusiness::CFG_DeviceType_E type) {
  switch (static_cast<int>(type)) {
    case 1:
      return QStringLiteral("printer_header");
    case 2:
      return QStringLiteral("usb_storage_header");
    case 3:
      return QStringLiteral("barcode_reader_header");
    case 4:
      return QStringLiteral("second_display_header");
    case 5:
      return QStringLiteral("footswitch_header");
    default:
      return QString();
  }
}

QString SCR_ServiceBluetoothDeviceSelectionListPresenter_C::getDevicesName(BalanceBusiness::CFG_DeviceType_E type) {
  switch (static_cast<int>(type)) {
    case 1:
      return tr("Printer");
    case 2:
      return tr("USB storage");
    case 3:
      return tr("Barcode reader");
    case 4:
      return tr("Second display");
    case 5:
      return tr("Footswitch");
    default:
      return tr("Unknown Device");
  }
}

QString SCR_ServiceBluetoothDeviceSelectionListPresenter_C::getDeviceInterfaceName(
    BalanceBusiness::CFG_DeviceInterfaceType_E interface) {
  switch (static_cast<int>(interface)) {
    case 0:
      return tr("USB");
    case 1:
      return tr("USB-RS232 converter");
    case 2:
      return tr("Network");
    case 3:
      return tr("Bluetooth");
    default:
      return QString();
  }
}

// ================================================================ 216, the pairing code

SCR_ServiceBluetoothAuthenticationPresenter_C::SCR_ServiceBluetoothAuthenticationPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_VoshService) {}

void SCR_ServiceBluetoothAuthenticationPresenter_C::setContentTitle() { showContentTitle(tr("Bluetooth connection")); }

void SCR_ServiceBluetoothAuthenticationPresenter_C::setTitleBar() { showTitleBar(kIcon); }

void SCR_ServiceBluetoothAuthenticationPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneIconCenter);
  data->set_ActionBarOneCenterIconSource(Icon("back_action_center_1"));
  data->set_ActionBarOneCenterIconState(0);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenNext);
  data->set_saveButtonActive(true);
}

void SCR_ServiceBluetoothAuthenticationPresenter_C::createGenericContentItems(QObject* container) {
  createPanelItemTopBarGe(container, State_AN);
  createPanelItemLabelValueCenterHeight2(container, 0, tr("Device identification"), tr("Quorbel-Pralde"), State_AN,
                                         false);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  createPanelItemLabelValueCenterHeight2(container, 1, tr("Pairing code"), tr("Quorbel-Pralde"), State_AN, false);
  createPanelItemBottomBarGe(container, State_AN);
  createPureTitleTextItem(container, tr("Please proceed to accept the pairing code."));
}

void SCR_ServiceBluetoothAuthenticationPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(VoshServices::kGeneralSettingsPage, true);
    return;
  }
  if (key == QML_KeyEvent_E_Regular_Confirm) return;
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

}  // namespace HMI
