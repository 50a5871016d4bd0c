#pragma once
// Types and result codes shared by the whole storage layer. A code found at one level
// is handed up unchanged, so the value a caller sees names the place that failed.

#include <cstdint>

namespace PlatformCore {

// Result of every storage operation; 0 is success.
using NVMEM_tError = uint16_t;

// Storage ids 0 to 22; 0xFFFF (-1) means "no storage id".
using NVMEM_tStorageId = uint16_t;
inline constexpr NVMEM_tStorageId NVMEM_NO_STORAGE_ID = 0xFFFF;
inline constexpr unsigned NVMEM_NUM_OF_STORAGE_IDS = 23;

// Index of a row of the device table; -1 is no device.
using BLOCKDEV_tDevice = int32_t;

enum BlockDeviceType : int32_t {
  BLOCKDEV_TYPE_BLOCK_DEVICE = 1,  // the EEPROM, in the memory-area format
  BLOCKDEV_TYPE_DATABASE = 2,      // has no block-device driver
};

inline constexpr NVMEM_tError NVMEM_OK = 0;

// Block-device driver results (DEV_BlockDeviceBase_I and DEV_BlockDeviceManage_C).
inline constexpr NVMEM_tError BLOCKDEV_OK = 0;
inline constexpr NVMEM_tError BLOCKDEV_FILE_IO = 4;  // the device file could not be read or written
inline constexpr NVMEM_tError BLOCKDEV_BAD_HANDLE_OR_RANGE = 5;
inline constexpr NVMEM_tError BLOCKDEV_NOT_REGISTERED = 6;  // no driver for that type and number

// Memory-area results (DEV_NVMemoryManage_C).
inline constexpr NVMEM_tError NVMEM_STATE_NO_DEVICE = 1;  // state of a storage id without device
inline constexpr NVMEM_tError NVMEM_ERR_NO_DEVICE = 5;    // header invalidation without device
inline constexpr NVMEM_tError NVMEM_ERR_LENGTH = 7;       // stored length differs from the requested one
inline constexpr NVMEM_tError NVMEM_ERR_STORAGE_ID = 8;   // storage id -1 or above 22
inline constexpr NVMEM_tError NVMEM_ERR_HEADER = 9;       // header invalid, or an area size the format cannot hold
inline constexpr NVMEM_tError NVMEM_ERR_NOT_FOUND = 10;   // entry not found, ident 0, or no device
inline constexpr NVMEM_tError NVMEM_ERR_CHECKSUM = 11;    // data checksum mismatch, or a damaged directory slot
inline constexpr NVMEM_tError NVMEM_ERR_FULL = 12;        // no room for the entry

// Parameter-storage results (DEV_NVMemoryStorage_I).
inline constexpr NVMEM_tError NVMEM_ERR_SIZE = 7;           // zero size, element size 0, bad packed size
inline constexpr NVMEM_tError NVMEM_ERR_READ_BUFFER = 14;   // value larger than the copy buffer, reading
inline constexpr NVMEM_tError NVMEM_ERR_WRITE_BUFFER = 15;  // the same on writing; refused write
inline constexpr NVMEM_tError NVMEM_ERR_TYPE = 16;          // pack or unpack failure, no type definition
inline constexpr NVMEM_tError NVMEM_ERR_NO_CONFIG = 17;     // ident without row, or a weighing-module ident

}  // namespace PlatformCore
