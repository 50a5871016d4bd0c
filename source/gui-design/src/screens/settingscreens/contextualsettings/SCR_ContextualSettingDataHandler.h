#pragma once
// The data of the contextual setting screens ("ContextSettingData"). Stands in until
// those screens are built: it keeps the sample search text that a barcode sets, and
// records each new text.
// GUI thread; never destroyed.

#include <QString>

#include "common/GUI_QMLDefinitions.h"

namespace HMI {

class SCR_ContextualSettingDataHandler_C : public GUI_QMLDefinitions_C {
  Q_OBJECT
  Q_PROPERTY(QString resultSampleSearchValue READ resultSampleSearchValue WRITE set_resultSampleSearchValue NOTIFY
                 resultSampleSearchValueChanged)

 public:
  static SCR_ContextualSettingDataHandler_C* Instance();

  QString resultSampleSearchValue() const { return m_resultSampleSearchValue; }

 public slots:
  void set_resultSampleSearchValue(const QString& text);

 signals:
  void resultSampleSearchValueChanged();

 private:
  SCR_ContextualSettingDataHandler_C() = default;

  QString m_resultSampleSearchValue;
};

}  // namespace HMI
