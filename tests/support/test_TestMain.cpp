// The test main's own guard: a case that ends the process, by any of the C library's
// ways out, fails the program even with status 0, and a case that returns passes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kWay = "BELSORA_TEST_MAIN_WAY_OUT";

// Run by the case below in a process of its own; ends that process the way it is told.
TEST(TestMainHelper, DISABLED_EndsTheProcess) {
  const std::string way = std::getenv(kWay) != nullptr ? std::getenv(kWay) : "";
  if (way == "exit") std::exit(0);
  if (way == "quick_exit") std::quick_exit(0);
  if (way == "_exit") ::_exit(0);
  if (way == "_Exit") std::_Exit(0);
}

struct Ending {
  int status = -1;
  std::string errors;
};

Ending RunHelper(const std::string& way) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=TestMainHelper.DISABLED_EndsTheProcess";
  std::string disabled = "--gtest_also_run_disabled_tests";
  char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), disabled.data(), nullptr};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe[1], 2);
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::setenv(kWay, way.c_str(), 1);
    ::execv(argv[0], argv);
    ::_exit(127);
  }
  ::close(pipe[1]);
  Ending run;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    run.errors.append(buffer, static_cast<size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

TEST(TestMain, ACaseThatEndsTheProcessFailsTheProgramWhateverWayItTakes) {
  for (const char* way : {"exit", "quick_exit", "_exit", "_Exit"}) {
    SCOPED_TRACE(way);
    const Ending run = RunHelper(way);
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("case count: the process ended in TestMainHelper.DISABLED_EndsTheProcess"),
              std::string::npos)
        << run.errors;
  }
}

TEST(TestMain, ACaseThatReturnsPasses) {
  const Ending run = RunHelper("return");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors.find("case count"), std::string::npos) << run.errors;
}

}  // namespace
