/*
 * Shows the Ethernet settings with their on/off switch and the choice between DHCP and manual, and
 * edits them in a snapshot instead of the store. Handlers check the user's right, keep the new
 * value in a member and call valueChanged(); saveInSnapshot copies the member into the snapshot.
 * Confirming page 243 reads the stored record before the base class commits, and leaveAfterSave
 * hands that record to page 250, which applies the new settings. The row numbers used to build the
 * list must match those in the click and update methods.
 */
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetPresenters.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetBusyPresenters.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/interfaces/SCR_EthernetPresenters.cpp";
using namespace BalanceBusiness;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kHostNamePage = 245;
constexpr int kNetworkConfigPage = 244;
constexpr int kApplyPage = 250;
constexpr uint16_t kServicesItem = 50110;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_SnapshotManager_C* Manager() { return SCR_SnapshotManager_C::Instance(); }

// The click, switch and confirm handlers ask this before they change a value and return on false.
// The log line names the handler that was refused.
bool MayChange(const char* function) {
  if (GUI_UserManagement_C::Instance()->canGeneralSettings()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s refused without the general settings right", function);
  return false;
}

// Uses the tr of page 243's presenter, because a free function has no translation context of its
// own.
QString Shown(const std::string& value) {
  return value.empty() ? SCR_EthernetTopLevelPresenter_C::tr("Not assigned") : QString::fromStdString(value);
}

// The address items 3 to 6: selectable only for a manual configuration.
GUI_QMLDefinitions_C::QML_ControlState_E AddressState(bool dhcp) {
  return dhcp ? GUI_QMLDefinitions_C::State_AN : GUI_QMLDefinitions_C::State_AE;
}

// The network services off in the stored services settings: the host-command and
// Trovanelle services when on the network, the file server on any. Written back only
// when one of them was on; the other entries stay byte for byte.
void SwitchOffNetworkServices() {
  // Works directly on the stored record and not on the snapshot, so the change takes effect at
  // once and discarding the page's edits does not bring the services back.
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (settings == nullptr) return;
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  if (settings->GetUserSettingData(kServicesItem, *record) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the services settings could not be read",
                      "InterfaceInUserConfirm");
    return;
  }
  CFG_VoshServices_All_ST services;
  std::memcpy(&services, record->bytes, sizeof services);
  bool changed = false;
  // A service that is on but uses another interface stays on, since it does not depend on
  // Ethernet.
  if (services.kvelOn != 0 && services.kvelInterface == CFG_INTERFACE_NETWORK) {
    services.kvelOn = 0;
    changed = true;
  }
  if (services.fileShareOn != 0) {
    services.fileShareOn = 0;
    changed = true;
  }
  if (services.trovanelleOn != 0 && services.trovanelleInterface == CFG_INTERFACE_NETWORK) {
    services.trovanelleOn = 0;
    changed = true;
  }
  // With the file server off and the other two services on other interfaces, for example, nothing
  // is written.
  if (!changed) return;
  std::memcpy(record->bytes, &services, sizeof services);
  // A failed write is only logged: the caller gets no result and goes on to switch Ethernet off.
  if (settings->SetUserSettingData(kServicesItem, record.get()) == 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the network services were not switched off",
                      "InterfaceInUserConfirm");
}

}  // namespace

namespace Ethernet {

// Gives null both for no snapshot and for one of another type, each with its own log line naming
// the caller. Callers must test the result; the pointer is borrowed and stays the snapshot's own
// object.
SCR_InterfaceSettingSnapshot_C* Snapshot(SCR_BasicSnapshot_C* current, const char* function) {
  if (current == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* snapshot = dynamic_cast<SCR_InterfaceSettingSnapshot_C*>(current);
  if (snapshot == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return snapshot;
}

// Used by the busy pages too. Both icons are set each time, because the shared data handler would
// otherwise keep those of the page before.
void ShowTitleBar(const char* icon) {
  auto* data = Data();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(icon)));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

}  // namespace Ethernet

// ---------------------------------------------------------------- page 243

SCR_EthernetTopLevelPresenter_C::SCR_EthernetTopLevelPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_Interface, false) {}

