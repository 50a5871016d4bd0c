/*
 * Keeps one maintenance record as a raw byte buffer that the accessors read and write at field
 * offsets. A load fills the buffer either from the business layer or from another snapshot of this
 * class, and an overwrite takes the buffer of the snapshot one level up. Whether an apply stores
 * anything depends on two flags: m_isModified, which only the package setters raise here, and
 * m_loaded, which travels with the record on every copy. So a load has to succeed before an edit
 * can be stored.
 */
#include "screens/settingscreens/snapshot/mainsettings/SCR_MaintenanceSnapshot.h"

#include <cstddef>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemFields.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

using BalanceBusiness::BALTypes;
using Record = BalanceBusiness::CFG_MaintenanceSettings_ST;
namespace F = ItemFields;
namespace I = ItemSnapshot;

namespace {

// Handed to the shared steps with the line of the call, so that a failure logged inside
// ItemSnapshot points to this source.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_MaintenanceSnapshot.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// These offsets tie the accessors to the layout of the record struct: moving a field there also
// moves the bytes that are read and stored here.
constexpr size_t kType = offsetof(Record, importExportType);
constexpr size_t kStorage = offsetof(Record, importExportStorage);
constexpr size_t kBalanceData = offsetof(Record, balanceDataSelected);
constexpr size_t kUserData = offsetof(Record, userDataSelected);
constexpr size_t kApplicationData = offsetof(Record, applicationDataSelected);
constexpr size_t kQualityData = offsetof(Record, qualityDataSelected);
constexpr size_t kPackageIndex = offsetof(Record, selectedPackageIndex);
constexpr size_t kPackageName = offsetof(Record, selectedPackageName);
constexpr size_t kBackupStorage = offsetof(Record, backupRestoreStorage);

}  // namespace

// The zeroed buffer makes the getters answer 0, false or an empty text before the first load.
SCR_MaintenanceSnapshot_C::SCR_MaintenanceSnapshot_C() : m_record(std::make_unique<BALTypes>()) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
}

// Defaulted here rather than in the class, because destroying the unique_ptr needs the complete
// BALTypes.
SCR_MaintenanceSnapshot_C::~SCR_MaintenanceSnapshot_C() = default;

// ---- Snapshot operations ----

void SCR_MaintenanceSnapshot_C::loadSnapshot() { (void)loadSnapshot(nullptr); }

int SCR_MaintenanceSnapshot_C::loadSnapshot(SCR_BasicSnapshot_C* source) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--Maintenance load snapshot.");
  // Cleared before either path is taken, so after a failed load there is no change pending and an
  // apply answers 1 without writing.
  m_isModified = false;
  if (source != nullptr)
    return I::LoadFrom<SCR_MaintenanceSnapshot_C>(source, {kSrc, __LINE__},
                                                  [this](const SCR_MaintenanceSnapshot_C& from) { copyFrom(from); });
  // A failed read also withdraws the permission to store: a package edit made afterwards ends in
  // an apply that answers 0.
  m_loaded = I::Read(m_settingAccess, {{kItem, m_record.get()}}, "loadSnapshot", {kSrc, __LINE__});
  return m_loaded ? 1 : -1;
}

// Copies the buffer itself and not the pointer, so both snapshots go on editing their own record.
void SCR_MaintenanceSnapshot_C::copyFrom(const SCR_MaintenanceSnapshot_C& other) {
  *m_record = *other.m_record;
  // A copy of a record that was never read must not count as loaded, else its zeros could be
  // stored.
  m_loaded = other.m_loaded;
}

void SCR_MaintenanceSnapshot_C::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--Maintenance overwrite snapshot.");
  // copyFrom runs only for a snapshot of this class, and the base takes over the changed flags
  // after it.
  I::Overwrite(*this, changed, {kSrc, __LINE__}, [this](const SCR_MaintenanceSnapshot_C& from) { copyFrom(from); });
}

int SCR_MaintenanceSnapshot_C::applySnapshot() {
  return I::Apply(m_isModified, m_settingAccess, m_loaded, {{kItem, m_record.get()}}, {kSrc, __LINE__});
}

