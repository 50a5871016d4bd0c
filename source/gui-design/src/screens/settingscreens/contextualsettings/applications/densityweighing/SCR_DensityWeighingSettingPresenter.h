#pragma once
// The settings of density weighing, page 424: no Automation tab, no "Info weight" item;
// its Main tab holds the method, the result decimal places, the unit and the auxiliary
// liquid with its temperature and density. The density of distilled water follows from
// its temperature and is shown, never edited. GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"

namespace HMI {

class SCR_DensityWeighingSettingPresenter_C : public SCR_ApplicationSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DensityWeighingSettingPresenter_C(int page = 424);

  void initializeData() override;
  void createContainContent_Main() override;
  void handleMainSettingItemClick(int item) override;
  bool isAutomaticTabVisible() override;
};

}  // namespace HMI
