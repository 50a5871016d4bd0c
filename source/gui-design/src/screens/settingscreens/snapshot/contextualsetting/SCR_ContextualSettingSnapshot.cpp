/*
 * Keeps an editable copy of the stored setting records of one application, so that setting screens
 * can change values without touching the stored ones at once. loadSnapshot() reads the profile
 * list, lets InitStorageInfo() choose the record ids for the current application, then reads the
 * records through m_settingAccess. Getters and setters work on that copy, partly through typed
 * views that point into the main record and exist only after a complete load. applySnapshot()
 * writes back the records flagged as changed. A deeper level starts by copying another snapshot
 * with loadSnapshot(source) and hands its edits back through overwriteSnapshot().
 */
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "models/GUI_ModelManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_SnapshotFields.h"
#include "system/SYS_Debug.h"

namespace HMI {

using namespace BalanceBusiness;
using SnapshotFields::Get;
using SnapshotFields::GetText;
using SnapshotFields::Put;
using SnapshotFields::PutText;

// The views set by setViews() point into main, so loading and merging fill this object in place
// instead of replacing it. A new Records object would leave those pointers dangling.
struct SCR_ContextualSettingSnapshot_C::Records {
  // Raw bytes whose layout depends on the application type. A read fills the whole buffer, but
  // only the first m_mainLength bytes are copied between snapshots and written back.
  BALTypes main{};
  APP_ReportsContextualData_ST report{};
  // Zeroed by readBusinessLayer() when the application has no preset tare record.
  APP_GeneralSetting_PresetTare_ST presetTare{};
  // Meaningful only while m_identificationId is not 0. Reading, copying, merging and writing all
  // skip it otherwise.
  APP_AppIdentificationsData_ST identification{};
  // One mask per weighing profile; bit n: application type n uses the profile.
  std::array<uint64_t, 3> profileAssignment{};
  // Holds either kProfileEntries entries or none: a failed read of the list leaves it empty.
  std::vector<CFG_Tolerance_Profile_ST> profiles;
};

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// Bounds the list read in loadSnapshot() as well as the mask number in setWeighingProfileIndex(),
// so it has to agree with the size of Records::profileAssignment.
constexpr size_t kProfileEntries = 3;
// Bytes copied per list entry. The assertion further down ties it to the size of the profile
// struct and to the room in a BALArrayTypes entry, so the copy stays inside both.
constexpr size_t kProfileSize = 288;
constexpr size_t kTitleWidth = PUB_REPORT_HEADER_TITLE_LENGTH;
constexpr size_t kValueKept = 14;  // automatic zero and preset tare values
constexpr size_t kLiquidNameKept = 91;
constexpr size_t kLabelKept = 100;
constexpr size_t kDefaultValueKept = 800;
// Entries 0 to 2 are reached by index through taskIdentification(). The entry after them is the
// fixed sample identification, which has its own accessors.
constexpr int kTaskIdentifications = 3;
constexpr size_t kSampleIdentification = 3;
// The liquid type whose density is calculated from the temperature instead of being taken from the
// record. It is also the type reported when there is no density view.
constexpr int32_t kDistilledWater = 1;

// Where an application keeps its records (0: it has none of that kind).
struct Storage {
  // Compared for equality in StorageOf(), so the order of the rows does not matter as long as no
  // type appears twice.
  uint32_t application;
  uint16_t main;
  // Bytes of the main record that belong to this application. It limits both the copy between
  // snapshots and the write, so it must equal the size of the struct laid over the record.
  uint16_t length;
  uint16_t report;
  uint16_t presetTare;
  uint16_t identification;
};
// Example: type 1 has its main record of 264 bytes under 61104, its report under 61603, its preset
// tare under 61202 and its identifications under 61302. Type 3 has 0 in the preset tare column, so
// that record is neither read nor written for it. Types 29, 30, 31, 40 and 41 have no
// identifications.
constexpr Storage kStorage[] = {
    {1, 61104, 264, 61603, 61202, 61302},  {3, 61108, 152, 61607, 0, 61304},      {4, 61107, 164, 61606, 61204, 61305},
    {7, 61109, 288, 61608, 0, 61303},      {9, 61112, 172, 61610, 61207, 61308},  {11, 61100, 232, 61601, 61201, 61301},
    {19, 61103, 152, 61602, 61206, 61307}, {26, 61111, 164, 61609, 61205, 61306}, {29, 61113, 316, 61617, 61200, 0},
    {30, 61115, 252, 61615, 61200, 0},     {31, 61114, 248, 61618, 61200, 0},     {40, 61117, 176, 61612, 61200, 0},
    {41, 61116, 212, 61611, 61200, 0},
};
// Weighing and every application without records of its own.
constexpr Storage kOtherApplications = {0, 61102, 232, 61600, 61200, 61300};

// The lengths are those of the records the business layer stores.
static_assert(sizeof(APP_PieceCountingData_ST) == 264 && sizeof(APP_GeneralSetting_ST) == 152 &&
              sizeof(APP_DynamicWeighingData_ST) == 164 && sizeof(APP_DensityData_ST) == 288 &&
              sizeof(APP_DifferentialWeighingData_ST) == 172 && sizeof(APP_CheckWeighingData_ST) == 232 &&
              sizeof(APP_BackWeighingData_ST) == 164 && sizeof(CFG_SensitivityTest_Setting_ST) == 316 &&
              sizeof(CFG_RepeatabilityTest_Setting_ST) == 252 && sizeof(CFG_EccentricityTest_Setting_ST) == 248 &&
              sizeof(CFG_ExternalAdjustment_Setting_ST) == 176 && sizeof(CFG_InternalAdjustment_Setting_ST) == 212 &&
              sizeof(APP_BasicWeighingData_ST) == 232);
// The report record is addressed by byte offsets rather than by members, so a change of its size
// would not show up as a compile error at the accessors. This check makes it one.
static_assert(sizeof(APP_ReportsContextualData_ST) == 126 && sizeof(CFG_Tolerance_Profile_ST) == kProfileSize &&
              kProfileSize <= BALArrayTypes::kSize);

// Types without a row share one set of ids: type 28 is not in the table and gets main record 61102
// with 232 bytes. The result refers to a constant with static lifetime, so callers may keep the
// reference.
const Storage& StorageOf(uint32_t application) {
  for (const Storage& row : kStorage) {
    if (row.application == application) return row;
  }
  return kOtherApplications;
}

// Names the types whose main record starts with an APP_GeneralSetting_ST. setViews() casts the
// record on the strength of this answer alone, so a type may be added only if its record really
// begins with that struct. The highest type listed is 41, which keeps the bit shift in
// setWeighingProfileIndex() inside 64 bits.
bool HasGeneralView(uint32_t type) {
  switch (type) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 7:
    case 9:
    case 11:
    case 19:
    case 26:
    case 28:
    case 29:
    case 30:
    case 31:
    case 40:
    case 41:
      return true;
    default:
      return false;
  }
}

// For these types the main record is read with the basic weighing layout to reach targetTolerance.
// A further type needs its target and tolerances at the same offset.
bool HasTargetView(uint32_t type) { return type == 0 || type == 1 || type == 11; }

// The format must hold a %s for the function followed by a %d for the value. The cast to int makes
// the argument match %d for whatever integer or enum type is passed. The line comes from the
// caller, so the log points to the check that failed and not to this helper.
template <typename T>
void Fail(int line, const char* format, const char* function, T value) {
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_FAIL, format, function, static_cast<int>(value));
}

}  // namespace

