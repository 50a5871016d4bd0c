// Time from the start of the program to its first weight and on to the business
// layer's first state, Working and first weighing-information record, phase by phase:
// the simulator's view of the start-up next to the program's own marks, with and
// without the 115200-baud pacing of the simulator's output. Each run is a fresh copy
// of this program (the platform is made of singletons) in a fresh sandbox root; the
// business layer is the real one, its submodule update scripted as current.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchSandbox.h"
#include "ScriptedMaintenance.h"
#include "SimHarness.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/startup/SYS_StartupStep.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "balanceinterface/IMP_WeightNotifier.h"
#include "weighing/WP_WeightMngr_C.h"

namespace {

// The business root's submodule steps, held while the sandbox is seeded.
BusinessTest::ScriptedMaintenance& Maintenance() {
  static BusinessTest::ScriptedMaintenance maintenance;
  return maintenance;
}

using Clock = std::chrono::steady_clock;
constexpr int kRepetitions = 5;
constexpr double kLineBytesPerSecond = 11520.0;  // 115200 baud, 8N1

// CLOCK_MONOTONIC in seconds, the clock of the simulator's event times too.
double MonoNow() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

// --- the measured program -------------------------------------------------------

std::atomic<double> g_startupCalled{0};
std::atomic<double> g_firstWeight{0};
std::atomic<double> g_firstState{0};
std::atomic<double> g_working{0};
std::atomic<double> g_firstRecord{0};

void MarkOnce(std::atomic<double>& mark) {
  double none = 0;
  (void)mark.compare_exchange_strong(none, MonoNow());
}

// The business root's first call at its start-up.
class StartupMark final : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    if (call.rfind("synchronizeVersionCoolingmodule", 0) == 0) MarkOnce(g_startupCalled);
  }
};

class FirstWeight final : public PlatformCore::WP_WeightObserver_I {
 public:
  void On_AnyWeightUpdate(Utilities::WP_WEIGHT_tWeight&) override { MarkOnce(g_firstWeight); }
};

// The platform has one weight observer, which the business layer's weight manager takes
// over at its start: from then on the first weight is the one that manager hands on.
class FirstBusinessWeight final : public BalanceBusiness::SYS_WeightObserver_I {
 public:
  void On_AnyWeightUpdate(const Utilities::WP_WEIGHT_tWeight&) override { MarkOnce(g_firstWeight); }
};

// What the business layer tells the screens.
class BusinessMarks final : public BalanceInterface::UI_SystemStateObserver_I,
                            public BalanceInterface::UI_WeightObserver_I {
 public:
  BusinessMarks() {
    BalanceInterface::IMP_SystemStateNotifier_C::Instance()->SetSystemStatesObserver(this);
    BalanceInterface::IMP_WeightNotifier_C::Instance()->SubscribeWeightList(this);
  }
  void On_UserMessage(const char*) override {}
  void On_ClearUserMessage() override {}
  void On_SystemStateChanges(const BalanceBusiness::SYS_SystemState_E& state) override {
    MarkOnce(g_firstState);
    if (state == BalanceBusiness::SYS_STATE_WORKING) MarkOnce(g_working);
  }
  void On_ExitSleepModeMsg() override {}
  void On_BlockModeChangeNotify(BalanceBusiness::SYS_BlockReason_E) override {}
  void On_BlockPiveNotify(BalanceBusiness::SYS_BlockReason_E) override {}
  void On_WeightUpdate(const BalanceBusiness::APP_WeighingInfo_ST&) override { MarkOnce(g_firstRecord); }
};

// Straight into the storage, while the worker waits on its submodule update.
void Seed() {
  auto* storage = BalanceBusiness::SYS_MemStorageMngr_C::Instance();
  (void)storage->WriteNVSystemData(BalanceBusiness::SYS_StartupStep_CheckError_C::kTypeDataSet,
                                   BalanceBusiness::SYS_StartupStep_CheckError_C::kTypeDataSetName, 8, nullptr);
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  if (storage->ReadNVUserData(60127, value.get()) != 1)
    (void)BalanceBusiness::SYS_MemStorageMngr_C::GetDefaultNVUserData(60127, value.get());
  value->bytes[0] = 1;
  (void)storage->WriteNVUserData(60127, value.get(), false);
}

