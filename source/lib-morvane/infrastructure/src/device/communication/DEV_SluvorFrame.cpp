#include "device/communication/DEV_SluvorFrame.h"

namespace PlatformCore {
namespace {

uint8_t nibble(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  return 0;
}

}  // namespace

std::optional<size_t> DEV_DecodeSluvorFrame(std::string_view hex, uint8_t (&out)[kSluvorFrameMax]) {
  const size_t count = hex.size() / 2;
  if (count > kSluvorFrameMax) return std::nullopt;
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>((nibble(hex[2 * i]) << 4) | nibble(hex[2 * i + 1]));
  return count;
}

std::optional<uint8_t> DEV_SluvorFrameSequence(const uint8_t* frame, size_t length) {
  if (frame == nullptr || length <= kSluvorSequenceIndex) return std::nullopt;
  return frame[kSluvorSequenceIndex];
}

}  // namespace PlatformCore
