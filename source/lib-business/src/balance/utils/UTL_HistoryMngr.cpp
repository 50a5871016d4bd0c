/*
 * Keeps each kind of history as a ring: a fixed number of record slots plus a pair, count and next
 * slot, held in memory and in a storage item. A store takes the kind's ring lock, writes the
 * record and then advances the pair; readers take the pair without that lock and count back from
 * the newest record. Setting changes travel another way: their old and new values wait in a
 * pending list until the storage reports the change, and then become activity records. Init must
 * run first, since it loads the pairs and lets changes into the pending list.
 */
#include "balance/utils/UTL_HistoryMngr.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_ActivityLogBlocks.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/utils/UTL_HistoryMngr";
using Storage = SYS_MemStorageMngr_C;
using Utilities::SYS_DEBUG_Message;

// Bytes of old and of new value handled per activity entry. It equals the size of a test weight
// slot, so a whole test weight fits.
constexpr size_t kValue = 1360;
// Distance between two user records in item 60222; CacheActivityLog steps by it, and HandleUsers
// compares this many bytes.
constexpr size_t kUserSize = 432;
constexpr uint16_t kUsers = 21;
// The user record as the log keeps it, shared with the log's readers.
using UserBlock = CFG_ActivityUserBlock_ST;
// Offsets come from the block's own type, so they follow its layout. HandleUsers uses them on raw
// bytes to blank the password and to fill in group names.
constexpr size_t kPasswordAt = offsetof(UserBlock, password);
constexpr size_t kPasswordLength = sizeof(UserBlock::password);
constexpr size_t kGroupAt = offsetof(UserBlock, group);
constexpr size_t kGroupNameAt = offsetof(UserBlock, groupName);
constexpr size_t kLanguageAt = offsetof(UserBlock, language);

// Count and next share one word so that a single load gives a pair that belongs together; two
// separate fields could be read half updated. Count 100 with next 7 packs to 0x00070064.
uint32_t Pack(CFG_HistoryNumberData_ST info) { return info.count | (static_cast<uint32_t>(info.next) << 16); }
CFG_HistoryNumberData_ST Unpack(uint32_t word) {
  return {static_cast<uint16_t>(word & 0xFFFFu), static_cast<uint16_t>(word >> 16)};
}

// Copies the four bytes instead of casting the pointer, because the offset need not be aligned.
// There is no range check: the caller must know that at + 4 lies inside the buffer.
uint32_t U32(const uint8_t* b, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, b + at, 4);
  return v;
}

// Activity type of the single items that make pending entries; -1 for the others.
int ActivityTypeOf(uint16_t id) {
  // The types returned here are also the keys under which On_NVDataChange looks for pending
  // entries, so both sides must keep using the same mapping. An id that is not listed gets no
  // pending entry.
  switch (id) {
    case 60023:
      return 25;
    case 60027:
      return 12;
    case 60221:
      return 14;
    case 60222:
      return 13;
    case 61113:
      return 18;
    case 61114:
      return 20;
    case 61115:
      return 19;
    case 61116:
      return 16;
    case 61117:
      return 17;
    case 61156:
      return 23;
    default:
      return -1;
  }
}

// The name text starts at byte 2 of a user record, so a zero there means an empty name.
bool HasName(const uint8_t* user) { return user[2] != 0; }
}  // namespace

UTL_HistoryMngr_C* UTL_HistoryMngr_C::Instance() {
  // Lives to the end of the program: writers on every thread may still call it at exit.
  static UTL_HistoryMngr_C* const instance = new UTL_HistoryMngr_C();
  return instance;
}

// Reads the stored counters without touching those in memory. A failed read leaves the pair at
// zero, and a pair that does not suit the kind is replaced by zero, so the ring then counts as
// empty. The kind must be in range, as the table entry is used unchecked.
CFG_HistoryNumberData_ST UTL_HistoryMngr_C::StoredInfo(uint32_t kind) {
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  CFG_HistoryNumberData_ST info{};
  if (Storage::Instance()->ReadItem(k->infoId, value.get()) == Storage::Result::kDone)
    std::memcpy(&info, value->bytes, sizeof info);
  if (!UTL_HistoryInfoValid(kind, info)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "History info of type %d is invalid (counter:%d, index:%d), taken as empty!",
                      static_cast<int>(kind), static_cast<int>(info.count), static_cast<int>(info.next));
    info = {};
  }
  return info;
}

void UTL_HistoryMngr_C::Init() {
  // The order matters: counters first, then an empty pending list, then capture on, and the
  // subscription last, so that a change notice finds everything ready.
  for (uint32_t kind = 0; kind < CFG_HISTORY_KINDS; ++kind) SetInfo(kind, StoredInfo(kind));
  {
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_cachedActivityLogs.clear();
  }
  m_active.store(true);
  Storage::Instance()->Subscribe(this);
}

void UTL_HistoryMngr_C::Release() {
  // Unsubscribes before anything is dropped, so the pending list is not emptied while this object
  // is still registered for change notices.
  Storage::Instance()->Unsubscribe(this);
  m_active.store(false);
  std::lock_guard<std::mutex> lock(m_pendingMutex);
  m_cachedActivityLogs.clear();
}