// The records exist from construction on and are value-initialised. Accessors that go straight to
// m_records, such as those of the preset tare, therefore need no null check even before the first
// load.
SCR_ContextualSettingSnapshot_C::SCR_ContextualSettingSnapshot_C() : m_records(std::make_unique<Records>()) {}

// Defined here because Records is complete only in this file, and the unique_ptr that owns it
// needs the complete type to delete it.
SCR_ContextualSettingSnapshot_C::~SCR_ContextualSettingSnapshot_C() = default;

// Start of the raw main record. Callers cast it to the struct that fits the application type.
uint8_t* SCR_ContextualSettingSnapshot_C::mainRecord() { return m_records->main.bytes; }
const uint8_t* SCR_ContextualSettingSnapshot_C::mainRecord() const { return m_records->main.bytes; }

// ---- Snapshot operations ----

void SCR_ContextualSettingSnapshot_C::dropSnapshot() {
  // The base class resets its own state first; the lines below reset what this class adds.
  SCR_BasicSnapshot_C::dropSnapshot();
  m_reportModified = false;
  m_identificationModified = false;
  m_presetTareModified = false;
  m_mainModified = false;
  m_applicationType = kNoApplication;
  // From here on applySnapshot() refuses to write until a load has succeeded again.
  m_loaded = false;
  // The record bytes themselves are not cleared, but without an application type there is no
  // layout to read them with, so the views have to go.
  forgetViews();
  // With an empty list setWeighingProfileIndex() rejects every index, and pointers handed out by
  // getWeighingProfileData() become invalid.
  m_records->profiles.clear();
}

// Built from the four record flags and not from m_isModified, so it tells whether applySnapshot()
// has a changed record to consider.
bool SCR_ContextualSettingSnapshot_C::isModified() const {
  return m_mainModified || m_reportModified || m_identificationModified || m_presetTareModified;
}

// Loads everything from the business layer in a fixed order: the profile list, the record ids of
// the current application, then the records. A failed list read is logged and does not stop the
// rest.
void SCR_ContextualSettingSnapshot_C::loadSnapshot() {
  auto& profiles = m_records->profiles;
  // Replaced, not appended to: a level that is entered again reads the list again.
  profiles.clear();
  // Without access the list stays empty; readBusinessLayer() reports the missing access further
  // down.
  if (m_settingAccess != nullptr) {
    auto entries = std::make_unique<BALArrayTypes[]>(kProfileEntries);
    // A result of 0 means failure. The vector is resized only after success, so a failed read
    // never leaves blank profiles that could be selected.
    if (m_settingAccess->GetSettingDataByOffset(kProfileListItem, entries.get(), 0, kProfileEntries) != 0) {
      profiles.resize(kProfileEntries);
      for (size_t k = 0; k < kProfileEntries; ++k) std::memcpy(profiles[k].bytes, entries[k].bytes, kProfileSize);
    } else {
      Fail(__LINE__, "GetSettingDataByOffset failed, function: %s, id: %d", "loadSnapshot", kProfileListItem);
    }
  }
  // Has to come before the records are read, since readBusinessLayer() takes its ids from the
  // members set here. The result of the read is dropped because m_loaded keeps it.
  InitStorageInfo();
  (void)loadSnapshot(nullptr);
}

// Ties the snapshot to the application that is current at this moment. The type and ids then stay
// as they are until the next load or drop, even if another application becomes current meanwhile,
// so edits go back to the records they came from.
void SCR_ContextualSettingSnapshot_C::InitStorageInfo() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  if (model == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_appSwitchModel is null, function: %s", "InitStorageInfo");
  }
  // Without a model the type is kNoApplication, and the ids are still filled in from StorageOf()
  // instead of keeping those of an earlier load.
  m_applicationType = model != nullptr ? model->getCurrentApplication() : kNoApplication;
  const Storage& storage = StorageOf(m_applicationType);
  m_mainId = storage.main;
  m_mainLength = storage.length;
  m_reportId = storage.report;
  m_presetTareId = storage.presetTare;
  m_identificationId = storage.identification;
}

// Returns 1 when the records were read from the business layer, 2 when they were copied from
// another snapshot and -1 on failure. A null source selects the business layer.
int SCR_ContextualSettingSnapshot_C::loadSnapshot(SCR_BasicSnapshot_C* source) {
  if (source == nullptr) return readBusinessLayer();
  // The copy starts unchanged whatever the source has pending. The flags therefore describe only
  // edits made in this snapshot, which is what overwriteSnapshot() later relies on to merge the
  // right records.
  m_isModified = false;
  m_isTimeSyncModified = false;
  m_reportModified = false;
  m_presetTareModified = false;
  m_identificationModified = false;
  m_mainModified = false;
  // The parameter has the base type, and only a snapshot of this class holds the records copied
  // below.
  auto* from = dynamic_cast<SCR_ContextualSettingSnapshot_C*>(source);
  if (from == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", "loadSnapshot");
    return -1;
  }
  // Type, ids and length come from the source instead of from InitStorageInfo(), so both snapshots
  // refer to the same stored records and interpret the main bytes alike.
  m_applicationType = from->m_applicationType;
  m_mainId = from->m_mainId;
  m_reportId = from->m_reportId;
  m_presetTareId = from->m_presetTareId;
  m_identificationId = from->m_identificationId;
  m_mainLength = from->m_mainLength;
  Records& to = *m_records;
  const Records& of = *from->m_records;
  // Copies only the bytes in use, for example 264 for type 1. m_mainLength must already be the one
  // of the source, which the lines above see to.
  std::memcpy(to.main.bytes, of.main.bytes, m_mainLength);
  to.report = of.report;
  to.profiles = of.profiles;
  to.profileAssignment = of.profileAssignment;
  std::memcpy(&to.presetTare, &of.presetTare, sizeof to.presetTare);
  if (m_identificationId != 0) to.identification = of.identification;
  // A copy of an incompletely loaded snapshot is itself not loaded and cannot be applied.
  m_loaded = from->m_loaded;
  // The pointers of the source lead into its own record. Copying them would make edits here change
  // the source directly, so the views are set up again on this object's bytes.
  forgetViews();
  if (m_loaded) setViews();
  return 2;
}

// Fetches one record into a full-size temporary and copies the first length bytes to the
// destination. On failure the destination keeps its content. m_settingAccess must not be null,
// which readBusinessLayer() checks, and length must not exceed the size of BALTypes::bytes.
bool SCR_ContextualSettingSnapshot_C::read(uint16_t id, void* record, size_t length, const char* what) {
  auto value = std::make_unique<BALTypes>();
  // 0 means that the read failed.
  if (m_settingAccess->GetUserSettingData(id, *value) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetUserSettingData failed, function: %s, id: %d, record: %s",
                      "loadSnapshot", static_cast<int>(id), what);
    return false;
  }
  std::memcpy(record, value->bytes, length);
  return true;
}

