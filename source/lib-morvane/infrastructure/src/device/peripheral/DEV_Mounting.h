#pragma once

#include <string>

namespace PlatformCore::device {

// Mounting of USB sticks through the mounting service (libzent-mounting); each call
// uses a client of its own. Failures are false and a log line; no exception leaves.
// Under a sandbox root the device paths given are sent as their sandbox paths, and the
// service mounts nothing there; a stick whose node below the root is a folder (or a link
// to one) never reaches it: mounting makes the mount point a link to that folder,
// remounting changes nothing, unmounting leaves the empty mount point, and the stick
// is read-only when the folder may not be written.
class DEV_Mounting_I {
 public:
  DEV_Mounting_I() = delete;

  // The BLKROGET request on an open node; 0 and *readOnly set, or -1 with errno.
  using ReadOnlyQuery = int (*)(int fd, int* readOnly);

  static bool mount(const std::string& diskName, const std::string& mountPoint, bool readOnly, bool writeCache,
                    bool userOwner, const std::string& permissions);
  // Always with user owner and permissions "776".
  static bool remount(const std::string& mountPoint, bool readOnly, bool writeCache);
  static bool umount(const std::string& mountPoint);
  // The file share is mounted by its own device; nothing to do here.
  static bool mountCifs();
  // True when the kernel's read-only flag of the block device was read.
  static bool isReadOnly(std::string deviceNode, bool& readOnly);

  // Tests replace the kernel request; nullptr restores it.
  static void SetReadOnlyQuery(ReadOnlyQuery query);
};

}  // namespace PlatformCore::device
