#pragma once
// The data of the maintenance screens ("MaintenanceData").
// Stands in for the data object until its screens are built: QML finds it by its
// context property name, and it keeps the two software-update states the key routing
// reads (1 while that update runs). A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_MaintenanceDataHandler : public QObject {
  Q_OBJECT
  Q_PROPERTY(int systemUpdateState READ systemUpdateState WRITE set_systemUpdateState NOTIFY systemUpdateStateChanged)
  Q_PROPERTY(int subSysUpdateState READ subSysUpdateState WRITE set_subSysUpdateState NOTIFY subSysUpdateStateChanged)

 public:
  static SCR_MaintenanceDataHandler* Instance();

  int systemUpdateState() const { return m_systemUpdateState; }
  int subSysUpdateState() const { return m_subSysUpdateState; }

 public slots:
  void set_systemUpdateState(int state);
  void set_subSysUpdateState(int state);

 signals:
  void systemUpdateStateChanged();
  void subSysUpdateStateChanged();

 private:
  SCR_MaintenanceDataHandler() = default;

  int m_systemUpdateState{0};
  int m_subSysUpdateState{0};
};

}  // namespace HMI
