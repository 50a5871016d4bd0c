#include "screens/settingscreens/usermanagement/SCR_UserTextEntryPresenter.h"

#include <algorithm>

#include "managers/GUI_ScreenManager.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_UserTextEntryPresenter.cpp";
using K = SCR_KeyboardDataHandler_C;
using D = GUI_QMLDefinitions_C;

constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr int kLongest = 22;
// The validator counts bytes: 22 characters of four bytes each always fit.
constexpr uint8_t kBytes = 88;
constexpr int kLoginPage = 219;
const QChar kBullet(0x2022);
// The user-name and password keyboard's own action-bar properties.
constexpr SCR_KeyboardBarProperties_ST kUserBar{&K::set_ActionTopType, &K::set_ActionCenterType,
                                                &K::set_ActionBottomColorType, &K::set_ActionBottomType,
                                                &K::set_UsPsSaveButtonActive};

K* Keys() { return K::Instance(); }
SCR_UserManagerDataHandler_C* Users() { return SCR_UserManagerDataHandler_C::Instance(); }

void WipeText(QString& text) {
  if (text.isEmpty()) return;
  text.detach();
  std::fill(text.begin(), text.end(), QChar(u'\0'));
  text.clear();
}

}  // namespace

SCR_UserTextEntryPresenter_C::SCR_UserTextEntryPresenter_C(int page, unsigned char level,
                                                           const SCR_UserTextEntryRules_ST& rules)
    : SCR_KeyboardScreen_T(kUserBar, page, level, SettingsType_E_UserManagement, false), m_rules(rules) {}

SCR_UserTextEntryPresenter_C::~SCR_UserTextEntryPresenter_C() { wipe(); }

void SCR_UserTextEntryPresenter_C::wipe() {
  WipeText(m_text);
  WipeText(m_masked);
  if (m_validator) m_validator->DelAllCharacters();
}

void SCR_UserTextEntryPresenter_C::setText(const QString& text) {
  m_text = text;
  m_masked = QString(SCR_AlphaKeyboard_C::Characters(text), kBullet);
}

void SCR_UserTextEntryPresenter_C::showText() {
  if (m_rules.masked)
    Keys()->set_cryptrographInputHeadValue(m_masked);
  else
    Keys()->set_alphaKeyboardInputHeadValue(m_text);
}

void SCR_UserTextEntryPresenter_C::showHint(bool shown) {
  Keys()->set_alphaKeyBoardInputSubValue(shown ? hint() : QString());
}

void SCR_UserTextEntryPresenter_C::setupScreen() {
  SCR_KeyboardScreen_T::setupScreen();
  auto* keys = Keys();
  keys->set_alphaKeyBoardTabNumber(0);
  keys->set_isUsernameKeyboard(!m_rules.masked);
  if (!m_validator) {
    setText(initialText());
    m_validator = std::make_unique<SCR_PasswordAlphaKeyboard_C>(m_rules.minimum, kBytes, m_text);
  }
  showText();
  showHint(false);
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardInputType(0);
  keys->set_alphaKeyBoardGreenNext(false);
  finishSetup();
  keys->setupScreen();
}

void SCR_UserTextEntryPresenter_C::setTitleBar() {
  Keys()->set_alphaKeyBoardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(icon()));
  Keys()->set_alphaKeyBoardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_UserTextEntryPresenter_C::setContentTitle() {
  Keys()->set_ContentTitleType(D::QML_ContentTitleType_E_Normal);
  Keys()->set_ContentTitleMainText(title());
}

void SCR_UserTextEntryPresenter_C::alphaKeyHandle(QChar key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s",
                      "alphaKeyHandle");
    return;
  }
  auto* keys = Keys();
  if (m_rules.normalTitleOnKey) keys->set_ContentTitleType(D::QML_ContentTitleType_E_Normal);
  if (m_rules.clearSelectionOnKey) keys->set_inputBarTextIsSelected(false);
  QString shown;
  if (SCR_AlphaKeyboard_C::Characters(m_text + key) > kLongest || !m_validator->AddOneCharacter(key, shown)) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    showHint(true);
    keys->setAlphaInputBlinking(true);
    return;
  }
  setText(shown);
  keys->set_alphaKeyBoardInputValidationStatus(true);
  showText();
  showHint(false);
  valueChanged();
}

void SCR_UserTextEntryPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s",
                      "inputBarKeyHandle");
    return;
  }
  auto* keys = Keys();
  if (m_rules.normalTitleOnKey) keys->set_ContentTitleType(D::QML_ContentTitleType_E_Normal);
  if (m_rules.clearSelectionOnKey) keys->set_inputBarTextIsSelected(false);
  if (key == kDel) {
    if (m_rules.normalTitleOnKey) keys->set_alphaKeyBoardInputValidationStatus(true);
    const bool removed = !m_text.isEmpty();
    QString shown;
    const bool valid = m_validator->DelOneCharacter(shown);
    setText(m_validator->getCurrentValue());
    if (!afterDelete(false)) {
      const bool fine = removed && valid;
      showHint(!fine);
      if (!fine) keys->set_alphaKeyBoardInputValidationStatus(false);
    }
    showText();
  } else if (key == kFastDel) {
    m_validator->DelAllCharacters();
    wipe();
    showText();
    if (!afterDelete(true)) {
      keys->set_alphaKeyBoardInputValidationStatus(false);
      showHint(true);
    }
  }
  valueChanged();
}

