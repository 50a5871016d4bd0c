// The setting access's storage, file-share and interface checks.
#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <system_error>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SettingAccessPorts.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceInterface {
namespace {
using namespace BalanceBusiness;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_SettingAccessStorage";

// Numbers handed to the event notifier. The first three concern the stick; the last three tell how
// far verifyFileServerIsAvailable got: 105 when no state or path was found, 106 when the cable is
// reported disconnected, 107 when the write test failed.
constexpr BalanceEvent_E kEventStickWriteProtected = 101;
constexpr BalanceEvent_E kEventStickUnusable = 102;
constexpr BalanceEvent_E kEventStickFull = 104;
constexpr BalanceEvent_E kEventShareNotDetected = 105;
constexpr BalanceEvent_E kEventShareNotAccessible = 106;
constexpr BalanceEvent_E kEventShareWriteFailed = 107;

constexpr uint16_t kDeviceSettings = 60025;
constexpr uint16_t kHostServices = 50110;
constexpr int32_t kNetwork = CFG_INTERFACE_NETWORK;

// The device-or-service numbers of the interface check: 0 to 5 devices, 6 to 10 the
// services 1 to 5.
constexpr int32_t kDropToCursor = 6;
constexpr int32_t kKvel = 7;
constexpr int32_t kTrovanelle = 9;
// Inclusive bounds: deviceOrServiceInterfaceIsAvailable refuses 11 as a device or service and 5 as
// an interface.
constexpr int32_t kMostDeviceOrService = 10;
constexpr int32_t kMostInterface = 4;
constexpr int32_t kUsbInterface = CFG_INTERFACE_USB;

// The port check's items.
constexpr int32_t kItemKvel = 0;
// An item is left out of the comparison in servicePortIsAvailable, so a service does not collide
// with its own stored port.
constexpr int32_t kItemTrovanelle = 2;
constexpr int32_t kItemVosh = 4;

// Waits for the state task. The check takes 5000 with the storage test, whatever reconnect says,
// else 500 with a reconnect and 200 without. The verification takes 50000, or with the short wait
// 5000 with a reconnect and 2000 without.
constexpr long kQuickCheckMs = 200;
constexpr long kQuickReconnectCheckMs = 500;
constexpr long kStorageCheckMs = 5000;
constexpr long kVerifyMs = 50000;
constexpr long kShortVerifyMs = 2000;
constexpr long kShortReconnectVerifyMs = 5000;

// EnoughFreeMemory divides by this. With exactly 10 MiB available, (10485760 - 1) / 1048576 gives
// 9, so a request for 9 passes and one for 10 fails: at least one byte must stay free.
constexpr unsigned long long kMebibyte = 1048576ULL;

void Raise(BalanceEvent_E event) { IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

// A stored record's bytes; false when the store cannot give it.
bool ReadRecord(uint16_t id, std::unique_ptr<BALTypes>& record, uint32_t& length) {
  // The caller's record is replaced before the store is asked, so after a failure its contents
  // must not be used.
  record = std::make_unique<BALTypes>();
  length = 0;
  if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *record, length)) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "read user data %u failed", static_cast<unsigned>(id));
  return false;
}

bool ReadServices(SYS_ServiceSettings_ST& services) {
  std::unique_ptr<BALTypes> record;
  uint32_t length = 0;
  if (!ReadRecord(kHostServices, record, length)) return false;
  // The length is capped at the size of the record's buffer, so the decoder is not told of more
  // bytes than the buffer holds.
  services = SYS_DecodeServiceSettings(record->bytes, std::min<size_t>(length, sizeof record->bytes));
  return true;
}

bool ReadDevices(SYS_DeviceSettings_ST& devices) {
  std::unique_ptr<BALTypes> record;
  uint32_t length = 0;
  if (!ReadRecord(kDeviceSettings, record, length)) return false;
  devices = SYS_DecodeDeviceSettings(record->bytes, std::min<size_t>(length, sizeof record->bytes));
  return true;
}
}  // namespace

