#include "balance/system/device/SYS_DeviceStandIns.h"

#include <arpa/inet.h>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/device/SYS_DeviceStandIns";
}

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

DEV_USBStorageDevice_C::DEV_USBStorageDevice_C(const std::string& node) : DEV_DeviceBase_C(node) {}

bool DEV_USBStorageDevice_C::Init() { return true; }

bool DEV_USBStorageDevice_C::OpenDevice() {
  const std::string mountPoint = getMountPoint();
  const bool ok = !mountPoint.empty() && Utilities::is_directory(mountPoint);
  SetState(ok ? DEV_STATE_CONNECTED : DEV_STATE_CONNECT_FAILED);
  return ok;
}

bool DEV_USBStorageDevice_C::CloseDevice() {
  SetState(DEV_STATE_NOT_CONNECTED);
  return true;
}

bool DEV_USBStorageDevice_C::setMountPoint(const std::string& path) {
  if (path.empty()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "mount point is NULL!");
    return false;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  m_mountPoint = path;
  return true;
}

std::string DEV_USBStorageDevice_C::getMountPoint() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_mountPoint;
}

DEV_FileServer_C::DEV_FileServer_C(const std::string& name, const std::string& server, const std::string& share,
                                   bool credentials, const std::string& domain, const std::string& user,
                                   const std::string& password)
    : DEV_DeviceBase_C(name),
      m_server(server),
      m_share(share),
      m_credentials(credentials),
      m_domain(domain),
      m_user(user),
      m_password(password) {}

bool DEV_FileServer_C::OpenDevice() {
  // The share name becomes one folder name: no separators, no "." or "..".
  const bool nameOk = !m_server.empty() && !m_share.empty() && m_share.find('/') == std::string::npos &&
                      m_share != "." && m_share != "..";
  if (!nameOk) {
    SetState(DEV_STATE_CONNECT_FAILED);
    return false;
  }
  const std::string folder = Utilities::root_path("/mnt/fileshare/" + m_share);
  if (!Utilities::is_directory(folder)) {
    SetState(DEV_STATE_CONNECT_FAILED);
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mountPoint = folder;
  }
  SetState(DEV_STATE_CONNECTED);
  return true;
}

bool DEV_FileServer_C::CloseDevice() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_mountPoint.clear();
  SetState(DEV_STATE_NOT_CONNECTED);
  return true;
}

std::string DEV_FileServer_C::getMountPoint() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_mountPoint;
}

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
