/*
 * Keeps the balance's stored settings in memory and writes changes to the store later. Reads are
 * served from the item nodes or the two slot arrays, and an item not yet cached is fetched from
 * the store. A change updates the cache, is noted for the activity log and posts a message; the
 * write-behind calls then copy the current value out and store it. Failed writes wait in the
 * unwritten map for a retry. The cache mutex guards all this and must be held for methods ending
 * in Locked; a second mutex guards the print, filter, recall and error values.
 */
#include "balance/utils/UTL_DataOwner.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_UserDataDefaults.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/utils/UTL_DataOwner";
constexpr size_t kKeyLength = 89;
constexpr unsigned kWriteBehindException = 129;
constexpr unsigned kWriteBehindExceptionSub = 1;

// Changed settings go to the activity log's pending list (under the cache mutex: the
// list's mutex comes after it).
void CacheActivityLog(uint16_t id, const uint8_t* old, const uint8_t* value, uint32_t len) {
  UTL_HistoryMngr_C::Instance()->CacheActivityLog(id, old, value, len);
}
void CacheActivityLogArray(uint16_t id, uint16_t index, const uint8_t* old, const uint8_t* value, uint32_t len) {
  UTL_HistoryMngr_C::Instance()->CacheActivityLogArray(id, index, old, value, len);
}

// Identifies one posted write in the pending and unwritten collections. The message type sits in
// the upper 32 bits, so an item and a list entry with equal parameters stay apart.
uint64_t KeyOf(uint32_t type, uint32_t param) { return (static_cast<uint64_t>(type) << 32) | param; }
// List id above, slot below: id 60032 with slot 3 gives 60032 * 65536 + 3, which RetryUnwritten
// splits again with a shift by 16 and a 16-bit mask.
uint32_t EntryParam(uint16_t id, uint16_t index) { return (static_cast<uint32_t>(id) << 16) | index; }

// Compares as text, so bytes behind the terminator do not matter, and stops after 89 bytes if a
// name field has no terminator.
bool SameKey(const uint8_t* a, const uint8_t* b) {
  return std::strncmp(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b), kKeyLength) == 0;
}

using TestWeight = CFG_Test_Weight_ST;
static_assert(sizeof(TestWeight) == UTL_DataOwner_C::kTestWeightSize);
constexpr size_t kTestWeightIndex = offsetof(TestWeight, index);
constexpr size_t kTestWeightInUse = offsetof(TestWeight, isUsed);

// The unique key of a test weight: its name for a single weight, else the combined name.
const uint8_t* TestWeightKey(const uint8_t* entry) {
  return entry + (entry[offsetof(TestWeight, isSingle)] != 0 ? offsetof(TestWeight, weightName)
                                                             : offsetof(TestWeight, combinedName));
}

// The fields of a test weight the store copies: the index is the slot's own, and the
// gaps and everything after the member mask stay as the slot has them.
constexpr struct {
  size_t from;
  size_t to;
} kTestWeightFields[] = {{kTestWeightInUse, offsetof(TestWeight, reserved3)},
                         {offsetof(TestWeight, weightName), offsetof(TestWeight, reserved321)},
                         {offsetof(TestWeight, combinedName), offsetof(TestWeight, memberNames)}};

uint32_t U32(const uint8_t* b, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, b + at, 4);
  return v;
}

void Warn(int line, const char* format, uint16_t id) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, format, static_cast<int>(id));
}
}  // namespace

UTL_DataOwner_C* UTL_DataOwner_C::Instance() {
  // Lives to the end of the program: every thread may still call it at exit.
  static UTL_DataOwner_C* const instance = new UTL_DataOwner_C();
  return instance;
}

