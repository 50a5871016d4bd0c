#include "device/communication/DEV_SocketTCPServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "device/communication/DEV_SocketSend.h"
#include "rtos/COR_CommandQueue.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_SocketTCPServer_C";

// The polling thread may be inside poll() on the listener: close() alone would leave
// the socket listening until that poll returns, so the port would still accept and a
// server opened on it again would not bind. shutdown() stops listening at once.
void ReleaseListener(int fd) {
  (void)::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}
}  // namespace
using namespace Utilities;

DEV_SocketTCPServer_C::DEV_SocketTCPServer_C(const std::string& name, unsigned short port)
    : DEV_SocketTCPServer_C(name, port, std::string()) {}

DEV_SocketTCPServer_C::DEV_SocketTCPServer_C(const std::string& name, unsigned short port, bool loopbackOnly)
    : DEV_SocketTCPServer_C(name, port, std::string(loopbackOnly ? "127.0.0.1" : "")) {}

DEV_SocketTCPServer_C::DEV_SocketTCPServer_C(const std::string& name, unsigned short port, std::string bindAddress)
    : DEV_DeviceBase_C(name), m_port(port), m_bindAddress(std::move(bindAddress)) {}

DEV_SocketTCPServer_C::DEV_SocketTCPServer_C(const std::string& name, unsigned short port, const char* bindAddress)
    : DEV_SocketTCPServer_C(name, port, std::string(bindAddress != nullptr ? bindAddress : "")) {}

DEV_SocketTCPServer_C::~DEV_SocketTCPServer_C() {
  int client = m_clientSocket.exchange(-1);
  if (client >= 0) ::close(client);
  int listener = m_listenSocket.exchange(-1);
  if (listener >= 0) {
    ReleaseListener(listener);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Close socket");
  }
}

bool DEV_SocketTCPServer_C::Init() {
  std::lock_guard<std::mutex> lock(m_mutex);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Init Socket TCP server %u", static_cast<unsigned>(m_port.load()));
  if (m_listenSocket.load() >= 0) return true;
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Invalid socket");
    return false;
  }
  int on = 1;
  (void)::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (!m_bindAddress.empty() && ::inet_pton(AF_INET, m_bindAddress.c_str(), &address.sin_addr) != 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Bind socket error");
    ::close(fd);
    return false;
  }
  address.sin_port = htons(m_port.load());
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Bind socket error");
    ::close(fd);
    return false;
  }
  // Port 0 lets the system choose; the chosen one is kept.
  socklen_t length = sizeof address;
  if (m_port == 0 && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    m_port.store(ntohs(address.sin_port));
  }
  if (::listen(fd, 1) < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Listen socket error");
    ::close(fd);
    return false;
  }
  m_listenSocket.store(fd);
  SetState(DEV_STATE_NOT_CONNECTED);
  (void)InitializeRxQueue(300);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Init Socket TCP server %u OK",
                    static_cast<unsigned>(m_port.load()));
  return true;
}

bool DEV_SocketTCPServer_C::OpenDevice() { return m_listenSocket.load() >= 0; }

bool DEV_SocketTCPServer_C::CloseDevice() {
  std::lock_guard<std::mutex> lock(m_mutex);
  int client = m_clientSocket.exchange(-1);
  if (client >= 0) ::close(client);
  SetPeer({});
  int listener = m_listenSocket.exchange(-1);
  if (listener >= 0) ReleaseListener(listener);
  SetState(DEV_STATE_NOT_CONNECTED);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Close Socket TCP server %u", static_cast<unsigned>(m_port.load()));
  return true;
}

bool DEV_SocketTCPServer_C::DestoryDevice() { return true; }

bool DEV_SocketTCPServer_C::ConnectDevice() {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int listener = m_listenSocket.load();
  if (listener < 0) {
    SetState(DEV_STATE_CONNECT_FAILED);
    return false;
  }
  if (m_clientSocket.load() >= 0) {
    SetState(DEV_STATE_CONNECTED);
    return true;
  }
  struct pollfd p {};
  p.fd = listener;
  p.events = POLLIN;
  if (::poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN)) return false;
  sockaddr_in peer{};
  socklen_t peerLength = sizeof peer;
  int client = ::accept4(listener, reinterpret_cast<sockaddr*>(&peer), &peerLength, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (client < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Accept error");
    return false;
  }
  char peerText[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &peer.sin_addr, peerText, sizeof peerText);
  SetPeer(std::string(peerText) + ":" + std::to_string(ntohs(peer.sin_port)));
  // Replies go out as text and line end, two small writes: without this the line end
  // would wait for the host's delayed acknowledgement (40 ms and more per reply).
  int noDelay = 1;
  (void)::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  m_clientSocket.store(client);
  // A line the previous client left unfinished must not start this client's first one.
  if (Queue() != nullptr) Queue()->ResetForNewPeer();
  SetState(DEV_STATE_CONNECTED);
  struct linger reset {
    1, 0
  };
  if (::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset) < 0) {
    std::perror("setsockopt SO_LINGER failed");
  } else {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Connect %s[%d]", text, static_cast<int>(ntohs(peer.sin_port)));
  }
  return true;
}

bool DEV_SocketTCPServer_C::SendToClient(const char* data, size_t length) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int client = m_clientSocket.load();
  if (client < 0) return false;
  // Loss of the client shows at the next receive; the result of the send is not ours to report.
  (void)SocketSend::SendWithoutWaiting(client, data, length);
  return true;
}

bool DEV_SocketTCPServer_C::SendData(const std::string& text) { return SendToClient(text.data(), text.size()); }

bool DEV_SocketTCPServer_C::SendRawData(const char* data, int length) {
  if (data == nullptr || length < 0) return false;
  return SendToClient(data, static_cast<size_t>(length));
}

void DEV_SocketTCPServer_C::DropClient() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Disconnect client socket");
  int client = m_clientSocket.exchange(-1);
  if (client >= 0) ::close(client);
  SetPeer({});
  SetState(DEV_STATE_NOT_CONNECTED);
}

int DEV_SocketTCPServer_C::ReceiveData(char* buffer, unsigned size) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int client = m_clientSocket.load();
  if (client < 0 || buffer == nullptr || size == 0) return 0;
  struct pollfd p {};
  p.fd = client;
  p.events = POLLIN;
  if (::poll(&p, 1, 0) <= 0) return 0;
  ssize_t n;
  do {
    n = ::recv(client, buffer, size, 0);
  } while (n < 0 && errno == EINTR);
  if (n > 0) return static_cast<int>(n);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
  DropClient();
  return 0;
}

std::string DEV_SocketTCPServer_C::GetPeerAddress() const {
  std::lock_guard<std::mutex> lock(m_peerMutex);
  return m_peer;
}

void DEV_SocketTCPServer_C::SetPeer(std::string peer) {
  std::lock_guard<std::mutex> lock(m_peerMutex);
  m_peer = std::move(peer);
}

int DEV_SocketTCPServer_C::GetPollDescriptor() const {
  // Without a client, a waiting one makes the listening socket readable.
  const int client = m_clientSocket.load();
  return client >= 0 ? client : m_listenSocket.load();
}

bool DEV_SocketTCPServer_C::FlushAllBuffer() { return true; }
bool DEV_SocketTCPServer_C::SetDeviceParam(const void*) { return true; }
bool DEV_SocketTCPServer_C::setTimeouts(unsigned, unsigned, unsigned, unsigned) { return true; }

}  // namespace PlatformCore
