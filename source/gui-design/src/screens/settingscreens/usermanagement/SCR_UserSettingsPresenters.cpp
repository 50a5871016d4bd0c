/*
 * Shows the settings of one user and lets the assigned group and the language be picked on two
 * further pages. Each page fetches the slot from SCR_EditedUserSlot() when it initializes and
 * works on the user snapshot, the two selection pages one level above the settings page. A
 * selection stays in m_selected until confirm writes it to the snapshot. Rights decide how rows
 * are drawn and are tested again when an action is taken. Changing one's own group raises a flag
 * in SCR_UserManagerDataHandler_C, which the settings page turns into a logout after saving and
 * which cancelling clears.
 */
#include "screens/settingscreens/usermanagement/SCR_UserSettingsPresenters.h"

#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "managers/GUI_TranslatorManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsLanguagePresenter.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerPresenter.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_UserSettingsPresenters.cpp";
using D = GUI_QMLDefinitions_C;
using Language = BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kFirstNamePage = 229;
constexpr int kLastNamePage = 230;
constexpr int kAssignedGroupPage = 227;
constexpr int kLanguagePage = 228;
constexpr int kNewPasswordPage = 231;
constexpr int kOldPasswordPage = 232;
// Compared by exact name: this user cannot be deleted, deactivated or moved to another group from
// these pages.
constexpr const char* kAdministrator = "Administrator";

SCR_RegularScreenDataHandler_C* Regular() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_UserManagerDataHandler_C* Users() { return SCR_UserManagerDataHandler_C::Instance(); }
GUI_UserManagement_C* Model() { return GUI_UserManagement_C::Instance(); }
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// Gives an empty name when there is no snapshot, so callers need no null test of their own.
std::string UserName(SCR_UserManagermentSnapshot_C* snapshot, int slot) {
  std::string name;
  if (snapshot != nullptr) snapshot->getUserName(slot, name);
  return name;
}

void Refused(const char* function, const char* why) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s refused: %s", function, why);
}

}  // namespace

bool SCR_IsLoggedInSlot(int slot) {
  int32_t own = -1;
  // When the model reports no current user the answer is false for every slot, whatever own holds.
  return Model()->getCurrentUserIndex(own) && own == slot;
}

// ---------------------------------------------------------------- the shared rows

SCR_UserManagermentSnapshot_C* SCR_UserRowsPresenter_C::rowsSnapshot(QObject* container, const char* function) const {
  // The container is tested before the snapshot is fetched, so a missing container is logged once
  // and the caller only has to test the returned pointer.
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s", function);
    return nullptr;
  }
  return SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, function);
}

// The item numbers 0 to 6 given here are the ones contentItemClicked() of page 226 switches on,
// and toggleActive() updates item 3. Renumbering a row means changing all of these together.
void SCR_UserRowsPresenter_C::createUserRows(QObject* container, const SCR_UserManagermentSnapshot_C& snapshot,
                                             int slot, const UserRowStates_ST& states) {
  std::string text;
  snapshot.getUserName(slot, text);
  createLabelValueNewItem(container, 0, tr("User name"), Utf8(text), states.userName);
  // An unset first or last name gets a "not defined" row instead of an empty value, in the same
  // state as a filled one.
  const auto name = [&](int item, const QString& label, const std::string& value) {
    if (value.empty())
      createNotDefinedItem(container, item, label, states.names);
    else
      createLabelValueNewItem(container, item, label, Utf8(value), states.names);
  };
  snapshot.getUserFirstName(slot, text);
  name(1, tr("First name"), text);
  snapshot.getUserLastName(slot, text);
  name(2, tr("Last name"), text);
  const bool active = snapshot.getUserActiveStatus(slot);
  createLabelValueCheckboxIconNewItem(container, 3, tr("Active"), active ? tr("ON") : tr("OFF"), active, states.active);
  snapshot.getUserGroupName(slot, text);
  createLabelValueNewItem(container, 4, tr("Assigned group"), Utf8(text), states.group);
  // The language row takes no state from the caller: it is open to everybody, and page 228 tests
  // the right on confirm.
  createLabelValueNewItem(container, 5, tr("User language"),
                          GUI_ScreenUtility_C::getLanguageName(snapshot.getUserLanguage(slot)), State_AE);
  // With a password set the row is State_AE for everyone; only the inactive row follows
  // states.passwordOff, since switching a password on is left to the user manager.
  const bool password = snapshot.getUserPasswdStatus(slot);
  createLeftIconLabelValueNewItem(container, 6, password ? "key_header" : "key_OFF_header", tr("Password"),
                                  password ? tr("Active") : tr("Inactive"), password ? State_AE : states.passwordOff);
}

