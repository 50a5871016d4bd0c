#include "device/storage/DEV_SimpleOperation.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "device/storage/DEV_DatabaseStatement.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/storage/DEV_SimpleOperation";

template <typename... Args>
void warn(int line, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, format, args...);
}

// Copies a stored value into an element of size bytes, never reading past the value.
void copyValue(const DB_Statement_C& row, int column, uint8_t* dst, uint16_t size) {
  const size_t stored = static_cast<size_t>(std::max(row.ColumnBytes(column), 0));
  const size_t n = std::min<size_t>(stored, size);
  if (n > 0) std::memcpy(dst, row.ColumnBlob(column), n);
  if (n < size) std::memset(dst + n, 0, size - n);
}

// Runs a statement without parameters; result gets the SQLite result.
bool runWrite(sqlite3* db, const std::string& sql, int& result) {
  result = DB_Exec(db, sql);
  return result == SQLITE_OK;
}
}  // namespace

NVMEM_tError DEV_SimpleOperation_C::ReadParameter(const char* table, const char* key, void* dst, uint16_t size) {
  if (key == nullptr) {
    warn(__LINE__, "get info fail because typeName is null");
    return DB_ERR_NULL;
  }
  if (dst == nullptr) {
    warn(__LINE__, "get info %s fail because pData point is null", key);
    return DB_ERR_NULL;
  }
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "get info %s fail because tableName is error", key);
    return DB_ERR_ARGUMENT;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C row(m_connection.handle, std::string("select size, value from ") + table + " where key = ?;");
  int rc = row.Prepared() && row.BindText(1, key) ? row.Step() : row.Result();
  if (rc == SQLITE_DONE) return DB_ERR_NO_ROW;
  if (rc != SQLITE_ROW) {
    warn(__LINE__, "get info %s fail because execute cmd error,result = %d", key, row.Result());
    return DB_ERR_READ;
  }
  if (row.ColumnInt(0) != size) return DB_ERR_SIZE;
  copyValue(row, 1, static_cast<uint8_t*>(dst), size);
  return NVMEM_OK;
}

NVMEM_tError DEV_SimpleOperation_C::ReadParameterArray(const char* table, const char* key, void* dst, uint16_t size,
                                                       uint16_t start, uint16_t count) {
  if (key == nullptr) {
    warn(__LINE__, "get info fail because typeName is null");
    return DB_ERR_NULL;
  }
  if (dst == nullptr) {
    warn(__LINE__, "get info %s fail because pData point is null", key);
    return DB_ERR_NULL;
  }
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "get info %s fail because tableName is error", key);
    return DB_ERR_ARGUMENT;
  }
  if (count == 0) {
    warn(__LINE__, "set info %s fail because count<=0", key);
    return DB_ERR_ARGUMENT;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C row(m_connection.handle,
                     std::string("select size, value from ") + table + " where key = ? and seq = ?;");
  NVMEM_tError result = NVMEM_OK;
  auto* out = static_cast<uint8_t*>(dst);
  for (uint32_t i = start; i < static_cast<uint32_t>(start) + count; ++i) {
    row.Reset();
    int rc = row.Prepared() && row.BindText(1, key) && row.BindInt(2, i) ? row.Step() : row.Result();
    if (rc == SQLITE_DONE) {
      result = DB_ERR_NO_ROW;
    } else if (rc != SQLITE_ROW) {
      warn(__LINE__, "get info %s fail because execute cmd error,result = %d", key, row.Result());
      result = DB_ERR_READ;
    } else if (row.ColumnInt(0) != size) {
      result = DB_ERR_SIZE;
    } else {
      copyValue(row, 1, out + static_cast<size_t>(i - start) * size, size);
    }
  }
  return result;
}

NVMEM_tError DEV_SimpleOperation_C::ReadActualParameterArray(const char*, const char*, void*, uint16_t, uint16_t,
                                                             uint16_t, uint16_t& readCount) {
  readCount = 0;
  return DB_ERR_UNSUPPORTED;
}

