#pragma once
// The target and tolerances of the running application in weight: page 61 below the
// application settings (level 2), page 62 from the work screen's shortcut (level 1,
// Confirm applies at once). The target tab switches the whole group. GUI thread only.

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_TargetToleranceEditor.h"

namespace HMI {

class SCR_TargetAndToleranceSettingPresenter_C : public SCR_TargetToleranceEditor_C {
  Q_OBJECT

 public:
  explicit SCR_TargetAndToleranceSettingPresenter_C(int page = 61, unsigned char level = 2);
};

}  // namespace HMI
