#include "screens/settingscreens/usermanagement/SCR_UserPasswordPresenters.h"

#include <string.h>  // explicit_bzero

#include <string>

#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_LoginGuard.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerPresenter.h"
#include "screens/settingscreens/usermanagement/SCR_UserSettingsPresenters.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_UserPasswordPresenters.cpp";
using K = SCR_KeyboardDataHandler_C;
using D = GUI_QMLDefinitions_C;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kNewPasswordPage = 231;
constexpr int kConfirmPasswordPage = 233;
constexpr int kAddNewPasswordPage = 238;
constexpr int kAddConfirmPasswordPage = 239;
// Stands for a password already defined; the first key replaces it.
const QString kPlaceholder(6, QChar(0x2022));

K* Keys() { return K::Instance(); }
SCR_RegularScreenDataHandler_C* Regular() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_UserManagerDataHandler_C* Users() { return SCR_UserManagerDataHandler_C::Instance(); }
GUI_UserManagement_C* Model() { return GUI_UserManagement_C::Instance(); }

std::string NameAt(SCR_BasicSnapshot_C* snapshot, int slot, const char* function) {
  std::string name;
  if (auto* users = SCR_UserSnapshot(snapshot, kSrc, function)) users->getUserName(slot, name);
  return name;
}

// The logged-in user's own entry, with a stored password.
bool OwnWithPassword(const std::string& name) {
  std::string own;
  return !name.empty() && Model()->getCurrentUser(own) && own == name && !Model()->isEmptyPassword(name);
}

}  // namespace

// ---------------------------------------------------------------- page 232

SCR_UserOldPasswordPresenter_C::SCR_UserOldPasswordPresenter_C(int page)
    : SCR_UserTextEntryPresenter_C(page, 2, {.minimum = 1, .masked = true, .normalTitleOnKey = true}) {}

void SCR_UserOldPasswordPresenter_C::initializeData() {
  SCR_UserTextEntryPresenter_C::initializeData();
  setLowestLevel(true);
}

void SCR_UserOldPasswordPresenter_C::setActionBar() {
  setBar(D::QML_ActionBarTop_E_BlueXButton, D::QML_ActionBarBottomColor_E_BlueButton,
         D::QML_ActionBarBottom_E_BlueConfirm);
  Keys()->set_UsPsSaveButtonActive(!m_text.isEmpty());
}

void SCR_UserOldPasswordPresenter_C::finishSetup() {
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  showHint(m_text.isEmpty());
  keys->set_alphaKeyBoardInputValidationStatus(!m_text.isEmpty());
  keys->set_alphaKeyBoardValueChanaged(true);
  keys->set_alphaKeyBoardValueValid(!m_text.isEmpty());
  keys->set_UsPsSaveButtonActive(!m_text.isEmpty());
}

void SCR_UserOldPasswordPresenter_C::valueChanged() {
  SCR_UserTextEntryPresenter_C::valueChanged();
  Keys()->set_alphaKeyBoardValueValid(!m_text.isEmpty());
}

void SCR_UserOldPasswordPresenter_C::ConfirmButtonHandler() {
  auto* keys = Keys();
  if (m_text.isEmpty()) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->setAlphaInputBlinking(true);
    return;
  }
  const int slot = Users()->editOrAddUserIndex();
  const std::string name = NameAt(m_pCurrentSnapshot, slot, "ConfirmButtonHandler");
  if (name.empty()) return;
  auto& guard = SCR_LoginGuard_C::Instance();
  // While this user's failed attempts hold his login back, no password is tried here either.
  if (guard.locked(name)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "old password refused: failed attempts delay it");
    SCR_MessagePresenter_C::Instance()->showWrongUserPasswordScreen();
    return;
  }
  std::string typed = SCR_ToUtf8(m_text);
  const bool right = Model()->checkPassword(name, typed);
  explicit_bzero(typed.data(), typed.size());
  if (!right) {
    guard.failed(name);
    SCR_MessagePresenter_C::Instance()->showWrongUserPasswordScreen();
    return;
  }
  guard.succeeded(name);
  wipe();
  if (auto* users = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "ConfirmButtonHandler"))
    users->setUserPasswordOnOff(slot, true);
  GUI_ScreenManager_C::Instance()->showScreen(kNewPasswordPage, false);
}

// ---------------------------------------------------------------- the pair's base

