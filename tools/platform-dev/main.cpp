// Runs the platform layer against the weighing module (normally the simulator, whose
// control socket it uses to change the load) and prints the start-up phases as they
// pass, then the live weights. Lines on standard input:
//   load <grams>   put a load on the simulator
//   zero | tare    start the module's procedure
//   unstable on|off
//   quit
// The business layer's device manager serves the KVEL host commands on the network
// interface, which the sandbox binds to 127.0.0.1, at the port of the service settings
// (9001 unless --port <n> seeds another; CR LF), with the rights of the working state,
// so that I0 or SI can be typed with nc.
// It refuses to run outside a sandbox root: the platform would use the device's own
// paths and the machine's system bus.

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "system/SYS_Path.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point g_start = Clock::now();
std::mutex g_printMutex;
std::atomic<bool> g_quit{false};

void Print(const std::string& text) {
  const double seconds = std::chrono::duration<double>(Clock::now() - g_start).count();
  std::lock_guard<std::mutex> lock(g_printMutex);
  std::printf("[%8.3f] %s\n", seconds, text.c_str());
  std::fflush(stdout);
}

// The rights word of the working state of an approved balance.
constexpr uint16_t kWorkingRights = 0x341;

// The KVEL service on the network interface, at the given port (0: the stored one).
void SeedHostService(uint16_t port) {
  auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  (void)store->GetUserData(50110, *value, length);
  value->bytes[0] = 1;
  if (port != 0) std::memcpy(value->bytes + 2, &port, 2);
  const uint32_t network = BalanceBusiness::CFG_INTERFACE_NETWORK;
  std::memcpy(value->bytes + 4, &network, 4);
  (void)store->SetUserData(50110, value.get());
}

// The business layer's start-up, as far as it is built: the store and its message
// thread, the connection and device managers. The start-up proper calls the same.
class Business final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  explicit Business(uint16_t port) : m_port(port) {}
  void On_BusinessLayer_Init() override {
    BalanceBusiness::SYS_KVELCommandMngr_C::Instance()->Init();
    BalanceBusiness::SYS_BalanceExecute_C::Instance()->Init();
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
    SeedHostService(m_port);
    BalanceBusiness::SYS_ConnectionMngr_C::Instance()->Init();
    BalanceBusiness::SYS_DeviceManager_C::Instance()->Init();
    Print("phase: business layer initialised");
  }
  void On_BusinessLayer_Startup() override {
    Print("phase: business layer start-up");
    BalanceBusiness::SYS_ConnectionMngr_C::Instance()->StartUp();
    BalanceBusiness::SYS_DeviceManager_C::Instance()->StartUp();
    SecurityCore::CMD_EnableAccessRight(kWorkingRights);
    started.store(true);
  }
  void On_BusinessLayer_Uninit() override {
    BalanceBusiness::SYS_DeviceManager_C::DestroyInstance();
    BalanceBusiness::SYS_ConnectionMngr_C::Instance()->DisconnectAllChannels();
    BalanceBusiness::SYS_ConnectionMngr_C::DestroyInstance();
    BalanceBusiness::SYS_BalanceExecute_C::Instance()->Uninit();
    BalanceBusiness::SYS_KVELCommandMngr_C::Instance()->Release();
    Print("phase: business layer released");
  }
  std::atomic<bool> started{false};

 private:
  const uint16_t m_port;
};

// Once the device manager has opened it: the KVEL service's port.
bool HostPortOpen(uint16_t& port) {
  for (const auto& service : BalanceBusiness::SYS_DeviceManager_C::Instance()->ServiceList()) {
    if (service.serviceType == BalanceBusiness::CFG_SERVICE_KVEL &&
        service.interfaceType == BalanceBusiness::CFG_INTERFACE_NETWORK) {
      port = service.port;
      return true;
    }
  }
  return false;
}

// Prints at most a few weights a second; the observer itself only copies.
class WeightPrinter final : public PlatformCore::WP_WeightObserver_I {
 public:
  void On_AnyWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_last = weight;
    ++m_count;
  }
  void PrintIfNew() {
    Utilities::WP_WEIGHT_tWeight weight;
    uint64_t count;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      weight = m_last;
      count = m_count;
    }
    if (count == m_printed) return;
    if (m_printed == 0) Print("phase: first weight");
    m_printed = count;
    const auto now = Clock::now();
    auto* manager = PlatformCore::WP_WeightMngr_C::Instance();
    Utilities::WP_WEIGHT_tRoundedWeight net{};
    manager->ConvertToActualUnit(&weight, &net, 1, 1);
    char text[32];
    if (PlatformCore::WP_WeightMngr_C::GetKvelStr(&net, text, sizeof text) == 0) std::strcpy(text, "S I");
    // A new text at once, an unchanged one once a second.
    if (m_text == text && now - m_lastPrint < std::chrono::seconds(1)) return;
    m_text = text;
    m_lastPrint = now;
    Print("weight " + m_text + "   (records " + std::to_string(count) + ")");
  }

 private:
  std::mutex m_mutex;
  Utilities::WP_WEIGHT_tWeight m_last{};
  uint64_t m_count{0};
  uint64_t m_printed{0};
  std::string m_text;
  Clock::time_point m_lastPrint{};
};

