// The device manager's configured printers, its USB device events and the USB stick
// operations. Events run on the reporting thread under the channel lock; the list lock
// is taken only to read or change the lists, never across a channel's creation or
// removal, a send, or a balance event.

#include <fcntl.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "balance/system/device/SYS_DeviceAttribute.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

// The level is pasted behind Utilities::, so callers pass the bare enumerator, as in
// SYS_LOG(SYS_DEBUG_INFO, ...). kSrc is looked up where the macro is used, which is why it may be
// defined below this line but must come before the first call.
#define SYS_LOG(level, ...) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::level, __VA_ARGS__)

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/device/SYS_DeviceManager";
using PlatformCore::QZ_USBDEVICE_Node_Type_E;
// A directory of this name at the top of a mounted stick is what StickValid looks for. Changing
// the text makes sticks prepared with the old name count as invalid, and addUSBMemoryStorageDevice
// then replaces them.
constexpr const char* kStickMarker = "QUORBEL PRALDE";
constexpr const char* kStickTestFile = "/testfile1.txt";
// An array rather than a pointer, so that sizeof gives the text's length in usbStickTest: 24
// characters and the terminator, 25 bytes.
constexpr char kStickTestText[] = "This is my test string.\n";

// Follows the statfs convention of 0 for success and -1 for failure, and leaves both figures
// untouched on failure. f_bavail counts the blocks an unprivileged process may use, so the
// available figure can be lower than the raw free space. Both factors are widened to 64 bits
// first: 4096-byte blocks times 2,000,000 blocks is 8,192,000,000, which 32 bits cannot hold.
int RealStatfs(const char* path, uint64_t& total, uint64_t& available) {
  struct statfs figures {};
  if (::statfs(path, &figures) != 0) return -1;
  total = static_cast<uint64_t>(figures.f_bsize) * static_cast<uint64_t>(figures.f_blocks);
  available = static_cast<uint64_t>(figures.f_bsize) * static_cast<uint64_t>(figures.f_bavail);
  return 0;
}

// Like write itself, this may return fewer bytes than asked for, or -1. The caller has to compare
// the result with the full length.
long RealWrite(int fd, const void* data, unsigned long size) { return static_cast<long>(::write(fd, data, size)); }

// The two system calls of the stick test go through these pointers so that a test can replace
// them. They are atomic because a replacement may come from another thread than the one running
// the stick test.
std::atomic<SYS_DeviceManager_C::StatfsFunction> g_statfs{&RealStatfs};
std::atomic<SYS_DeviceManager_C::WriteFunction> g_write{&RealWrite};

// The printers other than the network printer take the character set from the model.
int32_t CharacterSetOfModel(int32_t model) { return model == CFG_PRINTER_MODEL_RX10 ? CFG_CHARACTER_ANSI : 0; }

bool IsPrinterEntry(const CFG_DeviceInfo_ST& entry) { return entry.deviceType == CFG_DEVICE_PRINTER; }

// The printer entry a configured printer on an adapter opens with.
SYS_Device_ST PrinterEntry(const CFG_DeviceInfo_ST& info, CFG_DeviceInterfaceType_E interfaceType,
                           PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node) {
  // connectionId is left for the caller, who fills it in once the channel has opened and only then
  // appends the entry to the live list.
  SYS_Device_ST entry;
  entry.interfaceType = interfaceType;
  entry.deviceType = CFG_DEVICE_PRINTER;
  entry.nodeType = nodeType;
  entry.deviceNodeName = node;
  entry.baudRate = info.baudRate;
  entry.bitsParity = info.bitsParity;
  entry.dataFlow = info.dataFlow;
  entry.stopBit = info.stopBit;
  entry.lineEnd = static_cast<CFG_DeviceLineEnd_E>(info.lineEnd);
  entry.printerModel = info.printerModel;
  // The character set follows from the model; the one stored in the settings is not used here. An
  // RX10 gets CFG_CHARACTER_ANSI, every other model 0.
  entry.characterSet = CharacterSetOfModel(info.printerModel);
  return entry;
}

// The record is replaced by a fresh one on each call, so it is non-null afterwards even when the
// read fails. Its content may be used only when the result is true.
bool ReadSerials(std::unique_ptr<BALTypes>& record) {
  record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  // A list never written reads as its default (all slots empty).
  return UTL_DataOwner_C::Instance()->GetUserDataOrDefault(50029, *record, length);
}
}  // namespace

// A null function puts the real call back, so the stored pointer is never null and can be called
// without a check.
void SYS_DeviceManager_C::SetStatfs(StatfsFunction function) {
  g_statfs.store(function != nullptr ? function : &RealStatfs);
}

void SYS_DeviceManager_C::SetWrite(WriteFunction function) {
  g_write.store(function != nullptr ? function : &RealWrite);
}

// ---- list helpers ----

template <typename Match>
bool SYS_DeviceManager_C::FindDevice(Match match, SYS_Device_ST& found) {
  // The match runs under the list lock, which is not recursive: a match that called a query of
  // this manager would block on itself. The result is a copy, so the caller can go on using it
  // after the lock is gone, though the live entry may have changed by then.
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (const auto& device : m_deviceList) {
    if (match(device)) {
      found = device;
      return true;
    }
  }
  return false;
}

template <typename Match>
bool SYS_DeviceManager_C::TakeDevice(Match match, SYS_Device_ST& taken) {
  // Finding and erasing happen under one lock, so two callers can never both take the same entry
  // and close its channel twice. On no match the output stays as it was.
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (auto it = m_deviceList.begin(); it != m_deviceList.end(); ++it) {
    if (match(*it)) {
      // Copied before the erase, which destroys the list element and ends the iterator's validity.
      // The loop is left at once for the same reason.
      taken = *it;
      m_deviceList.erase(it);
      return true;
    }
  }
  return false;
}

void SYS_DeviceManager_C::AppendDevice(const SYS_Device_ST& entry) {
  // The entry goes to the end of the list. An entry put back after a failed close therefore loses
  // its old position, which matters where several entries match, since FindDevice and TakeDevice
  // return the first.
  std::lock_guard<std::mutex> lock(m_listMutex);
  m_deviceList.push_back(entry);
}

void SYS_DeviceManager_C::MarkDeviceClosed(int32_t id) {
  // Closed entries carry -1 already, so a negative id names no open channel and there is nothing
  // to mark.
  if (id < 0) return;
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (auto& device : m_deviceList) {
    if (device.connectionId == id) device.connectionId = -1;
  }
}

bool SYS_DeviceManager_C::RemoveDeviceChannel(const SYS_Device_ST& entry) {
  // A closed entry's id may by now belong to another channel: nothing is closed for it.
  if (entry.connectionId < 0) return true;
  // Each kind of device closes through its own object, so the type in the entry has to be the one
  // its channel was opened with. Whatever is not a stick, a barcode reader or a foot switch goes
  // to the printer object.
  switch (entry.deviceType) {
    case CFG_DEVICE_USB_STORAGE:
      return SYS_DeviceUSBStorage_C::removeChannel(entry.connectionId);
    case CFG_DEVICE_BARCODE_READER:
      return SYS_DeviceUSBBarcodeReader_C::removeChannel(entry.connectionId);
    case CFG_DEVICE_FOOT_SWITCH:
      return SYS_DeviceFootSwitch_C::removeChannel(entry.connectionId);
    default:
      return SYS_DevicePrinter_C::removeChannel(entry.connectionId);
  }
}