SCR_UserPasswordPageBase_C::SCR_UserPasswordPageBase_C(int page, bool adding, const SCR_UserTextEntryRules_ST& rules)
    : SCR_UserTextEntryPresenter_C(page, 2, rules), m_adding(adding), m_slot(Users()->editOrAddUserIndex()) {
  setLowestLevel(true);
}

void SCR_UserPasswordPageBase_C::initializeData() {
  SCR_UserTextEntryPresenter_C::initializeData();
  setLowestLevel(true);
  if (auto* users = snapshot("initializeData")) m_on = users->getUserPasswdStatus(m_slot);
}

SCR_UserManagermentSnapshot_C* SCR_UserPasswordPageBase_C::snapshot(const char* function) const {
  return SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, function);
}

bool SCR_UserPasswordPageBase_C::showsSwitch() const { return m_adding || Model()->canUserManagement(); }

void SCR_UserPasswordPageBase_C::setContentTitle() {
  auto* keys = Keys();
  keys->set_ContentTitleMainText(title());
  if (!showsSwitch()) {
    keys->set_ContentTitleType(D::QML_ContentTitleType_E_Normal);
    return;
  }
  keys->set_ContentTitleType(D::QML_ContentTitleType_E_WithOneControl);
  Regular()->setContentTitleControl1Type(D::QML_ContentTitleControlType_E_OnOff);
  Regular()->SetContentOnoffChanged(m_on);
}

bool SCR_UserPasswordPageBase_C::maySwitch(const char* function) {
  if (Model()->canUserManagement()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s refused: the user lacks the right", function);
  Regular()->SetContentOnoffChanged(m_on);
  return false;
}

bool SCR_UserPasswordPageBase_C::mayEdit(const char* function) {
  return SCR_IsLoggedInSlot(m_slot) || SCR_MayManageUsers(function);
}

void SCR_UserPasswordPageBase_C::saveInSnapshot() {
  if (auto* users = snapshot("saveInSnapshot")) users->setUserPasswordOnOff(m_slot, m_on);
}

bool SCR_UserPasswordPageBase_C::checkCurrentValueValid() {
  return !m_on || SCR_UserTextEntryPresenter_C::checkCurrentValueValid();
}

bool SCR_UserPasswordPageBase_C::confirmable() {
  if (checkAllValuesValid() == 0 && checkCurrentValueValid()) return true;
  Keys()->set_UsPsSaveButtonActive(false);
  return false;
}

// ---------------------------------------------------------------- pages 231 and 238

SCR_UserEditPasswordPresenter_C::SCR_UserEditPasswordPresenter_C(int page, bool adding)
    : SCR_UserPasswordPageBase_C(page, adding, {.minimum = 1, .masked = true, .clearSelectionOnKey = true}) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SCR_UserEditPasswordPresenter_C, m_editUserIndex: %d", m_slot);
}

QString SCR_UserEditPasswordPresenter_C::title() const {
  if (m_adding) return tr("Password");
  const std::string name = NameAt(m_pCurrentSnapshot, m_slot, "setContentTitle");
  return Users()->previousPasswordStatus() && OwnWithPassword(name) ? tr("New password") : tr("Password");
}

void SCR_UserEditPasswordPresenter_C::setActionBar() {
  setBar(D::QML_ActionBarTop_E_BackButton, D::QML_ActionBarBottomColor_E_BlueButton,
         D::QML_ActionBarBottom_E_BlueConfirm);
}

void SCR_UserEditPasswordPresenter_C::finishSetup() {
  auto* keys = Keys();
  auto* users = Users();
  keys->set_cryptrographInputHeadValue(QString());
  if (!m_on) {
    showHint(false);
    keys->set_alphaKeyBoardInputValidationStatus(true);
    keys->set_alphaKeyBoardValueValid(true);
  } else if (users->passwordMismatched()) {
    showHint(true);
    keys->set_alphaKeyBoardInputValidationStatus(false);
    users->set_passwordMismatched(false);
  } else if (m_adding || !OwnWithPassword(NameAt(m_pCurrentSnapshot, m_slot, "setupScreen"))) {
    keys->set_cryptrographInputHeadValue(kPlaceholder);
    keys->set_inputBarTextIsSelected(true);
    showHint(false);
    keys->set_alphaKeyBoardInputValidationStatus(true);
  } else {
    showHint(true);
    keys->set_alphaKeyBoardInputValidationStatus(false);
  }
  keys->set_alphaKeyBoardValueChanaged(false);
  keys->set_alphaKeyBoardContentOnOff(m_on);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_UsPsSaveButtonActive(checkCurrentValueValid());
}

