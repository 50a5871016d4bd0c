#include "device/storage/DEV_NVMemoryStorage.h"

#include <cstring>

#include "common/UTL_Type.h"
#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_NVMemoryManage.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/storage/DEV_NVMemoryStorage";
// RB_CONFIG_PARAM_SIZE_OF_COPYBUFFER: typed values and arrays pass through one buffer
// of this size on the stack.
constexpr int32_t kCopyBufferSize = 400;
constexpr uint32_t kMaxDatabaseValue = 0xFFFF;

template <typename... Args>
void log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}

bool isWeighingModuleIdent(uint16_t ident) { return ident >= 200 && ident <= 299; }

const NVMEM_tStorageConfig& config() { return DEV_NVMemoryManage_C::Instance()->GetStorageConfig(); }

// The device row of a storage id's partition, whatever its device number; null without device.
const NVMEM_tDeviceConfig* deviceRowOf(NVMEM_tStorageId s) {
  if (s >= NVMEM_NUM_OF_STORAGE_IDS) return nullptr;
  const BLOCKDEV_tDevice d = config().partitions[s].deviceIndex;
  if (d < 0 || d >= static_cast<BLOCKDEV_tDevice>(NVMEM_NUM_OF_STORAGE_IDS)) return nullptr;
  return &config().devices[static_cast<size_t>(d)];
}

bool isDatabasePartition(NVMEM_tStorageId s) {
  const NVMEM_tDeviceConfig* row = deviceRowOf(s);
  return row != nullptr && row->deviceNumber != -1 && row->deviceType == BLOCKDEV_TYPE_DATABASE;
}

bool endianness(NVMEM_tStorageId s) { return DEV_NVMemoryManage_C::Instance()->NVMEM_GetEndianness(s); }

DEV_DatabaseManage_C& database() { return *DEV_DatabaseManage_C::Instance(); }
DEV_NVMemoryManage_C& memory() { return *DEV_NVMemoryManage_C::Instance(); }

// A flush is slow; it runs after the statement, with no lock held.
void flush(const char* text) {
  log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", text);
  Utilities::sync();
}

bool given(const char* typeDef) { return typeDef != nullptr && typeDef[0] != '\0'; }

// The type definition of a typed access: the given one, or the named type of the key.
// Null when there is neither.
const char* definitionOf(const NVMEM_tParamEntry& entry, const char* typeDef) {
  if (given(typeDef)) return typeDef;
  if (entry.key[0] == '\0') return nullptr;
  return UTL_TYPE_Definition(entry.key);
}

struct alignas(8) CopyBuffer {
  uint8_t bytes[kCopyBufferSize]{};
};
}  // namespace

bool DEV_NVMemoryStorage_I::Init() {
  memory().Initialize();
  return database().Initialize();
}

void DEV_NVMemoryStorage_I::Uninit() {
  DEV_NVMemoryManage_C::Instance()->Uninitialize();
  DEV_DatabaseManage_C::Release();
}

const NVMEM_tParamEntry* DEV_NVMemoryStorage_I::PARAM_FindTableEntry(uint16_t ident) {
  for (const NVMEM_tParamEntry& entry : NVMEM_ParamTable())
    if (entry.ident == ident) return &entry;
  return nullptr;
}

bool DEV_NVMemoryStorage_I::IsIdInParamTable(uint16_t ident) { return PARAM_FindTableEntry(ident) != nullptr; }

int32_t DEV_NVMemoryStorage_I::PARAM_FindItemTable(NVMEM_tStorageId storageId) {
  const NVMEM_tDeviceConfig* row = deviceRowOf(storageId);
  return row == nullptr || row->deviceNumber == -1 ? -1 : row->deviceType;
}

uint16_t DEV_NVMemoryStorage_I::NVMEM_GetNumOfDevices() { return NVMEM_NUM_OF_STORAGE_IDS; }

