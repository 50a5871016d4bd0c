// Time from the start of belsora to the first live weight on the work screen of basic
// weighing, phase by phase from the program's own timing lines: each run is a fresh
// copy of this program running the program's sequence (the platform is made of
// singletons) in a fresh sandbox root seeded beforehand as a new balance, against the unpaced
// simulator with 100 g on the pan. Without a system bus, as the sandbox has none: the
// calls to the command service fail at once and are logged.
//
// Two balances. The first is the run command's: its module reports levelling module
// 2.0.7 and firmware files of the module's versions lie beside the program, so no
// submodule needs an update; goal: the first live weight within 0.5 s, the 0.2 s of
// the identification request and 0.3 s beyond. The second has no levelling module: the
// module's identification then counts as failed and is read three times, 4 s apart,
// before the platform starts.

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchProgram.h"
#include "BenchSandbox.h"
#include "SandboxSeed.h"
#include "SimHarness.h"
#include "main/GUI_Program.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kFirstWeight = "first live weight on the work screen: ";

// The phases in the order they pass, each named by the start of its timing line.
struct Phase {
  const char* name;
  const char* line;
};
constexpr Phase kPhases[] = {
    {"models", "HMI::GUI_ModelManager_C::Instance()->Initialize() cost time: "},
    {"QML root and screen manager", "HMI::GUI_ScreenManager_C::Instance()->Initialize cost time: "},
    {"business layer initialised", "BalanceBusiness::SYS_System_C::Instance()->Initialize() cost time: "},
    {"GUI manager", "HMI::GUI_GuiManager_C::Instance()->Initialize cost time: "},
    {"system state Working", "change to new system state-- 2"},
    {"work page 24 complete", "App Start cost time: "},
    {"first live weight", kFirstWeight},
};

// The three identification reads of a balance without a levelling module, each logged
// when it has failed, before its pause.
constexpr Phase kReadPhases[] = {
    {"identification read 1 failed", "Failed to sync the information load cell module (0)!"},
    {"identification read 2 failed", "Failed to sync the information load cell module (1)!"},
    {"identification read 3 failed", "Failed to sync the information load cell module (2)!"},
};

constexpr double kGoalSeconds = 0.5;

struct Balance {
  const char* title;
  std::vector<std::string> simulator;  // options of the simulator
  bool identificationReads;            // the failed reads are expected
};

// A child of its own seeds the sandbox as the balance leaves the factory, before the
// timed start: the run command seeds once, not at each start of the program.
int Seed() {
  std::string failed;
  if (DevTools::SeedSandbox(0, &failed) == DevTools::SeedResult::Failed) {
    std::fprintf(stderr, "seeding failed: %s\n", failed.c_str());
    return 1;
  }
  return 0;
}

// The child: the program's sequence until the work page shows its first weight.
int Child() {
  int argc = 1;
  char name[] = "belsora";
  char* argv[] = {name, nullptr};
  HMI::GUI_ProgramOptions options;
  options.started = [](QQmlApplicationEngine& engine) {
    auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
    QObject::connect(work, &HMI::SCR_WorkScreenDataHandler_C::lastWeightChanged, &engine, [work] {
      const QString text = work->getLastWeightValue().trimmed();
      if (HMI::GUI_CurrentPage() != 24 || text.isEmpty() || text.startsWith(QLatin1Char('-'))) return;
      std::printf("%s%s\n", kFirstWeight, qPrintable(text));
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
    QTimer::singleShot(120000, &engine, [] { QCoreApplication::exit(1); });
  };
  return HMI::GUI_RunProgram(argc, argv, options);
}

// One run: the seconds since the spawn at which each phase's line came.
std::map<std::string, double> Run(const std::string& self, const Balance& balance) {
  std::map<std::string, double> seen;
  const std::string root = bench::MakeSandbox("belsora-bench-work");
  if (root.empty()) return seen;
  bench::PlaceFirmware(root, self);
  {
    bench::Child seed(self, {"--seed"});
    seed.Drain();  // its log must not fill the pipe while it is waited for
    if (seed.Wait() != 0) {
      std::fprintf(stderr, "the sandbox was not seeded\n");
      return seen;
    }
  }
  {
    seriallink_test::SimProcess sim(root, "/dev/ttymxc2", "weighing", balance.simulator);
    (void)sim.Call("set_leveling", R"("data": "07000020400000")");
    (void)sim.Call("set_load", R"("grams": 100, "settle_ms": 0)");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    bench::Child child(self);
    (void)child.ReadUntil([&](const std::string& line, double at) {
      for (const auto& phase : kPhases) {
        if (line.find(phase.line) != std::string::npos) seen.emplace(phase.name, at);
      }
      for (const auto& phase : kReadPhases) {
        if (line.find(phase.line) != std::string::npos) seen.emplace(phase.name, at);
      }
      return false;  // until the child ends
    });
    (void)child.Wait();
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return seen;
}

void PrintRow(const char* name, std::vector<double>& list, const char* note) {
  if (list.empty()) {
    std::printf("%-30s %8s %8s %8s %6s%s%s\n", name, "never", "", "", "0", *note ? "  " : "", note);
    return;
  }
  std::sort(list.begin(), list.end());
  std::printf("%-30s %8.3f %8.3f %8.3f %6zu%s%s\n", name, list.front(), list[list.size() / 2], list.back(), list.size(),
              *note ? "  " : "", note);
}

void Measure(const std::string& self, const Balance& balance) {
  constexpr int kRuns = 3;
  std::map<std::string, std::vector<double>> times;
  for (int i = 0; i < kRuns; ++i) {
    for (const auto& [name, at] : Run(self, balance)) times[name].push_back(at);
  }
  std::printf("\n%s\n", balance.title);
  std::printf("belsora start to the first live weight on the work screen (%d runs, seconds since the spawn)\n", kRuns);
  std::printf("%-30s %8s %8s %8s %6s\n", "phase", "min", "median", "max", "runs");
  std::vector<const Phase*> order;
  for (const auto& phase : kPhases) order.push_back(&phase);
  if (balance.identificationReads) {
    // The reads come before the business layer is initialised.
    order.insert(order.begin() + 2, {&kReadPhases[0], &kReadPhases[1], &kReadPhases[2]});
  }
  for (const Phase* phase : order) {
    std::string note;
    auto& list = times[phase->name];
    if (phase->line == kFirstWeight && !balance.identificationReads) {
      char goal[64];
      const bool met = !list.empty() && *std::max_element(list.begin(), list.end()) <= kGoalSeconds;
      std::snprintf(goal, sizeof goal, "goal <= %.1f s unpaced: %s", kGoalSeconds, met ? "met" : "missed");
      note = goal;
    }
    PrintRow(phase->name, list, note.c_str());
  }
  if (balance.identificationReads) {
    auto& reads = times[kReadPhases[0].name];
    auto& last = times[kReadPhases[2].name];
    if (!reads.empty() && !last.empty())
      std::printf("reads 1 to 3 span %.3f s (two pauses of 4 s)\n", last[last.size() / 2] - reads[reads.size() / 2]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "--seed") == 0) return Seed();
  if (argc == 2 && std::strcmp(argv[1], "--child") == 0) return Child();
  const std::string self = bench::SelfPath();
  if (self.empty()) return 1;
  const Balance balances[] = {
      {"As the run command starts it: firmware 1.2.3.4 with levelling module 2.0.7", bench::RunCommandModule(), false},
      {"Without a levelling module: the identification is read three times, 4 s apart",
       {"--version-text", "1.2.3.4"},
       true},
  };
  for (const auto& balance : balances) Measure(self, balance);
  return 0;
}
