#include "screens/settingscreens/generalsettings/voshservices/SCR_FileServiceInputPresenters.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_VoshServiceCommon.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/voshservices/"
    "SCR_FileServiceInputPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using K = SCR_KeyboardDataHandler_C;
using S = SCR_VoshServiceSettingSnapshot_C;

constexpr int kInputControlMorePage = 454;
constexpr int kDel = GUI_QMLDefinitions_C::QML_InputBarKey_E_Del;
constexpr int kFastDel = GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel;
constexpr int kToggle = GUI_QMLDefinitions_C::QML_InputBarKey_E_Toggle;
// Every text field of the record holds 88 bytes, the share name 177.
constexpr uint8_t kTextField = 88;
constexpr uint8_t kShareField = 177;
const QString kPlaceholder = QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022");

K* Keys() { return K::Instance(); }
void ShowSaveButton(bool active) {
  Keys()->set_UsPsSaveButtonActive(active);
  Keys()->set_SaveButtonActive(active);
}
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

constexpr SCR_KeyboardBarProperties_ST kSpecialBar{
    &K::set_SpecialKeyboardActionBarTopType, &K::set_SpecialKeyboardActionBarCenterType,
    &K::set_SpecialKeyboardActionBarBottomColor, &K::set_SpecialKeyboardActionBarBottomType,
    &K::set_SpecialKeyboardSaveButtonActive};
// The password screen's Confirm follows UsPsSaveButtonActive; SaveButtonActive mirrors it.
constexpr SCR_KeyboardBarProperties_ST kPlainBar{&K::set_ActionTopType, &K::set_ActionCenterType,
                                                 &K::set_ActionBottomColorType, &K::set_ActionBottomType,
                                                 &K::set_UsPsSaveButtonActive};

const SCR_FileServiceGroup_ST kSpecialGroup{
    kSpecialBar, &K::set_SpecialKeyboardTitleBarTopIcon, &K::set_SpecialKeyboardTitleBarTopBottomIcon,
    &K::set_SpecialKeyboardContentTitleType, &K::set_SpecialKeyboardContentTitleMainText};
const SCR_FileServiceGroup_ST kAlphaGroup{
    SCR_AlphaKeyboardBar(), &K::set_AlphaKeyboardTitleBarTopIcon, &K::set_AlphaKeyboardTitleBarTopBottomIcon,
    &K::set_AlphaKeyboardContentTitleType, &K::set_AlphaKeyboardContentTitleMainText};
const SCR_FileServiceGroup_ST kPlainGroup{kPlainBar, &K::set_alphaKeyBoardTitleBarTopIcon,
                                          &K::set_alphaKeyBoardTitleBarTopBottomIcon, &K::set_ContentTitleType,
                                          &K::set_ContentTitleMainText};

const SCR_FileServiceField_ST kServer{
    1, 63, kTextField, "remote_storage_header_dark", &S::getFileServerName, &S::setFileServerName};
const SCR_FileServiceField_ST kShare{
    1, 140, kShareField, "remote_storage_header_dark", &S::getFileShareName, &S::setFileShareName};
const SCR_FileServiceField_ST kDomain{
    0, 15, kTextField, "key_header_dark", &S::getFileDomainName, &S::setFileDomainName};
const SCR_FileServiceField_ST kUser{1, 22, kTextField, "key_header_dark", &S::getFileUserName, &S::setFileUserName};
const SCR_FileServiceField_ST kPassword{1, 22, kTextField, "key_header_dark", &S::getFilePassword, &S::setFilePassword};

}  // namespace

// ================================================================ the common base

SCR_FileServiceInputBase_C::SCR_FileServiceInputBase_C(int page, const SCR_FileServiceField_ST& field,
                                                       const SCR_FileServiceGroup_ST& group)
    : SCR_KeyboardScreen_T(group.bar, page, 2, SettingsType_E_VoshService, false),
      m_field(field),
      m_group(group),
      m_hint(tr("%1...%2 characters").arg(field.shortest).arg(field.longest)) {}

SCR_FileServiceInputBase_C::~SCR_FileServiceInputBase_C() = default;

SCR_VoshServiceSettingSnapshot_C* SCR_FileServiceInputBase_C::snapshot(const char* function) const {
  return VoshServices::Snapshot(m_pCurrentSnapshot, function);
}

bool SCR_FileServiceInputBase_C::modified() const {
  return m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
}

