#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ExactBuffer.h"
#include "common/UTL_Base64.h"

using TestSupport::ExactBuffer;

namespace {

struct Row {
  const char* plain;
  const char* encoded;
};

// RFC 4648 section 10, plus the three letters abc.
const Row kRows[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"a", "YQ=="},
    {"ab", "YWI="},
    {"abc", "YWJj"},
};

const uint8_t* bytes(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

TEST(UtlBase64Encode, GivesTheStandardTextWithPadding) {
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.plain);
    const uint32_t n = static_cast<uint32_t>(std::strlen(row.plain));
    const uint32_t needed = static_cast<uint32_t>(std::strlen(row.encoded));
    ExactBuffer<> out(needed + 1);  // the text and its NUL, nothing more
    uint32_t length = 0;
    ASSERT_EQ(UTL_BASE64_Encode(out.get(), bytes(row.plain), needed + 1, n, &length), 1);
    EXPECT_EQ(length, needed);
    EXPECT_EQ(out.text(), row.encoded);
  }
}

TEST(UtlBase64Encode, RefusesACapacityWithoutRoomForTheNulButReportsTheLength) {
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.plain);
    const uint32_t n = static_cast<uint32_t>(std::strlen(row.plain));
    const uint32_t needed = static_cast<uint32_t>(std::strlen(row.encoded));
    ExactBuffer<> out(needed);  // one byte too small
    uint32_t length = 12345;
    EXPECT_EQ(UTL_BASE64_Encode(out.get(), bytes(row.plain), needed, n, &length), -1);
    EXPECT_EQ(length, needed);
    EXPECT_TRUE(out.untouched());
  }
}

TEST(UtlBase64Decode, RestoresTheBytesAndReportsTheirCount) {
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.encoded);
    const uint32_t n = static_cast<uint32_t>(std::strlen(row.encoded));
    const uint32_t capacity = n / 4 * 3;
    ExactBuffer<uint8_t> out(capacity, 0xEE);
    uint32_t length = 12345;
    ASSERT_EQ(UTL_BASE64_Decode(out.get(), row.encoded, capacity, n, &length), 1);
    EXPECT_EQ(length, std::strlen(row.plain));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.get()), length), row.plain);
  }
}

TEST(UtlBase64Decode, TwoPaddingCharactersTakeTwoBytesOffTheLength) {
  uint8_t out[6];
  uint32_t length = 0;
  ASSERT_EQ(UTL_BASE64_Decode(out, "Zm9vYg==", sizeof out, 8, &length), 1);
  EXPECT_EQ(length, 8u / 4 * 3 - 2);
}

TEST(UtlBase64Decode, EmptyTextGivesLengthZeroAndWritesNothing) {
  ExactBuffer<uint8_t> out(1, 0xEE);
  uint32_t length = 99;
  EXPECT_EQ(UTL_BASE64_Decode(out.get(), "", 0, 0, &length), 1);
  EXPECT_EQ(length, 0u);
  EXPECT_TRUE(out.untouched(0xEE));
}

TEST(UtlBase64Decode, RefusesSmallBuffersAndBadLengthsWithoutWriting) {
  struct Bad {
    const char* text;
    uint32_t capacity;
    int32_t result;
  };
  const Bad rows[] = {
      {"YWJj", 2, -1},      // one byte too small
      {"YWJjYQ==", 5, -1},  // the full groups must fit, padding or not
      {"YWJjY", 3, -2},     // five characters
      {"YWJ", 0, -2},       // three characters: no whole group, so the length check decides
      {"YWJjYWJ", 2, -1},   // both wrong: the capacity check comes first
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    ExactBuffer<uint8_t> out(row.capacity == 0 ? 1 : row.capacity, 0xEE);
    uint32_t length = 0;
    const uint32_t n = static_cast<uint32_t>(std::strlen(row.text));
    EXPECT_EQ(UTL_BASE64_Decode(out.get(), row.text, row.capacity, n, &length), row.result);
    EXPECT_EQ(length, n / 4 * 3);
    EXPECT_TRUE(out.untouched(0xEE));
  }
}

