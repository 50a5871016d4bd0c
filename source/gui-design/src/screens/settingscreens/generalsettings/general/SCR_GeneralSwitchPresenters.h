#pragma once
// Pages 288 and 289, the communication ("Active" or "Blocked") and user-management
// ("Active" or "Inactive") switches on level 2 of the general copy. The second choice
// raises its warning (communication: on every tap; user management: only when it was
// on); the message's cancel answer calls restore…Info, which puts the first choice
// back. Either switch takes effect only when page 282 saves.
// GUI thread only; owned by the screen manager.

#include <QPointer>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_GeneralSnapshot_C;

// One switch of the general copy as two radio rows.
class SCR_GeneralSwitchBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_GeneralSwitchBase_C(int page);

  void setupScreen() override;
  void setTitleBar() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;

  bool choice() const { return m_choice; }

 protected:
  struct Rows {
    const char* onIcon;
    const char* offIcon;
    QString onText;
    QString offText;
  };
  virtual Rows rows() const = 0;
  virtual bool stored(const SCR_GeneralSnapshot_C& snapshot) const = 0;
  virtual void store(SCR_GeneralSnapshot_C& snapshot, bool on) const = 0;
  virtual bool allowed() const = 0;
  // Back to the first choice, its radio row selected.
  void restoreFirstChoice();

  QPointer<QObject> m_container;
  bool m_choice{true};
};

class SCR_GeneralCommunicationPresenter_C : public SCR_GeneralSwitchBase_C {
  Q_OBJECT

 public:
  explicit SCR_GeneralCommunicationPresenter_C(int page = 288);
  void setContentTitle() override;
  void contentItemClicked(int tab, int item) override;
  // The cancel answer of "Block communication".
  void restoreCommunicationInfo();

 protected:
  Rows rows() const override;
  bool stored(const SCR_GeneralSnapshot_C& snapshot) const override;
  void store(SCR_GeneralSnapshot_C& snapshot, bool on) const override;
  bool allowed() const override;
};

class SCR_GeneralUserManagementPresenter_C : public SCR_GeneralSwitchBase_C {
  Q_OBJECT

 public:
  explicit SCR_GeneralUserManagementPresenter_C(int page = 289);
  void setContentTitle() override;
  void contentItemClicked(int tab, int item) override;
  // The cancel answer of "Deactivate user management".
  void restoreUserManagementInfo();

 protected:
  Rows rows() const override;
  bool stored(const SCR_GeneralSnapshot_C& snapshot) const override;
  void store(SCR_GeneralSnapshot_C& snapshot, bool on) const override;
  bool allowed() const override;
};

}  // namespace HMI
