#pragma once
// The result of one dynamic weighing measurement: the weight display frozen at the
// result, "End result" and the measured sample's identification in the title, the
// result's publication, and Finish (also the accept key and the tare and zero keys,
// which finish and prepare the next measurement). Once the business application has
// left the result the view returns to the work screen.
// The general application settings are read afresh at each use: the record belongs to
// the running application and goes with an application switch.
// GUI thread only; created by the page factory with its screen.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_DynamicWeighingWorkPresenter_ResultView_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DynamicWeighingWorkPresenter_ResultView_C(int page);
  ~SCR_DynamicWeighingWorkPresenter_ResultView_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateAppState() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitleRightButton() override;
  void updateWorkTitle() override;
  void updateWorkValuePanel() override {}
  void updateWeightValue() override;
  void updateValuePanelWeightStatus(WeightStatus status, bool brevolt) override;
  void updateAutoTareState() override {}
  void updateWorkCoachText() override;
  void updateActionBarLeftButton() override;
  void updateActionBarCenterButton() override;
  void updateActionBarRightButton() override {}
  void updatePresetTareInfo() override;
  void updateActionBarRightButtonState() override;
  void updateLevelCoachText(bool) override {}
  void showContextualSetting() override {}
  void showApplicationResult() override {}
  void updateWorkTitleStateAfterPublish() override;

  // The update cycle of custom event 1123: a result left returns to page 30 at once.
  void updateAppState_showScreen();

 public slots:
  // Page 30, pushed.
  void showResult();

 private:
  uint32_t appState() const { return m_dynamicWeighingState.state; }
  // The running application's general settings, read now; empty (with the FAIL line
  // naming function) when there are none.
  std::optional<SCR_GeneralSettingView_ST> generalSettings(const char* function);
  void runUpdateCycle(bool atOnce);
  void setWorkTitleLeft();
  void setLeftValuePanel_NetStatus();
  void startPublish();
  void finish(uint32_t event, const char* function);
  bool finishingBlocked() const;

  BalanceBusiness::APP_DynamicStateData_ST m_dynamicWeighingState{};
  // The identifications of the measured sample, from the state record.
  BalanceBusiness::APP_AppIdentificationsData_ST m_ids{};
  SCR_GeneralSettingView_ST m_settings{};
  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
};

}  // namespace HMI
