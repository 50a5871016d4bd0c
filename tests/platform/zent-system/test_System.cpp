// libzent-system and zent-system-service on the test bus. Nothing here restarts the
// machine: the service class runs with a fake restart step, and the real program runs
// under the sandbox root (which makes it refuse) and, when the test runs as root,
// under an unprivileged uid as well.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "DbusTestBus.h"
#include "MachineRestart.h"
#include "RecordingSystemServices.h"
#include "SandboxRoot.h"
#include "SystemServiceAdaptor.h"
#include "system/SYS_Path.h"
#include "zent-system/System.h"

using namespace std::chrono_literals;
using qz::zent::system::OperationFailedException;
using qz::zent::system::System;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The complete what() text: the exception type in brackets, then the message. Both the fake and
// the real refusal must produce exactly this.
constexpr const char* kRefused = "[qz.zent.system.OperationFailedException] Restart could not be executed";

// Records the restart steps in call order. The mutex is needed because the service calls it from
// the event-loop thread while the test thread reads the list.
class FakeRestart final : public qz::zent::system::services::MachineRestart {
 public:
  void SyncFileSystems() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_steps.push_back("sync");
  }
  // Returns an errno value, with 0 for success, which is the default until answer() sets another.
  int RestartNow() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_steps.push_back("restart");
    return m_error;
  }
  void answer(int error) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_error = error;
  }
  std::vector<std::string> steps() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_steps;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_steps;
  int m_error{0};
};

// An empty result means the call returned normally. Exceptions of other types are not caught, so
// they fail the test instead of passing as text.
std::string rebootText() {
  try {
    System::Reboot();
  } catch (const OperationFailedException& e) {
    return e.what();
  }
  return "";
}

class ZentSystemClient : public ::testing::Test {
 protected:
  // The object is exported before the event loop starts, so no request can be handled while the
  // adaptor is missing.
  void SetUp() override {
    m_connection = sdbus::createSystemBusConnection("com.qz.zent.system");
    m_service = std::make_unique<qz::zent::system::services::SystemServiceAdaptor>(*m_connection, "/com/qz/zent/system",
                                                                                   m_restart);
    m_connection->enterEventLoopAsync();
  }
  // Undoes SetUp in reverse: the loop stops first so that no call reaches a dying adaptor, and the
  // adaptor goes before the connection it was built on.
  void TearDown() override {
    m_connection->leaveEventLoop();
    m_service.reset();
    m_connection.reset();
  }

  // Member order matters. The bus is up before anything connects and is destroyed last, and the
  // fake restart outlives the adaptor that was given it.
  TestSupport::DbusTestBus m_bus;
  FakeRestart m_restart;
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<qz::zent::system::services::SystemServiceAdaptor> m_service;
};

}  // namespace

TEST(ZentSystemException, TextIsTagTypeAndMessage) {
  const OperationFailedException e("Restart could not be executed");
  EXPECT_STREQ(e.what(), kRefused);
  const qz::zent::system::Exception& base = e;
  const std::exception& root = e;
  // Reading the text through both base types shows that no part of it is lost when a caller
  // catches a more general exception.
  EXPECT_STREQ(base.what(), kRefused);
  EXPECT_STREQ(root.what(), kRefused);
}

TEST_F(ZentSystemClient, RebootFlushesThenRestartsAndReturnsOnSuccess) {
  EXPECT_EQ(rebootText(), "");
  // The order is the point, since data not yet flushed would be lost in a restart. The exact list
  // also shows that each step ran once.
  EXPECT_THAT(m_restart.steps(), ElementsAre("sync", "restart"));
}

TEST_F(ZentSystemClient, ARefusedRestartThrowsAndNamesTheErrorOnStandardError) {
  // EPERM is 1, so the service writes its system text and "(1)" to standard error, while the
  // client receives just the fixed refusal. The capture sees that line because the service runs in
  // this process.
  m_restart.answer(EPERM);
  ::testing::internal::CaptureStderr();
  const std::string text = rebootText();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(text, kRefused);
  EXPECT_EQ(err, "ERROR: Operation not permitted (1)\n");
}

// The bus runs but nobody owns the service name, so the error comes from the bus itself. The rest
// of its text is left unchecked.
TEST(ZentSystemClientWithoutService, ThrowsTheBusErrorAsTheTypedException) {
  TestSupport::DbusTestBus bus;
  EXPECT_THAT(rebootText(),
              StartsWith("[qz.zent.system.OperationFailedException] [org.freedesktop.DBus.Error.ServiceUnknown] "));
}

