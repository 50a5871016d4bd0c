#pragma once
// The history part of a repair-data backup: the copy of the history database into a
// backup folder, named "history_" + the CRC-32 of its content + ".db", the way back
// with that checksum checked, and what a backup folder's name tells about the balance.
//
// Static and without state; runs on the calling maintenance worker thread and blocks
// it for the copy. The history database is closed only while it is copied out and
// while a checked copy takes its place: its writers get the store's refusal then, and
// the histories' counters are read again after a restore. A restore is all or
// nothing: the copy is staged beside the database and checked (checksum, whole
// blocks, SQLite's quick check) before it replaces it; any failure leaves the
// database as it was. Events on the calling thread: 90 backup started, 91 restore
// started, 92 restore storage checked, 102 failed.

#include <cstdint>
#include <functional>
#include <string>

namespace BalanceBusiness {

enum CFG_ImportExportStorageType_E : int32_t;
struct CFG_ImportExportSettingsFileInfo_ST;

class EXP_BackupRestore_C {
 public:
  static constexpr const char* kHistoryDatabase = "/mnt/data/app-data/history.db";
  // Only whole blocks of this size enter the checksum.
  static constexpr uint32_t kBlockSize = 512;
  // getRestoreFileInfo's results.
  static constexpr int kSuited = 0;
  static constexpr int kMalformed = 6;
  static constexpr int kNotSuited = 7;
  static constexpr int kOtherBalance = 8;

  // Every result below: false on success, true on failure (event 102), unless said.

  // Checks the storage, raises 90 and backs the history up into the folder; true for
  // a storage that is unknown or not there, and for a failed copy.
  [[nodiscard]] static bool backupRepairData(CFG_ImportExportStorageType_E storage, const std::string& folder);
  // folder ends in "/".
  [[nodiscard]] static bool backupData(const std::string& folder);
  // true when the checksum of the live history database was computed: eight
  // upper-case hexadecimal digits. A file that cannot be opened reads as empty.
  [[nodiscard]] static bool calculateChecksum(std::string& checksum);
  // Raises 91, checks the storage (92) and restores the history copy fileName.
  [[nodiscard]] static bool restoreRepairData(CFG_ImportExportStorageType_E storage, const std::string& folder,
                                              const std::string& fileName);
  // folder ends in "/".
  [[nodiscard]] static bool restoreData(const std::string& folder, const std::string& fileName);
  // As calculateChecksum, over folder + fileName.
  [[nodiscard]] static bool calculateRestoreFileChecksum(const std::string& folder, const std::string& fileName,
                                                         std::string& checksum);
  // 0 suited, 8 suited but written by another balance, 7 not suited, 6 malformed name;
  // sets isSameBalance, isSuited and isReadable, the other flags true.
  static int getRestoreFileInfo(const std::string& folderName, CFG_ImportExportSettingsFileInfo_ST& info);

  // How the history database is copied out and back: Utilities::copy unless a test
  // replaces it (empty: back), to make a copy break off half-way.
  using Copy = std::function<bool(const std::string& from, const std::string& to)>;
  static void SetCopyForTest(Copy copy);

  EXP_BackupRestore_C() = delete;
};

}  // namespace BalanceBusiness