NVMEM_tError DEV_SimpleOperation_C::upsertLocked(const char* table, const char* key, const void* src, uint16_t size,
                                                 uint32_t seq, bool plain) {
  const std::string name(table);
  bool exists = false;
  {
    DB_Statement_C lookup(m_connection.handle, plain ? "select * from " + name + " where key = ?"
                                                     : "select * from " + name + " where key = ? and seq = ?");
    int rc = lookup.Prepared() && lookup.BindText(1, key) && (plain || lookup.BindInt(2, seq)) ? lookup.Step()
                                                                                               : lookup.Result();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      warn(__LINE__, "set info %s fail because execute read cmd error", key);
      int failure = lookup.Result();
      lookup.Finalize();
      WriteFailed(table, failure);
      return DB_ERR_WRITE;
    }
    exists = rc == SQLITE_ROW;
  }
  std::string sql;
  if (exists)
    sql = plain ? "update " + name + " set size = ?, value = ? where key = ?"
                : "update " + name + " set size = ?, value = ? where key = ? and seq = ?";
  else
    sql = "insert into " + name + "(key,size,seq,value)values(?,?,?,?)";
  DB_Statement_C write(m_connection.handle, sql);
  if (!write.Prepared()) {
    warn(__LINE__, "set info %s fail because execute write cmd error", key);
    int failure = write.Result();
    write.Finalize();
    WriteFailed(table, failure);
    return DB_ERR_WRITE;
  }
  bool bound = exists ? write.BindInt(1, size) && write.BindBlob(2, src, size) && write.BindText(3, key) &&
                            (plain || write.BindInt(4, seq))
                      : write.BindText(1, key) && write.BindInt(2, size) && write.BindInt(3, seq) &&
                            write.BindBlob(4, src, size);
  if (!bound) {
    warn(__LINE__, "set info %s fail because execute write cmd error, result = %d", key, write.Result());
    return DB_ERR_WRITE;
  }
  if (!write.Run()) {
    int failure = write.Result();
    warn(__LINE__, "set info %s fail because execute write cmd error, result = %d", key, failure);
    write.Finalize();
    WriteFailed(table, failure);
    return DB_ERR_WRITE;
  }
  return NVMEM_OK;
}

NVMEM_tError DEV_SimpleOperation_C::WriteParameter(const char* table, const char* key, const void* src, uint16_t size) {
  if (key == nullptr) {
    warn(__LINE__, "set info fail because typeName is null");
    return DB_ERR_NULL;
  }
  if (src == nullptr) {
    warn(__LINE__, "set info %s fail because pData is null", key);
    return DB_ERR_NULL;
  }
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "set info %s fail because tableName is error", key);
    return DB_ERR_ARGUMENT;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  return upsertLocked(table, key, src, size, 0, true);
}

NVMEM_tError DEV_SimpleOperation_C::WriteParameterArray(const char* table, const char* key, const void* src,
                                                        uint16_t size, uint16_t start, uint16_t count) {
  if (key == nullptr) {
    warn(__LINE__, "set info fail because typeName is null");
    return DB_ERR_NULL;
  }
  if (src == nullptr) {
    warn(__LINE__, "set info %s fail because pData is null", key);
    return DB_ERR_NULL;
  }
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "set info %s fail because tableName is error", key);
    return DB_ERR_ARGUMENT;
  }
  if (count == 0) {
    warn(__LINE__, "set info %s fail because count<=0", key);
    return DB_ERR_ARGUMENT;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  const uint32_t generation = m_connection.generation;
  int rc = SQLITE_OK;
  // One transaction for the whole range: one flush instead of one per element. A
  // failure to begin leaves each element its own transaction.
  const bool transaction = count > 1 && runWrite(m_connection.handle, "BEGIN", rc);
  NVMEM_tError result = NVMEM_OK;
  const auto* in = static_cast<const uint8_t*>(src);
  for (uint32_t i = start; i < static_cast<uint32_t>(start) + count; ++i) {
    NVMEM_tError one = upsertLocked(table, key, in + static_cast<size_t>(i - start) * size, size, i, false);
    if (one != NVMEM_OK) result = one;
    if (m_connection.generation != generation) return DB_ERR_WRITE;  // database recreated: nothing to go on with
  }
  // SQLite may have rolled the transaction back itself after an error.
  if (transaction && m_connection.handle != nullptr && sqlite3_get_autocommit(m_connection.handle) == 0) {
    if (!runWrite(m_connection.handle, "COMMIT", rc)) {
      warn(__LINE__, "set info %s fail because execute write cmd error, result = %d", key, rc);
      (void)DB_Exec(m_connection.handle, "ROLLBACK");  // nothing of the range is kept
      WriteFailed(table, rc);
      return DB_ERR_WRITE;
    }
  }
  return result;
}

