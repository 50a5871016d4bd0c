#include "screens/settingscreens/usermanagement/SCR_UserAddPresenters.h"

#include <algorithm>
#include <vector>

#include "common/UTL_Text.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerPresenter.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_UserAddPresenters.cpp";
using K = SCR_KeyboardDataHandler_C;
using D = GUI_QMLDefinitions_C;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kMenuPage = 218;
constexpr int kFirstNamePage = 229;
constexpr int kLastNamePage = 230;
constexpr int kAssignedGroupPage = 227;
constexpr int kLanguagePage = 228;
constexpr int kGroupStepPage = 235;
constexpr int kOverviewPage = 236;
constexpr int kUserNamePage = 237;
constexpr int kPasswordPage = 238;
constexpr size_t kCompared = 88;
constexpr const char* kAdministrator = "Administrator";

K* Keys() { return K::Instance(); }
SCR_RegularScreenDataHandler_C* Regular() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_UserManagerDataHandler_C* Users() { return SCR_UserManagerDataHandler_C::Instance(); }
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

SCR_UserNameCheck_E SCR_CheckUserName(const SCR_UserManagermentSnapshot_C& snapshot, int slot,
                                      const std::string& name) {
  if (!snapshot.checkUserNameIsUnique(slot, name)) return SCR_UserNameCheck_E::NotUnique;
  std::string lowered = name.substr(0, std::min(name.size(), kCompared));
  Utilities::UTL_String_to_lowercase(lowered.data());
  if (lowered == "service" || lowered == "system") return SCR_UserNameCheck_E::NotAllowed;
  return SCR_UserNameCheck_E::Fine;
}

// ---------------------------------------------------------------- pages 234 and 237

SCR_UserNameEntryBase_C::SCR_UserNameEntryBase_C(int page, unsigned char level)
    : SCR_UserTextEntryPresenter_C(page, level, {.minimum = 1, .masked = false, .normalTitleOnKey = true}) {}

void SCR_UserNameEntryBase_C::initializeData() {
  SCR_UserTextEntryPresenter_C::initializeData();
  m_slot = SCR_EditedUserSlot();
  if (m_screenLevel > 1) setLowestLevel(true);
  (void)SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "initializeData");  // logs a missing snapshot
}

void SCR_UserNameEntryBase_C::saveInSnapshot() {
  if (!SCR_MayManageUsers("saveInSnapshot")) return;
  if (auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "saveInSnapshot"))
    snapshot->setUserName(m_slot, SCR_ToUtf8(m_text));
}

bool SCR_UserNameEntryBase_C::nameAccepted() {
  auto* keys = Keys();
  if (m_text.isEmpty()) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->setAlphaInputBlinking(true);
    keys->set_UsPsSaveButtonActive(false);
    return false;
  }
  if (!SCR_MayManageUsers("ConfirmButtonHandler")) return false;
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "ConfirmButtonHandler");
  if (snapshot == nullptr) return false;
  m_check = SCR_CheckUserName(*snapshot, m_slot, SCR_ToUtf8(m_text));
  if (m_check == SCR_UserNameCheck_E::Fine) {
    keys->set_ContentTitleType(D::QML_ContentTitleType_E_Normal);
    return true;
  }
  keys->set_alphaKeyBoardInputSubValue(m_check == SCR_UserNameCheck_E::NotUnique
                                           ? tr("1...22 characters - Unique name")
                                           : tr("1...22 characters - Invalid name"));
  keys->set_alphaKeyBoardInputValidationStatus(false);
  keys->set_UsPsSaveButtonActive(false);
  keys->set_alphaKeyBoardValueValid(false);
  keys->setAlphaInputBlinking(true);
  keys->set_ContentTitleType(D::QML_ContentTitleType_E_WithOneControl);
  Regular()->setContentTitleControl1Type(D::QML_ContentTitleControlType_E_ValueWarning);
  return false;
}

