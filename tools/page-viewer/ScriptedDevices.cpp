/*
 * Answers device queries from two sources: the device table in the user settings, read afresh on
 * each call, and at most one USB device made up in the constructor. Whether network and Bluetooth
 * are available comes from the constructor's flags, not from the table. Questions about other
 * interfaces go on to the real implementation.
 */
#include "ScriptedDevices.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"

namespace Viewer {

namespace {

// The device table the viewer was given; false when it cannot be read.
bool ReadTable(BalanceBusiness::CFG_DeviceSettings_All_ST& table) {
  // The setting arrives as raw bytes and is copied over the table struct. On failure the table is
  // left as the caller set it, which is why callers zero theirs first.
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  if (settings == nullptr || settings->GetUserSettingData(60025, *value) == 0) return false;
  std::memcpy(&table, value->bytes, sizeof table);
  return true;
}

}  // namespace

// A usbType of 0 or less means no USB device, and the list stays empty. The scanner's name is
// filled in whatever the type is.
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

// For Bluetooth, the types of the active Bluetooth entries are listed and the services stay empty.
// An unreadable table and one without such entries both give false.
bool ScriptedDevices::getDevicesServiceList(const Interface& interface, std::vector<Device>& devices,
                                            std::vector<Service>& services) {
  if (interface != BalanceBusiness::CFG_INTERFACE_BLUETOOTH)
    return IMP_DeviceAccess_C::getDevicesServiceList(interface, devices, services);
  devices.clear();
  services.clear();
  BalanceBusiness::CFG_DeviceSettings_All_ST table{};
  if (!ReadTable(table)) return false;
  for (const auto& entry : table.entries) {
    if (entry.active != 0 && entry.interfaceType == BalanceBusiness::CFG_INTERFACE_BLUETOOTH)
      devices.push_back(static_cast<Device>(entry.deviceType));
  }
  return !devices.empty();
}

// True even when the list is empty: having no USB device is an answer, not a failure.
bool ScriptedDevices::getUSBDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) {
  list = m_usb;
  return true;
}

// Lists the active table entries of every interface; the made-up USB device is not among them.
bool ScriptedDevices::getDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) {
  list.clear();
  BalanceBusiness::CFG_DeviceSettings_All_ST table{};
  if (!ReadTable(table)) return false;
  for (const auto& entry : table.entries)
    if (entry.active != 0) list.push_back(entry);
  return true;
}

// The first active table entry of the type wins over the USB device. An unreadable table is no
// failure yet, as the USB device is still tried. When nothing matches, info is left zeroed, not
// with its old contents.
bool ScriptedDevices::getDeviceSettings(Device type, BalanceBusiness::CFG_DeviceInfo_ST& info) {
  info = BalanceBusiness::CFG_DeviceInfo_ST{};
  BalanceBusiness::CFG_DeviceSettings_All_ST table{};
  if (ReadTable(table)) {
    for (const auto& entry : table.entries) {
      if (entry.active == 0 || entry.deviceType != type) continue;
      info = entry;
      return true;
    }
  }
  for (const auto& device : m_usb) {
    if (device.deviceType != type) continue;
    info = device;
    return true;
  }
  return false;
}

}  // namespace Viewer