bool SYS_DeviceManager_C::StickValid(const SYS_Device_ST& stick) {
  // A stick closed for power saving has connectionId -1 and fails here without a look at the file
  // system.
  if (stick.connectionId < 0 || stick.usbDisk.mountPoint.empty()) return false;
  // With the error_code overload, an unreadable or vanished mount point gives false instead of an
  // exception.
  std::error_code error;
  return std::filesystem::is_directory(Utilities::root_path(stick.usbDisk.mountPoint) + "/" + kStickMarker, error);
}

std::shared_ptr<PlatformCore::DEV_USBStorageDevice_C> SYS_DeviceManager_C::OpenStick(SYS_Device_ST* entry) {
  SYS_Device_ST stick;
  // Only the first storage entry is considered. If that one is closed the search does not go on to
  // a later one, which fits the rule of one stick that addUSBMemoryStorageDevice keeps.
  if (!FindDevice([](const SYS_Device_ST& d) { return d.deviceType == CFG_DEVICE_USB_STORAGE; }, stick)) {
    SYS_LOG(SYS_DEBUG_WARN, "USB Storage is NOT exist.");
    return nullptr;
  }
  if (stick.connectionId < 0) {
    // Unmounted for power saving: no path until the stick is plugged again.
    SYS_LOG(SYS_DEBUG_WARN, "USB Storage is closed.");
    return nullptr;
  }
  // The cast yields null both when the id no longer has a device and when it now belongs to a
  // device of another kind. The shared pointer keeps the object alive for the caller even if the
  // channel is removed in the meantime.
  auto device = std::dynamic_pointer_cast<PlatformCore::DEV_USBStorageDevice_C>(
      PlatformCore::DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(stick.connectionId));
  if (!device) {
    SYS_LOG(SYS_DEBUG_FAIL, "This pointer is null!");
    return nullptr;
  }
  // Written only on success, so a caller's entry is unchanged whenever nullptr is returned.
  if (entry != nullptr) *entry = stick;
  return device;
}

// ---- configured printers ----

bool SYS_DeviceManager_C::addUSBRS232Device(const std::string& adapterNode) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // One device at most on this interface. updateUSBRS232Device relies on this refusal: if the old
  // channel could not be closed, its entry is still listed and no second channel is opened beside
  // it.
  if (findDevice(CFG_INTERFACE_USB_RS232)) {
    SYS_LOG(SYS_DEBUG_INFO, "USB RS232 printer is exist.");
    return false;
  }
  std::vector<CFG_DeviceInfo_ST> settings;
  (void)getUserDeviceSettingsList(CFG_INTERFACE_USB_RS232, settings);
  // Exactly one entry is accepted. None means that nothing is configured, and with two or more
  // there is no rule for choosing between them; both cases end here with the same message.
  if (settings.size() != 1) {
    SYS_LOG(SYS_DEBUG_INFO, "USB-RS232 settings is empty");
    return false;
  }
  const CFG_DeviceInfo_ST& info = settings.front();
  if (!IsPrinterEntry(info)) {
    SYS_LOG(SYS_DEBUG_INFO, "Not a printer settings");
    return false;
  }
  SYS_Device_ST entry = PrinterEntry(info, CFG_INTERFACE_USB_RS232, PlatformCore::QZ_USBDEVICE_NODE_TTY, adapterNode);
  int id = -1;
  // The channel is opened before the entry is appended, so a failure leaves the live list as it
  // was and no query ever sees a printer without its id.
  if (!SYS_DevicePrinter_C::addRS232Channel(adapterNode, true, entry.baudRate, entry.bitsParity, entry.dataFlow,
                                            entry.stopBit, entry.lineEnd, entry.printerModel, entry.characterSet, id)) {
    SYS_LOG(SYS_DEBUG_INFO, "Add RS232 printer channel error");
    return false;
  }
  entry.connectionId = id;
  AppendDevice(entry);
  Event(69);
  return true;
}

bool SYS_DeviceManager_C::removeUSBRS232Device(const std::string& adapterNode) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_Device_ST entry;
  if (!FindDevice([](const SYS_Device_ST& d) { return d.interfaceType == CFG_INTERFACE_USB_RS232; }, entry)) {
    SYS_LOG(SYS_DEBUG_INFO, "RS232 printer is NOT exist.");
    return false;
  }
  // The node must be the one the printer was opened on. With the printer on ttyUSB0, a call for
  // ttyUSB1 changes nothing and returns false. The entry is only looked at up to this point and is
  // taken out of the list after the check; the channel lock held over both steps keeps other
  // channel operations from coming between.
  if (entry.deviceNodeName != adapterNode) {
    SYS_LOG(SYS_DEBUG_INFO, "Node name error:%s!=%s", entry.deviceNodeName, adapterNode);
    return false;
  }
  (void)TakeDevice([](const SYS_Device_ST& d) { return d.interfaceType == CFG_INTERFACE_USB_RS232; }, entry);
  // The entry is already off the list while its channel closes, so the list lock is not held
  // during the close. If closing fails the entry goes back, because the channel is still open and
  // must stay findable for a later attempt.
  if (!RemoveDeviceChannel(entry)) {
    AppendDevice(entry);
    SYS_LOG(SYS_DEBUG_INFO, "Remove RS232 channel error");
    return false;
  }
  SYS_LOG(SYS_DEBUG_INFO, "Remove RS232 channel OK");
  return true;
}

// Applies changed settings by closing the live printer and opening it again on the remembered
// adapter. The result is true in every case, including no settings and no adapter; whether a
// printer is open afterwards has to be read from the live list.
bool SYS_DeviceManager_C::updateUSBRS232Device() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  const std::string adapter = USBRS232AdapterNode();
  SYS_Device_ST live;
  if (FindDevice([](const SYS_Device_ST& d) { return d.interfaceType == CFG_INTERFACE_USB_RS232; }, live)) {
    // A mismatch is only logged. The removal that follows uses the live entry's own node name,
    // since removeUSBRS232Device would refuse the remembered one: a printer live on ttyUSB0 with
    // ttyUSB1 remembered is closed under ttyUSB0 and reopened on ttyUSB1.
    if (live.deviceNodeName != adapter)
      SYS_LOG(SYS_DEBUG_INFO, "Error USB-RS232 adapater name:%s!%s", live.deviceNodeName, adapter);
    (void)removeUSBRS232Device(live.deviceNodeName);
  }
  std::vector<CFG_DeviceInfo_ST> settings;
  (void)getUserDeviceSettingsList(CFG_INTERFACE_USB_RS232, settings);
  if (settings.empty()) {
    SYS_LOG(SYS_DEBUG_INFO, "No USB-RS232 settings exist.");
  } else if (!adapter.empty()) {
    (void)addUSBRS232Device(adapter);
  } else {
    SYS_LOG(SYS_DEBUG_INFO, "No USB-RS232 adapter exist.");
  }
  return true;
}

