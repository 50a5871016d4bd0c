#pragma once
// The home screen of totaling: samples added one after the other to a running total,
// which the title shows beside the first identification; the series is paused,
// continued or completed. Built on basic weighing's title and bar builders; totaling
// always runs a series, so the screen always takes the series rows.
// GUI thread only; created by the page factory with its screen.

#include <QString>

#include "screens/workscreens/applications/weighing/SCR_WeighingWorkPresenter.h"

namespace HMI {

class SCR_TotalingWorkPresenter_C : public SCR_WeighingWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_TotalingWorkPresenter_C(int page);

  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleCustomEvent(int type) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateWorkCoachText() override;
  void showContextualSetting() override;
  void showApplicationResult() override;
  void updateWorkTitle() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitleRightButton() override;
  void updateActionBarCenterButton() override;
  void updatePresetTareInfo() override;

 private:
  uint16_t m_sampleCount{0};
  // "Σ = " and the running total with its unit.
  QString m_total;
};

}  // namespace HMI
