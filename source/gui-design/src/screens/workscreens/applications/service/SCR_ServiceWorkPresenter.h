#pragma once
// The work screen of service mode (page 45): the dead load and the cell temperature in
// the title, leaving service mode and, while the service tool (Pive) is connected,
// disconnecting it in the bar, the service balance menu on the left button, the
// procedure displays while an adjustment or linearisation runs, and the status bar
// telling whether the tool is connected. GUI thread only; created by the page factory.

#include <QString>

#include "screens/workscreens/applications/service/SCR_ServiceModeWorkPresenter.h"

namespace HMI {

class SCR_ServiceWorkPresenter_C : public SCR_ServiceModeWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceWorkPresenter_C(int page) : SCR_ServiceModeWorkPresenter_C(page) {}

  void initializeData() override;
  void setupScreen() override;
  void updateAppState() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitle() override;
  void updateWorkCoachText() override;
  void updateWorkActionBar() override;
  void updateWeightValue() override;
  void updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleCustomEvent(int type) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  void updateStatusBar();
  void updateTemperatureValue();
  void updateDeadloadValue();
  void updateUserExtSensitivityState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  void updateServiceExtSensitivityState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  void updateService3pExtLinearizationState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  void updateService5pExtLinearizationState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  void updateServiceIntSensitivityState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  void updateService3pIntLinearizationState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  void updateServiceStandardCalibrationState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  // Declared as on the other mode screens; service mode never dispatches to it.
  void updateUserIntSensitivityState(const BalanceBusiness::SYS_LoadCellState_ST*) {}

 private:
  double m_productionZero{0};
  QString m_deadLoadText;
  QString m_temperatureText{QStringLiteral("0.0")};
  bool m_isPiveConnected{false};
};

}  // namespace HMI
