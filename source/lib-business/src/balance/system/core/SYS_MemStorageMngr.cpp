/*
 * Puts power-save refusal, default values and change notification around the device storage. Item
 * and array calls take the record size from the identifier, never from the caller. ReadItem and
 * ReadEntries fill in defaults when the storage read fails; WriteItem and WriteEntries store
 * first, then hand the value to the data owner, then call Notify. Changes made while a thread is
 * already delivering are queued instead of delivered recursively, and DeferredChanges uses the
 * same thread-local queue to hold changes back until Deliver. The system-data calls only add the
 * refusal and pass on the storage status.
 */
#include "balance/system/core/SYS_MemStorageMngr.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/core/SYS_MemStorageMngr";
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

// The status of a system-data access refused in power save: a failure, never 0.
constexpr uint16_t kRefusedStatus = PlatformCore::NVMEM_ERR_WRITE_BUFFER;
// Changes written from inside an observer wait here for the outer delivery to end.
// An observer that writes on every change would otherwise never let it end.
constexpr size_t kMaxNestedChanges = 4096;

// The queue collecting this thread's changes, or null when Notify may deliver at once. It points
// to an object owned by Notify or by a DeferredChanges, which must reset it before that object
// goes away.
thread_local std::deque<SYS_NVDataChange_ST>* t_nested = nullptr;

// An array whose entries do not fit a value buffer cannot be read or written whole.
SYS_MemStorageMngr_C::Result TooLarge(uint16_t id) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "user data %u is larger than a value buffer",
                               static_cast<unsigned>(id));
  return SYS_MemStorageMngr_C::Result::kFailed;
}

// Only kDone becomes 1. kDefault becomes 0 although the buffer was filled with the default, so
// callers that need to tell it from a refusal must use the Result methods.
int ToInt(SYS_MemStorageMngr_C::Result result) { return result == SYS_MemStorageMngr_C::Result::kDone ? 1 : 0; }

std::mutex g_faultMutex;
std::function<bool(uint16_t)> g_writeFault;
std::atomic<bool> g_faultArmed{false};

bool WriteFails(uint16_t id) {
  // Tested before locking, so writes take no mutex while no fault function is installed.
  if (!g_faultArmed.load()) return false;
  std::lock_guard<std::mutex> lock(g_faultMutex);
  // Runs with g_faultMutex held: the function must not call SetWriteFaultForTest, which takes the
  // same mutex.
  return g_writeFault && g_writeFault(id);
}
}  // namespace

void SYS_MemStorageMngr_C::SetWriteFaultForTest(std::function<bool(uint16_t id)> fails) {
  std::lock_guard<std::mutex> lock(g_faultMutex);
  g_writeFault = std::move(fails);
  g_faultArmed.store(static_cast<bool>(g_writeFault));
}

SYS_MemStorageMngr_C* SYS_MemStorageMngr_C::Instance() {
  // Lives to the end of the program: observers and other threads may still call it.
  static SYS_MemStorageMngr_C* const instance = new SYS_MemStorageMngr_C();
  return instance;
}

bool SYS_MemStorageMngr_C::CheckRecordSize(uint16_t id, size_t size, const char* function) {
  const uint32_t expected = GetNVUserDataSize(id);
  // An expected size of 0 means there is no usable record size, so even a zero-byte record is
  // turned down.
  if (expected != 0 && size == expected) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                               "%s: a record of %u bytes does not fit item %u of %u bytes", function,
                               static_cast<unsigned>(size), static_cast<unsigned>(id), expected);
  return false;
}

bool SYS_MemStorageMngr_C::Refused(const char* operation, bool write) {
  if (!SYS_BusinessPorts::IsPowerSave()) return false;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                               write ? "current is in power-save mode, prohibit to write dbfunction: %s"
                                     : "current is in power-save mode, prohibit to read dbfunction: %s",
                               operation);
  return true;
}

void SYS_MemStorageMngr_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                                 const Utilities::UTL_ObserverPropsBase_C*, const void* data) {
  auto* nv = dynamic_cast<SYS_NVDataObserver_I*>(observer);
  if (nv == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 __func__);
    return;
  }
  // The data pointer must be a SYS_NVDataChange_ST, as Notify passes it. It refers to a local
  // there, so it is valid only during the call.
  const auto* change = static_cast<const SYS_NVDataChange_ST*>(data);
  if (change->isArray != 0) {
    nv->On_NVArrayDataChange(change->id, change->index);
  } else {
    nv->On_NVDataChange(change->id);
  }
}

