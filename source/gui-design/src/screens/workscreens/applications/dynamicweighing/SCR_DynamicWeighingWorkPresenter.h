#pragma once
// The home screen of dynamic weighing: a sample whose weight does not settle is
// averaged over a measuring time that counts down in the title. The business
// application owns the measurement; this presenter mirrors its state in the coaching
// line, title bar and action bar, turns the keys and the foot switch into operations
// of dynamic weighing, and hands over to the result view as soon as a result is ready.
// GUI thread only; created by the page factory with its screen.

#include <QString>
#include <cstdint>
#include <memory>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_DynamicWeighingWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  // The fields of dynamic weighing's settings record (61107) this screen reads.
  struct GeneralSetting : SCR_GeneralSettingView_ST {
    uint16_t DynamicWeighingMeasureDuration{0};  // seconds
    int32_t DynamicWeighingStartMode{0};         // 1: starts 3 s after a sample is placed

    static GeneralSetting FromRecord(const BalanceBusiness::BALTypes& record);
  };

  // The states of dynamic weighing the screens act on by name.
  static constexpr uint32_t kStateResult = 5;
  static constexpr uint32_t kStateOutOfRange = 10;
  static constexpr uint32_t kStateSeriesFull = 11;

  explicit SCR_DynamicWeighingWorkPresenter_C(int page);
  ~SCR_DynamicWeighingWorkPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateAppState() override;
  void updateAutoTareState() override;
  void updateWorkCoachText() override;
  void showContextualSetting() override;
  void showApplicationResult() override;

  // The title bar and the action bar.
  void updateWorkTitleLeftButton() override;
  void updateWorkTitleRightButton() override;
  void updateWorkTitle() override;
  void updateActionBarLeftButton() override;
  void updateActionBarCenterButton() override;
  void updateActionBarRightButton() override;
  void updatePresetTareInfo() override;
  void updateActionBarRightButtonState() override;
  void updateWorkTitleStateAfterPublish() override;
  int EvalatePresetTareButtonStatus() override;

  // The update cycle of custom event 1123: a result opens the result view at once.
  void updateAppState_showScreen();
  // The weight is not valid: its record fails its checksum, the levelling hardware
  // failed or a critical error occurred. No coaching text is written then.
  bool isShowDashLine();

 public slots:
  void showResult();

 private:
  uint32_t appState() const { return m_dynamicWeighingState.state; }
  uint32_t previousState() const { return m_dynamicWeighingState.resumeState; }
  // Runs the cycle; atOnce: a result opens the result view without the 30 ms delay.
  void runUpdateCycle(bool atOnce, const char* function);
  void execute(uint32_t event, const char* function);
  void handleStartButton();
  void handleCancelButton();
  void handleCompleteButton();
  void handleStopButton();
  void updateWorkTitleWithInfoUnit(bool blocked);
  void updateWorkTitleWithoutInfoUnit(bool blocked);
  void setWorkTitleLeft(bool blocked);
  void updateValuePanelStatus();
  // Whether the left title item may be blocked now: state 2 or a balance procedure.
  bool blocked(bool procedure) const { return procedure || appState() == 2; }

  BalanceBusiness::APP_DynamicStateData_ST m_dynamicWeighingState{};
  // The identifications of the next sample.
  BalanceBusiness::APP_AppIdentificationsData_ST m_ids{};
  GeneralSetting m_settings{};
  // Read into for every settings record; one allocation for the screen's life.
  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
};

}  // namespace HMI
