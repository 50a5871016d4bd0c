#pragma once
// The data of the user management screens ("User_DataHandler").
// Stands in for the data object until its screens are built: QML finds it by its
// context property name, and it keeps the login entries a logout clears. A
// process-wide singleton, never destroyed.

#include <QObject>
#include <QString>

namespace HMI {

class SCR_UserManagerDataHandler_C : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString userName READ userName WRITE set_userName NOTIFY userNameChanged)
  Q_PROPERTY(QString passWord READ passWord WRITE set_passWord NOTIFY passWordChanged)
  // The request code of a password reset for userName, as the reset request computed it,
  // to be passed on to the service organisation.
  Q_PROPERTY(QString passwordServiceCode READ passwordServiceCode WRITE set_passwordServiceCode NOTIFY
                 passwordServiceCodeChanged)
  Q_PROPERTY(bool userLoginButtonState READ userLoginButtonState WRITE set_userLoginButtonState NOTIFY
                 userLoginButtonStateChanged)
  // The balance menu: which optional entries are hidden (0 to 7) and the bottom bar
  // (0 logout, 1 logout and block, 2 none).
  Q_PROPERTY(int balanceMenuLabelListType READ balanceMenuLabelListType WRITE set_balanceMenuLabelListType NOTIFY
                 balanceMenuLabelListTypeChanged)
  Q_PROPERTY(int balanceMenuWorkactionButtonState READ balanceMenuWorkactionButtonState WRITE
                 set_balanceMenuWorkactionButtonState NOTIFY balanceMenuWorkactionButtonStateChanged)
  // The logged-in user's rights as the general settings top level last read them.
  Q_PROPERTY(bool hasUsermanagementGeneralAcessRight READ hasUsermanagementGeneralAcessRight WRITE
                 set_hasUsermanagementGeneralAcessRight NOTIFY hasUsermanagementGeneralAcessRightChanged)
  Q_PROPERTY(bool hasUsermanagementUserManagementAcessRight READ hasUsermanagementUserManagementAcessRight WRITE
                 set_hasUsermanagementUserManagementAcessRight NOTIFY hasUsermanagementUserManagementAcessRightChanged)
  Q_PROPERTY(bool hasQualityManagementAccess READ hasQualityManagementAccess WRITE set_hasQualityManagementAccess NOTIFY
                 hasQualityManagementAccessChanged)

 public:
  static SCR_UserManagerDataHandler_C* Instance();

  QString userName() const { return m_userName; }
  QString passWord() const { return m_passWord; }
  QString passwordServiceCode() const { return m_passwordServiceCode; }
  bool userLoginButtonState() const { return m_userLoginButtonState; }
  int balanceMenuLabelListType() const { return m_balanceMenuLabelListType; }
  int balanceMenuWorkactionButtonState() const { return m_balanceMenuWorkactionButtonState; }
  bool hasUsermanagementGeneralAcessRight() const { return m_hasUsermanagementGeneralAcessRight; }
  bool hasUsermanagementUserManagementAcessRight() const { return m_hasUsermanagementUserManagementAcessRight; }
  bool hasQualityManagementAccess() const { return m_hasQualityManagementAccess; }

 public slots:
  void set_userName(const QString& name);
  void set_passWord(const QString& password);
  void set_passwordServiceCode(const QString& code);
  void set_userLoginButtonState(bool active);
  void set_balanceMenuLabelListType(int type);
  void set_balanceMenuWorkactionButtonState(int state);
  void set_hasUsermanagementGeneralAcessRight(bool on);
  void set_hasUsermanagementUserManagementAcessRight(bool on);
  void set_hasQualityManagementAccess(bool on);

 signals:
  void userNameChanged();
  void passWordChanged();
  void passwordServiceCodeChanged();
  void userLoginButtonStateChanged();
  void balanceMenuLabelListTypeChanged();
  void balanceMenuWorkactionButtonStateChanged();
  void hasUsermanagementGeneralAcessRightChanged();
  void hasUsermanagementUserManagementAcessRightChanged();
  void hasQualityManagementAccessChanged();

 private:
  SCR_UserManagerDataHandler_C() = default;

  QString m_userName;
  QString m_passWord;
  QString m_passwordServiceCode;
  bool m_userLoginButtonState{false};
  int m_balanceMenuLabelListType{0};
  int m_balanceMenuWorkactionButtonState{0};
  bool m_hasUsermanagementGeneralAcessRight{false};
  bool m_hasUsermanagementUserManagementAcessRight{false};
  bool m_hasQualityManagementAccess{false};
};

}  // namespace HMI
