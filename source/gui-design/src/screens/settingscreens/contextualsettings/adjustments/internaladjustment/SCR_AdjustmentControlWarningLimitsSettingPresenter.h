#pragma once
// Page 168: the control and warning limits of the internal adjustment in percent, one
// tab each, and the warning limit's switch. The warning limit stays below the control
// limit (at most the control limit minus 0.001); a control limit typed as "0.001"
// leaves no room and switches the warning limit off. Every accepted key writes level 2
// of the adjustment snapshot at once; Confirm is refused while a value is invalid and
// marks the other tab when its value is the invalid one. GUI thread only.

#include <QString>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_AdjustmentTestSettingSnapshot_C;

class SCR_AdjustmentControlWarningLimitsSettingPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  enum LastEdit_E { LastEdit_ControlLimit, LastEdit_WarningLimit, LastEdit_WarningSwitch };

  explicit SCR_AdjustmentControlWarningLimitsSettingPresenter_C(int page = 168, unsigned char level = 2);
  ~SCR_AdjustmentControlWarningLimitsSettingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;

  bool isCurrentControlLimitValid() const;
  bool isCurrentWarningLimitValid() const;
  bool isCurrentWarningLimitInRange() const;
  void calculateWarningLimitRangeInfo();
  // The tabs' out-of-range markers; whether both values are valid.
  bool refreshTableBottomIcon(int tab);

  QString controlText() const { return m_controlText; }
  QString warningText() const { return m_warningText; }
  QString warningUpperBound() const { return m_warningUpper; }
  QString rangeText() const { return m_rangeText; }
  bool warningOn() const { return m_warningOn; }

 private:
  void setKeyboard();
  void updateKeyboardItemsForControlLimitTab();
  void updateKeyboardItemsForWarningLimitTab();
  void DelelteOneCharForControlLimitTab();
  void DelelteOneCharForWarningLimitTab();
  void deleteAll();
  // After a control limit change: no room below "0.001" switches the warning off.
  void followControlLimit(const char* function);
  void forceWarningOff(const char* function);
  SCR_AdjustmentTestSettingSnapshot_C* limitsSnapshot(const char* function) const;
  bool onWarningTab() const;
  QString& currentText() { return onWarningTab() ? m_warningText : m_controlText; }

  QString m_lowerBound;
  QString m_upperBound;
  QString m_warningUpper;
  QString m_rangeText;
  QString m_controlText;
  QString m_warningText;
  bool m_warningOn{false};
  LastEdit_E m_lastEdit{LastEdit_ControlLimit};
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

}  // namespace HMI
