#pragma once
// The introduction of the terminal's touch self-test (page 50), which a host command
// starts through the service-test state: Start tells the running application and opens
// the test, Cancel tells it and goes back. Home does nothing here.
// GUI thread only; created by the page factory with its screen.

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_ServiceTestTouchStartPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceTestTouchStartPresenter_C(int page);

  void handleHomeKey() override {}
  void setTitleBar() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void setActionBar() override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;
};

}  // namespace HMI
