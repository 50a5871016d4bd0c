#pragma once
// The complete question of formulation (page 108): the base's page with the formulation's
// weight sum and its own title and texts.
// GUI thread; owned by the screen manager.

#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDshowCompleteSeriesPresenter.h"

namespace HMI {

class SCR_FormulationShowCompleteSeriesPresenter_C : public SCR_ResultIDshowCompleteSeriesPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_FormulationShowCompleteSeriesPresenter_C(int page) : SCR_ResultIDshowCompleteSeriesPresenter_C(page) {}

  void initializeData() override;
  void setContentTitle() override;
};

}  // namespace HMI
