/*
 * Builds a Main tab whose only row is the unit, as item 0, and opens page 57 when that same item
 * is clicked.
 */
#include "screens/settingscreens/contextualsettings/applications/formulation/SCR_FormulationSettingPresenter.h"

namespace HMI {

SCR_FormulationSettingPresenter_C::SCR_FormulationSettingPresenter_C(int page)
    : SCR_ApplicationSettingTopLevelPresenter_C(page) {
  m_infoWeightShown = false;
}

void SCR_FormulationSettingPresenter_C::createContainContent_Main() { createMainUnitItem(0); }

void SCR_FormulationSettingPresenter_C::handleMainSettingItemClick(int item) {
  if (item == 0) openPage(57, false);
}

}  // namespace HMI
