#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "vuko-system/System.h"

using namespace std::chrono_literals;
using ::testing::StartsWith;
using TestSupport::DbusTestBus;

namespace {

std::string busAddress() {
  const char* value = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
  return value ? value : "<unset>";
}

}  // namespace

TEST(DbusTestBus, PointsTheSystemBusAddressAtItselfWhileItLives) {
  EXPECT_EQ(busAddress(), TestSupport::kNoSystemBusAddress);
  {
    DbusTestBus bus;
    EXPECT_EQ(busAddress(), bus.address());
    EXPECT_THAT(bus.address(), StartsWith("unix:path=" + bus.folder() + "/"));
    EXPECT_TRUE(bus.isCurrent());
  }
  // Never unset, never the machine's bus.
  EXPECT_EQ(busAddress(), TestSupport::kNoSystemBusAddress);
}

TEST(DbusTestBus, RefusesToStartAServiceWhenTheAddressNamesAnotherBus) {
  DbusTestBus bus;
  const std::string own = bus.address();
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/run/dbus/system_bus_socket", 1);
  EXPECT_FALSE(bus.isCurrent());
  EXPECT_THROW(bus.startService(VUKO_SYSTEM_SERVICE, "com.qz.vuko.system"), std::runtime_error);
  EXPECT_THROW(TestSupport::RecordingVukoSystemService standIn(bus), std::runtime_error);
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", own.c_str(), 1);
  EXPECT_FALSE(bus.nameHasOwner("com.qz.vuko.system"));
}

TEST(DbusTestBus, StartsAServiceAndWaitsUntilItOwnsItsName) {
  DbusTestBus bus;
  auto& service = bus.startService(VUKO_SYSTEM_SERVICE, "com.qz.vuko.system");
  EXPECT_TRUE(bus.nameHasOwner("com.qz.vuko.system"));
  EXPECT_NO_THROW(qz::vuko::system::System::CmdProcess("true"));
  service.stop();
  EXPECT_TRUE(bus.waitForName("com.qz.vuko.system", false, 10s));
}

TEST(DbusTestBus, ReportsAProgramThatEndsBeforeOwningTheName) {
  DbusTestBus bus;
  // A program that never speaks D-Bus ends at once: the wait must not run to its deadline.
  EXPECT_THROW(bus.startService("/bin/true", "com.qz.vuko.system", 600s), std::runtime_error);
}

TEST(DbusTestBus, ClientsFailFastWithoutABus) {
  ASSERT_EQ(busAddress(), TestSupport::kNoSystemBusAddress);
  EXPECT_THROW(qz::vuko::system::System::CmdProcess("true"), qz::vuko::system::OperationFailedException);
}

TEST(DbusTestBus, RunsAPythonDbusmockServiceForMockedSystemServices) {
  TestSupport::DbusTestBusOptions options;
  options.extraPolicy = R"(<allow send_destination="org.example.Mocked"/>)";
  DbusTestBus bus(options);
  // Debian's own interpreter: another python3 earlier on PATH may not see dbusmock.
  auto& mock = bus.startService(
      "/usr/bin/python3",
      {"-m", "dbusmock", "--system", "org.example.Mocked", "/org/example/Mocked", "org.example.Mocked"},
      "org.example.Mocked", 30s);
  EXPECT_TRUE(mock.running());
}

