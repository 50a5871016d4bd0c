// Arbitrary bytes through the printer sender's conversion for each printer model: no
// crash, no control character, and the RX-10 gets only characters its Latin-1 device
// conversion can encode. The same bytes as a row of raster pixels: one hexadecimal
// digit per four pixels, each bit set exactly for a pixel that is not white.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/publish/PUB_PrinterSend.h"

using BalanceBusiness::PUB_PrinterSend_C;

namespace {

void CheckRow(const uint8_t* input, size_t size) {
  std::vector<uint32_t> pixels(size / 4);
  if (!pixels.empty()) std::memcpy(pixels.data(), input, pixels.size() * 4);
  const std::string row = PUB_PrinterSend_C::PackPixelRow(pixels.data(), pixels.size());
  if (row.size() != (pixels.size() + 3) / 4) __builtin_trap();
  for (size_t d = 0; d < row.size(); ++d) {
    const char c = row[d];
    const unsigned value = c >= 'a' && c <= 'f'   ? static_cast<unsigned>(c - 'a' + 10)
                           : c >= '0' && c <= '9' ? static_cast<unsigned>(c - '0')
                                                  : 99u;
    if (value > 15) __builtin_trap();
    for (size_t k = 0; k < 4; ++k) {
      const size_t x = d * 4 + k;
      const bool ink = x < pixels.size() && (pixels[x] & 0x00FFFFFFu) != 0x00FFFFFFu;
      if (((value >> (3 - k)) & 1u) != (ink ? 1u : 0u)) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  const std::string line(reinterpret_cast<const char*>(input), size);
  for (uint32_t type = 0; type <= 4; ++type) {
    std::string out;
    PUB_PrinterSend_C::specialCharacterConv(static_cast<PlatformCore::DEV_PrinterType_E>(type), line, out);
    for (size_t i = 0; i < out.size(); ++i) {
      const auto b = static_cast<uint8_t>(out[i]);
      if (b < 0x20 || b == 0x7F) __builtin_trap();
      if (type != 1 || b < 0x80) continue;
      // Latin-1 in UTF-8: C2 or C3 and one continuation byte.
      if ((b != 0xC2 && b != 0xC3) || i + 1 >= out.size() || (static_cast<uint8_t>(out[i + 1]) & 0xC0) != 0x80)
        __builtin_trap();
      ++i;
    }
  }
  CheckRow(input, size);
  return 0;
}