void SCR_UserTextEntryPresenter_C::valueChanged() {
  saveInSnapshot();
  showSaveMenu();
  Keys()->set_UsPsSaveButtonActive(checkCurrentValueValid());
}

void SCR_UserTextEntryPresenter_C::showSaveMenu() {
  const unsigned char level = SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel();
  if (level == 0) return;
  if (level == 1)
    setBar(D::QML_ActionBarTop_E_BlueXButton, D::QML_ActionBarBottomColor_E_GreenButton,
           D::QML_ActionBarBottom_E_GreenConfirm);
  else if (getLowestLevel())
    setBar(D::QML_ActionBarTop_E_BlueXButton, D::QML_ActionBarBottomColor_E_BlueButton,
           D::QML_ActionBarBottom_E_BlueConfirm);
  else
    setBar(D::QML_ActionBarTop_E_BlueXButton, D::QML_ActionBarBottomColor_E_GreenButton,
           D::QML_ActionBarBottom_E_GreenOk);
}

bool SCR_UserTextEntryPresenter_C::checkCurrentValueValid() {
  const int characters = SCR_AlphaKeyboard_C::Characters(m_text);
  return characters >= m_rules.minimum && characters <= kLongest;
}

// ---------------------------------------------------------------- pages 223 and 224

SCR_UserLoginEntryPresenter_C::SCR_UserLoginEntryPresenter_C(int page, const SCR_UserTextEntryRules_ST& rules)
    : SCR_UserTextEntryPresenter_C(page, 3, rules) {
  setLowestLevel(true);
}

void SCR_UserLoginEntryPresenter_C::setActionBar() {
  setBar(D::QML_ActionBarTop_E_BackButton, D::QML_ActionBarBottomColor_E_BlueButton,
         D::QML_ActionBarBottom_E_BlueConfirm);
}

void SCR_UserLoginEntryPresenter_C::finishSetup() {
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardValueChanaged(false);
  keys->set_UsPsSaveButtonActive(true);
}

void SCR_UserLoginEntryPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                    static_cast<int>(key));
  if (key == D::QML_KeyEvent_E_Home) return;
  SCR_UserTextEntryPresenter_C::handleKeyEvent(key);
}

void SCR_UserLoginEntryPresenter_C::BackButtonHandler() { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); }
void SCR_UserLoginEntryPresenter_C::BackwardStepperClicked() { BackButtonHandler(); }

// ---------------------------------------------------------------- page 223

SCR_UserLoginUsernamePresenter_C::SCR_UserLoginUsernamePresenter_C(int page)
    : SCR_UserLoginEntryPresenter_C(page, {.minimum = 1, .masked = false, .normalTitleOnKey = true}) {}

QString SCR_UserLoginUsernamePresenter_C::initialText() const { return Users()->userName(); }

void SCR_UserLoginUsernamePresenter_C::finishSetup() {
  SCR_UserLoginEntryPresenter_C::finishSetup();
  if (m_text.isEmpty()) {
    showHint(true);
    Users()->set_userLoginButtonState(false);
  }
}

bool SCR_UserLoginUsernamePresenter_C::afterDelete(bool longPress) {
  if (!longPress && !m_text.isEmpty()) return false;
  // An empty name blinks and says what it needs; a backspace keeps the mark set.
  Keys()->setAlphaInputBlinking(true);
  showHint(true);
  if (!longPress) Keys()->set_alphaKeyBoardInputValidationStatus(true);
  return true;
}

void SCR_UserLoginUsernamePresenter_C::CancelButtonHandler() { BackButtonHandler(); }

void SCR_UserLoginUsernamePresenter_C::ConfirmButtonHandler() {
  auto* users = Users();
  users->set_userName(m_text);
  if (m_text.isEmpty()) users->set_userLoginButtonState(false);
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

// ---------------------------------------------------------------- page 224

SCR_UserLoginPasswordPresenter_C::SCR_UserLoginPasswordPresenter_C(int page)
    : SCR_UserLoginEntryPresenter_C(page, {.minimum = 0, .masked = true, .normalTitleOnKey = true}) {}

QString SCR_UserLoginPasswordPresenter_C::initialText() const { return Users()->cryptographPassWord(); }

bool SCR_UserLoginPasswordPresenter_C::afterDelete(bool /*longPress*/) {
  // Every length is valid here: no hint, and an empty field stops the warning.
  showHint(false);
  if (m_text.isEmpty()) Keys()->setAlphaInputBlinking(false);
  return true;
}

void SCR_UserLoginPasswordPresenter_C::CancelButtonHandler() {
  SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
  m_pCurrentSnapshot = nullptr;
  GUI_ScreenManager_C::Instance()->showScreen(kLoginPage, true);
}

void SCR_UserLoginPasswordPresenter_C::ConfirmButtonHandler() {
  auto* users = Users();
  users->set_passWord(m_masked);
  users->set_cryptographPassWord(m_text);
  if (users->userName().isEmpty()) users->set_userLoginButtonState(false);
  wipe();
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

}  // namespace HMI
