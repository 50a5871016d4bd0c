#pragma once
// The data of the maintenance screens ("MaintenanceData").
// Stands in for the data object until its screens are built: it only exists, so that
// QML finds it by its context property name. A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_MaintenanceDataHandler : public QObject {
  Q_OBJECT

 public:
  static SCR_MaintenanceDataHandler* Instance();

 private:
  SCR_MaintenanceDataHandler() = default;
};

}  // namespace HMI
