// The hexadecimal text of a Sluvor frame from the weighing module.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "device/communication/DEV_SluvorFrame.h"

using namespace PlatformCore;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  const std::string_view hex(reinterpret_cast<const char*>(input), size);
  uint8_t frame[kSluvorFrameMax];
  const auto length = DEV_DecodeSluvorFrame(hex, frame);
  // Two characters make one byte and an odd last one does not count, so 7 characters must give 3;
  // more than the buffer holds must be refused, not cut short.
  if (size / 2 > kSluvorFrameMax) {
    if (length) __builtin_trap();
    return 0;
  }
  if (!length || *length != size / 2) __builtin_trap();
  const auto sequence = DEV_SluvorFrameSequence(frame, *length);
  // The sequence is present exactly when the frame reaches past its index, so an empty frame must
  // give none.
  if (sequence.has_value() != (*length > kSluvorSequenceIndex)) __builtin_trap();
  return 0;
}
