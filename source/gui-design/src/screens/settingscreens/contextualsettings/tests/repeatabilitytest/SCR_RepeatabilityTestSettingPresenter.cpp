/*
 * Fills the settings page in display order, from the weighing profile through repetitions and
 * container use to test point 1. It builds nothing when the snapshot or the container is absent.
 */
#include "screens/settingscreens/contextualsettings/tests/repeatabilitytest/SCR_RepeatabilityTestSettingPresenter.h"

#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"

namespace HMI {

SCR_RepeatabilityTestSettingPresenter_C::SCR_RepeatabilityTestSettingPresenter_C(int page)
    : SCR_TestSettingTopLevelPresenter_C(page) {}

void SCR_RepeatabilityTestSettingPresenter_C::setSpecificationContentItems() {
  // The pointer is kept here because the repetitions row shows a number read from the snapshot.
  auto* snapshot = testSnapshot("setSpecificationContentItems");
  if (snapshot == nullptr || containerFor("setSpecificationContentItems") == nullptr) return;
  createWeighingProfileItem();
  // State_AE is passed both to the row lookup and to the item, and the two must agree.
  createLabelValueNewItem(row(Item_Repetitions, State_AE), Item_Repetitions, tr("Number of repetitions"),
                          QString::number(snapshot->getNumberOfRepetitions()), State_AE);
  createUseContainerItem();
  createContentTitleSectionItem(row(Item_TestPointTitle, State_AN), Item_TestPointTitle, tr("Test Point"), QString(),
                                "", State_AN);
  (void)createTestPointItems(1, Item_TP1Nominal, State_AE);
}

}  // namespace HMI
