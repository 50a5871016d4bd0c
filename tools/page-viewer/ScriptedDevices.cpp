#include "ScriptedDevices.h"

#include <cstdio>

namespace Viewer {

ScriptedDevices::ScriptedDevices(bool network, bool bluetooth, int usbType)
    : m_network(network), m_bluetooth(bluetooth) {
  if (usbType <= 0) return;
  BalanceBusiness::CFG_DeviceInfo_ST device{};
  device.active = 1;
  device.interfaceType = BalanceBusiness::CFG_INTERFACE_USB;
  device.deviceType = usbType;
  device.printerModel = BalanceBusiness::CFG_PRINTER_MODEL_RX10;
  std::snprintf(device.barcodeModel, sizeof device.barcodeModel, "%s", "Scanner 2D");
  m_usb.push_back(device);
}

bool ScriptedDevices::isInterfaceAvailable(const Interface& interface) {
  if (interface == BalanceBusiness::CFG_INTERFACE_NETWORK) return m_network;
  if (interface == BalanceBusiness::CFG_INTERFACE_BLUETOOTH) return m_bluetooth;
  return IMP_DeviceAccess_C::isInterfaceAvailable(interface);
}

bool ScriptedDevices::getUSBDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) {
  list = m_usb;
  return true;
}

}  // namespace Viewer
