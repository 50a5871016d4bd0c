#include "balance/importexport/EXP_BackupRestore.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "balance/importexport/EXP_ImportExport.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_BackupRestore";
constexpr const char* kHistoryDatabase = "/mnt/data/app-data/history.db";
constexpr uint32_t kEventBackupStarted = 90;
constexpr uint32_t kEventRestoreStarted = 91;
constexpr uint32_t kEventError = 102;

using Storage = PlatformCore::DEV_NVMemoryStorage_I;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

void Raise(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

int Failed() {
  Raise(kEventError);
  return 1;
}

// The history database closed for the time of a copy, and opened again afterwards.
class ClosedHistory {
 public:
  ClosedHistory() : m_closed(Storage::CloseDataBase(kHistoryDatabase)) {}
  ~ClosedHistory() {
    if (m_closed && !Storage::OpenDataBase(kHistoryDatabase))
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "history database not opened again");
  }
  ClosedHistory(const ClosedHistory&) = delete;
  ClosedHistory& operator=(const ClosedHistory&) = delete;

 private:
  bool m_closed;
};
}  // namespace

int EXP_BackupRestore_C::backupRepairData(CFG_ImportExportStorageType_E /*storage*/, const std::string& folder) {
  Raise(kEventBackupStarted);
  bool copied = false;
  {
    const ClosedHistory closed;
    copied = Utilities::copy(Utilities::root_path(kHistoryDatabase), folder + "/" + kHistoryCopy);
    Utilities::sync();
  }
  if (copied) return 0;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "copy failed");
  return Failed();
}

int EXP_BackupRestore_C::getRestoreFileInfo(const std::string& /*folderName*/,
                                            CFG_ImportExportSettingsFileInfo_ST& info) {
  info = {true, true, true, true, true, true, true, true};
  return 0;
}

int EXP_BackupRestore_C::restoreRepairData(CFG_ImportExportStorageType_E /*storage*/, const std::string& folder,
                                           const std::string& fileName) {
  Raise(kEventRestoreStarted);
  std::string source;
  if (!Utilities::join_name(folder, fileName, source) || !Utilities::is_file(source)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Not exist %s", folder);
    return Failed();
  }
  // Copied next to the database first: a copy that breaks off leaves the database whole.
  const std::string live = Utilities::root_path(kHistoryDatabase);
  const std::string staged = live + ".restore";
  if (!Utilities::copy(source, staged)) {
    (void)::unlink(staged.c_str());
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "copy failed");
    return Failed();
  }
  bool replaced = false;
  {
    const ClosedHistory closed;
    // No journal of the closed database may be replayed into the copy.
    for (const char* journal : {"-journal", "-wal", "-shm"}) (void)::unlink((live + journal).c_str());
    replaced = std::rename(staged.c_str(), live.c_str()) == 0;
    if (!replaced)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "restore of %s failed: %s", live, std::strerror(errno));
    Utilities::sync();
  }
  if (replaced) return 0;
  (void)::unlink(staged.c_str());
  return Failed();
}

}  // namespace BalanceBusiness
