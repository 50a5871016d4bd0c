#include "balance/importexport/EXP_BackupRestore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "balance/importexport/EXP_ImportExport.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_Utilities.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/UTL_Crc.h"
#include "common/UTL_Text.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_BackupRestore";
constexpr const char* kCopyPrefix = "history_";
constexpr const char* kCopyExtension = ".db";
// The copy's name in the backup folder until its checksum names it: no ".db", so that
// a leftover is never taken for a history copy.
constexpr const char* kBackupStaging = "history_copy.tmp";
// A copy on its way back, beside the database.
constexpr const char* kRestoreStaging = ".restore";
constexpr const char* kJournals[] = {"-journal", "-wal", "-shm"};
// The product series: a backup moves only between balances of the series.
constexpr const char* kSeries = "Zelvo";
constexpr size_t kReadSize = 64 * 1024;  // a whole number of checksum blocks

constexpr uint32_t kEventBackupStarted = 90;
constexpr uint32_t kEventRestoreStarted = 91;
constexpr uint32_t kEventRestoreStorageChecked = 92;
constexpr uint32_t kEventError = 102;

using Storage = PlatformCore::DEV_NVMemoryStorage_I;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

std::mutex g_copyMutex;
EXP_BackupRestore_C::Copy g_copy;

void Raise(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

bool Failed() {
  Raise(kEventError);
  return true;
}

BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

bool CopyFile(const std::string& from, const std::string& to) {
  EXP_BackupRestore_C::Copy copy;
  {
    std::lock_guard<std::mutex> lock(g_copyMutex);
    copy = g_copy;
  }
  return copy ? copy(from, to) : Utilities::copy(from, to);
}

void Discard(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Failed to remove file: %s, iRet: %d", path, errno);
}

// Up to size bytes, fewer only at the end of the file or on a read error.
size_t ReadFull(int fd, unsigned char* buffer, size_t size) {
  size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, buffer + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

// The checksum of the file's whole 512-byte blocks and the bytes it holds; a file that
// is no regular file or cannot be opened reads as empty. false only when the CRC
// cannot be set up.
bool FileChecksum(const std::string& path, std::string& checksum, uint64_t& length) {
  Utilities::UTL_CRC_tConfig crc{};
  if (Utilities::UTL_CRC_InitializeConfig(&crc, &Utilities::UTL_CRC_32_IEEE802_3_CFG) == 0) return false;
  uint32_t value = Utilities::UTL_CRC_InitialValue(&crc);
  length = 0;
  // Non-blocking, so that a pipe in the file's place cannot hold the worker.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat status {};
  if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    std::vector<unsigned char> buffer(kReadSize);
    for (;;) {
      const size_t got = ReadFull(fd, buffer.data(), buffer.size());
      length += got;
      const size_t whole = got - got % EXP_BackupRestore_C::kBlockSize;
      if (whole > 0) value = Utilities::UTL_CRC_UpdateValue(&crc, value, buffer.data(), static_cast<uint32_t>(whole));
      if (got < buffer.size()) break;  // the end, or a short block that stays outside
    }
  }
  if (fd >= 0) ::close(fd);
  value = Utilities::UTL_CRC_FinalizeValue(&crc, value);
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
  checksum = text;
  return true;
}

// A "file:" URI of a local path: the three characters a URI reads are escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri;
}

// The check the database layer makes when it opens the history database, on the
// staged copy read as it is: a copy that fails it would be replaced by an empty
// database on the reopen. Immutable: nothing is written beside the copy.
bool PassesIntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  const std::string uri = FileUri(path) + "?immutable=1";
  bool ok = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
  sqlite3_stmt* check = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr) == SQLITE_OK;
  if (ok) {
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(check, 0);
      if (text == nullptr || std::strcmp(reinterpret_cast<const char*>(text), "ok") != 0) ok = false;
    }
    ok = ok && rc == SQLITE_DONE;
  }
  if (!ok)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "history copy %s is no sound database: %s", path,
                      db != nullptr ? sqlite3_errmsg(db) : "out of memory");
  sqlite3_finalize(check);
  sqlite3_close_v2(db);
  return ok;
}