// The acquire load pairs with the release store in SetStorageDevices, so a thread that sees a new
// pointer also sees the object behind it fully built.
IMP_StorageDevices_I& IMP_SettingAccess_C::Devices() const {
  IMP_StorageDevices_I* devices = m_devices.load(std::memory_order_acquire);
  return devices != nullptr ? *devices : IMP_StorageDevices_I::Default();
}

// Null brings the default back. The object is not owned and must outlive its last use, which
// includes a running state task: that keeps its reference to the end.
void IMP_SettingAccess_C::SetStorageDevices(IMP_StorageDevices_I* devices) {
  m_devices.store(devices, std::memory_order_release);
}

// Presence of the stick and the share.

bool IMP_SettingAccess_C::isExistUSBStorage() {
  // A failed query counts as an absent stick.
  CFG_DeviceStatus_E status{};
  return Devices().getDeviceStatus(CFG_DEVICE_USB_STORAGE, status) && status == CFG_DEVICE_STATUS_CONNECTED;
}

bool IMP_SettingAccess_C::isAvailableFileServer() {
  CFG_ServiceStatus_E status{};
  return Devices().getServiceStatus(CFG_SERVICE_FILE_SHARE, status) && status == CFG_SERVICE_STATUS_CONNECTED;
}

bool IMP_SettingAccess_C::USBStorageWriteProtected() {
  const bool writeProtected = Devices().getUSBStorageDetails();
  if (writeProtected) Raise(kEventStickWriteProtected);
  return writeProtected;
}

// The file-share state task.

void IMP_SettingAccess_C::updateFileServerStateProc(bool reconnect, std::promise<CFG_ServiceStatus_E> result) {
  // Runs on m_fileServerThread, started by getFileServerStateEx. It delivers the state twice, in
  // m_fileServerState for later and waiting callers and in the promise for the starter, then
  // clears the updating flag and wakes the waiters.
  try {
    IMP_StorageDevices_I& devices = Devices();
    CFG_ServiceStatus_E state = CFG_SERVICE_STATUS_ERROR;
    (void)devices.getServiceStatus(CFG_SERVICE_FILE_SHARE, state);  // a failed query leaves "cannot be detected"
    // Stored before the reconnect too, so callers that read the stored state without waiting see
    // the present one while the reconnect is still running.
    m_fileServerState.store(state);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "File server state before updating. current_state:%d, is_reconnect:%d", static_cast<int>(state),
                      reconnect ? 1 : 0);
    // A share that is already connected is left alone. Otherwise its service is removed and added
    // again on the network interface, without events.
    if (reconnect && state != CFG_SERVICE_STATUS_CONNECTED) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Reconnect File server before check/verify.");
      (void)devices.removeServices(kNetwork, false, true);
      (void)devices.addSerivces(kNetwork, PlatformCore::QZ_USBDEVICE_NODE_NONE, "", "", false, true);
      // Reset first, so that a failed second query gives an error and not the state from before
      // the reconnect.
      state = CFG_SERVICE_STATUS_ERROR;
      (void)devices.getServiceStatus(CFG_SERVICE_FILE_SHARE, state);
    }
    m_fileServerState.store(state);
    result.set_value(state);
  } catch (...) {
    // An exception leaving a thread function would end the program, so the one thrown for an
    // already satisfied promise is caught here as well.
    try {
      result.set_exception(std::current_exception());
    } catch (const std::future_error&) {  // the value was set already
    }
  }
  {
    // The flag is cleared under the mutex, or a waiter that had just tested it could miss the
    // wake-up. It is cleared after the promise is filled, so the starter's get() does not block.
    std::lock_guard<std::mutex> lock(m_fileServerMutex);
    m_fileServerUpdating.store(false);
  }
  m_fileServerChanged.notify_all();
}

