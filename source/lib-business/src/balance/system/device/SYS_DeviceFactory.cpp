/*
 * Builds the platform device objects for USB nodes, printers, sockets and file shares, and
 * initialises each before handing it out. Creation goes through the Made template, except for USB
 * devices supplied by an installed maker. Printer observers, the maker and the bind address are
 * process-wide settings read at the moment of creation, so they have to be set beforehand and do
 * not reach devices that already exist.
 */
#include "balance/system/device/SYS_DeviceFactory.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "device/communication/DEV_FileServer.h"
#include "device/communication/DEV_FootSwitchDevice.h"
#include "device/communication/DEV_PrinterDevice.h"
#include "device/communication/DEV_SecondDisplayDevice.h"
#include "device/communication/DEV_SocketTCPClient.h"
#include "device/communication/DEV_SocketTCPServer.h"
#include "device/communication/DEV_SocketUDPServer.h"
#include "device/communication/DEV_UARTDevice.h"
#include "device/communication/DEV_USBStorageDevice.h"
#include "device/usb/DEV_USBHIDDevice.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/device/SYS_DeviceFactory";
using PlatformCore::DEV_DeviceBase_C;

// Passed to a printer's constructor as they stand at that moment, null included.
// SetPrinterObservers therefore has to run before the first printer is created.
std::atomic<PlatformCore::device::DEV_NetworkPrinterObserver_I*> g_networkObserver{nullptr};
std::atomic<PlatformCore::device::DEV_BluetoothPrinterObserver_I*> g_bluetoothObserver{nullptr};
std::mutex g_makerMutex;
SYS_DeviceFactory_C::USBDeviceMaker g_maker;
std::mutex g_bindMutex;
std::string g_bindAddress;

// Makes the object and calls Init on it, ignoring the result. A non-null return means the object
// exists, not that its initialisation succeeded.
template <typename T, typename... Args>
std::shared_ptr<DEV_DeviceBase_C> Made(Args&&... args) {
  auto device = std::make_shared<T>(std::forward<Args>(args)...);
  (void)device->Init();
  return device;
}
}  // namespace

std::shared_ptr<DEV_DeviceBase_C> SYS_DeviceFactory_C::createUSBDevice(PlatformCore::QZ_DEVICE_Type_E type,
                                                                       const std::string& node) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "device_node_name: %s, device_type: %d", node,
                               static_cast<int>(type));
  SYS_DeviceFactory_C::USBDeviceMaker maker;
  {
    std::lock_guard<std::mutex> lock(g_makerMutex);
    // Copied under the lock and called outside it. A maker may then call SetUSBDeviceMaker itself
    // without deadlock, and one that is replaced meanwhile stays alive until its call has
    // returned.
    maker = g_maker;
  }
  if (maker) {
    if (auto device = maker(type, node)) {
      (void)device->Init();
      return device;
    }
  }
  switch (type) {
    case PlatformCore::QZ_DEVICE_TYPE_SERIAL:
      return Made<PlatformCore::DEV_UARTDevice_C>(node);
    case PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER:
      return Made<PlatformCore::DEV_PrinterDevice_C>(node);
    case PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE:
      return Made<PlatformCore::DEV_USBStorageDevice_C>(node);
    case PlatformCore::QZ_DEVICE_TYPE_USB_KEYBOARD:
      return Made<PlatformCore::DEV_USBHIDDevice_C>(node);
    case PlatformCore::QZ_DEVICE_TYPE_SECOND_DISPLAY:
      return Made<PlatformCore::DEV_SecondDisplayDevice_C>(node);
    case PlatformCore::QZ_DEVICE_TYPE_FOOT_SWITCH:
      return Made<PlatformCore::DEV_FootSwitchDevice_C>(node);
    default:
      // An empty pointer, not an exception: the caller has to test the result before using the
      // device.
      return {};
  }
}

