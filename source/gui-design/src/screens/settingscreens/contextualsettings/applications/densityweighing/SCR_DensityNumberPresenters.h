#pragma once
// The number pages of the density settings: the auxiliary liquid's temperature (428
// below page 424, 429 from the work screen) and the custom liquid's density (432 and
// 433). One entry rule serves both, the dynamic weighing pages and the routine-test
// counts (repetitions, failures): the value lies
// between two limit texts, the hint is "lower...upper", a refused key blinks it, and
// every accepted key writes the snapshot level at once. Confirm is refused while the
// value is out of range, and on level 1 leaves only once the commit succeeded.
// GUI thread only.

#include <QString>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_RangeNumberEntryBase_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  // decimals: whether the decimal point key is offered.
  SCR_RangeNumberEntryBase_C(int page, unsigned char level, const char* lower, const char* upper, bool decimals = true);
  SCR_RangeNumberEntryBase_C(int page, unsigned char level, SettingsType_E type, const char* lower, const char* upper,
                             bool decimals);
  ~SCR_RangeNumberEntryBase_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;
  void ConfirmButtonHandler() override;

  QString text() const { return m_text; }
  QString rangeHint() const { return m_hint; }

 protected:
  // The stored value as the entry starts from; false without a usable snapshot.
  virtual QString storedText(SCR_ContextualSettingSnapshot_C& snapshot) = 0;
  virtual void store(SCR_ContextualSettingSnapshot_C& snapshot, double value) = 0;
  // After every key that changed the text.
  virtual void textChanged() {}

  int m_liquidType{1};

 private:
  void showText();

  const QString m_lowerText;
  const QString m_upperText;
  const QString m_hint;
  const double m_lower;
  const double m_upper;
  const bool m_decimals;
  QString m_text;
  std::unique_ptr<SCR_NumberKeyboard_C> m_valueKeyboard;
};

// The temperature of the selected liquid in °C, 10.0 to 30.9.
class SCR_DensityTemperaturePresenter_C : public SCR_RangeNumberEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_DensityTemperaturePresenter_C(int page = 428, unsigned char level = 2);
  void setContentTitle() override;

 protected:
  QString storedText(SCR_ContextualSettingSnapshot_C& snapshot) override;
  void store(SCR_ContextualSettingSnapshot_C& snapshot, double value) override;
};

// The density of the custom liquid in g/cm3, 0.00001 to 99.99999.
class SCR_DensityAuxiliaryLiquidDensityPresenter_C : public SCR_RangeNumberEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_DensityAuxiliaryLiquidDensityPresenter_C(int page = 432, unsigned char level = 2);
  void setContentTitle() override;

 protected:
  QString storedText(SCR_ContextualSettingSnapshot_C& snapshot) override;
  void store(SCR_ContextualSettingSnapshot_C& snapshot, double value) override;
};

}  // namespace HMI
