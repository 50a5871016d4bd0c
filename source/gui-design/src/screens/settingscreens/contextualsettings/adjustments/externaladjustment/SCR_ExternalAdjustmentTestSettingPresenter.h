#pragma once
// The external adjustment settings (page 169): the weighing profile on Specification,
// the Report tab, both only with communication on (else no tab bar), and the print
// and test-weight catalogue icons. GUI thread only.

#include "screens/settingscreens/contextualsettings/adjustments/SCR_AdjustmentTestSettingTopLevelPresenter.h"

namespace HMI {

class SCR_ExternalAdjustmentTestSettingPresenter_C : public SCR_AdjustmentTestSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ExternalAdjustmentTestSettingPresenter_C(int page = 169);

  void initTabModel() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setActionBar() override;
  void showSaveMenu() override;
  void CreateContentItems_Tab_Specification() override;
  void handleSpecificationOrManagermentItemClick(int item) override;
};

}  // namespace HMI
