// Names a Bluetooth scan reports (any bytes) through the cut the device entry stores and
// the choice of what the pages show: always valid UTF-8 of at most 31 bytes, the name
// when something is left of it, the address otherwise.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QuietLog.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool ValidUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    char32_t c = 0;
    if (b < 0x80) {
      length = 1;
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      length = 2;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      length = 3;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      length = 4;
      c = b & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string found(reinterpret_cast<const char*>(data), size);
  const std::string address = "00:1A:7D:DA:71:13";
  const std::string stored = HMI::DeviceFlow::CutBluetoothName(found);
  if (stored.size() > 31 || !ValidUtf8(stored)) std::abort();
  // A name that is valid and fits is stored unchanged.
  if (found.size() <= 31 && ValidUtf8(found) && stored != found) std::abort();
  const QByteArray shown = HMI::DeviceFlow::BluetoothDisplayName(stored, address).toUtf8();
  const std::string expected = stored.empty() ? address : stored;
  if (std::string(shown.constData(), static_cast<size_t>(shown.size())) != expected) std::abort();
  return 0;
}
