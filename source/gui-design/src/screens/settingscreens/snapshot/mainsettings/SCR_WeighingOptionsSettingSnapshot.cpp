/*
 * Holds an editable copy of the test weights, the weighing profiles, three reminder switches and
 * the levelling restrictions in one Data object. A load fills it from the business layer or from
 * another snapshot and notes which parts were really read. Setters check the index where there is
 * one, change the copy and set m_isModified together with a flag for the part they touched.
 * applySnapshot then writes only the flagged parts, and of those only the ones that were read. The
 * test weights are first compared with what the store holds at that moment, because the order of
 * their writes depends on it.
 */
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"

#include <array>
#include <cstring>
#include <type_traits>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/core/SYS_SettingsRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_SnapshotFields.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

using BalanceBusiness::BALArrayTypes;
using BalanceBusiness::BALTypes;
using Snapshot = SCR_WeighingOptionsSettingSnapshot_C;
namespace I = ItemSnapshot;
namespace L = TestWeightList;

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// The log text of the field accessors of a test weight; kInvalidIndex serves the profiles and the
// calls that treat a test weight as a whole.
constexpr const char* kIndexError = "Index error";
constexpr const char* kInvalidIndex = "Invalid snapshot index.";
// Width of the weight id and set number fields with the terminating zero, which leaves 88 bytes
// for the text.
constexpr size_t kIdField = 89;
// Answered for a bad index and also put into an entry by reset, so both give the same class.
constexpr int kDefaultWeightClass = 4;
// The last unit number accepted for the smallest net weight: 31 is stored, 32 is refused.
constexpr Snapshot::Unit kHighestUnit = 31;
using P = BalanceBusiness::CFG_Tolerance_Profile_ST;

// These sizes carry the memcpy calls below. A profile may be shorter than an array entry, since
// its entry is zeroed before it is filled. A test weight must fill its entry exactly, because
// writeTestWeights reuses one buffer without clearing it.
static_assert(sizeof(Snapshot::Profile) <= sizeof(BALArrayTypes) &&
              sizeof(Snapshot::TestWeight) == sizeof(BALArrayTypes));
// The struct is copied bytewise from and to the item, so a new member or padding has to stop the
// build here.
static_assert(sizeof(BalanceBusiness::CFG_LevelingRestrictions_ST) == 2);

std::string Field(const char* field, size_t width) { return L::FieldText(field, width); }

// Clears the field and keeps text, at most keep bytes of it ending on a character.
void PutField(char* field, size_t width, const std::string& text, size_t keep) {
  // The whole field is cleared first, so nothing of a longer old text stays behind the new one and
  // the text always ends with a zero.
  std::memset(field, 0, width);
  // A keep of width or more falls back to width - 1. A character that does not fit completely is
  // dropped: with a limit of 4, three letters followed by a two-byte character keep 3 bytes.
  std::memcpy(field, text.data(), SnapshotFields::FitUtf8(text, keep < width ? keep : width - 1));
}

// An all-zero date stands for "none stored"; the date getters then answer with a date made from
// the system clock.
bool IsZero(const Utilities::SYS_Date_ST& date) { return date.day == 0 && date.month == 0 && date.year == 0; }

}  // namespace

// Everything is held by value, so one assignment copies values, change flags and read marks
// together; loading from a source and overwriting rely on that. A new setting needs a change flag
// and a read mark of its own, or applySnapshot cannot treat it like the rest.
struct SCR_WeighingOptionsSettingSnapshot_C::Data {
  L::List weights{};
  std::array<Profile, kProfiles> profiles{};
  // A property of the balance that is asked at load and not written back; overwriteSnapshot keeps
  // its own value.
  bool zeroDriftSwitchable{false};
  uint8_t calibrationReminder{0};
  uint8_t calibrationExpired{0};
  uint8_t serviceReminder{0};
  Leveling leveling{};
  // Held as given, even out of range; the getter does the check.
  int currentIndex{0};

  // One flag serves the whole catalogue, because the entries are written together in an order that
  // depends on all of them.
  bool weightsChanged{false};
  // Profiles are stored one by one, so each has its own flag.
  std::array<bool, kProfiles> profileChanged{};
  bool calibrationReminderChanged{false};
  bool calibrationExpiredChanged{false};
  bool levelingChanged{false};
  bool serviceReminderChanged{false};

  // What was read from the business layer: a part that could not be read is not
  // written back over the store.
  bool weightsRead{false};
  // One mark is enough for all profiles, as a single call reads them.
  bool profilesRead{false};
  bool calibrationReminderRead{false};
  bool calibrationExpiredRead{false};
  bool levelingRead{false};
  bool serviceReminderRead{false};
};

// Data starts with zero values, no change flag and no read mark, so before the first load there is
// nothing that may be written.
SCR_WeighingOptionsSettingSnapshot_C::SCR_WeighingOptionsSettingSnapshot_C() : m_data(std::make_unique<Data>()) {}

// Data is complete only in this file, so the unique_ptr has to be destroyed here.
SCR_WeighingOptionsSettingSnapshot_C::~SCR_WeighingOptionsSettingSnapshot_C() = default;

// ---- Snapshot operations ----

void SCR_WeighingOptionsSettingSnapshot_C::loadSnapshot() { (void)loadSnapshot(nullptr); }