uint16_t DEV_NVMemoryStorage_I::NVMEM_GetDeviceIdent(NVMEM_tStorageId storageId) {
  if (storageId >= NVMEM_NUM_OF_STORAGE_IDS) return 0;
  return config().partitions[storageId].partitionIdent;
}

int32_t DEV_NVMemoryStorage_I::GetDeviceType(BLOCKDEV_tDevice deviceIndex) {
  if (deviceIndex < 0 || deviceIndex >= static_cast<BLOCKDEV_tDevice>(NVMEM_NUM_OF_STORAGE_IDS)) return -1;
  return config().devices[static_cast<size_t>(deviceIndex)].deviceType;
}

bool DEV_NVMemoryStorage_I::NVMEM_IsValid(NVMEM_tStorageId storageId) {
  const NVMEM_tDeviceConfig* row = deviceRowOf(storageId);
  if (row == nullptr) return false;
  if (row->deviceType == BLOCKDEV_TYPE_BLOCK_DEVICE) return memory().NVMEM_IsValid(storageId);
  if (row->deviceType == BLOCKDEV_TYPE_DATABASE) return database().DB_IsValidStorageId(storageId);
  return false;
}

bool DEV_NVMemoryStorage_I::NVMEM_IsIdentInDb(uint16_t ident) {
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  return entry != nullptr && isDatabasePartition(entry->storageId) &&
         database().DB_IsIdentInDb(entry->storageId, entry->key);
}

uint16_t DEV_NVMemoryStorage_I::GetParameterStoredCount(uint16_t ident) {
  if (isWeighingModuleIdent(ident)) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "GetParameterStoredCount(2xx): Use SP function to get SP params");
    return 0;
  }
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "GetParameterStoredCount: Parameter ID missing in config");
    return 0;
  }
  if (!isDatabasePartition(entry->storageId)) return 0;
  return database().GetParameterStoredCount(entry->storageId, entry->key);
}

NVMEM_tError DEV_NVMemoryStorage_I::GetParameter(uint16_t ident, uint16_t index, void* dst, uint32_t size,
                                                 const char* typeDef) {
  if (isWeighingModuleIdent(ident)) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "GetParameter(2xx): Use SP function to get SP params");
    return NVMEM_ERR_NO_CONFIG;
  }
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "GetParameter: Parameter ID (%u) missing in config", ident);
    return NVMEM_ERR_NO_CONFIG;
  }
  const NVMEM_tStorageId s = entry->storageId;
  const bool onDatabase = isDatabasePartition(s);
  const auto entryId = static_cast<uint16_t>(ident + index);
  if (size != 0) {
    if (!onDatabase) return memory().NVMEM_ReadParameter(s, entryId, dst, size);
    if (size > kMaxDatabaseValue) return NVMEM_ERR_SIZE;
    return database().ReadParameter(s, entry->key, dst, static_cast<uint16_t>(size));
  }
  const char* definition = definitionOf(*entry, typeDef);
  if (definition == nullptr) return NVMEM_ERR_TYPE;
  const int32_t packed = UTL_TYPE_SizeOfPacked(definition);
  if (packed < 1) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "GetParameter: Parameter size invalid");
    return NVMEM_ERR_SIZE;
  }
  if (packed > kCopyBufferSize) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "RB_CONFIG_PARAM_SIZE_OF_COPYBUFFER must be increased");
    return NVMEM_ERR_READ_BUFFER;
  }
  CopyBuffer copy;
  const NVMEM_tError result = onDatabase
                                  ? database().ReadParameter(s, entry->key, copy.bytes, static_cast<uint16_t>(packed))
                                  : memory().NVMEM_ReadParameter(s, entryId, copy.bytes, static_cast<uint32_t>(packed));
  if (result != NVMEM_OK) return result;
  // Database values are stored in the machine's own byte order.
  const bool swap = onDatabase ? false : endianness(s);
  return UTL_TYPE_Unpack(definition, copy.bytes, dst, swap) == 0 ? NVMEM_OK : NVMEM_ERR_TYPE;
}

