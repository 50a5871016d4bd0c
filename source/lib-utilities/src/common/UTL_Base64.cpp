#include "common/UTL_Base64.h"

#include <array>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kFirstCode = '+';
constexpr uint8_t kLastCode = 'z';
constexpr uint8_t kNoValue = 99;  // fed into the bit arithmetic unchanged, by design

constexpr std::array<uint8_t, kLastCode - kFirstCode + 1> makeDecodeTable() {
  std::array<uint8_t, kLastCode - kFirstCode + 1> table{};
  for (auto& entry : table) entry = kNoValue;
  for (uint8_t value = 0; value < 64; ++value) table[static_cast<uint8_t>(kAlphabet[value]) - kFirstCode] = value;
  return table;
}

constexpr auto kDecodeTable = makeDecodeTable();

uint32_t valueOf(char c) {
  const auto code = static_cast<uint8_t>(c);
  if (code < kFirstCode || code > kLastCode) return kNoValue;
  return kDecodeTable[code - kFirstCode];
}

}  // namespace

extern "C" {

void UTL_NAME(BASE64_Initialize)(void) {}

int32_t UTL_NAME(BASE64_Encode)(char* output, const uint8_t* input, uint32_t capacity, uint32_t inputLength,
                                uint32_t* outputLength) {
  const uint64_t encoded = 4 * ((static_cast<uint64_t>(inputLength) + 2) / 3);
  if (outputLength != nullptr) *outputLength = encoded > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(encoded);
  if (encoded + 1 > capacity || output == nullptr || (input == nullptr && inputLength > 0)) return -1;
  uint32_t out = 0;
  for (uint32_t i = 0; i < inputLength; i += 3) {
    const uint32_t left = inputLength - i;
    const uint32_t b0 = input[i];
    const uint32_t b1 = left > 1 ? input[i + 1] : 0;
    const uint32_t b2 = left > 2 ? input[i + 2] : 0;
    output[out++] = kAlphabet[b0 >> 2];
    output[out++] = kAlphabet[((b0 & 3) << 4) | (b1 >> 4)];
    output[out++] = left > 1 ? kAlphabet[((b1 & 15) << 2) | (b2 >> 6)] : '=';
    output[out++] = left > 2 ? kAlphabet[b2 & 63] : '=';
  }
  output[out] = '\0';
  return 1;
}

int32_t UTL_NAME(BASE64_Decode)(uint8_t* output, const char* input, uint32_t capacity, uint32_t inputLength,
                                uint32_t* outputLength) {
  uint32_t length = (inputLength / 4) * 3;
  if (outputLength != nullptr) *outputLength = length;
  if (length > capacity) return -1;
  if (inputLength % 4 != 0) return -2;
  if (inputLength == 0) return 1;
  if (output == nullptr || input == nullptr) return -1;
  uint32_t out = 0;
  for (uint32_t i = 0; i < inputLength; i += 4) {
    const uint32_t x0 = valueOf(input[i]);
    const uint32_t x1 = valueOf(input[i + 1]);
    const uint32_t x2 = valueOf(input[i + 2]);
    const uint32_t x3 = valueOf(input[i + 3]);
    output[out++] = static_cast<uint8_t>((x0 << 2) | (x1 >> 4));
    output[out++] = static_cast<uint8_t>((x1 << 4) | (x2 >> 2));
    output[out++] = static_cast<uint8_t>((x2 << 6) | x3);
  }
  if (input[inputLength - 1] == '=') --length;
  if (input[inputLength - 2] == '=') --length;
  if (outputLength != nullptr) *outputLength = length;
  return 1;
}

}  // extern "C"
