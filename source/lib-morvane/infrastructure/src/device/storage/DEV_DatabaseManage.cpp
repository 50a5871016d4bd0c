#include "device/storage/DEV_DatabaseManage.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "device/storage/DEV_DatabaseStatement.h"
#include "device/storage/DEV_DatabaseUtils.h"
#include "device/storage/DEV_LogDbOperation.h"
#include "device/storage/DEV_SimpleOperation.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "system/exception/SYS_Exception.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/storage/DEV_DatabaseManage";
constexpr const char* kFolder = "/mnt/data/app-data";
// Opening and checking order at start-up.
constexpr DB_Database_E kOpenOrder[DB_NUM_OF_DATABASES] = {DB_BALANCE, DB_TDNR, DB_HISTORY, DB_JAM};

std::mutex& creationMutex() {
  static std::mutex mutex;
  return mutex;
}
std::atomic<DEV_DatabaseManage_C*> g_instance{nullptr};

template <typename... Args>
void warn(int line, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, format, args...);
}
}  // namespace

DEV_DatabaseManage_C* DEV_DatabaseManage_C::Instance() {
  DEV_DatabaseManage_C* instance = g_instance.load(std::memory_order_acquire);
  if (instance != nullptr) return instance;
  std::lock_guard<std::mutex> lock(creationMutex());
  instance = g_instance.load(std::memory_order_relaxed);
  if (instance == nullptr) {
    instance = new DEV_DatabaseManage_C();
    g_instance.store(instance, std::memory_order_release);
  }
  return instance;
}

void DEV_DatabaseManage_C::Release() {
  std::lock_guard<std::mutex> lock(creationMutex());
  delete g_instance.exchange(nullptr, std::memory_order_acq_rel);
}

DEV_DatabaseManage_C::DEV_DatabaseManage_C() {
  for (int d = 0; d < DB_NUM_OF_DATABASES; ++d) {
    m_connections[d].database = static_cast<DB_Database_E>(d);
    m_paths[d] = Utilities::root_path(DEV_DatabaseUtils_C::DatabaseDevicePath(static_cast<DB_Database_E>(d)));
  }
}

DEV_DatabaseManage_C::~DEV_DatabaseManage_C() {
  std::lock_guard<DB_Mutex> lock(m_mutex);
  m_registrations.clear();
  for (DB_Connection_ST& connection : m_connections) {
    if (connection.handle != nullptr) sqlite3_close_v2(connection.handle);
    connection.handle = nullptr;
  }
}

std::string DEV_DatabaseManage_C::DatabasePath(DB_Database_E database) const {
  return database >= 0 && database < DB_NUM_OF_DATABASES ? m_paths[database] : std::string();
}

int DEV_DatabaseManage_C::databaseOfPath(const std::string& path) const {
  for (int d = 0; d < DB_NUM_OF_DATABASES; ++d)
    if (path == m_paths[d] || path == DEV_DatabaseUtils_C::DatabaseDevicePath(static_cast<DB_Database_E>(d))) return d;
  return -1;
}

DEV_DatabaseManage_C::Registration* DEV_DatabaseManage_C::findRegistration(const std::string& name) {
  for (Registration& registration : m_registrations)
    if (registration.name == name) return &registration;
  return nullptr;
}

