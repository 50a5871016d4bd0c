#pragma once
// The data object of the message screens, published to QML as "NotifyScreenData": the
// texts, icons and action bars of the three message levels, and the status bar's
// notification icon list. Every write compares first and notifies only on a change.
// GUI thread only; a process-wide singleton, never destroyed.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "balanceinterface/UI_BalanceAccess.h"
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
  void saveNotificationIconType(int type, bool add);
  QList<int> getNotificationIconList() const { return m_notificationIcons; }
  int getSingleNotificationIcon() const;
  bool hasTestDueIconInNotifyList() const;
  void handleBalanceStartupDone();

  // The levelling, general-error and postponed notifications of the work screens; until
  // the notification handlers are built each call is only recorded.
  void handleLevelingInCircle();
  void handleLevelingOutOfCircle();
  void handleLevelingHardwareOK(bool levelled);
  void handleLevelingHardwareStatusInfo();
  void handleLevelingHardwareWarning();
  void handleLevelingHardwareError();
  void handleGeneralError(bool shown);
  // A weighing profile's calibration is in order again: its reminder icons (66, 67, 68) go.
  void handleWeighingProfileOK(int type);
  void handlePostponedMessage();
  // The scheduler group's icons.
  void saveSchedulerIconType(int type, bool add);
  // The scheduled notifications back to their one default entry; recorded until the
  // scheduler list is built.
  void clearSchedulerList();
  // Blocks the balance for the reason through the balance access (recorded first); the
  // login fields and the reason's icons follow with the notification handlers.
  void handleBlockBalance(BalanceInterface::BalanceBlockReason_E reason);
  // After a login that unblocked the balance; recorded only until the blocked icons are built.
  void handleUnBlockBalanceDone();

 public slots:
  SCR_NOTIFY_SCREEN_PROPERTIES(SCR_NOTIFY_DECLARE_WRITE)

 signals:
  SCR_NOTIFY_SCREEN_PROPERTIES(SCR_NOTIFY_DECLARE_SIGNAL)

 private:
  void updateStatusLight();

  SCR_NOTIFY_SCREEN_PROPERTIES(SCR_NOTIFY_DECLARE_MEMBER)
  QList<int> m_notificationIcons{30, 60, 120};
};

}  // namespace HMI
