// What the parameter manager keeps on the terminal itself: the weighing parameters
// written through to the real non-volatile storage, and the authentication data of
// the legally relevant library. Each test in a sandbox root of its own.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "DatabaseFixture.h"
#include "command/CMD_AccessRight.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "util/UTL_Olgorithm.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

using PlatformCore::DEV_NVMemoryStorage_I;
using PlatformCore::WP_BalanceMngr_C;
using PlatformCore::WP_DataParameterMngr_C;

namespace {

struct Range0 {
  int32_t decimals;
  float lower, upper;
  uint16_t step, kind;
};
static_assert(sizeof(Range0) == 16);

std::string Captured(const std::function<void()>& run) {
  testing::internal::CaptureStdout();
  run();
  return testing::internal::GetCapturedStdout();
}

class Restore : public DatabaseTest::DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    WP_DataParameterMngr_C::Instance();
    WP_DataParameterMngr_C::ResetToDefaults();
  }
  void TearDown() override {
    WP_BalanceMngr_C::Destroy();
    SecurityCore::CMD_SetOperatingModeAccess(false);
    SecurityCore::CMD_SetIsApprovedBalance(false);
    DatabaseFixture::TearDown();
  }
  void Synchronise(uint16_t mode, uint8_t derive, uint16_t selection, const Range0& range) {
    ASSERT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(11008, &mode), 0);
    ASSERT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(610, &derive), 0);
    ASSERT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(335, &selection), 0);
    ASSERT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(339, &range), 0);
  }
};

TEST_F(Restore, WritesTheFourParametersThroughAndTellsTheLibrary) {
  ASSERT_TRUE(startStorage());
  const Range0 range{2, -0.5f, 220.25f, 5, 3};
  Synchronise(2, 1, 3, range);
  WP_BalanceMngr_C::Instance()->BalanceStateHandler(0x0108);  // LFT mode 8: approved
  std::string log;
  log = Captured([] { EXPECT_TRUE(WP_DataParameterMngr_C::RestoreWeighingParameters()); });
  EXPECT_NE(log.find("Restore weighing parameters completed."), std::string::npos);
  EXPECT_EQ(log.find("Fail to restore"), std::string::npos) << log;

  // Read back in a fresh start of the storage.
  stopStorage();
  ASSERT_TRUE(startStorage());
  uint16_t mode = 0, selection = 0;
  uint8_t derive = 0;
  Range0 kept{};
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVSystemData(11008, &mode, 0, "n3"), PlatformCore::NVMEM_OK);
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVSystemData(610, &derive, 0, "k"), PlatformCore::NVMEM_OK);
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVSystemData(335, &selection, 0, "n"), PlatformCore::NVMEM_OK);
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVSystemData(339, &kept, 0, "S{l;g;g;n65535 1;n3}"), PlatformCore::NVMEM_OK);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(derive, 1);
  EXPECT_EQ(selection, 3);
  EXPECT_EQ(std::memcmp(&kept, &range, sizeof kept), 0);
  EXPECT_TRUE(SecurityCore::CMD_IsOperatingModeAccessible());
  EXPECT_TRUE(SecurityCore::CMD_IsApprovedBalance());

  Synchronise(0, 0, 0, range);
  WP_BalanceMngr_C::Instance()->BalanceStateHandler(0x0103);
  (void)Captured([] { EXPECT_TRUE(WP_DataParameterMngr_C::RestoreWeighingParameters()); });
  EXPECT_FALSE(SecurityCore::CMD_IsOperatingModeAccessible());
  EXPECT_FALSE(SecurityCore::CMD_IsApprovedBalance());
  EXPECT_EQ(DEV_NVMemoryStorage_I::ReadNVSystemData(11008, &mode, 0, "n3"), PlatformCore::NVMEM_OK);
  EXPECT_EQ(mode, 0);
}

TEST_F(Restore, EachParameterThatCannotBeKeptIsLoggedAndTheRestoreGoesOn) {
  // The storage is not started: every write fails.
  Synchronise(1, 1, 1, Range0{1, 0, 100, 1, 0});
  SecurityCore::CMD_SetOperatingModeAccess(false);
  const std::string log = Captured([] { EXPECT_TRUE(WP_DataParameterMngr_C::RestoreWeighingParameters()); });
  for (const char* line : {"Fail to restore XM1008.", "Fail to restore XP0610.", "Fail to restore XP0335.",
                           "Fail to restore XP0339.", "Restore weighing parameters completed."})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_TRUE(SecurityCore::CMD_IsOperatingModeAccessible());  // production mode
}

// ---------------------------------------------------------------------------------
// Authentication data

class Authentication : public DatabaseTest::DatabaseFixture {
 protected:
  void WriteKey() const { m_root->writeFile("/mnt/data/security/reliability.key", "key of the manager tests only"); }
  static std::string Direct() {
    std::string key;
    EXPECT_TRUE(SecurityCore::UTL_Olgorithm_I::GenerateAuthenticationSerialKey(key, "1.1.0", ""));
    return key;
  }
};

TEST_F(Authentication, IsTheLibrarysKeyOverItsVersion) {
  WriteKey();
  const std::string expected = Direct();
  ASSERT_EQ(expected.size(), 88u);
  char out[128];
  std::memset(out, 'x', sizeof out);
  uint32_t length = sizeof out;
  EXPECT_TRUE(WP_DataParameterMngr_C::GetAuthenticationData(out, length));
  EXPECT_EQ(length, 88u);
  EXPECT_EQ(std::string(out, length), expected);
  EXPECT_EQ(out[88], '\0');
}

TEST_F(Authentication, NeverWritesOrReportsMoreThanTheRoomGiven) {
  WriteKey();
  const std::string expected = Direct();
  char out[24];
  std::memset(out, 'x', sizeof out);
  uint32_t length = 16;
  EXPECT_TRUE(WP_DataParameterMngr_C::GetAuthenticationData(out, length));
  EXPECT_EQ(length, 16u);
  EXPECT_EQ(std::string(out, 16), expected.substr(0, 16));
  for (size_t i = 16; i < sizeof out; ++i) ASSERT_EQ(out[i], 'x') << i;
}

TEST_F(Authentication, WithoutAKeyTheDataAreEmpty) {
  char out[128];
  std::memset(out, 'x', sizeof out);
  uint32_t length = sizeof out;
  EXPECT_FALSE(WP_DataParameterMngr_C::GetAuthenticationData(out, length));
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(out[0], '\0');
}

}  // namespace
