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
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_UnitSelectionPresenter_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT
  Q_PROPERTY(int ContentTitleType READ ContentTitleType WRITE set_ContentTitleType NOTIFY ContentTitleTypeChanged)
  Q_PROPERTY(QString ContentTitleMainText READ ContentTitleMainText WRITE set_ContentTitleMainText NOTIFY
                 ContentTitleMainTextChanged)
  Q_PROPERTY(QString TitleBarTopIcon READ TitleBarTopIcon WRITE set_TitleBarTopIcon NOTIFY TitleBarTopIconChanged)
  Q_PROPERTY(QString TitleBarTopBottomIcon READ TitleBarTopBottomIcon WRITE set_TitleBarTopBottomIcon NOTIFY
                 TitleBarTopBottomIconChanged)

 public:
  using Unit = Utilities::WP_UNIT_tUnit;

  SCR_UnitSelectionPresenter_C(int page, unsigned char level, uint16_t selection);

  void initializeData() override;
  void setActionBar() override;
  void contentItemClicked(int tabIndex, int itemIndex) override;

  int ContentTitleType() const { return m_ContentTitleType; }
  QString ContentTitleMainText() const { return m_ContentTitleMainText; }
  QString TitleBarTopIcon() const { return m_TitleBarTopIcon; }
  QString TitleBarTopBottomIcon() const { return m_TitleBarTopBottomIcon; }
  Unit selectedUnit() const { return m_selectedUnit; }
  const std::vector<BalanceInterface::WeightUnits_ST>& units() const { return m_units; }

 public slots:
  void set_ContentTitleType(int value);
  void set_ContentTitleMainText(const QString& value);
  void set_TitleBarTopIcon(const QString& value);
  void set_TitleBarTopBottomIcon(const QString& value);

 signals:
  void ContentTitleTypeChanged();
  void ContentTitleMainTextChanged();
  void TitleBarTopIconChanged();
  void TitleBarTopBottomIconChanged();

 protected:
  // The contextual snapshot; null after its FAIL line naming function.
  SCR_ContextualSettingSnapshot_C* unitSnapshot(const char* function) const;
  // The title bar icons, here and in RegularScreenData; the lower one the settings
  // modifier unless named.
  void setIcons(const char* top, const char* bottom = "settings_modifier_header_dark");
  // The content title, here and in RegularScreenData.
  void setTitle(int type, const QString& text);
  // One radio item per offered unit, in the given state.
  void createUnitItems(QObject* container, QML_ControlState_E state);
  // Whether the list items take clicks.
  virtual bool itemsOperable() const { return true; }

  Unit m_selectedUnit{0};

 private:
  bool offered(int unit) const;

  uint16_t m_selection;
  std::vector<BalanceInterface::WeightUnits_ST> m_units;
  QObject* m_listContainer{nullptr};
  int m_ContentTitleType{0};
  QString m_ContentTitleMainText;
  QString m_TitleBarTopIcon;
  QString m_TitleBarTopBottomIcon;
};

}  // namespace HMI
