#pragma once
// The sensitivity test's settings (page 115): two test points, the second with its own
// switch; while it is on, it needs a nominal weight before Confirm saves.
// GUI thread only.

#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestSettingTopLevelPresenter.h"

namespace HMI {

class SCR_SensitivityTestSettingPresenter_C : public SCR_TestSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SensitivityTestSettingPresenter_C(int page = 115);

  void setSpecificationContentItems() override;
  bool checkCurrentValueValid() override;
  void updateTP2OnOff();

 protected:
  void handleToggle(int item) override;

 private:
  bool m_tp2On{false};
};

}  // namespace HMI
