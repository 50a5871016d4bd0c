#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "qzrpc/common/ByteUtil.h"

using ovet::lib::common::ByteUtil;
using qzrpc_test::B;

TEST(ByteUtil, WordBytesAreLeastSignificantFirstAndReadBack) {
  EXPECT_EQ(ByteUtil::GetBytes(std::uint16_t{0x1234}), B({0x34, 0x12}));
  std::uint16_t v = 0;
  ByteUtil::SetBytes(B({0x34, 0x12}), v);
  EXPECT_EQ(v, 0x1234);
  ByteUtil::SetBytes(B({0x01, 0x02, 0x03}), v);
  EXPECT_EQ(v, 0x1234) << "a 3-byte input leaves the target unchanged";
  ByteUtil::SetBytes(B({0x01}), v);
  EXPECT_EQ(v, 0x1234);
}

TEST(ByteUtil, DoubleWordBytesAreLeastSignificantFirstAndReadBack) {
  EXPECT_EQ(ByteUtil::GetBytes(std::uint32_t{0x11223344}), B({0x44, 0x33, 0x22, 0x11}));
  std::uint32_t v = 0;
  ByteUtil::SetBytes(B({0x44, 0x33, 0x22, 0x11}), v);
  EXPECT_EQ(v, 0x11223344u);
  ByteUtil::SetBytes(B({0x44, 0x33, 0x22}), v);
  EXPECT_EQ(v, 0x11223344u);
}

TEST(ByteUtil, LengthsOfTheBitTypes) {
  struct Row {
    ByteUtil::BitTypeEnum type;
    unsigned bits;
    unsigned bytes;
  };
  constexpr Row kRows[] = {
      {ByteUtil::kNone, 0, 0},      {ByteUtil::kHighNibble, 4, 0},
      {ByteUtil::kLowNibble, 4, 0}, {ByteUtil::kByte, 8, 1},
      {ByteUtil::kWord, 16, 2},     {ByteUtil::kDoubleWord, 32, 4},
      {ByteUtil::kBytes, 0, 0},     {static_cast<ByteUtil::BitTypeEnum>(7), 0, 0},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(static_cast<unsigned>(row.type));
    EXPECT_EQ(ByteUtil::GetBitLen(row.type), row.bits);
    EXPECT_EQ(ByteUtil::GetByteLen(row.type), row.bytes);
  }
  EXPECT_EQ(ByteUtil::GetByteLen(20u), 2u);
  EXPECT_TRUE(ByteUtil::IsNibble(4));
  EXPECT_TRUE(ByteUtil::IsWord(16));
  EXPECT_FALSE(ByteUtil::IsByte(16));
}

TEST(ByteUtil, NibbleHelpers) {
  EXPECT_EQ(ByteUtil::GetNibble(std::byte{0x35}), std::byte{3});
  EXPECT_EQ(ByteUtil::GetNibble(std::byte{0x05}), std::byte{5});
  EXPECT_EQ(ByteUtil::GetNibble(std::byte{0x00}), std::byte{0});
  EXPECT_EQ(ByteUtil::GetHighNibble(std::byte{0x1A}), std::byte{0x10});
  EXPECT_EQ(ByteUtil::GetLowNibble(std::byte{0x1A}), std::byte{0x0A});
  std::byte b{0xA7};
  ByteUtil::SetHighNibble(std::byte{0x1F}, b);
  EXPECT_EQ(b, std::byte{0x17});
  b = std::byte{0xA7};
  ByteUtil::SetLowNibble(std::byte{0x1F}, b);
  EXPECT_EQ(b, std::byte{0xAF});
  b = std::byte{0x01};
  ByteUtil::SwapNibbles(b);
  EXPECT_EQ(b, std::byte{0x10});
}

TEST(ByteUtil, ByteAndWordHalves) {
  std::uint16_t w = 0x1234;
  EXPECT_EQ(ByteUtil::GetHighByte(w), 0x12);
  EXPECT_EQ(ByteUtil::GetLowByte(w), 0x34);
  ByteUtil::SetHighByte(0xAB, w);
  EXPECT_EQ(w, 0xAB34);
  ByteUtil::SetLowByte(0xCD, w);
  EXPECT_EQ(w, 0xABCD);
  ByteUtil::SwapBytes(w);
  EXPECT_EQ(w, 0xCDAB);
  std::uint32_t d = 0x11223344;
  EXPECT_EQ(ByteUtil::GetHighWord(d), 0x1122);
  EXPECT_EQ(ByteUtil::GetLowWord(d), 0x3344);
  ByteUtil::SetHighWord(0xAAAA, d);
  ByteUtil::SetLowWord(0xBBBB, d);
  EXPECT_EQ(d, 0xAAAABBBBu);
  d = 0x11223344;
  ByteUtil::ReverseBytes(d);
  EXPECT_EQ(d, 0x44332211u);
  ByteUtil::ToLittleEndian(d);
  EXPECT_EQ(d, 0x44332211u);
}

TEST(ByteUtil, TextConversionsKeepEveryByte) {
  const std::string text("a\0b", 3);
  EXPECT_EQ(ByteUtil::ToBytes(text), B({'a', 0, 'b'}));
  EXPECT_EQ(ByteUtil::ToString(B({'a', 0, 'b'})), text);
  const unsigned char raw[] = {'x', 'y'};
  EXPECT_EQ(ByteUtil::ToString(raw, 2), "xy");
  EXPECT_EQ(ByteUtil::ToString(nullptr, 2), "");
  EXPECT_EQ(ByteUtil::ToString(raw, 0), "");
}

TEST(ByteUtil, HexStringHasNoLeadingBlank) {
  EXPECT_EQ(ByteUtil::ToHexString(B({0x01, 0xAB})), "0x01 0xab");
  EXPECT_EQ(ByteUtil::ToHexString(B({0x00})), "0x00");
  EXPECT_EQ(ByteUtil::ToHexString({}), "");
}
