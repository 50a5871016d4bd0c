#pragma once
// The outcome of the terminal's touch self-test as the operator reports it: page 52
// after all five targets were hit (passed, failed or retry), page 53 after a touch
// outside the target (failed or retry). Nothing is chosen at first and the bottom key
// stays closed until a choice; a reported pass leads on to the display test's
// introduction (page 46), the others go to the running application and back to the
// mode's work page. Home does nothing here. GUI thread only; created by the page factory.

#include <QPointer>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_ServiceTestTouchResultPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  enum Option_E { Option_Passed = 0, Option_Failed = 1, Option_Retry = 2, Option_None = 10 };

  SCR_ServiceTestTouchResultPresenter_C(int page, bool passed);

  void handleHomeKey() override {}
  // The green Next of page 52 sends its own key; page 53's confirm the regular one.
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setTitleBar() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void setActionBar() override;
  void ConfirmButtonHandler() override;

  int selectedOption() const { return m_selected; }

 private:
  const bool m_passed;
  QPointer<QObject> m_container;
  int m_selected{Option_None};
};

}  // namespace HMI
