#include <filesystem>

#include "StorageFixture.h"
#include "device/storage/DEV_BlockDeviceManage.h"

namespace fs = std::filesystem;
using namespace PlatformCore;

namespace {

using DevBlockDeviceManage = StorageTest::StorageFixture;

DEV_BlockDeviceManage_C& registry() { return *DEV_BlockDeviceManage_C::Instance(); }

TEST_F(DevBlockDeviceManage, EepromStandInIsReadWrittenAndErasedThroughTheRegistry) {
  createEeprom(0x00);
  ASSERT_EQ(registry().Initialize(), BLOCKDEV_OK);
  EXPECT_EQ(registry().GetNumOfRegistrations(), 1u);

  std::string text(279, '\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('A' + i % 26);
  EXPECT_EQ(registry().write(1, 0, 0, 0, text.data(), 279), BLOCKDEV_OK);
  std::string back(278, '\0');
  EXPECT_EQ(registry().Read(1, 0, 0, 0, back.data(), 278), BLOCKDEV_OK);
  EXPECT_EQ(back, text.substr(0, 278));
  EXPECT_EQ(m_root->readFile(StorageTest::kEepromDevicePath).substr(0, 279), text) << "the stand-in file holds it";

  EXPECT_EQ(registry().erase(1, 0, 0, 100, 300), BLOCKDEV_OK);
  std::vector<uint8_t> bytes = eepromBytes();
  EXPECT_EQ(bytes[99], static_cast<uint8_t>(text[99]));
  EXPECT_EQ(bytes[100], 0xFF);
  EXPECT_EQ(bytes[299], 0xFF);
  EXPECT_EQ(bytes[300], 0x00);
  EXPECT_EQ(registry().eraseAll(1, 0, 0), BLOCKDEV_OK);
  EXPECT_EQ(eepromBytes(), std::vector<uint8_t>(4096, 0xFF));
}

TEST_F(DevBlockDeviceManage, UnregisteredDevicesAndBadRangesGiveTheirCodes) {
  createEeprom();
  ASSERT_EQ(registry().Initialize(), BLOCKDEV_OK);
  uint8_t buf[8] = {};
  struct Row {
    uint32_t type, number;
    unsigned index, address;
    NVMEM_tError expected;
  };
  const Row rows[] = {
      {2, 0, 0, 0, BLOCKDEV_NOT_REGISTERED},  // no database driver
      {1, 1, 0, 0, BLOCKDEV_NOT_REGISTERED},
      {1, 0, 0, 4090, BLOCKDEV_BAD_HANDLE_OR_RANGE},  // ends beyond the 4096 bytes
      {1, 0, 1, 0, BLOCKDEV_BAD_HANDLE_OR_RANGE},     // the EEPROM has index 0 only
      {1, 0, 0, 4088, BLOCKDEV_OK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.type << "/" << row.number << " @" << row.address);
    EXPECT_EQ(registry().Read(row.type, row.number, row.index, row.address, buf, 8), row.expected);
    EXPECT_EQ(registry().write(row.type, row.number, row.index, row.address, buf, 8), row.expected);
  }
  EXPECT_EQ(registry().erase(2, 0, 0, 0, 8), BLOCKDEV_NOT_REGISTERED);
  EXPECT_EQ(registry().eraseAll(2, 0, 0), BLOCKDEV_NOT_REGISTERED);
  EXPECT_EQ(registry().erase(1, 0, 0, 4000, 4100), BLOCKDEV_BAD_HANDLE_OR_RANGE);
}

TEST_F(DevBlockDeviceManage, MissingStandInFailsInitialisationAndEveryTransfer) {
  EXPECT_EQ(registry().Initialize(), BLOCKDEV_FILE_IO);
  uint8_t buf[8] = {};
  EXPECT_EQ(registry().Read(1, 0, 0, 0, buf, 8), BLOCKDEV_BAD_HANDLE_OR_RANGE);
  EXPECT_EQ(registry().write(1, 0, 0, 0, buf, 8), BLOCKDEV_BAD_HANDLE_OR_RANGE);
  EXPECT_EQ(registry().eraseAll(1, 0, 0), BLOCKDEV_BAD_HANDLE_OR_RANGE);
  EXPECT_FALSE(fs::exists(eepromPath()));
}

TEST_F(DevBlockDeviceManage, ShortStandInAndFolderStandInReportFileErrors) {
  createEeprom(0xFF, 100);
  ASSERT_EQ(registry().Initialize(), BLOCKDEV_OK);
  uint8_t buf[8] = {};
  EXPECT_EQ(registry().Read(1, 0, 0, 200, buf, 8), BLOCKDEV_FILE_IO);
  EXPECT_EQ(registry().Read(1, 0, 0, 0, buf, 8), BLOCKDEV_OK);

  registry().Uninitialize();
  fs::remove(eepromPath());
  fs::create_directories(eepromPath());
  ASSERT_EQ(registry().Initialize(), BLOCKDEV_OK);
  EXPECT_EQ(registry().Read(1, 0, 0, 0, buf, 8), BLOCKDEV_FILE_IO);
  EXPECT_EQ(registry().write(1, 0, 0, 0, buf, 8), BLOCKDEV_FILE_IO);
}

TEST_F(DevBlockDeviceManage, UninitializeLeavesAnEmptyRegistry) {
  createEeprom();
  ASSERT_EQ(registry().Initialize(), BLOCKDEV_OK);
  registry().Uninitialize();
  uint8_t buf[8] = {};
  EXPECT_EQ(registry().Read(1, 0, 0, 0, buf, 8), BLOCKDEV_NOT_REGISTERED);
}

// A driver that answers with a fixed status, to show the registry passes it through.
class FixedDriver : public DEV_BlockDeviceBase_I {
 public:
  explicit FixedDriver(NVMEM_tError result) : m_result(result) {}
  NVMEM_tError Read(unsigned, unsigned, void*, unsigned) override { return m_result; }

 private:
  NVMEM_tError m_result;
};

TEST_F(DevBlockDeviceManage, FirstRegistrationWinsAndBaseOperationsAnswerZero) {
  registry().RegisterDevice(7, 3, std::make_unique<FixedDriver>(42));
  registry().RegisterDevice(7, 3, std::make_unique<FixedDriver>(43));
  uint8_t buf[1];
  EXPECT_EQ(registry().Read(7, 3, 0, 0, buf, 1), 42);
  EXPECT_EQ(registry().write(7, 3, 0, 0, buf, 1), 0);  // base class
  EXPECT_EQ(registry().eraseAll(7, 3, 0), 0);
}

}  // namespace
