#pragma once
// The device manager: turns the device and service settings into live channels and
// keeps the live device and service lists; answers the queries of the user interface,
// the host commands, publishing and the maintenance jobs.
//
// Two locks. The list lock guards the two lists only and is never held across a call
// into the connection manager, whose events run publishing's handlers that may query
// this manager. The channel lock (recursive) serialises the operations that open and
// close channels, so that a settings change, a link change and the service-tool
// switching never interleave. Queries take the list lock alone. The settings copies
// are replaced whole under a small lock of their own and read as snapshots.

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "balance/system/device/SYS_NetworkOperation.h"
#include "device/communication/DEV_PrinterObservers.h"
#include "device/communication/DEV_USBStorageDevice.h"
#include "device/network/linux/DEV_NetworkMonitorLinux.h"
#include "device/usb/DEV_USBMonitor.h"

namespace BalanceBusiness {

// The TCP ports kept for channels outside the service settings: the service tool's
// and the PC channel of the host command ZZ139. Program settings; tests move them.
class SYS_HostServicePorts {
 public:
  static constexpr uint16_t kServiceToolDefault = 8000;
  static constexpr uint16_t kPcChannelDefault = 9100;
  static uint16_t ServiceTool();
  static uint16_t PcChannel();
  static void SetServiceTool(uint16_t port);
  static void SetPcChannel(uint16_t port);
};

class SYS_DeviceManager_C : public PlatformCore::device::DEV_USBObserver_I,
                            public SYS_NVDataObserver_I,
                            public PlatformCore::device::DEV_BluetoothPrinterObserver_I,
                            public PlatformCore::device::DEV_NetworkPrinterObserver_I,
                            public PlatformCore::device::DEV_NetworkObserver_I,
                            public SYS_DevicePort_I {
 public:
  static constexpr const char* kFileServerMountPath = "/mnt/data/app-data/FileServer";
  static constexpr const char* kGadgetSerialNode = "/dev/ttyGS0";

  static SYS_DeviceManager_C* Instance();
  // Deletes the singleton (business-layer tear-down); the channels stay open.
  static void DestroyInstance();
  ~SYS_DeviceManager_C() override;

  // ---- life cycle, settings, network configuration ----
  void Init();
  void StartUp();
  void On_NVDataChange(uint16_t id) override;
  bool UpdateNetwork(bool first);
  bool updateEthernetSettings();
  bool updateDeviceSettings();
  bool updateDefaultPrinterSettings();
  bool updateLanguageTypeSettings();
  bool updateServiceSettings();
  bool updateGeneralDataeSettings();

  // ---- queries ----
  bool findDevice(const std::string& nodeName);
  bool findDevice(CFG_DeviceInterfaceType_E interface);
  bool findDevice(CFG_DeviceType_E type);
  bool getUserDeviceSettingsList(int32_t interface, std::vector<CFG_DeviceInfo_ST>& list);
  bool getUSBDeviceSettingsList(std::vector<CFG_DeviceInfo_ST>& list);
  bool getDeviceSettingsList(std::vector<CFG_DeviceInfo_ST>& list);
  bool getDeviceSettings(CFG_DeviceType_E type, CFG_DeviceInfo_ST& info);
  bool getDeviceStatus(CFG_DeviceType_E type, CFG_DeviceStatus_E& status);
  bool checkifExist(CFG_DeviceType_E type);
  bool findDeviceSetting(CFG_DeviceType_E type);
  bool findServiceSetting(CFG_ServiceType_E type);
  bool getServiceStatus(CFG_ServiceType_E type, CFG_ServiceStatus_E& status);
  bool isInterfaceAvailable(int32_t interface);
  bool isNetworkPortAvailable(uint16_t port);
  bool getDevicesServiceList(int32_t interface, std::vector<CFG_DeviceType_E>& devices,
                             std::vector<CFG_ServiceType_E>& services);
  bool getNetworkStatus() const { return m_networkUp.load(); }
  bool isBluetoothConnected() const { return m_bluetoothPresent.load(); }
  bool getFileserverStatus() const { return m_fileShareAvailable.load(); }
  bool getPive3ConnectionChannelStatus() const { return m_piveEnabled.load(); }
  bool isSettingsChangeInProgress() const { return m_settingsChanging.load(); }
  void debugDeviceList();
  void debugServiceList();
  bool addDebugSocketChannel() { return true; }
  // Copies of the live lists, for the user interface and tests.
  std::vector<SYS_Device_ST> DeviceList();
  std::vector<SYS_Service_ST> ServiceList();

  // SYS_DevicePort_I
  bool HasDeviceOfKind(uint32_t kind) override;
  bool findServiceSetting(uint32_t service) override;

  // ---- host services and service-tool channels ----
  bool addSerivces(int32_t interface, PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                   const std::string& systemPath, bool raiseEvent, bool withFileShare);
  bool removeServices(int32_t interface, bool raiseEvent, bool withFileShare);
  bool updateServices();
  bool addTrovanelleService(int32_t interface);
  bool removeTrovanelleService(int32_t interface);
  bool addPiveConnectionEthernet();
  bool removePiveConnectionEthernet();
  bool addPiveConnectionUSB(const std::string& node);
  bool removePiveConnectionUSB();
  bool updatePiveConnectionUSB();
  bool addPiveConnectionUSBRS232(const std::string& node);
  bool removePiveConnectionUSBRS232();
  bool updatePiveConnectionUSBRS232();
  void EnablePiveConnectionChannel();
  void DisablePiveConnectionChannel();
  void StartupFinishedEnableChannel();
  bool fileServerTest(bool keepFile);
  bool getFileServerStoragePath(std::string& path);

  // ---- configured printers ----
  bool addUSBRS232Device(const std::string& adapterNode);
  bool removeUSBRS232Device(const std::string& adapterNode);
  bool updateUSBRS232Device();
  bool addUSBRSPrinterDevice(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& adapterNode,
                             SYS_Device_ST device);
  bool addEthernetDevice();
  bool removeEthernetDevice();
  bool updateEthernetDevice();
  bool addBluetoothDevice(const std::string& adapterNode);
  bool removeBluetoothDevice();
  bool updateBluetoothDevice();
  bool setDeviceSettings(CFG_DeviceType_E type, const CFG_DeviceInfo_ST& info);
  bool removeDeviceSettings(CFG_DeviceType_E type);
  bool printTestPage();
  bool isBluetoothPrinterConnected();

  // ---- USB devices ----
  bool addUSBDevice(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                    const std::string& systemPath);
  bool removeUSBDevice(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node);
  bool addUSBRS232DeviceService(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& adapterNode,
                                const std::string& systemPath);
  bool addUSBMemoryStorageDevice(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                                 const std::string& systemPath);
  bool addUSBHIDDevice(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                       const std::string& systemPath);
  bool addUSBGadgerService(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                           const std::string& systemPath);
  bool addBluetoothDeviceService(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& adapterNode,
                                 const std::string& systemPath);
  bool addUSBFootswitchDevice(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                              const std::string& systemPath);
  bool checkUSBRS232AdapaterID(const std::string& serial);
  bool addUSBRS232AdapaterID(const std::string& serial);
  bool clearUSBRS232AdapaterIDList();

  // ---- USB sticks ----
  bool getUSBStoragePath(std::string& path);
  bool getUSBStorageDetails();
  bool remountMountPoint(const std::string& path, bool readOnly);
  bool isUSBDeviceNodeTypeMemoryStickConnected();
  bool isStartPowerSavingMode();
  bool isFreeSizeSmall(const std::string& path, uint64_t megabytes);
  int usbStickTest(size_t index);
  // Seams of the stick test: the file-system figures and the write of the test file.
  using StatfsFunction = int (*)(const char* path, uint64_t& total, uint64_t& available);
  using WriteFunction = long (*)(int fd, const void* data, unsigned long size);
  static void SetStatfs(StatfsFunction function);
  static void SetWrite(WriteFunction function);

  // ---- platform events ----
  void OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_Node_Type_E type,
                                PlatformCore::QZ_USBDEVICE_Node_Status_E status, const std::string& nodeName,
                                const std::string& systemPath) override;
  bool Connect(PlatformCore::QZ_USBDEVICE_Node_Type_E type, const std::string& nodeName,
               const std::string& fileSystemType) override;
  bool Disconnect(PlatformCore::QZ_USBDEVICE_Node_Type_E type, const std::string& nodeName) override;
  void OnNetWorkStatusChanged(bool up) override;
  void OnNetWorkPrinterStatusChanged(bool connected) override;
  void OnBluetoothPrinterStatusChanged(bool connected) override;