// A part that fails does not stop the others: the result is -1 as soon as one is missing, but the
// parts that were read carry their mark and can still be edited and stored.
int SCR_WeighingOptionsSettingSnapshot_C::loadSnapshot(SCR_BasicSnapshot_C* source) {
  m_isModified = false;
  // Copies into the existing Data object, so the two snapshots share nothing afterwards. The
  // change flags and read marks of the source come along with its values.
  if (source != nullptr)
    return I::LoadFrom<Snapshot>(source, {kSrc, __LINE__}, [this](const Snapshot& from) { *m_data = *from.m_data; });
  *m_data = Data{};
  // Data was reset just before, so without access to the settings all read marks are false and old
  // values cannot be mistaken for loaded ones.
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "loadSnapshot");
    return -1;
  }
  bool whole = true;
  {
    std::array<BALArrayTypes, kProfiles> entries{};
    m_data->profilesRead = m_settingAccess->GetSettingDataByOffset(kProfileItem, entries.data(), 0, kProfiles) != 0;
    if (m_data->profilesRead) {
      // Only the profile's own size is taken; an array entry may be longer.
      for (int k = 0; k < kProfiles; ++k) std::memcpy(&m_data->profiles[k], entries[k].bytes, sizeof(Profile));
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetSettingDataByOffset failed, function: %s, id: %d",
                        "loadSnapshot", static_cast<int>(kProfileItem));
      whole = false;
    }
  }
  m_data->zeroDriftSwitchable = m_settingAccess->IsAutoZeroSwitchable();
  {
    // The raw entries of the whole catalogue live on the heap, not on the stack, and are gone at
    // the end of this block.
    auto entries = std::make_unique<std::array<BALArrayTypes, kTestWeights>>();
    m_data->weightsRead =
        m_settingAccess->GetSettingDataByOffset(kTestWeightItem, entries->data(), 0, kTestWeights) != 0;
    if (m_data->weightsRead) {
      for (int i = 0; i < kTestWeights; ++i) std::memcpy(&m_data->weights[i], (*entries)[i].bytes, sizeof(TestWeight));
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetSettingDataByOffset failed, function: %s, id: %d",
                        "loadSnapshot", static_cast<int>(kTestWeightItem));
      whole = false;
    }
  }
  // One buffer serves the four items that follow.
  auto item = std::make_unique<BALTypes>();
  // Sets the read mark through the reference and returns it too, so the caller takes the value
  // only after a successful read; otherwise the zero default stays.
  auto read = [&](uint16_t id, bool& done) {
    // Without the clearing, an item that fills fewer bytes would show the rest of the one read
    // before it.
    std::memset(item->bytes, 0, sizeof item->bytes);
    done = m_settingAccess->GetUserSettingData(id, *item) != 0;
    if (!done) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetUserSettingData failed, function: %s, id: %d",
                        "loadSnapshot", static_cast<int>(id));
      whole = false;
    }
    return done;
  };
  // A reminder is the first byte of its item and is kept as stored; the getters take any non-zero
  // value as on.
  if (read(kCalibrationReminderItem, m_data->calibrationReminderRead)) m_data->calibrationReminder = item->bytes[0];
  if (read(kCalibrationExpiredItem, m_data->calibrationExpiredRead)) m_data->calibrationExpired = item->bytes[0];
  if (read(kServiceReminderItem, m_data->serviceReminderRead)) m_data->serviceReminder = item->bytes[0];
  if (read(kLevelingItem, m_data->levelingRead)) std::memcpy(&m_data->leveling, item->bytes, sizeof(Leveling));
  return whole ? 1 : -1;
}

void SCR_WeighingOptionsSettingSnapshot_C::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  I::Overwrite(*this, changed, {kSrc, __LINE__}, [this](const Snapshot& from) {
    // Saved before the assignment, which replaces the whole Data object. The value describes this
    // balance and is not an edit to be taken over.
    const bool switchable = m_data->zeroDriftSwitchable;
    *m_data = *from.m_data;
    m_data->zeroDriftSwitchable = switchable;
  });
}

// Answers 1 when everything changed was stored or nothing had changed, and 0 otherwise. After a
// failed write the remaining parts are still tried, so a 0 can mean that some of them are already
// stored. The change flags are not cleared here; a load from the business layer resets them.
int SCR_WeighingOptionsSettingSnapshot_C::applySnapshot() {
  if (!m_isModified) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Not applying unmodified snapshot");
    return 1;
  }
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "applySnapshot");
    return 0;
  }
  Data& d = *m_data;
  if (d.weightsChanged) {
    int first = 0;
    int second = 0;
    // Runs before the first write of any part, so two weights with the same name also hold back
    // changed profiles and reminders.
    if (L::SameNameTwice(d.weights, first, second)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "test weights %d and %d bear one name, nothing is written",
                        first, second);
      return 0;
    }
  }
  bool done = true;
  // A part that could not be read is not written: zeros would replace what is stored.
  auto unread = [&done](uint16_t id) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "item %d was not read, not written", static_cast<int>(id));
    done = false;
  };
  if (d.weightsChanged) {
    if (!d.weightsRead) {
      unread(kTestWeightItem);
    } else if (!writeTestWeights()) {
      done = false;
    }
  }
  for (int k = 0; k < kProfiles; ++k) {
    // If only profile 1 was edited, the loop makes a single update with index 1 and leaves the
    // stored entries 0 and 2 alone.
    if (!d.profileChanged[k]) continue;
    if (!d.profilesRead) {
      unread(kProfileItem);
      continue;
    }
    // Zeroed for each profile, so entry bytes beyond the profile's size are written as zeros.
    BALArrayTypes entry{};
    std::memcpy(entry.bytes, &d.profiles[k], sizeof(Profile));
    if (m_settingAccess->UpdateArraySettingData(kProfileItem, static_cast<unsigned char>(k), &entry) == 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "UpdateArraySettingData failed, id: %d, index: %d",
                        static_cast<int>(kProfileItem), k);
      done = false;
    }
  }
  auto item = std::make_unique<BALTypes>();
  // Handles the single-record items: an unchanged one costs no call, one that was not read is
  // reported and counts as a failure, and any other is written with size bytes of value.
  auto write = [&](bool changed, bool read, uint16_t id, const void* value, size_t size) {
    if (!changed) return;
    if (!read) {
      unread(id);
      return;
    }
    // Needed because the buffer is shared: the levelling item fills two bytes and the service
    // reminder after it only one, so the second levelling byte would otherwise be stored with the
    // reminder.
    std::memset(item->bytes, 0, sizeof item->bytes);
    std::memcpy(item->bytes, value, size);
    if (m_settingAccess->SetUserSettingData(id, item.get()) == 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "SetUserSettingData failed, function: %s, id: %d",
                        "applySnapshot", static_cast<int>(id));
      done = false;
    }
  };
  write(d.calibrationReminderChanged, d.calibrationReminderRead, kCalibrationReminderItem, &d.calibrationReminder, 1);
  write(d.calibrationExpiredChanged, d.calibrationExpiredRead, kCalibrationExpiredItem, &d.calibrationExpired, 1);
  write(d.levelingChanged, d.levelingRead, kLevelingItem, &d.leveling, sizeof(Leveling));
  write(d.serviceReminderChanged, d.serviceReminderRead, kServiceReminderItem, &d.serviceReminder, 1);
  return done ? 1 : 0;
}

