#include "device/storage/DEV_DatabaseUtils.h"

#include <cstring>

#include "device/storage/DEV_DatabaseStatement.h"

namespace PlatformCore {
namespace {
constexpr std::array<DB_TableInfo_ST, DB_NUM_OF_TABLES> kTables{{
    {1, "systemsetting", DB_TABLE_SIMPLE, DB_TDNR},
    {0, "type", DB_TABLE_SIMPLE, DB_TDNR},
    {9, "user", DB_TABLE_SIMPLE, DB_BALANCE},
    {2, "loginfo", DB_TABLE_SIMPLE, DB_HISTORY},
    {3, "activelog", DB_TABLE_LOG, DB_HISTORY},
    {4, "adjustmentlog", DB_TABLE_LOG, DB_HISTORY},
    {5, "routinetestlog", DB_TABLE_LOG, DB_HISTORY},
    {6, "servicelog", DB_TABLE_LOG, DB_HISTORY},
    {7, "softwarelog", DB_TABLE_LOG, DB_HISTORY},
    {8, "errorlog", DB_TABLE_LOG, DB_HISTORY},
    {10, "databaseversion", DB_TABLE_SIMPLE, DB_BALANCE},
    {11, "applicationbackup", DB_TABLE_SIMPLE, DB_BALANCE},
    {12, "basicweighingSample", DB_TABLE_SIMPLE, DB_BALANCE},
    {13, "piececountingSample", DB_TABLE_SIMPLE, DB_BALANCE},
    {14, "checkweighingSample", DB_TABLE_SIMPLE, DB_BALANCE},
    {15, "densitySample", DB_TABLE_SIMPLE, DB_BALANCE},
    {16, "formulationSample", DB_TABLE_SIMPLE, DB_BALANCE},
    {17, "dynamicweighingSample", DB_TABLE_SIMPLE, DB_BALANCE},
    {18, "backweighingSample", DB_TABLE_SIMPLE, DB_BALANCE},
    {19, "totalingSample", DB_TABLE_SIMPLE, DB_BALANCE},
    {20, "differentialSample", DB_TABLE_SIMPLE, DB_BALANCE},
    {21, "systemupgrade", DB_TABLE_SIMPLE, DB_BALANCE},
    {22, "collection", DB_TABLE_SIMPLE, DB_JAM},
}};

constexpr const char* kPaths[DB_NUM_OF_DATABASES] = {
    "/mnt/data/app-data/balance.db",
    "/mnt/data/app-data/tdnr.db",
    "/mnt/data/app-data/history.db",
    "/mnt/data/app-data/jam.db",
};
}  // namespace

DEV_DatabaseUtils_C* DEV_DatabaseUtils_C::Instance() {
  static DEV_DatabaseUtils_C instance;
  return &instance;
}

const std::array<DB_TableInfo_ST, DB_NUM_OF_TABLES>& DEV_DatabaseUtils_C::Tables() { return kTables; }

const char* DEV_DatabaseUtils_C::DatabaseDevicePath(DB_Database_E database) {
  return database >= 0 && database < DB_NUM_OF_DATABASES ? kPaths[database] : "";
}

std::string DEV_DatabaseUtils_C::GetTableNameByStorageId(NVMEM_tStorageId storageId) {
  for (const DB_TableInfo_ST& table : kTables)
    if (table.storageId == storageId) return table.name;
  return "nullptr";
}

const DB_TableInfo_ST* DEV_DatabaseUtils_C::FindTable(const char* name) {
  if (name == nullptr) return nullptr;
  for (const DB_TableInfo_ST& table : kTables)
    if (std::strcmp(table.name, name) == 0) return &table;
  return nullptr;
}

uint16_t DEV_DatabaseUtils_C::GetTableCount(sqlite3* db, const char* table) {
  if (table == nullptr || table[0] == '\0') return 5;
  const DB_TableInfo_ST* info = FindTable(table);
  if (info == nullptr) return 0;
  DB_Statement_C statement(db, std::string("select count(1) from ") + info->name);
  if (!statement.Prepared() || statement.Step() != SQLITE_ROW) return 0;
  return static_cast<uint16_t>(statement.ColumnInt(0));
}

uint16_t DEV_DatabaseUtils_C::GetTableLimitCount(const char*) { return 1500; }

}  // namespace PlatformCore
