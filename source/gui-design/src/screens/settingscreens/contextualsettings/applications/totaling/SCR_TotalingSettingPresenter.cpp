/*
 * Opens the totaling settings on the first tab without the info weight and puts the main unit item
 * on the Main tab; the remaining behaviour comes from the base class.
 */
#include "screens/settingscreens/contextualsettings/applications/totaling/SCR_TotalingSettingPresenter.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"

namespace HMI {

SCR_TotalingSettingPresenter_C::SCR_TotalingSettingPresenter_C(int page)
    : SCR_ApplicationSettingTopLevelPresenter_C(page) {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab1);
  m_infoWeightShown = false;
}

void SCR_TotalingSettingPresenter_C::initializeData() {
  // Names SCR_ContextualSettingPresenter_C directly, so an override in a class between the two
  // would be skipped.
  SCR_ContextualSettingPresenter_C::initializeData();
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(getCurrentTabIndex());
}

void SCR_TotalingSettingPresenter_C::createContainContent_Main() { createMainUnitItem(0); }

}  // namespace HMI