int UTL_DataOwner_C::Init() {
  SYS_MemStorageMngr_C* storage = SYS_MemStorageMngr_C::Instance();
  {
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    // With the nodes gone first, the item loaded below is a first fill and not a change for the
    // activity log.
    m_nodes.clear();
    m_pending.clear();
    m_unwritten.clear();
    m_derivedDefaults.clear();
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    if (storage->ReadItem(60023, value.get()) != SYS_MemStorageMngr_C::Result::kRefused)
      CacheLocked(60023, value->bytes, SYS_MemStorageMngr_C::GetNVUserDataSize(60023));
    for (uint16_t i = 0; i < kTestWeightSlots; ++i) {
      m_testWeights[i].fill(0);
      (void)storage->ReadEntries(kTestWeights, m_testWeights[i].data(), i, 1);
      // The slot number is put in after the read, so an empty slot and a stored record both carry
      // their own position.
      m_testWeights[i][kTestWeightIndex] = static_cast<uint8_t>(i);
    }
    for (uint16_t i = 0; i < kProfileSlots; ++i) {
      m_profiles[i].fill(0);
      (void)storage->ReadEntries(kProfiles, m_profiles[i].data(), i, 1);
      m_profiles[i][0] = static_cast<uint8_t>(i);
    }
  }
  m_levelCentre.store(false);
  m_recallFor2nd.store(false);
  uint8_t xa1009 = 0;
  const uint16_t status = storage->ReadNVSystemData(21009, &xa1009, 0, "k1");
  m_xa1009.store(status == 0 ? xa1009 : 0);
  return status;
}

// Puts a value into the cache. An existing node keeps its length, so value must have at least that
// many bytes and len is not looked at; a new node takes the smaller of len and the item's size.
// Caching also ends the item's standing as a derived default.
void UTL_DataOwner_C::CacheLocked(uint16_t id, const uint8_t* value, uint32_t len) {
  m_derivedDefaults.erase(id);
  auto node = m_nodes.find(id);
  if (node != m_nodes.end()) {
    std::vector<uint8_t>& bytes = node->second;
    // The log needs the old bytes, so it is called before the copy; an equal value leaves no log
    // entry.
    if (std::memcmp(bytes.data(), value, bytes.size()) != 0)
      CacheActivityLog(id, bytes.data(), value, static_cast<uint32_t>(bytes.size()));
    std::memcpy(bytes.data(), value, bytes.size());
    return;
  }
  // Only the sized items get a node, so ids from outside cannot grow the cache.
  const uint32_t size = SYS_MemStorageMngr_C::GetNVUserDataSize(id);
  if (size == 0 || len == 0 || size > BALTypes::kSize) return;
  m_nodes.emplace(id, std::vector<uint8_t>(value, value + std::min(len, size)));
}

// Serves the item from its node, or reads it from the store and caches it. The result is 1 for a
// cached or stored value, and also for an item without a size, then with len 0. A value taken from
// the defaults gives 0 on that first read, but with value and len filled; a refused or failed read
// gives 0 with len 0.
int UTL_DataOwner_C::GetUserData(uint16_t id, BALTypes& value, uint32_t& len) {
  len = 0;
  if (id > kMaxId) {
    Warn(__LINE__, "GetUserData fail,because id is error %d", id);
    return 0;
  }
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  std::memset(value.bytes, 0, sizeof value.bytes);
  len = 0;
  auto node = m_nodes.find(id);
  if (node != m_nodes.end()) {
    // Not the activity log's business: no one changed the setting, the module did.
    if (m_derivedDefaults.count(id) != 0 && SYS_MemStorageMngr_C::GetDefaultNVUserData(id, &value) != 0)
      std::memcpy(node->second.data(), value.bytes, node->second.size());
    // The default lookup may have written into value, so it is cleared again before the node's
    // bytes go in.
    std::memset(value.bytes, 0, sizeof value.bytes);
    std::memcpy(value.bytes, node->second.data(), node->second.size());
    len = static_cast<uint32_t>(node->second.size());
    return 1;
  }
  const uint32_t size = SYS_MemStorageMngr_C::GetNVUserDataSize(id);
  if (size == 0) return 1;
  // The store is read with the cache mutex held, so no other thread can cache a newer value that
  // this older one would then overwrite.
  const SYS_MemStorageMngr_C::Result result = SYS_MemStorageMngr_C::Instance()->ReadItem(id, &value);
  if (result == SYS_MemStorageMngr_C::Result::kRefused || result == SYS_MemStorageMngr_C::Result::kFailed) {
    std::memset(value.bytes, 0, sizeof value.bytes);
    return 0;
  }
  CacheLocked(id, value.bytes, size);
  // The mark is set after CacheLocked, which erases it. While it stands, a cached read asks for
  // the default again; the first value cached over it removes it.
  if (result == SYS_MemStorageMngr_C::Result::kDefault && SYS_UserDataDefaults::HasSettingsDefault(id))
    m_derivedDefaults.insert(id);
  len = size;
  return result == SYS_MemStorageMngr_C::Result::kDone ? 1 : 0;
}

