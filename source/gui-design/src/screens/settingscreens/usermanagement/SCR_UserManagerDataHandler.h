#pragma once
// The data of the user management screens ("User_DataHandler").
// Stands in for the data object until its screens are built: it only exists, so that
// QML finds it by its context property name. A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_UserManagerDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_UserManagerDataHandler_C* Instance();

 private:
  SCR_UserManagerDataHandler_C() = default;
};

}  // namespace HMI