NVMEM_tError DEV_NVMemoryStorage_I::SetParameter(uint16_t ident, uint16_t index, const void* src, uint32_t size,
                                                 const char* typeDef) {
  if (isWeighingModuleIdent(ident)) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "SetParameter(2xx): Use SP function to set SP params");
    return NVMEM_ERR_NO_CONFIG;
  }
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "GetParameter: Parameter ID (%u) missing in config", ident);
    return NVMEM_ERR_NO_CONFIG;
  }
  const NVMEM_tStorageId s = entry->storageId;
  const bool onDatabase = isDatabasePartition(s);
  const auto entryId = static_cast<uint16_t>(ident + index);
  if (size != 0) {
    if (!onDatabase) return memory().NVMEM_WriteParameter(s, entryId, src, size, false);
    if (size > kMaxDatabaseValue) return NVMEM_ERR_SIZE;
    const NVMEM_tError result = database().WriteParameter(s, entry->key, src, static_cast<uint16_t>(size));
    if (result != NVMEM_OK) {
      log(__LINE__, Utilities::SYS_DEBUG_WARN, "PARAM_SetArray write flash return error.");
      return result;
    }
    if (ident > 60000) flush("SetParameter flush cached data to flash.");
    return NVMEM_OK;
  }
  const char* definition = definitionOf(*entry, typeDef);
  if (definition == nullptr) {
    log(__LINE__, Utilities::SYS_DEBUG_FAIL, "error***************");
    return NVMEM_ERR_TYPE;
  }
  const int32_t packed = UTL_TYPE_SizeOfPacked(definition);
  if (packed < 1) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "SetParameter: Parameter size invalid");
    return NVMEM_ERR_SIZE;
  }
  if (packed > kCopyBufferSize) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "RB_CONFIG_PARAM_SIZE_OF_COPYBUFFER must be increased");
    return NVMEM_ERR_WRITE_BUFFER;
  }
  // The packed form holds every field; the native record's first bytes would lose
  // the fields behind an alignment gap.
  CopyBuffer copy;
  const bool swap = onDatabase ? false : endianness(s);
  const int32_t status = UTL_TYPE_Pack(definition, copy.bytes, src, swap);
  if (status != 0) {
    log(__LINE__, Utilities::SYS_DEBUG_FAIL, "error*****************%d", status);
    return NVMEM_ERR_TYPE;
  }
  if (!onDatabase) return memory().NVMEM_WriteParameter(s, entryId, copy.bytes, static_cast<uint32_t>(packed), false);
  const NVMEM_tError result = database().WriteParameter(s, entry->key, copy.bytes, static_cast<uint16_t>(packed));
  if (result != NVMEM_OK) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "SetParameter write flash return error.");
    return result;
  }
  if (ident < 50000 || ident > 60000) flush("SetParameter flush cached data to flash.");
  return NVMEM_OK;
}

NVMEM_tError DEV_NVMemoryStorage_I::ReadNVSystemData(uint16_t ident, void* dst, uint32_t len, const char* typeDef) {
  if (len != 0 && given(typeDef)) {
    // More elements than the copy buffer can hold are refused there.
    const auto count = static_cast<uint16_t>(len > 0xFFFF ? 0xFFFF : len);
    return PARAM_GetArray(ident, dst, count, typeDef);
  }
  if (len != 0) return GetParameter(ident, 0, dst, len, nullptr);
  if (given(typeDef)) return GetParameter(ident, 0, dst, 0, typeDef);
  return NVMEM_ERR_SIZE;
}

NVMEM_tError DEV_NVMemoryStorage_I::WriteNVSystemData(uint16_t ident, const void* src, uint32_t len,
                                                      const char* typeDef) {
  if (len == 0 && !given(typeDef)) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "WriteNVSystemData error id=%u", ident);
    return NVMEM_ERR_SIZE;
  }
  if (len != 0 && given(typeDef)) return NVMEM_ERR_WRITE_BUFFER;
  return SetParameter(ident, 0, src, len, typeDef);
}

