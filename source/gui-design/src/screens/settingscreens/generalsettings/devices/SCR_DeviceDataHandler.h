#pragma once
// What the device setting screens share: the two values the add-device flow hands from
// page to page (whether the device came through the USB device prompt, and the kind of
// device the business layer found on USB), and whether publishing uses a configured
// printer or the USB storage. Neither value is cleared when a flow ends: each flow sets
// the flag on its first page. Not published to QML; GUI thread only, the values are
// plain members. Lives until the program ends.

#include <QObject>

#include "balance/system/device/SYS_DeviceSettings.h"

namespace HMI {

class SCR_DeviceDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_DeviceDataHandler_C* Instance();
  void Initialize() {}

  void setIsUSBDevicePrompt(bool prompt) { m_isUSBDevicePrompt = prompt; }
  bool getIsUSBDevicePrompt() const { return m_isUSBDevicePrompt; }
  void setUSBInterfaceDeviceType(BalanceBusiness::CFG_DeviceType_E type) { m_usbInterfaceDeviceType = type; }
  BalanceBusiness::CFG_DeviceType_E getUSBInterfaceDeviceType() const { return m_usbInterfaceDeviceType; }

  // A printer while printout is on and the business layer lists one; the USB storage
  // while export to the USB storage is on; anything else never.
  [[nodiscard]] bool deviceIsInUsed(BalanceBusiness::CFG_DeviceType_E type) const;

 private:
  SCR_DeviceDataHandler_C() = default;

  bool m_isUSBDevicePrompt{false};
  BalanceBusiness::CFG_DeviceType_E m_usbInterfaceDeviceType{BalanceBusiness::CFG_DEVICE_NONE};
};

}  // namespace HMI