// Gives the share's state within the timeout, with at most one task running at a time. A caller
// that finds a task running waits for that one, and its own reconnect argument has no effect.
// Timeout, stop request and failure all give CFG_SERVICE_STATUS_ERROR.
CFG_ServiceStatus_E IMP_SettingAccess_C::getFileServerStateEx(bool reconnect, long timeoutMs) {
  // Zero or a negative timeout reads the last stored state and starts no task.
  if (timeoutMs <= 0) return static_cast<CFG_ServiceStatus_E>(m_fileServerState.load());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  const auto endedOrStopped = [this] { return !m_fileServerUpdating.load() || m_stopVerifyFileServer.load(); };

  std::unique_lock<std::mutex> lock(m_fileServerMutex);
  bool idle = false;
  if (!m_fileServerUpdating.compare_exchange_strong(idle, true)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Waiting for file server state update.");
    (void)m_fileServerChanged.wait_until(lock, deadline, endedOrStopped);
    // The wait also ends on a stop request or at the deadline, so the flag is tested again: only a
    // finished task's state is returned.
    if (!m_fileServerUpdating.load()) return static_cast<CFG_ServiceStatus_E>(m_fileServerState.load());
    return CFG_SERVICE_STATUS_ERROR;
  }

  // The join below holds the mutex without a deadlock: the old task took the mutex only to clear
  // the flag, which is already clear. The join is needed, since assigning to a joinable
  // std::thread ends the program.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Start async task of file server state update.");
  // An earlier task has ended (its flag is clear): only its thread is left to join.
  if (m_fileServerThread.joinable()) m_fileServerThread.join();
  std::promise<CFG_ServiceStatus_E> promise;
  m_fileServerTask = promise.get_future();
  try {
    m_fileServerThread =
        std::thread(&IMP_SettingAccess_C::updateFileServerStateProc, this, reconnect, std::move(promise));
  } catch (const std::system_error& e) {
    // No task exists to clear the flag. Left set, it would make later calls wait out their time
    // and JoinFileServerTask wait for ever.
    m_fileServerUpdating.store(false);
    m_fileServerTask = {};
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Update file server state, exception: %s", e.what());
    return CFG_SERVICE_STATUS_ERROR;
  }
  (void)m_fileServerChanged.wait_until(lock, deadline, endedOrStopped);
  // Still running: it goes on, and a later call waits for it instead of starting one.
  if (m_fileServerUpdating.load()) return CFG_SERVICE_STATUS_ERROR;
  // The flag is clear, so the result is ready and get() returns at once. It rethrows whatever the
  // task caught, which becomes an error state here.
  try {
    return m_fileServerTask.get();
  } catch (const std::future_error& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Update file server state, exception: %s", e.what());
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Update file server state, exception: %s", e.what());
  } catch (...) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Update file server state, Unknown exception caught");
  }
  return CFG_SERVICE_STATUS_ERROR;
}

// Waits without a time limit, and a stop request does not shorten it. It has to come before the
// members the task uses are destroyed.
void IMP_SettingAccess_C::JoinFileServerTask() {
  std::unique_lock<std::mutex> lock(m_fileServerMutex);
  m_fileServerChanged.wait(lock, [this] { return !m_fileServerUpdating.load(); });
  if (m_fileServerThread.joinable()) m_fileServerThread.join();
}

// The file-share checks.

bool IMP_SettingAccess_C::checkFileServerStateIsConnected(bool reconnect, bool check, bool testStorage) {
  // Drops an earlier stop request, which would otherwise end the wait at once. This check raises
  // no events, unlike verifyFileServerIsAvailable; without check it merely compares the stored
  // state.
  m_stopVerifyFileServer.store(false);
  if (!check) return m_fileServerState.load() == CFG_SERVICE_STATUS_CONNECTED;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "File server check start.");
  const long timeoutMs = testStorage ? kStorageCheckMs : reconnect ? kQuickReconnectCheckMs : kQuickCheckMs;
  if (getFileServerStateEx(reconnect, timeoutMs) != CFG_SERVICE_STATUS_CONNECTED) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "File server check state is disconnected.");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "File server check state is connected.");
  if (!testStorage) return true;
  IMP_StorageDevices_I& devices = Devices();
  std::string path;
  // A connected state is not enough for the storage test: the path must be known, exist on disk
  // and pass the write test, in that order.
  if (!devices.getFileServerStoragePath(path) || path.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "File server check storage path is not found");
    return false;
  }
  if (!Utilities::exists(IMP_DiskPath(path))) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "File server check storage path is not existed: %s", path);
    return false;
  }
  if (devices.fileServerTest(false)) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "File server check test is failed.");
  return false;
}

