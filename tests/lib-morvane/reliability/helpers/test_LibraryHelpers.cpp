// Built with BELSORA_RELIABILITY_BUILD: every helper named here is the unprefixed
// export of libreliability.so.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "HostComparison.h"
#include "common/UTL_Base64.h"
#include "common/UTL_Crc.h"
#include "common/UTL_Format.h"
#include "common/UTL_MD5.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "common/UTL_Text.h"
#include "common/UTL_Type.h"
#include "common/UTL_WeightString.h"

#ifndef BELSORA_RELIABILITY_BUILD
#error "this file must be built the reliability library's way"
#endif

namespace {

// Spelled out as single characters so that no terminating zero is counted: sizeof gives the nine
// bytes of the usual CRC check input.
const uint8_t kCheck[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};

// The usual right-shifting, reflected CRC-32 (final XOR 0xFFFFFFFF), written independently.
uint32_t commonCrc32(const uint8_t* data, size_t n) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // The subtraction yields all ones when the low bit is set and zero otherwise, so the
    // polynomial is applied only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// An empty input gives back the start value. The CRC-32 row is the complement of the well-known
// check value 0xCBF43926, because this configuration leaves out the final inversion.
TEST(LibraryCrc, GivesTheCheckValuesOfTheThreeConfigurations) {
  struct Row {
    const char* name;
    const CRC_tConfig* config;
    uint32_t check;
    uint32_t empty;
  };
  const Row rows[] = {
      {"CRC_32_IEEE802_3_CFG", &CRC_32_IEEE802_3_CFG, 0x340BC6D9u, 0xFFFFFFFFu},
      {"CRC_16_CCITT_CFG", &CRC_16_CCITT_CFG, 0x29B1u, 0xFFFFu},
      {"CRC_8_CCITT_CFG", &CRC_8_CCITT_CFG, 0xD2u, 0x00u},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CRC_Calculate(kCheck, 0, sizeof kCheck, row.config), row.check);
    EXPECT_EQ(CRC_Calculate(kCheck, 0, 0, row.config), row.empty);
  }
}

TEST(LibraryCrc, IsTheComplementOfTheCommonCrc32AndWorksInPieces) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 rng(5);
  std::vector<uint8_t> data(1000);
  for (auto& byte : data) byte = static_cast<uint8_t>(rng());
  EXPECT_EQ(CRC_Calculate(data.data(), 0, 1000, &CRC_32_IEEE802_3_CFG), ~commonCrc32(data.data(), 1000));
  // The second argument is an offset into the data: starting at 10 must equal a calculation on a
  // pointer moved by 10.
  EXPECT_EQ(CRC_Calculate(data.data(), 10, 990, &CRC_32_IEEE802_3_CFG), ~commonCrc32(data.data() + 10, 990));

  CRC_tConfig working{};
  ASSERT_EQ(CRC_InitializeConfig(&working, &CRC_32_IEEE802_3_CFG), 1);
  uint32_t value = CRC_InitialValue(&working);
  size_t at = 0;
  // The pieces add up to 1000 bytes. The two empty ones, at the start and in the middle, must
  // leave the running value unchanged.
  for (size_t piece : {0u, 1u, 511u, 0u, 488u}) {
    value = CRC_UpdateValue(&working, value, data.data() + at, static_cast<uint32_t>(piece));
    at += piece;
  }
  EXPECT_EQ(CRC_FinalizeValue(&working, value), ~commonCrc32(data.data(), 1000));
}

TEST(LibraryCompare, UsesTheFinerToleranceWhileTheHostKeepsItsOwn) {
  // One unit of the ninth digit apart, which the subtraction yields just below 1e-8:
  // unequal for the library, equal for the host program's build in the same process.
  EXPECT_FALSE(CompEQ(0.50000001, 0.50000002));
  EXPECT_TRUE(CompNE(0.50000001, 0.50000002));
  EXPECT_TRUE(HostHelpers::compareEqual(0.50000001, 0.50000002));
  EXPECT_FALSE(CompEQ(1.00000002, 1.00000003));
  EXPECT_TRUE(HostHelpers::compareEqual(1.00000002, 1.00000003));
  // Equal to nine significant digits in both.
  EXPECT_TRUE(CompEQ(0.1 + 0.2, 0.3));
  // A difference of 1e-9 still counts as equal, so greater-than is false while greater-or-equal is
  // true.
  EXPECT_TRUE(CompEQ(1.000000001, 1.0));
  EXPECT_FALSE(CompGT(1.000000001, 1.0));
  EXPECT_TRUE(CompGE(1.000000001, 1.0));
  // The double nearest to 2.675 lies slightly below it, so rounding the bare binary value would
  // give 2.67. The next line shows that halves are rounded away from zero.
  EXPECT_DOUBLE_EQ(RoundDouble(2, 2.675), 2.68);
  EXPECT_DOUBLE_EQ(RoundDouble(0, -2.5), -3);
}