bool SYS_DeviceManager_C::addUSBRSPrinterDevice(QZ_USBDEVICE_Node_Type_E nodeType, const std::string& adapterNode,
                                                SYS_Device_ST device) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // Any live printer, on whatever interface, blocks a detected one. The result is still true, so
  // the callers count the plugged adapter as dealt with and do not report an error.
  if (checkifExist(CFG_DEVICE_PRINTER)) {
    Event(70);
    return true;
  }
  device.nodeType = nodeType;
  device.deviceNodeName = adapterNode;
  device.characterSet = CharacterSetOfModel(device.printerModel);
  // A detected printer has no stored line settings, so it opens with this fixed set. The device
  // parameter is a copy, which leaves the caller's entry unchanged.
  device.baudRate = CFG_BAUD_19200;
  device.bitsParity = CFG_BITS_8_NO;
  device.dataFlow = CFG_FLOW_XONXOFF;
  device.stopBit = CFG_STOPBIT_1;
  device.lineEnd = CFG_LINEEND_CRLF;
  int id = -1;
  if (!SYS_DevicePrinter_C::addRS232Channel(adapterNode, true, device.baudRate, device.bitsParity, device.dataFlow,
                                            device.stopBit, device.lineEnd, device.printerModel, device.characterSet,
                                            id))
    return false;
  device.deviceType = CFG_DEVICE_PRINTER;
  device.connectionId = id;
  AppendDevice(device);
  Event(69);
  return true;
}

bool SYS_DeviceManager_C::addBluetoothDevice(const std::string& adapterNode) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  if (findDevice(CFG_INTERFACE_BLUETOOTH)) {
    SYS_LOG(SYS_DEBUG_INFO, "USB BLUETOOTH printer is exist.");
    return false;
  }
  std::vector<CFG_DeviceInfo_ST> settings;
  (void)getUserDeviceSettingsList(CFG_INTERFACE_BLUETOOTH, settings);
  if (settings.size() != 1) {
    SYS_LOG(SYS_DEBUG_INFO, "USB BLUETOOTH settings is empty");
    return false;
  }
  const CFG_DeviceInfo_ST& info = settings.front();
  if (!IsPrinterEntry(info)) {
    SYS_LOG(SYS_DEBUG_INFO, "Not a printer settings");
    return false;
  }
  SYS_Device_ST entry =
      PrinterEntry(info, CFG_INTERFACE_BLUETOOTH, PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH, adapterNode);
  // The address and the pairing code go to the channel only, never to the log.
  const std::string address(info.bluetoothAddress, ::strnlen(info.bluetoothAddress, sizeof info.bluetoothAddress));
  // The stored fields are fixed arrays and may be filled to the last byte with no terminator.
  // strnlen stops at the array's size, where a plain string construction would read on into the
  // next field.
  const std::string pairing(info.bluetoothPairingCode,
                            ::strnlen(info.bluetoothPairingCode, sizeof info.bluetoothPairingCode));
  int id = -1;
  // Unlike the serial printer, this channel is opened by address and pairing code. The adapter
  // node only goes into the entry, where removeUSBDevice later matches it when the adapter is
  // unplugged.
  if (!SYS_DevicePrinter_C::addBluetoothChannel(entry.printerModel, entry.characterSet, address, pairing, id)) {
    SYS_LOG(SYS_DEBUG_INFO, "Add bluetooth printer channel error");
    return false;
  }
  entry.connectionId = id;
  AppendDevice(entry);
  SYS_LOG(SYS_DEBUG_INFO, "Add bluetooth Device OK");
  Event(69);
  return true;
}

bool SYS_DeviceManager_C::removeBluetoothDevice() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_LOG(SYS_DEBUG_INFO, "Remove BLUETOOTH channel start");
  SYS_Device_ST entry;
  if (!TakeDevice([](const SYS_Device_ST& d) { return d.interfaceType == CFG_INTERFACE_BLUETOOTH; }, entry)) {
    SYS_LOG(SYS_DEBUG_INFO, "USB BLUETOOTH printer is NOT exist.");
    return false;
  }
  // On failure the printer returns to the list, so updateBluetoothDevice, which calls
  // addBluetoothDevice next, is refused there and does not open a second channel to the same
  // printer.
  if (!RemoveDeviceChannel(entry)) {
    AppendDevice(entry);
    SYS_LOG(SYS_DEBUG_INFO, "Remove BLUETOOTH channel error");
    return false;
  }
  SYS_LOG(SYS_DEBUG_INFO, "Remove BLUETOOTH channel OK");
  return true;
}

bool SYS_DeviceManager_C::updateBluetoothDevice() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // The old channel is closed before the settings are read, so that a printer deleted from the
  // settings is closed too: the early return below then leaves none open.
  if (findDevice(CFG_INTERFACE_BLUETOOTH)) (void)removeBluetoothDevice();
  std::vector<CFG_DeviceInfo_ST> settings;
  (void)getUserDeviceSettingsList(CFG_INTERFACE_BLUETOOTH, settings);
  if (settings.empty()) return true;
  const std::string adapter = BluetoothAdapterNode();
  // Presence and node name are kept separately, and both are needed to open the channel. Without
  // an adapter the settings simply wait; addBluetoothDeviceService opens the printer when one is
  // plugged in.
  if (!m_bluetoothPresent.load()) {
    SYS_LOG(SYS_DEBUG_INFO, "No USB-bluetooth adapter connected.");
  } else if (!adapter.empty()) {
    (void)addBluetoothDevice(adapter);
  } else {
    SYS_LOG(SYS_DEBUG_INFO, "No USB-bluetooth adapter exist.");
  }
  return true;
}

bool SYS_DeviceManager_C::setDeviceSettings(CFG_DeviceType_E type, const CFG_DeviceInfo_ST& info) {
  if (info.interfaceType != CFG_INTERFACE_USB) {
    SYS_LOG(SYS_DEBUG_INFO, "Not a USB device");
    return false;
  }
  if (info.deviceType != CFG_DEVICE_PRINTER) {
    SYS_LOG(SYS_DEBUG_INFO, "Not a USB printer, cann't set");
    return false;
  }
  {
    // The braces end the list lock before the settings are changed and stored. m_listMutex is not
    // recursive, and this class observes the data store itself, so a store made under the lock
    // could block on a query from a change handler.
    std::lock_guard<std::mutex> lock(m_listMutex);
    if (m_deviceList.empty()) {
      SYS_LOG(SYS_DEBUG_INFO, "USB device list is empty");
      return false;
    }
    bool found = false;
    for (const auto& device : m_deviceList) found = found || device.deviceType == type;
    if (!found) {
      SYS_LOG(SYS_DEBUG_INFO, "can NOT find device type");
      return false;
    }
  }
  // Only an RX10 changes the kept copy. For any other model the record written below carries the
  // values already in force.
  if (info.printerModel == CFG_PRINTER_MODEL_RX10) {
    SetUSBPrinterSettings(info.lineEnd, info.characterSet);
  }
  // The snapshot has to be taken after SetUSBPrinterSettings: a snapshot is never changed in
  // place, so one taken earlier would write the old values back to the store.
  const auto settings = Settings();
  auto item = std::make_unique<BALTypes>();
  const auto lineEnd = static_cast<uint32_t>(settings->usbPrinterLineEnd);
  const auto characterSet = static_cast<uint32_t>(settings->usbPrinterCharacterSet);
  // The record holds the line end in bytes 0 to 3 and the character set in bytes 4 to 7, both in
  // the machine's own byte order. Readers of 50026 depend on this layout.
  std::memcpy(item->bytes, &lineEnd, 4);
  std::memcpy(item->bytes + 4, &characterSet, 4);
  if (UTL_DataOwner_C::Instance()->SetUserData(50026, item.get()) != 1)
    SYS_LOG(SYS_DEBUG_INFO, "Set printer settings error");
  return true;
}