// Reads all records of the chosen application. The snapshot counts as loaded only if each of them
// arrived; one failure is enough for -1.
int SCR_ContextualSettingSnapshot_C::readBusinessLayer() {
  // Views and m_loaded are reset before anything can fail, so an early return does not leave views
  // on bytes of an earlier load.
  forgetViews();
  m_loaded = false;
  // The copy now is what is stored: nothing is changed.
  m_isModified = false;
  m_mainModified = false;
  m_reportModified = false;
  m_identificationModified = false;
  m_presetTareModified = false;
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "loadSnapshot");
    return -1;
  }
  Records& records = *m_records;
  bool whole = read(m_mainId, records.main.bytes, sizeof records.main.bytes, "main");
  // read() stands to the left of && on purpose: it runs even after an earlier failure, so each
  // unreadable record gets its own log entry. With whole first, the evaluation would stop at the
  // first one.
  whole = read(m_reportId, &records.report, sizeof records.report, "report") && whole;
  if (m_presetTareId != 0) {
    whole = read(m_presetTareId, &records.presetTare, sizeof records.presetTare, "preset tare") && whole;
  } else {
    // The preset tare accessors use this record without asking whether the application has one, so
    // values of a previously loaded application must not remain in it.
    std::memset(&records.presetTare, 0, sizeof records.presetTare);
  }
  // This item is the same for all applications: its three masks carry one bit per application
  // type. It is read even if the main record failed.
  whole = read(kProfileAssignmentItem, records.profileAssignment.data(), sizeof records.profileAssignment,
               "profile assignment") &&
          whole;
  if (m_identificationId != 0) {
    whole = read(m_identificationId, &records.identification, sizeof records.identification, "identification") && whole;
  }
  // A record that could not be read is not written back over the stored one.
  m_loaded = whole;
  if (!m_loaded) return -1;
  // Only now are the bytes known to be those of this application, so only now may they be seen
  // through typed pointers.
  setViews();
  return 1;
}

// Sets the views that suit the type and leaves the others as they are, so forgetViews() has to run
// before it; both callers do so. Type 11 gets the general and the target view, type 3 only the
// general one, and type 2 none of these two.
void SCR_ContextualSettingSnapshot_C::setViews() {
  if (HasGeneralView(m_applicationType)) m_general = reinterpret_cast<APP_GeneralSetting_ST*>(mainRecord());
  if (HasTargetView(m_applicationType))
    m_target = &reinterpret_cast<APP_BasicWeighingData_ST*>(mainRecord())->targetTolerance;
  if (m_applicationType == APP_TYPE_DENSITY) m_density = reinterpret_cast<APP_DensityData_ST*>(mainRecord());
}

// Null views are the sign for accessors that the field does not exist for this application or that
// nothing is loaded.
void SCR_ContextualSettingSnapshot_C::forgetViews() {
  m_general = nullptr;
  m_target = nullptr;
  m_density = nullptr;
}

// Counterpart of read(): sends the record in a full-size value and returns false after logging a
// failure. m_settingAccess must not be null, which applySnapshot() checks first, and length must
// fit into BALTypes::bytes.
bool SCR_ContextualSettingSnapshot_C::write(uint16_t id, const void* record, size_t length) {
  auto value = std::make_unique<BALTypes>();
  // The whole value is handed over although the record may fill only its start. Bytes behind
  // length go out as zero and not as leftovers.
  std::memset(value->bytes, 0, sizeof value->bytes);
  std::memcpy(value->bytes, record, length);
  if (m_settingAccess->SetUserSettingData(id, value.get()) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "SetUserSettingData failed, function: %s, id: %d",
                      "applySnapshot", static_cast<int>(id));
    return false;
  }
  return true;
}

// Writes the changed records and returns 1, or 0 at the first failure. Records written before a
// failure stay written; there is no rollback. The change flags are left alone, so a second call
// writes the same records again. With nothing changed it returns 1 without a write.
int SCR_ContextualSettingSnapshot_C::applySnapshot() {
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "applySnapshot");
    return 0;
  }
  // After a partial read some records may hold old or blank content, which would otherwise replace
  // good stored values.
  if (!m_loaded) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "snapshot was not loaded, function: %s", "applySnapshot");
    return 0;
  }
  const Records& records = *m_records;
  // The main record and the profile masks share one flag because setWeighingProfileIndex() changes
  // both. Writing only one of them would leave the index and the masks in disagreement.
  if (m_mainModified) {
    if (!write(m_mainId, records.main.bytes, m_mainLength)) return 0;
    if (!write(kProfileAssignmentItem, records.profileAssignment.data(), sizeof records.profileAssignment)) return 0;
  }
  if (m_reportModified && !write(m_reportId, &records.report, sizeof records.report)) return 0;
  // A flag whose record the application does not have needs no write.
  if (m_identificationModified && m_identificationId != 0 &&
      !write(m_identificationId, &records.identification, sizeof records.identification))
    return 0;
  // The preset tare setters mark the record even for applications that have none, so the id is
  // checked before it is used.
  if (m_presetTareModified && m_presetTareId != 0 &&
      !write(m_presetTareId, &records.presetTare, sizeof records.presetTare))
    return 0;
  return 1;
}

// Takes over the edits of a snapshot that was filled from this one. Only records flagged there are
// copied; others keep the content they have here. Nothing is stored until applySnapshot() runs.
void SCR_ContextualSettingSnapshot_C::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  if (changed == nullptr) {
    SCR_BasicSnapshot_C::overwriteSnapshot(changed);  // logs and changes nothing
    return;
  }
  auto* from = dynamic_cast<SCR_ContextualSettingSnapshot_C*>(changed);
  if (from == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", "overwriteSnapshot");
    return;
  }
  // These two are replaced by the state of the other snapshot, unlike the record flags below,
  // which are only ever switched on here.
  m_isModified = from->isModified();
  m_isTimeSyncModified = from->isTimeSyncModified();
  Records& to = *m_records;
  const Records& of = *from->m_records;
  // Flags set here stay set: edits from several deeper levels add up.
  if (from->m_mainModified) {
    // Ids and length are not taken over, so both snapshots must belong to the same application.
    // The bytes are copied in place, which keeps the views of this snapshot valid.
    std::memcpy(to.main.bytes, of.main.bytes, m_mainLength);
    to.profileAssignment = of.profileAssignment;
    m_mainModified = true;
  }
  if (from->m_reportModified) {
    to.report = of.report;
    m_reportModified = true;
  }
  if (from->m_presetTareModified) {
    std::memcpy(&to.presetTare, &of.presetTare, sizeof to.presetTare);
    m_presetTareModified = true;
  }
  // Checked against the id of this snapshot, so the flag is not raised for a record that it does
  // not have.
  if (from->m_identificationModified && m_identificationId != 0) {
    to.identification = of.identification;
    m_identificationModified = true;
  }
}

// ---- Helpers of the areas ----

bool SCR_ContextualSettingSnapshot_C::isValidUnit(Unit unit, const char* function) {
  // Accepts 0 to 31 and logs anything else under the name of the calling setter. Passing does not
  // mean that the unit has a text: 23 is accepted here, yet unitText() returns an empty string for
  // it.
  if (unit < 32) return true;
  Fail(__LINE__, "unit is invalid, fun: %s, unit: %d", function, unit);
  return false;
}

// Units up to 21 are weight units with texts from the screen utility; 26 and 27 are the count and
// percent units. 22 to 25 and everything above 27 give an empty string.
QString SCR_ContextualSettingSnapshot_C::unitText(Unit unit) {
  if (unit <= 21) return GUI_ScreenUtility_C::getWeightUnitString(unit);
  if (unit == 26) return QStringLiteral("PCS");
  if (unit == 27) return QStringLiteral("%");
  return {};
}

// ---- General weighing settings ----

int SCR_ContextualSettingSnapshot_C::getWeighingProfileIndex() const {
  // A position in the profile list, not the profile number that selects a mask;
  // setWeighingProfileIndex() explains the difference.
  return Get(m_general, &APP_GeneralSetting_ST::weighingProfileIndex);
}

