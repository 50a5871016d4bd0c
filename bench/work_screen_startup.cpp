// Time from the start of belsora to the first live weight on the work screen of basic
// weighing, phase by phase from the program's own timing lines: each run is a fresh
// copy of this program running the program's sequence (the platform is made of
// singletons) in a fresh sandbox root seeded as a new balance, against the simulator
// with 100 g on the pan. Without a system bus, as the sandbox has none: the calls to
// the command service fail at once and are logged.

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

#include "BenchSandbox.h"
#include "SandboxSeed.h"
#include "SimHarness.h"
#include "main/GUI_Program.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

extern char** environ;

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

// The child: the program's sequence until the work page shows its first weight.
int Child() {
  std::string failed;
  if (DevTools::SeedSandbox(0, &failed) == DevTools::SeedResult::Failed) {
    std::fprintf(stderr, "seeding failed: %s\n", failed.c_str());
    return 1;
  }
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
std::map<std::string, double> Run(const char* self) {
  std::map<std::string, double> seen;
  const std::string root = bench::MakeSandbox("belsora-bench-work");
  if (root.empty()) return seen;
  {
    seriallink_test::SimProcess sim(root);
    (void)sim.Call("set_leveling", R"("data": "07000020400000")");
    (void)sim.Call("set_load", R"("grams": 100, "settle_ms": 0)");
    int fds[2];
    if (::pipe(fds) != 0) return seen;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    char child[] = "--child";
    char* argv[] = {const_cast<char*>(self), child, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    pid_t pid = -1;
    const auto start = Clock::now();
    const int rc = ::posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc == 0) {
      std::string pending;
      char buffer[65536];
      pollfd p{fds[0], POLLIN, 0};
      while (::poll(&p, 1, 150000) > 0) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        const double at = std::chrono::duration<double>(Clock::now() - start).count();
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
          const std::string line = pending.substr(0, end);
          pending.erase(0, end + 1);
          for (const auto& phase : kPhases) {
            if (line.find(phase.line) != std::string::npos) seen.emplace(phase.name, at);
          }
        }
      }
      int status = 0;
      ::waitpid(pid, &status, 0);
    }
    ::close(fds[0]);
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return seen;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--child") == 0) return Child();
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return 1;
  self[n] = '\0';
  constexpr int kRuns = 3;
  std::map<std::string, std::vector<double>> times;
  for (int i = 0; i < kRuns; ++i) {
    for (const auto& [name, at] : Run(self)) times[name].push_back(at);
  }
  std::printf("belsora start to the first live weight on the work screen (%d runs, seconds since the spawn)\n", kRuns);
  std::printf("%-30s %8s %8s %8s %6s\n", "phase", "min", "median", "max", "runs");
  for (const auto& phase : kPhases) {
    auto& list = times[phase.name];
    if (list.empty()) {
      std::printf("%-30s %8s\n", phase.name, "never");
      continue;
    }
    std::sort(list.begin(), list.end());
    std::printf("%-30s %8.3f %8.3f %8.3f %6zu\n", phase.name, list.front(), list[list.size() / 2], list.back(),
                list.size());
  }
  return 0;
}
