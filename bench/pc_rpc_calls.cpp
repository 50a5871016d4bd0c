// Two-way calls of a PC to the PC RPC server over loopback TCP, through the device
// manager's polling thread, the server port's line decoding, the server node and a
// served handler (GetCurrentApplication), and back: calls per second and the median
// and 99th-percentile round trip. Then a 20 KB result sent to the registered PC in
// blocks of 180 bytes, with the PC-connection manager's 100 ms pause per block and
// without it (the service's own cost).

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchSandbox.h"
#include "balance/qz-rpc-server/RPC_Server.h"
#include "balance/qz-rpc-server/RPC_ServiceLink.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_SocketTCPServer.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "qzrpc/common/Base64.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgProcData.h"
#include "system/exception/SYS_Exception.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace data = ovet::lib::qzrpc::data;

// Base64 keeps CR and LF out of the payload, so the line end is unambiguous. The bytes 1, 1, 20
// become "RPC AQEU" and CR LF.
std::string Line(const data::Bytes& wire) {
  return "RPC " +
         ovet::lib::common::Base64::Encode(std::string(reinterpret_cast<const char*>(wire.data()), wire.size())) +
         "\r\n";
}

// Builds one call ready for Line. The fields are set first and the CRC added last, since it has to
// match the final content; a field changed after AddCrc would leave it stale.
data::Bytes Request(unsigned char seq) {
  auto made =
      data::DataFactory().CreateDataFromTypeBytes(data::DataI::kRoutablePkgProc, data::DataI::kTwoWay, data::Bytes(11));
  // The cast holds because the factory was asked for kRoutablePkgProc. The reference is valid only
  // while made lives, so the bytes are produced before the return.
  auto& package = static_cast<data::RoutablePkgProcData&>(*made);
  (void)package.SetValue(0, {std::byte{0x10}});
  (void)package.SetValue(2, {std::byte{10}});
  (void)package.SetValue(3, {std::byte{20}});
  (void)package.SetSeqNum(seq);
  (void)package.SetIntfId(0xD0);
  (void)package.SetProcIdx(1);  // GetCurrentApplication
  (void)package.SetProcArgs({});
  package.AddCrc();
  return data::DataFactory().CreateBytesFromData(package);
}

