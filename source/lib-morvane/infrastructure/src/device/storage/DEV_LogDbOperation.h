#pragma once
// The six history tables of history.db: one row per record with its sequence number,
// its time stamp as text, its type and the whole record as a blob. The parameter
// storage reaches them through the array operations, one element per call with the
// sequence number as index; the list operations read records newest first by time
// stamp, filter them by type and delete the oldest. Any thread may call it; every
// statement runs under the manager's mutex.

#include <cstdint>
#include <vector>

#include "device/storage/DEV_DatabaseOperation.h"

namespace PlatformCore {

inline constexpr size_t DB_LOG_VALUE_SIZE = 2502;
// A record written through WriteParameterArray starts with this header: type (int32
// LE), day, month, year (uint16 LE), hour, minute, second.
inline constexpr size_t DB_LOG_HEADER_SIZE = 11;

struct DB_LogInfo_ST {
  uint32_t seq;
  uint8_t type;
  uint8_t day;
  uint8_t month;
  uint16_t year;
  uint8_t hour;
  uint8_t minute;
  uint8_t second;
  uint8_t value[DB_LOG_VALUE_SIZE];
};

class DEV_LogDbOperation_C final : public DEV_DatabaseOperation_I {
 public:
  using DEV_DatabaseOperation_I::DEV_DatabaseOperation_I;

  // Not operations of a log table: 6.
  [[nodiscard]] NVMEM_tError ReadParameter(const char* table, const char* key, void* dst, uint16_t size) override;
  [[nodiscard]] NVMEM_tError WriteParameter(const char* table, const char* key, const void* src,
                                            uint16_t size) override;
  [[nodiscard]] NVMEM_tError DelParameter(const char* table, const char* key) override;
  [[nodiscard]] NVMEM_tError DelParameterArray(const char* table, const char* key, uint16_t start,
                                               uint16_t count) override;

  // Records start to start + count - 1, size bytes each; a shorter stored record is
  // filled up with zeros.
  [[nodiscard]] NVMEM_tError ReadParameterArray(const char* table, const char* key, void* dst, uint16_t size,
                                                uint16_t start, uint16_t count) override;
  // Only records of exactly size bytes are copied, one after the other.
  [[nodiscard]] NVMEM_tError ReadActualParameterArray(const char* table, const char* key, void* dst, uint16_t size,
                                                      uint16_t start, uint16_t count, uint16_t& readCount) override;
  // One record (count 1) at sequence number start, replacing a record of that number.
  [[nodiscard]] NVMEM_tError WriteParameterArray(const char* table, const char* key, const void* src, uint16_t size,
                                                 uint16_t start, uint16_t count) override;
  // Rows of the whole table.
  [[nodiscard]] uint16_t GetParameterStoredCount(const char* table, const char* key) override;
  [[nodiscard]] bool CreateTable(const char* table) override;
  [[nodiscard]] bool DeleteTable(const char* table) override;
  [[nodiscard]] bool EmptyTable(const char* table) override;
  // True when the table has a record.
  [[nodiscard]] bool isIdentInDb(const char* table, const char* key) override;
  // With the mutex held.
  [[nodiscard]] bool isIndexInDb(const char* table, const char* key, uint16_t seq);

  // List operations by storage id; start counts from 1, newest first.
  [[nodiscard]] NVMEM_tError ReadLogInfoList(NVMEM_tStorageId storageId, std::vector<DB_LogInfo_ST>& list,
                                             uint32_t start, uint32_t limit);
  [[nodiscard]] NVMEM_tError GetLogInfoFilterByType(NVMEM_tStorageId storageId, std::vector<DB_LogInfo_ST>& list,
                                                    uint32_t start, uint32_t limit, int32_t type);
  // Deletes the count oldest records by time stamp; reserved takes no part.
  [[nodiscard]] NVMEM_tError DelLogInfoList(NVMEM_tStorageId storageId, uint32_t reserved, uint32_t count);
  // Appends a record with the next sequence number; size bytes of its value are stored.
  [[nodiscard]] NVMEM_tError WriteLogInfo(NVMEM_tStorageId storageId, const DB_LogInfo_ST& record, uint16_t size);

  // A list record from the columns of a stored row (time text may be null, value may
  // be longer than the record holds); reads nothing beyond what it is given.
  static void ParseLogRow(int64_t seq, const char* timeText, int64_t type, const void* value, size_t valueSize,
                          DB_LogInfo_ST& record);

 private:
  [[nodiscard]] NVMEM_tError readList(NVMEM_tStorageId storageId, std::vector<DB_LogInfo_ST>& list, uint32_t start,
                                      uint32_t limit, const int32_t* type);
};

}  // namespace PlatformCore