TEST(UtlBase64Decode, CharactersOutsideTheAlphabetCountAsNinetyNineWithoutAnError) {
  uint8_t out[3];
  uint32_t length = 0;
  // '*' lies below '+', the start of the decoding table.
  ASSERT_EQ(UTL_BASE64_Decode(out, "Y*Jj", sizeof out, 4, &length), 1);
  EXPECT_EQ(length, 3u);
  EXPECT_EQ(out[0], 0x66);  // (24 << 2) | (99 >> 4)
  EXPECT_EQ(out[1], 0x32);  // (99 << 4 | 9 >> 2) mod 256
  EXPECT_EQ(out[2], 0x63);  // (9 << 6 | 35) mod 256
}

TEST(UtlBase64, RoundTripsArbitraryBytes) {
  std::mt19937 rng(3);
  for (uint32_t n = 0; n < 40; ++n) {
    std::vector<uint8_t> data(n);
    for (auto& b : data) b = static_cast<uint8_t>(rng());
    std::vector<char> text(4 * ((n + 2) / 3) + 1);
    uint32_t textLength = 0;
    ASSERT_EQ(UTL_BASE64_Encode(text.data(), data.data(), static_cast<uint32_t>(text.size()), n, &textLength), 1);
    std::vector<uint8_t> back(textLength / 4 * 3 + 1);
    uint32_t length = 0;
    ASSERT_EQ(UTL_BASE64_Decode(back.data(), text.data(), static_cast<uint32_t>(back.size()), textLength, &length), 1);
    ASSERT_EQ(length, n);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin())) << n;
  }
}

TEST(UtlPackSwapEndianness, ReversesTwoFourAndEightBytesOnly) {
  struct Row {
    bool swap;
    uint16_t size;
    std::vector<uint8_t> before;
    std::vector<uint8_t> after;
  };
  const Row rows[] = {
      {true, 2, {1, 2}, {2, 1}},
      {true, 4, {1, 2, 3, 4}, {4, 3, 2, 1}},
      {true, 8, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
      {true, 3, {1, 2, 3}, {1, 2, 3}},
      {true, 1, {1}, {1}},
      {false, 4, {1, 2, 3, 4}, {1, 2, 3, 4}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.size);
    auto value = row.before;
    UTL_PACK_SwapEndiannessOfSimpleType(row.swap, row.size, value.data());
    EXPECT_EQ(value, row.after);
  }
}

TEST(UtlPackCopyOfSimpleType, CopiesSwapsAndAdvancesBothCursors) {
  uint8_t source[] = {0xAA, 0x01, 0x02, 0x03, 0x04};
  uint8_t destination[6] = {};
  UTL_PACK_tCursor from{source, 1};
  UTL_PACK_tCursor to{destination, 2};
  UTL_PACK_CopyOfSimpleType(&to, &from, true, 4);
  EXPECT_EQ(from.position, 5u);
  EXPECT_EQ(to.position, 6u);
  const uint8_t expected[] = {0, 0, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(std::memcmp(destination, expected, 6), 0);

  UTL_PACK_tCursor again{source, 1};
  UTL_PACK_tCursor plain{destination, 0};
  UTL_PACK_CopyOfSimpleType(&plain, &again, false, 3);
  EXPECT_EQ(destination[0], 0x01);
  EXPECT_EQ(destination[2], 0x03);
  EXPECT_EQ(plain.position, 3u);
}

TEST(UtlPackCopyOfSimpleType, HandlesOverlappingAreas) {
  uint8_t buffer[] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0};
  UTL_PACK_tCursor from{buffer, 0};
  UTL_PACK_tCursor to{buffer, 2};
  UTL_PACK_CopyOfSimpleType(&to, &from, false, 8);
  const uint8_t expected[] = {1, 2, 1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(std::memcmp(buffer, expected, sizeof buffer), 0);
}

}  // namespace
