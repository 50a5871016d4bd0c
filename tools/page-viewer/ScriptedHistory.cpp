#include "ScriptedHistory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "balance/system/core/SYS_BusinessPorts.h"

namespace Viewer {

namespace {

constexpr const char* kUsers[] = {"anna", "Bert", "<b>chris</b>", ""};
constexpr uint32_t kActivityKinds[] = {0, 1, 4, 6, 9, 12, 13, 14, 16, 18, 21, 22, 24, 25};

// Newest first: record n lies n hours before 10 March 2025, 14:30.
Utilities::SYS_Clock_ST ClockOf(int n) {
  int day = 10 - n / 24;
  int month = 3;
  while (day < 1) {
    day += 28;
    --month;
  }
  return {{static_cast<uint8_t>(day), static_cast<uint8_t>(month < 1 ? 1 : month), 2025},
          {static_cast<uint8_t>(14 - n % 12), 30, 0, 0}};
}

void Name(char* field, size_t size, int n) { std::snprintf(field, size, "%s", kUsers[n % 4]); }

}  // namespace

ScriptedHistory::ScriptedHistory(uint32_t kind, int count) : m_kind(kind), m_records(static_cast<size_t>(count)) {
  for (int n = 0; n < count; ++n) {
    BalanceBusiness::CFG_HistoryUnions_U& record = m_records[static_cast<size_t>(n)];
    const Utilities::SYS_Clock_ST clock = ClockOf(n);
    const uint32_t result = static_cast<uint32_t>(n % 5);
    switch (kind) {
      case BalanceBusiness::CFG_HISTORY_ROUTINE_TEST:
        record.routineTest.testType = static_cast<uint32_t>(n % 3);
        record.routineTest.clock = clock;
        std::memcpy(record.routineTest.test, &result, sizeof result);
        Name(record.routineTest.userName, sizeof record.routineTest.userName, n);
        break;
      case BalanceBusiness::CFG_HISTORY_ADJUSTMENT:
        record.adjustment.category = static_cast<uint32_t>(1 + n % 2);
        record.adjustment.clock = clock;
        std::memcpy(record.adjustment.result, &result, sizeof result);
        Name(record.adjustment.userName, sizeof record.adjustment.userName, n);
        break;
      case BalanceBusiness::CFG_HISTORY_SERVICE:
        record.service.lastService = clock.date;
        record.service.nextService = {clock.date.day, clock.date.month, 2026};
        Name(record.service.text, sizeof record.service.text, n);
        break;
      case BalanceBusiness::CFG_HISTORY_SOFTWARE:
        record.software.type = static_cast<uint32_t>(n % 2);
        record.software.clock = clock;
        std::snprintf(record.software.versions[0], sizeof record.software.versions[0], "3.%d.%d", 4 - n % 3, n);
        break;
      case BalanceBusiness::CFG_HISTORY_ACTIVITY:
        record.activity.type = kActivityKinds[n % std::size(kActivityKinds)];
        record.activity.action = static_cast<uint32_t>(n % 2 == 0 ? 2 : 10);
        record.activity.clock = clock;
        std::snprintf(reinterpret_cast<char*>(record.activity.oldValue) + 2, 32, "%s", "anna");
        Name(record.activity.userName, sizeof record.activity.userName, n);
        break;
      case BalanceBusiness::CFG_HISTORY_ERROR:
        record.error.category = static_cast<uint32_t>(1 + n % 7);
        record.error.clock = clock;
        Name(record.error.userName, sizeof record.error.userName, n);
        break;
      default:
        break;
    }
  }
}

bool ScriptedHistory::GetHistoryList(HistoryKind kind, History& list, unsigned short& count,
                                     Utilities::SYS_Date_ST& from, Utilities::SYS_Date_ST& to,
                                     std::vector<std::string>& users,
                                     const BalanceBusiness::CFG_HistoryFilter_ST& filter) {
  list.clear();
  users.clear();
  if (kind != m_kind) {
    count = 0;
    return true;
  }
  for (const auto& record : m_records) {
    std::string name;
    (void)BalanceBusiness::UTL_HistoryRecordUser(record.bytes, sizeof record.bytes, kind, name);
    if (name.empty()) name = "---";
    if (filter.kind == 2 && std::find(filter.users.begin(), filter.users.end(), name) == filter.users.end()) continue;
    list.push_back(record);
    if (std::find(users.begin(), users.end(), name) == users.end()) users.push_back(name);
  }
  count = static_cast<unsigned short>(list.size());
  uint64_t seconds = 0;
  if (!list.empty()) {
    (void)BalanceBusiness::UTL_HistoryRecordTime(list.back().bytes, sizeof list.back().bytes, kind, seconds, from);
    (void)BalanceBusiness::UTL_HistoryRecordTime(list.front().bytes, sizeof list.front().bytes, kind, seconds, to);
  }
  return true;
}

bool ScriptedHistory::GetHistoryUserNameList(HistoryKind kind, std::vector<std::string>& users) {
  unsigned short count = 0;
  Utilities::SYS_Date_ST from{};
  Utilities::SYS_Date_ST to{};
  History list;
  return GetHistoryList(kind, list, count, from, to, users, BalanceBusiness::CFG_HistoryFilter_ST{});
}

}  // namespace Viewer
