#pragma once
// What the storage checks and the maintenance file jobs of the setting access ask of
// others, behind two small interfaces so that tests can script them: the device
// manager with the file-system figures of a mount point, and the settings-file and
// repair-data services that own the file contents. The defaults forward to the real
// services; each operation answers as the service it stands for.

#include <cstdint>
#include <string>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "balanceinterface/UI_SettingAccess.h"

namespace BalanceInterface {

class IMP_StorageDevices_I {
 public:
  virtual ~IMP_StorageDevices_I() = default;

  virtual bool getDeviceStatus(BalanceBusiness::CFG_DeviceType_E type, BalanceBusiness::CFG_DeviceStatus_E& status) = 0;
  virtual bool getServiceStatus(BalanceBusiness::CFG_ServiceType_E type,
                                BalanceBusiness::CFG_ServiceStatus_E& status) = 0;
  // Device paths: the callers map them into the sandbox root.
  virtual bool getUSBStoragePath(std::string& path) = 0;
  virtual bool getFileServerStoragePath(std::string& path) = 0;
  // True when the stick is write-protected.
  virtual bool getUSBStorageDetails() = 0;
  virtual bool remountMountPoint(const std::string& mount, bool readOnly) = 0;
  virtual bool removeServices(int32_t interface, bool raiseEvent, bool withFileShare) = 0;
  virtual bool addSerivces(int32_t interface, PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                           const std::string& systemPath, bool raiseEvent, bool withFileShare) = 0;
  virtual bool fileServerTest(bool keepFile) = 0;
  // statfs of a path on disk: block size times all blocks, and times the blocks
  // available to unprivileged users.
  virtual bool fileSystemSize(const std::string& path, unsigned long long& total, unsigned long long& available) = 0;

  // The device manager and statfs.
  static IMP_StorageDevices_I& Default();
};

// Results as the services give them: the settings file's export and import true on
// failure, its inspections 0 or a reason; the repair-data operations non-zero on failure.
class IMP_FileJobServices_I {
 public:
  using Storage = UI_SettingAccess_I::Storage;
  virtual ~IMP_FileJobServices_I() = default;

  virtual bool exportSettings(Storage storage, bool balance, bool users, bool applications, bool quality,
                              const std::string& path) = 0;
  virtual bool importSettings(Storage storage, bool balance, bool users, bool applications, bool quality,
                              const std::string& path) = 0;
  virtual int getImportFileInfo(const std::string& path,
                                BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) = 0;
  virtual int getImportDataTypeInfo(const std::string& path,
                                    BalanceBusiness::CFG_ImportExportDataSettingsType_ST& dataTypes) = 0;
  virtual int backupRepairData(Storage storage, const std::string& folder) = 0;
  virtual int getRestoreFileInfo(const std::string& folderName,
                                 BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) = 0;
  virtual int restoreRepairData(Storage storage, const std::string& folder, const std::string& fileName) = 0;

  // EXP_ImportExport_C and EXP_BackupRestore_C.
  static IMP_FileJobServices_I& Default();
};

// A path the device manager gives (a device path) on disk, that is below the sandbox
// root; a path already below the root stays as it is.
std::string IMP_DiskPath(const std::string& devicePath);

}  // namespace BalanceInterface
