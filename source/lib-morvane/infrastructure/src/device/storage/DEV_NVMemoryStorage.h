#pragma once
// The one entry point for non-volatile parameters, system data and user data, each
// addressed by a 16-bit ident. The parameter table (DEV_NVMemoryParamTable.h) gives
// an ident's storage id and key; the storage id is a database table
// (DEV_DatabaseManage_C) or an area in the memory-area format (DEV_NVMemoryManage_C).
// All operations are static and hold no lock of their own: the layers below
// serialise. Idents 200 to 299 belong to the weighing module and are refused.
//
// Typed values travel packed: the native record is packed by its type string before
// it is stored and unpacked after it is read, on both paths, so a record with gaps
// between its fields is stored whole. After database writes of certain ident ranges
// the file system is flushed, outside every lock.

#include <cstdint>
#include <string>

#include "device/storage/DEV_NVMemoryParamTable.h"
#include "device/storage/DEV_StorageTypes.h"

namespace PlatformCore {

class DEV_NVMemoryStorage_I {
 public:
  virtual ~DEV_NVMemoryStorage_I() = default;

  // Starts the memory-area manager, then the database manager; the latter's result.
  [[nodiscard]] static bool Init();
  static void Uninit();

  [[nodiscard]] static bool IsIdInParamTable(uint16_t ident);
  [[nodiscard]] static const NVMEM_tParamEntry* PARAM_FindTableEntry(uint16_t ident);
  [[nodiscard]] static int32_t PARAM_FindItemTable(NVMEM_tStorageId storageId);
  [[nodiscard]] static uint16_t NVMEM_GetNumOfDevices();
  [[nodiscard]] static uint16_t NVMEM_GetDeviceIdent(NVMEM_tStorageId storageId);
  [[nodiscard]] static int32_t GetDeviceType(BLOCKDEV_tDevice deviceIndex);
  [[nodiscard]] static bool NVMEM_IsValid(NVMEM_tStorageId storageId);
  [[nodiscard]] static bool NVMEM_IsIdentInDb(uint16_t ident);
  [[nodiscard]] static uint16_t GetParameterStoredCount(uint16_t ident);

  // size not 0: raw bytes; size 0: typed by typeDef (or the key's named type).
  [[nodiscard]] static NVMEM_tError GetParameter(uint16_t ident, uint16_t index, void* dst, uint32_t size,
                                                 const char* typeDef);
  [[nodiscard]] static NVMEM_tError SetParameter(uint16_t ident, uint16_t index, const void* src, uint32_t size,
                                                 const char* typeDef);
  [[nodiscard]] static NVMEM_tError ReadNVSystemData(uint16_t ident, void* dst, uint32_t len, const char* typeDef);
  [[nodiscard]] static NVMEM_tError WriteNVSystemData(uint16_t ident, const void* src, uint32_t len,
                                                      const char* typeDef);
  [[nodiscard]] static NVMEM_tError ReadNVUserData(uint16_t ident, void* dst, uint32_t size);
  [[nodiscard]] static NVMEM_tError WriteNVUserData(uint16_t ident, const void* src, uint32_t size);
  [[nodiscard]] static NVMEM_tError EraseParameter(uint16_t ident);
  [[nodiscard]] static NVMEM_tError DelNVUserData(uint16_t ident);

  // count elements of one type: rows 1 to count of the key.
  [[nodiscard]] static NVMEM_tError PARAM_GetArray(uint16_t ident, void* dst, uint16_t count, const char* typeDef);
  [[nodiscard]] static NVMEM_tError ReadNVSystemArray(uint16_t ident, void* dst, uint16_t count, const char* typeDef);
  [[nodiscard]] static NVMEM_tError PARAM_SetArray(uint16_t ident, const void* src, uint16_t count,
                                                   const char* typeDef);
  [[nodiscard]] static NVMEM_tError WriteNVSystemArray(uint16_t ident, const void* src, uint16_t count,
                                                       const char* typeDef);

  // Elements index to index + count - 1 of elemSize bytes each.
  [[nodiscard]] static NVMEM_tError PARAM_GetBufferByOffset(uint16_t ident, void* dst, uint16_t index, uint16_t count,
                                                            uint16_t elemSize);
  [[nodiscard]] static NVMEM_tError ReadNVUserData(uint16_t ident, void* dst, uint16_t index, uint16_t count,
                                                   uint16_t elemSize);
  // total is the element count of the whole array, for a memory-area entry to be created.
  [[nodiscard]] static NVMEM_tError PARAM_SetBufferByOffset(uint16_t ident, const void* src, uint16_t index,
                                                            uint16_t count, uint16_t elemSize, uint16_t total);
  [[nodiscard]] static NVMEM_tError WriteNVUserData(uint16_t ident, const void* src, uint16_t index, uint16_t count,
                                                    uint16_t elemSize, uint16_t total);
  // Reads the rows that exist, one after the other, and reports their number.
  [[nodiscard]] static NVMEM_tError ReadNVUserData(uint16_t ident, void* dst, uint16_t index, uint16_t count,
                                                   uint16_t elemSize, uint16_t& readCount);

  [[nodiscard]] static NVMEM_tError ErasePartition(NVMEM_tStorageId storageId);
  // Empties every user partition (partition ident above 30).
  [[nodiscard]] static NVMEM_tError EraseUserPartitions();
  [[nodiscard]] static bool OpenDataBase(const std::string& path);
  [[nodiscard]] static bool CloseDataBase(const std::string& path);
  [[nodiscard]] static NVMEM_tError PARAM_Invalidate(uint16_t ident);
};

}  // namespace PlatformCore
