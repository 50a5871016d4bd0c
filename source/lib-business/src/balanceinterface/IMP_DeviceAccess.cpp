#include "balanceinterface/IMP_DeviceAccess.h"

namespace BalanceInterface {

IMP_DeviceAccess_C* IMP_DeviceAccess_C::Instance() {
  static IMP_DeviceAccess_C instance;
  return &instance;
}

void IMP_DeviceAccess_C::getDevicesServiceList(const BalanceBusiness::CFG_DeviceInterfaceType_E&,
                                               std::vector<int32_t>& devices,
                                               std::vector<BalanceBusiness::CFG_ServiceType_E>& services) {
  devices.clear();
  services.clear();
}

bool IMP_DeviceAccess_C::isBluetoothConnected() { return false; }

}  // namespace BalanceInterface
