#include "device/communication/DEV_SocketTCPClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "rtos/COR_CommandQueue.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_SocketTCPClient_C";
constexpr int kConnectWaitMs = 1000;
}  // namespace
using namespace Utilities;

DEV_SocketTCPClient_C::DEV_SocketTCPClient_C(const std::string& name, const std::string& address, unsigned short port)
    : DEV_DeviceBase_C(name), runnable("TCP Client"), m_address(address), m_port(port) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Create socket client %s:%u", m_address,
                    static_cast<unsigned>(m_port));
}

DEV_SocketTCPClient_C::~DEV_SocketTCPClient_C() {
  // The thread runs this object: it must be gone before the members are.
  m_thread.setThreadObj(nullptr);
  (void)m_thread.Stop();
  int fd = m_socket.exchange(-1);
  if (fd >= 0) ::close(fd);
}

bool DEV_SocketTCPClient_C::Init() {
  m_thread.setThreadObj(this);
  SetState(DEV_STATE_NOT_CONNECTED);
  return InitializeRxQueue(300);
}

bool DEV_SocketTCPClient_C::StartConnect() {
  if (m_thread.IsStarted()) return false;
  ThreadAttributes_ST attributes;
  attributes.startSuspended = false;
  attributes.priority = THREAD_PRIORITY_3;
  attributes.loopInterval = 1;
  return m_thread.Start(attributes);
}

bool DEV_SocketTCPClient_C::OpenDevice() {
  (void)StartConnect();
  return true;
}

bool DEV_SocketTCPClient_C::ConnectDevice() {
  (void)StartConnect();
  return false;
}

bool DEV_SocketTCPClient_C::CloseDevice() {
  m_thread.setThreadObj(nullptr);
  (void)m_thread.Stop();
  std::lock_guard<std::mutex> lock(m_mutex);
  int fd = m_socket.exchange(-1);
  if (fd >= 0) ::close(fd);
  SetState(DEV_STATE_NOT_CONNECTED);
  return true;
}

bool DEV_SocketTCPClient_C::DestoryDevice() {
  (void)CloseDevice();
  return true;
}

int DEV_SocketTCPClient_C::SetKeepAlive(int socket, int idleSeconds, int probeCount, int intervalSeconds) {
  int on = 1;
  if (::setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) < 0) {
    std::perror("Set keepalive fail");
    return -1;
  }
  if (::setsockopt(socket, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds) < 0) {
    std::perror("Set keepalive idle fail");
    return -1;
  }
  if (::setsockopt(socket, IPPROTO_TCP, TCP_KEEPINTVL, &intervalSeconds, sizeof intervalSeconds) < 0) {
    std::perror("Set keepalive intv fail");
    return -1;
  }
  if (::setsockopt(socket, IPPROTO_TCP, TCP_KEEPCNT, &probeCount, sizeof probeCount) < 0) {
    std::perror("Set keepalive cnt fail");
    return -1;
  }
  struct linger reset {
    1, 0
  };
  if (::setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset) < 0) {
    std::perror("setsockopt SO_LINGER failed");
    return -1;
  }
  return 0;
}

bool DEV_SocketTCPClient_C::IsEstablished(int socket) const {
  struct tcp_info info {};
  socklen_t length = sizeof info;
  if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) < 0) return false;
  return info.tcpi_state == TCP_ESTABLISHED;
}

int DEV_SocketTCPClient_C::run(void*) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int existing = m_socket.load();
  if (existing >= 0) {
    if (SetKeepAlive(existing, 1, 1, 3) == 0) return 1;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SetKeepAlive client socket");
    DropConnection();
    return 0;
  }
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) return 0;
  const int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
    ::close(fd);
    return 0;
  }
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(m_port);
  if (::inet_pton(AF_INET, m_address.c_str(), &server.sin_addr) != 1) {
    ::close(fd);
    return 0;
  }
  if (::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0) {
    (void)::fcntl(fd, F_SETFL, flags);
    m_socket.store(fd);
    SetState(DEV_STATE_CONNECTED);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "connect Socket TCP client %d %s %u OK", fd, m_address,
                      static_cast<unsigned>(m_port));
    return 0;
  }
  if (errno != EINPROGRESS) {
    ::close(fd);
    return 0;
  }
  struct pollfd p {};
  p.fd = fd;
  p.events = POLLOUT;
  int ready;
  do {
    ready = ::poll(&p, 1, kConnectWaitMs);
  } while (ready < 0 && errno == EINTR);
  if (ready > 0 && (p.revents & POLLOUT)) {
    (void)::fcntl(fd, F_SETFL, flags);
    if (IsEstablished(fd)) {
      m_socket.store(fd);
      SetState(DEV_STATE_CONNECTED);
      return 0;
    }
  }
  ::close(fd);
  return 0;
}

void DEV_SocketTCPClient_C::DropConnection() {
  int fd = m_socket.exchange(-1);
  if (fd >= 0) ::close(fd);
  SetState(DEV_STATE_NOT_CONNECTED);
}

int DEV_SocketTCPClient_C::ReceiveData(char* buffer, unsigned size) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int fd = m_socket.load();
  if (fd < 0 || GetCurrentState() != DEV_STATE_CONNECTED || buffer == nullptr || size == 0) return 0;
  if (!IsEstablished(fd)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Disconnect client socket %d", fd);
    DropConnection();
    ResetLine();
    return 0;
  }
  struct pollfd p {};
  p.fd = fd;
  p.events = POLLIN;
  if (::poll(&p, 1, 0) <= 0) return 0;
  ssize_t n;
  do {
    n = ::recv(fd, buffer, size, MSG_DONTWAIT);
  } while (n < 0 && errno == EINTR);
  if (n > 0) return static_cast<int>(n);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Disconnect client socket");
  DropConnection();
  ResetLine();
  return 0;
}

int DEV_SocketTCPClient_C::GetPollDescriptor() const { return m_socket.load(); }

void DEV_SocketTCPClient_C::ResetLine() {
  // Called on the polling thread, which owns the parser: a line cut by the lost
  // connection must not become the start of the first line after the reconnect.
  if (Queue() != nullptr) Queue()->ResetForNewPeer();
}

bool DEV_SocketTCPClient_C::SendData(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int fd = m_socket.load();
  if (fd < 0 || GetCurrentState() != DEV_STATE_CONNECTED) return false;
  if (text.empty()) return true;  // a send of nothing returns 0, which is no lost connection
  // A vanished peer makes the send fail; it must never raise the broken-pipe signal.
  ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
  if (n <= 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Disconnect client socket");
    DropConnection();
    return false;
  }
  return true;
}

bool DEV_SocketTCPClient_C::SetDeviceParam(const void*) { return true; }
bool DEV_SocketTCPClient_C::setTimeouts(unsigned, unsigned, unsigned, unsigned) { return true; }
bool DEV_SocketTCPClient_C::FlushAllBuffer() { return true; }

}  // namespace PlatformCore
