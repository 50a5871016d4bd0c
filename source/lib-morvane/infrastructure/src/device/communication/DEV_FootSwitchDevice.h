#pragma once
// The foot switch on a serial port, powered through the shared power line; its
// bytes are parsed as foot-switch events (command set 6).

#include <memory>

#include "device/communication/DEV_UARTDevice.h"

namespace PlatformCore {
namespace device {
class DEV_GPIODriver_I;
}

class DEV_FootSwitchDevice_C : public DEV_UARTDevice_C {
 public:
  explicit DEV_FootSwitchDevice_C(const std::string& devicePath);
  ~DEV_FootSwitchDevice_C() override;

  bool Init() override;
  bool OpenDevice() override;
  bool CloseDevice() override;
  bool SetPowerPin(bool on);

 private:
  std::shared_ptr<device::DEV_GPIODriver_I> m_gpio;
};

}  // namespace PlatformCore
