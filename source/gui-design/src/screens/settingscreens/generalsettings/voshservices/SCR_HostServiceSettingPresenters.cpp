#include "screens/settingscreens/generalsettings/voshservices/SCR_HostServiceSettingPresenters.h"

#include <algorithm>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/voshservices/"
    "SCR_HostServiceSettingPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
namespace VS = VoshServices;
using Snapshot = SCR_VoshServiceSettingSnapshot_C;

constexpr int kCommandApplyPage = 199;
constexpr int kTrovanelleApplyPage = 202;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }

BalanceInterface::UI_DeviceAccess_I* Devices() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
}

bool InterfaceAvailable(int interface) {
  auto* devices = Devices();
  if (devices == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the device access is null, function: %s",
                      "isInterfaceAvailable");
    return false;
  }
  const auto type = static_cast<BalanceBusiness::CFG_DeviceInterfaceType_E>(interface);
  return devices->isInterfaceAvailable(type);
}

// The host-services record as stored, not the edit copy.
bool StoredServices(BalanceBusiness::CFG_VoshServices_All_ST& services) {
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  if (!BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserDataOrDefault(VS::kServicesItem, *record, length)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "read user data %u failed", unsigned{VS::kServicesItem});
    return false;
  }
  std::memcpy(static_cast<void*>(&services), record->bytes, sizeof services);
  return true;
}

QString Decimal(unsigned short value) { return QString::number(value); }

}  // namespace

// ================================================================ the common base

SCR_HostServiceSettingBase_C::SCR_HostServiceSettingBase_C(int page, VS::Item item, const char* icon)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_VoshService), m_item(item), m_icon(icon) {}

SCR_HostServiceSettingBase_C::~SCR_HostServiceSettingBase_C() = default;

void SCR_HostServiceSettingBase_C::setupScreen() {
  auto* snapshot = VS::Snapshot(m_pCurrentSnapshot, "setupScreen");
  if (snapshot == nullptr) return;
  readState(*snapshot);
  SCR_SettingBasePresenter_C::setupScreen();
}

void SCR_HostServiceSettingBase_C::readPortAndInterface(int holderAsker, unsigned short port) {
  if (m_settingAccess == nullptr) return;
  m_portAvailable = m_settingAccess->servicePortIsAvailable(m_item, port);
  m_holder = VS::Holder{};
  m_interfaceFree =
      m_settingAccess->deviceOrServiceInterfaceIsAvailable(static_cast<VS::Holder>(holderAsker), m_interface, m_holder);
}

void SCR_HostServiceSettingBase_C::readTransfer() {
  if (!m_transfer) m_transfer = std::make_unique<BalanceBusiness::BALTypes>();
  m_transferRead = m_settingAccess != nullptr && m_settingAccess->GetUserSettingData(VS::kTransferItem, *m_transfer);
  // Unread, it is taken as off: nothing is written back.
  if (!m_transferRead) std::memset(m_transfer->bytes, 0, sizeof m_transfer->bytes);
}

void SCR_HostServiceSettingBase_C::readNetwork() { m_networkAvailable = InterfaceAvailable(VS::kNetwork); }

void SCR_HostServiceSettingBase_C::setContentTitle() {
  set_ContentTitleType(QML_ContentTitleType_E_WithOneControl);
  set_ContentTitleMainText(title());
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleMainText(title());
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_contentOn);
}

void SCR_HostServiceSettingBase_C::setTitleBar() { showTitleBar(m_icon); }

void SCR_HostServiceSettingBase_C::setActionBar() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  auto* data = Data();
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
    data->set_saveButtonActive(checkCurrentValueValid());
    return;
  }
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  data->set_saveButtonActive(!checksUnmodified() || checkCurrentValueValid());
}

bool SCR_HostServiceSettingBase_C::checkCurrentValueValid() {
  if (!m_contentOn) return true;
  switch (static_cast<int>(m_interface)) {
    case VS::kNetwork:
      return m_portAvailable && m_networkAvailable;
    case VS::kUsbC:
    case VS::kConverter:
      return m_interfaceFree;
    default:
      return true;
  }
}

