/*
 * Implements the shared state of the user management and login screens. The property setters pass
 * through the assign template, which compares, stores and then signals, so QML bindings and
 * connected presenters react to real changes alone. The typed and the new password take another
 * path: their setters raise no signal and overwrite the old text with Wipe before replacing it.
 * Screens reach the one object through Instance.
 */
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"

#include <algorithm>

namespace HMI {

namespace {
// Overwrites the text's storage before it is released.
void Wipe(QString& text) {
  // An empty text has no characters to overwrite, and returning here avoids a needless detach.
  if (text.isEmpty()) return;
  // QString shares its storage between copies; after the detach this text has its own, so the fill
  // cannot change another QString that shared it.
  text.detach();
  std::fill(text.begin(), text.end(), QChar(u'\0'));
  text.clear();
}
}  // namespace

// Created on the first call. It is allocated and not deleted, so it does not take part in the
// destruction of static objects at program exit.
SCR_UserManagerDataHandler_C* SCR_UserManagerDataHandler_C::Instance() {
  static auto* instance = new SCR_UserManagerDataHandler_C;
  return instance;
}

// The member is stored before the signal goes out, so a directly connected slot that calls the
// getter sees the new value. Setting the name "A" twice signals once; this also stops two sides
// that write each other's value from going round forever. Both parameters deduce T, so a setter's
// argument must have exactly the member's type.
template <typename T>
void SCR_UserManagerDataHandler_C::assign(T& member, const T& value, void (SCR_UserManagerDataHandler_C::*changed)()) {
  if (member == value) return;
  member = value;
  emit(this->*changed)();
}

// An equal text returns first, so a password that shares storage with the member is not wiped
// under the caller's hand. Otherwise the old text is overwritten before the new one takes its
// place. No signal is raised, so code that depends on the entry, like the state of the Login
// button, has to be refreshed by a call of its own.
void SCR_UserManagerDataHandler_C::set_cryptographPassWord(const QString& password) {
  if (m_cryptographPassWord == password) return;
  Wipe(m_cryptographPassWord);
  m_cryptographPassWord = password;
}

// Works like set_cryptographPassWord, for the new password.
void SCR_UserManagerDataHandler_C::set_userPassword(const QString& password) {
  if (m_userPassword == password) return;
  Wipe(m_userPassword);
  m_userPassword = password;
}

// Safe to call repeatedly, since Wipe skips a text that is already empty; a login wipes here on
// completion and again when the page is destroyed.
void SCR_UserManagerDataHandler_C::clearSecrets() {
  Wipe(m_cryptographPassWord);
  Wipe(m_userPassword);
}

// The displayed text goes through its setter so that QML sees the field empty; the typed password
// has no signal and is wiped directly. The new password in m_userPassword is left alone.
void SCR_UserManagerDataHandler_C::clearTypedPassword() {
  set_passWord(QString());
  Wipe(m_cryptographPassWord);
}

// A changed name makes the login page work out the wait again, as its updateLoginWait is connected
// to this signal.
void SCR_UserManagerDataHandler_C::set_userName(const QString& value) {
  assign(m_userName, value, &SCR_UserManagerDataHandler_C::userNameChanged);
}
void SCR_UserManagerDataHandler_C::set_passWord(const QString& value) {
  assign(m_passWord, value, &SCR_UserManagerDataHandler_C::passWordChanged);
}
void SCR_UserManagerDataHandler_C::set_userLoginButtonState(bool value) {
  assign(m_userLoginButtonState, value, &SCR_UserManagerDataHandler_C::userLoginButtonStateChanged);
}
// The login page sets -1 on creation and on destruction to say that no user is selected.
void SCR_UserManagerDataHandler_C::set_selectedUserIndex(int value) {
  assign(m_selectedUserIndex, value, &SCR_UserManagerDataHandler_C::selectedUserIndexChanged);
}
// Compared entry by entry, so reloading the same names in the same order causes no signal; a
// different order counts as a change.
void SCR_UserManagerDataHandler_C::set_userList(const QStringList& value) {
  assign(m_userList, value, &SCR_UserManagerDataHandler_C::userListChanged);
}
void SCR_UserManagerDataHandler_C::set_balanceMenuWorkactionButtonState(int value) {
  assign(m_balanceMenuWorkactionButtonState, value,
         &SCR_UserManagerDataHandler_C::balanceMenuWorkactionButtonStateChanged);
}
void SCR_UserManagerDataHandler_C::set_balanceMenuLabelListType(int value) {
  assign(m_balanceMenuLabelListType, value, &SCR_UserManagerDataHandler_C::balanceMenuLabelListTypeChanged);
}
void SCR_UserManagerDataHandler_C::set_passwordServiceCode(const QString& value) {
  assign(m_passwordServiceCode, value, &SCR_UserManagerDataHandler_C::passwordServiceCodeChanged);
}
void SCR_UserManagerDataHandler_C::set_userLoginButtonClicked(bool value) {
  assign(m_userLoginButtonClicked, value, &SCR_UserManagerDataHandler_C::userLoginButtonClickedChanged);
}
// The countdown may write the same number more than once, for example after a refused login within
// the same second; QML is told only when the number differs.
void SCR_UserManagerDataHandler_C::set_loginWaitSeconds(int value) {
  assign(m_loginWaitSeconds, value, &SCR_UserManagerDataHandler_C::loginWaitSecondsChanged);
}
void SCR_UserManagerDataHandler_C::set_editOrAddUserIndex(int value) {
  assign(m_editOrAddUserIndex, value, &SCR_UserManagerDataHandler_C::editOrAddUserIndexChanged);
}
void SCR_UserManagerDataHandler_C::set_assignedGroupModified(bool value) {
  assign(m_assignedGroupModified, value, &SCR_UserManagerDataHandler_C::assignedGroupModifiedChanged);
}
void SCR_UserManagerDataHandler_C::set_hasUsermanagementGeneralAcessRight(bool value) {
  assign(m_hasUsermanagementGeneralAcessRight, value,
         &SCR_UserManagerDataHandler_C::hasUsermanagementGeneralAcessRightChanged);
}
void SCR_UserManagerDataHandler_C::set_hasUsermanagementUserManagementAcessRight(bool value) {
  assign(m_hasUsermanagementUserManagementAcessRight, value,
         &SCR_UserManagerDataHandler_C::hasUsermanagementUserManagementAcessRightChanged);
}
void SCR_UserManagerDataHandler_C::set_hasQualityManagementAccess(bool value) {
  assign(m_hasQualityManagementAccess, value, &SCR_UserManagerDataHandler_C::hasQualityManagementAccessChanged);
}
void SCR_UserManagerDataHandler_C::set_previousPasswordStatus(bool value) {
  assign(m_previousPasswordStatus, value, &SCR_UserManagerDataHandler_C::previousPasswordStatusChanged);
}
void SCR_UserManagerDataHandler_C::set_passwordMismatched(bool value) {
  assign(m_passwordMismatched, value, &SCR_UserManagerDataHandler_C::passwordMismatchedChanged);
}
void SCR_UserManagerDataHandler_C::set_groupName(const QString& value) {
  assign(m_groupName, value, &SCR_UserManagerDataHandler_C::groupNameChanged);
}
void SCR_UserManagerDataHandler_C::set_assignedUserNameList(const QString& value) {
  assign(m_assignedUserNameList, value, &SCR_UserManagerDataHandler_C::assignedUserNameListChanged);
}
void SCR_UserManagerDataHandler_C::set_editGroupIndex(int value) {
  assign(m_editGroupIndex, value, &SCR_UserManagerDataHandler_C::editGroupIndexChanged);
}
// This setter and those for the other switches of the group work one by one: loading another group
// signals just the ones that differ, and between two calls a listener can see a mix of old and new
// values.
void SCR_UserManagerDataHandler_C::set_runAdjustments(bool value) {
  assign(m_runAdjustments, value, &SCR_UserManagerDataHandler_C::runAdjustmentsChanged);
}
void SCR_UserManagerDataHandler_C::set_runTests(bool value) {
  assign(m_runTests, value, &SCR_UserManagerDataHandler_C::runTestsChanged);
}
void SCR_UserManagerDataHandler_C::set_configApplications(bool value) {
  assign(m_configApplications, value, &SCR_UserManagerDataHandler_C::configApplicationsChanged);
}
void SCR_UserManagerDataHandler_C::set_cancelResults(bool value) {
  assign(m_cancelResults, value, &SCR_UserManagerDataHandler_C::cancelResultsChanged);
}
void SCR_UserManagerDataHandler_C::set_showActivityLog(bool value) {
  assign(m_showActivityLog, value, &SCR_UserManagerDataHandler_C::showActivityLogChanged);
}
void SCR_UserManagerDataHandler_C::set_qualityManagement(bool value) {
  assign(m_qualityManagement, value, &SCR_UserManagerDataHandler_C::qualityManagementChanged);
}
void SCR_UserManagerDataHandler_C::set_userManagement(bool value) {
  assign(m_userManagement, value, &SCR_UserManagerDataHandler_C::userManagementChanged);
}
void SCR_UserManagerDataHandler_C::set_generalSetting(bool value) {
  assign(m_generalSetting, value, &SCR_UserManagerDataHandler_C::generalSettingChanged);
}
// Takes text, so "1" and "01" are different values and would signal.
void SCR_UserManagerDataHandler_C::set_runApplicationNum(const QString& value) {
  assign(m_runApplicationNum, value, &SCR_UserManagerDataHandler_C::runApplicationNumChanged);
}
// QVariantList compares element by element, so the cost of a call grows with the list even when
// nothing changes.
void SCR_UserManagerDataHandler_C::set_userDataModel(const QVariantList& value) {
  assign(m_userDataModel, value, &SCR_UserManagerDataHandler_C::userDataModelChanged);
}
void SCR_UserManagerDataHandler_C::set_userIndexList(const QList<int>& value) {
  assign(m_userIndexList, value, &SCR_UserManagerDataHandler_C::userIndexListChanged);
}
void SCR_UserManagerDataHandler_C::set_autoLogoutTimes(const QString& value) {
  assign(m_autoLogoutTimes, value, &SCR_UserManagerDataHandler_C::autoLogoutTimesChanged);
}
// The indexes and the names of the groups are set in separate calls; a listener to one signal may
// still read the other list as it was before.
void SCR_UserManagerDataHandler_C::set_groupIndexList(const QList<int>& value) {
  assign(m_groupIndexList, value, &SCR_UserManagerDataHandler_C::groupIndexListChanged);
}
void SCR_UserManagerDataHandler_C::set_groupNameList(const QStringList& value) {
  assign(m_groupNameList, value, &SCR_UserManagerDataHandler_C::groupNameListChanged);
}

}  // namespace HMI
