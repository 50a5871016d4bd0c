#pragma once
// The home screen of density determination: three steps each accepted with the green
// OK button (preparation and tare, the sample in air, the sample in the auxiliary
// liquid), then the detailed result on its own page; in series mode one determination
// after the other. Before a determination the title shows the auxiliary liquid with its
// temperature and density, each pressable to edit it; during one it shows the step.
// The work presenter base shows the weight and the balance procedures.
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

class SCR_DensityWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  // The fields of density's settings record this screen reads.
  struct Settings {
    bool MeasurementSeriesOn{false};
    int32_t DensityAuxiliaryLiquidType{0};  // 1 distilled water
    QString DensityAuxiliaryLiquidName;
    double DensityTemperature{0};
    double DensityCustomTemperature{0};
    double DensityCustomAuxiliaryLiquidDensity{0};
  };

  explicit SCR_DensityWorkPresenter_C(int page);
  ~SCR_DensityWorkPresenter_C() override;

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleCustomEvent(int type) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void getAppStateData() override;
  void updateAppState() override;
  void updateWorkFlowStatus() override;
  void updateWorkCoachText() override;
  void updateWeigtAidConfigData() override;
  void showContextualSetting() override;
  void showApplicationResult() override;

  // The title bar and the action bar.
  void updateWorkTitle() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitleRightButton() override;
  void updateActionBarLeftButton() override;
  void updateActionBarCenterButton() override;
  void updateActionBarRightButton() override;
  void updateActionBarRightButtonState() override;

  // The refresh on the application's own state event.
  void updateAppState_showScreen();

 public slots:
  // The detailed result of the determination.
  void showResult();

 private:
  uint32_t appState() const { return m_densityState.state; }
  void refresh(bool showScreen);
  void execute(uint32_t event, const char* function);
  void handleCancelButton();
  void handleCompleteButton();

  BalanceBusiness::APP_DensityStateData_ST m_densityState{};
  BalanceBusiness::APP_AppIdentificationsData_ST m_nextIdentifications{};
  Settings m_settings{};
  // The settings value (user data 61109), read into for every refresh; one allocation
  // for the screen's life.
  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
};

}  // namespace HMI
