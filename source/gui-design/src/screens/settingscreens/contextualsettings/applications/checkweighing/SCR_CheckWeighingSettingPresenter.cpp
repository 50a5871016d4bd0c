#include "screens/settingscreens/contextualsettings/applications/checkweighing/SCR_CheckWeighingSettingPresenter.h"

#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"

namespace HMI {

SCR_CheckWeighingSettingPresenter_C::SCR_CheckWeighingSettingPresenter_C(int page)
    : SCR_ApplicationSettingTopLevelPresenter_C(page) {}

void SCR_CheckWeighingSettingPresenter_C::createContainContent_Main() {
  auto* snapshot = applicationSnapshot("createContainContent_Main");
  if (snapshot == nullptr || containerFor("createContainContent_Main") == nullptr) return;
  createMainUnitItem(0);
  setTargetTolContentItem();
  const QString threshold = snapshot->get_CheckWeighingThresholdOn()
                                ? tr("%1 % of target value").arg(snapshot->get_CheckWeighingThresholdValue())
                                : tr("Inactive");
  createLabelValueNewItem(row(2, m_itemState), 2, tr("Check threshold"), threshold, m_itemState);
}

void SCR_CheckWeighingSettingPresenter_C::handleMainSettingItemClick(int item) {
  if (item == 0) openPage(57, false);
  if (item == 1) openPage(436, true);
  if (item == 2) openPage(438, false);
}

}  // namespace HMI