// The history database closed for the time of a copy; opened again by Reopen, or at
// the latest when it goes.
class ClosedHistory {
 public:
  ClosedHistory() : m_closed(Storage::CloseDataBase(Path())) {
    if (!m_closed) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "history database not closed");
  }
  ~ClosedHistory() { (void)Reopen(); }
  ClosedHistory(const ClosedHistory&) = delete;
  ClosedHistory& operator=(const ClosedHistory&) = delete;

  [[nodiscard]] bool Closed() const { return m_closed; }
  // true when it is open again.
  [[nodiscard]] bool Reopen() {
    if (!m_closed) return true;
    m_closed = false;
    if (Storage::OpenDataBase(Path())) return true;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "history database not opened again");
    return false;
  }

 private:
  static std::string Path() { return EXP_BackupRestore_C::kHistoryDatabase; }
  bool m_closed;
};

bool StoragePresent(CFG_ImportExportStorageType_E storage) {
  return static_cast<int32_t>(storage) == 0 ? Settings()->isExistUSBStorage() : Settings()->isAvailableFileServer();
}

bool KnownStorage(CFG_ImportExportStorageType_E storage) {
  const auto type = static_cast<int32_t>(storage);
  if (type == 0 || type == 1) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow storageType: %d", static_cast<int>(type));
  return false;
}

bool StartsWithSeries(const std::string& text) { return text.rfind(kSeries, 0) == 0; }
}  // namespace

void EXP_BackupRestore_C::SetCopyForTest(Copy copy) {
  std::lock_guard<std::mutex> lock(g_copyMutex);
  g_copy = std::move(copy);
}

bool EXP_BackupRestore_C::calculateChecksum(std::string& checksum) {
  uint64_t length = 0;
  if (!FileChecksum(Utilities::root_path(kHistoryDatabase), checksum, length)) return false;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "checksum------- %s", checksum);
  return true;
}

bool EXP_BackupRestore_C::calculateRestoreFileChecksum(const std::string& folder, const std::string& fileName,
                                                       std::string& checksum) {
  uint64_t length = 0;
  if (!FileChecksum(folder + fileName, checksum, length)) return false;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "calculateRestoreFileChecksum------- %s", checksum);
  return true;
}

bool EXP_BackupRestore_C::backupRepairData(CFG_ImportExportStorageType_E storage, const std::string& folder) {
  if (!KnownStorage(storage)) return true;
  if (!StoragePresent(storage)) {
    if (static_cast<int32_t>(storage) == 0)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "exportSettings error");
    else
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "exportSettings = error");
    return Failed();
  }
  Raise(kEventBackupStarted);
  if (backupData(folder + "/")) {
    // The job stops here: no settings file goes into a folder without its history.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "backup error, folderName: %s", folder);
    return true;
  }
  return false;
}

bool EXP_BackupRestore_C::backupData(const std::string& folder) {
  if (!Utilities::create_directory(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Create directory error %s", folder);
    return Failed();
  }
  // The copy is named after its own content, never after the live database's: a
  // history write between the two would name it wrongly.
  const std::string staged = folder + kBackupStaging;
  Discard(staged);
  bool copied = false;
  {
    ClosedHistory closed;
    copied = closed.Closed() && CopyFile(Utilities::root_path(kHistoryDatabase), staged);
    // Open again as soon as the copy is there: its writers are refused only meanwhile.
    (void)closed.Reopen();  // logs its failure; the copy is whole either way
  }
  if (!copied) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "copy failed");
    Discard(staged);
    return Failed();
  }
  std::string checksum;
  uint64_t length = 0;
  if (!FileChecksum(staged, checksum, length)) {
    Discard(staged);
    return Failed();
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "checksum------- %s", checksum);
  const std::string target = folder + kCopyPrefix + checksum + kCopyExtension;
  if (Utilities::exists(target) && !Utilities::remove(target)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to remove file: %s, iRet: %d", target, -1);
    Discard(staged);
    return Failed();
  }
  if (std::rename(staged.c_str(), target.c_str()) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "copy failed: %s", std::strerror(errno));
    Discard(staged);
    return Failed();
  }
  Utilities::sync();
  return false;
}

bool EXP_BackupRestore_C::restoreRepairData(CFG_ImportExportStorageType_E storage, const std::string& folder,
                                            const std::string& fileName) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "folderName=%s ", folder);
  Raise(kEventRestoreStarted);
  if (!KnownStorage(storage)) return true;
  // The screen waits for an event: a storage that went is reported.
  if (!StoragePresent(storage)) return Failed();
  Raise(kEventRestoreStorageChecked);
  if (!StoragePresent(storage)) return Failed();
  if (restoreData(folder + "/", fileName)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "backup error, folderName: %s, fileName: %s", folder, fileName);
    return true;
  }
  return false;
}

