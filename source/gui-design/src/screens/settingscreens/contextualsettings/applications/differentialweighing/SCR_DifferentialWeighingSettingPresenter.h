#pragma once
// The settings of differential weighing, page 510: its Main tab holds the samples,
// back-weighings, sequence, spill correction, tare container and the difference unit,
// value and decimal places, then the unit; spill correction and automatic zero are
// never both switched on from here. GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"

namespace HMI {

class SCR_DifferentialWeighingSettingPresenter_C : public SCR_ApplicationSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingSettingPresenter_C(int page = 510);

  void createContainContent_Main() override;
  void handleMainSettingItemClick(int item) override;
  // The answer of the "Automatic zero active" message: true switches automatic zero
  // off and spill correction on.
  void turnOnSpillCorrection(bool on);
};

}  // namespace HMI
