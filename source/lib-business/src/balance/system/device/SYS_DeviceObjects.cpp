#include "balance/system/device/SYS_DeviceObjects.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>

#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceAttribute.h"
#include "balance/system/device/SYS_DeviceFactory.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceStandIns.h"
#include "device/communication/DEV_FootSwitchDevice.h"
#include "device/communication/DEV_USBStorageDevice.h"
#include "device/peripheral/DEV_Mounting.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

#define SYS_LOG(level, ...) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::level, __VA_ARGS__)

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/device/SYS_DeviceObjects";
using PlatformCore::DEV_DeviceBase_C;
using PlatformCore::QZ_DEVICE_EOL_E;
using PlatformCore::QZ_DEVICE_LogicalType_E;
using PlatformCore::QZ_DEVICE_Type_E;
using SecurityCore::CMD_CommandSet_E;

// The log texts of one kind of channel; nullptr: no line.
struct Texts {
  const char* announce;
  const char* registerFailed;
  const char* openFailed;
};

QZ_DEVICE_EOL_E LineEnd(int32_t lineEnd) {
  QZ_DEVICE_EOL_E eol = PlatformCore::QZ_DEVICE_EOL_CRLF;
  SYS_DeviceFactory_C::transferLineEnd(lineEnd, eol);
  return eol;
}

// Registers and opens a created device. A registration that does not open is removed
// again, so the same type and node name can be registered later and the id is freed.
bool OpenChannel(const Texts& texts, QZ_DEVICE_Type_E type, const std::string& name, QZ_DEVICE_LogicalType_E logical,
                 const std::shared_ptr<DEV_DeviceBase_C>& device, QZ_DEVICE_EOL_E eol, CMD_CommandSet_E commandSet,
                 int& id, CFG_ServiceType_E service = CFG_SERVICE_NONE) {
  if (texts.announce != nullptr) SYS_LOG(SYS_DEBUG_INFO, "%s", texts.announce);
  SYS_ConnectionMngr_C* connections = SYS_ConnectionMngr_C::Instance();
  id = connections->createConnection(type, name, logical, device, service);
  if (id < 0) {
    SYS_LOG(SYS_DEBUG_INFO, "%s", texts.registerFailed);
    return false;
  }
  if (connections->connectConnection(id, eol, commandSet)) return true;
  SYS_LOG(SYS_DEBUG_INFO, "%s", texts.openFailed);
  SYS_LOG(SYS_DEBUG_INFO, "Remove channel");
  connections->destroyConnection(id);
  id = -1;
  return false;
}

bool Remove(int id) {
  SYS_LOG(SYS_DEBUG_INFO, "Remove channel");
  SYS_ConnectionMngr_C::Instance()->destroyConnection(id);
  return true;
}

// The serial parameters of a serial device; false with the set-failed text.
bool ApplySerial(DEV_DeviceBase_C& device, int32_t baud, int32_t bitsParity, int32_t dataFlow, int32_t stopBit,
                 const char* failed) {
  PlatformCore::DEV_UART_tTransmissionParam param{};
  (void)SYS_DeviceRS232_C::transformParameters(baud, bitsParity, dataFlow, stopBit, param);
  if (device.SetDeviceParam(&param)) return true;
  SYS_LOG(SYS_DEBUG_INFO, "%s", failed);
  return false;
}

std::atomic<double> g_queryScale{1.0};

void QueryWait(int ms) {
  const double scaled = static_cast<double>(ms) * g_queryScale.load();
  std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(scaled * 1000.0)));
}

class RealMounting final : public SYS_MountPort_I {
 public:
  bool mount(const std::string& node, const std::string& mountPoint, const std::string&, bool readOnly, bool writeCache,
             bool userOwner, const std::string& permissions) override {
    return PlatformCore::device::DEV_Mounting_I::mount(node, mountPoint, readOnly, writeCache, userOwner, permissions);
  }
  bool umount(const std::string& mountPoint) override {
    return PlatformCore::device::DEV_Mounting_I::umount(mountPoint);
  }
  bool remount(const std::string& mountPoint, bool readOnly, bool writeCache) override {
    return PlatformCore::device::DEV_Mounting_I::remount(mountPoint, readOnly, writeCache);
  }
  bool isReadOnly(const std::string& node, bool& readOnly) override {
    return PlatformCore::device::DEV_Mounting_I::isReadOnly(node, readOnly);
  }
};

std::atomic<SYS_MountPort_I*> g_mountPort{nullptr};

SYS_MountPort_I& Mounting() {
  static RealMounting real;
  SYS_MountPort_I* port = g_mountPort.load();
  return port != nullptr ? *port : real;
}
}  // namespace

