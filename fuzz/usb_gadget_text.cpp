// Texts that reach the USB device side from outside: the texts the keyboard output
// types (walked character by character and turned into Alt-code reports) and the
// controller names a caller of the gadget service hands in. The walk must stay inside
// the text's bytes and always move on; an accepted controller name can never leave
// the gadget folder.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QuietLog.h"
#include "UdcName.h"
#include "device/usb/DEV_USBHIDDevice.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact-size copy without a terminating zero, so a read past the end is caught.
  std::unique_ptr<char[]> bytes(new char[size == 0 ? 1 : size]);
  if (size != 0) std::memcpy(bytes.get(), data, size);
  const std::string_view text(bytes.get(), size);

  using PlatformCore::DEV_USBHIDDevice_C;
  size_t index = 0;
  std::string character;
  std::vector<DEV_USBHIDDevice_C::Report> reports;
  while (DEV_USBHIDDevice_C::GetNextCharacter(text, index, character)) {
    if (character.empty()) {
      ++index;
      continue;
    }
    if (character.size() > 6 || index + character.size() > size) std::abort();
    if (character != text.substr(index, character.size())) std::abort();
    DEV_USBHIDDevice_C::TransferToAltKeyCode(character, reports);
    if (reports.empty() || reports.size() % 2 != 0 || reports.size() > 8) std::abort();
    index += character.size();
  }
  if (index < size) std::abort();

  if (qz::zent::usb_gadget::services::IsValidUdcName(text)) {
    if (text == "." || text == ".." || text.find('/') != std::string_view::npos) std::abort();
    for (const char c : text) {
      if (static_cast<unsigned char>(c) < 0x20) std::abort();
    }
  }
  return 0;
}
