#pragma once

#include <libmount/libmount.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MountingSettings.h"
#include "Wrappers.h"
#include "zent-mounting/Values.h"

namespace qz::zent::mounting::services {

// Mount flags as the kernel numbers them.
inline constexpr uint64_t kMountSynchronous = 16;  // MS_SYNCHRONOUS
inline constexpr uint64_t kMountNoAtime = 1024;    // MS_NOATIME

// The work of one Mount, Remount or Unmount request. Reads the configuration (through
// the sandbox root) when built; reaches the mount library only through the virtual
// operations, which tests replace.
class Mounting {
 public:
  explicit Mounting(std::shared_ptr<NetdbInetWrapper> netdb);
  virtual ~Mounting();
  Mounting(const Mounting&) = delete;
  Mounting& operator=(const Mounting&) = delete;

  // The real ones first refuse a source that is neither a share nor a block device
  // (a regular file would be loop-mounted as root), then refuse to act at all under a
  // sandbox root: a development machine is never mounted on.
  virtual void MountFileSystem(const std::string& source, const std::string& target, const std::string& options,
                               uint64_t flags);
  virtual void UnmountFileSystem(const std::string& target);
  virtual bool IsPermitted(const MountPoint& mountPoint);
  virtual std::vector<std::string> GetBaseMountPaths();

  void Mount(const Source& source, const MountPoint& mountPoint, const Settings& settings);
  void Remount(const MountPoint& mountPoint, const Settings& settings);
  void Unmount(const MountPoint& mountPoint);

 private:
  MountingSettings m_settings;
  std::shared_ptr<NetdbInetWrapper> m_netdb;
};

// Success, or OperationFailedException "Unable to mount (" + message + ")" /
// "Unable to mount, issue unknown".
void CheckMountResult(libmnt_context* context, int result);

}  // namespace qz::zent::mounting::services
