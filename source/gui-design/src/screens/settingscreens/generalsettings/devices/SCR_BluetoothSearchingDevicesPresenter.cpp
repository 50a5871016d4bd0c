/*
 * Runs a timed Bluetooth scan and then hands over to the page that lists the result.
 * initializeData starts a single-shot timer and the scan; the timeout lands in searchingDone,
 * which stops the scan and shows page 193, while the back icon stops both early and shows page
 * 179. m_scanning records that a stop is still owed, so the timeout, the back icon and the
 * destructor can call stopScan in whatever order they come.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_BluetoothSearchingDevicesPresenter.h"

#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/"
    "SCR_BluetoothSearchingDevicesPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// Milliseconds, as QTimer::setInterval takes them: 10000 is ten seconds.
constexpr int kSearchTime = 10000;
constexpr int kConnectionPage = 179;
constexpr int kSelectionPage = 193;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

}  // namespace

SCR_BluetoothSearchingDevicesPresenter_C::SCR_BluetoothSearchingDevicesPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_Device, false), m_timer(this) {
  // A repeating timer would call searchingDone, and so show page 193, again every ten seconds for
  // as long as this object lives.
  m_timer.setSingleShot(true);
  m_timer.setInterval(kSearchTime);
  connect(&m_timer, &QTimer::timeout, this, &SCR_BluetoothSearchingDevicesPresenter_C::searchingDone);
}

SCR_BluetoothSearchingDevicesPresenter_C::~SCR_BluetoothSearchingDevicesPresenter_C() {
  m_timer.stop();
  stopScan();
}

void SCR_BluetoothSearchingDevicesPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  // Started before the settings access is looked up: without that access nothing is scanned, but
  // the page still goes on after ten seconds instead of staying in the search.
  m_timer.start();
  auto* settings = Settings();
  if (settings == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "initializeData");
    return;
  }
  // Not checked: the list shows whatever was found.
  (void)settings->startScanBluetoothDevices();
  // Set whatever the start call returned, so a stop is sent even after a start that reported a
  // failure.
  m_scanning = true;
}

void SCR_BluetoothSearchingDevicesPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_BluetoothSearchingDevicesPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("Bluetooth device"));
}

void SCR_BluetoothSearchingDevicesPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(DeviceFlow::Icon("plus_header_dark"));
  data->set_titleBarTopBottomIcon(DeviceFlow::Icon(""));
}

void SCR_BluetoothSearchingDevicesPresenter_C::setActionBar() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Searching bluetooth...");
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->set_ActionBarTwoCenter21IconSource(DeviceFlow::Icon("update_action_center_21"));
  data->set_ActionBarTwoCenter21IconState(State_IN);
  data->set_ActionBarTwoCenter22IconSource(DeviceFlow::Icon("back_action_center_22"));
  data->set_ActionBarTwoCenter22IconState(State_AE);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_TwoIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenNext);
  // Next is drawn but inactive; the timeout moves the page on.
  data->set_saveButtonActive(false);
}

void SCR_BluetoothSearchingDevicesPresenter_C::stopScan() {
  if (!m_scanning) return;
  // Cleared before the stop call, so a later call, such as the destructor's after a timeout,
  // returns at once.
  m_scanning = false;
  if (auto* settings = Settings()) (void)settings->stopScanBluetoothDevices();  // a failed stop is the driver's to log
}

void SCR_BluetoothSearchingDevicesPresenter_C::searchingDone() {
  stopScan();
  GUI_ScreenManager_C::Instance()->showScreen(kSelectionPage, false);
}

void SCR_BluetoothSearchingDevicesPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Home:
      return;
    case QML_KeyEvent_E_ActionBarCenter22:
      // The timer goes first: left running, it could still fire while this object lives and put
      // page 193 over the connection page.
      m_timer.stop();
      stopScan();
      GUI_ScreenManager_C::Instance()->showScreen(kConnectionPage, false);
      return;
    default:
      SCR_SettingBasePresenter_C::handleKeyEvent(key);
      return;
  }
}

}  // namespace HMI
