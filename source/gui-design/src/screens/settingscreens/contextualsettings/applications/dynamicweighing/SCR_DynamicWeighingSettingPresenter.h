#pragma once
// The settings of dynamic weighing, page 439: its Main tab holds the measuring duration,
// the start mode and the unit; the Weighing tab always the info weight and no capture
// mode; the Automation tab leads with the sample tare and has no recall. The texts are
// read again each time the page shows, so the editors' values appear on return. GUI
// thread only.

#include <QString>

#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"

namespace HMI {

class SCR_DynamicWeighingSettingPresenter_C : public SCR_ApplicationSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DynamicWeighingSettingPresenter_C(int page = 439);

  void initializeData() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void handleMainSettingItemClick(int item) override;
  void handleAutomationSettingItemClick(int item) override;
  void createContainContent_Main() override;
  void createContainContent_Weighing() override;
  void createContainContent_Automation() override;

  void setMainItemsValue();

 private:
  QString m_durationText;
  QString m_startModeText;
  QString m_startModeSubText;
  QString m_mainUnitText;
};

}  // namespace HMI
