// The touch controller's firmware with the command service played on the test bus:
// its responder writes the version file the controller driver would give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SandboxRoot.h"
#include "device/peripheral/linux/DEV_TouchInformations_I.h"
#include "system/SYS_Path.h"

using namespace std::chrono_literals;
using PlatformCore::device::DEV_TouchInformations_I;
using PlatformCore::device::ShellQuoted;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TouchFirmware : public ::testing::Test {
 protected:
  TouchFirmware() { DEV_TouchInformations_I::SetSettleSeconds(0); }

  // The controller reports text through the version command.
  void driverReports(const std::string& text) {
    const std::string file = sandbox.path("/run/touch-firmware/touchinfo.txt");
    commands.setCommandResponder([file, text](const std::string& command) {
      if (command.find("touchinfo.txt") == std::string::npos) return 0;
      std::filesystem::create_directories(std::filesystem::path(file).parent_path());
      std::ofstream(file) << text;
      return 0;
    });
  }
  std::string quoted(const std::string& devicePath) { return ShellQuoted(sandbox.path(devicePath)); }

  TestSupport::SandboxRoot sandbox;
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService commands{bus};
  DEV_TouchInformations_I& touch = *DEV_TouchInformations_I::Instance();
};

}  // namespace

TEST_F(TouchFirmware, ReadsTheVersionThroughThePrivateFolder) {
  driverReports("driver: ilitek\nfw-version-tag: [07-00-00-00-00-00-00-01]\n");
  std::string version;
  EXPECT_TRUE(touch.GetVersionOfTouch(version));
  EXPECT_EQ(version, "07-00-00-00-00-00-00-01");
  EXPECT_THAT(commands.commands(), ElementsAre("mkdir -p -m 0755 " + quoted("/run/touch-firmware") + " && cat " +
                                               quoted("/proc/ilitek/firmware_version") + " > " +
                                               quoted("/run/touch-firmware/touchinfo.txt")));
}

TEST_F(TouchFirmware, OnlyTheListedVersionsNeedTheUpdate) {
  struct Row {
    const char* file;
    bool same;
  } rows[] = {{"fw-version-tag: [07-00-00-00-00-00-00-01]\n", false},
              {"fw-version-tag: [07-00-00-00-00-00-00-00]\n", false},
              {"fw-version-tag: [07-00-00-00-00-00-00-03]\n", true},
              {"no tag here\n", true},
              {"", true}};
  for (const auto& row : rows) {
    driverReports(row.file);
    EXPECT_EQ(touch.isSameTouchVersion(), row.same) << row.file;
  }
}

TEST_F(TouchFirmware, VersionLinesAreReadAsTheDriverWritesThem) {
  using PlatformCore::device::TouchVersionOfFile;
  EXPECT_EQ(TouchVersionOfFile("fw-version-tag: 07-00-00-00-00-00-00-02x\n"),
            "fw-version-tag: 07-00-00-00-00-00-00-02");
  EXPECT_EQ(TouchVersionOfFile("fw-version-tag: [01]\nother\nfw-version-tag: [02]\n"), "02");
  EXPECT_EQ(TouchVersionOfFile(" fw-version-tag: [01]\n"), "");  // the tag must start the line
  EXPECT_EQ(TouchVersionOfFile("fw-version-tag: [0"), "");
  std::string version = "given";
  driverReports("");
  EXPECT_TRUE(touch.GetVersionOfTouch(version));  // no tagged line leaves the caller's text
  EXPECT_EQ(version, "given");
  version.clear();
  EXPECT_FALSE(touch.GetVersionOfTouch(version));
}

TEST_F(TouchFirmware, LinksTheLastListedFirmwareFileInThePrivateFolder) {
  sandbox.writeFile("/usr/bin/resource/touch/ilitek-a.hex", "a");
  sandbox.writeFile("/usr/bin/resource/touch/ilitek-b.hex", "b");
  sandbox.writeFile("/usr/bin/resource/touch/X.HEX", "capitals");
  std::vector<std::string> listed;
  ASSERT_TRUE(Utilities::getFileNameList(sandbox.path("/usr/bin/resource/touch/"), "hex", listed));
  ASSERT_EQ(listed.size(), 2u);  // X.HEX is not listed
  EXPECT_TRUE(touch.UpdateTouchFirmware());
  EXPECT_THAT(commands.commands(),
              ElementsAre("echo -n " + ShellQuoted(sandbox.path("/run/touch-firmware") + "/") + " > " +
                              quoted("/sys/module/firmware_class/parameters/path"),
                          "mkdir -p -m 0755 " + quoted("/run/touch-firmware") + " && ln -sfn " +
                              ShellQuoted(sandbox.path("/usr/bin/resource/touch/") + listed.back()) + " " +
                              quoted("/run/touch-firmware/ilitek.hex"),
                          "cat " + quoted("/proc/ilitek/update_fw")));
}

TEST_F(TouchFirmware, AFileNameWithAQuoteStaysOneWord) {
  sandbox.writeFile("/usr/bin/resource/touch/it's; reboot.hex", "x");
  EXPECT_TRUE(touch.UpdateTouchFirmware());
  ASSERT_EQ(commands.commands().size(), 3u);
  EXPECT_THAT(commands.commands()[1], ::testing::HasSubstr("/usr/bin/resource/touch/it'\\''s; reboot.hex' "));
}

TEST_F(TouchFirmware, NoFirmwareFileRunsNothing) {
  EXPECT_FALSE(touch.UpdateTouchFirmware());  // no folder at all
  std::filesystem::create_directories(sandbox.path("/usr/bin/resource/touch"));
  EXPECT_FALSE(touch.UpdateTouchFirmware());
  sandbox.writeFile("/usr/bin/resource/touch/readme.txt", "no firmware");
  EXPECT_FALSE(touch.UpdateTouchFirmware());
  EXPECT_THAT(commands.commands(), IsEmpty());
}