void SCR_HostServiceSettingBase_C::reportRefusal() {
  auto* messages = Messages();
  switch (static_cast<int>(m_interface)) {
    case VS::kNetwork:
      // A network that is down has no message: the save button says it.
      if (!m_portAvailable) messages->showPortInUseMessageScreen(Decimal(m_port));
      break;
    case VS::kUsbC:
      if (!m_interfaceFree)
        messages->showUSBServiceInterfaceInUseMessageScreen(GUI_ScreenUtility_C::getDeviceAndServiceTypeName(m_holder));
      break;
    case VS::kConverter:
      if (!m_interfaceFree)
        messages->showRS232ServiceInterfaceInUseMessageScreen(
            static_cast<int>(m_holder) > VS::kLastDevice ? 2 : 1,
            GUI_ScreenUtility_C::getDeviceAndServiceTypeName(m_holder), VS::kConverter);
      break;
    default:
      break;
  }
}

void SCR_HostServiceSettingBase_C::createGenericContentItems(QObject* container) {
  auto* snapshot = VS::Snapshot(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  for (const Row& row : rows(*snapshot))
    createLabelValueNewItem(container, row.index, row.label, row.value, m_contentOn ? row.stateOn : State_IN);
}

std::vector<SCR_HostServiceSettingBase_C::Row> SCR_HostServiceSettingBase_C::currentRows() const {
  auto* snapshot = dynamic_cast<Snapshot*>(m_pCurrentSnapshot.get());
  return snapshot != nullptr ? rows(*snapshot) : std::vector<Row>{};
}

void SCR_HostServiceSettingBase_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // The rows of a service that is off are inactive.
  if (tab != QML_KeyEvent_E_Regular_Tab1 || !m_contentOn) return;
  for (const Row& row : currentRows()) {
    if (row.index != item) continue;
    if (row.page != 0) Screens()->showScreen(row.page, false);
    return;
  }
}

void SCR_HostServiceSettingBase_C::updateContentListItems() {
  for (const Row& row : currentRows()) updateOneListItemStatus(row.index, m_contentOn ? row.stateOn : State_IN);
}

bool SCR_HostServiceSettingBase_C::transferUsesService() const {
  return transferService() >= 0 && m_transfer && m_transferRead && VS::TransferOn(*m_transfer) &&
         VS::TransferService(*m_transfer) == transferService();
}

void SCR_HostServiceSettingBase_C::contentTitleOnOffSwitch(bool on) {
  if (!on && transferUsesService()) {
    // The switch stays on until the question is confirmed.
    Messages()->showServiceInUseMessageScreen(m_item);
    return;
  }
  m_contentOn = on;
  Data()->SetContentOnoffChanged(on);
  valueChanged();
  updateContentListItems();
  if (on && !checkCurrentValueValid()) {
    Data()->set_saveButtonActive(false);
    reportRefusal();
  }
}

void SCR_HostServiceSettingBase_C::handleContentTitleSwitchOff() {
  m_contentOn = false;
  Data()->SetContentOnoffChanged(false);
  valueChanged();
  updateContentListItems();
}

void SCR_HostServiceSettingBase_C::saveInSnapshot() {
  if (auto* snapshot = VS::Snapshot(m_pCurrentSnapshot, "saveInSnapshot")) writeSwitch(*snapshot, m_contentOn);
}

void SCR_HostServiceSettingBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Confirm) {
    const bool transferOff = !m_contentOn && transferUsesService();
    const bool modified = m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
    if ((transferOff || modified) && !VS::MayChangeServices("handleKeyEvent")) return;
    if (transferOff) {
      // Outside the snapshot: it takes effect now and no discard undoes it.
      m_transfer->bytes[0] = 0;
      if (m_settingAccess == nullptr || m_settingAccess->SetUserSettingData(VS::kTransferItem, m_transfer.get()) == 0) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "user data %u was not written, function: %s",
                          unsigned{VS::kTransferItem}, "handleKeyEvent");
        m_transfer->bytes[0] = 1;
        Messages()->showSettingsNotSavedMessageScreen();
        return;
      }
    }
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

