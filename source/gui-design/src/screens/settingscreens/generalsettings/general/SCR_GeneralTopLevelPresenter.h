#pragma once
// Page 282, the general settings list under "General" of page 172: balance ID, standby,
// power saving with its working hours, communication and the user-management switch,
// as level 1 of the general copy holds them. Each row opens its edit page; Confirm of a
// changed copy commits it, and only a commit that saved switches user management (the
// administrator logged in, or the user logged out) and refreshes what depends on the
// user. Every tap and the save check the rights again.
// GUI thread only; owned by the screen manager, kept on the screen stack.

#include <QPointer>
#include <QString>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_GeneralTopLevelPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_GeneralTopLevelPresenter_C(int page = 282);

  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;

  // The working days of a mask, for example "Monday-Friday (5)".
  static QString getPowerSaveModeWeekdaysList(unsigned char mask);
  // A value text shortened to the panel's value width.
  static QString getAbbreviation(QString text);

 protected:
  void leaveAfterSave() override;
  void stayAfterFailedCommit() override;

 private:
  // Whether the current user may open item; the rows shown follow the same rule.
  bool itemAllowed(int item) const;
  void refreshUserAccess();

  QPointer<QObject> m_container;
  // The user-management switch being saved and as it was loaded.
  bool m_userManagementOn{false};
  bool m_userManagementWasOn{false};
};

}  // namespace HMI