// Expects applySnapshot to have checked m_settingAccess and the read mark.
bool SCR_WeighingOptionsSettingSnapshot_C::writeTestWeights() {
  // The order depends on what the store holds now, which another writer (a host
  // command, an import) may have changed since the load.
  auto entries = std::make_unique<std::array<BALArrayTypes, kTestWeights>>();
  // If the current state cannot be read, no order can be worked out and not a single entry is
  // written.
  if (m_settingAccess->GetSettingDataByOffset(kTestWeightItem, entries->data(), 0, kTestWeights) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetSettingDataByOffset failed, function: %s, id: %d",
                      "applySnapshot", static_cast<int>(kTestWeightItem));
    return false;
  }
  auto stored = std::make_unique<L::List>();
  for (int i = 0; i < kTestWeights; ++i) std::memcpy(&(*stored)[i], (*entries)[i].bytes, sizeof(TestWeight));
  // Shared by all calls of the lambda. Each call overwrites it completely, because a test weight
  // has exactly the size of an entry.
  auto entry = std::make_unique<BALArrayTypes>();
  // The lambda stores one entry and tells WriteInOrder whether that worked; its index is the place
  // in the catalogue, not the position in the write order.
  return L::WriteInOrder(*stored, m_data->weights, [this, &entry](int i, const TestWeight& weight) {
    std::memcpy(entry->bytes, &weight, sizeof weight);
    if (m_settingAccess->UpdateArraySettingData(kTestWeightItem, static_cast<unsigned char>(i), entry.get()) != 0)
      return true;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "UpdateArraySettingData failed, id: %d, index: %d",
                      static_cast<int>(kTestWeightItem), i);
    return false;
  });
}

// ---- Helpers ----

bool SCR_WeighingOptionsSettingSnapshot_C::weightIndexOk(int i, const char* warning, int line) const {
  // Accepts 0 to kTestWeights - 1. The kTestWeights that getFreeTestWeight answers for a full
  // catalogue is therefore refused. line is the caller's, so the log points at the accessor that
  // was called.
  if (i >= 0 && i < kTestWeights) return true;
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_WARN, "%s", warning);
  return false;
}

bool SCR_WeighingOptionsSettingSnapshot_C::profileIndexOk(int k, int line) const {
  if (k >= 0 && k < kProfiles) return true;
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_WARN, "%s", kInvalidIndex);
  return false;
}

// No check here: callers go through weightIndexOk first or loop within the bounds.
Snapshot::TestWeight& SCR_WeighingOptionsSettingSnapshot_C::weight(int i) { return m_data->weights[i]; }
const Snapshot::TestWeight& SCR_WeighingOptionsSettingSnapshot_C::weight(int i) const { return m_data->weights[i]; }

// Both flags are needed. With m_isModified alone applySnapshot would skip the weights, and with
// weightsChanged alone it would return before looking at them.
void SCR_WeighingOptionsSettingSnapshot_C::weightChanged() {
  m_isModified = true;
  m_data->weightsChanged = true;
}

// Expects a checked index; sets the general flag and that of this one profile.
void SCR_WeighingOptionsSettingSnapshot_C::profileChanged(int k) {
  m_isModified = true;
  m_data->profileChanged[k] = true;
}

// Refuses a text that does not fit instead of cutting it. With always set, even an unchanged text
// is written and marks the catalogue changed; without it, the same text leaves the flags alone.
void SCR_WeighingOptionsSettingSnapshot_C::setWeightText(char* field, size_t width, const std::string& text,
                                                         const char* oversize, bool always) {
  // With a width of 89, 88 bytes are stored; 89 bytes are refused and logged as 90, the size
  // including the terminating zero.
  if (text.size() > width - 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, oversize, static_cast<int>(text.size() + 1));
    return;
  }
  if (!always && Field(field, width) == text) return;
  PutField(field, width, text, width - 1);
  weightChanged();
}

// Unlike setWeightText this cuts a long text to the field.
void SCR_WeighingOptionsSettingSnapshot_C::cutWeightText(char* field, size_t width, const std::string& text) {
  const std::string kept = text.substr(0, SnapshotFields::FitUtf8(text, width - 1));
  // Compares the cut text, so an overlong one whose kept part is already in the field counts as no
  // change.
  if (Field(field, width) == kept) return;
  PutField(field, width, kept, width - 1);
  weightChanged();
}

// Expects a checked index; at and width come from the offset and size constants of the profile.
std::string SCR_WeighingOptionsSettingSnapshot_C::profileText(int k, size_t at, size_t width) const {
  return Field(reinterpret_cast<const char*>(m_data->profiles[k].bytes + at), width);
}

// oversize also chooses the behaviour: with a message a text that is too long is refused whole,
// with nullptr it is cut at the end of a character and nothing is logged.
void SCR_WeighingOptionsSettingSnapshot_C::setProfileText(int k, size_t at, size_t width, const std::string& text,
                                                          const char* oversize) {
  if (oversize != nullptr && text.size() > width - 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, oversize, static_cast<int>(text.size() + 1));
    return;
  }
  PutField(reinterpret_cast<char*>(m_data->profiles[k].bytes + at), width, text, width - 1);
  profileChanged(k);
}

