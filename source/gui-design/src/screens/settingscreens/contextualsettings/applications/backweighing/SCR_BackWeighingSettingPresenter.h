#pragma once
// The settings of back weighing, page 445: its Main tab holds the tare container, the
// difference unit, value and decimal places and, under "Initial values for weighing",
// the unit; automatic zero and preset tare make its Automation tab. GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"

namespace HMI {

class SCR_BackWeighingSettingPresenter_C : public SCR_ApplicationSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_BackWeighingSettingPresenter_C(int page = 445);

  void createContainContent_Main() override;
  void handleMainSettingItemClick(int item) override;
};

}  // namespace HMI
