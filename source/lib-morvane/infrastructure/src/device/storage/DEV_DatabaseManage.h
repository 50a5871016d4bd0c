#pragma once
// Owns the four SQLite databases (balance, tdnr, history, jam under
// "/mnt/data/app-data"), binds every database storage id to its table and forwards
// each request to that table's operation object. Any thread may call it; every
// statement of every database runs under the one manager mutex.
//
// Damage is handled only when it is certain: SQLite reports the file damaged, or the
// integrity check at opening fails. Then the database is closed, removed and created
// afresh (tdnr.db is kept, closed, and reported), and exception 129 is posted with the
// database's sub-code (1 balance, 2 tdnr, 3 history, 4 jam). Any other failure (a busy
// lock, a full disk, a read-only file) is returned to the caller and leaves the file
// and its data alone.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/storage/DEV_DatabaseOperation.h"
#include "device/storage/DEV_StorageTypes.h"

struct sqlite3;

namespace PlatformCore {

struct DB_TableInfo_ST;

enum DB_OpenResult_E : int {
  DB_OPEN_OK = 0,
  DB_OPEN_DAMAGED = 1,  // not a database, or the integrity check failed
  DB_OPEN_FAILED = 2,   // cannot be opened or checked (busy, no access, ...): nothing said about the file
};

inline constexpr unsigned DB_EXCEPTION_DAMAGED = 129;

class DEV_DatabaseManage_C {
 public:
  static DEV_DatabaseManage_C* Instance();
  // Deletes the manager with its operation objects and closes the connections;
  // a later Instance() builds a new one.
  static void Release();

  // Opens and checks the four databases and registers the tables of each one that is
  // open, creating missing tables. True when all four are open.
  [[nodiscard]] bool Initialize();
  // For backup and restore: the database of one of the four paths (device path or its
  // sandbox mapping). OpenDatabase needs the file to exist; an open database stays as it is.
  [[nodiscard]] bool OpenDatabase(const std::string& path);
  [[nodiscard]] bool CloseDatabase(const std::string& path);
  // Removes the file and its journal; an open connection is not closed by this.
  [[nodiscard]] bool DeleteDatabase(const std::string& path);
  // Copies the open database into the file target (an online backup: consistent even
  // while the connection is in use). False when the database is not open.
  [[nodiscard]] bool BackupDatabase(DB_Database_E database, const std::string& target);
  // The open, checked connection, or null (result says why).
  [[nodiscard]] sqlite3* OpenDatabaseAndCheckIsIntegrity(const std::string& path, DB_OpenResult_E* result = nullptr);
  // Called by the operation objects, under the mutex, when a write failed.
  void DB_PostTableError(const char* table, int sqliteResult);

  [[nodiscard]] sqlite3* GetDbHandleByTableName(const char* table);
  [[nodiscard]] sqlite3* GetDbHandleByTableName(const char* table, const std::string& path);
  [[nodiscard]] bool IsDatabaseOpen(DB_Database_E database);
  // The sandbox path of a database file.
  [[nodiscard]] std::string DatabasePath(DB_Database_E database) const;

  // Requests by storage id; 10 without registration (0 or false for counting and testing).
  [[nodiscard]] NVMEM_tError ReadParameter(NVMEM_tStorageId s, const char* key, void* dst, uint16_t size);
  [[nodiscard]] NVMEM_tError ReadParameterArray(NVMEM_tStorageId s, const char* key, void* dst, uint16_t size,
                                                uint16_t start, uint16_t count);
  [[nodiscard]] NVMEM_tError ReadParameterArray(NVMEM_tStorageId s, const char* key, void* dst, uint16_t size,
                                                uint16_t start, uint16_t count, uint16_t& readCount);
  [[nodiscard]] NVMEM_tError WriteParameter(NVMEM_tStorageId s, const char* key, const void* src, uint16_t size);
  [[nodiscard]] NVMEM_tError WriteParameterArray(NVMEM_tStorageId s, const char* key, const void* src, uint16_t size,
                                                 uint16_t start, uint16_t count);
  [[nodiscard]] uint16_t GetParameterStoredCount(NVMEM_tStorageId s, const char* key);
  [[nodiscard]] NVMEM_tError DelParameter(NVMEM_tStorageId s, const char* key);
  [[nodiscard]] NVMEM_tError DelParameterArray(NVMEM_tStorageId s, const char* key, uint16_t start, uint16_t count);
  [[nodiscard]] bool DB_IsIdentInDb(NVMEM_tStorageId s, const char* key);

  [[nodiscard]] bool DB_IsValidStorageId(NVMEM_tStorageId s) const;
  [[nodiscard]] bool DB_EmptyTableByName(const char* table);
  [[nodiscard]] NVMEM_tError DB_EraseTableByStorageId(NVMEM_tStorageId s);
  [[nodiscard]] NVMEM_tError DB_DelTableByStorageId(NVMEM_tStorageId s);

  // For the log tables' list operations, which are built on the same mutex and connection.
  [[nodiscard]] DB_Mutex& GetMutex() { return m_mutex; }
  [[nodiscard]] DB_Connection_ST& GetConnection(DB_Database_E database) { return m_connections[database]; }
  [[nodiscard]] size_t GetRegistrationCount();

  DEV_DatabaseManage_C(const DEV_DatabaseManage_C&) = delete;
  DEV_DatabaseManage_C& operator=(const DEV_DatabaseManage_C&) = delete;

 private:
  struct Registration {
    std::string name;
    std::unique_ptr<DEV_DatabaseOperation_I> operation;
  };

  DEV_DatabaseManage_C();
  ~DEV_DatabaseManage_C();

  [[nodiscard]] int databaseOfPath(const std::string& path) const;
  [[nodiscard]] Registration* findRegistration(const std::string& name);
  // Opens and checks one database file; removes and recreates it when it is damaged
  // (never tdnr.db), posting the exception. Runs without the mutex: the new connection
  // is nobody else's yet.
  [[nodiscard]] sqlite3* openOrRecreate(DB_Database_E database, bool& recreated);
  void registerTable(const DB_TableInfo_ST& table);
  void registerTables(DB_Database_E database);
  template <typename R, typename Fn>
  R forward(NVMEM_tStorageId s, R none, Fn&& call);
  void closeLocked(DB_Database_E database);
  void removeFiles(DB_Database_E database);
  void postDamaged(DB_Database_E database);

  DB_Mutex m_mutex;
  std::array<DB_Connection_ST, DB_NUM_OF_DATABASES> m_connections{};
  std::array<std::string, DB_NUM_OF_DATABASES> m_paths;
  std::vector<Registration> m_registrations;
};

}  // namespace PlatformCore