void SCR_EthernetTopLevelPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s", "initializeData");
}

void SCR_EthernetTopLevelPresenter_C::setContentTitle() {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "setContentTitle");
  if (s == nullptr) return;
  // Loads the switch from the snapshot. createGenericContentItems reads m_contentOn and not the
  // snapshot, so the title has to be set before the rows are built.
  m_contentOn = s->getEthernetSwitchOn();
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleMainText(tr("Ethernet"));
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_contentOn);
}

void SCR_EthernetTopLevelPresenter_C::setTitleBar() { Ethernet::ShowTitleBar("ethernet_header_dark"); }

void SCR_EthernetTopLevelPresenter_C::setActionBar() {
  // Besides checking the type, this rules out a null m_pCurrentSnapshot, which is used directly
  // below.
  if (Ethernet::Snapshot(m_pCurrentSnapshot, "setActionBar") == nullptr) return;
  auto* data = Data();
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

// Rows 0 to 6 are addressed by number in contentItemClicked and updateContentListItems, so a row
// that is moved or added here must be changed there as well.
void SCR_EthernetTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "createGenericContentItems");
  if (s == nullptr) return;
  const bool on = m_contentOn;
  const bool dhcp = s->isEthernetDHCP();
  std::string host, mac, address, mask, dns, gateway;
  s->getEthernetHostName(host);
  s->getMacAddress(mac);
  s->getEthernetIPAddress(address);
  s->getEthernetSubnetMask(mask);
  s->getEthernetDNSServer(dns);
  s->getEthernetGateway(gateway);
  // With the switch off each row gets this state, whatever the configuration is. With it on, the
  // address rows depend on DHCP as well.
  const QML_ControlState_E off = State_IN;
  createLabelValueNewItem(container, 0, tr("Host name"), QString::fromStdString(host), on ? State_AE : off);
  createLabelValueNewItem(container, 1, tr("MAC address"), QString::fromStdString(mac), on ? State_AN : off);
  createLabelValueNewItem(container, 2, tr("Network configuration"), dhcp ? tr("DHCP") : tr("Manual"),
                          on ? State_AE : off);
  createLabelValueNewItem(container, 3, tr("IP address"), Shown(address), on ? AddressState(dhcp) : off);
  createLabelValueNewItem(container, 4, tr("Subnet mask"), Shown(mask), on ? AddressState(dhcp) : off);
  // The snapshot gives the fixed English word "Inactive" for a DNS server that is off. It is
  // compared untranslated and only then translated; an empty text becomes "Not assigned" and an
  // address is shown as it is.
  const QString dnsShown = dns == "Inactive" ? tr("Inactive") : Shown(dns);
  createLabelValueNewItem(container, 5, tr("DNS server"), dnsShown, on ? AddressState(dhcp) : off);
  createLabelValueNewItem(container, 6, tr("Standard gateway"), Shown(gateway), on ? AddressState(dhcp) : off);
}

void SCR_EthernetTopLevelPresenter_C::contentItemClicked(int tab, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    itemIndex);
  auto* screens = GUI_ScreenManager_C::Instance();
  switch (itemIndex) {
    case 0:
      screens->showScreen(kHostNamePage, true);
      return;
    case 2:
      screens->showScreen(kNetworkConfigPage, false);
      return;
    case 3:
    case 4:
    case 5:
    case 6:
      // Items 3 to 6 open pages 246, 247, 248 and 249.
      screens->showScreen(243 + itemIndex, false);
      return;
    // Row 1, the MAC address, ends here: it is only displayed and has no page to open.
    default:
      return;
  }
}

QStringList SCR_EthernetTopLevelPresenter_C::NetworkUsers() {
  auto* devices = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
  // An empty list means no users to contentTitleOnOffSwitch, so without the device interface
  // Ethernet is switched off without a question.
  if (devices == nullptr) return {};
  std::vector<CFG_DeviceType_E> kinds;
  std::vector<CFG_ServiceType_E> services;
  devices->getDevicesServiceList(CFG_INTERFACE_NETWORK, kinds, services);
  return InterfaceUsers(kinds, services);
}

