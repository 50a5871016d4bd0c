/*
 * Lets the user edit the automatic logout switch and its wait time on the shared number keyboard.
 * setupScreen loads both from the snapshot into m_on, m_text and m_waitTime; key and switch
 * handlers then change these fields, refresh the keyboard data and call valueChanged, and
 * saveInSnapshot writes them back. The validator holds the digits being typed, m_text mirrors them
 * and WaitTimeStringChanged derives m_waitTime from m_text, so the three must be updated in that
 * order. The keyboard and regular screen handlers are shared singletons, so setupScreen sets every
 * option it depends on.
 */
#include "screens/settingscreens/usermanagement/SCR_UserManagementAutoLogoutPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerPresenter.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_UserManagementAutoLogoutPresenter.cpp";
using K = SCR_KeyboardDataHandler_C;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

constexpr int kDelete = 1;
constexpr int kDeleteAll = 2;
// The same limits exist as numbers for checkCurrentValueValid, as text for the validator and as
// the hint shown to the user; a change to one needs the others changed too.
constexpr int kShortest = 1;
constexpr int kLongest = 60;
const QString kLower = QStringLiteral("1");
const QString kUpper = QStringLiteral("60");
const QString kHint = QStringLiteral("1...60");

K* Keys() { return K::Instance(); }
SCR_RegularScreenDataHandler_C* Regular() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_UserManagementAutoLogoutPresenter_C::SCR_UserManagementAutoLogoutPresenter_C(int page)
    : SCR_NumberKeyboardBase_C(page, 1, SettingsType_E_UserManagement) {}

SCR_UserManagementAutoLogoutPresenter_C::~SCR_UserManagementAutoLogoutPresenter_C() = default;

// Valid clears the hint and invalid shows the allowed range, so the status and the text below the
// input stay in step.
void SCR_UserManagementAutoLogoutPresenter_C::showHint(bool valid) {
  Keys()->set_numberKeyBoardInputValidationStatus(valid);
  Keys()->set_numberKeyBoardInputSubValue(valid ? QString() : kHint);
}

// Without a matching snapshot nothing is set up, not even the base screen. A stored time of 0
// means no time entered: it becomes an empty text with the range hint, while 15 becomes "15"
// without a hint.
void SCR_UserManagementAutoLogoutPresenter_C::setupScreen() {
  auto* snapshot = currentSnapshotAs<SCR_UserManagermentSnapshot_C>("setupScreen");
  if (snapshot == nullptr) return;
  m_on = snapshot->getAutoLogoutOnOff();
  m_waitTime = snapshot->getAutoLogoutWaitTime();
  m_text = m_waitTime == 0 ? QString() : QString::number(m_waitTime);
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(m_on);
  keys->set_numberKeyBoardIsNumberActive(m_on);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardInputType(0);
  keys->set_numberKeyBoardInputValidationStatus(true);
  keys->set_numberKeyBoardInputHeadValue(m_text);
  if (m_text.isEmpty()) {
    // An empty time is an error only while the switch is on; when it is off the hint appears but
    // the status stays valid.
    if (m_on) keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(kHint);
  } else {
    keys->set_numberKeyBoardInputSubValue(QString());
  }
  // Created on the first setup with the stored time as its start text; later setups keep the same
  // validator and its digits.
  if (!m_validator)
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(kLower, kUpper, m_text, 0, NumKeyBoardRangeType_E_Asymmetric);
  setLowestLevel(true);  // refused with a warning at level 1, as for every level-1 page
  SCR_NumberKeyboardBase_C::setupScreen();
  keys->setupScreen();
}

void SCR_UserManagementAutoLogoutPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("user_settings_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_UserManagementAutoLogoutPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_WithOneControl);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Automatic logout - Wait time in minutes"));
  Regular()->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  Regular()->SetContentOnoffChanged(m_on);
}

// A modified snapshot gets the save menu, an unmodified one the blue confirm button. The save
// button also needs m_othersValueValid, so an invalid value elsewhere keeps it off although this
// page's time is fine.
void SCR_UserManagementAutoLogoutPresenter_C::setActionBar() {
  auto* keys = Keys();
  keys->set_NumberKeyboardActionBarTopType(QML_ActionBarTop_E_BackButton);
  keys->set_NumberKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    keys->set_NumberKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_BlueButton);
    keys->set_NumberKeyboardActionBarBottomType(QML_ActionBarBottom_E_BlueConfirm);
  }
  keys->set_NumberKeyboardSaveButtonActive(checkCurrentValueValid() && m_othersValueValid);
}

