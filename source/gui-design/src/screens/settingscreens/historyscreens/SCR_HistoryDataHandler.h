#pragma once
// What the history pages share: the history filter, the records of the last query (in
// place, never copied: a routine-test record alone is 18752 bytes) with their count,
// earliest and latest date and user names, and the small values that carry a choice
// from one history page to the next. Only presenters use it, through Instance().
// GUI thread only; a process-wide object, never destroyed. The records are released
// when the history top level leaves the screen stack.

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "system/SYS_Clock.h"

namespace BalanceInterface {
class UI_SettingAccess_I;
}

// name, type
#define SCR_HISTORY_PROPERTIES(P)     \
  P(adjustmentHistoryIndex, int)      \
  P(testHistoryIndex, int)            \
  P(serviceHistoryIndex, int)         \
  P(activityLogIndex, int)            \
  P(softwareUpdateHistoryIndex, int)  \
  P(errorLogHistoryIndex, int)        \
  P(historyDetailedIndex, int)        \
  P(categoryIndex, int)               \
  P(historyFilterChoice, int)         \
  P(historyFilterTimeStartOrEnd, int) \
  P(isFirstTimeEnterListScreen, bool)

#define SCR_HISTORY_PROPERTY(name, type) Q_PROPERTY(type name READ name WRITE set_##name NOTIFY name##Changed)
#define SCR_HISTORY_READ(name, type) \
  type name() const { return m_##name; }
#define SCR_HISTORY_WRITE(name, type) void set_##name(type value);
#define SCR_HISTORY_SIGNAL(name, type) void name##Changed();
#define SCR_HISTORY_MEMBER(name, type) type m_##name{};

namespace HMI {

class SCR_HistoryDataHandler_C : public QObject {
  Q_OBJECT
  SCR_HISTORY_PROPERTIES(SCR_HISTORY_PROPERTY)

 public:
  using Kind = BalanceBusiness::CFG_HistoryAndLogType_E;
  using Filter = BalanceBusiness::CFG_HistoryFilter_ST;
  using Records = std::vector<BalanceBusiness::CFG_HistoryUnions_U>;
  // The balance clock; false when it had to be reset.
  using ClockSource = std::function<bool(Utilities::SYS_Clock_ST&)>;

  static SCR_HistoryDataHandler_C* Instance();

  void Initialize() {}
  // The default date range of the last year (not before 1 January 2020), no filter,
  // no names; the history kind stays.
  void setHistoryFilterDefault();
  void setFilterHistoryType(Kind kind) { m_filter.value = kind; }
  void getFilterHistoryCategory(Kind& kind) const { kind = static_cast<Kind>(m_filter.value); }
  void setFilterType(uint32_t type) { m_filter.kind = type; }
  uint32_t getHistoryFilterType() const { return m_filter.kind; }
  void setHistoryFilterStartTime(const Utilities::SYS_Date_ST& date) { m_filter.first.date = date; }
  void setHistoryFilterEndTime(const Utilities::SYS_Date_ST& date) { m_filter.last.date = date; }
  void setHistoryFilter(const Filter& filter) { m_filter = filter; }
  Filter& getHistoryFilter() { return m_filter; }
  Records* getHistoryDataList() { return &m_records; }
  uint16_t getHistoryDataNumber() const { return m_count; }
  Utilities::SYS_Date_ST getHistoryStartDate() const { return m_startDate; }
  Utilities::SYS_Date_ST getHistoryEndDate() const { return m_endDate; }
  // The count is limited to the records held: rows index the list by it.
  void setHistoryDataInfo(uint16_t count, Utilities::SYS_Date_ST first, Utilities::SYS_Date_ST last,
                          std::vector<std::string> names);
  std::vector<std::string> getHistoryUserNameList() const { return m_userNames; }
  // Frees the records and their memory; the filter and the properties stay.
  void releaseHistoryData();

  // Tests and the page viewer put another clock in; an empty one restores the balance's.
  void setClockSource(ClockSource source);

  SCR_HISTORY_PROPERTIES(SCR_HISTORY_READ)

 public slots:
  SCR_HISTORY_PROPERTIES(SCR_HISTORY_WRITE)

 signals:
  SCR_HISTORY_PROPERTIES(SCR_HISTORY_SIGNAL)

 private:
  SCR_HistoryDataHandler_C();

  SCR_HISTORY_PROPERTIES(SCR_HISTORY_MEMBER)
  Filter m_filter;
  Records m_records;
  uint16_t m_count{0};
  Utilities::SYS_Date_ST m_startDate{};
  Utilities::SYS_Date_ST m_endDate{};
  std::vector<std::string> m_userNames;
  ClockSource m_clock;
};

// The query of the history pages: the filter's kind (or the given one) through the
// setting access into the handler's list, the side results stored in the handler
// (dates zero when nothing passed). Returns the count stored.
uint16_t SCR_QueryHistory(BalanceInterface::UI_SettingAccess_I& settings);

}  // namespace HMI
