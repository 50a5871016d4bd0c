/*
 * Keeps the attached devices and open host-service channels in step with the stored settings, the
 * network link and the adapters. Init registers this object; StartUp then loads the settings
 * snapshot and starts the network and USB monitoring. Later changes arrive through On_NVDataChange
 * and OnNetWorkStatusChanged, which add and remove channels. Methods that open or close channels
 * hold the recursive m_channelMutex, as they call one another, while m_listMutex covers only brief
 * list access. An entry leaves its list before its channel is closed and returns if the close
 * fails.
 */
#include "balance/system/device/SYS_DeviceManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <utility>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/device/SYS_DeviceFactory.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "command/CMD_AccessRight.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_FileServer.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

// The level is qualified inside the macro, so callers write SYS_DEBUG_INFO and the like without a
// namespace. It needs a kSrc in scope where it is used.
#define SYS_LOG(level, ...) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::level, __VA_ARGS__)

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/device/SYS_DeviceManager";
using PlatformCore::QZ_USBDEVICE_Node_Type_E;

std::mutex g_instanceMutex;
SYS_DeviceManager_C* g_instance = nullptr;
// Read when a channel entry is built or a port is checked. Setting a new port does not move a
// server that is already listening.
std::atomic<uint16_t> g_serviceToolPort{SYS_HostServicePorts::kServiceToolDefault};
std::atomic<uint16_t> g_pcChannelPort{SYS_HostServicePorts::kPcChannelDefault};

// The whole item: its factory default until it is written, zeros when it cannot be read.
std::unique_ptr<BALTypes> ReadItem(uint16_t id) {
  // Never null, so the callers dereference the result without a check.
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  return value;
}

// Assembles four bytes, lowest first, whatever the byte order or alignment rules of the processor:
// bytes 10 27 00 00 (hex) give 0x2710, which is 10000. The caller has to keep offset + 3 inside
// the item.
uint32_t U32(const BALTypes& value, size_t offset) {
  uint32_t word = 0;
  for (size_t i = 0; i < 4; ++i) word |= static_cast<uint32_t>(value.bytes[offset + i]) << (8 * i);
  return word;
}

// In these two modes Init enables the service-tool channels, and UpdateNetwork forces Ethernet and
// DHCP on.
bool IsServiceMode(int mode) { return mode == 1 || mode == 2; }

// A value that goes into a mount option or the credentials file: a comma, a quote or
// a control character would end it early or start another.
bool MountValueAcceptable(const std::string& value) {
  for (const char c : value) {
    // The cast matters: iscntrl is undefined for negative values, which a plain char holding a
    // non-ASCII byte can have. An empty string passes, while "a,b" is refused at the comma.
    if (c == ',' || c == '\'' || c == '"' || std::iscntrl(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Only the leading run of either slash goes: "//scans/in" becomes "scans/in". A string made of
// nothing but slashes becomes empty, since substr at the end of the string is valid.
std::string StripLeadingSlashes(const std::string& share) {
  size_t start = 0;
  while (start < share.size() && (share[start] == '\\' || share[start] == '/')) ++start;
  return share.substr(start);
}
}  // namespace

uint16_t SYS_HostServicePorts::ServiceTool() { return g_serviceToolPort.load(); }
uint16_t SYS_HostServicePorts::PcChannel() { return g_pcChannelPort.load(); }
void SYS_HostServicePorts::SetServiceTool(uint16_t port) { g_serviceToolPort.store(port); }
void SYS_HostServicePorts::SetPcChannel(uint16_t port) { g_pcChannelPort.store(port); }

// ---- life cycle ----

SYS_DeviceManager_C* SYS_DeviceManager_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new SYS_DeviceManager_C();
  return g_instance;
}

void SYS_DeviceManager_C::DestroyInstance() {
  SYS_DeviceManager_C* instance = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    // Detaches the pointer under the lock and deletes outside it. The destructor calls into
    // several other singletons, and g_instanceMutex is not held while they run.
    std::swap(instance, g_instance);
  }
  delete instance;
}

SYS_DeviceManager_C::~SYS_DeviceManager_C() {
  // The exchange makes the unsubscribe happen only if StartUp had subscribed, and only once.
  if (m_storeSubscribed.exchange(false)) SYS_MemStorageMngr_C::Instance()->Unsubscribe(this);
  if (m_usbSubscribed.exchange(false)) PlatformCore::device::DEV_USBMonitor_C::Instance()->Unsubscribe(this);
  // The network operation was handed this object in UpdateNetwork, so it is released while the
  // object still exists.
  SYS_NetworkOperation::Get()->Release();
  // Withdraws the port only if it still points here, so that another registered object is left in
  // place.
  if (SYS_BusinessPorts::Device() == this) SYS_BusinessPorts::SetDevice(nullptr);
  SYS_DeviceFactory_C::SetPrinterObservers(nullptr, nullptr);
}

// Registers this object and sets flags but opens no channel.
void SYS_DeviceManager_C::Init() {
  SYS_LOG(SYS_DEBUG_INFO, "Init");
  SYS_LOG(SYS_DEBUG_INFO, "Reset KVEL access right.");
  SecurityCore::CMD_EnableAccessRight(769);
  SYS_BusinessPorts::SetDevice(this);
  // Has to come before any printer is created, because the factory passes the observers on at
  // construction.
  SYS_DeviceFactory_C::SetPrinterObservers(this, this);
  const int mode = static_cast<int>(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false));
  if (IsServiceMode(mode)) {
    SYS_LOG(SYS_DEBUG_INFO, "Enable pive connection for production/service mode.");
    // Only a flag at this point. The channels follow when the link comes up or when
    // StartupFinishedEnableChannel runs.
    m_piveEnabled.store(true);
  }
}

// The settings are loaded before the network is started, because a link-up report leads to
// OnNetWorkStatusChanged, which picks the printer and services from the snapshot.
void SYS_DeviceManager_C::StartUp() {
  (void)updateEthernetSettings();
  (void)updateDeviceSettings();
  (void)updateDefaultPrinterSettings();
  (void)updateLanguageTypeSettings();
  (void)updateServiceSettings();
  (void)updateGeneralDataeSettings();
  (void)UpdateNetwork(true);
  auto* monitor = PlatformCore::device::DEV_USBMonitor_C::Instance();
  // The exchange keeps a repeated StartUp from subscribing twice. Subscribing comes before Start
  // so that events raised while the monitor starts are not missed.
  if (!m_usbSubscribed.exchange(true)) monitor->Subscribe(this);
  (void)monitor->Start();
  // Done last, so this subscription delivers no store changes while the first load above is still
  // running.
  if (!m_storeSubscribed.exchange(true)) SYS_MemStorageMngr_C::Instance()->Subscribe(this);
}

// Returns the current snapshot. It is never modified after publication, so a method that keeps the
// pointer sees one consistent set of values even if the settings are replaced meanwhile.
std::shared_ptr<const SYS_DeviceManagerSettings_ST> SYS_DeviceManager_C::Settings() const {
  std::lock_guard<std::mutex> lock(m_settingsMutex);
  return m_settings;
}

template <typename Change>
void SYS_DeviceManager_C::ChangeSettings(Change change) {
  // The copy is replaced whole; writers take turns so that none loses another's change.
  std::lock_guard<std::mutex> turn(m_settingsWriteMutex);
  // Settings() takes m_settingsMutex and releases it again before it is locked further down; that
  // mutex is not recursive.
  auto next = std::make_shared<SYS_DeviceManagerSettings_ST>(*Settings());
  // Runs without m_settingsMutex, so readers go on with the old snapshot. The change must not call
  // ChangeSettings itself, as the write mutex is already held.
  change(*next);
  std::lock_guard<std::mutex> lock(m_settingsMutex);
  m_settings = std::move(next);
}

// Refreshes only the flag in the snapshot. The adapter itself is configured by UpdateNetwork,
// which reads and decodes the same item again.
bool SYS_DeviceManager_C::updateEthernetSettings() {
  const auto item = ReadItem(60230);
  ChangeSettings([&](SYS_DeviceManagerSettings_ST& s) { s.ethernetEnabled = item->bytes[0] != 0; });
  return true;
}

bool SYS_DeviceManager_C::updateDeviceSettings() {
  const auto item = ReadItem(60025);
  const SYS_DeviceSettings_ST devices = SYS_DecodeDeviceSettings(item->bytes, SYS_DeviceSettings_ST::kSize);
  ChangeSettings([&](SYS_DeviceManagerSettings_ST& s) { s.devices = devices; });
  return true;
}

// Takes the line end from bytes 0 to 3 and the character set from bytes 4 to 7. On_NVDataChange
// does not react to this item, so after start-up new values reach the snapshot through
// SetUSBPrinterSettings.
bool SYS_DeviceManager_C::updateDefaultPrinterSettings() {
  const auto item = ReadItem(50026);
  ChangeSettings([&](SYS_DeviceManagerSettings_ST& s) {
    s.usbPrinterLineEnd = static_cast<int32_t>(U32(*item, 0));
    s.usbPrinterCharacterSet = static_cast<int32_t>(U32(*item, 4));
  });
  return true;
}