bool UTL_DataOwner_C::GetUserDataOrDefault(uint16_t id, BALTypes& value, uint32_t& len) {
  // A default read fills in the item's length; a refused or failed one leaves it 0.
  return GetUserData(id, value, len) == 1 || len > 0;
}

// Changes the cache and posts the write, so 1 says that the value is cached, not that it is
// stored. An unchanged value is posted too.
int UTL_DataOwner_C::SetUserData(uint16_t id, const BALTypes* value) {
  if (id > kMaxId) {
    Warn(__LINE__, "SetUserData fail,because id is error %d", id);
    return 0;
  }
  const uint32_t size = SYS_MemStorageMngr_C::GetNVUserDataSize(id);
  if (value == nullptr || size == 0) {
    Warn(__LINE__, "SetUserData fail, item %d has no size", id);
    return 0;
  }
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  CacheLocked(id, value->bytes, size);
  PostLocked(SYS_BalanceExecute_C::kSetParam, id);
  return 1;
}

// Asks the execute queue for one write per key. The message carries no value, only type and
// parameter, which is why one waiting message covers any number of changes.
void UTL_DataOwner_C::PostLocked(uint32_t type, uint32_t param) {
  const uint64_t key = KeyOf(type, param);
  if (m_pending.count(key) != 0) return;  // the waiting message writes the newest value
  if (SYS_BalanceExecute_C::Instance()->PushMessgeQueue(type, param)) {
    m_pending.insert(key);
  } else {
    // Not lost: the next flush writes it.
    m_unwritten.try_emplace(key);
  }
}

// Keeps the unwritten map in step with the outcome of a write. Success removes the entry with its
// count, so a later failure starts again at try 1. A refusal keeps the key for a retry without
// counting, and any other result adds one try.
void UTL_DataOwner_C::NoteWriteLocked(uint64_t key, SYS_MemStorageMngr_C::Result result) {
  switch (result) {
    case SYS_MemStorageMngr_C::Result::kDone:
      m_unwritten.erase(key);
      return;
    case SYS_MemStorageMngr_C::Result::kRefused:
      m_unwritten.try_emplace(key);
      return;
    default:
      break;
  }
  Unwritten& entry = m_unwritten[key];
  ++entry.tries;
  Utilities::SYS_DEBUG_Message(
      kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "write-behind of user data %u (entry %u) failed, try %u",
      static_cast<unsigned>((key >> 32) == SYS_BalanceExecute_C::kSetArrayParam ? (key >> 16) & 0xFFFFu
                                                                                : key & 0xFFFFu),
      static_cast<unsigned>((key >> 32) == SYS_BalanceExecute_C::kSetArrayParam ? key & 0xFFFFu : 0u), entry.tries);
  // The reported mark limits the exception to one per run of failures; it goes away with the entry
  // once a write succeeds.
  if (entry.tries >= kTriesBeforeException && !entry.reported) {
    entry.reported = true;
    (void)PlatformCore::SYS_Exception_C::Instance()->PostException(kWriteBehindException, kWriteBehindExceptionSub);
  }
}