void SCR_UserNameEntryBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == D::QML_KeyEvent_E_WarningMessage) {
    if (m_check == SCR_UserNameCheck_E::NotUnique)
      SCR_MessagePresenter_C::Instance()->showExistingNameMessageScreen(m_text, true);
    else if (m_check == SCR_UserNameCheck_E::NotAllowed)
      SCR_MessagePresenter_C::Instance()->showUserNotAllowedNameMessageScreen(m_text);
    return;
  }
  SCR_UserTextEntryPresenter_C::handleKeyEvent(key);
}

SCR_UserAddUserNamePresenter_C::SCR_UserAddUserNamePresenter_C(int page) : SCR_UserNameEntryBase_C(page, 1) {}

void SCR_UserAddUserNamePresenter_C::setupScreen() {
  SCR_UserNameEntryBase_C::setupScreen();
  // After the bars: the slot becomes active with the balance's language on every showing.
  if (auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "setupScreen"))
    if (SCR_MayManageUsers("setupScreen")) snapshot->setUserActivated(m_slot, true);
}

void SCR_UserAddUserNamePresenter_C::finishSetup() {
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardInputValidationStatus(!m_text.isEmpty());
  showHint(m_text.isEmpty());
  if (m_text.isEmpty()) keys->set_alphaKeyBoardValueChanaged(false);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardGreenNext(true);
  keys->set_UsPsSaveButtonActive(!m_text.isEmpty());
}

void SCR_UserAddUserNamePresenter_C::setActionBar() {
  const bool modified = m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
  setBar(modified ? D::QML_ActionBarTop_E_BlueXButton : D::QML_ActionBarTop_E_BackButton,
         D::QML_ActionBarBottomColor_E_GreenButton, D::QML_ActionBarBottom_E_GreenNext);
  Keys()->set_ActionCenterType(D::QML_ActionBarCenter_E_OneTextCenter);
  Regular()->setActionBarCenterTopNumber(1);
  Regular()->setActionBarCenterTopTotalNum(3);
}

void SCR_UserAddUserNamePresenter_C::showSaveMenu() {
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified())
    Keys()->set_ActionTopType(D::QML_ActionBarTop_E_BlueXButton);
}

void SCR_UserAddUserNamePresenter_C::ConfirmButtonHandler() {
  if (!nameAccepted()) return;
  GUI_ScreenManager_C::Instance()->showScreen(kGroupStepPage, true);
}

SCR_UserEditUserNamePresenter_C::SCR_UserEditUserNamePresenter_C(int page) : SCR_UserNameEntryBase_C(page, 2) {}

QString SCR_UserEditUserNamePresenter_C::initialText() const {
  std::string name;
  if (auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "initializeData"))
    snapshot->getUserName(m_slot, name);
  return Utf8(name);
}

void SCR_UserEditUserNamePresenter_C::setActionBar() {
  setBar(D::QML_ActionBarTop_E_BackButton, D::QML_ActionBarBottomColor_E_BlueButton,
         D::QML_ActionBarBottom_E_BlueConfirm);
}

void SCR_UserEditUserNamePresenter_C::finishSetup() {
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  showHint(m_text.isEmpty());
  keys->set_alphaKeyBoardValueChanaged(false);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_UsPsSaveButtonActive(checkCurrentValueValid());
}

void SCR_UserEditUserNamePresenter_C::ConfirmButtonHandler() {
  if (!checkCurrentValueValid()) {
    Keys()->set_alphaKeyBoardInputValidationStatus(false);
    Keys()->setAlphaInputBlinking(true);
    Keys()->set_UsPsSaveButtonActive(false);
    return;
  }
  if (!nameAccepted()) return;
  SCR_UserNameEntryBase_C::ConfirmButtonHandler();
}

// ---------------------------------------------------------------- pages 229 and 230

SCR_UserEditNamePartBase_C::SCR_UserEditNamePartBase_C(int page, bool first)
    : SCR_UserTextEntryPresenter_C(page, 2, {.minimum = 0, .masked = false, .normalTitleOnKey = true}),
      m_first(first) {}

SCR_UserEditNamePartBase_C::~SCR_UserEditNamePartBase_C() { emit Keys()->isAlphaKeyBoardMandatory(true); }

