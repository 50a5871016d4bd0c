#pragma once
// What the automatic zero and the preset tare number pages share: a value typed as text
// under the on/off switch of the content title, bounded by two limit texts in its unit,
// refused with the blinking range hint once it would leave the range or the 14
// characters that the store keeps. GUI thread only.

#include <QString>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"
#include "weighing/WP_WeighingTypes.h"

namespace HMI {

class SCR_SwitchedNumberEntryBase_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  SCR_SwitchedNumberEntryBase_C(int page, unsigned char level);
  SCR_SwitchedNumberEntryBase_C(int page, unsigned char level, SettingsType_E type);
  ~SCR_SwitchedNumberEntryBase_C() override;

  // Switched off anything goes; on, a text within the limits, both included.
  bool checkCurrentValueValid() override;

  QString text() const { return m_text; }
  QString rangeHint() const { return m_hint; }
  double lowerLimit() const { return m_lower; }
  double upperLimit() const { return m_upper; }

 protected:
  // The limits and the hint from the two texts (trailing blanks dropped); the validator
  // made on the first call over the current text, updated on later ones.
  void setLimits(QString lower, QString upper, NumKeyBoardRangeType_E kind);
  void showValidation();
  // The switch's state on the keys, the title and the items, then written through.
  void showSwitchState();
  // A digit or the dot: taken and written through, or refused with the blinking hint.
  void typeKey(QChar key);
  // The last character off; the status then follows the range, or only the emptiness.
  void deleteLast(bool checkRange);
  void deleteAll();

  Utilities::WP_UNIT_tUnit m_unit{0};
  QString m_text;
  QString m_hint;
  double m_lower{0};
  double m_upper{0};
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

}  // namespace HMI
