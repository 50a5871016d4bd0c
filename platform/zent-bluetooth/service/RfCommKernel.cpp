#include "RfCommKernel.h"

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "system/SYS_Path.h"

namespace qz::zent::bluetooth::services {
namespace {

constexpr int kMaxDevices = 256;
// The count, its alignment and 256 records.
constexpr size_t kListBufferSize = 6148;
static_assert(sizeof(rfcomm_dev_list_req) + kMaxDevices * sizeof(rfcomm_dev_info) <= kListBufferSize);

}  // namespace

IRfCommKernel::~IRfCommKernel() = default;

int LinuxRfCommKernel::OpenSocket() { return ::socket(AF_BLUETOOTH, SOCK_STREAM | SOCK_CLOEXEC, BTPROTO_RFCOMM); }

void LinuxRfCommKernel::CloseSocket(int socket) {
  if (socket >= 0) ::close(socket);
}

bool LinuxRfCommKernel::ConnectChannel(int socket, const bdaddr_t& address, uint8_t channel) {
  sockaddr_rc target{};
  target.rc_family = AF_BLUETOOTH;
  bacpy(&target.rc_bdaddr, &address);
  target.rc_channel = channel;
  return ::connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
}

bool LinuxRfCommKernel::CreateDevice(int socket, const rfcomm_dev_req& request) {
  return ::ioctl(socket, RFCOMMCREATEDEV, &request) >= 0;
}

bool LinuxRfCommKernel::ReleaseDevice(int socket, const rfcomm_dev_req& request) {
  return ::ioctl(socket, RFCOMMRELEASEDEV, &request) >= 0;
}

bool LinuxRfCommKernel::ListDevices(int socket, std::vector<rfcomm_dev_info>& devices) {
  auto* list = static_cast<rfcomm_dev_list_req*>(std::calloc(1, kListBufferSize));
  if (list == nullptr) {
    errno = ENOMEM;
    return false;
  }
  list->dev_num = kMaxDevices;
  const bool ok = ::ioctl(socket, RFCOMMGETDEVLIST, list) >= 0;
  if (ok) {
    const int count = list->dev_num < kMaxDevices ? list->dev_num : kMaxDevices;
    devices.assign(list->dev_info, list->dev_info + count);
  }
  const int saved = errno;
  std::free(list);
  errno = saved;
  return ok;
}

bool LinuxRfCommKernel::GetDeviceInfo(int socket, rfcomm_dev_info& info) {
  return ::ioctl(socket, RFCOMMGETDEVINFO, &info) >= 0;
}

bool LinuxRfCommKernel::DeviceFileExists(int number) {
  struct stat status {};
  return ::stat(Utilities::root_path("/dev/rfcomm" + std::to_string(number)).c_str(), &status) == 0;
}

}  // namespace qz::zent::bluetooth::services
