#pragma once
// The device and service objects through which the device manager opens and closes
// one kind of channel each: create the platform device through the factory, set its
// parameters, register it with the connection manager and open it. A channel that
// was registered but does not open is removed again, so its type and node name can
// be registered anew and its id is freed.
//
// All operations run on the caller's thread. The printer query (up to 5.2 s) and the
// second display's 2 s power cycle block it, so the caller must not hold a list lock.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "balance/system/device/SYS_DeviceTypes.h"
#include "command/CMD_CommandEntry.h"
#include "device/communication/DEV_PrinterDevice.h"
#include "device/communication/DEV_SecondDisplayDevice.h"
#include "device/communication/DEV_UARTDevice.h"

namespace BalanceBusiness {

// The mounting service as the stick object calls it; tests put a recording fake here.
class SYS_MountPort_I {
 public:
  virtual ~SYS_MountPort_I() = default;
  virtual bool mount(const std::string& node, const std::string& mountPoint, const std::string& fileSystem,
                     bool readOnly, bool writeCache, bool userOwner, const std::string& permissions) = 0;
  virtual bool umount(const std::string& mountPoint) = 0;
  virtual bool remount(const std::string& mountPoint, bool readOnly, bool writeCache) = 0;
  virtual bool isReadOnly(const std::string& node, bool& readOnly) = 0;
};

// ServicesCommandSet_E to the platform's command set.
SecurityCore::CMD_CommandSet_E SYS_TranslateCommandSet(int32_t commandSet);

class SYS_DeviceRS232_C {
 public:
  static bool transformParameters(int32_t baud, int32_t bitsParity, int32_t dataFlow, int32_t stopBit,
                                  PlatformCore::DEV_UART_tTransmissionParam& param);
  static bool addChannel(const std::string& node, int32_t commandSet, int32_t baud, int32_t bitsParity,
                         int32_t dataFlow, int32_t stopBit, int32_t lineEnd,
                         PlatformCore::QZ_DEVICE_LogicalType_E logicalType, int& id,
                         CFG_ServiceType_E service = CFG_SERVICE_NONE);
  static bool removeChannel(int id);
  static bool Connect(const std::string& node);
  static bool Disconnect(const std::string& node);
};

class SYS_SocketTCPServer_C {
 public:
  static bool addChannel(const std::string& name, int32_t commandSet, int32_t lineEnd,
                         PlatformCore::QZ_DEVICE_LogicalType_E logicalType, uint16_t port, int& id,
                         CFG_ServiceType_E service = CFG_SERVICE_NONE);
  static bool removeChannel(int id);
};

class SYS_DevicePrinter_C {
 public:
  static constexpr size_t kReplySize = 32;

  static bool translatePrinterType(int32_t model, PlatformCore::DEV_PrinterType_E& type);
  static bool translateCharacterSet(int32_t set, PlatformCore::DEV_PrinterCharSet_E& charset);
  static bool addRS232Channel(const std::string& node, bool power, int32_t baud, int32_t bitsParity, int32_t dataFlow,
                              int32_t stopBit, int32_t lineEnd, int32_t model, int32_t charset, int& id);
  static bool addNetworkChannel(int32_t model, const std::string& name, int32_t lineEnd, const std::string& ipAddress,
                                uint16_t port, int& id);
  static bool addBluetoothChannel(int32_t model, int32_t charset, const std::string& address,
                                  const std::string& pairingCode, int& id);
  static bool removeChannel(int id);
  // Asks a device on a USB-RS232 adapter whether it is one of the three strip printers.
  static bool detectDeviceType(const std::string& node, int32_t& model);
  static bool getDeviceDetail(const std::string& node, const std::string& systemPath, int32_t& model);
  // The model named by the bytes read (1 to 31 of them); false for any other count or reply.
  static bool MatchPrinterReply(const char* data, size_t length, int32_t& model);
  // Multiplies the query's waits (200 ms, 10 x 500 ms); tests shorten them.
  static void SetQueryTimeScale(double scale);
};

class SYS_DeviceUSBStorage_C {
 public:
  static bool addChannel(const std::string& node, const std::string& mountPoint, int& id);
  static bool removeChannel(int id);
  static bool Connect(const std::string& node, const std::string& fileSystem);
  static bool Disconnect(const std::string& node);
  static bool DisconnectPowerSavingMode(const std::string& node);
  static bool Mount(const std::string& node, const std::string& mountPoint, const std::string& fileSystem);
  static bool Umount(const std::string& mountPath);
  static bool Remount(const std::string& mountPoint, bool readOnly);
  static void FormatMountPoint(const std::string& node, std::string& mountPoint);
  // True for a node "/dev/<name>" (SYS_IsStickNode); any other is logged and refused.
  static bool StickNodeAccepted(const std::string& node);
  static bool getDeviceDetail(const std::string& node, const std::string& systemPath, CFG_DeviceUSBDisk_ST& disk);
  // nullptr: the platform's mounting service.
  static void SetMountPort(SYS_MountPort_I* port);
};

class SYS_DeviceUSBBarcodeReader_C {
 public:
  static bool getDeviceDetail(const std::string& node, const std::string& systemPath,
                              CFG_DeviceBarcodeReader_ST& reader);
  static bool Connect(const std::string&) { return true; }
  static bool Disconnect(const std::string&) { return true; }
  static bool addChannel() { return true; }
  static bool removeChannel(int) { return true; }
};

class SYS_DeviceFootSwitch_C {
 public:
  static bool addRS232Channel(const std::string& node, bool power, int32_t baud, int32_t bitsParity, int32_t dataFlow,
                              int32_t stopBit, int32_t lineEnd, int& id);
  static bool removeChannel(int id);
  static bool getDeviceDetail() { return true; }
  static bool detectDeviceType() { return true; }
};

class SYS_DeviceSecondDisplay_C {
 public:
  static bool addRS232Channel(const std::string& node, bool powered, int& id);
  static bool removeChannel(int id);
  static bool GetSecondDispalyOnOff() { return m_secondDispalyOnOff.load(); }
  static bool SetPowerPin(bool on);
  // Drops the remembered display (program end).
  static void Release();

 private:
  static std::atomic<bool> m_secondDispalyOnOff;
  static std::shared_ptr<PlatformCore::DEV_SecondDisplayDevice_C> m_device_pointer;
  static std::mutex m_deviceMutex;  // guards m_device_pointer, never held across a device call
};

class SYS_ServiceDropToCursor_C {
 public:
  static bool addChannel(const SYS_Service_ST& service, int& id);
  static bool removeChannel(int id);
};

class SYS_ServiceFileServer_C {
 public:
  static bool addChannel(const SYS_Service_ST& service, int& id);
  static bool removeChannel(int id);
};

class SYS_ServiceQZKVEL_C {
 public:
  static bool addChannel(const SYS_Service_ST& service, int32_t lineEnd, int& id);
  static bool removeChannel(int id);
};

class SYS_ServiceTrovanelle_C {
 public:
  static bool addChannel(const SYS_Service_ST& service, int& id);
  static bool removeChannel(int id);
};

}  // namespace BalanceBusiness