// Writes the item's value as it is now, not as it was when the message was posted. The mutex is
// taken in separate stretches because GetUserData locks it too, and the store is written without
// it, so readers need not wait for that.
bool UTL_DataOwner_C::WriteBehindItem(uint16_t id) {
  const uint64_t key = KeyOf(SYS_BalanceExecute_C::kSetParam, id);
  {
    // Cleared before the read, so a change made from now on posts anew.
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_pending.erase(key);
  }
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  // An item without a size reads as 1 with len 0, so both are checked.
  if (GetUserData(id, *value, len) == 0 || len == 0) return false;
  const SYS_MemStorageMngr_C::Result result = SYS_MemStorageMngr_C::Instance()->WriteItem(id, value.get(), true);
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  NoteWriteLocked(key, result);
  return result == SYS_MemStorageMngr_C::Result::kDone;
}

// The list counterpart of WriteBehindItem, in the same order: drop the pending mark, copy the
// slot, write without the mutex, note the result. kNotFound means that id and index name no slot,
// and nothing is noted then.
UTL_DataOwner_C::WriteBehind UTL_DataOwner_C::WriteBehindEntry(uint16_t id, uint16_t index) {
  const uint64_t key = KeyOf(SYS_BalanceExecute_C::kSetArrayParam, EntryParam(id, index));
  {
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_pending.erase(key);
  }
  auto entry = std::make_unique<BALArrayTypes>();
  uint32_t len = 0;
  if (GetUserDataByOffset(id, entry.get(), len, index, 1) == 0) return WriteBehind::kNotFound;
  const SYS_MemStorageMngr_C::Result result =
      SYS_MemStorageMngr_C::Instance()->WriteEntries(id, entry->bytes, index, 1, true);
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  NoteWriteLocked(key, result);
  return result == SYS_MemStorageMngr_C::Result::kDone ? WriteBehind::kWritten : WriteBehind::kFailed;
}

void UTL_DataOwner_C::RetryUnwritten() {
  std::vector<uint64_t> keys;
  {
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    // The keys are copied first because the write-behind calls lock the same mutex and may erase
    // from the map being walked.
    for (const auto& [key, state] : m_unwritten) keys.push_back(key);
  }
  for (uint64_t key : keys) {
    const auto param = static_cast<uint32_t>(key & 0xFFFFFFFFu);
    if ((key >> 32) == SYS_BalanceExecute_C::kSetArrayParam) {
      (void)WriteBehindEntry(static_cast<uint16_t>(param >> 16), static_cast<uint16_t>(param & 0xFFFFu));
    } else {
      (void)WriteBehindItem(static_cast<uint16_t>(param));
    }
  }
}

size_t UTL_DataOwner_C::GetUnwrittenCount() {
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  return m_unwritten.size();
}

size_t UTL_DataOwner_C::GetCachedItemCount() {
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  return m_nodes.size();
}

void UTL_DataOwner_C::CacheUserData(uint16_t id, const BALTypes* value, uint32_t len) {
  if (value == nullptr) return;
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  CacheLocked(id, value->bytes, len);
}

// Unlike CacheUserData, this leaves an item that is already cached alone, so a late push cannot
// replace a newer setting.
void UTL_DataOwner_C::PushUserDataInList(uint16_t id, const BALTypes* value, uint32_t len) {
  if (value == nullptr) return;
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  if (m_nodes.count(id) != 0) return;
  CacheLocked(id, value->bytes, len);
}

// Copies count neighbouring slots into entries, which must have room for them all. One slot past
// the end refuses the whole request, and len is not filled in.
int UTL_DataOwner_C::GetUserDataByOffset(uint16_t id, BALArrayTypes* entries, uint32_t& /*len*/, uint16_t index,
                                         uint16_t count) {
  if (entries == nullptr || count == 0) return 0;
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  if (id == kTestWeights) {
    // Added up in 32 bits: index 65535 with count 2 gives 65537 and is refused, where a 16-bit sum
    // would wrap to 1.
    if (uint32_t{index} + count > kTestWeightSlots) return 0;
    for (uint16_t k = 0; k < count; ++k)
      std::memcpy(entries[k].bytes, m_testWeights[index + k].data(), kTestWeightSize);
    return 1;
  }
  if (id == kProfiles) {
    if (uint32_t{index} + count > kProfileSlots) return 0;
    for (uint16_t k = 0; k < count; ++k) {
      std::memset(entries[k].bytes, 0, sizeof entries[k].bytes);
      std::memcpy(entries[k].bytes, m_profiles[index + k].data(), kProfileSize);
    }
    return 1;
  }
  return 0;
}

