#include "balance/utils/UTL_HistoryRecords.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "balance/applications/ADP_StoredResults.h"
#include "common/UTL_Math.h"

namespace BalanceBusiness {
namespace {
constexpr UTL_HistoryKind_ST kKinds[CFG_HISTORY_KINDS] = {
    {60353, 18752, 60363, 500, 5, false, 4, 40, 89}, {60352, 15264, 60362, 500, 4, false, 4, 20, 89},
    {60354, 44, 60364, 100, 6, true, 16, 20, 24},    {60355, 312, 60365, 100, 7, false, 4, 92, 89},
    {50351, 2828, 50361, 500, 3, false, 4, 16, 89},  {60356, 116, 60366, 500, 8, false, 4, 16, 89},
};

// Days from 1 January 2000 to the given civil date.
int64_t DaysSince2000(int year, unsigned month, unsigned day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = year / 400;
  const unsigned yoe = static_cast<unsigned>(year - era * 400);
  const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 730425;  // 730425: 2000-01-01 from 0000-03-01
}
}  // namespace

const UTL_HistoryKind_ST* UTL_HistoryKind(uint32_t kind) { return kind < CFG_HISTORY_KINDS ? &kKinds[kind] : nullptr; }

bool UTL_HistoryInfoValid(uint32_t kind, CFG_HistoryNumberData_ST info) {
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  return k != nullptr && info.count <= k->capacity && info.next < k->capacity;
}

uint64_t UTL_HistoryDateSeconds(const Utilities::SYS_Date_ST& date) {
  if (date.year < 2000 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return 0;
  return static_cast<uint64_t>(DaysSince2000(date.year, date.month, date.day)) * 86400u;
}

uint64_t UTL_HistoryClockSeconds(const Utilities::SYS_Clock_ST& clock) {
  const uint64_t day = UTL_HistoryDateSeconds(clock.date);
  if (day == 0 && clock.date.year != 2000) return 0;
  if (clock.time.hour > 23 || clock.time.minute > 59 || clock.time.second > 59) return 0;
  return day + clock.time.hour * 3600u + clock.time.minute * 60u + clock.time.second;
}

bool UTL_HistoryRecordTime(const uint8_t* record, size_t size, uint32_t kind, uint64_t& seconds,
                           Utilities::SYS_Date_ST& date) {
  seconds = 0;
  date = {};
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  if (k == nullptr || record == nullptr || size < k->recordSize) return false;
  if (k->dateOnly) {
    std::memcpy(&date, record + k->timeOffset, sizeof date);
    seconds = UTL_HistoryDateSeconds(date);
    return true;
  }
  Utilities::SYS_Clock_ST clock{};
  std::memcpy(&clock, record + k->timeOffset, sizeof clock);
  date = clock.date;
  seconds = UTL_HistoryClockSeconds(clock);
  return true;
}

bool UTL_HistoryRecordUser(const uint8_t* record, size_t size, uint32_t kind, std::string& name) {
  name.clear();
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  if (k == nullptr || record == nullptr || size < k->recordSize) return false;
  if (kind == CFG_HISTORY_ERROR) {
    uint32_t category = 0;
    std::memcpy(&category, record, sizeof category);
    if (category < 1 || category > 3) return false;
  }
  const char* text = reinterpret_cast<const char*>(record + k->userOffset);
  name.assign(text, strnlen(text, k->userLength - 1));  // at most 88 (or 23) characters
  return true;
}

uint32_t UTL_AdjustmentResultCode(const CFG_AdjustmentHistory_ST& record) {
  uint32_t code = 0;
  std::memcpy(&code, record.result, sizeof code);
  return code;
}

uint32_t UTL_RoutineTestResultCode(const CFG_RoutineTestHistory_ST& record) {
  uint32_t code = 0;
  std::memcpy(&code, record.test, sizeof code);
  return code;
}

void UTL_MakeServiceAdjustmentRecord(const UTL_ServiceAdjustment_ST& adjustment, CFG_AdjustmentHistory_ST& record) {
  constexpr int kDeviationDecimals = 3;
  constexpr const char* kUser = "Service";
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  record.category = 3;
  record.clock = adjustment.clock;
  record.switchOn = adjustment.switchOn;
  std::snprintf(record.userName, sizeof record.userName, "%s", kUser);
  record.kind = static_cast<uint32_t>(adjustment.method);
  auto values = std::make_unique<ADP_InternalAdjustmentResult_ST>();
  std::memset(static_cast<void*>(values.get()), 0, sizeof *values);
  values->result = static_cast<int32_t>(adjustment.result);
  values->balanceAdjusted = adjustment.result == 0 ? 1 : 0;
  std::snprintf(values->userName, sizeof values->userName, "%s", kUser);
  values->levelOk = adjustment.levelOk ? 1 : 0;
  values->cellTemperature = adjustment.cellTemperature;
  values->dateTime = adjustment.clock;
  values->referenceWeight = adjustment.referenceWeight;
  const double deviation =
      Utilities::UTL_RoundDouble(kDeviationDecimals, (adjustment.verificationFactor - 1.0) * 100.0);
  std::snprintf(values->correction, sizeof values->correction, "%.*f %%", kDeviationDecimals, deviation);
  static_assert(sizeof *values <= sizeof record.result);
  std::memcpy(record.result, values.get(), sizeof *values);
}

}  // namespace BalanceBusiness
