#pragma once
// Page 219, the login page of the logout state: a user picked from the tiles or typed,
// the password typed, then Login. The password is checked against the stored hash or,
// failing that, tried as a reset answer; a blocked balance asks to unblock or refuses.
// Failed attempts count towards the named user's login delay; a refused login shows
// "Authentication failed". While the delay of the name entered runs, the page shows the
// seconds left and Login is refused unchecked. The typed password is never logged. GUI
// thread only.

#include <QList>
#include <QString>
#include <QTimer>
#include <string>

#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"

namespace HMI {

class SCR_UserLoginPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserLoginPresenter_C(int page = 219);
  ~SCR_UserLoginPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  Q_INVOKABLE void updateUserLoginButtonState();
  void userLogin();
  // Completes a login for userName; the unblock question calls it too.
  void enterWorkScreen();
  void getUserNameList(QList<QString>& names);
  // The wait shown for the name entered, and the wake-up for its next change.
  void updateLoginWait();

 private:
  // The block check and the completion after a verified password or reset answer.
  void continueVerifiedLogin(const std::string& name);

  QTimer m_waitTimer;
};

// The completion shared by the login page and the new-password pages: makes the user
// current, switches the language, wipes the typed password and tells the business
// layer. False, with a log line, when the user cannot be made current.
bool SCR_CompleteLogin(const std::string& name);

}  // namespace HMI