SecurityCore::CMD_CommandSet_E SYS_TranslateCommandSet(int32_t commandSet) {
  switch (commandSet) {
    case SERVICES_COMMANDSET_DAZUDOREZ_22:
      return PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22;
    case SERVICES_COMMANDSET_DAZUDOREZ_16:
      return PlatformCore::DEV_COMMANDSET_DAZUDOREZ_16;
    default:
      return SecurityCore::CMD_COMMANDSET_KVEL;
  }
}

// ---- serial port channels ----

bool SYS_DeviceRS232_C::transformParameters(int32_t baud, int32_t bitsParity, int32_t dataFlow, int32_t stopBit,
                                            PlatformCore::DEV_UART_tTransmissionParam& param) {
  if (baud >= CFG_BAUD_600 && baud <= CFG_BAUD_115200) param.baudRate = static_cast<uint32_t>(baud);
  switch (bitsParity) {
    case CFG_BITS_7_EVEN:
      param.dataBit = PlatformCore::DEV_UART_DATABIT_7;
      param.parity = PlatformCore::DEV_UART_PARITY_EVEN;
      break;
    case CFG_BITS_7_ODD:
      param.dataBit = PlatformCore::DEV_UART_DATABIT_7;
      param.parity = PlatformCore::DEV_UART_PARITY_ODD;
      break;
    case CFG_BITS_7_NO:
      param.dataBit = PlatformCore::DEV_UART_DATABIT_7;
      param.parity = PlatformCore::DEV_UART_PARITY_NONE;
      break;
    case CFG_BITS_8_NO:
      param.dataBit = PlatformCore::DEV_UART_DATABIT_8;
      param.parity = PlatformCore::DEV_UART_PARITY_NONE;
      break;
    default:
      break;
  }
  if (dataFlow >= CFG_FLOW_NONE && dataFlow <= CFG_FLOW_RTSCTS) param.handShake = static_cast<uint32_t>(dataFlow);
  if (stopBit == CFG_STOPBIT_1 || stopBit == CFG_STOPBIT_2) param.stopBit = static_cast<uint32_t>(stopBit);
  return true;
}

bool SYS_DeviceRS232_C::addChannel(const std::string& node, int32_t commandSet, int32_t baud, int32_t bitsParity,
                                   int32_t dataFlow, int32_t stopBit, int32_t lineEnd,
                                   QZ_DEVICE_LogicalType_E logicalType, int& id, CFG_ServiceType_E service) {
  auto device = SYS_DeviceFactory_C::createUSBDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, node);
  if (!device) {
    SYS_LOG(SYS_DEBUG_INFO, "Create device error.");
    return false;
  }
  if (!ApplySerial(*device, baud, bitsParity, dataFlow, stopBit, "USB-RS232 set device param error.")) return false;
  if (logicalType == PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND) {
    switch (baud) {
      case CFG_BAUD_600:
        (void)device->setTimeouts(3200, 10, 6400, 10);
        break;
      case CFG_BAUD_1200:
        (void)device->setTimeouts(1600, 10, 3200, 10);
        break;
      case CFG_BAUD_2400:
        (void)device->setTimeouts(800, 10, 1600, 10);
        break;
      case CFG_BAUD_4800:
        (void)device->setTimeouts(400, 10, 800, 10);
        break;
      case CFG_BAUD_9600:
        (void)device->setTimeouts(200, 10, 400, 10);
        break;
      default:
        (void)device->setTimeouts(100, 10, 100, 10);
        break;
    }
  }
  if (!OpenChannel({"Add channel", "Create channel error.", "connect channel error."},
                   PlatformCore::QZ_DEVICE_TYPE_SERIAL, node, logicalType, device, LineEnd(lineEnd),
                   SYS_TranslateCommandSet(commandSet), id, service))
    return false;
  SYS_LOG(SYS_DEBUG_INFO, "Add logical_type %d channel successfully", static_cast<int>(logicalType));
  return true;
}

bool SYS_DeviceRS232_C::removeChannel(int id) { return Remove(id); }

bool SYS_DeviceRS232_C::Connect(const std::string& node) {
  std::error_code error;
  if (!node.empty() && std::filesystem::exists(Utilities::root_path(node), error)) {
    SYS_LOG(SYS_DEBUG_INFO, "RS232 device is ready to use: %s", node);
    return true;
  }
  SYS_LOG(SYS_DEBUG_WARN, "RS232 device is not exist: %s", node);
  return false;
}

bool SYS_DeviceRS232_C::Disconnect(const std::string&) { return true; }