// Closes the first live device of the type and picks the way by its interface: a Bluetooth printer
// is closed here, a network device by removeEthernetDevice, and the rest by removeUSBDevice. The
// stored settings are not written by this method.
bool SYS_DeviceManager_C::removeDeviceSettings(CFG_DeviceType_E type) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  if (DeviceList().empty()) {
    SYS_LOG(SYS_DEBUG_INFO, "USB device list is empty");
    return false;
  }
  SYS_Device_ST device;
  if (!FindDevice([&](const SYS_Device_ST& d) { return d.deviceType == type; }, device)) {
    SYS_LOG(SYS_DEBUG_INFO, "can NOT find device type");
    return false;
  }
  if (device.deviceType == CFG_DEVICE_PRINTER && device.interfaceType == CFG_INTERFACE_BLUETOOTH) {
    SYS_LOG(SYS_DEBUG_INFO, "Remove bluetooth device printer");
    if (!RemoveDeviceChannel(device)) {
      SYS_LOG(SYS_DEBUG_INFO, "Remove BLUETOOTH channel error");
      return false;
    }
    // The entry leaves the list at the next update; until then it is closed, so that
    // its old id, perhaps by then another channel's, is never closed again.
    MarkDeviceClosed(device.connectionId);
    SYS_LOG(SYS_DEBUG_INFO, "Remove BLUETOOTH printer channel OK");
    Event(83);
    return true;
  }
  if (device.interfaceType == CFG_INTERFACE_NETWORK) return removeEthernetDevice();
  // This is the same path as an unplug, with its events and side effects. For a printer on the
  // remembered USB-RS232 adapter, the remembered node is cleared as well, although the adapter is
  // still plugged in.
  if (removeUSBDevice(device.nodeType, device.deviceNodeName)) return true;
  SYS_LOG(SYS_DEBUG_INFO, "Remove device error");
  return false;
}

bool SYS_DeviceManager_C::printTestPage() {
  // The id is taken under the list lock and the lines are sent without it: a printer
  // that holds its line back must not stall every query. A printer removed meanwhile
  // makes the send fail.
  SYS_Device_ST printer;
  // The match includes an open id, so a printer marked closed is passed over and a later open one
  // can still be found.
  if (!FindDevice([](const SYS_Device_ST& d) { return d.deviceType == CFG_DEVICE_PRINTER && d.connectionId >= 0; },
                  printer)) {
    SYS_LOG(SYS_DEBUG_INFO, "Printer is NOT exist.");
    return false;
  }
  SYS_LOG(SYS_DEBUG_INFO, "Print test page");
  // Event 132 is paired with 133 on both ways out below. A new early return between them would
  // leave whoever follows the pair waiting for its end.
  Event(132);
  auto* platform = PlatformCore::DEV_CommDeviceMngr_C::Instance();
  if (!platform->SendDataAndEOL(printer.connectionId, "QUORBEL PRALDE")) {
    Event(133);
    return false;
  }
  const bool sent = platform->SendDataAndEOL(printer.connectionId, "TEST PRINT");
  Event(133);
  return sent;
}

bool SYS_DeviceManager_C::isBluetoothPrinterConnected() {
  SYS_Device_ST printer;
  // The id is tested after the search in the same condition; when nothing is found, the
  // short-circuit keeps it from being read. A closed printer counts as not connected.
  if (!FindDevice(
          [](const SYS_Device_ST& d) {
            return d.deviceType == CFG_DEVICE_PRINTER && d.interfaceType == CFG_INTERFACE_BLUETOOTH;
          },
          printer) ||
      printer.connectionId < 0)
    return false;
  auto device = PlatformCore::DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(printer.connectionId);
  if (!device) {
    SYS_LOG(SYS_DEBUG_FAIL, "device_pointer is null!");
    return false;
  }
  if (device->GetCurrentState() != PlatformCore::DEV_STATE_CONNECTED) {
    SYS_LOG(SYS_DEBUG_FAIL, "device is not connected!");
    return false;
  }
  return true;
}

// ---- USB events ----

