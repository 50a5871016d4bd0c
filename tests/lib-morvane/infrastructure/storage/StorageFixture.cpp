#include "StorageFixture.h"

#include <filesystem>
#include <fstream>

#include "device/storage/DEV_BlockDeviceManage.h"
#include "device/storage/DEV_NVFileOperation.h"
#include "device/storage/DEV_NVMemoryManage.h"

namespace fs = std::filesystem;

namespace StorageTest {

void StorageFixture::SetUp() { m_root = std::make_unique<TestSupport::SandboxRoot>(); }

void StorageFixture::TearDown() {
  PlatformCore::DEV_NVMemoryManage_C::Release();
  PlatformCore::DEV_BlockDeviceManage_C::Release();
  PlatformCore::DEV_NVFileOperation_C::Release();
  m_root.reset();
}

void StorageFixture::createEeprom(uint8_t fill, uint32_t size) const {
  m_root->writeFile(kEepromDevicePath, std::string(size, static_cast<char>(fill)));
}

std::vector<uint8_t> StorageFixture::eepromBytes() const {
  std::string bytes = TestSupport::readWholeFile(eepromPath());
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void StorageFixture::patchEeprom(uint32_t offset, const std::vector<uint8_t>& bytes) const {
  std::fstream file(eepromPath(), std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(offset);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

PlatformCore::NVMEM_tStorageConfig AreaConfig(uint16_t s, uint32_t base, uint32_t size, uint16_t ident, bool autoErase,
                                              bool bigEndian) {
  PlatformCore::NVMEM_tStorageConfig config = PlatformCore::NVMEM_ShippedStorageConfig();
  for (auto& partition : config.partitions) partition.deviceIndex = -1;
  config.partitions[s] = {0, ident, static_cast<uint16_t>(autoErase ? 1 : 0), bigEndian ? 1u : 0u};
  config.devices[0] = {base, size, PlatformCore::BLOCKDEV_TYPE_BLOCK_DEVICE, 0};
  return config;
}

}  // namespace StorageTest