bool SYS_SocketTCPServer_C::addChannel(const std::string& name, int32_t commandSet, int32_t lineEnd,
                                       QZ_DEVICE_LogicalType_E logicalType, uint16_t port, int& id,
                                       CFG_ServiceType_E service) {
  auto device = SYS_DeviceFactory_C::createSocketTCPServer(name, port);
  if (!device) {
    SYS_LOG(SYS_DEBUG_INFO, "Create device error.");
    return false;
  }
  if (!OpenChannel({nullptr, "Create channel error.", "connect channel error."}, PlatformCore::QZ_DEVICE_TYPE_NETWORK,
                   name, logicalType, device, LineEnd(lineEnd), SYS_TranslateCommandSet(commandSet), id, service))
    return false;
  SYS_LOG(SYS_DEBUG_INFO, "Add channel OK=%u", static_cast<unsigned>(port));
  return true;
}

bool SYS_SocketTCPServer_C::removeChannel(int id) { return Remove(id); }

// ---- printers ----

bool SYS_DevicePrinter_C::translatePrinterType(int32_t model, PlatformCore::DEV_PrinterType_E& type) {
  switch (model) {
    case CFG_PRINTER_MODEL_RX10:
      type = PlatformCore::DEV_PRINTER_TYPE_RX10;
      break;
    case CFG_PRINTER_MODEL_RX20:
      type = PlatformCore::DEV_PRINTER_TYPE_RX20;
      break;
    case CFG_PRINTER_MODEL_RX30:
      type = PlatformCore::DEV_PRINTER_TYPE_RX30;
      break;
    default:
      type = PlatformCore::DEV_PRINTER_TYPE_NONE;
      break;
  }
  return true;
}

bool SYS_DevicePrinter_C::translateCharacterSet(int32_t set, PlatformCore::DEV_PrinterCharSet_E& charset) {
  switch (set) {
    case CFG_CHARACTER_UTF8:
      charset = PlatformCore::DEV_PRINTER_CHARSET_UTF8;
      break;
    case CFG_CHARACTER_ANSI:
      charset = PlatformCore::DEV_PRINTER_CHARSET_ANSI;
      break;
    default:
      charset = PlatformCore::DEV_PRINTER_CHARSET_NONE;
      break;
  }
  return true;
}

bool SYS_DevicePrinter_C::addRS232Channel(const std::string& node, bool power, int32_t baud, int32_t bitsParity,
                                          int32_t dataFlow, int32_t stopBit, int32_t lineEnd, int32_t model,
                                          int32_t charset, int& id) {
  auto device = SYS_DeviceFactory_C::createUSBDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER, node);
  auto* printer = dynamic_cast<PlatformCore::DEV_PrinterDevice_C*>(device.get());
  if (printer == nullptr) {
    SYS_LOG(SYS_DEBUG_INFO, "Printer create device error.");
    return false;
  }
  if (!ApplySerial(*printer, baud, bitsParity, dataFlow, stopBit, "USB-RS232 set device param error.")) return false;
  PlatformCore::DEV_PrinterType_E type{};
  PlatformCore::DEV_PrinterCharSet_E set{};
  (void)translatePrinterType(model, type);
  (void)translateCharacterSet(charset, set);
  (void)printer->setPrinterType(type);
  (void)printer->setCharacterSet(set);
  if (!power) (void)printer->SetPowerPin(false);
  if (!OpenChannel({"Printer add channel", "Printer create channel error.", "Printer connect channel error."},
                   PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER, node, PlatformCore::QZ_DEVICE_LOGICAL_PRINTER, device,
                   LineEnd(lineEnd), SecurityCore::CMD_COMMANDSET_KVEL, id))
    return false;
  SYS_LOG(SYS_DEBUG_INFO, "Printer add channel successfully");
  return true;
}

bool SYS_DevicePrinter_C::addNetworkChannel(int32_t model, const std::string& name, int32_t lineEnd,
                                            const std::string& ipAddress, uint16_t port, int& id) {
  auto device = SYS_DeviceFactory_C::createNetworkPrinter(name, ipAddress, port);
  auto* printer = dynamic_cast<PlatformCore::DEV_NetworkPrinterDevice_C*>(device.get());
  if (printer == nullptr) {
    SYS_LOG(SYS_DEBUG_INFO, "Create device error.");
    return false;
  }
  PlatformCore::DEV_PrinterType_E type{};
  (void)translatePrinterType(model, type);
  (void)printer->setPrinterType(type);
  if (!OpenChannel({"Printer add network channel", "Printer create network channel error.", "connect channel error."},
                   PlatformCore::QZ_DEVICE_TYPE_NETWORK_PRINTER, name, PlatformCore::QZ_DEVICE_LOGICAL_PRINTER, device,
                   LineEnd(lineEnd), SecurityCore::CMD_COMMANDSET_KVEL, id))
    return false;
  SYS_LOG(SYS_DEBUG_INFO, "Printer add network channel successfully");
  return true;
}

