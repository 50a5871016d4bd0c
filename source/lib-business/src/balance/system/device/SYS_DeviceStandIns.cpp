#include "balance/system/device/SYS_DeviceStandIns.h"

#include <arpa/inet.h>

namespace PlatformCore {

DEV_NetworkPrinterDevice_C::DEV_NetworkPrinterDevice_C(device::DEV_NetworkPrinterObserver_I* observer,
                                                       const std::string& name, const std::string& ipAddress,
                                                       uint16_t port)
    : DEV_DeviceBase_C(name), m_observer(observer), m_ipAddress(ipAddress), m_port(port) {}

bool DEV_NetworkPrinterDevice_C::Init() {
  (void)InitializeRxQueue(300);
  return true;
}

bool DEV_NetworkPrinterDevice_C::OpenDevice() {
  in_addr address{};
  if (m_port == 0 || ::inet_pton(AF_INET, m_ipAddress.c_str(), &address) != 1) {
    SetState(DEV_STATE_CONNECT_FAILED);
    return false;
  }
  SetState(DEV_STATE_CONNECTED);
  return true;
}

bool DEV_NetworkPrinterDevice_C::CloseDevice() {
  SetState(DEV_STATE_NOT_CONNECTED);
  return true;
}

bool DEV_NetworkPrinterDevice_C::SetDeviceParam(const void*) { return true; }

bool DEV_NetworkPrinterDevice_C::SendData(const std::string&) { return GetCurrentState() == DEV_STATE_CONNECTED; }

bool DEV_NetworkPrinterDevice_C::setPrinterType(DEV_PrinterType_E type) {
  m_type.store(type);
  return true;
}

DEV_BluetoothPrinterDevice_C::DEV_BluetoothPrinterDevice_C(device::DEV_BluetoothPrinterObserver_I* observer,
                                                           const std::string& address, const std::string& pairingCode)
    : DEV_PrinterDevice_C("/dev/rfcomm0"), m_observer(observer), m_address(address), m_pairingCode(pairingCode) {}

}  // namespace PlatformCore

namespace BalanceBusiness {

SYS_TrovanelleNetMngr_C* SYS_TrovanelleNetMngr_C::Instance() {
  static SYS_TrovanelleNetMngr_C instance;
  return &instance;
}

bool SYS_TrovanelleNetMngr_C::StartServer(uint16_t port, int connectionId) {
  m_port.store(port);
  m_connectionId.store(connectionId);
  m_started.store(true);
  return true;
}

void SYS_TrovanelleNetMngr_C::StopServer() { m_started.store(false); }

CMD_XD11_process_C* CMD_XD11_process_C::Instance() {
  static CMD_XD11_process_C instance;
  return &instance;
}

}  // namespace BalanceBusiness
