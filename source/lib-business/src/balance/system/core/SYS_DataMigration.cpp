/*
 * Brings stored data up to the current database version in one pass. dataMigrationProcess compares
 * the stored version with the current one: another major version erases the user partitions, while
 * the same major version leads to backups, emptied sample stores and the conversion table. Each
 * table entry runs only if its earlier item is present, and its routine reads the old record and
 * writes it in the current layout. The new version is then recorded, and the backups are removed
 * only if no routine reported a failure.
 */
#include "balance/system/core/SYS_DataMigration.h"

#include <cstring>
#include <string>
#include <vector>

#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/core/SYS_DataMigration";
using Storage = PlatformCore::DEV_NVMemoryStorage_I;
using Utilities::SYS_DEBUG_Message;
// Returned for a pair of identifiers that is not the routine's own. The migration loop counts any
// status but NVMEM_OK as a failure, so this one keeps the backups too.
constexpr uint16_t kNotMine = 1;

struct Database {
  PlatformCore::DB_Database_E database;
  const char* devicePath;
};
constexpr Database kDatabases[] = {
    {PlatformCore::DB_BALANCE, "/mnt/data/app-data/balance.db"},
    {PlatformCore::DB_HISTORY, "/mnt/data/app-data/history.db"},
};

bool Exists(const Database& db) { return Utilities::is_file(Utilities::root_path(db.devicePath)); }
std::string BackupPath(const Database& db) { return Utilities::root_path(db.devicePath) + ".bak"; }

void ReadFailed(const char* function, uint16_t status) {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                    "status != PlatformCore::PARAM_OK function: %s, status: %d", function, static_cast<int>(status));
}

// The part before the first dot; false when it is not a plain number (a damaged
// version text must not count as another major version: that would erase the user data).
bool Major(const std::string& version, std::string& major) {
  // Without a dot, find gives npos and the whole text is taken. "1.1" gives "1"; "x.1", ".5" and
  // an empty text are turned down.
  major = version.substr(0, version.find('.'));
  if (major.empty() || major.size() > 5) return false;
  for (char c : major)
    if (c < '0' || c > '9') return false;
  return true;
}

using Routine = uint16_t (SYS_DataMigration_C::*)(uint16_t, uint16_t);
// One conversion: the identifier looked for in storage, the identifier written, and the member
// function that knows both layouts. The pair must match the check at the top of that routine, or
// it returns kNotMine without converting.
struct Conversion {
  uint16_t earlier;
  uint16_t current;
  Routine routine;
  const char* name;
};
const Conversion kConversions[] = {
    {61118, 61102, &SYS_DataMigration_C::basicWeighingUpgrade, "basicWeighingUpgrade"},
    {60353, 60353, &SYS_DataMigration_C::routineTestHistoryUpgrade, "routineTestHistoryUpgrade"},
    {60242, 60241, &SYS_DataMigration_C::publishTransferDataUpgrade, "publishTransferDataUpgrade"},
    {60112, 50110, &SYS_DataMigration_C::fileServerUpgrade, "fileServerUpgrade"},
    {4527, 40063, &SYS_DataMigration_C::weighingProfileXM1111Upgrade, "weighingProfileXM1111Upgrade"},
    {5574, 11110, &SYS_DataMigration_C::xm1110Upgrade, "xm1110Upgrade"},
    {5575, 11111, &SYS_DataMigration_C::xm1111Upgrade, "xm1111Upgrade"},
};
}  // namespace

SYS_DataMigration_C* SYS_DataMigration_C::Instance() {
  static SYS_DataMigration_C instance;
  return &instance;
}

// True only when a database file exists and a version can be read that differs from the current
// one. An unreadable version answers false, as dataMigrationProcess would convert nothing then
// either.
bool SYS_DataMigration_C::checkIsNeedDataMigration() {
  bool anyFile = false;
  for (const Database& db : kDatabases) anyFile = anyFile || Exists(db);
  if (!anyFile) return false;
  std::string version;
  return ADP_BalanceInfo_I::GetDbVersion(version) && version != kCurrentVersion;
}

