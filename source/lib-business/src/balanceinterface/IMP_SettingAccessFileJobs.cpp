// The setting access's maintenance file jobs: settings export and import, the backup
// and restore of the repair data, the history copy, and the listings and inspections
// the maintenance screens make before them. Each job runs on the calling screen's
// worker and blocks it; one job at a time.
#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "balance/importexport/EXP_ImportExport.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_RestorePlan.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SettingAccessPorts.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceInterface {
namespace {
using namespace BalanceBusiness;
using Storage = UI_SettingAccess_I::Storage;
using Info = CFG_ImportExportSettingsFileInfo_ST;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace fs = std::filesystem;

constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_SettingAccessFileJobs";

// Begins with a slash because the jobs append it straight to the storage's disk path; the same
// holds for the backup folder below.
constexpr const char* kExportFolder = "/QUORBEL PRALDE/Export";
constexpr const char* kBackupFolder = "/QUORBEL PRALDE/Backup";
// A path as the balance sees it, so copyHistoryDB passes it through root_path before reading.
constexpr const char* kHistoryDatabase = "/mnt/data/app-data/history.db";
constexpr const char* kHistoryCopySuffix = "_history.db";
// Written without a dot because it is compared with the result of getExtName and handed to
// getFileNameList as the filter.
constexpr const char* kSettingsExtension = "vke";
// getRestoreFileInfo refuses a folder with more files than this: two pass, a third fails. The
// restore job uses the number only in its log text, since IMP_PlanRestore applies its own limit
// and cannot see this constant; the two have to be changed together.
constexpr size_t kMostBackupFiles = 2;

constexpr BalanceEvent_E kEventHistoryCopied = 87;
constexpr BalanceEvent_E kEventStorageFailed = 102;

// The eight information flags by index: 7 readable, 6 suited, 0 to 5 the parts.
constexpr std::array<bool Info::*, 8> kFlags = {&Info::isSameBalance,
                                                &Info::isSameSoftwareVersion,
                                                &Info::hasBalanceSettings,
                                                &Info::hasUserManagementSettings,
                                                &Info::hasApplicationSettings,
                                                &Info::hasQualitySettings,
                                                &Info::isSuited,
                                                &Info::isReadable};
// The order in which the screens test them.
constexpr std::array<size_t, 8> kFlagOrder = {7, 6, 0, 1, 2, 3, 4, 5};

void Raise(BalanceEvent_E event) { IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

// Raises event 102 and hands back the error code 1, so that a job can log, report and leave with a
// single "return Failed();". Paths that return a plain 1 instead raise no event here.
int Failed() {
  Raise(kEventStorageFailed);
  return 1;
}

// Jobs ask this before ResolveRoot, which treats everything other than USB as the file share; an
// unknown value has to be stopped here. It logs but raises no event.
bool KnownStorage(Storage storage) {
  if (storage == CFG_STORAGE_USB || storage == CFG_STORAGE_FILE_SHARE) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow storageType: %d", static_cast<int>(storage));
  return false;
}

// Names a screen typed, before they become path components; a refused one fails the
// job with event 102 before anything on the medium changes. Not logged: it may hold
// anything.
bool PlainNames(const char* function, std::initializer_list<const std::string*> names) {
  // The list holds pointers because an initializer list would otherwise copy each string. The loop
  // leaves at the first refused name, so one call raises event 102 at most once, even when two
  // names are bad.
  for (const std::string* name : names) {
    if (Utilities::is_plain_name(*name)) continue;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, refused name", function);
    Raise(kEventStorageFailed);
    return false;
  }
  return true;
}

// The storage's mount point (a device path, for the remounts) and its folder on disk.
struct StorageRoot {
  std::string mount;
  std::string disk;
};

// Fills both paths of the root or returns false. A failed lookup and a successful lookup with an
// empty path are logged separately but both count as failure, so root.disk is never built from an
// empty mount. No event is raised here: the caller decides whether the failure is reported with
// Failed() or with a plain 1.
bool ResolveRoot(IMP_StorageDevices_I& devices, Storage storage, const char* function, const char* emptyText,
                 StorageRoot& root) {
  const bool got =
      storage == CFG_STORAGE_USB ? devices.getUSBStoragePath(root.mount) : devices.getFileServerStoragePath(root.mount);
  if (!got) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, get storage path failed, storageType: %d", function,
                      static_cast<int>(storage));
    return false;
  }
  if (root.mount.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, %s", function, emptyText);
    return false;
  }
  // The mount stays exactly as the device manager gave it, because remountMountPoint gets that
  // string back; file access goes through the disk path.
  root.disk = IMP_DiskPath(root.mount);
  return true;
}