void SCR_UserEditPasswordPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  Keys()->set_inputBarTextIsSelected(false);
  SCR_UserPasswordPageBase_C::handleKeyEvent(key);
}

void SCR_UserEditPasswordPresenter_C::contentTitleOnOffSwitch(bool on) {
  if (!maySwitch("contentTitleOnOffSwitch")) return;
  auto* keys = Keys();
  keys->set_inputBarTextIsSelected(false);
  m_on = on;
  Regular()->SetContentOnoffChanged(on);
  keys->set_alphaKeyBoardContentOnOff(on);
  wipe();
  showText();
  keys->set_alphaKeyBoardInputValidationStatus(!on);
  showHint(on);
  valueChanged();
}

void SCR_UserEditPasswordPresenter_C::ConfirmButtonHandler() {
  if (!mayEdit("ConfirmButtonHandler") || !confirmable()) return;
  if (m_on) {
    Users()->set_userPassword(m_text);
    wipe();
    GUI_ScreenManager_C::Instance()->showScreen(m_adding ? kAddConfirmPasswordPage : kConfirmPasswordPage, false);
    return;
  }
  commitAndLeave();
}

// ---------------------------------------------------------------- pages 233 and 239

SCR_UserConfirmPasswordPresenter_C::SCR_UserConfirmPasswordPresenter_C(int page, bool adding)
    : SCR_UserPasswordPageBase_C(page, adding, {.minimum = 1, .masked = true}) {}

// The new password lives no longer than this page.
SCR_UserConfirmPasswordPresenter_C::~SCR_UserConfirmPasswordPresenter_C() { Users()->clearSecrets(); }

void SCR_UserConfirmPasswordPresenter_C::setActionBar() {
  setBar(D::QML_ActionBarTop_E_BlueXButton, D::QML_ActionBarBottomColor_E_BlueButton,
         D::QML_ActionBarBottom_E_BlueConfirm);
}

void SCR_UserConfirmPasswordPresenter_C::finishSetup() {
  auto* keys = Keys();
  keys->set_cryptrographInputHeadValue(QString());
  keys->set_alphaKeyBoardInputValidationStatus(false);
  showHint(true);
  keys->set_alphaKeyBoardValueChanaged(true);
  keys->set_alphaKeyBoardContentOnOff(m_on);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_UsPsSaveButtonActive(checkCurrentValueValid());
}

void SCR_UserConfirmPasswordPresenter_C::saveInSnapshot() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "saveInSnapshot");
  SCR_UserPasswordPageBase_C::saveInSnapshot();
}

void SCR_UserConfirmPasswordPresenter_C::contentTitleOnOffSwitch(bool on) {
  if (!maySwitch("contentTitleOnOffSwitch")) return;
  m_on = on;
  Regular()->SetContentOnoffChanged(on);
  valueChanged();
  GUI_ScreenManager_C::Instance()->showScreen(m_adding ? kAddNewPasswordPage : kNewPasswordPage, false);
}

void SCR_UserConfirmPasswordPresenter_C::ConfirmButtonHandler() {
  if (!mayEdit("ConfirmButtonHandler") || !confirmable()) return;
  auto* users = Users();
  auto* messages = SCR_MessagePresenter_C::Instance();
  if (!m_on) {
    commitAndLeave();
    return;
  }
  if (m_text != users->userPassword()) {  // case-sensitive
    users->clearSecrets();
    wipe();
    users->set_passwordMismatched(true);
    // The new password is gone: it is typed again from an empty new-password page,
    // under the message.
    GUI_ScreenManager_C::Instance()->showScreen(m_adding ? kAddNewPasswordPage : kNewPasswordPage, false);
    messages->showUserPasswordsMismatchScreen(m_adding);
    return;
  }
  auto* stored = snapshot("ConfirmButtonHandler");
  if (stored == nullptr) return;
  stored->setUserPasswordMD5(m_slot, SCR_ToUtf8(m_text));
  users->clearSecrets();
  wipe();
  // Level 2 into the user's settings: nothing reaches the business layer yet.
  (void)SCR_SnapshotManager_C::Instance()->saveCurrentParameterData();  // a level below 1 always takes it
  m_pCurrentSnapshot = nullptr;
  messages->showUserPasswordChangedScreen(m_adding, users->previousPasswordStatus());
}

}  // namespace HMI
