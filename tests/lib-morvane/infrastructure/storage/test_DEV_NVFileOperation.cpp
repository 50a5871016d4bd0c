/*
 * Drives the device layer, a table of numbered devices whose bytes live in a file, and compares
 * what it returns with the raw content of that file. A test places the EEPROM file first, then
 * creates a device to obtain a handle, and passes that handle to the transfers. The layer is a
 * single shared instance, so it is emptied before each test and handles count from 1 again. Range
 * and handle errors share one code, while trouble with the file itself has another, and many tests
 * are about which of the two comes back.
 */
#include <filesystem>

#include "StorageFixture.h"
#include "device/storage/DEV_NVFileOperation.h"

namespace fs = std::filesystem;
using namespace PlatformCore;

namespace {

class DevNVFileOperation : public StorageTest::StorageFixture {
 protected:
  void SetUp() override {
    // The sandbox has to be in place before the layer is touched. Init() then drops devices left
    // by an earlier test, without which the handle numbers expected below would be off.
    StorageFixture::SetUp();
    m_layer = DEV_NVFileOperation_C::Instance();
    m_layer->Init();
  }
  NVDEV_tFileSettings eepromSettings(uint32_t pageSize = 128) const {
    NVDEV_tFileSettings settings;
    settings.deviceName = "0-00541";
    settings.nameSuffix = "eeprom";
    settings.pageSize = pageSize;
    return settings;
  }
  // The size given here is the device's, which may be larger than the file behind it. EXPECT is
  // used because ASSERT cannot stand in a function that returns a value.
  NVDEV_tHandle createEepromDevice(uint32_t size = StorageTest::kEepromSize) {
    NVDEV_tHandle handle = 0;
    EXPECT_EQ(m_layer->NVDEV_Create(handle, NVDEV_USE_FILE, size, eepromSettings()), NVDEV_OK);
    return handle;
  }
  DEV_NVFileOperation_C* m_layer{nullptr};
};

TEST_F(DevNVFileOperation, ConvertsDeviceStatusToDriverStatus) {
  // Pairs of device status and driver status. The numbers are not simply passed on: 1 becomes 5, 2
  // to 5 move down by one, and an unknown value such as 99 falls back to 4.
  const std::pair<NVDEV_tStatus, NVMEM_tError> rows[] = {{0, 0}, {1, 5}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {99, 4}};
  for (auto [status, driver] : rows) EXPECT_EQ(NVDEV_ConvertToIBlockDevDrvStatus(status), driver) << status;
}

TEST_F(DevNVFileOperation, PathTextsStartWithTheNvmemDirectory) {
  EXPECT_EQ(DEV_NVFileOperation_C::GetInitialDirectory(), "/sys/bus/nvmem/devices/");
  EXPECT_EQ(DEV_NVFileOperation_C::GetExeFilePath(), "0-00541");
  EXPECT_EQ(DEV_NVFileOperation_C::GetExeFileName(), "nvmem");
  EXPECT_EQ(DEV_NVFileOperation_C::GetExePath(), "");
  EXPECT_EQ(DEV_NVFileOperation_C::GetExeFileExtension(), "");
  EXPECT_EQ(DEV_NVFileOperation_C::GetExeFileNameWithoutExtension(), "");
}

TEST_F(DevNVFileOperation, SeparateFilePathSplitsAtTheLastSeparator) {
  struct Row {
    const char* full;
    size_t dirLen;
    const char* name;
  };
  // The directory length leaves out the separator: "/usr/bin" has 8 characters and "C:\app" has 6.
  // Both kinds of slash count as separators.
  const Row rows[] = {{"/usr/bin/belsora", 8, "belsora"}, {"C:\\app\\x.exe", 6, "x.exe"}, {"plain", 0, "plain"}};
  for (const Row& row : rows) {
    std::string dir, name;
    size_t dirLen = 99, nameLen = 99;
    DEV_NVFileOperation_C::SeparateFilePath(row.full, dir, dirLen, name, nameLen);
    // The directory text comes back as the whole path, uncut. A caller needs dirLen to know where
    // the folder part ends.
    EXPECT_EQ(dir, row.full);
    EXPECT_EQ(dirLen, row.dirLen) << row.full;
    EXPECT_EQ(name, row.name);
    EXPECT_EQ(nameLen, name.size());
  }
}

TEST_F(DevNVFileOperation, ExistingDeviceFileKeepsItsContentAndTransfersInRange) {
  createEeprom(0x00);
  NVDEV_tHandle handle = createEepromDevice();
  // The first device gets handle 1, since 0 is not a usable handle. The zero bytes below show that
  // creation does not erase an existing file.
  ASSERT_EQ(handle, 1u);
  EXPECT_EQ(eepromBytes(), std::vector<uint8_t>(4096, 0x00));

  const uint8_t data[4] = {1, 2, 3, 4};
  // 4092 + 4 = 4096, so this transfer ends exactly at the device's end and is still allowed.
  EXPECT_EQ(m_layer->NVDEV_Write(handle, 4092, 4, data), NVDEV_OK);
  uint8_t back[4] = {};
  EXPECT_EQ(m_layer->NVDEV_Read(handle, 4092, 4, back), NVDEV_OK);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 4), std::vector<uint8_t>(data, data + 4));

  std::vector<uint8_t> big(100, 0xAB);
  // 4000 + 100 = 4100 runs past 4096. The transfer is refused as a whole, so even the 96 bytes
  // that would fit are not written, and the code is the one for bad handles.
  EXPECT_EQ(m_layer->NVDEV_Write(handle, 4000, 100, big.data()), NVDEV_ERR_HANDLE);
  EXPECT_EQ(m_layer->NVDEV_Read(handle, 4000, 100, big.data()), NVDEV_ERR_HANDLE);
  std::vector<uint8_t> expected(4096, 0x00);
  std::copy(data, data + 4, expected.begin() + 4092);
  EXPECT_EQ(eepromBytes(), expected) << "nothing beyond the device is written";
}