NVMEM_tError DEV_NVMemoryStorage_I::ReadNVUserData(uint16_t ident, void* dst, uint32_t size) {
  if (size == 0) return NVMEM_ERR_SIZE;
  return GetParameter(ident, 0, dst, size, nullptr);
}

NVMEM_tError DEV_NVMemoryStorage_I::WriteNVUserData(uint16_t ident, const void* src, uint32_t size) {
  if (size == 0) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "WriteNVSystemData error id=%u", ident);
    return NVMEM_ERR_SIZE;
  }
  return SetParameter(ident, 0, src, size, nullptr);
}

NVMEM_tError DEV_NVMemoryStorage_I::EraseParameter(uint16_t ident) {
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "EraseParameter: Parameter ID (%u) missing in config", ident);
    return NVMEM_ERR_NO_CONFIG;
  }
  if (!isDatabasePartition(entry->storageId)) return NVMEM_OK;
  return database().DelParameter(entry->storageId, entry->key);
}

NVMEM_tError DEV_NVMemoryStorage_I::DelNVUserData(uint16_t ident) {
  if (isWeighingModuleIdent(ident)) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "GetParameter(2xx)");
    return NVMEM_ERR_NOT_FOUND;
  }
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) return NVMEM_ERR_NOT_FOUND;
  if (!isDatabasePartition(entry->storageId)) return NVMEM_OK;
  return database().DelParameter(entry->storageId, entry->key);
}

NVMEM_tError DEV_NVMemoryStorage_I::PARAM_GetArray(uint16_t ident, void* dst, uint16_t count, const char* typeDef) {
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) return NVMEM_ERR_NO_CONFIG;
  const char* definition = definitionOf(*entry, typeDef);
  if (definition == nullptr) return NVMEM_ERR_TYPE;
  const int32_t packed = UTL_TYPE_SizeOfPacked(definition);
  const int32_t unpacked = UTL_TYPE_SizeOfUnpacked(definition);
  if (packed < 1 || unpacked < 1) return NVMEM_ERR_SIZE;
  if (static_cast<int64_t>(count) * packed > kCopyBufferSize) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "RB_CONFIG_PARAM_SIZE_OF_COPYBUFFER must be increased");
    return NVMEM_ERR_READ_BUFFER;
  }
  const NVMEM_tStorageId s = entry->storageId;
  const bool onDatabase = isDatabasePartition(s);
  CopyBuffer copy;
  const NVMEM_tError result =
      onDatabase ? database().ReadParameterArray(s, entry->key, copy.bytes, static_cast<uint16_t>(packed), 1, count)
                 : memory().NVMEM_ReadParameter(s, ident, copy.bytes, static_cast<uint32_t>(count * packed));
  if (result != NVMEM_OK) return result;
  const bool swap = onDatabase ? false : endianness(s);
  auto* out = static_cast<uint8_t*>(dst);
  for (uint32_t i = 0; i < count; ++i)
    if (UTL_TYPE_Unpack(definition, copy.bytes + i * packed, out + static_cast<size_t>(i) * unpacked, swap) != 0)
      return NVMEM_ERR_TYPE;
  return NVMEM_OK;
}

NVMEM_tError DEV_NVMemoryStorage_I::ReadNVSystemArray(uint16_t ident, void* dst, uint16_t count, const char* typeDef) {
  return PARAM_GetArray(ident, dst, count, typeDef);
}