void SCR_UserEditNamePartBase_C::initializeData() {
  SCR_UserTextEntryPresenter_C::initializeData();
  m_slot = SCR_EditedUserSlot();
  setLowestLevel(true);
  emit Keys()->isAlphaKeyBoardMandatory(false);
}

QString SCR_UserEditNamePartBase_C::initialText() const {
  std::string name;
  if (auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "initializeData")) {
    if (m_first)
      snapshot->getUserFirstName(m_slot, name);
    else
      snapshot->getUserLastName(m_slot, name);
  }
  return Utf8(name);
}

void SCR_UserEditNamePartBase_C::setActionBar() {
  setBar(D::QML_ActionBarTop_E_BackButton, D::QML_ActionBarBottomColor_E_BlueButton,
         D::QML_ActionBarBottom_E_BlueConfirm);
}

void SCR_UserEditNamePartBase_C::finishSetup() {
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardValueChanaged(false);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  // Always valid here; the keyboard page before may have left the button off.
  keys->set_UsPsSaveButtonActive(true);
}

bool SCR_UserEditNamePartBase_C::afterDelete(bool longPress) {
  // Every length up to 22 is valid: a delete never marks the value.
  showHint(false);
  if (!longPress) Keys()->set_alphaKeyBoardInputValidationStatus(true);
  return true;
}

void SCR_UserEditNamePartBase_C::saveInSnapshot() {
  if (!SCR_MayManageUsers("saveInSnapshot")) return;
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "saveInSnapshot");
  if (snapshot == nullptr) return;
  if (m_first)
    snapshot->setUserFirstName(m_slot, SCR_ToUtf8(m_text));
  else
    snapshot->setUserLastName(m_slot, SCR_ToUtf8(m_text));
}

void SCR_UserEditNamePartBase_C::ConfirmButtonHandler() {
  SCR_UserTextEntryPresenter_C::ConfirmButtonHandler();
  Keys()->set_ContentTitleType(D::QML_ContentTitleType_E_Normal);
}

// ---------------------------------------------------------------- page 235

SCR_UserAddAssignedGroupPresenter_C::SCR_UserAddAssignedGroupPresenter_C(int page)
    : SCR_UserRowsPresenter_C(page, 1, SettingsType_E_UserManagement, false) {}

void SCR_UserAddAssignedGroupPresenter_C::initializeData() {
  SCR_UserRowsPresenter_C::initializeData();
  m_slot = SCR_EditedUserSlot();
  if (auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "initializeData"))
    m_selected = static_cast<int>(snapshot->getUserGroup(m_slot));
}

void SCR_UserAddAssignedGroupPresenter_C::setContentTitle() { showContentTitle(tr("Assigned group")); }

void SCR_UserAddAssignedGroupPresenter_C::setTitleBar() { showTitleBar("user_header_dark"); }

void SCR_UserAddAssignedGroupPresenter_C::setActionBar() {
  auto* regular = Regular();
  regular->SetActionBarTopTypeChanged(D::QML_ActionBarTop_E_BlueXButton);
  regular->SetActionBarCenterTypeChanged(D::QML_ActionBarCenter_E_OneTextOneIconCenter);
  regular->setActionBarCenterTopNumber(2);
  regular->setActionBarCenterTopTotalNum(3);
  regular->SetActionBarBottomColorChanged(D::QML_ActionBarBottomColor_E_GreenButton);
  regular->SetActionBarBottomTypeChanged(D::QML_ActionBarBottom_E_GreenNext);
  regular->set_saveButtonActive(true);
  set_SaveButtonActive(true);
}

void SCR_UserAddAssignedGroupPresenter_C::createGenericContentItems(QObject* container) {
  if (auto* snapshot = rowsSnapshot(container, "createContentItems")) createGroupRows(container, *snapshot, m_selected);
}

void SCR_UserAddAssignedGroupPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (item == m_selected || item < 0 || item >= SCR_UserManagermentSnapshot_C::kGroups) return;
  m_selected = item;
  valueChanged();
}

