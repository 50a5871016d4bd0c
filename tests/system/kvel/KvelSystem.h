#pragma once
// The KVEL system fixture: the weighing-module simulator and the platform process in
// a sandbox root, the business command manager initialised as the business start-up
// does it, a TCP host channel on 127.0.0.1 at a port the system hands out (CR LF), and
// a host played by a line client. Until the system states set the rights word, the
// fixture grants it as the working state's entry would.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "command/CMD_AccessRight.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_SocketTCPServer.h"
#include "utilities/PLX_Process_C.h"

namespace kvel_test {

using namespace std::chrono_literals;

// Rights words of the working state: approved, and not approved (or a mode other than 0).
inline constexpr uint16_t kWorkingRights = 0x341;
inline constexpr uint16_t kWorkingRightsNotApproved = 0x3C1;

// A host on a TCP connection; replies are gathered into lines ending in CR LF.
class LineClient {
 public:
  LineClient() = default;
  ~LineClient() { Close(); }
  LineClient(const LineClient&) = delete;
  LineClient& operator=(const LineClient&) = delete;

  bool Connect(unsigned short port) {
    Close();
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
    Close();
    return false;
  }
  // The host on the master side of a pseudo-terminal instead, its slave published under
  // link; the client owns both.
  void Attach(int fd, std::string link = {}) {
    Close();
    m_fd = fd;
    m_link = std::move(link);
    m_socket = false;
  }
  void Close() {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    if (!m_link.empty()) std::filesystem::remove(m_link, ignored);
    m_link.clear();
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_socket = true;
    m_pending.clear();
  }
  void Send(const std::string& line) {
    const std::string text = line + "\r\n";
    size_t sent = 0;
    while (m_fd >= 0 && sent < text.size()) {
      const ssize_t n = m_socket ? ::send(m_fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL)
                                 : ::write(m_fd, text.data() + sent, text.size() - sent);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }
  // The next line without its CR LF; false after the limit.
  bool Line(std::string& line, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      const size_t eol = m_pending.find("\r\n");
      if (eol != std::string::npos) {
        line = m_pending.substr(0, eol);
        m_pending.erase(0, eol + 2);
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0 || m_fd < 0) return false;
      pollfd p{m_fd, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[512];
      const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
      if (n <= 0) return false;
      m_pending.append(buffer, static_cast<size_t>(n));
    }
  }
  // Sends the line and reads the reply up to its first line that is not a B line of
  // a multi-line reply (the A line, or a single status line).
  std::vector<std::string> Command(const std::string& line, std::chrono::milliseconds limit = 10s) {
    Send(line);
    return UntilLast(WordOf(line), limit);
  }
  std::vector<std::string> UntilLast(const std::string& word, std::chrono::milliseconds limit = 10s) {
    std::vector<std::string> lines;
    std::string next;
    while (Line(next, limit)) {
      lines.push_back(next);
      if (next.rfind(word + " B ", 0) != 0) break;
    }
    return lines;
  }
  // Exactly count lines, or fewer after the limit.
  std::vector<std::string> Count(size_t count, std::chrono::milliseconds limit = 10s) {
    std::vector<std::string> lines;
    std::string next;
    while (lines.size() < count && Line(next, limit)) lines.push_back(next);
    return lines;
  }
  // Whatever comes until nothing has come for the quiet time.
  std::vector<std::string> UntilQuiet(std::chrono::milliseconds quiet) {
    std::vector<std::string> lines;
    std::string next;
    while (Line(next, quiet)) lines.push_back(next);
    return lines;
  }

 private:
  static std::string WordOf(const std::string& line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    return line.substr(start, line.find(' ', start) - start);
  }
  int m_fd{-1};
  std::string m_link;
  bool m_socket{true};
  std::string m_pending;
};

// The business layer's start-up as far as the host commands need it.
class BusinessStartup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_started = false;  // a platform started again starts the business layer again
    }
    BalanceBusiness::SYS_KVELCommandMngr_C::Instance()->Init();
  }
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override { BalanceBusiness::SYS_KVELCommandMngr_C::Instance()->Release(); }
  bool WaitStarted(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, limit, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

// The lines of a golden file under tests/system/kvel/golden.
inline std::vector<std::string> Golden(const std::string& name) {
  std::ifstream file(std::string(BELSORA_SOURCE_DIR) + "/tests/system/kvel/golden/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

class KvelSystem : public testing::Test {
 protected:
  // The rights word granted once the platform is up.
  virtual uint16_t Rights() const { return kWorkingRights; }
  // Runs before the platform starts, for simulator settings.
  virtual void BeforeStart() {}

  void SetUp() override {
    BeforeStart();
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&business));
    ASSERT_TRUE(business.WaitStarted(60s)) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(Rights());
    server = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("ethernet", 0, true);
    ASSERT_TRUE(server->Init());
    ASSERT_NE(server->GetPort(), 0);
    auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    connection = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "ethernet", server);
    ASSERT_GT(connection, 0);
    ASSERT_TRUE(devices->openDevice(connection, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
    ASSERT_TRUE(client.Connect(server->GetPort()));
  }
  void TearDown() override {
    client.Close();
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
  }
  // A further TCP host channel; its port, or 0.
  unsigned short AddHostChannel() {
    auto channel = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("ethernet", 0, true);
    if (!channel->Init()) return 0;
    auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    const int id = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK,
                                      "ethernet" + std::to_string(extraChannels.size() + 2), channel);
    if (id <= 0 || !devices->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL)) {
      return 0;
    }
    extraChannels.push_back(channel);
    return channel->GetPort();
  }
  // The simulator's state field, as its JSON text ("true", "100.0", ...).
  std::string SimState(const std::string& field) {
    const std::string reply = sim.Call("state");
    const std::string key = "\"" + field + "\": ";
    const size_t at = reply.find(key);
    if (at == std::string::npos) return {};
    const size_t end = reply.find_first_of(",}", at + key.size());
    return reply.substr(at + key.size(), end - at - key.size());
  }
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(seriallink_test::SimProcess::Ok(reply)) << cmd << ": " << reply;
  }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  seriallink_test::SimProcess sim{std::getenv("BELSORA_ROOT")};
  BusinessStartup business;
  std::shared_ptr<PlatformCore::DEV_SocketTCPServer_C> server;
  int connection{-1};
  std::vector<std::shared_ptr<PlatformCore::DEV_SocketTCPServer_C>> extraChannels;
  LineClient client;
};

}  // namespace kvel_test