// The stick writable for one job. Whatever way the job leaves, the stick is remounted
// read-only again; Close does it on the way that reports its result.
class WritableStick {
 public:
  // Only records what is to be done; nothing is remounted until Open. For the file share m_needed
  // is false, which turns Open and Close into calls that simply succeed.
  WritableStick(IMP_StorageDevices_I& devices, Storage storage, std::string mount)
      : m_devices(devices), m_needed(storage == CFG_STORAGE_USB), m_mount(std::move(mount)) {}
  ~WritableStick() {
    // Covers the early returns between Open and Close. The return expression is evaluated before
    // this destructor runs, so on a failing path event 102 goes out first and the stick is
    // remounted afterwards. A failure here can only be logged, as the job's result is already
    // fixed.
    if (m_open && !Close())
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Failed to remount USB disk as readOnly! ");
  }
  // A copy would carry m_open along and remount the same stick a second time when it is destroyed.
  WritableStick(const WritableStick&) = delete;
  WritableStick& operator=(const WritableStick&) = delete;

  // True when the storage is writable now (the share always is).
  [[nodiscard]] bool Open() {
    if (!m_needed) return true;
    // When the remount fails, m_open stays false and neither Close nor the destructor tries to
    // undo it.
    m_open = m_devices.remountMountPoint(m_mount, false);
    return m_open;
  }
  // True when the stick is read-only again (or never was made writable).
  [[nodiscard]] bool Close() {
    if (!m_open) return true;
    // Cleared before the remount, so a failed Close is not tried again by the destructor; the
    // caller gets the one result and reports it.
    m_open = false;
    return m_devices.remountMountPoint(m_mount, true);
  }

 private:
  IMP_StorageDevices_I& m_devices;
  bool m_needed;
  bool m_open{false};
  std::string m_mount;
};

// A name that passed the check, below a folder.
std::string Below(const std::string& folder, const std::string& name) {
  // The fallback yields the folder itself with a slash, not a file in it, so a name that slipped
  // through could not address anything outside the folder.
  std::string path;
  if (!Utilities::join_name(folder, name, path)) return folder + "/";  // not reached: names are checked first
  return path;
}

// True when no folder or file of the path below the storage's root is a symbolic
// link: a link on a stick or a share could lead a read or a write anywhere on the
// balance. Parts that do not exist yet are no links.
bool Unlinked(const std::string& root, const std::string& path) {
  // The root itself is not tested, only what follows it. With root "/mnt/stick" and path
  // "/mnt/stick/a/b" the loop tests "/mnt/stick/a" and then "/mnt/stick/a/b". The relative path is
  // computed from the text alone, without touching the disk.
  fs::path walked(root);
  for (const fs::path& part : fs::path(path).lexically_relative(root)) {
    walked /= part;
    std::error_code error;
    // symlink_status looks at the entry itself, whereas status would follow the link and report
    // its target. The overload with an error code keeps a part that cannot be examined from
    // throwing out of the job.
    if (fs::symlink_status(walked, error).type() != fs::file_type::symlink) continue;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "a link on the storage is refused: %s", walked.string());
    return false;
  }
  return true;
}

// The files of a backup folder, in name order; false when it cannot be listed or holds
// a link.
bool BackupFiles(const std::string& root, const std::string& folder, std::vector<std::string>& files) {
  // The folder path is tested before it is listed, because listing through a link would already
  // read somewhere else.
  if (!Unlinked(root, folder)) return false;
  if (!Utilities::getFileNameList(folder, "", files)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "get file name list error %s", folder);
    return false;
  }
  for (const std::string& file : files) {
    // Names that are not plain are passed over here and stay in the list, so a caller has to deal
    // with them itself; getRestoreFileInfo refuses the whole folder when it meets one.
    if (Utilities::is_plain_name(file) && !Unlinked(root, folder + "/" + file)) return false;
  }
  // Sorting makes the order independent of how the file system lists the folder, so the inspection
  // and the restore plan see the same sequence.
  std::sort(files.begin(), files.end());
  return true;
}

