#pragma once
// Automatic logout (225): the switch and the wait time in whole minutes, 1 to 60, on
// the number keyboard at snapshot level 1. Every accepted key writes the snapshot; a
// switch that is on needs a valid time before Confirm saves. Each change re-checks the
// user-management right. GUI thread only.

#include <QString>
#include <cstdint>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_UserManagementAutoLogoutPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_UserManagementAutoLogoutPresenter_C(int page = 225);
  ~SCR_UserManagementAutoLogoutPresenter_C() override;

  void setupScreen() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;
  // Publishes the typed text and reads the wait time from it.
  void WaitTimeStringChanged();

  QString waitTimeText() const { return m_text; }
  uint8_t waitTime() const { return m_waitTime; }
  bool switchOn() const { return m_on; }

 private:
  void showHint(bool valid);

  bool m_on{false};
  QString m_text;
  uint8_t m_waitTime{0};
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

}  // namespace HMI