sqlite3* DEV_DatabaseManage_C::OpenDatabaseAndCheckIsIntegrity(const std::string& path, DB_OpenResult_E* result) {
  DB_OpenResult_E outcome = DB_OPEN_FAILED;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    warn(__LINE__, "open %s database fail!", path);
    if (DB_IsCorruption(rc)) outcome = DB_OPEN_DAMAGED;
  } else {
    DB_Statement_C check(db, "PRAGMA integrity_check;");
    if (!check.Prepared()) {
      warn(__LINE__, "prepare integrity check %s database fail!", path);
      if (DB_IsCorruption(check.Result())) outcome = DB_OPEN_DAMAGED;
    } else {
      outcome = DB_OPEN_OK;
      while ((rc = check.Step()) == SQLITE_ROW) {
        const char* text = check.ColumnText(0);
        if (text == nullptr) {
          warn(__LINE__, "integrity check result of %s database fail!", path);
          outcome = DB_OPEN_DAMAGED;
        } else if (std::string(text) != "ok") {
          warn(__LINE__, "integrity check %s database fail!", path);
          outcome = DB_OPEN_DAMAGED;
        }
      }
      if (rc != SQLITE_DONE && outcome == DB_OPEN_OK) {
        warn(__LINE__, "integrity check %s database fail!", path);
        outcome = DB_IsCorruption(rc) ? DB_OPEN_DAMAGED : DB_OPEN_FAILED;
      }
    }
  }
  if (result != nullptr) *result = outcome;
  if (outcome != DB_OPEN_OK) {
    sqlite3_close_v2(db);
    return nullptr;
  }
  return db;
}

bool DEV_DatabaseManage_C::DeleteDatabase(const std::string& path) {
  if (path.empty() || !Utilities::exists(path)) return false;
  if (!Utilities::remove(path)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to remove file: %s, iRet: %d", path,
                                 -1);
    return false;
  }
  // A journal left beside a new file would be played back into it.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    const std::string side = path + suffix;
    if (Utilities::exists(side)) (void)Utilities::remove(side);  // a leftover is logged by remove
  }
  return true;
}

void DEV_DatabaseManage_C::removeFiles(DB_Database_E database) { (void)DeleteDatabase(m_paths[database]); }

void DEV_DatabaseManage_C::postDamaged(DB_Database_E database) {
  (void)SYS_Exception_C::Instance()->PostException(DB_EXCEPTION_DAMAGED, static_cast<unsigned>(database) + 1);
}

sqlite3* DEV_DatabaseManage_C::openOrRecreate(DB_Database_E database, bool& recreated) {
  recreated = false;
  DB_OpenResult_E result = DB_OPEN_FAILED;
  sqlite3* db = OpenDatabaseAndCheckIsIntegrity(m_paths[database], &result);
  if (db != nullptr || result != DB_OPEN_DAMAGED) return db;
  if (database == DB_TDNR) {
    // Kept for inspection; its tables stay unregistered.
    postDamaged(database);
    return nullptr;
  }
  removeFiles(database);
  postDamaged(database);
  recreated = true;
  return OpenDatabaseAndCheckIsIntegrity(m_paths[database], &result);
}

void DEV_DatabaseManage_C::closeLocked(DB_Database_E database) {
  DB_Connection_ST& connection = m_connections[database];
  if (connection.handle != nullptr) sqlite3_close_v2(connection.handle);
  connection.handle = nullptr;
}

void DEV_DatabaseManage_C::registerTable(const DB_TableInfo_ST& table) {
  std::lock_guard<DB_Mutex> lock(m_mutex);
  std::unique_ptr<DEV_DatabaseOperation_I> operation;
  if (table.kind == DB_TABLE_LOG)
    operation = std::make_unique<DEV_LogDbOperation_C>(m_mutex, m_connections[table.database]);
  else
    operation = std::make_unique<DEV_SimpleOperation_C>(m_mutex, m_connections[table.database]);
  DEV_DatabaseOperation_I& created = *operation;
  m_registrations.push_back(Registration{table.name, std::move(operation)});
  (void)created.CreateTable(table.name);  // logs its own failure
}

void DEV_DatabaseManage_C::registerTables(DB_Database_E database) {
  for (const DB_TableInfo_ST& table : DEV_DatabaseUtils_C::Tables())
    if (table.database == database) registerTable(table);
}

