#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "SystemCommandFixture.h"
#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/UTL_Process_I.h"

using namespace std::chrono_literals;
using SystemCommandTesting::consoleOf;
using SystemCommandTesting::logTexts;
using SystemCommandTesting::SystemCommandTest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace fs = std::filesystem;

namespace {

constexpr const char* kVukoPrefix = "[qz.vuko.system.OperationFailedException] OperationFailed: ";

// What /bin/sh makes of the text: the word must reach the program unchanged.
std::string throughShell(const std::string& word) {
  const std::string line = "printf '%s' " + word;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(line.c_str(), "r"), &::pclose);
  std::string out;
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
  return out;
}

}  // namespace

TEST(ShellQuote, MakesOneSingleQuotedWord) {
  struct Row {
    const char* text;
    const char* quoted;
  };
  const Row rows[] = {
      {"", "''"},
      {"abc", "'abc'"},
      {"a b", "'a b'"},
      {"it's", "'it'\\''s'"},
      {"''", "''\\'''\\'''"},
      {"$HOME `id` \"x\" \\n *.db", "'$HOME `id` \"x\" \\n *.db'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Utilities::shell_quote(row.text), row.quoted);
  }
}

TEST(ShellQuote, ReachesTheProgramUnchangedThroughTheShell) {
  const char* texts[] = {"plain", "two words", "it's", "'; echo injected; '", "$(id) `id` $HOME", "a\nb", "*", "\\'"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(throughShell(Utilities::shell_quote(text)), text);
  }
}

TEST(MaskCommandSecrets, HidesPasswordsAndCredentialsButKeepsTheRest) {
  struct Row {
    const char* line;
    const char* masked;
  };
  const Row rows[] = {
      {"mount -t cifs -o username=bob,password=s3cr3t,vers=3.0 //h/s /mnt/x",
       "mount -t cifs -o username=bob,password=*** //h/s /mnt/x"},
      {"mount -o 'user=bob,password=s3,cr3t' //h/s '/mnt/x'", "mount -o 'user=bob,password=***' //h/s '/mnt/x'"},
      {"mount -o 'password=it'\\''s s3cr3t,uid=1' //h/s", "mount -o 'password=***' //h/s"},
      {"mount -o credentials=/run/creds //h/s /m", "mount -o credentials=*** //h/s /m"},
      {"mount -o user=bob%s3cr3t,vers=3.0 //h/s", "mount -o user=bob%*** //h/s"},
      {"mount -o username=bob,uid=0 //h/s", "mount -o username=bob,uid=0 //h/s"},
      {"PASSWORD=s3cr3t tool --Pass=x", "PASSWORD=*** tool --Pass=***"},
      {"mount -o \"pass=s3cr3t\" x", "mount -o \"pass=***\" x"},
      {"bypass=1 compass=2", "bypass=1 compass=2"},
      {"chmod 777 '/mnt/data/corefile'/*", "chmod 777 '/mnt/data/corefile'/*"},
      {"password=", "password=***"},
      {"tool --password s3cr3t --verbose", "tool --password *** --verbose"},
      {"tool --password 'it is s3cr3t' x", "tool --password *** x"},
      {"tool --password=s3cr3t", "tool --password=***"},
      {"mount.cifs //h/s /m -o vers=3.0 -p s3cr3t", "mount.cifs //h/s /m -o vers=3.0 -p ***"},
      {"/sbin/mount -t cifs -p s3cr3t //h/s /m", "/sbin/mount -t cifs -p *** //h/s /m"},
      {"mkdir -p /mnt/x", "mkdir -p /mnt/x"},
      {"mkdir -p /m; mount.cifs //h/s /m -p s3cr3t", "mkdir -p /m; mount.cifs //h/s /m -p ***"},
      {"smbclient //h/s -U bob%s3cr3t -c ls", "smbclient //h/s -U bob%*** -c ls"},
      {"curl -u bob:s3cr3t http://h/", "curl -u bob:*** http://h/"},
      {"curl -u bob http://h/", "curl -u bob http://h/"},
      {"smbclient -U 'bob%s3 cr3t' //h/s", "smbclient -U 'bob%***' //h/s"},
      {"", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(Utilities::mask_command_secrets(row.line), row.masked);
  }
}

TEST_F(SystemCommandTest, CmdProcessWithAnEmptyCommandLogsAndCallsNoService) {
  const std::string console = consoleOf([] {
    Utilities::CmdProcess("", false);
    Utilities::CmdProcess("", true);
  });
  EXPECT_THAT(logTexts(console, "WARN"), ElementsAre("command process!!, command.empty() || command.length() == 0",
                                                     "command process!!, command.empty() || command.length() == 0"));
  EXPECT_THAT(m_service.commands(), IsEmpty());
}

TEST_F(SystemCommandTest, CmdProcessRunsTheLineThroughTheServiceBeforeItReturns) {
  bool done = false;
  const std::string console = consoleOf([&] { done = Utilities::CmdProcess("echo hi", false); });
  EXPECT_TRUE(done);
  EXPECT_THAT(m_service.commands(), ElementsAre("echo hi"));
  EXPECT_THAT(logTexts(console, "INFO"), ElementsAre("command process!!, command: echo hi, bRunInNewThread: 0"));
  EXPECT_THAT(logTexts(console, "FAIL"), IsEmpty());
}

TEST_F(SystemCommandTest, CmdProcessLogsAFailedCommandAndReturns) {
  m_service.setCommandResponder([](const std::string&) { return -1; });
  bool done = true;
  const std::string console = consoleOf([&] { done = Utilities::CmdProcess("false", false); });
  EXPECT_FALSE(done) << "a failed command is no success";
  EXPECT_THAT(logTexts(console, "FAIL"), ElementsAre(std::string("Command process failed because: ") + kVukoPrefix +
                                                     "Failed to excute command, command: false"));
}

TEST_F(SystemCommandTest, TwoCommandsInNewThreadsRunEachOnce) {
  const std::string console = consoleOf([] {
    Utilities::CmdProcess("a", true);
    Utilities::CmdProcess("b", true);
  });
  ASSERT_TRUE(m_service.waitForCommands(2, 10s));
  // The stand-in serves one call after the other: once this one is answered, the
  // replies to both threads have gone out.
  Utilities::CmdProcess("c", false);
  auto commands = m_service.commands();
  std::sort(commands.begin(), commands.end());
  EXPECT_THAT(commands, ElementsAre("a", "b", "c"));
  EXPECT_THAT(logTexts(console, "INFO"), Contains("command process!!, command: a, bRunInNewThread: 1"));
}

TEST_F(SystemCommandTest, TheNewThreadBodyLogsItsCommandAndAFailure) {
  m_service.setCommandResponder([](const std::string&) { return -1; });
  const std::string console = consoleOf([] { Utilities::CmdProcess_Run_InNewThread("false"); });
  EXPECT_THAT(logTexts(console, "INFO"), ElementsAre("CmdProcess_Run_InNewThread, command process!!, command: false"));
  EXPECT_THAT(logTexts(console, "FAIL"), ElementsAre(std::string("pCmd process failed because: ") + kVukoPrefix +
                                                     "Failed to excute command, command: false"));
}

TEST_F(SystemCommandTest, QuitPlymouthAsksTheServiceAndLogsARefusal) {
  std::string console = consoleOf([] { Utilities::QuitPlymouth(); });
  EXPECT_EQ(m_service.quitPlymouthCalls(), 1);
  EXPECT_THAT(logTexts(console, "WARN"), ElementsAre("Quit plymouth"));
  EXPECT_THAT(logTexts(console, "FAIL"), IsEmpty());

  m_service.setQuitPlymouthResult(-1);
  console = consoleOf([] { Utilities::QuitPlymouth(); });
  EXPECT_THAT(logTexts(console, "FAIL"), ElementsAre(std::string("Quit Plymouth failed because: ") + kVukoPrefix +
                                                     "Restart could not be executed"));
}

TEST_F(SystemCommandTest, DeletingTheDatabasesQuotesTheFolderAndLeavesThePatternToTheShell) {
  const std::string console = consoleOf([] { Utilities::delete_files_db(); });
  EXPECT_THAT(m_service.commands(), ElementsAre("rm -rf " + quoted("/mnt/data/app-data") + "/*.db"));
  EXPECT_THAT(logTexts(console, "WARN"), ElementsAre("Delete db files"));
}

TEST_F(SystemCommandTest, DeletingTheLogsRemovesTheLogFolder) {
  const std::string console = consoleOf([] { Utilities::delete_files_log(); });
  EXPECT_THAT(m_service.commands(), ElementsAre("rm -rf " + quoted("/mnt/data/app-data/logs")));
  EXPECT_THAT(logTexts(console, "WARN"), ElementsAre("Delete log files"));
}

TEST_F(SystemCommandTest, SetActiveSlotAttemptsFollowsTheKernelCommandLine) {
  struct Row {
    const char* cmdline;  // nullptr: no file
    int attempts;
    const char* command;  // nullptr: none
  };
  const Row rows[] = {
      {"console=ttymxc0,115200 bootchooser.active=system1 rootwait\n", 3,
       "barebox-state -s bootstate.system1.remaining_attempts=3"},
      {"bootchooser.active=system0", 3, "barebox-state -s bootstate.system0.remaining_attempts=3"},
      {"quiet\nbootchooser.active=system1 ro\n", -2, "barebox-state -s bootstate.system1.remaining_attempts=-2"},
      {"bootchooser.active=system2\n", 3, nullptr},
      {"bootchooserXactive=system1\n", 3, nullptr},  // the dot is literal
      {"console=ttymxc0\n", 3, nullptr},
      {nullptr, 3, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cmdline ? row.cmdline : "<no file>");
    std::error_code ec;
    fs::remove(m_root.path("/proc/cmdline"), ec);
    if (row.cmdline) m_root.writeFile("/proc/cmdline", row.cmdline);
    const size_t before = m_service.commands().size();
    const std::string console = consoleOf([&] { Utilities::SetActiveSlotAttempts(row.attempts); });
    const auto commands = m_service.commands();
    const std::vector<std::string> sent(commands.begin() + static_cast<long>(before), commands.end());
    if (row.command) {
      EXPECT_THAT(sent, ElementsAre(row.command));
      const std::string slot = std::string(row.command).substr(17, 17);
      EXPECT_THAT(console, HasSubstr("slotName:" + slot + "\n"));
    } else {
      EXPECT_THAT(sent, IsEmpty());
      EXPECT_THAT(console, Not(HasSubstr("slotName:")));
      EXPECT_THAT(logTexts(console, "INFO"), ElementsAre("start SetActiveSlotAttempts.", "end SetActiveSlotAttempts."));
    }
  }
}

TEST_F(SystemCommandTest, RunCommandRunsInTheOwnProcessWithoutTheService) {
  const std::string marker = m_root.path("/ran");
  const std::string console = consoleOf([&] { Utilities::run_command("touch " + Utilities::shell_quote(marker)); });
  EXPECT_TRUE(fs::exists(marker));
  EXPECT_THAT(m_service.commands(), IsEmpty());
  EXPECT_THAT(logTexts(console, "FAIL"), IsEmpty());
  // The exit status is not reported.
  EXPECT_THAT(logTexts(consoleOf([] { Utilities::run_command("exit 3"); }), "FAIL"), IsEmpty());
}

TEST(UtlProcess, ExecuteJoinsProgramAndArgumentsWithOneBlank) {
  bool failed = true;
  std::string console = consoleOf([&] { failed = Utilities::UTL_Process_I::execute("echo", ""); });
  EXPECT_FALSE(failed);
  EXPECT_THAT(logTexts(console, "INFO"),
              ElementsAre("UTL_Process:execute:: arguments: ", "UTL_Process:execute:: command_line: echo",
                          "UTL_Process:processExecute:: "));
  console = consoleOf([&] { failed = Utilities::UTL_Process_I::execute("echo", "one two"); });
  EXPECT_FALSE(failed);
  EXPECT_THAT(logTexts(console, "INFO"), Contains("UTL_Process:execute:: command_line: echo one two"));
  EXPECT_THAT(logTexts(console, "INFO"), Contains("UTL_Process:processExecute:: one two"));
}

TEST(UtlProcess, ProcessExecuteReportsANonZeroStatusAsFailure) {
  struct Row {
    const char* line;
    bool failed;
  };
  const Row rows[] = {{"true", false}, {"exit 3", true}, {"false", true}, {"no-such-program-anywhere", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(Utilities::UTL_Process_I::processExecute(row.line), row.failed);
  }
}

TEST(UtlProcess, ProcessExecuteLogsTheOutputPieceByPiece) {
  const std::string console = consoleOf([] { (void)Utilities::UTL_Process_I::processExecute("printf 'a\\nb'"); });
  EXPECT_THAT(logTexts(console, "INFO"),
              ElementsAre("UTL_Process:processExecute:: a", "UTL_Process:processExecute:: b"));
}

TEST(SystemCommandWithoutService, CmdProcessLogsTheBusErrorInsteadOfHanging) {
  TestSupport::SandboxRoot root;
  TestSupport::DbusTestBus bus;
  const std::string console = consoleOf([] { Utilities::CmdProcess("true", false); });
  const auto fails = logTexts(console, "FAIL");
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_THAT(fails[0], StartsWith(std::string("Command process failed because: ") + kVukoPrefix +
                                   "[org.freedesktop.DBus.Error.ServiceUnknown] "));
}

TEST(SystemCommandReboot, AsksTheRestartServiceAfterASecondAndLogsARefusal) {
  TestSupport::SandboxRoot root;
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingZentSystemService service(bus);
  std::string console = consoleOf([] { Utilities::Reboot(); });
  EXPECT_EQ(service.rebootCalls(), 1);
  EXPECT_THAT(logTexts(console, "FAIL"), IsEmpty());

  service.setRebootResult(-1);
  console = consoleOf([] { Utilities::Reboot(); });
  EXPECT_EQ(service.rebootCalls(), 2);
  EXPECT_THAT(logTexts(console, "FAIL"), ElementsAre("Reboot failed because: [qz.zent.system.OperationFailedException] "
                                                     "Restart could not be executed"));
}

TEST(SystemCommandReboot, LogsAMissingService) {
  TestSupport::SandboxRoot root;
  TestSupport::DbusTestBus bus;
  const auto fails = logTexts(consoleOf([] { Utilities::Reboot(); }), "FAIL");
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_THAT(fails[0], StartsWith("Reboot failed because: [qz.zent.system.OperationFailedException] "
                                   "[org.freedesktop.DBus.Error.ServiceUnknown] "));
}

// Every place that logs a command line, on success and on failure, console and file.
TEST_F(SystemCommandTest, ACommandLineWithAPasswordNeverReachesTheLogInTheClear) {
  Utilities::SYS_DEBUG_Init();
  const std::string lines[] = {
      "mount -t cifs -o 'username=bob,password=s3cr3t,vers=3.0' //host/share " + quoted("/mnt/share"),
      "mount.cifs //host/share /mnt/share -o user=bob%s3cr3t",
      "mount -t cifs -o credentials=/run/s3cr3t //host/share /mnt/share",
      "PASSWD=s3cr3t smbclient //host/share",
  };
  std::string console;
  for (const std::string& line : lines) {
    for (int32_t result : {0, -1}) {
      m_service.setCommandResponder([result](const std::string&) { return result; });
      console += consoleOf([&] {
        Utilities::CmdProcess(line, false);
        Utilities::CmdProcess_Run_InNewThread(line.c_str());
        (void)Utilities::UTL_Process_I::execute("true", line);
      });
    }
  }
  m_service.setCommandResponder({});
  console += consoleOf([&] { Utilities::CmdProcess(lines[0], true); });
  ASSERT_TRUE(m_service.waitForCommands(17, 10s));
  Utilities::CmdProcess("true", false);  // the thread's reply has gone out once this returns

  // The service itself gets the real line.
  EXPECT_EQ(m_service.commands().front(), lines[0]);
  EXPECT_THAT(logTexts(console, "FAIL"), Not(IsEmpty()));
  EXPECT_THAT(console, HasSubstr("password=***"));
  EXPECT_THAT(console, Not(HasSubstr("s3cr3t")));
  std::string files;
  for (const auto& entry : fs::directory_iterator(Utilities::getLogFilePath())) {
    files += TestSupport::readWholeFile(entry.path().string());
  }
  EXPECT_THAT(files, HasSubstr("Command process failed because"));
  EXPECT_THAT(files, Not(HasSubstr("s3cr3t")));
}
