#pragma once
// Page 55, the balance information in two tabs (Balance, Service): its content is the
// service information's, rebuilt at each showing; the "Licensing information" row
// (item 0) opens the licence texts. GUI thread; made by the page factory and owned by
// the screen manager.

#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace HMI {

class SCR_BalanceInformationPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_BalanceInformationPresenter_C(int page) : SCR_RegularBasePresenter_C(page) {}

  void initializeData() override;
  void setupScreen() override;
  void contentItemClicked(int tabIndex, int itemIndex) override;
};

}  // namespace HMI
