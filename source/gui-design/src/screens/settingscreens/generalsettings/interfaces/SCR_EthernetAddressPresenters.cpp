/*
 * Edits one dotted IPv4 address per page through a shared base class, with small subclasses naming
 * the snapshot field and the title. The base splits the stored address into m_parts in
 * initializeData, loads them into m_editor in setupScreen, and writes the editor's address back in
 * saveInSnapshot. Keys pass a rights check before they reach the editor, and only a real change is
 * reported through valueChanged. The DNS page differs: it reads its switch first, loads the
 * address in setupScreen, and saves both together.
 */
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetAddressPresenters.h"

#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetPresenters.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/interfaces/SCR_EthernetAddressPresenters.cpp";
using K = SCR_KeyboardDataHandler_C;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

K* Keys() { return K::Instance(); }

// Logs and refuses; the key handlers then return before the editor is touched, so the shown
// segments stay as they are.
bool MayWrite(const char* what) {
  if (GUI_UserManagement_C::Instance()->canGeneralSettings()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "refused without the right: %s", what);
  return false;
}

// Joins the parts again with dots, so the log shows the stored text: "192.168.1" is logged with
// size 3.
void LogShortList(const char* function, const QStringList& parts) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "List is empty, fun: %s, size: %d, str: %s", function,
                    static_cast<int>(parts.size()), parts.join(u'.').toUtf8().constData());
}

}  // namespace

SCR_EthernetAddressBase_C::SCR_EthernetAddressBase_C(int page)
    : SCR_IPKeyboardBase_C(page, 2, SettingsType_E_Interface) {
  setLowestLevel(true);
  // The cursor is static in the editor class and so shared by the address pages, not held in
  // m_editor. Index 3 is the last of the four segments.
  SCR_IPSegmentEditor_C::setCursor(3);
}

bool SCR_EthernetAddressBase_C::readAddress(const char* function, QStringList& parts) {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, function);
  if (s == nullptr) return false;
  std::string stored;
  read(*s, stored);
  m_address = QString::fromStdString(stored);
  QString address = m_address;
  if (address.isEmpty()) {
    // emptyLog() serves as the format string, so each override must contain exactly one %s for the
    // function name.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, emptyLog(), function);
    address = QStringLiteral("0.0.0.0");
  }
  parts = address.split(u'.', Qt::KeepEmptyParts);
  return true;
}

void SCR_EthernetAddressBase_C::initializeData() {
  SCR_IPKeyboardBase_C::initializeData();
  // Cleared before the read, so a missing snapshot or a short address leaves empty segments and
  // not those of an earlier load.
  m_parts.clear();
  QStringList parts;
  if (!readAddress("initializeData", parts)) return;
  if (parts.size() < 4) {
    LogShortList("initializeData", parts);
    return;
  }
  // Surplus parts are dropped: "1.2.3.4.5" loads as 1, 2, 3 and 4.
  m_parts = parts.mid(0, 4);
}

// Shows the m_parts that initializeData filled, so that method has to run first.
void SCR_EthernetAddressBase_C::setupScreen() {
  // The segments first: the action bar's save button follows them.
  SCR_IPSegmentEditor_C::setCursor(SCR_IPSegmentEditor_C::cursor());
  // A short stored address leaves the segments empty: the user types a new one.
  m_editor.load(m_parts, false);
  m_editor.publish();
  SCR_IPKeyboardBase_C::setupScreen();
}

void SCR_EthernetAddressBase_C::setContentTitle() {
  Keys()->set_IPKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_IPKeyboardContentTitleMainText(title());
}

void SCR_EthernetAddressBase_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_IPKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("ethernet_header_dark")));
  keys->set_IPKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
  keys->set_numberKeyBoardTabActive(true);
}

// The checks come before the editor is touched: without a checker or without the right, the key
// has no effect.
void SCR_EthernetAddressBase_C::numberKeyHandle(QChar key) {
  if (!m_editor.hasChecker()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_IPAdrKeyboard is null, function: %s", "numberKeyHandle");
    return;
  }
  if (!MayWrite("numberKeyHandle")) return;
  const auto result = m_editor.numberKey(key);
  // Runs whether or not the key changed anything, because handling a key can reset the title.
  // valueChanged follows only for a change, so a rejected key doesn't mark the page as edited.
  afterKey();
  if (result == SCR_IPSegmentEditor_C::Result::Changed) valueChanged();
}

