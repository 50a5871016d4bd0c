// The identification commands with fixed texts and the balance's own numbers, through
// the command core.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandCoreFixture.h"
#include "balance/usercommands/CHT_InfoCommands.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace {

using Lines = std::vector<std::string>;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

class InfoCommands : public BusinessTest::CommandCoreFixture<0x341> {};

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

}  // namespace
