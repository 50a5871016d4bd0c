/*
 * Declares the concrete device access behind the UI_DeviceAccess_I interface, reached through one
 * shared instance. It has no data members, so its methods depend on no earlier call to this class.
 */
#pragma once
// The device access: the device manager's devices, services and links as the screens
// and printouts ask for them.

#include "balanceinterface/UI_DeviceAccess.h"

namespace BalanceInterface {

// Not final: tests derive scripted stand-ins from it.
class IMP_DeviceAccess_C : public UI_DeviceAccess_I {
 public:
  // Always returns the same object, of this class itself; creating a derived object does not
  // change what callers get here.
  static IMP_DeviceAccess_C* Instance();

  bool getUSBDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) override;
  bool getDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) override;
  bool getDeviceSettings(Device type, BalanceBusiness::CFG_DeviceInfo_ST& info) override;
  bool setDeviceSettings(Device type, const BalanceBusiness::CFG_DeviceInfo_ST& info) override;
  bool removeDeviceSettings(Device type) override;
  bool getDeviceStatus(Device type, BalanceBusiness::CFG_DeviceStatus_E& status) override;
  bool getServiceStatus(Service type, BalanceBusiness::CFG_ServiceStatus_E& status) override;
  bool getNetworkStatus() override;
  bool isInterfaceAvailable(const Interface& interface) override;
  bool isNetworkPortAvailable(unsigned short port) override;
  bool isBluetoothConnected() override;
  bool isBluetoothPrinterConnected() override;
  bool printTestPage() override;
  // Setting renew may remove and add the network file-share service before the test, so the call
  // can change the device setup.
  bool fileServerTest(bool renew) override;
  bool getDevicesServiceList(const Interface& interface, std::vector<Device>& devices,
                             std::vector<Service>& services) override;
  bool clearUSBRS232AdapaterIDList() override;
  bool checkBluetoothPrinterConnected(BluetoothConnected_E& state) override;

 protected:
  // Protected, so that objects come only from Instance() or from a derived class.
  IMP_DeviceAccess_C() = default;
};

}  // namespace BalanceInterface
