#include "device/communication/DEV_USBStorageDevice.h"

#include <sys/statfs.h>

#include "device/peripheral/DEV_Mounting.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore {
namespace {
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_USBStorageDevice";
}  // namespace

DEV_USBStorageDevice_C::DEV_USBStorageDevice_C(std::string name)
    : DEV_DeviceBase_C(std::move(name)), runnable("USBStorageDevice") {
  m_checkThread.setThreadObj(this);
}

DEV_USBStorageDevice_C::~DEV_USBStorageDevice_C() {
  // The check reads our fields: it must be over before they go.
  (void)m_checkThread.Stop();
}

bool DEV_USBStorageDevice_C::setMountPoint(const std::string& path) {
  if (path.empty()) return false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mountPoint = path;
  }
  ThreadAttributes_ST attributes;
  attributes.priority = THREAD_PRIORITY_3;
  attributes.loopInterval = 1;
  // Refused while a check is still running.
  (void)m_checkThread.Start(attributes);
  return true;
}

std::string DEV_USBStorageDevice_C::getMountPoint() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_mountPoint;
}

bool DEV_USBStorageDevice_C::RemountMountPoint(const std::string& path, bool readOnly) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "RemountMountPoint: mount_point: %s readonly: %d", path,
                    readOnly ? 1 : 0);
  if (path.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "mount point is NULL!");
    return false;
  }
  if (!device::DEV_Mounting_I::remount(path, readOnly, true)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to remount!");
    return false;
  }
  return true;
}

int DEV_USBStorageDevice_C::run(void*) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "usb check start...");
  m_status.store(kChecking);
  struct statfs info {};
  // Not through the virtual table: a subclass may be in its destructor while the
  // check still runs (the base's destructor stops it).
  if (::statfs(Utilities::root_path(DEV_USBStorageDevice_C::getMountPoint()).c_str(), &info) != 0) {
    // The line first: whoever waits for the status then finds the check's log complete.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "statfs error");
    m_status.store(kCheckFailed);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "usb check End!!!");
    m_status.store(kUsable);
  }
  return 1;
}

}  // namespace PlatformCore