// Returns 1 on every path, so the result does not tell whether anything was converted; failures
// show only in the log.
int SYS_DataMigration_C::dataMigrationProcess() {
  bool anyFile = false;
  for (const Database& db : kDatabases) anyFile = anyFile || Exists(db);
  if (!anyFile) return 1;
  std::string version;
  if (!ADP_BalanceInfo_I::GetDbVersion(version) || version == kCurrentVersion) return 1;
  std::string storedMajor;
  std::string currentMajor;
  (void)Major(kCurrentVersion, currentMajor);
  if (!Major(version, storedMajor)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                      "Stored database version is not readable, nothing converted");
    return 1;
  }
  // Only the part before the dot decides: from "1.0" to "1.1" records are converted, whereas "2.0"
  // against "1.1" erases the user partitions and runs no conversion.
  if (storedMajor != currentMajor) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Database version %s: user data starts from defaults",
                      version.c_str());
    (void)Storage::EraseUserPartitions();
    return 1;
  }
  // Backups from the open databases, so a conversion that goes wrong can be undone.
  for (const Database& db : kDatabases) {
    if (!Exists(db)) continue;
    if (!PlatformCore::DEV_DatabaseManage_C::Instance()->BackupDatabase(db.database, BackupPath(db))) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Backup of %s failed, data migration put off",
                        db.devicePath);
      // Leaves before anything is erased, converted or recorded, so the stored version still
      // differs and a later call tries again.
      return 1;
    }
  }
  // Comes after the backup loop, so a migration that is put off leaves the samples untouched.
  deleteApplicationSamples();
  bool allDone = true;
  for (const Conversion& c : kConversions) {
    // An item that is absent is no failure. A routine that deleted its earlier item after
    // converting is skipped here on a later run.
    if (!Storage::NVMEM_IsIdentInDb(c.earlier)) continue;
    if ((this->*c.routine)(c.earlier, c.current) != PlatformCore::NVMEM_OK) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Data migration routine %s failed, backups kept",
                        c.name);
      allDone = false;
    }
  }
  // Written also after a failure, so converted records are never converted twice.
  char current[20] = {};
  // The buffer is zeroed and longer than the text, so the stored 20 bytes are "1.1" followed by 17
  // zeros.
  std::memcpy(current, kCurrentVersion, std::strlen(kCurrentVersion));
  if (Storage::WriteNVSystemData(50491, current, sizeof current, nullptr) != PlatformCore::NVMEM_OK)
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to write database version");
  if (allDone)
    for (const Database& db : kDatabases) (void)Utilities::remove(BackupPath(db));
  return 1;
}

void SYS_DataMigration_C::deleteApplicationSamples() {
  static constexpr PlatformCore::NVMEM_tStorageId kSamples[] = {12, 14, 13, 15, 16, 17, 18, 19, 20, 11};
  for (PlatformCore::NVMEM_tStorageId partition : kSamples) (void)Storage::ErasePartition(partition);
}

void SYS_DataMigration_C::modifyContextual(uint16_t, uint16_t) {}

uint16_t SYS_DataMigration_C::basicWeighingUpgrade(uint16_t earlier, uint16_t current) {
  if (earlier != 61118 || current != 61102) return kNotMine;
  // The current record is 8 bytes longer than the 224 read. Bytes 224 to 227 receive the number 1
  // and bytes 228 to 231 stay zero.
  uint8_t record[232] = {};
  const uint16_t status = Storage::ReadNVSystemData(earlier, record, 224, nullptr);
  if (status != PlatformCore::NVMEM_OK) {
    ReadFailed(__func__, status);
    return status;
  }
  const uint32_t one = 1;
  std::memcpy(record + 224, &one, sizeof one);
  const uint16_t written = Storage::WriteNVSystemData(current, record, sizeof record, nullptr);
  // Deleted only after the new record is written, so a failed write leaves the earlier item in
  // place.
  if (written == PlatformCore::NVMEM_OK) (void)Storage::DelNVUserData(earlier);
  return written;
}

