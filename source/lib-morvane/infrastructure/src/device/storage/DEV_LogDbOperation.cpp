#include "device/storage/DEV_LogDbOperation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "device/storage/DEV_DatabaseStatement.h"
#include "device/storage/DEV_DatabaseUtils.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/storage/DEV_LogDbOperation";

template <typename... Args>
void warn(int line, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, format, args...);
}

std::string timeText(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second) {
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", year, month, day, hour, minute, second);
  return text;
}

// The time text of a record header.
std::string headerTime(const uint8_t* record) {
  return timeText(static_cast<unsigned>(record[6] | (record[7] << 8)), record[5], record[4], record[8], record[9],
                  record[10]);
}

int32_t headerType(const uint8_t* record) {
  return static_cast<int32_t>(static_cast<uint32_t>(record[0]) | (static_cast<uint32_t>(record[1]) << 8) |
                              (static_cast<uint32_t>(record[2]) << 16) | (static_cast<uint32_t>(record[3]) << 24));
}

// The decimal number of width digits at pos of a stored time text; 0 where the text
// is too short or holds something else.
unsigned digitsAt(const char* text, size_t pos, size_t width) {
  if (text == nullptr) return 0;
  const size_t length = std::strlen(text);
  unsigned value = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    if (i >= length || text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
  }
  return value;
}

// The log table of a storage id, or null.
const char* logTableOf(NVMEM_tStorageId storageId) {
  const std::string name = DEV_DatabaseUtils_C::GetTableNameByStorageId(storageId);
  const DB_TableInfo_ST* info = DEV_DatabaseUtils_C::FindTable(name.c_str());
  return info != nullptr && info->kind == DB_TABLE_LOG ? info->name : nullptr;
}
}  // namespace

NVMEM_tError DEV_LogDbOperation_C::ReadParameter(const char*, const char*, void*, uint16_t) {
  return DB_ERR_UNSUPPORTED;
}
NVMEM_tError DEV_LogDbOperation_C::WriteParameter(const char*, const char*, const void*, uint16_t) {
  return DB_ERR_UNSUPPORTED;
}
NVMEM_tError DEV_LogDbOperation_C::DelParameter(const char*, const char*) { return DB_ERR_UNSUPPORTED; }
NVMEM_tError DEV_LogDbOperation_C::DelParameterArray(const char*, const char*, uint16_t, uint16_t) {
  return DB_ERR_UNSUPPORTED;
}

NVMEM_tError DEV_LogDbOperation_C::ReadParameterArray(const char* table, const char* key, void* dst, uint16_t size,
                                                      uint16_t start, uint16_t count) {
  const char* k = key != nullptr ? key : "";
  if (dst == nullptr) {
    warn(__LINE__, "get info %s fail because pData point is null", k);
    return DB_ERR_NULL;
  }
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "get info %s fail because tableName is error", k);
    return DB_ERR_ARGUMENT;
  }
  if (count == 0) {
    warn(__LINE__, "set info %s fail because count<=0", k);
    return DB_ERR_ARGUMENT;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C row(m_connection.handle, std::string("select value from ") + table + " where seq = ?;");
  NVMEM_tError result = NVMEM_OK;
  auto* out = static_cast<uint8_t*>(dst);
  for (uint32_t i = start; i < static_cast<uint32_t>(start) + count; ++i) {
    row.Reset();
    int rc = row.Prepared() && row.BindInt(1, i) ? row.Step() : row.Result();
    if (rc == SQLITE_DONE) {
      result = DB_ERR_NO_ROW;
    } else if (rc != SQLITE_ROW) {
      warn(__LINE__, "get info %s fail because execute cmd error,result = %d", k, row.Result());
      result = DB_ERR_READ;
    } else {
      uint8_t* element = out + static_cast<size_t>(i - start) * size;
      const size_t n = std::min<size_t>(static_cast<size_t>(std::max(row.ColumnBytes(0), 0)), size);
      if (n > 0) std::memcpy(element, row.ColumnBlob(0), n);
      if (n < size) std::memset(element + n, 0, size - n);
    }
  }
  return result;
}

