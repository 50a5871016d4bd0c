#pragma once
// The start-up page (page 20, a splash picture): shown while the user interface comes
// up; a software update or data migration the business layer starts meanwhile opens the
// installation page.
// GUI thread; owned by the screen manager.

#include "screens/basescreen/SCR_BasePresenter.h"

namespace HMI {

class SCR_StartupPresenter_C : public SCR_BasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_StartupPresenter_C(int page = 20) : SCR_BasePresenter_C(page) {}

  void initializeData() override {}
  void setupScreen() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
};

}  // namespace HMI
