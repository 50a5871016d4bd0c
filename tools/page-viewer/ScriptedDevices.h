#pragma once
// The viewer's device access for the device pages: the network and Bluetooth answers
// given on the command line, and at most one plugged-in USB device, which the
// add-device overview then shows as coming through the USB prompt; the device records
// from the device table the viewer was given. Everything else is the real
// implementation's. Installed for the whole run; never destroyed.

#include <vector>

#include "balanceinterface/IMP_DeviceAccess.h"

namespace Viewer {

class ScriptedDevices final : public BalanceInterface::IMP_DeviceAccess_C {
 public:
  ScriptedDevices(bool network, bool bluetooth, int usbType);

  bool isInterfaceAvailable(const Interface& interface) override;
  bool isBluetoothConnected() override { return m_bluetooth; }
  // The Bluetooth printer connects while Bluetooth is up.
  bool isBluetoothPrinterConnected() override { return m_bluetooth; }
  // On Bluetooth: the active Bluetooth entries of the device table the viewer was given.
  bool getDevicesServiceList(const Interface& interface, std::vector<Device>& devices,
                             std::vector<Service>& services) override;
  bool getUSBDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) override;
  // The active entries of the device table the viewer was given: the configured devices.
  bool getDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) override;
  // The first active entry of the type in the device table the viewer was given, else
  // the plugged-in USB device of the type: as the business layer lists them.
  bool getDeviceSettings(Device type, BalanceBusiness::CFG_DeviceInfo_ST& info) override;

 private:
  bool m_network;
  bool m_bluetooth;
  std::vector<BalanceBusiness::CFG_DeviceInfo_ST> m_usb;
};

}  // namespace Viewer