// Changes the snapshot only; nothing is written to the store here.
void SYS_DeviceManager_C::SetUSBPrinterSettings(int32_t lineEnd, int32_t characterSet) {
  ChangeSettings([&](SYS_DeviceManagerSettings_ST& s) {
    s.usbPrinterLineEnd = lineEnd;
    s.usbPrinterCharacterSet = characterSet;
  });
}

bool SYS_DeviceManager_C::updateLanguageTypeSettings() {
  const auto item = ReadItem(60023);
  // The language is the 32-bit word in bytes 12 to 15 of the item.
  ChangeSettings([&](SYS_DeviceManagerSettings_ST& s) { s.language = U32(*item, 12); });
  return true;
}

bool SYS_DeviceManager_C::updateServiceSettings() {
  const auto item = ReadItem(50110);
  const SYS_ServiceSettings_ST services = SYS_DecodeServiceSettings(item->bytes, SYS_ServiceSettings_ST::kSize);
  ChangeSettings([&](SYS_DeviceManagerSettings_ST& s) { s.services = services; });
  return true;
}

bool SYS_DeviceManager_C::updateGeneralDataeSettings() {
  const auto item = ReadItem(60027);
  // The master switch for host services. While it is off, addSerivces and addTrovanelleService
  // open nothing; the service-tool channels do not depend on it.
  ChangeSettings([&](SYS_DeviceManagerSettings_ST& s) { s.hostServicesOn = item->bytes[12] != 0; });
  return true;
}

void SYS_DeviceManager_C::On_NVDataChange(uint16_t id) {
  // A filter ahead of the real work, so that an unrelated item neither touches m_settingsChanging
  // nor reopens a channel.
  switch (id) {
    case 50110:
    case 60023:
    case 60025:
    case 60027:
    case 60230:
      break;
    default:
      return;
  }
  m_settingsChanging.store(true);
  // In each case the snapshot is refreshed first, because the channel updates that follow read it
  // and would otherwise act on the old values.
  switch (id) {
    case 50110:
      (void)updateServiceSettings();
      (void)updateServices();
      break;
    case 60023:
      (void)updateLanguageTypeSettings();
      break;
    case 60025:
      (void)updateDeviceSettings();
      (void)updateUSBRS232Device();
      (void)updateEthernetDevice();
      (void)updateBluetoothDevice();
      Event(69);
      break;
    // This item carries the host-service switch, so updateServices closes the services and reopens
    // them only if the switch is now on.
    case 60027:
      (void)updateGeneralDataeSettings();
      (void)updateUSBRS232Device();
      (void)updateEthernetDevice();
      (void)updateServices();
      break;
    // Only 60230 can arrive here, since the first switch returned for all other ids.
    default:
      (void)updateEthernetSettings();
      break;
  }
  m_settingsChanging.store(false);
}

// With serviceToolDefaults set, Ethernet and DHCP are on whatever is stored: a stored "off,
// static" becomes "on, DHCP". The stored host name, addresses and DNS server are copied in both
// cases.
NetworkAdapterIPConfigurations SYS_DeviceManager_C::NetworkConfiguration(bool serviceToolDefaults) {
  const auto item = ReadItem(60230);
  const SYS_InterfaceSettings_ST s = SYS_DecodeInterfaceSettings(item->bytes, SYS_InterfaceSettings_ST::kSize);
  NetworkAdapterIPConfigurations config;
  config.ethernetEnabled = serviceToolDefaults || s.ethernetEnabled;
  config.dhcpEnabled = serviceToolDefaults || s.dhcp;
  config.hostName = s.hostName;
  config.macAddress.clear();
  config.ipAddress = s.ipAddress;
  config.netMask = s.subnetMask;
  config.defaultGateway = s.gateway;
  config.primaryDns = s.dnsServer;
  return config;
}

bool SYS_DeviceManager_C::UpdateNetwork(bool first) {
  const int mode = PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
  const NetworkAdapterIPConfigurations config = NetworkConfiguration(IsServiceMode(mode));
  // The first call hands over this object together with the configuration; later calls only
  // replace the configuration. The return value is true even if the new configuration was not
  // accepted.
  if (first) {
    SYS_NetworkOperation::Get()->Init(this, config);
  } else {
    (void)SYS_NetworkOperation::Get()->SetIP4Configuration(config);
  }
  return true;
}

// Called with m_listMutex released, so a listener can query the lists from its handler.
// m_channelMutex may be held, which is harmless on the same thread because it is recursive.
void SYS_DeviceManager_C::Event(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

// ---- queries ----

bool SYS_DeviceManager_C::findDevice(const std::string& nodeName) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (const auto& device : m_deviceList) {
    if (device.deviceNodeName == nodeName) return true;
  }
  return false;
}

// Looks at live devices only. A device that is configured but not attached is not found here;
// checkifExist covers that case.
bool SYS_DeviceManager_C::findDevice(CFG_DeviceInterfaceType_E interface) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (const auto& device : m_deviceList) {
    if (device.interfaceType == interface) return true;
  }
  return false;
}

bool SYS_DeviceManager_C::findDevice(CFG_DeviceType_E type) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (const auto& device : m_deviceList) {
    if (device.deviceType == type) return true;
  }
  return false;
}

// Returns the stored, active entries of one interface. Plugged USB devices come from
// getUSBDeviceSettingsList instead.
bool SYS_DeviceManager_C::getUserDeviceSettingsList(int32_t interface, std::vector<CFG_DeviceInfo_ST>& list) {
  list.clear();
  const auto settings = Settings();
  for (const auto& entry : settings->devices.entries) {
    if (entry.active != 0 && entry.interfaceType == interface) list.push_back(entry);
  }
  return true;
}

// Builds settings-like entries out of the live USB devices rather than reading stored ones, so an
// unplugged device simply does not appear. Fields that a device type does not fill stay zero.
bool SYS_DeviceManager_C::getUSBDeviceSettingsList(std::vector<CFG_DeviceInfo_ST>& list) {
  list.clear();
  const auto settings = Settings();
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (const auto& device : m_deviceList) {
    if (device.interfaceType != CFG_INTERFACE_USB || device.deviceType == CFG_DEVICE_NONE) continue;
    CFG_DeviceInfo_ST entry{};
    entry.active = 1;
    entry.interfaceType = CFG_INTERFACE_USB;
    entry.deviceType = device.deviceType;
    switch (device.deviceType) {
      case CFG_DEVICE_PRINTER:
        entry.printerModel = device.printerModel;
        // Only this model takes its line end and character set from the stored USB printer
        // settings; for other models both stay zero.
        if (device.printerModel == CFG_PRINTER_MODEL_RX10) {
          entry.lineEnd = settings->usbPrinterLineEnd;
          entry.characterSet = settings->usbPrinterCharacterSet;
        }
        break;
      case CFG_DEVICE_USB_STORAGE:
        // Cuts the name to 11 characters: "BACKUP_DRIVE_1" is listed as "BACKUP_DRIV". snprintf
        // also stops at the size of the field and always terminates the text.
        std::snprintf(entry.diskName, sizeof entry.diskName, "%.11s", device.usbDisk.name.c_str());
        entry.diskKind = device.usbDisk.kind;
        entry.diskValues[0] = device.usbDisk.total;
        entry.diskValues[1] = device.usbDisk.used;
        entry.diskValues[2] = device.usbDisk.free;
        break;
      case CFG_DEVICE_BARCODE_READER:
        // Model and vendor are cut to 31 characters each, in the same way as the disk name.
        std::snprintf(entry.barcodeModel, sizeof entry.barcodeModel, "%.31s", device.barcodeModel.c_str());
        std::snprintf(entry.barcodeVendor, sizeof entry.barcodeVendor, "%.31s", device.barcodeVendor.c_str());
        break;
      case CFG_DEVICE_FOOT_SWITCH:
        // The pedal's function and on/off state are stored settings; the live entry contributes
        // only the fact that one is plugged in.
        entry.footSwitchFeature = settings->devices.footSwitchFeature;
        entry.footSwitchOn = settings->devices.footSwitchOn;
        break;
      default:
        break;
    }
    list.push_back(entry);
  }
  return true;
}

// Stored entries come first and live USB devices after them. getDeviceSettings depends on this
// order.
bool SYS_DeviceManager_C::getDeviceSettingsList(std::vector<CFG_DeviceInfo_ST>& list) {
  list.clear();
  const auto settings = Settings();
  for (const auto& entry : settings->devices.entries) {
    if (entry.active != 0) list.push_back(entry);
  }
  std::vector<CFG_DeviceInfo_ST> usb;
  (void)getUSBDeviceSettingsList(usb);
  list.insert(list.end(), usb.begin(), usb.end());
  return true;
}

// Returns the first match, so with both a configured network printer and a plugged USB printer it
// reports the network printer. With no match, info is left cleared.
bool SYS_DeviceManager_C::getDeviceSettings(CFG_DeviceType_E type, CFG_DeviceInfo_ST& info) {
  info = CFG_DeviceInfo_ST{};
  std::vector<CFG_DeviceInfo_ST> list;
  (void)getDeviceSettingsList(list);
  for (const auto& entry : list) {
    if (entry.deviceType == type) {
      info = entry;
      return true;
    }
  }
  return false;
}

