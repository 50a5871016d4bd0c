// libvuko-system against its service class, served in the test process on the test
// bus with a fake shell: the XML, the generated glue and the error mapping together.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>

#include <memory>
#include <mutex>

#include "CommandShell.h"
#include "DbusTestBus.h"
#include "SandboxRoot.h"
#include "SystemServiceAdaptor.h"
#include "system/SYS_Command.h"
#include "vuko-system/System.h"

using qz::vuko::system::OperationFailedException;
using qz::vuko::system::System;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

constexpr const char* kPrefix = "[qz.vuko.system.OperationFailedException] OperationFailed: ";

class FakeShell final : public qz::vuko::system::service::CommandShell {
 public:
  int Run(const std::string& line) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(line);
    return m_runResult;
  }
  std::optional<int> RunReading(const std::string& line,
                                const std::function<void(std::string_view)>& onPiece) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(line);
    for (const auto& piece : m_pieces) onPiece(piece);
    return m_readingStatus;
  }
  void answerRun(int result) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runResult = result;
  }
  void answerReading(std::optional<int> status, std::vector<std::string> pieces = {}) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readingStatus = status;
    m_pieces = std::move(pieces);
  }
  std::vector<std::string> lines() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
  int m_runResult{0};
  std::optional<int> m_readingStatus{0};
  std::vector<std::string> m_pieces;
};

class VukoSystemClient : public ::testing::Test {
 protected:
  void SetUp() override {
    m_connection = sdbus::createSystemBusConnection("com.qz.vuko.system");
    m_service = std::make_unique<qz::vuko::system::service::SystemServiceAdaptor>(*m_connection, "/com/qz/vuko/system",
                                                                                  m_shell);
    m_connection->enterEventLoopAsync();
  }
  void TearDown() override {
    m_connection->leaveEventLoop();
    m_service.reset();
    m_connection.reset();
  }

  // What the service wrote to standard error during call.
  template <typename Call>
  std::string serviceErrorOutput(Call call) {
    ::testing::internal::CaptureStderr();
    call();
    return ::testing::internal::GetCapturedStderr();
  }

  TestSupport::SandboxRoot m_root;
  TestSupport::DbusTestBus m_bus;
  FakeShell m_shell;
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<qz::vuko::system::service::SystemServiceAdaptor> m_service;
};

std::string textOf(void (*call)()) {
  try {
    call();
  } catch (const OperationFailedException& e) {
    return e.what();
  }
  return "<no exception>";
}

}  // namespace

TEST(VukoSystemException, CarriesThePrefixAndKeepsTheMessageAlone) {
  const OperationFailedException e("Failed to excute command");
  EXPECT_STREQ(e.what(), "[qz.vuko.system.OperationFailedException] OperationFailed: Failed to excute command");
  EXPECT_EQ(e.message(), "Failed to excute command");
  const std::runtime_error& base = e;
  EXPECT_STREQ(base.what(), e.what());
}

TEST_F(VukoSystemClient, QuitPlymouthRunsTheSplashProgramOfTheRootAndReturns) {
  const std::string err = serviceErrorOutput([] { System::QuitPlymouth(); });
  EXPECT_EQ(err, "Start: quit plymouth\n");
  EXPECT_THAT(m_shell.lines(), ElementsAre(Utilities::shell_quote(m_root.path("/usr/bin/plymouth")) + " quit"));
}

TEST_F(VukoSystemClient, QuitPlymouthAnswersSuccessWhateverTheSplashProgramDid) {
  m_shell.answerRun(127 << 8);  // "not found" from the shell
  EXPECT_NO_THROW(System::QuitPlymouth());
}

TEST_F(VukoSystemClient, QuitPlymouthThrowsWhenNoShellCanStart) {
  m_shell.answerRun(-1);
  std::string text;
  const std::string err = serviceErrorOutput([&] { text = textOf(&System::QuitPlymouth); });
  EXPECT_EQ(text, std::string(kPrefix) + "Restart could not be executed");
  EXPECT_EQ(err, "Start: quit plymouth\nquit plymouth error\n");
}

TEST_F(VukoSystemClient, CmdProcessPassesTheLineUnchangedAndEchoesEachPiece) {
  m_shell.answerReading(0, {"one\n", "two"});
  const std::string line = "printf '%s\\n' \"$HOME\" 'it'\\''s'";
  const std::string err = serviceErrorOutput([&] { System::CmdProcess(line); });
  EXPECT_THAT(m_shell.lines(), ElementsAre(line));
  EXPECT_EQ(err, "Start: command excute\nthe command is: one\n\nthe command is: two\n");
}

TEST_F(VukoSystemClient, CmdProcessThrowsOnANonZeroStatus) {
  struct Row {
    std::optional<int> status;
    const char* err;
  };
  const Row rows[] = {
      {1 << 8, "Start: command excute\n"},
      {3 << 8, "Start: command excute\n"},
      {9, "Start: command excute\n"},  // killed by a signal
      {std::nullopt, "Start: command excute\nFailed to excute command\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.status.value_or(-1));
    m_shell.answerReading(row.status);
    std::string text;
    const std::string err = serviceErrorOutput([&] {
      try {
        System::CmdProcess("exit 3");
        text = "<no exception>";
      } catch (const OperationFailedException& e) {
        text = e.what();
      }
    });
    EXPECT_EQ(text, std::string(kPrefix) + "Failed to excute command");
    EXPECT_EQ(err, row.err);
  }
}

TEST(VukoSystemClientWithoutService, ThrowsTheBusErrorAsTheTypedException) {
  TestSupport::DbusTestBus bus;
  for (void (*call)() : {+[] { System::QuitPlymouth(); }, +[] { System::CmdProcess("true"); }}) {
    EXPECT_THAT(textOf(call), StartsWith(std::string(kPrefix) + "[org.freedesktop.DBus.Error.ServiceUnknown] "));
  }
}

TEST(VukoSystemClientWithoutBus, ThrowsTheTypedException) {
  EXPECT_THAT(textOf(+[] { System::QuitPlymouth(); }), StartsWith(kPrefix));
}