bool SYS_DevicePrinter_C::addBluetoothChannel(int32_t model, int32_t charset, const std::string& address,
                                              const std::string& pairingCode, int& id) {
  auto device = SYS_DeviceFactory_C::createBluetoothkPrinter(address, pairingCode);
  auto* printer = dynamic_cast<PlatformCore::DEV_PrinterDevice_C*>(device.get());
  if (printer == nullptr) {
    SYS_LOG(SYS_DEBUG_INFO, "Bluetooth Printer create device error.");
    return false;
  }
  PlatformCore::DEV_PrinterType_E type{};
  PlatformCore::DEV_PrinterCharSet_E set{};
  (void)translatePrinterType(model, type);
  (void)translateCharacterSet(charset, set);
  (void)printer->setPrinterType(type);
  (void)printer->setCharacterSet(set);
  if (!OpenChannel({"Printer add bluetooth channel", "Printer create bluetooth channel error.",
                    "Printer bluetooth connect channel error."},
                   PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER, "bluetooth", PlatformCore::QZ_DEVICE_LOGICAL_PRINTER,
                   device, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL, id))
    return false;
  SYS_LOG(SYS_DEBUG_INFO, "Printer add bluetooth channel successfully");
  return true;
}

bool SYS_DevicePrinter_C::removeChannel(int id) { return Remove(id); }

void SYS_DevicePrinter_C::SetQueryTimeScale(double scale) { g_queryScale.store(scale > 0.0 ? scale : 1.0); }

bool SYS_DevicePrinter_C::MatchPrinterReply(const char* data, size_t length, int32_t& model) {
  if (data == nullptr || length == 0 || length >= kReplySize) return false;
  const std::string_view reply(data, length);
  if (reply.find("I2 A \"USB-RX10\"\r\n") != std::string_view::npos) {
    SYS_LOG(SYS_DEBUG_INFO, "Printer type is RX10");
    model = CFG_PRINTER_MODEL_RX10;
    return true;
  }
  if (reply.find("I2 A \"RX-20\"\r\n") != std::string_view::npos) {
    SYS_LOG(SYS_DEBUG_INFO, "Printer type is RX20");
    model = CFG_PRINTER_MODEL_RX20;
    return true;
  }
  if (reply.find("I2 A \"RX-30\"\r\n") != std::string_view::npos ||
      reply.find("I2 A \"RX-31\"\r\n") != std::string_view::npos) {
    SYS_LOG(SYS_DEBUG_INFO, "Printer type is RX30/31");
    model = CFG_PRINTER_MODEL_RX30;
    return true;
  }
  return false;
}

bool SYS_DevicePrinter_C::detectDeviceType(const std::string& node, int32_t& model) {
  model = CFG_PRINTER_MODEL_NONE;
  auto device = SYS_DeviceFactory_C::createUSBDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, node);
  auto* uart = dynamic_cast<PlatformCore::DEV_UARTDevice_C*>(device.get());
  if (uart == nullptr) {
    SYS_LOG(SYS_DEBUG_INFO, "Create device error.");
    return false;
  }
  if (!uart->OpenDevice() || uart->GetCurrentState() != PlatformCore::DEV_STATE_CONNECTED) {
    SYS_LOG(SYS_DEBUG_INFO, "Open UART error.");
    (void)uart->DestoryDevice();
    return false;
  }
  const PlatformCore::DEV_UART_tTransmissionParam param{
      PlatformCore::DEV_UART_BAUD_19200, PlatformCore::DEV_UART_DATABIT_8, PlatformCore::DEV_UART_PARITY_NONE,
      PlatformCore::DEV_UART_STOPBIT_1, PlatformCore::DEV_UART_HANDSHAKE_XONXOFF};
  (void)uart->SetDeviceParam(&param);
  // The 500 ms wait is the answer time; the read then takes what has come.
  (void)uart->setTimeouts(0, 0, 100, 10);
  SYS_LOG(SYS_DEBUG_INFO, "Check Printer");
  QueryWait(200);
  char reply[kReplySize + 1];
  for (int attempt = 1; attempt <= 10; ++attempt) {
    SYS_LOG(SYS_DEBUG_INFO, "Check Printer %d", attempt);
    uart->WriteData("I2\r\n");
    QueryWait(500);
    unsigned received = 0;
    (void)uart->ReadData(reply, kReplySize, received);
    if (received >= 1 && received < kReplySize) {
      SYS_LOG(SYS_DEBUG_INFO, "Printer read_data %s", std::string(reply, received));
      if (MatchPrinterReply(reply, received, model)) {
        (void)uart->DestoryDevice();
        return true;
      }
    }
  }
  SYS_LOG(SYS_DEBUG_INFO, "Printer check no response");
  (void)uart->DestoryDevice();
  return false;
}