// Compares by type alone. A configured network printer that is offline still counts as connected
// while a USB printer is plugged in. A USB device without a stored entry counts as not configured
// once it is unplugged.
bool SYS_DeviceManager_C::getDeviceStatus(CFG_DeviceType_E type, CFG_DeviceStatus_E& status) {
  if (!checkifExist(type)) {
    status = CFG_DEVICE_STATUS_NOT_CONFIGURED;
  } else {
    status = findDevice(type) ? CFG_DEVICE_STATUS_CONNECTED : CFG_DEVICE_STATUS_NOT_CONNECTED;
  }
  return true;
}

bool SYS_DeviceManager_C::checkifExist(CFG_DeviceType_E type) {
  std::vector<CFG_DeviceInfo_ST> list;
  (void)getDeviceSettingsList(list);
  for (const auto& entry : list) {
    if (entry.deviceType == type) return true;
  }
  return false;
}

bool SYS_DeviceManager_C::findDeviceSetting(CFG_DeviceType_E type) { return checkifExist(type); }

bool SYS_DeviceManager_C::findServiceSetting(CFG_ServiceType_E type) {
  const auto settings = Settings();
  const SYS_ServiceSettings_ST& s = settings->services;
  switch (type) {
    case CFG_SERVICE_DROP_TO_CURSOR:
      return s.dropToCursorEnabled;
    case CFG_SERVICE_KVEL:
      return s.kvel.enabled;
    case CFG_SERVICE_FILE_SHARE:
      return s.fileShareEnabled;
    case CFG_SERVICE_TROVANELLE:
      return s.trovanelle.enabled;
    default:
      return true;
  }
}

bool SYS_DeviceManager_C::HasDeviceOfKind(uint32_t kind) { return checkifExist(static_cast<CFG_DeviceType_E>(kind)); }

bool SYS_DeviceManager_C::findServiceSetting(uint32_t service) {
  return findServiceSetting(static_cast<CFG_ServiceType_E>(service));
}

// Answers from the open channels, whereas findServiceSetting answers from the settings.
bool SYS_DeviceManager_C::HasService(CFG_ServiceType_E type, int32_t interface) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (const auto& service : m_serviceList) {
    if (service.serviceType == type && service.interfaceType == interface) return true;
  }
  return false;
}

// File share, Trovanelle and VOSH are judged from the settings and the network state. KVEL, if
// enabled, and the remaining types are judged by whether they have an entry in m_serviceList.
bool SYS_DeviceManager_C::getServiceStatus(CFG_ServiceType_E type, CFG_ServiceStatus_E& status) {
  const auto settings = Settings();
  const SYS_ServiceSettings_ST& s = settings->services;
  const bool up = m_networkUp.load();
  switch (type) {
    case CFG_SERVICE_FILE_SHARE:
      if (!s.fileShareEnabled) {
        status = CFG_SERVICE_STATUS_INACTIVE;
      } else if (settings->ethernetEnabled && up) {
        // The test writes and deletes a real file on the mount, so this query can take as long as
        // the share does. The flag is checked first, which spares the access when the share was
        // never opened.
        if (m_fileShareAvailable.load() && fileServerTest(false)) {
          status = CFG_SERVICE_STATUS_CONNECTED;
        } else {
          SYS_LOG(SYS_DEBUG_INFO, "FileServer not be accessed");
          status = CFG_SERVICE_STATUS_CABLE_DISCONNECTED;
        }
      } else {
        SYS_LOG(SYS_DEBUG_INFO, "FileServer not be detected");
        status = CFG_SERVICE_STATUS_ERROR;
      }
      return true;
    case CFG_SERVICE_TROVANELLE:
      if (!s.trovanelle.enabled) {
        status = CFG_SERVICE_STATUS_INACTIVE;
      } else if (s.trovanelle.interfaceType == CFG_INTERFACE_NETWORK) {
        // The conditional applies to the whole "up and node connected" expression, so with the
        // link down the node is not even asked.
        status = up && SYS_TrovanelleNetMngr_C::Instance()->IsNodeConnected() ? CFG_SERVICE_STATUS_CONNECTED
                                                                              : CFG_SERVICE_STATUS_CABLE_DISCONNECTED;
      } else if (s.trovanelle.interfaceType == CFG_INTERFACE_BLUETOOTH) {
        status = CFG_SERVICE_STATUS_CABLE_DISCONNECTED;
      } else {
        status = CFG_SERVICE_STATUS_CONNECTED;
      }
      return true;
    case CFG_SERVICE_VOSH:
      if (!s.voshEnabled) {
        status = CFG_SERVICE_STATUS_INACTIVE;
      } else {
        status = up ? CFG_SERVICE_STATUS_CONNECTED : CFG_SERVICE_STATUS_CABLE_DISCONNECTED;
      }
      return true;
    case CFG_SERVICE_KVEL:
      if (!s.kvel.enabled) {
        status = CFG_SERVICE_STATUS_INACTIVE;
        return true;
      }
      break;
    default:
      break;
  }
  // An entry on any interface is enough here.
  bool listed = false;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto& service : m_serviceList) {
      if (service.serviceType == type) listed = true;
    }
  }
  status = listed ? CFG_SERVICE_STATUS_CONNECTED : CFG_SERVICE_STATUS_CABLE_DISCONNECTED;
  return true;
}

// Tells whether an interface can still be given to something. USB and USB-RS232 carry one serial
// partner, so an enabled KVEL or Trovanelle service there blocks them, and an attached device
// blocks USB-RS232 as well.
bool SYS_DeviceManager_C::isInterfaceAvailable(int32_t interface) {
  const auto settings = Settings();
  const SYS_ServiceSettings_ST& s = settings->services;
  const auto on = [&](const SYS_ServiceChannelSettings_ST& service) {
    return service.enabled && service.interfaceType == interface;
  };
  switch (interface) {
    case CFG_INTERFACE_USB:
      return !on(s.kvel) && !on(s.trovanelle);
    case CFG_INTERFACE_USB_RS232:
      return !findDevice(CFG_INTERFACE_USB_RS232) && !on(s.kvel) && !on(s.trovanelle);
    case CFG_INTERFACE_NETWORK:
      return settings->ethernetEnabled;
    case CFG_INTERFACE_BLUETOOTH:
      return m_bluetoothPresent.load();
    default:
      return true;
  }
}

// Refuses the privileged ports below 1024, the two fixed host ports and ports of enabled network
// services. With KVEL on the network at port 8001, 8001 is refused; once KVEL moves to USB, the
// same port is free again.
bool SYS_DeviceManager_C::isNetworkPortAvailable(uint16_t port) {
  if (port < 1024 || port == SYS_HostServicePorts::ServiceTool() || port == SYS_HostServicePorts::PcChannel())
    return false;
  const auto settings = Settings();
  const SYS_ServiceSettings_ST& s = settings->services;
  if (s.kvel.enabled && s.kvel.interfaceType == CFG_INTERFACE_NETWORK && port == s.kvel.port) return false;
  if (s.trovanelle.enabled && s.trovanelle.interfaceType == CFG_INTERFACE_NETWORK && port == s.trovanelle.port)
    return false;
  if (s.voshEnabled && port == s.voshPort) return false;
  return true;
}

bool SYS_DeviceManager_C::getDevicesServiceList(int32_t interface, std::vector<CFG_DeviceType_E>& devices,
                                                std::vector<CFG_ServiceType_E>& services) {
  devices.clear();
  services.clear();
  const auto settings = Settings();
  for (const auto& entry : settings->devices.entries) {
    if (entry.active != 0 && entry.interfaceType == interface)
      devices.push_back(static_cast<CFG_DeviceType_E>(entry.deviceType));
  }
  const SYS_ServiceSettings_ST& s = settings->services;
  const bool kvelHere = s.kvel.enabled && s.kvel.interfaceType == interface;
  const bool trovanelleHere = s.trovanelle.enabled && s.trovanelle.interfaceType == interface;
  if (kvelHere) services.push_back(CFG_SERVICE_KVEL);
  if (interface == CFG_INTERFACE_NETWORK) {
    if (s.fileShareEnabled) services.push_back(CFG_SERVICE_FILE_SHARE);
    if (s.voshEnabled) services.push_back(CFG_SERVICE_VOSH);
  }
  if (trovanelleHere) services.push_back(CFG_SERVICE_TROVANELLE);
  // USB falls to Drop to Cursor when neither serial service claims it; the service's own enabled
  // flag is not consulted. The list for USB is therefore never empty, and the method returns true
  // for that interface.
  if (interface == CFG_INTERFACE_USB && !kvelHere && !trovanelleHere) services.push_back(CFG_SERVICE_DROP_TO_CURSOR);
  return !devices.empty() || !services.empty();
}

