#pragma once
// The outcome of a service self-test as the operator reports it (page 48): passed,
// failed or retry, nothing chosen at first and Finish closed until a choice. The choice
// goes to the running application and the mode's work page follows; a retry of the
// display test starts again at its introduction (46) without an event. Back (sound and
// status light tests) runs the test again. Home does nothing here.
// GUI thread only; created by the page factory with its screen.

#include <QPointer>
#include <QString>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_ServiceTestResultPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  enum Option_E { Option_Passed = 0, Option_Failed = 1, Option_Retry = 2, Option_None = 10 };

  explicit SCR_ServiceTestResultPresenter_C(int page);

  void initializeData() override;
  void handleHomeKey() override {}
  // The green Finish sends its own key.
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setTitleBar() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void setActionBar() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;

 private:
  QString m_code;
  QPointer<QObject> m_container;
  int m_selected{Option_None};
};

}  // namespace HMI