// Follows the same order as numberKeyHandle, for the keys of the input bar.
void SCR_EthernetAddressBase_C::inputBarKeyHandle(int key) {
  if (!m_editor.hasChecker()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_IPAdrKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  if (!MayWrite("inputBarKeyHandle")) return;
  const auto result = m_editor.inputBarKey(key);
  afterKey();
  if (result == SCR_IPSegmentEditor_C::Result::Changed) valueChanged();
}

// m_address is refreshed from the editor, so addressText() and the snapshot agree after a save.
// The virtual write picks the field.
void SCR_EthernetAddressBase_C::saveInSnapshot() {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (s == nullptr) return;
  m_address = m_editor.address();
  write(*s, m_address.toStdString());
}

// Each read and write pair ties the base class to one snapshot field. Both halves must name the
// same field, or a page would show one address and overwrite another.
void SCR_EthernetIPAdrPresenter_C::read(const SCR_InterfaceSettingSnapshot_C& s, std::string& a) const {
  s.getEthernetIPAddress(a);
}
void SCR_EthernetIPAdrPresenter_C::write(SCR_InterfaceSettingSnapshot_C& s, const std::string& a) const {
  s.setEthernetIPAddress(a);
}
void SCR_EthernetSubnetmaskPresenter_C::read(const SCR_InterfaceSettingSnapshot_C& s, std::string& a) const {
  s.getEthernetSubnetMask(a);
}
void SCR_EthernetSubnetmaskPresenter_C::write(SCR_InterfaceSettingSnapshot_C& s, const std::string& a) const {
  s.setEthernetSubnetMask(a);
}
void SCR_EthernetStandardGatewayPresenter_C::read(const SCR_InterfaceSettingSnapshot_C& s, std::string& a) const {
  s.getEthernetGateway(a);
}
void SCR_EthernetStandardGatewayPresenter_C::write(SCR_InterfaceSettingSnapshot_C& s, const std::string& a) const {
  s.setEthernetGateway(a);
}
void SCR_EthernetDNSServerPresenter_C::read(const SCR_InterfaceSettingSnapshot_C& s, std::string& a) const {
  s.getEthernetDNSServer(a);
}
void SCR_EthernetDNSServerPresenter_C::write(SCR_InterfaceSettingSnapshot_C& s, const std::string& a) const {
  s.setEthernetDNSServer(a);
}

// ---------------------------------------------------------------- page 248

void SCR_EthernetDNSServerPresenter_C::initializeData() {
  // The address is loaded with the keyboard, after the switch.
  SCR_IPKeyboardBase_C::initializeData();
}

// Loads m_dns from the snapshot, which decides whether the keys work and whether an incomplete
// address may be saved. The later steps of setupScreen use this value.
void SCR_EthernetDNSServerPresenter_C::setContentTitle() {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "setContentTitle");
  if (s == nullptr) return;
  m_dns = s->getEthernetDnsSwitchOn();
  auto* keys = Keys();
  keys->set_IPKeyboardContentTitleType(QML_ContentTitleType_E_WithOneControl);
  keys->set_IPKeyboardContentTitleMainText(title());
  // The title text goes through the keyboard handler, but the switch in it goes through the
  // regular screen's handler, so both have to be set.
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_dns);
  showKeys();
}

void SCR_EthernetDNSServerPresenter_C::showKeys() const {
  Keys()->set_numberKeyBoardIsActive(m_dns);
  Keys()->set_numberKeyBoardIsNumberActive(m_dns);
}

// Unlike the base version, the keyboard is set up before the address is loaded. A stored
// "Inactive" splits into one part and puts the cursor on the first segment; "10.0" has two parts,
// is logged and leaves the cursor where it was. Both leave the segments empty.
void SCR_EthernetDNSServerPresenter_C::setupScreen() {
  SCR_IPKeyboardBase_C::setupScreen();
  SCR_IPSegmentEditor_C::setCursor(SCR_IPSegmentEditor_C::cursor());
  m_parts.clear();
  QStringList parts;
  if (readAddress("setupScreen", parts)) {
    if (parts.size() < 2) {
      // "Inactive" or nothing stored: four empty segments, typed from the first.
      SCR_IPSegmentEditor_C::setCursor(0);
    } else if (parts.size() < 4) {
      LogShortList("setupScreen", parts);
    } else {
      m_parts = parts.mid(0, 4);
    }
  }
  m_editor.load(m_parts, false);
  m_editor.publish();
  showKeys();
  // This status is looser than the check for saving: with the switch on, one filled segment is
  // enough here, while checkCurrentValueValid needs all four. With the switch off both are
  // satisfied.
  Keys()->set_numberKeyBoardInputValidationStatus(m_editor.anyFilled() || !m_dns);
  // Left open by the page's design: the switch and the address as loaded decide.
  updateKeyboardSaveButton();
}

void SCR_EthernetDNSServerPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (!MayWrite("contentTitleOnOffSwitch")) {
    // Sends the unchanged state back, so the control doesn't show a position the page never took.
    SCR_RegularScreenDataHandler_C::Instance()->SetContentOnoffChanged(m_dns);
    return;
  }
  // Set first, because the key state, the validation status and saveInSnapshot all read it. The
  // typed segments are left alone, so switching off and on again keeps them.
  m_dns = isOn;
  showKeys();
  Keys()->set_numberKeyBoardInputValidationStatus(m_editor.anyFilled() || !m_dns);
  SCR_RegularScreenDataHandler_C::Instance()->SetContentOnoffChanged(m_dns);
  valueChanged();
}

void SCR_EthernetDNSServerPresenter_C::afterKey() {
  // The editor puts the title back to plain; this page keeps its switch there.
  Keys()->set_IPKeyboardContentTitleType(QML_ContentTitleType_E_WithOneControl);
}

// Replaces the base version, which would store the address without the switch. The address is
// written even with the switch off.
void SCR_EthernetDNSServerPresenter_C::saveInSnapshot() {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (s == nullptr) return;
  m_address = m_editor.address();
  s->setEthernetDNSServer(m_address.toStdString());
  s->setEthernetDnsSwitchOn(m_dns);
}

// The titles are translated at each call, so setContentTitle gets the text in the language active
// at that moment.
QString SCR_EthernetIPAdrPresenter_C::title() const { return tr("IP address"); }

QString SCR_EthernetSubnetmaskPresenter_C::title() const { return tr("Subnet mask"); }

QString SCR_EthernetStandardGatewayPresenter_C::title() const { return tr("Standard gateway"); }

QString SCR_EthernetDNSServerPresenter_C::title() const { return tr("DNS server"); }

}  // namespace HMI
