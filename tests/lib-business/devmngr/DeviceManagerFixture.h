/*
 * Runs the device manager against real loopback sockets while its surroundings are replaced by
 * recorders. A test edits the bytes of a stored item with Change, calls settle so that the
 * observers have run, and then looks at the result from outside through listening or Client, or
 * from inside through the recorders. SetUp attaches the recorders but does not start the manager,
 * so a test can store its settings before calling start. TearDown destroys the manager first,
 * while everything it may still call exists.
 */
#pragma once
// The device manager on the business fixture: the real command core behind the
// platform device manager and the connection manager, a network operation that
// records configurations and reports nothing by itself (tests play the link), the
// balance events recorded, and loopback clients as the hosts.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "ConnectionRecorder.h"
#include "DevMngrTestSupport.h"
#include "StateFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace DeviceManagerTest {
using namespace BalanceBusiness;
using namespace std::chrono_literals;

// Stands in for the network so that no real adapter is touched. Calls may come from the manager's
// threads while the test reads, so the lists are guarded by the mutex and handed out as copies.
class RecordingNetwork : public SYS_NetworkOperation_I {
 public:
  void Init(PlatformCore::device::DEV_NetworkObserver_I* observer,
            const NetworkAdapterIPConfigurations& config) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The parameter hides the member of the same name, hence this->.
    this->observer = observer;
    inits.push_back(config);
  }
  bool SetIP4Configuration(const NetworkAdapterIPConfigurations& config) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    sets.push_back(config);
    // Reports success without any link event; a test that needs the link calls
    // OnNetWorkStatusChanged itself.
    return true;
  }
  std::vector<NetworkAdapterIPConfigurations> Sets() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return sets;
  }
  std::vector<NetworkAdapterIPConfigurations> Inits() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return inits;
  }
  PlatformCore::device::DEV_NetworkObserver_I* observer{nullptr};

 private:
  std::mutex m_mutex;
  std::vector<NetworkAdapterIPConfigurations> inits;
  std::vector<NetworkAdapterIPConfigurations> sets;
};

// Binds to port 0, which lets the kernel choose an unused port, and reads the choice back. The
// socket is closed before returning, so the number is free at that moment but not reserved for the
// caller.
inline uint16_t freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  (void)::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  (void)::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Returns a connected descriptor that the caller must close, or -1 with nothing left open.
// SOCK_CLOEXEC keeps it out of programs started by exec.
inline int connectTo(uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Probes with a real connection that is dropped at once, so the server sees a short-lived client.
// Only the loopback address is tried.
inline bool listening(uint16_t port) {
  const int fd = connectTo(port);
  if (fd >= 0) ::close(fd);
  return fd >= 0;
}

// The local addresses ("0100007F" is 127.0.0.1) of the sockets listening on the port,
// each once: the kernel writes the table in pieces, so a read while other tests open and
// close sockets can show one socket twice, and without SO_REUSEPORT no two sockets listen
// on one address and port.
inline std::vector<std::string> listenAddresses(uint16_t port) {
  std::vector<std::string> addresses;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  char wanted[8];
  // The table writes ports as four upper-case hex digits, so 9001 is looked up as "2329" and 80 as
  // "0050".
  std::snprintf(wanted, sizeof wanted, "%04X", static_cast<unsigned>(port));
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    const auto colon = local.find(':');
    // State 0A is a listening socket; connections accepted on the same local port have another
    // state and are passed over, as is the heading line.
    if (state != "0A" || colon == std::string::npos || local.substr(colon + 1) != wanted) continue;
    const std::string address = local.substr(0, colon);
    if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
  }
  return addresses;
}

