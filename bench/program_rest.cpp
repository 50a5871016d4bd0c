// belsora at rest: how often each of its threads wakes up and how much CPU it takes
// while the work screen of basic weighing shows live weights, at the module's default
// stream (five weights a second), at one weight a second and at twenty, each over 20 s,
// and the time from the start of the process to the first live weight on the work
// screen. The program's sequence runs in a child copy of this program (the platform is
// made of singletons) in a fresh sandbox root seeded as a new balance, against the paced
// simulator of the run command's balance with 100 g on the pan. Its window is drawn
// offscreen by the threaded render loop, so that the render thread a window has runs
// and draws every weight. A wake-up is a voluntary context switch: the thread slept and
// came back. Without a system bus, as the sandbox has none: the calls to the command
// service fail at once and are logged.
//
//   bench-program_rest [--window] [seconds]   (20 s by default)
//
// --window draws on the display that DISPLAY names (an Xvfb, say) with the platform's
// own render loop instead.

#include <dirent.h>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <algorithm>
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

#include "BenchProgram.h"
#include "BenchSandbox.h"
#include "SandboxSeed.h"
#include "SimHarness.h"
#include "main/GUI_Program.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kFirstWeight = "first live weight on the work screen: ";
constexpr const char* kLinkThread = "Loadcell device";

// The child: the program's sequence, which tells when the work page shows its first
// weight and then runs on until it is killed (or for at most ten minutes).
int RunChild() {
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
    QTimer::singleShot(600000, &engine, [] { QCoreApplication::exit(1); });
  };
  return HMI::GUI_RunProgram(argc, argv, options);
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
  std::string stat = bench::ReadFirstLine(base + "/stat");
  const size_t close = stat.rfind(')');
  if (close != std::string::npos) {
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i >= 14) sample.cpuTicks += std::atol(field.c_str());
  }
  return sample;
}

// What the simulator has sent so far: weight records and lines of every kind (the
// records among them); negative when it does not say.
struct Sent {
  long records{-1};
  long lines{-1};
};

Sent SentSoFar(seriallink_test::SimProcess& sim) {
  const std::string reply = sim.Call("stats");
  auto field = [&](const std::string& name) {
    const size_t at = reply.find("\"" + name + "\": ");
    return at == std::string::npos ? -1L : std::atol(reply.c_str() + at + name.size() + 4);
  };
  return {field("records"), field("lines")};
}

struct Goals {
  double wholePerSecond{0};  // 0: none
  bool linkOncePerWeight{false};
};

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// Wake-ups per second (and per weight) of each thread name and the CPU share over the
// window, each figure that has a goal beside it; whether the goals were met.
bool Measure(pid_t pid, seriallink_test::SimProcess& sim, int windowSeconds, const char* title, const Goals& goals) {
  const Sent sentBefore = SentSoFar(sim);
  const Threads before = Sample(pid);
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(windowSeconds));
  const Threads after = Sample(pid);
  const Sent sentAfter = SentSoFar(sim);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double weights = sentBefore.records >= 0 && sentAfter.records >= 0
                             ? static_cast<double>(sentAfter.records - sentBefore.records)
                             : 0;
  const double lines =
      sentBefore.lines >= 0 && sentAfter.lines >= 0 ? static_cast<double>(sentAfter.lines - sentBefore.lines) : 0;
  // Per thread: a thread that came in the window counts whole; the switches of one
  // that ended in it are lost with it.
  std::map<std::string, std::pair<int, long>> delta;
  for (const auto& [task, switches] : after.byTask) {
    const auto earlier = before.byTask.find(task);
    const long counted = switches - (earlier != before.byTask.end() ? earlier->second : 0);
    const std::string name =
        bench::ReadFirstLine("/proc/" + std::to_string(pid) + "/task/" + std::to_string(task) + "/comm");
    auto& slot = delta[name];
    ++slot.first;
    slot.second += counted;
  }
  std::printf("\n%s, %d s, %.2f weights a second (%.2f further lines of the module)\n%-20s %7s %12s %12s\n", title,
              windowSeconds, weights / seconds, (lines - weights) / seconds, "thread", "threads", "wake-ups/s",
              "per weight");
  long total = 0;
  std::multimap<long, std::string, std::greater<>> sorted;
  for (const auto& [name, slot] : delta) {
    const long switches = slot.second < 0 ? 0 : slot.second;
    total += switches;
    sorted.emplace(switches, name);
  }
  bool met = true;
  for (const auto& [switches, name] : sorted) {
    if (switches == 0) continue;
    const double perWeight = weights > 0 ? static_cast<double>(switches) / weights : 0;
    std::printf("%-20s %7d %12.2f %12.2f", name.c_str(), delta[name].first, static_cast<double>(switches) / seconds,
                perWeight);
    if (name == kLinkThread && goals.linkOncePerWeight) {
      // A weight is one line of the module; its other lines (the heartbeat's answers)
      // wake the thread as well.
      const bool ok = weights > 0 && static_cast<double>(switches) <= lines;
      met = met && ok;
      std::printf("   goal <= 1 per weight (%.2f per line of the module): %s",
                  lines > 0 ? static_cast<double>(switches) / lines : 0.0, Verdict(ok));
    }
    std::printf("\n");
  }
  const double whole = static_cast<double>(total) / seconds;
  std::printf("%-20s %7zu %12.2f %12.2f", "whole program", after.byTask.size(), whole,
              weights > 0 ? static_cast<double>(total) / weights : 0);
  if (goals.wholePerSecond > 0) {
    const bool ok = whole <= goals.wholePerSecond;
    met = met && ok;
    std::printf("   goal <= %.0f/s: %s", goals.wholePerSecond, Verdict(ok));
  }
  const double ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
  std::printf("\nCPU: %.2f %% of one core\n",
              static_cast<double>(after.cpuTicks - before.cpuTicks) / ticks / seconds * 100.0);
  std::fflush(stdout);
  return met;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}

