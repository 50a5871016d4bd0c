/*
 * Runs name-entry pages on the shared special keyboard. A key goes through m_validator, the
 * accepted text becomes m_name, and valueChanged writes it to the interface snapshot before the
 * action bar and save button are refreshed. The base class holds this flow, while the two derived
 * pages supply the title, the snapshot field and, for the host name, an extra form check. On the
 * first showing the stored name must be read before setupScreen creates the validator, which is
 * seeded with it. From then on the validator owns the text and m_name mirrors it.
 */
#include "screens/settingscreens/generalsettings/interfaces/SCR_InterfaceNamePresenters.h"

#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetPresenters.h"
#include "screens/settingscreens/keyboard/SCR_HostNameCheck.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/interfaces/SCR_InterfaceNamePresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint8_t kMinLength = 1;
// Counts stored UTF-8 bytes, not letters: twelve letters of two bytes each, such as ä, already
// fill the field.
constexpr uint8_t kMaxBytes = 24;
constexpr int kFullTextPage = 454;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_SnapshotManager_C* Manager() { return SCR_SnapshotManager_C::Instance(); }

// The key handlers ask this before they touch the validator, so a refusal leaves the name and the
// snapshot as they were. The refusal goes to the log only.
bool MayWrite(const char* what) {
  if (GUI_UserManagement_C::Instance()->canGeneralSettings()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "refused without the right: %s", what);
  return false;
}

}  // namespace

SCR_InterfaceNameBase_C::SCR_InterfaceNameBase_C(int page)
    : SCR_SettingBasePresenter_C(page, 2, SettingsType_E_Interface, true) {
  // showSaveMenu reads this flag: above level 1 it selects the blue confirm instead of the green
  // OK.
  setLowestLevel(true);
}

SCR_InterfaceNameBase_C::~SCR_InterfaceNameBase_C() = default;

QString SCR_InterfaceNameBase_C::LengthHint() { return tr("1…24 characters"); }

void SCR_InterfaceNameBase_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "initializeData");
  if (s == nullptr) return;
  std::string stored;
  read(*s, stored);
  // Once the validator exists the stored name is read but not taken over, so it can't replace text
  // typed earlier. The length is passed along, so the conversion doesn't look for a terminator.
  if (!m_validator) m_name = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
}

void SCR_InterfaceNameBase_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  auto* keys = Keys();
  setBar(QML_ActionBarTop_E_BackButton, QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueConfirm);
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_specialKeyboardType(0);
  keys->set_alphaKeyBoardTabNumber(0);
  // Kept over the full-text view and back, as is what was typed.
  if (!m_validator) m_validator = std::make_unique<SCR_SpecialAlphaKeyboard_C>(kMinLength, kMaxBytes, m_name);
  // Reading back from the validator makes a kept validator's text win over whatever m_name held.
  m_name = m_validator->getCurrentValue();
  keys->set_alphaKeyboardInputHeadValue(m_name);
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardValueChanaged(m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified());
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardInputType(0);
  keys->set_SpecialKeyboardSaveButtonActive(true);
  keys->set_SpecialKeyboardIsSymbol(false);
  keys->setupScreen();
  // A stored name that fails the form check isn't marked on entry; the mark appears only once the
  // snapshot has been modified.
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified()) showValidity();
}

void SCR_InterfaceNameBase_C::setContentTitle() {
  Keys()->set_SpecialKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_SpecialKeyboardContentTitleMainText(title());
}

void SCR_InterfaceNameBase_C::setTitleBar() {
  Keys()->set_SpecialKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(icon())));
  Keys()->set_SpecialKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

// Left empty because this page's action bar belongs to the keyboard handler and is filled by
// setBar.
void SCR_InterfaceNameBase_C::setActionBar() {}

void SCR_InterfaceNameBase_C::setBar(int top, int color, int bottom) {
  auto* keys = Keys();
  keys->set_SpecialKeyboardActionBarTopType(top);
  keys->set_SpecialKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_SpecialKeyboardActionBarBottomColor(color);
  keys->set_SpecialKeyboardActionBarBottomType(bottom);
}

// Level 0 leaves the bar alone. At level 2 the lowest-level flag from the constructor applies, so
// the bar shows the X with the blue confirm.
void SCR_InterfaceNameBase_C::showSaveMenu() {
  const unsigned char level = Manager()->getCurrentSnapshotLevel();
  if (level == 0) return;
  if (level == 1) {
    setBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenConfirm);
  } else if (getLowestLevel()) {
    setBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueConfirm);
  } else {
    setBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  }
}

// The snapshot receives the name even while it is invalid or empty; the save button and
// ConfirmButtonHandler are what hold such a name back.
void SCR_InterfaceNameBase_C::valueChanged() {
  saveInSnapshot();
  showSaveMenu();
  Keys()->set_SpecialKeyboardSaveButtonActive(checkCurrentValueValid() && m_othersValueValid);
}

// Demands a non-empty name, at most 24 stored bytes and the page's own form. The Bluetooth page
// keeps the default formValid, so only the length counts there.
bool SCR_InterfaceNameBase_C::checkCurrentValueValid() {
  return !m_name.isEmpty() && SCR_AlphaKeyboard_C::StoredBytes(m_name) <= kMaxBytes && formValid(m_name);
}