// Holds every ring lock while the storage is exchanged, so no record can land in one database
// while its counters go to the other. The callback must not store or clear a history itself: it
// would wait for a lock its own thread holds.
bool UTL_HistoryMngr_C::ReplaceHistories(const std::function<bool()>& replace) {
  // Every ring in kind order; a writer takes only its own, so no writer waits for one
  // held here while holding another.
  std::array<std::unique_lock<std::mutex>, CFG_HISTORY_KINDS> held;
  for (uint32_t kind = 0; kind < CFG_HISTORY_KINDS; ++kind)
    held[kind] = std::unique_lock<std::mutex>(m_rings[kind].mutex);
  if (!replace()) return false;  // the database the counters came from is still there, or none is open
  // The counters in memory still describe the replaced database; without this reload the next
  // record would go to a slot that has nothing to do with the new ring.
  for (uint32_t kind = 0; kind < CFG_HISTORY_KINDS; ++kind) SetInfo(kind, StoredInfo(kind));
  return true;
}

void UTL_HistoryMngr_C::SetRecordWriter(RecordWriter writer) {
  // WriteEntry calls the writer under this same mutex, so once this returns the previous writer is
  // no longer running. For the same reason a writer must not call this method. An empty function
  // brings back the direct write to the storage.
  std::lock_guard<std::mutex> lock(m_writerMutex);
  m_writer = std::move(writer);
}

// Changes the pair in memory only; WriteInfoLocked puts it into the storage.
void UTL_HistoryMngr_C::SetInfo(uint32_t kind, CFG_HistoryNumberData_ST info) { m_rings[kind].info.store(Pack(info)); }

CFG_HistoryNumberData_ST UTL_HistoryMngr_C::Snapshot(uint32_t kind) { return Unpack(m_rings[kind].info.load()); }

int UTL_HistoryMngr_C::StoreRoutineTestHistory(const CFG_RoutineTestHistory_ST& r) {
  return StoryOneHistory(CFG_HISTORY_ROUTINE_TEST, &r);
}
int UTL_HistoryMngr_C::StoreAdjustmentHistory(const CFG_AdjustmentHistory_ST& r) {
  return StoryOneHistory(CFG_HISTORY_ADJUSTMENT, &r);
}
int UTL_HistoryMngr_C::StoreServiceHistory(const CFG_ServiceHistory_ST& r) {
  return StoryOneHistory(CFG_HISTORY_SERVICE, &r);
}
int UTL_HistoryMngr_C::StoreSoftwareHistory(const CFG_SoftwareHistory_ST& r) {
  return StoryOneHistory(CFG_HISTORY_SOFTWARE, &r);
}
int UTL_HistoryMngr_C::StoreErrorLog(const CFG_ErrorLog_ST& r) { return StoryOneHistory(CFG_HISTORY_ERROR, &r); }

int UTL_HistoryMngr_C::StoreActivityLog(CFG_Activitylog_ST& record) {
  Utilities::SYS_Clock_ST clock{};
  bool stamped = false;
  // Type 24 takes its time from system item 40007 rather than the clock. If that read fails,
  // stamped stays false and the record gets the current time like the other types.
  if (record.type == 24) stamped = Storage::Instance()->ReadNVSystemData(40007, &clock, sizeof clock, nullptr) == 0;
  if (!stamped) (void)SYS_ClockSource_C::GetActualClock(clock);
  return StoreActivityLog(record, clock);
}

int UTL_HistoryMngr_C::StoreActivityLog(CFG_Activitylog_ST& record, const Utilities::SYS_Clock_ST& clock) {
  // The caller's record is changed in place: it comes back with the clock and user name that were
  // logged.
  record.clock = clock;
  std::string user = SYS_CurrentUser_C::GetOperatingMode() == SYS_CurrentUser_C::kServiceMode
                         ? std::string("Service")
                         : SYS_CurrentUser_C::GetCurrentUserName();
  // The same placeholder is used when filtering and listing names, so entries without a user can
  // still be selected.
  if (user.empty()) user = "---";
  std::memset(record.userName, 0, sizeof record.userName);
  // At most size - 1 bytes are copied into the cleared field, so a long name is cut but stays
  // terminated.
  std::memcpy(record.userName, user.data(), std::min(user.size(), sizeof record.userName - 1));
  return StoryOneHistory(CFG_HISTORY_ACTIVITY, &record);
}

int UTL_HistoryMngr_C::StoreBalanceBlockedHistory(uint32_t reason) {
  // Indexed by reason: 0 gives action 10, 1 gives 8, and 3 to 5 all give 6. A reason of 9 or more
  // has no entry and is refused with 0 before the table is read.
  static constexpr int kActions[] = {10, 8, 7, 6, 6, 6, 7, 7, 7};
  if (reason >= std::size(kActions)) return 0;
  auto record = std::make_unique<CFG_Activitylog_ST>();
  record->type = 21;
  record->action = static_cast<uint32_t>(kActions[reason]);
  return StoreActivityLog(*record);
}

int UTL_HistoryMngr_C::StoreResetBalanceLog() {
  auto record = std::make_unique<CFG_Activitylog_ST>();
  record->type = 6;
  record->action = 9;
  return StoreActivityLog(*record);
}

int UTL_HistoryMngr_C::StoreLevelSensorAdjustmentLog(CFG_Activitylog_ST& record) {
  const int stored = StoreActivityLog(record);
  uint32_t counter = 0;
  // A counter that cannot be read starts again from zero, so 1 is written. The counter goes up
  // whether or not the log record was stored, and the return value speaks for the log record
  // alone.
  if (Storage::Instance()->ReadNVSystemData(40119, &counter, sizeof counter, nullptr) != 0) counter = 0;
  ++counter;
  (void)Storage::Instance()->WriteNVSystemData(40119, &counter, sizeof counter, nullptr);
  return stored;
}

