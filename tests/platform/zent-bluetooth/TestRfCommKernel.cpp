/*
 * Plays the kernel side of RFCOMM in memory, with one mutex over the allow-list, the scripted
 * behaviour, the connected sockets and the bindings. Control runs from OpenSocket through
 * ConnectChannel, which records the peer under the socket number, to CreateDevice, which accepts
 * just that peer and turns the link into a pty with a symlink. A binding then lives apart from its
 * socket until ReleaseDevice, HangUp or the destructor passes it to Unbind. RfCommServiceOnBus
 * puts the real server on the system bus over such a kernel.
 */
#include "TestRfCommKernel.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "system/SYS_Path.h"

namespace TestSupport {

// The returned function is copyable, so its connection, proxy and mutex sit in a shared Requester
// that lives as long as the last copy. The proxy is declared after the connection it borrows, and
// is therefore destroyed before it.
std::function<std::string(const std::string& address)> MockAgentPinRequest(const std::string& adapter) {
  struct Requester {
    std::mutex mutex;
    std::unique_ptr<sdbus::IConnection> connection = sdbus::createSystemBusConnection();
    std::unique_ptr<sdbus::IProxy> proxy = sdbus::createProxy(*connection, "org.bluez", "/org/bluez");
  };
  auto requester = std::make_shared<Requester>();
  return [requester, adapter](const std::string& address) {
    std::string device = "/org/bluez/" + adapter + "/dev_" + address;
    // Object paths allow no colons: adapter hci0 and address 00:12:6F:AA:BB:CC give
    // /org/bluez/hci0/dev_00_12_6F_AA_BB_CC.
    std::replace(device.begin(), device.end(), ':', '_');
    // Held until the answer is in, so requests from several copies of the function run one after
    // another.
    std::lock_guard<std::mutex> lock(requester->mutex);
    std::string answer;
    requester->proxy->callMethod("CallAgent")
        .onInterface("org.bluez.Mock.Agent")
        .withArguments(std::string("RequestPinCode"), std::string("o"),
                       std::vector<sdbus::Variant>{sdbus::Variant(sdbus::ObjectPath(device))})
        .storeResultsTo(answer);
    return answer;
  };
}

TestRfCommKernel::TestRfCommKernel() = default;

// Closes the masters and removes the links that a test left bound. Unbind erases its entry, so the
// loop takes the first one again until the map is empty.
TestRfCommKernel::~TestRfCommKernel() {
  std::lock_guard<std::mutex> lock(m_mutex);
  while (!m_bindings.empty()) Unbind(m_bindings.begin());
}

void TestRfCommKernel::Allow(const std::string& address) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_allowed.insert(address);
}

void TestRfCommKernel::SetConnectDelay(std::chrono::milliseconds delay) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_delay = delay;
}

void TestRfCommKernel::SetConnectHook(std::function<void(const std::string& address)> hook) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_hook = std::move(hook);
}

void TestRfCommKernel::RequirePin(const std::string& address, std::string pin) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pins[address] = std::move(pin);
}

void TestRfCommKernel::SetPinRequest(std::function<std::string(const std::string& address)> request) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pinRequest = std::move(request);
}

std::vector<TestRfCommKernel::PinAnswer> TestRfCommKernel::PinAnswers() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_pinAnswers;
}

// The descriptor stays owned by the binding: callers use it but must not close it, and it is
// closed once the device is released or hung up.
int TestRfCommKernel::Master(int number) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto it = m_bindings.find(number);
  return it == m_bindings.end() ? -1 : it->second.master;
}

// Compares binary addresses, so the case of the hex digits in the text doesn't matter. One call
// drops one binding, the lowest device number for that address; false means there was none.
bool TestRfCommKernel::HangUp(const std::string& address) {
  bdaddr_t wanted{};
  str2ba(address.c_str(), &wanted);
  std::lock_guard<std::mutex> lock(m_mutex);
  for (auto it = m_bindings.begin(); it != m_bindings.end(); ++it) {
    if (bacmp(&it->second.address, &wanted) == 0) {
      Unbind(it);
      return true;
    }
  }
  return false;
}

size_t TestRfCommKernel::BindingCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_bindings.size();
}

// Socket numbers are keys into m_connected, counted up from 1000, and not file descriptors; they
// must not be passed to close().
int TestRfCommKernel::OpenSocket() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_nextSocket++;
}

// Forgets the connection but leaves the binding made from it, so a device file outlives the socket
// that created it.
void TestRfCommKernel::CloseSocket(int socket) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_connected.erase(socket);
}

