/*
 * Selects the title mode in which the target tab has a switch; SCR_TargetToleranceEditor_C does
 * the rest.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_TargetAndToleranceSettingPresenter.h"

namespace HMI {

SCR_TargetAndToleranceSettingPresenter_C::SCR_TargetAndToleranceSettingPresenter_C(int page, unsigned char level)
    : SCR_TargetToleranceEditor_C(page, level, SCR_TargetTitleMode_E_WithSwitch) {}

}  // namespace HMI
