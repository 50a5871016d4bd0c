/*
 * Fills m_units from the setting access, draws radio items from that list and turns an accepted
 * click into a new m_selectedUnit. initializeData has to run before createUnitItems, because the
 * items, and later the click check in offered, work on the list it fills. createUnitItems keeps
 * the container so that a click can move the radio mark without rebuilding the list. The unit's
 * own number serves as the item index, not its position in the list.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_UnitSelectionPresenter.h"

#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/weighinggeneric/SCR_UnitSelectionPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
constexpr int kHighestUnit = 31;
// The business layer's list begins with two entries that are never offered.
constexpr size_t kFirstOffered = 2;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_UnitSelectionPresenter_C::SCR_UnitSelectionPresenter_C(int page, unsigned char level, uint16_t selection)
    : SCR_ContextualTitlePresenter_C(page, level), m_selection(selection) {}

SCR_UnitSelectionPresenter_C::SCR_UnitSelectionPresenter_C(int page, unsigned char level, SettingsType_E type,
                                                           uint16_t selection)
    : SCR_ContextualTitlePresenter_C(page, level, type), m_selection(selection) {}

SCR_ContextualSettingSnapshot_C* SCR_UnitSelectionPresenter_C::unitSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ContextualSettingSnapshot_C>(function);
}

void SCR_UnitSelectionPresenter_C::initializeData() {
  SCR_ContextualSettingPresenter_C::initializeData();
  // Cleared before the access check, so that without setting access the page lists nothing instead
  // of units from an earlier call.
  m_units.clear();
  if (settingAccessReady("initializeData")) (void)m_settingAccess->GetSelectableWeightUnits(m_units, m_selection);
  setLowestLevel(true);
}

void SCR_UnitSelectionPresenter_C::createUnitItems(QObject* container, QML_ControlState_E state) {
  m_listContainer = container;
  // With five entries, those at 2, 3 and 4 are considered; with two or fewer the body never runs.
  for (size_t i = kFirstOffered; i < m_units.size(); ++i) {
    const auto& entry = m_units[i];
    if (!listed(entry.unit)) continue;
    createValueRightRadioNewItem(container, static_cast<int>(entry.unit), QString::fromStdString(entry.text),
                                 entry.unit == m_selectedUnit, state);
  }
}

bool SCR_UnitSelectionPresenter_C::offered(int unit) const {
  for (size_t i = kFirstOffered; i < m_units.size(); ++i) {
    if (static_cast<int>(m_units[i].unit) == unit) return listed(m_units[i].unit);
  }
  return false;
}

void SCR_UnitSelectionPresenter_C::contentItemClicked(int tabIndex, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, itemIndex);
  // The sign test keeps a negative index from being cast to a unit; it falls through to the FAIL
  // line below.
  if (itemIndex >= 0 && static_cast<Unit>(itemIndex) == m_selectedUnit) return;
  // The range is tested apart from offered, which a subclass may override: 31 can pass, 32 is
  // refused whatever offered says.
  if (itemIndex < 0 || itemIndex > kHighestUnit || !offered(itemIndex)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "contentItemClicked",
                      itemIndex);
    return;
  }
  // A refused click clears the mark on the clicked item and leaves m_selectedUnit as it was.
  if (!itemsOperable() || !mayConfigure("contentItemClicked")) {
    updateListItemSelectedState(m_listContainer, itemIndex, false);
    return;
  }
  const Unit previous = m_selectedUnit;
  m_selectedUnit = static_cast<Unit>(itemIndex);
  updateListItemSelectedState(m_listContainer, static_cast<int>(previous), false);
  updateListItemSelectedState(m_listContainer, itemIndex, true);
  // Called last, when m_selectedUnit already holds the new unit.
  valueChanged();
}

void SCR_UnitSelectionPresenter_C::setActionBar() {
  // Leaves before m_pCurrentSnapshot is dereferenced below.
  if (unitSnapshot("setActionBar") == nullptr) return;
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    auto* data = Data();
    // Levels 0 and 1 get the close-and-back button, level 2 and deeper the plain back button.
    const bool topLevel = m_screenLevel <= 1;
    data->SetActionBarTopTypeChanged(topLevel ? QML_ActionBarTop_E_CloseBackButton : QML_ActionBarTop_E_BackButton);
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
    if (getLowestLevel()) {
      data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
      data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueConfirm);
    } else {
      data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
      data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
    }
  }
  updateSaveButton();
}

}  // namespace HMI