// ---- Accessors ----

void SCR_MaintenanceSnapshot_C::getMainenanceData(BalanceBusiness::CFG_MaintenanceSettings_ST& data) const {
  // Copies the length of the struct, not of the buffer, so it relies on the buffer being at least
  // that long. The cast shows that a raw byte copy is meant.
  std::memcpy(static_cast<void*>(&data), m_record->bytes, sizeof data);
}

BalanceBusiness::CFG_ImportExportType_E SCR_MaintenanceSnapshot_C::getImportExportType() const {
  // The choice is held as a 32-bit integer and cast unchecked, so a stored number without an
  // enumerator reaches the caller as it is.
  return static_cast<BalanceBusiness::CFG_ImportExportType_E>(F::Get<int32_t>(*m_record, kType));
}
void SCR_MaintenanceSnapshot_C::setImportExportType(BalanceBusiness::CFG_ImportExportType_E type) {
  F::Put(*m_record, kType, static_cast<int32_t>(type));
}
SCR_MaintenanceSnapshot_C::Storage SCR_MaintenanceSnapshot_C::getImportExportStorage() const {
  return static_cast<Storage>(F::Get<int32_t>(*m_record, kStorage));
}
void SCR_MaintenanceSnapshot_C::setImportExportStorage(Storage storage) {
  F::Put(*m_record, kStorage, static_cast<int32_t>(storage));
}
bool SCR_MaintenanceSnapshot_C::getImportExBlcDataSelected() const { return F::Switch(*m_record, kBalanceData); }
void SCR_MaintenanceSnapshot_C::setImportExBlcDataSelected(bool selected) {
  F::PutSwitch(*m_record, kBalanceData, selected);
}
bool SCR_MaintenanceSnapshot_C::getImportExUsrDataSelected() const { return F::Switch(*m_record, kUserData); }
void SCR_MaintenanceSnapshot_C::setImportExUsrDataSelected(bool selected) {
  F::PutSwitch(*m_record, kUserData, selected);
}
bool SCR_MaintenanceSnapshot_C::getImportExAppDataSelected() const { return F::Switch(*m_record, kApplicationData); }
void SCR_MaintenanceSnapshot_C::setImportExAppDataSelected(bool selected) {
  F::PutSwitch(*m_record, kApplicationData, selected);
}
bool SCR_MaintenanceSnapshot_C::getImportExQltyDataSelected() const { return F::Switch(*m_record, kQualityData); }
void SCR_MaintenanceSnapshot_C::setImportExQltyDataSelected(bool selected) {
  F::PutSwitch(*m_record, kQualityData, selected);
}
SCR_MaintenanceSnapshot_C::Storage SCR_MaintenanceSnapshot_C::getBackupRestoreStorage() const {
  return static_cast<Storage>(F::Get<int32_t>(*m_record, kBackupStorage));
}
void SCR_MaintenanceSnapshot_C::setBackupRestoreStorage(Storage storage) {
  F::Put(*m_record, kBackupStorage, static_cast<int32_t>(storage));
}

int SCR_MaintenanceSnapshot_C::getSelectedPackageIndex() const { return F::Get<int32_t>(*m_record, kPackageIndex); }
void SCR_MaintenanceSnapshot_C::setSelectedPackageIndex(int index) {
  F::Put(*m_record, kPackageIndex, static_cast<int32_t>(index));
  // Set even when the index equals the stored one, so choosing the same package again still leads
  // to a store.
  m_isModified = true;
}
std::string SCR_MaintenanceSnapshot_C::getSelectedPackageName() const {
  return F::Text(*m_record, kPackageName, Record::kPackageField);
}
void SCR_MaintenanceSnapshot_C::setSelectedPackageName(std::string name) {
  // The last byte of the field stays zero. With a field of 100 bytes, 98 plain letters followed by
  // a two-byte character keep only the 98 letters, as the character would not fit whole into 99
  // bytes.
  F::PutText(*m_record, kPackageName, Record::kPackageField, name, Record::kPackageField - 1);
  m_isModified = true;
}

}  // namespace HMI