  // The USB-gadget and Bluetooth-adapter state and the remembered adapter nodes, as
  // the USB events set them.
  void SetUSBGadgetPresent(bool present) { m_gadgetPresent.store(present); }
  void SetBluetoothAdapter(bool present, const std::string& node);
  void SetUSBRS232AdapterNode(const std::string& node);
  std::string USBRS232AdapterNode();

 private:
  SYS_DeviceManager_C() = default;
  std::shared_ptr<const SYS_DeviceManagerSettings_ST> Settings() const;
  template <typename Change>
  void ChangeSettings(Change change);
  void Event(uint32_t event);
  // The copy of 50026 that a detected model 1 printer's settings change.
  void SetUSBPrinterSettings(int32_t lineEnd, int32_t characterSet);
  NetworkAdapterIPConfigurations NetworkConfiguration(bool serviceToolDefaults);

  // Entries of the services that open on an interface.
  SYS_Service_ST KvelEntry(const SYS_DeviceManagerSettings_ST& s, int32_t interface,
                           PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node);
  SYS_Service_ST TrovanelleEntry(const SYS_DeviceManagerSettings_ST& s, int32_t interface,
                                 PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node);
  SYS_Service_ST PiveEntry(int32_t interface, const std::string& node);
  void AddFileShare(const SYS_DeviceManagerSettings_ST& s, int32_t interface);
  void AppendService(const SYS_Service_ST& entry);
  // Takes the first service matching out of the list; false when none.
  template <typename Match>
  bool TakeService(Match match, SYS_Service_ST& taken);
  bool RemoveServiceChannel(const SYS_Service_ST& entry);
  bool HasService(CFG_ServiceType_E type, int32_t interface);
  // The first live device matching, copied; false when none.
  template <typename Match>
  bool FindDevice(Match match, SYS_Device_ST& found);
  template <typename Match>
  bool TakeDevice(Match match, SYS_Device_ST& taken);
  void AppendDevice(const SYS_Device_ST& entry);
  // Marks the live entry of this id closed (id -1): its channel is gone, the entry stays.
  void MarkDeviceClosed(int32_t id);
  // Closes a device's channel through its object; a closed entry has nothing to close.
  bool RemoveDeviceChannel(const SYS_Device_ST& entry);
  bool StickValid(const SYS_Device_ST& stick);
  // The first live, open stick's device object; nullptr when none.
  std::shared_ptr<PlatformCore::DEV_USBStorageDevice_C> OpenStick(SYS_Device_ST* entry = nullptr);
  // A printer that answered on a plugged adapter: the configured USB-RS232 printer
  // when that is what the settings hold, else the detected one.
  bool OpenDetectedPrinter(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& adapterNode,
                           int32_t model);
  void OpenServiceAdapter(PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& adapterNode,
                          const std::string& systemPath);
  std::string BluetoothAdapterNode();

