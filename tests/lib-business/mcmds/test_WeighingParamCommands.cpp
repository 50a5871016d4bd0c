// The weighing parameter commands through the command core: the module side is the
// parameter mirror (its one-way writes go nowhere here), the profile side the real
// user-data store with an application of the test's type running.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "CommandCoreFixture.h"
#include "StubApplication.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/usercommands/CHT_WeighingParamCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;
using PlatformCore::WP_DataParameterMngr_C;

// Writes a value into the mirror at a byte offset, as the module's synchronisation does.
template <typename T>
void SetParam(uint16_t ident, T value, uint32_t offset = 0) {
  void* place = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(WP_DataParameterMngr_C::GetSimpleParamInfo(ident, &place, size)) << ident;
  ASSERT_LE(offset + sizeof(T), size) << ident;
  std::memcpy(static_cast<uint8_t*>(place) + offset, &value, sizeof value);
}

template <typename T>
T Param(uint16_t ident, uint32_t offset = 0) {
  return WP_DataParameterMngr_C::Read<T>(ident, 0xFFFF, offset);
}

class WeighingParams : public BusinessTest::CommandCoreFixture<0x009> {
 protected:
  void SetUp() override {
    CommandCoreFixture::SetUp();
    if (HasFatalFailure()) return;
    McmdsTest::Stub().Clear();
    APP_ApplicationManager_C::Instance()->Reset();
    ASSERT_TRUE(McmdsTest::InstallStubApplications());
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SetParam<uint16_t>(348, 0x7F);
    SetParam<uint32_t>(371, 0x3F);
    SetParam<uint32_t>(372, 0x1F);
    SetParam<uint16_t>(330, 2, 8);
    SetParam<uint16_t>(41034, 0);
  }
  void TearDown() override {
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    CommandCoreFixture::TearDown();
  }
  // The weighing profile the basic weighing settings name (their first 16-bit field).
  static void UseProfile(uint16_t index) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(61102, *value, length);
    std::memcpy(value->bytes, &index, sizeof index);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61102, value.get()), 1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  static std::array<uint8_t, 288> Profile(uint16_t index) {
    auto entry = std::make_unique<BALArrayTypes>();
    uint32_t length = 0;
    EXPECT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(60032, entry.get(), length, index, 1), 1);
    std::array<uint8_t, 288> bytes{};
    std::memcpy(bytes.data(), entry->bytes, bytes.size());
    return bytes;
  }
  std::string One(const std::string& line) {
    const Lines lines = Send(line);
    return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
  }
};

TEST_F(WeighingParams, ProfileBoundWritesReachTheModuleAndTheCurrentProfile) {
  UseProfile(1);
  ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
  struct Row {
    const char* line;
    uint16_t ident;
    size_t profileByte;
    uint8_t value;
  } rows[] = {{"M01 3", 41001, 118, 3}, {"M02 4", 41002, 119, 4}, {"M03 1", 41003, 120, 1}, {"M29 2", 41029, 121, 2}};
  for (const auto& row : rows) {
    const std::string word = std::string(row.line).substr(0, 3);
    EXPECT_EQ(One(row.line), word + " A") << row.line;
    EXPECT_EQ(Param<uint8_t>(row.ident), row.value) << row.line;
    EXPECT_EQ(Profile(1)[row.profileByte], row.value) << row.line;
    EXPECT_EQ(Profile(0)[row.profileByte], 0) << row.line << ": another profile changed";
    EXPECT_EQ(One(word), word + " A " + std::to_string(row.value)) << row.line;
  }
}

