/*
 * Gives the device and service code its shared vocabulary: integer-coded enums for roles,
 * interfaces, serial settings and host services, and plain records that combine them. Nothing here
 * runs beyond default initialisation, so a freshly made record already holds a defined value in
 * every member. Each enumerator has an explicit number, so reordering the lines changes nothing,
 * while changing a number affects any place that holds the bare integer.
 */
#pragma once
// Device and service kinds shared by the connection manager, the factory and the
// device and service objects.

#include <cstdint>
#include <string>

#include "device/usb/DEV_USBMonitor.h"  // QZ_USBDEVICE_Node_Type_E

namespace PlatformCore {

// The role of a channel in the business layer.
enum QZ_DEVICE_LogicalType_E : int32_t {
  // The values are not contiguous: 8 names no role, so a loop or an array indexed by role must
  // allow for the gap.
  QZ_DEVICE_LOGICAL_NONE = 0,
  QZ_DEVICE_LOGICAL_PRINTER = 1,
  QZ_DEVICE_LOGICAL_USB_STORAGE = 2,
  QZ_DEVICE_LOGICAL_DROP_TO_CURSOR = 3,
  QZ_DEVICE_LOGICAL_HOST_COMMAND = 4,
  QZ_DEVICE_LOGICAL_FILE_SHARE = 5,
  QZ_DEVICE_LOGICAL_PC_DIRECT = 6,
  QZ_DEVICE_LOGICAL_SECOND_DISPLAY = 7,
  QZ_DEVICE_LOGICAL_FOOT_SWITCH = 9,
};

}  // namespace PlatformCore

namespace BalanceBusiness {

enum CFG_DeviceInterfaceType_E : int32_t {
  CFG_INTERFACE_USB = 0,
  CFG_INTERFACE_USB_RS232 = 1,
  CFG_INTERFACE_NETWORK = 2,
  CFG_INTERFACE_BLUETOOTH = 3,
};

enum CFG_DeviceLineEnd_E : int32_t {
  CFG_LINEEND_CRLF = 0,
  CFG_LINEEND_CR = 1,
  CFG_LINEEND_LF = 2,
  CFG_LINEEND_TAB = 3,
};

enum CFG_DevicePrinterModel_E : int32_t {
  CFG_PRINTER_MODEL_NONE = 0,
  CFG_PRINTER_MODEL_RX10 = 1,
  CFG_PRINTER_MODEL_RX20 = 2,
  CFG_PRINTER_MODEL_RX30 = 3,
};

enum CFG_DeviceCharacter_E : int32_t {
  CFG_CHARACTER_UTF8 = 0,
  CFG_CHARACTER_ANSI = 1,
};

// Codes 2 to 10 are 600 to 115200 bps, the same as the serial device's.
enum CFG_DeviceBaudrate_E : int32_t {
  // The codes start at 2, so a zero-filled setting names no rate here, whereas 0 is a real choice
  // for parity, data flow and stop bits.
  CFG_BAUD_600 = 2,
  CFG_BAUD_1200 = 3,
  CFG_BAUD_2400 = 4,
  CFG_BAUD_4800 = 5,
  CFG_BAUD_9600 = 6,
  CFG_BAUD_19200 = 7,
  CFG_BAUD_38400 = 8,
  CFG_BAUD_57600 = 9,
  CFG_BAUD_115200 = 10,
};

enum CFG_DeviceBitsParity_E : int32_t {
  CFG_BITS_7_EVEN = 0,
  CFG_BITS_7_ODD = 1,
  CFG_BITS_7_NO = 2,
  CFG_BITS_8_NO = 3,
};

enum CFG_DeviceDataFlow_E : int32_t { CFG_FLOW_NONE = 0, CFG_FLOW_XONXOFF = 1, CFG_FLOW_RTSCTS = 2 };
enum CFG_DeviceStopBit_E : int32_t { CFG_STOPBIT_1 = 0, CFG_STOPBIT_2 = 1 };

enum CFG_ServiceType_E : int32_t {
  CFG_SERVICE_NONE = 0,
  CFG_SERVICE_DROP_TO_CURSOR = 1,
  CFG_SERVICE_KVEL = 2,
  CFG_SERVICE_FILE_SHARE = 3,
  CFG_SERVICE_TROVANELLE = 4,
  CFG_SERVICE_VOSH = 5,
  CFG_SERVICE_PIVE = 6,
};

enum ServicesCommandSet_E : int32_t {
  SERVICES_COMMANDSET_KVEL = 0,
  SERVICES_COMMANDSET_DAZUDOREZ_22 = 1,
  SERVICES_COMMANDSET_DAZUDOREZ_16 = 2,
};

// A live host service.
struct SYS_Service_ST {
  CFG_DeviceInterfaceType_E interfaceType{CFG_INTERFACE_USB};
  CFG_ServiceType_E serviceType{CFG_SERVICE_NONE};
  PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType{PlatformCore::QZ_USBDEVICE_NODE_NONE};
  uint16_t port{0};
  // The four line settings are plain integers: an enumerator converts to them implicitly, but
  // reading one back as its enum needs a cast. Together the defaults mean 9600 bps, 8 data bits,
  // no parity, no flow control and one stop bit.
  int32_t baudRate{CFG_BAUD_9600};
  int32_t bitsParity{CFG_BITS_8_NO};
  int32_t dataFlow{CFG_FLOW_NONE};
  int32_t stopBit{CFG_STOPBIT_1};
  std::string deviceNodeName;
  // Starts at -1 and not 0, so a new record differs from one that carries the id 0.
  int32_t connectionId{-1};
  CFG_DeviceLineEnd_E lineEnd{CFG_LINEEND_CRLF};
  CFG_DeviceCharacter_E characterSet{CFG_CHARACTER_UTF8};
  ServicesCommandSet_E commandSet{SERVICES_COMMANDSET_KVEL};
  std::string serverName;
  std::string shareName;
  bool credentials{false};
  std::string domainName;
  std::string userName;
  std::string password;
};

// What the stick operations report of a USB disk.
struct CFG_DeviceUSBDisk_ST {
  std::string name;
  int32_t kind{0};
  uint64_t total{0};
  uint64_t used{0};
  uint64_t free{0};
  std::string mountPoint;
  bool readOnly{false};
};

struct CFG_DeviceBarcodeReader_ST {
  std::string model;
  std::string vendor;
};

}  // namespace BalanceBusiness
