#pragma once
// The operation object of one database table: the manager keeps one per registered
// table and forwards every parameter request of that table's storage id to it.
// Every SQL statement runs under the manager's one mutex, which the operations take
// themselves; values always travel as bound parameters, and a table name is accepted
// only when it is one of the built-in tables (DEV_DatabaseUtils_C), so no outside
// text ever becomes part of a statement. Results are NVMEM_tError codes; nothing throws.

#include <cstdint>
#include <mutex>
#include <string>

#include "device/storage/DEV_StorageTypes.h"

struct sqlite3;

namespace PlatformCore {

// Results of the table operations.
inline constexpr NVMEM_tError DB_ERR_READ = 2;         // a read statement failed
inline constexpr NVMEM_tError DB_ERR_WRITE = 3;        // a write failed
inline constexpr NVMEM_tError DB_ERR_ARGUMENT = 5;     // table name not usable, count 0, bad start or size
inline constexpr NVMEM_tError DB_ERR_UNSUPPORTED = 6;  // not an operation of this kind of table
inline constexpr NVMEM_tError DB_ERR_SIZE = 7;         // stored size differs from the requested one
inline constexpr NVMEM_tError DB_ERR_NO_ROW = 10;      // no row, a delete failed, or no registration
inline constexpr NVMEM_tError DB_ERR_NULL = 11;        // key or buffer missing
// Results of the manager.
inline constexpr NVMEM_tError DB_ERR_NO_TABLE = 1;  // the storage id has no table
inline constexpr NVMEM_tError DB_ERR_TABLE = 4;     // table not emptied or not dropped

// Recursive, because a manager request holds it while the operation object it calls
// takes it again for its statements.
using DB_Mutex = std::recursive_mutex;

enum DB_Database_E : int { DB_BALANCE = 0, DB_TDNR = 1, DB_HISTORY = 2, DB_JAM = 3, DB_NUM_OF_DATABASES = 4 };

// One database's connection, owned by the manager. The operation objects hold a
// reference and read handle under the mutex on every call, so the manager can
// replace a damaged database's connection without touching its registrations.
struct DB_Connection_ST {
  sqlite3* handle{nullptr};
  DB_Database_E database{DB_BALANCE};
  // Counts the connections made, so a multi-statement write can tell that its
  // connection was replaced under it.
  uint32_t generation{0};
};

class DEV_DatabaseOperation_I {
 public:
  DEV_DatabaseOperation_I(DB_Mutex& mutex, DB_Connection_ST& connection) : m_mutex(mutex), m_connection(connection) {}
  virtual ~DEV_DatabaseOperation_I() = default;
  DEV_DatabaseOperation_I(const DEV_DatabaseOperation_I&) = delete;
  DEV_DatabaseOperation_I& operator=(const DEV_DatabaseOperation_I&) = delete;

  [[nodiscard]] virtual NVMEM_tError ReadParameter(const char* table, const char* key, void* dst, uint16_t size);
  [[nodiscard]] virtual NVMEM_tError ReadParameterArray(const char* table, const char* key, void* dst, uint16_t size,
                                                        uint16_t start, uint16_t count);
  // Copies the rows that exist one after the other and reports their number.
  [[nodiscard]] virtual NVMEM_tError ReadActualParameterArray(const char* table, const char* key, void* dst,
                                                              uint16_t size, uint16_t start, uint16_t count,
                                                              uint16_t& readCount);
  [[nodiscard]] virtual NVMEM_tError WriteParameter(const char* table, const char* key, const void* src, uint16_t size);
  [[nodiscard]] virtual NVMEM_tError WriteParameterArray(const char* table, const char* key, const void* src,
                                                         uint16_t size, uint16_t start, uint16_t count);
  [[nodiscard]] virtual uint16_t GetParameterStoredCount(const char* table, const char* key);
  [[nodiscard]] virtual NVMEM_tError DelParameter(const char* table, const char* key);
  [[nodiscard]] virtual NVMEM_tError DelParameterArray(const char* table, const char* key, uint16_t start,
                                                       uint16_t count);
  [[nodiscard]] virtual bool CreateTable(const char* table);
  [[nodiscard]] virtual bool DeleteTable(const char* table);
  [[nodiscard]] virtual bool EmptyTable(const char* table);
  [[nodiscard]] virtual bool isIdentInDb(const char* table, const char* key);

 protected:
  // A table name this object may put into a statement: one of the built-in tables.
  [[nodiscard]] static bool IsUsableTableName(const char* table);
  // Hands a failed write to the manager, which acts only when SQLite reports the file damaged.
  void WriteFailed(const char* table, int sqliteResult);

  DB_Mutex& m_mutex;
  DB_Connection_ST& m_connection;
};

}  // namespace PlatformCore
