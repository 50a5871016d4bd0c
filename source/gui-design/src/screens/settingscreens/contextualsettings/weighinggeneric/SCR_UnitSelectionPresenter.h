#pragma once
// What the main and the secondary unit screens share: one radio item per selectable
// unit from the third entry of the business layer's list on, the choice stored in the
// contextual snapshot at once, and the action bar of a level-1 or level-2 page. A click
// on a unit that is not offered, or on the selected one, changes nothing.
// GUI thread only.

#include <QString>
#include <cstdint>
#include <vector>

#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_UnitSelectionPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  using Unit = Utilities::WP_UNIT_tUnit;

  SCR_UnitSelectionPresenter_C(int page, unsigned char level, uint16_t selection);
  SCR_UnitSelectionPresenter_C(int page, unsigned char level, SettingsType_E type, uint16_t selection);

  void initializeData() override;
  void setActionBar() override;
  void contentItemClicked(int tabIndex, int itemIndex) override;

  Unit selectedUnit() const { return m_selectedUnit; }
  const std::vector<BalanceInterface::WeightUnits_ST>& units() const { return m_units; }

 protected:
  // The contextual snapshot; null after its FAIL line naming function.
  SCR_ContextualSettingSnapshot_C* unitSnapshot(const char* function) const;
  // One radio item per offered unit, in the given state.
  void createUnitItems(QObject* container, QML_ControlState_E state);
  // Whether the list items take clicks.
  virtual bool itemsOperable() const { return true; }
  // Whether a unit of the business layer's list gets an item.
  virtual bool listed(Unit /*unit*/) const { return true; }
  // Whether a click on the unit is taken: by default a listed unit of the list.
  virtual bool offered(int unit) const;

  Unit m_selectedUnit{0};

 private:
  uint16_t m_selection;
  std::vector<BalanceInterface::WeightUnits_ST> m_units;
  QObject* m_listContainer{nullptr};
};

}  // namespace HMI
