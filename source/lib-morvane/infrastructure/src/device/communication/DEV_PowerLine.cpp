#include "device/communication/DEV_PowerLine.h"

#include <new>

#include "device/peripheral/linux/DEV_GPIODriverLinux.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

std::shared_ptr<device::DEV_GPIODriver_I> DEV_OpenPowerLine(const char* src) {
  std::shared_ptr<device::DEV_GPIODriver_I> gpio;
  try {
    gpio = std::make_shared<device::DEV_GPIODriver_I>(kPowerChip);
  } catch (const std::bad_alloc&) {
    SYS_DEBUG_Message(src, __LINE__, SYS_DEBUG_FAIL, "Failed to create gpio class: %s", kPowerChip);
    return nullptr;
  }
  if (!gpio->Open()) SYS_DEBUG_Message(src, __LINE__, SYS_DEBUG_FAIL, "Failed to open gpio device!");
  return gpio;
}

bool DEV_SetPowerLine(const char* src, const std::shared_ptr<device::DEV_GPIODriver_I>& gpio, bool high) {
  if (!gpio) {
    SYS_DEBUG_Message(src, __LINE__, SYS_DEBUG_FAIL, "An GPIO device.");
    return false;
  }
  if (!gpio->SetLevel(kPowerLine, high)) {
    SYS_DEBUG_Message(src, __LINE__, SYS_DEBUG_FAIL, "Failed to set level to gpio!");
    return false;
  }
  return true;
}

void DEV_ReleasePowerLine(const char* src, std::shared_ptr<device::DEV_GPIODriver_I>& gpio, const std::string& node) {
  if (!gpio) return;
  SYS_DEBUG_Message(src, __LINE__, SYS_DEBUG_INFO, "clean GPIO instance %s", node);
  gpio.reset();
}

}  // namespace PlatformCore
