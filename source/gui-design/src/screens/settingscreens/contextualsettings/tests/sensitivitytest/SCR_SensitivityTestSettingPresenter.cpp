/*
 * Builds the rows of two test points and ties the second one to a switch. The build copies the
 * switch from the snapshot into m_tp2On; a toggle flips that copy, writes it back and sets the
 * state of the dependent rows. The validity check reads the snapshot, not the copy.
 */
#include "screens/settingscreens/contextualsettings/tests/sensitivitytest/SCR_SensitivityTestSettingPresenter.h"

#include <string>

#include "screens/settingscreens/SCR_TestSettingDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"

namespace HMI {

SCR_SensitivityTestSettingPresenter_C::SCR_SensitivityTestSettingPresenter_C(int page)
    : SCR_TestSettingTopLevelPresenter_C(page) {}

void SCR_SensitivityTestSettingPresenter_C::setSpecificationContentItems() {
  auto* snapshot = testSnapshot("setSpecificationContentItems");
  if (snapshot == nullptr || containerFor("setSpecificationContentItems") == nullptr) return;
  createWeighingProfileItem();
  createUseContainerItem();
  createContentTitleSectionItem(row(Item_TestPointTitle, State_AN), Item_TestPointTitle, tr("Test Point 1"), QString(),
                                "", State_AN);
  (void)createTestPointItems(1, Item_TP1Nominal, State_AE);
  m_tp2On = snapshot->getTP2OnOff();
  createContentTitleSectionWithOnoffItem(row(Item_TP2Switch, State_AE), Item_TP2Switch, tr("Test Point 2"), State_AE,
                                         m_tp2On);
  const QString nominal = createTestPointItems(2, Item_TP2Nominal, m_tp2On ? State_AE : State_IN, tr("Not Defined"));
  // The data handler gets the weight text only when the snapshot holds a weight, so the text for
  // an undefined weight is not passed on as one.
  std::string stored;
  snapshot->getNominalWeight(2, stored);
  if (!stored.empty()) SCR_TestSettingDataHandler_C::Instance()->set_nominalWeightTP2(nominal);
}

void SCR_SensitivityTestSettingPresenter_C::handleToggle(int item) {
  if (item == Item_TP2Switch) {
    updateTP2OnOff();
    return;
  }
  SCR_TestSettingTopLevelPresenter_C::handleToggle(item);
}

void SCR_SensitivityTestSettingPresenter_C::updateTP2OnOff() {
  auto* snapshot = testSnapshot("updateTP2OnOff");
  if (snapshot == nullptr) return;
  // The flip starts from the copy made while building the rows, so the rows must be built before a
  // toggle.
  m_tp2On = !m_tp2On;
  snapshot->setTP2OnOff(m_tp2On);
  for (int item : {Item_TP2Nominal, Item_TP2Class, Item_TP2Limits}) setRowState(item, m_tp2On ? State_AE : State_IN);
  valueChanged();
}

bool SCR_SensitivityTestSettingPresenter_C::checkCurrentValueValid() {
  auto* snapshot = testSnapshot("checkCurrentValueValid");
  if (snapshot == nullptr) return false;
  // While test point 2 is off, a missing nominal weight does not block; test point 1 is not
  // checked here.
  if (!snapshot->getTP2OnOff()) return true;
  std::string nominal;
  snapshot->getNominalWeight(2, nominal);
  return !nominal.empty();
}

}  // namespace HMI
