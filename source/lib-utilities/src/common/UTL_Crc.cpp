#include "common/UTL_Crc.h"

namespace {

using Config = UTL_NAME(CRC_tConfig);

// Shift counts are taken as 8-bit values and a count of 32 or more gives 0, so that
// width 0 yields empty masks instead of an undefined shift.
uint32_t shiftLeft(uint32_t value, uint8_t count) { return count >= 32 ? 0u : value << count; }
uint32_t shiftRight(uint32_t value, uint8_t count) { return count >= 32 ? 0u : value >> count; }

uint8_t reflectByte(uint8_t byte) {
  uint8_t out = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (byte & (1u << bit)) out |= static_cast<uint8_t>(0x80u >> bit);
  }
  return out;
}

uint32_t reflectLow(uint32_t value, uint32_t width) {
  uint32_t out = 0;
  for (uint32_t bit = 0; bit < width && bit < 32; ++bit) {
    if (value & (1u << bit)) out |= 1u << (width - 1 - bit);
  }
  return out;
}

// The checksum over a whole library file runs on this polynomial; a byte table makes
// it many times faster than the bit loop and gives the same values.
constexpr uint32_t kTablePolynomial = 0x04C11DB7u;

struct ByteTables {
  uint32_t crc[256];
  uint8_t reflected[256];
};

constexpr ByteTables makeTables() {
  ByteTables tables{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t reg = i << 24;
    for (int bit = 0; bit < 8; ++bit) reg = (reg & 0x80000000u) ? (reg << 1) ^ kTablePolynomial : reg << 1;
    tables.crc[i] = reg;
    uint8_t out = 0;
    for (int bit = 0; bit < 8; ++bit) {
      if (i & (1u << bit)) out |= static_cast<uint8_t>(0x80u >> bit);
    }
    tables.reflected[i] = out;
  }
  return tables;
}

constexpr ByteTables kTables = makeTables();

}  // namespace

extern "C" {

const Config UTL_NAME(CRC_32_IEEE802_3_CFG) = {32, 0x04C11DB7u, true, 0xFFFFFFFFu, true, 0x00000000u, 0, 0};
const Config UTL_NAME(CRC_16_CCITT_CFG) = {16, 0x1021u, false, 0xFFFFu, false, 0x0000u, 0, 0};
const Config UTL_NAME(CRC_8_CCITT_CFG) = {8, 0x8Du, false, 0x00u, false, 0x00u, 0, 0};

void UTL_NAME(CRC_Initialize)(void) {}

int32_t UTL_NAME(CRC_InitializeConfig)(Config* working, const Config* config) {
  if (working == nullptr || config == nullptr || config->width > 32) return 0;
  Config copy = *config;
  copy.topBitMask = shiftLeft(1u, static_cast<uint8_t>(config->width - 1));
  copy.widthMask = shiftRight(0xFFFFFFFFu, static_cast<uint8_t>(32 - config->width));
  *working = copy;
  return 1;
}

uint32_t UTL_NAME(CRC_InitialValue)(const Config* working) { return working->initialValue & working->widthMask; }

uint32_t UTL_NAME(CRC_UpdateValue)(const Config* working, uint32_t value, const void* data, uint32_t length) {
  if (length == 0 || data == nullptr) return value & working->widthMask;
  const auto* bytes = static_cast<const uint8_t*>(data);
  uint32_t reg = value;
  if (working->width == 32 && working->polynomial == kTablePolynomial) {
    for (uint32_t i = 0; i < length; ++i) {
      const uint8_t byte = working->reflectInput ? kTables.reflected[bytes[i]] : bytes[i];
      reg = (reg << 8) ^ kTables.crc[((reg >> 24) ^ byte) & 0xFFu];
    }
    return reg;
  }
  for (uint32_t i = 0; i < length; ++i) {
    uint8_t byte = working->reflectInput ? reflectByte(bytes[i]) : bytes[i];
    for (int bit = 7; bit >= 0; --bit) {
      const bool top = (reg & working->topBitMask) != 0;
      const bool dataBit = (byte >> bit) & 1u;
      reg <<= 1;
      if (top != dataBit) reg ^= working->polynomial;
    }
    reg &= working->widthMask;
  }
  return reg;
}

uint32_t UTL_NAME(CRC_FinalizeValue)(const Config* working, uint32_t value) {
  if (working->reflectOutput) value = reflectLow(value, working->width);
  return (value ^ working->finalXor) & working->widthMask;
}

uint32_t UTL_NAME(CRC_Calculate)(const void* buffer, uint32_t offset, uint32_t length, const Config* config) {
  Config working;
  if (UTL_NAME(CRC_InitializeConfig)(&working, config) == 0) return 0;
  const uint8_t* start = buffer == nullptr ? nullptr : static_cast<const uint8_t*>(buffer) + offset;
  uint32_t reg = UTL_NAME(CRC_InitialValue)(&working);
  reg = UTL_NAME(CRC_UpdateValue)(&working, reg, start, length);
  return UTL_NAME(CRC_FinalizeValue)(&working, reg);
}

}  // extern "C"