// Only names the jobs accept reach a screen's list.
void KeepPlainNames(std::vector<std::string>& names) {
  // remove_if moves the accepted names to the front in their old order and returns where the
  // leftovers begin. With five names of which two are refused, end minus that position is 2, which
  // is the count logged. The leftover strings have unspecified contents, so the count is all that
  // can be reported.
  const auto refused = std::remove_if(names.begin(), names.end(),
                                      [](const std::string& name) { return !Utilities::is_plain_name(name); });
  if (refused == names.end()) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%d refused names left out of the list",
                    static_cast<int>(names.end() - refused));
  names.erase(refused, names.end());
}
}  // namespace

// The acquire load pairs with the release store in SetFileJobServices, so a thread that sees a new
// pointer also sees the object behind it fully set up. Without a set pointer the process-wide
// default is used.
IMP_FileJobServices_I& IMP_SettingAccess_C::Services() const {
  IMP_FileJobServices_I* services = m_services.load(std::memory_order_acquire);
  return services != nullptr ? *services : IMP_FileJobServices_I::Default();
}

// Stores the bare pointer and takes no ownership here: the object has to outlive each job that may
// still use it, as a running job keeps the reference it fetched. Passing null brings the default
// services back.
void IMP_SettingAccess_C::SetFileJobServices(IMP_FileJobServices_I* services) {
  m_services.store(services, std::memory_order_release);
}

// The history copy.

bool IMP_SettingAccess_C::copyHistoryDB(const std::string& fileName) {
  // The jobs that copy, export, import, back up or restore hold this mutex from start to end; the
  // listings and inspections do not take it. A std::mutex is not recursive, so a job must not call
  // another of these jobs, or it would block on itself.
  const std::lock_guard<std::mutex> job(m_fileJobMutex);
  const std::string name = fileName + kHistoryCopySuffix;
  // Both the typed name and the full file name have to pass: "run7" is checked as "run7" and as
  // "run7_history.db".
  if (!PlainNames("copyHistoryDB", {&fileName, &name})) return false;
  std::string mount;
  // Copies go to the stick only, so there is no storage argument and no KnownStorage check. An
  // empty path counts as no stick.
  if (!Devices().getUSBStoragePath(mount) || mount.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Get usb storage path failed!, save_path: %s", mount);
    Raise(kEventStorageFailed);
    return false;
  }
  const std::string folder = IMP_DiskPath(mount) + kExportFolder;
  const std::string target = Below(folder, name);
  // The whole target is tested, including the file name, because copying onto an existing link
  // would write to wherever the link points.
  if (!Unlinked(IMP_DiskPath(mount), target)) {
    Raise(kEventStorageFailed);
    return false;
  }
  if (!Utilities::copy(Utilities::root_path(kHistoryDatabase), target)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "copy file failed!, save_path: %s, fileName: %s", folder,
                      fileName);
    Raise(kEventStorageFailed);
    return false;
  }
  // The sync comes before event 87, so success is announced only after the flush has been
  // requested.
  Utilities::sync();
  Raise(kEventHistoryCopied);
  return true;
}

// Settings export and import.

int IMP_SettingAccess_C::exportSettingsToFile(Storage storage, bool balance, bool users, bool applications,
                                              bool quality, const std::string& fileName) {
  const std::lock_guard<std::mutex> job(m_fileJobMutex);
  if (!KnownStorage(storage)) return 1;
  // A refused name has already raised event 102 inside PlainNames, so a plain 1 is returned;
  // Failed() would raise it a second time.
  if (!PlainNames("exportSettingsToFile", {&fileName})) return 1;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "Storage type %d, isBalanceSettings %b isUserManagement %b isApplicationSettings %b "
                    "isQualitySettings %b fileName=%s",
                    static_cast<int>(storage), balance, users, applications, quality, fileName);
  IMP_StorageDevices_I& devices = Devices();
  StorageRoot root;
  if (!ResolveRoot(devices, storage, "exportSettingsToFile", "export_path.empty()", root)) return Failed();
  const std::string folder = root.disk + kExportFolder;
  const std::string target = Below(folder, fileName);
  // Tested before the stick is made writable, so a refused path leaves the mount state alone.
  if (!Unlinked(root.disk, target)) return Failed();
  // Declared after the checks and before the first write. From here on, each return remounts an
  // opened stick read-only through the destructor.
  WritableStick stick(devices, storage, root.mount);
  if (!stick.Open()) return Failed();
  if (!Utilities::create_directory(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Create directory error %s", folder);
    return Failed();
  }
  // The service returns true for failure. The result is kept rather than returned at once, because
  // the stick has to be closed first.
  const bool failed = Services().exportSettings(storage, balance, users, applications, quality, target);
  // A failed remount outranks the export's own result: even a good export then ends with event 102
  // and 1.
  if (!stick.Close()) return Failed();
  return failed ? 1 : 0;
}