NVMEM_tError DEV_NVMemoryStorage_I::PARAM_SetArray(uint16_t ident, const void* src, uint16_t count,
                                                   const char* typeDef) {
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) return NVMEM_ERR_NO_CONFIG;
  const char* definition = definitionOf(*entry, typeDef);
  if (definition == nullptr) return NVMEM_ERR_TYPE;
  const int32_t packed = UTL_TYPE_SizeOfPacked(definition);
  const int32_t unpacked = UTL_TYPE_SizeOfUnpacked(definition);
  if (packed < 1 || unpacked < 1) return NVMEM_ERR_SIZE;
  if (static_cast<int64_t>(count) * packed > kCopyBufferSize) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "RB_CONFIG_PARAM_SIZE_OF_COPYBUFFER must be increased");
    return NVMEM_ERR_WRITE_BUFFER;
  }
  const NVMEM_tStorageId s = entry->storageId;
  const bool onDatabase = isDatabasePartition(s);
  const bool swap = onDatabase ? false : endianness(s);
  CopyBuffer copy;
  const auto* in = static_cast<const uint8_t*>(src);
  for (uint32_t i = 0; i < count; ++i)
    if (UTL_TYPE_Pack(definition, copy.bytes + i * packed, in + static_cast<size_t>(i) * unpacked, swap) != 0)
      return NVMEM_ERR_TYPE;
  if (!onDatabase) return memory().NVMEM_WriteParameter(s, ident, copy.bytes, count * packed, false);
  const NVMEM_tError result =
      database().WriteParameterArray(s, entry->key, copy.bytes, static_cast<uint16_t>(packed), 1, count);
  if (result != NVMEM_OK) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "PARAM_SetArray write flash return error.");
    return result;
  }
  if (ident > 60000) flush("PARAM_SetArray flush cached data to flash.");
  return NVMEM_OK;
}

NVMEM_tError DEV_NVMemoryStorage_I::WriteNVSystemArray(uint16_t ident, const void* src, uint16_t count,
                                                       const char* typeDef) {
  return PARAM_SetArray(ident, src, count, typeDef);
}

NVMEM_tError DEV_NVMemoryStorage_I::PARAM_GetBufferByOffset(uint16_t ident, void* dst, uint16_t index, uint16_t count,
                                                            uint16_t elemSize) {
  if (elemSize == 0) return NVMEM_ERR_SIZE;
  if (isWeighingModuleIdent(ident)) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "GetParameter(2xx)");
    return NVMEM_ERR_NOT_FOUND;
  }
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) return NVMEM_ERR_NOT_FOUND;
  if (isDatabasePartition(entry->storageId))
    return database().ReadParameterArray(entry->storageId, entry->key, dst, elemSize, index, count);
  return memory().NVMEM_ReadParameterByOffset(entry->storageId, ident, dst, index, count, elemSize);
}

NVMEM_tError DEV_NVMemoryStorage_I::ReadNVUserData(uint16_t ident, void* dst, uint16_t index, uint16_t count,
                                                   uint16_t elemSize) {
  return PARAM_GetBufferByOffset(ident, dst, index, count, elemSize);
}

NVMEM_tError DEV_NVMemoryStorage_I::PARAM_SetBufferByOffset(uint16_t ident, const void* src, uint16_t index,
                                                            uint16_t count, uint16_t elemSize, uint16_t total) {
  if (elemSize == 0) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "PARAM_SetBufferByOffset error");
    return NVMEM_ERR_SIZE;
  }
  if (isWeighingModuleIdent(ident)) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "SetParameter(2xx)");
    return NVMEM_ERR_WRITE_BUFFER;
  }
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) {
    log(__LINE__, Utilities::SYS_DEBUG_WARN, "PARAM_SetBufferByOffset error");
    return NVMEM_ERR_NOT_FOUND;
  }
  const NVMEM_tStorageId s = entry->storageId;
  if (isDatabasePartition(s)) {
    const NVMEM_tError result = database().WriteParameterArray(s, entry->key, src, elemSize, index, count);
    if (result != NVMEM_OK) {
      log(__LINE__, Utilities::SYS_DEBUG_WARN, "PARAM_SetBufferByOffset write flash return error.");
      return result;
    }
    if (ident >= 60001) flush("PARAM_SetBufferByOffset flush cached data to flash.");
    return NVMEM_OK;
  }
  const NVMEM_tError result = memory().NVMEM_WriteParameterByOffset(s, ident, src, index, count, elemSize, total);
  log(__LINE__, Utilities::SYS_DEBUG_INFO,
      result != NVMEM_OK ? "PARAM_SetBufferByOffset return error " : "PARAM_SetBufferByOffset return OK ");
  return result;
}