bool DEV_DatabaseManage_C::Initialize() {
  const std::string folder = Utilities::root_path(kFolder);
  if (!Utilities::create_directory(folder)) warn(__LINE__, "create database folder %s fail", folder);
  {
    std::lock_guard<DB_Mutex> lock(m_mutex);
    m_registrations.clear();
    for (int d = 0; d < DB_NUM_OF_DATABASES; ++d) closeLocked(static_cast<DB_Database_E>(d));
  }
  // One database that cannot be opened does not keep the others closed.
  bool allOpen = true;
  for (DB_Database_E database : kOpenOrder) {
    bool recreated = false;
    sqlite3* db = openOrRecreate(database, recreated);
    std::lock_guard<DB_Mutex> lock(m_mutex);
    m_connections[database].handle = db;
    ++m_connections[database].generation;
    allOpen = allOpen && db != nullptr;
  }
  // The tables of each database are created in one transaction: a fresh root pays one
  // journal sync per database, not one per table. The lock is held throughout.
  std::lock_guard<DB_Mutex> lock(m_mutex);
  bool batched[DB_NUM_OF_DATABASES] = {};
  for (int d = 0; d < DB_NUM_OF_DATABASES; ++d) {
    sqlite3* handle = m_connections[d].handle;
    batched[d] = handle != nullptr && DB_Exec(handle, "BEGIN") == SQLITE_OK;
  }
  for (const DB_TableInfo_ST& table : DEV_DatabaseUtils_C::Tables())
    if (IsDatabaseOpen(table.database)) registerTable(table);
  for (int d = 0; d < DB_NUM_OF_DATABASES; ++d) {
    if (!batched[d]) continue;
    sqlite3* handle = m_connections[d].handle;
    if (DB_Exec(handle, "COMMIT") == SQLITE_OK) continue;
    // Nothing of the batch was kept: each table on its own, as without the batch.
    warn(__LINE__, "create tables of database %d in one transaction fail", d);
    (void)DB_Exec(handle, "ROLLBACK");
    for (Registration& registration : m_registrations) {
      const DB_TableInfo_ST* owner = DEV_DatabaseUtils_C::FindTable(registration.name.c_str());
      if (owner != nullptr && owner->database == d) (void)registration.operation->CreateTable(owner->name);
    }
  }
  return allOpen;
}

bool DEV_DatabaseManage_C::OpenDatabase(const std::string& path) {
  const int d = databaseOfPath(path);
  if (path.empty() || d < 0) return false;
  const auto database = static_cast<DB_Database_E>(d);
  if (!Utilities::exists(m_paths[database])) return false;
  if (IsDatabaseOpen(database)) return true;
  bool recreated = false;
  sqlite3* db = openOrRecreate(database, recreated);
  if (db == nullptr) return false;
  {
    std::lock_guard<DB_Mutex> lock(m_mutex);
    if (m_connections[database].handle != nullptr) {
      sqlite3_close_v2(db);  // another caller opened it meanwhile
      return true;
    }
    m_connections[database].handle = db;
    ++m_connections[database].generation;
  }
  registerTables(database);
  // A damaged file was replaced by an empty database: open, but not what was asked for.
  return !recreated;
}

bool DEV_DatabaseManage_C::CloseDatabase(const std::string& path) {
  const int d = databaseOfPath(path);
  if (path.empty() || d < 0) return false;
  const auto database = static_cast<DB_Database_E>(d);
  if (!Utilities::exists(m_paths[database])) return false;
  std::lock_guard<DB_Mutex> lock(m_mutex);
  closeLocked(database);
  for (const DB_TableInfo_ST& table : DEV_DatabaseUtils_C::Tables()) {
    if (table.database != database) continue;
    for (auto it = m_registrations.begin(); it != m_registrations.end(); ++it) {
      if (it->name == table.name) {
        m_registrations.erase(it);
        break;
      }
    }
  }
  return true;
}

