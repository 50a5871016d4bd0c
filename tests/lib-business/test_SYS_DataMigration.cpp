#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "balance/system/core/SYS_DataMigration.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"

using namespace BalanceBusiness;
using namespace BusinessTest;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

namespace {

constexpr const char* kBalanceDb = "/mnt/data/app-data/balance.db";
constexpr const char* kHistoryDb = "/mnt/data/app-data/history.db";

class Migration : public BusinessFixture {
 protected:
  static void SetVersion(const char* text) {
    char version[20] = {};
    std::strncpy(version, text, sizeof version - 1);
    ASSERT_EQ(Storage::WriteNVSystemData(50491, version, sizeof version, nullptr), 0);
  }
  static std::string Version() {
    char version[21] = {};
    if (Storage::ReadNVSystemData(50491, version, 20, nullptr) != 0) return "<none>";
    return version;
  }
  static void Put(uint16_t id, std::vector<uint8_t> bytes) {
    ASSERT_EQ(Storage::WriteNVSystemData(id, bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr), 0) << id;
  }
  static std::vector<uint8_t> Get(uint16_t id, size_t size) {
    std::vector<uint8_t> bytes(size);
    if (Storage::ReadNVSystemData(id, bytes.data(), static_cast<uint32_t>(size), nullptr) != 0) return {};
    return bytes;
  }
  static bool Backup(const char* db) { return Utilities::is_file(Utilities::root_path(db) + ".bak"); }
  // The earlier basic weighing settings, the earlier publishing record and a sample.
  static void SeedEarlierRelease() {
    std::vector<uint8_t> basic(224);
    for (size_t i = 0; i < basic.size(); ++i) basic[i] = static_cast<uint8_t>(i);
    Put(61118, basic);
    std::vector<uint8_t> publish(36, 0);
    publish[0] = 1;
    publish[1] = 2;
    publish[2] = 9;
    publish[4] = 0x44;
    publish[8] = 0x88;
    publish[12] = 0x12;
    publish[32] = 0x32;
    Put(60242, publish);
    Put(51400, {1, 2, 3, 4});
  }
  static SYS_DataMigration_C* M() { return SYS_DataMigration_C::Instance(); }
};

TEST_F(Migration, EarlierMinorVersionIsConverted) {
  SetVersion("1.0");
  SeedEarlierRelease();
  EXPECT_TRUE(M()->checkIsNeedDataMigration());
  EXPECT_EQ(M()->dataMigrationProcess(), 1);

  const auto basic = Get(61102, 232);
  ASSERT_EQ(basic.size(), 232u);
  EXPECT_EQ(basic[0], 0);
  EXPECT_EQ(basic[223], 223);
  uint32_t word = 0;
  std::memcpy(&word, basic.data() + 224, 4);
  EXPECT_EQ(word, 1u);
  EXPECT_FALSE(Storage::NVMEM_IsIdentInDb(61118));

  const auto publish = Get(60241, 40);
  ASSERT_EQ(publish.size(), 40u);
  EXPECT_EQ(publish[0], 1);
  EXPECT_EQ(publish[1], 2);
  EXPECT_EQ(publish[2], 5);  // limited
  EXPECT_EQ(publish[4], 0x44);
  EXPECT_EQ(publish[8], 0);  // bytes 8 to 11 are new
  EXPECT_EQ(publish[12], 0x12);
  EXPECT_EQ(publish[32], 0x32);
  EXPECT_FALSE(Storage::NVMEM_IsIdentInDb(60242));

  EXPECT_FALSE(Storage::NVMEM_IsIdentInDb(51400));  // sample stores erased
  EXPECT_EQ(Version(), "1.1");
  EXPECT_FALSE(Backup(kBalanceDb));
  EXPECT_FALSE(Backup(kHistoryDb));
  EXPECT_FALSE(M()->checkIsNeedDataMigration());
}

TEST_F(Migration, CurrentVersionChangesNothing) {
  SetVersion("1.1");
  SeedEarlierRelease();
  EXPECT_FALSE(M()->checkIsNeedDataMigration());
  EXPECT_EQ(M()->dataMigrationProcess(), 1);
  EXPECT_TRUE(Storage::NVMEM_IsIdentInDb(61118));
  EXPECT_TRUE(Storage::NVMEM_IsIdentInDb(51400));
}

TEST_F(Migration, OtherMajorVersionErasesTheUserData) {
  SetVersion("2.0");
  SeedEarlierRelease();
  EXPECT_EQ(M()->dataMigrationProcess(), 1);
  EXPECT_FALSE(Storage::NVMEM_IsIdentInDb(61118));
  EXPECT_FALSE(Storage::NVMEM_IsIdentInDb(61102));  // nothing converted
}

TEST_F(Migration, AnUnreadableVersionErasesNothing) {
  for (const char* version : {"", "x.1", "..", "\xff\xfe"}) {
    SetVersion(version);
    SeedEarlierRelease();
    EXPECT_EQ(M()->dataMigrationProcess(), 1) << version;
    EXPECT_TRUE(Storage::NVMEM_IsIdentInDb(61118)) << version;
    EXPECT_TRUE(Storage::NVMEM_IsIdentInDb(51400)) << version;
  }
  // None stored: it becomes the current one.
  (void)Storage::DelNVUserData(50491);
  EXPECT_EQ(M()->dataMigrationProcess(), 1);
  EXPECT_TRUE(Storage::NVMEM_IsIdentInDb(61118));
  EXPECT_EQ(Version(), "1.1");
}

TEST_F(Migration, NoDatabaseFileMeansAFreshDevice) {
  SetVersion("1.0");
  SeedEarlierRelease();
  ASSERT_TRUE(Utilities::remove(Utilities::root_path(kBalanceDb)));
  ASSERT_TRUE(Utilities::remove(Utilities::root_path(kHistoryDb)));
  EXPECT_FALSE(M()->checkIsNeedDataMigration());
  EXPECT_EQ(M()->dataMigrationProcess(), 1);
  EXPECT_FALSE(Backup(kBalanceDb));
  EXPECT_EQ(Version(), "1.0");
}

TEST_F(Migration, AFailingRoutineKeepsBothBackups) {
  SetVersion("1.0");
  SeedEarlierRelease();
  std::vector<uint8_t> record(18752, 7);
  ASSERT_EQ(Storage::WriteNVUserData(60353, record.data(), 0, 1, 18752, 500), 0);
  const std::string out = Captured([] { EXPECT_EQ(M()->dataMigrationProcess(), 1); });
  EXPECT_NE(out.find("routineTestHistoryUpgrade failed"), std::string::npos);
  EXPECT_TRUE(Backup(kBalanceDb));
  EXPECT_TRUE(Backup(kHistoryDb));
  EXPECT_EQ(Version(), "1.1");                     // never converted twice
  EXPECT_TRUE(Storage::NVMEM_IsIdentInDb(61102));  // the others went on
  // The backup is a whole database, taken while the storage had it open.
  EXPECT_GT(Utilities::file_size(Utilities::root_path(kBalanceDb) + ".bak"), 0u);
}

}  // namespace
