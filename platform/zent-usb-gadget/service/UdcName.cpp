#include "UdcName.h"

namespace qz::zent::usb_gadget::services {

bool IsValidUdcName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace qz::zent::usb_gadget::services
