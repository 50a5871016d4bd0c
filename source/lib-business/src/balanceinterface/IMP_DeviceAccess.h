#pragma once
// The devices attached to an interface, as the user interface and the printouts ask
// for them. Until the device manager answers here, every list is empty and no
// Bluetooth device is connected.

#include <cstdint>
#include <vector>

#include "balance/system/device/SYS_DeviceTypes.h"

namespace BalanceInterface {

class IMP_DeviceAccess_C {
 public:
  static IMP_DeviceAccess_C* Instance();

  // Device kinds and services configured on the interface.
  void getDevicesServiceList(const BalanceBusiness::CFG_DeviceInterfaceType_E& interface, std::vector<int32_t>& devices,
                             std::vector<BalanceBusiness::CFG_ServiceType_E>& services);
  bool isBluetoothConnected();

 private:
  IMP_DeviceAccess_C() = default;
};

}  // namespace BalanceInterface