int UTL_DataOwner_C::AddArrayUserData(uint16_t id, const BALArrayTypes* entry) {
  if (id > kMaxId) {
    Warn(__LINE__, "AddArrayUserData fail,because id is error %d", id);
    return 0;
  }
  if (id == kTestWeights) return AddUpdateTestWeights(kAddIndex, entry);
  if (id == kProfiles) return AddUpdateTolProfile(kAddIndex, entry);
  return 0;
}

int UTL_DataOwner_C::UpdateArrayUserData(uint16_t id, uint16_t index, const BALArrayTypes* entry) {
  if (id > kMaxId) {
    Warn(__LINE__, "UpdateArrayUserData fail,because id is error %d", id);
    return 0;
  }
  // 255 means "add" to the slot operations; an update names its slot.
  if (index == kAddIndex) return 0;
  if (id == kTestWeights) return AddUpdateTestWeights(index, entry);
  if (id == kProfiles) return AddUpdateTolProfile(index, entry);
  return 0;
}

// Frees the slot without moving the others, so the indexes of the remaining entries stay valid.
// Zeroing clears the in-use flag, which is what the search for a free slot looks at.
int UTL_DataOwner_C::DelArrayUserData(uint16_t id, uint16_t index) {
  if (id > kMaxId) {
    Warn(__LINE__, "DelArrayUserData fail,because id is error %d", id);
    return 0;
  }
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  uint8_t* slot = nullptr;
  size_t size = 0;
  if (id == kTestWeights && index < kTestWeightSlots) {
    slot = m_testWeights[index].data();
    size = kTestWeightSize;
  } else if (id == kProfiles && index < kProfileSlots) {
    slot = m_profiles[index].data();
    size = kProfileSize;
  } else {
    return 0;
  }
  std::vector<uint8_t> old(slot, slot + size);
  std::memset(slot, 0, size);
  slot[0] = static_cast<uint8_t>(index);
  CacheActivityLogArray(id, index, old.data(), slot, static_cast<uint32_t>(size));
  PostLocked(SYS_BalanceExecute_C::kSetArrayParam, EntryParam(id, index));
  return 1;
}

// Returns the first used slot with this key, or kTestWeightSlots when there is none. Each slot is
// compared by its own kind of name, so a single weight and a combined one cannot share a name.
uint16_t UTL_DataOwner_C::FindKeyLocked(const char* key) const {
  for (uint16_t i = 0; i < kTestWeightSlots; ++i) {
    const uint8_t* slot = m_testWeights[i].data();
    if (slot[kTestWeightInUse] != 0 && SameKey(TestWeightKey(slot), reinterpret_cast<const uint8_t*>(key))) return i;
  }
  return kTestWeightSlots;
}

// Byte 1 is the profile's in-use mark and byte 117 the flag that at most one used profile may
// carry. The slot given as except is left out of the search; -1 leaves out none.
uint16_t UTL_DataOwner_C::FindDefaultLocked(int except) const {
  for (uint16_t i = 0; i < kProfileSlots; ++i)
    if (static_cast<int>(i) != except && m_profiles[i][1] != 0 && m_profiles[i][117] != 0) return i;
  return kProfileSlots;
}

