#pragma once
// The work screen of production mode (page 38): no weighing application, the dead load
// and the cell temperature in the title, an empty action bar, the procedure displays
// while the production line adjusts, and the fixed bilingual warnings of the production
// software update. Acts on its own keys and balance events only; the rest is ignored.
// GUI thread only; created by the page factory with its screen.

#include <QString>

#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"

namespace HMI {

class SCR_ProductionWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ProductionWorkPresenter_C(int page) : SCR_WorkPresenter_C(page) {}

  void initializeData() override;
  void setupScreen() override;
  void updateAppState() override;
  void updateWorkTitle() override;
  void updateWorkTitleLeftButton() override {}
  void updateWorkTitleRightButton() override {}
  void updateWorkCoachText() override;
  void updateWorkActionBar() override;
  void updateWeightValue() override;
  void updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateBalanceState(bool operatingState) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleCustomEvent(int type) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  void updateTemperature1Value();
  void updateDeadloadValue();
  void updateServiceExtSensitivityState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  void updateCustomerStandardCalibrationState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  void updateServiceIntSensitivityState(const BalanceBusiness::SYS_LoadCellState_ST* state);

 private:
  void emptyActionBar();

  double m_productionZero{0};
  QString m_temperatureText{QStringLiteral("0.0")};
  QString m_deadLoadText;
};

}  // namespace HMI
