#pragma once
// The new password after a reset (460) and its confirmation (461), at snapshot level 1
// on the user named in userName. They act only for the user a reset answer has just
// logged in (the login guard's one-shot grant): without it, or for a name no user bears,
// they write nothing, log one line and return to the login page. GUI thread only.

#include "screens/settingscreens/usermanagement/SCR_UserTextEntryPresenter.h"

namespace HMI {

class SCR_UserResetPasswordBase_C : public SCR_UserTextEntryPresenter_C {
  Q_OBJECT

 public:
  SCR_UserResetPasswordBase_C(int page, const SCR_UserTextEntryRules_ST& rules);

  void initializeData() override;
  void setActionBar() override;
  void showSaveMenu() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  // Completes the login of the granted user, using the grant up.
  void enterWorkScreen();

  int userIndex() const { return m_index; }
  bool passwordOn() const { return m_on; }

 protected:
  QString icon() const override { return QStringLiteral("key_header_dark"); }
  QString hint() const override { return tr("1...22 characters"); }
  // True when the grant covers userName; otherwise logs, returns to the login page.
  bool granted(const char* function);
  void showBar();

  int m_index{21};
  bool m_on{true};
};

class SCR_UserResetPasswordPresenter_C : public SCR_UserResetPasswordBase_C {
  Q_OBJECT

 public:
  explicit SCR_UserResetPasswordPresenter_C(int page = 460);

  void initializeData() override;
  void setContentTitle() override;
  void contentTitleOnOffSwitch(bool on) override;
  void ConfirmButtonHandler() override;

 protected:
  QString title() const override { return tr("New password"); }
  void finishSetup() override;
};

class SCR_UserResetPasswordConfirmPresenter_C : public SCR_UserResetPasswordBase_C {
  Q_OBJECT

 public:
  explicit SCR_UserResetPasswordConfirmPresenter_C(int page = 461);

  void ConfirmButtonHandler() override;

 protected:
  QString title() const override { return tr("Confirm password"); }
  void finishSetup() override;
};

}  // namespace HMI
