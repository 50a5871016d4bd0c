#pragma once
// The "More" page of the login (220) and the password-reset request (221): a user with
// the user-management right and a password asks for a request code, which the service
// answers with a temporary password. The request code is shown and logged; nothing
// typed is. GUI thread only.

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_UserLoginMorePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserLoginMorePresenter_C(int page = 220);

  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
};

class SCR_UserLoginMoreRequestResetInputPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserLoginMoreRequestResetInputPresenter_C(int page = 221);

  void initializeData() override {}
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  // Confirm: the checks on the named user, then the request.
  void ConfirmButtonHandling();
};

}  // namespace HMI
