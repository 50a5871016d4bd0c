// Every test program runs in a sandbox root of its own, so nothing a test does
// reaches the machine's /mnt/data, /dev or /etc. After every test the root's log
// folder is scanned for the registered secrets; a hit fails the program.
#include <gtest/gtest.h>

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

}  // namespace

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
    result = RUN_ALL_TESTS();
  }
  return result != 0 || TestSupport::SecretScanFailed() ? 1 : 0;
}
