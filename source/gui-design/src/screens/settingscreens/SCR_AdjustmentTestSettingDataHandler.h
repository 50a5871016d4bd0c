#pragma once
// The data of the adjustment setting screens ("AdjustmentTestSettingData"): the texts,
// icons and switches the adjustment setting presenters write and the start events and
// schedule and error management pages read. Every setter stores and signals only on a
// change. GUI thread only; a process-wide singleton, never destroyed.

#include <QObject>
#include <QString>
#include <QStringList>

#include "screens/settingscreens/SCR_AdjustmentTestSettingProperties.h"

#define SCR_ADJ_PROPERTY(type, name, init, signal) Q_PROPERTY(type name READ name WRITE set_##name NOTIFY signal)
#define SCR_ADJ_READ(type, name, init, signal) \
  type name() const { return m_##name; }
#define SCR_ADJ_WRITE(type, name, init, signal) void set_##name(const type& value);
#define SCR_ADJ_SIGNAL(type, name, init, signal) void signal();
#define SCR_ADJ_MEMBER(type, name, init, signal) type m_##name = init;

namespace HMI {

class SCR_AdjustmentTestSettingDataHandler_C : public QObject {
  Q_OBJECT
  SCR_ADJUSTMENT_TEST_SETTING_PROPERTIES(SCR_ADJ_PROPERTY)

 public:
  static SCR_AdjustmentTestSettingDataHandler_C* Instance();
  void Initialize() {}

  SCR_ADJUSTMENT_TEST_SETTING_PROPERTIES(SCR_ADJ_READ)

 public slots:
  SCR_ADJUSTMENT_TEST_SETTING_PROPERTIES(SCR_ADJ_WRITE)

 signals:
  SCR_ADJUSTMENT_TEST_SETTING_PROPERTIES(SCR_ADJ_SIGNAL)

 private:
  SCR_AdjustmentTestSettingDataHandler_C() = default;

  SCR_ADJUSTMENT_TEST_SETTING_PROPERTIES(SCR_ADJ_MEMBER)
};

}  // namespace HMI
