/*
 * Edits the IP address and the port of one device entry through the shared keyboard data handler.
 * Setup loads the entry from the device snapshot into an editor or validator, key handlers change
 * that copy and call valueChanged on success, and saveInSnapshot writes it back under the index
 * remembered at setup. The two address pages share a base and differ in cursor placement, action
 * bar and what Confirm does. The port page keeps a text and a number side by side, and the number
 * can lag behind a text that is no port.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceAddressPresenters.h"

#include <string>

#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/SCR_DeviceAddressPresenters.cpp";
using namespace BalanceBusiness;
using K = SCR_KeyboardDataHandler_C;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// The validator, checkCurrentValueValid and the hint text share this range, so the three have to
// change together.
constexpr int kLowestPort = 1024;
constexpr int kHighestPort = 65535;
const QString kPortHint = QStringLiteral("1024...65535");

K* Keys() { return K::Instance(); }

}  // namespace

// ---------------------------------------------------------------- pages 189 and 190

SCR_DeviceIpAddressBase_C::SCR_DeviceIpAddressBase_C(int page, unsigned char level)
    : SCR_IPKeyboardBase_C(page, level, SettingsType_E_Device) {}

SCR_DeviceSettingSnapshot_C* SCR_DeviceIpAddressBase_C::snapshot(const char* function) const {
  return DeviceFlow::Snapshot(m_pCurrentSnapshot, function);
}

// Also remembers the entry index, which saveInSnapshot needs later, so it has to succeed before a
// key may change the address.
bool SCR_DeviceIpAddressBase_C::readAddress(QStringList& parts) {
  auto* s = snapshot("setupScreen");
  if (s == nullptr) return false;
  m_entryIndex = s->getCurrentIndex();
  std::string stored;
  s->getDeviceIpAddress(m_entryIndex, stored);
  QString address = QString::fromStdString(stored);
  if (address.isEmpty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "fun: %s, m_IPAdress is empty.", "setupScreen");
    address = QStringLiteral("0.0.0.0");
  }
  // Keeping empty parts keeps the positions: "10.0..5" gives "10", "0", "" and "5", so a gap stays
  // in its own segment instead of the 5 moving up.
  parts = address.split(u'.', Qt::KeepEmptyParts);
  return true;
}

void SCR_DeviceIpAddressBase_C::setContentTitle() {
  Keys()->set_IPKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_IPKeyboardContentTitleMainText(tr("IP address"));
}

void SCR_DeviceIpAddressBase_C::showTitleBar(const QString& icon) {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_IPKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(icon));
  keys->set_IPKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
  keys->set_numberKeyBoardTabActive(true);
}

// A key the editor does not take as a change ends here without valueChanged, so the snapshot and
// the action bar stay as they were.
void SCR_DeviceIpAddressBase_C::numberKeyHandle(QChar key) {
  if (!m_editor.hasChecker()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_IPAdrKeyboard is null, function: %s", "numberKeyHandle");
    return;
  }
  if (!DeviceFlow::MayWrite("numberKeyHandle")) return;
  if (m_editor.numberKey(key) == SCR_IPSegmentEditor_C::Result::Changed) valueChanged();
}

void SCR_DeviceIpAddressBase_C::inputBarKeyHandle(int key) {
  if (!m_editor.hasChecker()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_IPAdrKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  if (!DeviceFlow::MayWrite("inputBarKeyHandle")) return;
  if (m_editor.inputBarKey(key) == SCR_IPSegmentEditor_C::Result::Changed) valueChanged();
}

void SCR_DeviceIpAddressBase_C::saveInSnapshot() {
  auto* s = snapshot("saveInSnapshot");
  if (s == nullptr) return;
  // Uses the index read at setup, not the snapshot's current one, so the address goes back to the
  // entry it was loaded from even if the selection has moved.
  s->setDeviceIpAddress(m_entryIndex, m_editor.address().toStdString());
}

SCR_DeviceIpAddressPresenter_C::SCR_DeviceIpAddressPresenter_C(int page) : SCR_DeviceIpAddressBase_C(page, 2) {
  setLowestLevel(true);
  // The cursor is set through the class, not through m_editor, so it is shared by the address
  // pages; each constructor puts it where its page starts, here on the last of segments 0 to 3.
  SCR_IPSegmentEditor_C::setCursor(3);
}

void SCR_DeviceIpAddressPresenter_C::setupScreen() {
  QStringList parts;
  if (!readAddress(parts)) return;
  // An address with fewer than four parts leaves the page without an editor load. With more than
  // four, mid(0, 4) below keeps the first four and drops the rest.
  if (parts.size() < 4) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "List is empty, fun: %s, size: %d, str: %s", "setupScreen",
                      static_cast<int>(parts.size()), parts.join(u'.').toUtf8().constData());
    return;
  }
  SCR_IPSegmentEditor_C::setCursor(SCR_IPSegmentEditor_C::cursor());
  m_editor.load(parts.mid(0, 4), false);
  m_editor.publish();
  SCR_DeviceIpAddressBase_C::setupScreen();
}

void SCR_DeviceIpAddressPresenter_C::setTitleBar() {
  auto* s = snapshot("setTitleBar");
  if (s == nullptr) return;
  showTitleBar(GUI_ScreenUtility_C::getTitleIcon(s->getDevicesType(s->getCurrentIndex())));
}

void SCR_DeviceIpAddressPresenter_C::setActionBar() {
  auto* keys = Keys();
  keys->set_IPKeyboardActionBarTopType(QML_ActionBarTop_E_BackButton);
  keys->set_IPKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_IPKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_BlueButton);
  keys->set_IPKeyboardActionBarBottomType(QML_ActionBarBottom_E_BlueConfirm);
  // Left open by the page's design: the address as loaded decides.
  keys->set_IPKeyboardSaveButtonActive(checkCurrentValueValid());
}

void SCR_DeviceIpAddressPresenter_C::showSaveMenu() {
  auto* keys = Keys();
  keys->set_IPKeyboardActionBarTopType(QML_ActionBarTop_E_BlueXButton);
  keys->set_IPKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_IPKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_BlueButton);
  keys->set_IPKeyboardActionBarBottomType(QML_ActionBarBottom_E_BlueConfirm);
  // Switched on without a check; an incomplete address is caught later, when checkAllValuesValid
  // returns 1.
  keys->set_IPKeyboardSaveButtonActive(true);
}

SCR_DeviceAddProcessIpAddressPresenter_C::SCR_DeviceAddProcessIpAddressPresenter_C(int page)
    : SCR_DeviceIpAddressBase_C(page, 1) {
  setLowestLevel(false);
  SCR_IPSegmentEditor_C::setCursor(0);
}

void SCR_DeviceAddProcessIpAddressPresenter_C::setupScreen() {
  SCR_DeviceIpAddressBase_C::setupScreen();
  QStringList parts;
  if (!readAddress(parts)) return;
  int cursor = SCR_IPSegmentEditor_C::cursor();
  // Puts the cursor just before the first gap among segments 1 to 3. The tests run from the back
  // and the last hit wins: "192.168.." starts at 3, goes to 2 because part 3 is empty and to 1
  // because part 2 is empty, and stays there since part 1 is "168". A full address keeps 3.
  if (parts.size() == 4) {
    cursor = 3;
    if (parts[3].isEmpty()) cursor = 2;
    if (parts[2].isEmpty()) cursor = 1;
    if (parts[1].isEmpty()) cursor = 0;
  } else if (parts.size() == 1 && parts[0].isEmpty()) {
    cursor = 0;
  }
  SCR_IPSegmentEditor_C::setCursor(cursor);
  m_editor.load(parts.mid(0, 4), true);
  m_editor.publish();
  // Written last, from the loaded segments, because setActionBar switches the button off without
  // looking at the address.
  Keys()->set_IPKeyboardSaveButtonActive(checkCurrentValueValid());
}

void SCR_DeviceAddProcessIpAddressPresenter_C::setTitleBar() { showTitleBar(QStringLiteral("plus_header_dark")); }

void SCR_DeviceAddProcessIpAddressPresenter_C::setActionBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  // The back icon's source and state live in the regular screen's data handler, while the bar's
  // types go to the keyboard's. Both have to be set for the one-icon centre to show it.
  data->set_ActionBarOneCenterIconSource(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("back_action_center_1")));
  data->set_ActionBarOneCenterIconState(State_AE);
  auto* keys = Keys();
  keys->set_IPKeyboardActionBarTopType(QML_ActionBarTop_E_BlueXButton);
  keys->set_IPKeyboardActionBarCenterType(QML_ActionBarCenter_E_OneIconCenter);
  keys->set_IPKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  keys->set_IPKeyboardActionBarBottomType(QML_ActionBarBottom_E_GreenNext);
  keys->set_IPKeyboardSaveButtonActive(false);
}

// Leaves the centre of the bar alone, so the back icon set up by setActionBar stays usable after
// the first change.
void SCR_DeviceAddProcessIpAddressPresenter_C::showSaveMenu() {
  auto* keys = Keys();
  keys->set_IPKeyboardActionBarTopType(QML_ActionBarTop_E_BlueXButton);
  keys->set_IPKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  keys->set_IPKeyboardActionBarBottomType(QML_ActionBarBottom_E_GreenNext);
  keys->set_IPKeyboardSaveButtonActive(true);
}

void SCR_DeviceAddProcessIpAddressPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    // Leaving the flow is confirmed first; 172 is the device list's page.
    case QML_KeyEvent_E_Regular_Cancel:
      SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(172, true);
      return;
    case QML_KeyEvent_E_Regular_Confirm:
      // The key may come while the button shows off: the overview needs a whole address.
      if (!checkCurrentValueValid()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Next refused, address incomplete: %s",
                          m_editor.address().toUtf8().constData());
        // showSaveMenu may have switched the button on for an address that still has a gap, so the
        // refusal switches it off again.
        Keys()->set_IPKeyboardSaveButtonActive(false);
        return;
      }
      GUI_ScreenManager_C::Instance()->showScreen(181, true);
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      GUI_ScreenManager_C::Instance()->showScreen(180, false);
      return;
    default:
      SCR_DeviceIpAddressBase_C::handleKeyEvent(key);
      return;
  }
}

// ---------------------------------------------------------------- page 191

SCR_DevicePortPresenter_C::SCR_DevicePortPresenter_C(int page)
    : SCR_NumberKeyboardBase_C(page, 2, SettingsType_E_Device), m_text(tr("default")) {
  // Until setupScreen has read a port the page cannot count as valid: m_port is 0, below the
  // lowest port.
  setLowestLevel(true);
}

SCR_DevicePortPresenter_C::~SCR_DevicePortPresenter_C() = default;

SCR_DeviceSettingSnapshot_C* SCR_DevicePortPresenter_C::snapshot(const char* function) const {
  return DeviceFlow::Snapshot(m_pCurrentSnapshot, function);
}

void SCR_DevicePortPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  Keys()->set_NumberKeyboardActionBarBottomType(QML_ActionBarBottom_E_NoneBottom);
}

// An empty field shows the permitted range in place of a value and loses its valid mark; a filled
// one hides the range. Filled does not mean in range, which checkCurrentValueValid decides.
void SCR_DevicePortPresenter_C::showHint(bool filled) {
  Keys()->set_numberKeyBoardInputValidationStatus(filled);
  Keys()->set_numberKeyBoardInputSubValue(filled ? QString() : kPortHint);
}

void SCR_DevicePortPresenter_C::setupScreen() {
  auto* s = snapshot("setupScreen");
  if (s == nullptr) return;
  m_entryIndex = s->getCurrentIndex();
  m_port = s->getDevicePort(m_entryIndex);
  // A stored port of 0 becomes the text "0": it counts as filled, so no hint appears, but it is
  // not valid.
  m_text = QString::number(m_port);
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  showHint(!m_text.isEmpty());
  // Built on the first setup only, with the stored port as its starting text; the later key
  // handlers refuse to work without it.
  if (!m_validator)
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(QString::number(kLowestPort), QString::number(kHighestPort),
                                                         m_text, 0, NumKeyBoardRangeType_E_Asymmetric);
  SCR_NumberKeyboardBase_C::setupScreen();
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardInputType(0);
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardInputButtonValue(QString());
  keys->set_numberKeyBoardTabNumber(0);
  // setActionBar switches the save button on unconditionally, so its real state is worked out here
  // from the loaded port: 8080 leaves it on, 80 turns it off. It is written to both data handlers.
  SCR_RegularScreenDataHandler_C::Instance()->set_saveButtonActive(checkCurrentValueValid());
  keys->set_NumberKeyboardSaveButtonActive(checkCurrentValueValid());
  keys->setupScreen();
}

void SCR_DevicePortPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Port"));
}

void SCR_DevicePortPresenter_C::setTitleBar() {
  auto* s = snapshot("setTitleBar");
  if (s == nullptr) return;
  Keys()->set_NumberKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(
      GUI_ScreenUtility_C::getTitleIcon(s->getDevicesType(s->getCurrentIndex()))));
  Keys()->set_NumberKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_DevicePortPresenter_C::setActionBar() {
  auto* keys = Keys();
  keys->set_NumberKeyboardActionBarTopType(QML_ActionBarTop_E_BackButton);
  keys->set_NumberKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_NumberKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_BlueButton);
  keys->set_NumberKeyboardActionBarBottomType(QML_ActionBarBottom_E_BlueConfirm);
  keys->set_NumberKeyboardSaveButtonActive(true);
}

void SCR_DevicePortPresenter_C::showSaveMenu() {
  auto* keys = Keys();
  keys->set_NumberKeyboardActionBarTopType(QML_ActionBarTop_E_BlueXButton);
  keys->set_NumberKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_NumberKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_BlueButton);
  keys->set_NumberKeyboardActionBarBottomType(QML_ActionBarBottom_E_BlueConfirm);
  keys->set_NumberKeyboardSaveButtonActive(true);
}

// Keeps m_port in step with m_text as far as it can. An empty text or one that is no port leaves
// the previous number: after "7000" grows to "70000", m_port is still 7000. checkCurrentValueValid
// relies on that difference.
void SCR_DevicePortPresenter_C::PortStringChanged() {
  Keys()->set_numberKeyBoardInputHeadValue(m_text);
  if (m_text.isEmpty()) return;
  bool ok = false;
  const uint value = m_text.toUInt(&ok, 10);
  // The bound is tested before the cast, which would otherwise wrap 70000 to 4464, a plausible but
  // wrong port.
  if (!ok || value > static_cast<uint>(kHighestPort)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "PortStringChanged, not a port: %s", m_text.toUtf8().constData());
    return;
  }
  m_port = static_cast<unsigned short>(value);
}

void SCR_DevicePortPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", "numberKeyHandle");
    return;
  }
  if (!DeviceFlow::MayWrite("numberKeyHandle")) return;
  // QChar::isDigit also accepts digits of other scripts, so the 0x80 bound leaves just 0 to 9. The
  // validator is asked last, so a character refused by these tests never reaches its text.
  QString shown;
  // Digits only: a port has no sign and no decimals.
  if (!key.isDigit() || key.unicode() >= 0x80 || !m_validator->AddOneCharacter(key, shown)) {
    // A refused key changes neither the text nor the port; it only blinks the permitted range.
    Keys()->setNumberInputBlinking(true, kPortHint);
    return;
  }
  // The text has to be stored before PortStringChanged, which publishes and parses m_text, and
  // before valueChanged, so that saveInSnapshot writes the new value.
  m_text = shown;
  PortStringChanged();
  showHint(true);
  valueChanged();
}

void SCR_DevicePortPresenter_C::inputBarKeyHandle(int key) {
  // Other keys of the input bar are dropped first, before the missing-validator message could be
  // logged for them.
  if (key != QML_InputBarKey_E_Del && key != QML_InputBarKey_E_FastDel) return;
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  if (!DeviceFlow::MayWrite("inputBarKeyHandle")) return;
  if (key == QML_InputBarKey_E_Del) {
    QString shown;
    // Deleting may pass below the range on the way to another number: "1024" becomes "102", which
    // is kept and shown, sets m_port to 102 and is not valid. The text is then read back from the
    // validator, so both hold the same string.
    m_validator->DelOneCharacterWithoutCheck(shown);
    m_text = m_validator->getCurrentValue();
    PortStringChanged();
    showHint(!m_text.isEmpty());
    valueChanged();
    return;
  }
  m_validator->DelAllCharacters();
  m_text.clear();
  // With an empty text this only clears the shown value; m_port keeps the old port, which is why
  // validity is tested on the text first.
  PortStringChanged();
  valueChanged();
  showHint(false);
}

// Valid means that the text parses, equals m_port and lies in the range, both ends included. With
// "70000" typed after 7000, the number read is 70000 but m_port is 7000, so the result is false
// although 7000 itself would pass.
bool SCR_DevicePortPresenter_C::checkCurrentValueValid() {
  if (m_text.isEmpty()) return false;
  // The value read last: a text that is no number keeps the port it had.
  bool ok = false;
  const uint typed = m_text.toUInt(&ok, 10);
  if (!ok || typed != m_port) return false;
  return Utilities::UTL_CompGE(static_cast<double>(m_port), static_cast<double>(kLowestPort)) &&
         Utilities::UTL_CompLE(static_cast<double>(m_port), static_cast<double>(kHighestPort));
}

// Parses the text again instead of taking m_port, which may still hold an earlier port. "8080"
// stores 8080, while an empty text or "70000" stores 0, and 0 is outside the valid range, so such
// an entry is not mistaken for a usable port.
void SCR_DevicePortPresenter_C::saveInSnapshot() {
  auto* s = snapshot("saveInSnapshot");
  if (s == nullptr) return;
  bool ok = false;
  const uint value = m_text.toUInt(&ok, 10);
  s->setDevicePort(m_entryIndex,
                   ok && value <= static_cast<uint>(kHighestPort) ? static_cast<unsigned short>(value) : 0);
}

}  // namespace HMI
