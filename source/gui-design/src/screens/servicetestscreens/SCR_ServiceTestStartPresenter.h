#pragma once
// The introduction of a service self-test of the terminal (page 46) that a host command
// requested: the status light, backlight, sound and weighing chamber light tests and,
// after a passed touch test, the display test ("XU0015"). Start tells the running
// application and opens the test (page 49 for the display, 47 for the others); Cancel
// tells it and goes back. Home does nothing here.
// GUI thread only; created by the page factory with its screen.

#include <QString>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_ServiceTestStartPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ServiceTestStartPresenter_C(int page);

  void initializeData() override;
  void handleHomeKey() override {}
  void setTitleBar() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void setActionBar() override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;

  const QString& testCode() const { return m_code; }

 private:
  QString m_code;
};

}  // namespace HMI