int Run(const std::string& self, int windowSeconds, bool window) {
  const std::string root = bench::MakeSandbox("belsora-bench-rest");
  if (root.empty()) return 1;
  // The status light's LED class devices, as the board has them.
  for (const char* colour : {"red", "green", "blue"}) {
    WriteFile(root + "/sys/class/leds/led::" + colour + "/brightness", "0\n");
    WriteFile(root + "/sys/class/leds/led::" + colour + "/max_brightness", "255\n");
  }
  bench::PlaceFirmware(root, self);
  int result = 1;
  {
    seriallink_test::SimProcess sim(root, "/dev/ttymxc2", "weighing", bench::RunCommandModule());
    // Paced like the 115200-baud line, a level balance, 100 g.
    (void)sim.Call("set_pacing", R"("on": true)");
    (void)sim.Call("set_leveling", R"("data": "07000020400000")");
    (void)sim.Call("set_load", R"("grams": 100, "settle_ms": 0)");
    if (!window) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      // The render thread of a window, on the software scene graph offscreen has.
      ::setenv("QSG_RENDER_LOOP", "threaded", 1);
    }
    bench::Child child(self);
    const std::string first = child.WaitForLine(kFirstWeight);
    if (!first.empty()) {
      std::printf("belsora start to the first live weight on the work screen: %.3f s (%s), paced\n", child.Seconds(),
                  first.substr(first.find(kFirstWeight) + std::strlen(kFirstWeight)).c_str());
      child.Drain();
      std::this_thread::sleep_for(std::chrono::seconds(5));  // past the start-up's last steps
      std::printf("threads: %d, resident memory %.1f MB\n", bench::ThreadCount(child.Pid()),
                  bench::ResidentMB(child.Pid()));
      bool met = Measure(child.Pid(), sim, windowSeconds, "the module's default stream", {25, true});
      (void)sim.Call("set_stream", R"("period_ms": 1000)");
      std::this_thread::sleep_for(std::chrono::seconds(3));
      met = Measure(child.Pid(), sim, windowSeconds, "one weight a second", {10, true}) && met;
      (void)sim.Call("set_stream", R"("period_ms": 50)");
      std::this_thread::sleep_for(std::chrono::seconds(3));
      (void)Measure(child.Pid(), sim, windowSeconds, "twenty weights a second", {});
      std::printf("\ngoals: %s\n", met ? "all met" : "MISSED");
      result = 0;
    } else {
      std::printf("no live weight on the work screen within 150 s\n");
    }
    child.Kill();
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) return RunChild();
  const std::string self = bench::SelfPath();
  if (self.empty()) return 1;
  bool window = false;
  int seconds = 20;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) {
      window = true;
    } else {
      seconds = std::max(1, std::atoi(argv[i]));
    }
  }
  if (window && std::getenv("DISPLAY") == nullptr) {
    std::fprintf(stderr, "--window needs DISPLAY\n");
    return 2;
  }
  std::printf("load average %s; %s\n", bench::LoadAverage().c_str(),
              window ? "the window on the display" : "the window offscreen, threaded render loop");
  return Run(self, seconds, window);
}