TEST(LibraryFormat, FormatsMoreThanTenPlacesWithoutLogging) {
  char out[32];
  testing::internal::CaptureStdout();
  // The returned length leaves out the terminating zero: "0." and twelve digits make 14.
  EXPECT_EQ(FORMAT_Double(out, 12, sizeof out, 1.0 / 3), 14u);
  EXPECT_STREQ(out, "0.333333333333");
  // "12345.00" does not fit into 4 bytes; the result is 0, and nothing may be printed.
  EXPECT_EQ(FORMAT_Double(out, 2, 4, 12345.0), 0u);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(FORMAT_Long(out, -42, sizeof out), 3u);
  EXPECT_STREQ(out, "-42");
}

TEST(LibraryBase64, EncodesSixtyFourBytesAsEightyEightCharacters) {
  uint8_t bytes[64];
  for (int i = 0; i < 64; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  // 64 bytes make 22 groups of up to three, each written as four characters: 88, plus one byte for
  // the terminating zero.
  char text[89];
  uint32_t length = 0;
  ASSERT_EQ(BASE64_Encode(text, bytes, sizeof text, sizeof bytes, &length), 1);
  EXPECT_EQ(length, 88u);
  EXPECT_EQ(std::strlen(text), 88u);
  // 22 groups decode to at most 66 bytes; the padding then reduces the reported length to 64.
  uint8_t back[66];
  ASSERT_EQ(BASE64_Decode(back, text, sizeof back, length, &length), 1);
  ASSERT_EQ(length, 64u);
  EXPECT_EQ(std::memcmp(back, bytes, 64), 0);
}

TEST(LibraryTypeStrings, ParseAndWriteARecord) {
  // The members must follow the definition in order and size: two of one byte and one of two, 4
  // bytes in all without gaps.
  struct Date {
    int8_t day;
    int8_t month;
    int16_t year;
  } date{};
  ASSERT_EQ(TYPE_SizeOfUnpacked("S{k31 1; k12 1; n2037 2020}"), static_cast<int32_t>(sizeof date));
  ASSERT_EQ(TYPE_ParseDefinition("24 12 2024", "S{k31 1; k12 1; n2037 2020}", &date), 0);
  EXPECT_EQ(date.day, 24);
  EXPECT_EQ(date.month, 12);
  EXPECT_EQ(date.year, 2024);
  // Month 13 is above the upper bound of 12 in the definition, so parsing reports an error instead
  // of 0.
  EXPECT_EQ(TYPE_ParseDefinition("24 13 2024", "S{k31 1; k12 1; n2037 2020}", &date), 2);
  char text[128];
  ASSERT_EQ(TYPE_DefinitionToString(text, "S{k31 1; k12 1; n2037 2020}", &date), 0);
  // A blank is written before each value, so the text also starts with one.
  EXPECT_STREQ(text, " 24 12 2024");
}

TEST(LibraryWeightString, MovesTheDecimalPointBetweenUnits) {
  std::string result;
  EXPECT_EQ(ConvertWeightString(0, "1234", 1, result), 1);
  EXPECT_EQ(result, "1.234");
  EXPECT_EQ(ConvertWeightString(1, "1.234", 0, result), 1);
  EXPECT_EQ(result, "1234");
  EXPECT_EQ(ConvertWeightString(4, "5", 0, result), 1);
  EXPECT_EQ(result, "0.000005");
  result = "kept";
  // A conversion that is not supported returns 0 and leaves the caller's string untouched.
  EXPECT_EQ(ConvertWeightString(0, "1", 2, result), 0);
  EXPECT_EQ(result, "kept");
}

TEST(LibraryTextAndParse, ConvertAndParseWithTheExportedTables) {
  char latin = 0;
  EXPECT_EQ(UNICODE_ConvertUCS2CharacterToEightbitCharacter(&latin, 0x20AC, UNICODE_DefaultConversionTable_ISO8859_15),
            1);
  // The cast is needed because plain char may be signed, and 0xA4 would then compare as a negative
  // number.
  EXPECT_EQ(static_cast<uint8_t>(latin), 0xA4);
  const char* cursor = " 0x1F rest";
  uint32_t value = 0;
  // Leading blanks and the 0x prefix are accepted, and the cursor ends at the first character
  // behind the digits.
  ASSERT_EQ(PARSE_Hex(&cursor, &value), 1);
  EXPECT_EQ(value, 0x1Fu);
  EXPECT_STREQ(cursor, " rest");
}

TEST(LibraryDigest, IsSecurityCoreMd5) {
  SecurityCore::MD5 md5;
  md5.update(std::string("abc"));
  EXPECT_EQ(md5.finalize().getHexDigest(), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