void DEV_DatabaseManage_C::DB_PostTableError(const char* table, int sqliteResult) {
  // A busy lock, a full disk or a read-only file is the caller's failure to report;
  // the file and its data stay.
  if (!DB_IsCorruption(sqliteResult)) return;
  const DB_TableInfo_ST* info = DEV_DatabaseUtils_C::FindTable(table);
  if (info == nullptr) return;
  const DB_Database_E database = info->database;
  std::lock_guard<DB_Mutex> lock(m_mutex);
  warn(__LINE__, "database %s is damaged (result = %d)", m_paths[database], sqliteResult);
  if (database == DB_TDNR) {
    postDamaged(database);
    return;
  }
  // The operation objects keep their registrations and find the new connection in
  // the same place.
  closeLocked(database);
  removeFiles(database);
  postDamaged(database);
  DB_OpenResult_E result = DB_OPEN_FAILED;
  m_connections[database].handle = OpenDatabaseAndCheckIsIntegrity(m_paths[database], &result);
  ++m_connections[database].generation;
  if (m_connections[database].handle == nullptr) return;
  for (Registration& registration : m_registrations) {
    const DB_TableInfo_ST* owner = DEV_DatabaseUtils_C::FindTable(registration.name.c_str());
    if (owner != nullptr && owner->database == database) (void)registration.operation->CreateTable(owner->name);
  }
}

sqlite3* DEV_DatabaseManage_C::GetDbHandleByTableName(const char* table) {
  const DB_TableInfo_ST* info = DEV_DatabaseUtils_C::FindTable(table);
  if (info == nullptr) return nullptr;
  std::lock_guard<DB_Mutex> lock(m_mutex);
  return m_connections[info->database].handle;
}

sqlite3* DEV_DatabaseManage_C::GetDbHandleByTableName(const char* table, const std::string& path) {
  const DB_TableInfo_ST* info = DEV_DatabaseUtils_C::FindTable(table);
  if (info == nullptr || databaseOfPath(path) != info->database) return nullptr;
  std::lock_guard<DB_Mutex> lock(m_mutex);
  return m_connections[info->database].handle;
}

