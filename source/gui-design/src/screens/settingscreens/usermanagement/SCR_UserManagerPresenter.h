#pragma once
// The user-management menu (218): the General tab (automatic logout), the Users tab and
// the Groups tab, filled into "User_DataHandler" at once. A user without the
// user-management right sees only the Users tab with their own row; adding a user and
// opening another user's row, the General or a Groups item are checked again here.
// GUI thread only; created by the page factory on each visit.

#include <string>
#include <vector>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"

namespace HMI {

class SCR_UserManagerPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserManagerPresenter_C(int page = 218);
  ~SCR_UserManagerPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tab, int item) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  virtual void setGeneralManagerContentItems();
  virtual void setGroupsManagerContentItems();
  virtual void setUsersManagerContentItems();
  // By name without regard to case (the first 88 characters), then byte order; rows
  // of equal names keep their order.
  static void sortUserList(std::vector<UserNameGroup_ST>& list);

 private:
  SCR_UserManagermentSnapshot_C* snapshot(const char* function) const;
  int tab() const;
  void addUser();

  bool m_canManage{false};
};

// The logged-in user's user-management right, checked again before an action of the
// user-management pages; a refusal is logged with the action's name.
[[nodiscard]] bool SCR_MayManageUsers(const char* function);

// The page's snapshot as the user-management snapshot; null, logged at FAIL with the
// page's source path and the operation, when it is missing or of another kind.
SCR_UserManagermentSnapshot_C* SCR_UserSnapshot(SCR_BasicSnapshot_C* snapshot, const char* source,
                                                const char* function);

// The user slot the sub-pages work on (editOrAddUserIndex); 21, which every user
// operation refuses, when it is out of range.
int SCR_EditedUserSlot();

// A text as the snapshot keeps it.
std::string SCR_ToUtf8(const QString& text);

}  // namespace HMI
