#pragma once
// The device manager's view of the device, service, interface and general settings:
// the fixed byte layouts of user data 60025, 50110, 60230, 60027, 50026 and 60023
// decoded into plain values. Every text is read within its own field, stopping at
// the first zero byte or at the field's end, so an imported record without
// terminators never reads into the next field; enumerations keep their raw numbers
// and the users compare them with the values they know.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "balance/system/device/SYS_DeviceTypes.h"

namespace BalanceBusiness {

enum CFG_DeviceType_E : int32_t {
  CFG_DEVICE_NONE = 0,
  CFG_DEVICE_PRINTER = 1,
  CFG_DEVICE_USB_STORAGE = 2,
  CFG_DEVICE_BARCODE_READER = 3,
  CFG_DEVICE_SECOND_DISPLAY = 4,
  CFG_DEVICE_FOOT_SWITCH = 5,
};

enum CFG_ServiceStatus_E : int32_t {
  CFG_SERVICE_STATUS_INACTIVE = 1,
  CFG_SERVICE_STATUS_CONNECTED = 2,
  CFG_SERVICE_STATUS_CABLE_DISCONNECTED = 3,
  CFG_SERVICE_STATUS_ERROR = 4,
};

enum CFG_DeviceStatus_E : int32_t {
  CFG_DEVICE_STATUS_NOT_CONFIGURED = 1,
  CFG_DEVICE_STATUS_CONNECTED = 2,
  CFG_DEVICE_STATUS_NOT_CONNECTED = 3,
};

// One device settings entry, byte for byte the layout of the 60025 entries.
struct CFG_DeviceInfo_ST {
  uint8_t active{0};
  uint8_t reserved0[3]{};
  int32_t interfaceType{0};
  int32_t deviceType{0};
  uint8_t reserved1[4]{};
  int32_t printerModel{0};
  char ipAddress[16]{};
  uint16_t port{0};
  uint8_t reserved2[2]{};
  int32_t baudRate{0};
  int32_t bitsParity{0};
  int32_t dataFlow{0};
  int32_t stopBit{0};
  int32_t lineEnd{0};
  int32_t characterSet{0};
  char bluetoothId[32]{};
  char bluetoothAddress[18]{};
  char bluetoothPairingCode[16]{};
  uint8_t reserved3[6]{};
  char diskName[12]{};
  int32_t diskKind{0};
  uint64_t diskValues[3]{};
  char barcodeModel[32]{};
  char barcodeVendor[32]{};
  int32_t footSwitchFeature{0};
  uint8_t footSwitchOn{0};
  uint8_t reserved4[3]{};
};
static_assert(sizeof(CFG_DeviceInfo_ST) == 248);
static_assert(offsetof(CFG_DeviceInfo_ST, ipAddress) == 20 && offsetof(CFG_DeviceInfo_ST, port) == 36);
static_assert(offsetof(CFG_DeviceInfo_ST, bluetoothAddress) == 96 && offsetof(CFG_DeviceInfo_ST, diskName) == 136);
static_assert(offsetof(CFG_DeviceInfo_ST, diskValues) == 152 && offsetof(CFG_DeviceInfo_ST, footSwitchOn) == 244);

// What the foot switch does (60025 bytes 0 to 3).
enum CFG_DeviceFootswitchFeature_E : int32_t {
  CFG_FOOTSWITCH_ZERO = 0,
  CFG_FOOTSWITCH_TARE = 1,
  CFG_FOOTSWITCH_PUBLISH_START_PROCEED = 2,
};

// User data 60025 as stored (1000 bytes): the foot-switch header and four device
// entries. The device manager reads it through SYS_DecodeDeviceSettings; the settings
// screens edit it whole.
struct CFG_DeviceSettings_All_ST {
  static constexpr size_t kSize = 1000;
  static constexpr size_t kEntries = 4;

