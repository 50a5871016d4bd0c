#pragma once
// The test weight of a routine test in full (pages 117, 119 and 124, opened from the
// sensitivity, repeatability and eccentricity result pages): a single weight's values,
// classes, IDs and calibration date, or a combined weight's summary and one section per
// member. The entry is the one whose sequence number the result page stored in the test
// screen data handler, read once when the page is made; an index past the list's ten
// entries reads none and the page stays empty. Back returns to the result page.
// GUI thread; owned by the screen manager.

#include <cstdint>

#include "balance/applications/ADP_TestPointRecords.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_RoutineTestWeightInfoPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_RoutineTestWeightInfoPresenter_C(int page);

  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;

  bool entryRead() const { return m_read; }

 private:
  // The lines every single weight shows after its nominal weight; false (logged) when its
  // actual-weight unit cannot be named, after which nothing more is shown.
  bool addSingleLines(QObject* container, int& index, const BalanceBusiness::CFG_Test_Weight_ST& weight);

  BalanceBusiness::CFG_Test_Weight_ST m_entry{};
  bool m_read{false};
};

class SCR_SensitivityTestWeightInfoPresenter_C : public SCR_RoutineTestWeightInfoPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SensitivityTestWeightInfoPresenter_C(int page) : SCR_RoutineTestWeightInfoPresenter_C(page) {}
};

class SCR_RepeatabilityTestWeightInfoPresenter_C : public SCR_RoutineTestWeightInfoPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_RepeatabilityTestWeightInfoPresenter_C(int page) : SCR_RoutineTestWeightInfoPresenter_C(page) {}
};

class SCR_EccentricityTestWeightInfoPresenter_C : public SCR_RoutineTestWeightInfoPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_EccentricityTestWeightInfoPresenter_C(int page) : SCR_RoutineTestWeightInfoPresenter_C(page) {}
};

}  // namespace HMI