// One JSON request to the simulator's control socket; the reply line.
std::string SimCall(const std::string& request) {
  const std::string path = Utilities::root_path("/run/weighing-module-sim.sock");
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return {};
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  std::string reply;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    const std::string line = request + "\n";
    if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size())) {
      char buffer[512];
      pollfd p{fd, POLLIN, 0};
      while (reply.find('\n') == std::string::npos && ::poll(&p, 1, 2000) > 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        reply.append(buffer, static_cast<size_t>(n));
      }
    }
  }
  ::close(fd);
  return reply;
}

void HandleInput(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  if (command.empty()) return;
  if (command == "quit" || command == "exit") {
    g_quit.store(true);
  } else if (command == "load") {
    double grams = 0;
    if (!(words >> grams)) {
      Print("usage: load <grams>");
      return;
    }
    char request[128];
    std::snprintf(request, sizeof request, "{\"cmd\": \"set_load\", \"grams\": %.6f}", grams);
    Print(SimCall(request).find("\"ok\": true") != std::string::npos ? "load set" : "simulator did not take the load");
  } else if (command == "unstable") {
    std::string on;
    words >> on;
    SimCall(std::string("{\"cmd\": \"set_unstable\", \"on\": ") + (on == "off" ? "false" : "true") + "}");
  } else if (command == "zero") {
    Print("zero: reply " + std::to_string(PlatformCore::WP_BalanceMngr_C::Instance()->DoZero()));
  } else if (command == "tare") {
    Print("tare: reply " + std::to_string(PlatformCore::WP_BalanceMngr_C::Instance()->DoTare()));
  } else {
    Print("commands: load <grams>, zero, tare, unstable on|off, quit");
  }
}

void ReadInput() {
  std::string line;
  while (!g_quit.load() && std::getline(std::cin, line)) HandleInput(line);
}

void OnSignal(int) { g_quit.store(true); }

}  // namespace

int main(int argc, char** argv) {
  unsigned long port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    char* end = nullptr;
    if (option == "--port" && i + 1 < argc) {
      port = std::strtoul(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || port == 0 || port > 65535) {
        std::fprintf(stderr, "belsora-platform-dev: --port takes a number from 1 to 65535\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "usage: belsora-platform-dev [--port <n>]\n");
      return 2;
    }
  }
  const char* root = std::getenv("BELSORA_ROOT");
  if (root == nullptr || *root == '\0' || std::string(root) == "/") {
    std::fprintf(stderr, "belsora-platform-dev: set BELSORA_ROOT to a sandbox folder (scripts/run does)\n");
    return 2;
  }
  if (std::getenv("DBUS_SYSTEM_BUS_ADDRESS") == nullptr) {
    // Never the machine's own bus: the module's time stamp would set its clock.
    const std::string bus = "unix:path=" + std::string(root) + "/run/dbus/no-bus";
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.c_str(), 1);
  }
  struct sigaction action {};
  action.sa_handler = OnSignal;
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);

  Business business(static_cast<uint16_t>(port));
  WeightPrinter printer;
  PlatformCore::WP_WeightMngr_C::Instance()->Subscribe(&printer);
  Print("phase: platform start");
  auto* process = PlatformCore::PLX_Process_C::Instance();
  (void)process->Init(&business);
  Print("phase: platform initialised");

  std::thread input(ReadInput);
  input.detach();  // getline cannot be interrupted; the process ends with it
  bool registered = false, authenticated = false, synchronised = false, hostPort = false;
  while (!g_quit.load()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (process->GetBALWeighingStatus() != registered) {
      registered = !registered;
      Print(registered ? "phase: registered with the weighing module" : "phase: registration lost");
    }
    if (process->IsAuthenticated() != authenticated) {
      authenticated = !authenticated;
      if (authenticated) Print("phase: authenticated");
    }
    if (process->IsParameterSynchronised() != synchronised) {
      synchronised = !synchronised;
      if (synchronised) Print("phase: weighing parameters synchronised");
    }
    uint16_t open = 0;
    if (!hostPort && business.started.load() && HostPortOpen(open)) {
      hostPort = true;
      Print("phase: host commands on 127.0.0.1:" + std::to_string(open));
    }
    printer.PrintIfNew();
  }
  Print("phase: shutting down");
  PlatformCore::WP_WeightMngr_C::Instance()->Unsubscribe(&printer);
  process->DisableQZRPC();
  process->Uninit();
  std::fflush(stdout);
  std::_Exit(0);  // the input thread may still wait in getline
}