// Flips the stored value and changes only the text of row 3 instead of rebuilding the list. An
// active user, for example, gets the text OFF and false in the snapshot. Without a container the
// text update is skipped but the value is still stored.
void SCR_UserRowsPresenter_C::toggleActive(SCR_UserManagermentSnapshot_C& snapshot, int slot) {
  const bool active = !snapshot.getUserActiveStatus(slot);
  if (QObject* container = tabContainer(getCurrentTabIndex()))
    updateListItemValueText(container, 3, active ? tr("ON") : tr("OFF"));
  snapshot.setUserActiveStatus(slot, active);
  valueChanged();
}

// The row number is the group number, so a clicked item can be used directly as the new selection.
// If selected matches no row, no radio button is set.
void SCR_UserRowsPresenter_C::createGroupRows(QObject* container, const SCR_UserManagermentSnapshot_C& snapshot,
                                              int selected) {
  std::vector<std::string> names;
  snapshot.getGroupNameList(names);
  for (size_t g = 0; g < names.size(); ++g)
    createValueRightRadioNewItem(container, static_cast<int>(g), Utf8(names[g]), static_cast<int>(g) == selected,
                                 State_AE);
}

// ---------------------------------------------------------------- page 226

SCR_UserManagementUserTopLevelPresenter_C::SCR_UserManagementUserTopLevelPresenter_C(int page)
    : SCR_UserRowsPresenter_C(page, 1, SettingsType_E_UserManagement, false) {}

void SCR_UserManagementUserTopLevelPresenter_C::initializeData() {
  SCR_UserRowsPresenter_C::initializeData();
  // Slot, name and logged-in user are read once per visit; isProtected() and the password row work
  // on these copies.
  m_slot = SCR_EditedUserSlot();
  m_name = UserName(SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "initializeData"), m_slot);
  m_loggedIn.clear();
  // A failed query leaves the name empty, so no partly filled value can be taken for the logged-in
  // user.
  if (!Model()->getCurrentUser(m_loggedIn)) m_loggedIn.clear();
}

// Governs the active switch and the deletion. Besides the missing right, it covers the
// administrator and one's own account: a manager who opens his own settings can neither deactivate
// nor delete himself. If both names are empty they compare equal, which also protects.
bool SCR_UserManagementUserTopLevelPresenter_C::isProtected() const {
  return !Model()->canUserManagement() || m_name == kAdministrator || m_name == m_loggedIn;
}

void SCR_UserManagementUserTopLevelPresenter_C::setContentTitle() { showContentTitle(Utf8(m_name)); }

void SCR_UserManagementUserTopLevelPresenter_C::setTitleBar() { showTitleBar("user_header_dark"); }

void SCR_UserManagementUserTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = rowsSnapshot(container, "createGenericContentItems");
  if (snapshot == nullptr) return;
  // Rows that need only the right to manage users share this state. The group row adds the
  // administrator test but not the one for one's own account, so a manager may change his own
  // group; leaveAfterSave() deals with that case.
  const auto r = Model()->canUserManagement() ? State_AE : State_AN;
  createUserRows(container, *snapshot, m_slot,
                 {.userName = State_AN,
                  .names = r,
                  .active = isProtected() ? State_AN : State_AE,
                  .group = m_name == kAdministrator ? State_AN : r,
                  .passwordOff = r});
}

void SCR_UserManagementUserTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "contentItemClicked");
  if (snapshot == nullptr) return;
  auto* screens = GUI_ScreenManager_C::Instance();
  const bool manages = Model()->canUserManagement();
  switch (item) {
    case 1:
    case 2:
      // The right is tested again here, so the refusal does not depend on the row's state alone.
      if (!manages) return Refused("contentItemClicked", "the user lacks the right");
      screens->showScreen(item == 1 ? kFirstNamePage : kLastNamePage, false);
      return;
    case 3:
      if (isProtected()) return Refused("contentItemClicked", "the user is protected");
      toggleActive(*snapshot, m_slot);
      return;
    case 4:
      if (!manages || m_name == kAdministrator) return Refused("contentItemClicked", "the group is protected");
      screens->showScreen(kAssignedGroupPage, false);
      return;
    case 5:
      screens->showScreen(kLanguagePage, false);
      return;
    case 6: {
      const bool on = snapshot->getUserPasswdStatus(m_slot);
      // Only switching a password on needs the right; with a password already on, the page opens
      // without it.
      if (!on && !manages) return Refused("contentItemClicked", "the user lacks the right");
      // Records the switch as it was before the password pages open.
      Users()->set_previousPasswordStatus(on);
      const bool own = !m_loggedIn.empty() && m_name == m_loggedIn;
      // The old password is asked only for one's own account when the switch is on and the
      // password is not empty. A manager opening another user goes straight to 231; the same
      // manager on his own account with a password set gets 232 first.
      screens->showScreen(own && on && !Model()->isEmptyPassword(m_name) ? kOldPasswordPage : kNewPasswordPage, false);
      return;
    }
    default:
      return;
  }
}