// memcpy is used because a field's offset in the byte array need not be aligned for T. T decides
// how many bytes are read, so it has to match the type the setter writes.
template <typename T>
T SCR_WeighingOptionsSettingSnapshot_C::profileField(int k, size_t at, T fallback) const {
  static_assert(std::is_trivially_copyable_v<T>);
  // Answers the fallback without a log entry; the public getters have already checked and logged
  // the index.
  if (k < 0 || k >= kProfiles) return fallback;
  T value;
  std::memcpy(&value, m_data->profiles[k].bytes + at, sizeof value);
  return value;
}

// Writes sizeof(T) bytes at the offset without checking the index, which is why callers check
// first and name T explicitly. The profile is marked changed for the same value too.
template <typename T>
void SCR_WeighingOptionsSettingSnapshot_C::setProfileField(int k, size_t at, T value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(m_data->profiles[k].bytes + at, &value, sizeof value);
  profileChanged(k);
}

// A failure to read the clock is logged and the function still answers a date.
Snapshot::Date SCR_WeighingOptionsSettingSnapshot_C::today(bool yearAhead) const {
  BalanceInterface::SystemDateTime_ST now{};
  if (m_settingAccess == nullptr || !m_settingAccess->GetSystemDateTime(now)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetSystemDateTime failed, function: %s", "today");
  }
  Date date = now.clock.date;
  if (yearAhead) {
    ++date.year;
    // 29 February 2024 becomes 28 February 2025; any other day keeps its day and month.
    if (date.month == 2 && date.day == 29) date.day = 28;  // the next year is no leap year
  }
  return date;
}

// ---- Test-weight catalogue ----

int SCR_WeighingOptionsSettingSnapshot_C::getFreeTestWeight() const {
  // The lowest unused place wins, so a deleted entry in the middle is filled again before the end
  // of the list.
  for (int i = 0; i < kTestWeights; ++i)
    if (!L::InUse(weight(i))) return i;
  return kTestWeights;
}

// Counts single weights and combinations alike, also a combination that still lacks its nominal
// weight.
int SCR_WeighingOptionsSettingSnapshot_C::getValidTestWeightNumber() const {
  int count = 0;
  for (const auto& entry : m_data->weights) count += L::InUse(entry) ? 1 : 0;
  return count;
}

int SCR_WeighingOptionsSettingSnapshot_C::getValidSimpleWeightNumber() const {
  int count = 0;
  for (const auto& entry : m_data->weights) count += L::InUse(entry) && L::IsSingle(entry) ? 1 : 0;
  return count;
}

// An incomplete combination is left out, so the two partial counts can add up to less than
// getValidTestWeightNumber. With 3 single weights and 2 combinations in use, one of them without a
// nominal weight, the counts are 5, 3 and 1.
int SCR_WeighingOptionsSettingSnapshot_C::getValidCombineWeightNumber() const {
  int count = 0;
  for (const auto& entry : m_data->weights) {
    if (L::InUse(entry) && !L::IsSingle(entry) && !Field(entry.combinedNominal, L::kWeightField).empty()) ++count;
  }
  return count;
}

int SCR_WeighingOptionsSettingSnapshot_C::getCurrentTestWeightIndex() const {
  const int index = m_data->currentIndex;
  // An index out of range is answered as 0, so the result can be used directly as an index.
  return index >= 0 && index < kTestWeights ? index : 0;
}

// Only a selection for the screens: it sets no change flag and is not stored.
void SCR_WeighingOptionsSettingSnapshot_C::setCurrentTestWeightIndex(int index) { m_data->currentIndex = index; }

// The pointer leads into the snapshot's own list, so later setters and loads show through it; it
// must not outlive the snapshot.
const Snapshot::TestWeight* SCR_WeighingOptionsSettingSnapshot_C::getTestWeightData(int i) const {
  if (!weightIndexOk(i, kInvalidIndex, __LINE__)) return nullptr;
  return &weight(i);
}

bool SCR_WeighingOptionsSettingSnapshot_C::isTestWeightActivated(int i) const {
  if (!weightIndexOk(i, kInvalidIndex, __LINE__)) return false;
  return L::InUse(weight(i));
}

// For a new combination, setIsSimple and setCombinedNominalWeight have to come before this call,
// otherwise it returns without changing or logging anything.
void SCR_WeighingOptionsSettingSnapshot_C::setTestWeightActivated(int i, bool active) {
  if (!weightIndexOk(i, kInvalidIndex, __LINE__)) return;
  TestWeight& entry = weight(i);
  // A combination without its nominal weight is not complete: its state stays.
  if (!L::IsSingle(entry) && Field(entry.combinedNominal, L::kWeightField).empty()) return;
  entry.isUsed = active ? 1 : 0;
  weightChanged();
}

bool SCR_WeighingOptionsSettingSnapshot_C::getIsSimple(int i) const {
  // A bad index is answered as a single weight.
  if (!weightIndexOk(i, kIndexError, __LINE__)) return true;
  return L::IsSingle(weight(i));
}

// Changes only the kind: the fields of the single weight and those of the combination both stay in
// the entry.
void SCR_WeighingOptionsSettingSnapshot_C::setIsSimple(int i, bool simple) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  weight(i).isSingle = simple ? 1 : 0;
  weightChanged();
}

// A false answer has two causes, and conflict tells them apart: it is the index of the entry with
// the same name, or kTestWeights when i itself was refused. It is kTestWeights for a unique name
// as well.
bool SCR_WeighingOptionsSettingSnapshot_C::checkNameIsUnique(int i, const std::string& name, int& conflict) const {
  conflict = kTestWeights;
  if (!weightIndexOk(i, kIndexError, __LINE__)) return false;
  for (int j = 0; j < kTestWeights; ++j) {
    // The entry itself is skipped, so keeping its own name is no conflict; unused entries do not
    // block a name.
    if (j == i || !L::InUse(weight(j))) continue;
    // An exact comparison, so names that differ only in upper and lower case count as different.
    if (L::Name(weight(j)) == name) {
      conflict = j;
      return false;
    }
  }
  return true;
}