uint16_t DEV_SimpleOperation_C::GetParameterStoredCount(const char* table, const char* key) {
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "get info %s fail because tableName is error", key ? key : "");
    return 0;
  }
  if (key == nullptr) return 0;
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C count(m_connection.handle, std::string("select count(1) from ") + table + "  where key = ?");
  if (!count.Prepared() || !count.BindText(1, key) || count.Step() != SQLITE_ROW) return 0;
  return static_cast<uint16_t>(count.ColumnInt(0));
}

NVMEM_tError DEV_SimpleOperation_C::DelParameter(const char* table, const char* key) {
  if (key == nullptr) {
    warn(__LINE__, "del info fail because typeName is null");
    return DB_ERR_NULL;
  }
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "del info %s fail because tableName is error", key);
    return DB_ERR_ARGUMENT;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C del(m_connection.handle, std::string("delete from ") + table + " where key = ?");
  if (!del.Prepared() || !del.BindText(1, key) || !del.Run()) {
    warn(__LINE__, "del info %s fail because execute del cmd error", key);
    int failure = del.Result();
    del.Finalize();
    WriteFailed(table, failure);
    return DB_ERR_NO_ROW;
  }
  return NVMEM_OK;
}

NVMEM_tError DEV_SimpleOperation_C::DelParameterArray(const char* table, const char* key, uint16_t start,
                                                      uint16_t count) {
  if (key == nullptr) {
    warn(__LINE__, "del info fail because typeName is null");
    return DB_ERR_NULL;
  }
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "del info %s fail because tableName is error", key);
    return DB_ERR_ARGUMENT;
  }
  if (count == 0) {
    warn(__LINE__, "del info %s fail because count<=0", key);
    return DB_ERR_ARGUMENT;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  NVMEM_tError result = NVMEM_OK;
  for (uint32_t i = start; i < static_cast<uint32_t>(start) + count; ++i) {
    DB_Statement_C del(m_connection.handle, std::string("delete from ") + table + " where key = ? and seq = ?");
    if (!del.Prepared() || !del.BindText(1, key) || !del.BindInt(2, i) || !del.Run()) {
      warn(__LINE__, "del info %s fail because execute del cmd error", key);
      int failure = del.Result();
      del.Finalize();
      const uint32_t generation = m_connection.generation;
      WriteFailed(table, failure);
      result = DB_ERR_NO_ROW;
      if (m_connection.generation != generation) break;
    }
  }
  return result;
}

bool DEV_SimpleOperation_C::CreateTable(const char* table) {
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "create table error because tableName is error");
    return false;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  if (DB_Exec(m_connection.handle, std::string("CREATE TABLE IF NOT EXISTS ") + table +
                                       " (key CHAR(20), size INT, seq INT, value BLOB )") != SQLITE_OK) {
    warn(__LINE__, "create table %s fail", table);
    return false;
  }
  return true;
}

bool DEV_SimpleOperation_C::DeleteTable(const char* table) {
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "del table error because tableName is error");
    return false;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  int rc = DB_Exec(m_connection.handle, std::string("DROP TABLE ") + table + " ");
  if (rc != SQLITE_OK) {
    warn(__LINE__, "delete table %s fail because execute drop cmd error, result = %d", table, rc);
    return false;
  }
  return true;
}

bool DEV_SimpleOperation_C::EmptyTable(const char* table) {
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "empty table error because tableName is error");
    return false;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  int rc = DB_Exec(m_connection.handle, std::string("delete from ") + table);
  if (rc != SQLITE_OK) {
    warn(__LINE__, "delete table %s fail because execute del cmd error", table);
    WriteFailed(table, rc);
    return false;
  }
  return true;
}

bool DEV_SimpleOperation_C::isIdentInDb(const char* table, const char* key) {
  if (key == nullptr || !IsUsableTableName(table)) return false;
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C row(m_connection.handle, std::string("select value from ") + table + " where key = ?;");
  int rc = row.Prepared() && row.BindText(1, key) ? row.Step() : row.Result();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    warn(__LINE__, "get info %s fail because execute cmd error,result = %d", key, row.Result());
    return false;
  }
  return rc == SQLITE_ROW;
}

}  // namespace PlatformCore