// One host on a TCP connection.
class Client {
 public:
  // Connects at once; a refused connection shows as valid() being false and leaves nothing to
  // close.
  explicit Client(uint16_t port) : m_fd(connectTo(port)) {}
  ~Client() {
    if (m_fd >= 0) ::close(m_fd);
  }
  bool valid() const { return m_fd >= 0; }
  // Returns one reply line without its CR LF, or a marker in angle brackets when sending fails,
  // nothing comes in time or the host side is closed. The 5 s limit covers the whole line, however
  // many reads it takes.
  std::string ask(const std::string& line) {
    const std::string bytes = line + "\r\n";
    // MSG_NOSIGNAL turns writing to a closed connection into an error return; without it SIGPIPE
    // could end the test process.
    if (::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) return "<send>";
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (m_pending.find("\r\n") == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return "<none>";
      pollfd p{m_fd, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return "<none>";
      char buffer[256];
      const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
      if (n <= 0) return "<closed>";
      m_pending.append(buffer, static_cast<size_t>(n));
    }
    const auto at = m_pending.find("\r\n");
    std::string reply = m_pending.substr(0, at);
    // Bytes after the line end stay for the next call: from "ES" CR LF "XP" this returns "ES" and
    // keeps "XP". A further line already received is therefore returned by the next ask without
    // waiting.
    m_pending.erase(0, at + 2);
    return reply;
  }

 private:
  int m_fd{-1};
  std::string m_pending;
};

// The bytes of a user-data item, changed in place and written back through the store.
inline void Change(uint16_t id, const std::function<void(uint8_t*)>& change) {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  change(value->bytes);
  // Only stores the value. Observers may react later on another thread, so call settle before
  // checking the effect.
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
}

inline void PutU16(uint8_t* b, size_t at, uint16_t v) { std::memcpy(b + at, &v, 2); }
inline void PutU32(uint8_t* b, size_t at, uint32_t v) { std::memcpy(b + at, &v, 4); }
// Clears the whole field and copies at most width - 1 bytes, so the text always ends in a zero and
// nothing of a longer old text remains.
inline void PutText(uint8_t* b, size_t at, size_t width, const std::string& text) {
  std::memset(b + at, 0, width);
  std::memcpy(b + at, text.data(), std::min(text.size(), width - 1));
}

// KVEL service settings: enabled, interface, port, command set 0, line end CR LF.
inline void KvelSettings(uint8_t* b, bool enabled, int32_t interface, uint16_t port) {
  b[0] = enabled ? 1 : 0;
  PutU16(b, 2, port);
  PutU32(b, 4, static_cast<uint32_t>(interface));
  PutU32(b, 8, 0);
  PutU32(b, 28, 0);
}

class DeviceManagerFixture : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that method, so it has to be checked
    // for here.
    if (HasFatalFailure()) return;
    BalanceBusiness::SYS_CallRecorder::Set(&log);
    DevMngrTest::prepareCommandCore(commands);
    platform = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    platform->Init();
    SYS_ConnectionMngr_C::Instance()->Subscribe(&connections);
    SYS_NetworkOperation::Set(&network);
    // A port of its own keeps the tool channel from meeting another process on the fixed default
    // port; TearDown puts the default back.
    SYS_HostServicePorts::SetServiceTool(freePort());
    // General settings: host services on.
    Change(60027, [](uint8_t* b) { b[12] = 1; });
  }
  void TearDown() override {
    // Goes first because the manager uses the connection manager, the network and the recorders
    // released below.
    SYS_DeviceManager_C::DestroyInstance();
    SYS_ConnectionMngr_C::Instance()->DisconnectAllChannels();
    SYS_ConnectionMngr_C::Instance()->Unsubscribe(&connections);
    SYS_ConnectionMngr_C::DestroyInstance();
    SYS_NetworkOperation::Set(nullptr);
    SYS_HostServicePorts::SetServiceTool(SYS_HostServicePorts::kServiceToolDefault);
    PlatformCore::device::DEV_USBMonitor_C::Instance()->Release();
    // The fixture deletes the platform instance itself. If SetUp stopped early the pointer is
    // still null and this does nothing.
    delete platform;
    DevMngrTest::releaseCommandCore();
    // The mode belongs to the process and not to the fixture, so a test that chose service mode
    // would otherwise pass it on to the next one.
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OperatingMode_E{});
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    BusinessFixture::TearDown();
  }
  static SYS_DeviceManager_C* manager() { return SYS_DeviceManager_C::Instance(); }
  // The store's write-behind and the observers it calls have run.
  static void settle() { ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush()); }
  void start() {
    manager()->Init();
    manager()->StartUp();
  }
  std::vector<std::string> events() { return log.Calls("OnBalanceEvent"); }
  // Counts the entries the manager lists for the type, so 1 also proves that a service was not
  // entered twice.
  size_t services(CFG_ServiceType_E type) {
    size_t n = 0;
    for (const auto& s : manager()->ServiceList()) n += s.serviceType == type ? 1 : 0;
    return n;
  }

  BusinessTest::CallLog log;
  DevMngrTest::RecordingCommands commands;
  BusinessTest::ConnectionRecorder connections;
  RecordingNetwork network;
  PlatformCore::DEV_CommDeviceMngr_C* platform{nullptr};
};

}  // namespace DeviceManagerTest