void SYS_DeviceManager_C::debugDeviceList() {
  std::lock_guard<std::mutex> lock(m_listMutex);
  SYS_LOG(SYS_DEBUG_INFO, "Device list:");
  for (const auto& d : m_deviceList) {
    SYS_LOG(SYS_DEBUG_INFO, "  --interfaceType=%u", static_cast<unsigned>(d.interfaceType));
    SYS_LOG(SYS_DEBUG_INFO, "  --device_type=%u", static_cast<unsigned>(d.deviceType));
    SYS_LOG(SYS_DEBUG_INFO, "  --device_node_type=%u", static_cast<unsigned>(d.nodeType));
    SYS_LOG(SYS_DEBUG_INFO, "  --ipAddress=%s", d.ipAddress);
    SYS_LOG(SYS_DEBUG_INFO, "  --port=%u", static_cast<unsigned>(d.port));
    SYS_LOG(SYS_DEBUG_INFO, "  --baudrate=%u", static_cast<unsigned>(d.baudRate));
    SYS_LOG(SYS_DEBUG_INFO, "  --bitsParity=%u", static_cast<unsigned>(d.bitsParity));
    SYS_LOG(SYS_DEBUG_INFO, "  --dataflow=%u", static_cast<unsigned>(d.dataFlow));
    SYS_LOG(SYS_DEBUG_INFO, "  --stopBit=%u", static_cast<unsigned>(d.stopBit));
    SYS_LOG(SYS_DEBUG_INFO, "  --device_node_name=%s", d.deviceNodeName);
    SYS_LOG(SYS_DEBUG_INFO, "  --connection_id=%d", d.connectionId);
  }
}

void SYS_DeviceManager_C::debugServiceList() {
  std::lock_guard<std::mutex> lock(m_listMutex);
  SYS_LOG(SYS_DEBUG_INFO, "Service list:");
  // The file share's server, share and login never reach the log.
  for (const auto& s : m_serviceList) {
    SYS_LOG(SYS_DEBUG_INFO, "  --interfaceType=%u", static_cast<unsigned>(s.interfaceType));
    SYS_LOG(SYS_DEBUG_INFO, "  --serviceType=%u", static_cast<unsigned>(s.serviceType));
    SYS_LOG(SYS_DEBUG_INFO, "  --device_node_type=%u", static_cast<unsigned>(s.nodeType));
    SYS_LOG(SYS_DEBUG_INFO, "  --port=%u", static_cast<unsigned>(s.port));
    SYS_LOG(SYS_DEBUG_INFO, "  --baudrate=%u", static_cast<unsigned>(s.baudRate));
    SYS_LOG(SYS_DEBUG_INFO, "  --bitsParity=%u", static_cast<unsigned>(s.bitsParity));
    SYS_LOG(SYS_DEBUG_INFO, "  --dataflow=%u", static_cast<unsigned>(s.dataFlow));
    SYS_LOG(SYS_DEBUG_INFO, "  --stopBit=%u", static_cast<unsigned>(s.stopBit));
    SYS_LOG(SYS_DEBUG_INFO, "  --device_node_name=%s", s.deviceNodeName);
    SYS_LOG(SYS_DEBUG_INFO, "  --connection_id=%d", s.connectionId);
    SYS_LOG(SYS_DEBUG_INFO, "  --lineEnd=%u", static_cast<unsigned>(s.lineEnd));
    SYS_LOG(SYS_DEBUG_INFO, "  --character=%u", static_cast<unsigned>(s.characterSet));
    SYS_LOG(SYS_DEBUG_INFO, "  --commandSet=%u", static_cast<unsigned>(s.commandSet));
  }
}

// Returns copies, so the caller can go through them without a lock. A connection id in a copy may
// already be closed by the time it is used.
std::vector<SYS_Device_ST> SYS_DeviceManager_C::DeviceList() {
  std::lock_guard<std::mutex> lock(m_listMutex);
  return {m_deviceList.begin(), m_deviceList.end()};
}

std::vector<SYS_Service_ST> SYS_DeviceManager_C::ServiceList() {
  std::lock_guard<std::mutex> lock(m_listMutex);
  return {m_serviceList.begin(), m_serviceList.end()};
}

void SYS_DeviceManager_C::SetBluetoothAdapter(bool present, const std::string& node) {
  {
    std::lock_guard<std::mutex> lock(m_nodeMutex);
    m_bluetoothAdapterNode = node;
  }
  // Stored after the node, so a thread that sees the adapter as present also finds the node that
  // belongs to it.
  m_bluetoothPresent.store(present);
}

void SYS_DeviceManager_C::SetUSBRS232AdapterNode(const std::string& node) {
  std::lock_guard<std::mutex> lock(m_nodeMutex);
  m_usbRS232AdapterNode = node;
}

std::string SYS_DeviceManager_C::USBRS232AdapterNode() {
  std::lock_guard<std::mutex> lock(m_nodeMutex);
  return m_usbRS232AdapterNode;
}

std::string SYS_DeviceManager_C::BluetoothAdapterNode() {
  std::lock_guard<std::mutex> lock(m_nodeMutex);
  return m_bluetoothAdapterNode;
}

// ---- list helpers ----

void SYS_DeviceManager_C::AppendService(const SYS_Service_ST& entry) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  m_serviceList.push_back(entry);
}

template <typename Match>
bool SYS_DeviceManager_C::TakeService(Match match, SYS_Service_ST& taken) {
  // Search and removal happen under one lock, so of two threads after the same entry only one gets
  // it and closes its channel. The match runs with the lock held and must not call a method that
  // takes m_listMutex. If nothing matches, taken is left unchanged.
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (auto it = m_serviceList.begin(); it != m_serviceList.end(); ++it) {
    if (match(*it)) {
      taken = *it;
      m_serviceList.erase(it);
      return true;
    }
  }
  return false;
}

// Expects an entry that has already been taken out of m_serviceList. A failed close appends it
// again, so an entry still in the list would end up there twice.
bool SYS_DeviceManager_C::RemoveServiceChannel(const SYS_Service_ST& entry) {
  // A service that opened no channel of its own (the Bluetooth interface has none yet)
  // has no id: nothing to close, and no other channel's id may be closed in its name.
  if (entry.connectionId < 0) return true;
  bool removed = false;
  switch (entry.serviceType) {
    case CFG_SERVICE_DROP_TO_CURSOR:
      removed = SYS_ServiceDropToCursor_C::removeChannel(entry.connectionId);
      break;
    case CFG_SERVICE_FILE_SHARE:
      removed = SYS_ServiceFileServer_C::removeChannel(entry.connectionId);
      break;
    case CFG_SERVICE_TROVANELLE:
      removed = SYS_ServiceTrovanelle_C::removeChannel(entry.connectionId);
      break;
    // Covers KVEL and the service-tool channels, which are both opened through
    // SYS_ServiceQZKVEL_C::addChannel.
    default:
      removed = SYS_ServiceQZKVEL_C::removeChannel(entry.connectionId);
      break;
  }
  if (!removed) AppendService(entry);  // still open: it stays listed
  return removed;
}

// ---- service entries ----

SYS_Service_ST SYS_DeviceManager_C::KvelEntry(const SYS_DeviceManagerSettings_ST& s, int32_t interface,
                                              QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node) {
  // The entry is complete except for connectionId, which the caller fills in once the channel has
  // been opened.
  SYS_Service_ST entry;
  entry.interfaceType = static_cast<CFG_DeviceInterfaceType_E>(interface);
  entry.serviceType = CFG_SERVICE_KVEL;
  entry.nodeType = nodeType;
  entry.commandSet = static_cast<ServicesCommandSet_E>(s.services.kvel.commandSet);
  entry.lineEnd = static_cast<CFG_DeviceLineEnd_E>(s.services.kvel.lineEnd);
  entry.characterSet = static_cast<CFG_DeviceCharacter_E>(s.services.kvel.characterSet);
  switch (interface) {
    case CFG_INTERFACE_USB:
      // The USB side always uses the gadget's serial node, whatever node the caller passed.
      entry.deviceNodeName = kGadgetSerialNode;
      break;
    case CFG_INTERFACE_NETWORK:
      entry.deviceNodeName = "QZ-KVEL";
      entry.port = s.services.kvel.port;
      break;
    default:
      entry.deviceNodeName = node.empty() ? "QZ-KVEL" : node;
      break;
  }
  // Baud rate, parity, flow control and stop bits mean something only on the real serial line; for
  // the other interfaces they keep their defaults.
  if (interface == CFG_INTERFACE_USB_RS232) {
    entry.baudRate = s.services.kvel.baudRate;
    entry.bitsParity = s.services.kvel.bitsParity;
    entry.dataFlow = s.services.kvel.dataFlow;
    entry.stopBit = s.services.kvel.stopBit;
  }
  return entry;
}

SYS_Service_ST SYS_DeviceManager_C::TrovanelleEntry(const SYS_DeviceManagerSettings_ST& s, int32_t interface,
                                                    QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node) {
  SYS_Service_ST entry;
  entry.interfaceType = static_cast<CFG_DeviceInterfaceType_E>(interface);
  entry.serviceType = CFG_SERVICE_TROVANELLE;
  entry.nodeType = nodeType;
  // Fixed, unlike the KVEL service, whose command set comes from the settings.
  entry.commandSet = SERVICES_COMMANDSET_KVEL;
  entry.lineEnd = static_cast<CFG_DeviceLineEnd_E>(s.services.trovanelle.lineEnd);
  entry.characterSet = static_cast<CFG_DeviceCharacter_E>(s.services.trovanelle.characterSet);
  if (interface == CFG_INTERFACE_USB) {
    entry.deviceNodeName = kGadgetSerialNode;
  } else {
    // The network and Bluetooth callers pass an empty node, which turns into the plain service
    // name.
    entry.deviceNodeName = node.empty() ? "Trovanelle" : node;
  }
  if (interface == CFG_INTERFACE_NETWORK) entry.port = s.services.trovanelle.port;
  if (interface == CFG_INTERFACE_USB_RS232) {
    entry.baudRate = s.services.trovanelle.baudRate;
    entry.bitsParity = s.services.trovanelle.bitsParity;
    entry.dataFlow = s.services.trovanelle.dataFlow;
    entry.stopBit = s.services.trovanelle.stopBit;
  }
  return entry;
}

