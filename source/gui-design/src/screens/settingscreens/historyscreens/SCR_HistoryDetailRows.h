#pragma once
// The detail pages of the activity log (402) and of the adjustment history (400) as
// rows: each entry decoded into panel rows (label, value, red), so the decoding stands
// without QML and a presenter only hands the rows to the panel builders.
// Entries are outside input (a restore or an import can replace the store): every text
// is read within its field, every value outside a table gives an empty text, and no
// decoder reads past its entry. Texts that depend on the balance's settings come
// through SCR_DetailTexts_I. GUI thread (the texts translate).

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "balance/utils/UTL_HistoryRecords.h"

namespace HMI {

struct SCR_DetailRow_ST {
  enum class Kind {
    Top,
    Bottom,
    Divider,      // divider top and divider bottom
    DividerTop,   // only the divider top
    Value,        // label and value, the value wraps
    Height2,      // the first row of page 400: a text and an icon
    Value2,       // label and value of double height
    List,         // one row per label of labels, the values beside them
    Text,         // a text item of the presenter's own markup: label
    TitleLine,    // a block title with a line under it: label
    Section,      // a section title: label
    TopBarGe,     // the top of a panel within a panel
    BottomBarGe,  // the bottom of a panel within a panel
  };
  Kind kind{Kind::Value};
  QString label;
  QString value;
  bool red{false};
  QStringList labels;  // List
  QStringList values;  // List
  QString icon;        // Height2: the icon's name
};
using SCR_DetailRows = std::vector<SCR_DetailRow_ST>;

// A stored text up to its terminator, at most size bytes of the field.
QString SCR_FieldText(const void* field, size_t size);
SCR_DetailRow_ST SCR_DetailRow(SCR_DetailRow_ST::Kind kind, QString label = {}, QString value = {});

// The texts formatted after the balance's settings (the date and time formats, the units,
// the resolution); values outside their tables give what the screen utility gives.
class SCR_DetailTexts_I {
 public:
  virtual ~SCR_DetailTexts_I() = default;
  virtual QString clock(const Utilities::SYS_Clock_ST& clock) = 0;  // with seconds
  virtual QString date(const Utilities::SYS_Date_ST& date) = 0;
  virtual QString time(const Utilities::SYS_Time_ST& time) = 0;  // without seconds
  virtual QString dateFormat(int32_t format) = 0;
  virtual QString timeFormat(int32_t format) = 0;
  virtual QString language(int32_t language) = 0;
  virtual QString unit(uint32_t unit) = 0;
  virtual QString weightClass(int32_t weightClass) = 0;
  // "± " text and the unit's name, or " %" for unit 27.
  virtual QString limit(uint32_t unit, const std::string& text) = 0;
  // The text, a blank and the unit's name.
  virtual QString nominal(const std::string& text, uint32_t unit) = 0;
  virtual QString leadTime(int hours) = 0;
  virtual QString stability(int32_t status) = 0;
  // The weight of digits display digits in grams.
  virtual QString resolution(uint16_t digits) = 0;
  // A weight, a blank and the unit's name.
  virtual QString weight(double value, uint32_t unit) = 0;
};

// Page 402's decoding of one activity-log entry (kinds 0 to 27).
class SCR_ActivityLogDecoder_C {
  Q_DECLARE_TR_FUNCTIONS(HMI::SCR_ActivityLogDetailsPresenter_C)

 public:
  struct Title {
    const char* text{nullptr};  // untranslated; null: the title shown before stays
    const char* icon{nullptr};  // null: the icon shown before stays
  };
  static Title title(uint32_t kind, uint32_t action);

  // Every row of the entry, panel top to bottom; no rows for a kind without a decoder.
  static SCR_DetailRows rows(const BalanceBusiness::CFG_Activitylog_ST& entry, SCR_DetailTexts_I& texts);

  // The value texts the decoders share.
  static QString weekdaysList(uint8_t set);
  static QString preferDay(uint32_t weekday);
  static QString dayOccurrence(uint32_t occurrence);
  static QString frequency(uint32_t frequency);
  // The schedule of 24 bytes at schedule.
  static QString preferredDay(const uint8_t* schedule);
  static QString valueRelease(uint8_t release);
  static QString adjustmentStrategy(uint32_t strategy);
  static QString weighingMode(uint8_t mode);
  static QString tagColor(uint32_t color);
};

// Page 400's decoding of one adjustment-history entry (kinds 1 external, 2 internal,
// 3 service). The values are kept by label from one entry to the next, as the page
// keeps them; reset() puts "---" under every label.
class SCR_AdjustmentDetailDecoder_C {
  Q_DECLARE_TR_FUNCTIONS(HMI::SCR_AdjustmentsHistoryDetailsPresenter_C)

 public:
  // The stored adjustment weight (user setting 41019): false when it cannot be read.
  struct StoredWeight {
    virtual ~StoredWeight() = default;
    virtual bool read(std::string& text, uint32_t& unit) = 0;
  };