int RunPlatform(int resultFd) {
  const double entered = MonoNow();
  // The platform's log lines go to the console; keep them out of the figures.
  const int null = ::open("/dev/null", O_WRONLY);
  (void)::dup2(null, STDOUT_FILENO);
  StartupMark startupMark;
  BalanceBusiness::SYS_CallRecorder::Set(&startupMark);
  FirstWeight observer;
  BusinessMarks business;
  PlatformCore::WP_WeightMngr_C::Instance()->Subscribe(&observer);
  BusinessTest::ScriptedMaintenance::Script hold;
  hold.subModule = {0};
  Maintenance().SetScript(hold);
  auto* system = BalanceBusiness::SYS_System_C::Instance();
  const double initCalled = MonoNow();
  (void)system->Initialize();
  const double initReturned = MonoNow();
  FirstBusinessWeight businessWeight;
  BalanceBusiness::SYS_WeightMngr_C::Instance()->Subscribe(&businessWeight);
  Seed();
  // No screens: the application hands its weighing information to a shown work screen.
  BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
  Maintenance().SetScript({});
  const auto deadline = Clock::now() + std::chrono::seconds(90);
  while ((g_firstWeight.load() == 0 || g_firstRecord.load() == 0) && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  char text[768];
  const int n = std::snprintf(text, sizeof text,
                              "main entered %.6f\nInit called %.6f\nInit returned %.6f\n"
                              "business start-up called %.6f\nfirst weight at the observer %.6f\n"
                              "business first state %.6f\nbusiness Working %.6f\n"
                              "first weighing-information record %.6f\n",
                              entered, initCalled, initReturned, g_startupCalled.load(), g_firstWeight.load(),
                              g_firstState.load(), g_working.load(), g_firstRecord.load());
  (void)::write(resultFd, text, static_cast<size_t>(n));
  ::close(resultFd);
  PlatformCore::WP_WeightMngr_C::Instance()->Unsubscribe(&observer);
  BalanceBusiness::SYS_WeightMngr_C::Instance()->Unsubscribe(&businessWeight);
  system->Uninitialize();
  BalanceBusiness::SYS_CallRecorder::Set(nullptr);
  std::fflush(stdout);
  std::_Exit(0);
}

// --- the driver -----------------------------------------------------------------

// The program's marks, "<name> <mono>" a line; a zero time is a mark never reached.
void ParseMarks(const std::string& text, std::map<std::string, double>& out) {
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const size_t space = line.rfind(' ');
    if (space == std::string::npos) continue;
    const double t = std::atof(line.c_str() + space + 1);
    if (t > 0) out[line.substr(0, space)] = t;
  }
}

// The first time of each phase in the reply of timeline().
void ParseTimeline(const std::string& reply, std::map<std::string, double>& out) {
  const size_t phases = reply.find("\"phases\"");
  if (phases == std::string::npos) return;
  size_t at = phases;
  for (;;) {
    const size_t first = reply.find("\"first\": ", at);
    if (first == std::string::npos) break;
    const size_t nameEnd = reply.rfind("\": {", first);
    const size_t nameStart = reply.rfind('"', nameEnd - 1);
    if (nameEnd == std::string::npos || nameStart == std::string::npos || nameEnd < phases) break;
    out[reply.substr(nameStart + 1, nameEnd - nameStart - 1)] = std::atof(reply.c_str() + first + 9);
    at = first + 9;
  }
}

// The bytes of the parameter dump's lines on the wire ("RPC ", Base64, CR LF), from
// the simulator's record of the lines it sent: the start and end notices and the
// parameter notices of the callback interface. The record keeps a routable packet's
// line, not its bytes.
double DumpLineBytes(seriallink_test::SimProcess& sim) {
  const std::string reply =
      sim.Call("events", "\"dir\": \"out\", \"kind\": \"rpc\", \"intf\": 288, \"proc\": [3, 4, 5, 6, 7, 14, 15, 16]");
  double bytes = 0;
  size_t at = 0;
  while ((at = reply.find("\"line\": \"RPC ", at)) != std::string::npos) {
    at += 9;
    const size_t end = reply.find('"', at);
    if (end == std::string::npos) break;
    bytes += static_cast<double>(end - at) + 2;
    at = end;
  }
  return bytes;
}

