#pragma once
// The work screen of differential weighing: a series of samples weighed before and one
// to three times after a treatment. The business application runs the measurement;
// this presenter mirrors its state record: the title (sample count and sequence before
// the start, the sample, an identification and the difference during it), the coaching
// line, the two-column value panel (initial weight left, final weight right) and the
// action bar, and turns the operator's keys and the foot switch into operations of
// differential weighing and page changes.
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

class SCR_DifferentialWeighingWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  // The fields of differential weighing's settings record the screen reads; the counts
  // wider than the record's bytes so no sum wraps.
  struct Settings {
    uint32_t CaptureMode{0};
    bool MeasurementSeriesOn{false};
    int Samples{0};
    int BackWeighings{0};
    uint32_t Sequence{0};  // 0 initial weights first, 1 sample by sample
    bool TareContainer{false};

    static Settings FromRecord(const BalanceBusiness::BALTypes& record);
    bool automaticCapture() const { return CaptureMode == 2 || CaptureMode == 3; }
    bool sampleBySample() const { return Sequence == 1; }
  };

  explicit SCR_DifferentialWeighingWorkPresenter_C(int page);
  ~SCR_DifferentialWeighingWorkPresenter_C() override;

  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateWorkValuePanel() override;
  void updateWeightValue() override;
  void updateValuePanelWeightStatus(WeightStatus status, bool brevolt) override;
  void updateWeigtAidConfigData() override;
  void updateWorkCoachText() override;
  void showContextualSetting() override;
  void showApplicationResult() override;

  // The title bar and the action bar.
  void updateWorkTitleLeftButton() override;
  void updateWorkTitleRightButton() override;
  void updateWorkTitle() override;
  void updateWorkTitleStateForWeightStatus() override;
  void updatePresetTareInfo() override;
  void updateActionBarLeftButton() override;
  void updateActionBarCenterButton() override;
  void updateActionBarRightButton() override;
  void updateActionBarRightButtonState() override;
  void updateActionBarCenterButtonForWeightStatus() override;
  void updateActionBarCenterButtonForLevelStatus() override;

  void handleStartButton();
  void handlePauseButton();
  void handleContinueButton();
  void handleCompleteButton();
  void handleConfirmButton();
  void handleStopButton();
  void handleResultView();
  void handleDeleteLastValueButton();
  void showOutofRangeMessage();
  // Whether the user may exclude results; a refusal is logged.
  bool mayExclude(int key) const;
  // A zero, tare or adjustment runs, or a sample is being tared, captured or corrected.
  bool isInBalanceProcedure() const;
  bool isAutoCaptureMode() const { return m_settings.automaticCapture(); }
  // Whether the weight status may enable the right button.
  bool isCheckWeightStatus() const;
  // "δ ", the held back-weighing's number when the sample has several, " = " and the
  // difference, or "---" while none is held.
  QString getDeltaValue() const;

  const BalanceBusiness::APP_DifferentialStateData_ST& stateRecord() const { return m_state; }

 private:
  uint32_t appState() const { return m_state.state; }
  int sampleState() const { return m_state.sampleState; }
  void updateWorkFlowStatusInProcess(int sample);
  void updateCoachTextInProcess(int sample);
  void updateWorkValuePanelInProcess(int sample);
  void updateWeightValueInProcess(int sample, const QString& live);
  void updateActionBarRightButtonInProcess(int sample);
  // The level restriction is active and the level sensor reports out of level.
  bool outOfLevelRestricted();
  QString liveWeight() const;
  void execute(uint32_t event, const char* function);
  bool mayConfigure(int key) const;

  BalanceBusiness::APP_DifferentialStateData_ST m_state{};
  BalanceBusiness::APP_AppIdentificationsData_ST m_ids{};
  Settings m_settings{};
  int m_presetTareState{State_AE};
  // Read into for every settings record; one allocation for the screen's life.
  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
};

}  // namespace HMI
