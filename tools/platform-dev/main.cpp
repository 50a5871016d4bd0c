// Runs the platform layer and the business layer against the weighing module
// (normally the simulator, whose control socket it uses to change the load) and
// prints the start-up phases, the system states, the initial zero, the application
// switch, then the weighing-information texts. Lines on standard input:
//   load <grams>   put a load on the simulator
//   zero | tare    start the module's procedure
//   unstable on|off
//   quit
// The business layer's device manager serves the KVEL host commands on the network
// interface, which the sandbox binds to 127.0.0.1, at the port of the service settings
// (9001 unless --port <n> seeds another; CR LF), with the rights of the system state,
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
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "ScriptedMaintenance.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/startup/SYS_StartupStep.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "balanceinterface/IMP_WeightNotifier.h"
#include "system/SYS_Path.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace {

// The business root's submodule steps, held while the sandbox is seeded.
BusinessTest::ScriptedMaintenance& Maintenance() {
  static BusinessTest::ScriptedMaintenance maintenance;
  return maintenance;
}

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

// Straight into the storage: the store's Init, still to come, drops its cache.
void Edit(uint16_t id, const std::function<void(uint8_t*)>& edit) {
  auto* storage = BalanceBusiness::SYS_MemStorageMngr_C::Instance();
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  if (storage->ReadNVUserData(id, value.get()) != 1)
    (void)BalanceBusiness::SYS_MemStorageMngr_C::GetDefaultNVUserData(id, value.get());
  edit(value->bytes);
  (void)storage->WriteNVUserData(id, value.get(), false);
}

// The KVEL service on the network interface, at the given port (0: the stored one).
void SeedHostService(uint16_t port) {
  Edit(50110, [port](uint8_t* bytes) {
    bytes[0] = 1;
    if (port != 0) std::memcpy(bytes + 2, &port, 2);
    const uint32_t network = BalanceBusiness::CFG_INTERFACE_NETWORK;
    std::memcpy(bytes + 4, &network, 4);
  });
}

// The type-data-set name the start-up check compares, and an accepted end-user
// agreement (no screen can accept it yet), seeded while the business root's worker
// waits on its submodule update; then the start-up goes on.
void SeedFreshSandbox(uint16_t port) {
  const char* name = BalanceBusiness::SYS_StartupStep_CheckError_C::kTypeDataSetName;
  (void)BalanceBusiness::SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(
      BalanceBusiness::SYS_StartupStep_CheckError_C::kTypeDataSet, name, 8, nullptr);
  Edit(60127, [](uint8_t* bytes) { bytes[0] = 1; });
  SeedHostService(port);
  Maintenance().SetScript({});
}

// What the business layer tells the user interface, printed.
class BusinessPrinter final : public BalanceInterface::UI_SystemStateObserver_I,
                              public BalanceInterface::UI_LoadCellStateObserver_I,
                              public BalanceInterface::UI_WeightObserver_I,
                              public BalanceInterface::UI_ApplicationSwitchObserver_I {
 public:
  BusinessPrinter() {
    auto* states = BalanceInterface::IMP_SystemStateNotifier_C::Instance();
    states->SetSystemStatesObserver(this);
    states->SetBalanceProcedureStateObserver(this);
    states->SetApplicationSwitchObserver(this);
    BalanceInterface::IMP_WeightNotifier_C::Instance()->SubscribeWeightList(this);
  }
  void On_UserMessage(const char*) override {}
  void On_ClearUserMessage() override {}
  void On_SystemStateChanges(const BalanceBusiness::SYS_SystemState_E& state) override {
    static const char* const kNames[] = {"none",  "start-up", "working", "standby",           "power save",
                                         "error", "block",    "logout",  "end-user agreement"};
    const auto n = static_cast<size_t>(state);
    Print("state: " + std::to_string(n) + " " + (n < std::size(kNames) ? kNames[n] : "?"));
  }
  void On_ExitSleepModeMsg() override {}
  void On_BlockModeChangeNotify(BalanceBusiness::SYS_BlockReason_E) override {}
  void On_BlockPiveNotify(BalanceBusiness::SYS_BlockReason_E) override {}
  void On_LoadcellStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) override {
    if (state.procedureType == 5 && !m_initialZero.exchange(true)) Print("phase: initial zero");
  }
  void On_BalanceOperatingStateChanged(const BalanceBusiness::SYS_LoadCellState_ST&) override {}
  void On_ApplicationSwitched(BalanceBusiness::APP_ApplicationType_E application) override {
    Print("application: " + std::to_string(static_cast<int>(application)));
  }
  void On_WeightUpdate(const BalanceBusiness::APP_WeighingInfo_ST& info) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_last = info;
    ++m_count;
  }
  // A new text at once, an unchanged one once a second.
  void PrintIfNew() {
    BalanceBusiness::APP_WeighingInfo_ST info;
    uint64_t count;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      info = m_last;
      count = m_count;
    }
    if (count == m_printed) return;
    m_printed = count;
    const std::string text = std::string(info.mainValue, strnlen(info.mainValue, sizeof info.mainValue)) + " " +
                             std::string(info.mainUnit, strnlen(info.mainUnit, sizeof info.mainUnit));
    const auto now = Clock::now();
    if (text == m_text && now - m_lastPrint < std::chrono::seconds(1)) return;
    m_text = text;
    m_lastPrint = now;
    Print("weighing information: " + text + (BalanceBusiness::APP_WeighingInfo_Verify(info) ? "" : "  (bad checksum)") +
          "   (records " + std::to_string(count) + ")");
  }

 private:
  std::atomic<bool> m_initialZero{false};
  std::mutex m_mutex;
  BalanceBusiness::APP_WeighingInfo_ST m_last{};
  uint64_t m_count{0};
  uint64_t m_printed{0};
  std::string m_text;
  Clock::time_point m_lastPrint{};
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

  BusinessPrinter printer;
  Print("phase: platform start");
  // The business root's worker waits on the submodule update until the sandbox is seeded.
  BusinessTest::ScriptedMaintenance::Script hold;
  hold.subModule = {0};
  Maintenance().SetScript(hold);
  auto* process = PlatformCore::PLX_Process_C::Instance();
  auto* business = BalanceBusiness::SYS_System_C::Instance();
  (void)business->Initialize();
  Print("phase: platform and business layer initialised");
  SeedFreshSandbox(static_cast<uint16_t>(port));
  // No screens here: the program stands in for the work screen, which the application
  // hands its weighing information to.
  BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);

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
    if (!hostPort && BalanceBusiness::SYS_StateMachine_C::Instance()->GetSystemState() != 0 && HostPortOpen(open)) {
      hostPort = true;
      Print("phase: host commands on 127.0.0.1:" + std::to_string(open));
    }
    printer.PrintIfNew();
  }
  Print("phase: shutting down");
  business->Uninitialize();
  std::fflush(stdout);
  std::_Exit(0);  // the input thread may still wait in getline
}
