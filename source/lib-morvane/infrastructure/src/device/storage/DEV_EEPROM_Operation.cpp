#include "device/storage/DEV_EEPROM_Operation.h"

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/storage/DEV_EEPROM_Operation";
}  // namespace

const DEV_EEPROM_Config_ST DEV_EEPROM_Operation_C::kConfig[1] = {{4096, 128, "0-00541"}};

NVMEM_tError DEV_EEPROM_Operation_C::Initialize(unsigned index, void* config) {
  if (index != 0 || config == nullptr) return NVDEV_ConvertToIBlockDevDrvStatus(NVDEV_ERR_HANDLE);
  const auto& record = *static_cast<const DEV_EEPROM_Config_ST*>(config);
  NVDEV_tFileSettings settings;
  settings.deviceName = record.nvmemDeviceName != nullptr ? record.nvmemDeviceName : "";
  settings.nameSuffix = "eeprom";
  settings.noFileAccess = 0;
  settings.pageSize = record.pageSize;
  NVDEV_tHandle handle = 0;
  NVDEV_tStatus result = DEV_NVFileOperation_C::Instance()->NVDEV_Create(handle, NVDEV_USE_FILE, record.size, settings);
  if (result != NVDEV_OK) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "DEV_EEPROM_Operation_C::Initialize sFileNameSuffix is : \"%s\",result is : \"%d\".",
                                 kConfig[index].nvmemDeviceName, result);
    handle = 0;
  }
  m_handle = handle;
  return NVDEV_ConvertToIBlockDevDrvStatus(result);
}

NVMEM_tError DEV_EEPROM_Operation_C::Read(unsigned index, unsigned address, void* buf, unsigned len) {
  return NVDEV_ConvertToIBlockDevDrvStatus(
      DEV_NVFileOperation_C::Instance()->NVDEV_Read(handleOf(index), address, len, buf));
}

NVMEM_tError DEV_EEPROM_Operation_C::write(unsigned index, unsigned address, void const* buf, unsigned len) {
  return NVDEV_ConvertToIBlockDevDrvStatus(
      DEV_NVFileOperation_C::Instance()->NVDEV_Write(handleOf(index), address, len, buf));
}

NVMEM_tError DEV_EEPROM_Operation_C::erase(unsigned index, unsigned address, unsigned end) {
  return NVDEV_ConvertToIBlockDevDrvStatus(
      DEV_NVFileOperation_C::Instance()->NVDEV_Erase(handleOf(index), address, end));
}

NVMEM_tError DEV_EEPROM_Operation_C::eraseAll(unsigned index) {
  return NVDEV_ConvertToIBlockDevDrvStatus(DEV_NVFileOperation_C::Instance()->NVDEV_EraseAll(handleOf(index)));
}

}  // namespace PlatformCore
