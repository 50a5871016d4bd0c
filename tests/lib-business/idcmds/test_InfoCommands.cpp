// The identification commands with fixed texts and the balance's own numbers, through
// the command core.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CommandCoreFixture.h"
#include "balance/usercommands/CHT_InfoCommands.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace {

using Lines = std::vector<std::string>;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

class InfoCommands : public BusinessTest::CommandCoreFixture<0x341> {};

template <typename T>
void SetParam(uint16_t ident, T value, uint32_t offset = 0) {
  void* place = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(PlatformCore::WP_DataParameterMngr_C::GetSimpleParamInfo(ident, &place, size)) << ident;
  ASSERT_LE(offset + sizeof(T), size) << ident;
  std::memcpy(static_cast<uint8_t*>(place) + offset, &value, sizeof value);
}

TEST_F(InfoCommands, FixedTextsAndVersions) {
  EXPECT_EQ(Send("I1"), Lines{"I1 A \"0123\" \"2.30\" \"2.22\" \"2.33\" \"2.20\""});
  EXPECT_EQ(Send("I1 x"), Lines{"I1 L"});
  EXPECT_EQ(Send("I83"),
            (Lines{"I83 B 0 \"Application\" \"1.2.1\"", "I83 B 1 \"Platform\" \"2.19.0.20230131\"",
                   "I83 B 2 \"Weighing Package\" \"2.2.14.20230131\"", "I83 A 3 \"Signal Processing\" \"2.0.20\""}));
  EXPECT_EQ(Send("I83 2"), Lines{"I83 A 2 \"Weighing Package\" \"2.2.14.20230131\""});
  EXPECT_EQ(Send("I83 4"), Lines{"I83 L"});
  EXPECT_EQ(BalanceBusiness::moduleName[1], "\"Platform\"");
  EXPECT_EQ(BalanceBusiness::SWVerList[0], "\"1.2.1\"");
}

TEST_F(InfoCommands, SerialNumberAndTdnr) {
  EXPECT_EQ(Send("I4"), Lines{"I4 A \"\""}) << "no serial number stored";
  EXPECT_EQ(Send("I3"), Lines{"I3 A \"1.2.1\""}) << "no TDNR stored";
  char serial[13] = "0123456789";
  ASSERT_EQ(Storage::WriteNVSystemData(304, serial, 0, "s12"), 0);
  char tdnr[26] = "1.2.3.4.5";
  ASSERT_EQ(Storage::WriteNVSystemData(303, tdnr, 0, "s25"), 0);
  EXPECT_EQ(Send("I4"), Lines{"I4 A \"0123456789\""});
  EXPECT_EQ(Send("I3"), Lines{"I3 A \"1.2.1 1.2.3.4.5\""});
  EXPECT_EQ(Send("I3 1"), Lines{"I3 L"});
  EXPECT_EQ(Send("I4 1"), Lines{"I4 L"});
}

TEST_F(InfoCommands, TheBalanceIdIsStoredAndReadBack) {
  EXPECT_EQ(Send("I10 \"ABC\""), Lines{"I10 A"});
  EXPECT_EQ(Send("I10"), Lines{"I10 A \"ABC\""});
  const std::string full(24, 'x');
  EXPECT_EQ(Send("I10 \"" + full + "\""), Lines{"I10 A"}) << "24 characters fill the field";
  EXPECT_EQ(Send("I10"), Lines{"I10 A \"" + full + "\""});
  EXPECT_EQ(Send("I10 \"" + std::string(25, 'y') + "\""), Lines{"I10 L"});
  EXPECT_EQ(Send("I10 ABC"), Lines{"I10 L"});
  EXPECT_EQ(Send("I10"), Lines{"I10 A \"" + full + "\""});
}

TEST_F(InfoCommands, WeighingParametersAndTheSerialNumbersCheckWord) {
  ASSERT_TRUE(BalanceBusiness::ADP_WeighingParameter_I::SetServiceCounterData(42));
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(323, true);  // as the module confirms it
  EXPECT_EQ(Send("I33"), Lines{"I33 A 42"});
  EXPECT_EQ(Send("I33 1"), Lines{"I33 L"});
  SetParam<int32_t>(903, -17);
  EXPECT_EQ(Send("I36"), Lines{"I36 A -17"});
  // The platform keeps two bytes of the parameter: the third reads 0.
  for (uint32_t i = 0; i < 2; ++i) SetParam<uint8_t>(932, static_cast<uint8_t>(7 * i + 1), i);
  BalanceBusiness::CHT_CmdI71_C i71;
  EXPECT_EQ(i71.Process(3, ""), 0);
  EXPECT_EQ(m_channel.Take(), Lines{"I71 A  1 8 0"});
  EXPECT_EQ(Send("I71"), Lines{"ES"}) << "no entry in the command list";
  char serial[13] = "0123456789";
  ASSERT_EQ(Storage::WriteNVSystemData(304, serial, 0, "s12"), 0);
  // The reflected CRC-32 without final complement of "012345678942" and eight zero bytes.
  EXPECT_EQ(Send("I72"), Lines{"I72 A 27A7208C"});
  EXPECT_EQ(BalanceBusiness::CHT_CmdI72_C::CheckWord("0123456789", 42), 0x27A7208Cu);
  EXPECT_EQ(BalanceBusiness::CHT_CmdI72_C::CheckWord("0123456789", 0), 0x2E8B68A2u) << "a counter of 0 is the digit 0";
  EXPECT_EQ(Send("I72 0"), Lines{"I72 L"});
}