void SCR_WeighingOptionsSettingSnapshot_C::getSimpleTestWeightName(int i, std::string& name) const {
  // Cleared first, so a bad index gives an empty text and not what the caller's string held
  // before. The other text getters do the same.
  name.clear();
  if (weightIndexOk(i, kIndexError, __LINE__)) name = Field(weight(i).weightName, L::kNameField);
}

void SCR_WeighingOptionsSettingSnapshot_C::setSimpleTestWeightName(int i, const std::string& name) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  // Entering the same name again leaves the catalogue unchanged because of the false at the end.
  setWeightText(weight(i).weightName, L::kNameField, name, "###the test weight name is oversize = %d", false);
}

void SCR_WeighingOptionsSettingSnapshot_C::getSimpleTestWeightId(int i, std::string& id) const {
  id.clear();
  if (weightIndexOk(i, kIndexError, __LINE__)) id = Field(weight(i).weightId, kIdField);
}

void SCR_WeighingOptionsSettingSnapshot_C::setSimpleTestWeightId(int i, const std::string& id) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  setWeightText(weight(i).weightId, kIdField, id, "###the test weight id is oversize = %d", false);
}

void SCR_WeighingOptionsSettingSnapshot_C::getSimpleTestWeightSetId(int i, std::string& id) const {
  id.clear();
  if (weightIndexOk(i, kIndexError, __LINE__)) id = Field(weight(i).setNumber, kIdField);
}

void SCR_WeighingOptionsSettingSnapshot_C::setSimpleTestWeightSetId(int i, const std::string& id) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  setWeightText(weight(i).setNumber, kIdField, id, "###the test weight set id is oversize = %d", false);
}

void SCR_WeighingOptionsSettingSnapshot_C::getSimpleNominalWeight(int i, std::string& text) const {
  text.clear();
  if (weightIndexOk(i, kIndexError, __LINE__)) text = Field(weight(i).nominal, L::kWeightField);
}

// The same field as the text overload above, converted to a number; 0 for a bad index.
void SCR_WeighingOptionsSettingSnapshot_C::getSimpleNominalWeight(int i, double& value) const {
  value = 0;
  if (weightIndexOk(i, kIndexError, __LINE__)) value = L::Value(Field(weight(i).nominal, L::kWeightField));
}

void SCR_WeighingOptionsSettingSnapshot_C::setSimpleNominalWeight(int i, const std::string& text) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  setWeightText(weight(i).nominal, L::kWeightField, text, "###the nominal weight is oversize = %d", false);
}

void SCR_WeighingOptionsSettingSnapshot_C::getSimpleActualWeight(int i, std::string& text) const {
  text.clear();
  if (weightIndexOk(i, kIndexError, __LINE__)) text = Field(weight(i).actual, L::kWeightField);
}

void SCR_WeighingOptionsSettingSnapshot_C::setSimpleActualWeight(int i, const std::string& text) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  // The true marks the catalogue changed even when the text is the same, unlike the nominal
  // weight.
  setWeightText(weight(i).actual, L::kWeightField, text, "###the actual weight is oversize = %d", true);
}

Snapshot::Unit SCR_WeighingOptionsSettingSnapshot_C::getSimpleNominalUnit(int i) const {
  // The 0 for a bad index is also a value an entry can hold, so only the log shows the difference.
  return weightIndexOk(i, kIndexError, __LINE__) ? weight(i).nominalUnit : 0;
}

// Only the unit changes; the nominal text is neither converted nor cleared.
void SCR_WeighingOptionsSettingSnapshot_C::setSimpleNominalUnit(int i, Unit unit) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  weight(i).nominalUnit = unit;
  weightChanged();
}

Snapshot::Unit SCR_WeighingOptionsSettingSnapshot_C::getSimpleActualUnit(int i) const {
  return weightIndexOk(i, kIndexError, __LINE__) ? weight(i).actualUnit : 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::setSimpleActualUnit(int i, Unit unit) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  weight(i).actualUnit = unit;
  weightChanged();
}

Snapshot::WeightClass SCR_WeighingOptionsSettingSnapshot_C::getSimpleWeightClass(int i) const {
  return static_cast<WeightClass>(weightIndexOk(i, kIndexError, __LINE__) ? weight(i).weightClass
                                                                          : kDefaultWeightClass);
}

void SCR_WeighingOptionsSettingSnapshot_C::setSimpleWeightClass(int i, WeightClass weightClass) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  weight(i).weightClass = static_cast<int32_t>(weightClass);
  weightChanged();
}

bool SCR_WeighingOptionsSettingSnapshot_C::getSimpleCalibrationDateOnOff(int i) const {
  return weightIndexOk(i, kIndexError, __LINE__) && weight(i).calibrationDateOn != 0;
}

// Only the switch: the date stays in the entry when it is turned off.
void SCR_WeighingOptionsSettingSnapshot_C::setSimpleCalibrationDateOnOff(int i, bool on) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  weight(i).calibrationDateOn = on ? 1 : 0;
  weightChanged();
}

void SCR_WeighingOptionsSettingSnapshot_C::getSimpleCalibrationDate(int i, Date& date) const {
  date = Date{};
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  date = weight(i).calibrationDate;
  // The proposed date, one year from today, goes only to the caller; the entry keeps its zeros
  // until setSimpleCalibrationDate is called.
  if (IsZero(date)) date = today(true);
}

void SCR_WeighingOptionsSettingSnapshot_C::setSimpleCalibrationDate(int i, Date date) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  weight(i).calibrationDate = date;
  weightChanged();
}

void SCR_WeighingOptionsSettingSnapshot_C::getCombinedTestWeightName(int i, std::string& name) const {
  name.clear();
  if (weightIndexOk(i, kIndexError, __LINE__)) name = Field(weight(i).combinedName, L::kNameField);
}

void SCR_WeighingOptionsSettingSnapshot_C::setCombinedTestWeightName(int i, const std::string& name) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  // Written and marked even when the name is unchanged.
  setWeightText(weight(i).combinedName, L::kNameField, name, "###the test weight name is oversize = %d", true);
}

