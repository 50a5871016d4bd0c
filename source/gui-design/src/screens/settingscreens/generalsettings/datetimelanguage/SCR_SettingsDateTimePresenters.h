#pragma once
// The edit pages of the date, time and language list, each on level 2 of its copy:
// the date (291) and time (292) pickers, the work-screen clock switch (294) and the
// date (295) and time (296) format lists. Their Confirm hands the change down to the
// list; nothing reaches the business layer before the list commits.
// GUI thread only; owned by the screen manager, not kept on the stack.

#include <vector>

#include "balanceinterface/UI_SettingAccess.h"
#include "screens/picker/SCR_DatePicker.h"
#include "screens/picker/SCR_TimePicker.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_ClockFollower.h"

namespace HMI {

class SCR_BasicSnapshot_C;
class SCR_DateTimeLanguageSnapshot_C;

// The snapshot as the date, time and language copy; null, with the FAIL line naming
// function, when it is missing or of another area.
SCR_DateTimeLanguageSnapshot_C* DateTimeLanguageSnapshot(SCR_BasicSnapshot_C* snapshot, const char* function);
// The title bar of every date, time and language page.
void SetDateTimeLanguageTitleBar();
// A time picker's columns, dot and AM/PM text on RegularScreenData.
void ShowTimePickerTexts(const SCR_TimePicker_C& picker);
// The copy's date, or its time without seconds, written in a format; empty without the
// setting access.
QString BalanceDateText(BalanceInterface::UI_SettingAccess_I* access, const SCR_DateTimeLanguageSnapshot_C& snapshot,
                        BalanceInterface::DateFormat_E format);
QString BalanceTimeText(BalanceInterface::UI_SettingAccess_I* access, const SCR_DateTimeLanguageSnapshot_C& snapshot,
                        BalanceInterface::TimeFormat_E format);

// What the date, time and language edit pages share: level 2, area 11, the title bar;
// a page that shows the clock follows it while it shows, except what the user set.
class SCR_SettingsDateTimeEditBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SettingsDateTimeEditBase_C(int page);
  void setTitleBar() override;
  // Hidden under another page or released: the clock is no longer followed.
  void destoryContainerObject() override;
  // The copy takes the clock as it runs now and the page shows it; the follower calls
  // it at each change.
  void followClock();
  const SCR_ClockFollower_C& clockFollower() const { return m_clock; }

 protected:
  // The copy, or null with the FAIL line naming function.
  SCR_DateTimeLanguageSnapshot_C* dateTimeSnapshot(const char* function) const;
  void setNormalTitle(const QString& text);
  // From setupScreen, before the page shows the copy's clock: the copy reads the clock
  // now, then follows it.
  void startFollowingClock();
  // The copy's clock moved: the page shows it anew.
  virtual void showClock(const SCR_DateTimeLanguageSnapshot_C& /*snapshot*/) {}

 private:
  SCR_ClockFollower_C m_clock{[this] { followClock(); }};
};

class SCR_SettingsDatePresenter_C : public SCR_SettingsDateTimeEditBase_C {
  Q_OBJECT

 public:
  static constexpr int kFirstYear = 2020;
  static constexpr int kLastYear = 2037;

  explicit SCR_SettingsDatePresenter_C(int page = 291);
  void setupScreen() override;
  void setContentTitle() override;
  void handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) override;
  void saveInSnapshot() override;
  void setupDatePicker(SCR_DatePicker_C* picker);
  const SCR_DatePicker_C& picker() const { return m_picker; }

 protected:
  void showClock(const SCR_DateTimeLanguageSnapshot_C& snapshot) override;

 private:
  void showPickerTexts();

  SCR_DatePicker_C m_picker;
  // The picker was stepped; only then is the date stored.
  bool m_stepped{false};
};

class SCR_SettingsTimePresenter_C : public SCR_SettingsDateTimeEditBase_C {
  Q_OBJECT

 public:
  explicit SCR_SettingsTimePresenter_C(int page = 292);
  void setupScreen() override;
  void setContentTitle() override;
  void handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) override;
  void saveInSnapshot() override;
  void setupTimePicker(SCR_TimePicker_C* picker);
  const SCR_TimePicker_C& picker() const { return m_picker; }

 protected:
  void showClock(const SCR_DateTimeLanguageSnapshot_C& snapshot) override;

 private:
  void showPickerTexts();

  SCR_TimePicker_C m_picker;
};

// The radio lists of the date (295) and time (296) formats: one row per format of the
// mask, its text and the balance clock written in it.
class SCR_SettingsFormatListBase_C : public SCR_SettingsDateTimeEditBase_C {
  Q_OBJECT

 public:
  SCR_SettingsFormatListBase_C(int page, int formats);
  void setupScreen() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;

 protected:
  // The current format and the mask of the offered ones, from the copy.
  virtual void readFormat(const SCR_DateTimeLanguageSnapshot_C& snapshot, int& format, unsigned short& mask) const = 0;
  virtual QString formatText(int format) const = 0;
  // The balance clock written in the format.
  virtual QString sampleText(const SCR_DateTimeLanguageSnapshot_C& snapshot, int format) const = 0;
  // Each row's clock written anew.
  void showClock(const SCR_DateTimeLanguageSnapshot_C& snapshot) override;

  const int m_formats;
  int m_chosen{-1};
};

class SCR_SettingsDateFormatPresenter_C : public SCR_SettingsFormatListBase_C {
  Q_OBJECT

 public:
  explicit SCR_SettingsDateFormatPresenter_C(int page = 295);
  void setContentTitle() override;
  void saveInSnapshot() override;

 protected:
  void readFormat(const SCR_DateTimeLanguageSnapshot_C& snapshot, int& format, unsigned short& mask) const override;
  QString formatText(int format) const override;
  QString sampleText(const SCR_DateTimeLanguageSnapshot_C& snapshot, int format) const override;
};

class SCR_SettingsTimeFormatPresenter_C : public SCR_SettingsFormatListBase_C {
  Q_OBJECT

 public:
  explicit SCR_SettingsTimeFormatPresenter_C(int page = 296);
  void setContentTitle() override;
  void saveInSnapshot() override;

 protected:
  void readFormat(const SCR_DateTimeLanguageSnapshot_C& snapshot, int& format, unsigned short& mask) const override;
  QString formatText(int format) const override;
  QString sampleText(const SCR_DateTimeLanguageSnapshot_C& snapshot, int format) const override;
};

class SCR_SettingsDateTimeWidgetPresenter_C : public SCR_SettingsDateTimeEditBase_C {
  Q_OBJECT

 public:
  explicit SCR_SettingsDateTimeWidgetPresenter_C(int page = 294);
  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void saveInSnapshot() override;
  bool isOn() const { return m_contentOn; }
};

}  // namespace HMI