bool SYS_DevicePrinter_C::getDeviceDetail(const std::string& node, const std::string&, int32_t& model) {
  if (detectDeviceType(node, model)) return true;
  SYS_LOG(SYS_DEBUG_INFO, "Detect printer type no response");
  return false;
}

// ---- USB sticks ----

void SYS_DeviceUSBStorage_C::SetMountPort(SYS_MountPort_I* port) { g_mountPort.store(port); }

bool SYS_DeviceUSBStorage_C::StickNodeAccepted(const std::string& node) {
  // The mount point is formed from the node: anything but a plain device name could
  // point it outside the media folder.
  if (SYS_IsStickNode(node)) return true;
  SYS_LOG(SYS_DEBUG_WARN, "Stick node refused: %s", node);
  return false;
}

void SYS_DeviceUSBStorage_C::FormatMountPoint(const std::string& node, std::string& mountPoint) {
  // A device path like every mount point of the platform; files are reached through the sandbox root.
  mountPoint = SYS_StickMountPoint(node);
}

bool SYS_DeviceUSBStorage_C::addChannel(const std::string& node, const std::string& mountPoint, int& id) {
  auto device = SYS_DeviceFactory_C::createUSBDevice(PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE, node);
  auto* stick = dynamic_cast<PlatformCore::DEV_USBStorageDevice_C*>(device.get());
  if (stick == nullptr) {
    SYS_LOG(SYS_DEBUG_INFO, "Create USB storage device error.");
    return false;
  }
  (void)stick->setMountPoint(mountPoint);
  if (!OpenChannel({nullptr, "Create channel error.", "connect channel error."},
                   PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE, node, PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE, device,
                   PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL, id))
    return false;
  SYS_LOG(SYS_DEBUG_INFO, "Add channel successfully");
  return true;
}

bool SYS_DeviceUSBStorage_C::removeChannel(int id) { return Remove(id); }

bool SYS_DeviceUSBStorage_C::getDeviceDetail(const std::string& node, const std::string&, CFG_DeviceUSBDisk_ST& disk) {
  if (!StickNodeAccepted(node)) return false;
  disk.name = "USB Disk";
  disk.kind = 2;
  disk.total = disk.used = disk.free = 0;
  bool readOnly = false;
  if (!Mounting().isReadOnly(node, readOnly)) {
    SYS_LOG(SYS_DEBUG_INFO, "check USB disk status is failed!");
    readOnly = false;
  }
  disk.readOnly = readOnly;
  FormatMountPoint(node, disk.mountPoint);
  return true;
}

bool SYS_DeviceUSBStorage_C::Connect(const std::string& node, const std::string& fileSystem) {
  if (node.empty()) {
    SYS_LOG(SYS_DEBUG_FAIL, "Connect:device_node_name is null!");
    return false;
  }
  if (!StickNodeAccepted(node)) return false;
  std::string mountPoint;
  FormatMountPoint(node, mountPoint);
  SYS_LOG(SYS_DEBUG_INFO, "Start Connect USBStorage");
  const std::string folder = Utilities::root_path(mountPoint);
  std::error_code error;
  if (std::filesystem::exists(folder, error)) (void)Umount(mountPoint);
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) {
    SYS_LOG(SYS_DEBUG_INFO, "Connect: Failed to create dir %s", mountPoint);
    return false;
  }
  const bool known = fileSystem == "exfat" || fileSystem == "vfat" || fileSystem == "ntfs";
  if (!Mount(node, mountPoint, known ? fileSystem : std::string("vfat"))) {
    SYS_LOG(SYS_DEBUG_INFO, "Connect: failed to mount = %s", mountPoint);
    return false;
  }
  return true;
}

bool SYS_DeviceUSBStorage_C::Mount(const std::string& node, const std::string& mountPoint,
                                   const std::string& fileSystem) {
  SYS_LOG(SYS_DEBUG_INFO, "Mount: mount device_node_name: %s mount_point %s device_file_types %s", node, mountPoint,
          fileSystem);
  if (Mounting().mount(node, mountPoint, fileSystem, false, true, true, "776")) return true;
  SYS_LOG(SYS_DEBUG_FAIL, "Mount: mount failed!");
  return false;
}

bool SYS_DeviceUSBStorage_C::Umount(const std::string& mountPath) {
  SYS_LOG(SYS_DEBUG_INFO, "Umount: umount mount_path: %s", mountPath);
  if (!Mounting().umount(mountPath)) {
    SYS_LOG(SYS_DEBUG_FAIL, "Umount: umount failed!");
    return false;
  }
  std::error_code error;
  if (!std::filesystem::remove(Utilities::root_path(mountPath), error) && error)
    SYS_LOG(SYS_DEBUG_INFO, "Remove directory error %s", mountPath);
  return true;
}

