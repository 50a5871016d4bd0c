// Firmware file names and versions, word splitting, the GPIO stand-in and what a
// handler does before it has its devices.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "device/peripheral/linux/DEV_GPIODriverLinux.h"
#include "system/SYS_Path.h"
#include "utilities/PLX_SubmoduleBase.h"

namespace submodule_test {
namespace {

namespace fs = std::filesystem;
using PlatformCore::device::DEV_GPIODriver_I;
using PlatformCore::utilities::PLX_SubModuleBase;

// Exercises a submodule handler whose Init is either left out or expected to fail, and GPIO
// drivers of their own, all on plain files made under the test root. The handler tests create
// firmware files or pass text in, then compare the result flag, the output argument and the log.
// Flag and output are checked apart because a search that finds nothing still succeeds. The GPIO
// tests create a chip file, open it and read back the log that SetLevel writes.
void Touch(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << "";
}

// A file that cannot be opened reads as empty text, so a missing log shows up as a failed
// comparison.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SubmoduleFiles : public testing::Test {
 protected:
  // The trailing slash matters, as the tests append bare file names to it.
  const std::string folder = Utilities::root_path("/mnt/data/firmware/");
  PLX_SubModuleBase module{"/dev/ttymxc2", "gpiochip0", 1};
};

TEST_F(SubmoduleFiles, TheFirmwareFileIsFoundByItsPrefix) {
  for (const char* name : {"readme.txt", "coolingModule_2.0.1.mot", "weighingModule_1.2.3.mot", "ab"})
    Touch(folder + name);
  struct Row {
    std::string folder, prefix;
    bool result;
    std::string name;
  };
  // A hit loses its four-character extension: coolingModule_2.0.1.mot becomes coolingModule_2.0.1.
  // No hit is true with an empty name, while an empty folder or prefix is false.
  const Row rows[] = {
      {folder, "weighingModule_", true, "weighingModule_1.2.3"},
      {folder, "coolingModule_", true, "coolingModule_2.0.1"},
      {folder, "levelingModule_", true, ""},
      {folder, "a", true, "ab"},  // shorter than an extension: kept whole
      {"", "weighingModule_", false, ""},
      {folder, "", false, ""},
  };
  for (const Row& row : rows) {
    // The preset text shows that the output is overwritten in every row, the failing ones
    // included.
    std::string name = "stale";
    EXPECT_EQ(module.GetFirmwareFileName(row.folder, row.prefix, name), row.result) << row.prefix;
    EXPECT_EQ(name, row.name) << row.prefix;
  }
}

// Needs a folder without an ordinary weighingModule_ file, since that one would be found and fill
// the name.
TEST_F(SubmoduleFiles, AnEntryHoldingThePrefixTwiceIsNotTaken) {
  Touch(folder + "weighingModule_weighingModule_1.mot");
  std::string name;
  EXPECT_TRUE(module.GetFirmwareFileName(folder, "weighingModule_", name));
  EXPECT_EQ(name, "");
}

TEST_F(SubmoduleFiles, AFolderThatCannotBeOpenedIsAFailure) {
  LogCapture log;
  std::string name = "stale";
  // False here, against true for a readable folder without a hit, lets a caller tell the two
  // apart.
  EXPECT_FALSE(module.GetFirmwareFileName(folder + "missing/", "weighingModule_", name));
  EXPECT_EQ(name, "");
  EXPECT_NE(log.Take().find("Failed to open directory!"), std::string::npos);
}

TEST_F(SubmoduleFiles, TheVersionFollowsThePrefix) {
  struct Row {
    std::string file, prefix;
    bool result;
    std::string version;
  };
  // A bare weighingModule_ is a match with nothing after it, so it is true with an empty version;
  // a wrong prefix or an empty argument is false.
  const Row rows[] = {
      {"weighingModule_1.2.3", "weighingModule_", true, "1.2.3"},
      {"levelingModule_207", "levelingModule_", true, "207"},
      {"weighingModule_", "weighingModule_", true, ""},
      {"coolingModule_1.0.0", "weighingModule_", false, ""},
      {"", "weighingModule_", false, ""},
      {"weighingModule_1.2.3", "", false, ""},
  };
  for (const Row& row : rows) {
    std::string version = "stale";
    EXPECT_EQ(module.GetFileVersion(row.file, row.prefix, version), row.result) << row.file;
    EXPECT_EQ(version, row.version) << row.file;
  }
}

TEST_F(SubmoduleFiles, SubSplitAppendsTheWords) {
  struct Row {
    std::vector<std::string> before;
    std::string text;
    bool result;
    std::vector<std::string> after;
  };
  // The result says whether the list holds words afterwards, not whether the text added some: {x}
  // with an empty text stays {x} and is true. Runs of blanks give no empty words.
  const Row rows[] = {
      {{}, "1.2.3.4 1.1 0 0 0", true, {"1.2.3.4", "1.1", "0", "0", "0"}},
      {{}, "  a   b  ", true, {"a", "b"}},
      {{}, "", false, {}},
      {{}, "   ", false, {}},
      {{"x"}, "y", true, {"x", "y"}},
      {{"x"}, "", true, {"x"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> words = row.before;
    EXPECT_EQ(module.SubSplit(words, row.text), row.result) << row.text;
    EXPECT_EQ(words, row.after) << row.text;
  }
}

TEST_F(SubmoduleFiles, WithoutInitNothingTalksToTheModule) {
  LogCapture log;
  std::string text = "stale";
  EXPECT_FALSE(module.ReceiveSerialPortData(text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(module.GetLoadCellSWVersion(text, false));
  EXPECT_FALSE(module.GetELevelingSWVersion(text, false));
  EXPECT_FALSE(module.EnterBootMode());
  EXPECT_FALSE(module.SetPowerPin(true));
  // The node name comes from the constructor argument, so it is known without Init.
  EXPECT_EQ(module.GetDeviceNodeName(), "gpiochip0");
  const std::string lines = log.Take();
  EXPECT_NE(lines.find(":An invalid serial poniter"), std::string::npos);
  EXPECT_NE(lines.find("An invalid poiter!"), std::string::npos);
}

TEST_F(SubmoduleFiles, InitFailsWithoutTheSerialDevice) {
  LogCapture log;
  EXPECT_FALSE(module.Init());
  EXPECT_NE(log.Take().find("Failed to set parameter to serial device!"), std::string::npos);
  // The first log is taken before this second handler is made, so each message belongs to its own
  // Init.
  PLX_SubModuleBase unnamed{"", "gpiochip0", 1};
  LogCapture log2;
  EXPECT_FALSE(unnamed.Init());
  EXPECT_NE(log2.Take().find("The string is null!"), std::string::npos);
}

TEST(SubmoduleGPIODriver, OpensOnlyAnExistingChip) {
  DEV_GPIODriver_I chip("gpiochip3");
  {
    LogCapture log;
    EXPECT_FALSE(chip.Open());
    EXPECT_NE(log.Take().find("FAIL"), std::string::npos);
  }
  // A driver whose Open failed refuses levels, and the same object can be opened later, once the
  // chip file exists.
  EXPECT_FALSE(chip.SetLevel(1, true));
  Touch(Utilities::root_path("/dev/gpiochip3"));
  EXPECT_TRUE(chip.Open());
  EXPECT_TRUE(chip.Open());
}

TEST(SubmoduleGPIODriver, RecordsEachLevelSet) {
  Touch(Utilities::root_path("/dev/gpiochip1"));
  DEV_GPIODriver_I chip("gpiochip1");
  ASSERT_TRUE(chip.Open());
  EXPECT_TRUE(chip.SetLevel(15, true));
  EXPECT_TRUE(chip.SetLevel(15, false));
  EXPECT_TRUE(chip.SetLevel(31, true));
  // Lines run from 0 to 31. The refused 32 must leave no entry in the log compared below.
  EXPECT_FALSE(chip.SetLevel(32, true));
  EXPECT_EQ(ReadAll(Utilities::root_path("/run/gpio/gpiochip1.log")), "15 1\n15 0\n31 1\n");
}

TEST(SubmoduleGPIODriver, AChipNamedByItsPath) {
  Touch(Utilities::root_path("/dev/gpio/board"));
  // A full path is used as it stands, and only its last part names the log: /dev/gpio/board gives
  // board.log.
  DEV_GPIODriver_I chip("/dev/gpio/board");
  ASSERT_TRUE(chip.Open());
  EXPECT_TRUE(chip.SetLevel(0, false));
  EXPECT_EQ(ReadAll(Utilities::root_path("/run/gpio/board.log")), "0 0\n");
}

}  // namespace
}  // namespace submodule_test
