// Firmware downloads to the simulator's boot loader and to its levelling variant.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "SRecords.h"
#include "SubmoduleSim.h"
#include "system/SYS_Path.h"
#include "utilities/PLX_SubmoduleBase.h"

namespace submodule_test {
namespace {

namespace fs = std::filesystem;
using PlatformCore::utilities::PLX_SubModuleBase;

const std::vector<std::string> kFirmware = SampleFirmware();

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SubmoduleDownload : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    fs::create_directories(Utilities::root_path("/dev"));
    std::ofstream(Utilities::root_path("/dev/gpiochip0")) << "";
    ASSERT_TRUE(module.Init());
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder + name, std::ios::binary) << text;
    return folder + name;
  }
  // What the simulator's boot loader holds: the lines written and whether it is still in boot mode.
  std::string Firmware(const std::vector<std::string>& lines, bool inBoot) {
    return "\"result\": {\"lines\": " + JsonList(lines) + ", \"in_boot\": " + (inBoot ? "true" : "false") + "}";
  }
  std::string FirmwareNow() { return sim.Call("firmware"); }
  std::string Gpio() { return ReadAll(Utilities::root_path("/run/gpio/gpiochip0.log")); }
  void Fault(const std::string& args) { ASSERT_TRUE(ModuleSim::Ok(sim.Call("boot_fault", args))); }
  bool NothingSent() {
    return sim.NoEvent("\"kind\": \"boot_entry\"") && sim.NoEvent("\"dir\": \"in\", \"kind\": \"text\"") &&
           Gpio().empty();
  }

  const std::string folder = Utilities::root_path("/mnt/data/firmware") + "/";
  ModuleSim sim{std::getenv("BELSORA_ROOT"), "/dev/ttymxc2", "weighing"};
  PLX_SubModuleBase module{"/dev/ttymxc2", "gpiochip0", 1};
};

TEST_F(SubmoduleDownload, TheFilesLinesArriveInOrder) {
  // CR LF line ends and a blank line: what arrives is the records alone.
  Write("weighingModule_1.2.3.mot",
        kFirmware[0] + "\r\n\r\n" + Join({kFirmware[1], kFirmware[2], kFirmware[3]}, "\r\n"));
  Write("coolingModule_9.9.9.mot", Join(kFirmware));
  LogCapture log;
  EXPECT_TRUE(module.UpdateSubmoduleProcess(folder, "weighingModule_"));
  const std::string lines = log.Take();
  ASSERT_TRUE(sim.WaitFor("\"dir\": \"sim\", \"phase\": \"boot_leave\""));
  EXPECT_NE(FirmwareNow().find(Firmware(kFirmware, false)), std::string::npos) << FirmwareNow();
  EXPECT_TRUE(sim.NoEvent("\"firmware_line\": 5"));
  // Power cycled into the boot loader, and again after the download.
  EXPECT_EQ(Gpio(), "1 1\n1 0\n1 1\n1 1\n1 0\n1 1\n");
  EXPECT_NE(lines.find("Download firmware to submodule is done!"), std::string::npos);
  EXPECT_NE(lines.find("Write file to last line: 3"), std::string::npos);
}

TEST_F(SubmoduleDownload, ADamagedFileIsRefusedBeforeTheFirstLine) {
  std::string damaged = Join(kFirmware);
  damaged[damaged.find(kFirmware[2]) + 10] ^= 1;  // one address digit of line 3
  const std::string path = Write("weighingModule_1.2.4.mot", damaged);
  LogCapture log;
  EXPECT_FALSE(module.StartModuleUpdate(path));
  EXPECT_NE(log.Take().find("Firmware file " + path + " refused, line 3: checksum does not match"), std::string::npos);
  EXPECT_TRUE(NothingSent());
}

TEST_F(SubmoduleDownload, AFileThatCannotBeReadEndsTheDownload) {
  fs::create_directories(folder + "weighingModule_2.0.0.mot");
  LogCapture log;
  EXPECT_FALSE(module.UpdateSubmoduleProcess(folder, "weighingModule_"));
  const std::string lines = log.Take();
  EXPECT_NE(lines.find("Failed to open upgrade file " + folder + "weighingModule_2.0.0.mot"), std::string::npos);
  EXPECT_NE(lines.find("Failed to upgrade submodule by auto!"), std::string::npos);
  EXPECT_TRUE(sim.NoEvent("\"kind\": \"boot_entry\""));
  EXPECT_TRUE(sim.NoEvent("\"dir\": \"in\", \"kind\": \"text\""));
  EXPECT_EQ(Gpio(), "1 1\n1 0\n1 1\n");  // only the power cycle that follows every attempt
}