// The common way in for new records. It returns 1 when record and counters were written and 0 when
// either failed or the input was refused.
int UTL_HistoryMngr_C::StoryOneHistory(uint32_t kind, const void* record) {
  if (kind >= CFG_HISTORY_KINDS || record == nullptr) return 0;
  uint32_t running = 0;
  if (SYS_BusinessPorts::RunningApplication(running)) {
    // In this mode activity and error records are dropped, yet 1 is returned, so callers do not
    // take the skip for a storage failure. The other kinds are still stored, with a warning in the
    // debug log.
    if (running == kServiceToolMode && (kind == CFG_HISTORY_ACTIVITY || kind == CFG_HISTORY_ERROR)) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Ignore %d-type history log in PIVE.",
                        static_cast<int>(kind));
      return 1;
    }
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Store %d-type history log store in PIVE.",
                      static_cast<int>(kind));
  }
  // The observers of the record and its counters run after the ring lock is released:
  // one that takes a lock of its own or stores a history could otherwise deadlock
  // with a writer on another thread.
  Storage::DeferredChanges changes;
  int stored = 0;
  {
    std::lock_guard<std::mutex> lock(m_rings[kind].mutex);
    stored = StoreLocked(kind, static_cast<const uint8_t*>(record));
  }
  changes.Deliver();
  return stored;
}

bool UTL_HistoryMngr_C::WriteEntry(uint32_t kind, const uint8_t* record, uint16_t position) {
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  {
    // The mutex stays held during the writer's call. Lock order here is ring first, then writer,
    // so a writer must not store a history of the same kind.
    std::lock_guard<std::mutex> lock(m_writerMutex);
    if (m_writer) return m_writer(k->recordId, record, position);
  }
  return Storage::Instance()->WriteEntries(k->recordId, record, position, 1, true) == Storage::Result::kDone;
}

// Needs the ring lock, because it reads, changes and writes back the counters. The record goes
// first: if that write fails the counters stay put, and the next store uses the same slot again.
int UTL_HistoryMngr_C::StoreLocked(uint32_t kind, const uint8_t* record) {
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  CFG_HistoryNumberData_ST info = Snapshot(kind);
  if (!WriteEntry(kind, record, info.next)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Failed to store balance history, type is %d!",
                      static_cast<int>(kind));
    return 0;
  }
  // The count stops at the capacity while next wraps. With a capacity of 100, count 100 and next
  // 99 become 100 and 0, so the following store overwrites the oldest record.
  info.count = static_cast<uint16_t>(std::min<uint32_t>(info.count + 1u, k->capacity));
  info.next = static_cast<uint16_t>((info.next + 1u) % k->capacity);
  // Memory is updated before the counters are written. If that write fails the call returns 0, but
  // the slot counts as used in this run and the next record goes behind it.
  SetInfo(kind, info);
  return WriteInfoLocked(kind, info) ? 1 : 0;
}

bool UTL_HistoryMngr_C::WriteInfoLocked(uint32_t kind, CFG_HistoryNumberData_ST info) {
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  auto block = std::make_unique<BALTypes>();
  // The storage takes a whole value block, so the bytes behind the counters are cleared rather
  // than left undefined.
  std::memset(block->bytes, 0, sizeof block->bytes);
  std::memcpy(block->bytes, &info, sizeof info);
  if (Storage::Instance()->WriteItem(k->infoId, block.get(), true) == Storage::Result::kDone) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                    "Failed to store history's info data type:%d, counter:%d, index:%d!", static_cast<int>(kind),
                    static_cast<int>(info.count), static_cast<int>(info.next));
  return false;
}

int UTL_HistoryMngr_C::GetHistoryInfo(uint32_t kind, CFG_HistoryNumberData_ST& info) {
  if (kind >= CFG_HISTORY_KINDS) return 0;
  info = Snapshot(kind);
  return 1;
}

bool UTL_HistoryMngr_C::ReadEntry(uint32_t kind, uint16_t position, CFG_HistoryUnions_U& record) {
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  // Cleared before the read so that an entry shorter than the union ends in zeros, and again after
  // a failure so that no partly read record reaches the caller.
  std::memset(record.bytes, 0, sizeof record.bytes);
  if (position >= k->capacity ||
      Storage::Instance()->ReadEntries(k->recordId, record.bytes, position, 1) != Storage::Result::kDone) {
    std::memset(record.bytes, 0, sizeof record.bytes);
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Failed to read history list, type is %d!",
                      static_cast<int>(kind));
    return false;
  }
  return true;
}

// Gives the ring newest first, or an empty list and 0 if a single record cannot be read. It takes
// no ring lock, which lets ClearByCategory call it while holding that lock.
int UTL_HistoryMngr_C::LoadAllHistoryList(std::vector<CFG_HistoryUnions_U>& list, uint32_t kind) {
  list.clear();
  if (kind >= CFG_HISTORY_KINDS) return 0;
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  const CFG_HistoryNumberData_ST info = Snapshot(kind);
  std::vector<uint16_t> positions;
  // A ring that is not yet full was filled from slot 0 upwards, as ClearLocked leaves it, so slot
  // order is age order. In a full ring the oldest record sits at next: with capacity 5 and next 2
  // the order is 2, 3, 4, 0, 1, and the reversal below turns it round.
  if (info.count < k->capacity) {
    for (uint16_t p = 0; p < info.count; ++p) positions.push_back(p);
  } else {
    for (uint16_t p = info.next; p < k->capacity; ++p) positions.push_back(p);
    for (uint16_t p = 0; p < info.next; ++p) positions.push_back(p);
  }
  list.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i)
    if (!ReadEntry(kind, positions[i], list[i])) {
      list.clear();
      return 0;
    }
  std::reverse(list.begin(), list.end());
  return 1;
}

