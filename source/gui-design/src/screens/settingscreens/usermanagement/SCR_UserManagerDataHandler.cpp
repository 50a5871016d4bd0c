#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"

namespace HMI {

SCR_UserManagerDataHandler_C* SCR_UserManagerDataHandler_C::Instance() {
  static SCR_UserManagerDataHandler_C* instance = new SCR_UserManagerDataHandler_C;
  return instance;
}

void SCR_UserManagerDataHandler_C::set_userName(const QString& name) {
  if (m_userName == name) return;
  m_userName = name;
  emit userNameChanged();
}

void SCR_UserManagerDataHandler_C::set_passWord(const QString& password) {
  if (m_passWord == password) return;
  m_passWord = password;
  emit passWordChanged();
}

void SCR_UserManagerDataHandler_C::set_passwordServiceCode(const QString& code) {
  if (m_passwordServiceCode == code) return;
  m_passwordServiceCode = code;
  emit passwordServiceCodeChanged();
}

void SCR_UserManagerDataHandler_C::set_userLoginButtonState(bool active) {
  if (m_userLoginButtonState == active) return;
  m_userLoginButtonState = active;
  emit userLoginButtonStateChanged();
}

void SCR_UserManagerDataHandler_C::set_balanceMenuLabelListType(int type) {
  if (m_balanceMenuLabelListType == type) return;
  m_balanceMenuLabelListType = type;
  emit balanceMenuLabelListTypeChanged();
}

void SCR_UserManagerDataHandler_C::set_balanceMenuWorkactionButtonState(int state) {
  if (m_balanceMenuWorkactionButtonState == state) return;
  m_balanceMenuWorkactionButtonState = state;
  emit balanceMenuWorkactionButtonStateChanged();
}

void SCR_UserManagerDataHandler_C::set_hasUsermanagementGeneralAcessRight(bool on) {
  if (m_hasUsermanagementGeneralAcessRight == on) return;
  m_hasUsermanagementGeneralAcessRight = on;
  emit hasUsermanagementGeneralAcessRightChanged();
}

void SCR_UserManagerDataHandler_C::set_hasUsermanagementUserManagementAcessRight(bool on) {
  if (m_hasUsermanagementUserManagementAcessRight == on) return;
  m_hasUsermanagementUserManagementAcessRight = on;
  emit hasUsermanagementUserManagementAcessRightChanged();
}

void SCR_UserManagerDataHandler_C::set_hasQualityManagementAccess(bool on) {
  if (m_hasQualityManagementAccess == on) return;
  m_hasQualityManagementAccess = on;
  emit hasQualityManagementAccessChanged();
}

}  // namespace HMI
