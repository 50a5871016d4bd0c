#pragma once
// Stand-ins for the platform pieces the device objects need that are not built yet:
// the network and Bluetooth printers, the PC software link and the second-display
// host command. Each keeps the name and the operations the business layer calls and
// is replaced by the real one when it lands.

#include <atomic>
#include <cstdint>
#include <string>

#include "device/communication/DEV_DeviceBase.h"
#include "device/communication/DEV_PrinterDevice.h"

namespace PlatformCore {
namespace device {

class DEV_NetworkPrinterObserver_I {
 public:
  virtual ~DEV_NetworkPrinterObserver_I() = default;
  virtual void OnNetWorkPrinterStatusChanged(bool reachable) = 0;
};

class DEV_BluetoothPrinterObserver_I {
 public:
  virtual ~DEV_BluetoothPrinterObserver_I() = default;
  virtual void OnBluetoothPrinterStatusChanged(bool reachable) = 0;
};

}  // namespace device

// A printer over TCP. The stand-in opens when the address is an IPv4 address and
// reports nothing to its observer.
class DEV_NetworkPrinterDevice_C : public DEV_DeviceBase_C {
 public:
  DEV_NetworkPrinterDevice_C(device::DEV_NetworkPrinterObserver_I* observer, const std::string& name,
                             const std::string& ipAddress, uint16_t port);
  bool Init() override;
  bool OpenDevice() override;
  bool CloseDevice() override;
  bool SetDeviceParam(const void* parameters) override;
  bool setTimeouts(unsigned, unsigned, unsigned, unsigned) override { return true; }
  bool SendData(const std::string& text) override;
  int ReceiveData(char*, unsigned) override { return 0; }
  bool setPrinterType(DEV_PrinterType_E type);
  DEV_PrinterType_E getPrinterType() const { return m_type.load(); }
  device::DEV_NetworkPrinterObserver_I* Observer() const { return m_observer; }

 private:
  device::DEV_NetworkPrinterObserver_I* m_observer;
  std::string m_ipAddress;
  uint16_t m_port;
  std::atomic<DEV_PrinterType_E> m_type{DEV_PRINTER_TYPE_NONE};
};

// A Bluetooth strip printer: the stand-in is the serial printer on the sandbox
// node "/dev/rfcomm0".
class DEV_BluetoothPrinterDevice_C : public DEV_PrinterDevice_C {
 public:
  DEV_BluetoothPrinterDevice_C(device::DEV_BluetoothPrinterObserver_I* observer, const std::string& address,
                               const std::string& pairingCode);
  device::DEV_BluetoothPrinterObserver_I* Observer() const { return m_observer; }

 private:
  device::DEV_BluetoothPrinterObserver_I* m_observer;
  std::string m_address;
  std::string m_pairingCode;
};

}  // namespace PlatformCore

namespace BalanceBusiness {

// The PC software link; the stand-in records what it was asked.
class SYS_TrovanelleNetMngr_C {
 public:
  static SYS_TrovanelleNetMngr_C* Instance();
  bool StartServer(uint16_t port, int connectionId);
  void StopServer();
  bool IsServerStarted() const { return m_started.load(); }
  uint16_t Port() const { return m_port.load(); }
  int ConnectionId() const { return m_connectionId.load(); }

 private:
  std::atomic<bool> m_started{false};
  std::atomic<uint16_t> m_port{0};
  std::atomic<int> m_connectionId{-1};
};

// The second-display host command; the stand-in counts the stops.
class CMD_XD11_process_C {
 public:
  static CMD_XD11_process_C* Instance();
  void StopProcess() { ++m_stops; }
  int Stops() const { return m_stops.load(); }

 private:
  std::atomic<int> m_stops{0};
};

}  // namespace BalanceBusiness
