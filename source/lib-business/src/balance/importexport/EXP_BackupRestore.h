#pragma once
// The history part of a repair-data backup: the copy of the history database into a
// backup folder and its way back. Static and without state; runs on the calling
// maintenance worker thread and blocks it for the copy, with the history database
// closed meanwhile. Events on that thread: 90 backup started, 91 restore started, 102
// failed.
//
// A copy is taken as it is: its content is not checked on restore yet, nor does the
// folder name tell anything about the balance (every flag of the inspection is true).

#include <string>

namespace BalanceBusiness {

enum CFG_ImportExportStorageType_E : int32_t;
struct CFG_ImportExportSettingsFileInfo_ST;

class EXP_BackupRestore_C {
 public:
  // The copy's name in the backup folder.
  static constexpr const char* kHistoryCopy = "history.db";

  // 0 when the history database was copied into the folder, 1 (event 102) otherwise.
  [[nodiscard]] static int backupRepairData(CFG_ImportExportStorageType_E storage, const std::string& folder);
  // 0; the eight flags for the backup folder of that name.
  static int getRestoreFileInfo(const std::string& folderName, CFG_ImportExportSettingsFileInfo_ST& info);
  // 0 when the copy fileName of the folder replaced the history database, 1 (event 102)
  // otherwise; a failed restore leaves the database as it was.
  [[nodiscard]] static int restoreRepairData(CFG_ImportExportStorageType_E storage, const std::string& folder,
                                             const std::string& fileName);

  EXP_BackupRestore_C() = delete;
};

}  // namespace BalanceBusiness
