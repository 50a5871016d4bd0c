#pragma once
// The settings of check weighing, page 435: its Main tab holds the unit, the target and
// tolerances and the check threshold. GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"

namespace HMI {

class SCR_CheckWeighingSettingPresenter_C : public SCR_ApplicationSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_CheckWeighingSettingPresenter_C(int page = 435);

  void createContainContent_Main() override;
  void handleMainSettingItemClick(int item) override;
};

}  // namespace HMI