TEST(ZentSystemClientWithoutBus, ThrowsTheTypedException) {
  EXPECT_THAT(rebootText(), StartsWith("[qz.zent.system.OperationFailedException] "));
}

TEST(ZentSystemService, RefusesToRestartUnderASandboxRoot) {
  TestSupport::SandboxRoot root;
  // Must hold before the real program starts, because an empty root would let the machine restart.
  ASSERT_FALSE(Utilities::root_folder().empty());
  // As root the program also runs unprivileged, so the kernel would refuse as well.
  std::optional<uid_t> user;
  TestSupport::DbusTestBusOptions options;
  if (::getuid() == 0) {
    user = 65534;
    // A program under another uid may own the bus name only if the policy allows it, so the rule
    // names the same uid.
    options.extraConfig = R"(<policy user="65534"><allow own="com.qz.zent.system"/></policy>)";
  }
  TestSupport::DbusTestBus bus(options);
  auto& service = bus.startService(ZENT_SYSTEM_SERVICE, "com.qz.zent.system", 10s, user);
  EXPECT_EQ(rebootText(), kRefused);
  EXPECT_THAT(service.errorText(), HasSubstr("ERROR: Operation not permitted (1)\n"));
  // A refusal is an answer to the caller and must not end the service.
  EXPECT_TRUE(service.running());
}

TEST(ZentSystemPolicy, DeniesAStrangerAndTheServiceIsNotCalled) {
  const uid_t stranger = 65534;
  TestSupport::DbusTestBusOptions options;
  // Without root the test cannot switch uid, so it names a different uid as the program's user and
  // makes the call itself. With root, the probe program makes the call under the stranger's uid.
  if (::getuid() != 0) options.programUser = stranger;  // the test itself is the stranger
  TestSupport::DbusTestBus bus(options);
  TestSupport::RecordingZentSystemService standIn(bus);
  std::string text;
  if (::getuid() == 0) {
    auto& probe = bus.startProgram(SYSTEM_ACTION_PROBE, {"reboot"}, stranger);
    const auto status = probe.waitForExit(30s);
    ASSERT_TRUE(status.has_value());
    text = probe.outputText();
  } else {
    text = rebootText();
  }
  EXPECT_THAT(text, StartsWith("[qz.zent.system.OperationFailedException] [org.freedesktop.DBus.Error.AccessDenied] "));
  // Zero calls shows that the bus turned the message away before delivery, and not that the
  // service refused it.
  EXPECT_EQ(standIn.rebootCalls(), 0);
}

// The balance around the program plays the restart under a sandbox root: the service
// hands it a line on the pipe it reads, and refuses as before when nothing reads there
// or the path is no pipe.
TEST(ZentSystemService, UnderASandboxRootTheRestartGoesToTheBalancesPipe) {
  TestSupport::SandboxRoot root;
  ASSERT_FALSE(Utilities::root_folder().empty()) << "the kernel restart would run";
  const std::string pipe = Utilities::root_path(qz::zent::system::services::kSandboxRestartPipe);
  std::filesystem::create_directories(std::filesystem::path(pipe).parent_path());
  qz::zent::system::services::KernelRestart restart;

  EXPECT_EQ(restart.RestartNow(), EPERM) << "no pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening a FIFO for writing normally waits for a reader, so this call must return at once
  // instead of hanging the service.
  EXPECT_EQ(restart.RestartNow(), EPERM) << "no reader";
  // With O_NONBLOCK the read end opens although no writer exists yet.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(restart.RestartNow(), 0);
  char line[32] = {};
  // Eight bytes are the seven letters of "restart" and the newline. One byte of the buffer stays
  // zero to end the string.
  EXPECT_EQ(::read(reader, line, sizeof line - 1), 8);
  EXPECT_STREQ(line, "restart\n");
  ::close(reader);

  std::filesystem::remove(pipe);
  std::ofstream(pipe) << "";
  EXPECT_EQ(restart.RestartNow(), EPERM) << "a plain file";
  // The refusal must also leave the file unwritten, so its size stays 0.
  EXPECT_EQ(std::filesystem::file_size(pipe), 0u);
}
