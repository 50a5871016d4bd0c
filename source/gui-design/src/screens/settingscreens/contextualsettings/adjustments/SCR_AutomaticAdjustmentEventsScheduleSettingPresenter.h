#pragma once
// The start events and schedule of the automatic internal adjustment (page 163, level
// 2): Tab1 the start events the weighing module offers, Tab2 the schedule switch,
// three start times and the preferred days. Every edit goes into the level-2 snapshot
// at once with the derived automatic adjustment switch (on when the schedule or an
// event is on); a schedule without a start time or without a day cannot be confirmed.
// GUI thread only.

#include <QPointer>
#include <QString>

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace HMI {

class SCR_AdjustmentTestSettingSnapshot_C;

class SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C(int page = 163, unsigned char level = 2);

  void initializeData() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void contentNestCheckBoxClicked(int item, bool checked) override;
  void handleSelectAllClicked(int index, QML_SelectAllState_E state) override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;

  // "Preferred days (n)" for the mask's number of days.
  static QString sectionTitleText(unsigned char mask);
  void updatePreferredDaysNumber(int item);
  void updateSelectAllControlState();

 private:
  SCR_AdjustmentTestSettingSnapshot_C* snapshot(const char* function) const;
  void buildEvents(SCR_AdjustmentTestSettingSnapshot_C& snapshot);
  void buildSchedule(SCR_AdjustmentTestSettingSnapshot_C& snapshot);
  bool anyEvent() const { return m_temperature || m_leveling || m_powerOn; }
  bool anyTime(SCR_AdjustmentTestSettingSnapshot_C& snapshot) const;
  QString timeText(SCR_AdjustmentTestSettingSnapshot_C& snapshot, int index) const;
  static QML_SelectAllState_E selectState(unsigned char mask);

  bool m_temperature{false};
  bool m_leveling{false};
  bool m_powerOn{false};
  unsigned char m_mask{0};
  // Which events Tab1 shows, for their clicks.
  bool m_temperatureShown{false};
  bool m_powerOnShown{false};
  bool m_eventsOperable{false};
  QML_KeyEvent_E m_shownTab{QML_KeyEvent_E_Regular_Tab1};
  QPointer<QObject> m_container;
};

}  // namespace HMI