// Only reads from the storage, so no WritableStick is involved and the folder has to exist already
// instead of being created. As with the export, a true from the service means failure and becomes
// 1.
int IMP_SettingAccess_C::importSettingsFromFile(Storage storage, bool balance, bool users, bool applications,
                                                bool quality, const std::string& fileName) {
  const std::lock_guard<std::mutex> job(m_fileJobMutex);
  if (!KnownStorage(storage)) return 1;
  if (!PlainNames("importSettingsFromFile", {&fileName})) return 1;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "Storage type %d, isBalanceSettings %b isUserManagement %b isApplicationSettings %b "
                    "isQualitySettings %b fileName=%s",
                    static_cast<int>(storage), balance, users, applications, quality, fileName);
  StorageRoot root;
  if (!ResolveRoot(Devices(), storage, "importSettingsFromFile", "import_path.empty()", root)) return Failed();
  const std::string folder = root.disk + kExportFolder;
  if (!Utilities::is_directory(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Not a directory %s", folder);
    return Failed();
  }
  const std::string path = Below(folder, fileName);
  if (!Unlinked(root.disk, path)) return Failed();
  return Services().importSettings(storage, balance, users, applications, quality, path) ? 1 : 0;
}

// Resolves the path like the import does but changes no settings and takes no job mutex. A missing
// stick or folder gives a plain 1, while a refused name or a link raises event 102. Otherwise the
// service's own code is passed on unchanged.
int IMP_SettingAccess_C::getImportFileInfo(Storage storage, const std::string& fileName, Info& info) {
  if (!KnownStorage(storage)) return 1;
  if (!PlainNames("getImportFileInfo", {&fileName})) return 1;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Storage type %d, fileName=%s", static_cast<int>(storage),
                    fileName);
  StorageRoot root;
  if (!ResolveRoot(Devices(), storage, "getImportFileInfo", "import_path.empty()", root)) return 1;
  const std::string folder = root.disk + kExportFolder;
  if (!Utilities::is_directory(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Not a directory %s", folder);
    return 1;
  }
  const std::string path = Below(folder, fileName);
  if (!Unlinked(root.disk, path)) return Failed();
  return Services().getImportFileInfo(path, info);
}

// Takes the same steps as getImportFileInfo and differs in the service it asks and the structure
// that is filled.
int IMP_SettingAccess_C::getImportDataInfo(Storage storage, const std::string& fileName,
                                           CFG_ImportExportDataSettingsType_ST& info) {
  if (!KnownStorage(storage)) return 1;
  if (!PlainNames("getImportDataInfo", {&fileName})) return 1;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Storage type %d, fileName=%s", static_cast<int>(storage),
                    fileName);
  StorageRoot root;
  if (!ResolveRoot(Devices(), storage, "getImportDataInfo", "import_path.empty()", root)) return 1;
  const std::string folder = root.disk + kExportFolder;
  if (!Utilities::is_directory(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Not a directory %s", folder);
    return 1;
  }
  const std::string path = Below(folder, fileName);
  if (!Unlinked(root.disk, path)) return Failed();
  return Services().getImportDataTypeInfo(path, info);
}

// The two lists the screens offer. An empty list tells a failure; no events.

int IMP_SettingAccess_C::getImportFileName(Storage storage, std::vector<std::string>& names) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Storage type %d", static_cast<int>(storage));
  // Emptied before the first check, so that no early return leaves names from a previous call on
  // the screen.
  names.clear();
  if (!KnownStorage(storage)) return 1;
  StorageRoot root;
  if (!ResolveRoot(Devices(), storage, "getImportFileName", "import_path.empty()", root)) return 1;
  // Only the share needs this test of its connection, and it comes before the folder is touched.
  if (storage == CFG_STORAGE_FILE_SHARE && !checkFileServerStateIsConnected(true, true, false)) return 1;
  const std::string folder = root.disk + kExportFolder;
  if (!Utilities::exists(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Not exist %s", folder);
    return 1;
  }
  if (!Utilities::getFileNameList(folder, kSettingsExtension, names)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "get file name list error %s", folder);
    // A listing that fails part way may have added names already; they are dropped to keep the
    // list empty on failure.
    names.clear();
    return 1;
  }
  KeepPlainNames(names);
  return 0;
}

