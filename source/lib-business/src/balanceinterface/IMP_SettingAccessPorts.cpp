/*
 * Supplies the production side of the two ports through which the setting access reaches devices
 * and file jobs, along with the path mapping its jobs use. One adapter passes device calls to the
 * device manager singleton, and the other passes file jobs to the import/export and backup/restore
 * classes. Both are stateless and handed out by the Default functions as single shared objects.
 * Apart from turning some results into int codes, the adapters add logic only in the file system
 * size query, which asks the operating system directly.
 */
#include "balanceinterface/IMP_SettingAccessPorts.h"

#include <sys/vfs.h>

#include "balance/importexport/EXP_BackupRestore.h"
#include "balance/importexport/EXP_ImportExport.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "system/SYS_Path.h"

namespace BalanceInterface {
namespace {
using BalanceBusiness::SYS_DeviceManager_C;

// Looks up the singleton on each call instead of keeping a pointer, so building this object does
// not touch the device manager.
class DeviceManagerStorage final : public IMP_StorageDevices_I {
 public:
  bool getDeviceStatus(BalanceBusiness::CFG_DeviceType_E type, BalanceBusiness::CFG_DeviceStatus_E& status) override {
    return SYS_DeviceManager_C::Instance()->getDeviceStatus(type, status);
  }
  bool getServiceStatus(BalanceBusiness::CFG_ServiceType_E type,
                        BalanceBusiness::CFG_ServiceStatus_E& status) override {
    return SYS_DeviceManager_C::Instance()->getServiceStatus(type, status);
  }
  bool getUSBStoragePath(std::string& path) override {
    return SYS_DeviceManager_C::Instance()->getUSBStoragePath(path);
  }
  bool getFileServerStoragePath(std::string& path) override {
    return SYS_DeviceManager_C::Instance()->getFileServerStoragePath(path);
  }
  bool getUSBStorageDetails() override { return SYS_DeviceManager_C::Instance()->getUSBStorageDetails(); }
  bool remountMountPoint(const std::string& mount, bool readOnly) override {
    return SYS_DeviceManager_C::Instance()->remountMountPoint(mount, readOnly);
  }
  bool removeServices(int32_t interface, bool raiseEvent, bool withFileShare) override {
    return SYS_DeviceManager_C::Instance()->removeServices(interface, raiseEvent, withFileShare);
  }
  bool addSerivces(int32_t interface, PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                   const std::string& systemPath, bool raiseEvent, bool withFileShare) override {
    return SYS_DeviceManager_C::Instance()->addSerivces(interface, nodeType, node, systemPath, raiseEvent,
                                                        withFileShare);
  }
  bool fileServerTest(bool keepFile) override { return SYS_DeviceManager_C::Instance()->fileServerTest(keepFile); }
  bool fileSystemSize(const std::string& path, unsigned long long& total, unsigned long long& available) override {
    // The struct keyword is required, because the function statfs hides the type of the same name.
    struct statfs info {};
    // On failure both outputs keep their old values, so a caller may read them only after true.
    if (::statfs(path.c_str(), &info) != 0) return false;
    // Widened before multiplying: 4096 bytes times 2,000,000 blocks is 8,192,000,000, which does
    // not fit in 32 bits.
    const auto block = static_cast<unsigned long long>(info.f_bsize);
    total = block * static_cast<unsigned long long>(info.f_blocks);
    // f_bavail counts the blocks open to unprivileged users, which can be fewer than all free
    // blocks.
    available = block * static_cast<unsigned long long>(info.f_bavail);
    return true;
  }
};

class BusinessFileJobServices final : public IMP_FileJobServices_I {
 public:
  using IE = BalanceBusiness::EXP_ImportExport_C;
  using BR = BalanceBusiness::EXP_BackupRestore_C;

  // The bool is handed on as it comes, and the jobs read true as failure.
  bool exportSettings(Storage storage, bool balance, bool users, bool applications, bool quality,
                      const std::string& path) override {
    return IE::exportSettings(storage, balance, users, applications, quality, path);
  }
  bool importSettings(Storage storage, bool balance, bool users, bool applications, bool quality,
                      const std::string& path) override {
    return IE::importSettings(storage, balance, users, applications, quality, path);
  }
  int getImportFileInfo(const std::string& path, BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) override {
    return IE::getImportFileInfo(path, info);
  }
  int getImportDataTypeInfo(const std::string& path,
                            BalanceBusiness::CFG_ImportExportDataSettingsType_ST& dataTypes) override {
    return IE::getImportDataTypeInfo(path, dataTypes);
  }
  int backupRepairData(Storage storage, const std::string& folder) override {
    // The business class returns true for failure; the port promises an int, with 0 for success.
    return BR::backupRepairData(storage, folder) ? 1 : 0;
  }
  int getRestoreFileInfo(const std::string& folderName,
                         BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) override {
    return BR::getRestoreFileInfo(folderName, info);
  }
  int restoreRepairData(Storage storage, const std::string& folder, const std::string& fileName) override {
    return BR::restoreRepairData(storage, folder, fileName) ? 1 : 0;
  }
};
}  // namespace

std::string IMP_DiskPath(const std::string& devicePath) {
  const std::string root = Utilities::root_folder();
  // Keeps a path that already lies below the root folder from being mapped twice. With root
  // "/sim", "/sim/mnt/a" is returned as it is, while "/simple/a" shares the prefix but has a "p"
  // where the slash must be and goes through root_path. The length test comes first, so the index
  // is within the string.
  const bool inside = !root.empty() && devicePath.size() > root.size() &&
                      devicePath.compare(0, root.size(), root) == 0 && devicePath[root.size()] == '/';
  return inside ? devicePath : Utilities::root_path(devicePath);
}

IMP_StorageDevices_I& IMP_StorageDevices_I::Default() {
  // Built on the first call, which the language makes thread-safe, and shared by all callers; the
  // reference stays valid until static objects are destroyed at exit.
  static DeviceManagerStorage devices;
  return devices;
}

IMP_FileJobServices_I& IMP_FileJobServices_I::Default() {
  static BusinessFileJobServices services;
  return services;
}

}  // namespace BalanceInterface
