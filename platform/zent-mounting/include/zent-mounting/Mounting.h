#pragma once

#include <memory>

#include "zent-mounting/Exception.h"
#include "zent-mounting/Values.h"

namespace qz::zent::mounting {

class Proxy;

// Asks zent-mounting-service to mount, remount and unmount, synchronously on the
// caller's thread and on a system-bus connection of the object's own. Success is the
// absence of an exception. Not for two threads at once.
class Mounting {
 public:
  // A system bus that cannot be opened throws the binding's sdbus::Error unconverted.
  Mounting();
  virtual ~Mounting();
  Mounting(Mounting&& other) noexcept;
  Mounting& operator=(Mounting&& other) noexcept;
  Mounting(const Mounting&) = delete;
  Mounting& operator=(const Mounting&) = delete;

  void Mount(const Source& source, const MountPoint& mountPoint, const Settings& settings);
  void Mount(const Source& source, const MountPoint& mountPoint);
  void Remount(const MountPoint& mountPoint, const Settings& settings);
  void Remount(const MountPoint& mountPoint);
  void Unmount(const MountPoint& mountPoint);

 private:
  Proxy& proxy();

  std::unique_ptr<Proxy> m_proxy;
};

}  // namespace qz::zent::mounting
