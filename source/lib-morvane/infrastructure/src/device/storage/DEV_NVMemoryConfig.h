#pragma once
// The storage-id configuration: one partition row per storage id 0 to 22 and one
// device row per device index 0 to 22. The memory-area manager and the parameter
// storage read the same table; in the shipped table every device is a database.

#include <array>
#include <cstdint>

#include "device/storage/DEV_StorageTypes.h"

namespace PlatformCore {

struct NVMEM_tPartitionConfig {
  BLOCKDEV_tDevice deviceIndex;  // -1: no device
  uint16_t partitionIdent;
  uint16_t autoErase;
  uint32_t bigEndian;
};

struct NVMEM_tDeviceConfig {
  uint32_t baseAddress;
  uint32_t size;
  int32_t deviceType;    // BlockDeviceType
  int32_t deviceNumber;  // of that type; -1: device unusable
};

struct NVMEM_tStorageConfig {
  std::array<NVMEM_tPartitionConfig, NVMEM_NUM_OF_STORAGE_IDS> partitions;
  std::array<NVMEM_tDeviceConfig, NVMEM_NUM_OF_STORAGE_IDS> devices;
};

// The table the product ships with.
[[nodiscard]] const NVMEM_tStorageConfig& NVMEM_ShippedStorageConfig();

}  // namespace PlatformCore