// The tool's channel uses fixed values instead of the stored service settings, so it can be
// reached however the KVEL service is configured.
SYS_Service_ST SYS_DeviceManager_C::PiveEntry(int32_t interface, const std::string& node) {
  SYS_Service_ST entry;
  entry.interfaceType = static_cast<CFG_DeviceInterfaceType_E>(interface);
  entry.serviceType = CFG_SERVICE_PIVE;
  entry.lineEnd = CFG_LINEEND_CRLF;
  entry.characterSet = CFG_CHARACTER_UTF8;
  entry.commandSet = SERVICES_COMMANDSET_KVEL;
  switch (interface) {
    case CFG_INTERFACE_NETWORK:
      entry.deviceNodeName = "Pive Connection";
      entry.nodeType = PlatformCore::QZ_USBDEVICE_NODE_NONE;
      entry.port = SYS_HostServicePorts::ServiceTool();
      break;
    case CFG_INTERFACE_USB:
      entry.deviceNodeName = node;
      entry.nodeType = PlatformCore::QZ_USBDEVICE_NODE_SLAVE;
      entry.port = SYS_HostServicePorts::ServiceTool();
      break;
    // USB-RS232: 9600 baud, 8 data bits, no parity, 1 stop bit and XON/XOFF. The partner on the
    // line has to use the same values.
    default:
      entry.deviceNodeName = node;
      entry.nodeType = PlatformCore::QZ_USBDEVICE_NODE_SLAVE;
      entry.baudRate = CFG_BAUD_9600;
      entry.bitsParity = CFG_BITS_8_NO;
      entry.dataFlow = CFG_FLOW_XONXOFF;
      entry.stopBit = CFG_STOPBIT_1;
      break;
  }
  return entry;
}

// ---- host services ----

void SYS_DeviceManager_C::AddFileShare(const SYS_DeviceManagerSettings_ST& s, int32_t interface) {
  const SYS_ServiceSettings_ST& settings = s.services;
  if (!settings.fileShareEnabled) {
    m_fileShareAvailable.store(false);
    SYS_LOG(SYS_DEBUG_INFO, "Add File server error");
    return;
  }
  // Returns without touching m_fileShareAvailable, so passes for other interfaces do not disturb
  // the state of an open share.
  if (interface != CFG_INTERFACE_NETWORK) return;
  SYS_Service_ST entry;
  entry.interfaceType = CFG_INTERFACE_NETWORK;
  entry.serviceType = CFG_SERVICE_FILE_SHARE;
  entry.deviceNodeName = "File Server";
  entry.port = 0;
  entry.serverName = settings.serverName;
  entry.shareName = StripLeadingSlashes(settings.shareName);
  entry.credentials = settings.credentials;
  // The login is copied only when it is switched on, so stored but disabled credentials do not go
  // into the channel entry.
  if (settings.credentials) {
    entry.domainName = settings.domainName;
    entry.userName = settings.userName;
    entry.password = settings.password;
  }
  bool opened = false;
  // Without a login the domain and user names are empty, which the check accepts.
  if (!MountValueAcceptable(entry.serverName) || !MountValueAcceptable(entry.shareName) ||
      !MountValueAcceptable(entry.domainName) || !MountValueAcceptable(entry.userName)) {
    SYS_LOG(SYS_DEBUG_WARN, "File server settings refused: a comma, quote or control character");
  } else if (m_networkUp.load()) {
    int id = -1;
    if (SYS_ServiceFileServer_C::addChannel(entry, id)) {
      entry.connectionId = id;
      opened = true;
    }
  }
  // Stored for success and failure alike. getServiceStatus and fileServerTest use the flag to
  // decide whether trying the mount makes sense.
  m_fileShareAvailable.store(opened);
  if (!opened) {
    SYS_LOG(SYS_DEBUG_INFO, "Add File server error");
    return;
  }
  AppendService(entry);
  SYS_LOG(SYS_DEBUG_INFO, "Add File server OK");
}

// Opens the configured services of one interface in the order KVEL, file share, Trovanelle, Drop
// to Cursor. One that fails is left out of the list and does not stop the next, and the result is
// true either way. Existing entries are not looked for, so a caller has to remove the old services
// first, as updateServices does, or call only on a real change, as OnNetWorkStatusChanged does.
bool SYS_DeviceManager_C::addSerivces(int32_t interface, QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                                      const std::string&, bool raiseEvent, bool withFileShare) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  const auto settings = Settings();
  // With host services switched off, the requested event is not raised either.
  if (!settings->hostServicesOn) return true;
  const SYS_ServiceSettings_ST& s = settings->services;
  const bool network = interface == CFG_INTERFACE_NETWORK;

  // On the network the link must be up; the other interfaces do not look at it.
  if (s.kvel.enabled && s.kvel.interfaceType == interface && !(network && !m_networkUp.load())) {
    SYS_Service_ST entry = KvelEntry(*settings, interface, nodeType, node);
    if (network && entry.port == SYS_HostServicePorts::ServiceTool()) {
      // The port serves the tool too: the service-tool server hands it over.
      SYS_Service_ST pive;
      // The tool's server has to be closed before addChannel below, because the port cannot be
      // bound a second time while it is still listening.
      if (TakeService(
              [](const SYS_Service_ST& e) {
                return e.serviceType == CFG_SERVICE_PIVE && e.interfaceType == CFG_INTERFACE_NETWORK;
              },
              pive))
        (void)RemoveServiceChannel(pive);
    }
    int id = -1;
    if (SYS_ServiceQZKVEL_C::addChannel(entry, entry.lineEnd, id)) {
      entry.connectionId = id;
      AppendService(entry);
      SYS_LOG(SYS_DEBUG_INFO, "Add QZ-KVEL OK");
    }
  }

  // A link change passes false and leaves the share alone, while updateServices passes true and
  // opens it again.
  if (withFileShare) AddFileShare(*settings, interface);

  if (s.trovanelle.enabled && s.trovanelle.interfaceType == interface) {
    SYS_Service_ST entry = TrovanelleEntry(*settings, interface, nodeType, node);
    bool skip = false;
    if (network) {
      // Raised before the link is checked, so it is sent even when the service is then skipped.
      Event(140);
      if (!m_networkUp.load()) {
        SYS_LOG(SYS_DEBUG_FAIL, "Can not Trovanelle");
        skip = true;
      }
    }
    if (!skip) {
      int id = -1;
      if (SYS_ServiceTrovanelle_C::addChannel(entry, id)) {
        entry.connectionId = id;
        AppendService(entry);
        SYS_LOG(SYS_DEBUG_INFO, "Add Trovanelle OK");
      } else {
        SYS_LOG(SYS_DEBUG_FAIL, "Add Trovanelle Failed");
      }
    }
  }

  if (s.dropToCursorEnabled && s.dropToCursorInterface == interface) {
    SYS_LOG(SYS_DEBUG_INFO, "USB HID is enabled. Start Drop to Cursor");
    SYS_Service_ST entry;
    entry.interfaceType = static_cast<CFG_DeviceInterfaceType_E>(interface);
    entry.serviceType = CFG_SERVICE_DROP_TO_CURSOR;
    entry.nodeType = nodeType;
    // Over USB this is the HID gadget node, separate from the serial gadget node that KVEL,
    // Trovanelle and the service tool use.
    entry.deviceNodeName = interface == CFG_INTERFACE_USB ? "/dev/hidg0" : (node.empty() ? "Drop To Cursor" : node);
    SYS_LOG(SYS_DEBUG_INFO, "device_node_name == %s", entry.deviceNodeName);
    int id = -1;
    if (SYS_ServiceDropToCursor_C::addChannel(entry, id)) {
      entry.connectionId = id;
      AppendService(entry);
      SYS_LOG(SYS_DEBUG_INFO, "Add Drop to Cursor OK");
    }
  }

  if (raiseEvent) Event(86);
  return true;
}

// Closes the configured services of one interface. Service-tool channels are not among the types
// taken, so they stay open. False means nothing at all was listed on the interface, and no event
// is raised then.
bool SYS_DeviceManager_C::removeServices(int32_t interface, bool raiseEvent, bool withFileShare) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    bool any = false;
    for (const auto& service : m_serviceList) any = any || service.interfaceType == interface;
    if (!any) return false;
  }
  // Takes at most one entry per type. If its channel does not close, RemoveServiceChannel lists
  // the entry again and the remaining types are still handled.
  const auto take = [&](CFG_ServiceType_E type) {
    SYS_Service_ST entry;
    if (TakeService([&](const SYS_Service_ST& e) { return e.serviceType == type && e.interfaceType == interface; },
                    entry))
      (void)RemoveServiceChannel(entry);
  };
  take(CFG_SERVICE_KVEL);
  if (interface == CFG_INTERFACE_NETWORK && withFileShare) {
    take(CFG_SERVICE_FILE_SHARE);
    // Cleared along with the entry, so that status queries stop writing test files to the mount.
    m_fileShareAvailable.store(false);
  }
  take(CFG_SERVICE_TROVANELLE);
  take(CFG_SERVICE_DROP_TO_CURSOR);
  if (raiseEvent) Event(86);
  return true;
}