// One run: phase name -> milliseconds since the program was started; empty on failure.
// dumpWireMs: the time the parameter dump takes on the line at 115200 baud.
std::map<std::string, double> RunOnce(const char* self, bool paced, double& dumpWireMs) {
  std::map<std::string, double> result;
  const std::string root = bench::MakeSandbox("bench-startup");
  if (root.empty()) return result;
  {
    seriallink_test::SimProcess sim(root);
    if (paced) (void)sim.Call("set_pacing", "\"on\": true");
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return result;
    std::string fdText = std::to_string(pipeFds[1]);
    std::string arg0 = "bench-startup_phases", arg1 = "--platform";
    char* argv[] = {arg0.data(), arg1.data(), fdText.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t child = -1;
    const double started = MonoNow();
    const int rc = ::posix_spawn(&child, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string marks;
    if (rc == 0) {
      char buffer[512];
      pollfd p{pipeFds[0], POLLIN, 0};
      while (::poll(&p, 1, 120000) > 0) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        marks.append(buffer, static_cast<size_t>(n));
      }
      int status = 0;
      (void)::waitpid(child, &status, 0);
    }
    ::close(pipeFds[0]);
    std::map<std::string, double> times;
    ParseTimeline(sim.Call("timeline"), times);
    dumpWireMs = DumpLineBytes(sim) / kLineBytesPerSecond * 1e3;
    ParseMarks(marks, times);
    for (const auto& [name, t] : times)
      if (t >= started) result[name] = (t - started) * 1e3;
  }
  std::error_code ignored;
  (void)std::filesystem::remove_all(root, ignored);
  return result;
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void RunCase(const char* self, bool paced) {
  std::vector<std::map<std::string, double>> runs;
  std::vector<double> dumpWire, firstWeight;
  for (int i = 0; i < kRepetitions; ++i) {
    double wire = 0;
    runs.push_back(RunOnce(self, paced, wire));
    dumpWire.push_back(wire);
    const auto found = runs.back().find("first weight at the observer");
    if (found != runs.back().end()) firstWeight.push_back(found->second);
  }
  std::map<std::string, std::vector<double>> byPhase;
  for (const auto& run : runs)
    for (const auto& [name, ms] : run) byPhase[name].push_back(ms);
  std::vector<std::pair<double, std::string>> order;
  for (const auto& [name, values] : byPhase) order.emplace_back(Median(values), name);
  std::sort(order.begin(), order.end());

  std::printf("\n%s: ms since the program was started (%d runs, fresh root each)\n",
              paced ? "paced output, 115200 baud" : "unpaced output", kRepetitions);
  std::printf("  %-30s", "phase");
  for (int i = 0; i < kRepetitions; ++i) std::printf("   run %d", i + 1);
  std::printf("    median     step\n");
  double previous = 0;
  for (const auto& [median, name] : order) {
    std::printf("  %-30s", name.c_str());
    for (const auto& run : runs) {
      const auto found = run.find(name);
      if (found == run.end())
        std::printf("  %6s", "-");
      else
        std::printf("  %6.0f", found->second);
    }
    std::printf("  %8.1f  %7.1f\n", median, median - previous);
    previous = median;
  }
  std::printf("  (the simulator's phases are the times it queued them; with pacing the line runs behind)\n");
  for (int i = 0; i < kRepetitions; ++i)
    if (runs[i].find("first weight at the observer") == runs[i].end())
      std::printf("  run %d: no weight reached the observer\n", i + 1);
  const double first = firstWeight.size() == static_cast<size_t>(kRepetitions) ? Median(firstWeight) : -1;
  const double wire = Median(dumpWire);
  std::printf("  parameter dump on the line at 115200 baud: %.0f ms (median)\n", wire);
  if (paced) {
    std::printf(
        "  program start -> first weight at the observer: median %.0f ms; target the dump's wire time plus "
        "1 s, %.0f ms: %s\n",
        first, wire + 1000, first >= 0 && first <= wire + 1000 ? "met" : "NOT MET");
  } else {
    std::printf("  program start -> first weight at the observer: median %.0f ms; target at most 500 ms: %s\n", first,
                first >= 0 && first <= 500 ? "met" : "NOT MET");
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--platform") == 0) return RunPlatform(std::atoi(argv[2]));
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return 1;
  self[n] = '\0';
  RunCase(self, false);
  RunCase(self, true);
  return 0;
}
