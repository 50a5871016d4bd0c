#pragma once
// The data of the quick settings screen ("QuickSettingsData").
// Stands in for the data object until its screens are built: it only exists, so that
// QML finds it by its context property name. A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_QuickSettingsDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_QuickSettingsDataHandler_C* Instance();

 private:
  SCR_QuickSettingsDataHandler_C() = default;
};

}  // namespace HMI
