#pragma once
// The settings of formulation, page 444: the unit on the Main tab, the profile and
// capture mode on the Weighing tab, automatic zero on an Automation tab that exists only
// while automatic zero is configurable. GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"

namespace HMI {

class SCR_FormulationSettingPresenter_C : public SCR_ApplicationSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_FormulationSettingPresenter_C(int page = 444);

  void createContainContent_Main() override;
  void handleMainSettingItemClick(int item) override;
};

}  // namespace HMI