void SCR_UserManagementUserTopLevelPresenter_C::setActionBar() {
  auto* regular = Regular();
  // The delete icon appears only where deletion would be accepted; handleKeyEvent() and
  // deleteSeletedUser() apply the same test.
  if (!isProtected()) {
    regular->SetActionBarCenterTypeChanged(D::QML_ActionBarCenter_E_OneIconCenter);
    regular->set_ActionBarOneCenterIconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("delete_action_center_1")));
    regular->set_ActionBarOneCenterIconState(State_AE);
  } else {
    regular->SetActionBarCenterTypeChanged(D::QML_ActionBarCenter_E_NoneIconCenter);
  }
  regular->SetActionBarBottomColorChanged(D::QML_ActionBarBottomColor_E_GreenButton);
  regular->set_saveButtonActive(true);
  set_SaveButtonActive(true);
  // An unmodified snapshot gives Back and OK, a modified one X and Confirm. The save button is
  // active in both cases.
  const bool modified = m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
  regular->SetActionBarTopTypeChanged(modified ? D::QML_ActionBarTop_E_BlueXButton : D::QML_ActionBarTop_E_BackButton);
  regular->SetActionBarBottomTypeChanged(modified ? D::QML_ActionBarBottom_E_GreenConfirm
                                                  : D::QML_ActionBarBottom_E_GreenOk);
}

void SCR_UserManagementUserTopLevelPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  // The centre button is the delete icon. It only opens the question; the deletion itself is done
  // by deleteSeletedUser().
  if (key == D::QML_KeyEvent_E_ActionBarCenter1) {
    if (isProtected()) return Refused("handleKeyEvent", "the user is protected");
    SCR_MessagePresenter_C::Instance()->showConfirmDeleteUserScreen(Utf8(m_name));
    return;
  }
  SCR_UserRowsPresenter_C::handleKeyEvent(key);
}

void SCR_UserManagementUserTopLevelPresenter_C::deleteSeletedUser() {
  // Tested once more at the point of deletion, so that the method does not rely on the way it was
  // reached.
  if (isProtected()) return Refused("deleteSeletedUser", "the user is protected");
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "deleteSeletedUser");
  if (snapshot == nullptr) return;
  snapshot->deleteUser(m_slot);
  // The deletion is made in the snapshot first and then takes the same path as a normal confirm.
  ConfirmButtonHandler();
}

void SCR_UserManagementUserTopLevelPresenter_C::CancelButtonHandler() {
  // The group change is being abandoned, so a flag left standing would cause a logout after some
  // later, unrelated save.
  Users()->set_assignedGroupModified(false);
  SCR_UserRowsPresenter_C::CancelButtonHandler();
}

void SCR_UserManagementUserTopLevelPresenter_C::leaveAfterSave() {
  auto* users = Users();
  // Without a change to one's own group the page is left in the normal way.
  if (!users->assignedGroupModified()) {
    SCR_UserRowsPresenter_C::leaveAfterSave();
    return;
  }
  // One's own group changed: the new rights apply from the next login.
  users->set_assignedGroupModified(false);
  // The flag is already cleared at this point, so it cannot trigger a second logout even if the
  // balance access is not ready.
  if (balanceAccessReady("leaveAfterSave")) (void)m_balanceAccess->LogOut();  // the business layer logs its outcome
}

// ---------------------------------------------------------------- page 227

SCR_UserEditAssignedGroupPresenter_C::SCR_UserEditAssignedGroupPresenter_C(int page)
    : SCR_UserRowsPresenter_C(page, 2, SettingsType_E_UserManagement, false) {}

void SCR_UserEditAssignedGroupPresenter_C::initializeData() {
  SCR_UserRowsPresenter_C::initializeData();
  m_slot = SCR_EditedUserSlot();
  // m_selected starts as the stored group; the confirm handler later compares it with the snapshot
  // to see whether anything changed.
  if (auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "initializeData"))
    m_selected = static_cast<int>(snapshot->getUserGroup(m_slot));
  setLowestLevel(true);
}

void SCR_UserEditAssignedGroupPresenter_C::setContentTitle() { showContentTitle(tr("Assigned group")); }

void SCR_UserEditAssignedGroupPresenter_C::setTitleBar() { showTitleBar("user_header_dark"); }

void SCR_UserEditAssignedGroupPresenter_C::createGenericContentItems(QObject* container) {
  if (auto* snapshot = rowsSnapshot(container, "createContentItems")) createGroupRows(container, *snapshot, m_selected);
}

// The right to manage users is tested first, then the name. Both the click and the confirm go
// through here, and the caller's name is passed on for the log.
bool SCR_UserEditAssignedGroupPresenter_C::mayChange(const char* function) const {
  if (!SCR_MayManageUsers(function)) return false;
  if (UserName(SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, function), m_slot) != kAdministrator) return true;
  Refused(function, "the group is protected");
  return false;
}

