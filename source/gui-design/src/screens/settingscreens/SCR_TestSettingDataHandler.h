#pragma once
// The display texts and switches of a routine test's settings ("TestSettingData"):
// weighing profile, test points, tare container, failure handling, schedule, number of
// repetitions and the report model. It holds no logic: every property has a set_ slot
// that stores and signals only on a change (texts compared exactly) and a change
// signal. A process-wide singleton created on first use and never destroyed; used on
// the GUI thread only, like every QML context object.

#include <QObject>
#include <QString>
#include <QStringList>

// The one list of the properties, in their published order: X(type, name, initial).
#define SCR_TEST_SETTING_PROPERTIES(X)                \
  X(QString, weighProfileName, QString())             \
  X(bool, weighingProfileTagOnOff, false)             \
  X(int, weighingProfileTagColor, 0)                  \
  X(QString, weighingProfileTagIcon, QString())       \
  X(QString, weighingProfileTagText, QString())       \
  X(bool, weighingProfileSmallestOnOff, false)        \
  X(QString, weighingProfileSmallestValue, QString()) \
  X(QString, nominalWeightTP1, QString())             \
  X(QString, controlLimitTP1, QString())              \
  X(QString, warningLimitTP1, QString())              \
  X(QString, testWeightClassTP1, QString())           \
  X(bool, onOffTP2, false)                            \
  X(QString, nominalWeightTP2, QString())             \
  X(QString, controlLimitTP2, QString())              \
  X(QString, warningLimitTP2, QString())              \
  X(QString, testWeightClassTP2, QString())           \
  X(bool, tareContainerOnOff, false)                  \
  X(QString, failureHandlingOnOff, QString())         \
  X(QString, failureHandlingTimes, QString())         \
  X(bool, failureHandlingStatus, false)               \
  X(QString, testScheduleFrequency, QString())        \
  X(QString, testSchedulePreferDay, QString())        \
  X(QString, testScheduleDayOccurrence, QString())    \
  X(QString, testScheduleTestTime, QString())         \
  X(QString, testScheduleTestReminder, QString())     \
  X(QString, numberOfRepetitions, QString())          \
  X(QStringList, routineSettingReportModel, QStringList())

#define SCR_TSD_PROPERTY(type, name, init) Q_PROPERTY(type name READ name WRITE set_##name NOTIFY name##Changed)
#define SCR_TSD_READ(type, name, init) \
  type name() const { return m_##name; }
#define SCR_TSD_WRITE(type, name, init) void set_##name(const type& value);
#define SCR_TSD_SIGNAL(type, name, init) void name##Changed();
#define SCR_TSD_MEMBER(type, name, init) type m_##name = init;

namespace HMI {

class SCR_TestSettingDataHandler_C : public QObject {
  Q_OBJECT
  SCR_TEST_SETTING_PROPERTIES(SCR_TSD_PROPERTY)

 public:
  static SCR_TestSettingDataHandler_C* Instance();
  void Initialize() {}

  SCR_TEST_SETTING_PROPERTIES(SCR_TSD_READ)

 public slots:
  SCR_TEST_SETTING_PROPERTIES(SCR_TSD_WRITE)

 signals:
  SCR_TEST_SETTING_PROPERTIES(SCR_TSD_SIGNAL)

 private:
  SCR_TestSettingDataHandler_C() = default;

  SCR_TEST_SETTING_PROPERTIES(SCR_TSD_MEMBER)
};

}  // namespace HMI