bool DEV_DatabaseManage_C::BackupDatabase(DB_Database_E database, const std::string& target) {
  if (database < 0 || database >= DB_NUM_OF_DATABASES || target.empty()) return false;
  std::lock_guard<DB_Mutex> lock(m_mutex);
  sqlite3* source = m_connections[database].handle;
  if (source == nullptr) return false;
  sqlite3* copy = nullptr;
  bool done = false;
  if (sqlite3_open_v2(target.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    if (backup != nullptr) {
      done = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
      done = sqlite3_backup_finish(backup) == SQLITE_OK && done;
    }
  }
  sqlite3_close(copy);
  return done;
}

bool DEV_DatabaseManage_C::IsDatabaseOpen(DB_Database_E database) {
  std::lock_guard<DB_Mutex> lock(m_mutex);
  return m_connections[database].handle != nullptr;
}

size_t DEV_DatabaseManage_C::GetRegistrationCount() {
  std::lock_guard<DB_Mutex> lock(m_mutex);
  return m_registrations.size();
}

// Every storage-id request goes to the first registration of the storage id's table,
// under the mutex, so that no request walks the list while it changes.
template <typename R, typename Fn>
R DEV_DatabaseManage_C::forward(NVMEM_tStorageId s, R none, Fn&& call) {
  const std::string table = DEV_DatabaseUtils_C::GetTableNameByStorageId(s);
  std::lock_guard<DB_Mutex> lock(m_mutex);
  Registration* registration = findRegistration(table);
  if (registration == nullptr) return none;
  return call(*registration->operation, registration->name.c_str());
}

NVMEM_tError DEV_DatabaseManage_C::ReadParameter(NVMEM_tStorageId s, const char* key, void* dst, uint16_t size) {
  return forward(s, DB_ERR_NO_ROW,
                 [&](DEV_DatabaseOperation_I& o, const char* name) { return o.ReadParameter(name, key, dst, size); });
}

NVMEM_tError DEV_DatabaseManage_C::ReadParameterArray(NVMEM_tStorageId s, const char* key, void* dst, uint16_t size,
                                                      uint16_t start, uint16_t count) {
  return forward(s, DB_ERR_NO_ROW, [&](DEV_DatabaseOperation_I& o, const char* name) {
    return o.ReadParameterArray(name, key, dst, size, start, count);
  });
}

NVMEM_tError DEV_DatabaseManage_C::ReadParameterArray(NVMEM_tStorageId s, const char* key, void* dst, uint16_t size,
                                                      uint16_t start, uint16_t count, uint16_t& readCount) {
  readCount = 0;
  return forward(s, DB_ERR_NO_ROW, [&](DEV_DatabaseOperation_I& o, const char* name) {
    return o.ReadActualParameterArray(name, key, dst, size, start, count, readCount);
  });
}

NVMEM_tError DEV_DatabaseManage_C::WriteParameter(NVMEM_tStorageId s, const char* key, const void* src, uint16_t size) {
  return forward(s, DB_ERR_NO_ROW,
                 [&](DEV_DatabaseOperation_I& o, const char* name) { return o.WriteParameter(name, key, src, size); });
}

NVMEM_tError DEV_DatabaseManage_C::WriteParameterArray(NVMEM_tStorageId s, const char* key, const void* src,
                                                       uint16_t size, uint16_t start, uint16_t count) {
  return forward(s, DB_ERR_NO_ROW, [&](DEV_DatabaseOperation_I& o, const char* name) {
    return o.WriteParameterArray(name, key, src, size, start, count);
  });
}

uint16_t DEV_DatabaseManage_C::GetParameterStoredCount(NVMEM_tStorageId s, const char* key) {
  return forward(s, uint16_t{0},
                 [&](DEV_DatabaseOperation_I& o, const char* name) { return o.GetParameterStoredCount(name, key); });
}

NVMEM_tError DEV_DatabaseManage_C::DelParameter(NVMEM_tStorageId s, const char* key) {
  return forward(s, DB_ERR_NO_ROW,
                 [&](DEV_DatabaseOperation_I& o, const char* name) { return o.DelParameter(name, key); });
}

NVMEM_tError DEV_DatabaseManage_C::DelParameterArray(NVMEM_tStorageId s, const char* key, uint16_t start,
                                                     uint16_t count) {
  return forward(s, DB_ERR_NO_ROW, [&](DEV_DatabaseOperation_I& o, const char* name) {
    return o.DelParameterArray(name, key, start, count);
  });
}

bool DEV_DatabaseManage_C::DB_IsIdentInDb(NVMEM_tStorageId s, const char* key) {
  return forward(s, false, [&](DEV_DatabaseOperation_I& o, const char* name) { return o.isIdentInDb(name, key); });
}

bool DEV_DatabaseManage_C::DB_IsValidStorageId(NVMEM_tStorageId s) const {
  for (const DB_TableInfo_ST& table : DEV_DatabaseUtils_C::Tables())
    if (table.storageId == s) return true;
  return false;
}

bool DEV_DatabaseManage_C::DB_EmptyTableByName(const char* table) {
  if (table == nullptr) return false;
  std::lock_guard<DB_Mutex> lock(m_mutex);
  Registration* registration = findRegistration(table);
  return registration != nullptr && registration->operation->EmptyTable(registration->name.c_str());
}

NVMEM_tError DEV_DatabaseManage_C::DB_EraseTableByStorageId(NVMEM_tStorageId s) {
  if (!DB_IsValidStorageId(s)) return DB_ERR_NO_TABLE;
  return DB_EmptyTableByName(DEV_DatabaseUtils_C::GetTableNameByStorageId(s).c_str()) ? NVMEM_OK : DB_ERR_TABLE;
}

NVMEM_tError DEV_DatabaseManage_C::DB_DelTableByStorageId(NVMEM_tStorageId s) {
  if (!DB_IsValidStorageId(s)) return DB_ERR_NO_TABLE;
  const std::string table = DEV_DatabaseUtils_C::GetTableNameByStorageId(s);
  std::lock_guard<DB_Mutex> lock(m_mutex);
  bool last = false;
  for (Registration& registration : m_registrations)
    if (registration.name == table) last = registration.operation->DeleteTable(registration.name.c_str());
  return last ? NVMEM_OK : DB_ERR_TABLE;
}

}  // namespace PlatformCore