// Adds an entry for kAddIndex and otherwise updates the named slot; 0 means nothing was changed.
// The name check, the slot search and the change share one lock, so two threads cannot take the
// same free slot or name.
int UTL_DataOwner_C::AddUpdateTestWeights(uint16_t index, const BALArrayTypes* entry) {
  if (entry == nullptr || (index >= kTestWeightSlots && index != kAddIndex)) return 0;
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  const uint8_t* in = entry->bytes;
  const uint16_t found = FindKeyLocked(reinterpret_cast<const char*>(TestWeightKey(in)));
  uint16_t slot = index;
  // An add needs a name no used slot has. An update may find its own: slot 4 keeping its name
  // finds 4 and goes on, while finding 2 is refused.
  if (index == kAddIndex) {
    if (found != kTestWeightSlots) return 0;
    slot = kTestWeightSlots;
    for (uint16_t i = 0; i < kTestWeightSlots && slot == kTestWeightSlots; ++i)
      if (m_testWeights[i][kTestWeightInUse] == 0) slot = i;
    if (slot == kTestWeightSlots) return 0;
  } else if (found != kTestWeightSlots && found != index) {
    return 0;
  }
  Slot updated = m_testWeights[slot];
  for (const auto& field : kTestWeightFields)
    std::memcpy(updated.data() + field.from, in + field.from, field.to - field.from);
  updated[kTestWeightIndex] = static_cast<uint8_t>(slot);
  // Saving equal bytes is not logged, but it is still posted below.
  if (updated != m_testWeights[slot])
    CacheActivityLogArray(kTestWeights, slot, m_testWeights[slot].data(), updated.data(), kTestWeightSize);
  m_testWeights[slot] = updated;
  PostLocked(SYS_BalanceExecute_C::kSetArrayParam, EntryParam(kTestWeights, slot));
  return 1;
}

// A profile is copied whole, apart from the index byte, which becomes the slot's own number. Names
// are not compared here; a caller can ask CheckNameIsUnique first.
int UTL_DataOwner_C::AddUpdateTolProfile(uint16_t index, const BALArrayTypes* entry) {
  if (entry == nullptr || (index >= kProfileSlots && index != kAddIndex)) return 0;
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  const uint8_t* in = entry->bytes;
  // With slot 2 flagged, an update of slot 2 leaves itself out of the search and passes, while an
  // add searches with -1, finds slot 2 and is refused if its own flag is set.
  const int replaced = index == kAddIndex ? -1 : index;
  if (in[117] != 0 && FindDefaultLocked(replaced) != kProfileSlots) return 0;
  uint16_t slot = index;
  if (index == kAddIndex) {
    slot = kProfileSlots;
    for (uint16_t i = 0; i < kProfileSlots && slot == kProfileSlots; ++i)
      if (m_profiles[i][1] == 0) slot = i;
    if (slot == kProfileSlots) return 0;
  }
  ProfileSlot updated{};
  std::memcpy(updated.data(), in, kProfileSize);
  updated[0] = static_cast<uint8_t>(slot);
  if (updated != m_profiles[slot])
    CacheActivityLogArray(kProfiles, slot, m_profiles[slot].data(), updated.data(), kProfileSize);
  m_profiles[slot] = updated;
  PostLocked(SYS_BalanceExecute_C::kSetArrayParam, EntryParam(kProfiles, slot));
  return 1;
}

// For the two lists the result is the slot that already has the name, or the list's slot count
// when the name is free, so compare it with the count and not with 0.
uint16_t UTL_DataOwner_C::CheckNameIsUnique(const char* key, uint16_t id) {
  if (key == nullptr) return 0;
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  if (id == kTestWeights) return FindKeyLocked(key);
  if (id == kProfiles) {
    // The name starts at byte 28 and at most 89 bytes are compared, which ends just before the
    // flag at 117.
    for (uint16_t i = 0; i < kProfileSlots; ++i)
      if (m_profiles[i][1] != 0 && SameKey(m_profiles[i].data() + 28, reinterpret_cast<const uint8_t*>(key))) return i;
    return kProfileSlots;
  }
  return 0;
}

uint16_t UTL_DataOwner_C::CheckDefaultIsUnique(uint16_t id) {
  if (id != kProfiles) return 0;
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  return FindDefaultLocked(-1);
}