// Selects a profile for this application and moves the application's bit to the mask of that
// profile. Example: with type 11, and a list entry 2 whose first byte is 1, the index becomes 2,
// bit 11 (0x800) is set in masks[1] and cleared in masks[0] and masks[2]. Bits of other
// applications are not touched.
void SCR_ContextualSettingSnapshot_C::setWeighingProfileIndex(int index) {
  if (m_general == nullptr) return;
  const auto& profiles = m_records->profiles;
  // Both numbers index the three masks: outside 0 to 2 they would write past the record.
  if (index < 0 || index >= static_cast<int>(std::min(profiles.size(), kProfileEntries))) {
    Fail(__LINE__, "weighing profile index is invalid, fun: %s, index: %d", "setWeighingProfileIndex", index);
    return;
  }
  // The first byte of an entry is its profile number. It may differ from the position in the list,
  // so it needs a range check of its own.
  const uint8_t profile = profiles[static_cast<size_t>(index)].bytes[0];
  if (profile >= kProfileEntries) {
    Fail(__LINE__, "weighing profile number is invalid, fun: %s, profile: %d", "setWeighingProfileIndex", profile);
    return;
  }
  // Stored only after both checks, so a rejected index leaves the index and the masks as they
  // were.
  m_general->weighingProfileIndex = index;
  const uint64_t bit = uint64_t{1} << m_applicationType;  // the general view exists for types below 42 only
  auto& masks = m_records->profileAssignment;
  // Setting one mask and clearing the others in the same pass keeps the application assigned to
  // exactly one profile, also if the stored masks named several or none.
  for (size_t m = 0; m < masks.size(); ++m) masks[m] = m == profile ? masks[m] | bit : masks[m] & ~bit;
  markMain();
}

// The general switches are stored as numbers and read as "not zero". These accessors name their
// field by a member pointer and go through the general view.
bool SCR_ContextualSettingSnapshot_C::getStatisticSettingsEnabled() const {
  return Get(m_general, &APP_GeneralSetting_ST::statisticsOn) != 0;
}
void SCR_ContextualSettingSnapshot_C::setStatisticSettingsEnabled(bool on) {
  // The main record is marked only if Put() reports true. The other setters built on Put() and
  // PutText() follow the same pattern.
  if (Put(m_general, &APP_GeneralSetting_ST::statisticsOn, on)) markMain();
}
bool SCR_ContextualSettingSnapshot_C::getMeasurementSeriesOn() const {
  return Get(m_general, &APP_GeneralSetting_ST::measurementSeriesOn) != 0;
}
void SCR_ContextualSettingSnapshot_C::setMeasurementSeriesOn(bool on) {
  if (Put(m_general, &APP_GeneralSetting_ST::measurementSeriesOn, on)) markMain();
}
bool SCR_ContextualSettingSnapshot_C::getStatisticsManualMode() const {
  return Get(m_general, &APP_GeneralSetting_ST::statisticsManualMode) != 0;
}
void SCR_ContextualSettingSnapshot_C::setStatisticsManualMode(bool on) {
  if (Put(m_general, &APP_GeneralSetting_ST::statisticsManualMode, on)) markMain();
}
unsigned short SCR_ContextualSettingSnapshot_C::getStatisticsAcceptanceRange() const {
  return Get(m_general, &APP_GeneralSetting_ST::statisticsAcceptanceRange);
}
// The number is stored as given; no range is checked here.
void SCR_ContextualSettingSnapshot_C::setStatisticsAcceptanceRange(unsigned short percent) {
  if (Put(m_general, &APP_GeneralSetting_ST::statisticsAcceptanceRange, percent)) markMain();
}
bool SCR_ContextualSettingSnapshot_C::getStatisticsRangeOn() const {
  return Get(m_general, &APP_GeneralSetting_ST::statisticsRangeOn) != 0;
}
void SCR_ContextualSettingSnapshot_C::setStatisticsRangeOn(bool on) {
  if (Put(m_general, &APP_GeneralSetting_ST::statisticsRangeOn, on)) markMain();
}

// The interval lies behind the target and tolerances, where basic weighing keeps it.
unsigned short SCR_ContextualSettingSnapshot_C::getPublishInterval() const {
  // m_general serves as the test that a main record is loaded, although the value is then read
  // through the basic weighing layout and not through the view.
  if (m_general == nullptr) return 0;
  return reinterpret_cast<const APP_BasicWeighingData_ST*>(mainRecord())->publishInterval;
}
void SCR_ContextualSettingSnapshot_C::setPublishInterval(unsigned short seconds) {
  if (m_general == nullptr) return;
  reinterpret_cast<APP_BasicWeighingData_ST*>(mainRecord())->publishInterval = seconds;
  markMain();
}

SCR_ContextualSettingSnapshot_C::Unit SCR_ContextualSettingSnapshot_C::getMainUnit() const {
  return Get(m_general, &APP_GeneralSetting_ST::mainUnit);
}
// Gives an empty string without a general view, and also for units that unitText() does not know.
QString SCR_ContextualSettingSnapshot_C::getMainUnitString() const {
  return m_general != nullptr ? unitText(m_general->mainUnit) : QString();
}
void SCR_ContextualSettingSnapshot_C::setMainUnit(Unit unit) {
  // The check comes first and && stops there, so an invalid unit is logged but neither stored nor
  // marked.
  if (isValidUnit(unit, "setMainUnit") && Put(m_general, &APP_GeneralSetting_ST::mainUnit, unit)) markMain();
}
SCR_ContextualSettingSnapshot_C::Unit SCR_ContextualSettingSnapshot_C::getSecondaryUnit() const {
  return Get(m_general, &APP_GeneralSetting_ST::secondaryUnit);
}
QString SCR_ContextualSettingSnapshot_C::getSecondaryUnitString() const {
  return m_general != nullptr ? unitText(m_general->secondaryUnit) : QString();
}
void SCR_ContextualSettingSnapshot_C::setSecondaryUnit(Unit unit) {
  if (isValidUnit(unit, "setSecondaryUnit") && Put(m_general, &APP_GeneralSetting_ST::secondaryUnit, unit)) markMain();
}
// The on/off state is a field of its own, so switching the secondary unit off keeps the chosen
// unit for later.
bool SCR_ContextualSettingSnapshot_C::getSecondaryUnitOnOffStates() const {
  return Get(m_general, &APP_GeneralSetting_ST::secondaryUnitOn) != 0;
}
void SCR_ContextualSettingSnapshot_C::setSecondaryUnitOnOffStates(bool on) {
  if (Put(m_general, &APP_GeneralSetting_ST::secondaryUnitOn, on)) markMain();
}
APP_CaptureMode_E SCR_ContextualSettingSnapshot_C::getCaptureMode() const {
  return static_cast<APP_CaptureMode_E>(Get(m_general, &APP_GeneralSetting_ST::captureMode));
}
void SCR_ContextualSettingSnapshot_C::setCaptureMode(APP_CaptureMode_E mode) {
  if (Put(m_general, &APP_GeneralSetting_ST::captureMode, mode)) markMain();
}
bool SCR_ContextualSettingSnapshot_C::getAutomaticTareOnOff() const {
  return Get(m_general, &APP_GeneralSetting_ST::automaticTareOn) != 0;
}
void SCR_ContextualSettingSnapshot_C::setAutomaticTareOnOff(bool on) {
  if (Put(m_general, &APP_GeneralSetting_ST::automaticTareOn, on)) markMain();
}
bool SCR_ContextualSettingSnapshot_C::getAutomaticZeroOnOff() const {
  return Get(m_general, &APP_GeneralSetting_ST::automaticZeroOn) != 0;
}
void SCR_ContextualSettingSnapshot_C::setAutomaticZeroOnOff(bool on) {
  if (Put(m_general, &APP_GeneralSetting_ST::automaticZeroOn, on)) markMain();
}
// Kept apart from the value text: changing this flag does not clear the text, and setting a text
// does not change the flag.
bool SCR_ContextualSettingSnapshot_C::getAutomaticZeroEmpty() const {
  return Get(m_general, &APP_GeneralSetting_ST::automaticZeroEmpty) != 0;
}
void SCR_ContextualSettingSnapshot_C::setAutomaticZeroEmpty(bool empty) {
  if (Put(m_general, &APP_GeneralSetting_ST::automaticZeroEmpty, empty)) markMain();
}
std::string SCR_ContextualSettingSnapshot_C::getAutomaticZeroValue() const {
  return GetText(m_general, &APP_GeneralSetting_ST::automaticZeroValue);
}
void SCR_ContextualSettingSnapshot_C::setAutomaticZeroValue(std::string value) {
  if (PutText(m_general, &APP_GeneralSetting_ST::automaticZeroValue, value, kValueKept)) markMain();
}
SCR_ContextualSettingSnapshot_C::Unit SCR_ContextualSettingSnapshot_C::getAutomaticZeroUnit() const {
  return Get(m_general, &APP_GeneralSetting_ST::automaticZeroUnit);
}
void SCR_ContextualSettingSnapshot_C::setAutomaticZeroUnit(Unit unit) {
  // Same order as for the main unit: an invalid unit never reaches the record.
  if (isValidUnit(unit, "setAutomaticZeroUnit") && Put(m_general, &APP_GeneralSetting_ST::automaticZeroUnit, unit))
    markMain();
}
bool SCR_ContextualSettingSnapshot_C::getRecallWeightOn() const {
  return Get(m_general, &APP_GeneralSetting_ST::recallWeightOn) != 0;
}
void SCR_ContextualSettingSnapshot_C::setRecallWeightOn(bool on) {
  if (Put(m_general, &APP_GeneralSetting_ST::recallWeightOn, on)) markMain();
}
bool SCR_ContextualSettingSnapshot_C::getRecallWeightAutomatic() const {
  return Get(m_general, &APP_GeneralSetting_ST::recallWeightAutomatic) != 0;
}
void SCR_ContextualSettingSnapshot_C::setRecallWeightAutomatic(bool automatic) {
  if (Put(m_general, &APP_GeneralSetting_ST::recallWeightAutomatic, automatic)) markMain();
}

