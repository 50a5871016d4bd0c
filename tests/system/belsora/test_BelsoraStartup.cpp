// belsora starts offscreen in a sandbox root against the simulator, with the recording
// system services on the test bus: its start-up lines come in order, QML finds the
// data objects by name, and the exit code decides the reboot.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "DbusTestBus.h"
#include "HostService.h"
#include "KvelSystem.h"
#include "RecordingSystemServices.h"
#include "SandboxSeed.h"
#include "SecretScan.h"
#include "ServiceToolLogin.h"
#include "SimHarness.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "balance/system/startup/SYS_StartupStep.h"
#include "balance/usercommands/CHT_ServiceToolCommands.h"
#include "command/CMD_ServiceAccessCode.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace {

using namespace std::chrono_literals;

// Reads the data objects by name, logs what it found and ends the event loop; with a
// delay, the loop ends that long after the page loaded instead.
std::string Probe(int exitCode, int delayMs = 0) {
  const std::string exit = "Qt.exit(" + std::to_string(exitCode) + ")";
  return R"(import QtQuick
QtObject {
    property Timer ending: Timer {
        interval: )" +
         std::to_string(delayMs) + R"(
        onTriggered: )" +
         exit + R"(
    }
    Component.onCompleted: {
        const objects = { "ActivityAreaData": ActivityAreaData, "AdjustmentTestSettingData": AdjustmentTestSettingData,
            "QuickSettingsData": QuickSettingsData, "RegularScreenData": RegularScreenData,
            "User_DataHandler": User_DataHandler, "MaintenanceData": MaintenanceData,
            "ContextSettingData": ContextSettingData, "ScreenManager": ScreenManager, "WorkScreenData": WorkScreenData,
            "NotifyScreenData": NotifyScreenData, "ContextSettingReportData": ContextSettingReportData,
            "TestSettingData": TestSettingData, "KeyBoardData": KeyBoardData, "PreloadScreenData": PreloadScreenData,
            "DeviceUtility": DeviceUtility, "TR": TR }
        let found = 0
        for (const name in objects) {
            if (typeof objects[name] === "object" && objects[name] !== null)
                ++found
        }
        console.warn("probe found " + found + " context objects")
        if (ending.interval > 0)
            ending.start()
        else
            )" +
         exit + R"(
    }
}
)";
}

// The start line, the four timing lines in their order, the root loaded and the probe's
// count of the data objects.
const char* const kStartSteps[] = {
    "WARN main.cpp",
    "================================== app start up, build date: ",
    ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>HMI::GUI_ModelManager_C::Instance()->Initialize() cost time: ",
    "Begin to load main.qml",
    "End to load main.qml",
    ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>HMI::GUI_ScreenManager_C::Instance()->Initialize cost time: ",
    "start balance business before other ui initial",
    "---Morvane initalization process is started!---",
    ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>BalanceBusiness::SYS_System_C::Instance()->Initialize() cost time: ",
    ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>HMI::GUI_GuiManager_C::Instance()->Initialize cost time: ",
    "probe found 16 context objects",
};

size_t Find(const std::string& text, const std::string& what, size_t from = 0) { return text.find(what, from); }

class Belsora : public testing::Test {
 protected:
  // Runs belsora until the probe ends it; its wait status.
  int Run(int exitCode, int delayMs = 0) {
    const std::string probe = std::string(std::getenv("BELSORA_ROOT")) + "/probe.qml";
    std::ofstream(probe) << Probe(exitCode, delayMs);
    ::setenv("BELSORA_TEST_QML", probe.c_str(), 1);
    auto& program = bus.startProgram(BELSORA_PROGRAM);
    const auto status = program.waitForExit(120s);
    ::unsetenv("BELSORA_TEST_QML");
    output = program.outputText() + program.errorText();
    if (!status) {
      program.stop();
      ADD_FAILURE() << "belsora did not end:\n" << output;
      return -1;
    }
    return *status;
  }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService commands{bus};
  TestSupport::RecordingZentSystemService system{bus};
  seriallink_test::SimProcess sim{std::getenv("BELSORA_ROOT")};
  std::string output;
};