void SYS_MemStorageMngr_C::Notify(const SYS_NVDataChange_ST& change) {
  // This thread is already delivering or holding changes: queue this one and return. The limit
  // applies to held changes as well as to those written by observers.
  if (t_nested != nullptr) {
    if (t_nested->size() >= kMaxNestedChanges) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                   "change of item %u dropped: too many changes written by observers",
                                   static_cast<unsigned>(change.id));
      return;
    }
    t_nested->push_back(change);
    return;
  }
  std::deque<SYS_NVDataChange_ST> nested;
  struct Delivery {
    explicit Delivery(std::deque<SYS_NVDataChange_ST>* queue) { t_nested = queue; }
    ~Delivery() { t_nested = nullptr; }  // also when an observer throws
  } delivery(&nested);
  SYS_NVDataChange_ST current = change;
  // Delivers first in, first out. If the observers of A write B and C, and those of B write D, the
  // order is A, B, C, D, without the call stack growing.
  for (;;) {
    Trigger(&current);
    if (nested.empty()) break;
    current = nested.front();
    nested.pop_front();
  }
}

SYS_MemStorageMngr_C::DeferredChanges::DeferredChanges() {
  // Inside a delivery or another hold, this object stays passive: the outer queue takes the
  // changes, and Deliver and the destructor do nothing here.
  if (t_nested != nullptr) return;
  t_nested = &m_changes;
  m_holding = true;
}

SYS_MemStorageMngr_C::DeferredChanges::~DeferredChanges() {
  // Only lets go of the queue. Changes not passed to Deliver by then are dropped together with the
  // object, so observers never hear of them.
  if (m_holding) t_nested = nullptr;
}

void SYS_MemStorageMngr_C::DeferredChanges::Deliver() {
  if (!m_holding) return;
  // Must come before the loop: while t_nested is set, Notify would push each change back into
  // m_changes and the loop would not end.
  t_nested = nullptr;
  m_holding = false;
  // In the order written, each followed by the changes its observers write.
  while (!m_changes.empty()) {
    const SYS_NVDataChange_ST change = m_changes.front();
    m_changes.pop_front();
    Instance()->Notify(change);
  }
}

SYS_MemStorageMngr_C::Result SYS_MemStorageMngr_C::ReadItem(uint16_t id, BALTypes* value) {
  if (value == nullptr) return Result::kFailed;
  if (Refused("ReadNVUserData", false)) return Result::kRefused;
  const uint32_t size = GetNVUserDataSize(id);
  // An item of size 0 counts as done, with the value left untouched; WriteItem treats the same
  // size as a failure.
  if (size == 0) return Result::kDone;
  if (size > BALTypes::kSize) return TooLarge(id);
  if (Storage::ReadNVSystemData(id, value->bytes, size, nullptr) == 0) return Result::kDone;
  (void)GetDefaultNVUserData(id, value);
  // The storage read failed, and the caller is told that the value did not come from storage.
  return Result::kDefault;
}

int SYS_MemStorageMngr_C::ReadNVUserData(uint16_t id, BALTypes* value) { return ToInt(ReadItem(id, value)); }

SYS_MemStorageMngr_C::Result SYS_MemStorageMngr_C::WriteItem(uint16_t id, const BALTypes* value, bool fromStore) {
  if (value == nullptr) return Result::kFailed;
  if (Refused("WriteNVUserData", true)) return Result::kRefused;
  const uint32_t size = GetNVUserDataSize(id);
  if (size > BALTypes::kSize) return TooLarge(id);
  if (size == 0 || WriteFails(id) || Storage::WriteNVSystemData(id, value->bytes, size, nullptr) != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "WriteNVUserData error id=%d",
                                 static_cast<int>(id));
    return Result::kFailed;
  }
  // Handed to the data owner before observers are notified. With fromStore set this step is left
  // out, but the notification is still sent.
  if (!fromStore) UTL_DataOwner_C::Instance()->CacheUserData(id, value, size);
  if (!IsImportRunning()) Notify({id, 0, 0});
  return Result::kDone;
}

int SYS_MemStorageMngr_C::WriteNVUserData(uint16_t id, const BALTypes* value, bool fromStore) {
  return ToInt(WriteItem(id, value, fromStore));
}

SYS_MemStorageMngr_C::Result SYS_MemStorageMngr_C::ReadEntries(uint16_t id, void* buffer, uint16_t index,
                                                               uint16_t count) {
  if (buffer == nullptr) return Result::kFailed;
  if (Refused("ReadNVUserData", false)) return Result::kRefused;
  const uint32_t size = GetNVUserDataSize(id);
  if (size == 0 || count == 0) return Result::kDone;
  if (Storage::ReadNVUserData(id, buffer, index, count, static_cast<uint16_t>(size)) == 0) return Result::kDone;
  (void)GetDefaultNVUserDataArray(id, buffer, index, count);
  return Result::kDefault;
}