// The threshold fields have no view. The main record is read with the check weighing layout
// directly, without asking for the type, so these six accessors apply only while the record of
// that application is held.
bool SCR_ContextualSettingSnapshot_C::get_CheckWeighingThresholdOn() const {
  return reinterpret_cast<const APP_CheckWeighingData_ST*>(mainRecord())->thresholdOn != 0;
}
void SCR_ContextualSettingSnapshot_C::set_CheckWeighingThresholdOn(bool on) {
  // Marks the record even if the value is the same as before, since no comparison takes place.
  reinterpret_cast<APP_CheckWeighingData_ST*>(mainRecord())->thresholdOn = on ? 1 : 0;
  markMain();
}
bool SCR_ContextualSettingSnapshot_C::get_CheckWeighingThresholdEmpty() const {
  return reinterpret_cast<const APP_CheckWeighingData_ST*>(mainRecord())->thresholdEmpty != 0;
}
void SCR_ContextualSettingSnapshot_C::set_CheckWeighingThresholdEmpty(bool empty) {
  reinterpret_cast<APP_CheckWeighingData_ST*>(mainRecord())->thresholdEmpty = empty ? 1 : 0;
  markMain();
}
int SCR_ContextualSettingSnapshot_C::get_CheckWeighingThresholdValue() const {
  return reinterpret_cast<const APP_CheckWeighingData_ST*>(mainRecord())->threshold;
}
void SCR_ContextualSettingSnapshot_C::set_CheckWeighingThresholdValue(int percent) {
  reinterpret_cast<APP_CheckWeighingData_ST*>(mainRecord())->threshold = percent;
  markMain();
}

// ---- Density ----

int SCR_ContextualSettingSnapshot_C::get_DensityDeterminationType() const {
  // The density accessors work through m_density, which setViews() sets for APP_TYPE_DENSITY
  // alone.
  return Get(m_density, &APP_DensityData_ST::determinationType);
}
void SCR_ContextualSettingSnapshot_C::set_DensityDeterminationType(int type) {
  if (Put(m_density, &APP_DensityData_ST::determinationType, type)) markMain();
}
int SCR_ContextualSettingSnapshot_C::get_DensityDecimalPlaces() const {
  return Get(m_density, &APP_DensityData_ST::decimalPlaces);
}
void SCR_ContextualSettingSnapshot_C::set_DensityDecimalPlace(int places) {
  if (Put(m_density, &APP_DensityData_ST::decimalPlaces, places)) markMain();
}
SCR_ContextualSettingSnapshot_C::Unit SCR_ContextualSettingSnapshot_C::get_DensityUnit() const {
  // Density has no unit field of its own: it uses mainUnit in the general part of its record.
  // Without a density view the answer is 0.
  return m_density != nullptr ? m_density->general.mainUnit : 0;
}
void SCR_ContextualSettingSnapshot_C::set_DensityUnit(Unit unit) {
  // The unit is checked before the view, so an invalid unit is logged even when no density record
  // is loaded.
  if (!isValidUnit(unit, "set_DensityUnit") || m_density == nullptr) return;
  m_density->general.mainUnit = unit;
  markMain();
}
std::string SCR_ContextualSettingSnapshot_C::get_DensityAuxiliaryLiquidName() const {
  return GetText(m_density, &APP_DensityData_ST::auxiliaryLiquidName);
}
void SCR_ContextualSettingSnapshot_C::set_DensityAuxiliaryLiquidName(std::string name) {
  if (PutText(m_density, &APP_DensityData_ST::auxiliaryLiquidName, name, kLiquidNameKept)) markMain();
}
double SCR_ContextualSettingSnapshot_C::get_DensityTemperature() const {
  return Get(m_density, &APP_DensityData_ST::temperature);
}
void SCR_ContextualSettingSnapshot_C::set_DensityTemperature(double degrees) {
  if (Put(m_density, &APP_DensityData_ST::temperature, degrees)) markMain();
}
// The custom temperature is a separate field, so choosing another temperature does not overwrite
// it. The custom liquid density is kept in the same way.
double SCR_ContextualSettingSnapshot_C::getDensityCustomTemperature() const {
  return Get(m_density, &APP_DensityData_ST::customTemperature);
}
void SCR_ContextualSettingSnapshot_C::setDensityCustomTemperature(double degrees) {
  if (Put(m_density, &APP_DensityData_ST::customTemperature, degrees)) markMain();
}
// For distilled water the result is calculated from the stored temperature, so it follows
// set_DensityTemperature() and ignores the stored density. For other liquid types the stored
// density is returned. 0 means that there is no density view.
double SCR_ContextualSettingSnapshot_C::get_DensityAuxiliaryLiquidDensity() const {
  if (m_density == nullptr) return 0;
  if (m_density->auxiliaryLiquidType == kDistilledWater)
    return UTL_Utilities_C::getWaterDensityValue(m_density->temperature);
  return m_density->auxiliaryLiquidDensity;
}
void SCR_ContextualSettingSnapshot_C::set_DensityAuxiliaryLiquidDensity(double density) {
  // The density is stored whatever the liquid type is. While the type is distilled water,
  // get_DensityAuxiliaryLiquidDensity() does not show it; it appears once another type is set.
  if (Put(m_density, &APP_DensityData_ST::auxiliaryLiquidDensity, density)) markMain();
}
double SCR_ContextualSettingSnapshot_C::getDensityCustomAuxiliaryLiquidDensity() const {
  return Get(m_density, &APP_DensityData_ST::customAuxiliaryLiquidDensity);
}
void SCR_ContextualSettingSnapshot_C::setDensityCustomAuxiliaryLiquidDensity(double density) {
  if (Put(m_density, &APP_DensityData_ST::customAuxiliaryLiquidDensity, density)) markMain();
}
int SCR_ContextualSettingSnapshot_C::get_DensityAuxiliaryLiquidType() const {
  // Falls back to distilled water and not to 0 when there is no density view.
  return m_density != nullptr ? m_density->auxiliaryLiquidType : kDistilledWater;
}
void SCR_ContextualSettingSnapshot_C::set_DensityAuxiliaryLiquidType(int type) {
  if (Put(m_density, &APP_DensityData_ST::auxiliaryLiquidType, type)) markMain();
}

