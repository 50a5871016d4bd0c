#pragma once
// The three routine-test work screens as the page table names them: the sensitivity
// test (page 35), the repeatability test (page 33) and the eccentricity test (page 34),
// each the shared routine-test screen with its own profile.
// GUI thread only; created by the page factory with its page id.

#include "screens/workscreens/tests/SCR_RoutineTestWorkPresenter.h"

namespace HMI {

class SCR_SensitivityTestWorkPresenter_C : public SCR_RoutineTestWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SensitivityTestWorkPresenter_C(int page);
};

class SCR_RepeatabilityTestWorkPresenter_C : public SCR_RoutineTestWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_RepeatabilityTestWorkPresenter_C(int page);
};

class SCR_EccentricityTestWorkPresenter_C : public SCR_RoutineTestWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_EccentricityTestWorkPresenter_C(int page);
};

}  // namespace HMI
