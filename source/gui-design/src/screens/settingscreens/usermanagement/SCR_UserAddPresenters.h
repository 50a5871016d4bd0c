#pragma once
// Adding a user in three steps, the name (234), the group (235) and the overview (236),
// and the name pages of a user: the user name (237), first (229) and last name (230). A
// user name has 1 to 22 characters, no other user bears it exactly, and lower-cased it
// is neither "service" nor "system". Every page checks the user-management right again
// before it writes. GUI thread only; created by the page factory on each visit.

#include <QString>
#include <string>

#include "screens/settingscreens/usermanagement/SCR_UserSettingsPresenters.h"
#include "screens/settingscreens/usermanagement/SCR_UserTextEntryPresenter.h"

namespace HMI {

class SCR_UserManagermentSnapshot_C;

// The outcome of a user-name check.
enum class SCR_UserNameCheck_E { Fine = 0, NotUnique = 1, NotAllowed = 2 };

// The check of pages 234 and 237: uniqueness first, then the refused words.
[[nodiscard]] SCR_UserNameCheck_E SCR_CheckUserName(const SCR_UserManagermentSnapshot_C& snapshot, int slot,
                                                    const std::string& name);

// Pages 234 and 237: the user name with its checks on Confirm.
class SCR_UserNameEntryBase_C : public SCR_UserTextEntryPresenter_C {
  Q_OBJECT

 public:
  SCR_UserNameEntryBase_C(int page, unsigned char level);

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void saveInSnapshot() override;

  SCR_UserNameCheck_E lastCheck() const { return m_check; }

 protected:
  QString title() const override { return tr("User name"); }
  QString icon() const override { return QStringLiteral("user_header_dark"); }
  QString hint() const override { return tr("1...22 characters"); }
  // Confirm's checks; false, with the warning shown, when the name is refused.
  [[nodiscard]] bool nameAccepted();

  int m_slot{0};
  SCR_UserNameCheck_E m_check{SCR_UserNameCheck_E::Fine};
};

// Page 234, step 1 of 3.
class SCR_UserAddUserNamePresenter_C : public SCR_UserNameEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_UserAddUserNamePresenter_C(int page = 234);

  void setupScreen() override;
  void setActionBar() override;
  void showSaveMenu() override;
  void ConfirmButtonHandler() override;

 protected:
  void finishSetup() override;
  // The typed name stays with the presenter while it lives.
  QString initialText() const override { return m_text; }
};

// Page 237.
class SCR_UserEditUserNamePresenter_C : public SCR_UserNameEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_UserEditUserNamePresenter_C(int page = 237);

  void setActionBar() override;
  void ConfirmButtonHandler() override;

 protected:
  QString initialText() const override;
  void finishSetup() override;
};

// Pages 229 and 230: a first or last name of 0 to 22 characters.
class SCR_UserEditNamePartBase_C : public SCR_UserTextEntryPresenter_C {
  Q_OBJECT

 public:
  SCR_UserEditNamePartBase_C(int page, bool first);
  ~SCR_UserEditNamePartBase_C() override;

  void initializeData() override;
  void setActionBar() override;
  void saveInSnapshot() override;
  void ConfirmButtonHandler() override;

 protected:
  QString title() const override { return m_first ? tr("First name") : tr("Last name"); }
  QString icon() const override { return QStringLiteral("user_header_dark"); }
  QString hint() const override { return tr("0...22 characters"); }
  QString initialText() const override;
  void finishSetup() override;
  bool afterDelete(bool longPress) override;

 private:
  bool m_first;
  int m_slot{0};
};

class SCR_UserEditFirstNamePresenter_C : public SCR_UserEditNamePartBase_C {
  Q_OBJECT

 public:
  explicit SCR_UserEditFirstNamePresenter_C(int page = 229) : SCR_UserEditNamePartBase_C(page, true) {}
};

class SCR_UserEditLastNamePresenter_C : public SCR_UserEditNamePartBase_C {
  Q_OBJECT

 public:
  explicit SCR_UserEditLastNamePresenter_C(int page = 230) : SCR_UserEditNamePartBase_C(page, false) {}
};

// Page 235, step 2 of 3.
class SCR_UserAddAssignedGroupPresenter_C : public SCR_UserRowsPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserAddAssignedGroupPresenter_C(int page = 235);

  void initializeData() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;
  void BackwardStepperClicked() override;
  void showSaveMenu() override {}

  int selectedGroup() const { return m_selected; }

 private:
  int m_slot{0};
  int m_selected{4};
};

// Page 236, step 3 of 3: the new user's values; its Confirm commits.
class SCR_UserAddOverviewPresenter_C : public SCR_UserRowsPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserAddOverviewPresenter_C(int page = 236);

  void initializeData() override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}
  void saveInSnapshot() override {}

 protected:
  void leaveAfterSave() override;

 private:
  std::string name() const;

  int m_slot{0};
};

}  // namespace HMI
