#pragma once
// Page 2, the activity selection area: opening it refills ActivityAreaData and marks
// the area open towards the business layer; Home selects the tests tab while a test
// is due. Made once by the screen manager and kept outside the screen stack; its
// destruction marks the area closed. GUI thread.

#include "screens/basescreen/SCR_BasePresenter.h"

namespace HMI {

class SCR_ActivitySelectionAreaPresenter_C : public SCR_BasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ActivitySelectionAreaPresenter_C(int page) : SCR_BasePresenter_C(page) {}
  ~SCR_ActivitySelectionAreaPresenter_C() override;

  void initializeData() override;
  void setupScreen() override {}
  void handleHomeKey() override;
};

}  // namespace HMI
