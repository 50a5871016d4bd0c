#pragma once
// Page 290, the date, time and language list: the balance date and time, the language,
// the work-screen clock switch, the time zone, the time synchronisation and the two
// formats as the level-1 copy holds them; each row opens its edit page, Confirm of a
// changed copy commits it behind the busy page 303. With time zone, Ethernet and time
// synchronisation all on the clock comes from the network: Date and Time show but
// ignore taps. Confirm checks the general-settings right again. While it shows, the
// Date and Time rows follow the running clock, except what the user set.
// GUI thread only; owned by the screen manager, kept on the screen stack.

#include <QPointer>
#include <QString>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_ClockFollower.h"

namespace HMI {

class SCR_DateTimeLanguageSnapshot_C;

class SCR_SettingsDateTimeLangTopLevelPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SettingsDateTimeLangTopLevelPresenter_C(int page = 290);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void ConfirmButtonHandler() override;
  // Hidden under another page or released: the clock is no longer followed.
  void destoryContainerObject() override;
  // The Date and Time rows as the clock runs now; the follower calls it at each change.
  void followClock();
  const SCR_ClockFollower_C& clockFollower() const { return m_clock; }

  // Row 4's main line (the city, "_" as blanks, Shanghai as "Beijing") and sub line
  // (the region) of a zone identifier.
  static void splitTimeZone(const QString& zone, QString& city, QString& region);

  bool ethernetOn() const { return m_ethernetOn; }

 private:
  // Date and time follow the network time.
  bool clockFromNetwork() const { return m_timeZoneOn && m_ethernetOn && m_timeSyncOn; }
  // The rows' texts of the copy's date and time in its formats.
  QString dateText(const SCR_DateTimeLanguageSnapshot_C& snapshot) const;
  QString timeText(const SCR_DateTimeLanguageSnapshot_C& snapshot) const;

  bool m_ethernetOn{false};
  bool m_timeZoneOn{false};
  bool m_timeSyncOn{false};
  SCR_ClockFollower_C m_clock{[this] { followClock(); }};
};

}  // namespace HMI