void SCR_HostServiceSettingBase_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    Screens()->goToPreviousScreen();
    return;
  }
  if (!m_pCurrentSnapshot->isModified()) {
    SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
    m_pCurrentSnapshot = nullptr;
    Screens()->goToPreviousScreen();
    return;
  }
  if (checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    return;
  }
  // Ports and interfaces may have been taken since the page was set up.
  if (auto* snapshot = VS::Snapshot(m_pCurrentSnapshot, "ConfirmButtonHandler")) {
    const bool on = m_contentOn;
    readState(*snapshot);
    m_contentOn = on;
  }
  if (confirmRefused()) {
    Data()->set_saveButtonActive(false);
    reportRefusal();
    return;
  }
  commitConfirmed();
}

bool SCR_HostServiceSettingBase_C::confirmRefused() const {
  if (!m_contentOn) return false;
  // A network that is down only greys the save button: the service waits for it.
  switch (static_cast<int>(m_interface)) {
    case VS::kNetwork:
      return !m_portAvailable;
    case VS::kUsbC:
    case VS::kConverter:
      return !m_interfaceFree;
    default:
      return false;
  }
}

void SCR_HostServiceSettingBase_C::clearAdapterListUnlessKept(bool storedOnConverter) {
  if (!storedOnConverter) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "not USB RS232 adapter");
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "is USB RS232 adapter");
  if (m_contentOn && static_cast<int>(m_interface) == VS::kConverter) return;
  if (auto* devices = Devices()) (void)devices->clearUSBRS232AdapaterIDList();  // it logs its own failure
}

// ================================================================ page 198, the command service

SCR_QZKVELServiceSettingPresenter_C::SCR_QZKVELServiceSettingPresenter_C(int page)
    : SCR_HostServiceSettingBase_C(page, static_cast<VS::Item>(VS::kCommandService), "remote_command_header_dark") {}

QString SCR_QZKVELServiceSettingPresenter_C::title() const { return tr("QZ-KVEL service"); }

void SCR_QZKVELServiceSettingPresenter_C::readState(const Snapshot& snapshot) {
  m_contentOn = snapshot.getQZKVELEnable();
  m_interface = snapshot.getQZKVELInterfaceType();
  m_port = snapshot.getQZKVELPort();
  readPortAndInterface(7, m_port);
  readTransfer();
  if (static_cast<int>(m_interface) == VS::kNetwork) readNetwork();
}

void SCR_QZKVELServiceSettingPresenter_C::writeSwitch(Snapshot& snapshot, bool on) { snapshot.setQZKVELEnable(on); }

bool SCR_QZKVELServiceSettingPresenter_C::checkCurrentValueValid() {
  // A new balance has the service on the network with Ethernet off: that setting must
  // save back as it is, and the service starts with the network.
  if (m_contentOn && static_cast<int>(m_interface) == VS::kNetwork) return m_portAvailable;
  return SCR_HostServiceSettingBase_C::checkCurrentValueValid();
}

std::vector<SCR_HostServiceSettingBase_C::Row> SCR_QZKVELServiceSettingPresenter_C::rows(
    const Snapshot& snapshot) const {
  using U = GUI_ScreenUtility_C;
  std::vector<Row> rows{
      {0, tr("Interface"), U::getDeviceInterfaceNameServices(snapshot.getQZKVELInterfaceType()), 205},
      {1, tr("Command set"), U::getCommandSetStr(snapshot.getQZKVELCommandSetType()), 206},
  };
  switch (static_cast<int>(snapshot.getQZKVELInterfaceType())) {
    case VS::kConverter:
      rows.push_back({2, tr("Baudrate"), U::getBaudrateStr(snapshot.getQZKVELBaudrate()), 207});
      rows.push_back({3, tr("Bits/Parity"), U::getBitParityStr(snapshot.getQZKVELBitsParity()), 208});
      rows.push_back({4, tr("Data flow"), U::getDataflowStr(snapshot.getQZKVELDataflow()), 209});
      rows.push_back({5, tr("Stop bit"), U::getStopBitStr(snapshot.getQZKVELStopBit()), 210});
      rows.push_back({6, tr("Line end"), U::getLineEnd(snapshot.getQZKVELLineEnd()), 211});
      break;
    case VS::kNetwork:
      rows.push_back({2, tr("Port"), Decimal(snapshot.getQZKVELPort()), 213});
      break;
    default:
      break;
  }
  return rows;
}

