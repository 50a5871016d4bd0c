#pragma once
// The work screen of the operator-started internal adjustment (page 39): the balance
// adjusts with its built-in weight, optionally between an 'As found' test before and an
// 'As left' test after. The presenter mirrors the adjustment's state record into the
// title, coaching text and action bar, starts and cancels the run, and opens the result
// page when the run ends. GUI thread only; created by the page factory with its screen.

#include <QString>

#include "screens/workscreens/adjustments/SCR_AdjustmentWorkPresenter.h"

namespace HMI {

class SCR_InternalAdjustmentTestWorkPresenter_C : public SCR_AdjustmentWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_InternalAdjustmentTestWorkPresenter_C(int page);
  ~SCR_InternalAdjustmentTestWorkPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void updateBalanceState(bool current) override;
  void updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateAppState() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitle() override;
  void updateWeightValue() override;
  void updateValuePanelWeightStatus(WeightStatus status, bool brevolt) override;
  void updateAutoTareState() override {}
  void updateWeigtAidConfigData() override;
  void updateProfileTagData() override;
  void updateWorkCoachText() override;
  void updateWorkActionBar() override;
  void updateActionBarRightButtonState() override;
  void showContextualSetting() override;

  // The refresh of the screen's own custom event (1111).
  void updateAppStateDuringProcess();
  void setWorkActionBarStatus();

 public slots:
  void showNonTriggerResult();
  void showNonTriggerFailResult();

 private:
  void refresh(bool duringProcess);
  QString stepTitle() const;
  QString asFoundTitle() const;
  QString asLeftTitle() const;
};

}  // namespace HMI