NVMEM_tError DEV_NVMemoryStorage_I::WriteNVUserData(uint16_t ident, const void* src, uint16_t index, uint16_t count,
                                                    uint16_t elemSize, uint16_t total) {
  return PARAM_SetBufferByOffset(ident, src, index, count, elemSize, total);
}

NVMEM_tError DEV_NVMemoryStorage_I::ReadNVUserData(uint16_t ident, void* dst, uint16_t index, uint16_t count,
                                                   uint16_t elemSize, uint16_t& readCount) {
  readCount = 0;
  if (elemSize == 0) return NVMEM_ERR_SIZE;
  if (isWeighingModuleIdent(ident)) {
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "GetParameter(2xx)");
    return NVMEM_ERR_NOT_FOUND;
  }
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) return NVMEM_ERR_NOT_FOUND;
  if (!isDatabasePartition(entry->storageId)) return NVMEM_OK;
  return database().ReadParameterArray(entry->storageId, entry->key, dst, elemSize, index, count, readCount);
}

NVMEM_tError DEV_NVMemoryStorage_I::ErasePartition(NVMEM_tStorageId storageId) {
  if (storageId >= NVMEM_NUM_OF_STORAGE_IDS) return NVMEM_ERR_STORAGE_ID;
  const NVMEM_tDeviceConfig* row = deviceRowOf(storageId);
  if (row == nullptr) return NVMEM_OK;
  if (row->deviceType == BLOCKDEV_TYPE_BLOCK_DEVICE) return memory().NVMEM_Erase(storageId);
  if (row->deviceType == BLOCKDEV_TYPE_DATABASE) return database().DB_EraseTableByStorageId(storageId);
  return NVMEM_OK;
}

NVMEM_tError DEV_NVMemoryStorage_I::EraseUserPartitions() {
  NVMEM_tError result = NVMEM_OK;
  for (NVMEM_tStorageId s = 0; s < NVMEM_NUM_OF_STORAGE_IDS; ++s) {
    const NVMEM_tDeviceConfig* row = deviceRowOf(s);
    const int32_t type = row == nullptr ? -1 : row->deviceType;
    log(__LINE__, Utilities::SYS_DEBUG_INFO, "EraseUserPartitions--- storageId = %d type = %d", s, type);
    const uint16_t partitionIdent = config().partitions[s].partitionIdent;
    if (partitionIdent <= 30) continue;
    NVMEM_tError erased = NVMEM_OK;
    if (type == BLOCKDEV_TYPE_BLOCK_DEVICE)
      erased = memory().NVMEM_Erase(s);
    else if (type == BLOCKDEV_TYPE_DATABASE)
      erased = database().DB_EraseTableByStorageId(s);
    if (erased != NVMEM_OK) {
      // The full-width comma belongs to this text.
      log(__LINE__, Utilities::SYS_DEBUG_WARN, "EraseUserPartitions result = %d\xEF\xBC\x8CstorageId = %d", erased,
          partitionIdent);
      result = erased;
    }
  }
  return result;
}

bool DEV_NVMemoryStorage_I::OpenDataBase(const std::string& path) { return database().OpenDatabase(path); }

bool DEV_NVMemoryStorage_I::CloseDataBase(const std::string& path) { return database().CloseDatabase(path); }

NVMEM_tError DEV_NVMemoryStorage_I::PARAM_Invalidate(uint16_t ident) {
  const NVMEM_tParamEntry* entry = PARAM_FindTableEntry(ident);
  if (entry == nullptr) return NVMEM_ERR_NO_CONFIG;
  return memory().NVMEM_InvalidateParameter(entry->storageId, ident);
}

}  // namespace PlatformCore
