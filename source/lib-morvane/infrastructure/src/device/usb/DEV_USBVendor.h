#pragma once

#include <cstdint>

namespace PlatformCore {

// The maker's USB vendor id, fixed at build time (CMake setting BELSORA_USB_VENDOR_ID):
// the identity of the gadget and the foot switch the USB monitor looks for.
inline constexpr uint16_t DEV_USB_VENDOR_ID = BELSORA_USB_VENDOR_ID;

}  // namespace PlatformCore
