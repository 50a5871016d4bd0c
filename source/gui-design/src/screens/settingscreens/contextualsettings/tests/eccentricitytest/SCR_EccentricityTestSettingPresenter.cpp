/*
 * Fills the settings page with the weighing profile row, a title and the rows of test point 1, in
 * display order; it builds nothing when the snapshot or the container is absent.
 */
#include "screens/settingscreens/contextualsettings/tests/eccentricitytest/SCR_EccentricityTestSettingPresenter.h"

namespace HMI {

SCR_EccentricityTestSettingPresenter_C::SCR_EccentricityTestSettingPresenter_C(int page)
    : SCR_TestSettingTopLevelPresenter_C(page) {}

void SCR_EccentricityTestSettingPresenter_C::setSpecificationContentItems() {
  if (testSnapshot("setSpecificationContentItems") == nullptr ||
      containerFor("setSpecificationContentItems") == nullptr)
    return;
  createWeighingProfileItem();
  createContentTitleSectionItem(row(Item_TestPointTitle, State_AN), Item_TestPointTitle, tr("Test Point"), QString(),
                                "", State_AN);
  (void)createTestPointItems(1, Item_TP1Nominal, State_AE);
}

}  // namespace HMI
