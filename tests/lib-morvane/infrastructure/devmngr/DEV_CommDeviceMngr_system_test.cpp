// The device manager with real channels: a TCP server on a loopback port and a serial
// port on a pseudo-terminal, the reliability command core behind them in the state
// the working balance gives it, and host PCs played by sockets and the pty master.

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "DevMngrTestSupport.h"
#include "SandboxRoot.h"
#include "command/CMD_AccessRight.h"
#include "device/communication/DEV_SocketTCPServer.h"
#include "device/communication/DEV_UARTDevice.h"

namespace {

using namespace DevMngrTest;
using PlatformCore::DEV_CommDeviceMngr_C;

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
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int openDescriptors() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

// One end of a host line: what arrives is gathered into lines ending in CR LF.
class Peer {
 public:
  explicit Peer(int fd) : m_fd(fd) {}
  ~Peer() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  bool valid() const { return m_fd >= 0; }
  void send(const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
      const ssize_t n = ::write(m_fd, text.data() + sent, text.size() - sent);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }
  // As send, in pieces the channel takes while it takes them; false when the limit
  // ran out first.
  bool sendWithin(const std::string& text, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    size_t sent = 0;
    while (sent < text.size()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{m_fd, POLLOUT, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      const ssize_t n = ::write(m_fd, text.data() + sent, std::min<size_t>(4096, text.size() - sent));
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }
  // The next line without its CR LF, or "<none>" after the limit.
  std::string line(std::chrono::milliseconds limit = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
      const size_t eol = m_pending.find("\r\n");
      if (eol != std::string::npos) {
        std::string text = m_pending.substr(0, eol);
        m_pending.erase(0, eol + 2);
        return text;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return "<none>";
      pollfd p{m_fd, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
      if (n <= 0) return "<none>";
      m_pending.append(buffer, static_cast<size_t>(n));
    }
  }

 private:
  int m_fd{-1};
  std::string m_pending;
};

class HostChannels : public testing::Test {
 protected:
  void SetUp() override {
    prepareCommandCore(commands);
    manager = DEV_CommDeviceMngr_C::Instance();
    manager->Init();

    port = freePort();
    tcp = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("ethernet", port);
    ASSERT_TRUE(tcp->Init());
    tcpId = manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "ethernet", tcp);
    ASSERT_TRUE(manager->openDevice(tcpId, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));

    int slave = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);  // the device opens it by its path
    std::filesystem::create_directories(root.path("/dev"));
    std::filesystem::create_symlink(name, root.path("/dev/ttyHost"));
    serial = std::make_shared<PlatformCore::DEV_UARTDevice_C>("/dev/ttyHost");
    ASSERT_TRUE(serial->Init());
    serialId = manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttyHost", serial);
    ASSERT_TRUE(manager->openDevice(serialId, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
    PlatformCore::DEV_UART_tTransmissionParam parameters;
    parameters.baudRate = PlatformCore::DEV_UART_BAUD_115200;
    ASSERT_TRUE(manager->SetDeviceParam(serialId, &parameters));
    serialPeer = std::make_unique<Peer>(master);
  }
  void TearDown() override {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    std::filesystem::remove(root.path("/dev/ttyHost"), ignored);
    delete manager;
    serialPeer.reset();
    releaseCommandCore();
  }

  TestSupport::SandboxRoot root;
  RecordingCommands commands;
  DEV_CommDeviceMngr_C* manager{nullptr};
  unsigned short port{0};
  std::shared_ptr<PlatformCore::DEV_SocketTCPServer_C> tcp;
  std::shared_ptr<PlatformCore::DEV_UARTDevice_C> serial;
  int tcpId{-1};
  int serialId{-1};
  int master{-1};
  std::unique_ptr<Peer> serialPeer;
};

TEST_F(HostChannels, KvelOverTcpAndSerial) {
  Peer client(connectTo(port));
  ASSERT_TRUE(client.valid());
  for (Peer* peer : {&client, serialPeer.get()}) {
    peer->send("XP0000 6381\r\n");
    EXPECT_EQ(peer->line(), "XP0000 A");
    peer->send("QQQ\r\n");
    EXPECT_EQ(peer->line(), "ES");
    // A word no command has: no reply at all; the next line's answer comes first.
    peer->send("ABCDEFGHIJKLMNOP 1\r\nSI\r\n");
    EXPECT_EQ(peer->line(), "SI A");
    peer->send(std::string(300, 'S') + "\r\n");
    EXPECT_EQ(peer->line(), "ES");
  }
}

TEST_F(HostChannels, AnOpenedGroupBelongsToItsConnectionAndItsPeer) {
  auto client = std::make_unique<Peer>(connectTo(port));
  client->send("XP0000 6381\r\nXP0101\r\n");
  EXPECT_EQ(client->line(), "XP0000 A");
  EXPECT_EQ(client->line(), "XP0101 A");
  serialPeer->send("XP0101\r\n");
  EXPECT_EQ(serialPeer->line(), "ES");

  // The next client on the same port starts closed again.
  client.reset();
  Peer next(connectTo(port));
  next.send("XP0101\r\n");
  EXPECT_EQ(next.line(), "ES");
  next.send("XP0000 6381\r\n");
  EXPECT_EQ(next.line(), "XP0000 A");
}

// A host that sends a line of 1 MB, or 1 MB of bytes the line format refuses, holds the
// port only while its bytes are read, and they are read as fast as they come: the next
// host is served within a second of the last byte read. Each is refused with one warning,
// not one per 512 bytes or per byte.
TEST_F(HostChannels, AFloodOfBytesThatMakeNoLineHoldsThePortOnlyWhileItIsRead) {
  constexpr size_t kFlood = 1u << 20;
  // Reading 1 MB takes a fraction of this even in the sanitizer tree on a loaded
  // machine; at the pace of the polling tick it took 50 s.
  constexpr auto kReadingSpeed = 10s;
  const auto count = [](const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* warning;
  };
  const Case cases[] = {
      {"an overlong line", std::string(kFlood, 'S') + "\r\n", "Command over flow in command received"},
      {"refused bytes", std::string(kFlood, '\x02') + "\r\n", "Invalid kvel chareacter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What GoogleTest reports while the log is captured would go with it: the steps
    // are noted and judged after.
    const auto now = [] { return std::chrono::steady_clock::now(); };
    LogCapture log;
    // Over TCP: the next host's connection waits in the backlog until the first leaves.
    auto flood = std::make_unique<Peer>(connectTo(port));
    Peer next(connectTo(port));
    const bool connected = flood->valid() && next.valid();
    const bool tcpRead = connected && flood->sendWithin(c.bytes, kReadingSpeed);
    const auto sent = now();
    flood.reset();
    next.send("SI\r\n");
    const std::string tcpReply = tcpRead ? next.line(5s) : "<not sent>";
    const auto tcpHeld = now() - sent;

    // Over the serial line the writer waits for the reader all along.
    const auto writing = now();
    const bool serialRead = serialPeer->sendWithin(c.bytes + "SI\r\n", kReadingSpeed);
    const auto written = now();
    // The TCP flood's last bytes waited in the socket's buffers after its sender was done:
    // reading them takes at most what reading the whole flood took the serial line.
    const auto reading = written - writing;
    // The end of the flood is a line of its own (empty here), refused.
    const std::string end = serialRead ? serialPeer->line(5s) : "<not sent>";
    const std::string serialReply = serialRead ? serialPeer->line(5s) : "<not sent>";
    const auto serialHeld = now() - written;
    const std::string logged = log.take();

    ASSERT_TRUE(connected);
    EXPECT_TRUE(tcpRead) << "the TCP port read the flood at the tick's pace";
    EXPECT_EQ(tcpReply, "SI A");
    EXPECT_LT(tcpHeld, reading + 1s) << "the TCP port was held after its buffered bytes were read";
    EXPECT_TRUE(serialRead) << "the serial line read the flood at the tick's pace";
    EXPECT_EQ(end, "ES");
    EXPECT_EQ(serialReply, "SI A");
    EXPECT_LT(serialHeld, 1s) << "the serial line was held after the last byte";
    EXPECT_EQ(count(logged, c.warning), 2u) << "one a channel";
    if (HasFailure()) break;  // what is left unread would only slow the next case
  }
}

// Ten clients come and go while the serial line keeps talking and another channel is
// added and removed; nothing crashes, every device ends, no descriptor is left.
TEST_F(HostChannels, ClientsComingAndGoingLeaveNothingBehind) {
  const int descriptorsBefore = openDescriptors();
  std::vector<std::weak_ptr<PlatformCore::DEV_DeviceBase_C>> devices{tcp, serial};
  std::atomic<bool> stop{false};
  std::atomic<int> answered{0};

  std::vector<std::thread> clients;
  for (int c = 0; c < 10; ++c) {
    clients.emplace_back([&, c] {
      for (int round = 0; round < 6; ++round) {
        Peer client(connectTo(port));
        if (!client.valid()) continue;
        client.send(c % 2 ? "XP0000 6381\r\nSI\r\n" : "SI\r\n");
        if (round % 2 == 0 && client.line(300ms) != "<none>") ++answered;
      }
    });
  }
  std::thread serialTalk([&] {
    while (!stop.load()) {
      serialPeer->send("SI\r\n");
      EXPECT_EQ(serialPeer->line(), "SI A");
    }
  });
  std::vector<std::shared_ptr<PlatformCore::DEV_SocketTCPServer_C>> extras;
  std::thread churn([&] {
    for (int i = 0; i < 15; ++i) {
      auto extra = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("extra", freePort());
      if (!extra->Init()) continue;
      devices.push_back(extra);
      const int id = manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "extra", extra);
      EXPECT_GE(id, 1);
      (void)manager->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL);
      (void)manager->SendDataAndEOL(id, "hello");
      EXPECT_TRUE(manager->closeDevice(id));
    }
  });
  for (auto& client : clients) client.join();
  churn.join();
  stop = true;
  serialTalk.join();
  EXPECT_GT(answered.load(), 0);

  // Still serving.
  Peer last(connectTo(port));
  last.send("XP0000 6381\r\n");
  EXPECT_EQ(last.line(), "XP0000 A");

  delete manager;
  manager = nullptr;
  tcp.reset();
  serial.reset();
  for (const auto& device : devices) EXPECT_TRUE(device.expired());
  serialPeer.reset();
  master = -1;
  // The pty master was opened before the count, the client socket is still open.
  EXPECT_LE(openDescriptors(), descriptorsBefore);
}

}  // namespace
