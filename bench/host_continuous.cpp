// The host channel's continuous output over a loopback TCP connection: lines a second
// that a host receives at the rates 1, 2, 5 and 10, and the time the timer thread spends
// on one line (its format, and its write under the channel's send lock).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "BenchSandbox.h"
#include "balance/publish/transfer/PUB_QZKVELForamtter.h"
#include "balance/publish/transfer/PUB_QZKVELProxy.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_CommandEntry.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_SocketTCPServer.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"
#include "system/timer/SYS_TimerScheduler.h"
#include "weighing/WP_WeightMngr_C.h"

using namespace BalanceBusiness;
using Clock = std::chrono::steady_clock;

namespace {

// Runs a real sender and receiver in one process and compares what the receiver counts with the
// configured rate. Settings written to storage turn the output on, and the proxy then sends its
// lines through a timing wrapper to the device manager. A client thread reads the socket and
// counts line ends while the main thread only sleeps and samples the counters. Those counters
// cross threads, so one is atomic and the others are guarded by a mutex. The device port defined
// here reports service 2 as set and no other.
class HostService final : public SYS_DevicePort_I {
 public:
  bool HasDeviceOfKind(uint32_t) override { return false; }
  bool findServiceSetting(uint32_t service) override { return service == 2; }
};

// The device manager's writes, timed.
class TimedLink final : public PUB_HostLink_I {
 public:
  // The time covers the whole call into the device manager, including any wait for its lock.
  // Failed writes are counted as well, since the result is only passed on.
  bool SendDataAndEOL(int connection, const std::string& text) override {
    const auto start = Clock::now();
    const bool sent = PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(connection, text);
    Note(Clock::now() - start);
    return sent;
  }
  // Forwarded without timing, so the mean write time concerns whole lines only.
  bool SendRawData(int connection, const std::string& bytes) override {
    return PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendRawData(connection, bytes.data(),
                                                                       static_cast<int>(bytes.size()));
  }
  void FlushWriteBuffer(int connection) override {
    PlatformCore::DEV_CommDeviceMngr_C::Instance()->FlushWriteBuffer(connection);
  }
  void Reset() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_total = {};
    m_count = 0;
  }
  double MicrosPerWrite() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without a write there is nothing to divide by, so the mean is given as 0.
    return m_count == 0 ? 0 : std::chrono::duration<double, std::micro>(m_total).count() / m_count;
  }

 private:
  // Runs on the thread that writes, while main calls Reset and MicrosPerWrite, hence the lock. The
  // duration is computed before the call, so waiting for this mutex is not measured.
  void Note(Clock::duration d) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_total += d;
    ++m_count;
  }
  std::mutex m_mutex;
  Clock::duration m_total{};
  unsigned long m_count{0};
};

// Counts the CR LF lines a host receives.
class Host {
 public:
  // Connects before returning, so Connected() is final once the object exists. The thread is
  // started even if the connection failed, which lets the destructor join it in every case.
  explicit Host(unsigned short port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    m_thread = std::thread([this] { Run(); });
  }
  // The order matters: the descriptor is closed only after the thread has ended, since its number
  // could otherwise be reused while Run still polls it.
  ~Host() {
    m_stop.store(true);
    m_thread.join();
    ::close(m_fd);
  }
  bool Connected() const { return m_connected; }
  unsigned long Lines() const { return m_lines.load(); }

 private:
  void Run() {
    char buffer[4096];
    // Kept across reads, because TCP may split a line anywhere: a CR that ends one read and an LF
    // that begins the next still count as one line.
    char previous = 0;
    while (!m_stop.load()) {
      pollfd p{m_fd, POLLIN, 0};
      // The 100 ms limit bounds how long the destructor waits for the thread to notice m_stop on a
      // quiet connection.
      if (::poll(&p, 1, 100) <= 0) continue;
      const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
      // Zero means that the peer closed the connection and a negative value is an error; either
      // way the count stays where it is.
      if (n <= 0) return;
      for (ssize_t i = 0; i < n; ++i) {
        if (previous == '\r' && buffer[i] == '\n') m_lines.fetch_add(1);
        previous = buffer[i];
      }
    }
  }
  int m_fd{-1};
  bool m_connected{false};
  std::atomic<bool> m_stop{false};
  std::atomic<unsigned long> m_lines{0};
  std::thread m_thread;
};

