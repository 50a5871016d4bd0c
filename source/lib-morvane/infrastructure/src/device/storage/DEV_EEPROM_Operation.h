#pragma once
// The board's configuration EEPROM, which the kernel exposes as the nvmem file
// /sys/bus/nvmem/devices/0-00541/nvmem (under the sandbox root). It has one index, 0.
// Transfers go through the NV-device layer; a failed creation leaves the handle 0,
// so every later transfer answers 5.

#include <cstdint>

#include "device/storage/DEV_BlockDeviceBase.h"
#include "device/storage/DEV_NVFileOperation.h"

namespace PlatformCore {

// The config argument of DEV_EEPROM_Operation_C::Initialize.
struct DEV_EEPROM_Config_ST {
  uint32_t size;
  uint32_t pageSize;
  const char* nvmemDeviceName;
};

class DEV_EEPROM_Operation_C : public DEV_BlockDeviceBase_I {
 public:
  // The driver's table of configurations, one row per index.
  static const DEV_EEPROM_Config_ST kConfig[1];

  DEV_EEPROM_Operation_C() = default;
  ~DEV_EEPROM_Operation_C() override = default;

  [[nodiscard]] NVMEM_tError Initialize(unsigned index, void* config) override;
  [[nodiscard]] NVMEM_tError Read(unsigned index, unsigned address, void* buf, unsigned len) override;
  [[nodiscard]] NVMEM_tError write(unsigned index, unsigned address, void const* buf, unsigned len) override;
  [[nodiscard]] NVMEM_tError erase(unsigned index, unsigned address, unsigned end) override;
  [[nodiscard]] NVMEM_tError eraseAll(unsigned index) override;

 private:
  NVDEV_tHandle handleOf(unsigned index) const { return index == 0 ? m_handle : 0; }

  NVDEV_tHandle m_handle{0};
};

}  // namespace PlatformCore