TEST_F(WeighingParams, RefusalsLeaveTheModuleValueAlone) {
  ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
  SetParam<uint8_t>(41001, 1);
  EXPECT_EQ(One("M01 7"), "M01 L");
  EXPECT_EQ(One("M01 x"), "M01 L");
  SetParam<uint16_t>(348, 0x77);  // bit 3 clear
  EXPECT_EQ(One("M01 3"), "M01 L");
  SetParam<uint16_t>(348, 0x7F);
  SetParam<uint16_t>(41034, 0x0100);  // only the high byte: no lock
  EXPECT_EQ(One("M01 3"), "M01 A");
  SetParam<uint16_t>(41034, 0x0001);
  EXPECT_EQ(One("M01 2"), "M01 I");
  EXPECT_EQ(Param<uint8_t>(41001), 3);

  SetParam<uint32_t>(371, 0x3F & ~(1u << 4));
  const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(One("M02 4"), "M02 L"); });
  EXPECT_NE(log.find("XP0371 model mask fail."), std::string::npos) << log;
  const std::string parse = BusinessTest::Captured([&] { EXPECT_EQ(One("M02 6"), "M02 L"); });
  EXPECT_NE(parse.find("param parse fail."), std::string::npos) << parse;
  SetParam<uint32_t>(372, 0x1F & ~(1u << 3));
  EXPECT_EQ(One("M29 3"), "M29 L");
  const std::string parse29 = BusinessTest::Captured([&] { EXPECT_EQ(One("M29 5"), "M29 L"); });
  EXPECT_NE(parse29.find("param parse fail."), std::string::npos) << parse29;
  EXPECT_EQ(Param<uint8_t>(41002), 0);
  EXPECT_EQ(Param<uint8_t>(41029), 0);
}

TEST_F(WeighingParams, AutomaticZeroFollowsTheCapabilityAndTheApplication) {
  struct Row {
    uint16_t capability;
    const char* query;
  } rows[] = {{0, "M03 A 0"}, {1, "M03 A 1"}, {2, "M03 A 1"}, {3, "M03 A 1"}, {4, "M03 I"}};
  SetParam<uint8_t>(41003, 1);
  for (const auto& row : rows) {
    SetParam<uint16_t>(330, row.capability, 8);
    EXPECT_EQ(One("M03"), row.query) << row.capability;
  }
  SetParam<uint8_t>(41003, 0);
  SetParam<uint16_t>(330, 2, 8);
  EXPECT_EQ(One("M03 1"), "M03 I");  // no application
  for (auto type : {APP_TYPE_DENSITY, APP_TYPE_FORMULATION}) {
    ASSERT_TRUE(McmdsTest::Run(type));
    EXPECT_EQ(One("M03 1"), "M03 I") << type;
  }
  ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
  SetParam<uint16_t>(330, 1, 8);
  EXPECT_EQ(One("M03 1"), "M03 I");
  EXPECT_EQ(Param<uint8_t>(41003), 0);
}

TEST_F(WeighingParams, ReadabilityRefusedWhileTheApplicationIsBusy) {
  UseProfile(2);
  EXPECT_EQ(One("M23 1"), "M23 I");  // no application
  ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
  McmdsTest::Stub().results = 2;
  EXPECT_EQ(One("M23 1"), "M23 I");
  McmdsTest::Stub().results = 0;
  McmdsTest::Stub().processing = true;
  EXPECT_EQ(One("M23 1"), "M23 I");
  McmdsTest::Stub().processing = false;
  McmdsTest::Stub().paused = true;
  EXPECT_EQ(One("M23 1"), "M23 I");
  McmdsTest::Stub().paused = false;
  EXPECT_EQ(Param<uint8_t>(41023), 0);
  EXPECT_EQ(One("M23 6"), "M23 L");
  EXPECT_EQ(One("M23 1"), "M23 A");
  EXPECT_EQ(One("M23"), "M23 A 1");
  const uint16_t factor = PlatformCore::WP_WeighingUnit_I::GetUserStepFactor();
  EXPECT_EQ(factor, 10);
  const auto profile = Profile(2);
  EXPECT_EQ(profile[122] | (profile[123] << 8), factor);
}

TEST_F(WeighingParams, WithoutAnApplicationTheModuleKeepsTheNewValue) {
  EXPECT_EQ(One("M01 2"), "M01 I");
  EXPECT_EQ(Param<uint8_t>(41001), 2);
}

TEST_F(WeighingParams, ModuleParameter41067RoundTrip) {
  EXPECT_EQ(One("M67 65535"), "M67 A");
  EXPECT_EQ(One("M67"), "M67 A 65535");
  EXPECT_EQ(One("M67 65536"), "M67 L");
  EXPECT_EQ(One("M67 12"), "M67 A");
  EXPECT_EQ(One("M67"), "M67 A 12");
}

