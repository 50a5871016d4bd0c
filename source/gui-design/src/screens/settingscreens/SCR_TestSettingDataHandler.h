#pragma once
// The data of the test setting screens ("TestSettingData").
// Stands in for the data object until its screens are built: it only exists, so that
// QML finds it by its context property name. A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_TestSettingDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_TestSettingDataHandler_C* Instance();

 private:
  SCR_TestSettingDataHandler_C() = default;
};

}  // namespace HMI