TEST_F(SubmoduleDownload, ALineWithoutAnAnswerIsSentAgain) {
  Fault("\"drop_lines\": 2, \"drop_from\": 2");
  const std::string path = Write("weighingModule_1.2.3.mot", Join(kFirmware));
  EXPECT_TRUE(module.StartModuleUpdate(path));
  ASSERT_TRUE(sim.WaitFor("\"dir\": \"sim\", \"phase\": \"boot_leave\""));
  const std::vector<std::string> received = {kFirmware[0], kFirmware[1], kFirmware[1],
                                             kFirmware[1], kFirmware[2], kFirmware[3]};
  EXPECT_NE(FirmwareNow().find(Firmware(received, false)), std::string::npos) << FirmwareNow();
}

TEST_F(SubmoduleDownload, ALineNeverAnsweredEndsInFailure) {
  Fault("\"drop_lines\": 10, \"drop_from\": 3");
  const std::string path = Write("weighingModule_1.2.3.mot", Join(kFirmware));
  LogCapture log;
  EXPECT_FALSE(module.StartModuleUpdate(path));
  const std::string lines = log.Take();
  EXPECT_NE(lines.find("Time out retry end: 4"), std::string::npos);
  EXPECT_NE(lines.find("No answer to line 3 of " + path), std::string::npos);
  // Nothing after the line, and the module stays in its boot loader.
  const std::vector<std::string> received = {kFirmware[0], kFirmware[1], kFirmware[2],
                                             kFirmware[2], kFirmware[2], kFirmware[2]};
  EXPECT_NE(FirmwareNow().find(Firmware(received, true)), std::string::npos) << FirmwareNow();
  EXPECT_TRUE(sim.NoEvent("\"line\": \"XP0400\""));
}

TEST_F(SubmoduleDownload, AnESAnswerEndsInFailure) {
  Fault("\"es_at\": 2");
  const std::string path = Write("weighingModule_1.2.3.mot", Join(kFirmware));
  LogCapture log;
  EXPECT_FALSE(module.StartModuleUpdate(path));
  EXPECT_NE(log.Take().find("Receive error line = 1, ES"), std::string::npos);
  EXPECT_NE(FirmwareNow().find(Firmware({kFirmware[0], kFirmware[1]}, true)), std::string::npos) << FirmwareNow();
  EXPECT_TRUE(sim.NoEvent("\"line\": \"XP0400\""));
}

TEST_F(SubmoduleDownload, AModuleThatDoesNotEnterItsBootLoader) {
  Fault("\"no_entry\": true");
  const std::string path = Write("weighingModule_1.2.3.mot", Join(kFirmware));
  LogCapture log;
  EXPECT_FALSE(module.StartModuleUpdate(path));
  const std::string lines = log.Take();
  EXPECT_NE(lines.find("Time out return!"), std::string::npos);
  EXPECT_NE(lines.find("Enter boot mode error!"), std::string::npos);
  EXPECT_TRUE(sim.NoEvent("\"dir\": \"in\", \"kind\": \"text\""));
}

TEST_F(SubmoduleDownload, TheLevellingModuleEndToEnd) {
  Write("levelingModule_1.0.2.mot", Join(kFirmware));
  LogCapture log;
  EXPECT_TRUE(module.StartELevelingModuleUpdate(folder));
  const std::string lines = log.Take();
  ASSERT_TRUE(sim.WaitFor("\"dir\": \"sim\", \"phase\": \"boot_leave\", \"boot\": \"leveling\""));
  EXPECT_NE(FirmwareNow().find(Firmware(kFirmware, false)), std::string::npos) << FirmwareNow();
  EXPECT_TRUE(sim.NoEvent("\"kind\": \"boot_entry\", \"boot\": \"boot\""));
  EXPECT_EQ(Gpio(), "");  // the weighing module is not switched
  EXPECT_NE(lines.find("<EL_UPD>Download firmware to submodule is done!"), std::string::npos);
}

TEST_F(SubmoduleDownload, ADamagedLevellingFileIsRefusedBeforeBootEntry) {
  Write("levelingModule_1.0.3.mot", Join({kFirmware[0], kFirmware[1], kFirmware[2]}));  // cut off
  LogCapture log;
  EXPECT_FALSE(module.StartELevelingModuleUpdate(folder));
  EXPECT_NE(log.Take().find("<EL_UPD>Firmware file " + folder +
                            "levelingModule_1.0.3.mot refused, line 3: "
                            "no termination record"),
            std::string::npos);
  EXPECT_TRUE(NothingSent());
}

}  // namespace
}  // namespace submodule_test
