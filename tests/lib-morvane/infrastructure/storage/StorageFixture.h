#pragma once
// A fresh sandbox root per test with the EEPROM stand-in, and the storage singletons
// torn down afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SandboxRoot.h"
#include "device/storage/DEV_NVMemoryConfig.h"

namespace StorageTest {

inline constexpr const char* kEepromDevicePath = "/sys/bus/nvmem/devices/0-00541/nvmem";
inline constexpr uint32_t kEepromSize = 4096;

class StorageFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string eepromPath() const { return m_root->path(kEepromDevicePath); }
  // Creates the stand-in, size bytes of fill.
  void createEeprom(uint8_t fill = 0xFF, uint32_t size = kEepromSize) const;
  std::vector<uint8_t> eepromBytes() const;
  void patchEeprom(uint32_t offset, const std::vector<uint8_t>& bytes) const;
  std::string path(const std::string& relative) const { return m_root->folder() + "/" + relative; }

  std::unique_ptr<TestSupport::SandboxRoot> m_root;
};

// Everything without device but storage id s, which is an area of size bytes at base
// on the EEPROM (block device type 1, number 0).
PlatformCore::NVMEM_tStorageConfig AreaConfig(uint16_t s, uint32_t base, uint32_t size, uint16_t ident, bool autoErase,
                                              bool bigEndian = false);

}  // namespace StorageTest