bool EXP_BackupRestore_C::restoreData(const std::string& folder, const std::string& fileName) {
  if (folder.empty() || !Utilities::is_directory(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Not exist %s", folder);
    return Failed();
  }
  // A name from the stick's listing: one component, or nothing is read.
  std::string source;
  if (!Utilities::join_name(folder, fileName, source)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "refused history copy name");
    return Failed();
  }
  std::vector<std::string> parts;
  Stringsplit_ByChar(fileName, '_', parts);
  std::vector<std::string> pieces;
  if (parts.size() > 1) Stringsplit_ByChar(parts[1], '.', pieces);
  const std::string expected = pieces.empty() ? std::string() : pieces[0];
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "currentfileName %s,%s", parts.empty() ? "" : parts[0],
                    parts.size() > 1 ? parts[1] : "");
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "checksum %s,%s", expected, pieces.size() > 1 ? pieces[1] : "");
  if (expected.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "history copy %s names no checksum", fileName);
    return Failed();
  }

  // Staged beside the database and checked there: what replaces the database is what
  // was checked, and a copy that breaks off leaves the database as it was.
  const std::string live = Utilities::root_path(kHistoryDatabase);
  const std::string staged = live + kRestoreStaging;
  Discard(staged);
  if (!CopyFile(source, staged)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "copy failed");
    Discard(staged);
    return Failed();
  }
  std::string computed;
  uint64_t length = 0;
  if (!FileChecksum(staged, computed, length)) {
    Discard(staged);
    return Failed();
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "calculateRestoreFileChecksum------- %s", computed);
  bool sound = true;
  if (computed != expected) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "checksum error %s, %s", computed, expected);
    sound = false;
  } else if (length == 0 || length % kBlockSize != 0) {
    // Bytes outside the checksum would become the database unchecked.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "history copy of %u bytes is no whole number of blocks",
                      static_cast<unsigned>(length));
    sound = false;
  } else {
    sound = PassesIntegrityCheck(staged);
  }
  if (!sound) {
    Discard(staged);
    return Failed();
  }

  const bool replaced = UTL_HistoryMngr_C::Instance()->ReplaceHistories([&] {
    ClosedHistory closed;
    if (!closed.Closed()) return false;
    if (std::rename(staged.c_str(), live.c_str()) != 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "copy failed: %s", std::strerror(errno));
      return false;  // the database stays, and is opened again
    }
    // A journal left beside the old database must never be replayed into the new one.
    for (const char* journal : kJournals) Discard(live + journal);
    Utilities::sync();
    return closed.Reopen();
  });
  Discard(staged);
  return replaced ? false : Failed();
}

int EXP_BackupRestore_C::getRestoreFileInfo(const std::string& folderName, CFG_ImportExportSettingsFileInfo_ST& info) {
  info = {true, true, true, true, true, true, true, true};
  // A name from the stick's listing: not logged unless it is one plain component.
  if (!Utilities::is_plain_name(folderName)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "refused backup folder name");
    info.isReadable = false;
    return kMalformed;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "fileName=%s", folderName);
  std::string serial;
  std::string type;
  (void)ADP_BalanceInfo_I::GetSerialNumber(serial);
  UTL_Utilities_C::checkFileFormat(serial);
  (void)ADP_BalanceInfo_I::GetBalanceType(type);
  if (type.empty()) {
    info.isSuited = false;
    return kNotSuited;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "BalanceType type = %s,%s", type,
                    type.substr(0, std::strlen(kSeries)));
  std::vector<std::string> parts;
  Stringsplit_ByChar(folderName, '_', parts);
  if (parts.size() == 3) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "fileName=%s,%s,%s", parts[0], parts[1], parts[2]);
    if (!StartsWithSeries(type) || !StartsWithSeries(parts[1])) {
      info.isSuited = false;
      return kNotSuited;
    }
    if (parts[0] == serial) return kSuited;
    info.isSameBalance = false;
    return kOtherBalance;
  }
  if (parts.size() == 2) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "fileName=%s,%s", parts[0], parts[1]);
    if (!StartsWithSeries(type) || !StartsWithSeries(parts[0])) {
      info.isSuited = false;
      return kNotSuited;
    }
    return kSuited;
  }
  info.isReadable = false;
  return kMalformed;
}

}  // namespace BalanceBusiness
