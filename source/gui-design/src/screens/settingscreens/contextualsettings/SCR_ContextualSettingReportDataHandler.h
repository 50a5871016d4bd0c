#pragma once
// The data of the report layout pages ("ContextSettingReportData"): six texts the
// constructor sets and nothing changes afterwards, and the settings area of the running
// application for the report pages. Each text has a set_ slot that stores and signals
// only on a change. GUI thread for the texts; a process-wide singleton, never destroyed.

#include <QObject>
#include <QString>

#include "screens/settingscreens/snapshot/SCR_SettingsType.h"

#define SCR_REPORT_DATA_TEXTS(X) \
  X(titleInformationLabelText)   \
  X(titleInformationValueText)   \
  X(balanceInformationLabelText) \
  X(balanceInformationValueText) \
  X(taskInformationLabelText)    \
  X(taskInformationValueText)

#define SCR_RDH_PROPERTY(name) Q_PROPERTY(QString name READ name WRITE set_##name NOTIFY name##Changed)
#define SCR_RDH_READ(name) \
  QString name() const { return m_##name; }
#define SCR_RDH_WRITE(name) void set_##name(const QString& value);
#define SCR_RDH_SIGNAL(name) void name##Changed();
#define SCR_RDH_MEMBER(name) QString m_##name;

namespace HMI {

class SCR_ContextualSettingReportDataHandler_C : public QObject {
  Q_OBJECT
  SCR_REPORT_DATA_TEXTS(SCR_RDH_PROPERTY)

 public:
  // Race-free on first use from any thread.
  static SCR_ContextualSettingReportDataHandler_C* Instance();

  // The settings area of the running application: 7 for the routine tests (29 to 31),
  // 8 for the adjustments (40 and 41), 1 for every other.
  static int getCurrentReportSettingsType();

  SCR_REPORT_DATA_TEXTS(SCR_RDH_READ)

 public slots:
  SCR_REPORT_DATA_TEXTS(SCR_RDH_WRITE)

 signals:
  SCR_REPORT_DATA_TEXTS(SCR_RDH_SIGNAL)

 private:
  SCR_ContextualSettingReportDataHandler_C();

  SCR_REPORT_DATA_TEXTS(SCR_RDH_MEMBER)
};

}  // namespace HMI
