/*
 * Declares the state that QML and the presenters exchange. QML reads a property through its
 * getter, writes it through a public slot and refreshes on the matching signal, while presenters
 * call the same getters and setters through Instance. In a login, for example, a new userName
 * signals the login page, which answers by setting loginWaitSeconds, and that in turn updates the
 * screen. The clear passwords sit beside the properties, with plain accessors and no signal, so
 * code that uses them has to ask for them.
 */
#pragma once
// The data the user management and login screens share ("User_DataHandler"): the login
// entries, the lists of the menu, the group being edited with its rights and the slot
// or group a sub-screen works on. Every setter writes and signals only on a change.
// The typed and the new password are plain members QML cannot read: they are wiped
// when a login completes, at logout and when the flow is left.
// A process-wide singleton, GUI thread only, never destroyed.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace HMI {

// A new property needs its Q_PROPERTY line, a getter, a slot, a signal, a member and a setter in
// the source file that calls assign. A setter that writes the member directly would leave QML
// bindings showing the old value.
class SCR_UserManagerDataHandler_C : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString userName READ userName WRITE set_userName NOTIFY userNameChanged)
  Q_PROPERTY(QString passWord READ passWord WRITE set_passWord NOTIFY passWordChanged)
  Q_PROPERTY(bool userLoginButtonState READ userLoginButtonState WRITE set_userLoginButtonState NOTIFY
                 userLoginButtonStateChanged)
  Q_PROPERTY(int selectedUserIndex READ selectedUserIndex WRITE set_selectedUserIndex NOTIFY selectedUserIndexChanged)
  Q_PROPERTY(QStringList userList READ userList WRITE set_userList NOTIFY userListChanged)
  Q_PROPERTY(int balanceMenuWorkactionButtonState READ balanceMenuWorkactionButtonState WRITE
                 set_balanceMenuWorkactionButtonState NOTIFY balanceMenuWorkactionButtonStateChanged)
  Q_PROPERTY(int balanceMenuLabelListType READ balanceMenuLabelListType WRITE set_balanceMenuLabelListType NOTIFY
                 balanceMenuLabelListTypeChanged)
  Q_PROPERTY(QString passwordServiceCode READ passwordServiceCode WRITE set_passwordServiceCode NOTIFY
                 passwordServiceCodeChanged)
  Q_PROPERTY(bool userLoginButtonClicked READ userLoginButtonClicked WRITE set_userLoginButtonClicked NOTIFY
                 userLoginButtonClickedChanged)
  // Whole seconds, rounded up, until the named user may try to log in again; 0 when free.
  Q_PROPERTY(int loginWaitSeconds READ loginWaitSeconds WRITE set_loginWaitSeconds NOTIFY loginWaitSecondsChanged)
  Q_PROPERTY(
      int editOrAddUserIndex READ editOrAddUserIndex WRITE set_editOrAddUserIndex NOTIFY editOrAddUserIndexChanged)
  Q_PROPERTY(bool assignedGroupModified READ assignedGroupModified WRITE set_assignedGroupModified NOTIFY
                 assignedGroupModifiedChanged)
  Q_PROPERTY(bool hasUsermanagementGeneralAcessRight READ hasUsermanagementGeneralAcessRight WRITE
                 set_hasUsermanagementGeneralAcessRight NOTIFY hasUsermanagementGeneralAcessRightChanged)
  Q_PROPERTY(bool hasUsermanagementUserManagementAcessRight READ hasUsermanagementUserManagementAcessRight WRITE
                 set_hasUsermanagementUserManagementAcessRight NOTIFY hasUsermanagementUserManagementAcessRightChanged)
  Q_PROPERTY(bool hasQualityManagementAccess READ hasQualityManagementAccess WRITE set_hasQualityManagementAccess NOTIFY
                 hasQualityManagementAccessChanged)
  Q_PROPERTY(bool previousPasswordStatus READ previousPasswordStatus WRITE set_previousPasswordStatus NOTIFY
                 previousPasswordStatusChanged)
  Q_PROPERTY(
      bool passwordMismatched READ passwordMismatched WRITE set_passwordMismatched NOTIFY passwordMismatchedChanged)
  Q_PROPERTY(QString groupName READ groupName WRITE set_groupName NOTIFY groupNameChanged)
  Q_PROPERTY(QString assignedUserNameList READ assignedUserNameList WRITE set_assignedUserNameList NOTIFY
                 assignedUserNameListChanged)
  Q_PROPERTY(int editGroupIndex READ editGroupIndex WRITE set_editGroupIndex NOTIFY editGroupIndexChanged)
  Q_PROPERTY(bool runAdjustments READ runAdjustments WRITE set_runAdjustments NOTIFY runAdjustmentsChanged)
  Q_PROPERTY(bool runTests READ runTests WRITE set_runTests NOTIFY runTestsChanged)
  Q_PROPERTY(
      bool configApplications READ configApplications WRITE set_configApplications NOTIFY configApplicationsChanged)
  Q_PROPERTY(bool cancelResults READ cancelResults WRITE set_cancelResults NOTIFY cancelResultsChanged)
  Q_PROPERTY(bool showActivityLog READ showActivityLog WRITE set_showActivityLog NOTIFY showActivityLogChanged)
  Q_PROPERTY(bool qualityManagement READ qualityManagement WRITE set_qualityManagement NOTIFY qualityManagementChanged)
  Q_PROPERTY(bool userManagement READ userManagement WRITE set_userManagement NOTIFY userManagementChanged)
  Q_PROPERTY(bool generalSetting READ generalSetting WRITE set_generalSetting NOTIFY generalSettingChanged)
  Q_PROPERTY(
      QString runApplicationNum READ runApplicationNum WRITE set_runApplicationNum NOTIFY runApplicationNumChanged)
  Q_PROPERTY(QVariantList userDataModel READ userDataModel WRITE set_userDataModel NOTIFY userDataModelChanged)
  Q_PROPERTY(QList<int> userIndexList READ userIndexList WRITE set_userIndexList NOTIFY userIndexListChanged)
  Q_PROPERTY(QString autoLogoutTimes READ autoLogoutTimes WRITE set_autoLogoutTimes NOTIFY autoLogoutTimesChanged)
  Q_PROPERTY(QList<int> groupIndexList READ groupIndexList WRITE set_groupIndexList NOTIFY groupIndexListChanged)
  Q_PROPERTY(QStringList groupNameList READ groupNameList WRITE set_groupNameList NOTIFY groupNameListChanged)

 public:
  // Screens share this one object, so a value set by one page is still there when the next page
  // opens, unless somebody resets it.
  static SCR_UserManagerDataHandler_C* Instance();

  // Getters return copies. Changing a returned list or text does not reach the handler; the new
  // value has to go back through the setter, which also signals it. Copies of Qt strings and lists
  // share their storage, so returning them is cheap.
  QString userName() const { return m_userName; }
  // The text for the password field on the screen. The login check does not use it: it reads
  // cryptographPassWord.
  QString passWord() const { return m_passWord; }
  // Whether Login can be pressed. The login page starts with false and recomputes it in
  // updateUserLoginButtonState from the name and the typed password.
  bool userLoginButtonState() const { return m_userLoginButtonState; }
  // A value of -1 means no selection, so test for it before using the number as an index.
  int selectedUserIndex() const { return m_selectedUserIndex; }
  QStringList userList() const { return m_userList; }
  int balanceMenuWorkactionButtonState() const { return m_balanceMenuWorkactionButtonState; }
  int balanceMenuLabelListType() const { return m_balanceMenuLabelListType; }
  QString passwordServiceCode() const { return m_passwordServiceCode; }
  // True from the press of Login until the attempt is refused or the page is destroyed.
  bool userLoginButtonClicked() const { return m_userLoginButtonClicked; }
  // Rounded up, so the screen shows 1 until the last millisecond has passed, and 0 appears only
  // when a login is possible again. With 4300 ms left the value is 5.
  int loginWaitSeconds() const { return m_loginWaitSeconds; }
  int editOrAddUserIndex() const { return m_editOrAddUserIndex; }
  bool assignedGroupModified() const { return m_assignedGroupModified; }
  bool hasUsermanagementGeneralAcessRight() const { return m_hasUsermanagementGeneralAcessRight; }
  bool hasUsermanagementUserManagementAcessRight() const { return m_hasUsermanagementUserManagementAcessRight; }
  bool hasQualityManagementAccess() const { return m_hasQualityManagementAccess; }
  bool previousPasswordStatus() const { return m_previousPasswordStatus; }
  bool passwordMismatched() const { return m_passwordMismatched; }
  QString groupName() const { return m_groupName; }
  QString assignedUserNameList() const { return m_assignedUserNameList; }
  int editGroupIndex() const { return m_editGroupIndex; }
  bool runAdjustments() const { return m_runAdjustments; }
  bool runTests() const { return m_runTests; }
  bool configApplications() const { return m_configApplications; }
  bool cancelResults() const { return m_cancelResults; }
  bool showActivityLog() const { return m_showActivityLog; }
  bool qualityManagement() const { return m_qualityManagement; }
  bool userManagement() const { return m_userManagement; }
  bool generalSetting() const { return m_generalSetting; }
  QString runApplicationNum() const { return m_runApplicationNum; }
  // QML sees a QVariantList as an array, which lets one property carry entries made of several
  // values.
  QVariantList userDataModel() const { return m_userDataModel; }
  QList<int> userIndexList() const { return m_userIndexList; }
  QString autoLogoutTimes() const { return m_autoLogoutTimes; }
  QList<int> groupIndexList() const { return m_groupIndexList; }
  QStringList groupNameList() const { return m_groupNameList; }

  // The password as typed and the new password of a password-entry page, in clear.
  QString cryptographPassWord() const { return m_cryptographPassWord; }
  // Raises no signal and overwrites the previous text first. Callers that need the Login button to
  // follow the entry must have its state recomputed.
  void set_cryptographPassWord(const QString& password);
  // Returns a copy in clear. The caller's copy is not covered by clearSecrets, so code that
  // converts it should overwrite its own buffer, as userLogin does with its std::string.
  QString userPassword() const { return m_userPassword; }
  void set_userPassword(const QString& password);
  // Both secrets overwritten and emptied.
  void clearSecrets();
  // The tile of another user was chosen: the masked and the typed password go.
  Q_INVOKABLE void clearTypedPassword();

 public slots:
  // The setters are slots as well as the WRITE side of their properties, so a presenter, a QML
  // binding or a connected signal may call them. They share assign's rule that an equal value has
  // no effect.
  void set_userName(const QString& value);
  // Replaces the displayed text alone; clearTypedPassword empties it together with the typed
  // password.
  void set_passWord(const QString& value);
  void set_userLoginButtonState(bool value);
  void set_selectedUserIndex(int value);
  void set_userList(const QStringList& value);
  void set_balanceMenuWorkactionButtonState(int value);
  void set_balanceMenuLabelListType(int value);
  void set_passwordServiceCode(const QString& value);
  // Set to true by the Login key before the check runs, and to false by each refusal in the login
  // page.
  void set_userLoginButtonClicked(bool value);
  // Written by the login page's updateLoginWait, and set to 0 when that page is destroyed, since
  // its timer no longer counts down then.
  void set_loginWaitSeconds(int value);
  void set_editOrAddUserIndex(int value);
  void set_assignedGroupModified(bool value);
  void set_hasUsermanagementGeneralAcessRight(bool value);
  void set_hasUsermanagementUserManagementAcessRight(bool value);
  void set_hasQualityManagementAccess(bool value);
  void set_previousPasswordStatus(bool value);
  void set_passwordMismatched(bool value);
  void set_groupName(const QString& value);
  void set_assignedUserNameList(const QString& value);
  void set_editGroupIndex(int value);
  void set_runAdjustments(bool value);
  void set_runTests(bool value);
  void set_configApplications(bool value);
  void set_cancelResults(bool value);
  void set_showActivityLog(bool value);
  void set_qualityManagement(bool value);
  void set_userManagement(bool value);
  void set_generalSetting(bool value);
  void set_runApplicationNum(const QString& value);
  void set_userDataModel(const QVariantList& value);
  void set_userIndexList(const QList<int>& value);
  void set_autoLogoutTimes(const QString& value);
  void set_groupIndexList(const QList<int>& value);
  void set_groupNameList(const QStringList& value);

 signals:
  // The signals carry no value, so a receiver calls the getter to learn the new one. Their shape
  // is fixed by assign, which takes a pointer to a member function without parameters.
  void userNameChanged();
  void passWordChanged();
  void userLoginButtonStateChanged();
  void selectedUserIndexChanged();
  void userListChanged();
  void balanceMenuWorkactionButtonStateChanged();
  void balanceMenuLabelListTypeChanged();
  void passwordServiceCodeChanged();
  void userLoginButtonClickedChanged();
  // Raised at most once for each number shown during the countdown, as the value is in whole
  // seconds.
  void loginWaitSecondsChanged();
  void editOrAddUserIndexChanged();
  void assignedGroupModifiedChanged();
  void hasUsermanagementGeneralAcessRightChanged();
  void hasUsermanagementUserManagementAcessRightChanged();
  void hasQualityManagementAccessChanged();
  void previousPasswordStatusChanged();
  void passwordMismatchedChanged();
  void groupNameChanged();
  void assignedUserNameListChanged();
  void editGroupIndexChanged();
  void runAdjustmentsChanged();
  void runTestsChanged();
  void configApplicationsChanged();
  void cancelResultsChanged();
  void showActivityLogChanged();
  void qualityManagementChanged();
  void userManagementChanged();
  void generalSettingChanged();
  void runApplicationNumChanged();
  void userDataModelChanged();
  void userIndexListChanged();
  void autoLogoutTimesChanged();
  void groupIndexListChanged();
  void groupNameListChanged();

 private:
  // Private, so that Instance stays the one place that creates the object; a second one would have
  // its own values, and the screens would drift apart.
  SCR_UserManagerDataHandler_C() = default;
  // The body is in the source file, so it can be used there and nowhere else; setters that need it
  // cannot be written inline in this header.
  template <typename T>
  void assign(T& member, const T& value, void (SCR_UserManagerDataHandler_C::*changed)());

  QString m_userName{};
  QString m_passWord{};
  bool m_userLoginButtonState{false};
  // Starts at the same "no selection" value that the login page writes, as 0 could be a real
  // index.
  int m_selectedUserIndex{-1};
  QStringList m_userList{};
  int m_balanceMenuWorkactionButtonState{0};
  int m_balanceMenuLabelListType{0};
  QString m_passwordServiceCode{};
  bool m_userLoginButtonClicked{false};
  // Zero means no delay, so Login is not shown as waiting before the first name is entered.
  int m_loginWaitSeconds{0};
  int m_editOrAddUserIndex{0};
  bool m_assignedGroupModified{false};
  // The access flags start as false, so a screen shown before they are filled in treats the right
  // as missing.
  bool m_hasUsermanagementGeneralAcessRight{false};
  bool m_hasUsermanagementUserManagementAcessRight{false};
  bool m_hasQualityManagementAccess{false};
  bool m_previousPasswordStatus{false};
  bool m_passwordMismatched{false};
  QString m_groupName{};
  QString m_assignedUserNameList{};
  int m_editGroupIndex{0};
  // The rights of the edited group also start as false, so nothing looks granted until a group has
  // been loaded.
  bool m_runAdjustments{false};
  bool m_runTests{false};
  bool m_configApplications{false};
  bool m_cancelResults{false};
  bool m_showActivityLog{false};
  bool m_qualityManagement{false};
  bool m_userManagement{false};
  bool m_generalSetting{false};
  QString m_runApplicationNum{};
  QVariantList m_userDataModel{};
  // The braces make a list with one element, 0, and not an empty list; the group index list below
  // starts empty.
  QList<int> m_userIndexList{0};
  QString m_autoLogoutTimes{};
  QList<int> m_groupIndexList{};
  QStringList m_groupNameList{};
  // Has no property, so QML cannot bind to it. Change it through its setter or the clear methods:
  // a plain assignment would release the old text without overwriting it.
  QString m_cryptographPassWord;
  // Wiped together with the typed password by clearSecrets, but kept by clearTypedPassword.
  QString m_userPassword;
};

}  // namespace HMI
