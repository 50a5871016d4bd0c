#pragma once
// The nominal weight of the external adjustment and its unit: the number page (145 below
// the external settings page, 148 as the first level) within the weighing module's
// external adjustment range in the chosen unit, and the unit list (146 below 145, 147
// below 148) of gram, kilogram, milligram and microgram. A new unit empties the
// nominal weight, which meant the old one. Both edit the adjustment snapshot and are
// lowest-level screens. GUI thread only.

#include <QString>
#include <memory>
#include <vector>

#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_AdjustmentTestSettingSnapshot_C;

class SCR_ExternalAdjustmentNominalWeightSettingPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_ExternalAdjustmentNominalWeightSettingPresenter_C(int page = 145, unsigned char level = 2);
  ~SCR_ExternalAdjustmentNominalWeightSettingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;

  void WeightValueStringChanged();
  QString weightText() const { return m_weightText; }
  QString rangeText() const { return m_rangeText; }

 private:
  SCR_AdjustmentTestSettingSnapshot_C* nominalSnapshot(const char* function) const;

  QString m_weightText{QStringLiteral("2.5")};
  double m_upperLimit{110.0};
  double m_lowerLimit{0.1};
  Utilities::WP_UNIT_tUnit m_unit{0};
  QString m_rangeText;
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

class SCR_ExternalAdjustmentNominalUnitSettingPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ExternalAdjustmentNominalUnitSettingPresenter_C(int page = 146, unsigned char level = 3);

  void initializeData() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int unit) override;
  void saveInSnapshot() override;

  Utilities::WP_UNIT_tUnit chosenUnit() const { return m_unit; }

 private:
  SCR_AdjustmentTestSettingSnapshot_C* nominalSnapshot(const char* function) const;

  std::vector<BalanceInterface::WeightUnits_ST> m_units;
  Utilities::WP_UNIT_tUnit m_unit{0};
};

}  // namespace HMI