void SCR_FileServiceInputBase_C::initializeData() {
  SCR_KeyboardScreen_T::initializeData();
  if (auto* services = snapshot("initializeData")) {
    std::string text;
    (services->*m_field.get)(text);
    m_text = QString::fromStdString(text);
  }
  // Cancel drops the edit without a question.
  setLowestLevel(true);
}

void SCR_FileServiceInputBase_C::setContentTitle() {
  (Keys()->*m_group.titleType)(QML_ContentTitleType_E_Normal);
  (Keys()->*m_group.title)(title());
}

void SCR_FileServiceInputBase_C::setTitleBar() {
  (Keys()->*m_group.icon)(Icon(m_field.icon));
  (Keys()->*m_group.bottomIcon)(Icon(""));
}

void SCR_FileServiceInputBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
    m_pCurrentSnapshot = nullptr;
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  if (key == QML_KeyEvent_E_InputControlMore) {
    Keys()->set_inputControlMoreScreenCenterTitleStr(title());
    Keys()->set_inputControlMoreString(shown());
    GUI_ScreenManager_C::Instance()->showScreen(kInputControlMorePage, false);
    return;
  }
  SCR_KeyboardScreen_T::handleKeyEvent(key);
}

void SCR_FileServiceInputBase_C::ConfirmButtonHandler() {
  // Level 2 goes into level 1 only; page 200 commits, and checks the right again.
  if (!VoshServices::MayChangeServices("ConfirmButtonHandler")) return;
  SCR_KeyboardScreen_T::ConfirmButtonHandler();
}

void SCR_FileServiceInputBase_C::saveInSnapshot() {
  if (auto* services = snapshot("saveInSnapshot")) (services->*m_field.set)(m_text.toStdString());
}

// ================================================================ pages 462 to 465

SCR_FileServiceTextInput_C::SCR_FileServiceTextInput_C(int page, const SCR_FileServiceField_ST& field,
                                                       const SCR_FileServiceGroup_ST& group)
    : SCR_FileServiceInputBase_C(page, field, group), m_entry(field.shortest, field.longest, field.fieldBytes) {}

void SCR_FileServiceTextInput_C::setupScreen() {
  SCR_KeyboardScreen_T::setupScreen();
  prepareKeyboard();
  m_entry.start(m_text, modified(), m_hint);
  showLoadedText();
}

void SCR_FileServiceTextInput_C::showLoadedText() {
  if (!m_text.isEmpty()) return;
  Keys()->set_alphaKeyBoardInputValidationStatus(false);
  Keys()->set_alphaKeyBoardInputSubValue(m_hint);
  (Keys()->*m_bar.saveActive)(false);
}

bool SCR_FileServiceTextInput_C::checkCurrentValueValid() {
  const int characters = SCR_AlphaKeyboard_C::Characters(m_text);
  return characters >= m_field.shortest && characters <= m_field.longest;
}

void SCR_FileServiceTextInput_C::alphaKeyHandle(QChar key) {
  if (!m_entry.ready("alphaKeyHandle")) return;
  if (!m_entry.add(key)) return;
  m_text = m_entry.text();
  valueChanged();
}

void SCR_FileServiceTextInput_C::inputBarKeyHandle(int key) {
  if (!m_entry.ready("inputBarKeyHandle") || !SCR_TextEntry_C::isEraseKey(key)) return;
  m_entry.erase(key);
  m_text = m_entry.text();
  afterErase(key);
  valueChanged();
}

void SCR_FileServiceTextInput_C::afterErase(int /*key*/) {}

void SCR_FileServiceTextInput_C::ConfirmButtonHandler() {
  if (!checkCurrentValueValid()) {
    Keys()->set_alphaKeyBoardInputValidationStatus(false);
    Keys()->setAlphaInputBlinking(true);
    SCR_RegularScreenDataHandler_C::Instance()->set_saveButtonActive(false);
    return;
  }
  SCR_FileServiceInputBase_C::ConfirmButtonHandler();
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
}

SCR_FileService_ServerName_Presenter_C::SCR_FileService_ServerName_Presenter_C(int page)
    : SCR_FileServiceTextInput_C(page, kServer, kSpecialGroup) {}

QString SCR_FileService_ServerName_Presenter_C::title() const { return tr("Server name"); }

