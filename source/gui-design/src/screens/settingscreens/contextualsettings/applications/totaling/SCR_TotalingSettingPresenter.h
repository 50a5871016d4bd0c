#pragma once
// The settings of totaling, page 453: the unit on the Main tab, the profile and capture
// mode on the Weighing tab, automatic zero, automatic tare and preset tare. GUI thread
// only.

#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"

namespace HMI {

class SCR_TotalingSettingPresenter_C : public SCR_ApplicationSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_TotalingSettingPresenter_C(int page = 453);

  void initializeData() override;
  void createContainContent_Main() override;
};

}  // namespace HMI
