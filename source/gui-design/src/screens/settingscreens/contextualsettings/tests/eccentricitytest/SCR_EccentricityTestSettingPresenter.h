#pragma once
// The eccentricity test's settings (page 125): one test point, no tare container.
// GUI thread only.

#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestSettingTopLevelPresenter.h"

namespace HMI {

class SCR_EccentricityTestSettingPresenter_C : public SCR_TestSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_EccentricityTestSettingPresenter_C(int page = 125);

  void setSpecificationContentItems() override;
};

}  // namespace HMI