NVMEM_tError DEV_LogDbOperation_C::ReadActualParameterArray(const char* table, const char* key, void* dst,
                                                            uint16_t size, uint16_t start, uint16_t count,
                                                            uint16_t& readCount) {
  readCount = 0;
  const char* k = key != nullptr ? key : "";
  if (dst == nullptr) {
    warn(__LINE__, "get info %s fail because pData point is null", k);
    return DB_ERR_NULL;
  }
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "get info %s fail because tableName is error", k);
    return DB_ERR_ARGUMENT;
  }
  if (count == 0) {
    warn(__LINE__, "set info %s fail because count<=0", k);
    return DB_ERR_ARGUMENT;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C row(m_connection.handle, std::string("select value from ") + table + " where seq = ?;");
  NVMEM_tError result = NVMEM_OK;
  uint16_t n = 0;
  auto* out = static_cast<uint8_t*>(dst);
  for (uint32_t i = start; i < static_cast<uint32_t>(start) + count; ++i) {
    row.Reset();
    int rc = row.Prepared() && row.BindInt(1, i) ? row.Step() : row.Result();
    if (rc == SQLITE_DONE) {
      result = DB_ERR_NO_ROW;
    } else if (rc != SQLITE_ROW) {
      warn(__LINE__, "get info %s fail because execute cmd error,result = %d", k, row.Result());
      result = DB_ERR_READ;
    } else if (row.ColumnBytes(0) != size) {
      result = DB_ERR_ARGUMENT;
    } else {
      if (size > 0) std::memcpy(out + static_cast<size_t>(n) * size, row.ColumnBlob(0), size);
      ++n;
    }
  }
  readCount = n;
  return n >= 1 ? NVMEM_OK : result;
}

NVMEM_tError DEV_LogDbOperation_C::WriteParameterArray(const char* table, const char* key, const void* src,
                                                       uint16_t size, uint16_t start, uint16_t count) {
  const char* k = key != nullptr ? key : "";
  if (src == nullptr) {
    warn(__LINE__, "set info %s fail because pData is null", k);
    return DB_ERR_NULL;
  }
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "set info %s fail because tableName is error", k);
    return DB_ERR_ARGUMENT;
  }
  if (count != 1) {
    warn(__LINE__, "set info %s fail because count<=0", k);
    return DB_ERR_ARGUMENT;
  }
  // The time stamp and type come from the record's own header.
  if (size < DB_LOG_HEADER_SIZE) {
    warn(__LINE__, "set info %s fail because the record is shorter than its header", k);
    return DB_ERR_ARGUMENT;
  }
  const auto* record = static_cast<const uint8_t*>(src);
  const std::string time = headerTime(record);
  const int32_t type = headerType(record);
  const std::string name(table);

  std::lock_guard<DB_Mutex> lock(m_mutex);
  const bool exists = isIndexInDb(table, k, start);
  DB_Statement_C write(m_connection.handle, exists ? "update " + name + " set time=?, type=?, value=? where seq=?"
                                                   : "insert into " + name + "(seq,time,type,value)values(?,?,?,?)");
  if (!write.Prepared()) {
    int failure = write.Result();
    warn(__LINE__, "set info fail because execute write cmd error,result || !stmt, result = %d", failure);
    write.Finalize();
    WriteFailed(table, failure);
    return DB_ERR_WRITE;
  }
  bool bound = exists ? write.BindText(1, time) && write.BindInt(2, type) && write.BindBlob(3, src, size) &&
                            write.BindInt(4, start)
                      : write.BindInt(1, start) && write.BindText(2, time) && write.BindInt(3, type) &&
                            write.BindBlob(4, src, size);
  if (!bound) {
    warn(__LINE__, "set info fail because execute write cmd error,sqlite3_bind_blob error, result = %d",
         write.Result());
    return DB_ERR_WRITE;
  }
  if (!write.Run()) {
    int failure = write.Result();
    warn(__LINE__, "set info fail because execute write cmd error,sqlite3_step error, result = %d", failure);
    write.Finalize();
    WriteFailed(table, failure);
    return DB_ERR_WRITE;
  }
  return NVMEM_OK;
}

uint16_t DEV_LogDbOperation_C::GetParameterStoredCount(const char* table, const char*) {
  std::lock_guard<DB_Mutex> lock(m_mutex);
  return DEV_DatabaseUtils_C::GetTableCount(m_connection.handle, table);
}

