#pragma once
// Page 459: a failed internal adjustment blocks the balance. The page says so and
// blocks on Confirm with the reason the block record holds then; no other key, Home
// among them, leaves it: the blocked state that follows changes the screen.
// GUI thread; owned by the screen manager.

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_InternalAdjustmentTestFailBlockPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_InternalAdjustmentTestFailBlockPresenter_C(int page);

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
};

}  // namespace HMI