bool SYS_DeviceUSBStorage_C::Disconnect(const std::string& node) {
  if (node.empty()) {
    SYS_LOG(SYS_DEBUG_INFO, "Disconnect:deviceNodeName is null!");
    return false;
  }
  if (!StickNodeAccepted(node)) return false;
  std::string mountPoint;
  FormatMountPoint(node, mountPoint);
  if (!Umount(mountPoint)) SYS_LOG(SYS_DEBUG_INFO, "Disconnect: failed to umount = %s", mountPoint);
  return true;
}

bool SYS_DeviceUSBStorage_C::DisconnectPowerSavingMode(const std::string& node) {
  if (node.empty()) {
    SYS_LOG(SYS_DEBUG_INFO, "Disconnect:deviceNodeName is null!");
    return false;
  }
  if (!StickNodeAccepted(node)) return false;
  std::string mountPoint;
  FormatMountPoint(node, mountPoint);
  const bool ok = Umount(mountPoint);
  if (!ok) SYS_LOG(SYS_DEBUG_INFO, "Disconnect: failed to umount = %s", mountPoint);
  return ok;
}

bool SYS_DeviceUSBStorage_C::Remount(const std::string& mountPoint, bool readOnly) {
  SYS_LOG(SYS_DEBUG_INFO, "Remount: mount_point %s readonly %d", mountPoint, readOnly ? 1 : 0);
  if (Mounting().remount(mountPoint, readOnly, true)) return true;
  SYS_LOG(SYS_DEBUG_INFO, "Failed to remount!");
  return false;
}

// ---- barcode reader, foot switch, second display ----

bool SYS_DeviceUSBBarcodeReader_C::getDeviceDetail(const std::string&, const std::string& systemPath,
                                                   CFG_DeviceBarcodeReader_ST& reader) {
  reader.model.clear();
  reader.vendor.clear();
  if (systemPath.empty()) return false;
  SYS_UdevPropertySource_I::Properties properties;
  switch (SYS_DeviceAttribute_C::ReadProperties(systemPath, properties)) {
    case SYS_UdevPropertySource_I::Result::kNoContext:
      SYS_LOG(SYS_DEBUG_WARN, "udev new error");
      return false;
    case SYS_UdevPropertySource_I::Result::kNoDevice:
      SYS_LOG(SYS_DEBUG_WARN, "Get udev device error");
      return false;
    case SYS_UdevPropertySource_I::Result::kOk:
      break;
  }
  for (const auto& [name, value] : properties) {
    if (name == "ID_MODEL") reader.model = value;
    if (name == "ID_VENDOR") reader.vendor = value;
  }
  std::replace(reader.model.begin(), reader.model.end(), '_', ' ');
  std::replace(reader.vendor.begin(), reader.vendor.end(), '_', ' ');
  SYS_LOG(SYS_DEBUG_INFO, "Input vendor=%s, model=%s", reader.vendor, reader.model);
  return true;
}

bool SYS_DeviceFootSwitch_C::addRS232Channel(const std::string& node, bool power, int32_t baud, int32_t bitsParity,
                                             int32_t dataFlow, int32_t stopBit, int32_t lineEnd, int& id) {
  auto device = SYS_DeviceFactory_C::createUSBDevice(PlatformCore::QZ_DEVICE_TYPE_FOOT_SWITCH, node);
  auto* footSwitch = dynamic_cast<PlatformCore::DEV_FootSwitchDevice_C*>(device.get());
  if (footSwitch == nullptr) {
    SYS_LOG(SYS_DEBUG_INFO, "Create device error.");
    return false;
  }
  if (!ApplySerial(*footSwitch, baud, bitsParity, dataFlow, stopBit, "USB-RS232 set device param error.")) return false;
  if (!power) (void)footSwitch->SetPowerPin(false);
  if (!OpenChannel({"FootSwitch add channel", "FootSwitch create channel error.", "FootSwitch connect channel error."},
                   PlatformCore::QZ_DEVICE_TYPE_FOOT_SWITCH, node, PlatformCore::QZ_DEVICE_LOGICAL_FOOT_SWITCH, device,
                   LineEnd(lineEnd), PlatformCore::DEV_COMMANDSET_FOOT_SWITCH, id))
    return false;
  SYS_LOG(SYS_DEBUG_INFO, "FootSwitch add channel successfully");
  return true;
}

bool SYS_DeviceFootSwitch_C::removeChannel(int id) { return Remove(id); }

