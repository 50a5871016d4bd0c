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
  // The identification values handed to the identification and result pages.
  Q_PROPERTY(
      QString tempSampleIdValue READ tempSampleIdValue WRITE set_tempSampleIdValue NOTIFY tempSampleIdValueChanged)
  Q_PROPERTY(QString tempTaskID1Value READ tempTaskID1Value WRITE set_tempTaskID1Value NOTIFY tempTaskID1ValueChanged)
  Q_PROPERTY(QString tempTaskID2Value READ tempTaskID2Value WRITE set_tempTaskID2Value NOTIFY tempTaskID2ValueChanged)
  Q_PROPERTY(QString tempTaskID3Value READ tempTaskID3Value WRITE set_tempTaskID3Value NOTIFY tempTaskID3ValueChanged)

 public:
  static SCR_ContextualSettingDataHandler_C* Instance();

  QString resultSampleSearchValue() const { return m_resultSampleSearchValue; }
  QString tempSampleIdValue() const { return m_tempSampleIdValue; }
  QString tempTaskID1Value() const { return m_tempTaskID1Value; }
  QString tempTaskID2Value() const { return m_tempTaskID2Value; }
  QString tempTaskID3Value() const { return m_tempTaskID3Value; }

 public slots:
  void set_resultSampleSearchValue(const QString& text);
  void set_tempSampleIdValue(const QString& value);
  void set_tempTaskID1Value(const QString& value);
  void set_tempTaskID2Value(const QString& value);
  void set_tempTaskID3Value(const QString& value);

 signals:
  void resultSampleSearchValueChanged();
  void tempSampleIdValueChanged();
  void tempTaskID1ValueChanged();
  void tempTaskID2ValueChanged();
  void tempTaskID3ValueChanged();

 private:
  SCR_ContextualSettingDataHandler_C() = default;

  QString m_resultSampleSearchValue;
  QString m_tempSampleIdValue;
  QString m_tempTaskID1Value;
  QString m_tempTaskID2Value;
  QString m_tempTaskID3Value;
};

}  // namespace HMI