int SYS_MemStorageMngr_C::ReadNVUserData(uint16_t id, void* buffer, uint16_t index, uint16_t count) {
  return ToInt(ReadEntries(id, buffer, index, count));
}

// Unlike ReadEntries, this form fills in no defaults: a failed read returns 0. readCount is
// cleared first, so it is 0 on the early exits.
int SYS_MemStorageMngr_C::ReadNVUserData(uint16_t id, void* buffer, uint16_t index, uint16_t count,
                                         uint16_t& readCount) {
  readCount = 0;
  if (buffer == nullptr || Refused("ReadNVUserData", false)) return 0;
  const uint32_t size = GetNVUserDataSize(id);
  if (size == 0) return 0;
  return Storage::ReadNVUserData(id, buffer, index, count, static_cast<uint16_t>(size), readCount) == 0 ? 1 : 0;
}

SYS_MemStorageMngr_C::Result SYS_MemStorageMngr_C::WriteEntries(uint16_t id, const void* buffer, uint16_t index,
                                                                uint16_t count, bool fromStore) {
  if (buffer == nullptr) return Result::kFailed;
  if (Refused("WriteNVUserData", true)) return Result::kRefused;
  const uint32_t size = GetNVUserDataSize(id);
  // The array is declared large enough for the entries written: with a capacity of 3, index 5 and
  // count 2 give 7, while index 0 and count 2 give 3.
  const auto total = static_cast<uint16_t>(std::max<uint32_t>(GetArrayCapacity(id), uint32_t{index} + count));
  if (size == 0 || count == 0 || WriteFails(id) ||
      Storage::WriteNVUserData(id, buffer, index, count, static_cast<uint16_t>(size), total) != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "WriteNVUserData error");
    return Result::kFailed;
  }
  if (!fromStore) UTL_DataOwner_C::Instance()->CacheUserArrayData(id, buffer, size, index, count);
  // One notification for the whole call, carrying only the first index: writing entries 4 to 6
  // reports index 4.
  if (!IsImportRunning()) Notify({id, index, 1});
  return Result::kDone;
}

// The size argument is ignored; the entry size comes from the identifier, so the buffer must hold
// count entries of that size.
int SYS_MemStorageMngr_C::WriteNVUserData(uint16_t id, const void* buffer, uint16_t index, uint16_t count,
                                          uint16_t /*size*/, bool fromStore) {
  return ToInt(WriteEntries(id, buffer, index, count, fromStore));
}

uint16_t SYS_MemStorageMngr_C::ReadNVSystemData(uint16_t id, void* buffer, uint32_t length, const char* name) {
  if (Refused("ReadNVSystemData", false)) return kRefusedStatus;
  return Storage::ReadNVSystemData(id, buffer, length, name);
}

// No data owner update and no notification here, unlike WriteItem: observers do not learn of
// system-data writes.
uint16_t SYS_MemStorageMngr_C::WriteNVSystemData(uint16_t id, const void* buffer, uint32_t length, const char* name) {
  if (Refused("WriteNVSystemData", true)) return kRefusedStatus;
  return Storage::WriteNVSystemData(id, buffer, length, name);
}

uint16_t SYS_MemStorageMngr_C::ReadNVSystemArray(uint16_t id, void* buffer, uint16_t count, const char* name) {
  if (Refused("ReadNVSystemArray", false)) return kRefusedStatus;
  return Storage::ReadNVSystemArray(id, buffer, count, name);
}

uint16_t SYS_MemStorageMngr_C::WriteNVSystemArray(uint16_t id, const void* buffer, uint16_t count, const char* name) {
  if (Refused("WriteNVSystemArray", true)) return kRefusedStatus;
  return Storage::WriteNVSystemArray(id, buffer, count, name);
}

// Tries to read the first entry and returns the raw storage status, with no default filled in. The
// buffer must have room for one whole entry.
uint16_t SYS_MemStorageMngr_C::TestArrayListData(uint16_t id, void* buffer) {
  if (Refused("TestArrayListData", false)) return kRefusedStatus;
  const uint32_t size = GetNVUserDataSize(id);
  if (size == 0) return PlatformCore::NVMEM_ERR_SIZE;
  return Storage::ReadNVUserData(id, buffer, 0, 1, static_cast<uint16_t>(size));
}

// The power-save check is not applied to this query.
uint16_t SYS_MemStorageMngr_C::GetParameterStoredCount(uint16_t id) { return Storage::GetParameterStoredCount(id); }

}  // namespace BalanceBusiness
