// belsora at rest: how often each of its threads wakes up and how much CPU it takes
// while the work screen of basic weighing shows live weights, at one weight a second
// and at twenty, each over 20 s, and the time from the start of the process to the
// first live weight on the work screen. The program's sequence runs in a child copy of
// this program (the platform is made of singletons) with its window offscreen, in a
// fresh sandbox root seeded as a new balance, against the paced simulator with 100 g
// on the pan. A wake-up is a voluntary context switch: the thread slept and came back.
// Without a system bus, as the sandbox has none: the calls to the command service
// fail at once and are logged.

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "BenchSandbox.h"
#include "SandboxSeed.h"
#include "SimHarness.h"
#include "main/GUI_Program.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kFirstWeight = "first live weight on the work screen: ";
constexpr int kWindowSeconds = 20;

// The child: the program's sequence, which tells when the work page shows its first
// weight and then runs on until it is killed (or for at most five minutes).
int Child() {
  // Named as the program, which its unnamed threads inherit.
  (void)::prctl(PR_SET_NAME, "belsora");
  std::string failed;
  if (DevTools::SeedSandbox(0, &failed) == DevTools::SeedResult::Failed) {
    std::fprintf(stderr, "seeding failed: %s\n", failed.c_str());
    return 1;
  }
  int argc = 1;
  char name[] = "belsora";
  char* argv[] = {name, nullptr};
  HMI::GUI_ProgramOptions options;
  options.deviceActions = true;
  options.started = [](QQmlApplicationEngine& engine) {
    auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
    auto* seen = new QObject(&engine);
    QObject::connect(work, &HMI::SCR_WorkScreenDataHandler_C::lastWeightChanged, seen, [work, seen] {
      const QString text = work->getLastWeightValue().trimmed();
      if (HMI::GUI_CurrentPage() != 24 || text.isEmpty() || text.startsWith(QLatin1Char('-'))) return;
      std::printf("%s%s\n", kFirstWeight, qPrintable(text));
      std::fflush(stdout);
      seen->deleteLater();  // measured from here on without this watch
    });
    QTimer::singleShot(300000, &engine, [] { QCoreApplication::exit(1); });
  };
  return HMI::GUI_RunProgram(argc, argv, options);
}

std::string ReadLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// The voluntary context switches of each thread, by task id, and the process's CPU time.
struct Threads {
  std::map<long, long> byTask;
  long cpuTicks{0};
};

Threads Sample(pid_t pid) {
  Threads sample;
  const std::string base = "/proc/" + std::to_string(pid);
  DIR* tasks = ::opendir((base + "/task").c_str());
  if (tasks == nullptr) return sample;
  while (const dirent* entry = ::readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream status(base + "/task/" + entry->d_name + "/status");
    long switches = 0;
    for (std::string line; std::getline(status, line);)
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) switches = std::stol(line.substr(24));
    sample.byTask[std::atol(entry->d_name)] = switches;
  }
  ::closedir(tasks);
  // utime and stime: fields 14 and 15, after the command name in parentheses.
  std::string stat = ReadLine(base + "/stat");
  const size_t close = stat.rfind(')');
  if (close != std::string::npos) {
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i >= 14) sample.cpuTicks += std::atol(field.c_str());
  }
  return sample;
}

// Wake-ups per second of each thread name and the CPU share over the window.
void Measure(pid_t pid, const char* title) {
  const Threads before = Sample(pid);
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(kWindowSeconds));
  const Threads after = Sample(pid);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Per thread: a thread that came in the window counts whole; the switches of one
  // that ended in it are lost with it.
  std::map<std::string, std::pair<int, long>> delta;
  for (const auto& [task, switches] : after.byTask) {
    const auto earlier = before.byTask.find(task);
    const long counted = switches - (earlier != before.byTask.end() ? earlier->second : 0);
    const std::string name = ReadLine("/proc/" + std::to_string(pid) + "/task/" + std::to_string(task) + "/comm");
    auto& slot = delta[name];
    ++slot.first;
    slot.second += counted;
  }
  long total = 0;
  std::printf("\n%s, %d s\n%-20s %7s %12s\n", title, kWindowSeconds, "thread", "threads", "wake-ups/s");
  std::multimap<long, std::string, std::greater<>> sorted;
  for (const auto& [name, slot] : delta) {
    const long switches = slot.second < 0 ? 0 : slot.second;
    total += switches;
    sorted.emplace(switches, name);
  }
  for (const auto& [switches, name] : sorted) {
    if (switches == 0) continue;
    std::printf("%-20s %7d %12.2f\n", name.c_str(), delta[name].first, static_cast<double>(switches) / seconds);
  }
  const double ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
  std::printf("%-20s %7zu %12.2f\n", "whole program", after.byTask.size(), static_cast<double>(total) / seconds);
  std::printf("CPU: %.2f %% of one core\n",
              static_cast<double>(after.cpuTicks - before.cpuTicks) / ticks / seconds * 100.0);
  std::fflush(stdout);
}

void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}

int Run(const char* self) {
  const std::string root = bench::MakeSandbox("belsora-bench-rest");
  if (root.empty()) return 1;
  // The status light's LED class devices, as the board has them.
  for (const char* colour : {"red", "green", "blue"}) {
    WriteFile(root + "/sys/class/leds/led::" + colour + "/brightness", "0\n");
    WriteFile(root + "/sys/class/leds/led::" + colour + "/max_brightness", "255\n");
  }
  int result = 1;
  {
    seriallink_test::SimProcess sim(root);
    // Paced like the 115200-baud line, one weight a second, a level balance, 100 g.
    (void)sim.Call("set_pacing", R"("on": true)");
    (void)sim.Call("set_stream", R"("period_ms": 1000)");
    (void)sim.Call("set_leveling", R"("data": "07000020400000")");
    (void)sim.Call("set_load", R"("grams": 100, "settle_ms": 0)");
    int fds[2];
    if (::pipe(fds) != 0) return 1;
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
    if (rc != 0) {
      ::close(fds[0]);
      return 1;
    }
    // The child's own output (its console log) is read and dropped, so that it never
    // blocks on a full pipe.
    std::thread drain;
    bool first = false;
    std::string pending;
    char buffer[65536];
    pollfd p{fds[0], POLLIN, 0};
    while (!first && ::poll(&p, 1, 150000) > 0) {
      const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      pending.append(buffer, static_cast<size_t>(n));
      for (size_t end = pending.find('\n'); end != std::string::npos && !first; end = pending.find('\n')) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        if (line.find(kFirstWeight) == std::string::npos) continue;
        first = true;
        std::printf("belsora start to the first live weight on the work screen: %.3f s (%s)\n",
                    std::chrono::duration<double>(Clock::now() - start).count(),
                    line.substr(line.find(kFirstWeight) + std::strlen(kFirstWeight)).c_str());
      }
    }
    if (first) {
      drain = std::thread([fd = fds[0]] {
        char sink[65536];
        while (::read(fd, sink, sizeof sink) > 0) {
        }
      });
      std::this_thread::sleep_for(std::chrono::seconds(5));  // past the start-up's last steps
      Measure(pid, "one weight a second");
      (void)sim.Call("set_stream", R"("period_ms": 50)");
      std::this_thread::sleep_for(std::chrono::seconds(3));
      Measure(pid, "twenty weights a second");
      result = 0;
    } else {
      std::printf("no live weight on the work screen within 150 s\n");
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (drain.joinable()) drain.join();
    ::close(fds[0]);
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--child") == 0) return Child();
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return 1;
  self[n] = '\0';
  return Run(self);
}
