#pragma once
// Stand-ins behind the setting access's storage checks and file jobs: a device manager
// whose answers the test sets and whose calls it records (the file-share state query
// can be held), and the file services recorded on their way to the real ones: the
// settings file unless told to fail, the history's backup, restore and inspection
// always.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "balance/importexport/EXP_BackupRestore.h"
#include "balance/importexport/EXP_ImportExport.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SettingAccessPorts.h"

namespace MaintenanceTest {

using namespace std::chrono_literals;

// The setting access with its own file-share state, the internal state query open to
// the test.
class TestAccess final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  using IMP_SettingAccess_C::getFileServerStateEx;
  using IMP_SettingAccess_C::JoinFileServerTask;
};

// The calls of both stand-ins in the order they came.
class CallLog {
 public:
  void Record(std::string call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(call));
  }
  // Every call, or those that begin with one of the prefixes.
  std::vector<std::string> Calls(std::initializer_list<const char*> prefixes = {}) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> calls;
    for (const std::string& call : m_calls) {
      bool wanted = prefixes.size() == 0;
      for (const char* prefix : prefixes) wanted = wanted || call.rfind(prefix, 0) == 0;
      if (wanted) calls.push_back(call);
    }
    return calls;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

class FakeDevices final : public BalanceInterface::IMP_StorageDevices_I {
 public:
  using Status = BalanceBusiness::CFG_ServiceStatus_E;
  explicit FakeDevices(CallLog& log) : m_log(log) {}

  bool getDeviceStatus(BalanceBusiness::CFG_DeviceType_E type, BalanceBusiness::CFG_DeviceStatus_E& status) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.Record("getDeviceStatus " + std::to_string(type));
    status =
        stickPresent ? BalanceBusiness::CFG_DEVICE_STATUS_CONNECTED : BalanceBusiness::CFG_DEVICE_STATUS_NOT_CONNECTED;
    if (presentChecks > 0 && --presentChecks == 0) stickPresent = false;
    return true;
  }
  // Answers the states of shareStates one after the other, the last one again and
  // again; while held, waits until released.
  bool getServiceStatus(BalanceBusiness::CFG_ServiceType_E type, Status& status) override {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_log.Record("getServiceStatus " + std::to_string(type));
    ++m_stateQueries;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_held; });
    status = shareStates.empty() ? BalanceBusiness::CFG_SERVICE_STATUS_ERROR : shareStates.front();
    if (shareStates.size() > 1) shareStates.erase(shareStates.begin());
    return true;
  }
  bool getUSBStoragePath(std::string& path) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.Record("getUSBStoragePath");
    path = stickPath;
    return stickPathKnown;
  }
  bool getFileServerStoragePath(std::string& path) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.Record("getFileServerStoragePath");
    path = sharePath;
    return sharePathKnown;
  }
  bool getUSBStorageDetails() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    return writeProtected;
  }
  bool remountMountPoint(const std::string& mount, bool readOnly) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.Record(std::string(readOnly ? "remount ro " : "remount rw ") + mount);
    return readOnly ? !failReadOnly : !failWritable;
  }
  bool removeServices(int32_t interface, bool raiseEvent, bool withFileShare) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.Record("removeServices " + std::to_string(interface) + " " + std::to_string(raiseEvent) + " " +
                 std::to_string(withFileShare));
    return true;
  }
  bool addSerivces(int32_t interface, PlatformCore::QZ_USBDEVICE_Node_Type_E nodeType, const std::string& node,
                   const std::string& systemPath, bool raiseEvent, bool withFileShare) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.Record("addSerivces " + std::to_string(interface) + " " + std::to_string(nodeType) + " '" + node + "' '" +
                 systemPath + "' " + std::to_string(raiseEvent) + " " + std::to_string(withFileShare));
    return true;
  }
  bool fileServerTest(bool keepFile) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.Record("fileServerTest " + std::to_string(keepFile));
    return shareWritable;
  }
  bool fileSystemSize(const std::string& path, unsigned long long& total, unsigned long long& available) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.Record("fileSystemSize " + path);
    total = totalBytes;
    available = availableBytes;
    return sizeKnown;
  }

  void Hold() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = true;
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_held = false;
    }
    m_changed.notify_all();
  }
  // True once the state has been asked so many times, within the time-out.
  bool WaitForStateQueries(int count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, 10s, [&] { return m_stateQueries >= count; });
  }
  int StateQueries() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stateQueries;
  }
  // Set before the calls; read under the lock.
  bool stickPresent{true};
  int presentChecks{0};  // > 0: the stick goes after so many presence checks
  std::string stickPath{"/stick"};
  bool stickPathKnown{true};
  std::string sharePath{"/share"};
  bool sharePathKnown{true};
  bool writeProtected{false};
  bool failWritable{false};
  bool failReadOnly{false};
  bool shareWritable{true};
  std::vector<Status> shareStates{BalanceBusiness::CFG_SERVICE_STATUS_CONNECTED};
  unsigned long long totalBytes{8ULL << 30};
  unsigned long long availableBytes{4ULL << 30};
  bool sizeKnown{true};

 private:
  CallLog& m_log;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_held{false};
  int m_stateQueries{0};
};

