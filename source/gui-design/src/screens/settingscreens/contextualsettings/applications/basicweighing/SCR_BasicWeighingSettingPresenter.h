#pragma once
// The settings of basic weighing, page 56: every tab and item of the shared top level.
// GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"

namespace HMI {

class SCR_BasicWeighingSettingPresenter_C : public SCR_ApplicationSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_BasicWeighingSettingPresenter_C(int page = 56);
};

}  // namespace HMI