// Names the devices first and then the services, in the order given. Nothing is merged, so two
// printers give "Printer" twice, and a kind without a case is left out of the list.
QStringList SCR_EthernetTopLevelPresenter_C::InterfaceUsers(const std::vector<CFG_DeviceType_E>& kinds,
                                                            const std::vector<CFG_ServiceType_E>& services) {
  QStringList names;
  for (const auto kind : kinds) {
    switch (kind) {
      case CFG_DEVICE_PRINTER:
        names << tr("Printer");
        break;
      case CFG_DEVICE_USB_STORAGE:
        names << tr("USB");
        break;
      case CFG_DEVICE_BARCODE_READER:
        names << tr("Barcode Reader");
        break;
      case CFG_DEVICE_FOOT_SWITCH:
        names << tr("Foot Switch");
        break;
      default:
        break;
    }
  }
  for (const auto service : services) {
    switch (service) {
      case CFG_SERVICE_DROP_TO_CURSOR:
        names << tr("Drop to cursor");
        break;
      case CFG_SERVICE_KVEL:
        names << tr("QZ-KVEL service");
        break;
      case CFG_SERVICE_FILE_SHARE:
        names << tr("File server");
        break;
      case CFG_SERVICE_TROVANELLE:
        names << tr("Trovanelle Balance");
        break;
      case CFG_SERVICE_VOSH:
        names << tr("Vosh");
        break;
      default:
        break;
    }
  }
  return names;
}

void SCR_EthernetTopLevelPresenter_C::setSwitch(bool on) {
  // Set before the calls below because saveInSnapshot and updateContentListItems both read it; set
  // later, they would work with the old position.
  m_contentOn = on;
  Data()->SetContentOnoffChanged(on);
  valueChanged();
  updateContentListItems();
}

void SCR_EthernetTopLevelPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (!MayChange("contentTitleOnOffSwitch")) {
    // The value of m_contentOn has not changed yet, so sending it again puts the switch on the
    // screen back to its old position.
    Data()->SetContentOnoffChanged(m_contentOn);
    return;
  }
  // Only switching off looks for users of the network; switching on goes straight to setSwitch.
  if (!isOn) {
    const QStringList users = NetworkUsers();
    if (!users.isEmpty()) {
      // The switch stays on until the message is confirmed.
      Data()->SetContentOnoffChanged(m_contentOn);
      SCR_MessagePresenter_C::Instance()->showInterfaceInUseMessageScreen(tr("Ethernet"), users);
      return;
    }
  }
  setSwitch(isOn);
}

// Carries on where contentTitleOnOffSwitch stopped to ask, and checks the right again as an entry
// of its own. The services are switched off here, while the network devices wait until page 250
// has switched the adapter off. It then confirms the page at once, so the user does not have to
// save separately.
void SCR_EthernetTopLevelPresenter_C::InterfaceInUserConfirm() {
  if (!MayChange("InterfaceInUserConfirm")) return;
  SwitchOffNetworkServices();
  setSwitch(false);
  ConfirmButtonHandler();
}

void SCR_EthernetTopLevelPresenter_C::saveInSnapshot() {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (s == nullptr) return;
  // Only the switch is written; the values in the rows are edited on the pages they open.
  s->setEthernetSwitchOn(m_contentOn);
}

void SCR_EthernetTopLevelPresenter_C::updateContentListItems() {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "updateContentListItems");
  if (s == nullptr) return;
  const bool dhcp = s->isEthernetDHCP();
  if (!m_contentOn) {
    // All rows are set first and row 1 is then set again, so the order of the two calls matters:
    // with DHCP the MAC address keeps State_AN.
    updateAllListItemStatus(State_IN);
    updateOneListItemStatus(1, dhcp ? State_AN : State_IN);
    return;
  }
  // This is the switch in the snapshot, while m_contentOn is the one on the screen. If the screen
  // is on and the snapshot still off, rows 0 and 2 can be opened but rows 1 and 3 to 6 stay at
  // State_IN. Once both are on, rows 3 to 6 follow the configuration: State_AN for DHCP, State_AE
  // for manual.
  const bool stored = s->getEthernetSwitchOn();
  updateOneListItemStatus(0, State_AE);
  updateOneListItemStatus(1, stored ? State_AN : State_IN);
  updateOneListItemStatus(2, State_AE);
  for (int item = 3; item <= 6; ++item) updateOneListItemStatus(item, stored ? AddressState(dhcp) : State_IN);
}