// Lists folders rather than files, because each backup is a folder of its own below the backup
// folder. Its entries are what getRestoreFileInfo and restoreRepairDataFromFile take as
// folderName.
int IMP_SettingAccess_C::getRestoreFileName(Storage storage, std::vector<std::string>& names) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Storage type %d", static_cast<int>(storage));
  names.clear();
  if (!KnownStorage(storage)) return 1;
  StorageRoot root;
  if (!ResolveRoot(Devices(), storage, "getRestoreFileName", "restore_path.empty()", root)) return 1;
  if (storage == CFG_STORAGE_FILE_SHARE && !checkFileServerStateIsConnected(true, true, false)) return 1;
  const std::string folder = root.disk + kBackupFolder;
  if (!Utilities::exists(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Not exist %s", folder);
    return 1;
  }
  if (!Utilities::getFolderNameList(folder, names)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "get file name list error %s", folder);
    names.clear();
    return 1;
  }
  KeepPlainNames(names);
  return 0;
}

// Backup and restore of the repair data.

int IMP_SettingAccess_C::backupRepairDataToFile(Storage storage, const std::string& folderName,
                                                const std::string& fileName) {
  const std::lock_guard<std::mutex> job(m_fileJobMutex);
  if (!KnownStorage(storage)) return 1;
  if (!PlainNames("backupRepairDataToFile", {&folderName, &fileName})) return 1;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Storage type %d, folderName=%s,fileName=%s",
                    static_cast<int>(storage), folderName, fileName);
  IMP_StorageDevices_I& devices = Devices();
  StorageRoot root;
  if (!ResolveRoot(devices, storage, "backupRepairDataToFile", "export_path.empty()", root)) return Failed();
  const std::string backups = root.disk + kBackupFolder;
  const std::string folder = Below(backups, folderName);
  const std::string target = Below(folder, fileName);
  // One call covers the backup folder, the folder of this backup and the settings file, since the
  // target runs through all of them.
  if (!Unlinked(root.disk, target)) return Failed();
  WritableStick stick(devices, storage, root.mount);
  if (!stick.Open()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Failed to remount USB disk as wirtable and readable! ");
    return Failed();
  }
  // The parent is made first and the folder of this backup after it, one level per call.
  if (!Utilities::create_directory(backups)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Create directory error %s", backups);
    return Failed();
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "folderName %s", folderName);
  if (!Utilities::create_directory(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Create directory error %s", folder);
    return Failed();
  }
  // Fetched once, so that both halves of the backup go to the same services even if
  // SetFileJobServices is called in between.
  IMP_FileJobServices_I& services = Services();
  // The two calls report failure differently: backupRepairData with a nonzero int, exportSettings
  // with true. The settings are exported only after the repair data succeeded, with all four parts
  // switched on.
  if (services.backupRepairData(storage, folder) != 0) return Failed();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "backupRepairDataToFile********************");
  if (services.exportSettings(storage, true, true, true, true, target)) return Failed();
  if (!stick.Close()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Failed to remount USB disk as readOnly! ");
    return Failed();
  }
  return 0;
}

