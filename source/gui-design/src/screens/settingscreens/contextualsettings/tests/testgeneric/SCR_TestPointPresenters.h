#pragma once
// The test-point pages of the routine tests: the nominal weight (126 and 127 below the
// test settings at level 2, 134 and 135 from the work screens at level 1), its unit
// (136 to 139, where a new unit empties the weight typed in the old one) and the
// accuracy class of the test weight (132 and 133). All edit the routine-test snapshot
// of the running test; Confirm of the nominal weight is refused while the value is
// empty or outside what the balance can weigh. GUI thread only.

#include <QString>
#include <map>
#include <memory>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_UnitSelectionPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace Utilities {
enum WP_WEIGHT_SYSTEM_CLASS : int32_t;
}  // namespace Utilities

namespace HMI {

class SCR_NominalWeightSettingPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  SCR_NominalWeightSettingPresenter_C(int page, unsigned char level);
  ~SCR_NominalWeightSettingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void numberKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;
  void ConfirmButtonHandler() override;
  void WeightValueStringChanged();

  int testPoint() const { return m_testPoint; }
  QString text() const { return m_text; }
  QString rangeHint() const { return m_hint; }

 private:
  int m_testPoint{0};
  int m_unitPage{0};
  Utilities::WP_UNIT_tUnit m_unit{0};
  QString m_text;
  double m_lower{0};
  double m_upper{0};
  QString m_hint;
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

// A unit list of a test point: g, kg, mg or μg of the main unit's selection, as the
// balance offers them.
class SCR_TestPointUnitListBase_C : public SCR_UnitSelectionPresenter_C {
  Q_OBJECT

 public:
  SCR_TestPointUnitListBase_C(int page, unsigned char level, int testPoint);

  void setTitleBar() override;
  int testPoint() const { return m_testPoint; }

 protected:
  bool listed(Unit unit) const override;

  const int m_testPoint;
};

class SCR_NominalUnitSettingPresenter_C : public SCR_TestPointUnitListBase_C {
  Q_OBJECT

 public:
  SCR_NominalUnitSettingPresenter_C(int page, unsigned char level);

  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
};

// E1 … ASTM7, then "Own".
class SCR_TestWeightClassSettingPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  SCR_TestWeightClassSettingPresenter_C(int page, unsigned char level);

  void initializeData() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tabIndex, int itemIndex) override;
  void saveInSnapshot() override;

  int testPoint() const { return m_testPoint; }
  Utilities::WP_WEIGHT_SYSTEM_CLASS chosenClass() const { return m_class; }
  // The class at each list position.
  const std::map<int, Utilities::WP_WEIGHT_SYSTEM_CLASS>& positions() const { return m_positions; }

 private:
  int m_testPoint{0};
  Utilities::WP_WEIGHT_SYSTEM_CLASS m_class{};
  std::map<int, Utilities::WP_WEIGHT_SYSTEM_CLASS> m_positions;
  QObject* m_listContainer{nullptr};
};

}  // namespace HMI
