#pragma once
// The home screen of check weighing: every weight against a target and its tolerances,
// as single weighings or a measurement series. Built on basic weighing's title and bar
// builders; this presenter adds the tolerance display that every weight record updates
// (status icon and coaching text once the threshold is reached) and check weighing's
// own rows of the work-flow, coaching and action-bar tables.
// GUI thread only; created by the page factory with its screen.

#include <cstdint>

#include "screens/workscreens/applications/weighing/SCR_WeighingWorkPresenter.h"

namespace BalanceBusiness {
struct APP_WeighingInfo_ST;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_CheckWeighingWorkPresenter_C : public SCR_WeighingWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_CheckWeighingWorkPresenter_C(int page);
  ~SCR_CheckWeighingWorkPresenter_C() override;

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleCustomEvent(int type) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateWeightValue() override;
  void updateAutoTareState() override;
  void updateWorkCoachText() override;
  void initCoachTextInfo() override;
  void showContextualSetting() override;
  void showApplicationResult() override;
  void updateWorkTitleStateAfterPublish() override;
  void updateWorkTitleLeftButton() override;
  void updateActionBarLeftButton() override;
  void updateActionBarCenterButton() override;
  void updateActionBarRightButton() override;
  void updateActionBarRightButtonState() override;
  void updatePresetTareInfo() override;

 protected:
  uint32_t titleButtonState() const override { return SCR_TitleButtonStateOthersBlocked(appState()); }

 private:
  void showTargetToleranceSetting();
  void setCoatchText_CheckWeighing(const BalanceBusiness::APP_WeighingInfo_ST& record);
  bool isShowDashLine(const BalanceBusiness::APP_WeighingInfo_ST* record);
  void initCheckWeighingStatus() { m_toleranceResult = -1; }

  bool m_reachThreshold{false};
  bool m_statisticsOn{false};
  // The tolerance result last shown; -1 none.
  int m_toleranceResult{-1};
};

}  // namespace HMI
