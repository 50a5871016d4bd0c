#pragma once
// The target and tolerances of check weighing: page 436 below its settings (level 2),
// page 437 from its work screen (level 1). The target tab has a plain title: the group
// is not switched here, and a stored group that is off leaves the page inactive.
// GUI thread only.

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_TargetToleranceEditor.h"

namespace HMI {

class SCR_CheckWeighingTargetAndToleranceSettingPresenter_C : public SCR_TargetToleranceEditor_C {
  Q_OBJECT

 public:
  explicit SCR_CheckWeighingTargetAndToleranceSettingPresenter_C(int page = 436, unsigned char level = 2);
};

}  // namespace HMI
