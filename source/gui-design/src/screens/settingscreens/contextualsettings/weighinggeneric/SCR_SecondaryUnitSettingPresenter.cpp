/*
 * Shows the secondary unit choice with an on/off switch and copies both to the current snapshot.
 * The title and the list each read their state from the snapshot, while a switch event sets
 * m_contentOn first and then lets valueChanged() store it. m_contentOn also feeds itemsOperable(),
 * so it decides whether the units can be clicked. A missing snapshot leaves the screen and the
 * stored values untouched.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_SecondaryUnitSettingPresenter.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"

namespace HMI {

namespace {
constexpr uint16_t kSecondaryUnitSelection = 3;
constexpr int kContentTitleWithOneControl = 6;
constexpr int kOnOffControl = 1;
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
}  // namespace

// Without a level the page is built at level 1; a page at any other level has to name it.
SCR_SecondaryUnitSettingPresenter_C::SCR_SecondaryUnitSettingPresenter_C(int page)
    : SCR_SecondaryUnitSettingPresenter_C(page, 1) {}

SCR_SecondaryUnitSettingPresenter_C::SCR_SecondaryUnitSettingPresenter_C(int page, unsigned char level)
    : SCR_UnitSelectionPresenter_C(page, level, kSecondaryUnitSelection) {}

void SCR_SecondaryUnitSettingPresenter_C::setTitleBar() { setIcons("settings_weighing_general_header_dark"); }

void SCR_SecondaryUnitSettingPresenter_C::setContentTitle() {
  auto* snapshot = unitSnapshot("setContentTitle");
  if (snapshot == nullptr) return;
  m_contentOn = snapshot->getSecondaryUnitOnOffStates();
  setTitle(kContentTitleWithOneControl, tr("Info weight"));
  Data()->setContentTitleControl1Type(kOnOffControl);
  Data()->SetContentOnoffChanged(m_contentOn);
}

void SCR_SecondaryUnitSettingPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = unitSnapshot("createGenericContentItems");
  if (snapshot == nullptr || units().empty()) return;
  m_selectedUnit = snapshot->getSecondaryUnit();
  // Read again here so that the item state does not depend on setContentTitle() having run before.
  m_contentOn = snapshot->getSecondaryUnitOnOffStates();
  const QML_ControlState_E state = m_contentOn ? State_AE : State_IN;
  createUnitItems(container, state);
  updateAllListItemStatus(state);
}

void SCR_SecondaryUnitSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = unitSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setSecondaryUnit(m_selectedUnit);
  snapshot->setSecondaryUnitOnOffStates(m_contentOn);
}

void SCR_SecondaryUnitSettingPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_contentOn);  // the switch goes back
    return;
  }
  // Set before valueChanged(), because saveInSnapshot() stores the member and not the argument.
  m_contentOn = isOn;
  valueChanged();
  notifyToChangeState();
  auto* data = Data();
  // The action bar changes to the X and the confirm button, since there is now an edit to drop or
  // keep.
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueConfirm);
}

}  // namespace HMI