  mutable std::mutex m_listMutex;       // m_deviceList, m_serviceList
  std::recursive_mutex m_channelMutex;  // the channel operations
  mutable std::mutex m_settingsMutex;   // the m_settings pointer
  std::mutex m_settingsWriteMutex;      // one settings writer at a time
  mutable std::mutex m_nodeMutex;       // the remembered node names
  std::mutex m_fileTestMutex;           // one file-share test at a time
  std::list<SYS_Device_ST> m_deviceList;
  std::list<SYS_Service_ST> m_serviceList;
  std::shared_ptr<const SYS_DeviceManagerSettings_ST> m_settings{std::make_shared<SYS_DeviceManagerSettings_ST>()};
  std::string m_usbRS232AdapterNode;
  std::string m_bluetoothAdapterNode;
  std::atomic<bool> m_settingsChanging{false};
  std::atomic<bool> m_networkUp{false};
  std::atomic<bool> m_fileShareAvailable{false};
  std::atomic<bool> m_piveEnabled{false};
  std::atomic<bool> m_gadgetPresent{false};
  std::atomic<bool> m_bluetoothPresent{false};
  std::atomic<bool> m_usbSubscribed{false};
  std::atomic<bool> m_storeSubscribed{false};
};

}  // namespace BalanceBusiness
