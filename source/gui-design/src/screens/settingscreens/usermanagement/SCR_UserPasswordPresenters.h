#pragma once
// The password pages of a user's settings: the old password (232), the new one with its
// switch (231) and its confirmation (233); and the same pair when a user is added (238,
// 239). They work one snapshot level above the user settings, on the slot
// editOrAddUserIndex names. A wrong old password counts as a failed login attempt of
// that user and is refused outright while the login guard holds his logins back. The
// new password stays in "User_DataHandler" only until the confirmation page ends (match,
// mismatch or leaving it); the snapshot keeps its bcrypt text. The switch moves only for
// a user who may manage users. GUI thread only; created by the page factory on each visit.

#include "screens/settingscreens/usermanagement/SCR_UserTextEntryPresenter.h"

namespace HMI {

class SCR_UserManagermentSnapshot_C;

// Page 232.
class SCR_UserOldPasswordPresenter_C : public SCR_UserTextEntryPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserOldPasswordPresenter_C(int page = 232);

  void initializeData() override;
  void setActionBar() override;
  void saveInSnapshot() override {}
  void valueChanged() override;
  void ConfirmButtonHandler() override;

 protected:
  QString title() const override { return tr("Old password"); }
  QString icon() const override { return QStringLiteral("key_header_dark"); }
  QString hint() const override { return tr("1...22 characters"); }
  void finishSetup() override;
};

// What the new-password and confirmation pages share: the slot, its password switch
// and the on/off control of the title.
class SCR_UserPasswordPageBase_C : public SCR_UserTextEntryPresenter_C {
  Q_OBJECT

 public:
  SCR_UserPasswordPageBase_C(int page, bool adding, const SCR_UserTextEntryRules_ST& rules);

  void initializeData() override;
  void setContentTitle() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;

  int slot() const { return m_slot; }
  bool passwordOn() const { return m_on; }

 protected:
  QString icon() const override { return QStringLiteral("key_header_dark"); }
  QString hint() const override { return tr("1...22 characters"); }
  // The switch may move: only for a user who may manage users; logged when refused,
  // and the control shows the switch as it was.
  [[nodiscard]] bool maySwitch(const char* function);
  // Another user's password is the user manager's to set.
  [[nodiscard]] bool mayEdit(const char* function);
  bool showsSwitch() const;
  SCR_UserManagermentSnapshot_C* snapshot(const char* function) const;
  // Validity first: a blocked save greys the button; true when the page may go on.
  [[nodiscard]] bool confirmable();

  bool m_adding;
  int m_slot;
  bool m_on{false};
};

// Page 231; page 238 when adding.
class SCR_UserEditPasswordPresenter_C : public SCR_UserPasswordPageBase_C {
  Q_OBJECT

 public:
  explicit SCR_UserEditPasswordPresenter_C(int page = 231, bool adding = false);

  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void contentTitleOnOffSwitch(bool on) override;
  void ConfirmButtonHandler() override;

 protected:
  QString title() const override;
  void finishSetup() override;
};

// Page 233; page 239 when adding.
class SCR_UserConfirmPasswordPresenter_C : public SCR_UserPasswordPageBase_C {
  Q_OBJECT

 public:
  explicit SCR_UserConfirmPasswordPresenter_C(int page = 233, bool adding = false);
  ~SCR_UserConfirmPasswordPresenter_C() override;

  void setActionBar() override;
  void saveInSnapshot() override;
  void contentTitleOnOffSwitch(bool on) override;
  void ConfirmButtonHandler() override;

 protected:
  QString title() const override { return tr("Confirm password"); }
  void finishSetup() override;
};

class SCR_UserAddEditPasswordPresenter_C : public SCR_UserEditPasswordPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserAddEditPasswordPresenter_C(int page = 238) : SCR_UserEditPasswordPresenter_C(page, true) {}
};

class SCR_UserAddConfirmPasswordPresenter_C : public SCR_UserConfirmPasswordPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserAddConfirmPasswordPresenter_C(int page = 239) : SCR_UserConfirmPasswordPresenter_C(page, true) {}
};

}  // namespace HMI
