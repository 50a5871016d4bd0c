#include "device/storage/DEV_DatabaseOperation.h"

#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_DatabaseUtils.h"

namespace PlatformCore {

NVMEM_tError DEV_DatabaseOperation_I::ReadParameter(const char*, const char*, void*, uint16_t) { return NVMEM_OK; }
NVMEM_tError DEV_DatabaseOperation_I::ReadParameterArray(const char*, const char*, void*, uint16_t, uint16_t,
                                                         uint16_t) {
  return NVMEM_OK;
}
NVMEM_tError DEV_DatabaseOperation_I::ReadActualParameterArray(const char*, const char*, void*, uint16_t, uint16_t,
                                                               uint16_t, uint16_t& readCount) {
  readCount = 0;
  return NVMEM_OK;
}
NVMEM_tError DEV_DatabaseOperation_I::WriteParameter(const char*, const char*, const void*, uint16_t) {
  return NVMEM_OK;
}
NVMEM_tError DEV_DatabaseOperation_I::WriteParameterArray(const char*, const char*, const void*, uint16_t, uint16_t,
                                                          uint16_t) {
  return NVMEM_OK;
}
uint16_t DEV_DatabaseOperation_I::GetParameterStoredCount(const char*, const char*) { return 0; }
NVMEM_tError DEV_DatabaseOperation_I::DelParameter(const char*, const char*) { return NVMEM_OK; }
NVMEM_tError DEV_DatabaseOperation_I::DelParameterArray(const char*, const char*, uint16_t, uint16_t) {
  return NVMEM_OK;
}
bool DEV_DatabaseOperation_I::CreateTable(const char*) { return true; }
bool DEV_DatabaseOperation_I::DeleteTable(const char*) { return true; }
bool DEV_DatabaseOperation_I::EmptyTable(const char*) { return true; }
bool DEV_DatabaseOperation_I::isIdentInDb(const char*, const char*) { return true; }

bool DEV_DatabaseOperation_I::IsUsableTableName(const char* table) {
  return DEV_DatabaseUtils_C::FindTable(table) != nullptr;
}

void DEV_DatabaseOperation_I::WriteFailed(const char* table, int sqliteResult) {
  DEV_DatabaseManage_C::Instance()->DB_PostTableError(table, sqliteResult);
}

}  // namespace PlatformCore