int UTL_HistoryMngr_C::GetLatestHistory(std::vector<CFG_HistoryUnions_U>& list, uint32_t kind) {
  list.clear();
  CFG_HistoryUnions_U record;
  if (GetOneHistoryForSampleResult(record, kind, 1) != 1) return 0;
  list.push_back(record);
  return 1;
}

// Here n counts from 1 for the newest record, unlike the zero-based starts of the list methods.
int UTL_HistoryMngr_C::GetOneHistoryForSampleResult(CFG_HistoryUnions_U& record, uint32_t kind, uint16_t n) {
  if (kind >= CFG_HISTORY_KINDS || n == 0) return 0;
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  const CFG_HistoryNumberData_ST info = Snapshot(kind);
  if (info.count < n) return 0;
  // The capacity is added before subtracting so the result cannot go below zero. With capacity
  // 100, next 0 and n 1 this gives slot 99.
  const auto position = static_cast<uint16_t>((info.next + k->capacity - n) % k->capacity);
  return ReadEntry(kind, position, record) ? 1 : 0;
}

int UTL_HistoryMngr_C::GetHistoryList(std::vector<CFG_HistoryUnions_U>& list, uint32_t kind, uint16_t from,
                                      uint16_t count) {
  list.clear();
  if (kind >= CFG_HISTORY_KINDS) return 0;
  const CFG_HistoryNumberData_ST info = Snapshot(kind);
  // from is zero-based from the newest record, hence the n + 1 below. The sum is formed in 32
  // bits, so a large from plus count does not wrap. A range running past the oldest record gives a
  // shorter list and still 1.
  for (uint32_t n = from; n < uint32_t{from} + count && n < info.count; ++n) {
    CFG_HistoryUnions_U record;
    if (GetOneHistoryForSampleResult(record, kind, static_cast<uint16_t>(n + 1)) != 1) {
      list.clear();
      return 0;
    }
    list.push_back(record);
  }
  return 1;
}

int UTL_HistoryMngr_C::GetHistoryListWithCount(std::vector<CFG_HistoryUnions_U>& list, uint32_t kind, uint16_t start,
                                               uint16_t& count) {
  list.clear();
  if (kind >= CFG_HISTORY_KINDS) return 0;
  const CFG_HistoryNumberData_ST info = Snapshot(kind);
  if (info.count == 0 || start >= info.count) {
    count = 0;
    return 0;
  }
  // count goes in as the number wanted and comes out as the number available: with 10 records,
  // start 8 and count 5 it becomes 2. A start past the end is a failure here, whereas
  // GetHistoryList returns 1 with an empty list.
  count = static_cast<uint16_t>(std::min<uint32_t>(count, info.count - start));
  return GetHistoryList(list, kind, start, count);
}

int UTL_HistoryMngr_C::GetHistoryList(std::vector<CFG_HistoryUnions_U>& list, uint32_t kind, uint32_t& count,
                                      const Utilities::SYS_Clock_ST& /*fromDate*/,
                                      const Utilities::SYS_Clock_ST& /*toDate*/,
                                      const std::vector<std::string>& userNames, const CFG_HistoryFilter_ST& filter) {
  count = 0;
  std::vector<CFG_HistoryUnions_U> all;
  const int loaded = LoadAllHistoryList(all, kind);
  list.clear();
  // The filter decides the test: kind 1 uses its own first and last clock, kind 2 the list of user
  // names, and other values let each record through. The order stays newest first.
  if (filter.kind == 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "=>startDate:%d.%d.%d",
                      static_cast<int>(filter.first.date.day), static_cast<int>(filter.first.date.month),
                      static_cast<int>(filter.first.date.year));
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "=>endDate:%d.%d.%d",
                      static_cast<int>(filter.last.date.day), static_cast<int>(filter.last.date.month),
                      static_cast<int>(filter.last.date.year));
  }
  for (const CFG_HistoryUnions_U& record : all) {
    const bool pass = filter.kind == 1   ? CompareHistoryTime(record, kind, filter.first, filter.last)
                      : filter.kind == 2 ? CompareHistoryUserName(record, kind, userNames)
                                         : true;
    if (pass) list.push_back(record);
  }
  count = static_cast<uint32_t>(list.size());
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "=>history list number=%d, get number=%d",
                    static_cast<int>(all.size()), static_cast<int>(count));
  // The status is that of the load, not of the match: 1 with an empty list means that nothing
  // passed the filter.
  return loaded;
}

int UTL_HistoryMngr_C::GetHistoryOperateSeconds(const CFG_HistoryUnions_U& record, uint32_t kind, uint64_t& seconds,
                                                Utilities::SYS_Date_ST& date) {
  return UTL_HistoryRecordTime(record.bytes, sizeof record.bytes, kind, seconds, date) ? 1 : 0;
}

int UTL_HistoryMngr_C::GetHistoryUserName(const CFG_HistoryUnions_U& record, uint32_t kind, std::string& text) {
  return UTL_HistoryRecordUser(record.bytes, sizeof record.bytes, kind, text) ? 1 : 0;
}

