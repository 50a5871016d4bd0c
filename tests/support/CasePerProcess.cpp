/*
 * Runs the selected test cases one by one, each in a fresh copy of this program, so that state
 * left by one cannot affect the next. The parent has a copy list the cases, then starts one copy
 * per case with a filter and sums up the wait statuses. An environment variable marks the copies,
 * which keeps them from splitting up again. The mode must be switched on before
 * RanCasesInChildProcesses is asked, and a false answer leaves the cases to the caller.
 */
#include "CasePerProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace TestSupport {

namespace {

std::atomic<bool> g_oneCaseEach{false};
// Set in the children: they run their one case themselves.
constexpr const char* kChild = "BELSORA_TEST_CASE_CHILD";

std::string Self() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  // readlink adds no terminating zero, which is why one byte of the buffer was held back.
  path[n] = '\0';
  return path;
}

// Runs this program again with the arguments; its output on ours, or gathered into
// *output. Its wait status, -1 when it did not start.
int RunSelf(const std::string& self, const std::vector<std::string>& arguments, std::string* output) {
  int pipe[2] = {-1, -1};
  if (output != nullptr && ::pipe2(pipe, O_CLOEXEC) != 0) return -1;
  // Text still buffered here would otherwise appear after the child's output.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // The copy made by dup2 does not inherit close-on-exec, so stdout survives the exec while both
    // pipe ends close.
    if (output != nullptr) ::dup2(pipe[1], 1);
    ::setenv(kChild, "1", 1);
    std::vector<std::string> all{self};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(self.c_str(), argv.data());
    ::_exit(127);
  }
  // The parent's write end must be closed first, or read would never report the end of the output.
  if (output != nullptr) {
    ::close(pipe[1]);
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
      if (got < 0) {
        if (errno == EINTR) continue;
        break;
      }
      output->append(buffer, static_cast<size_t>(got));
    }
    ::close(pipe[0]);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

// The cases the arguments select, as the program lists them: "Suite." lines, each
// followed by its cases indented, a parameter's description after "  #".
std::vector<std::string> Selected(const std::string& self, std::vector<std::string> arguments) {
  arguments.push_back("--gtest_list_tests");
  std::string listing;
  // A failed listing looks like an empty selection, and the caller then falls back to running
  // in-process.
  if (RunSelf(self, arguments, &listing) != 0) return {};
  std::vector<std::string> cases;
  std::istringstream lines(listing);
  std::string suite;
  for (std::string line; std::getline(lines, line);) {
    const size_t note = line.find("  #");
    if (note != std::string::npos) line.erase(note);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.empty()) continue;
    if (line[0] != ' ') {
      suite = line;
    } else {
      // The suite line ends in a dot, so "Suite." and "  Case" join to "Suite.Case", which serves
      // as a filter.
      cases.push_back(suite + line.substr(line.find_first_not_of(' ')));
    }
  }
  return cases;
}

}  // namespace

bool IsCaseChild() { return std::getenv(kChild) != nullptr; }

// Must match kChild and the value RunSelf sets.
const char* CaseChildEnvironment() { return "BELSORA_TEST_CASE_CHILD=1"; }

bool RunEachCaseInAProcessOfItsOwn() {
  g_oneCaseEach = true;
  return true;
}

bool RanCasesInChildProcesses(const std::vector<std::string>& arguments, int* code) {
  // Without the check for the child mark, each copy would start copies in turn.
  if (!g_oneCaseEach || std::getenv(kChild) != nullptr || GTEST_FLAG_GET(list_tests)) return false;
  const std::string self = Self();
  if (self.empty()) return false;
  const std::vector<std::string> given(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
  const std::vector<std::string> cases = Selected(self, given);
  // With one case there is nothing to separate.
  if (cases.size() <= 1) return false;
  std::printf("[==========] %zu cases, each in a process of its own.\n", cases.size());
  std::vector<std::string> failed;
  for (const std::string& name : cases) {
    std::vector<std::string> one = given;
    one.push_back("--gtest_filter=" + name);  // the last filter given counts
    const int status = RunSelf(self, one, nullptr);
    // A wait status of 0 means a normal exit with 0; a crash or a failed start (-1) counts as
    // failed too.
    if (status != 0) failed.push_back(name);
  }
  std::printf("[==========] %zu cases ran, each in a process of its own.\n", cases.size());
  std::printf("[  PASSED  ] %zu cases.\n", cases.size() - failed.size());
  for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
  std::fflush(stdout);
  *code = failed.empty() ? 0 : 1;
  return true;
}

}  // namespace TestSupport
