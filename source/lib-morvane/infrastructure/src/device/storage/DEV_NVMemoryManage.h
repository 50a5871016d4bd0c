#pragma once
// Keeps parameters of the storage ids whose device row is a block device (type 1) in
// the memory-area format (DEV_NVMemoryArea.h), reached through DEV_BlockDeviceManage_C.
// Dormant in the shipped configuration, where every storage id is a database; it is
// still initialised and answers the queries. Any thread may call it: every operation
// that searches or changes an area runs under the one manager mutex. Results are
// NVMEM_tError codes; nothing throws.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "device/storage/DEV_NVMemoryArea.h"
#include "device/storage/DEV_NVMemoryConfig.h"
#include "device/storage/DEV_StorageTypes.h"

namespace PlatformCore {

class DEV_NVMemoryManage_C {
 public:
  static DEV_NVMemoryManage_C* Instance();
  static void Release();

  // The configuration used by the next Initialize (the shipped one by default).
  void SetStorageConfig(const NVMEM_tStorageConfig& config);
  // Stable from Initialize to Uninitialize.
  [[nodiscard]] const NVMEM_tStorageConfig& GetStorageConfig() const { return m_config; }

  // Starts the block devices, then checks and repairs the header copies of every area.
  void Initialize();
  // Uninitialises the block devices, then deletes the manager: the instance is gone.
  void Uninitialize();

  [[nodiscard]] bool NVMEM_IsValid(NVMEM_tStorageId s);
  [[nodiscard]] bool NVMEM_GetEndianness(NVMEM_tStorageId s) const;
  [[nodiscard]] bool NVMEM_IsAutoEraseConfigured(NVMEM_tStorageId s) const;
  [[nodiscard]] int32_t NVMEM_GetDeviceSize(NVMEM_tStorageId s) const;
  [[nodiscard]] int32_t GetDeviceSize(BLOCKDEV_tDevice d) const;
  [[nodiscard]] uint32_t NVMEM_GetDeviceBaseAddress(NVMEM_tStorageId s) const;
  [[nodiscard]] uint32_t GetBaseAddress(BLOCKDEV_tDevice d) const;
  [[nodiscard]] int32_t GetDeviceIndex(BLOCKDEV_tDevice d) const;
  [[nodiscard]] NVMEM_tError NVMEM_GetStorageEntry(NVMEM_tStorageId s, uint16_t k, uint16_t& identOut,
                                                   uint16_t& offsetOut);

  // Raw transfers of area bytes.
  [[nodiscard]] NVMEM_tError ReadMetaData(NVMEM_tStorageId s, uint16_t offset, void* buf, uint32_t len);
  [[nodiscard]] NVMEM_tError WriteMetaData(NVMEM_tStorageId s, uint16_t offset, const void* buf, uint32_t len);
  [[nodiscard]] NVMEM_tError NVMEM_ReadBlock(NVMEM_tStorageId s, uint16_t offset, void* buf, uint32_t len);
  [[nodiscard]] NVMEM_tError NVMEM_WriteBlock(NVMEM_tStorageId s, uint16_t offset, const void* buf, uint32_t len);

  // Ident 0 is never an entry. corrupt stores a checksum one off (the entry then
  // reads back as damaged); the parameter storage always passes false.
  [[nodiscard]] NVMEM_tError NVMEM_ReadParameter(NVMEM_tStorageId s, uint16_t ident, void* dst, uint32_t size);
  [[nodiscard]] NVMEM_tError NVMEM_WriteParameter(NVMEM_tStorageId s, uint16_t ident, const void* src, uint32_t size,
                                                  bool corrupt);
  // Element ranges; their checksum word is neither tested nor kept. A range beyond
  // the entry gives 7 and is not transferred.
  [[nodiscard]] NVMEM_tError NVMEM_ReadParameterByOffset(NVMEM_tStorageId s, uint16_t ident, void* dst, uint32_t index,
                                                         uint32_t count, uint32_t elemSize);
  [[nodiscard]] NVMEM_tError NVMEM_WriteParameterByOffset(NVMEM_tStorageId s, uint16_t ident, const void* src,
                                                          uint32_t index, uint32_t count, uint32_t elemSize,
                                                          uint32_t total);
  [[nodiscard]] NVMEM_tError NVMEM_InvalidateParameter(NVMEM_tStorageId s, uint16_t ident);
  [[nodiscard]] NVMEM_tError NVMEM_Erase(NVMEM_tStorageId s);
  [[nodiscard]] NVMEM_tError NVMEM_IsBlockChecksumValid(NVMEM_tStorageId s, uint16_t offset, uint32_t length);

  DEV_NVMemoryManage_C(const DEV_NVMemoryManage_C&) = delete;
  DEV_NVMemoryManage_C& operator=(const DEV_NVMemoryManage_C&) = delete;

 private:
  DEV_NVMemoryManage_C();
  ~DEV_NVMemoryManage_C() = default;

  [[nodiscard]] static bool isStorageId(NVMEM_tStorageId s) { return s < NVMEM_NUM_OF_STORAGE_IDS; }
  [[nodiscard]] const NVMEM_tDeviceConfig* deviceRow(NVMEM_tStorageId s) const;
  // A storage id held in a memory area: its device row is a usable block device.
  [[nodiscard]] bool hasArea(NVMEM_tStorageId s) const;

  // Run under m_mutex, on a storage id with an area.
  [[nodiscard]] NVMEM_tError VerifyHeader(NVMEM_tStorageId s, int copy, uint16_t& countOut);
  [[nodiscard]] NVMEM_tError StoreHeader(NVMEM_tStorageId s, int copy);
  [[nodiscard]] NVMEM_tError InvalidateHeader(NVMEM_tStorageId s, int copy);
  [[nodiscard]] NVMEM_tError FindEntry(NVMEM_tStorageId s, uint16_t ident, tNVResults& results);
  [[nodiscard]] NVMEM_tError AddEntry(NVMEM_tStorageId s, tNVResults& results);
  [[nodiscard]] NVMEM_tError InvalidateEntry(NVMEM_tStorageId s, uint16_t ident);
  [[nodiscard]] NVMEM_tError eraseLocked(NVMEM_tStorageId s);
  void initializeArea(NVMEM_tStorageId s);
  // Runs fn on a view of the area of s and keeps the entry count it leaves.
  template <typename Fn>
  NVMEM_tError withArea(NVMEM_tStorageId s, Fn&& fn);

  static std::atomic<DEV_NVMemoryManage_C*> s_instance;
  static std::mutex s_creationMutex;

  std::mutex m_mutex;
  NVMEM_tStorageConfig m_config;
  std::array<NVMEM_tError, NVMEM_NUM_OF_STORAGE_IDS> m_state{};
  std::array<uint16_t, NVMEM_NUM_OF_STORAGE_IDS> m_count{};
};

}  // namespace PlatformCore