void SCR_EthernetTopLevelPresenter_C::ConfirmButtonHandler() {
  // Confirming an unchanged page needs no right and reads nothing, but still runs the base class
  // handler.
  const bool modified = m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
  if (modified && !MayChange("ConfirmButtonHandler")) return;
  // Cleared first so that a record from an earlier confirm cannot be handed over as the state
  // before this one.
  m_storedBefore.reset();
  CFG_InterfaceSettings_All_ST stored{};
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  // Must come before the base class call: after the commit the store would already give the new
  // settings. If the read fails the member stays empty, the commit goes on, and page 250 cannot
  // turn a refused apply back.
  if (modified && settings != nullptr && Ethernet::ReadStored(*settings, stored)) m_storedBefore = stored;
  SCR_SettingBasePresenter_C::ConfirmButtonHandler();
}

void SCR_EthernetTopLevelPresenter_C::BackButtonHandler() {
  Manager()->discardCurrentParameterData();
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_EthernetTopLevelPresenter_C::leaveAfterSave() {
  // Handed over before the page is shown, because page 250 takes the record in its initializeData.
  // With nothing read, the slot is left as it is.
  if (m_storedBefore) Ethernet::KeepStoredBeforeApply(*m_storedBefore);
  GUI_ScreenManager_C::Instance()->showScreen(kApplyPage, true);
}

// ---------------------------------------------------------------- page 244

SCR_EthernetNetworkConfigPresenter_C::SCR_EthernetNetworkConfigPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 2, SettingsType_E_Interface, true) {
  // Matches the row numbers below, 0 for DHCP and 1 for manual; createGenericContentItems replaces
  // it with the snapshot's value.
  m_selected = 1;
  setLowestLevel(true);
}

void SCR_EthernetNetworkConfigPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(tr("Network configuration"));
}

void SCR_EthernetNetworkConfigPresenter_C::setTitleBar() { Ethernet::ShowTitleBar("ethernet_header_dark"); }

void SCR_EthernetNetworkConfigPresenter_C::setActionBar() {
  if (Ethernet::Snapshot(m_pCurrentSnapshot, "setActionBar") == nullptr) return;
  auto* data = Data();
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueConfirm);
  }
  data->set_saveButtonActive(true);
}

void SCR_EthernetNetworkConfigPresenter_C::createGenericContentItems(QObject* container) {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "createGenericContentItems");
  if (s == nullptr) return;
  m_dhcp = s->isEthernetDHCP();
  // Kept beside m_dhcp so that a click can be compared with the row already chosen.
  m_selected = m_dhcp ? 0 : 1;
  createValueRightRadioNewItem(container, 0, QStringLiteral("DHCP"), m_dhcp, State_AE);
  createValueRightRadioNewItem(container, 1, tr("Manual"), !m_dhcp, State_AE);
}

void SCR_EthernetNetworkConfigPresenter_C::contentItemClicked(int tab, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    itemIndex);
  if (Ethernet::Snapshot(m_pCurrentSnapshot, "contentItemClicked") == nullptr) return;
  // Any other index must stop here, because the assignment below would take it for manual: index 2
  // is not 0, so m_dhcp would become false.
  if (itemIndex != 0 && itemIndex != 1) return;
  if (!MayChange("contentItemClicked")) return;
  m_dhcp = itemIndex == 0;
  // A click on the row already chosen leaves the page unmodified; valueChanged() is called only
  // for a real change.
  if (itemIndex == m_selected) return;
  m_selected = itemIndex;
  valueChanged();
}

void SCR_EthernetNetworkConfigPresenter_C::saveInSnapshot() {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (s == nullptr) return;
  // Changes only this level's copy. The adapter learns of it after page 243 is confirmed and page
  // 250 sends the stored settings.
  s->setEthernetDHCP(m_dhcp);
}

}  // namespace HMI
