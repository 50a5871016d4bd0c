/*
 * Runs one pairing on a worker thread while the page waits for its outcome. initializeData reads
 * the entry and starts the job, the worker calls the blocking pairing, and the result comes back
 * as a balance event and not as a return value. The wait ends through a refused start, the
 * watchdog, or event 75 or 76. Whichever comes first sets m_ended, which makes the later ones do
 * nothing; it is never cleared, so a page object reports one outcome.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_BluetoothPairingConnectingDevicesPresenter.h"

#include <chrono>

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
    "SCR_BluetoothPairingConnectingDevicesPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kOverviewPage = 181;
constexpr uint32_t kPairingFailed = 75;
constexpr uint32_t kPairingDone = 76;
// Tells the shared connection-failed screen that it was the pairing that failed.
constexpr int kFailPairing = 1;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

SCR_BusyApplyJob_C::Shape PairingJob() {
  SCR_BusyApplyJob_C::Shape shape;
  shape.name = "BluetoothPairing";
  shape.pauseBefore = std::chrono::milliseconds(500);
  shape.watchdogMs = SCR_BluetoothPairingConnectingDevicesPresenter_C::kWatchdogMs;
  shape.doneEvent = 0;  // the pairing raises 75 or 76 itself
  return shape;
}

}  // namespace

SCR_BluetoothPairingConnectingDevicesPresenter_C::SCR_BluetoothPairingConnectingDevicesPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_Device, false), m_job(PairingJob()) {
  // The page is the context object, so Qt drops the connection when the page is destroyed and the
  // lambda cannot run on a dead page.
  connect(&m_job, &SCR_BusyApplyJob_C::watchdogExpired, this, [this] {
    // An answer that was already handled wins over a watchdog signal that arrives after it.
    if (m_ended) return;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "bluetooth pairing with %s: no answer within the time-out",
                      m_address);
    failed();
  });
}

// The worker's pairing is bounded by the driver's wait and the bus time-out; the pause
// before it ends at once. A pairing given up by the watchdog is not waited for.
SCR_BluetoothPairingConnectingDevicesPresenter_C::~SCR_BluetoothPairingConnectingDevicesPresenter_C() { m_job.stop(); }

void SCR_BluetoothPairingConnectingDevicesPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  if (auto* s = DeviceFlow::Snapshot(m_pCurrentSnapshot, "initializeData")) {
    m_index = s->getCurrentIndex();
    m_connection = static_cast<int>(s->getPhysicalConnectionType(m_index));
    s->getBluetoothDeviceIdentification(m_index, m_name);
    s->getBluetoothDeviceAddress(m_index, m_address);
    s->getBluetoothDevicePairingCode(m_index, m_code);
  }
  // A repeated initialization must not pair a second time. The fields above are read again, but a
  // running job keeps the address and code it was started with.
  if (m_job.isStarted()) return;
  // Copies: the worker never reads the page.
  const std::string address = m_address;
  const std::string code = m_code;
  // A job that does not start would bring no answer, and this page takes no keys, so the failure
  // is shown at once.
  if (!m_job.start([address, code] { bluetoothConfiguration(address, code); })) failed();
}

// On the worker; touches nothing of the page but the log.
void SCR_BluetoothPairingConnectingDevicesPresenter_C::bluetoothConfiguration(const std::string& address,
                                                                              const std::string& code) {
  // Fetched from the provider here and not taken from a page member, which keeps this function
  // static and independent of the page's lifetime.
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  // No pairing is tried and this function raises no event, so it is the watchdog that ends the
  // wait.
  if (settings == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s",
                      "bluetoothConfiguration");
    return;
  }
  // The result goes to the log only; the page moves on by the event. The log names the address but
  // leaves out the code.
  const bool paired = settings->pairingBluetoothDevices(address, code);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "bluetooth pairing with %s %s", address,
                    paired ? "succeeded" : "failed");
}

// Sets up the bars and the title without calling the base, and creates no content items.
void SCR_BluetoothPairingConnectingDevicesPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_BluetoothPairingConnectingDevicesPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("Bluetooth device"));
}

void SCR_BluetoothPairingConnectingDevicesPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(DeviceFlow::Icon("plus_header_dark"));
  data->set_titleBarTopBottomIcon(DeviceFlow::Icon(""));
}

// The data handler is shared between the pages, so the keys that page 194 left active have to be
// switched off here. Presses are dropped by handleKeyEvent as well.
void SCR_BluetoothPairingConnectingDevicesPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButtonInactive);
  data->set_ActionBarOneCenterIconSource(DeviceFlow::Icon("back_action_center_22"));
  data->set_ActionBarOneCenterIconState(State_IN);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenNext);
  data->set_saveButtonActive(false);
}

// Common end for a refused start, the watchdog and event 75. The flag is set first, so an event or
// time-out that arrives while the message is being shown finds the pairing already ended.
void SCR_BluetoothPairingConnectingDevicesPresenter_C::failed() {
  m_ended = true;
  m_job.finish();
  SCR_MessagePresenter_C::Instance()->showBluetoothConnectionFailedScreen(kFailPairing);
}

void SCR_BluetoothPairingConnectingDevicesPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // Events other than 75 and 76 go to the base; these two are consumed here even when they are
  // then ignored.
  if (event != kPairingFailed && event != kPairingDone) {
    SCR_SettingBasePresenter_C::handleBalanceEvent(event);
    return;
  }
  // Another pairing's answer, or this one's after the watchdog gave it up.
  if (m_ended || !m_job.isStarted() || m_job.isAbandoned()) return;
  if (event == kPairingFailed) {
    failed();
    return;
  }
  // Same order as in failed(): mark the end, finish the job, and only then leave the page.
  m_ended = true;
  m_job.finish();
  GUI_ScreenManager_C::Instance()->showScreen(kOverviewPage, true);
}

}  // namespace HMI
