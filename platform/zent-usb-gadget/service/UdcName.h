#pragma once

#include <string_view>

namespace qz::zent::usb_gadget::services {

// A controller name becomes a configfs directory name: refuse what could leave the
// gadget folder or is no plain name (empty, ".", "..", "/", control characters).
bool IsValidUdcName(std::string_view name);

}  // namespace qz::zent::usb_gadget::services