void SCR_FileService_ServerName_Presenter_C::prepareKeyboard() {
  Keys()->set_specialKeyboardType(0);
  Keys()->set_SpecialKeyboardIsSymbol(false);
}

SCR_FileService_ShareName_Presenter_C::SCR_FileService_ShareName_Presenter_C(int page)
    : SCR_FileServiceTextInput_C(page, kShare, kAlphaGroup) {}

QString SCR_FileService_ShareName_Presenter_C::title() const { return tr("Share name"); }

SCR_FileService_DomainName_Presenter_C::SCR_FileService_DomainName_Presenter_C(int page)
    : SCR_FileServiceTextInput_C(page, kDomain, kAlphaGroup) {}

SCR_FileService_DomainName_Presenter_C::~SCR_FileService_DomainName_Presenter_C() {
  Keys()->isAlphaKeyBoardMandatory(true);
}

QString SCR_FileService_DomainName_Presenter_C::title() const { return tr("Domain name"); }

void SCR_FileService_DomainName_Presenter_C::prepareKeyboard() { Keys()->isAlphaKeyBoardMandatory(false); }

// An empty domain is valid: no hint to start with.
void SCR_FileService_DomainName_Presenter_C::showLoadedText() {}

void SCR_FileService_DomainName_Presenter_C::afterErase(int key) {
  if (key != kFastDel) return;
  // Emptied is still valid.
  Keys()->set_alphaKeyBoardInputValidationStatus(true);
  Keys()->set_alphaKeyBoardInputSubValue(QString());
}

SCR_FileService_UserName_Presenter_C::SCR_FileService_UserName_Presenter_C(int page)
    : SCR_FileServiceTextInput_C(page, kUser, kPlainGroup) {}

QString SCR_FileService_UserName_Presenter_C::title() const { return tr("User name"); }

void SCR_FileService_UserName_Presenter_C::prepareKeyboard() {
  Keys()->set_isUsernameKeyboard(true);
  Keys()->set_alphaKeyBoardGreenNext(false);
}

void SCR_FileService_UserName_Presenter_C::showLoadedText() {
  Keys()->set_alphaKeyBoardValueChanaged(false);
  ShowSaveButton(!m_text.isEmpty());
}

void SCR_FileService_UserName_Presenter_C::valueChanged() {
  SCR_FileServiceTextInput_C::valueChanged();
  Keys()->set_SaveButtonActive(Keys()->UsPsSaveButtonActive());
}

void SCR_FileService_UserName_Presenter_C::afterErase(int key) {
  if (key == kFastDel || !checkCurrentValueValid()) Keys()->setAlphaInputBlinking(true);
}

// ================================================================ page 466, the password

SCR_FileService_Password_Presenter_C::SCR_FileService_Password_Presenter_C(int page)
    : SCR_FileServiceInputBase_C(page, kPassword, kPlainGroup) {}

SCR_FileService_Password_Presenter_C::~SCR_FileService_Password_Presenter_C() {
  if (Keys()->inputBarTextIsSelected()) Keys()->set_inputBarTextIsSelected(false);
}

QString SCR_FileService_Password_Presenter_C::title() const { return tr("Password"); }

QString SCR_FileService_Password_Presenter_C::shown() const { return Keys()->cryptrographInputHeadValue(); }

QString SCR_FileService_Password_Presenter_C::bullets() const {
  return QString(SCR_AlphaKeyboard_C::Characters(m_text), QChar(0x2022));
}

bool SCR_FileService_Password_Presenter_C::checkCurrentValueValid() { return !m_text.isEmpty(); }

void SCR_FileService_Password_Presenter_C::showHint() {
  Keys()->set_alphaKeyBoardInputValidationStatus(false);
  Keys()->set_alphaKeyBoardInputSubValue(m_hint);
}

void SCR_FileService_Password_Presenter_C::showViewIcon() {
  Keys()->set_alphaKeyBoardViewButtonIcon(Icon(m_masking ? "view_OFF_input_control" : "view_input_control"));
}

void SCR_FileService_Password_Presenter_C::showText() {
  Keys()->set_cryptrographInputHeadValue(m_masking ? bullets() : m_text);
}

void SCR_FileService_Password_Presenter_C::deleteAll() {
  if (m_validator) m_validator->DelAllCharacters();
  m_text.clear();
  showHint();
  Keys()->set_cryptrographInputHeadValue(QString());
}

