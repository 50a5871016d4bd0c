#pragma once
// A USB stick the system has mounted, as an output folder: it checks once on a thread
// of its own that the mount point is a usable file system, and remounts the stick
// writable or read-only on request. It carries no line traffic.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "device/communication/DEV_DeviceBase.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace PlatformCore {

class DEV_USBStorageDevice_C : public DEV_DeviceBase_C, public runnable {
 public:
  enum Status : int32_t { kNotChecked = 0, kChecking = 1, kUsable = 2, kCheckFailed = 3 };

  explicit DEV_USBStorageDevice_C(std::string name);
  ~DEV_USBStorageDevice_C() override;

  bool Init() override { return true; }
  bool OpenDevice() override { return true; }
  bool CloseDevice() override { return true; }
  bool SetDeviceParam(const void*) override { return true; }
  bool setTimeouts(unsigned, unsigned, unsigned, unsigned) override { return true; }
  bool SendData(const std::string&) override { return true; }
  int ReceiveData(char*, unsigned) override { return 0; }

  // A device path; false for an empty one. Starts a check unless one is running.
  virtual bool setMountPoint(const std::string& path);
  virtual std::string getMountPoint() const;
  virtual int32_t getMountPointStatus() const { return m_status.load(); }
  virtual bool RemountMountPoint(const std::string& path, bool readOnly);

  int run(void* argument) override;

 private:
  mutable std::mutex m_mutex;  // guards the mount point
  std::string m_mountPoint;
  COR_Thread_C m_checkThread;
  std::atomic<int32_t> m_status{kNotChecked};
};

}  // namespace PlatformCore
