#pragma once
// The smallest net weight of one weighing profile: the value with its switch (page 314,
// snapshot level 3), between the balance's smallest step times the profile's
// readability and its weighing range, and its unit (page 315, level 4), whose change
// empties the value. GUI thread only.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_WeighingProfileSmallestNetWeightPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_WeighingProfileSmallestNetWeightPresenter_C(int page);
  ~SCR_WeighingProfileSmallestNetWeightPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  // A value outside the range is not confirmed, as the inactive save button says.
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }

  QString text() const { return m_text; }
  QString rangeHint() const { return m_hint; }
  double lower() const { return m_lower; }
  double upper() const { return m_upper; }

 private:
  void showValidity();

  int m_profile{0};
  QString m_text;
  double m_upper{0};
  double m_lower{0};
  uint32_t m_unit{0};
  bool m_on{false};
  bool m_valueEdited{true};
  QString m_hint;
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

class SCR_WeighingProfileSmallestNetUnitPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_WeighingProfileSmallestNetUnitPresenter_C(int page);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void saveInSnapshot() override;

 private:
  int m_profile{0};
  uint32_t m_unit{0};
  std::vector<BalanceInterface::WeightUnits_ST> m_units;
};

}  // namespace HMI