bool SYS_DeviceManager_C::Connect(QZ_USBDEVICE_Node_Type_E type, const std::string& node,
                                  const std::string& fileSystem) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // Neither live list is touched here. List entries come from OnUSBDeviceStatusChanged, so a node
  // connected here is not yet a device to the queries. The result is true for every type, and a
  // failed connection shows only in the log.
  switch (type) {
    case PlatformCore::QZ_USBDEVICE_NODE_TTY:
      if (!SYS_DeviceRS232_C::Connect(node)) SYS_LOG(SYS_DEBUG_INFO, "Connect RS232 device error, node=%s", node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_DISK:
      if (!SYS_DeviceUSBStorage_C::Connect(node, fileSystem))
        SYS_LOG(SYS_DEBUG_INFO, "Connect USB memory stick error, node=%s", node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_INPUT:
      if (!SYS_DeviceUSBBarcodeReader_C::Connect(node))
        SYS_LOG(SYS_DEBUG_INFO, "Connect input device error, node=%s", node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_SLAVE:
      SYS_LOG(SYS_DEBUG_INFO, "Connect CDC/HID device node=%s", node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH:
      SYS_LOG(SYS_DEBUG_INFO, "Connect bluetooth device node=%s", node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_WIFI:
      SYS_LOG(SYS_DEBUG_INFO, "Connect Wifi device node=%s", node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_FOOTSWITCH:
      SYS_LOG(SYS_DEBUG_INFO, "Connect FootSwitch device node=%s", node);
      break;
    default:
      SYS_LOG(SYS_DEBUG_WARN, "Unsupported device, node=%s", node);
      break;
  }
  return true;
}

bool SYS_DeviceManager_C::Disconnect(QZ_USBDEVICE_Node_Type_E type, const std::string& node) {
  // addUSBMemoryStorageDevice also calls this method for a stale stick while it holds the channel
  // lock, which works because that mutex is recursive.
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  switch (type) {
    case PlatformCore::QZ_USBDEVICE_NODE_TTY:
      (void)SYS_DeviceRS232_C::Disconnect(node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_DISK:
      if (!SYS_DeviceUSBStorage_C::Disconnect(node))
        SYS_LOG(SYS_DEBUG_INFO, "Disconnect USB memory stick error, node=%s", node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_INPUT:
      if (!SYS_DeviceUSBBarcodeReader_C::Disconnect(node))
        SYS_LOG(SYS_DEBUG_INFO, "Disconnect CDC device error, node=%s", node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_SLAVE:
      SYS_LOG(SYS_DEBUG_INFO, "Disconnect USB Device, node=%s", node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH:
      SYS_LOG(SYS_DEBUG_INFO, "Disconnect bluetooth Device, node=%s", node);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_WIFI:
      SYS_LOG(SYS_DEBUG_INFO, "Disconnect Wifi Device, node=%s", node);
      break;
    default:
      SYS_LOG(SYS_DEBUG_WARN, "Unsupported device, node=%s", node);
      break;
  }
  return true;
}

void SYS_DeviceManager_C::OnUSBDeviceStatusChanged(QZ_USBDEVICE_Node_Type_E type,
                                                   PlatformCore::QZ_USBDEVICE_Node_Status_E status,
                                                   const std::string& nodeName, const std::string& systemPath) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_LOG(SYS_DEBUG_INFO, "USB changed: type=%d node_name=%s device_sys_path=%s status=%d", static_cast<int>(type),
          nodeName, systemPath, static_cast<int>(status));
  // Statuses other than added and removed are ignored. Event 88 follows every added node, even one
  // that addUSBDevice refused, so it says nothing about whether a device was opened.
  if (status == PlatformCore::QZ_USBDEVICE_NODE_ADDED) {
    (void)addUSBDevice(type, nodeName, systemPath);
    Event(88);
  } else if (status == PlatformCore::QZ_USBDEVICE_NODE_REMOVED) {
    (void)removeUSBDevice(type, nodeName);
  }
}

bool SYS_DeviceManager_C::addUSBDevice(QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                                       const std::string& systemPath) {
  // OnUSBDeviceStatusChanged holds this lock already, and each add method called below takes it
  // once more. Making the mutex non-recursive would block the first plug event for good.
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // A node name can be live only once. A repeated added event for the same node ends here, before
  // a second channel is opened on it.
  if (findDevice(node)) {
    SYS_LOG(SYS_DEBUG_INFO, "Device found, can not add %s", node);
    return false;
  }
  switch (nodeType) {
    case PlatformCore::QZ_USBDEVICE_NODE_TTY:
      if (addUSBRS232DeviceService(nodeType, node, systemPath)) return true;
      SYS_LOG(SYS_DEBUG_INFO, "Add USB RS232 device/service error");
      return false;
    case PlatformCore::QZ_USBDEVICE_NODE_DISK:
      if (addUSBMemoryStorageDevice(nodeType, node, systemPath)) return true;
      SYS_LOG(SYS_DEBUG_INFO, "Add USB memory storage device error");
      return false;
    case PlatformCore::QZ_USBDEVICE_NODE_INPUT:
      if (addUSBHIDDevice(nodeType, node, systemPath)) return true;
      SYS_LOG(SYS_DEBUG_INFO, "Add USB HID device error");
      return false;
    case PlatformCore::QZ_USBDEVICE_NODE_SLAVE:
      if (addUSBGadgerService(nodeType, node, systemPath)) return true;
      SYS_LOG(SYS_DEBUG_INFO, "Add USB CDC/HID service error");
      return false;
    case PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH:
      if (addBluetoothDeviceService(nodeType, node, systemPath)) return true;
      SYS_LOG(SYS_DEBUG_INFO, "Add USB bluetooth error");
      return false;
    case PlatformCore::QZ_USBDEVICE_NODE_FOOTSWITCH:
      if (addUSBFootswitchDevice(nodeType, node, systemPath)) return true;
      SYS_LOG(SYS_DEBUG_INFO, "Add USB foot switch error");
      return false;
    // WiFi and unknown types return true without a list entry, so a later removal of such a node
    // does not find it among the devices and takes the second part of removeUSBDevice.
    case PlatformCore::QZ_USBDEVICE_NODE_WIFI:
      SYS_LOG(SYS_DEBUG_INFO, "Add USB WiFi");
      return true;
    default:
      SYS_LOG(SYS_DEBUG_INFO, "Device node type error");
      return true;
  }
}

bool SYS_DeviceManager_C::OpenDetectedPrinter(QZ_USBDEVICE_Node_Type_E nodeType, const std::string& adapterNode,
                                              int32_t model) {
  // Relies on the caller, addUSBRS232DeviceService, holding the channel lock, as it takes none
  // itself.
  std::vector<CFG_DeviceInfo_ST> configured;
  (void)getUserDeviceSettingsList(CFG_INTERFACE_USB_RS232, configured);
  bool printerConfigured = false;
  for (const auto& entry : configured) printerConfigured = printerConfigured || IsPrinterEntry(entry);
  if (printerConfigured) {
    // The printer that answered is the one configured on the USB-RS232 interface: it
    // opens with its own settings, not as a second, detected printer.
    if (USBRS232AdapterNode().empty()) SetUSBRS232AdapterNode(adapterNode);
    return addUSBRS232Device(adapterNode);
  }
  SYS_Device_ST device;
  device.nodeType = nodeType;
  device.deviceNodeName = adapterNode;
  device.printerModel = model;
  return addUSBRSPrinterDevice(nodeType, adapterNode, device);
}

void SYS_DeviceManager_C::OpenServiceAdapter(QZ_USBDEVICE_Node_Type_E nodeType, const std::string& adapterNode,
                                             const std::string& systemPath) {
  (void)addUSBRS232Device(adapterNode);
  (void)addSerivces(CFG_INTERFACE_USB_RS232, nodeType, adapterNode, systemPath, true, true);
  // Only an empty name is filled, so the first adapter stays the remembered one: with ttyUSB0
  // remembered, plugging ttyUSB1 changes nothing until ttyUSB0 is removed. Relies on the caller's
  // channel lock.
  if (USBRS232AdapterNode().empty()) SetUSBRS232AdapterNode(adapterNode);
}

// Decides what a serial adapter is for. With the Pive channel enabled, the adapter is probed for a
// printer first and otherwise gets that channel. With it disabled, an adapter whose serial number
// is stored goes straight to the configured printer and the host services; an unknown one is
// probed, and only if no printer answers is it used for services and its serial number stored.
bool SYS_DeviceManager_C::addUSBRS232DeviceService(QZ_USBDEVICE_Node_Type_E nodeType, const std::string& adapterNode,
                                                   const std::string& systemPath) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_LOG(SYS_DEBUG_INFO, "Add USB RS232 adapter service");
  int32_t model = CFG_PRINTER_MODEL_NONE;
  if (m_piveEnabled.load()) {
    if (SYS_DevicePrinter_C::getDeviceDetail(adapterNode, systemPath, model)) {
      const bool opened = OpenDetectedPrinter(nodeType, adapterNode, model);
      if (!opened) SYS_LOG(SYS_DEBUG_INFO, "Add USB Printer device error");
      return opened;
    }
    (void)addPiveConnectionUSBRS232(adapterNode);
    if (USBRS232AdapterNode().empty()) SetUSBRS232AdapterNode(adapterNode);
    return true;
  }
  SYS_LOG(SYS_DEBUG_INFO, "Check USB RS232 serial number");
  std::string serial;
  const bool read = SYS_DeviceAttribute_C::getUSBRS232SerialNumber(systemPath, serial);
  // A stored serial number skips the probe in getDeviceDetail. Only adapters on which no printer
  // answered get into the list, so a printer later attached to such an adapter is opened from its
  // settings, not by detection.
  if (read && checkUSBRS232AdapaterID(serial)) {
    SYS_LOG(SYS_DEBUG_INFO, "Matched");
    OpenServiceAdapter(nodeType, adapterNode, systemPath);
    return true;
  }
  SYS_LOG(SYS_DEBUG_INFO, "not matched");
  if (SYS_DevicePrinter_C::getDeviceDetail(adapterNode, systemPath, model)) {
    const bool opened = OpenDetectedPrinter(nodeType, adapterNode, model);
    if (!opened) SYS_LOG(SYS_DEBUG_INFO, "Add USB Printer device error");
    return opened;
  }
  OpenServiceAdapter(nodeType, adapterNode, systemPath);
  (void)addUSBRS232AdapaterID(serial);
  return true;
}

bool SYS_DeviceManager_C::checkUSBRS232AdapaterID(const std::string& serial) {
  SYS_LOG(SYS_DEBUG_INFO, "check USB RS232 ID=%s", serial);
  // Rejected before the store is read: unused slots decode as empty strings, and an adapter
  // without a serial number must not match one of them.
  if (serial.empty()) return false;
  std::unique_ptr<BALTypes> record;
  if (!ReadSerials(record)) return false;
  SYS_LOG(SYS_DEBUG_INFO, "USB RS232 ID=%s", serial);
  for (const std::string& stored : SYS_DecodeAdapterSerials(record->bytes, SYS_AdapterSerials_ST::kSize)) {
    if (stored.empty()) continue;
    SYS_LOG(SYS_DEBUG_INFO, "ID=%s", stored);
    if (stored == serial) {
      SYS_LOG(SYS_DEBUG_INFO, "USB RS232 ID matched");
      return true;
    }
  }
  SYS_LOG(SYS_DEBUG_INFO, "USB RS232 ID not matched");
  return false;
}

bool SYS_DeviceManager_C::addUSBRS232AdapaterID(const std::string& serial) {
  SYS_LOG(SYS_DEBUG_INFO, "Add serial number=%s", serial);
  if (serial.empty()) {
    SYS_LOG(SYS_DEBUG_INFO, "serial number error");
    return false;
  }
  std::unique_ptr<BALTypes> record;
  // The whole record is read first because it is written back whole; storing only the new serial
  // number would lose those of the other adapters.
  if (!ReadSerials(record)) {
    SYS_LOG(SYS_DEBUG_INFO, "get serial number error");
    return false;
  }
  // The short-circuit keeps the record from being written when the serial number could not be
  // placed in it, so the stored list stays as it was.
  if (!SYS_StoreAdapterSerial(record->bytes, serial) ||
      UTL_DataOwner_C::Instance()->SetUserData(50029, record.get()) != 1) {
    SYS_LOG(SYS_DEBUG_INFO, "Add serial number=%s error", serial);
    return false;
  }
  SYS_LOG(SYS_DEBUG_INFO, "Add serial number=%s OK", serial);
  return true;
}

// With no serial number stored, every adapter is unknown at its next plug, so
// addUSBRS232DeviceService probes it for a printer again.
bool SYS_DeviceManager_C::clearUSBRS232AdapaterIDList() {
  SYS_LOG(SYS_DEBUG_INFO, "clear USB RS232 ID");
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, SYS_AdapterSerials_ST::kSize);
  return UTL_DataOwner_C::Instance()->SetUserData(50029, record.get()) == 1;
}

bool SYS_DeviceManager_C::addUSBMemoryStorageDevice(QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                                                    const std::string& systemPath) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  if (checkifExist(CFG_DEVICE_USB_STORAGE)) {
    // The loop runs over a copy of the list, so the entry can be taken out of the live list inside
    // it. One working stick is kept and a second one is turned away with event 71 and a true
    // result. A stick that fails StickValid, such as one closed for power saving, is cleared away
    // to make room for the new one.
    for (const SYS_Device_ST& stick : DeviceList()) {
      if (stick.nodeType != PlatformCore::QZ_USBDEVICE_NODE_DISK) continue;
      if (StickValid(stick)) {
        SYS_LOG(SYS_DEBUG_INFO, "There is already a U disk on current board!");
        Event(71);
        return true;
      }
      SYS_LOG(SYS_DEBUG_INFO, "The previous U disk is invaild, remove it!  ");
      (void)Disconnect(PlatformCore::QZ_USBDEVICE_NODE_DISK, stick.deviceNodeName);
      SYS_Device_ST taken;
      if (TakeDevice(
              [&](const SYS_Device_ST& d) {
                return d.nodeType == stick.nodeType && d.deviceNodeName == stick.deviceNodeName;
              },
              taken))
        (void)RemoveDeviceChannel(taken);
      Event(69);
    }
  }
  SYS_LOG(SYS_DEBUG_INFO, "USB Connected getDeviceDetail");
  SYS_Device_ST entry;
  // The details come first because the mount point they supply is needed to open the channel.
  // Until both steps have succeeded nothing is in the list, so the false returns need no clean-up
  // there.
  if (!SYS_DeviceUSBStorage_C::getDeviceDetail(node, systemPath, entry.usbDisk)) {
    SYS_LOG(SYS_DEBUG_INFO, "Get USB Disk detail error");
    return false;
  }
  SYS_LOG(SYS_DEBUG_INFO, ">>>USB Connected addChannel");
  int id = -1;
  if (!SYS_DeviceUSBStorage_C::addChannel(node, entry.usbDisk.mountPoint, id)) {
    SYS_LOG(SYS_DEBUG_INFO, "Add channel error");
    return false;
  }
  entry.interfaceType = CFG_INTERFACE_USB;
  entry.deviceType = CFG_DEVICE_USB_STORAGE;
  entry.nodeType = nodeType;
  entry.deviceNodeName = node;
  entry.connectionId = id;
  AppendDevice(entry);
  Event(69);
  SYS_LOG(SYS_DEBUG_INFO, "USB Connected Finished");
  // Raised last, when the stick is in the list and its path can already be asked for through
  // getUSBStoragePath.
  Event(89);
  return true;
}

bool SYS_DeviceManager_C::addUSBHIDDevice(QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                                          const std::string& systemPath) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // One reader is kept at a time; a further one returns true and gets no entry, so that its later
  // removal leaves the first reader in place.
  if (checkifExist(CFG_DEVICE_BARCODE_READER)) return true;
  CFG_DeviceBarcodeReader_ST reader;
  if (!SYS_DeviceUSBBarcodeReader_C::getDeviceDetail(node, systemPath, reader)) {
    SYS_LOG(SYS_DEBUG_INFO, "Get USB barcode reader detail error");
    return false;
  }
  if (!SYS_DeviceUSBBarcodeReader_C::addChannel()) {
    SYS_LOG(SYS_DEBUG_INFO, "Add channel error");
    return false;
  }
  SYS_Device_ST entry;
  entry.interfaceType = CFG_INTERFACE_USB;
  entry.deviceType = CFG_DEVICE_BARCODE_READER;
  entry.nodeType = nodeType;
  entry.deviceNodeName = node;
  entry.barcodeModel = reader.model;
  entry.barcodeVendor = reader.vendor;
  AppendDevice(entry);  // no channel: its keys reach the user interface as keyboard input
  Event(69);
  return true;
}

bool SYS_DeviceManager_C::addUSBGadgerService(QZ_USBDEVICE_Node_Type_E nodeType, const std::string&,
                                              const std::string& systemPath) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_LOG(SYS_DEBUG_INFO, "Add USB gadget CDC/HID service");
  // The flag selects between the service-tool channel on the fixed gadget node and the ordinary
  // host services. Neither puts an entry in the device list, which is why the gadget's removal is
  // handled in the second part of removeUSBDevice, under the same flag.
  if (m_piveEnabled.load()) {
    (void)addPiveConnectionUSB(kGadgetSerialNode);
  } else {
    (void)addSerivces(CFG_INTERFACE_USB, nodeType, "", systemPath, true, true);
  }
  m_gadgetPresent.store(true);
  return true;
}

bool SYS_DeviceManager_C::addBluetoothDeviceService(QZ_USBDEVICE_Node_Type_E nodeType, const std::string& adapterNode,
                                                    const std::string& systemPath) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // The adapter's state is stored before event 83 so that a query prompted by the event sees the
  // new state. It is kept even if no printer is configured yet, because updateBluetoothDevice uses
  // it when settings arrive later.
  SetBluetoothAdapter(true, adapterNode);
  Event(83);
  SYS_LOG(SYS_DEBUG_INFO, "Add bluetooth device");
  (void)addBluetoothDevice(adapterNode);
  (void)addSerivces(CFG_INTERFACE_BLUETOOTH, nodeType, adapterNode, systemPath, true, true);
  return true;
}

bool SYS_DeviceManager_C::addUSBFootswitchDevice(QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                                                 const std::string&) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // A second foot switch is reported with event 73 and otherwise ignored. It gets no entry, so
  // unplugging it does not close the first one's channel.
  if (checkifExist(CFG_DEVICE_FOOT_SWITCH)) {
    Event(73);
    return true;
  }
  int id = -1;
  if (!SYS_DeviceFootSwitch_C::addRS232Channel(node, true, CFG_BAUD_19200, CFG_BITS_8_NO, CFG_FLOW_XONXOFF,
                                               CFG_STOPBIT_1, CFG_LINEEND_CRLF, id))
    return false;
  SYS_Device_ST entry;
  entry.interfaceType = CFG_INTERFACE_USB;
  entry.deviceType = CFG_DEVICE_FOOT_SWITCH;
  entry.nodeType = nodeType;
  entry.deviceNodeName = node;
  entry.connectionId = id;
  AppendDevice(entry);
  Event(69);
  return true;
}

// Works in two parts. A node that is in the device list has its entry taken out and its channel
// closed. Any other node was serving host channels, or nothing, and the second switch shuts those
// down. True therefore means that a listed device was removed; the second part returns false even
// after closing services.
bool SYS_DeviceManager_C::removeUSBDevice(QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_LOG(SYS_DEBUG_INFO, "removeUSBDevice %u %s", static_cast<unsigned>(nodeType), node);
  if (findDevice(node)) {
    SYS_LOG(SYS_DEBUG_INFO, "find Device %s", node);
    SYS_Device_ST entry;
    bool matched = false;
    {
      // The entry is copied and erased under the list lock, and the channel is closed after this
      // block, since no removal may run while the list is locked.
      std::lock_guard<std::mutex> lock(m_listMutex);
      for (auto it = m_deviceList.begin(); it != m_deviceList.end(); ++it) {
        SYS_LOG(SYS_DEBUG_INFO, "Device %u %s", static_cast<unsigned>(it->nodeType), it->deviceNodeName);
        if (it->nodeType == nodeType && it->deviceNodeName == node) {
          entry = *it;
          m_deviceList.erase(it);
          matched = true;
          break;
        }
      }
    }
    // Reached when the node name is live under another node type, for example a removal reported
    // as a disk for a node opened as a serial port. Nothing is closed then.
    if (!matched) return false;
    SYS_LOG(SYS_DEBUG_INFO, "matched");
    bool bluetoothChanged = false;
    switch (nodeType) {
      case PlatformCore::QZ_USBDEVICE_NODE_TTY:
        (void)RemoveDeviceChannel(entry);
        if (node == USBRS232AdapterNode()) SetUSBRS232AdapterNode("");
        break;
      case PlatformCore::QZ_USBDEVICE_NODE_DISK:
        (void)RemoveDeviceChannel(entry);
        Event(658);
        break;
      case PlatformCore::QZ_USBDEVICE_NODE_INPUT:
        // A barcode reader was listed without a channel, so taking its entry out is all there is
        // to do.
        break;
      case PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH:
        SYS_LOG(SYS_DEBUG_INFO, "Remove bluetooth device");
        // This is the one case that can fail: the printer goes back to the list, the adapter still
        // counts as present, and neither event below is raised.
        if (!RemoveDeviceChannel(entry)) {
          AppendDevice(entry);
          SYS_LOG(SYS_DEBUG_INFO, "Remove BLUETOOTH channel error");
          return false;
        }
        SYS_LOG(SYS_DEBUG_INFO, "Remove BLUETOOTH channel OK");
        m_bluetoothPresent.store(false);
        bluetoothChanged = true;
        break;
      case PlatformCore::QZ_USBDEVICE_NODE_WIFI:
        SYS_LOG(SYS_DEBUG_INFO, "Remove WiFi device");
        m_bluetoothPresent.store(false);
        break;
      case PlatformCore::QZ_USBDEVICE_NODE_SLAVE:
        m_gadgetPresent.store(false);
        break;
      case PlatformCore::QZ_USBDEVICE_NODE_FOOTSWITCH:
        (void)RemoveDeviceChannel(entry);
        break;
      default:
        break;
    }
    if (bluetoothChanged) Event(83);
    Event(69);
    SYS_LOG(SYS_DEBUG_INFO, "removeUSBDevice quit");
    return true;
  }
  switch (nodeType) {
    case PlatformCore::QZ_USBDEVICE_NODE_TTY:
      // Mirrors the choice made in addUSBRS232DeviceService, where the same flag decided which
      // kind of channel the adapter got.
      if (m_piveEnabled.load()) {
        (void)removePiveConnectionUSBRS232();
      } else {
        (void)removeServices(CFG_INTERFACE_USB_RS232, true, true);
      }
      if (node == USBRS232AdapterNode()) SetUSBRS232AdapterNode("");
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_SLAVE:
      if (m_piveEnabled.load()) {
        (void)removePiveConnectionUSB();
      } else {
        (void)removeServices(CFG_INTERFACE_USB, false, true);
      }
      m_gadgetPresent.store(false);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH:
      SYS_LOG(SYS_DEBUG_INFO, "Remove bluetooth device");
      (void)removeBluetoothDevice();
      m_bluetoothPresent.store(false);
      Event(83);
      break;
    case PlatformCore::QZ_USBDEVICE_NODE_WIFI:
      SYS_LOG(SYS_DEBUG_INFO, "Remove WiFi device");
      m_bluetoothPresent.store(false);
      break;
    default:
      break;
  }
  return false;
}

// ---- USB sticks ----

bool SYS_DeviceManager_C::getUSBStoragePath(std::string& path) {
  // The path is written only when a stick is open. usbStickTest relies on this: it passes an empty
  // string, ignores the result and checks whether the string is still empty.
  auto stick = OpenStick();
  if (!stick) return false;
  path = stick->getMountPoint();
  SYS_LOG(SYS_DEBUG_INFO, "storage_path=%s", path);
  return true;
}

bool SYS_DeviceManager_C::getUSBStorageDetails() {
  SYS_Device_ST stick;
  if (!FindDevice([](const SYS_Device_ST& d) { return d.deviceType == CFG_DEVICE_USB_STORAGE; }, stick)) {
    SYS_LOG(SYS_DEBUG_WARN, "USB Storage is NOT exist.");
    return false;
  }
  // The result answers whether the stick is read-only, not whether details were found. No stick, a
  // closed stick and a writable stick all give false.
  return stick.connectionId >= 0 && stick.usbDisk.readOnly;
}

bool SYS_DeviceManager_C::remountMountPoint(const std::string& path, bool readOnly) {
  auto stick = OpenStick();
  if (!stick) return false;
  return stick->RemountMountPoint(path, readOnly);
}

bool SYS_DeviceManager_C::isUSBDeviceNodeTypeMemoryStickConnected() {
  bool answer = checkifExist(CFG_DEVICE_USB_STORAGE);
  const auto devices = DeviceList();
  if (devices.empty()) return answer;
  // One disk that passes StickValid settles the answer as true. Disk entries that all fail turn it
  // to false, even though checkifExist found a storage device: a single stick closed for power
  // saving is listed but does not count as connected.
  for (const SYS_Device_ST& device : devices) {
    if (device.nodeType != PlatformCore::QZ_USBDEVICE_NODE_DISK) continue;
    if (StickValid(device)) return true;
    answer = false;
  }
  return answer;
}

bool SYS_DeviceManager_C::isStartPowerSavingMode() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // With no usable stick there is nothing to unmount and power saving may start. This also covers
  // a second call, because a stick closed by the first one no longer passes StickValid.
  if (!isUSBDeviceNodeTypeMemoryStickConnected()) return true;
  bool answer = true;
  for (const SYS_Device_ST& device : DeviceList()) {
    if (device.nodeType != PlatformCore::QZ_USBDEVICE_NODE_DISK) continue;
    if (device.deviceNodeName.empty()) return true;
    answer = SYS_DeviceUSBStorage_C::DisconnectPowerSavingMode(device.deviceNodeName);
    // The steps build on each other: the stick is disconnected, then its channel is removed, and
    // only then is the entry marked closed. The entry stays listed so that the unplug event still
    // finds it in removeUSBDevice, where the id of -1 keeps a channel from being closed a second
    // time.
    if (answer && device.connectionId >= 0 && SYS_DeviceUSBStorage_C::removeChannel(device.connectionId))
      MarkDeviceClosed(device.connectionId);  // the entry stays until the stick is removed
  }
  return answer;
}