TEST_F(Belsora, StartsInOrderAndRebootsForExitCodeTwo) {
  const int status = Run(2);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 2) << output;
  size_t at = 0;
  for (const char* step : kStartSteps) {
    const size_t found = Find(output, step, at);
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << step << "\n" << output;
    at = found;
  }
  EXPECT_EQ(system.rebootCalls(), 1);
}

TEST_F(Belsora, RebootsForExitCodeOne) {
  const int status = Run(1);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 1) << output;
  EXPECT_EQ(system.rebootCalls(), 1);
}

TEST_F(Belsora, EndsWithoutRebootForExitCodeZero) {
  const int status = Run(0);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_NE(Find(output, "probe found 16 context objects"), std::string::npos) << output;
  EXPECT_EQ(system.rebootCalls(), 0);
}

// The sandbox as a balance leaves the factory: the type-data set of this firmware and
// the agreement accepted, written before the program's first start.
void SeedFirstRun() {
  std::string failed;
  ASSERT_EQ(DevTools::SeedSandbox(0, &failed), DevTools::SeedResult::Seeded) << failed;
}

// The first run as it leaves the factory: the business layer goes through its start-up
// to Working while the page is up, and the module's first weight arrives.
TEST_F(Belsora, FirstRunReachesWorkingWithTheFirstWeight) {
  SeedFirstRun();
  if (HasFatalFailure()) return;
  const std::string probe = std::string(std::getenv("BELSORA_ROOT")) + "/probe.qml";
  std::ofstream(probe) << Probe(0, 180000);  // the test ends it sooner
  ::setenv("BELSORA_TEST_QML", probe.c_str(), 1);
  auto& program = bus.startProgram(BELSORA_PROGRAM);
  ::unsetenv("BELSORA_TEST_QML");
  const auto end = std::chrono::steady_clock::now() + 120s;
  const auto seen = [&] {
    output = program.outputText();
    return Find(output, "change to new system state-- 2") != std::string::npos &&
           Find(output, "Weight value update(g/n-t:[") != std::string::npos;
  };
  while (!seen() && program.running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(100ms);
  program.stop();
  output = program.outputText() + program.errorText();
  size_t at = 0;
  for (const char* step : kStartSteps) {
    const size_t found = Find(output, step, at);
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << step << "\n" << output;
    at = found;
  }
  const char* steps[] = {
      "WARN main.cpp",
      "End to load main.qml",
      "-----Business layer initalization process is started!-----",
      "-----Business layer initalization process is ended!-----",
      "starting init zero!",
      "change to new system state-- 1",
      "Weighing module startup success.",
      "change to new system state-- 2",
  };
  at = 0;
  for (const char* step : steps) {
    const size_t found = Find(output, step, at);
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << step << "\n" << output;
    at = found;
  }
  EXPECT_NE(Find(output, "Weight value update(g/n-t:["), std::string::npos) << output;
  EXPECT_EQ(Find(output, "change to new system state-- 5"), std::string::npos) << "an error state\n" << output;
  EXPECT_EQ(Find(output, "Type data set is not valid."), std::string::npos) << output;
}

// Voluntary context switches of each thread of the process, by task id: how often each
// slept and came back. The name of each task beside.
std::map<long, std::pair<std::string, long>> ThreadSwitches(pid_t pid) {
  std::map<long, std::pair<std::string, long>> tasks;
  std::error_code ec;
  const std::filesystem::path base = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
    std::string name;
    std::getline(std::ifstream(entry.path() / "comm"), name);
    std::ifstream status(entry.path() / "status");
    long switches = 0;
    for (std::string line; std::getline(status, line);)
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) switches = std::stol(line.substr(24));
    tasks[std::stol(entry.path().filename().string())] = {name, switches};
  }
  return tasks;
}

