#include "device/communication/DEV_FootSwitchDevice.h"

#include "device/communication/DEV_PowerLine.h"
#include "device/peripheral/linux/DEV_GPIODriverLinux.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_FootSwitchDevice_C";
}

DEV_FootSwitchDevice_C::DEV_FootSwitchDevice_C(const std::string& devicePath) : DEV_UARTDevice_C(devicePath) {}

DEV_FootSwitchDevice_C::~DEV_FootSwitchDevice_C() { DEV_ReleasePowerLine(kSrc, m_gpio, GetDeviceNodeName()); }

bool DEV_FootSwitchDevice_C::Init() {
  const bool ok = DEV_UARTDevice_C::Init();
  m_gpio = DEV_OpenPowerLine(kSrc);
  return ok;
}

bool DEV_FootSwitchDevice_C::OpenDevice() {
  (void)DEV_UARTDevice_C::OpenDevice();
  return true;
}

bool DEV_FootSwitchDevice_C::CloseDevice() { return DEV_UARTDevice_C::CloseDevice(); }

bool DEV_FootSwitchDevice_C::SetPowerPin(bool on) {
  if (!DEV_SetPowerLine(kSrc, m_gpio, on)) return false;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "set power gpio!");
  return true;
}

}  // namespace PlatformCore