// The PC: one TCP connection, lines in and out.
class Pc {
 public:
  // Leaves m_fd at -1 if the connection fails, which valid() reports and the destructor respects.
  // TCP_NODELAY sends each short line at once; otherwise the kernel could hold it back and the
  // wait would show up in the round trip.
  explicit Pc(unsigned short port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(m_fd);
      m_fd = -1;
      return;
    }
    int on = 1;
    (void)::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  ~Pc() {
    if (m_fd >= 0) ::close(m_fd);
  }
  // A partial write counts as failure. MSG_NOSIGNAL turns a closed connection into an error return
  // instead of a SIGPIPE that would end the program.
  bool Send(const std::string& line) {
    return ::send(m_fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
  }
  // The next line; empty after the limit.
  std::string Next(int limitMs = 5000) {
    // Looks in the kept bytes before it waits. If one recv brings two lines, the first is returned
    // and the second stays in m_pending for the next call, without a poll. The limit applies to
    // each poll, so a line arriving in pieces may take longer. Timeout, error and a closed
    // connection all give an empty string.
    for (;;) {
      const size_t end = m_pending.find("\r\n");
      if (end != std::string::npos) {
        std::string line = m_pending.substr(0, end);
        m_pending.erase(0, end + 2);
        return line;
      }
      pollfd p{m_fd, POLLIN, 0};
      if (::poll(&p, 1, limitMs) <= 0) return {};
      char buffer[4096];
      const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
      if (n <= 0) return {};
      m_pending.append(buffer, static_cast<size_t>(n));
    }
  }
  // Lines until the first whose decoded bytes begin with the type byte.
  bool Until(unsigned typeByte, int limitMs = 5000) {
    // Lines of another type or that do not decode are consumed and lost to later calls. The limit
    // starts anew with each line, so it bounds the silence between lines, not the whole wait.
    for (;;) {
      const std::string line = Next(limitMs);
      if (line.empty()) return false;
      std::string raw;
      if (line.rfind("RPC ", 0) == 0 && ovet::lib::common::Base64::Decode(line.substr(4), raw) && !raw.empty() &&
          static_cast<unsigned char>(raw[0]) == typeByte)
        return true;
    }
  }
  bool valid() const { return m_fd >= 0; }

 private:
  int m_fd{-1};
  std::string m_pending;
};

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("bench-pc-rpc");
  if (root.empty()) return 1;
  // Empties the buffer while stdout is still the console; text left in it would go to /dev/null
  // after the switch. The duplicate descriptor keeps the console for the figures.
  std::fflush(stdout);
  const int console = ::dup(STDOUT_FILENO);
  const int null = ::open("/dev/null", O_WRONLY);
  (void)::dup2(null, STDOUT_FILENO);  // the program's log lines stay out of the figures

  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) return 1;
  BalanceBusiness::SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
  auto* manager = PlatformCore::DEV_CommDeviceMngr_C::Instance();
  manager->Init();
  auto channel = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("pc", 0, true);
  (void)channel->Init();
  const int id = manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "pc", channel);
  (void)manager->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL);
  BalanceBusiness::RPCServer::SetLivenessTimeout(60000);  // the bench's PC sends no heartbeat
  BalanceBusiness::RPC_ServiceLink::Install();
  auto* link = BalanceBusiness::SYS_TrovanelleNetMngr_C::Instance();
  auto* server = BalanceBusiness::RPCServer::Instance();
  if (!server->Start(id)) return 1;

  Pc pc(channel->GetPort());
  // The opening exchange: the PC sends a line of type 1 and waits for one of type 2. A failure
  // here makes ok false, and the loops below are then skipped.
  bool ok = pc.valid() && pc.Send(Line({std::byte{1}, std::byte{1}, std::byte{20}})) && pc.Until(2);
  // The answer can reach the PC before the server counts it as registered, so this polls for up to
  // 500 times 10 ms, about 5 s.
  for (int i = 0; ok && i < 500 && !server->IsRPCNodeRegisted(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  // The first 50 calls are left out of the median and p99 but count in the calls per second, whose
  // clock starts before them and whose numerator is 2050.
  constexpr int kWarmUp = 50;
  constexpr int kCalls = 2000;
  std::vector<double> micros;
  micros.reserve(kCalls);
  const auto callsStart = Clock::now();
  for (int i = 0; ok && i < kWarmUp + kCalls; ++i) {
    const auto start = Clock::now();
    // One call is open at a time: the next leaves only after a line of type 0 has come back. The
    // sequence number therefore cycles through 0 to 15 without two open calls sharing one.
    ok = pc.Send(Line(Request(static_cast<unsigned char>(i % 16)))) && pc.Until(0);
    if (i >= kWarmUp) micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  const double callSeconds = std::chrono::duration<double>(Clock::now() - callsStart).count();

  // A 20 KB result to the PC registered for results.
  double pausedSeconds = 0, unpausedSeconds = 0;
  size_t blocks = 0;
  if (ok) {
    link->UpdateRegisterToSendResult(true);
    const std::string result(20 * 1024, 'r');
    for (const bool paused : {true, false}) {
      // Set before each send, as the setting outlasts the loop pass. The paused send comes first
      // and the pause is 0 afterwards.
      BalanceBusiness::SYS_TrovanelleNetMngr_C::SetChunkPause(
          std::chrono::milliseconds(paused ? BalanceBusiness::SYS_TrovanelleNetMngr_C::kChunkPauseMs : 0));
      const auto start = Clock::now();
      // After a failed send the next one is skipped, so its time means nothing; the check of ok
      // before the printing keeps such figures from being shown.
      ok = ok && link->SendXMLResultData(0, result);
      (paused ? pausedSeconds : unpausedSeconds) = std::chrono::duration<double>(Clock::now() - start).count();
    }
    // Worked out here by rounding up, not reported by the service: 20480 bytes make 113 full
    // blocks and a last one of 140, so 114. The pauses alone then take about 11 s.
    blocks = (result.size() + 179) / 180;
  }

  // The service stops before the device manager whose device it was started on. The reset then
  // gives up this function's own share of the channel.
  BalanceBusiness::RPC_ServiceLink::Shutdown();
  delete manager;
  channel.reset();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  // Flushed before stdout is the console again, so that log text still buffered goes to /dev/null
  // and not between the figures.
  std::fflush(stdout);
  (void)::dup2(console, STDOUT_FILENO);
  ::close(console);
  ::close(null);
  std::error_code ec;
  // With the error code, a folder that cannot be removed raises no exception and the figures are
  // still printed.
  std::filesystem::remove_all(root, ec);
  if (!ok || micros.empty()) {
    std::printf("the PC was not served\n");
    return 1;
  }

  std::sort(micros.begin(), micros.end());
  std::printf("PC RPC two-way calls (GetCurrentApplication) over loopback TCP, %zu calls:\n", micros.size());
  // Both percentiles index the sorted times: of 2000, the median is index 1000 and p99 index 1980.
  std::printf("  %8.0f calls/s   median %8.1f us   p99 %8.1f us\n", (kWarmUp + kCalls) / callSeconds,
              micros[micros.size() / 2], micros[std::min(micros.size() - 1, micros.size() * 99 / 100)]);
  std::printf("20 KB result in %zu blocks of 180 bytes:\n", blocks);
  std::printf("  %8.3f s with the 100 ms pause per block   %8.3f s without it\n", pausedSeconds, unpausedSeconds);
  return 0;
}
