/*
 * Runs the two pages on which a user whose reset answer was accepted sets a new password. The
 * first page either saves at once with the switch off, or hands the typed text to the second page
 * through SCR_UserManagerDataHandler_C. The second compares both entries, writes the password into
 * the snapshot and saves. Both pages look the user up by name when they initialize, and each
 * confirm starts with granted(), so a visit without the grant ends on the login page.
 * enterWorkScreen() has to come last, because it uses the grant up.
 */
#include "screens/settingscreens/usermanagement/SCR_UserResetPasswordPresenters.h"

#include <string>

#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_LoginGuard.h"
#include "screens/settingscreens/usermanagement/SCR_UserLoginPresenter.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_UserResetPasswordPresenters.cpp";
using K = SCR_KeyboardDataHandler_C;
using D = GUI_QMLDefinitions_C;
// Usable slots run from 0 to 20. The value 21 means no user and is also the initial m_index, so a
// page whose lookup never ran fails the range tests.
constexpr int kNoUser = 21;
constexpr int kLoginPage = 219;
constexpr int kConfirmPage = 461;

K* Keys() { return K::Instance(); }
SCR_UserManagerDataHandler_C* Users() { return SCR_UserManagerDataHandler_C::Instance(); }
std::string Name() { return Users()->userName().toStdString(); }

}  // namespace

SCR_UserResetPasswordBase_C::SCR_UserResetPasswordBase_C(int page, const SCR_UserTextEntryRules_ST& rules)
    : SCR_UserTextEntryPresenter_C(page, 1, rules) {}

void SCR_UserResetPasswordBase_C::initializeData() {
  SCR_UserTextEntryPresenter_C::initializeData();
  auto* snapshot = dynamic_cast<SCR_UserManagermentSnapshot_C*>(m_pCurrentSnapshot.get());
  // Without the user snapshot m_index keeps its value, which is 21 on a fresh presenter, so the
  // next confirm is refused.
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "initializeData");
    return;
  }
  // The result is not tested here; granted(), saveInSnapshot() and enterWorkScreen() check the
  // range themselves before they use it.
  m_index = snapshot->getClickedUserIndex(Name());
}

bool SCR_UserResetPasswordBase_C::granted(const char* function) {
  if (m_index >= 0 && m_index < kNoUser && SCR_LoginGuard_C::Instance().hasResetGrant(Name())) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s refused: no reset answer authenticated the user",
                    function);
  // The pending edits are dropped before the page changes. With the pointer cleared as well, a
  // later saveInSnapshot() stops at its null test instead of writing.
  SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
  m_pCurrentSnapshot = nullptr;
  GUI_ScreenManager_C::Instance()->showScreen(kLoginPage, true);
  return false;
}

// Both bar hooks end here, so the bar looks the same before and after an edit: no top icon, only
// the blue confirm button.
void SCR_UserResetPasswordBase_C::showBar() {
  setBar(D::QML_ActionBarTop_E_NoneIconTop, D::QML_ActionBarBottomColor_E_BlueButton,
         D::QML_ActionBarBottom_E_BlueConfirm);
}

void SCR_UserResetPasswordBase_C::setActionBar() { showBar(); }
void SCR_UserResetPasswordBase_C::showSaveMenu() { showBar(); }

// Stores only the switch; the password text is written by the confirm handler of page 461 after a
// match. That page never changes m_on from its initial true, so there this stores the switch as
// on.
void SCR_UserResetPasswordBase_C::saveInSnapshot() {
  auto* snapshot = dynamic_cast<SCR_UserManagermentSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr || m_index < 0 || m_index >= kNoUser) return;
  snapshot->setUserPasswordOnOff(m_index, m_on);
}

// With the switch off no text is needed, so an empty field passes; with it on the entry rules of
// the base decide.
bool SCR_UserResetPasswordBase_C::checkCurrentValueValid() {
  return !m_on || SCR_UserTextEntryPresenter_C::checkCurrentValueValid();
}

void SCR_UserResetPasswordBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                    static_cast<int>(key));
  // The selection mark is dropped before the base handles the key, on both pages.
  Keys()->set_inputBarTextIsSelected(false);
  SCR_UserTextEntryPresenter_C::handleKeyEvent(key);
}

void SCR_UserResetPasswordBase_C::enterWorkScreen() {
  const std::string name = Name();
  // The range test comes first, so an invalid slot leaves the grant unspent. Once taken, the grant
  // is gone and a second call takes the refusal path.
  if (m_index < 0 || m_index >= kNoUser || !SCR_LoginGuard_C::Instance().takeResetGrant(name)) {
    (void)granted("enterWorkScreen");  // logs and returns to the login page
    return;
  }
  (void)SCR_CompleteLogin(name);  // logs its own failure
}

// ---------------------------------------------------------------- page 460

SCR_UserResetPasswordPresenter_C::SCR_UserResetPasswordPresenter_C(int page)
    : SCR_UserResetPasswordBase_C(page, {.minimum = 1, .masked = true, .clearSelectionOnKey = true}) {}

