// Compiled with BELSORA_RELIABILITY_BUILD against the second build of the helper
// sources: unprefixed names, tolerance 1e-9, silent FORMAT_Double.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/UTL_Base64.h"
#include "common/UTL_Crc.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "common/UTL_Text.h"

#ifndef BELSORA_RELIABILITY_BUILD
#error "this test must be built the reliability library's way"
#endif

namespace {

TEST(ReliabilityHelperBuild, ComparesWithTheFinerTolerance) {
  // One unit of the ninth digit apart; the utilities build calls these equal.
  EXPECT_FALSE(CompEQ(0.50000001, 0.50000002));
  EXPECT_FALSE(CompEQ(1.00000002, 1.00000003));
  EXPECT_TRUE(CompGT(1.00000003, 1.00000002));
  EXPECT_TRUE(CompEQ(0.1 + 0.2, 0.3));
  EXPECT_TRUE(CompEQ(1.000000001, 1.0));
}

TEST(ReliabilityHelperBuild, ExportsTheFunctionsAndConstantsWithoutPrefix) {
  const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(CRC_Calculate(check, 0, sizeof check, &CRC_32_IEEE802_3_CFG), 0x340BC6D9u);
  char text[8];
  uint32_t length = 0;
  ASSERT_EQ(BASE64_Encode(text, reinterpret_cast<const uint8_t*>("abc"), sizeof text, 3, &length), 1);
  EXPECT_STREQ(text, "YWJj");
  const char* cursor = "-42";
  int32_t value = 0;
  ASSERT_EQ(PARSE_Long(&cursor, &value), 1);
  EXPECT_EQ(value, -42);
  char latin = 0;
  EXPECT_EQ(UNICODE_ConvertUCS2CharacterToEightbitCharacter(&latin, 0x20AC, UNICODE_DefaultConversionTable_ISO8859_15),
            1);
  EXPECT_EQ(static_cast<uint8_t>(latin), 0xA4);
  EXPECT_DOUBLE_EQ(FORMAT_RoundToRange(true, 3), 5);
}

TEST(ReliabilityHelperBuild, FormatDoubleIsSilentAndTakesMoreThanTenPlaces) {
  char out[32];
  testing::internal::CaptureStdout();
  EXPECT_EQ(FORMAT_Double(out, 12, sizeof out, 1.0 / 3), 14u);
  EXPECT_STREQ(out, "0.333333333333");
  EXPECT_EQ(FORMAT_Double(out, 2, 0, 1.0), 0u);
  EXPECT_EQ(FORMAT_Double(out, 2, 8, 1.5), 4u);  // below 15 bytes, no complaint
  EXPECT_EQ(FORMAT_Double(out, 2, 4, 12345.0), 0u);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_STREQ(out, "");
  // A huge place count is bounded by the buffer, not by the count.
  EXPECT_EQ(FORMAT_Double(out, 2000000000, sizeof out, 1.0), 0u);
}

}  // namespace
