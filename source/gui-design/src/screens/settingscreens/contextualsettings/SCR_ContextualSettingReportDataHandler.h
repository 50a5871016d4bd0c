#pragma once
// The data of the report settings screens ("ContextSettingReportData").
// Stands in for the data object until its screens are built: it only exists, so that
// QML finds it by its context property name. A process-wide singleton, never destroyed.

#include <QObject>

namespace HMI {

class SCR_ContextualSettingReportDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_ContextualSettingReportDataHandler_C* Instance();

 private:
  SCR_ContextualSettingReportDataHandler_C() = default;
};

}  // namespace HMI
