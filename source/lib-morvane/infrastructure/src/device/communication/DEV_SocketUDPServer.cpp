#include "device/communication/DEV_SocketUDPServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_SocketUDPServer_C";
}
using namespace Utilities;

DEV_SocketUDPServer_C::DEV_SocketUDPServer_C(const std::string& name, unsigned short port)
    : DEV_DeviceBase_C(name), m_port(port) {}

DEV_SocketUDPServer_C::~DEV_SocketUDPServer_C() {
  int fd = m_socket.exchange(-1);
  if (fd >= 0) {
    ::close(fd);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Close socket UDP");
  }
}

bool DEV_SocketUDPServer_C::Init() {
  std::lock_guard<std::mutex> lock(m_mutex);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Init Socket UDP server %u", static_cast<unsigned>(m_port));
  if (m_socket.load() >= 0) return true;
  int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Invalid UDP server socket");
    return false;
  }
  struct timeval timeout {
    1, 0
  };
  (void)::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  int on = 1;
  (void)::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(m_port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Bind UDP socket error");
    ::close(fd);
    return false;
  }
  m_socket.store(fd);
  SetState(DEV_STATE_CONNECTED);
  (void)InitializeRxQueue(300);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Init Socket UDP server %u OK", static_cast<unsigned>(m_port));
  return true;
}

bool DEV_SocketUDPServer_C::OpenDevice() {
  const bool open = m_socket.load() >= 0;
  SetState(open ? DEV_STATE_CONNECTED : DEV_STATE_NOT_CONNECTED);
  return open;
}

bool DEV_SocketUDPServer_C::ConnectDevice() { return OpenDevice(); }

bool DEV_SocketUDPServer_C::CloseDevice() {
  int fd = m_socket.exchange(-1);
  if (fd >= 0) ::close(fd);
  SetState(DEV_STATE_NOT_CONNECTED);
  return true;
}

bool DEV_SocketUDPServer_C::DestoryDevice() { return true; }
bool DEV_SocketUDPServer_C::SendData(const std::string&) { return true; }
bool DEV_SocketUDPServer_C::SendRawData(const char*, int) { return true; }
bool DEV_SocketUDPServer_C::SetDeviceParam(const void*) { return true; }
bool DEV_SocketUDPServer_C::setTimeouts(unsigned, unsigned, unsigned, unsigned) { return true; }
bool DEV_SocketUDPServer_C::FlushAllBuffer() { return true; }
int DEV_SocketUDPServer_C::ReceiveData(char*, unsigned) { return 0; }

unsigned DEV_SocketUDPServer_C::ReceiveDataFrom(char* buffer, unsigned length, sockaddr_in& from) {
  const int fd = m_socket.load();
  if (fd < 0 || buffer == nullptr) return 0;
  std::memset(buffer, 0, length);
  socklen_t fromLength = sizeof from;
  ssize_t n;
  do {
    n = ::recvfrom(fd, buffer, length, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
  } while (n < 0 && errno == EINTR);
  return n > 0 ? static_cast<unsigned>(n) : 0;
}

bool DEV_SocketUDPServer_C::SendDataTo(const char* data, unsigned length, const sockaddr_in& to) {
  const int fd = m_socket.load();
  if (fd < 0 || data == nullptr) return false;
  ssize_t n = ::sendto(fd, data, length, 0, reinterpret_cast<const sockaddr*>(&to), sizeof(sockaddr_in));
  return n > 0;
}

void DEV_SocketUDPServer_C::Interrupt() {
  // On a datagram socket shutdown() only wakes the receivers (it reports ENOTCONN).
  const int fd = m_socket.load();
  if (fd >= 0) (void)::shutdown(fd, SHUT_RDWR);
}

unsigned short DEV_SocketUDPServer_C::LocalPort() const {
  const int fd = m_socket.load();
  if (fd < 0) return 0;
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
  return ntohs(address.sin_port);
}

}  // namespace PlatformCore
