#pragma once
// The work screen while the service tool (Pive) is connected in user mode (page 54): no
// live values, the connected state in the title and the status bar, only disconnecting
// in the bar and the service balance menu on the left button; the internal sensitivity
// the tool starts is shown in the user's language. Home does nothing here.
// GUI thread only; created by the page factory with its screen.

#include "screens/workscreens/applications/service/SCR_ServiceModeWorkPresenter.h"

namespace HMI {

class SCR_PiveConnectedInUserPresenter_C : public SCR_ServiceModeWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_PiveConnectedInUserPresenter_C(int page) : SCR_ServiceModeWorkPresenter_C(page) {}

  void initializeData() override;
  void setupScreen() override;
  void updateAppState() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitle() override;
  void updateWorkCoachText() override;
  void updateWorkActionBar() override;
  void updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleCustomEvent(int type) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  void updateUserIntSensitivityState(const BalanceBusiness::SYS_LoadCellState_ST* state);
};

}  // namespace HMI
