// Round trip of a short host command over loopback TCP through the device manager
// (polling thread, command core, reply with line end), next to a bare echo server in
// the same run, and the CPU the idle polling thread costs.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "command/CMD_AccessRight.h"
#include "command/CMD_CommandMngr.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_SocketTCPServer.h"

namespace {

using Clock = std::chrono::steady_clock;

unsigned short freePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  (void)::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  (void)::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

int connectTo(unsigned short port) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      int on = 1;
      (void)::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      return fd;
    }
    ::close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

// Sends the line and waits for one reply line; false on a lost connection.
bool roundTrip(int fd, const std::string& line) {
  if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) return false;
  char buffer[256];
  size_t have = 0;
  while (have < sizeof buffer) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) return false;
    const ssize_t n = ::recv(fd, buffer + have, sizeof buffer - have, 0);
    if (n <= 0) return false;
    have += static_cast<size_t>(n);
    if (have >= 2 && buffer[have - 2] == '\r' && buffer[have - 1] == '\n') return true;
  }
  return false;
}

struct Figures {
  double median{0};
  double p99{0};
  size_t count{0};
};

Figures measure(int fd, const std::string& line, int rounds) {
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(rounds));
  for (int i = 0; i < rounds + 50; ++i) {
    const auto start = Clock::now();
    if (!roundTrip(fd, line)) break;
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (i >= 50) micros.push_back(us);  // the first rounds warm up
  }
  Figures figures;
  figures.count = micros.size();
  if (micros.empty()) return figures;
  std::sort(micros.begin(), micros.end());
  figures.median = micros[micros.size() / 2];
  figures.p99 = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  return figures;
}

// A bare echo server: one client, poll and send back what came.
void echoServer(int listener, std::atomic<bool>& stop) {
  int client = -1;
  while (!stop.load()) {
    pollfd p{client >= 0 ? client : listener, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    if (client < 0) {
      client = ::accept(listener, nullptr, nullptr);
      int on = 1;
      if (client >= 0) (void)::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      continue;
    }
    char buffer[256];
    const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) {
      ::close(client);
      client = -1;
      continue;
    }
    (void)::send(client, buffer, static_cast<size_t>(n), MSG_NOSIGNAL);
  }
  if (client >= 0) ::close(client);
}

double cpuSeconds() {
  rusage usage{};
  (void)::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main() {
  char folder[] = "/tmp/bench-devmngr-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return 1;
  ::setenv("BELSORA_ROOT", folder, 1);
  constexpr int kRounds = 2000;

  // The program's log lines go to the console; keep them out of the figures.
  std::fflush(stdout);
  const int console = ::dup(STDOUT_FILENO);
  const int null = ::open("/dev/null", O_WRONLY);
  (void)::dup2(null, STDOUT_FILENO);

  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  core->Init();
  SecurityCore::CMD_EnableAccessRight(961);
  SecurityCore::CMD_SetOperatingModeAccess(true);
  auto* manager = PlatformCore::DEV_CommDeviceMngr_C::Instance();
  manager->Init();
  const unsigned short port = freePort();
  auto server = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("ethernet", port);
  (void)server->Init();
  const int id = manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "ethernet", server);
  (void)manager->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL);

  // Idle: the polling thread with a listening channel and nothing to do.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double idleStart = cpuSeconds();
  const auto wallStart = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const double idleCpu = cpuSeconds() - idleStart;
  const double idleWall = std::chrono::duration<double>(Clock::now() - wallStart).count();

  const int client = connectTo(port);
  const Figures manager_figures = measure(client, "XP0000 6381\r\n", kRounds);
  ::close(client);

  const unsigned short echoPort = freePort();
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(echoPort);
  (void)::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  (void)::listen(listener, 1);
  std::atomic<bool> stop{false};
  std::thread echo([&] { echoServer(listener, stop); });
  const int echoClient = connectTo(echoPort);
  const Figures echo_figures = measure(echoClient, "XP0000 6381\r\n", kRounds);
  ::close(echoClient);
  stop = true;
  echo.join();
  ::close(listener);

  delete manager;
  server.reset();
  std::fflush(stdout);
  (void)::dup2(console, STDOUT_FILENO);
  ::close(console);
  ::close(null);

  std::printf("device manager, \"XP0000 6381\" -> \"XP0000 A\" over loopback TCP (%zu rounds):\n",
              manager_figures.count);
  std::printf("  median %8.1f us   p99 %8.1f us\n", manager_figures.median, manager_figures.p99);
  std::printf("bare echo server, same line (%zu rounds):\n", echo_figures.count);
  std::printf("  median %8.1f us   p99 %8.1f us\n", echo_figures.median, echo_figures.p99);
  std::printf("idle polling thread: %.1f ms CPU in %.2f s (%.3f %% of one core)\n", idleCpu * 1e3, idleWall,
              100.0 * idleCpu / idleWall);
  std::error_code ignored;
  (void)std::filesystem::remove_all(folder, ignored);
  return 0;
}