// Works like the check with the storage test, but waits longer and raises an event for each
// failure except a stop.
bool IMP_SettingAccess_C::verifyFileServerIsAvailable(bool testWrite, bool reconnect, bool shortWait) {
  m_stopVerifyFileServer.store(false);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "File server verify start.");
  const long timeoutMs = !shortWait ? kVerifyMs : reconnect ? kShortReconnectVerifyMs : kShortVerifyMs;
  const CFG_ServiceStatus_E state = getFileServerStateEx(reconnect, timeoutMs);
  // Tested before the state, because a stopped wait returns the error state and would otherwise be
  // announced as a share that was not detected.
  if (m_stopVerifyFileServer.load()) return false;
  switch (state) {
    case CFG_SERVICE_STATUS_CONNECTED: {
      IMP_StorageDevices_I& devices = Devices();
      std::string path;
      if (!devices.getFileServerStoragePath(path) || path.empty()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                          "File server verify storage path is not found, storage_path: %s", path);
        Raise(kEventShareNotDetected);
        return false;
      }
      if (!Utilities::exists(IMP_DiskPath(path))) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "File server verify storage path is not existed: %s", path);
        Raise(kEventShareNotDetected);
        return false;
      }
      if (testWrite && !devices.fileServerTest(false)) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "File server verify test is failed.");
        Raise(kEventShareWriteFailed);
        return false;
      }
      break;
    }
    // Also the answer when the wait timed out while the task is still running.
    case CFG_SERVICE_STATUS_ERROR:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "File server verify can not be detected.");
      Raise(kEventShareNotDetected);
      return false;
    case CFG_SERVICE_STATUS_CABLE_DISCONNECTED:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "File server verify can not be accessed.");
      Raise(kEventShareNotAccessible);
      return false;
    default:
      break;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "File server verify is available.");
  return true;
}

// Ends the waits, not the task, which runs on to its end. The flag is set under the mutex so that
// no waiter misses it; the next check or verification clears it again.
bool IMP_SettingAccess_C::stopVerifyFileServer() {
  {
    std::lock_guard<std::mutex> lock(m_fileServerMutex);
    m_stopVerifyFileServer.store(true);
  }
  m_fileServerChanged.notify_all();
  return true;
}

// Free space on the stick.

bool IMP_SettingAccess_C::EnoughFreeMemory(unsigned long long mebibytes, bool raise) {
  IMP_StorageDevices_I& devices = Devices();
  // Common exit for a stick that cannot be measured; with raise unset the caller learns of it by
  // the result alone.
  const auto failed = [raise] {
    if (raise) Raise(kEventStickUnusable);
    return false;
  };
  std::string mount;
  if (!devices.getUSBStoragePath(mount) || mount.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Get usb storage path failed!, save_path: %s", mount);
    return failed();
  }
  const std::string path = IMP_DiskPath(mount);
  unsigned long long total = 0;
  unsigned long long available = 0;
  if (!devices.fileSystemSize(path, total, available)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "statfs error, path: %s", path);
    return failed();
  }
  // A file system cannot have all of its blocks free: the figures are not to be trusted.
  if (available >= total) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "A invalid data, path: %s", path);
    return failed();
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Disk size= %llu - %llu - %llu", total, total - available,
                    available);
  // With events on, an absent stick has to leave here, or it would be announced as full.
  if (raise && !isExistUSBStorage()) return failed();
  // mebibytes × 1 MiB < available, without the product overflowing.
  if (available > 0 && mebibytes <= (available - 1) / kMebibyte) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "isExistUSBStorage = %d", isExistUSBStorage() ? 1 : 0);
  // Only a present stick gets here when events are raised: it is full.
  if (raise) Raise(kEventStickFull);
  return false;
}

bool IMP_SettingAccess_C::haveEnoughFreeMemory(unsigned long long mebibytes) {
  return EnoughFreeMemory(mebibytes, true);
}

// Raises no event and does not ask for the stick's presence before comparing the figures.
bool IMP_SettingAccess_C::haveEnoughFreeMemoryForPublish(unsigned long long mebibytes) {
  return EnoughFreeMemory(mebibytes, false);
}

// Ports and interfaces of the host services and devices.