// Closes everything and reopens it from the current snapshot, even services whose settings did not
// change. The single steps run without events, so listeners get one event 86 at the end instead of
// one per interface.
bool SYS_DeviceManager_C::updateServices() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  for (int32_t i = CFG_INTERFACE_USB; i <= CFG_INTERFACE_BLUETOOTH; ++i) (void)removeServices(i, false, true);
  if (m_gadgetPresent.load())
    (void)addSerivces(CFG_INTERFACE_USB, PlatformCore::QZ_USBDEVICE_NODE_NONE, "", "", false, true);
  // A local copy, so the check and the call below use the same node even if the adapter changes in
  // between. An empty name means that no adapter is plugged in.
  const std::string adapter = USBRS232AdapterNode();
  if (!adapter.empty())
    (void)addSerivces(CFG_INTERFACE_USB_RS232, PlatformCore::QZ_USBDEVICE_NODE_TTY, adapter, "", false, true);
  (void)addSerivces(CFG_INTERFACE_NETWORK, PlatformCore::QZ_USBDEVICE_NODE_NONE, "", "", false, true);
  if (m_bluetoothPresent.load())
    (void)addSerivces(CFG_INTERFACE_BLUETOOTH, PlatformCore::QZ_USBDEVICE_NODE_NONE, "", "", false, true);
  // A service-tool server that gave its port to the KVEL service comes back when the
  // KVEL service moves away from it.
  if (m_piveEnabled.load() && m_networkUp.load() && !HasService(CFG_SERVICE_PIVE, CFG_INTERFACE_NETWORK))
    (void)addPiveConnectionEthernet();
  Event(86);
  return true;
}

// The result is true in every case, also when the service is disabled, belongs to another
// interface or fails to open. HasService tells whether a channel now exists.
bool SYS_DeviceManager_C::addTrovanelleService(int32_t interface) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  const auto settings = Settings();
  const SYS_ServiceChannelSettings_ST& t = settings->services.trovanelle;
  if (!settings->hostServicesOn || !t.enabled || t.interfaceType != interface) return true;
  SYS_Service_ST entry = TrovanelleEntry(*settings, interface, PlatformCore::QZ_USBDEVICE_NODE_NONE, "");
  if (interface == CFG_INTERFACE_NETWORK) {
    Event(140);
    if (!m_networkUp.load()) {
      SYS_LOG(SYS_DEBUG_FAIL, "Can not Add Trovanelle separately");
      return true;
    }
  }
  int id = -1;
  if (SYS_ServiceTrovanelle_C::addChannel(entry, id)) {
    entry.connectionId = id;
    AppendService(entry);
    SYS_LOG(SYS_DEBUG_INFO, "Add Trovanelle separately OK");
  } else {
    SYS_LOG(SYS_DEBUG_FAIL, "Add Trovanelle separately Failed");
  }
  return true;
}

// False means that no service of any type was listed on the interface. If only other services are
// there, nothing is closed and the result is true.
bool SYS_DeviceManager_C::removeTrovanelleService(int32_t interface) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    bool any = false;
    for (const auto& service : m_serviceList) any = any || service.interfaceType == interface;
    if (!any) return false;
  }
  SYS_Service_ST entry;
  if (TakeService(
          [&](const SYS_Service_ST& e) {
            return e.serviceType == CFG_SERVICE_TROVANELLE && e.interfaceType == interface;
          },
          entry))
    (void)RemoveServiceChannel(entry);
  return true;
}

// ---- service-tool channels ----

bool SYS_DeviceManager_C::addPiveConnectionEthernet() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // Not an error for the enabled state: if m_piveEnabled is set, OnNetWorkStatusChanged calls this
  // again when the link comes up.
  if (!m_networkUp.load()) return false;
  SYS_Service_ST entry = PiveEntry(CFG_INTERFACE_NETWORK, "");
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto& service : m_serviceList) {
      // Both kinds count as serving the tool. With KVEL listening on the tool's port, the method
      // returns true without adding an entry of its own.
      if (service.interfaceType == CFG_INTERFACE_NETWORK && service.port == entry.port &&
          (service.serviceType == CFG_SERVICE_KVEL || service.serviceType == CFG_SERVICE_PIVE)) {
        // The KVEL service on this port serves the tool as well; one server is enough.
        SYS_LOG(SYS_DEBUG_RECD, "Port %u is already served, no second Pive connection",
                static_cast<unsigned>(entry.port));
        return true;
      }
    }
  }
  int id = -1;
  // The tool is served by the KVEL service class, with CRLF as a fixed line end.
  if (!SYS_ServiceQZKVEL_C::addChannel(entry, CFG_LINEEND_CRLF, id)) {
    SYS_LOG(SYS_DEBUG_INFO, "Add Pive connection Ethernet error");
    return false;
  }
  entry.connectionId = id;
  AppendService(entry);
  SYS_LOG(SYS_DEBUG_RECD, "Add Pive connection Ethernet OK");
  return true;
}

bool SYS_DeviceManager_C::removePiveConnectionEthernet() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  if (!HasService(CFG_SERVICE_PIVE, CFG_INTERFACE_NETWORK)) {
    SYS_LOG(SYS_DEBUG_INFO, "No PIVE ethernet connection");
    return false;
  }
  const auto settings = Settings();
  const SYS_ServiceChannelSettings_ST& k = settings->services.kvel;
  const uint16_t port = SYS_HostServicePorts::ServiceTool();
  // Decided from the settings, not from the open channels. If KVEL is configured for this port,
  // the tool's entry stays listed and its channel stays open.
  if (k.enabled && k.interfaceType == CFG_INTERFACE_NETWORK && k.port == port) {
    SYS_LOG(SYS_DEBUG_INFO, "Port %u is configured, do not remove it.", static_cast<unsigned>(port));
    return false;
  }
  SYS_Service_ST entry;
  if (!TakeService(
          [](const SYS_Service_ST& e) {
            return e.serviceType == CFG_SERVICE_PIVE && e.interfaceType == CFG_INTERFACE_NETWORK;
          },
          entry))
    return false;
  // After a failure the entry is back in the list, so the removal can be tried again.
  if (!RemoveServiceChannel(entry)) {
    SYS_LOG(SYS_DEBUG_INFO, "Remove PIVE ethernet connection error");
    return false;
  }
  SYS_LOG(SYS_DEBUG_RECD, "Remove PIVE ethernet connection OK");
  return true;
}

// Does not look for an existing channel on the node; updatePiveConnectionUSB does that first.
bool SYS_DeviceManager_C::addPiveConnectionUSB(const std::string& node) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_Service_ST entry = PiveEntry(CFG_INTERFACE_USB, node);
  int id = -1;
  if (!SYS_ServiceQZKVEL_C::addChannel(entry, CFG_LINEEND_CRLF, id)) {
    SYS_LOG(SYS_DEBUG_INFO, "Add Pive connection USB error");
    return false;
  }
  entry.connectionId = id;
  AppendService(entry);
  SYS_LOG(SYS_DEBUG_RECD, "Add Pive connection USB OK");
  return true;
}

// False covers two cases: no such channel was listed, or it could not be closed and remains
// listed.
bool SYS_DeviceManager_C::removePiveConnectionUSB() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_Service_ST entry;
  if (!TakeService(
          [](const SYS_Service_ST& e) {
            return e.serviceType == CFG_SERVICE_PIVE && e.interfaceType == CFG_INTERFACE_USB;
          },
          entry)) {
    SYS_LOG(SYS_DEBUG_INFO, "No PIVE USB connection");
    return false;
  }
  if (!RemoveServiceChannel(entry)) {
    SYS_LOG(SYS_DEBUG_INFO, "Remove PIVE USB connection error");
    return false;
  }
  SYS_LOG(SYS_DEBUG_RECD, "Remove PIVE USB connection OK");
  return true;
}

// Gives the serial side of the USB gadget to the service tool. What happens depends on the first
// USB service found: KVEL or an open tool channel is left as it is, Trovanelle is closed and
// replaced.
bool SYS_DeviceManager_C::updatePiveConnectionUSB() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_Service_ST first;
  bool found = false;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto& service : m_serviceList) {
      // Drop to Cursor is passed over because it runs on the HID node and does not occupy the
      // serial one.
      if (service.interfaceType == CFG_INTERFACE_USB && service.serviceType != CFG_SERVICE_DROP_TO_CURSOR) {
        first = service;
        found = true;
        break;
      }
    }
  }
  if (!found) {
    SYS_LOG(SYS_DEBUG_INFO, "No USB service, Add USB gadget CDC/HID service");
    // Without a gadget there is no node to open, so the result is false.
    return m_gadgetPresent.load() ? addPiveConnectionUSB(kGadgetSerialNode) : false;
  }
  switch (first.serviceType) {
    case CFG_SERVICE_KVEL:
      SYS_LOG(SYS_DEBUG_INFO, "QZ KVEL USB connection, do nothing, quit.");
      return true;
    case CFG_SERVICE_PIVE:
      return true;  // already open
    case CFG_SERVICE_TROVANELLE: {
      SYS_Service_ST taken;
      if (TakeService(
              [&](const SYS_Service_ST& e) {
                return e.serviceType == CFG_SERVICE_TROVANELLE && e.interfaceType == CFG_INTERFACE_USB;
              },
              taken) &&
          !RemoveServiceChannel(taken)) {
        // The node is still in use by the old channel, so the tool's channel is not opened on it.
        SYS_LOG(SYS_DEBUG_INFO, "Remove Trovanelle USB connection error");
        return false;
      }
      SYS_LOG(SYS_DEBUG_INFO, "Remove Trovanelle USB connection OK");
      // Reopens the node that Trovanelle had, taken from the copy made before its entry was
      // removed.
      return addPiveConnectionUSB(first.deviceNodeName);
    }
    default:
      return addPiveConnectionUSB(first.deviceNodeName);
  }
}

