#pragma once
// The notification list of the status bar ("NotifyScreenData").
// Stands in for the data object until its screens are built: QML finds it by its
// context property name, the list holds no test-due icon, and setting an icon and the
// end of start-up are recorded. A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_NotificationDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_NotificationDataHandler_C* Instance();

  bool hasTestDueIconInNotifyList() const { return false; }
  void saveNotificationIconType(int icon, bool set);
  void handleBalanceStartupDone();

 private:
  SCR_NotificationDataHandler_C() = default;
};

}  // namespace HMI