void SCR_FileService_Password_Presenter_C::setupScreen() {
  SCR_KeyboardScreen_T::setupScreen();
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_cryptrographInputHeadValue(QString());
  keys->set_alphaKeyBoardTabNumber(0);
  keys->set_isUsernameKeyboard(false);
  if (!m_validator) m_validator = std::make_unique<SCR_PasswordAlphaKeyboard_C>(m_field.shortest, m_field.fieldBytes);
  m_validator->setCurrentValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  if (!m_text.isEmpty() && (m_masking || !modified())) {
    // The placeholder: a stored password is never shown, nor its length.
    keys->set_inputBarTextIsSelected(true);
    keys->set_cryptrographInputHeadValue(kPlaceholder);
  } else if (!m_text.isEmpty()) {
    keys->set_inputBarTextIsSelected(false);
    keys->set_cryptrographInputHeadValue(m_text);
  } else {
    keys->set_alphaKeyBoardInputSubValue(m_hint);
  }
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardValueChanaged(false);
  keys->set_alphaKeyBoardInputType(QML_InputBarType_E_Control);
  ShowSaveButton(!m_text.isEmpty());
  keys->set_alphaKeyBoardInputButtonValue(QString());
  showViewIcon();
  keys->setupScreen();
}

void SCR_FileService_Password_Presenter_C::alphaKeyHandle(QChar key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_validator is null, function: %s", "alphaKeyHandle");
    return;
  }
  auto* keys = Keys();
  if (keys->inputBarTextIsSelected()) {
    // The first key replaces the stored password.
    keys->set_inputBarTextIsSelected(false);
    deleteAll();
  }
  keys->set_alphaKeyBoardInputSubValue(QString());
  QString next;
  if (SCR_AlphaKeyboard_C::Characters(m_text + key) > m_field.longest || !m_validator->AddOneCharacter(key, next)) {
    showHint();
    keys->setAlphaInputBlinking(true);
    return;
  }
  m_text = next;
  showText();
  keys->set_alphaKeyBoardInputValidationStatus(m_masking);
  valueChanged();
}

void SCR_FileService_Password_Presenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_validator is null, function: %s", "inputBarKeyHandle");
    return;
  }
  auto* keys = Keys();
  if (key == kToggle) {
    keys->set_alphaKeyBoardInputSubValue(QString());
    if (keys->inputBarTextIsSelected() && !modified()) {
      // The stored password stays behind the placeholder.
      m_masking = !m_masking;
      showViewIcon();
      return;
    }
    if (m_masking) {
      keys->set_inputBarTextIsSelected(false);
      m_masking = false;
      showViewIcon();
      keys->set_cryptrographInputHeadValue(m_text);
      keys->set_alphaKeyBoardInputValidationStatus(false);
      if (m_text.isEmpty()) showHint();
      return;
    }
    m_masking = true;
    showViewIcon();
    if (m_text.isEmpty()) {
      showHint();
      return;
    }
    if (!modified()) {
      keys->set_inputBarTextIsSelected(true);
      keys->set_cryptrographInputHeadValue(kPlaceholder);
    } else {
      showText();
    }
    keys->set_alphaKeyBoardInputValidationStatus(true);
    return;
  }
  if (key == kFastDel) {
    keys->set_inputBarTextIsSelected(false);
    deleteAll();
    valueChanged();
    return;
  }
  if (key != kDel) return;
  const bool selected = keys->inputBarTextIsSelected();
  if (selected) keys->set_inputBarTextIsSelected(false);
  keys->set_alphaKeyBoardInputValidationStatus(true);
  QString rest;
  const bool valid = m_validator->DelOneCharacter(rest);
  m_text = m_validator->getCurrentValue();
  if (valid) {
    keys->set_alphaKeyBoardInputSubValue(QString());
  } else {
    showHint();
  }
  if (m_text.isEmpty()) showHint();
  showText();
  // A stored password goes as a whole.
  if (selected) deleteAll();
  valueChanged();
}

void SCR_FileService_Password_Presenter_C::valueChanged() {
  saveInSnapshot();
  showSaveMenu();
  ShowSaveButton(checkCurrentValueValid() && m_othersValueValid);
}

void SCR_FileService_Password_Presenter_C::CancelButtonHandler() {
  SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
  m_pCurrentSnapshot = nullptr;
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

}  // namespace HMI
