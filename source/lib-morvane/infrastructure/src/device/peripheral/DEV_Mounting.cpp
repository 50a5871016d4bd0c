/*
 * Mounts, remounts and unmounts sticks and reads their write protection, choosing for each call
 * between two ways. A stick that is a folder under a sandbox root is handled here with a symbolic
 * link; anything else goes to the mounting service or, for the read-only flag, to the kernel.
 * Paths pass through Utilities::root_path on both ways. The calls keep no record of what is
 * mounted: for a sandbox stick, the link at the mount point is that record. The one shared
 * variable is the replaceable read-only query.
 */
#include "device/peripheral/DEV_Mounting.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>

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

// A plain function is needed because ioctl is variadic and does not fit the ReadOnlyQuery pointer
// type.
int kernelReadOnlyQuery(int fd, int* readOnly) { return ::ioctl(fd, BLKROGET, readOnly); }

// Atomic, so that SetReadOnlyQuery can swap it while isReadOnly runs on another thread. It starts
// with the kernel request.
std::atomic<DEV_Mounting_I::ReadOnlyQuery> g_readOnlyQuery{&kernelReadOnlyQuery};

// Under a sandbox root, which must not touch the machine's mounts, a stick may be a
// folder: its node below the root is that folder or a link to it, and mounting it makes
// the mount point a link to the folder; unmounting leaves the empty mount point again.
bool SandboxStick(const std::string& diskName) {
  std::error_code error;
  return !Utilities::root_folder().empty() && std::filesystem::is_directory(Utilities::root_path(diskName), error);
}

// remount and umount are given just the mount point, so a link found there is what marks a sandbox
// stick.
bool SandboxMounted(const std::string& mountPoint) {
  std::error_code error;
  return !Utilities::root_folder().empty() && std::filesystem::is_symlink(Utilities::root_path(mountPoint), error);
}

bool SandboxMount(const std::string& diskName, const std::string& mountPoint) {
  std::error_code error;
  // Resolves the node to the real folder, so the mount point links straight to it even when the
  // node is itself a link. A missing node sets the error and ends the mount.
  const std::filesystem::path stick = std::filesystem::canonical(Utilities::root_path(diskName), error);
  if (error) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "mounting failed because: %s", error.message());
    return false;
  }
  const std::filesystem::path target = Utilities::root_path(mountPoint);
  // Must come before the removal below: std::filesystem::remove deletes a link itself, so a second
  // mount would silently replace the first.
  if (std::filesystem::is_symlink(target, error)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "mounting failed because: %s is mounted", mountPoint);
    return false;
  }
  // An empty mount point gives way to the link; anything else stays as it is.
  if (std::filesystem::exists(target, error) && !std::filesystem::remove(target, error)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "mounting failed because: %s is not empty", mountPoint);
    return false;
  }
  // The result is not tested here: if the parent folder is missing, creating the link fails and
  // sets the error that is tested next.
  std::filesystem::create_directories(target.parent_path(), error);
  std::filesystem::create_directory_symlink(stick, target, error);
  if (error) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "mounting failed because: %s", error.message());
    return false;
  }
  return true;
}

bool SandboxUnmount(const std::string& mountPoint) {
  std::error_code error;
  const std::filesystem::path target = Utilities::root_path(mountPoint);
  // Removing the target deletes the link and leaves the stick's folder and its files alone. If the
  // removal fails, no new mount point is created.
  return std::filesystem::remove(target, error) && std::filesystem::create_directory(target, error);
}

}  // namespace

bool DEV_Mounting_I::mount(const std::string& diskName, const std::string& mountPoint, bool readOnly, bool writeCache,
                           bool userOwner, const std::string& permissions) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "mount disk_name: %s, mount_point: %s", diskName, mountPoint);
  // A sandbox stick takes none of the mount options: the link is made whatever readOnly,
  // writeCache, userOwner and permissions say.
  if (SandboxStick(diskName)) return SandboxMount(diskName, mountPoint);
  // Beyond the client's own family, a bus that cannot be opened throws the binding's
  // error: nothing may leave the driver.
  try {
    qz::zent::mounting::SettingsBuilder builder;
    builder.SetReadOnly(readOnly).SetWriteCache(writeCache).SetUserOwner(userOwner);
    // Empty permissions are not passed on, which leaves the builder's own setting in place.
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
  // Reports success without contacting the service, since a link has no mount options to change.
  if (SandboxMounted(mountPoint)) return true;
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
  if (SandboxMounted(mountPoint)) return SandboxUnmount(mountPoint);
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

// readOnly is written just when the result is true; on failure it keeps the caller's value.
bool DEV_Mounting_I::isReadOnly(std::string deviceNode, bool& readOnly) {
  if (deviceNode.empty()) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "device node is empty!");
  const std::string path = Utilities::root_path(deviceNode);
  if (SandboxStick(deviceNode)) {
    // A stick folder the program may not write to is a write-protected stick.
    readOnly = ::access(path.c_str(), W_OK) != 0;
    return true;
  }
  int fd = -1;
  do {
    // Opening for reading is enough for the query and also works on a write-protected stick.
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, and a call interrupted by
    // a signal is repeated.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to open device node: %s", deviceNode);
    return false;
  }
  // Loaded once, so repeats after EINTR use the same query even if it is replaced in between.
  const ReadOnlyQuery query = g_readOnlyQuery.load();
  int flag = 0;
  int result = -1;
  do {
    result = query(fd, &flag);
  } while (result < 0 && errno == EINTR);
  ::close(fd);
  // The descriptor is already closed at this point, so neither outcome leaks it.
  if (result < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to get the status of USB stick");
    return false;
  }
  readOnly = flag != 0;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "USB stick is readonly ?=  %d", flag);
  return true;
}

void DEV_Mounting_I::SetReadOnlyQuery(ReadOnlyQuery query) {
  // Null is turned into the kernel request here, so isReadOnly can call the pointer without a
  // test.
  g_readOnlyQuery.store(query != nullptr ? query : &kernelReadOnlyQuery);
}

}  // namespace PlatformCore::device