bool SYS_DeviceManager_C::addPiveConnectionUSBRS232(const std::string& node) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_Service_ST entry = PiveEntry(CFG_INTERFACE_USB_RS232, node);
  int id = -1;
  if (!SYS_ServiceQZKVEL_C::addChannel(entry, CFG_LINEEND_CRLF, id)) {
    SYS_LOG(SYS_DEBUG_INFO, "Add Pive connection USB RS232 error");
    return false;
  }
  entry.connectionId = id;
  AppendService(entry);
  SYS_LOG(SYS_DEBUG_RECD, "Add Pive connection USB RS232 OK");
  return true;
}

bool SYS_DeviceManager_C::removePiveConnectionUSBRS232() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_Service_ST entry;
  if (!TakeService(
          [](const SYS_Service_ST& e) {
            return e.serviceType == CFG_SERVICE_PIVE && e.interfaceType == CFG_INTERFACE_USB_RS232;
          },
          entry)) {
    SYS_LOG(SYS_DEBUG_INFO, "No PIVE USB RS232 connection");
    return false;
  }
  if (!RemoveServiceChannel(entry)) {
    SYS_LOG(SYS_DEBUG_INFO, "Remove PIVE USB RS232 connection error");
    return false;
  }
  SYS_LOG(SYS_DEBUG_RECD, "Remove PIVE USB RS232 connection OK");
  return true;
}

// Hands the USB-RS232 adapter to the service tool. A printer, KVEL or Trovanelle on the line is
// closed first, and any failure to close ends the method with false before the tool's channel is
// tried. It returns true without opening anything if the tool is already connected or no adapter
// is known.
bool SYS_DeviceManager_C::updatePiveConnectionUSBRS232() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  std::string node;
  // 1. A printer on the adapter gives way to the tool.
  SYS_Device_ST device;
  bool haveDevice = false;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (auto it = m_deviceList.begin(); it != m_deviceList.end(); ++it) {
      if (it->interfaceType != CFG_INTERFACE_USB_RS232) continue;
      device = *it;
      haveDevice = true;
      // The entry was copied first, because the erase invalidates the iterator; the loop has to
      // end right after it for the same reason.
      if (it->deviceType == CFG_DEVICE_PRINTER) m_deviceList.erase(it);
      break;
    }
  }
  if (haveDevice) {
    node = device.deviceNodeName;
    if (device.deviceType == CFG_DEVICE_PRINTER) {
      // Closed outside the list lock, with the entry already gone from the list, so no other
      // thread can pick the same printer for closing.
      if (!RemoveDeviceChannel(device)) {
        SYS_LOG(SYS_DEBUG_INFO, "Remove Printer USB RS232 connection error");
        std::lock_guard<std::mutex> lock(m_listMutex);
        // The printer is still open, so it has to be listed again for a later removal to find it.
        m_deviceList.push_back(device);
        return false;
      }
      SYS_LOG(SYS_DEBUG_INFO, "Remove Printer USB connection OK");
    } else {
      SYS_LOG(SYS_DEBUG_INFO, "Error: USB RS232 device type error, unknow service type=%u",
              static_cast<unsigned>(device.deviceType));
    }
  }
  // 2. So does a host service on it.
  SYS_Service_ST first;
  bool haveService = false;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto& service : m_serviceList) {
      if (service.interfaceType == CFG_INTERFACE_USB_RS232) {
        first = service;
        haveService = true;
        break;
      }
    }
  }
  if (haveService) {
    // A service's node replaces the one found on a device, as it is the later and more specific
    // find.
    node = first.deviceNodeName;
    if (first.serviceType == CFG_SERVICE_TROVANELLE || first.serviceType == CFG_SERVICE_KVEL) {
      const bool trovanelle = first.serviceType == CFG_SERVICE_TROVANELLE;
      SYS_Service_ST taken;
      if (TakeService(
              [&](const SYS_Service_ST& e) {
                return e.serviceType == first.serviceType && e.interfaceType == CFG_INTERFACE_USB_RS232;
              },
              taken) &&
          !RemoveServiceChannel(taken)) {
        SYS_LOG(SYS_DEBUG_INFO, trovanelle ? "Remove Trovanelle USB RS232 connection error"
                                           : "Remove QZ-KVEL USB RS232 connection error");
        return false;
      }
      SYS_LOG(SYS_DEBUG_INFO, trovanelle ? "Remove Trovanelle USB connection OK" : "Remove QZ-KVEL USB connection OK");
    } else if (first.serviceType == CFG_SERVICE_PIVE) {
      return true;  // already open
    } else {
      SYS_LOG(SYS_DEBUG_INFO, "Error: USB RS232 service type error, unknow service type=%u",
              static_cast<unsigned>(first.serviceType));
    }
  }
  // 3. The tool's channel on the adapter; with nothing found on it, the remembered
  // adapter node itself rather than an empty name.
  const std::string adapter = USBRS232AdapterNode();
  if (adapter.empty()) return true;
  if (node.empty()) return addPiveConnectionUSBRS232(adapter);
  // Only logged: the node that was actually in use wins over the remembered adapter node.
  if (node != adapter) SYS_LOG(SYS_DEBUG_INFO, "Error: Device name not same %s != %s", node, adapter);
  return addPiveConnectionUSBRS232(node);
}

void SYS_DeviceManager_C::EnablePiveConnectionChannel() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_LOG(SYS_DEBUG_INFO, "SYS_DeviceManager_C::EnablePiveConnectionChannel()");
  // A second call does nothing, so neither the network configuration nor the channels are touched
  // again.
  if (m_piveEnabled.load()) {
    SYS_LOG(SYS_DEBUG_INFO, "SYS_DeviceManager_C::EnablePiveConnectionChannel() return for connected Pive");
    return;
  }
  (void)SYS_NetworkOperation::Get()->SetIP4Configuration(NetworkConfiguration(true));
  // Set before the channels are opened. If the link is still down, the Ethernet channel cannot
  // open now, and this flag makes OnNetWorkStatusChanged open it later.
  m_piveEnabled.store(true);
  (void)addPiveConnectionEthernet();
  (void)updatePiveConnectionUSB();
  (void)updatePiveConnectionUSBRS232();
}

void SYS_DeviceManager_C::DisablePiveConnectionChannel() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // Clears the flag first and continues only if it was set, so repeated calls are harmless. Once
  // it is clear, a link-up no longer reopens the tool's server. The network goes back to the
  // stored configuration at the end, except in modes 1 and 2, where UpdateNetwork keeps DHCP on.
  if (!m_piveEnabled.exchange(false)) return;
  (void)removePiveConnectionEthernet();
  (void)removePiveConnectionUSB();
  (void)removePiveConnectionUSBRS232();
  (void)UpdateNetwork(false);
}

// Differs from EnablePiveConnectionChannel in two ways: the network configuration is left alone,
// and a flag that is already set does not end the call. In service mode Init has set the flag long
// before, and the channels still have to be opened here.
void SYS_DeviceManager_C::StartupFinishedEnableChannel() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_LOG(SYS_DEBUG_RECD, "Startup Finished adn enable channel.");
  m_piveEnabled.store(true);
  (void)addPiveConnectionEthernet();
  (void)updatePiveConnectionUSB();
  (void)updatePiveConnectionUSBRS232();
}

// ---- file share ----

