#pragma once
// The adjustment result pages: the internal adjustment started by the user (156) or
// triggered automatically (157), the external adjustment (158) and the internal
// adjustment whose as-found test failed (159, 160). One engine reads the record, draws
// the action bar, answers the keys and finishes; each member brings its table (record,
// titles, print and retry types, bottom key) and its rows.
// GUI thread; owned by the screen manager. The record is read in initializeData, the
// panel built from it on every createGenericContentItems.

#include <QMap>
#include <QString>
#include <cstdint>
#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_AdjustmentResultPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  // What differs between the members.
  struct Member {
    const char* context;  // the translation context
    const char* title;    // untranslated
    const char* titleIcon;
    int ongoingProcess;      // the Home key's message
    int printType;           // PrintActivityResult of the user-started page
    int triggeredPrintType;  // and of the triggered page
    int retryType;           // EnforceExecuteApplication; 0: no retry key
    bool retryBlockable;     // block-on-failure takes the retry away
    int bottomType;          // the green bottom key
  };

  SCR_AdjustmentResultPresenter_C(int page, const Member& member, bool triggered);

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;

  const BalanceBusiness::BALAdjustmentResult& record() const { return m_record; }
  bool triggered() const { return m_triggered; }
  // The label-to-value map of the internal and external pages (untranslated labels).
  const QMap<QString, QString>& values() const { return m_values; }
  const QString& resultText() const { return m_resultText; }

  // The start-mode text: 6 to 9 the trigger's reasons, 0 to 5 and 10 "Manual", others empty.
  // The texts the members share are translated in this class's context.
  static QString startModeText(uint32_t mode);
  // The work page an application's work screen is shown on; 0 for none (production,
  // service, no application).
  static int workPageOf(uint32_t application);
  // A weight class: 0 "Own", 1 to 17 "E1" to "ASTM7", others empty.
  static QString weightClassText(int32_t weightClass);
  // A text field of the record read within its size (the record's texts are Latin-1).
  template <size_t N>
  static QString Latin1(const char (&field)[N]) {
    return QString::fromLatin1(field, static_cast<qsizetype>(strnlen(field, N)));
  }

 protected:
  // Reads the record and the settings it needs; false (logged) without an interface.
  virtual bool readRecord();
  // The adjustment's result into the record. Once one was read, a page shown again after
  // its adjustment ended (back from the publishing busy page after Finish, say) keeps it:
  // there is no result to read any more, and a cleared one would read "not adjusted".
  void readResult();
  // The print key's and the retry key's rights, asked again before each action.
  bool printOffered() const;
  bool retryOffered() const;
  bool isError() const { return m_record.result == 2; }
  QString text(const char* source) const;
  // Balance adjusted, cell temperature, level state, start: the lines every member shows.
  QString adjustedText() const;
  QString temperatureText() const;
  QString levelText() const;
  bool levelRed() const;
  void print();
  void retry();
  // Finish when not triggered: the activity selection when no application was active
  // before, else back to the application of the quick adjustment.
  void finishToPrevious();
  bool readItem(uint16_t id, BalanceBusiness::BALTypes& value, const char* function);
  QString value(const char* key) const { return m_values.value(QString::fromLatin1(key)); }
  void setValue(const char* key, const QString& text) { m_values.insert(QString::fromLatin1(key), text); }
  void addDivider(QObject* container);
  // The panel's top and its header line: the result text with its icon.
  void addHeader(QObject* container, int& index);

  const Member& m_member;
  bool m_triggered;
  BalanceBusiness::BALAdjustmentResult m_record{};
  bool m_recordRead{false};
  // Levelling restrictions (60123): the second byte, non-zero for optional levelling.
  uint8_t m_levelingRestrictions[2]{};
  bool m_levelSensorPresent{false};
  uint8_t m_asFoundTestOn{0};
  uint8_t m_asLeftTestOn{0};
  QString m_resultText{QStringLiteral("---")};
  QString m_headerIcon;
  QMap<QString, QString> m_values;  // "---" for every label until the record is read
};

class SCR_InternalAdjustmentTestResultPresenter_C : public SCR_AdjustmentResultPresenter_C {
  Q_OBJECT

 public:
  static const char* const ADJ_Balance_adjusted;
  static const char* const ADJ_Trigger;
  static const char* const ADJ_Cell_temperature;
  static const char* const ADJ_Level_state;
  static const char* const ADJ_Adjustment_start;
  static const char* const ADJ_User_name;
  static const char* const ADJ_Warning_limit;
  static const char* const ADJ_Control_limit;
  static const char* const ADJ_Correction;
  static const char* const ADJ_As_found_deviation;
  static const char* const ADJ_As_found_result;
  static const char* const ADJ_As_left_deviation;
  static const char* const ADJ_As_left_result;

  explicit SCR_InternalAdjustmentTestResultPresenter_C(int page);

  void initializeData() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;

  void toDefaultResult();
  QString toLocalAdjustmentResult(uint32_t result) const;
  QString toLocalAdjustmentCenterIcon(uint32_t result) const;
  QString toLocalAdjustmentStartMode(uint32_t mode) const;
  QString toLocalAsFoundLeftResult(int32_t result) const;

 private:
  void addTestPair(QObject* container, int& index, bool performed, const char* deviation, const char* result,
                   int32_t code);
};

class SCR_ExternalAdjustmentTestResultPresenter_C : public SCR_AdjustmentResultPresenter_C {
  Q_OBJECT

 public:
  static const char* const ADJ_Balance_adjusted;
  static const char* const ADJ_Cell_temperature;
  static const char* const ADJ_Level_state;
  static const char* const ADJ_Date_time;
  static const char* const ADJ_User_name;
  static const char* const ADJ_Correction;
  static const char* const ADJ_Test_weight_id;
  static const char* const ADJ_Weight_class;
  static const char* const ADJ_Nominal_weight;
  static const char* const ADJ_Actual_weight;
  static const char* const ADJ_Next_calibration;
  static const char* const ADJ_Weight_set_id;
  static const char* const ADJ_Combined_test_weight_type;
  static const char* const ADJ_Combined_Minimum_weight_class;
  static const char* const ADJ_Combined_Nominal_Weight;
  static const char* const ADJ_Combined_Actual_Weight;

  explicit SCR_ExternalAdjustmentTestResultPresenter_C(int page);

  void initializeData() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;

  void toDefaultResult();
  QString toLocalAdjustmentResult(uint32_t result) const;
  QString toLocalAdjustmentCenterIcon(uint32_t result) const;
  QString toLocalAdjustmentMinnumWeightClass(int32_t weightClass, int unused = 0) const;

 protected:
  bool readRecord() override;

 private:
  // The entries of the test-weight list a combined weight is made of.
  void addCombinedMembers(QObject* container, int& index);
};

class SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C : public SCR_AdjustmentResultPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C(int page);

  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;

  QString getTestResult(uint32_t result) const;
  QString getTestResultIcon(uint32_t result) const;
  QString getAsFoundTestResult(int32_t result) const;
  QString getLevelState() const { return levelText(); }
  QString getStartMode(uint32_t mode) const;
};

}  // namespace HMI
