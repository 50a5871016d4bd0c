#pragma once
// The end-user agreement (page 4), the work screen of system state 8: the notice, where
// the agreement can be read, and an acceptance item whose selection opens the green OK.
// OK stores the acceptance through the balance access, which moves the balance on to
// normal work; while the page shows, logout, sleep, power saving and the adjustment
// trigger are held off. GUI thread only; created by the page factory with its screen.

#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"

namespace HMI {

class SCR_EulaWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_EulaWorkPresenter_C(int page) : SCR_WorkPresenter_C(page) {}

  // The acceptance item was tapped: its selection flips.
  Q_INVOKABLE void acceptItemClicked();

  void initializeData() override;
  void setupScreen() override;
  void updateWorkActionBar() override {}
  void updateActionBarRightButton() override {}
  void updateActionBarRightButtonState() override {}
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  void InitWorkActionBar();

 private:
  bool m_isEulaSelected{false};
};

}  // namespace HMI
