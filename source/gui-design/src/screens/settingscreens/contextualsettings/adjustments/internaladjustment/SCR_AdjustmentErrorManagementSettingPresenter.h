#pragma once
// Page 164: the error management switch of the internal adjustment (a failed adjustment
// blocks the balance). It works only under user management; without it the switch is
// shown off and inactive and a touch changes nothing. Edits level 2 of the adjustment
// snapshot; Confirm hands it to the settings page. GUI thread only.

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_AdjustmentTestSettingSnapshot_C;

class SCR_AdjustmentErrorManagementSettingPresenter : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AdjustmentErrorManagementSettingPresenter(int page = 164, unsigned char level = 2);
  // The next page's switch is not shown inactive.
  ~SCR_AdjustmentErrorManagementSettingPresenter() override;

  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void ConfirmButtonHandler() override;

  void updateErrorManagementText();
  bool errorManagementOn() const { return m_on; }

 private:
  SCR_AdjustmentTestSettingSnapshot_C* adjustmentSnapshot(const char* function) const;

  bool m_on{false};
};

}  // namespace HMI
