#pragma once
// The work screen of back weighing: one sample weighed before and after a treatment,
// with a tare container when the settings ask for one. The business application runs
// the measurement; this presenter mirrors its process record: the coaching line, the
// two-column value panel (initial weight left, final weight right, the tare weight while
// the container is placed), the title with the difference δ and the action bar, and turns
// the operator's keys and the foot switch into operations of back weighing.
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

class SCR_BackWeighingWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  struct Settings {
    uint32_t CaptureMode{0};
    bool MeasurementSeriesOn{false};
    bool TareContainer{false};

    static Settings FromRecord(const BalanceBusiness::BALTypes& record);
    bool automaticCapture() const { return CaptureMode == 2 || CaptureMode == 3; }
  };

  explicit SCR_BackWeighingWorkPresenter_C(int page);
  ~SCR_BackWeighingWorkPresenter_C() override;

  void initializeData() override;
  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateAppState() override;
  void updateWorkValuePanel() override;
  void updateWeightValue() override;
  void updateValuePanelWeightStatus(WeightStatus status, bool brevolt) override;
  void updateWeigtAidConfigData() override;
  void updateWorkCoachText() override;
  void updatePresetTareInfo() override;
  void showContextualSetting() override;
  void showApplicationResult() override;

  void updateWorkTitle() override;
  void updateWorkTitleStateForWeightStatus() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitleRightButton() override;
  void updateActionBarLeftButton() override;
  void updateActionBarCenterButton() override;
  void updateActionBarRightButton() override;
  void updateActionBarRightButtonState() override;
  void updateActionBarCenterButtonForWeightStatus() override;
  void updateActionBarCenterButtonForLevelStatus() override;

  void handleStartButton();
  void handleConfirmButton();
  void handlePauseButton();
  void handleContinueButton();
  void handleCompleteButton();
  void handleStopButton();
  void handleResultView();
  void handleDeleteLastValueButton();
  void updateAppState_showScreen();
  // Whether the user may exclude results; a refusal is logged.
  bool mayExclude(int key) const;

  int presetTareButtonState() const { return m_presetTareButtonState; }
  bool deleteInactiveAtPause() const { return m_deleteInactiveAtPause; }

 public slots:
  void showResult();

 private:
  uint32_t appState() const { return m_state.state; }
  bool tarePending() const { return m_settings.TareContainer && m_state.tared == 0; }
  bool loadCellBusy(const char* function) const;
  void refresh(bool atOnce);
  void updatePauseWorkValuePanel();
  void updatePauseWeightValue(const QString& live);
  // The two columns of the states that show the live weight or "---".
  void writeColumns();
  void panel(const char* background, bool tareLabels, int step);
  void execute(uint32_t event, const char* function);
  int titleButtonState() const;

  BalanceBusiness::APP_BackWeighingStateData_ST m_state{};
  BalanceBusiness::APP_AppIdentificationsData_ST m_ids{};
  Settings m_settings{};
  int m_presetTareButtonState{State_AE};
  bool m_deleteInactiveAtPause{false};
  // Read into for every settings record; one allocation for the screen's life.
  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
};

}  // namespace HMI