bool DEV_LogDbOperation_C::isIdentInDb(const char* table, const char*) {
  if (!IsUsableTableName(table)) return false;
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C row(m_connection.handle, std::string("select 1 from ") + table + " limit 1");
  return row.Prepared() && row.Step() == SQLITE_ROW;
}

bool DEV_LogDbOperation_C::isIndexInDb(const char* table, const char* key, uint16_t seq) {
  if (key == nullptr) {
    warn(__LINE__, "set info fail because typeName is null");
    return false;
  }
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "set info %s fail because tableName is error", key);
    return false;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C row(m_connection.handle, std::string("select * from ") + table + " where seq = ?");
  int rc = row.Prepared() && row.BindInt(1, seq) ? row.Step() : row.Result();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    warn(__LINE__, "set info %s fail because execute read cmd error", key);
    return false;
  }
  return rc == SQLITE_ROW;
}

bool DEV_LogDbOperation_C::CreateTable(const char* table) {
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "create table error because tableName is error");
    return false;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  if (DB_Exec(m_connection.handle, std::string("CREATE TABLE IF NOT EXISTS ") + table +
                                       " (seq INTEGER PRIMARY KEY AUTOINCREMENT,time TEXT, type INT, value BLOB )") !=
      SQLITE_OK) {
    warn(__LINE__, "create table %s fail because execute create cmd error", table);
    return false;
  }
  return true;
}