// ---- Preset tare ----

bool SCR_ContextualSettingSnapshot_C::getPresetTareOnOff() const { return m_records->presetTare.presetTareOn != 0; }
// The preset tare is a separate record with its own flag, so changing it does not cause the main
// record to be written. No comparison is made: setting the same value again marks it too.
void SCR_ContextualSettingSnapshot_C::setPresetTareOnOff(bool on) {
  m_records->presetTare.presetTareOn = on ? 1 : 0;
  markPresetTare();
}
bool SCR_ContextualSettingSnapshot_C::getPresetTareEmpty() const { return m_records->presetTare.presetTareEmpty != 0; }
// Changes only the flag; the value text and the unit remain in the record.
void SCR_ContextualSettingSnapshot_C::setPresetTareEmpty(bool empty) {
  m_records->presetTare.presetTareEmpty = empty ? 1 : 0;
  markPresetTare();
}
std::string SCR_ContextualSettingSnapshot_C::getPresetTareValue() const {
  return SnapshotFields::Text(m_records->presetTare.value);
}
void SCR_ContextualSettingSnapshot_C::setPresetTareValue(std::string value) {
  SnapshotFields::SetText(m_records->presetTare.value, value, kValueKept);
  markPresetTare();
}
SCR_ContextualSettingSnapshot_C::Unit SCR_ContextualSettingSnapshot_C::getPresetTareUnit() const {
  return m_records->presetTare.unit;
}
void SCR_ContextualSettingSnapshot_C::setPresetTareUnit(Unit unit) {
  // An invalid unit returns before the record is marked, so it does not cause a write.
  if (!isValidUnit(unit, "setPresetTareUnit")) return;
  m_records->presetTare.unit = unit;
  markPresetTare();
}

// ---- Report layout ----

bool SCR_ContextualSettingSnapshot_C::reportFlag(size_t field) const { return m_records->report.bytes[field] != 0; }

// The field is a byte offset into the report record, given by the PUB_REPORT constants. Old and
// new state are compared as booleans: a stored 2 already counts as on, so switching it on again
// changes and marks nothing.
void SCR_ContextualSettingSnapshot_C::setReportFlag(size_t field, bool on) {
  if (reportFlag(field) == on) return;
  m_records->report.bytes[field] = on ? 1 : 0;
  m_reportModified = true;
}

// A title that fills the whole field has no terminating zero, so the search for the end is limited
// to the field width and cannot run into the following fields.
std::string SCR_ContextualSettingSnapshot_C::getReportHeaderTitle() const {
  const auto* title = reinterpret_cast<const char*>(m_records->report.bytes + PUB_REPORT_HEADER_TITLE);
  return std::string(title, strnlen(title, kTitleWidth));
}

void SCR_ContextualSettingSnapshot_C::setReportHeaderTitle(std::string title) {
  if (title == getReportHeaderTitle()) return;
  // A title that is too long is refused as a whole and not cut; the old one stays. A title of
  // exactly kTitleWidth bytes is accepted and is then stored without a terminating zero. The size
  // counts bytes, so characters that need several bytes use up more of the field.
  if (title.size() > kTitleWidth) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###the report header title is oversize = %d",
                      static_cast<int>(title.size()));
    return;
  }
  uint8_t* field = m_records->report.bytes + PUB_REPORT_HEADER_TITLE;
  // Clears the rest of a longer old title. Without this, writing "AB" over "WXYZ" would read back
  // as "ABYZ".
  std::memset(field, 0, kTitleWidth);
  std::memcpy(field, title.data(), title.size());
  m_reportModified = true;
}