std::atomic<bool> SYS_DeviceSecondDisplay_C::m_secondDispalyOnOff{false};
std::shared_ptr<PlatformCore::DEV_SecondDisplayDevice_C> SYS_DeviceSecondDisplay_C::m_device_pointer;
std::mutex SYS_DeviceSecondDisplay_C::m_deviceMutex;

bool SYS_DeviceSecondDisplay_C::addRS232Channel(const std::string& node, bool powered, int& id) {
  auto device = SYS_DeviceFactory_C::createUSBDevice(PlatformCore::QZ_DEVICE_TYPE_SECOND_DISPLAY, node);
  auto display = std::dynamic_pointer_cast<PlatformCore::DEV_SecondDisplayDevice_C>(device);
  if (!display) {
    SYS_LOG(SYS_DEBUG_INFO, "Create device error.");
    return false;
  }
  const PlatformCore::DEV_UART_tTransmissionParam param{
      PlatformCore::DEV_UART_BAUD_9600, PlatformCore::DEV_UART_DATABIT_8, PlatformCore::DEV_UART_PARITY_NONE,
      PlatformCore::DEV_UART_STOPBIT_1, PlatformCore::DEV_UART_HANDSHAKE_NONE};
  if (!display->SetDeviceParam(&param)) {
    SYS_LOG(SYS_DEBUG_INFO, "Second display set device param error.");
    return false;
  }
  if (!powered) {
    {
      std::lock_guard<std::mutex> lock(m_deviceMutex);
      m_device_pointer = display;
    }
    // Blocks this thread for the 2 s of the power cycle.
    (void)display->SetPowerPin(true);
  }
  if (!OpenChannel({"Add channel", "Create channel error.", "connect channel error."},
                   PlatformCore::QZ_DEVICE_TYPE_SECOND_DISPLAY, node, PlatformCore::QZ_DEVICE_LOGICAL_SECOND_DISPLAY,
                   device, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL, id))
    return false;
  SYS_LOG(SYS_DEBUG_INFO, "Add channel successfully");
  m_secondDispalyOnOff.store(true);
  return true;
}

bool SYS_DeviceSecondDisplay_C::removeChannel(int id) {
  SYS_LOG(SYS_DEBUG_INFO, "Remove channel");
  m_secondDispalyOnOff.store(false);
  CMD_XD11_process_C::Instance()->StopProcess();
  std::shared_ptr<PlatformCore::DEV_SecondDisplayDevice_C> display;
  {
    std::lock_guard<std::mutex> lock(m_deviceMutex);
    display.swap(m_device_pointer);
  }
  if (display) (void)display->SetPowerPin(false);
  SYS_ConnectionMngr_C::Instance()->destroyConnection(id);
  return true;
}

bool SYS_DeviceSecondDisplay_C::SetPowerPin(bool on) {
  std::shared_ptr<PlatformCore::DEV_SecondDisplayDevice_C> display;
  {
    std::lock_guard<std::mutex> lock(m_deviceMutex);
    display = m_device_pointer;
  }
  if (!display) {
    SYS_LOG(SYS_DEBUG_INFO, "Second display has been removed!");
    return false;
  }
  return display->SetPowerPinNoBlock(on);
}

void SYS_DeviceSecondDisplay_C::Release() {
  std::lock_guard<std::mutex> lock(m_deviceMutex);
  m_device_pointer.reset();
}

// ---- host services ----

bool SYS_ServiceDropToCursor_C::addChannel(const SYS_Service_ST& service, int& id) {
  auto device = SYS_DeviceFactory_C::createUSBDevice(PlatformCore::QZ_DEVICE_TYPE_USB_KEYBOARD, service.deviceNodeName);
  if (!device) {
    SYS_LOG(SYS_DEBUG_INFO, "Create device error.");
    return false;
  }
  if (!OpenChannel({nullptr, "Create channel error.", "connect channel error."},
                   PlatformCore::QZ_DEVICE_TYPE_USB_KEYBOARD, service.deviceNodeName,
                   PlatformCore::QZ_DEVICE_LOGICAL_DROP_TO_CURSOR, device, PlatformCore::QZ_DEVICE_EOL_CRLF,
                   SecurityCore::CMD_COMMANDSET_KVEL, id))
    return false;
  SYS_LOG(SYS_DEBUG_INFO, "Add channel successfully");
  return true;
}

bool SYS_ServiceDropToCursor_C::removeChannel(int id) { return Remove(id); }

