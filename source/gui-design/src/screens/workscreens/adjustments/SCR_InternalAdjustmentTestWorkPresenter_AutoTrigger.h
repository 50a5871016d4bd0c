#pragma once
// The overlay of the automatically triggered internal adjustment (page 40): shown above
// whatever work screen is open, it mirrors the triggered adjustment's state record into
// its title and coaching text, takes every numbered event while it shows, and opens the
// result page when the adjustment ends. The screen manager and the GUI manager reach it
// through Instance(); the page factory never makes it and the screen stack never holds
// it. GUI thread only; made on first use and never destroyed.

#include <QString>

#include "screens/workscreens/adjustments/SCR_AdjustmentWorkPresenter.h"

namespace HMI {

class SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger : public SCR_AdjustmentWorkPresenter_C {
  Q_OBJECT

 public:
  static SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger* Instance();

  void show();
  void hide();
  bool getVisible() const { return m_visible; }
  // The overlay's Cancel button (key 95), through the screen manager.
  void handleQMLKeyPress(int key);

  void initializeData() override;
  void setupScreen() override;
  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void updateBalanceState(bool current) override;
  void updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override {}
  void updateAppState() override;
  void updateStatusNotification() override {}
  void updateWorkTitleLeftButton() override;
  void updateWorkTitle() override;
  void updateWeightValue() override;
  void updateValuePanelWeightStatus(WeightStatus, bool) override {}
  void updateAutoTareState() override {}
  void updateWeigtAidConfigData() override {}
  void updateProfileTagData() override;
  void updateWorkCoachText() override;
  void updateWorkActionBar() override {}
  void updateActionBarRightButtonState() override {}
  void showContextualSetting() override;

  void updateAppStateDuringProcess();
  void setWorkActionBarStatus() {}
  void handleKORBDone();
  void handleKORBCancel();

 public slots:
  void showTriggerResult();
  void showTriggerFailResult();

 private:
  SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger();

  // True when the run ended and its result page is on its way.
  bool refresh(bool duringProcess);

  bool m_visible{false};
};

}  // namespace HMI
