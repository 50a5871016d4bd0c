#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "common/UTL_Crc.h"

namespace {

const uint8_t kCheck[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};

std::vector<uint8_t> randomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> out(n);
  for (auto& b : out) b = static_cast<uint8_t>(rng());
  return out;
}

// The usual right-shifting, reflected CRC-32 (final XOR 0xFFFFFFFF), written independently.
uint32_t commonCrc32(const uint8_t* data, size_t n) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Left-shifting CRC-32 without reflection or final XOR, written independently.
uint32_t plainCrc32(const uint8_t* data, size_t n, uint32_t crc) {
  for (size_t i = 0; i < n; ++i) {
    crc ^= static_cast<uint32_t>(data[i]) << 24;
    for (int k = 0; k < 8; ++k) crc = (crc << 1) ^ (0x04C11DB7u & (0u - (crc >> 31)));
  }
  return crc;
}

struct CheckRow {
  const char* name;
  UTL_CRC_tConfig config;
  uint32_t check;
  uint32_t empty;
};

const CheckRow kCheckRows[] = {
    {"UTL_CRC_32_IEEE802_3_CFG", UTL_CRC_32_IEEE802_3_CFG, 0x340BC6D9u, 0xFFFFFFFFu},
    {"UTL_CRC_16_CCITT_CFG", UTL_CRC_16_CCITT_CFG, 0x29B1u, 0xFFFFu},
    {"UTL_CRC_8_CCITT_CFG", UTL_CRC_8_CCITT_CFG, 0xD2u, 0x00u},
    // Catalogue configurations exercising the reflected, sub-byte and XOR paths.
    {"CRC-16/ARC", {16, 0x8005u, true, 0x0000u, true, 0x0000u, 0, 0}, 0xBB3Du, 0x0000u},
    {"CRC-32/BZIP2", {32, 0x04C11DB7u, false, 0xFFFFFFFFu, false, 0xFFFFFFFFu, 0, 0}, 0xFC891918u, 0x00000000u},
    {"CRC-7/MMC", {7, 0x09u, false, 0x00u, false, 0x00u, 0, 0}, 0x75u, 0x00u},
    {"CRC-8/SMBUS", {8, 0x07u, false, 0x00u, false, 0x00u, 0, 0}, 0xF4u, 0x00u},
};

TEST(UtlCrcCalculate, GivesTheCheckValueOverTheNineDigitsAndTheFinalisedInitialValueOverNothing) {
  for (const auto& row : kCheckRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(UTL_CRC_Calculate(kCheck, 0, sizeof kCheck, &row.config), row.check);
    EXPECT_EQ(UTL_CRC_Calculate(kCheck, 0, 0, &row.config), row.empty);
  }
}

TEST(UtlCrcCalculate, ThirtyTwoBitResultIsTheComplementOfTheCommonCrc32) {
  for (size_t n : {0u, 1u, 3u, 64u, 1000u}) {
    const auto data = randomBytes(n, static_cast<unsigned>(n) + 7);
    EXPECT_EQ(UTL_CRC_Calculate(data.data(), 0, static_cast<uint32_t>(n), &UTL_CRC_32_IEEE802_3_CFG),
              ~commonCrc32(data.data(), n))
        << n;
  }
}

TEST(UtlCrcCalculate, UnreflectedThirtyTwoBitResultMatchesTheCommonLeftShiftingForm) {
  const UTL_CRC_tConfig plain = {32, 0x04C11DB7u, false, 0x12345678u, false, 0u, 0, 0};
  for (size_t n : {1u, 2u, 255u, 4096u}) {
    const auto data = randomBytes(n, static_cast<unsigned>(n) + 11);
    EXPECT_EQ(UTL_CRC_Calculate(data.data(), 0, static_cast<uint32_t>(n), &plain),
              plainCrc32(data.data(), n, 0x12345678u))
        << n;
  }
}

