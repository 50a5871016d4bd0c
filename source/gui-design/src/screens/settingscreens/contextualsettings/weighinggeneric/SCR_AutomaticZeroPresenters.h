#pragma once
// Automatic zero of the running application: the threshold typed on page 69 with the
// on/off switch in its content title (level 2, below the settings top level), bounded
// by one display step and the top of the weighing range in its unit, and its unit
// chosen on page 70 (level 3), where a change drops the threshold. In differential
// weighing automatic zero and spill correction exclude each other: switching on asks
// first (message 213). GUI thread only.

#include <QString>
#include <memory>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_UnitSelectionPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_ApplicationSettingSnapshot_C;
class SCR_NumberKeyboard_C;

class SCR_AutomaticZeroPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_AutomaticZeroPresenter_C(int page);
  ~SCR_AutomaticZeroPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  // The confirmation of message 213: automatic zero on, spill correction off.
  void turnOnAutomaticZero();

  QString text() const { return m_text; }
  QString rangeHint() const { return m_hint; }
  double lowerLimit() const { return m_lower; }
  double upperLimit() const { return m_upper; }

 private:
  SCR_ApplicationSettingSnapshot_C* zeroSnapshot(const char* function) const;
  // Keys and switch after the on/off state, validation status and sub value.
  void showState();
  void showValidation();

  Utilities::WP_UNIT_tUnit m_unit{0};
  QString m_text;
  QString m_hint;
  double m_lower{0};
  double m_upper{0};
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

// The unit list of the threshold: the main unit's selection of the business layer.
class SCR_AutomaticZeroUnitPresenter_C : public SCR_UnitSelectionPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AutomaticZeroUnitPresenter_C(int page);

  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
};

}  // namespace HMI
