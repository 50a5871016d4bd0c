#pragma once
// The complete question of differential weighing (page 522): the base's page with the
// counts of the differential weighing series (samples, completed of all) and its own
// title and texts.
// GUI thread; owned by the screen manager.

#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDshowCompleteSeriesPresenter.h"

namespace HMI {

class SCR_DifferentialWeighingShowCompleteSeriesPresenter_C : public SCR_ResultIDshowCompleteSeriesPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingShowCompleteSeriesPresenter_C(int page)
      : SCR_ResultIDshowCompleteSeriesPresenter_C(page) {}

  void initializeData() override;
  void setContentTitle() override;
};

}  // namespace HMI