uint16_t SYS_DataMigration_C::routineTestHistoryUpgrade(uint16_t earlier, uint16_t current) {
  if (earlier != 60353 || current != 60353) return kNotMine;
  // The earlier 16832-byte layout is not known here: the records stay as they are.
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "!ret, function: %s", __func__);
  return kNotMine;
}

uint16_t SYS_DataMigration_C::publishTransferDataUpgrade(uint16_t earlier, uint16_t current) {
  if (earlier != 60242 || current != 60241) return kNotMine;
  uint8_t old[36] = {};
  const uint16_t status = Storage::ReadNVSystemData(earlier, old, sizeof old, nullptr);
  if (status != PlatformCore::NVMEM_OK) {
    ReadFailed(__func__, status);
    return status;
  }
  // Four bytes longer than the old record. Bytes 3, 8 to 11 and 36 to 39 are not copied and stay
  // zero.
  uint8_t record[40] = {};
  record[0] = old[0];
  record[1] = old[1];
  // Limits the value to 5: an old 7 becomes 5, an old 3 stays 3.
  record[2] = old[2] > 5 ? 5 : old[2];
  std::memcpy(record + 4, old + 4, 4);
  std::memcpy(record + 12, old + 12, 24);  // the words at 12 to 32
  const uint16_t written = Storage::WriteNVSystemData(current, record, sizeof record, nullptr);
  if (written == PlatformCore::NVMEM_OK) (void)Storage::DelNVUserData(earlier);
  return written;
}

uint16_t SYS_DataMigration_C::fileServerUpgrade(uint16_t earlier, uint16_t current) {
  if (earlier != 60112 || current != 50110) return kNotMine;
  // The earlier 532-byte layout is not known here: the item stays as it is.
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "!ret, function: %s", __func__);
  return kNotMine;
}

uint16_t SYS_DataMigration_C::weighingProfileXM1111Upgrade(uint16_t earlier, uint16_t current) {
  if (earlier != 4527 || current != 40063) return kNotMine;
  uint8_t flags[6] = {};
  const uint16_t status = Storage::ReadNVSystemData(earlier, flags, sizeof flags, nullptr);
  if (status != PlatformCore::NVMEM_OK) {
    ReadFailed(__func__, status);
    return status;
  }
  // The six bytes keep their layout and only the identifier changes.
  return Storage::WriteNVSystemData(current, flags, sizeof flags, nullptr);
}

// Copies up to three array entries of the given size, index by index, from one identifier to the
// other. The result is the status of the last write tried, or kNotMine if none of the three could
// be read.
uint16_t SYS_DataMigration_C::EntriesUpgrade(uint16_t earlier, uint16_t current, uint16_t size, const char* function) {
  std::vector<uint8_t> entry(size);
  uint16_t last = kNotMine;
  for (uint16_t index = 0; index < 3; ++index) {
    const uint16_t status = Storage::ReadNVUserData(earlier, entry.data(), index, 1, size);
    if (status != PlatformCore::NVMEM_OK) {
      ReadFailed(function, status);
      // An unreadable entry is logged and passed over; the others keep their own index, so entry 2
      // stays entry 2 even when entry 1 is missing.
      continue;
    }
    last = Storage::WriteNVUserData(current, entry.data(), index, 1, size, 3);
  }
  return last;
}

uint16_t SYS_DataMigration_C::xm1110Upgrade(uint16_t earlier, uint16_t current) {
  if (earlier != 5574 || current != 11110) return kNotMine;
  return EntriesUpgrade(earlier, current, 98, __func__);
}

uint16_t SYS_DataMigration_C::xm1111Upgrade(uint16_t earlier, uint16_t current) {
  if (earlier != 5575 || current != 11111) return kNotMine;
  return EntriesUpgrade(earlier, current, 164, __func__);
}

}  // namespace BalanceBusiness
