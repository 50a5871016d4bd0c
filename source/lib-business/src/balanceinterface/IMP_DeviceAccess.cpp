/*
 * Passes questions about devices, services and links on to the device manager and hands its
 * answers back unchanged. Two operations do more. fileServerTest can set up the file-share service
 * again before it runs the test, and checkBluetoothPrinterConnected combines the list of Bluetooth
 * devices and services with the printer's link into one of three states. The class holds no data
 * of its own, so what it reports comes from the manager at the time of the call.
 */
#include "balanceinterface/IMP_DeviceAccess.h"

#include "balance/system/device/SYS_DeviceManager.h"

namespace BalanceInterface {

using BalanceBusiness::SYS_DeviceManager_C;

// Built on the first call; the language makes this initialisation safe when several threads arrive
// at once. The caller gets a pointer to a static object and must not delete it.
IMP_DeviceAccess_C* IMP_DeviceAccess_C::Instance() {
  static IMP_DeviceAccess_C instance;
  return &instance;
}

bool IMP_DeviceAccess_C::getUSBDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) {
  return SYS_DeviceManager_C::Instance()->getUSBDeviceSettingsList(list);
}
bool IMP_DeviceAccess_C::getDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) {
  return SYS_DeviceManager_C::Instance()->getDeviceSettingsList(list);
}
bool IMP_DeviceAccess_C::getDeviceSettings(Device type, BalanceBusiness::CFG_DeviceInfo_ST& info) {
  return SYS_DeviceManager_C::Instance()->getDeviceSettings(type, info);
}
bool IMP_DeviceAccess_C::setDeviceSettings(Device type, const BalanceBusiness::CFG_DeviceInfo_ST& info) {
  return SYS_DeviceManager_C::Instance()->setDeviceSettings(type, info);
}
bool IMP_DeviceAccess_C::removeDeviceSettings(Device type) {
  return SYS_DeviceManager_C::Instance()->removeDeviceSettings(type);
}
bool IMP_DeviceAccess_C::getDeviceStatus(Device type, BalanceBusiness::CFG_DeviceStatus_E& status) {
  return SYS_DeviceManager_C::Instance()->getDeviceStatus(type, status);
}
bool IMP_DeviceAccess_C::getServiceStatus(Service type, BalanceBusiness::CFG_ServiceStatus_E& status) {
  return SYS_DeviceManager_C::Instance()->getServiceStatus(type, status);
}
bool IMP_DeviceAccess_C::getNetworkStatus() { return SYS_DeviceManager_C::Instance()->getNetworkStatus(); }
bool IMP_DeviceAccess_C::isInterfaceAvailable(const Interface& interface) {
  return SYS_DeviceManager_C::Instance()->isInterfaceAvailable(interface);
}
bool IMP_DeviceAccess_C::isNetworkPortAvailable(unsigned short port) {
  return SYS_DeviceManager_C::Instance()->isNetworkPortAvailable(port);
}
bool IMP_DeviceAccess_C::isBluetoothConnected() { return SYS_DeviceManager_C::Instance()->isBluetoothConnected(); }
bool IMP_DeviceAccess_C::isBluetoothPrinterConnected() {
  return SYS_DeviceManager_C::Instance()->isBluetoothPrinterConnected();
}
bool IMP_DeviceAccess_C::printTestPage() { return SYS_DeviceManager_C::Instance()->printTestPage(); }

// With renew set, a file-share service that is not connected is removed and added again first; a
// connected one is left alone. Without renew the test runs on the service as it stands.
bool IMP_DeviceAccess_C::fileServerTest(bool renew) {
  SYS_DeviceManager_C* manager = SYS_DeviceManager_C::Instance();
  if (renew) {
    // The query's return value is not used, so status starts with a defined value for the
    // comparison below.
    BalanceBusiness::CFG_ServiceStatus_E status{};
    manager->getServiceStatus(BalanceBusiness::CFG_SERVICE_FILE_SHARE, status);
    if (status != BalanceBusiness::CFG_SERVICE_STATUS_CONNECTED) {
      // Sets the file-share service up again before the test file is written.
      manager->removeServices(BalanceBusiness::CFG_INTERFACE_NETWORK, false, true);
      manager->addSerivces(BalanceBusiness::CFG_INTERFACE_NETWORK, PlatformCore::QZ_USBDEVICE_NODE_NONE, "", "", false,
                           true);
    }
  }
  // The result is that of the test alone; the outcome of removing and adding the service does not
  // enter into it. The argument is true whatever renew was.
  return manager->fileServerTest(true);
}

bool IMP_DeviceAccess_C::getDevicesServiceList(const Interface& interface, std::vector<Device>& devices,
                                               std::vector<Service>& services) {
  return SYS_DeviceManager_C::Instance()->getDevicesServiceList(interface, devices, services);
}
bool IMP_DeviceAccess_C::clearUSBRS232AdapaterIDList() {
  return SYS_DeviceManager_C::Instance()->clearUSBRS232AdapaterIDList();
}

// The answer is in state; the return value is true on every path and says nothing about the
// printer.
bool IMP_DeviceAccess_C::checkBluetoothPrinterConnected(BluetoothConnected_E& state) {
  std::vector<Device> devices;
  std::vector<Service> services;
  // This call and the printer query below go through the class's own virtual methods, so a derived
  // class that overrides them also steers this result.
  getDevicesServiceList(BalanceBusiness::CFG_INTERFACE_BLUETOOTH, devices, services);
  // Both lists must be empty to count as not configured. With one service and no device, the
  // printer's link decides between connected and disconnected.
  if (devices.empty() && services.empty()) {
    state = BLUETOOTH_NOT_CONFIGURED;
    return true;
  }
  state = isBluetoothPrinterConnected() ? BLUETOOTH_CONNECTED : BLUETOOTH_DISCONNECTED;
  return true;
}

}  // namespace BalanceInterface
