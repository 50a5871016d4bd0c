#pragma once
// The repeatability test's settings (page 120): the number of repetitions, the tare
// container and one test point. GUI thread only.

#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestSettingTopLevelPresenter.h"

namespace HMI {

class SCR_RepeatabilityTestSettingPresenter_C : public SCR_TestSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_RepeatabilityTestSettingPresenter_C(int page = 120);

  void setSpecificationContentItems() override;
};

}  // namespace HMI
