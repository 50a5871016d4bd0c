/*
 * Binds the unit list of the base class to the main unit in the contextual snapshot: building the
 * items loads m_selectedUnit from it, and saving writes that member back.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_MainUnitSettingPresenter.h"

#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"

namespace HMI {

namespace {
constexpr uint16_t kMainUnitSelection = 2;
}  // namespace

// The short form stands for level 1, the work screen's page; a page below the settings top level
// has to pass its level 2 through the other constructor.
SCR_MainUnitSettingPresenter_C::SCR_MainUnitSettingPresenter_C(int page) : SCR_MainUnitSettingPresenter_C(page, 1) {}

SCR_MainUnitSettingPresenter_C::SCR_MainUnitSettingPresenter_C(int page, unsigned char level)
    : SCR_UnitSelectionPresenter_C(page, level, kMainUnitSelection) {}

void SCR_MainUnitSettingPresenter_C::setTitleBar() { setIcons("methods_header_dark"); }

void SCR_MainUnitSettingPresenter_C::setContentTitle() {
  if (unitSnapshot("setContentTitle") == nullptr) return;
  setTitle(QML_ContentTitleType_E_Normal, tr("Main unit"));
}

void SCR_MainUnitSettingPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = unitSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  m_selectedUnit = snapshot->getMainUnit();
  createUnitItems(container, State_AE);
}

void SCR_MainUnitSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = unitSnapshot("saveInSnapshot");
  if (snapshot != nullptr) snapshot->setMainUnit(m_selectedUnit);
}

}  // namespace HMI