void SCR_WeighingOptionsSettingSnapshot_C::getCombinedNominalWeight(int i, std::string& text) const {
  text.clear();
  if (weightIndexOk(i, kIndexError, __LINE__)) text = Field(weight(i).combinedNominal, L::kWeightField);
}

void SCR_WeighingOptionsSettingSnapshot_C::getCombinedNominalWeight(int i, double& value) const {
  value = 0;
  if (weightIndexOk(i, kIndexError, __LINE__)) value = L::Value(Field(weight(i).combinedNominal, L::kWeightField));
}

void SCR_WeighingOptionsSettingSnapshot_C::setCombinedNominalWeight(int i, const std::string& text) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  // Cut to the field when too long, where the nominal weight of a single weight would be refused.
  cutWeightText(weight(i).combinedNominal, L::kWeightField, text);
}

void SCR_WeighingOptionsSettingSnapshot_C::getCombinedActualWeight(int i, std::string& text) const {
  text.clear();
  if (weightIndexOk(i, kIndexError, __LINE__)) text = Field(weight(i).combinedActual, L::kWeightField);
}

void SCR_WeighingOptionsSettingSnapshot_C::setCombinedActualWeight(int i, const std::string& text) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  cutWeightText(weight(i).combinedActual, L::kWeightField, text);
}

Snapshot::Unit SCR_WeighingOptionsSettingSnapshot_C::getCombinedNominalUnit(int i) const {
  return weightIndexOk(i, kIndexError, __LINE__) ? weight(i).combinedNominalUnit : 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::setCombinedNominalUnit(int i, Unit unit) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  weight(i).combinedNominalUnit = unit;
  weightChanged();
}

Snapshot::WeightClass SCR_WeighingOptionsSettingSnapshot_C::getCombinedWeightClass(int i) const {
  return static_cast<WeightClass>(weightIndexOk(i, kIndexError, __LINE__) ? weight(i).combinedWeightClass
                                                                          : kDefaultWeightClass);
}

void SCR_WeighingOptionsSettingSnapshot_C::setCombinedWeightClass(int i, WeightClass weightClass) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  weight(i).combinedWeightClass = static_cast<int32_t>(weightClass);
  weightChanged();
}