  SCR_AdjustmentDetailDecoder_C() { reset(); }
  void reset();
  // Reads the entry into the values, the kind's text and icon and the result; false for
  // a kind other than 1 to 3 (nothing changes).
  bool load(const BalanceBusiness::CFG_AdjustmentHistory_ST& entry, SCR_DetailTexts_I& texts, StoredWeight& weight);
  // The panel of the entry last loaded.
  SCR_DetailRows rows() const;

  uint32_t kind() const { return m_kind; }
  const char* kindText() const { return m_kindText; }  // untranslated
  const char* kindIcon() const { return m_kindIcon; }
  QString value(const char* label) const;

  static QString startMode(uint32_t mode);
  static QString method(int32_t method);
  static QString weightClass(int32_t weightClass);
  static QString asFoundLeftResult(int32_t result);

 private:
  void result(int32_t result);
  void common(bool adjusted, double temperature, bool levelOk, bool levelCheck, const Utilities::SYS_Clock_ST& start,
              SCR_DetailTexts_I& texts);
  void readInternal(const uint8_t* block, SCR_DetailTexts_I& texts);
  void readExternal(const uint8_t* block, SCR_DetailTexts_I& texts, StoredWeight& weight);
  void readService(const uint8_t* block, const BalanceBusiness::CFG_AdjustmentHistory_ST& entry,
                   SCR_DetailTexts_I& texts);
  void internalRows(SCR_DetailRows& rows) const;
  void externalRows(SCR_DetailRows& rows) const;
  void serviceRows(SCR_DetailRows& rows) const;
  void head(SCR_DetailRows& rows) const;
  void correction(SCR_DetailRows& rows) const;
  void row(SCR_DetailRows& rows, const char* label, bool red = false) const;

  std::map<std::string, QString> m_values;  // by untranslated label
  uint32_t m_kind{0};
  const char* m_kindText{nullptr};
  const char* m_kindIcon{nullptr};
  QString m_resultText{QStringLiteral("---")};
  QString m_resultIcon;
  int32_t m_result{0};
  uint32_t m_startMode{0};
  bool m_levelRed{false};
  bool m_asFoundDone{false};
  bool m_asLeftDone{false};
  bool m_asFoundOn{false};
  bool m_asLeftOn{false};
  bool m_warningOn{false};
  bool m_controlOn{false};
  int32_t m_asFoundResult{0};
  int32_t m_asLeftResult{0};
  bool m_single{false};
  SCR_DetailRows m_components;  // the combined weight's members, read with the entry
};

// Page 405's decoding of one error-log entry (types 1 to 7). The explanations are this
// page's own markup; the user name is read within its 92 bytes (16 to 108).
class SCR_ErrorLogDecoder_C {
  Q_DECLARE_TR_FUNCTIONS(HMI::SCR_ErrorLogsHistoryDetailsPresenter_C)

 public:
  // The type's title; empty outside 1 to 7.
  static QString title(uint32_t type);
  // Top, the rows, bottom and the explanation; no rows outside 1 to 7.
  static SCR_DetailRows rows(const BalanceBusiness::CFG_ErrorLog_ST& entry, SCR_DetailTexts_I& texts);
  static QString explanation(const BalanceBusiness::CFG_ErrorLog_ST& entry);
  // The "Error type" value of an unexpected failure (type 4).
  static QString errorType(uint32_t reason);
  static QString userName(const BalanceBusiness::CFG_ErrorLog_ST& entry);
};

// Page 403's decoding of one service-history entry.
class SCR_ServiceDetailDecoder_C {
  Q_DECLARE_TR_FUNCTIONS(HMI::SCR_ServicesHistoryDetailsPresenter_C)

 public:
  static QString title();
  static SCR_DetailRows rows(const BalanceBusiness::CFG_ServiceHistory_ST& entry, SCR_DetailTexts_I& texts);
};

// Page 404's decoding of one software-update entry; the cooling module's version shows
// only on a balance with five decimal digits.
class SCR_SoftwareUpdateDecoder_C {
  Q_DECLARE_TR_FUNCTIONS(HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C)

 public:
  static QString title();
  static SCR_DetailRows rows(const BalanceBusiness::CFG_SoftwareHistory_ST& entry, bool fiveDigits,
                             SCR_DetailTexts_I& texts);
};

// Page 401's decoding of one routine-test record (types 0 sensitivity, 1 eccentricity,
// 2 repeatability). The record is read, never changed: a cancelled test shows its points
// cancelled in the rows only. A catalogue index above 9 leaves the test-weight block out,
// at most 20 measurements fit the record, and all ten catalogue slots are members.
class SCR_TestDetailDecoder_C {
  Q_DECLARE_TR_FUNCTIONS(HMI::SCR_TestsHistoryDetailsPresenter_C)

 public:
  struct Title {
    const char* text{nullptr};  // untranslated; null outside 0 to 2
    const char* icon{nullptr};
  };
  static Title title(uint32_t type);
  static SCR_DetailRows rows(const BalanceBusiness::CFG_RoutineTestHistory_ST& record, SCR_DetailTexts_I& texts);

  static QString testResult(uint32_t result);
  static const char* resultIcon(uint32_t result);  // "" outside 0 to 4
  static QString pointResult(uint32_t result);
};

}  // namespace HMI