// True means that more than the given number of megabytes is available, which is how usbStickTest
// reads it. Every other case gives false: too little space, an empty path, a failed statfs or
// figures that make no sense.
bool SYS_DeviceManager_C::isFreeSizeSmall(const std::string& path, uint64_t megabytes) {
  // 500 is still accepted, 501 is not. The limit also keeps the multiplication further down far
  // away from overflow.
  if (megabytes > 500) return false;
  if (path.empty()) {
    SYS_LOG(SYS_DEBUG_INFO, "Path is empty!");
    return false;
  }
  uint64_t total = 0;
  uint64_t available = 0;
  if (g_statfs.load()(Utilities::root_path(path).c_str(), total, available) != 0) {
    SYS_LOG(SYS_DEBUG_INFO, "statfs error");
    return false;
  }
  // Also catches a file system that reports zero for both figures, and keeps total - available in
  // the log line from wrapping around.
  if (available >= total) {
    SYS_LOG(SYS_DEBUG_INFO, "A invalid data!");
    return false;
  }
  SYS_LOG(SYS_DEBUG_INFO, "Disk size= %llu - %llu - %llu", static_cast<unsigned long long>(total),
          static_cast<unsigned long long>(total - available), static_cast<unsigned long long>(available));
  // Strictly more is required: for 400 the limit is 400 * 1048576 = 419430400 bytes, and a stick
  // with exactly that much available gives false.
  if (available > megabytes * 1048576ULL) return true;
  SYS_LOG(SYS_DEBUG_INFO, "free size less then setting= %llu!", static_cast<unsigned long long>(available));
  return false;
}