void SCR_UserResetPasswordPresenter_C::initializeData() {
  SCR_UserResetPasswordBase_C::initializeData();
  auto* snapshot = dynamic_cast<SCR_UserManagermentSnapshot_C*>(m_pCurrentSnapshot.get());
  // If the snapshot or the slot is missing, the page starts with the switch off.
  m_on = snapshot != nullptr && m_index >= 0 && m_index < kNoUser && snapshot->getUserPasswdStatus(m_index);
}

void SCR_UserResetPasswordPresenter_C::setContentTitle() {
  Keys()->set_ContentTitleType(D::QML_ContentTitleType_E_WithOneControl);
  Keys()->set_ContentTitleMainText(title());
  auto* regular = SCR_RegularScreenDataHandler_C::Instance();
  regular->setContentTitleControl1Type(D::QML_ContentTitleControlType_E_OnOff);
  regular->SetContentOnoffChanged(m_on);
}

void SCR_UserResetPasswordPresenter_C::finishSetup() {
  auto* keys = Keys();
  keys->set_cryptrographInputHeadValue(QString());
  showHint(m_on);
  // With the switch on, the empty field starts as not yet valid. With it off, the field counts as
  // valid and the button below is active at once.
  keys->set_alphaKeyBoardInputValidationStatus(!m_on);
  if (!m_on) keys->set_alphaKeyBoardValueValid(true);
  keys->set_alphaKeyBoardValueChanaged(false);
  keys->set_alphaKeyBoardContentOnOff(m_on);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_UsPsSaveButtonActive(checkCurrentValueValid());
}

void SCR_UserResetPasswordPresenter_C::contentTitleOnOffSwitch(bool on) {
  auto* keys = Keys();
  keys->set_inputBarTextIsSelected(false);
  // m_on changes first because the validity test reads it.
  m_on = on;
  SCR_RegularScreenDataHandler_C::Instance()->SetContentOnoffChanged(on);
  keys->set_alphaKeyBoardContentOnOff(on);
  // Text typed before the switch moved is dropped in both directions, so switching off and on
  // again starts with an empty entry.
  wipe();
  showText();
  keys->set_alphaKeyBoardInputValidationStatus(!on);
  showHint(on);
  // Comes last, so that it works on the new switch state and the emptied field.
  valueChanged();
}

void SCR_UserResetPasswordPresenter_C::ConfirmButtonHandler() {
  if (!granted("ConfirmButtonHandler")) return;
  // A result of 0 from checkAllValuesValid() counts as a pass; anything else greys the button and
  // keeps the page.
  if (checkAllValuesValid() != 0 || !checkCurrentValueValid()) {
    Keys()->set_UsPsSaveButtonActive(false);
    return;
  }
  if (m_on) {
    // The text is handed over before the wipe, because page 461 compares its own entry with this
    // copy.
    Users()->set_userPassword(m_text);
    wipe();
    GUI_ScreenManager_C::Instance()->showScreen(kConfirmPage, false);
    return;
  }
  (void)SCR_SnapshotManager_C::Instance()->saveCurrentParameterData();  // the commit reports its own failure
  SCR_MessagePresenter_C::Instance()->showUserResetPasswordOffConfirmMessage();
}

// ---------------------------------------------------------------- page 461

SCR_UserResetPasswordConfirmPresenter_C::SCR_UserResetPasswordConfirmPresenter_C(int page)
    : SCR_UserResetPasswordBase_C(page, {.minimum = 1, .masked = true}) {}

void SCR_UserResetPasswordConfirmPresenter_C::finishSetup() {
  auto* keys = Keys();
  keys->set_cryptrographInputHeadValue(QString());
  keys->set_alphaKeyBoardInputValidationStatus(false);
  showHint(true);
  keys->set_alphaKeyBoardValueChanaged(true);
  keys->set_alphaKeyBoardContentOnOff(m_on);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_UsPsSaveButtonActive(checkCurrentValueValid());
}

void SCR_UserResetPasswordConfirmPresenter_C::ConfirmButtonHandler() {
  if (!granted("ConfirmButtonHandler")) return;
  if (checkAllValuesValid() != 0 || !checkCurrentValueValid()) {
    Keys()->set_UsPsSaveButtonActive(false);
    return;
  }
  auto* users = Users();
  const bool same = m_text == users->userPassword();  // case-sensitive
  if (!same) {
    // After a mismatch neither entry is kept. For example, "Abc1" followed by "abc1" ends here,
    // with nothing written to the snapshot.
    users->clearSecrets();
    wipe();
    users->set_passwordMismatched(true);
    SCR_MessagePresenter_C::Instance()->showUserResetPasswordMismatchConfirmPassword();
    return;
  }
  auto* snapshot = dynamic_cast<SCR_UserManagermentSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "ConfirmButtonHandler");
    return;
  }
  // The password is taken from m_text before the wipe and put into the snapshot before the save,
  // so that the save includes it.
  snapshot->setUserPasswordMD5(m_index, m_text.toStdString());
  users->clearSecrets();
  wipe();
  (void)SCR_SnapshotManager_C::Instance()->saveCurrentParameterData();  // the commit reports its own failure
  SCR_MessagePresenter_C::Instance()->showUserResetPasswordConfirmMessage();
}

}  // namespace HMI
