#pragma once
// The data of the adjustment and test setting screens ("AdjustmentTestSettingData").
// Stands in for the data object until its screens are built: it only exists, so that
// QML finds it by its context property name. A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_AdjustmentTestSettingDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_AdjustmentTestSettingDataHandler_C* Instance();

 private:
  SCR_AdjustmentTestSettingDataHandler_C() = default;
};

}  // namespace HMI