void SCR_QZKVELServiceSettingPresenter_C::commitConfirmed() {
  BalanceBusiness::CFG_VoshServices_All_ST stored{};
  const bool read = StoredServices(stored);
  clearAdapterListUnlessKept(read && stored.kvelOn != 0 && stored.kvelInterface == VS::kConverter);
  Screens()->showScreen(kCommandApplyPage, true);
}

// ================================================================ page 201, Trovanelle

SCR_TrovanelleServiceSettingPresenter_C::SCR_TrovanelleServiceSettingPresenter_C(int page)
    : SCR_HostServiceSettingBase_C(page, static_cast<VS::Item>(VS::kTrovanelle),
                                   "remote_client_connection_header_dark") {}

QString SCR_TrovanelleServiceSettingPresenter_C::title() const { return tr("Trovanelle Balance"); }

void SCR_TrovanelleServiceSettingPresenter_C::readState(const Snapshot& snapshot) {
  m_contentOn = snapshot.getQTVEnable();
  m_interface = snapshot.getQTVInterfaceType();
  m_port = snapshot.getQTVPort();
  readPortAndInterface(9, m_port);
  readTransfer();
  if (static_cast<int>(m_interface) == VS::kNetwork) {
    readNetwork();
    // Shown off only; the copy changes once the user touches a value.
    if (!m_networkAvailable) m_contentOn = false;
  }
}

void SCR_TrovanelleServiceSettingPresenter_C::writeSwitch(Snapshot& snapshot, bool on) { snapshot.setQTVEnable(on); }

std::vector<SCR_HostServiceSettingBase_C::Row> SCR_TrovanelleServiceSettingPresenter_C::rows(
    const Snapshot& snapshot) const {
  using U = GUI_ScreenUtility_C;
  std::vector<Row> rows{{0, tr("Interface"), U::getDeviceInterfaceNameServices(snapshot.getQTVInterfaceType()), 205}};
  switch (static_cast<int>(snapshot.getQTVInterfaceType())) {
    case VS::kConverter:
      rows.push_back({1, tr("Baudrate"), U::getBaudrateStr(snapshot.getQTVBaudrate()), 207});
      rows.push_back({2, tr("Bits/Parity"), U::getBitParityStr(snapshot.getQTVBitsParity()), 208});
      rows.push_back({3, tr("Data flow"), U::getDataflowStr(snapshot.getQTVDataflow()), 209});
      rows.push_back({4, tr("Stop bit"), U::getStopBitStr(snapshot.getQTVStopBit()), 210});
      rows.push_back({5, tr("Line end"), U::getLineEnd(snapshot.getQTVLineEnd()), 211});
      break;
    case VS::kNetwork:
      rows.push_back({1, tr("Port"), Decimal(snapshot.getQTVPort()), 213});
      break;
    default:
      break;
  }
  return rows;
}

void SCR_TrovanelleServiceSettingPresenter_C::commitConfirmed() {
  BalanceBusiness::CFG_VoshServices_All_ST stored{};
  const bool read = StoredServices(stored);
  clearAdapterListUnlessKept(read && stored.trovanelleOn != 0 && stored.trovanelleInterface == VS::kConverter);
  Screens()->showScreen(kTrovanelleApplyPage, true);
}

// ================================================================ page 203, drop to cursor