bool UTL_HistoryMngr_C::CompareHistoryTime(const CFG_HistoryUnions_U& record, uint32_t kind,
                                           const Utilities::SYS_Clock_ST& from, const Utilities::SYS_Clock_ST& to) {
  // A record whose time cannot be obtained is left out of the range. Both ends are included.
  uint64_t seconds = 0;
  Utilities::SYS_Date_ST date{};
  if (!UTL_HistoryRecordTime(record.bytes, sizeof record.bytes, kind, seconds, date)) return false;
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  // A record that holds a date only lies in the range when its day does.
  const uint64_t low = k->dateOnly ? UTL_HistoryDateSeconds(from.date) : UTL_HistoryClockSeconds(from);
  // For a date-only kind the limits lose their time of day too. Otherwise a range from 10:00 to
  // 12:00 on one day would drop that day's records, if a bare date counts from midnight.
  const uint64_t high = k->dateOnly ? UTL_HistoryDateSeconds(to.date) : UTL_HistoryClockSeconds(to);
  return seconds >= low && seconds <= high;
}

bool UTL_HistoryMngr_C::CompareHistoryUserName(const CFG_HistoryUnions_U& record, uint32_t kind,
                                               const std::vector<std::string>& names) {
  std::string name;
  (void)UTL_HistoryRecordUser(record.bytes, sizeof record.bytes, kind, name);
  // Must match the placeholder in GetHistoryUserNameList; a user who picks "---" there then finds
  // the nameless records here.
  if (name.empty()) name = "---";
  return std::find(names.begin(), names.end(), name) != names.end();
}

int UTL_HistoryMngr_C::GetHistoryUserNameList(std::vector<std::string>& names, uint32_t kind) {
  names.clear();
  std::vector<CFG_HistoryUnions_U> all;
  const int loaded = LoadAllHistoryList(all, kind);
  for (const CFG_HistoryUnions_U& record : all) {
    std::string name;
    (void)UTL_HistoryRecordUser(record.bytes, sizeof record.bytes, kind, name);
    names.push_back(name.empty() ? "---" : name);
  }
  UserNameListUnique(names);
  return loaded;
}

void UTL_HistoryMngr_C::UserNameListUnique(std::vector<std::string>& names) {
  std::vector<std::string> unique;
  // Keeps the first occurrence of each name, so the result runs from the most recently recorded
  // user backwards. A name is moved out only after it was compared, and the emptied strings go
  // away with the old list.
  for (std::string& name : names)
    if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(std::move(name));
  names = std::move(unique);
}

int UTL_HistoryMngr_C::BuildHistoryBlockInfo(UTL_HistoryBlockInfo_ST& info, uint32_t kind, uint16_t start,
                                             uint16_t count) {
  if (kind >= CFG_HISTORY_KINDS) return 0;
  return BuildHistoryBlockInfo(info, kind, Snapshot(kind), start, count);
}

// Turns "count records, start back from the newest" into one or two runs of neighbouring slots, so
// a reader can fetch each run in one go. The runs are in age order, oldest first. This form takes
// the counters from the caller instead of memory.
int UTL_HistoryMngr_C::BuildHistoryBlockInfo(UTL_HistoryBlockInfo_ST& info, uint32_t kind,
                                             CFG_HistoryNumberData_ST stored, uint16_t start, uint16_t count) {
  // Reset before the checks, so a refused request does not leave the runs of an earlier call
  // behind.
  info = {};
  const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
  if (k == nullptr || !UTL_HistoryInfoValid(kind, stored) || count == 0 || start >= k->capacity ||
      start >= stored.count) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "Failed to get balance history, index or counter is invalid!");
    return 0;
  }
  // The block may be shorter than asked for: it is limited by kMaxBlock and by the records left
  // after start. The caller learns the real number from the run lengths.
  const uint32_t n = std::min<uint32_t>({count, kMaxBlock, static_cast<uint32_t>(stored.count - start)});
  const uint32_t cap = k->capacity;
  // Newest of the block is start records back from the newest record.
  const uint32_t newest = (stored.next + cap - 1 - start) % cap;
  // With capacity 100, next 3, a full ring, start 0 and n 5, newest is 2 and oldest is 98. The
  // block wraps, giving slots 98 to 99 (length 2) and then 0 to 2 (length 3).
  const uint32_t oldest = (newest + cap - (n - 1)) % cap;
  if (oldest <= newest) {
    info.segments = 1;
    info.first[0] = static_cast<uint16_t>(oldest);
    info.length[0] = static_cast<uint16_t>(n);
  } else {
    info.segments = 2;
    info.first[0] = static_cast<uint16_t>(oldest);
    info.length[0] = static_cast<uint16_t>(cap - oldest);
    info.first[1] = 0;
    info.length[1] = static_cast<uint16_t>(newest + 1);
  }
  return 1;
}

int UTL_HistoryMngr_C::ClearHistory(uint32_t kind) {
  if (kind >= CFG_HISTORY_KINDS) return 0;
  // Collects the change notices raised under the lock; they are delivered below once it is
  // released, as in StoryOneHistory.
  Storage::DeferredChanges changes;
  int cleared = 0;
  {
    std::lock_guard<std::mutex> lock(m_rings[kind].mutex);
    cleared = ClearLocked(kind);
  }
  changes.Deliver();
  return cleared;
}

int UTL_HistoryMngr_C::ClearLocked(uint32_t kind) {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Clear history %d", static_cast<int>(kind));
  // Empty counters are written before the partition is erased. If this write fails nothing is
  // erased; if the erase fails, 0 is returned though the ring already counts as empty.
  if (!WriteInfoLocked(kind, {})) return 0;
  SetInfo(kind, {});
  return PlatformCore::DEV_NVMemoryStorage_I::ErasePartition(UTL_HistoryKind(kind)->partition) == PlatformCore::NVMEM_OK
             ? 1
             : 0;
}