std::shared_ptr<DEV_DeviceBase_C> SYS_DeviceFactory_C::createNetworkPrinter(const std::string& name,
                                                                            const std::string& ipAddress,
                                                                            uint16_t port) {
  return Made<PlatformCore::DEV_NetworkPrinterDevice_C>(g_networkObserver.load(), name, ipAddress, port);
}

std::shared_ptr<DEV_DeviceBase_C> SYS_DeviceFactory_C::createBluetoothkPrinter(const std::string& address,
                                                                               const std::string& pairingCode) {
  return Made<PlatformCore::DEV_BluetoothPrinterDevice_C>(g_bluetoothObserver.load(), address, pairingCode);
}

std::shared_ptr<DEV_DeviceBase_C> SYS_DeviceFactory_C::createSocketTCPServer(const std::string& name, uint16_t port) {
  // The bind address is looked up for each new server, so a change through
  // SetHostServiceBindAddress affects later servers and not one that already exists.
  return Made<PlatformCore::DEV_SocketTCPServer_C>(name, port, HostServiceBindAddress());
}

std::shared_ptr<DEV_DeviceBase_C> SYS_DeviceFactory_C::createSocketUDPServer(const std::string& name, uint16_t port) {
  return Made<PlatformCore::DEV_SocketUDPServer_C>(name, port);
}

std::shared_ptr<DEV_DeviceBase_C> SYS_DeviceFactory_C::createSocketTCPClient(const std::string& name,
                                                                             const std::string& host, uint16_t port) {
  return Made<PlatformCore::DEV_SocketTCPClient_C>(name, host, port);
}

std::shared_ptr<DEV_DeviceBase_C> SYS_DeviceFactory_C::createFileServer(
    const std::string& name, const std::string& server, const std::string& share, bool credentials,
    const std::string& domain, const std::string& user, const std::string& password) {
  return Made<PlatformCore::DEV_FileServer_C>(name, server, share, credentials, domain, user, password);
}

// Always writes eol. A value without a case of its own, an out-of-range number included, becomes
// CRLF.
void SYS_DeviceFactory_C::transferLineEnd(int32_t lineEnd, PlatformCore::QZ_DEVICE_EOL_E& eol) {
  switch (lineEnd) {
    case CFG_LINEEND_CR:
      eol = PlatformCore::QZ_DEVICE_EOL_CR;
      break;
    case CFG_LINEEND_LF:
      eol = PlatformCore::QZ_DEVICE_EOL_LF;
      break;
    case CFG_LINEEND_TAB:
      eol = PlatformCore::QZ_DEVICE_EOL_TAB;
      break;
    default:
      eol = PlatformCore::QZ_DEVICE_EOL_CRLF;
      break;
  }
}

void SYS_DeviceFactory_C::SetUSBDeviceMaker(USBDeviceMaker maker) {
  std::lock_guard<std::mutex> lock(g_makerMutex);
  g_maker = std::move(maker);
}

// The device manager passes itself for both in its Init and two nulls in its destructor, so
// printers created afterwards do not get a pointer to a deleted manager.
void SYS_DeviceFactory_C::SetPrinterObservers(PlatformCore::device::DEV_NetworkPrinterObserver_I* network,
                                              PlatformCore::device::DEV_BluetoothPrinterObserver_I* bluetooth) {
  g_networkObserver.store(network);
  g_bluetoothObserver.store(bluetooth);
}

std::string SYS_DeviceFactory_C::HostServiceBindAddress() {
  {
    std::lock_guard<std::mutex> lock(g_bindMutex);
    // The override wins even under a sandbox root. Without one, a set root folder gives the
    // loopback address, and no root folder gives the empty string.
    if (!g_bindAddress.empty()) return g_bindAddress;
  }
  return Utilities::root_folder().empty() ? std::string() : std::string("127.0.0.1");
}

void SYS_DeviceFactory_C::SetHostServiceBindAddress(const std::string& address) {
  std::lock_guard<std::mutex> lock(g_bindMutex);
  g_bindAddress = address;
}

}  // namespace BalanceBusiness