void SCR_UserManagementAutoLogoutPresenter_C::contentTitleOnOffSwitch(bool on) {
  if (!SCR_MayManageUsers("contentTitleOnOffSwitch")) {
    // The switch in QML has moved already: put it back.
    Regular()->SetContentOnoffChanged(m_on);
    return;
  }
  m_on = on;
  Regular()->SetContentOnoffChanged(m_on);
  Keys()->set_numberKeyBoardIsActive(on);
  Keys()->set_numberKeyBoardIsNumberActive(on);
  if (on)
    showHint(!m_text.isEmpty());
  else
    Keys()->set_numberKeyBoardInputValidationStatus(true);
  valueChanged();
}

// Empty text gives 0, which checkCurrentValueValid refuses while the switch is on. The limit of
// 255 just keeps the cast to uint8_t lossless: "75" is stored here and refused later by the 1 to
// 60 check, and "300" leaves the previous time in place.
void SCR_UserManagementAutoLogoutPresenter_C::WaitTimeStringChanged() {
  Keys()->set_numberKeyBoardInputHeadValue(m_text);
  if (m_text.isEmpty()) {
    m_waitTime = 0;
    return;
  }
  bool ok = false;
  const int value = m_text.toInt(&ok, 10);
  if (!ok || value < 0 || value > 255) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Invalid wait time value.");
    return;
  }
  m_waitTime = static_cast<uint8_t>(value);
}

// The validator decides whether the digit fits. A refused one blinks the range and leaves m_text,
// m_waitTime and the snapshot as they were.
void SCR_UserManagementAutoLogoutPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator || !SCR_MayManageUsers("numberKeyHandle")) return;
  QString shown;
  if (!m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, kHint);
    return;
  }
  m_text = shown;
  WaitTimeStringChanged();
  showHint(true);
  valueChanged();
}

void SCR_UserManagementAutoLogoutPresenter_C::inputBarKeyHandle(int key) {
  if (key != kDelete && key != kDeleteAll) return;
  if (!m_validator || !SCR_MayManageUsers("inputBarKeyHandle")) return;
  if (key == kDelete) {
    QString shown;
    m_validator->DelOneCharacterWithoutCheck(shown);
    // The text is taken from the validator itself, so that m_text equals what the next key will be
    // added to. Deleting from "15" leaves "1"; deleting from "1" leaves an empty text, and the
    // hint returns.
    m_text = m_validator->getCurrentValue();
    WaitTimeStringChanged();
    showHint(!m_text.isEmpty());
    valueChanged();
    return;
  }
  m_validator->DelAllCharacters();
  m_text.clear();
  WaitTimeStringChanged();
  valueChanged();
  showHint(false);
}

// Writes the pair without judging it, so a half-finished entry, such as switch on with time 0, can
// be in the snapshot; setupScreen reads that back as an empty input.
void SCR_UserManagementAutoLogoutPresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<SCR_UserManagermentSnapshot_C>("saveInSnapshot");
  if (snapshot == nullptr) return;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "saveInSnapshot, auto logout set.");
  snapshot->setAutoLogoutWaitTime(m_waitTime);
  snapshot->setAutoLogoutOnOff(m_on);
}

// With the switch off any time passes. With it on, "60" passes, while an empty text and "0" fail.
bool SCR_UserManagementAutoLogoutPresenter_C::checkCurrentValueValid() {
  return !m_on || (!m_text.isEmpty() && m_waitTime >= kShortest && m_waitTime <= kLongest);
}

// Gives 0 for valid and 1 for invalid, the opposite sense of the bool it is made from.
int SCR_UserManagementAutoLogoutPresenter_C::checkAllValuesValid() { return checkCurrentValueValid() ? 0 : 1; }

void SCR_UserManagementAutoLogoutPresenter_C::ConfirmButtonHandler() {
  if (!SCR_MayManageUsers("ConfirmButtonHandler")) return;
  SCR_NumberKeyboardBase_C::ConfirmButtonHandler();
  // Comes after the base handler, so an invalid time has the last word on the save button.
  if (m_pCurrentSnapshot != nullptr && checkAllValuesValid() != 0) Keys()->set_NumberKeyboardSaveButtonActive(false);
}

}  // namespace HMI