  int32_t footSwitchFeature;  // CFG_DeviceFootswitchFeature_E
  uint8_t footSwitchOn;
  uint8_t reserved5[3];
  CFG_DeviceInfo_ST entries[kEntries];
};
static_assert(offsetof(CFG_DeviceSettings_All_ST, footSwitchOn) == 4 &&
              offsetof(CFG_DeviceSettings_All_ST, entries) == 8 &&
              sizeof(CFG_DeviceSettings_All_ST) == CFG_DeviceSettings_All_ST::kSize);
static_assert(offsetof(CFG_DeviceInfo_ST, interfaceType) == 4 && offsetof(CFG_DeviceInfo_ST, deviceType) == 8 &&
              offsetof(CFG_DeviceInfo_ST, printerModel) == 16 && offsetof(CFG_DeviceInfo_ST, baudRate) == 40 &&
              offsetof(CFG_DeviceInfo_ST, bitsParity) == 44 && offsetof(CFG_DeviceInfo_ST, dataFlow) == 48 &&
              offsetof(CFG_DeviceInfo_ST, stopBit) == 52 && offsetof(CFG_DeviceInfo_ST, lineEnd) == 56 &&
              offsetof(CFG_DeviceInfo_ST, characterSet) == 60 && offsetof(CFG_DeviceInfo_ST, bluetoothId) == 64 &&
              offsetof(CFG_DeviceInfo_ST, bluetoothPairingCode) == 114);

// A live device.
struct SYS_Device_ST {
  CFG_DeviceInterfaceType_E interfaceType{CFG_INTERFACE_USB};
  CFG_DeviceType_E deviceType{CFG_DEVICE_NONE};
  PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType{PlatformCore::QZ_USBDEVICE_NODE_NONE};
  std::string ipAddress;
  uint16_t port{0};
  int32_t baudRate{0};
  int32_t bitsParity{0};
  int32_t dataFlow{0};
  int32_t stopBit{0};
  std::string deviceNodeName;
  int32_t connectionId{-1};
  CFG_DeviceLineEnd_E lineEnd{CFG_LINEEND_CRLF};
  int32_t printerModel{0};
  int32_t characterSet{0};
  CFG_DeviceUSBDisk_ST usbDisk;
  std::string barcodeModel;
  std::string barcodeVendor;
  std::string spare1;
  std::string spare2;
};

// User data 60025: the foot-switch header and four device entries.
struct SYS_DeviceSettings_ST {
  static constexpr size_t kSize = 1000;
  static constexpr size_t kEntries = 4;
  int32_t footSwitchFeature{0};
  uint8_t footSwitchOn{0};
  std::array<CFG_DeviceInfo_ST, kEntries> entries{};
};

// The settings of one service that runs on an interface.
struct SYS_ServiceChannelSettings_ST {
  bool enabled{false};
  uint16_t port{0};
  int32_t interfaceType{0};
  int32_t commandSet{0};
  int32_t baudRate{0};
  int32_t bitsParity{0};
  int32_t dataFlow{0};
  int32_t stopBit{0};
  int32_t lineEnd{0};
  int32_t characterSet{0};
};

// User data 50110 as stored (620 bytes): the host services. The device manager reads
// it through SYS_DecodeServiceSettings; the settings screens edit it whole.
struct CFG_VoshServices_All_ST {
  static constexpr size_t kSize = 620;
  static constexpr size_t kTextField = 89;    // 88 bytes of text and the terminator
  static constexpr size_t kShareField = 178;  // 177 and the terminator

