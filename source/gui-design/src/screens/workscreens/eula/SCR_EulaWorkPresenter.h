#pragma once
// Page 4 until the end-user agreement screen is built: the agreement is shown as a
// short notice whose OK (key 8) accepts it through the balance access; the business
// layer then goes on to Working and the work screen follows. GUI thread.

#include "screens/basescreen/SCR_BasePresenter.h"

namespace HMI {

class SCR_EulaWorkPresenter_C : public SCR_BasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_EulaWorkPresenter_C(int page) : SCR_BasePresenter_C(page) {}

  void initializeData() override {}
  void setupScreen() override {}
  void handleKeyEvent(QML_KeyEvent_E key) override;
};

}  // namespace HMI