bool SYS_ServiceFileServer_C::addChannel(const SYS_Service_ST& service, int& id) {
  SYS_LOG(SYS_DEBUG_INFO, "Start to add FileServer channel");
  auto device = SYS_DeviceFactory_C::createFileServer(service.deviceNodeName, service.serverName, service.shareName,
                                                      service.credentials, service.domainName, service.userName,
                                                      service.password);
  if (!device) {
    SYS_LOG(SYS_DEBUG_INFO, "Create file server error.");
    return false;
  }
  if (!OpenChannel({"Open FileServer .....", "Create channel error.", "connect channel error."},
                   PlatformCore::QZ_DEVICE_TYPE_NETWORK, service.deviceNodeName,
                   PlatformCore::QZ_DEVICE_LOGICAL_FILE_SHARE, device, PlatformCore::QZ_DEVICE_EOL_CRLF,
                   SecurityCore::CMD_COMMANDSET_KVEL, id))
    return false;
  SYS_LOG(SYS_DEBUG_INFO, "Add channel successfully");
  return true;
}

bool SYS_ServiceFileServer_C::removeChannel(int id) { return Remove(id); }

bool SYS_ServiceQZKVEL_C::addChannel(const SYS_Service_ST& service, int32_t lineEnd, int& id) {
  constexpr auto kHost = PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND;
  switch (service.interfaceType) {
    case CFG_INTERFACE_USB:
      // The gadget line always answers with CR LF.
      if (!SYS_DeviceRS232_C::addChannel(service.deviceNodeName, service.commandSet, service.baudRate,
                                         service.bitsParity, service.dataFlow, service.stopBit, CFG_LINEEND_CRLF, kHost,
                                         id, service.serviceType)) {
        SYS_LOG(SYS_DEBUG_INFO, "Add USB-C QZ-KVEL Error");
        return false;
      }
      break;
    case CFG_INTERFACE_USB_RS232:
      if (!SYS_DeviceRS232_C::addChannel(service.deviceNodeName, service.commandSet, service.baudRate,
                                         service.bitsParity, service.dataFlow, service.stopBit, lineEnd, kHost, id,
                                         service.serviceType)) {
        SYS_LOG(SYS_DEBUG_INFO, "Add RS232 QZ-KVEL Error");
        return false;
      }
      break;
    case CFG_INTERFACE_NETWORK:
      if (!SYS_SocketTCPServer_C::addChannel(service.deviceNodeName, service.commandSet, lineEnd, kHost, service.port,
                                             id, service.serviceType)) {
        SYS_LOG(SYS_DEBUG_WARN, "Add Network QZ-DRAV error");
        return false;
      }
      break;
    default:
      SYS_LOG(SYS_DEBUG_WARN, "Add Network QZ-DRAV port=%u", static_cast<unsigned>(service.port));
      break;
  }
  SYS_LOG(SYS_DEBUG_INFO, "Add channel successfully");
  return true;
}

bool SYS_ServiceQZKVEL_C::removeChannel(int id) { return Remove(id); }

bool SYS_ServiceTrovanelle_C::addChannel(const SYS_Service_ST& service, int& id) {
  constexpr auto kPc = PlatformCore::QZ_DEVICE_LOGICAL_PC_DIRECT;
  SYS_LOG(SYS_DEBUG_WARN, "Add ServiceTrovanelle channel");
  switch (service.interfaceType) {
    case CFG_INTERFACE_USB:
      if (!SYS_DeviceRS232_C::addChannel(service.deviceNodeName, service.commandSet, CFG_BAUD_115200, CFG_BITS_8_NO,
                                         CFG_FLOW_XONXOFF, CFG_STOPBIT_1, CFG_LINEEND_CRLF, kPc, id))
        return false;
      break;
    case CFG_INTERFACE_USB_RS232:
      if (!SYS_DeviceRS232_C::addChannel(service.deviceNodeName, service.commandSet, service.baudRate,
                                         service.bitsParity, service.dataFlow, service.stopBit, service.lineEnd, kPc,
                                         id))
        return false;
      break;
    case CFG_INTERFACE_NETWORK:
      if (!SYS_SocketTCPServer_C::addChannel(service.deviceNodeName, service.commandSet, CFG_LINEEND_CRLF, kPc,
                                             service.port, id)) {
        SYS_LOG(SYS_DEBUG_INFO, "Add socket error");
        return false;
      }
      (void)SYS_TrovanelleNetMngr_C::Instance()->StartServer(service.port, id);
      break;
    default:
      break;
  }
  SYS_LOG(SYS_DEBUG_WARN, "Add ServiceTrovanelle interface(%d) channel sucessfully ",
          static_cast<int>(service.interfaceType));
  return true;
}

bool SYS_ServiceTrovanelle_C::removeChannel(int id) {
  (void)Remove(id);
  SYS_TrovanelleNetMngr_C::Instance()->StopServer();
  return true;
}

}  // namespace BalanceBusiness
