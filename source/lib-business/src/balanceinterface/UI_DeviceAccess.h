#pragma once
// The devices and services of the device manager as the screens and printouts ask for
// them, and the network and time-zone settings.

#include <string>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"

namespace PlatformCore::device {
struct NetworkAdapterIPConfigurations;
}

namespace BalanceInterface {

// Whether the Bluetooth printer can be reached.
enum BluetoothConnected_E : int32_t {
  BLUETOOTH_NOT_CONFIGURED = 0,
  BLUETOOTH_CONNECTED = 1,
  BLUETOOTH_DISCONNECTED = 2,
};

class UI_DeviceAccess_I {
 public:
  using Device = BalanceBusiness::CFG_DeviceType_E;
  using Service = BalanceBusiness::CFG_ServiceType_E;
  using Interface = BalanceBusiness::CFG_DeviceInterfaceType_E;

  virtual ~UI_DeviceAccess_I() = default;
  virtual bool getUSBDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) = 0;
  virtual bool getDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) = 0;
  virtual bool getDeviceSettings(Device type, BalanceBusiness::CFG_DeviceInfo_ST& info) = 0;
  virtual bool setDeviceSettings(Device type, const BalanceBusiness::CFG_DeviceInfo_ST& info) = 0;
  virtual bool removeDeviceSettings(Device type) = 0;
  virtual bool getDeviceStatus(Device type, BalanceBusiness::CFG_DeviceStatus_E& status) = 0;
  virtual bool getServiceStatus(Service type, BalanceBusiness::CFG_ServiceStatus_E& status) = 0;
  virtual bool getNetworkStatus() = 0;
  virtual bool isInterfaceAvailable(const Interface& interface) = 0;
  virtual bool isNetworkPortAvailable(unsigned short port) = 0;
  virtual bool isBluetoothConnected() = 0;
  virtual bool isBluetoothPrinterConnected() = 0;
  virtual bool printTestPage() = 0;
  // With renew, a file share that is not connected gets its network services set up again first.
  virtual bool fileServerTest(bool renew) = 0;
  virtual bool getDevicesServiceList(const Interface& interface, std::vector<Device>& devices,
                                     std::vector<Service>& services) = 0;
  virtual bool clearUSBRS232AdapaterIDList() = 0;
  virtual bool checkBluetoothPrinterConnected(BluetoothConnected_E& state) = 0;
};

class UI_SettingInterfaces_I {
 public:
  virtual ~UI_SettingInterfaces_I() = default;
  virtual bool GetIP4Configuration(PlatformCore::device::NetworkAdapterIPConfigurations& config) = 0;
  virtual bool SaveIP4Configuration(const PlatformCore::device::NetworkAdapterIPConfigurations& config) = 0;
  virtual bool getTimeZoneList(std::vector<std::string>& zones) = 0;
};

}  // namespace BalanceInterface