  uint8_t kvelOn;
  uint8_t reserved1;
  uint16_t kvelPort;
  int32_t kvelInterface;     // CFG_DeviceInterfaceType_E
  int32_t kvelCommandSet;    // ServicesCommandSet_E
  int32_t kvelBaudrate;      // CFG_DeviceBaudrate_E
  int32_t kvelBitsParity;    // CFG_DeviceBitsParity_E
  int32_t kvelDataflow;      // CFG_DeviceDataFlow_E
  int32_t kvelStopBit;       // CFG_DeviceStopBit_E
  int32_t kvelLineEnd;       // CFG_DeviceLineEnd_E
  int32_t kvelCharacterSet;  // CFG_DeviceCharacter_E
  uint8_t fileShareOn;
  char fileServerName[kTextField];
  char fileShareName[kShareField];
  uint8_t credentialsOn;
  char domainName[kTextField];
  char userName[kTextField];
  char password[kTextField];
  uint8_t trovanelleOn;
  uint8_t reserved573;
  uint16_t trovanellePort;
  int32_t trovanelleInterface;
  int32_t trovanelleBaudrate;
  int32_t trovanelleBitsParity;
  int32_t trovanelleDataflow;
  int32_t trovanelleStopBit;
  int32_t trovanelleLineEnd;
  int32_t trovanelleCharacterSet;
  uint8_t voshOn;
  uint8_t reserved605;
  uint16_t voshPort;
  int32_t voshCommandSet;  // ServicesCommandSet_E
  uint8_t dropToCursorOn;
  uint8_t reserved613[3];
  int32_t dropToCursorInterface;  // CFG_DeviceInterfaceType_E
};
static_assert(
    offsetof(CFG_VoshServices_All_ST, kvelPort) == 2 && offsetof(CFG_VoshServices_All_ST, kvelInterface) == 4 &&
    offsetof(CFG_VoshServices_All_ST, kvelCharacterSet) == 32 && offsetof(CFG_VoshServices_All_ST, fileShareOn) == 36 &&
    offsetof(CFG_VoshServices_All_ST, fileServerName) == 37 &&
    offsetof(CFG_VoshServices_All_ST, fileShareName) == 126 &&
    offsetof(CFG_VoshServices_All_ST, credentialsOn) == 304 && offsetof(CFG_VoshServices_All_ST, domainName) == 305 &&
    offsetof(CFG_VoshServices_All_ST, userName) == 394 && offsetof(CFG_VoshServices_All_ST, password) == 483 &&
    offsetof(CFG_VoshServices_All_ST, trovanelleOn) == 572 &&
    offsetof(CFG_VoshServices_All_ST, trovanellePort) == 574 &&
    offsetof(CFG_VoshServices_All_ST, trovanelleInterface) == 576 &&
    offsetof(CFG_VoshServices_All_ST, trovanelleCharacterSet) == 600 &&
    offsetof(CFG_VoshServices_All_ST, voshOn) == 604 && offsetof(CFG_VoshServices_All_ST, voshPort) == 606 &&
    offsetof(CFG_VoshServices_All_ST, voshCommandSet) == 608 &&
    offsetof(CFG_VoshServices_All_ST, dropToCursorOn) == 612 &&
    offsetof(CFG_VoshServices_All_ST, dropToCursorInterface) == 616 &&
    sizeof(CFG_VoshServices_All_ST) == CFG_VoshServices_All_ST::kSize);

// User data 50110.
struct SYS_ServiceSettings_ST {
  static constexpr size_t kSize = 620;
  static constexpr size_t kTextField = 89;
  SYS_ServiceChannelSettings_ST kvel;
  bool fileShareEnabled{false};
  std::string serverName;
  std::string shareName;
  bool credentials{false};
  std::string domainName;
  std::string userName;
  std::string password;
  SYS_ServiceChannelSettings_ST trovanelle;  // command set is not stored: 0
  bool voshEnabled{false};
  uint16_t voshPort{0};
  bool dropToCursorEnabled{false};
  int32_t dropToCursorInterface{0};
};

// User data 60230 as stored (119 bytes): Ethernet and Bluetooth of the terminal. The
// device manager reads it through SYS_DecodeInterfaceSettings; the settings screens
// edit it whole.
struct CFG_InterfaceSettings_All_ST {
  static constexpr size_t kSize = 119;
  static constexpr size_t kAddressField = 16;  // 15 bytes of text and the terminator
  static constexpr size_t kNameField = 25;     // 24 and the terminator