// Only sets the error mark and never clears it, so setupScreen and alphaKeyHandle set the status
// to true beforehand. An empty name is left out because inputBarKeyHandle marks it itself,
// together with the length hint.
void SCR_InterfaceNameBase_C::showValidity() {
  // A name of the right length that the network would refuse: blink, no save.
  if (m_name.isEmpty() || formValid(m_name)) return;
  Keys()->set_alphaKeyBoardInputValidationStatus(false);
  Keys()->setAlphaInputBlinking(true);
}

void SCR_InterfaceNameBase_C::alphaKeyHandle(QChar key) {
  auto* keys = Keys();
  keys->set_SpecialKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_validator is null, function: %s", "alphaKeyHandle");
    return;
  }
  if (!MayWrite("alphaKeyHandle")) return;
  QString shown;
  // A rejected character leaves m_name and the snapshot unchanged; the user gets the blinking
  // input and the length hint.
  if (!m_validator->AddOneCharacter(key, shown)) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(LengthHint());
    keys->setAlphaInputBlinking(true);
    return;
  }
  m_name = shown;
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyboardInputHeadValue(m_name);
  keys->set_alphaKeyBoardInputSubValue(QString());
  valueChanged();
  // Has to follow the status reset above, which would otherwise wipe out the mark for a malformed
  // host name.
  showValidity();
}

void SCR_InterfaceNameBase_C::inputBarKeyHandle(int key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_validator is null, function: %s", "inputBarKeyHandle");
    return;
  }
  // Other input bar keys leave before the right is checked, so they cause no refusal entry in the
  // log.
  if (key != QML_InputBarKey_E_Del && key != QML_InputBarKey_E_FastDel) return;
  if (!MayWrite("inputBarKeyHandle")) return;
  auto* keys = Keys();
  keys->set_SpecialKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  if (key == QML_InputBarKey_E_Del) {
    keys->set_alphaKeyBoardInputValidationStatus(true);
    QString shown;
    m_validator->DelOneCharacter(shown);
    m_name = m_validator->getCurrentValue();
  } else {
    m_validator->DelAllCharacters();
    m_name.clear();
  }
  keys->set_alphaKeyboardInputHeadValue(m_name);
  // Deleting the last character is allowed: the hint appears, valueChanged still writes the empty
  // name and then switches the save button off.
  if (m_name.isEmpty()) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(LengthHint());
  } else {
    keys->set_alphaKeyBoardInputSubValue(QString());
  }
  valueChanged();
  showValidity();
}

void SCR_InterfaceNameBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Regular_Cancel:
      // The typed name is already in the snapshot by now, so leaving the page without discarding
      // would keep it there.
      Manager()->discardCurrentParameterData();
      GUI_ScreenManager_C::Instance()->goToPreviousScreen();
      return;
    case QML_KeyEvent_E_InputControlMore:
      // The title and the name travel through the keyboard handler, so both are set before the
      // full-text page is shown.
      Keys()->set_inputControlMoreScreenCenterTitleStr(title());
      Keys()->set_inputControlMoreString(m_name);
      GUI_ScreenManager_C::Instance()->showScreen(kFullTextPage, false);
      return;
    default:
      break;
  }
  SCR_SettingBasePresenter_C::handleKeyEvent(key);
}

void SCR_InterfaceNameBase_C::ConfirmButtonHandler() {
  // Checked again here because setupScreen enables the save button without looking at the name, so
  // an unchanged but malformed stored name can get this far.
  if (!checkCurrentValueValid()) {
    Keys()->set_SpecialKeyboardSaveButtonActive(false);
    Keys()->set_alphaKeyBoardInputValidationStatus(false);
    Keys()->setAlphaInputBlinking(true);
    return;
  }
  if (!MayWrite("ConfirmButtonHandler")) return;
  SCR_SettingBasePresenter_C::ConfirmButtonHandler();
}

void SCR_InterfaceNameBase_C::saveInSnapshot() {
  auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (s == nullptr) return;
  // toStdString encodes as UTF-8, the counterpart of fromUtf8 in initializeData; a different
  // encoding on either side would garble letters outside ASCII.
  write(*s, m_name.toStdString());
}

void SCR_EthernetHostNamePresenter_C::read(const SCR_InterfaceSettingSnapshot_C& s, std::string& n) const {
  s.getEthernetHostName(n);
}
void SCR_EthernetHostNamePresenter_C::write(SCR_InterfaceSettingSnapshot_C& s, const std::string& n) const {
  s.setEthernetHostName(n);
}
bool SCR_EthernetHostNamePresenter_C::formValid(const QString& name) const { return SCR_IsHostNameOrIPv4(name); }

void SCR_BluetoothNamePresenter_C::read(const SCR_InterfaceSettingSnapshot_C& s, std::string& n) const {
  s.getBluetoothName(n);
}
void SCR_BluetoothNamePresenter_C::write(SCR_InterfaceSettingSnapshot_C& s, const std::string& n) const {
  s.setBluetoothName(n);
}

QString SCR_EthernetHostNamePresenter_C::title() const { return tr("Host name"); }

QString SCR_BluetoothNamePresenter_C::title() const { return tr("Bluetooth identification"); }

}  // namespace HMI
