#pragma once
// The notification list of the status bar ("NotifyScreenData").
// Stands in for the data object until its screens are built: it only exists, so that
// QML finds it by its context property name. A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_NotificationDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_NotificationDataHandler_C* Instance();

 private:
  SCR_NotificationDataHandler_C() = default;
};

}  // namespace HMI