// The policy tests run a program as an unprivileged uid. A build folder closed to
// other users (a clone in /root) does not stop it: it still runs as that uid. A
// program that uid may not execute stops the test with a message saying so, not with
// a service that merely "ended" before taking its name.
TEST(DbusTestBus, AProgramInAFolderClosedToItsUserStillRunsAsThatUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a program as another uid needs root";
  namespace fs = std::filesystem;
  DbusTestBus bus;
  const fs::path closed = fs::path(bus.folder()) / "closed";
  fs::create_directories(closed);
  ASSERT_EQ(::chmod(closed.c_str(), 0700), 0);
  const fs::path id = closed / "id";
  fs::copy_file("/usr/bin/id", id);
  auto& process = bus.startProgram(id.string(), {"-u"}, uid_t{65534});
  const auto status = process.waitForExit(10s);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << process.errorText();
  EXPECT_EQ(process.outputText(), "65534\n");

  const fs::path notExecutable = closed / "service";
  fs::copy_file("/bin/true", notExecutable);
  ASSERT_EQ(::chmod(notExecutable.c_str(), 0700), 0);
  try {
    (void)bus.startService(notExecutable.string(), "com.qz.vuko.system", 10s, uid_t{65534});
    ADD_FAILURE() << "the service was started";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("uid 65534 cannot run " + notExecutable.string())) << e.what();
  }
  EXPECT_FALSE(bus.nameHasOwner("com.qz.vuko.system"));
}

namespace {

constexpr const char* kReportFd = "BELSORA_TEST_BUS_REPORT_FD";

// The pids of the calling process's children, from every thread's list.
std::vector<pid_t> ownChildren() {
  namespace fs = std::filesystem;
  std::vector<pid_t> children;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream list(task.path() / "children");
    for (pid_t pid; list >> pid;) children.push_back(pid);
  }
  return children;
}

// Gone, or a zombie nobody has reaped yet: either way it runs no more.
bool ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return true;
  const auto close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

}  // namespace

// Run only by the test below, in a process of its own: a bus with a dbusmock service,
// then an end without destructors, as a sanitizer's halt or an abort ends a test.
TEST(DbusTestBusHelper, DISABLED_StartsABusAndAMockThenEndsWithoutCleaningUp) {
  const char* fdText = std::getenv(kReportFd);
  if (fdText == nullptr) GTEST_SKIP() << "run by DbusTestBus.ABusAndItsServicesEndWithATestThatDiesWithoutCleaningUp";
  const int fd = std::atoi(fdText);
  // The report ends when this process does, not when the last program it starts does.
  ASSERT_EQ(::fcntl(fd, F_SETFD, FD_CLOEXEC), 0);
  TestSupport::DbusTestBusOptions options;
  options.extraPolicy = R"(<allow send_destination="org.example.Mocked"/>)";
  auto* bus = new DbusTestBus(options);
  (void)bus->startService(
      "/usr/bin/python3",
      {"-m", "dbusmock", "--system", "org.example.Mocked", "/org/example/Mocked", "org.example.Mocked"},
      "org.example.Mocked", 30s);
  std::string pids;
  for (const pid_t pid : ownChildren()) pids += std::to_string(pid) + "\n";
  (void)!::write(fd, pids.data(), pids.size());
  // Straight to the kernel, as a killed test ends: the test main would take a plain
  // _Exit in a case for a fault and end with 1.
  ::syscall(SYS_exit_group, 66);
}

TEST(DbusTestBus, ABusAndItsServicesEndWithATestThatDiesWithoutCleaningUp) {
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string fdText = std::to_string(report[1]);
  std::string filter = "--gtest_filter=DbusTestBusHelper.DISABLED_StartsABusAndAMockThenEndsWithoutCleaningUp";
  std::string disabled = "--gtest_also_run_disabled_tests";
  char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), disabled.data(), nullptr};
  const pid_t helper = ::fork();
  if (helper == 0) {
    ::close(report[0]);
    ::setenv(kReportFd, fdText.c_str(), 1);
    ::execv(argv[0], argv);
    ::_exit(127);
  }
  ::close(report[1]);
  ASSERT_GT(helper, 0);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(helper, &status, 0), helper);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 66) << "the helper did not reach its end: " << status;

  std::vector<pid_t> started;
  std::istringstream lines(text);
  for (pid_t pid; lines >> pid;) started.push_back(pid);
  ASSERT_GE(started.size(), 2u) << "expected the bus daemon and the mock: " << text;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  for (const pid_t pid : started) {
    while (!ended(pid) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(ended(pid)) << "pid " << pid << " outlived the test that started it";
    if (!ended(pid)) ::kill(pid, SIGKILL);
  }
}