// Fills slots without posting a write, unlike the add and update calls. The source holds count
// entries of len bytes each; a longer entry is cut to the slot size, and a shorter one leaves the
// rest of its slot as it was.
void UTL_DataOwner_C::CacheUserArrayData(uint16_t id, const void* src, uint32_t len, uint16_t index, uint16_t count) {
  if (src == nullptr || len == 0) return;
  const auto* in = static_cast<const uint8_t*>(src);
  std::lock_guard<std::mutex> lock(m_cacheMutex);
  uint8_t* first = nullptr;
  size_t size = 0;
  if (id == kTestWeights && uint32_t{index} + count <= kTestWeightSlots) {
    first = m_testWeights[index].data();
    size = kTestWeightSize;
  } else if (id == kProfiles && uint32_t{index} + count <= kProfileSlots) {
    first = m_profiles[index].data();
    size = kProfileSize;
  } else {
    return;
  }
  const size_t copy = std::min<size_t>(len, size);
  for (uint16_t k = 0; k < count; ++k) {
    uint8_t* slot = first + k * size;
    if (k == 0 && std::memcmp(slot, in, copy) != 0) {
      std::vector<uint8_t> old(slot, slot + size);
      std::memcpy(slot, in, copy);
      CacheActivityLogArray(id, index, old.data(), slot, static_cast<uint32_t>(size));
    } else {
      std::memcpy(slot, in + k * len, copy);
    }
  }
}

// The result of GetUserData is not used, because the first read of a default gives 0 with good
// bytes. The length decides instead and must match exactly; size must not exceed the bytes of
// BALTypes.
bool UTL_DataOwner_C::ReadPublishItem(uint16_t id, uint8_t* bytes, size_t size) {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  (void)GetUserData(id, *value, len);
  std::memcpy(bytes, value->bytes, size);
  return len == size;
}

bool UTL_DataOwner_C::isPublishPrinterEnable() {
  uint8_t item[24];
  if (!ReadPublishItem(60240, item, sizeof item) || item[0] == 0) return false;
  SYS_DevicePort_I* devices = SYS_BusinessPorts::Device();
  return devices != nullptr && devices->HasDeviceOfKind(1);
}

// Item 60240 has the file switch in byte 1, the target in the word at 8 and the format in the word
// at 12. It names one format, so for the same stored item at most one of the four file queries
// below is true.
bool UTL_DataOwner_C::IsFileFormatEnabled(uint32_t format) {
  uint8_t item[24];
  if (!ReadPublishItem(60240, item, sizeof item) || item[1] == 0 || U32(item, 12) != format) return false;
  // The chosen target must also be available: 0 asks the publish port, 1 the device port, and
  // other numbers count as off.
  switch (U32(item, 8)) {
    case 0: {
      SYS_PublishPort_I* publish = SYS_BusinessPorts::Publish();
      return publish != nullptr && publish->isAvailable(2);
    }
    case 1: {
      SYS_DevicePort_I* devices = SYS_BusinessPorts::Device();
      return devices != nullptr && devices->findServiceSetting(3);
    }
    default:
      return false;
  }
}

bool UTL_DataOwner_C::isPublishTxtFileEnable() { return IsFileFormatEnabled(3); }
bool UTL_DataOwner_C::isPublishCsvFileEnable() { return IsFileFormatEnabled(2); }
bool UTL_DataOwner_C::isPublishXmlFileEnable() { return IsFileFormatEnabled(1); }
bool UTL_DataOwner_C::isPublishPdfFileEnable() { return IsFileFormatEnabled(0); }

// Item 60241 has its switch in byte 0 and one target in the word at 8. Target and service are
// numbered differently: the command host is target 1 with service 2, drop to cursor target 0 with
// service 1.
bool UTL_DataOwner_C::IsTransferEnabled(uint32_t target, uint32_t service) {
  uint8_t item[40];
  if (!ReadPublishItem(60241, item, sizeof item) || item[0] == 0 || U32(item, 8) != target) return false;
  SYS_DevicePort_I* devices = SYS_BusinessPorts::Device();
  return devices != nullptr && devices->findServiceSetting(service);
}