// Removes the matching records by loading the ring, clearing it and storing the others again from
// slot 0. The remove callback runs under the ring lock, so it must not store or clear this kind.
int UTL_HistoryMngr_C::ClearByCategory(uint32_t kind, const std::function<bool(const CFG_HistoryUnions_U&)>& remove) {
  Storage::DeferredChanges changes;
  int result = 1;
  {
    // One lock from the load to the last rewrite: a record stored meanwhile is not lost.
    std::lock_guard<std::mutex> lock(m_rings[kind].mutex);
    std::vector<CFG_HistoryUnions_U> all;
    // Leaves before anything is cleared: without a complete copy of the ring the records to keep
    // would be lost.
    if (LoadAllHistoryList(all, kind) != 1) return 0;
    // Points into the loaded list, which must therefore stay unchanged until the last rewrite.
    std::vector<const CFG_HistoryUnions_U*> kept;
    for (const CFG_HistoryUnions_U& record : all)
      if (!remove(record)) kept.push_back(&record);
    if (ClearLocked(kind) != 1) {
      result = 0;
    } else {
      // Oldest first, so the ring keeps its order; every record is tried, so one failed
      // write loses only itself.
      for (auto record = kept.rbegin(); record != kept.rend(); ++record)
        if (StoreLocked(kind, (*record)->bytes) != 1) result = 0;
    }
  }
  changes.Deliver();
  return result;
}

namespace {
// The first four bytes of a record hold the number by which the partial clears select; they use it
// for the routine test, adjustment and error kinds.
uint32_t Category(const CFG_HistoryUnions_U& r) { return U32(r.bytes, 0); }
}  // namespace

int UTL_HistoryMngr_C::ClearRoutineTestHistory(uint32_t testType) {
  return ClearByCategory(CFG_HISTORY_ROUTINE_TEST,
                         [&](const CFG_HistoryUnions_U& r) { return Category(r) == testType; });
}
// Splits the adjustment ring with ClearUserAdjustmentHistory: this one removes number 3, the other
// 1 and 2, and each keeps what the other removes. The two error log clears divide numbers 1 to 3
// and 4 in the same way.
int UTL_HistoryMngr_C::ClearServiceAdjustmentHistory() {
  return ClearByCategory(CFG_HISTORY_ADJUSTMENT, [](const CFG_HistoryUnions_U& r) { return Category(r) == 3; });
}
int UTL_HistoryMngr_C::ClearUserAdjustmentHistory() {
  return ClearByCategory(CFG_HISTORY_ADJUSTMENT,
                         [](const CFG_HistoryUnions_U& r) { return Category(r) == 1 || Category(r) == 2; });
}
int UTL_HistoryMngr_C::ClearPrintoutsExportsTransferErrorLog() {
  return ClearByCategory(CFG_HISTORY_ERROR,
                         [](const CFG_HistoryUnions_U& r) { return Category(r) >= 1 && Category(r) <= 3; });
}
int UTL_HistoryMngr_C::ClearUnexpectedErrorLog() {
  return ClearByCategory(CFG_HISTORY_ERROR, [](const CFG_HistoryUnions_U& r) { return Category(r) == 4; });
}

// Pending activity entries.

void UTL_HistoryMngr_C::AddPendingLocked(uint32_t type, uint16_t key, const uint8_t* oldValue, const uint8_t* newValue,
                                         uint32_t len) {
  const size_t size = std::min<size_t>(len, kValue);
  // A repeated change keeps the first old value and replaces only the new one. Going from A to B
  // to C is logged once as A to C, and A to B and back to A ends equal, so it is dropped when the
  // change notice comes.
  for (CFG_Activitylog_ST& entry : m_cachedActivityLogs)
    if (entry.type == type && entry.key == key) {
      // Clears the whole field first: later comparisons run over all 1360 bytes, and remains of a
      // longer earlier value would look like a change.
      std::memset(entry.newValue, 0, kValue);
      std::memcpy(entry.newValue, newValue, size);
      return;
    }
  // Bounded: one entry per type and key.
  m_cachedActivityLogs.emplace_back();
  CFG_Activitylog_ST& entry = m_cachedActivityLogs.back();
  entry = CFG_Activitylog_ST{};
  entry.type = type;
  entry.key = key;
  // A starting value for a plain change; handlers that tell adding, removing or switching apart
  // overwrite it.
  entry.action = 3;
  std::memcpy(entry.oldValue, oldValue, size);
  std::memcpy(entry.newValue, newValue, size);
}