bool SYS_DeviceManager_C::fileServerTest(bool keepFile) {
  // The file name has a second's resolution: two callers in one second would write
  // and delete the same file, so the tests take turns.
  std::lock_guard<std::mutex> turn(m_fileTestMutex);
  // With keepFile the caller wants a test print on the share, so an unopened share is refused at
  // once. getServiceStatus passes false and has checked the flag itself.
  if (keepFile && !m_fileShareAvailable.load()) return false;
  const std::string folder = Utilities::root_path(kFileServerMountPath);
  if (::access(folder.c_str(), R_OK) != 0) {
    SYS_LOG(SYS_DEBUG_INFO, "Mount path does not exist.");
    return false;
  }
  // Dated by the balance's clock, which in a sandbox runs apart from the machine's.
  Utilities::SYS_Clock_ST now{};
  (void)SYS_ClockSource_C::GetActualClock(now);
  char name[64];
  // For 5 March 2024, 14:07:09 the name is Test_2024-03-05T140709.txt. It has no colons, which
  // Windows shares do not allow in file names.
  std::snprintf(name, sizeof name, "Test_%04d-%02d-%02dT%02d%02d%02d.txt", now.date.year, now.date.month, now.date.day,
                now.time.hour, now.time.minute, now.time.second);
  const std::string path = folder + "/" + name;
  // O_NOFOLLOW makes the open fail if the name is a symbolic link, and O_CLOEXEC keeps the
  // descriptor out of programs started meanwhile. A file of the same name is overwritten.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    SYS_LOG(SYS_DEBUG_INFO, "Cannot create file in mount path.");
    return false;
  }
  static constexpr char kText[] = "QUORBEL PRALDE\nTEST PRINT";
  // Writes 25 bytes: sizeof counts the terminating zero, which does not belong in the file. A
  // short write, as on a full share, counts as a failure just like an error.
  const ssize_t written = ::write(fd, kText, sizeof kText - 1);
  ::close(fd);
  if (written != static_cast<ssize_t>(sizeof kText - 1)) {
    SYS_LOG(SYS_DEBUG_INFO, "write data to file in mount path fail.");
    (void)::unlink(path.c_str());
    return false;
  }
  if (::access(path.c_str(), R_OK) != 0) {
    SYS_LOG(SYS_DEBUG_INFO, "Cannot access file in mount path.");
    return false;
  }
  // With keepFile the file stays on the share as the visible result of the test.
  if (!keepFile) (void)::unlink(path.c_str());
  SYS_LOG(SYS_DEBUG_INFO, "Mount path is available.");
  return true;
}

// Copies the id under the lock and asks the platform afterwards. path is written only on success.
bool SYS_DeviceManager_C::getFileServerStoragePath(std::string& path) {
  int id = -1;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto& service : m_serviceList) {
      if (service.serviceType == CFG_SERVICE_FILE_SHARE) {
        id = service.connectionId;
        break;
      }
    }
  }
  if (id < 0) {
    SYS_LOG(SYS_DEBUG_INFO, "Service is NOT exist.");
    return false;
  }
  auto device = std::dynamic_pointer_cast<PlatformCore::DEV_FileServer_C>(
      PlatformCore::DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(id));
  // The pointer is empty both when the platform no longer knows the id and when the id belongs to
  // a device of another class.
  if (!device) {
    SYS_LOG(SYS_DEBUG_FAIL, "This pointer is null, connection_id: %d", id);
    return false;
  }
  path = device->getMountPoint();
  SYS_LOG(SYS_DEBUG_RECD, "storage_path: %s", path);
  return true;
}

// ---- the network printer ----

bool SYS_DeviceManager_C::addEthernetDevice() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // At most one network device is kept, and only while the link is up.
  if (!m_networkUp.load() || findDevice(CFG_INTERFACE_NETWORK)) return false;
  std::vector<CFG_DeviceInfo_ST> settings;
  (void)getUserDeviceSettingsList(CFG_INTERFACE_NETWORK, settings);
  // There must be exactly one active network entry and it must be a printer. With two active
  // entries none is opened, rather than one being picked.
  if (settings.size() != 1 || settings.front().deviceType != CFG_DEVICE_PRINTER) return false;
  const CFG_DeviceInfo_ST& info = settings.front();
  SYS_Device_ST entry;
  entry.interfaceType = CFG_INTERFACE_NETWORK;
  entry.deviceType = CFG_DEVICE_PRINTER;
  entry.nodeType = PlatformCore::QZ_USBDEVICE_NODE_NONE;
  entry.ipAddress = info.ipAddress;
  entry.port = info.port;
  entry.deviceNodeName = "Network Printer";
  entry.lineEnd = static_cast<CFG_DeviceLineEnd_E>(info.lineEnd);
  entry.printerModel = info.printerModel;
  entry.characterSet = info.characterSet;
  int id = -1;
  if (!SYS_DevicePrinter_C::addNetworkChannel(entry.printerModel, entry.deviceNodeName, entry.lineEnd, entry.ipAddress,
                                              entry.port, id)) {
    SYS_LOG(SYS_DEBUG_INFO, "Add network printer error");
    return false;
  }
  entry.connectionId = id;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    // Listed before the event is raised, so a listener that asks for the device list already finds
    // the printer.
    m_deviceList.push_back(entry);
  }
  Event(69);
  SYS_LOG(SYS_DEBUG_INFO, "Add network printer ok");
  return true;
}

bool SYS_DeviceManager_C::removeEthernetDevice() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_LOG(SYS_DEBUG_INFO, "Remove network printer");
  SYS_Device_ST entry;
  bool found = false;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (auto it = m_deviceList.begin(); it != m_deviceList.end(); ++it) {
      if (it->interfaceType == CFG_INTERFACE_NETWORK) {
        entry = *it;
        // The copy is taken before the erase and the loop ends right after it, since the iterator
        // is no longer valid.
        m_deviceList.erase(it);
        found = true;
        break;
      }
    }
  }
  if (!found) {
    SYS_LOG(SYS_DEBUG_INFO, "Network printer is NOT exist.");
    return false;
  }
  if (!RemoveDeviceChannel(entry)) {
    // The channel is still open, so the printer goes back into the list and no event is raised.
    AppendDevice(entry);
    SYS_LOG(SYS_DEBUG_INFO, "Remove network printer error");
    return false;
  }
  Event(69);
  SYS_LOG(SYS_DEBUG_INFO, "Remove network printer ok");
  return true;
}

// Brings the live network printer in line with the settings: removed if no entry is active, added
// if none is live, reopened if it differs.
bool SYS_DeviceManager_C::updateEthernetDevice() {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  SYS_LOG(SYS_DEBUG_INFO, "Update network device");
  // Nothing to do with the link down: OnNetWorkStatusChanged adds the printer from the then
  // current settings when the link returns.
  if (!m_networkUp.load()) {
    SYS_LOG(SYS_DEBUG_INFO, "network is inactive");
    return true;
  }
  SYS_LOG(SYS_DEBUG_INFO, "Update network device");
  std::vector<CFG_DeviceInfo_ST> settings;
  (void)getUserDeviceSettingsList(CFG_INTERFACE_NETWORK, settings);
  if (settings.empty()) {
    SYS_LOG(SYS_DEBUG_INFO, "network device setting is not exist, remove network device.");
    (void)removeEthernetDevice();
    return true;
  }
  SYS_Device_ST live;
  bool found = false;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto& device : m_deviceList) {
      if (device.interfaceType == CFG_INTERFACE_NETWORK) {
        live = device;
        found = true;
        break;
      }
    }
  }
  if (!found) {
    (void)addEthernetDevice();
    return false;
  }
  const CFG_DeviceInfo_ST& info = settings.front();
  // Reopened only if model, address or port differ. A settings change that concerns another device
  // therefore does not interrupt the printer.
  if (live.printerModel != info.printerModel || live.ipAddress != info.ipAddress || live.port != info.port) {
    SYS_LOG(SYS_DEBUG_INFO, "Start update network device");
    (void)removeEthernetDevice();
    (void)addEthernetDevice();
  }
  return true;
}

// ---- platform events ----

void SYS_DeviceManager_C::OnNetWorkStatusChanged(bool up) {
  std::lock_guard<std::recursive_mutex> channels(m_channelMutex);
  // Repeated reports of the same state are dropped. Without this, a second "up" would make
  // addSerivces open and list the network services twice.
  if (m_networkUp.load() == up) return;
  // Stored before anything is opened, because addEthernetDevice, addSerivces and
  // addPiveConnectionEthernet all refuse to work while the flag says the link is down.
  m_networkUp.store(up);
  SYS_LOG(SYS_DEBUG_INFO, "Network link %s", up ? "up" : "down");
  if (up) {
    (void)addEthernetDevice();
    (void)addSerivces(CFG_INTERFACE_NETWORK, PlatformCore::QZ_USBDEVICE_NODE_NONE, "", "", true, false);
    // Comes after the services on purpose: if KVEL has just opened the tool's port,
    // addPiveConnectionEthernet sees it in the list and does not start a second server.
    if (m_piveEnabled.load()) (void)addPiveConnectionEthernet();
    Event(81);
    Event(649);
  } else {
    (void)removeEthernetDevice();
    (void)removeServices(CFG_INTERFACE_NETWORK, false, false);
    // A separate step, because removeServices leaves the service-tool channels open.
    if (m_piveEnabled.load()) (void)removePiveConnectionEthernet();
  }
  // Raised for both directions and last, when the lists already match the new link state; 81 and
  // 649 are sent only when the link comes up.
  Event(80);
}

void SYS_DeviceManager_C::OnNetWorkPrinterStatusChanged(bool connected) {
  const bool up = m_networkUp.load();
  SYS_LOG(SYS_DEBUG_INFO, "Network printer status: network %d printer %d", up ? 1 : 0, connected ? 1 : 0);
  // Only a printer that becomes reachable while the link is up is announced; a lost connection is
  // just logged.
  if (up && connected) Event(78);
}

void SYS_DeviceManager_C::OnBluetoothPrinterStatusChanged(bool connected) {
  const bool adapter = m_bluetoothPresent.load();
  SYS_LOG(SYS_DEBUG_INFO, "Bluetooth printer status: adapter %d printer %d", adapter ? 1 : 0, connected ? 1 : 0);
  // Works like the network printer's report, with the presence of the adapter in place of the
  // link.
  if (adapter && connected) Event(77);
}

}  // namespace BalanceBusiness
