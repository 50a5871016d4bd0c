#pragma once
// The Frequency tab of the routine-test schedule (page 149, level 2, kept on the stack
// below the test's settings top level): the schedule switch, the planning type and the
// days it depends on. Its tabs Time (153) and Notification (154) are pages of their own
// on the same level-2 copy, so a Confirm on any tab hands all three down. A schedule that
// is on cannot be confirmed without a reminder lead time or, weekly, without a day.
// Also the schedule's texts and its reminder and interval table, which the other schedule
// pages share. GUI thread only.

#include <QPointer>
#include <QString>
#include <cstdint>

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace HMI {

class SCR_TestSettingSnapshot_C;

namespace TestSchedule {

inline constexpr int kFrequencyPage = 149;
inline constexpr int kPlanningTypePage = 150;
inline constexpr int kOccurrencePage = 151;
inline constexpr int kPreferredDayPage = 152;
inline constexpr int kTimePage = 153;
inline constexpr int kNotificationPage = 154;
inline constexpr unsigned char kAllDays = 127;

// Weekly or biweekly: the plans with chosen weekdays.
bool IsWeekly(uint32_t frequency);
// Monthly or bimonthly: the plans with a preferred day.
bool IsMonthly(uint32_t frequency);

// What the planning-type list writes besides the frequency. chosen: the frequency
// chosen, -1 when none was; loaded and loadedReminder: the frequency and reminder read
// when the list was built.
struct ReminderAndInterval_ST {
  uint16_t reminder{0};
  bool writeInterval{false};
  uint16_t interval{0};
};
ReminderAndInterval_ST ReminderAndIntervalFor(int chosen, uint32_t loaded, uint16_t loadedReminder);

// The reminder's upper limit in hours for the frequency; previous for a frequency
// without one (Biyearly and beyond).
int ReminderUpperLimit(uint32_t frequency, int previous);

// The settings top level of the running test: 120 for the repeatability test, 125 for
// the eccentricity test, else 115.
int TopLevelPage();

}  // namespace TestSchedule

class SCR_TestScheduleSettingPresenter_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT

 public:
  enum Item_E { Item_PlanningType = 0, Item_Section = 1, Item_PreferredDay = 1, Item_Occurrence = 2, Item_Monday = 2 };

  explicit SCR_TestScheduleSettingPresenter_C(int page = TestSchedule::kFrequencyPage);

  void initializeData() override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleSelectAllClicked(int index, QML_SelectAllState_E state) override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;

  // "Preferred days (n)" for the number of days in the mask.
  static QString sectionTitleText(unsigned char mask);
  // The frequency's text ("Daily" ... "Yearly", "Biyearly" for 8); empty for another value.
  static QString frequencyText(uint32_t frequency);
  // "No preference", "Monday" ... "Sunday" for 0 to 7; empty otherwise.
  static QString preferredDayText(int32_t day);
  // "First" ... "Fourth" for 0 to 3; empty otherwise.
  static QString occurrenceText(int32_t occurrence);
  // Flips the day of the item and shows the new count.
  void updatePreferredDaysNumber(int item);
  void updateSelectAllControlState();

  bool scheduleOn() const { return m_contentOn; }
  unsigned char weekdays() const { return m_mask; }
  uint16_t reminder() const { return m_reminder; }
  bool weekly() const { return m_weekly; }

 private:
  SCR_TestSettingSnapshot_C* snapshot(const char* function) const;
  QML_ControlState_E itemState() const { return m_contentOn ? State_AE : State_IN; }
  void showReminderWarning();

  uint16_t m_reminder{0};
  unsigned char m_mask{0};
  bool m_weekly{false};
  uint32_t m_frequency{0};
  int32_t m_preferredDay{0};
  QPointer<QObject> m_container;
};

}  // namespace HMI