void UTL_HistoryMngr_C::CacheActivityLog(uint16_t id, const uint8_t* oldValue, const uint8_t* newValue, uint32_t len) {
  // Before Init and after Release changes are ignored, as are calls without both values.
  if (!m_active.load() || oldValue == nullptr || newValue == nullptr) return;
  const int type = ActivityTypeOf(id);
  if (type < 0) return;
  const uint32_t size = std::min(len, Storage::GetNVUserDataSize(id));
  std::lock_guard<std::mutex> lock(m_pendingMutex);
  // The group and user lists are split into records, each pending under its own index, so changing
  // user 5 alone gives one entry with key 5 rather than one for the whole list.
  if (id == 60221 || id == 60222) {
    const bool users = id == 60222;
    const size_t record = users ? kUserSize : sizeof(CFG_UserGroup_ST);
    const uint16_t records = users ? kUsers : 4;
    const size_t checkAt = users ? offsetof(CFG_UserList_ST, check) : offsetof(CFG_UserGroupList_ST, check);
    // Both lists must be long enough to hold the check word and must carry the expected one.
    // Otherwise the old or new bytes are not a proper list, and comparing them would log changes
    // nobody made.
    if (size < checkAt + 4 || U32(oldValue, checkAt) != Storage::kUserListCheck ||
        U32(newValue, checkAt) != Storage::kUserListCheck)
      return;
    for (uint16_t i = 0; i < records; ++i)
      if (std::memcmp(oldValue + i * record, newValue + i * record, record) != 0)
        AddPendingLocked(static_cast<uint32_t>(type), i, oldValue + i * record, newValue + i * record,
                         static_cast<uint32_t>(record));
    return;
  }
  if (id == 60023) {
    // Only the date format (byte 0) and the time format (byte 4) are logged.
    if (size < 6) return;
    uint8_t oldFormats[4];
    uint8_t newFormats[4];
    // Packs bytes 0 to 1 and 4 to 5 into four bytes, which is why at least 6 bytes are needed. The
    // entry is added even when both sides are equal; On_NVDataChange drops it then.
    std::memcpy(oldFormats, oldValue, 2);
    std::memcpy(oldFormats + 2, oldValue + 4, 2);
    std::memcpy(newFormats, newValue, 2);
    std::memcpy(newFormats + 2, newValue + 4, 2);
    AddPendingLocked(25, 0, oldFormats, newFormats, sizeof oldFormats);
    return;
  }
  AddPendingLocked(static_cast<uint32_t>(type), 0, oldValue, newValue, size);
}

void UTL_HistoryMngr_C::CacheActivityLogArray(uint16_t id, uint16_t index, const uint8_t* oldValue,
                                              const uint8_t* newValue, uint32_t len) {
  if (!m_active.load() || oldValue == nullptr || newValue == nullptr) return;
  if (id != UTL_DataOwner_C::kTestWeights && id != UTL_DataOwner_C::kProfiles) return;
  std::lock_guard<std::mutex> lock(m_pendingMutex);
  // Profiles wait as type 0 and test weights as type 1, keyed by slot. On_NVArrayDataChange
  // derives the same pair, and an entry would stay pending if the two differed.
  AddPendingLocked(id == UTL_DataOwner_C::kProfiles ? 0u : 1u, index, oldValue, newValue, len);
}

// Copies the entry and leaves it pending; TakePending is the one that removes it.
bool UTL_HistoryMngr_C::FindCachedActivityLogs(uint32_t type, uint16_t key, CFG_Activitylog_ST& entry) {
  std::lock_guard<std::mutex> lock(m_pendingMutex);
  for (const CFG_Activitylog_ST& pending : m_cachedActivityLogs)
    if (pending.type == type && pending.key == key) {
      entry = pending;
      return true;
    }
  return false;
}

size_t UTL_HistoryMngr_C::GetCachedActivityLogCount() {
  std::lock_guard<std::mutex> lock(m_pendingMutex);
  return m_cachedActivityLogs.size();
}

// Copies and removes under one lock, so two notices for the same key cannot both log the entry.
// The lock is released on return, before the caller stores a record and takes the ring lock.
bool UTL_HistoryMngr_C::TakePending(uint32_t type, uint16_t key, CFG_Activitylog_ST& entry) {
  std::lock_guard<std::mutex> lock(m_pendingMutex);
  for (auto it = m_cachedActivityLogs.begin(); it != m_cachedActivityLogs.end(); ++it)
    if (it->type == type && it->key == key) {
      entry = *it;
      m_cachedActivityLogs.erase(it);
      return true;
    }
  return false;
}

void UTL_HistoryMngr_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  if (id != UTL_DataOwner_C::kTestWeights && id != UTL_DataOwner_C::kProfiles) return;
  const uint32_t type = id == UTL_DataOwner_C::kProfiles ? 0u : 1u;
  auto entry = std::make_unique<CFG_Activitylog_ST>();
  if (!TakePending(type, index, *entry)) return;
  // The value was changed and changed back before the storage wrote it, so there is nothing to
  // log.
  if (std::memcmp(entry->oldValue, entry->newValue, kValue) == 0) return;
  // The in-use byte of a profile entry and of a test weight (1 in both).
  const size_t inUse = type == 0 ? size_t{1} : offsetof(CFG_Test_Weight_ST, isUsed);
  const bool wasOn = entry->oldValue[inUse] != 0;
  const bool isOn = entry->newValue[inUse] != 0;
  // A slot that was unused before and after is not logged, even if its other bytes differ.
  if (!wasOn && !isOn) return;
  // A profile coming into use is action 0, going out of use 1; for a test weight these are 2 and
  // 4. A slot that stays in use gives 3 for both.
  if (type == 0)
    entry->action = !wasOn ? 0u : (!isOn ? 1u : 3u);
  else
    entry->action = !wasOn ? 2u : (!isOn ? 4u : 3u);
  (void)StoreActivityLog(*entry);
}