TEST_F(WeighingParams, ExternalWeightsCheckUnitAndRange) {
  SetParam<float>(324, 1.0f, 0);
  SetParam<float>(324, 100.0f, 4);
  const std::string stored = One("M19");
  struct Row {
    const char* line;
    const char* reply;
  } rows[] = {{"M19 200 g", "M19 L"},    {"M19 100 xyz", "M19 L"}, {"M20 100 xyz", "M20 I"}, {"M19 0.5 g", "M19 L"},
              {"M19 0.2 kg", "M19 L"},   {"M19 100", "M19 L"},     {"M20 abc g", "M20 L"},   {"M19 1 g", "M19 A"},
              {"M19 100.00 g", "M19 A"}, {"M20 0.05 kg", "M20 A"}, {"M20 50 g", "M20 A"}};
  for (const auto& row : rows) {
    if (std::string(row.line) == "M19 1 g") {
      EXPECT_EQ(One("M19"), stored) << "a refusal changed the weight";
    }
    EXPECT_EQ(One(row.line), row.reply) << row.line;
  }
  EXPECT_EQ(One("M19"), "M19 A 100.00 g");
  EXPECT_EQ(One("M20"), "M20 A 50.00 g");
}

TEST_F(WeighingParams, CustomUnitsListAndDefine) {
  EXPECT_EQ(One("M22"), "M22 I");
  EXPECT_EQ(One("M22 1 0 2.5 \"abc\" 0.03"), "M22 A");
  EXPECT_EQ(One("M22 3 1 1000 \"xy\" 0.5"), "M22 A");
  // 0.01 * 2.5 = 0.025 rounds up to 0.03, then to 0.05: two decimals. The division:
  // 0.01 * 1000 / (220.01 * 220) = 2.07e-4 rounds to 3e-4, then 5e-4: four.
  EXPECT_EQ(Send("M22"), (Lines{"M22 B 1 0 2.5000 \"abc\" 0.03", "M22 A 3 1 1000.0000 \"xy\" 0.5000"}));
  struct Row {
    const char* line;
    const char* reply;
  } rows[] = {
      {"M22 0 0 2 \"abcdefg\" 1", "M22 L"},  // 7 characters
      {"M22 0 0 0 \"g1\" 1", "M22 L"},       // no step for a factor of 0
      {"M22 0 0 -2 \"g1\" 1", "M22 L"},       {"M22 4 0 2 \"g1\" 1", "M22 L"},
      {"M22 0 2 2 \"g1\" 1", "M22 L"},        {"M22 0 0 2 \"abcdefghi\" 1", "M22 L"},
      {"M22 0 0 20000000 \"g1\" 1", "M22 L"}, {"M22 0 0 2 \"g1\" 200000", "M22 L"},
  };
  for (const auto& row : rows) EXPECT_EQ(One(row.line), row.reply) << row.line;
  EXPECT_EQ(Send("M22").size(), 2u);
}

TEST_F(WeighingParams, StepDecimalsOfTheRoundingRule) {
  struct Row {
    uint16_t kind;
    double factor;
    double base;
    double upper;
    int decimals;
  } rows[] = {
      {1, 2.5, 0.01, 220, 2},   {1, 9.5, 0.01, 220, 1}, {1, 1, 0.01, 220, 2},  {1, 1000, 0.01, 220, 0},
      {1, 0.001, 0.01, 220, 5}, {1, 0, 0.01, 220, 0},   {1, -3, 0.01, 220, 0}, {2, 1000, 0.01, 220, 4},
      {2, 1000, 0.01, 0, 0},    {2, -1, 0.01, 220, 0},  {0, 2, 0.01, 220, 0},  {1, 1e-9, 0.01, 220, 7},
  };
  for (const auto& row : rows)
    EXPECT_EQ(CHT_CmdM22_C::StepDecimals(row.kind, row.factor, row.base, row.upper), row.decimals)
        << row.kind << " " << row.factor << " " << row.upper;
}

}  // namespace
