#include "device/peripheral/DEV_Mounting.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <exception>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "zent-mounting/Mounting.h"

namespace PlatformCore::device {
namespace {

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/peripheral/DEV_Mounting";

int kernelReadOnlyQuery(int fd, int* readOnly) { return ::ioctl(fd, BLKROGET, readOnly); }

std::atomic<DEV_Mounting_I::ReadOnlyQuery> g_readOnlyQuery{&kernelReadOnlyQuery};

}  // namespace

bool DEV_Mounting_I::mount(const std::string& diskName, const std::string& mountPoint, bool readOnly, bool writeCache,
                           bool userOwner, const std::string& permissions) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "mount disk_name: %s, mount_point: %s", diskName, mountPoint);
  // Beyond the client's own family, a bus that cannot be opened throws the binding's
  // error: nothing may leave the driver.
  try {
    qz::zent::mounting::SettingsBuilder builder;
    builder.SetReadOnly(readOnly).SetWriteCache(writeCache).SetUserOwner(userOwner);
    if (!permissions.empty()) builder.SetPermissions(qz::zent::mounting::Permissions(permissions));
    const qz::zent::mounting::Settings settings = builder.Build();
    qz::zent::mounting::Mounting client;
    client.Mount(qz::zent::mounting::Source(Utilities::root_path(diskName)),
                 qz::zent::mounting::MountPoint(Utilities::root_path(mountPoint)), settings);
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "mounting failed because: %s", e.what());
    return false;
  }
  return true;
}

bool DEV_Mounting_I::remount(const std::string& mountPoint, bool readOnly, bool writeCache) {
  try {
    const qz::zent::mounting::Settings settings = qz::zent::mounting::SettingsBuilder()
                                                      .SetReadOnly(readOnly)
                                                      .SetWriteCache(writeCache)
                                                      .SetUserOwner(true)
                                                      .SetPermissions(qz::zent::mounting::Permissions("776"))
                                                      .Build();
    qz::zent::mounting::Mounting client;
    client.Remount(qz::zent::mounting::MountPoint(Utilities::root_path(mountPoint)), settings);
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "remounting failed because: %s", e.what());
    return false;
  }
  return true;
}

bool DEV_Mounting_I::umount(const std::string& mountPoint) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SYS_DeviceUSBStorage_C: umount mount_point: %s", mountPoint);
  try {
    qz::zent::mounting::Mounting client;
    client.Unmount(qz::zent::mounting::MountPoint(Utilities::root_path(mountPoint)));
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "umounting failed because: %s", e.what());
    return false;
  }
  return true;
}

bool DEV_Mounting_I::mountCifs() { return true; }

bool DEV_Mounting_I::isReadOnly(std::string deviceNode, bool& readOnly) {
  if (deviceNode.empty()) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "device node is empty!");
  const std::string path = Utilities::root_path(deviceNode);
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to open device node: %s", deviceNode);
    return false;
  }
  const ReadOnlyQuery query = g_readOnlyQuery.load();
  int flag = 0;
  int result = -1;
  do {
    result = query(fd, &flag);
  } while (result < 0 && errno == EINTR);
  ::close(fd);
  if (result < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to get the status of USB stick");
    return false;
  }
  readOnly = flag != 0;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "USB stick is readonly ?=  %d", flag);
  return true;
}

void DEV_Mounting_I::SetReadOnlyQuery(ReadOnlyQuery query) {
  g_readOnlyQuery.store(query != nullptr ? query : &kernelReadOnlyQuery);
}

}  // namespace PlatformCore::device
