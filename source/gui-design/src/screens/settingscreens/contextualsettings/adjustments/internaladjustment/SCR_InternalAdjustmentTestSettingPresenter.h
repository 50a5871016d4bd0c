#pragma once
// The internal adjustment settings (page 155): the 'As found' and 'As left' switches
// with the control and warning limits on Specification, error management and the
// automatic adjustment's planning with its summary on Management, and the print icon.
// GUI thread only.

#include "screens/settingscreens/contextualsettings/adjustments/SCR_AdjustmentTestSettingTopLevelPresenter.h"

namespace HMI {

class SCR_InternalAdjustmentTestSettingPresenter_C : public SCR_AdjustmentTestSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_InternalAdjustmentTestSettingPresenter_C(int page = 155);

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setActionBar() override;
  void showSaveMenu() override;
  void saveInSnapshot() override;
  void CreateContentItems_Tab_Specification() override;
  void CreateContentItems_Tab_Management() override;
  void handleSpecificationOrManagermentItemClick(int item) override;

 private:
  void toggle(bool& copy, const char* function);
  // The limit as the panel shows it: "± 0.100 %" or "Inactive".
  static QString limitText(bool on, const std::string& text);
  void createPlanningSummary(SCR_AdjustmentTestSettingSnapshot_C& snapshot);

  bool m_asFound{false};
  bool m_asLeft{false};
};

}  // namespace HMI