  uint8_t ethernetOn;
  uint8_t dhcpOn;
  char ipAddress[kAddressField];
  char subnetMask[kAddressField];
  char dnsServer[kAddressField];
  char gateway[kAddressField];
  char hostName[kNameField];
  uint8_t dnsOn;
  uint8_t reserved92;
  uint8_t bluetoothOn;
  char bluetoothName[kNameField];
};
static_assert(offsetof(CFG_InterfaceSettings_All_ST, dhcpOn) == 1 &&
              offsetof(CFG_InterfaceSettings_All_ST, ipAddress) == 2 &&
              offsetof(CFG_InterfaceSettings_All_ST, subnetMask) == 18 &&
              offsetof(CFG_InterfaceSettings_All_ST, dnsServer) == 34 &&
              offsetof(CFG_InterfaceSettings_All_ST, gateway) == 50 &&
              offsetof(CFG_InterfaceSettings_All_ST, hostName) == 66 &&
              offsetof(CFG_InterfaceSettings_All_ST, dnsOn) == 91 &&
              offsetof(CFG_InterfaceSettings_All_ST, bluetoothOn) == 93 &&
              offsetof(CFG_InterfaceSettings_All_ST, bluetoothName) == 94 &&
              sizeof(CFG_InterfaceSettings_All_ST) == CFG_InterfaceSettings_All_ST::kSize);

// User data 60230, as far as the network configuration goes.
struct SYS_InterfaceSettings_ST {
  static constexpr size_t kSize = 119;
  bool ethernetEnabled{false};
  bool dhcp{false};
  std::string ipAddress;
  std::string subnetMask;
  std::string dnsServer;
  std::string gateway;
  std::string hostName;
};

// The copies the manager keeps; replaced whole on a change.
struct SYS_DeviceManagerSettings_ST {
  bool ethernetEnabled{false};  // 60230 byte 0
  SYS_DeviceSettings_ST devices;
  int32_t usbPrinterLineEnd{0};  // 50026
  int32_t usbPrinterCharacterSet{0};
  uint32_t language{0};  // 60023 byte 12
  SYS_ServiceSettings_ST services;
  bool hostServicesOn{false};  // 60027 byte 12
};

// User data 50029: the serial numbers of the adapters used for host services, 16
// slots of 128 bytes, each a text of at most 127 characters; an empty slot starts
// with a zero byte.
struct SYS_AdapterSerials_ST {
  static constexpr size_t kSize = 2048;
  static constexpr size_t kSlots = 16;
  static constexpr size_t kSlotSize = 128;
};
// The text of each slot, read within the slot; a shorter buffer reads as zeros.
std::array<std::string, SYS_AdapterSerials_ST::kSlots> SYS_DecodeAdapterSerials(const uint8_t* data, size_t size);
// Writes the serial (at most 127 characters) into the first empty slot of a whole
// 50029 record; false when every slot is used.
bool SYS_StoreAdapterSerial(uint8_t* record, const std::string& serial);

// A stick node as the USB monitor reports it: "/dev/<name>", the name neither empty
// nor holding a "/" or "..". Only such a node gets a mount point ("/media" + node).
bool SYS_IsStickNode(const std::string& node);
// The mount point of a stick node: "/media" + node, a device path below the root.
std::string SYS_StickMountPoint(const std::string& node);

// Decoders of the stored bytes; a shorter buffer reads as zero bytes past its end.
SYS_DeviceSettings_ST SYS_DecodeDeviceSettings(const uint8_t* data, size_t size);
SYS_ServiceSettings_ST SYS_DecodeServiceSettings(const uint8_t* data, size_t size);
SYS_InterfaceSettings_ST SYS_DecodeInterfaceSettings(const uint8_t* data, size_t size);
// The text of a field of the given width: up to its first zero byte or its end.
std::string SYS_FieldText(const uint8_t* data, size_t size, size_t offset, size_t width);

}  // namespace BalanceBusiness
