#pragma once
// The one place where the business layer creates platform device objects, and the
// translation of the line-end setting into the platform's end-of-line code.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "balance/system/device/SYS_DeviceStandIns.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_DeviceBase.h"

namespace BalanceBusiness {

class SYS_DeviceFactory_C {
 public:
  SYS_DeviceFactory_C() = delete;

  // Empty for a type without a class (2, 4, 7, 8, ...).
  static std::shared_ptr<PlatformCore::DEV_DeviceBase_C> createUSBDevice(PlatformCore::QZ_DEVICE_Type_E type,
                                                                         const std::string& node);
  static std::shared_ptr<PlatformCore::DEV_DeviceBase_C> createNetworkPrinter(const std::string& name,
                                                                              const std::string& ipAddress,
                                                                              uint16_t port);
  static std::shared_ptr<PlatformCore::DEV_DeviceBase_C> createBluetoothkPrinter(const std::string& address,
                                                                                 const std::string& pairingCode);
  // Listens on the host-service bind address.
  static std::shared_ptr<PlatformCore::DEV_DeviceBase_C> createSocketTCPServer(const std::string& name, uint16_t port);
  static std::shared_ptr<PlatformCore::DEV_DeviceBase_C> createSocketUDPServer(const std::string& name, uint16_t port);
  static std::shared_ptr<PlatformCore::DEV_DeviceBase_C> createSocketTCPClient(const std::string& name,
                                                                               const std::string& host, uint16_t port);
  static std::shared_ptr<PlatformCore::DEV_DeviceBase_C> createFileServer(
      const std::string& name, const std::string& server, const std::string& share, bool credentials,
      const std::string& domain, const std::string& user, const std::string& password);
  static void transferLineEnd(int32_t lineEnd, PlatformCore::QZ_DEVICE_EOL_E& eol);

  // Tests: makes the objects of createUSBDevice (before Init); an empty result or an
  // empty maker falls back to the table.
  using USBDeviceMaker = std::function<std::shared_ptr<PlatformCore::DEV_DeviceBase_C>(PlatformCore::QZ_DEVICE_Type_E,
                                                                                       const std::string&)>;
  static void SetUSBDeviceMaker(USBDeviceMaker maker);

  // The status observers of the two printer kinds: the device manager installs itself.
  static void SetPrinterObservers(PlatformCore::device::DEV_NetworkPrinterObserver_I* network,
                                  PlatformCore::device::DEV_BluetoothPrinterObserver_I* bluetooth);

  // The address the host-service TCP servers listen on: every address of the device,
  // 127.0.0.1 whenever a sandbox root is set. Empty: every address.
  static std::string HostServiceBindAddress();
  // Overrides the choice above; empty restores it.
  static void SetHostServiceBindAddress(const std::string& address);
};

}  // namespace BalanceBusiness