// Runs when the storage reports an item as changed and turns the entries waiting for that id into
// activity records. Without a pending entry nothing is logged.
void UTL_HistoryMngr_C::On_NVDataChange(uint16_t id) {
  const int type = ActivityTypeOf(id);
  if (type < 0) return;
  if (id == 60222) {
    for (uint16_t user = 0; user < kUsers; ++user) {
      // An entry carries two values of 1360 bytes, so it is kept on the heap rather than the
      // stack.
      auto entry = std::make_unique<CFG_Activitylog_ST>();
      if (TakePending(13, user, *entry)) HandleUsers(*entry);
    }
    return;
  }
  if (id == 60221) {
    for (uint16_t group = 0; group < 4; ++group) {
      auto entry = std::make_unique<CFG_Activitylog_ST>();
      if (TakePending(14, group, *entry) &&
          std::memcmp(entry->oldValue, entry->newValue, sizeof(CFG_UserGroup_ST)) != 0) {
        entry->action = 3;
        (void)StoreActivityLog(*entry);
      }
    }
    return;
  }
  auto entry = std::make_unique<CFG_Activitylog_ST>();
  if (!TakePending(static_cast<uint32_t>(type), 0, *entry)) return;
  if (std::memcmp(entry->oldValue, entry->newValue, kValue) == 0) return;
  // Of this item only byte 13 matters; a change elsewhere in it is dropped without a record.
  if (id == 60027) {
    const bool wasOn = entry->oldValue[13] != 0;
    const bool isOn = entry->newValue[13] != 0;
    if (wasOn == isOn) return;
    entry->action = isOn ? 0u : 1u;
    (void)StoreActivityLog(*entry);
    // The name is switched after the record is stored, so the record carries the user who was
    // current before the change.
    if (isOn) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                        "file: %s, function: %s, line: %d, userName: Administrator", kSrc, __func__, __LINE__);
      SYS_CurrentUser_C::SetCurrentUserName("Administrator");
    } else {
      SYS_CurrentUser_C::SetCurrentUserName("");
    }
    return;
  }
  entry->action = 3;
  if (type == 25) entry->type = 27;  // pending as 25, logged as the date and time format
  (void)StoreActivityLog(*entry);
}

// Turns one changed user record into up to two log records: one of type 13 for the user's data and
// one of type 9 for the password.
void UTL_HistoryMngr_C::HandleUsers(const CFG_Activitylog_ST& pending) {
  if (std::memcmp(pending.oldValue, pending.newValue, kUserSize) == 0) return;
  auto entry = std::make_unique<CFG_Activitylog_ST>(pending);
  const uint8_t* oldUser = pending.oldValue;
  const uint8_t* newUser = pending.newValue;
  const bool oldU = oldUser[0] != 0;
  const bool newU = newUser[0] != 0;
  const bool oldN = HasName(oldUser);
  const bool newN = HasName(newUser);
  uint32_t action = 0;  // 0: nothing decided yet
  // Byte 0 and the name decide together. A name that appears gives 2 and one that disappears gives
  // 4, unless byte 0 moves the opposite way. Any other flip of byte 0 gives 3, for example 0 to 1
  // with the name unchanged. With byte 0 set on both sides it stays undecided here.
  if (oldU && !newU)
    action = oldN && !newN ? 4u : 3u;
  else if (!oldU && newU)
    action = !oldN && newN ? 2u : 3u;
  else if (!oldU && !newU)
    action = oldN && !newN ? 4u : (!oldN && newN ? 2u : 0u);
  // Byte 1 counts as part of the password: a change there alone also leads to a type 9 record.
  const bool passwordChanged =
      oldUser[1] != newUser[1] || std::memcmp(oldUser + kPasswordAt, newUser + kPasswordAt, kPasswordLength) != 0;
  // The password data never goes into the log, which is printed, exported and sent.
  std::memset(entry->oldValue + kPasswordAt, 0, kPasswordLength);
  std::memset(entry->newValue + kPasswordAt, 0, kPasswordLength);
  // Adding or removing a user is complete with this one record; no separate password record
  // follows.
  if (action == 2 || action == 4) {
    entry->action = action;
    (void)StoreActivityLog(*entry);
    return;
  }
  // Three neighbouring text fields of 89 bytes each, covering bytes 2 to 268.
  const bool textsDiffer = std::memcmp(oldUser + 2, newUser + 2, 89) != 0 ||
                           std::memcmp(oldUser + 91, newUser + 91, 89) != 0 ||
                           std::memcmp(oldUser + 180, newUser + 180, 89) != 0;
  const bool groupDiffers = U32(oldUser, kGroupAt) != U32(newUser, kGroupAt);
  if (textsDiffer || groupDiffers || U32(oldUser, kLanguageAt) != U32(newUser, kLanguageAt)) action = 3;
  if (action == 3) {
    // A user record refers to its group by number. The names are copied in from the group list as
    // it is now, so the log entry can be read without that list; a number of 4 or more leaves the
    // name field as it was.
    if (groupDiffers) {
      CFG_UserGroupList_ST groups{};
      (void)UTL_DataOwner_C::Instance()->GetUserDataAs(60221, groups);
      const uint32_t oldGroup = U32(oldUser, kGroupAt);
      const uint32_t newGroup = U32(newUser, kGroupAt);
      constexpr size_t kName = sizeof(UserBlock::groupName);
      if (oldGroup < 4) std::memcpy(entry->oldValue + kGroupNameAt, groups.groups[oldGroup].name, kName);
      if (newGroup < 4) std::memcpy(entry->newValue + kGroupNameAt, groups.groups[newGroup].name, kName);
    }
    entry->type = 13;
    entry->action = 3;
    (void)StoreActivityLog(*entry);
  }
  // A password change is logged on its own when byte 0 did not change. Changing language and
  // password together therefore gives two records, type 13 and type 9.
  if (oldU == newU && passwordChanged) {
    auto password = std::make_unique<CFG_Activitylog_ST>(pending);
    // This copy starts again from the pending entry, which still holds the password bytes, so they
    // must be blanked here as well.
    std::memset(password->oldValue + kPasswordAt, 0, kPasswordLength);
    std::memset(password->newValue + kPasswordAt, 0, kPasswordLength);
    password->type = 9;
    password->action = 3;
    (void)StoreActivityLog(*password);
  }
}

}  // namespace BalanceBusiness
