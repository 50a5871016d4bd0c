// Arbitrary bytes through the printer sender's conversion for each printer model: no
// crash, no control character, and the RX-10 gets only characters its Latin-1 device
// conversion can encode.

#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietLog.h"
#include "balance/publish/PUB_PrinterSend.h"

using BalanceBusiness::PUB_PrinterSend_C;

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
  return 0;
}
