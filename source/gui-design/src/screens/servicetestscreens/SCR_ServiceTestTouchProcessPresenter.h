#pragma once
// The touch self-test itself (page 51): the page shows five targets one after the other
// and sends the confirm key after the fifth hit or the fail key after a touch outside;
// the presenter ends the test sequence at the running application and opens the result
// page of the outcome. Home does nothing here. GUI thread only; created by the page factory.

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_ServiceTestTouchProcessPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceTestTouchProcessPresenter_C(int page);

  // A target was hit: the test is alive, its idle time starts again.
  Q_INVOKABLE void resetServiceTestIdleTime();

  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void createGenericContentItems(QObject* /*container*/) override {}
};

}  // namespace HMI
