#pragma once
// The target and tolerance editor shared by the applications: a number keyboard with
// four tabs (target, ±, +, −), each tolerance in the main unit or in percent of the
// target, each quantity with its own switch and the target's switch for the whole
// group. Every accepted key, switch and toggle writes the application-setting snapshot
// at once; Confirm saves only when every value that is on lies in its range.
// The applications' pages are thin subclasses: the mode says whether the target tab
// carries a switch, the quantity hooks how a typed value becomes a stored one.
// GUI thread only.

#include <QString>
#include <array>
#include <memory>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_TargetToleranceLimits.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_ApplicationSettingSnapshot_C;
class SCR_NumberKeyboard_C;

enum SCR_TargetTitleMode_E {
  // The target tab switches the group and shows a value warning.
  SCR_TargetTitleMode_E_WithSwitch = 0,
  // The target tab has a plain title: the group is not switched here.
  SCR_TargetTitleMode_E_Plain = 1,
};

class SCR_TargetToleranceEditor_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  SCR_TargetToleranceEditor_C(int page, unsigned char level, SCR_TargetTitleMode_E mode);
  ~SCR_TargetToleranceEditor_C() override;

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
  // 0 all valid, 1 the current tab's value is not, 2 another value is not.
  int checkAllValuesValid() override;

  bool isCurrentTargetValid(const bool& checkSwitch);
  bool isToleranceInRange(const QML_KeyEvent_E& tab);
  bool isCurrentToleranceLimitValid(const QML_KeyEvent_E& tab);
  // The tab markers; true when every value is valid or the group is off.
  bool refreshTableBottomIcon(int tab);

  const SCR_ToleranceMaxima_ST& toleranceMaxima() const { return m_maxima; }
  QString rangeText() const { return m_rangeText; }

 protected:
  enum ChangeType_E { Change_Value = 0, Change_OnOff = 1, Change_Percent = 2 };

  // The quantity hooks, in grams and the main unit by default.
  // The weighing range and its texts into m_minTarget, m_maxTarget and their texts.
  virtual void readTargetLimits();
  // A stored target or tolerance (not by percent) as shown and typed.
  virtual QString quantityText(double stored);
  // A limit as the range texts show it.
  virtual QString limitText(double stored);
  // A typed target or tolerance in weight as stored; false (one FAIL line) when it
  // cannot be converted, and nothing may be stored.
  virtual bool typedToStored(double typed, double& stored);
  // The text on the toggle control of a tolerance in weight, and the unit of the titles.
  virtual QString quantityUnitText();
  // The stored target as the limits and the checks count it.
  virtual double targetValue(double stored) { return stored; }
  // False while no target can be valid (the limits are unknown).
  virtual bool targetsAllowed() const { return true; }
  // Whether the keypad shows the decimal point on a tab.
  virtual bool withDot(bool targetTab, bool byPercent) const {
    (void)targetTab;
    (void)byPercent;
    return true;
  }

  SCR_ApplicationSettingSnapshot_C* editorSnapshot(const char* function) const;
  bool isTargetTab() const;
  // Whether the current tab is a tolerance given in percent.
  bool currentByPercent() const;

  double m_maxTarget{0};
  QString m_maxText;
  double m_minTarget{0};
  QString m_minText;
  int m_changeType{Change_Value};
  Utilities::WP_UNIT_tUnit m_unit{0};
  unsigned short m_readability{1};

 private:
  void updateToleranceRangeInfo();
  void updateKeyboardItems(QML_KeyEvent_E tab);
  void updateToleranceItems(bool empty, bool inRange, bool byPercent, double value, SCR_NumberKeyboard_C* keyboard);
  void buildToleranceRange(bool byPercent, double value, QString& rangeText, QString& valueText, QString& lowerText,
                           QString& upperText);
  void setKeyboard();
  void SaveValueChange();
  void SaveOnOffChange();
  void SavePercentChange();
  void DelTargetTolOneCharacter();
  void DelTargetTolAllValue();
  void toggleIsPercentState();
  // The title type with its controls: 7 with the value warning, else 6; 0 on a plain
  // target tab.
  void showTitleType(bool warning);
  SCR_NumberKeyboard_C* currentKeyboard(const char* function) const;
  QString text(const char* source) const;

  SCR_TargetTitleMode_E m_mode;
  std::array<std::unique_ptr<SCR_NumberKeyboard_C>, 4> m_keyboards;
  bool m_currentOn{true};
  SCR_ToleranceMaxima_ST m_maxima;
  QString m_rangeText;
};

}  // namespace HMI
