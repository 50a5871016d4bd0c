#pragma once
// Loopback peers for the socket channel tests: free ports, plain client and
// listener sockets, and a thread that serves a channel device as the device
// manager would (connect, read lines, reply).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/communication/DEV_DeviceBase.h"

namespace ChannelTest {

inline sockaddr_in loopback(unsigned short port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

// A port the system just handed out, so parallel test runs do not collide.
inline unsigned short freePort(int type = SOCK_STREAM) {
  int fd = ::socket(AF_INET, type, 0);
  sockaddr_in address = loopback(0);
  (void)::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  (void)::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

inline int connectTo(unsigned short port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(port);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

inline int listenOn(unsigned short port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  int on = 1;
  (void)::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address = loopback(port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 || ::listen(fd, 4) < 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads until the text holds want, the peer closes or the limit passes.
inline std::string readUntil(int fd, const std::string& want, int limitMs = 10000) {
  std::string got;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (got.find(want) == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    struct pollfd p {
      fd, POLLIN, 0
    };
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

// Plays the device manager's polling thread for one device: connects it while not
// connected, takes the lines and answers each with "R " + line (or "ES" when too long).
class Poller {
 public:
  explicit Poller(PlatformCore::DEV_DeviceBase_C& device) : m_device(device) {
    m_thread = std::thread([this] { Loop(); });
  }
  ~Poller() {
    m_stop = true;
    m_thread.join();
  }
  std::vector<std::string> Lines() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
  }
  int Connections() const { return m_connections.load(); }

 private:
  void Loop() {
    int idle = 0;
    while (!m_stop) {
      if (m_device.GetCurrentState() != PlatformCore::DEV_STATE_CONNECTED) {
        (void)m_device.ConnectDevice();
        if (m_device.GetCurrentState() == PlatformCore::DEV_STATE_CONNECTED) ++m_connections;
      }
      int waiting = m_device.GetAvailableCommandData();
      char line[256];
      for (int i = 0; i < waiting; ++i) {
        bool whole = m_device.GetCommand(line, sizeof line);
        if (whole) {
          std::lock_guard<std::mutex> lock(m_mutex);
          m_lines.emplace_back(line);
        }
        (void)m_device.SendData(whole ? "R " + std::string(line) + "\r\n" : std::string("ES\r\n"));
      }
      // Pacing only: a quiet channel is polled every millisecond, a busy one at once.
      idle = waiting == 0 ? idle + 1 : 0;
      if (idle > 100) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  PlatformCore::DEV_DeviceBase_C& m_device;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_connections{0};
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
  std::thread m_thread;
};

}  // namespace ChannelTest