unsigned short SCR_WeighingOptionsSettingSnapshot_C::getCombinedSimpleWeightList(int i) const {
  return weightIndexOk(i, kIndexError, __LINE__) ? weight(i).memberMask : 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::setCombinedSimpleWeightList(int i, unsigned short mask) {
  // The index test comes first in the condition, so weight(i) is not touched for a bad index. An
  // unchanged mask does not mark the catalogue.
  if (!weightIndexOk(i, kIndexError, __LINE__) || weight(i).memberMask == mask) return;
  weight(i).memberMask = mask;
  weightChanged();
}

// Makes the entry an unused single weight again. The change flags are not touched, so a reset
// alone gives applySnapshot nothing to write.
void SCR_WeighingOptionsSettingSnapshot_C::reset(int i) {
  if (!weightIndexOk(i, kIndexError, __LINE__)) return;
  TestWeight& entry = weight(i);
  // Clears the texts, dates and switches too; the lines after it set the values an empty entry has
  // to have, of which the kind and the two classes are not zero.
  entry = TestWeight{};
  entry.isUsed = 0;
  entry.isSingle = 1;
  entry.nominalUnit = 0;
  entry.weightClass = kDefaultWeightClass;
  entry.actualUnit = 0;
  entry.combinedNominalUnit = 0;
  entry.combinedWeightClass = kDefaultWeightClass;
  entry.memberMask = 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::getSortedTestWeightList(std::vector<TestWeightWithIndex_ST>& list) const {
  // Fills the caller's list; the order in the snapshot stays, as the place of an entry is its
  // index in the store.
  L::Sorted(m_data->weights, list);
}

int SCR_WeighingOptionsSettingSnapshot_C::getSelectedNominalWeightMaxResolution(const unsigned short& mask) const {
  return L::MaxResolution(m_data->weights, mask);
}

std::string SCR_WeighingOptionsSettingSnapshot_C::normalizeCombinedNominalWeight(const double& value,
                                                                                 const int& decimals) const {
  return L::Format(value, decimals);
}

// Despite being a setter by its form, this changes only the caller's string; inside it the
// parameter hides the weight accessor.
void SCR_WeighingOptionsSettingSnapshot_C::updateSeclectedActualWeight(const unsigned short& mask,
                                                                       std::string& weight) const {
  weight = L::SumOfActualWeights(m_data->weights, mask);
}

int SCR_WeighingOptionsSettingSnapshot_C::compareTestWeight(const TestWeight& a, const TestWeight& b) {
  return L::Compare(a, b);
}

// ---- Weighing profiles ----

int SCR_WeighingOptionsSettingSnapshot_C::getValidWeighingProfileNumber() const {
  int count = 0;
  // Any non-zero active byte counts, the same test as in isWeighingProfileActivated.
  for (const auto& profile : m_data->profiles) count += profile.bytes[P::kActive] != 0 ? 1 : 0;
  return count;
}

const Snapshot::Profile* SCR_WeighingOptionsSettingSnapshot_C::getWeighingProfileData(int k) const {
  if (!profileIndexOk(k, __LINE__)) return nullptr;
  return &m_data->profiles[k];
}

bool SCR_WeighingOptionsSettingSnapshot_C::isWeighingProfileActivated(int k) const {
  return profileIndexOk(k, __LINE__) && profileField<uint8_t>(k, P::kActive, 0) != 0;
}

// Changes the active byte only, so a profile that is switched off keeps its settings.
void SCR_WeighingOptionsSettingSnapshot_C::setWeighingProfileActivated(int k, bool active) {
  if (profileIndexOk(k, __LINE__)) setProfileField<uint8_t>(k, P::kActive, active ? 1 : 0);
}

void SCR_WeighingOptionsSettingSnapshot_C::getProfileName(int k, std::string& name) const {
  name.clear();
  if (profileIndexOk(k, __LINE__)) name = profileText(k, P::kName, P::kNameField);
}

void SCR_WeighingOptionsSettingSnapshot_C::setProfileName(int k, const std::string& name) {
  if (profileIndexOk(k, __LINE__))
    setProfileText(k, P::kName, P::kNameField, name, "###the profile name is oversize = %d");
}

unsigned short SCR_WeighingOptionsSettingSnapshot_C::getReadability(int k) const {
  // A bad index gives 1 and not 0; a stored value is returned as it is.
  if (!profileIndexOk(k, __LINE__)) return 1;
  return profileField<uint16_t>(k, P::kReadability, 1);
}

void SCR_WeighingOptionsSettingSnapshot_C::setReadability(int k, unsigned short readability) {
  if (profileIndexOk(k, __LINE__)) setProfileField<uint16_t>(k, P::kReadability, readability);
}

Snapshot::TagColor SCR_WeighingOptionsSettingSnapshot_C::getTagColor(int k) const {
  if (!profileIndexOk(k, __LINE__)) return static_cast<TagColor>(0);
  return static_cast<TagColor>(profileField<int32_t>(k, P::kTagColor, 0));
}

void SCR_WeighingOptionsSettingSnapshot_C::setTagColor(int k, TagColor color) {
  if (profileIndexOk(k, __LINE__)) setProfileField<int32_t>(k, P::kTagColor, static_cast<int32_t>(color));
}

void SCR_WeighingOptionsSettingSnapshot_C::getTagName(int k, std::string& name) const {
  name.clear();
  if (profileIndexOk(k, __LINE__)) name = profileText(k, P::kTagName, P::kTagNameField);
}

void SCR_WeighingOptionsSettingSnapshot_C::setTagName(int k, const std::string& name) {
  // The nullptr means that a tag name that is too long is shortened without a warning, while a
  // profile name is refused.
  if (profileIndexOk(k, __LINE__)) setProfileText(k, P::kTagName, P::kTagNameField, name, nullptr);
}

bool SCR_WeighingOptionsSettingSnapshot_C::isTagOn(int k) const {
  return profileIndexOk(k, __LINE__) && profileField<uint8_t>(k, P::kTagOn, 0) != 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::setTagOnOffState(int k, bool on) {
  if (profileIndexOk(k, __LINE__)) setProfileField<uint8_t>(k, P::kTagOn, on ? 1 : 0);
}

unsigned char SCR_WeighingOptionsSettingSnapshot_C::getWeighingMode(int k) const {
  return profileIndexOk(k, __LINE__) ? profileField<uint8_t>(k, P::kWeighingMode, 0) : 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::setWeighingMode(int k, unsigned char mode) {
  // The mode byte is stored as given, without a range check; the same goes for the environment and
  // value release modes.
  if (profileIndexOk(k, __LINE__)) setProfileField<uint8_t>(k, P::kWeighingMode, mode);
}

unsigned char SCR_WeighingOptionsSettingSnapshot_C::getEnvironmentMode(int k) const {
  return profileIndexOk(k, __LINE__) ? profileField<uint8_t>(k, P::kEnvironmentMode, 0) : 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::setEnvironmentMode(int k, unsigned char mode) {
  if (profileIndexOk(k, __LINE__)) setProfileField<uint8_t>(k, P::kEnvironmentMode, mode);
}

unsigned char SCR_WeighingOptionsSettingSnapshot_C::getValueReleaseMode(int k) const {
  return profileIndexOk(k, __LINE__) ? profileField<uint8_t>(k, P::kValueReleaseMode, 0) : 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::setValueReleaseMode(int k, unsigned char mode) {
  if (profileIndexOk(k, __LINE__)) setProfileField<uint8_t>(k, P::kValueReleaseMode, mode);
}

bool SCR_WeighingOptionsSettingSnapshot_C::getZeroDriftCompensation(int k) const {
  return profileIndexOk(k, __LINE__) && profileField<uint8_t>(k, P::kZeroDriftOn, 0) != 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::setZeroDriftCompensation(int k, bool on) {
  if (profileIndexOk(k, __LINE__)) setProfileField<uint8_t>(k, P::kZeroDriftOn, on ? 1 : 0);
}

// Belongs to the balance and not to a profile, so it takes no index; it was asked at the last
// load.
bool SCR_WeighingOptionsSettingSnapshot_C::isWeighingProfileZeroDriftCompensationEnabled() const {
  return m_data->zeroDriftSwitchable;
}

bool SCR_WeighingOptionsSettingSnapshot_C::isSmallestNetWeightOn(int k) const {
  return profileIndexOk(k, __LINE__) && profileField<uint8_t>(k, P::kSmallestNetWeightOn, 0) != 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::setSmallestNetWeightOn(int k, bool on) {
  if (profileIndexOk(k, __LINE__)) setProfileField<uint8_t>(k, P::kSmallestNetWeightOn, on ? 1 : 0);
}

void SCR_WeighingOptionsSettingSnapshot_C::getSmallestNetWeightValue(int k, std::string& value) const {
  value.clear();
  if (profileIndexOk(k, __LINE__)) value = profileText(k, P::kSmallestNetWeight, P::kSmallestNetWeightField);
}

void SCR_WeighingOptionsSettingSnapshot_C::setSmallestNetWeightValue(int k, const std::string& value) {
  if (profileIndexOk(k, __LINE__))
    setProfileText(k, P::kSmallestNetWeight, P::kSmallestNetWeightField, value,
                   "###the smallest net weight is oversize = %d");
}

Snapshot::Unit SCR_WeighingOptionsSettingSnapshot_C::getSmallestNetWeightUnit(int k) const {
  return profileIndexOk(k, __LINE__) ? profileField<uint32_t>(k, P::kSmallestNetWeightUnit, 0) : 0;
}

// Set the unit before the value: a change of unit empties the value. With "20" stored in unit 0,
// setting unit 1 leaves an empty text, while setting unit 0 again keeps the "20".
void SCR_WeighingOptionsSettingSnapshot_C::setSmallestNetWeightUnit(int k, Unit unit) {
  if (!profileIndexOk(k, __LINE__)) return;
  // Checked before anything is touched, so a refused unit leaves the value in place too.
  if (unit > kHighestUnit) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "setSmallestNetWeightUnit",
                      static_cast<int>(unit));
    return;
  }
  // A value in the old unit means something else in the new one.
  if (profileField<uint32_t>(k, P::kSmallestNetWeightUnit, 0) != unit)
    setProfileText(k, P::kSmallestNetWeight, P::kSmallestNetWeightField, std::string(), nullptr);
  // Must come after the comparison above, which needs the old unit. It runs for an unchanged unit
  // as well and marks the profile changed.
  setProfileField<uint32_t>(k, P::kSmallestNetWeightUnit, unit);
}

bool SCR_WeighingOptionsSettingSnapshot_C::isWeighingProfileCalibrationOnOff(int k) const {
  return profileIndexOk(k, __LINE__) && profileField<uint8_t>(k, P::kCalibrationOn, 0) != 0;
}

void SCR_WeighingOptionsSettingSnapshot_C::setWeighingProfileCalibrationOnOff(int k, bool on) {
  if (profileIndexOk(k, __LINE__)) setProfileField<uint8_t>(k, P::kCalibrationOn, on ? 1 : 0);
}

void SCR_WeighingOptionsSettingSnapshot_C::getWeighingProfileCalibrationID(int k, std::string& id) const {
  id.clear();
  if (profileIndexOk(k, __LINE__)) id = profileText(k, P::kCalibrationId, P::kCalibrationIdField);
}

void SCR_WeighingOptionsSettingSnapshot_C::setWeighingProfileCalibrationID(int k, const std::string& id) {
  if (profileIndexOk(k, __LINE__))
    setProfileText(k, P::kCalibrationId, P::kCalibrationIdField, id, "###the calibration id is oversize = %d");
}

void SCR_WeighingOptionsSettingSnapshot_C::getWeighingProfileCalibrationDate(int k, Date& date) const {
  date = Date{};
  if (!profileIndexOk(k, __LINE__)) return;
  date = profileField<Date>(k, P::kCalibrationDate, Date{});
  // Proposes today when no date is stored; the next calibration date below proposes the same day a
  // year later. Neither is written into the profile.
  if (IsZero(date)) date = today(false);
}

void SCR_WeighingOptionsSettingSnapshot_C::setWeighingProfileCalibrationDate(int k, const Date& date) {
  if (profileIndexOk(k, __LINE__)) setProfileField<Date>(k, P::kCalibrationDate, date);
}

void SCR_WeighingOptionsSettingSnapshot_C::getWeighingProfileNextCalibrationDate(int k, Date& date) const {
  date = Date{};
  if (!profileIndexOk(k, __LINE__)) return;
  date = profileField<Date>(k, P::kNextCalibrationDate, Date{});
  if (IsZero(date)) date = today(true);
}

void SCR_WeighingOptionsSettingSnapshot_C::setWeighingProfileNextCalibrationDate(int k, const Date& date) {
  if (profileIndexOk(k, __LINE__)) setProfileField<Date>(k, P::kNextCalibrationDate, date);
}

// The names count from 1, the flags from 0. A flag shows that a setter ran for the profile, even
// if it wrote the value that was there.
bool SCR_WeighingOptionsSettingSnapshot_C::isWeighingProfile1Modified() const { return m_data->profileChanged[0]; }
bool SCR_WeighingOptionsSettingSnapshot_C::isWeighingProfile2Modified() const { return m_data->profileChanged[1]; }
bool SCR_WeighingOptionsSettingSnapshot_C::isWeighingProfile3Modified() const { return m_data->profileChanged[2]; }

// ---- Reminders and levelling ----

namespace {
// Changes the switch, modified and its change flag only for a new value.
void SetReminder(uint8_t& stored, bool& changed, bool& modified, bool on) {
  // Compares on and off, not the bytes: a stored 2 already counts as on, so turning it on again
  // leaves the 2 and both flags alone.
  if ((stored != 0) == on) return;
  stored = on ? 1 : 0;
  changed = true;
  modified = true;
}
}  // namespace

bool SCR_WeighingOptionsSettingSnapshot_C::getCalibrationReminderOnOff() const {
  return m_data->calibrationReminder != 0;
}
void SCR_WeighingOptionsSettingSnapshot_C::setCalibrationReminderOnOff(bool on) {
  // m_isModified goes in by reference, so the helper sets it only together with the flag of this
  // reminder.
  SetReminder(m_data->calibrationReminder, m_data->calibrationReminderChanged, m_isModified, on);
}
bool SCR_WeighingOptionsSettingSnapshot_C::getCalibrationExpiredOnOff() const {
  return m_data->calibrationExpired != 0;
}
void SCR_WeighingOptionsSettingSnapshot_C::setCalibrationExpiredOnOff(bool on) {
  SetReminder(m_data->calibrationExpired, m_data->calibrationExpiredChanged, m_isModified, on);
}
bool SCR_WeighingOptionsSettingSnapshot_C::getServiceReminderOnOff() const { return m_data->serviceReminder != 0; }
void SCR_WeighingOptionsSettingSnapshot_C::setServiceReminderOnOff(bool on) {
  SetReminder(m_data->serviceReminder, m_data->serviceReminderChanged, m_isModified, on);
}

// Returns a copy; changes to it take effect only through the setter.
Snapshot::Leveling SCR_WeighingOptionsSettingSnapshot_C::getLevelingRestrictionsOption() const {
  return m_data->leveling;
}

// Takes both bytes at once and marks the part changed without comparing, unlike the reminders.
void SCR_WeighingOptionsSettingSnapshot_C::setLevelingRestrictionsOption(const Leveling& option) {
  m_data->leveling = option;
  m_data->levelingChanged = true;
  m_isModified = true;
}

}  // namespace HMI
