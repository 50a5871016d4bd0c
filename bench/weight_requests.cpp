// Repeated weight output against the weighing-module simulator: SIR lines per second
// over a loopback TCP host channel at update rates 1, 5 and 20, and the CPU time of
// the host side of one weight (HandleWeightRequest) with no request and with twelve.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "BenchSandbox.h"
#include "SimHarness.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_CommonCommandMngr.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_SocketTCPServer.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace {

using Clock = std::chrono::steady_clock;

class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override {}
  void On_BusinessLayer_Uninit() override {}
  void On_BusinessLayer_Startup() override { started.store(true); }
  std::atomic<bool> started{false};
};

int Connect(unsigned short port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void Send(int fd, const std::string& line) {
  const std::string text = line + "\r\n";
  (void)::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

// The lines that arrive within the time.
size_t CountLines(int fd, std::chrono::milliseconds window) {
  size_t lines = 0;
  const auto end = Clock::now() + window;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) lines += buffer[i] == '\n';
  }
  return lines;
}

double ThreadCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void MeasureHandleWeightRequest(const char* what) {
  auto* manager = PlatformCore::CMD_CommonCommandMngr_C::Instance();
  const Utilities::WP_WEIGHT_tWeight weight = PlatformCore::WP_WeightMngr_C::Instance()->CopyRawWeight();
  constexpr int kCalls = 20000;
  const double start = ThreadCpuSeconds();
  for (int i = 0; i < kCalls; ++i) manager->HandleWeightRequest(weight);
  const double seconds = ThreadCpuSeconds() - start;
  std::printf("  HandleWeightRequest, %-22s %8.2f us CPU per weight\n", what, seconds * 1e6 / kCalls);
}

}  // namespace

int main() {
  Utilities::SYS_DEBUG_SetSilent(true);
  const std::string root = bench::MakeSandbox("bench-weight-requests");
  if (root.empty()) return 1;
  {
    seriallink_test::SimProcess sim(root);
    Startup startup;
    auto* process = PlatformCore::PLX_Process_C::Instance();
    (void)process->Init(&startup);
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!startup.started.load() && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    (void)sim.Call("set_load", "\"grams\": 100, \"settle_ms\": 0");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    SecurityCore::CMD_EnableAccessRight(0x341);

    auto server = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("ethernet", 0, true);
    auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    const int id = server->Init() ? devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "ethernet", server) : -1;
    const int fd =
        id > 0 && devices->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL)
            ? Connect(server->GetPort())
            : -1;
    std::printf("weight requests against the simulator\n");
    if (fd < 0) {
      std::printf("  no host channel\n");
    } else {
      for (const char* rate : {"1", "5", "20"}) {
        Send(fd, std::string("UPD ") + rate);
        (void)CountLines(fd, std::chrono::milliseconds(300));
        Send(fd, "SIR");
        (void)CountLines(fd, std::chrono::milliseconds(500));  // settle
        const size_t lines = CountLines(fd, std::chrono::seconds(4));
        std::printf("  SIR at UPD %-3s %8.1f lines per second\n", rate, static_cast<double>(lines) / 4.0);
        Send(fd, "SI");
        (void)CountLines(fd, std::chrono::milliseconds(500));
      }
      Send(fd, "UPD 1");
      (void)CountLines(fd, std::chrono::milliseconds(300));
      ::close(fd);
    }

    auto* manager = PlatformCore::CMD_CommonCommandMngr_C::Instance();
    MeasureHandleWeightRequest("no request");
    // Twelve change requests whose threshold no weight reaches: every weight is looked
    // at and converted, none answered.
    for (int connection = 0; connection < PlatformCore::CMD_CommonCommandMngr_C::kConnections; ++connection) {
      manager->set_SNR_SNRU_PresetValue(connection, 1e12);
      manager->SetWeightRequest(SecurityCore::CMD_REQUEST_SNR, 0, connection, SecurityCore::CMD_COMMANDSET_KVEL);
    }
    MeasureHandleWeightRequest("12 active requests");
    manager->StopAllWeightRequest();
    process->DisableQZRPC();
    process->Uninit();
  }
  std::error_code ignored;
  (void)std::filesystem::remove_all(root, ignored);
  return 0;
}
