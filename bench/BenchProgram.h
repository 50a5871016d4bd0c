#pragma once
// The program's sequence in a child copy of a benchmark (the platform is made of
// singletons, so every run is a process of its own), against the simulator of the run
// command's balance: firmware 1.2.3.4 with levelling module 2.0.7, level, whose firmware
// files lie beside the program, so that no submodule needs an update.

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include <vector>

extern char** environ;

namespace bench {

// The simulator's options of the run command's balance.
inline std::vector<std::string> RunCommandModule() { return {"--version-text", "1.2.3.4", "--leveling", "207"}; }

// The firmware files of the submodules in the resource folder beside the program, as
// the run command places them, carrying the versions its simulator reports.
inline void PlaceFirmware(const std::string& root, const std::string& self) {
  const std::string folder = root + std::filesystem::path(self).parent_path().string() + "/resource/modules";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const char* name : {"weighingModule_1.2.3.4", "levelingModule_2.0.7"}) {
    if (FILE* file = std::fopen((folder + "/" + name + ".mot").c_str(), "w")) {
      std::fputs("S00600004844521B\nS9030000FC\n", file);
      std::fclose(file);
    }
  }
}

// This program's own path; empty when it cannot be read.
inline std::string SelfPath() {
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  self[n] = '\0';
  return self;
}

inline std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// A child copy of this program started with "--child" (and the given arguments), its
// standard output on a pipe that is read line by line.
class Child {
 public:
  Child(const std::string& self, const std::vector<std::string>& args = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<std::string> all = {self, "--child"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    m_start = std::chrono::steady_clock::now();
    const int rc = ::posix_spawn(&m_pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
      m_pid = -1;
      ::close(fds[0]);
      return;
    }
    m_out = fds[0];
  }
  ~Child() {
    Kill();
    if (m_drain.joinable()) m_drain.join();
    if (m_out >= 0) ::close(m_out);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return m_pid; }
  // Seconds since the spawn.
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }
  // Hands each line of the child's output to seen (with the seconds since the spawn)
  // until it returns true (then true), the output ends or nothing came for timeoutMs.
  bool ReadUntil(const std::function<bool(const std::string&, double)>& seen, int timeoutMs = 150000) {
    if (m_out < 0) return false;
    char buffer[65536];
    pollfd p{m_out, POLLIN, 0};
    for (;;) {
      for (size_t end = m_pending.find('\n'); end != std::string::npos; end = m_pending.find('\n')) {
        const std::string line = m_pending.substr(0, end);
        m_pending.erase(0, end + 1);
        if (seen(line, Seconds())) return true;
      }
      if (::poll(&p, 1, timeoutMs) <= 0) return false;
      const ssize_t n = ::read(m_out, buffer, sizeof buffer);
      if (n <= 0) return false;
      m_pending.append(buffer, static_cast<size_t>(n));
    }
  }
  // The line that contains marker; empty when none came.
  std::string WaitForLine(const std::string& marker, int timeoutMs = 150000) {
    std::string found;
    (void)ReadUntil(
        [&](const std::string& line, double) {
          if (line.find(marker) == std::string::npos) return false;
          found = line;
          return true;
        },
        timeoutMs);
    return found;
  }
  // From now on the child's output is read and dropped, so that it never blocks on a
  // full pipe.
  void Drain() {
    if (m_out < 0 || m_drain.joinable()) return;
    m_drain = std::thread([fd = m_out] {
      char sink[65536];
      while (::read(fd, sink, sizeof sink) > 0) {
      }
    });
  }
  // The exit status; -1 when it did not end.
  int Wait() {
    if (m_pid <= 0) return -1;
    int status = 0;
    const pid_t done = ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    return done > 0 ? status : -1;
  }
  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    (void)Wait();
  }

 private:
  pid_t m_pid{-1};
  int m_out{-1};
  std::string m_pending;
  std::thread m_drain;
  std::chrono::steady_clock::time_point m_start;
};

// The resident memory of a process in MB (VmRSS); negative when it cannot be read.
inline double ResidentMB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1;
}

inline int ThreadCount(pid_t pid) {
  int count = 0;
  DIR* tasks = ::opendir(("/proc/" + std::to_string(pid) + "/task").c_str());
  if (tasks == nullptr) return 0;
  while (const dirent* entry = ::readdir(tasks))
    if (entry->d_name[0] != '.') ++count;
  ::closedir(tasks);
  return count;
}

// The load of the machine as uptime gives it, for the figures of times.
inline std::string LoadAverage() {
  std::string line = ReadFirstLine("/proc/loadavg");
  std::istringstream fields(line);
  std::string one, five, fifteen;
  fields >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen + " on " + std::to_string(std::thread::hardware_concurrency()) + " cores";
}

}  // namespace bench
