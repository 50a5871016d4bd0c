#pragma once
// The settings of one user (226) and its two list editors, the assigned group (227) and
// the user language (228), on the slot "User_DataHandler" names in editOrAddUserIndex.
// A user is protected when the logged-in user lacks the user-management right, is that
// user, or the user is "Administrator": such a user is neither deleted nor switched
// inactive here, whatever reaches the presenter (a message answer, a delivered click),
// and "Administrator" keeps its group. A refused action is logged once and changes
// nothing. GUI thread only; created by the page factory on each visit.

#include <QString>
#include <string>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_UserManagermentSnapshot_C;

// The rows the user pages share: a user's seven values (226 and the add-user overview)
// and the four groups as a radio list (227 and the add-user group step).
class SCR_UserRowsPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  using SCR_OwnTitlePresenter_C::SCR_OwnTitlePresenter_C;

 protected:
  struct UserRowStates_ST {
    QML_ControlState_E userName;
    QML_ControlState_E names;  // first and last name
    QML_ControlState_E active;
    QML_ControlState_E group;
    QML_ControlState_E passwordOff;  // the password row while the password is off
  };
  // The snapshot of the rows; null, logged, without a container or snapshot.
  SCR_UserManagermentSnapshot_C* rowsSnapshot(QObject* container, const char* function) const;
  void createUserRows(QObject* container, const SCR_UserManagermentSnapshot_C& snapshot, int slot,
                      const UserRowStates_ST& states);
  // Row 3: the slot's active flag flipped, shown and written.
  void toggleActive(SCR_UserManagermentSnapshot_C& snapshot, int slot);
  void createGroupRows(QObject* container, const SCR_UserManagermentSnapshot_C& snapshot, int selected);
};

// Page 226.
class SCR_UserManagementUserTopLevelPresenter_C : public SCR_UserRowsPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserManagementUserTopLevelPresenter_C(int page = 226);

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void createGenericContentItems(QObject* container) override;
  // Every change is written to the snapshot when it is made.
  void saveInSnapshot() override {}
  // The answer of the delete question.
  void deleteSeletedUser();

  [[nodiscard]] bool isProtected() const;
  int slot() const { return m_slot; }

 protected:
  void leaveAfterSave() override;

 private:
  int m_slot{0};
  std::string m_name;
  std::string m_loggedIn;
};

// Page 227: one of the four groups as a radio list.
class SCR_UserEditAssignedGroupPresenter_C : public SCR_UserRowsPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserEditAssignedGroupPresenter_C(int page = 227);

  void initializeData() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;

  int selectedGroup() const { return m_selected; }

 private:
  [[nodiscard]] bool mayChange(const char* function) const;

  int m_slot{0};
  int m_selected{4};
};

// Page 228: the user's language as a radio list; one's own switches the interface on
// Confirm.
class SCR_UserEditLanguagePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserEditLanguagePresenter_C(int page = 228);

  void initializeData() override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;
  void LanguageIndexConvert(QObject* container);

  int selectedLanguage() const { return m_selected; }

 private:
  void addLanguage(QObject* container, int language);

  int m_slot{0};
  int m_selected{0};
};

// True when slot is the logged-in user's.
[[nodiscard]] bool SCR_IsLoggedInSlot(int slot);

}  // namespace HMI