bool IMP_SettingAccess_C::servicePortIsAvailable(VoshServicesItem_E item, unsigned short port) {
  // False when another service uses the port, and also when the stored settings cannot be read.
  SYS_ServiceSettings_ST services;
  if (!ReadServices(services)) return false;
  // A channel service blocks its port only while it is enabled and set to the network interface;
  // the same number stored for a service on USB does not count.
  const auto uses = [port](const SYS_ServiceChannelSettings_ST& service) {
    return service.enabled && service.interfaceType == kNetwork && service.port == port;
  };
  if (item != kItemKvel && uses(services.kvel)) return false;
  if (item != kItemTrovanelle && uses(services.trovanelle)) return false;
  // This one has no interface condition: enabled with the same port is enough.
  if (item != kItemVosh && services.voshEnabled && services.voshPort == port) return false;
  return true;
}

// The argument user is read as well as written: on entry it must lie between 0 and 10. When the
// interface is taken it names the occupier. Other refusals, such as an invalid argument or an
// unreadable record, leave it unchanged, so false alone does not prove that it names one.
bool IMP_SettingAccess_C::deviceOrServiceInterfaceIsAvailable(CFG_DeviceAndServiceType_E who,
                                                              CFG_DeviceInterfaceType_E interface,
                                                              CFG_DeviceAndServiceType_E& user) {
  static constexpr const char* kFunction = "deviceOrServiceInterfaceIsAvailable";
  const int32_t asking = who;
  const int32_t iface = interface;
  if (asking < 0 || asking > kMostDeviceOrService) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "devAndSevType is invalid, fun: %s, devAndSevType: %d", kFunction,
                      static_cast<int>(asking));
    return false;
  }
  if (static_cast<int32_t>(user) < 0 || static_cast<int32_t>(user) > kMostDeviceOrService) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                      "interfaceInUseDeviceName is invalid, fun: %s, interfaceInUseDeviceName: %d", kFunction,
                      static_cast<int>(user));
    return false;
  }
  if (iface < 0 || iface > kMostInterface) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "interfaceType is invalid, fun: %s, interfaceType: %d", kFunction,
                      static_cast<int>(iface));
    return false;
  }
  const auto occupied = [&user](int32_t by) {
    user = static_cast<CFG_DeviceAndServiceType_E>(by);
    return false;
  };

  SYS_ServiceSettings_ST services;
  // The USB interface is shared by the devices; of the services only the command sets
  // exclude each other there, and drop to cursor (a keyboard) goes beside anything.
  const bool usbService =
      iface == kUsbInterface && (asking == kDropToCursor || asking == kKvel || asking == kTrovanelle);
  if (usbService) {
    if (asking == kDropToCursor) return true;
    // Example: 7 asking for USB while 9 is enabled there gives false with user set to 9. Active
    // devices on USB are not looked at on this path.
    if (!ReadServices(services)) return false;
    if (asking == kKvel && services.trovanelle.enabled && services.trovanelle.interfaceType == iface)
      return occupied(kTrovanelle);
    if (asking == kTrovanelle && services.kvel.enabled && services.kvel.interfaceType == iface) return occupied(kKvel);
    return true;
  }

  SYS_DeviceSettings_ST devices;
  // Devices are searched before services, so when both occupy the interface the device is the one
  // named.
  if (!ReadDevices(devices)) return false;
  for (const CFG_DeviceInfo_ST& device : devices.entries) {
    // The asking device's own entry is passed over, so its present interface stays available to
    // it.
    if (device.active != 0 && device.deviceType != asking && device.interfaceType == iface)
      return occupied(device.deviceType);
  }
  // The first match wins, in the order 7, 9, 6, and the asking service is skipped in each test.
  if (!ReadServices(services)) return false;
  if (asking != kKvel && services.kvel.enabled && services.kvel.interfaceType == iface) return occupied(kKvel);
  if (asking != kTrovanelle && services.trovanelle.enabled && services.trovanelle.interfaceType == iface)
    return occupied(kTrovanelle);
  if (asking != kDropToCursor && services.dropToCursorEnabled && services.dropToCursorInterface == iface)
    return occupied(kDropToCursor);
  return true;
}

}  // namespace BalanceInterface