// Writes a short file to the stick, reads it back and compares. Returns 0 when the text matches, 1
// when the index is not an active USB stick, 2 when the write fails or is short, 3 when the file
// cannot be reopened or differs, and 4 when there is no path, too little space or no way to create
// the file.
int SYS_DeviceManager_C::usbStickTest(size_t index) {
  std::vector<CFG_DeviceInfo_ST> list;
  (void)getUSBDeviceSettingsList(list);
  // The bounds check comes first, since the tests after it index the list.
  if (index >= list.size() || list[index].active == 0 || list[index].deviceType != CFG_DEVICE_USB_STORAGE) return 1;
  std::string path;
  (void)getUSBStoragePath(path);
  SYS_LOG(SYS_DEBUG_INFO, "usb path is : %s", path);
  if (path.empty()) {
    SYS_LOG(SYS_DEBUG_INFO, "usb path is invalid!");
    return 4;
  }
  if (!isFreeSizeSmall(path, 400)) return 4;
  // The stick is put back as it was: a stick mounted writable stays writable for the
  // exports that follow.
  const bool wasReadOnly = getUSBStorageDetails();
  (void)remountMountPoint(path, false);
  const std::string file = Utilities::root_path(path) + kStickTestFile;
  (void)::unlink(file.c_str());
  // A leftover test file has just been unlinked, and O_NOFOLLOW makes the open fail if a symbolic
  // link stands under this name, so the write cannot land in a file elsewhere.
  const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (out < 0) {
    SYS_LOG(SYS_DEBUG_INFO, "Failed to open!");
    (void)remountMountPoint(path, wasReadOnly);
    return 4;
  }
  // Leaves out the terminator, so 24 bytes are written and compared, not 25.
  constexpr size_t kLength = sizeof kStickTestText - 1;
  const long written = g_write.load()(out, kStickTestText, kLength);
  ::close(out);
  // A short count is treated like an error; on a full stick, for instance, write may store 10 of
  // the 24 bytes and return 10. The file is deleted before the remount, because nothing can be
  // deleted once the stick is read-only again.
  if (written != static_cast<long>(kLength)) {
    SYS_LOG(SYS_DEBUG_INFO, "Failed to write!");
    (void)::unlink(file.c_str());
    (void)remountMountPoint(path, wasReadOnly);
    return 2;
  }
  ::sync();
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (in < 0) {
    SYS_LOG(SYS_DEBUG_INFO, "Failed to open!");
    (void)::unlink(file.c_str());
    (void)remountMountPoint(path, wasReadOnly);
    return 3;
  }
  // Eight bytes larger than the text, so that a file that came back too long is noticed: 27 bytes
  // read is not 24, and the comparison fails. A buffer of exactly 24 would hide the extra bytes.
  std::array<char, kLength + 8> back{};
  size_t got = 0;
  for (;;) {
    // read may deliver the text in pieces, so each one is placed behind what has already arrived.
    // End of file and an error both end the loop, and the length check below tells a complete text
    // from a partial one.
    const ssize_t n = ::read(in, back.data() + got, back.size() - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
    if (got == back.size()) break;
  }
  ::close(in);
  ::sync();
  // The length is compared first, so memcmp runs only when all 24 bytes were really read.
  const bool same = got == kLength && std::memcmp(back.data(), kStickTestText, kLength) == 0;
  if (!same) SYS_LOG(SYS_DEBUG_INFO, "string is not right after compared!");
  // Has to come before the remount below, which may make the stick read-only again. A failed
  // deletion is only logged and does not change the test's result.
  if (::unlink(file.c_str()) != 0) SYS_LOG(SYS_DEBUG_INFO, "Remove test file failed.");
  (void)remountMountPoint(path, wasReadOnly);
  return same ? 0 : 3;
}

}  // namespace BalanceBusiness