// The file services, real unless the settings file is told to fail (or its inspection
// to answer given flags). Every call is recorded with its arguments, paths relative to
// the sandbox root.
class FakeServices final : public BalanceInterface::IMP_FileJobServices_I {
 public:
  explicit FakeServices(CallLog& log) : m_log(log) {}
  // Paths are recorded relative to it.
  void SetRoot(std::string root) { m_root = std::move(root); }

  bool exportSettings(Storage storage, bool balance, bool users, bool applications, bool quality,
                      const std::string& path) override {
    Record("exportSettings " + std::to_string(storage) + " " + Groups(balance, users, applications, quality) + " " +
           Relative(path));
    if (failExport) {
      Raise(102);
      return true;
    }
    return BalanceBusiness::EXP_ImportExport_C::exportSettings(storage, balance, users, applications, quality, path);
  }
  bool importSettings(Storage storage, bool balance, bool users, bool applications, bool quality,
                      const std::string& path) override {
    Record("importSettings " + std::to_string(storage) + " " + Groups(balance, users, applications, quality) + " " +
           Relative(path));
    if (failImport) {
      Raise(102);
      return true;
    }
    return BalanceBusiness::EXP_ImportExport_C::importSettings(storage, balance, users, applications, quality, path);
  }
  int getImportFileInfo(const std::string& path, BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) override {
    Record("getImportFileInfo " + Relative(path));
    if (importInfo) {
      info = *importInfo;
      return 0;
    }
    return BalanceBusiness::EXP_ImportExport_C::getImportFileInfo(path, info);
  }
  int getImportDataTypeInfo(const std::string& path,
                            BalanceBusiness::CFG_ImportExportDataSettingsType_ST& dataTypes) override {
    Record("getImportDataTypeInfo " + Relative(path));
    return BalanceBusiness::EXP_ImportExport_C::getImportDataTypeInfo(path, dataTypes);
  }
  int backupRepairData(Storage storage, const std::string& folder) override {
    Record("backupRepairData " + std::to_string(storage) + " " + Relative(folder));
    if (onBackup) onBackup();
    return BalanceBusiness::EXP_BackupRestore_C::backupRepairData(storage, folder) ? 1 : 0;
  }
  int getRestoreFileInfo(const std::string& folderName,
                         BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) override {
    Record("getRestoreFileInfo " + folderName);
    if (restoreInfo) {
      info = *restoreInfo;
      return 0;
    }
    return BalanceBusiness::EXP_BackupRestore_C::getRestoreFileInfo(folderName, info);
  }
  int restoreRepairData(Storage storage, const std::string& folder, const std::string& fileName) override {
    Record("restoreRepairData " + std::to_string(storage) + " " + Relative(folder) + " " + fileName);
    return BalanceBusiness::EXP_BackupRestore_C::restoreRepairData(storage, folder, fileName) ? 1 : 0;
  }

  std::function<void()> onBackup;  // runs inside the backup, on the job's thread, before the copy
  bool failExport{false};
  bool failImport{false};
  // When set, the settings file's inspection answers these flags instead of the real one.
  std::optional<BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST> importInfo;
  // The same for the backup folder's inspection.
  std::optional<BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST> restoreInfo;

 private:
  static void Raise(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }
  static std::string Groups(bool balance, bool users, bool applications, bool quality) {
    return std::string(balance ? "B" : "-") + (users ? "U" : "-") + (applications ? "A" : "-") + (quality ? "Q" : "-");
  }
  std::string Relative(const std::string& path) const {
    return path.compare(0, m_root.size(), m_root) == 0 ? path.substr(m_root.size()) : path;
  }
  void Record(std::string call) { m_log.Record(std::move(call)); }

  CallLog& m_log;
  std::string m_root;
};

}  // namespace MaintenanceTest