TEST_F(DevNVFileOperation, BadHandlesAreRefused) {
  createEeprom();
  NVDEV_tHandle handle = createEepromDevice();
  uint8_t buf[4];
  // Covers zero, the next handle not yet given out, one above the table's limit, and the largest
  // value.
  for (NVDEV_tHandle bad : {0u, handle + 1, 1025u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(m_layer->NVDEV_Read(bad, 0, 4, buf), NVDEV_ERR_HANDLE);
    EXPECT_EQ(m_layer->NVDEV_Write(bad, 0, 4, buf), NVDEV_ERR_HANDLE);
    EXPECT_EQ(m_layer->NVDEV_Erase(bad, 0, 4), NVDEV_ERR_HANDLE);
    EXPECT_EQ(m_layer->NVDEV_EraseAll(bad), NVDEV_ERR_HANDLE);
    EXPECT_EQ(m_layer->NVDEV_GetStatus(bad), NVDEV_ERR_HANDLE);
    // The dummy shows that a refused lookup clears the caller's pointer.
    NVDEV_Device* device = reinterpret_cast<NVDEV_Device*>(1);
    EXPECT_EQ(m_layer->AssignDevice(bad, device), NVDEV_ERR_HANDLE);
    EXPECT_EQ(device, nullptr);
  }
}

TEST_F(DevNVFileOperation, EraseSetsExactlyTheRangeToFF) {
  createEeprom(0x00);
  NVDEV_tHandle handle = createEepromDevice();
  // Erase takes a start and an exclusive end, whereas read and write take an offset and a length.
  // Here bytes 100 to 299 change; neither bound is a multiple of the 128-byte page, so the
  // neighbours within those pages must survive.
  EXPECT_EQ(m_layer->NVDEV_Erase(handle, 100, 300), NVDEV_OK);
  std::vector<uint8_t> expected(4096, 0x00);
  std::fill(expected.begin() + 100, expected.begin() + 300, 0xFF);
  EXPECT_EQ(eepromBytes(), expected);

  // An end one past the device size refuses the whole erase.
  EXPECT_EQ(m_layer->NVDEV_Erase(handle, 4000, 4097), NVDEV_ERR_HANDLE);
  EXPECT_EQ(eepromBytes(), expected);
  EXPECT_EQ(m_layer->NVDEV_EraseAll(handle), NVDEV_OK);
  EXPECT_EQ(eepromBytes(), std::vector<uint8_t>(4096, 0xFF));
}

TEST_F(DevNVFileOperation, MissingDeviceFileFailsCreationAndIsNotCreated) {
  NVDEV_tHandle handle = 0;
  EXPECT_EQ(m_layer->NVDEV_Create(handle, NVDEV_USE_FILE, 4096, eepromSettings()), NVDEV_ERR_FILE);
  // The answer is a file error and not a handle error, so a failed creation still hands out a
  // handle that remembers why it failed.
  EXPECT_EQ(m_layer->NVDEV_GetStatus(handle), NVDEV_ERR_FILE);
  EXPECT_FALSE(fs::exists(eepromPath()));
}

TEST_F(DevNVFileOperation, OverLongDevicePathFailsCreation) {
  NVDEV_tFileSettings settings = eepromSettings();
  settings.deviceName = std::string(260, 'n');
  NVDEV_tHandle handle = 0;
  EXPECT_EQ(m_layer->NVDEV_Create(handle, NVDEV_USE_FILE, 64, settings), NVDEV_ERR_FILE);
  uint8_t buf[4] = {};
  // Offset and length lie within the 64 bytes of the device, so the error comes from the file and
  // not from the range check.
  EXPECT_EQ(m_layer->NVDEV_Write(handle, 0, 4, buf), NVDEV_ERR_FILE);
}

TEST_F(DevNVFileOperation, ShortDeviceFileFailsReadsBeyondItsEnd) {
  createEeprom(0x11, 100);
  NVDEV_tHandle handle = createEepromDevice();
  uint8_t buf[8];
  // 96 + 8 = 104 is inside the 4096-byte device but beyond the 100-byte file, so the range check
  // passes and the file read fails.
  EXPECT_EQ(m_layer->NVDEV_Read(handle, 96, 8, buf), NVDEV_ERR_FILE);
  EXPECT_EQ(m_layer->NVDEV_GetStatus(handle), NVDEV_ERR_FILE);
  EXPECT_EQ(m_layer->NVDEV_Read(handle, 0, 8, buf), NVDEV_OK);
  // The status follows the latest transfer: one good read clears the earlier error.
  EXPECT_EQ(m_layer->NVDEV_GetStatus(handle), NVDEV_OK);
}

TEST_F(DevNVFileOperation, FolderInPlaceOfTheDeviceFileFailsEveryTransfer) {
  fs::create_directories(eepromPath());
  NVDEV_tHandle handle = createEepromDevice();  // it exists, so creation keeps it
  uint8_t buf[8] = {};
  EXPECT_EQ(m_layer->NVDEV_Read(handle, 0, 8, buf), NVDEV_ERR_FILE);
  EXPECT_EQ(m_layer->NVDEV_Write(handle, 0, 8, buf), NVDEV_ERR_FILE);
  EXPECT_EQ(m_layer->NVDEV_Erase(handle, 0, 8), NVDEV_ERR_FILE);
}

TEST_F(DevNVFileOperation, TheDevice1025IsRefused) {
  createEeprom();
  // The devices all use the same file; the table's limit is what counts here. ASSERT stops at the
  // first failure instead of repeating it for the remaining rounds.
  for (uint32_t i = 1; i <= DEV_NVFileOperation_C::kMaxDevices; ++i) {
    NVDEV_tHandle handle = 0;
    ASSERT_EQ(m_layer->NVDEV_Create(handle, NVDEV_USE_FILE, 16, eepromSettings()), NVDEV_OK) << i;
    ASSERT_EQ(handle, i);
  }
  // The odd start value shows that a refused creation resets the handle to 0.
  NVDEV_tHandle handle = 77;
  EXPECT_EQ(m_layer->NVDEV_Create(handle, NVDEV_USE_FILE, 16, eepromSettings()), NVDEV_ERR_HANDLE);
  EXPECT_EQ(handle, 0u);

  m_layer->Init();  // empties the table
  EXPECT_EQ(m_layer->NVDEV_Create(handle, NVDEV_USE_FILE, 16, eepromSettings()), NVDEV_OK);
  EXPECT_EQ(handle, 1u);
}

TEST_F(DevNVFileOperation, NoFileAccessAndRamDevicesLeaveTheFileAlone) {
  createEeprom(0x22);
  NVDEV_tFileSettings settings = eepromSettings();
  // Transfers on such a device report success but must not reach the file, which the last check of
  // this test confirms.
  settings.noFileAccess = 1;
  NVDEV_tHandle handle = 0;
  EXPECT_EQ(m_layer->NVDEV_Create(handle, NVDEV_USE_FILE, 4096, settings), NVDEV_OK);
  uint8_t data[4] = {9, 9, 9, 9};
  EXPECT_EQ(m_layer->NVDEV_Write(handle, 0, 4, data), NVDEV_OK);
  EXPECT_EQ(m_layer->NVDEV_Erase(handle, 0, 4096), NVDEV_OK);

  // Restricting to RAM is possible only while the table is empty, hence the Init() before the
  // second try.
  EXPECT_FALSE(m_layer->NVDEV_RestrictUseToRAM()) << "a device exists";
  m_layer->Init();
  EXPECT_TRUE(m_layer->NVDEV_RestrictUseToRAM());
  NVDEV_tHandle ram = 0;
  (void)m_layer->NVDEV_Create(ram, NVDEV_USE_FILE, 4096, eepromSettings());  // becomes a RAM device
  NVDEV_Device* device = nullptr;
  ASSERT_EQ(m_layer->AssignDevice(ram, device), NVDEV_OK);
  // The request for a file device was turned into a RAM device without the caller asking for it.
  EXPECT_EQ(device->use, NVDEV_USE_RAM);
  EXPECT_EQ(m_layer->NVDEV_Write(ram, 0, 4, data), NVDEV_OK);
  EXPECT_EQ(eepromBytes(), std::vector<uint8_t>(4096, 0x22));
}

}  // namespace
