#pragma once
// The data of the preloaded keyboard pages ("PreloadScreenData").
// Stands in for the data object until its screens are built: it only exists, so that
// QML finds it by its context property name. A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_PreloadDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_PreloadDataHandler_C* Instance();

 private:
  SCR_PreloadDataHandler_C() = default;
};

}  // namespace HMI