TEST(UtlCrcIncremental, PiecesOfAnySizeGiveTheSameValueAsOneCalculation) {
  const auto data = randomBytes(1000, 1);
  const size_t pieces[] = {0, 1, 0, 7, 512, 0, 3, 477};  // sums to 1000
  for (const auto& row : kCheckRows) {
    SCOPED_TRACE(row.name);
    UTL_CRC_tConfig working;
    ASSERT_EQ(UTL_CRC_InitializeConfig(&working, &row.config), 1);
    uint32_t value = UTL_CRC_InitialValue(&working);
    size_t at = 0;
    for (size_t piece : pieces) {
      value = UTL_CRC_UpdateValue(&working, value, data.data() + at, static_cast<uint32_t>(piece));
      at += piece;
    }
    ASSERT_EQ(at, data.size());
    EXPECT_EQ(UTL_CRC_FinalizeValue(&working, value), UTL_CRC_Calculate(data.data(), 0, 1000, &row.config));
  }
}

TEST(UtlCrcInitializeConfig, DerivesTheMasksFromTheWidth) {
  struct Row {
    uint32_t width;
    uint32_t top;
    uint32_t mask;
  };
  const Row rows[] = {
      {32, 0x80000000u, 0xFFFFFFFFu}, {16, 0x8000u, 0xFFFFu}, {8, 0x80u, 0xFFu}, {1, 0x1u, 0x1u}, {0, 0u, 0u}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.width);
    UTL_CRC_tConfig config = UTL_CRC_16_CCITT_CFG;
    config.width = row.width;
    UTL_CRC_tConfig working;
    ASSERT_EQ(UTL_CRC_InitializeConfig(&working, &config), 1);
    EXPECT_EQ(working.topBitMask, row.top);
    EXPECT_EQ(working.widthMask, row.mask);
    EXPECT_EQ(working.polynomial, config.polynomial);
  }
}

TEST(UtlCrcCalculate, WithAnOffsetCoversOnlyTheBytesFromTheOffsetOn) {
  uint8_t buffer[] = {'x', 'y', 'z', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(UTL_CRC_Calculate(buffer, 3, 9, &UTL_CRC_16_CCITT_CFG), 0x29B1u);
  buffer[0] = buffer[1] = buffer[2] = 0xFF;
  EXPECT_EQ(UTL_CRC_Calculate(buffer, 3, 9, &UTL_CRC_16_CCITT_CFG), 0x29B1u);
  EXPECT_EQ(UTL_CRC_Calculate(buffer, 3, 9, &UTL_CRC_32_IEEE802_3_CFG), 0x340BC6D9u);
}

TEST(UtlCrcInitializeConfig, RefusesWidthsAboveThirtyTwoAndLeavesTheRecordUntouched) {
  UTL_CRC_tConfig wide = UTL_CRC_32_IEEE802_3_CFG;
  wide.width = 33;
  UTL_CRC_tConfig working;
  std::memset(&working, 0xA5, sizeof working);
  UTL_CRC_tConfig before;
  std::memcpy(&before, &working, sizeof working);
  EXPECT_EQ(UTL_CRC_InitializeConfig(&working, &wide), 0);
  EXPECT_EQ(std::memcmp(&working, &before, sizeof working), 0);
  EXPECT_EQ(UTL_CRC_Calculate(kCheck, 0, sizeof kCheck, &wide), 0u);
}

TEST(UtlCrcCalculate, ResultsNeverHaveBitsAboveTheWidth) {
  for (unsigned seed = 0; seed < 50; ++seed) {
    const auto data = randomBytes(17, seed);
    EXPECT_LE(UTL_CRC_Calculate(data.data(), 0, 17, &UTL_CRC_16_CCITT_CFG), 0xFFFFu);
    EXPECT_LE(UTL_CRC_Calculate(data.data(), 0, 17, &UTL_CRC_8_CCITT_CFG), 0xFFu);
  }
}

}  // namespace