bool DEV_LogDbOperation_C::DeleteTable(const char* table) {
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

bool DEV_LogDbOperation_C::EmptyTable(const char* table) {
  if (!IsUsableTableName(table)) {
    warn(__LINE__, "empty table error because tableName is error");
    return false;
  }
  std::lock_guard<DB_Mutex> lock(m_mutex);
  int rc = DB_Exec(m_connection.handle, std::string("delete from ") + table);
  if (rc != SQLITE_OK) {
    warn(__LINE__, "empty table %s fail because execute del cmd error", table);
    WriteFailed(table, rc);
    return false;
  }
  return true;
}

NVMEM_tError DEV_LogDbOperation_C::readList(NVMEM_tStorageId storageId, std::vector<DB_LogInfo_ST>& list,
                                            uint32_t start, uint32_t limit, const int32_t* type) {
  const char* table = logTableOf(storageId);
  if (table == nullptr) {
    warn(__LINE__, "get info fail because tableName is error");
    return DB_ERR_ARGUMENT;
  }
  if (limit == 0) {
    warn(__LINE__, "set DB %s fail because count<=0", table);
    return DB_ERR_ARGUMENT;
  }
  if (start == 0) {
    warn(__LINE__, type == nullptr ? "set DB %s fail because indexStart <= 0" : "set DB %s fail because indexStart<=0",
         table);
    return DB_ERR_ARGUMENT;
  }
  const std::string name(table);
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C rows(m_connection.handle,
                      type == nullptr
                          ? "select * from " + name + " order by datetime(time) desc limit ? offset ?"
                          : "select * from " + name + " where type = ? order by datetime(time) desc limit ? offset ?");
  int i = 1;
  bool bound = rows.Prepared() && (type == nullptr || rows.BindInt(i++, *type)) && rows.BindInt(i++, limit) &&
               rows.BindInt(i, static_cast<int64_t>(start) - 1);
  if (!bound) {
    warn(__LINE__, "get info %s fail because execute cmd error", table);
    return DB_ERR_READ;
  }
  size_t found = 0;
  int rc = SQLITE_OK;
  while ((rc = rows.Step()) == SQLITE_ROW) {
    ParseLogRow(rows.ColumnInt(0), rows.ColumnText(1), rows.ColumnInt(2), rows.ColumnBlob(3),
                static_cast<size_t>(std::max(rows.ColumnBytes(3), 0)), list.emplace_back());
    ++found;
  }
  if (rc != SQLITE_DONE) {
    warn(__LINE__, "get info %s fail because execute cmd error", table);
    return DB_ERR_READ;
  }
  return found == 0 ? DB_ERR_NO_ROW : NVMEM_OK;
}

void DEV_LogDbOperation_C::ParseLogRow(int64_t seq, const char* timeText, int64_t type, const void* value,
                                       size_t valueSize, DB_LogInfo_ST& record) {
  std::memset(&record, 0, sizeof record);
  record.seq = static_cast<uint32_t>(seq);
  record.year = static_cast<uint16_t>(digitsAt(timeText, 0, 4));
  record.month = static_cast<uint8_t>(digitsAt(timeText, 5, 2));
  record.day = static_cast<uint8_t>(digitsAt(timeText, 8, 2));
  record.hour = static_cast<uint8_t>(digitsAt(timeText, 11, 2));
  record.minute = static_cast<uint8_t>(digitsAt(timeText, 14, 2));
  record.second = static_cast<uint8_t>(digitsAt(timeText, 17, 2));
  record.type = static_cast<uint8_t>(type);
  const size_t n = std::min(valueSize, DB_LOG_VALUE_SIZE);
  if (value != nullptr && n > 0) std::memcpy(record.value, value, n);
}

NVMEM_tError DEV_LogDbOperation_C::ReadLogInfoList(NVMEM_tStorageId storageId, std::vector<DB_LogInfo_ST>& list,
                                                   uint32_t start, uint32_t limit) {
  return readList(storageId, list, start, limit, nullptr);
}

NVMEM_tError DEV_LogDbOperation_C::GetLogInfoFilterByType(NVMEM_tStorageId storageId, std::vector<DB_LogInfo_ST>& list,
                                                          uint32_t start, uint32_t limit, int32_t type) {
  return readList(storageId, list, start, limit, &type);
}

NVMEM_tError DEV_LogDbOperation_C::DelLogInfoList(NVMEM_tStorageId storageId, uint32_t, uint32_t count) {
  const char* table = logTableOf(storageId);
  if (table == nullptr) {
    warn(__LINE__, "get info fail because tableName is error");
    return DB_ERR_ARGUMENT;
  }
  if (count == 0) {
    warn(__LINE__, "set DB %s fail because count<=0", table);
    return DB_ERR_ARGUMENT;
  }
  const std::string name(table);
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C del(m_connection.handle, "delete from " + name + " where seq in(select seq from " + name +
                                              " order by datetime(time) asc limit ?)");
  if (!del.Prepared() || !del.BindInt(1, count) || !del.Run()) {
    warn(__LINE__, "delete table fail because execute del cmd error");
    int failure = del.Result();
    del.Finalize();
    WriteFailed(table, failure);
    return DB_ERR_WRITE;
  }
  return NVMEM_OK;
}

NVMEM_tError DEV_LogDbOperation_C::WriteLogInfo(NVMEM_tStorageId storageId, const DB_LogInfo_ST& record,
                                                uint16_t size) {
  const char* table = logTableOf(storageId);
  if (table == nullptr) {
    warn(__LINE__, "get info fail because tableName is error");
    return DB_ERR_ARGUMENT;
  }
  if (size > DB_LOG_VALUE_SIZE) {
    warn(__LINE__, "set DB %s fail because the value is longer than the record", table);
    return DB_ERR_ARGUMENT;
  }
  const std::string time = timeText(record.year, record.month, record.day, record.hour, record.minute, record.second);
  const std::string name(table);
  std::lock_guard<DB_Mutex> lock(m_mutex);
  DB_Statement_C write(m_connection.handle, "insert into " + name + "(time,type,value)values(?,?,?)");
  if (!write.Prepared()) {
    // The full-width commas belong to these two texts.
    warn(__LINE__, "set info fail because execute write cmd error\xEF\xBC\x8Cresult || !stmt");
    int failure = write.Result();
    write.Finalize();
    WriteFailed(table, failure);
    return DB_ERR_WRITE;
  }
  if (!write.BindText(1, time) || !write.BindInt(2, record.type) || !write.BindBlob(3, record.value, size)) {
    warn(__LINE__, "set info fail because execute write cmd error\xEF\xBC\x8Csqlite3_bind_blob error");
    return DB_ERR_WRITE;
  }
  if (!write.Run()) {
    warn(__LINE__, "set info fail because execute write cmd error,sqlite3_step error");
    int failure = write.Result();
    write.Finalize();
    WriteFailed(table, failure);
    return DB_ERR_WRITE;
  }
  return NVMEM_OK;
}

}  // namespace PlatformCore
