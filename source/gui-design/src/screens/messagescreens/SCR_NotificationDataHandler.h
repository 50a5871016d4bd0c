#pragma once
// The data object of the message screens, published to QML as "NotifyScreenData": the
// texts, icons and action bars of the three message levels, the status bar's
// notification icon list, the scheduler's due items and the reminders postponed until
// the operator is back on a work screen. Every write compares first and notifies only on a change.
// GUI thread only; a process-wide singleton, never destroyed.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_Observers.h"
#include "screens/messagescreens/SCR_NotificationProperties.h"

#define SCR_NOTIFY_DECLARE_PROPERTY(name, type, level) \
  Q_PROPERTY(type name READ name WRITE set_##name NOTIFY name##Changed)
#define SCR_NOTIFY_DECLARE_READ(name, type, level) \
  const type& name() const { return m_##name; }
#define SCR_NOTIFY_DECLARE_WRITE(name, type, level) void set_##name(const type& value);
#define SCR_NOTIFY_DECLARE_SIGNAL(name, type, level) void name##Changed();
#define SCR_NOTIFY_DECLARE_MEMBER(name, type, level) type m_##name{};

namespace HMI {

class SCR_NotificationDataHandler_C : public QObject {
  Q_OBJECT
  SCR_NOTIFY_SCREEN_PROPERTIES(SCR_NOTIFY_DECLARE_PROPERTY)

 public:
  static SCR_NotificationDataHandler_C* Instance();
  // A fresh object apart from the singleton, for checks of the defaults.
  SCR_NotificationDataHandler_C();

  SCR_NOTIFY_SCREEN_PROPERTIES(SCR_NOTIFY_DECLARE_READ)

  // The property of a message level by its middle-level name ("MessageTextTop" is
  // "TopLevelMessageTextTop" on level 0); false when that level has no such property.
  bool setLevelProperty(int level, const char* middleName, const QVariant& value);
  QVariant levelProperty(int level, const char* middleName) const;

  // The status bar's icons: errors, then marker 30 and the warnings, marker 60 and the
  // information, marker 120 and the service information; newest first in each range.
  // Every change sets the status light from the most severe icon.
  void saveNotificationIconType(int type, bool add);
  QList<int> getNotificationIconList() const { return m_notificationIcons; }
  int getSingleNotificationIcon() const;
  bool hasTestDueIconInNotifyList() const;

  // The scheduler message's due items: 30 to 59 in front of the header 60, reminders
  // after it, newest first.
  void saveSchedulerIconType(int type, bool add);
  // Adds the item; true when two due items or more stand besides the header.
  bool AddSchedulerItem(int type);
  void clearSchedulerList();
  QList<int> getSchedulerIconList() const { return m_schedulerIcons; }
  // A touched row of the scheduler list; a type the list does not offer only hides.
  Q_INVOKABLE void schedulerListItemClicked(int type);

  // The application of a failed, due or reminded test icon; 55 for any other.
  static int getTestFailiureAppId(int type);
  static int GetSchedulerIcon(uint32_t application, bool due);
  // The icon of test weight 1 to 10 for its reminder (600..609) or OK (500..509) event.
  static int GetTestWeightIcon(BalanceInterface::BalanceEvent_E event);
  static bool isMainWorkScreen(int page);

  // The reactions to the balance events and to the screens' own moments; each call is
  // recorded through the call recorder with its arguments.
  void handleBalanceStartupDone();
  void handlePostponedMessage();
  void handleBlockBalance(BalanceInterface::BalanceBlockReason_E reason);
  void handleUnBlockBalanceDone();
  void handleSchedulerReminder(int type);
  void handleSchedulerDue(int type);
  void handleSchedulerOK(uint32_t application);
  void handleWeighingProfileDue(int type);
  void handleWeighingProfileReminder(int type);
  void handleWeighingProfileOK(int type);
  void handleGeneralError(bool show);
  void handleLevelingHardwareStatusInfo();
  void handleLevelingHardwareWarning();
  void handleLevelingHardwareError();
  void handleLevelingHardwareOK(bool levelled);
  void handleLevelingOutOfCircle();
  void handleLevelingReminderOff();
  void handleLevelingInCircle();
  void handleAutomaticAdjustmentDue(int type);
  void handleTestWeightReminder(BalanceInterface::BalanceEvent_E event);
  void handleTestWeightOK(BalanceInterface::BalanceEvent_E event);
  void handleUserLogin();
  void handleUserLogout();

  // The messages held back until a work screen is current again.
  bool isOutOfLevelPostponed() const { return m_outOfLevelPostponed; }
  bool isTestDuePostponed() const { return m_testDuePostponed; }
  bool isLevelingHardwarePostponed() const { return m_levelingHardwarePostponed; }

 public slots:
  SCR_NOTIFY_SCREEN_PROPERTIES(SCR_NOTIFY_DECLARE_WRITE)

 signals:
  SCR_NOTIFY_SCREEN_PROPERTIES(SCR_NOTIFY_DECLARE_SIGNAL)

 private:
  void updateStatusLight();
  // The scheduler list's change without the call's record.
  void schedulerIcon(int type, bool add);
  void outOfCircle();
  void inCircle();
  // The levelling hardware's warning (6) or error (7).
  void levelingHardwareProblem(int icon);
  void showLevelingHardwareMessage(int icon);
  // Removes the icon from both lists.
  void removeEverywhere(int type);
  // testDue of the activity area follows the due icons; with one, isLogoutShow follows
  // whether user management is active.
  void updateTestDue();
  // The activity selection on its tests tab from a main work screen, else postponed.
  void openTestsOrPostpone(int page);
  // The postponed levelling-hardware message shown again.
  void replayLevelingHardware();

  SCR_NOTIFY_SCREEN_PROPERTIES(SCR_NOTIFY_DECLARE_MEMBER)
  QList<int> m_notificationIcons{30, 60, 120};
  QList<int> m_schedulerIcons{60};
  bool m_outOfLevelPostponed{false};
  bool m_testDuePostponed{false};
  bool m_levelingHardwarePostponed{false};
  // Which levelling-hardware message was postponed: 7 error, else the warning.
  int m_postponedLevelingIcon{0};
};

}  // namespace HMI
