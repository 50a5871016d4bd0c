#include <gtest/gtest.h>

#include "device/communication/DEV_SluvorFrame.h"

namespace {

using namespace PlatformCore;

TEST(SluvorFrame, DecodesPairsOfUppercaseHexDigits) {
  uint8_t out[kSluvorFrameMax];
  struct Case {
    std::string hex;
    std::string bytes;
  } cases[] = {
      {"", ""},
      {"0", ""},
      {"00", std::string(1, '\0')},
      {"7F80", "\x7f\x80"},
      {"ABCDEF", "\xab\xcd\xef"},
      {"af", std::string(1, '\0')},
      {"G1", "\x01"},
      {"123", "\x12"},
  };
  for (const auto& c : cases) {
    const auto n = DEV_DecodeSluvorFrame(c.hex, out);
    ASSERT_TRUE(n) << c.hex;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), *n), c.bytes) << c.hex;
  }
}

TEST(SluvorFrame, RefusesFramesOverTheBufferSize) {
  uint8_t out[kSluvorFrameMax];
  EXPECT_EQ(DEV_DecodeSluvorFrame(std::string(200, 'F'), out), std::optional<size_t>(100));
  EXPECT_EQ(DEV_DecodeSluvorFrame(std::string(201, 'F'), out), std::optional<size_t>(100));
  EXPECT_FALSE(DEV_DecodeSluvorFrame(std::string(202, 'F'), out));
}

TEST(SluvorFrame, TheSequenceByteExistsOnlyInFramesOfTenBytesOrMore) {
  const uint8_t frame[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_FALSE(DEV_SluvorFrameSequence(frame, 9));
  EXPECT_EQ(DEV_SluvorFrameSequence(frame, 10), std::optional<uint8_t>(9));
  EXPECT_FALSE(DEV_SluvorFrameSequence(nullptr, 10));
}

}  // namespace
