#pragma once
// Page 303, the busy page of the date, time and language commit: the GUI thread starts
// the level-1 commit, whose work runs on the page's busy job, and the page ends on
// the job's event 84: page 172 when the commit succeeded, page 290 with the edits kept
// and a message when it failed. The watchdog ends a commit that does not come back:
// message, every level dropped once the commit is in, page 172. Home is ignored and the
// page has no buttons.
// GUI thread only; owned by the screen manager.

#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/busy/SCR_BusyApplyJob.h"

namespace HMI {

class SCR_SettingsDateTimeLangApplyPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(int timeoutsecond READ timeoutsecond WRITE setTimeoutsecond NOTIFY timeoutsecondChanged)

 public:
  explicit SCR_SettingsDateTimeLangApplyPresenter_C(int page = 303);
  ~SCR_SettingsDateTimeLangApplyPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void handleHomeKey() override {}
  void BackButtonHandler() override {}
  void CancelButtonHandler() override {}
  void ConfirmButtonHandler() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  int timeoutsecond() const { return m_timeoutsecond; }
  void setTimeoutsecond(int value);
  const SCR_BusyApplyJob_C& job() const { return m_job; }

 signals:
  void timeoutsecondChanged();

 private:
  void startCommit();
  void commitFinished(int result);
  void watchdogExpired();

  SCR_BusyApplyJob_C m_job;
  int m_timeoutsecond{0};
  // The commit's result once it is back: -1 while it runs.
  int m_result{-1};
  bool m_ended{false};
};

}  // namespace HMI
