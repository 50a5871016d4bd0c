#pragma once
// The control and warning limits of a routine-test point (page 128 for test point 1,
// 129 for test point 2, at level 2 below the test settings) and the unit they are
// given in (130 and 131, one level higher): percent, or g, kg, mg or μg of the main
// unit's selection. The ranges follow the unit and the running test; the warning limit
// stays below the control limit by one step of the last decimal. Every accepted key
// writes its limit into the level at once; Confirm is refused while a limit in use is
// invalid. A new unit empties both limits. GUI thread only.

#include <QMap>
#include <QString>
#include <memory>

#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestPointPresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_ControlWarningLimitsSettingPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  SCR_ControlWarningLimitsSettingPresenter_C(int page, unsigned char level);
  ~SCR_ControlWarningLimitsSettingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }

  // The ranges of the limit unit in the running test (29, 30 or 31).
  void calculateWarningLimitLowerRnage();
  // The warning upper limit from the control limit.
  void calculateWarningLimitRangeInfo();
  bool isCurrentControlLimitValid() const;
  bool isCurrentWarningLimitValid() const;
  bool isCurrentWarningLimitInRange() const;
  // The tab markers; whether both limits are valid.
  bool refreshTableBottomIcon(int tab);

  int testPoint() const { return m_testPoint; }
  QString lowerLimit() const { return m_lowerLimit; }
  QString controlUpperLimit() const { return m_controlUpperLimit; }
  QString warningUpperLimit() const { return m_warningUpperLimit; }
  QString rangeText() const { return m_rangeText; }
  QString limitText(int tab) const { return m_texts.value(tab); }
  int decimals() const { return m_decimals; }
  bool isPercent() const { return m_percent; }
  bool warningOn() const { return m_warningOn; }

 private:
  void setKeyboard();
  void updateKeyboardItemsForControlLimitTab();
  void updateKeyboardItemsForWarningLimitTab();
  void DelelteOneCharForControlLimitTab();
  void DelelteOneCharForWarningLimitTab();
  // The warning tab's state once the control limit changed: no warning limit fits
  // below a control limit at the lowest value.
  void updateWarningTab();
  QString unitText() const;
  bool isControlTab() const;
  int currentTab() const;

  int m_testPoint{0};
  QMap<int, QString> m_texts;
  QString m_lowerLimit{QStringLiteral("0.0")};
  QString m_controlUpperLimit{QStringLiteral("0.0")};
  QString m_warningUpperLimit{QStringLiteral("0.0")};
  QString m_rangeText;
  Utilities::WP_UNIT_tUnit m_limitUnit{27};
  bool m_percent{true};
  int m_application{29};
  int m_decimals{3};
  bool m_warningOn{false};
  int m_editedItem{0};
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

// "%" for the sensitivity and eccentricity tests, then g, kg, mg and μg as the balance
// offers them.
class SCR_ControlWarningLimitsUnitSettingPresenter_C : public SCR_TestPointUnitListBase_C {
  Q_OBJECT

 public:
  SCR_ControlWarningLimitsUnitSettingPresenter_C(int page, unsigned char level);

  void initializeData() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

 protected:
  bool offered(int unit) const override;

 private:
  bool offersPercent() const { return m_application != 30; }

  int m_application{29};
};

}  // namespace HMI