// Combines two sources into one set of flags: what the backup service says about the folder and
// what the import service says about the settings file in it. A return of 0 means only that the
// folder could be examined; whether it can be restored is told by the flags. On the failing
// returns info is left untouched.
int IMP_SettingAccess_C::getRestoreFileInfo(Storage storage, const std::string& folderName, Info& info) {
  if (!KnownStorage(storage)) return 1;
  if (!PlainNames("getRestoreFileInfo", {&folderName})) return 1;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Storage type %d, fileName=%s", static_cast<int>(storage),
                    folderName);
  StorageRoot root;
  if (!ResolveRoot(Devices(), storage, "getRestoreFileInfo", "import_path.empty()", root)) return 1;
  const std::string backups = root.disk + kBackupFolder;
  if (!Utilities::is_directory(backups)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Not a directory %s", backups);
    return 1;
  }
  const std::string folder = Below(backups, folderName);
  std::vector<std::string> files;
  if (!BackupFiles(root.disk, folder, files)) return Failed();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "get size  %d", static_cast<int>(files.size()));
  if (files.size() > kMostBackupFiles) return Failed();

  IMP_FileJobServices_I& services = Services();
  Info backup{true, true, true, true, true, true, true, true};
  (void)services.getRestoreFileInfo(folderName, backup);  // the flags tell
  // Stays value-initialized when the folder holds no settings file, because nothing in the loop
  // fills it then.
  Info settings{};
  for (const std::string& file : files) {
    if (!Utilities::is_plain_name(file)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "refused file name in the backup folder");
      return Failed();
    }
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "get file name list  %s", file);
    const std::string extension = Utilities::getExtName(file);
    // A single file without an extension makes the whole folder fail, wherever it stands in the
    // order.
    if (extension.empty()) return Failed();
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "exe===  %s", extension);
    if (extension == kSettingsExtension) (void)services.getImportFileInfo(Below(folder, file), settings);
  }
  // All true but the first flag, in the screens' order, that either source denies.
  Info result{true, true, true, true, true, true, true, true};
  // At most one flag is cleared. If the settings deny indexes 1 and 5 and the backup denies none,
  // the loop passes 7, 6 and 0, clears isSameSoftwareVersion at index 1 and stops;
  // hasQualitySettings at index 5 remains true. A true flag after the first false one therefore
  // says nothing.
  for (const size_t index : kFlagOrder) {
    if (backup.*kFlags[index] && settings.*kFlags[index]) continue;
    result.*kFlags[index] = false;
    break;
  }
  info = result;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "info**** %d,%d,%d,%d,%d,%d,%d,%d", info.isSameBalance,
                    info.isSameSoftwareVersion, info.hasBalanceSettings, info.hasUserManagementSettings,
                    info.hasApplicationSettings, info.hasQualitySettings, info.isSuited, info.isReadable);
  return 0;
}

// Works in three stages: list the folder, let IMP_PlanRestore turn the names into steps, then
// check and carry out the steps. The order of the steps is the planner's.
int IMP_SettingAccess_C::restoreRepairDataFromFile(Storage storage, const std::string& folderName) {
  const std::lock_guard<std::mutex> job(m_fileJobMutex);
  if (!KnownStorage(storage)) return 1;
  if (!PlainNames("restoreRepairDataFromFile", {&folderName})) return 1;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Storage type %d, folderName=%s", static_cast<int>(storage),
                    folderName);
  StorageRoot root;
  if (!ResolveRoot(Devices(), storage, "restoreRepairDataFromFile", "import_path.empty()", root)) return 1;
  const std::string backups = root.disk + kBackupFolder;
  if (!Utilities::is_directory(backups)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Not a directory %s", backups);
    return 1;
  }
  const std::string folder = Below(backups, folderName);
  std::vector<std::string> files;
  if (!BackupFiles(root.disk, folder, files)) return Failed();

  // Every file is checked before the first is restored: a malformed backup changes nothing.
  std::vector<IMP_RestoreStep_ST> steps;
  switch (IMP_PlanRestore(files, steps)) {
    case IMP_RestorePlan_E::kPlanned:
      break;
    case IMP_RestorePlan_E::kEmpty:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, file_name_list.empty()",
                        "restoreRepairDataFromFile");
      return Failed();
    case IMP_RestorePlan_E::kTooManyFiles:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "more than %d files in %s", static_cast<int>(kMostBackupFiles),
                        folder);
      return Failed();
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "nothing to restore in %s", folder);
      return Failed();
  }
  IMP_FileJobServices_I& services = Services();
  for (const IMP_RestoreStep_ST& step : steps) {
    if (step.kind != IMP_RestoreStep_ST::kSettingsFile) continue;
    // A fresh structure for each step, so flags from one file cannot vouch for the next.
    Info settings{};
    (void)services.getImportFileInfo(Below(folder, step.name), settings);  // the flags tell
    // Only these two flags block a restore; a different balance or software version does not stop
    // it here.
    if (!settings.isReadable || !settings.isSuited) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "settings file %s can not be restored", step.name);
      return Failed();
    }
  }
  // Runs only after all settings files have passed. The first failing step ends the job, and the
  // steps after it are not started.
  for (const IMP_RestoreStep_ST& step : steps) {
    if (step.kind == IMP_RestoreStep_ST::kHistoryCopy) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "gSSS %s", step.name);
      if (services.restoreRepairData(storage, folder, step.name) != 0) return 1;
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "getDDDD  %s", step.name);
      if (services.importSettings(storage, true, true, true, true, Below(folder, step.name))) return 1;
    }
  }
  return 0;
}

}  // namespace BalanceInterface