// Independent of the title text, which stays stored while the title is switched off.
bool SCR_ContextualSettingSnapshot_C::getReportHeaderTitleOn() const { return reportFlag(PUB_REPORT_HEADER_TITLE_ON); }
void SCR_ContextualSettingSnapshot_C::setReportHeaderTitleOn(bool on) { setReportFlag(PUB_REPORT_HEADER_TITLE_ON, on); }
bool SCR_ContextualSettingSnapshot_C::getReportHeaderDateTimeOn() const {
  return reportFlag(PUB_REPORT_HEADER_DATE_TIME_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportHeaderDateTimeOn(bool on) {
  setReportFlag(PUB_REPORT_HEADER_DATE_TIME_ON, on);
}
bool SCR_ContextualSettingSnapshot_C::getReportHeaderUserOn() const { return reportFlag(PUB_REPORT_HEADER_USER_ON); }
void SCR_ContextualSettingSnapshot_C::setReportHeaderUserOn(bool on) { setReportFlag(PUB_REPORT_HEADER_USER_ON, on); }
bool SCR_ContextualSettingSnapshot_C::getReportHeaderSignatureOn() const {
  return reportFlag(PUB_REPORT_HEADER_SIGNATURE_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportHeaderSignatureOn(bool on) {
  setReportFlag(PUB_REPORT_HEADER_SIGNATURE_ON, on);
}
bool SCR_ContextualSettingSnapshot_C::getReportFooterDateTimeOn() const {
  return reportFlag(PUB_REPORT_FOOTER_DATE_TIME_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportFooterDateTimeOn(bool on) {
  setReportFlag(PUB_REPORT_FOOTER_DATE_TIME_ON, on);
}
bool SCR_ContextualSettingSnapshot_C::getReportFooterSignatureOn() const {
  return reportFlag(PUB_REPORT_FOOTER_SIGNATURE_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportFooterSignatureOn(bool on) {
  setReportFlag(PUB_REPORT_FOOTER_SIGNATURE_ON, on);
}
// Only the switch; the number of empty lines is a separate 16-bit field and survives switching
// off.
bool SCR_ContextualSettingSnapshot_C::getReportFooterEmptyLineOn() const {
  return reportFlag(PUB_REPORT_FOOTER_EMPTY_LINE_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportFooterEmptyLineOn(bool on) {
  setReportFlag(PUB_REPORT_FOOTER_EMPTY_LINE_ON, on);
}
unsigned short SCR_ContextualSettingSnapshot_C::getReportFooterEmptyLineNumber() const {
  uint16_t lines = 0;
  // The number takes two bytes at a byte offset that need not be aligned for a uint16_t, so it is
  // copied out instead of being read through a cast pointer.
  std::memcpy(&lines, m_records->report.bytes + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, sizeof lines);
  return lines;
}
void SCR_ContextualSettingSnapshot_C::setReportFooterEmptyLineNumber(unsigned short lines) {
  // An unchanged number does not mark the report, in line with setReportFlag().
  if (getReportFooterEmptyLineNumber() == lines) return;
  const uint16_t stored = lines;
  std::memcpy(m_records->report.bytes + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, &stored, sizeof stored);
  m_reportModified = true;
}
// This pair and the similar ones below differ only in the offset. A further switch needs just its
// offset and two such methods, because loading, copying, merging and writing treat the report
// record as a whole.
bool SCR_ContextualSettingSnapshot_C::getReportBalanceTypeOn() const { return reportFlag(PUB_REPORT_BALANCE_TYPE_ON); }
void SCR_ContextualSettingSnapshot_C::setReportBalanceTypeOn(bool on) { setReportFlag(PUB_REPORT_BALANCE_TYPE_ON, on); }
bool SCR_ContextualSettingSnapshot_C::getReportBalanceIDOn() const { return reportFlag(PUB_REPORT_BALANCE_ID_ON); }
void SCR_ContextualSettingSnapshot_C::setReportBalanceIDOn(bool on) { setReportFlag(PUB_REPORT_BALANCE_ID_ON, on); }
bool SCR_ContextualSettingSnapshot_C::getReportBalanceSNROn() const { return reportFlag(PUB_REPORT_BALANCE_SNR_ON); }
void SCR_ContextualSettingSnapshot_C::setReportBalanceSNROn(bool on) { setReportFlag(PUB_REPORT_BALANCE_SNR_ON, on); }
bool SCR_ContextualSettingSnapshot_C::getReportSoftwareVersionOn() const {
  return reportFlag(PUB_REPORT_SOFTWARE_VERSION_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportSoftwareVersionOn(bool on) {
  setReportFlag(PUB_REPORT_SOFTWARE_VERSION_ON, on);
}
bool SCR_ContextualSettingSnapshot_C::getReportWeighingProfileOn() const {
  return reportFlag(PUB_REPORT_WEIGHING_PROFILE_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportWeighingProfileOn(bool on) {
  setReportFlag(PUB_REPORT_WEIGHING_PROFILE_ON, on);
}
bool SCR_ContextualSettingSnapshot_C::getReportAdjustDateTimeOn() const {
  return reportFlag(PUB_REPORT_ADJUST_DATE_TIME_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportAdjustDateTimeOn(bool on) {
  setReportFlag(PUB_REPORT_ADJUST_DATE_TIME_ON, on);
}
bool SCR_ContextualSettingSnapshot_C::getReportRoutineTestInfoOn() const {
  return reportFlag(PUB_REPORT_ROUTINE_TEST_INFO_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportRoutineTestInfoOn(bool on) {
  setReportFlag(PUB_REPORT_ROUTINE_TEST_INFO_ON, on);
}
bool SCR_ContextualSettingSnapshot_C::getReportResultStateOn() const { return reportFlag(PUB_REPORT_RESULT_STATE_ON); }
void SCR_ContextualSettingSnapshot_C::setReportResultStateOn(bool on) { setReportFlag(PUB_REPORT_RESULT_STATE_ON, on); }
bool SCR_ContextualSettingSnapshot_C::getReportZRTStateOn() const { return reportFlag(PUB_REPORT_ZRT_STATE_ON); }
void SCR_ContextualSettingSnapshot_C::setReportZRTStateOn(bool on) { setReportFlag(PUB_REPORT_ZRT_STATE_ON, on); }
bool SCR_ContextualSettingSnapshot_C::getReportLevelStateOn() const { return reportFlag(PUB_REPORT_LEVEL_STATE_ON); }
void SCR_ContextualSettingSnapshot_C::setReportLevelStateOn(bool on) { setReportFlag(PUB_REPORT_LEVEL_STATE_ON, on); }
bool SCR_ContextualSettingSnapshot_C::getReportBrevoltStateOn() const {
  return reportFlag(PUB_REPORT_BREVOLT_STATE_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportBrevoltStateOn(bool on) {
  setReportFlag(PUB_REPORT_BREVOLT_STATE_ON, on);
}
bool SCR_ContextualSettingSnapshot_C::getReportToleranceStateOn() const {
  return reportFlag(PUB_REPORT_TOLERANCE_STATE_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportToleranceStateOn(bool on) {
  setReportFlag(PUB_REPORT_TOLERANCE_STATE_ON, on);
}
// Like the other report switches it sets only m_reportModified, so applySnapshot() writes the
// report record without the main record.
bool SCR_ContextualSettingSnapshot_C::getReportAppSettingsOn() const { return reportFlag(PUB_REPORT_APP_SETTINGS_ON); }
void SCR_ContextualSettingSnapshot_C::setReportAppSettingsOn(bool on) { setReportFlag(PUB_REPORT_APP_SETTINGS_ON, on); }
bool SCR_ContextualSettingSnapshot_C::getReportMeasurementDetailsOn() const {
  return reportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportMeasurementDetailsOn(bool on) {
  setReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON, on);
}
bool SCR_ContextualSettingSnapshot_C::getReportTareGrossWeightOn() const {
  return reportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportTareGrossWeightOn(bool on) {
  setReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON, on);
}
bool SCR_ContextualSettingSnapshot_C::getReportInfoWeightOn() const { return reportFlag(PUB_REPORT_INFO_WEIGHT_ON); }
void SCR_ContextualSettingSnapshot_C::setReportInfoWeightOn(bool on) { setReportFlag(PUB_REPORT_INFO_WEIGHT_ON, on); }
bool SCR_ContextualSettingSnapshot_C::getReportResultDateTimeOn() const {
  return reportFlag(PUB_REPORT_RESULT_DATE_TIME_ON);
}
void SCR_ContextualSettingSnapshot_C::setReportResultDateTimeOn(bool on) {
  setReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON, on);
}

// ---- Identifications ----

APP_AppIdentification_ST* SCR_ContextualSettingSnapshot_C::taskIdentification(int i, const char* function) {
  // Accepts 0 to 2. Index 3 would be the fixed sample entry and is refused, so that entry cannot
  // be changed by way of the task methods.
  if (i >= 0 && i < kTaskIdentifications) return &m_records->identification.entries[i];
  // The log names the public method that was called and not this helper.
  Fail(__LINE__, "identification index is invalid, fun: %s, index: %d", function, i);
  return nullptr;
}

// Reuses the range check of the other overload. Casting const away is harmless here because that
// overload modifies nothing and the result is const again.
const APP_AppIdentification_ST* SCR_ContextualSettingSnapshot_C::taskIdentification(int i, const char* function) const {
  return const_cast<SCR_ContextualSettingSnapshot_C*>(this)->taskIdentification(i, function);
}

// The fixed sample identification sits at a constant place in the same record as the task entries,
// so these methods need no index check.
std::string SCR_ContextualSettingSnapshot_C::get_FixSampleIdentificationLabel() const {
  return SnapshotFields::Text(m_records->identification.entries[kSampleIdentification].label);
}
void SCR_ContextualSettingSnapshot_C::set_FixSampleIdentificationLabel(std::string label) {
  SnapshotFields::SetText(m_records->identification.entries[kSampleIdentification].label, label, kLabelKept);
  // Marks the whole identification record: a change to the sample entry writes the task entries
  // along with it, and the other way round.
  markIdentification();
}
std::string SCR_ContextualSettingSnapshot_C::get_FixSampleIdentificationDefaultValue() const {
  return SnapshotFields::Text(m_records->identification.entries[kSampleIdentification].value);
}
void SCR_ContextualSettingSnapshot_C::set_FixSampleIdentificationDefaultValue(std::string value) {
  SnapshotFields::SetText(m_records->identification.entries[kSampleIdentification].value, value, kDefaultValueKept);
  markIdentification();
}
bool SCR_ContextualSettingSnapshot_C::get_FixSampleIdentificationActive() const {
  return m_records->identification.entries[kSampleIdentification].active != 0;
}
void SCR_ContextualSettingSnapshot_C::set_FixSampleIdentificationActive(bool on) {
  m_records->identification.entries[kSampleIdentification].active = on ? 1 : 0;
  markIdentification();
}
// The stored field behind this switch is timeStampDefault, for the fixed entry as well as for the
// task entries. A search for the method name alone does not lead to it.
bool SCR_ContextualSettingSnapshot_C::get_FixSampleIdentificationAutoIncrement() const {
  return m_records->identification.entries[kSampleIdentification].timeStampDefault != 0;
}
void SCR_ContextualSettingSnapshot_C::set_FixSampleIdentificationAutoIncrement(bool on) {
  m_records->identification.entries[kSampleIdentification].timeStampDefault = on ? 1 : 0;
  markIdentification();
}
// Stored in the field prompt of the entry.
bool SCR_ContextualSettingSnapshot_C::get_FixSampleIdentificationInputManually() const {
  return m_records->identification.entries[kSampleIdentification].prompt != 0;
}
void SCR_ContextualSettingSnapshot_C::set_FixSampleIdentificationInputManually(bool on) {
  m_records->identification.entries[kSampleIdentification].prompt = on ? 1 : 0;
  markIdentification();
}
// Any type other than 0 counts as a sample. For the fixed entry this file only reads the type.
bool SCR_ContextualSettingSnapshot_C::get_FixSampleIdentificationIsSample() const {
  return m_records->identification.entries[kSampleIdentification].type != 0;
}

// An index outside 0 to 2 gives an empty string, which a caller cannot tell from an empty label
// except by the log entry.
std::string SCR_ContextualSettingSnapshot_C::get_TaskIdentificationLabel(int i) const {
  const auto* entry = taskIdentification(i, "get_TaskIdentificationLabel");
  return entry != nullptr ? SnapshotFields::Text(entry->label) : std::string();
}
void SCR_ContextualSettingSnapshot_C::set_TaskIdentificationLabel(int i, std::string label) {
  auto* entry = taskIdentification(i, "set_TaskIdentificationLabel");
  // A refused index changes nothing and does not mark the record. The other task setters return in
  // the same way.
  if (entry == nullptr) return;
  SnapshotFields::SetText(entry->label, label, kLabelKept);
  markIdentification();
}
std::string SCR_ContextualSettingSnapshot_C::get_TaskIdentificationDefaultValue(int i) const {
  const auto* entry = taskIdentification(i, "get_TaskIdentificationDefaultValue");
  return entry != nullptr ? SnapshotFields::Text(entry->value) : std::string();
}
void SCR_ContextualSettingSnapshot_C::set_TaskIdentificationDefaultValue(int i, std::string value) {
  auto* entry = taskIdentification(i, "set_TaskIdentificationDefaultValue");
  if (entry == nullptr) return;
  SnapshotFields::SetText(entry->value, value, kDefaultValueKept);
  markIdentification();
}
bool SCR_ContextualSettingSnapshot_C::get_TaskIdentificationActive(int i) const {
  const auto* entry = taskIdentification(i, "get_TaskIdentificationActive");
  // The null test comes first and protects the access behind it. False therefore stands for a
  // switched-off entry as well as for an invalid index.
  return entry != nullptr && entry->active != 0;
}
void SCR_ContextualSettingSnapshot_C::set_TaskIdentificationActive(int i, bool on) {
  auto* entry = taskIdentification(i, "set_TaskIdentificationActive");
  if (entry == nullptr) return;
  entry->active = on ? 1 : 0;
  markIdentification();
}
bool SCR_ContextualSettingSnapshot_C::get_TaskIdentificationIsSample(int i) const {
  const auto* entry = taskIdentification(i, "get_TaskIdentificationIsSample");
  return entry != nullptr && entry->type != 0;
}
void SCR_ContextualSettingSnapshot_C::set_TaskIdentificationIsSample(int i, bool sample) {
  auto* entry = taskIdentification(i, "set_TaskIdentificationIsSample");
  if (entry == nullptr) return;
  // Written as 1 or 0, matching the "not zero" test in the getter.
  entry->type = sample ? 1 : 0;
  markIdentification();
}
bool SCR_ContextualSettingSnapshot_C::get_TaskIdentificationAutoIncrement(int i) const {
  const auto* entry = taskIdentification(i, "get_TaskIdentificationAutoIncrement");
  return entry != nullptr && entry->timeStampDefault != 0;
}
void SCR_ContextualSettingSnapshot_C::set_TaskIdentificationAutoIncrement(int i, bool on) {
  auto* entry = taskIdentification(i, "set_TaskIdentificationAutoIncrement");
  if (entry == nullptr) return;
  entry->timeStampDefault = on ? 1 : 0;
  markIdentification();
}
bool SCR_ContextualSettingSnapshot_C::get_TaskIdentificationInputManually(int i) const {
  const auto* entry = taskIdentification(i, "get_TaskIdentificationInputManually");
  return entry != nullptr && entry->prompt != 0;
}
void SCR_ContextualSettingSnapshot_C::set_TaskIdentificationInputManually(int i, bool on) {
  auto* entry = taskIdentification(i, "set_TaskIdentificationInputManually");
  if (entry == nullptr) return;
  entry->prompt = on ? 1 : 0;
  markIdentification();
}

// ---- Weighing profiles and application classes ----

int SCR_ContextualSettingSnapshot_C::getWeighingProfileListSize() const {
  // 3 after a successful read of the list, otherwise 0. Valid indexes for getWeighingProfileData()
  // run up to one less.
  return static_cast<int>(m_records->profiles.size());
}

// The pointer leads into the list held by this snapshot. It becomes invalid when the list is
// cleared or replaced by a load or by dropSnapshot(), so it should not be kept. An index out of
// range gives null without a log entry.
const CFG_Tolerance_Profile_ST* SCR_ContextualSettingSnapshot_C::getWeighingProfileData(int i) const {
  const auto& profiles = m_records->profiles;
  if (i < 0 || static_cast<size_t>(i) >= profiles.size()) return nullptr;
  return &profiles[static_cast<size_t>(i)];
}

// Answers from the type and not from m_target, so the result is the same when the records could
// not be read.
bool SCR_ContextualSettingSnapshot_C::isAppsWithTargetTolerance() const { return HasTargetView(m_applicationType); }

bool SCR_ContextualSettingSnapshot_C::isWorkflowApps() const {
  return m_applicationType == 7 || m_applicationType == 9 || m_applicationType == 19 || m_applicationType == 26;
}

// False for 29, 30, 31, 40 and 41, whose main records are those of the three tests and the two
// adjustments; the same five types have no identification record in kStorage. Examples: 28 gives
// true, 30 false, 35 true.
bool SCR_ContextualSettingSnapshot_C::isRealApplication() const {
  return m_applicationType < 29 || (m_applicationType >= 32 && m_applicationType != 40 && m_applicationType != 41);
}

// Written as an exclusion: a newly added type counts as having task information unless it is named
// here.
bool SCR_ContextualSettingSnapshot_C::isAppsWithTaskInformation() const {
  return m_applicationType != 3 && m_applicationType != 19;
}

}  // namespace HMI