SCR_DropToCursorServiceSettingPresenter_C::SCR_DropToCursorServiceSettingPresenter_C(int page)
    : SCR_HostServiceSettingBase_C(page, static_cast<VS::Item>(VS::kDropToCursor), "remote_client_header_dark") {}

QString SCR_DropToCursorServiceSettingPresenter_C::title() const { return tr("Drop to cursor"); }

void SCR_DropToCursorServiceSettingPresenter_C::readState(const Snapshot& snapshot) {
  m_contentOn = snapshot.getDropToCursorEnable();
  m_interface = snapshot.getDropToCursorInterfaceType();
  readTransfer();
  if (static_cast<int>(m_interface) == VS::kBluetooth) {
    m_bluetoothAvailable = InterfaceAvailable(VS::kBluetooth);
    if (!m_bluetoothAvailable) m_contentOn = false;
  }
}

void SCR_DropToCursorServiceSettingPresenter_C::writeSwitch(Snapshot& snapshot, bool on) {
  snapshot.setDropToCursorEnable(on);
}

bool SCR_DropToCursorServiceSettingPresenter_C::checkCurrentValueValid() {
  return !m_contentOn || static_cast<int>(m_interface) != VS::kBluetooth || m_bluetoothAvailable;
}

std::vector<SCR_HostServiceSettingBase_C::Row> SCR_DropToCursorServiceSettingPresenter_C::rows(
    const Snapshot& snapshot) const {
  return {{0, tr("Interface"),
           GUI_ScreenUtility_C::getDeviceInterfaceNameServices(snapshot.getDropToCursorInterfaceType()), 205}};
}

void SCR_DropToCursorServiceSettingPresenter_C::commitConfirmed() { commitAndLeave(); }

void SCR_DropToCursorServiceSettingPresenter_C::leaveAfterSave() {
  Screens()->showScreen(VS::kGeneralSettingsPage, true);
}

// ================================================================ page 204, Vosh

SCR_VoshServiceSettingPresenter_C::SCR_VoshServiceSettingPresenter_C(int page)
    : SCR_HostServiceSettingBase_C(page, static_cast<VS::Item>(VS::kVosh), "vosh_header_dark") {
  // Vosh always works on the network.
  m_interface = static_cast<VS::Interface>(VS::kNetwork);
}

QString SCR_VoshServiceSettingPresenter_C::title() const { return tr("Vosh service"); }

void SCR_VoshServiceSettingPresenter_C::readState(const Snapshot& snapshot) {
  m_contentOn = snapshot.getVoshEnable();
  m_port = snapshot.getVoshPort();
  if (m_settingAccess != nullptr) m_portAvailable = m_settingAccess->servicePortIsAvailable(m_item, m_port);
  readNetwork();
  if (!m_networkAvailable) m_contentOn = false;
}

void SCR_VoshServiceSettingPresenter_C::writeSwitch(Snapshot& snapshot, bool on) { snapshot.setVoshEnable(on); }

bool SCR_VoshServiceSettingPresenter_C::checkCurrentValueValid() {
  return !m_contentOn || (m_portAvailable && m_networkAvailable);
}

std::vector<SCR_HostServiceSettingBase_C::Row> SCR_VoshServiceSettingPresenter_C::rows(const Snapshot& snapshot) const {
  using U = GUI_ScreenUtility_C;
  return {
      {0, tr("Interface"), U::getDeviceInterfaceNameServices(static_cast<VS::Interface>(VS::kNetwork)), 0, State_AN},
      {1, tr("Command set"), U::getCommandSetStr(snapshot.getVoshCommandSetType()), 206},
      {2, tr("Port"), Decimal(snapshot.getVoshPort()), 213},
  };
}

void SCR_VoshServiceSettingPresenter_C::commitConfirmed() { commitAndLeave(); }

void SCR_VoshServiceSettingPresenter_C::leaveAfterSave() { Screens()->showScreen(VS::kGeneralSettingsPage, true); }

}  // namespace HMI
