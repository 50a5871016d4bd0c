/*
 * Holds the filter and the results of the last history query in one shared object, and runs that
 * query. A page first sets the filter, then SCR_QueryHistory empties the record list, lets the
 * setting access fill it and stores count, dates and names beside it. The count is stored last
 * because it is limited by the records that arrived.
 */
#include "screens/settingscreens/historyscreens/SCR_HistoryDataHandler.h"

#include <algorithm>
#include <utility>

#include "balanceinterface/UI_SettingAccess.h"
#include "time/SYS_TimeManager_C.h"

namespace HMI {

namespace {

bool BalanceClock(Utilities::SYS_Clock_ST& clock) {
  return PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(clock);
}

}  // namespace

// The first call runs the constructor, which already reads the clock and uses the time manager, so
// both must be usable by then.
SCR_HistoryDataHandler_C* SCR_HistoryDataHandler_C::Instance() {
  static SCR_HistoryDataHandler_C* instance = new SCR_HistoryDataHandler_C;
  return instance;
}

// The clock source has to be set before the default filter is built, as calling an empty
// std::function throws.
SCR_HistoryDataHandler_C::SCR_HistoryDataHandler_C() : m_clock(BalanceClock) { setHistoryFilterDefault(); }

// The filter keeps its dates; a new clock shows only after the next setHistoryFilterDefault().
void SCR_HistoryDataHandler_C::setClockSource(ClockSource source) {
  m_clock = source ? std::move(source) : ClockSource(BalanceClock);
}

void SCR_HistoryDataHandler_C::setHistoryFilterDefault() {
  Utilities::SYS_Clock_ST now{};
  (void)m_clock(now);
  m_filter.last.date = now.date;
  // Runs to the last second so that today's records are included: on 15 March 2024 the range is 15
  // March 2023 00:00:00 to 15 March 2024 23:59:59.
  m_filter.last.time = {23, 59, 59, 0};
  Utilities::SYS_Date_ST start = now.date;
  start.year = static_cast<uint16_t>(start.year - 1);
  // 29 February of a leap year has no day a year back: the calendar's picker would
  // drop it and show another.
  if (start.month == 2 && start.day == 29) start.day = 28;
  const Utilities::SYS_Date_ST earliest{1, 1, 2020};
  auto* time = PlatformCore::SYS_TimeManager_C::Instance();
  // On 10 May 2020 the start would be 10 May 2019 and is raised to 1 January 2020.
  if (time->DateToSeconds(&start) < time->DateToSeconds(&earliest)) start = earliest;
  m_filter.first.date = start;
  m_filter.first.time = {0, 0, 0, 0};
  m_filter.kind = 0;
  m_filter.users.clear();
}

void SCR_HistoryDataHandler_C::setHistoryDataInfo(uint16_t count, Utilities::SYS_Date_ST first,
                                                  Utilities::SYS_Date_ST last, std::vector<std::string> names) {
  // Compared as size_t, so a long list is not cut to 16 bits first. A count of 50 with 40 records
  // becomes 40.
  m_count = static_cast<uint16_t>(std::min<size_t>(count, m_records.size()));
  m_startDate = first;
  m_endDate = last;
  m_userNames = std::move(names);
}

void SCR_HistoryDataHandler_C::releaseHistoryData() {
  // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
  Records().swap(m_records);
  m_count = 0;
  m_startDate = {};
  m_endDate = {};
  m_userNames.clear();
}

// The value is stored before the signal, so receivers read the new one, and setting an equal value
// emits nothing.
#define SCR_HISTORY_DEFINE_WRITE(name, type)              \
  void SCR_HistoryDataHandler_C::set_##name(type value) { \
    if (m_##name == value) return;                        \
    m_##name = value;                                     \
    emit name##Changed();                                 \
  }
SCR_HISTORY_PROPERTIES(SCR_HISTORY_DEFINE_WRITE)
#undef SCR_HISTORY_DEFINE_WRITE

uint16_t SCR_QueryHistory(BalanceInterface::UI_SettingAccess_I& settings) {
  auto* data = SCR_HistoryDataHandler_C::Instance();
  auto* records = data->getHistoryDataList();
  // Leftover records would otherwise count towards the limit in setHistoryDataInfo().
  records->clear();
  const BalanceBusiness::CFG_HistoryFilter_ST filter = data->getHistoryFilter();
  unsigned short count = 0;
  Utilities::SYS_Date_ST first{};
  Utilities::SYS_Date_ST last{};
  std::vector<std::string> names;
  (void)settings.GetHistoryList(static_cast<BalanceBusiness::CFG_HistoryAndLogType_E>(filter.value), *records, count,
                                first, last, names, filter);
  data->setHistoryDataInfo(count, first, last, std::move(names));
  // Returns the limited count, which can be lower than the one reported by the query.
  return data->getHistoryDataNumber();
}

}  // namespace HMI
