#pragma once
// The complete question of totaling (page 109): the base's page with the totaling's
// weight sum and its own title and texts.
// GUI thread; owned by the screen manager.

#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDshowCompleteSeriesPresenter.h"

namespace HMI {

class SCR_TotalingShowCompleteSeriesPresenter_C : public SCR_ResultIDshowCompleteSeriesPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_TotalingShowCompleteSeriesPresenter_C(int page) : SCR_ResultIDshowCompleteSeriesPresenter_C(page) {}

  void initializeData() override;
  void setContentTitle() override;
};

}  // namespace HMI