// With its work screen up and one weight a second from the paced module, nothing
// touched, the program sleeps between the weights: its threads wake up at most 25
// times a second all together (the figure of the benchmark at rest).
TEST_F(Belsora, AtRestTheWholeProgramWakesAtMostTwentyFiveTimesASecond) {
  SeedFirstRun();
  if (HasFatalFailure()) return;
  const std::string root = std::getenv("BELSORA_ROOT");
  for (const char* colour : {"red", "green", "blue"}) {
    const std::string led = root + "/sys/class/leds/led::" + colour;
    std::filesystem::create_directories(led);
    std::ofstream(led + "/brightness") << "0\n";
    std::ofstream(led + "/max_brightness") << "255\n";
  }
  ASSERT_TRUE(seriallink_test::SimProcess::Ok(sim.Call("set_pacing", R"("on": true)")));
  ASSERT_TRUE(seriallink_test::SimProcess::Ok(sim.Call("set_stream", R"("period_ms": 1000)")));
  ASSERT_TRUE(seriallink_test::SimProcess::Ok(sim.Call("set_leveling", R"("data": "07000020400000")")));
  const std::string probe = root + "/probe.qml";
  std::ofstream(probe) << Probe(0, 240000);  // the test ends it sooner
  ::setenv("BELSORA_TEST_QML", probe.c_str(), 1);
  auto& program = bus.startProgram(BELSORA_PROGRAM);
  ::unsetenv("BELSORA_TEST_QML");
  const auto end = std::chrono::steady_clock::now() + 120s;
  const auto working = [&] {
    output = program.outputText();
    return Find(output, "change to new system state-- 2") != std::string::npos &&
           Find(output, "Weight value update(g/n-t:[") != std::string::npos;
  };
  while (!working() && program.running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(working()) << output << program.errorText();
  std::this_thread::sleep_for(5s);  // past the last steps of the start-up
  const auto before = ThreadSwitches(program.pid());
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(10s);  // the window measured
  const auto after = ThreadSwitches(program.pid());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const bool stillRunning = program.running();
  program.stop();
  ASSERT_TRUE(stillRunning) << program.outputText() << program.errorText();
  long total = 0;
  std::map<std::string, long> byName;
  for (const auto& [task, entry] : after) {
    const auto earlier = before.find(task);
    const long switches = entry.second - (earlier != before.end() ? earlier->second.second : 0);
    total += switches;
    byName[entry.first] += switches;
  }
  std::string figures;
  for (const auto& [name, switches] : byName)
    if (switches != 0) figures += name + ": " + std::to_string(static_cast<double>(switches) / seconds) + "/s\n";
  EXPECT_LE(static_cast<double>(total) / seconds, 25.0) << figures;
}

// Quitting while the module link is busy (registration, the parameter dump, weights):
// the platform's threads end before the program's statics go, so nothing they touch is
// freed under them.
class BelsoraQuit : public Belsora, public testing::WithParamInterface<int> {};

TEST_P(BelsoraQuit, QuittingWhileTheLinkRunsEndsCleanly) {
  const int status = Run(0, GetParam());
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  // The race itself is rare; the orderly stop of the link before the exit is not.
  EXPECT_NE(Find(output, "Stop QZ-RPC"), std::string::npos) << output;
  EXPECT_EQ(Find(output, "AddressSanitizer"), std::string::npos) << output;
  EXPECT_EQ(Find(output, "ThreadSanitizer"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(After, BelsoraQuit, testing::Values(300, 1500, 3000, 6000),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "ms"; });

// The first line of the reply to line; empty when none came.
std::string One(kvel_test::LineClient& host, const std::string& line) {
  const auto lines = host.Command(line);
  return lines.empty() ? std::string() : lines.front();
}

// The immediate weight once the balance can give one: while the module's initial zero
// still runs after the start, SI is answered "SI I" (under load that outlasted the wait
// for the working state).
std::string StartedWeight(kvel_test::LineClient& host) {
  const auto end = std::chrono::steady_clock::now() + 30s;
  std::string weight = One(host, "SI");
  while (weight == "SI I" && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(200ms);
    weight = One(host, "SI");
  }
  return weight;
}

// belsora under the machine's language: LANG as given, LC_ALL and LC_NUMERIC unset, as
// a desktop session or a terminal image would leave them.
class BelsoraLocale : public Belsora {
 protected:
  void TearDown() override {
    if (m_program != nullptr) m_program->stop();
    ::unsetenv("LANG");
  }
  // A root as the balance leaves the factory, with the KVEL host service on a free port.
  static void SeedWithHostPort(uint16_t& port) {
    SeedFirstRun();
    if (HasFatalFailure()) return;
    port = FreePort();
    ASSERT_NE(port, 0);
    SeedHostService(port);
  }
  // Starts belsora under lang and waits until it works and serves the host port.
  void StartWorking(const char* lang, uint16_t port, kvel_test::LineClient& host) {
    ::setenv("LANG", lang, 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_NUMERIC");
    const std::string root = std::getenv("BELSORA_ROOT");
    m_quitFile = root + "/quit";
    std::filesystem::remove(m_quitFile);
    std::ofstream(root + "/probe.qml") << QuitProbe(m_quitFile);
    ::setenv("BELSORA_TEST_QML", (root + "/probe.qml").c_str(), 1);
    ::setenv("QML_XHR_ALLOW_FILE_READ", "1", 1);
    m_program = &bus.startProgram(BELSORA_PROGRAM);
    ::unsetenv("BELSORA_TEST_QML");
    ::unsetenv("QML_XHR_ALLOW_FILE_READ");
    const auto end = std::chrono::steady_clock::now() + 120s;
    bool working = false;
    while (!working && m_program->running() && std::chrono::steady_clock::now() < end) {
      const std::string text = m_program->outputText();
      working = Find(text, "change to new system state-- 2") != std::string::npos &&
                Find(text, "Weight value update(g/n-t:[") != std::string::npos;
      if (!working) std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(working) << m_program->outputText() << m_program->errorText();
    while (!host.Connect(port) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(100ms);
  }
  // Ends the event loop as the program ends it, so the settings reach the storage.
  void Stop() {
    std::ofstream(m_quitFile) << "quit\n";
    const auto status = m_program->waitForExit(60s);
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    m_program->stop();
    output = m_program->outputText() + m_program->errorText();
    m_program = nullptr;
  }

  // Ends the event loop with 0 once the file exists.
  static std::string QuitProbe(const std::string& file) {
    return R"(import QtQuick
Timer {
    interval: 100
    repeat: true
    running: true
    onTriggered: {
        const request = new XMLHttpRequest()
        request.open("GET", "file://)" +
           file + R"(", false)
        request.send()
        if (request.responseText.length > 0)
            Qt.exit(0)
    }
}
)";
  }

  TestSupport::ServiceProcess* m_program{nullptr};
  std::string m_quitFile;
};

// The number texts a host reads and the settings it writes keep the decimal point under
// a German locale, and what was stored under it reads back the same under another.
TEST_F(BelsoraLocale, UnderGermanTheHostSeesPointsAndItsSettingsReadBackUnderC) {
  // The application takes the host's words once it has started ("I" until then), which
  // may be after the first weight.
  const auto started = [](kvel_test::LineClient& host, const std::string& line) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    std::string reply = One(host, line);
    while (reply.size() >= 2 && reply.compare(reply.size() - 2, 2, " I") == 0 &&
           std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(200ms);
      reply = One(host, line);
    }
    return reply;
  };
  uint16_t port = 0;
  SeedWithHostPort(port);
  if (HasFatalFailure()) return;

  std::string target;
  {
    kvel_test::LineClient host;
    StartWorking("de_DE.UTF-8", port, host);
    if (HasFatalFailure()) return;
    const std::string weight = StartedWeight(host);
    EXPECT_EQ(weight.find(','), std::string::npos) << weight;
    EXPECT_NE(weight.find('.'), std::string::npos) << weight;
    EXPECT_EQ(weight.rfind("S ", 0), 0u) << weight;
    // A target weight written with a decimal point, read with the "C" rules.
    EXPECT_EQ(started(host, "A10 0 2.5 g"), "A10 A");
    target = One(host, "A10 0");
    EXPECT_EQ(target.rfind("A10 A 0 2.5", 0), 0u) << target;
    EXPECT_EQ(target.find(','), std::string::npos) << target;
    Stop();
  }
  EXPECT_EQ(Find(output, "AddressSanitizer"), std::string::npos) << output;
  {
    kvel_test::LineClient host;
    StartWorking("C.UTF-8", port, host);
    if (HasFatalFailure()) return;
    (void)StartedWeight(host);
    EXPECT_EQ(started(host, "A10 0"), target);
    Stop();
  }
}

// The service tool's way in against the whole program: its key in the sandbox root, the
// challenge answered over TCP, its rights on its own connection alone.
class BelsoraServiceTool : public BelsoraLocale {
 protected:
  // The console shows text at least `times` times.
  bool LogShows(const std::string& text, size_t times) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
      const std::string log = m_program->outputText() + m_program->errorText();
      size_t seen = 0;
      for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++seen;
      if (seen >= times) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
  // Asks for a challenge on the connection and answers it.
  static bool Answer(kvel_test::LineClient& host) {
    const std::string reply = kvel_test::AnswerServiceToolChallenge(host);
    EXPECT_EQ(reply, "XM1070 A ");
    return reply == "XM1070 A ";
  }
};

TEST_F(BelsoraServiceTool, ConnectsWithTheAnswerAndGivesItsRightsToItsOwnConnection) {
  uint16_t port = 0;
  SeedWithHostPort(port);
  if (HasFatalFailure()) return;
  kvel_test::InstallServiceToolKey("00112233445566778899aabbccddeeff");

  kvel_test::LineClient tool;
  StartWorking("C.UTF-8", port, tool);
  if (HasFatalFailure()) return;
  (void)StartedWeight(tool);
  const std::string open = "XM0000 " + SecurityCore::CMD_GetServiceAccessCode(SecurityCore::CMD_GROUP_XM);
  // Off the work screen the answer is refused with a notice, which then blocks the next.
  ASSERT_TRUE(LogShows("showCurrentPage screenId 24,", 1)) << "the basic weighing work screen";
  ASSERT_TRUE(Answer(tool));
  EXPECT_TRUE(LogShows("Service tool connected: application 53.", 1)) << "user mode: the tool's application";
  EXPECT_EQ(One(tool, open), "XM0000 A");
  EXPECT_EQ(One(tool, "XM1070 \"0\""), "XM1070 A ");
  EXPECT_TRUE(LogShows("Service tool disconnected: balance event 136.", 1));
  EXPECT_EQ(One(tool, open), "ES") << "the tool's rights went with it";

  // The next host on that port keeps the rights of the system state, and cannot end the
  // tool's connection.
  ASSERT_TRUE(Answer(tool));
  EXPECT_TRUE(LogShows("Service tool connected: application 53.", 2));
  tool.Close();
  kvel_test::LineClient host;
  ASSERT_TRUE(host.Connect(port));
  // The tool's application gives way to the user's first ("I" until then).
  EXPECT_EQ(StartedWeight(host).rfind("S ", 0), 0u);
  EXPECT_EQ(One(host, open), "ES");
  EXPECT_EQ(One(host, "XM1070 \"0\""), "XM1070 L ");
  Stop();
  EXPECT_EQ(Find(output, "AddressSanitizer"), std::string::npos) << output;
}

}  // namespace