void SCR_UserAddAssignedGroupPresenter_C::ConfirmButtonHandler() {
  if (!SCR_MayManageUsers("ConfirmButtonHandler")) return;
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "ConfirmButtonHandler");
  if (snapshot == nullptr) return;
  snapshot->setUserGroup(m_slot, static_cast<SCR_UserManagermentSnapshot_C::Group>(m_selected));
  GUI_ScreenManager_C::Instance()->showScreen(kOverviewPage, true);
}

void SCR_UserAddAssignedGroupPresenter_C::BackwardStepperClicked() {
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_UserAddAssignedGroupPresenter_C::CancelButtonHandler() {
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(kMenuPage, true);
}

// ---------------------------------------------------------------- page 236

SCR_UserAddOverviewPresenter_C::SCR_UserAddOverviewPresenter_C(int page)
    : SCR_UserRowsPresenter_C(page, 1, SettingsType_E_UserManagement, false) {}

void SCR_UserAddOverviewPresenter_C::initializeData() {
  SCR_UserRowsPresenter_C::initializeData();
  m_slot = SCR_EditedUserSlot();
}

std::string SCR_UserAddOverviewPresenter_C::name() const {
  std::string name;
  if (auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "name")) snapshot->getUserName(m_slot, name);
  return name;
}

void SCR_UserAddOverviewPresenter_C::setContentTitle() { showContentTitle(Utf8(name())); }

void SCR_UserAddOverviewPresenter_C::setTitleBar() { showTitleBar("user_header_dark"); }

void SCR_UserAddOverviewPresenter_C::setActionBar() {
  auto* regular = Regular();
  regular->SetActionBarTopTypeChanged(D::QML_ActionBarTop_E_BlueXButton);
  regular->SetActionBarCenterTypeChanged(D::QML_ActionBarCenter_E_OneTextCenter);
  regular->setActionBarCenterTopNumber(3);
  regular->setActionBarCenterTopTotalNum(3);
  regular->SetActionBarBottomColorChanged(D::QML_ActionBarBottomColor_E_GreenButton);
  regular->SetActionBarBottomTypeChanged(D::QML_ActionBarBottom_E_GreenConfirm);
  regular->set_saveButtonActive(true);
  set_SaveButtonActive(true);
}

void SCR_UserAddOverviewPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = rowsSnapshot(container, "createGenericContentItems");
  if (snapshot == nullptr) return;
  createUserRows(container, *snapshot, m_slot,
                 {.userName = State_AE,
                  .names = State_AE,
                  .active = State_AE,
                  .group = name() == kAdministrator ? State_AN : State_AE,
                  .passwordOff = State_AE});
}

void SCR_UserAddOverviewPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (!SCR_MayManageUsers("contentItemClicked")) return;
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "contentItemClicked");
  if (snapshot == nullptr) return;
  auto* screens = GUI_ScreenManager_C::Instance();
  switch (item) {
    case 0:
      screens->showScreen(kUserNamePage, false);
      return;
    case 1:
      screens->showScreen(kFirstNamePage, false);
      return;
    case 2:
      screens->showScreen(kLastNamePage, false);
      return;
    case 3:
      toggleActive(*snapshot, m_slot);
      return;
    case 4:
      if (name() != kAdministrator) screens->showScreen(kAssignedGroupPage, false);
      return;
    case 5:
      screens->showScreen(kLanguagePage, false);
      return;
    case 6:
      Users()->set_previousPasswordStatus(snapshot->getUserPasswdStatus(m_slot));
      screens->showScreen(kPasswordPage, false);
      return;
    default:
      return;
  }
}

void SCR_UserAddOverviewPresenter_C::ConfirmButtonHandler() {
  if (!SCR_MayManageUsers("ConfirmButtonHandler")) return;
  if (checkAllValuesValid() != 0) {
    Regular()->set_saveButtonActive(false);
    return;
  }
  commitAndLeave();
}

void SCR_UserAddOverviewPresenter_C::leaveAfterSave() { GUI_ScreenManager_C::Instance()->showScreen(kMenuPage, true); }

void SCR_UserAddOverviewPresenter_C::CancelButtonHandler() {
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(kMenuPage, true);
}

}  // namespace HMI