// Works on copies of the scripted settings, taken under the lock, and runs the hook, the delay and
// the PIN request without it. Other threads can meanwhile use the kernel, and the hook may call
// back into it without a deadlock.
bool TestRfCommKernel::ConnectChannel(int socket, const bdaddr_t& address, uint8_t channel) {
  // Room for 17 characters, as in 00:12:6F:AA:BB:CC, and the terminating zero.
  char text[18];
  ba2str(&address, text);
  std::chrono::milliseconds delay;
  std::function<void(const std::string&)> hook;
  std::function<std::string(const std::string&)> pinRequest;
  std::optional<std::string> pin;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    delay = m_delay;
    hook = m_hook;
    pinRequest = m_pinRequest;
    // An address outside the allow-list is not asked for its PIN: it counts as unreachable, so
    // pairing doesn't begin.
    if (const auto it = m_pins.find(text); it != m_pins.end() && m_allowed.count(text) != 0) pin = it->second;
  }
  if (hook) hook(text);
  // A connect blocks the service like the kernel's own attempt does.
  if (delay.count() > 0) std::this_thread::sleep_for(delay);
  bool paired = true;
  if (pin) {
    // Asked outside the lock: the answer comes from another process over the bus.
    PinAnswer answer{text, {}, false};
    try {
      if (pinRequest) answer.answer = pinRequest(text);
      // With no request function set, pairing fails like a refusal. A request that throws leaves
      // paired false and an empty answer, and is still recorded.
      answer.paired = pinRequest && answer.answer == *pin;
    } catch (const std::exception&) {
      answer.answer.clear();
    }
    paired = answer.paired;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pinAnswers.push_back(std::move(answer));
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  // Reads the allow-list afresh, so an address allowed by the hook or during the delay still
  // connects. This check precedes the pairing result: an unreachable device reports EHOSTDOWN, not
  // EACCES.
  if (channel != 1 || m_allowed.count(text) == 0) {
    errno = EHOSTDOWN;
    return false;
  }
  if (!paired) {
    errno = EACCES;
    return false;
  }
  m_connected[socket] = address;
  return true;
}

bool TestRfCommKernel::CreateDevice(int socket, const rfcomm_dev_req& request) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto link = m_connected.find(socket);
  // The socket must be connected to the very address being bound, and the device number must be
  // free and not negative.
  if (link == m_connected.end() || bacmp(&link->second, &request.dst) != 0 || request.dev_id < 0 ||
      m_bindings.count(request.dev_id) != 0) {
    errno = EINVAL;
    return false;
  }
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    if (master >= 0) ::close(master);
    return false;
  }
  // Copied at once, because ptsname returns a static buffer that the next call overwrites.
  const std::string slave = ::ptsname(master);
  const std::string path = Utilities::root_path("/dev/rfcomm" + std::to_string(request.dev_id));
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // An existing file or link of that name makes symlink fail. The master is closed then and no
  // binding is recorded.
  if (::symlink(slave.c_str(), path.c_str()) != 0) {
    ::close(master);
    return false;
  }
  m_bindings[request.dev_id] = Binding{request.dst, master, path};
  return true;
}

bool TestRfCommKernel::ReleaseDevice(int /*socket*/, const rfcomm_dev_req& request) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto it = m_bindings.find(request.dev_id);
  if (it == m_bindings.end()) {
    errno = ENODEV;
    return false;
  }
  Unbind(it);
  return true;
}

bool TestRfCommKernel::ListDevices(int /*socket*/, std::vector<rfcomm_dev_info>& devices) {
  std::lock_guard<std::mutex> lock(m_mutex);
  devices.clear();
  // The map is ordered by device number, and so is the list.
  for (const auto& [number, binding] : m_bindings) {
    rfcomm_dev_info info{};
    info.id = static_cast<int16_t>(number);
    info.state = 1;
    info.dst = binding.address;
    info.channel = 1;
    devices.push_back(info);
  }
  return true;
}

bool TestRfCommKernel::GetDeviceInfo(int /*socket*/, rfcomm_dev_info& info) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto it = m_bindings.find(info.id);
  if (it == m_bindings.end()) {
    errno = ENODEV;
    return false;
  }
  info.state = 1;
  info.dst = it->second.address;
  info.channel = 1;
  return true;
}

bool TestRfCommKernel::DeviceFileExists(int number) {
  std::error_code error;
  // exists follows the link, so a link whose pty has gone counts as missing. The answer comes from
  // the file system and not from the binding table, hence no lock.
  return std::filesystem::exists(Utilities::root_path("/dev/rfcomm" + std::to_string(number)), error);
}

// The caller holds m_mutex, and its iterator is invalid afterwards.
void TestRfCommKernel::Unbind(std::map<int, Binding>::iterator binding) {
  // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
  ::unlink(binding->second.link.c_str());
  ::close(binding->second.master);
  m_bindings.erase(binding);
}

}  // namespace TestSupport

namespace TestSupport {

RfCommServiceOnBus::RfCommServiceOnBus(qz::zent::bluetooth::services::IRfCommKernel& kernel)
    : m_connection(sdbus::createSystemBusConnection("com.qz.zent.bluetooth")),
      m_server(std::make_unique<qz::zent::bluetooth::services::RfCommServer>(*m_connection, "/com/qz/zent/bluetooth",
                                                                             kernel)) {
  // Started last, once the server object is in place to take the calls that the loop dispatches.
  m_connection->enterEventLoopAsync();
}

RfCommServiceOnBus::~RfCommServiceOnBus() {
  // Ends the loop before the server goes, so no call is dispatched into a server being destroyed.
  // The connection, which the server refers to, is destroyed after it.
  m_connection->leaveEventLoop();
  m_server.reset();
}

}  // namespace TestSupport
