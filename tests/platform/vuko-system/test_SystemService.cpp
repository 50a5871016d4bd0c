// vuko-system-service, the real program, on the test bus. Only harmless command
// lines: they print, exit with a status, or touch files of the sandbox root.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "DbusTestBus.h"
#include "SandboxRoot.h"
#include "system/SYS_Command.h"
#include "vuko-system/System.h"

using namespace std::chrono_literals;
using qz::vuko::system::OperationFailedException;
using qz::vuko::system::System;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "[qz.vuko.system.OperationFailedException] OperationFailed: ";

class VukoSystemService : public ::testing::Test {
 protected:
  // Runs the line through the service: "" when it returned normally, else the
  // exception text; err gets what the service wrote to standard error meanwhile.
  std::string run(const std::string& line, std::string* err = nullptr) {
    const size_t before = m_service.errorText().size();
    std::string text;
    try {
      System::CmdProcess(line);
    } catch (const OperationFailedException& e) {
      text = e.what();
    }
    if (err) *err = m_service.errorText().substr(before);
    return text;
  }

  TestSupport::SandboxRoot m_root;
  TestSupport::DbusTestBus m_bus;
  TestSupport::ServiceProcess& m_service{m_bus.startService(VUKO_SYSTEM_SERVICE, "com.qz.vuko.system")};
};

}  // namespace

TEST_F(VukoSystemService, AnswersEachCommandLineByItsExitStatus) {
  struct Row {
    const char* line;
    bool fails;
    const char* err;
  };
  const Row rows[] = {
      {"true", false, "Start: command excute\n"},
      {"printf 'a\\nb\\n'", false, "Start: command excute\nthe command is: a\n\nthe command is: b\n\n"},
      // The last line lacks its newline and is still echoed with one.
      {"printf 'last'", false, "Start: command excute\nthe command is: last\n"},
      {"false", true, "Start: command excute\n"},
      {"exit 3", true, "Start: command excute\n"},
      {"echo out; exit 1", true, "Start: command excute\nthe command is: out\n\n"},
      // An empty line runs the shell with nothing to do.
      {"", false, "Start: command excute\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    std::string err;
    const std::string text = run(row.line, &err);
    EXPECT_EQ(text, row.fails ? std::string(kPrefix) + "Failed to excute command" : "");
    EXPECT_EQ(err, row.err);
  }
}

TEST_F(VukoSystemService, EchoesALongLineInPiecesOf1023Characters) {
  std::string err;
  EXPECT_EQ(run("head -c 2000 /dev/zero | tr '\\0' x; echo", &err), "");
  const std::string expected = "Start: command excute\nthe command is: " + std::string(1023, 'x') +
                               "\nthe command is: " + std::string(977, 'x') + "\n\n";
  EXPECT_EQ(err, expected);
}

TEST_F(VukoSystemService, RunsTheLineAsGivenWithQuotedWordsIntact) {
  const std::string target = m_root.path("/it's here");
  EXPECT_EQ(run("touch " + Utilities::shell_quote(target)), "");
  EXPECT_TRUE(fs::exists(target));
}

TEST_F(VukoSystemService, QuitPlymouthRunsTheSplashProgramWithQuit) {
  m_root.writeFile("/usr/bin/plymouth", "#!/bin/sh\necho \"$@\" > \"$0.args\"\n");
  fs::permissions(m_root.path("/usr/bin/plymouth"), fs::perms::owner_all);
  EXPECT_NO_THROW(System::QuitPlymouth());
  EXPECT_EQ(m_root.readFile("/usr/bin/plymouth.args"), "quit\n");
  EXPECT_THAT(m_service.errorText(), StartsWith("Start: quit plymouth\n"));
}

TEST_F(VukoSystemService, QuitPlymouthSucceedsWhenTheSplashProgramIsMissing) {
  EXPECT_NO_THROW(System::QuitPlymouth());
  EXPECT_THAT(m_service.errorText(), Not(HasSubstr("quit plymouth error")));
}

TEST_F(VukoSystemService, ACallEndsWithTheTypedExceptionWhenTheServiceDiesMeanwhile) {
  // The shell's parent is the service: the call loses its peer instead of hanging.
  const std::string text = run("kill -9 $PPID");
  EXPECT_THAT(text, StartsWith(std::string(kPrefix) + "[org.freedesktop.DBus.Error.NoReply] "));
  const auto status = m_service.waitForExit(10s);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status));
}

TEST_F(VukoSystemService, ASecondInstanceCannotOwnTheNameAndEnds) {
  auto& second = m_bus.startProgram(VUKO_SYSTEM_SERVICE);
  const auto status = second.waitForExit(10s);
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_TRUE(m_service.running());
  EXPECT_EQ(run("true"), "");
}

namespace {

constexpr uid_t kOtherUser = 65534;

// Calls CmdProcess as kOtherUser (through the probe) when the test runs as root,
// else as the test's own uid: "" on success, else the exception text.
std::string callAsOtherOrSelf(TestSupport::DbusTestBus& bus, const std::string& line) {
  if (::getuid() == 0) {
    auto& probe = bus.startProgram(SYSTEM_ACTION_PROBE, {"cmd", line}, kOtherUser);
    const auto status = probe.waitForExit(30s);
    if (!status || !WIFEXITED(*status)) return "<probe did not end>";
    return WEXITSTATUS(*status) == 0 ? "" : probe.outputText();
  }
  try {
    System::CmdProcess(line);
  } catch (const OperationFailedException& e) {
    return e.what();
  }
  return "";
}

// The uid that calls in callAsOtherOrSelf.
uid_t caller() { return ::getuid() == 0 ? kOtherUser : ::getuid(); }
// Some uid other than the caller and other than root.
uid_t notTheCaller() { return caller() == kOtherUser ? kOtherUser - 1 : kOtherUser; }

}  // namespace

TEST(VukoSystemPolicy, LetsTheProgramUserCall) {
  TestSupport::SandboxRoot root;
  TestSupport::DbusTestBusOptions options;
  options.programUser = caller();
  TestSupport::DbusTestBus bus(options);
  bus.startService(VUKO_SYSTEM_SERVICE, "com.qz.vuko.system");
  const std::string marker = root.path("/called");
  EXPECT_EQ(callAsOtherOrSelf(bus, "touch " + Utilities::shell_quote(marker)), "");
  EXPECT_TRUE(fs::exists(marker));
}

TEST(VukoSystemPolicy, DeniesEveryoneElseAndRunsNothing) {
  TestSupport::SandboxRoot root;
  TestSupport::DbusTestBusOptions options;
  options.programUser = notTheCaller();
  TestSupport::DbusTestBus bus(options);
  bus.startService(VUKO_SYSTEM_SERVICE, "com.qz.vuko.system");
  const std::string marker = root.path("/called");
  EXPECT_THAT(callAsOtherOrSelf(bus, "touch " + Utilities::shell_quote(marker)),
              StartsWith(std::string(kPrefix) + "[org.freedesktop.DBus.Error.AccessDenied] "));
  EXPECT_FALSE(fs::exists(marker));
}
