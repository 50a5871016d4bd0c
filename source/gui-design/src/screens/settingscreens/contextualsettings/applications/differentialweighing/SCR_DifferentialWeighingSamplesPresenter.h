#pragma once
// The number of samples of a differential-weighing series, 1 to 200: page 515 below the
// settings, 518 from the work screen's key (level 1, applied at once). GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityNumberPresenters.h"

namespace HMI {

class SCR_DifferentialWeighingSamplesPresenter_C : public SCR_RangeNumberEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingSamplesPresenter_C(int page = 515, unsigned char level = 2);
  void setupScreen() override;
  void setContentTitle() override;
  // An emptied entry holds 0 on its level, which Confirm refuses.
  void saveInSnapshot() override;

 protected:
  // A stored 0 opens empty, with the range hint.
  QString storedText(SCR_ContextualSettingSnapshot_C& snapshot) override;
  void store(SCR_ContextualSettingSnapshot_C& snapshot, double value) override;
};

}  // namespace HMI