void SCR_UserEditAssignedGroupPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Clicking the current group again does nothing, so it raises neither the flag nor the message.
  // Valid groups run from 0 to kGroups - 1.
  if (item == m_selected || item < 0 || item >= SCR_UserManagermentSnapshot_C::kGroups) return;
  if (!mayChange("contentItemClicked")) return;
  if (SCR_IsLoggedInSlot(m_slot)) {
    // Set on the click, before anything is written to the snapshot, which is why both cancel
    // handlers have to clear it.
    Users()->set_assignedGroupModified(true);
    SCR_MessagePresenter_C::Instance()->showAssignedGroupModificationInfo();
  }
  m_selected = item;
  valueChanged();
}

void SCR_UserEditAssignedGroupPresenter_C::ConfirmButtonHandler() {
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "ConfirmButtonHandler");
  // Only a real change needs the right and writes the group. Confirming the stored group goes
  // straight to the base handler, while a refused change returns early and stays on the page.
  if (snapshot != nullptr && m_selected != static_cast<int>(snapshot->getUserGroup(m_slot))) {
    if (!mayChange("ConfirmButtonHandler")) return;
    snapshot->setUserGroup(m_slot, static_cast<SCR_UserManagermentSnapshot_C::Group>(m_selected));
  }
  SCR_UserRowsPresenter_C::ConfirmButtonHandler();
}

void SCR_UserEditAssignedGroupPresenter_C::CancelButtonHandler() {
  Users()->set_assignedGroupModified(false);
  SCR_UserRowsPresenter_C::CancelButtonHandler();
}

// ---------------------------------------------------------------- page 228

SCR_UserEditLanguagePresenter_C::SCR_UserEditLanguagePresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_UserManagement, false) {}

void SCR_UserEditLanguagePresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  m_slot = SCR_EditedUserSlot();
  if (auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "initializeData"))
    m_selected = static_cast<int>(snapshot->getUserLanguage(m_slot));
  setLowestLevel(true);
}

void SCR_UserEditLanguagePresenter_C::setContentTitle() { showContentTitle(tr("User language")); }

void SCR_UserEditLanguagePresenter_C::setTitleBar() { showTitleBar("user_header_dark"); }

// The item number is the language's enum value, not its position in the list, so
// contentItemClicked() can store the item as the language. Rows may therefore be numbered with
// gaps or out of order.
void SCR_UserEditLanguagePresenter_C::addLanguage(QObject* container, int language) {
  createValueRightRadioNewItem(container, language,
                               GUI_ScreenUtility_C::getLanguageName(static_cast<Language>(language)),
                               language == m_selected, State_AE);
}

void SCR_UserEditLanguagePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  // The list is built in two parts: these languages first, then those LanguageIndexConvert()
  // appends to the same container.
  for (int language : SCR_ListedLanguages(false)) addLanguage(container, language);
  LanguageIndexConvert(container);
}

// Converts no index; it adds the second group of languages, numbered by enum value like the first.
void SCR_UserEditLanguagePresenter_C::LanguageIndexConvert(QObject* container) {
  if (container == nullptr) return;
  for (int language : SCR_ListedLanguages(true)) addLanguage(container, language);
}

void SCR_UserEditLanguagePresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // A click on the language already selected does not count as a change.
  if (item == m_selected) return;
  m_selected = item;
  valueChanged();
}

void SCR_UserEditLanguagePresenter_C::ConfirmButtonHandler() {
  auto* snapshot = SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, "ConfirmButtonHandler");
  // With no snapshot there is nothing to write, but the base handler still runs, so the button
  // keeps working.
  if (snapshot == nullptr) {
    SCR_OwnTitlePresenter_C::ConfirmButtonHandler();
    return;
  }
  // Users may change their own language without the right to manage users. For another user the
  // right is needed even if the selection was not changed, because no comparison with the stored
  // value is made here.
  const bool own = SCR_IsLoggedInSlot(m_slot);
  // Another user's language is the user manager's to change.
  if (!own && !SCR_MayManageUsers("ConfirmButtonHandler")) return;
  const auto language = static_cast<Language>(m_selected);
  snapshot->setUserLanguage(m_slot, language);
  // Only one's own language changes the running interface, and it does so on this confirm. The
  // translator is updated before the activity area, so that the apps are refreshed with the new
  // language in place.
  if (own) {
    GUI_TranslatorManager_C::Instance()->updateLanguage(language);
    SCR_ActivityAreaDataHandler_C::Instance()->UpdateAllApps();
  }
  SCR_OwnTitlePresenter_C::ConfirmButtonHandler();
}

}  // namespace HMI
