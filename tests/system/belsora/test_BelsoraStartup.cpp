// belsora starts offscreen in a sandbox root against the simulator, with the recording
// system services on the test bus: its start-up lines come in order, QML finds the
// data objects by name, and the exit code decides the reboot.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SandboxSeed.h"
#include "SimHarness.h"

namespace {

using namespace std::chrono_literals;

// Reads the data objects by name, logs what it found and ends the event loop.
// With a delay, the loop ends that long after the page loaded instead.
std::string Probe(int exitCode, int delayMs = 0) {
  if (delayMs > 0) {
    return R"(import QtQuick
Timer {
    interval: )" +
           std::to_string(delayMs) + R"(
    running: true
    onTriggered: Qt.exit()" +
           std::to_string(exitCode) + R"()
}
)";
  }
  return R"(import QtQuick
QtObject {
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
        Qt.exit()" +
         std::to_string(exitCode) + R"()
    }
}
)";
}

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
  const char* steps[] = {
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
  size_t at = 0;
  for (const char* step : steps) {
    const size_t found = Find(output, step, at);
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << step << "\n" << output;
    at = found;
  }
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
  size_t at = 0;
  for (const char* step : steps) {
    const size_t found = Find(output, step, at);
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << step << "\n" << output;
    at = found;
  }
  EXPECT_NE(Find(output, "Weight value update(g/n-t:["), std::string::npos) << output;
  EXPECT_EQ(Find(output, "change to new system state-- 5"), std::string::npos) << "an error state\n" << output;
  EXPECT_EQ(Find(output, "Type data set is not valid."), std::string::npos) << output;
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

}  // namespace
