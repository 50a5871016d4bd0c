// Every test program runs in a sandbox root of its own, so nothing a test does
// reaches the machine's /mnt/data, /dev or /etc. After every test the root's log
// folder is scanned for the registered secrets; a hit fails the program. A program
// that ends before every case it selected has ended fails too.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CasePerProcess.h"
#include "SandboxRoot.h"
#include "system/SYS_Locale.h"

namespace {

class SecretScanListener : public ::testing::EmptyTestEventListener {
 public:
  explicit SecretScanListener(TestSupport::SandboxRoot& root) : m_root(root) {}
  void OnTestEnd(const ::testing::TestInfo& test) override {
    const auto hits = m_root.scanForSecrets();
    if (hits.empty()) return;
    TestSupport::NoteSecretScanFailure(std::string("secret scan: after ") + test.test_suite_name() + "." + test.name() +
                                       ":\n" + TestSupport::DescribeSecretHits(hits));
  }

 private:
  TestSupport::SandboxRoot& m_root;
};

// Each case in a sandbox root of its own, as ctest's one case per process has it: a run
// of several cases in one process gives none of them the files an earlier one left.
class CaseRootListener : public ::testing::EmptyTestEventListener {
 public:
  // Before the fixture is made, so that its members find the case's root.
  void OnTestStart(const ::testing::TestInfo&) override { m_root = std::make_unique<TestSupport::SandboxRoot>(); }
  // After the fixture is gone: its log folder scanned for secrets, then removed.
  void OnTestEnd(const ::testing::TestInfo& test) override {
    const auto hits = m_root->scanForSecrets(true);
    if (!hits.empty())
      TestSupport::NoteSecretScanFailure(std::string("secret scan: after ") + test.test_suite_name() + "." +
                                         test.name() + ":\n" + TestSupport::DescribeSecretHits(hits));
    m_root.reset();
  }

 private:
  std::unique_ptr<TestSupport::SandboxRoot> m_root;
};

// The _exit after ours: a sanitizer's (which reports what it found first), else the C
// library's. Looked up before any case runs: a child forked from a threaded process may
// not call into the dynamic linker.
using ExitFunction = void (*)(int);
extern "C" void __interceptor__exit(int) __attribute__((weak));
ExitFunction g_nextExit = nullptr;

[[noreturn]] void EndProcess(int status) {
  if (g_nextExit != nullptr) g_nextExit(status);
  ::syscall(SYS_exit_group, status);
  __builtin_unreachable();
}

// A case that ends the process (an exit with status 0 on the way, say) leaves the cases
// after it unrun, and the program would pass on those that ran: it fails instead, on an
// exit from anywhere while cases run (atexit's, quick_exit's, and _exit's, which runs
// neither) and when fewer cases ended than were selected. Not in a death test's child,
// whose statement is to end the process, nor in a child a case forked.
class CaseCountListener : public ::testing::EmptyTestEventListener {
 public:
  static void Install() {
    g_nextExit = __interceptor__exit != nullptr ? __interceptor__exit
                                                : reinterpret_cast<ExitFunction>(::dlsym(RTLD_NEXT, "_exit"));
    s_process = ::getpid();
    std::atexit(Ended);
    std::at_quick_exit(Ended);
  }
  // From _exit and _Exit, which end the process without the handlers above.
  [[noreturn]] static void EndedAt(int status) {
    Ended();
    EndProcess(status);
  }
  void OnTestIterationStart(const ::testing::UnitTest& unit, int) override {
    s_selected = unit.test_to_run_count();
    s_ended = 0;
    if (s_selected == 0 && TestSupport::IsCaseChild()) {
      std::fprintf(stderr, "case count: the filter of this case's own process selected no case\n");
      s_failed = true;
    }
    s_running = GTEST_FLAG_GET(internal_run_death_test).empty();
  }
  void OnTestStart(const ::testing::TestInfo& test) override {
    std::snprintf(s_current, sizeof s_current, "%s.%s", test.test_suite_name(), test.name());
  }
  void OnTestEnd(const ::testing::TestInfo&) override { ++s_ended; }
  void OnTestIterationEnd(const ::testing::UnitTest&, int) override {
    s_running = false;
    if (s_ended >= s_selected) return;
    std::fprintf(stderr, "case count: %d of the %d cases selected ended\n", s_ended.load(), s_selected.load());
    s_failed = true;
  }
  static bool Failed() { return s_failed; }

 private:
  static void Ended() {
    if (!s_running || ::getpid() != s_process) return;
    std::fprintf(stderr, "case count: the process ended in %s, after %d of the %d cases selected had ended\n",
                 s_current, s_ended.load(), s_selected.load());
    std::fflush(stderr);
    EndProcess(1);
  }

  static inline pid_t s_process{0};
  static inline std::atomic<bool> s_running{false};
  static inline std::atomic<int> s_selected{0};
  static inline std::atomic<int> s_ended{0};
  static inline bool s_failed{false};
  static inline char s_current[512]{};
};

}  // namespace

// A plain _exit or std::_Exit inside a case reaches no atexit handler: taken here first.
extern "C" void _exit(int status) { CaseCountListener::EndedAt(status); }
extern "C" void _Exit(int status) noexcept { CaseCountListener::EndedAt(status); }

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  ::testing::InitGoogleTest(&argc, argv);
  if (int code = 0; TestSupport::RanCasesInChildProcesses(arguments, &code)) return code;
  std::signal(SIGPIPE, SIG_IGN);
  // The runs under another language: the process gets the environment's locale as a Qt
  // application object gives it, then the program entry's fix of the number rules.
  if (const char* qtLocale = std::getenv("BELSORA_TEST_QT_LOCALE"); qtLocale && std::strcmp(qtLocale, "1") == 0) {
    if (std::setlocale(LC_ALL, "") == nullptr) {
      std::fprintf(stderr, "the environment's locale is not generated: run scripts/install-deps\n");
      return 1;
    }
    Utilities::SYS_FixNumericLocale();
  }
  int result = 0;
  {
    TestSupport::SandboxRoot root;
    // Owned by GoogleTest once appended.
    ::testing::UnitTest::GetInstance()->listeners().Append(new SecretScanListener(root));
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseRootListener);
    CaseCountListener::Install();
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseCountListener);
    result = RUN_ALL_TESTS();
  }
  return result != 0 || TestSupport::SecretScanFailed() || CaseCountListener::Failed() ? 1 : 0;
}