// Changes a few bytes of a stored setting and keeps the rest: it reads the record, or takes its
// default if the read does not return 1, patches it and writes it back. Storing the rate at offset
// 2 thus leaves the switches at 0 and 1 alone. The caller must keep offset + size within the
// record.
void Store(uint16_t id, size_t offset, const void* bytes, size_t size) {
  auto value = std::make_unique<BALTypes>();
  auto* storage = SYS_MemStorageMngr_C::Instance();
  if (storage->ReadNVUserData(id, value.get()) != 1) (void)SYS_MemStorageMngr_C::GetDefaultNVUserData(id, value.get());
  std::memcpy(value->bytes + offset, bytes, size);
  (void)storage->WriteNVUserData(id, value.get(), false);
}

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-host");
  if (root.empty()) return 1;
  Utilities::SYS_DEBUG_SetSilent(true);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("storage did not start\n");
    return 1;
  }
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  // The lines are sent from a timer, so the scheduler has to run before the proxy is set up.
  if (!PlatformCore::SYS_TimerScheduler_C::Instance()->Init()) {
    std::printf("timer scheduler did not start\n");
    return 1;
  }
  HostService service;
  SYS_BusinessPorts::SetDevice(&service);
  // The widths of these constants must match the sizes passed to Store: one byte for the switch,
  // four for the two numbers.
  const uint8_t on = 1;
  const int32_t host = 1;
  const int32_t continuous = 1;
  Store(60241, 0, &on, 1);           // transfer on
  Store(60241, 1, &on, 1);           // continuous output started
  Store(60241, 8, &host, 4);         // to the host command service
  Store(60241, 36, &continuous, 4);  // continuous mode

  auto server = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("ethernet", 0, true);
  if (!server->Init()) return 1;
  auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
  devices->Init();  // its poll thread takes the host's connection
  const int connection = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "ethernet", server);
  // An id of 0 or less means that the device was not added; the test stops there and openDevice is
  // not called with it.
  if (connection <= 0 ||
      !devices->openDevice(connection, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL)) {
    std::printf("TCP channel did not open\n");
    return 1;
  }
  // The port is asked of the server once it is initialised, so the client needs no agreed number.
  Host client(server->GetPort());
  if (!client.Connected()) return 1;
  // A TCP connect can succeed while the connection still waits in the listen queue, so a connected
  // client does not yet mean that the server has accepted it.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the server takes the client

  Utilities::WP_WEIGHT_tWeight weight{};
  weight.netWeight = 12.345;
  weight.grossWeight = 12.345;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  // Sealed after the last field is set and before the weight is handed to the weight manager.
  Utilities::WP_WEIGHT_Seal(weight);
  PlatformCore::WP_WeightMngr_C::Instance()->SetRawWeight(weight);

  // Declared before the proxy that holds its address, and therefore destroyed after it.
  TimedLink link;
  PUB_QZKVELProxy_C proxy(&link);
  proxy.Init();
  proxy.On_ProxyCreated(connection, PlatformCore::QZ_DEVICE_TYPE_NETWORK);
  proxy.On_ProxyConnected();

  std::printf("host channel continuous output over loopback TCP\n");
  constexpr auto kRun = std::chrono::seconds(4);
  for (const uint8_t rate : {uint8_t{1}, uint8_t{2}, uint8_t{5}, uint8_t{10}}) {
    // The rate is stored before the timer is enabled and the state returns to working, so the
    // setting is in place when the output starts.
    Store(60241, 2, &rate, 1);
    link.Reset();
    proxy.doEnableProxyTimer(true);
    proxy.On_SystemStateChanges(SYS_STATE_WORKING);
    const unsigned long before = client.Lines();
    const auto start = Clock::now();
    std::this_thread::sleep_for(kRun);
    // The elapsed time is measured because a sleep may overrun: 40 lines in 4.00 s give 10.00 a
    // second, in 4.10 s only 9.76.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const unsigned long lines = client.Lines() - before;
    // Leaves the working state before the next rate is stored, so each rate starts from standby.
    proxy.On_SystemStateChanges(SYS_STATE_STANDBY);
    std::printf("  rate %2u: %6.2f lines per second (%lu lines), write %7.1f us per line\n", rate, lines / seconds,
                lines, link.MicrosPerWrite());
  }

  constexpr int kFormats = 20000;
  std::string line;
  const auto start = Clock::now();
  // Formats the same weight on the main thread, apart from timer and socket. The string is reused
  // between calls, and its last content is printed with the mean.
  for (int n = 0; n < kFormats; ++n) PUB_QZKVELForamtter_C::ConvertWeightToQZKVELString(weight, true, line, false);
  std::printf("  line format: %.2f us per line (\"%s\")\n",
              std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFormats, line.c_str());

  // The proxy is released before the connection it writes to is closed.
  proxy.Release();
  (void)devices->closeDevice(connection);
  // Clears the pointer to the local service object before that object goes out of scope.
  SYS_BusinessPorts::SetDevice(nullptr);
  PlatformCore::SYS_TimerScheduler_C::Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  std::filesystem::remove_all(root);
  return 0;
}
