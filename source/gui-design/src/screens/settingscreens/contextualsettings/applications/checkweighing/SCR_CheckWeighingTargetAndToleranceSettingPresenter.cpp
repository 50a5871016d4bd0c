#include "screens/settingscreens/contextualsettings/applications/checkweighing/SCR_CheckWeighingTargetAndToleranceSettingPresenter.h"

#include <QtGlobal>

namespace HMI {

namespace {

// The editor's texts in this class's own translation context; the editor looks them up
// here first.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C", "Target weight in %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C", "± Tolerances in %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C", "+ Tolerance in %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C", "- Tolerance in %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C", "Target"),
    QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C", "± Tol."),
    QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C", "+ Tol."),
    QT_TRANSLATE_NOOP("HMI::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C", "- Tol."),
};

}  // namespace

SCR_CheckWeighingTargetAndToleranceSettingPresenter_C::SCR_CheckWeighingTargetAndToleranceSettingPresenter_C(
    int page, unsigned char level)
    : SCR_TargetToleranceEditor_C(page, level, SCR_TargetTitleMode_E_Plain) {}

}  // namespace HMI
