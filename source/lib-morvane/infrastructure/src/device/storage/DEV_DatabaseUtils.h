#pragma once
// The built-in list of the 23 database tables (storage id, table, kind, database) in
// the order of their registration, and two small table functions. Stateless.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "device/storage/DEV_DatabaseOperation.h"
#include "device/storage/DEV_StorageTypes.h"

namespace PlatformCore {

enum DB_TableKind_E : int { DB_TABLE_SIMPLE = 1, DB_TABLE_LOG = 2 };

struct DB_TableInfo_ST {
  NVMEM_tStorageId storageId;
  const char* name;  // at most 63 characters
  DB_TableKind_E kind;
  DB_Database_E database;
};

inline constexpr size_t DB_NUM_OF_TABLES = 23;

class DEV_DatabaseUtils_C {
 public:
  static DEV_DatabaseUtils_C* Instance();

  [[nodiscard]] static const std::array<DB_TableInfo_ST, DB_NUM_OF_TABLES>& Tables();
  // The device path of a database ("/mnt/data/app-data/balance.db" ...).
  [[nodiscard]] static const char* DatabaseDevicePath(DB_Database_E database);

  // The text "nullptr" when no table has the storage id.
  [[nodiscard]] static std::string GetTableNameByStorageId(NVMEM_tStorageId storageId);
  [[nodiscard]] static const DB_TableInfo_ST* FindTable(const char* name);
  // Rows of the table; 0 when the statement cannot run, 5 for an empty table name.
  [[nodiscard]] static uint16_t GetTableCount(sqlite3* db, const char* table);
  [[nodiscard]] static uint16_t GetTableLimitCount(const char* table);

 private:
  DEV_DatabaseUtils_C() = default;
};

}  // namespace PlatformCore
