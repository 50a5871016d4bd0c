#pragma once
// A driver of a byte-addressed non-volatile device, reached through
// DEV_BlockDeviceManage_C. Results are block-device driver statuses (0 success).
// Every operation but Initialize answers 0 unless a driver overrides it.

#include <cstdint>

#include "device/storage/DEV_StorageTypes.h"

namespace PlatformCore {

class DEV_BlockDeviceBase_I {
 public:
  DEV_BlockDeviceBase_I() = default;
  virtual ~DEV_BlockDeviceBase_I() = default;
  DEV_BlockDeviceBase_I(const DEV_BlockDeviceBase_I&) = delete;
  DEV_BlockDeviceBase_I& operator=(const DEV_BlockDeviceBase_I&) = delete;

  [[nodiscard]] virtual NVMEM_tError Initialize(unsigned /*index*/, void* /*config*/) { return 0; }
  [[nodiscard]] virtual NVMEM_tError Read(unsigned /*index*/, unsigned /*address*/, void* /*buf*/, unsigned /*len*/) {
    return 0;
  }
  [[nodiscard]] virtual NVMEM_tError write(unsigned /*index*/, unsigned /*address*/, void const* /*buf*/,
                                           unsigned /*len*/) {
    return 0;
  }
  // end is an end address, not a length.
  [[nodiscard]] virtual NVMEM_tError erase(unsigned /*index*/, unsigned /*address*/, unsigned /*end*/) { return 0; }
  [[nodiscard]] virtual NVMEM_tError eraseAll(unsigned /*index*/) { return 0; }
  [[nodiscard]] virtual NVMEM_tError DeviceStatus(BLOCKDEV_tDevice /*device*/) { return 0; }
  [[nodiscard]] virtual uint32_t GetBaseAddress(BLOCKDEV_tDevice /*device*/) { return 0; }
  [[nodiscard]] virtual uint32_t GetDevicePageSize(BLOCKDEV_tDevice /*device*/) { return 0; }
  [[nodiscard]] virtual uint32_t GetDeviceTotalSize(BLOCKDEV_tDevice /*device*/) { return 0; }
  [[nodiscard]] virtual uint32_t GetNumOfDevices() { return 0; }
};

}  // namespace PlatformCore
