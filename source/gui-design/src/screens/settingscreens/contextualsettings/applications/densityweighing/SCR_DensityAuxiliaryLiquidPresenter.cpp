#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityAuxiliaryLiquidPresenter.h"

#include <string>

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/densityweighing/"
    "SCR_DensityAuxiliaryLiquidPresenter.cpp";

constexpr int kDistilledWater = 1;
constexpr int kCustomLiquid = 2;

}  // namespace

SCR_DensityAuxiliaryLiquidPresenter_C::SCR_DensityAuxiliaryLiquidPresenter_C(int page, unsigned char level)
    : SCR_DensityListPresenterBase_C(page, level) {}

void SCR_DensityAuxiliaryLiquidPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = currentSnapshotAs<SCR_ContextualSettingSnapshot_C>("createGenericContentItems");
  if (snapshot == nullptr) return;
  m_listContainer = container;
  m_selectedLiquid = snapshot->get_DensityAuxiliaryLiquidType();
  createValueRightRadioNewItem(container, 0, tr("Distilled water"), m_selectedLiquid == kDistilledWater, State_AE);
  createLeftIconValueRightIconAndRadioControlNewItem(container, 1, "",
                                                     QString::fromStdString(snapshot->get_DensityAuxiliaryLiquidName()),
                                                     "", m_selectedLiquid == kCustomLiquid, State_AE);
}

void SCR_DensityAuxiliaryLiquidPresenter_C::contentItemClicked(int tabIndex, int itemIndex) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d",
                               "contentItemClicked", tabIndex, itemIndex);
  if (itemIndex != 1 || !mayConfigure("contentItemClicked")) return;
  GUI_ScreenManager_C::Instance()->showScreen(fromWorkScreen() ? 431 : 430, false);
}

void SCR_DensityAuxiliaryLiquidPresenter_C::contentRadioClicked(int itemIndex) {
  // Only the two offered liquids reach the snapshot.
  if (itemIndex != 0 && itemIndex != 1) return;
  if (!mayConfigure("contentRadioClicked")) return;
  m_selectedLiquid = itemIndex + 1;
  updateListItemSelectedState(m_listContainer, 0, m_selectedLiquid == kDistilledWater);
  updateListItemSelectedState(m_listContainer, 1, m_selectedLiquid == kCustomLiquid);
  valueChanged();
}

void SCR_DensityAuxiliaryLiquidPresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<SCR_ContextualSettingSnapshot_C>("saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->set_DensityAuxiliaryLiquidType(m_selectedLiquid);
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  if (context->densityAuxiLiquidType() != m_selectedLiquid) context->set_densityAuxiLiquidType(m_selectedLiquid);
}

void SCR_DensityAuxiliaryLiquidPresenter_C::setContentTitle() { showContentTitle(tr("Auxiliary liquid")); }

void SCR_DensityAuxiliaryLiquidPresenter_C::setActionBar() {
  showActionBar(m_screenLevel == 1 ? QML_ActionBarTop_E_CloseBackButton : QML_ActionBarTop_E_BackButton);
}

void SCR_DensityAuxiliaryLiquidPresenter_C::leaveAfterSave() {
  if (fromWorkScreen()) {
    GUI_ScreenManager_C::Instance()->goToWorkScreen();
  } else {
    GUI_ScreenManager_C::Instance()->showScreen(424, true);
  }
}

void SCR_DensityAuxiliaryLiquidPresenter_C::BackButtonHandler() {
  SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
  m_pCurrentSnapshot = nullptr;
  leaveAfterSave();
}

void SCR_DensityAuxiliaryLiquidPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  if (!m_pCurrentSnapshot->isModified()) {
    BackButtonHandler();
    return;
  }
  if (!mayConfigure("ConfirmButtonHandler")) return;
  if (checkAllValuesValid() != 0) {
    SCR_RegularScreenDataHandler_C::Instance()->set_saveButtonActive(false);
    return;
  }
  // Leaves through leaveAfterSave only when saved; else stays with the save menu.
  commitAndLeave();
}

}  // namespace HMI
