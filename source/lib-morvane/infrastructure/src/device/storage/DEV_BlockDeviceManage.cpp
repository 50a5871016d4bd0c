#include "device/storage/DEV_BlockDeviceManage.h"

#include "device/storage/DEV_EEPROM_Operation.h"
#include "device/storage/DEV_NVFileOperation.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/storage/DEV_BlockDeviceManage";

void logUnregistered(const char* operation, uint32_t type, uint32_t number) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s: no block device of type %u number %u",
                               operation, type, number);
}
}  // namespace

std::atomic<DEV_BlockDeviceManage_C*> DEV_BlockDeviceManage_C::s_instance{nullptr};
std::mutex DEV_BlockDeviceManage_C::s_creationMutex;

DEV_BlockDeviceManage_C* DEV_BlockDeviceManage_C::Instance() {
  DEV_BlockDeviceManage_C* instance = s_instance.load(std::memory_order_acquire);
  if (instance != nullptr) return instance;
  std::lock_guard<std::mutex> lock(s_creationMutex);
  instance = s_instance.load(std::memory_order_relaxed);
  if (instance == nullptr) {
    instance = new DEV_BlockDeviceManage_C();
    s_instance.store(instance, std::memory_order_release);
  }
  return instance;
}

void DEV_BlockDeviceManage_C::Release() {
  std::lock_guard<std::mutex> lock(s_creationMutex);
  delete s_instance.exchange(nullptr, std::memory_order_acq_rel);
}

NVMEM_tError DEV_BlockDeviceManage_C::Initialize() {
  m_registrations.clear();
  DEV_NVFileOperation_C::Instance()->Init();
  auto eeprom = std::make_unique<DEV_EEPROM_Operation_C>();
  DEV_EEPROM_Operation_C* driver = eeprom.get();
  RegisterDevice(BLOCKDEV_TYPE_BLOCK_DEVICE, 0, std::move(eeprom));
  DEV_EEPROM_Config_ST config = DEV_EEPROM_Operation_C::kConfig[0];
  return driver->Initialize(0, &config);
}

void DEV_BlockDeviceManage_C::Uninitialize() {
  DEV_NVFileOperation_C::Release();
  Release();
}

void DEV_BlockDeviceManage_C::RegisterDevice(uint32_t type, uint32_t number,
                                             std::unique_ptr<DEV_BlockDeviceBase_I> driver) {
  if (driver) m_registrations.push_back(Registration{type, number, std::move(driver)});
}

DEV_BlockDeviceBase_I* DEV_BlockDeviceManage_C::find(uint32_t type, uint32_t number) const {
  for (const auto& registration : m_registrations)
    if (registration.type == type && registration.number == number) return registration.driver.get();
  return nullptr;
}

NVMEM_tError DEV_BlockDeviceManage_C::Read(uint32_t type, uint32_t number, unsigned index, unsigned address, void* buf,
                                           unsigned len) {
  DEV_BlockDeviceBase_I* driver = find(type, number);
  if (driver == nullptr) {
    logUnregistered("Read", type, number);
    return BLOCKDEV_NOT_REGISTERED;
  }
  return driver->Read(index, address, buf, len);
}

NVMEM_tError DEV_BlockDeviceManage_C::write(uint32_t type, uint32_t number, unsigned index, unsigned address,
                                            void const* buf, unsigned len) {
  DEV_BlockDeviceBase_I* driver = find(type, number);
  if (driver == nullptr) {
    logUnregistered("write", type, number);
    return BLOCKDEV_NOT_REGISTERED;
  }
  return driver->write(index, address, buf, len);
}

NVMEM_tError DEV_BlockDeviceManage_C::erase(uint32_t type, uint32_t number, unsigned index, unsigned address,
                                            unsigned end) {
  DEV_BlockDeviceBase_I* driver = find(type, number);
  if (driver == nullptr) {
    logUnregistered("erase", type, number);
    return BLOCKDEV_NOT_REGISTERED;
  }
  return driver->erase(index, address, end);
}

NVMEM_tError DEV_BlockDeviceManage_C::eraseAll(uint32_t type, uint32_t number, unsigned index) {
  DEV_BlockDeviceBase_I* driver = find(type, number);
  if (driver == nullptr) {
    logUnregistered("eraseAll", type, number);
    return BLOCKDEV_NOT_REGISTERED;
  }
  return driver->eraseAll(index);
}

}  // namespace PlatformCore
