#pragma once
// The home screen of formulation: components weighed one after another into one
// container, the running net total in the title, and a last component filled up to a
// total weight while the title shows the fill-up. The work presenter base shows the
// weight; this presenter turns formulation's state into the work-flow flags, coaching
// texts, value panel, title bar and action bar, and its keys into formulation's
// operations.
// GUI thread only; created by the page factory with its screen.

#include <QString>
#include <cstdint>
#include <memory>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_FormulationWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_FormulationWorkPresenter_C(int page);
  ~SCR_FormulationWorkPresenter_C() override;

  void initializeData() override;
  void getAppStateData() override;
  void updateAppState() override;
  void updateWorkFlowStatus() override;
  void updateWorkCoachText() override;
  void updateValuePanelWeightStatus(WeightStatus status, bool brevolt) override;
  void updateWeightValue() override;
  void updateWeigtAidConfigData() override;
  void updateWaitingForStabilityState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void showContextualSetting() override;
  void showApplicationResult() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleCustomEvent(int type) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  // The title bar and the action bar.
  void updateWorkTitle() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitleRightButton() override;
  void updateActionBarLeftButton() override;
  void updateActionBarCenterButton() override;
  void updateActionBarRightButton() override;
  void updateActionBarRightButtonState() override;

 private:
  uint32_t formulationState() const { return m_formulationState.state; }
  bool fillUp() const;
  uint32_t captureMode() const;
  void execute(uint32_t event, const char* function);
  void handleCancelButton();
  void handleCompleteButton();
  void setFillupStatusInTitleBar();

  BalanceBusiness::APP_FormulationStateData_ST m_formulationState{};
  BalanceBusiness::APP_AppIdentificationsData_ST m_nextIdentifications{};
  // The settings value (user data 61108), read into for every refresh; one allocation
  // for the screen's life.
  std::unique_ptr<BalanceBusiness::BALTypes> m_formulationSetting;
  uint32_t m_lastValuePanelState{0};
};

}  // namespace HMI
