#pragma once
// The data of the work screens ("WorkScreenData").
// Stands in for the data object until its screens are built: it only exists, so that
// QML finds it by its context property name. A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_WorkScreenDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_WorkScreenDataHandler_C* Instance();

 private:
  SCR_WorkScreenDataHandler_C() = default;
};

}  // namespace HMI
