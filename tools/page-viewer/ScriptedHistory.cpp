/*
 * Fills a vector with sample records of one history kind and answers the history queries from it.
 * The constructor varies the fields by the record index n, mostly through remainders, so types,
 * results and users cycle with different periods. The detail helpers write at fixed byte offsets
 * and read the type, clock or result already in the record, so the constructor has to set those
 * first. GetHistoryList then filters the records by user and derives the names and the date range
 * from those that pass.
 */
#include "ScriptedHistory.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "balance/system/core/SYS_BusinessPorts.h"

namespace Viewer {

namespace {

// Picked by n % 4. The empty name is listed as "---" by GetHistoryList.
constexpr const char* kUsers[] = {"anna", "Bert", "<b>chris</b>", ""};
// One kind per record in this order, starting again after the last, so a history of 18 records
// shows each kind once. Kinds 6 and 24 have no case in ActivityChange and keep empty new values.
constexpr uint32_t kActivityKinds[] = {0, 1, 4, 6, 9, 12, 13, 14, 16, 18, 21, 22, 24, 25, 17, 19, 20, 23};

// Newest first: record n lies n hours before 10 March 2025, 14:30.
Utilities::SYS_Clock_ST ClockOf(int n) {
  // One day back for each 24 records. Stepping over a month start adds 28, which is a valid day in
  // any month: record 240 gives day 0 and so 28 February. The day therefore never exceeds 28.
  int day = 10 - n / 24;
  int month = 3;
  while (day < 1) {
    day += 28;
    --month;
  }
  return {{static_cast<uint8_t>(day), static_cast<uint8_t>(month < 1 ? 1 : month), 2025},
          {static_cast<uint8_t>(14 - n % 12), 30, 0, 0}};
}

// The size must be that of the field itself; longer names are cut and stay terminated.
void Name(char* field, size_t size, int n) { std::snprintf(field, size, "%s", kUsers[n % 4]); }

// ---- the detail pages: a change of each kind, an outcome of each adjustment ----

void Put(uint8_t* area, size_t at, const char* text) { std::memcpy(area + at, text, std::strlen(text)); }
// The bytes are copied because an offset need not be aligned for a 32-bit access. The value is
// stored in the byte order of the machine.
void Put32(uint8_t* area, size_t at, uint32_t value) { std::memcpy(area + at, &value, sizeof value); }
void Put16(uint8_t* area, size_t at, uint16_t value) { std::memcpy(area + at, &value, sizeof value); }

// The action and the old and new values of an activity-log entry of its kind.
void ActivityChange(BalanceBusiness::CFG_Activitylog_ST& entry) {
  // Put copies a text without its terminator, so each text ends only because the bytes after it
  // are still zero. A text written over a longer one would keep the longer one's tail.
  uint8_t* o = entry.oldValue;
  uint8_t* n = entry.newValue;
  // The action for every kind whose case does not set another; 12, 21 and 22 do.
  entry.action = 3;
  switch (entry.type) {
    case 0:
      entry.key = 1;
      o[1] = n[1] = 1;
      Put(o, 28, "Standard");
      Put(n, 28, "Fine weighing");
      n[3] = 1;
      Put(n, 4, "0.5");
      Put32(o, 268, 2);
      Put32(n, 268, 4);
      Put16(o, 122, 1);
      Put16(n, 122, 10);
      break;
    case 1:
      o[1] = n[1] = o[2] = n[2] = 1;
      Put(o, 4, "W 200 g");
      Put(n, 4, "W 200 g E2");
      Put(o, 271, "200");
      Put(n, 271, "200");
      Put(n, 296, "199.9998");
      break;
    case 4:
      entry.action = 3;
      // The order matters: the old value takes the clock as it was, then the entry's own clock
      // moves on an hour and becomes the new value. An entry of 12:30 thus records a change from
      // 12:30 to 13:30 and is itself dated 13:30.
      std::memcpy(o, &entry.clock, sizeof entry.clock);
      entry.clock.time.hour = static_cast<uint8_t>((entry.clock.time.hour + 1) % 24);
      std::memcpy(n, &entry.clock, sizeof entry.clock);
      break;
    case 9:
      Put(o, 2, "anna");
      Put(n, 2, "anna");
      break;
    case 12:
      entry.action = 0;
      break;
    case 13:
      entry.key = 2;
      o[0] = n[0] = 1;
      // Replaces the "anna" that the constructor put at this offset; both names have four letters,
      // so nothing of the old one remains.
      Put(o, 2, "bert");
      Put(n, 2, "bert");
      Put32(o, 332, 1);
      Put32(n, 332, 2);
      Put(o, 336, "Lab manager");
      Put(n, 336, "Quality manager");
      Put(n, 180, "Brown");
      break;
    case 14:
      entry.key = 3;
      Put(o, 0, "Operator");
      Put(n, 0, "Operator");
      n[97] = 1;
      o[110] = 1;
      break;
    case 16:
      Put(n, 172, "0.1");
      // Sums in an index are the start of an inner area plus the offset within it, here area 194
      // and byte 5.
      o[194 + 5] = n[194 + 5] = 1;
      o[194 + 6] = 8;
      n[194 + 6] = 9;
      n[194 + 7] = 30;
      // One bit is set in the old value and five in the new one, so the change adds four.
      o[209] = 0x01;
      n[209] = 0x1F;
      break;
    case 17:
      Put32(n, 0, 1);
      Put(o, 4, "Standard");
      Put(n, 4, "Fine weighing");
      break;
    case 18:
      Put(o, 152 + 42, "0.5");
      Put(n, 152 + 42, "0.5");
      Put32(n, 152 + 60, 27);
      n[216] = 1;
      break;
    case 19:
      o[152] = 10;
      n[152] = 15;
      Put16(o, 224 + 22, 1);
      Put16(n, 224 + 22, 24);
      break;
    case 20:
      Put(o, 152, "100");
      Put(n, 152, "200");
      Put32(o, 220 + 4, 1);
      Put32(n, 220 + 4, 3);
      o[220 + 20] = 0x01;
      Put32(n, 220 + 12, 5);
      break;
    case 21:
      entry.action = 6;
      break;
    case 22:
      entry.action = 9;
      break;
    case 23:
      o[0] = 1;
      n[0] = 2;
      break;
    case 25:
      o[0] = 4;
      n[0] = 2;
      n[2] = 4;
      break;
    default:
      break;
  }
}

// An adjustment's outcome in the result block as the adjustments store it.
void AdjustmentOutcome(BalanceBusiness::CFG_AdjustmentHistory_ST& entry, int n) {
  // The cases leave bytes 0 to 3 alone, because the constructor stores the result code there
  // afterwards. The entry's category and clock must already be set.
  uint8_t* b = entry.result;
  const double temperature = 22.4;
  switch (entry.category) {
    case 1:  // external, a single test weight
      b[4] = 1;
      Put(b, 12, kUsers[n % 4]);
      b[102] = 1;
      std::memcpy(b + 104, &temperature, sizeof temperature);
      std::memcpy(b + 112, &entry.clock, sizeof entry.clock);
      Put(b, 120, "0.0021 %");
      // Offset 152 is the start of an inner area that holds the test weight; the second number is
      // the offset within it.
      b[152 + 2] = 1;
      Put(b, 152 + 93, "TW-0042");
      Put(b, 152 + 271, "200");
      Put(b, 152 + 296, "199.9998");
      Put32(b, 152 + 292, 2);
      // The date is packed as year, month and day: 0x07E9 is 2025, 0x0C is 12 and 0x01 is 1. On a
      // little-endian machine the bytes lie in memory as day, month, year, the order in which
      // ClockOf fills a date.
      Put32(b, 152 + 316, 0x07E90C01);  // 1 December 2025
      b[152 + 320] = 1;                 // the weight's next calibration date is switched on
      break;
    case 2:  // internal, started by a temperature change, 'as found' done
      b[4] = 1;
      Put32(b, 8, 6);
      Put(b, 12, kUsers[n % 4]);
      b[102] = 1;
      std::memcpy(b + 104, &temperature, sizeof temperature);
      std::memcpy(b + 112, &entry.clock, sizeof entry.clock);
      b[128] = 1;
      Put(b, 129, "0.500");
      b[145] = 1;
      Put(b, 146, "1.000");
      Put(b, 162, "0.0012 %");
      b[200] = 1;
      Put(b, 201, "0.013 %");
      b[272] = b[273] = 1;
      break;
    case 3: {  // service: the method in the head, the values as an internal adjustment's
      // This is set in the entry itself, outside the result block that the other values go into.
      entry.kind = 44;
      b[4] = 1;
      Put(b, 12, "Service");
      b[102] = 1;
      const double cell = 21.9;
      std::memcpy(b + 104, &cell, sizeof cell);
      std::memcpy(b + 112, &entry.clock, sizeof entry.clock);
      Put(b, 162, "0.003 %");
      break;
    }
    default:
      break;
  }
}

}  // namespace

// The routine-test detail page's fields at their stored offsets: conditions, a single
// test weight in catalogue slot 0, the limits and measured points (two sensitivity points,
// five positions, three measurements).
void RoutineTestDetails(BalanceBusiness::CFG_RoutineTestHistory_ST& record, int n) {
  // Works on the raw bytes of the record and reads testType and test from it, so both must be set
  // before the call. The offsets depend on the test type, and a wrong type would put values into
  // other fields.
  auto* bytes = reinterpret_cast<uint8_t*>(&record);
  const auto put = [bytes](size_t at, const auto& value) { std::memcpy(bytes + at, &value, sizeof value); };
  const auto text = [bytes](size_t at, const char* value) { std::memcpy(bytes + at, value, std::strlen(value)); };
  const uint32_t type = record.testType;
  // Type 2 has its first fields 20 bytes further on, but the values from 240 only 16. The flags
  // end at 235, and the next multiple of 8 is 240; 20 bytes later they end at 255, and the next
  // multiple is 256.
  const size_t shift = type == 2 ? 20 : 0;
  // The catalogue begins where the 240-byte points end: 512 + 240 = 752 for type 0, 336 + 5 * 240
  // = 1536 for type 1 and 352 + 20 * 240 = 5152 for type 2.
  const size_t catalogue = type == 0 ? 752 : type == 1 ? 1536 : 5152;
  const Utilities::SYS_Clock_ST clock = ClockOf(n);
  Utilities::SYS_Clock_ST end = clock;
  // ClockOf sets minute 30, so the end is minute 34 and needs no carry into the hour.
  end.time.minute = static_cast<uint8_t>(end.time.minute + 4);
  bytes[233 + shift] = 1;
  bytes[234 + shift] = 1;
  put(240 + (type == 2 ? 16 : 0), 21.4);
  put(248 + (type == 2 ? 16 : 0), clock);
  put(256 + (type == 2 ? 16 : 0), end);
  // The field is 89 bytes long and ends right before the first flag: 144 + 89 = 233.
  std::snprintf(reinterpret_cast<char*>(bytes + 144 + shift), 89, "%s", kUsers[n % 4]);
  bytes[catalogue + 2] = 1;
  // The weight's own record starts 4 bytes into the catalogue, and its first texts lie 89 bytes
  // apart.
  text(catalogue + 4 + 89, "TW-100");
  text(catalogue + 4 + 178, "SET-7");
  text(catalogue + 4 + 267, "100");
  put(catalogue + 4 + 288, uint32_t{2});
  text(catalogue + 4 + 292, "100.0002");
  // Fills one measured point; the offsets are relative to the start of its 240-byte area.
  const auto point = [&](size_t at, double weight, const char* deviation) {
    // The overall results 0 to 4 become the point results 0, 1, 2, 0 and 1.
    put(at + 96, static_cast<uint32_t>(record.test[0] == 3 ? 0 : record.test[0] % 3));
    bytes[at + 125] = 1;
    text(at + 126, "0.1");
    text(at + 142, "0.2");
    bytes[at + 164] = 1;
    text(at + 165, deviation);
    bytes[at + 217] = 1;
    put(at + 224, weight);
  };
  if (type == 0) {
    bytes[504] = 1;
    point(264, 100.0001, "0.0001 g");
    point(512, 100.0003, "0.0003 g");
  } else {
    // Types 1 and 2 keep one pair of limits ahead of the points, again 16 bytes apart; each point
    // also carries its own pair.
    const size_t limits = type == 1 ? 288 : 304;
    bytes[limits + 1] = 1;
    text(limits + 2, "0.1");
    text(limits + 18, "0.2");
    // The weights rise by 0.0001 from 100.0000 to 100.0004, so the points can be told apart.
    for (size_t i = 0; i < 5; ++i) point((type == 1 ? 336 : 352) + 240 * i, 100.0 + 0.0001 * i, "0.0001 g");
    if (type == 2) {
      bytes[344] = 3;
      // Ends at offset 148. That is free only in type 2, where the user name starts at 164 and not
      // at 144.
      text(140, "0.0001 g");
    }
  }
}

// The records are value-initialised, and the detail helpers rely on the zero bytes between the
// fields they write. The count must not be negative, since the cast would make it a huge size.
ScriptedHistory::ScriptedHistory(uint32_t kind, int count) : m_kind(kind), m_records(static_cast<size_t>(count)) {
  for (int n = 0; n < count; ++n) {
    BalanceBusiness::CFG_HistoryUnions_U& record = m_records[static_cast<size_t>(n)];
    const Utilities::SYS_Clock_ST clock = ClockOf(n);
    // Runs through 0 to 4. With types that repeat every three records, all combinations appear
    // within 15 records.
    const uint32_t result = static_cast<uint32_t>(n % 5);
    switch (kind) {
      case BalanceBusiness::CFG_HISTORY_ROUTINE_TEST:
        record.routineTest.testType = static_cast<uint32_t>(n % 3);
        record.routineTest.clock = clock;
        // Has to come before RoutineTestDetails, which derives the result of each point from these
        // bytes.
        std::memcpy(record.routineTest.test, &result, sizeof result);
        Name(record.routineTest.userName, sizeof record.routineTest.userName, n);
        RoutineTestDetails(record.routineTest, n);
        break;
      case BalanceBusiness::CFG_HISTORY_ADJUSTMENT:
        record.adjustment.category = static_cast<uint32_t>(1 + n % 3);
        record.adjustment.clock = clock;
        Name(record.adjustment.userName, sizeof record.adjustment.userName, n);
        AdjustmentOutcome(record.adjustment, n);
        // Fills the first four bytes of the block, which AdjustmentOutcome leaves free.
        std::memcpy(record.adjustment.result, &result, sizeof result);
        break;
      case BalanceBusiness::CFG_HISTORY_SERVICE:
        record.service.lastService = clock.date;
        // The same day a year later; as ClockOf yields no day above 28, the date exists in either
        // year.
        record.service.nextService = {clock.date.day, clock.date.month, 2026};
        Name(record.service.text, sizeof record.service.text, n);
        break;
      case BalanceBusiness::CFG_HISTORY_SOFTWARE:
        record.software.type = static_cast<uint32_t>(n % 2);
        record.software.clock = clock;
        // Gives 3.4.0, 3.3.1, 3.2.2 and then 3.4.3 for the first four records; the last part is n
        // and makes each version unique.
        std::snprintf(record.software.versions[0], sizeof record.software.versions[0], "3.%d.%d", 4 - n % 3, n);
        // The detail page's modules; every second one with a cooling module.
        std::snprintf(record.software.versions[1], sizeof record.software.versions[1], "2.%d.0", n % 4);
        std::snprintf(record.software.versions[2], sizeof record.software.versions[2], "%s", "1.12.3");
        if (n % 2 == 0) std::snprintf(record.software.versions[3], sizeof record.software.versions[3], "%s", "4.0.7");
        break;
      case BalanceBusiness::CFG_HISTORY_ACTIVITY:
        record.activity.type = kActivityKinds[n % std::size(kActivityKinds)];
        record.activity.action = static_cast<uint32_t>(n % 2 == 0 ? 2 : 10);
        record.activity.clock = clock;
        std::snprintf(reinterpret_cast<char*>(record.activity.oldValue) + 2, 32, "%s", "anna");
        Name(record.activity.userName, sizeof record.activity.userName, n);
        // Called last because it chooses by type, copies the clock and replaces parts of the old
        // value written above.
        ActivityChange(record.activity);
        break;
      case BalanceBusiness::CFG_HISTORY_ERROR:
        record.error.category = static_cast<uint32_t>(1 + n % 7);
        record.error.clock = clock;
        // A reason the detail page explains for each type: export 13, transfer 17, print 20,
        // a data-memory defect.
        record.error.errorNumber = std::array<uint32_t, 7>{13, 17, 20, 6, 0, 0, 0}[static_cast<size_t>(n % 7)];
        record.error.detail1 = 7;
        record.error.detail2 = static_cast<uint32_t>(n);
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
  // A history of another kind is a successful, empty answer; from and to keep the caller's values.
  if (kind != m_kind) {
    count = 0;
    return true;
  }
  for (const auto& record : m_records) {
    std::string name;
    (void)BalanceBusiness::UTL_HistoryRecordUser(record.bytes, sizeof record.bytes, kind, name);
    // The placeholder is set before the filter runs, so choosing "---" in the filter finds the
    // records without a user name.
    if (name.empty()) name = "---";
    // Only filter kind 2 compares names; with any other kind all records pass. An empty user list
    // under kind 2 lets none through.
    if (filter.kind == 2 && std::find(filter.users.begin(), filter.users.end(), name) == filter.users.end()) continue;
    list.push_back(record);
    // Collects each name once, in the order of first appearance, and only from records that passed
    // the filter.
    if (std::find(users.begin(), users.end(), name) == users.end()) users.push_back(name);
  }
  count = static_cast<unsigned short>(list.size());
  uint64_t seconds = 0;
  // The records are newest first, so the last one gives the start of the range and the first one
  // its end. Without records both dates stay as the caller passed them.
  if (!list.empty()) {
    (void)BalanceBusiness::UTL_HistoryRecordTime(list.back().bytes, sizeof list.back().bytes, kind, seconds, from);
    (void)BalanceBusiness::UTL_HistoryRecordTime(list.front().bytes, sizeof list.front().bytes, kind, seconds, to);
  }
  return true;
}

// Runs the list query with a default filter and keeps only its names; the records, count and dates
// are dropped.
bool ScriptedHistory::GetHistoryUserNameList(HistoryKind kind, std::vector<std::string>& users) {
  unsigned short count = 0;
  Utilities::SYS_Date_ST from{};
  Utilities::SYS_Date_ST to{};
  History list;
  return GetHistoryList(kind, list, count, from, to, users, BalanceBusiness::CFG_HistoryFilter_ST{});
}

}  // namespace Viewer
