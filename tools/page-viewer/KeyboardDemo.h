#pragma once
// The presenter the page viewer shows keyboard pages with: the texts, tabs and action
// bar a keyboard screen of the page's kind writes into KeyBoardData.

#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace Viewer {

class KeyboardDemoPresenter : public HMI::SCR_RegularBasePresenter_C {
 public:
  explicit KeyboardDemoPresenter(int page) : SCR_RegularBasePresenter_C(page) {}

  void initializeData() override {}
  void setupScreen() override;
};

}  // namespace Viewer