TEST_F(InfoCommands, TheListTexts) {
  char text[26] = "first";
  ASSERT_EQ(Storage::WriteNVUserData(11027, text, 0, 1, 26, 32), 0);
  char full[26];
  std::memset(full, 'z', sizeof full);  // 26 characters, no terminator
  ASSERT_EQ(Storage::WriteNVUserData(11027, full, 31, 1, 26, 32), 0);
  const Lines all = Send("I35");
  ASSERT_EQ(all.size(), 32u);
  EXPECT_EQ(all[0], "I35 B 0 \"first\"");
  EXPECT_EQ(all[1], "I35 B 1 \"\"");
  EXPECT_EQ(all[31], "I35 A 31 \"" + std::string(26, 'z') + "\"");
  EXPECT_EQ(Send("I35 31"), Lines{"I35 A 31 \"" + std::string(26, 'z') + "\""});
  EXPECT_EQ(Send("I35 0"), Lines{"I35 A 0 \"first\""});
  EXPECT_EQ(Send("I35 32"), Lines{"I35 L"});
}

TEST_F(InfoCommands, ModelCapacityLevelAndRanges) {
  char model[19] = "XS205";
  ASSERT_EQ(Storage::WriteNVSystemData(301, model, 0, "s18"), 0);
  SetParam<float>(339, 220.0f, 8);
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(339, true);
  EXPECT_EQ(Send("I2"), Lines{"I2 A \"XS205 220.00 g\""});
  EXPECT_EQ(Send("I2 1"), Lines{"I2 L"});
  EXPECT_EQ(Send("I28"), Lines{"I28 A  1"}) << "no levelling answer yet: not level";
  EXPECT_EQ(Send("I28 0"), Lines{"I28 I"});
  // Without their parameters both ranges keep the platform's default of 220 g.
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(339, false);
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(338, false);
  SetParam<uint16_t>(373, 1);
  EXPECT_EQ(Send("I37"), Lines{"I37 A 0"}) << "equal upper limits";
  SetParam<float>(339, 100.0f, 8);
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(339, true);
  struct Row {
    uint16_t mode;
    const char* reply;
  } rows[] = {{1, "I37 A 2"}, {2, "I37 A 1"}, {0, "I37 A 3"}, {7, "I37 I"}};
  for (const auto& row : rows) {
    SetParam<uint16_t>(373, row.mode);
    EXPECT_EQ(Send("I37"), Lines{row.reply}) << row.mode;
  }
  EXPECT_EQ(Send("I37 1"), Lines{"I37 L"});
}

TEST_F(InfoCommands, BalanceStateAndWeightStatus) {
  auto* balance = PlatformCore::WP_BalanceMngr_C::Instance();
  // The module's state words: the field in the high byte, its value in the low byte.
  auto set = [&](int field, int value) { balance->BalanceStateHandler(static_cast<uint16_t>(field << 8 | value)); };
  struct Row {
    int operating;
    int request;
    int weight;
    const char* reply;
  } rows[] = {
      {0, 4, 0, "I59 A 0 0"}, {3, 4, 0, "I59 A 2 0"}, {5, 2, 2, "I59 A 1 +"},
      {5, 2, 1, "I59 A 1 -"}, {5, 4, 0, "I59 A 1 S"}, {5, 0, 0, "I59 A 1 D"},
      {5, 3, 0, "I59 A 1 D"}, {5, 5, 0, "I59 A 1 D"}, {5, 6, 0, "I59 A 1  "},
  };
  for (const auto& row : rows) {
    set(2, row.operating);
    set(5, row.request);
    set(6, row.weight);
    EXPECT_EQ(Send("I59"), Lines{row.reply}) << row.operating << " " << row.request << " " << row.weight;
  }
  EXPECT_EQ(Send("I59 1"), Lines{"I59 L"});
  set(2, 0);
  set(5, 0);
  set(6, 0);
}

}  // namespace
