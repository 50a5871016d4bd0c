#pragma once
// The kernel calls of the RFCOMM service behind one interface: the Bluetooth sockets,
// the connect to a channel, the four device ioctls and whether a device file exists.
// Tests put a backend of their own in its place.

#include <bluetooth/bluetooth.h>
#include <bluetooth/rfcomm.h>

#include <vector>

namespace qz::zent::bluetooth::services {

class IRfCommKernel {
 public:
  virtual ~IRfCommKernel();
  // An RFCOMM stream socket, or -1 with errno set.
  virtual int OpenSocket() = 0;
  virtual void CloseSocket(int socket) = 0;
  virtual bool ConnectChannel(int socket, const bdaddr_t& address, uint8_t channel) = 0;
  virtual bool CreateDevice(int socket, const rfcomm_dev_req& request) = 0;
  virtual bool ReleaseDevice(int socket, const rfcomm_dev_req& request) = 0;
  // Up to 256 bound device files with their addresses.
  virtual bool ListDevices(int socket, std::vector<rfcomm_dev_info>& devices) = 0;
  // info.id names the device file asked for.
  virtual bool GetDeviceInfo(int socket, rfcomm_dev_info& info) = 0;
  // "/dev/rfcommN" under the sandbox root.
  virtual bool DeviceFileExists(int number) = 0;
};

// The Linux RFCOMM interface; runs only on the device.
class LinuxRfCommKernel : public IRfCommKernel {
 public:
  int OpenSocket() override;
  void CloseSocket(int socket) override;
  bool ConnectChannel(int socket, const bdaddr_t& address, uint8_t channel) override;
  bool CreateDevice(int socket, const rfcomm_dev_req& request) override;
  bool ReleaseDevice(int socket, const rfcomm_dev_req& request) override;
  bool ListDevices(int socket, std::vector<rfcomm_dev_info>& devices) override;
  bool GetDeviceInfo(int socket, rfcomm_dev_info& info) override;
  bool DeviceFileExists(int number) override;
};

}  // namespace qz::zent::bluetooth::services
