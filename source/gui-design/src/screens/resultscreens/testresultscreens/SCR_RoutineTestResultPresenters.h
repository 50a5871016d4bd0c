#pragma once
// The routine-test result pages: sensitivity (116), repeatability (118) and eccentricity
// (123). One engine reads the last test's record, its test weights, retry state and the
// levelling warning once when the page is made, builds the read-only panel, draws the
// action bar, answers the print, retry and finish keys and refuses Home; each member
// brings its table (titles, icons, application and routine-test types, retry and detail
// pages, the items that open the detail page) and its panel layout.
// GUI thread; owned by the screen manager.

#include <QString>
#include <cstdint>
#include <vector>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_RoutineTestResultPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  enum class Layout { Sensitivity, Repeatability, Eccentricity };
  // What differs between the members.
  struct Member {
    Layout layout;
    const char* context;  // the translation context of the title
    const char* title;    // untranslated
    const char* titleIcon;
    uint32_t application;      // PrintActivityResult, EnforceExecuteApplication
    uint32_t routineTestType;  // getTestRetryInfo
    int ongoingProcess;        // the Home key's message
    int retryPage;             // Finish after a blocking failure
    int detailPage;            // the test weight's details
    int detailItems[2];        // the items opening them, per test-weight slot; -1 none
    const char* result4Text;   // the overall result 4, untranslated; "" for none
    const char* result4Icon;
  };

  SCR_RoutineTestResultPresenter_C(int page, const Member& member);

  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;

  const BalanceBusiness::BALRoutineTestResult& record() const { return m_record; }
  // True while the single centre key prints; false while it retries.
  bool centreKeyPublishes() const { return m_centrePublishes; }

  // The texts of the tables every member shares; empty past them.
  static QString resultText(int32_t result);
  static QString pointStateText(int32_t state);
  static QString weightClassText(int32_t weightClass);
  static QString levelText(bool ok);

 private:
  struct Line {
    QString label;
    QString value;
    bool red{false};
  };
  // One test point, measurement or position as the record keeps it.
  using Point = BalanceBusiness::ADP_TestPoint_Result_ST;

  void readRecord();
  void readWeight(int slot, uint8_t index);
  QString text(const char* source) const;
  bool levelWarningOn() const { return m_levelWarning != 0; }
  bool blocks() const { return m_retry.blocking != 0; }
  bool printOffered() const;
  bool printerOn() const;
  bool retryOffered() const;
  void print();
  void retry();

  // The builders of the panel.
  void buildSensitivity(QObject* container);
  void buildRepeatability(QObject* container);
  void buildEccentricity(QObject* container);
  void addHeader(QObject* container);
  void addConditions(QObject* container, int index);
  void addDividerPair(QObject* container);
  // Lines from index on, each its own row; the index after them.
  int addLines(QObject* container, int index, const std::vector<Line>& lines);
  // The test weight of a slot: its group and, for a combined weight, one per member; the
  // first line opens the detail page. opener: the divider pair, else the divider bottom;
  // closer: a bottom bar after each list. The index after the last list.
  int addTestWeight(QObject* container, int slot, int index, int memberIndex, bool pair, bool closer);
  std::vector<Line> limitLines(const BalanceBusiness::CFG_TestPoint_Param_ST& param) const;
  std::vector<Line> sensitivityValues(const Point& point) const;
  Line tareOrZero(const Point& point, bool cancelled) const;
  bool deviationRed(const Point& point) const;
  bool stateRed(const Point& point) const;
  bool levelRed(const Point& point) const;
  // Logged and false for a unit the screens cannot name.
  static bool validUnit(uint32_t unit);

  const Member& m_member;
  BalanceBusiness::BALRoutineTestResult m_record{};
  // The layout's common fields and its points, counts bounded by the layout's arrays.
  int32_t m_result{0};
  QString m_standardDeviation;
  QString m_userName;
  bool m_levelOk{false};
  double m_temperature{0};
  Utilities::SYS_Clock_ST m_start{};
  Utilities::SYS_Clock_ST m_end{};
  BalanceBusiness::CFG_TestPoint_Param_ST m_param{};  // repeatability and eccentricity
  bool m_secondPoint{false};                          // sensitivity
  std::vector<Point> m_points;
  // The test weights of the slots (sensitivity: one per test point), when read.
  BalanceBusiness::CFG_Test_Weight_ST m_weights[2]{};
  uint8_t m_weightIndex[2]{};
  bool m_weightRead[2]{};
  BalanceBusiness::CFG_TestRetry_ST m_retry{};
  uint8_t m_levelWarning{0};
  bool m_centrePublishes{true};
};

class SCR_SensitivityTestResultPresenter_C : public SCR_RoutineTestResultPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SensitivityTestResultPresenter_C(int page);
};

class SCR_RepeatabilityTestResultPresenter_C : public SCR_RoutineTestResultPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_RepeatabilityTestResultPresenter_C(int page);
};

class SCR_EccentricityTestResultPresenter_C : public SCR_RoutineTestResultPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_EccentricityTestResultPresenter_C(int page);
};

}  // namespace HMI
