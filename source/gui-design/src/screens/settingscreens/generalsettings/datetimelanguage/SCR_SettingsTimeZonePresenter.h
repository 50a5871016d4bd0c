#pragma once
// Page 297: the time zone switch and the zone in two steps, a region list and then the
// cities of that region, on level 2 of the date, time and language copy. The lists are
// built from the operating system's zone database on every visit.
// GUI thread only; owned by the screen manager, not kept on the stack.

#include <QPointer>
#include <QString>
#include <QStringList>

#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimePresenters.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_TimeZoneLists.h"

namespace HMI {

class SCR_SettingsTimeZonePresenter_C : public SCR_SettingsDateTimeEditBase_C {
  Q_OBJECT

 public:
  explicit SCR_SettingsTimeZonePresenter_C(int page = 297);

  void initializeData() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void contentTitleOnOffSwitch(bool on) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void showSaveMenu() override {}
  void saveInSnapshot() override;
  // The save button's rule, so the setting base's refresh keeps it.
  bool checkCurrentValueValid() override;

  bool regionView() const { return m_regionView; }
  bool timeZoneOn() const { return m_on; }
  QString currentRegion() const { return m_currentRegion; }
  QString currentZone() const { return m_currentZone; }
  const SCR_TimeZoneLists_ST& lists() const { return m_lists; }

 private:
  void doCreateContentItems();
  void chooseRegion(int index);
  void showView(bool regionView);
  // The shown list's place into the copy, region or city by the view.
  void storeScrollPosition();

  bool m_regionView{true};
  bool m_on{false};
  SCR_TimeZoneLists_ST m_lists;
  QString m_currentRegion;
  QString m_currentZone;
  QStringList m_currentCities;
  QPointer<QObject> m_container;
};

}  // namespace HMI
