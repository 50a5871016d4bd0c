#pragma once
// The work screen of the external adjustment (page 41): the operator places a test
// weight, or a combination of test weights, of the balance's catalogue and the weighing
// module adjusts to it. The presenter mirrors the adjustment's state record and the
// load cell's requests into the title, coaching text and action bar, starts and cancels
// the run, and opens the result page when it ends. While the run waits for the user to
// load or unload the pan the live weight shows, as on the routine tests' pages; while the
// module adjusts, its request stands in the weight's place. The test weight always comes
// from the catalogue: the state record carries the state only. Test-weight names are
// user data.
// GUI thread only; created by the page factory with its screen.

#include <QString>
#include <cstdint>
#include <vector>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "screens/workscreens/adjustments/SCR_AdjustmentWorkPresenter.h"

namespace HMI {

class SCR_ExternalAdjustmentTestWorkPresenter_C : public SCR_AdjustmentWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ExternalAdjustmentTestWorkPresenter_C(int page);
  ~SCR_ExternalAdjustmentTestWorkPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateAppState() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitle() override;
  void updateWeightValue() override;
  void updateValuePanelWeightStatus(WeightStatus status, bool brevolt) override;
  void updateAutoTareState() override {}
  void updateProfileTagData() override;
  void updateWorkCoachText() override;
  void updateWorkActionBar() override;
  void updateActionBarRightButtonState() override;
  void showContextualSetting() override;

  // The refresh of the screen's own custom event (1113).
  void updateAppStateDuringProcess();
  void setWorkActionBarStatus();
  void handleCancelKey();
  // The selected test weight of the catalogue: its name, nominal text and kind.
  void getCurrentTestWeightAndUnit();
  void getExternalAdjTestWeightsInfo();

 public slots:
  void showResult();

 private:
  void refresh(bool duringProcess);
  void reloadTestWeights();
  QString placeText() const;
  // The run waits for the user at the pan: the live weight shows.
  bool waitsForTheUser() const;

  bool m_IsSampleTestWeight{true};
  QString m_testWeightName;
  QString m_nominalText;
  std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST> m_testWeights;
  int32_t m_progressStep{0};
  uint32_t m_extLoadState{0};
  uint32_t m_extLoadRequState{0};
};

}  // namespace HMI