bool UTL_DataOwner_C::isPublishCmdHostEnable() { return IsTransferEnabled(1, 2); }
bool UTL_DataOwner_C::isPublishDropToCursorEnable() { return IsTransferEnabled(0, 1); }
bool UTL_DataOwner_C::isPublishQtvEnable() { return IsTransferEnabled(2, 4); }

void UTL_DataOwner_C::UpdatePrintParam(const uint16_t& id, const APP_ReportsContextualData_ST& params) {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  m_printParamId = id;
  m_printParams = params;
}

APP_ReportsContextualData_ST UTL_DataOwner_C::GetCurrentPrintParam() {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  return m_printParams;
}

uint16_t UTL_DataOwner_C::GetCurrentPrintParamId() {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  return m_printParamId;
}

void UTL_DataOwner_C::UpdateHistoryFilterInfo(const CFG_HistoryFilter_ST& filter) {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  m_historyFilter = filter;
}

CFG_HistoryFilter_ST UTL_DataOwner_C::GetHistoryFilterInfo() {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  return m_historyFilter;
}

void UTL_DataOwner_C::SetRecallDataFor2ndDisplay(const APP_RecallWeight_ST& data) {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  m_recallData = data;
}

APP_RecallWeight_ST UTL_DataOwner_C::GetRecallDataFor2ndDisplay() {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  return m_recallData;
}

// Sets the recall value to a zero weight in the active unit, as text. It is built before the lock
// is taken, so the platform calls do not run with m_valuesMutex held.
void UTL_DataOwner_C::ResetRecallValue() {
  const auto unit = PlatformCore::WP_WeighingUnit_I::GetActiveUnit(0);
  APP_RecallValue_ST value{};
  PlatformCore::WP_WeightMngr_C::ConvertWeightToString(0.0, value.weight, unit, sizeof value.weight, false);
  value.weight[sizeof value.weight - 1] = '\0';
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(unit);
  std::snprintf(value.unit, sizeof value.unit, "%s", text != nullptr ? text : "");
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  m_recallValue = value;
}

void UTL_DataOwner_C::SetRecallValue(const APP_RecallValue_ST& value) {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  m_recallValue = value;
}

APP_RecallValue_ST UTL_DataOwner_C::GetRecallValue() {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  return m_recallValue;
}

SYS_GeneralErrorCode_E UTL_DataOwner_C::GetLastErrorCode() {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  return m_lastError;
}

// Reads the code and both details under one lock, so they come from the same SetLastErrorCode
// call.
SYS_GeneralErrorCode_E UTL_DataOwner_C::GetLastErrorCode(uint32_t& detail1, uint32_t& detail2) {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  detail1 = m_lastErrorDetail1;
  detail2 = m_lastErrorDetail2;
  return m_lastError;
}

void UTL_DataOwner_C::SetLastErrorCode(SYS_GeneralErrorCode_E code, uint32_t detail1, uint32_t detail2) {
  std::lock_guard<std::mutex> lock(m_valuesMutex);
  m_lastError = code;
  m_lastErrorDetail1 = detail1;
  m_lastErrorDetail2 = detail2;
}

bool UTL_DataOwner_C::IsInterruptiveErrorOccured() { return SYS_ErrorHandler_C::Instance()->IsCriticalErrorOccured(); }

uint32_t UTL_DataOwner_C::GetErrorCurrentEvent(SYS_GeneralErrorCode_E code) {
  return SYS_ErrorHandler_C::Instance()->GetCurrentEventOfGeneralError(code);
}

int UTL_DataOwner_C::GetRS232DefaultValues(CFG_DeviceType_E, CFG_ServiceType_E, CFG_RS232DefaultValue_ST&) { return 0; }

}  // namespace BalanceBusiness
