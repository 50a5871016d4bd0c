#pragma once
// The one registry of block devices: maps a device type and number to its driver.
// Initialize registers the board EEPROM as type 1, number 0. The list is built at
// start-up, before any transfer, and holds no lock. Results are driver statuses;
// 6 means no driver is registered for the type and number.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "device/storage/DEV_BlockDeviceBase.h"

namespace PlatformCore {

class DEV_BlockDeviceManage_C {
 public:
  static DEV_BlockDeviceManage_C* Instance();
  // Deletes the registry and its drivers.
  static void Release();

  // Empties the list, starts the NV-device layer and registers the EEPROM; returns
  // the EEPROM's initialisation result.
  [[nodiscard]] NVMEM_tError Initialize();
  // Releases the NV-device layer, then the registry: the instance is gone afterwards.
  void Uninitialize();

  // Adds a driver after the existing ones (the first match wins on look-up).
  void RegisterDevice(uint32_t type, uint32_t number, std::unique_ptr<DEV_BlockDeviceBase_I> driver);
  [[nodiscard]] size_t GetNumOfRegistrations() const { return m_registrations.size(); }

  [[nodiscard]] NVMEM_tError Read(uint32_t type, uint32_t number, unsigned index, unsigned address, void* buf,
                                  unsigned len);
  [[nodiscard]] NVMEM_tError write(uint32_t type, uint32_t number, unsigned index, unsigned address, void const* buf,
                                   unsigned len);
  [[nodiscard]] NVMEM_tError erase(uint32_t type, uint32_t number, unsigned index, unsigned address, unsigned end);
  [[nodiscard]] NVMEM_tError eraseAll(uint32_t type, uint32_t number, unsigned index);

  DEV_BlockDeviceManage_C(const DEV_BlockDeviceManage_C&) = delete;
  DEV_BlockDeviceManage_C& operator=(const DEV_BlockDeviceManage_C&) = delete;

 private:
  struct Registration {
    uint32_t type;
    uint32_t number;
    std::unique_ptr<DEV_BlockDeviceBase_I> driver;
  };

  DEV_BlockDeviceManage_C() = default;
  ~DEV_BlockDeviceManage_C() = default;
  DEV_BlockDeviceBase_I* find(uint32_t type, uint32_t number) const;

  static std::atomic<DEV_BlockDeviceManage_C*> s_instance;
  static std::mutex s_creationMutex;

  std::vector<Registration> m_registrations;
};

}  // namespace PlatformCore
