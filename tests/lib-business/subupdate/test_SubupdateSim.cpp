// The three module updates against the simulator's boot loaders: the fixture's lines
// arrive in order, the supply is switched, and the module answers again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "SRecords.h"
#include "SubmoduleSim.h"
#include "SubupdateFixture.h"

namespace SubupdateTest {
namespace {

using submodule_test::Join;
using submodule_test::JsonList;
using submodule_test::ModuleSim;
using submodule_test::SampleFirmware;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One image serves all three modules: Write stores these lines as the firmware file, and Loaded
// builds from the same lines the answer expected from the simulator.
const std::vector<std::string> kFirmware = SampleFirmware();

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts the real submodule classes in place of the scripted ones and lets them talk to a simulator
// over a serial path in the sandbox.
class MaintenanceUpdateSim : public SubupdateFixture {
 protected:
  void SetUp() override {
    SubupdateFixture::SetUp();
    // A failed assertion in the base SetUp returns only from that function, so it has to be
    // checked for here.
    if (HasFatalFailure()) return;
    Maintenance::Instance()->SetModuleFactory(BalanceInterface::IMP_MakeSubmodule);
    std::filesystem::create_directories(Utilities::root_path("/dev"));
    // The chips are empty files here; what is switched on them is read back from the logs under
    // /run/gpio.
    for (const char* chip : {"gpiochip0", "gpiochip1"})
      std::ofstream(Utilities::root_path(std::string("/dev/") + chip));
    // In the fixture's sandbox root, which SetUp makes.
    sim = std::make_unique<ModuleSim>(std::getenv("BELSORA_ROOT"), "/dev/ttymxc2", "weighing");
    // With this identification the file levelingModule_2.0.8 counts as an upgrade.
    ASSERT_TRUE(ModuleSim::Ok(sim->Call("set_identification", "\"leveling\": 207")));
  }
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before anyone reads it.
  static void Write(const std::string& name) { std::ofstream(Folder() + name + ".mot") << Join(kFirmware); }
  // Compared as text, so order and spacing must match the simulator's JSON exactly. The in_boot
  // value false means the module has left its boot loader.
  static std::string Loaded(bool inBoot) {
    return "\"result\": {\"lines\": " + JsonList(kFirmware) + ", \"in_boot\": " + (inBoot ? "true" : "false") + "}";
  }
  static std::string Gpio(const char* chip) {
    return ReadAll(Utilities::root_path(std::string("/run/gpio/") + chip + ".log"));
  }

  std::unique_ptr<ModuleSim> sim;
};

TEST_F(MaintenanceUpdateSim, TheWeighingModuleTakesItsFirmwareAndStartsAgain) {
  Write("weighingModule_1.2.4.0");
  auto* maintenance = Maintenance::Instance();
  maintenance->synchronizeVersionSubmodule(3, true);
  ASSERT_TRUE(maintenance->IsWeighingModuleNormalState());
  EXPECT_TRUE(maintenance->IsUpgradeWeighingModule());
  EXPECT_TRUE(maintenance->UpdateWeighingModule(false));
  EXPECT_NE(sim->Call("firmware").find(Loaded(false)), std::string::npos) << sim->Call("firmware");
  EXPECT_THAT(events.Take(), ElementsAre(617, 618));
  EXPECT_THAT(Gpio("gpiochip0"), HasSubstr("1 0\n1 1\n")) << "the supply was not switched";
  EXPECT_EQ(maintenance->LoadCellInformation().weighingState, PlatformCore::utilities::SUBMODULE_APPLICATION);
}

TEST_F(MaintenanceUpdateSim, TheLevellingModuleTakesItsFirmware) {
  Write("levelingModule_2.0.8");
  auto* maintenance = Maintenance::Instance();
  maintenance->synchronizeVersionSubmodule(3, true);
  EXPECT_TRUE(maintenance->IsUpgradeLevelingModule());
  EXPECT_TRUE(maintenance->UpdateLevelingModule(false));
  // The module may still be leaving its boot loader when the update returns; asking for the
  // firmware too early could find in_boot still true.
  ASSERT_TRUE(sim->WaitFor("\"dir\": \"sim\", \"phase\": \"boot_leave\", \"boot\": \"leveling\""));
  EXPECT_NE(sim->Call("firmware").find(Loaded(false)), std::string::npos) << sim->Call("firmware");
  EXPECT_THAT(events.Take(), ElementsAre(621, 622));
}

TEST_F(MaintenanceUpdateSim, TheCoolingModuleTakesItsFirmware) {
  // The cooling module sits on its own serial port, so it needs a simulator beside the fixture's.
  ModuleSim cooling{std::getenv("BELSORA_ROOT"), "/dev/ttymxc5", "cooling"};
  // Order and types of the members must follow the format string given to WriteNVSystemData: one
  // 32-bit number, two floats, two 16-bit numbers.
  struct {
    int32_t places{5};
    float lower{0};
    float upper{52};
    uint16_t step{1};
    uint16_t kind{0};
  } definition;
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(339, &definition, 0, "S{l;g;g;n65535 1;n3}"), 0);
  Write("coolingModule_9.9.9");
  auto* maintenance = Maintenance::Instance();
  maintenance->synchronizeVersionCoolingmodule(3);
  ASSERT_TRUE(maintenance->CoolingInformation().connected);
  EXPECT_TRUE(maintenance->IsUpgradeCoolingModule());
  EXPECT_TRUE(maintenance->UpdateCoolingModule(false));
  EXPECT_NE(cooling.Call("firmware").find(Loaded(false)), std::string::npos) << cooling.Call("firmware");
  EXPECT_THAT(events.Take(), ElementsAre(625, 626));
  EXPECT_THAT(Gpio("gpiochip1"), HasSubstr("15 0\n15 1\n"));
  // The cooling supply is on the other chip, so an empty log here proves that the weighing module
  // kept its supply.
  EXPECT_EQ(Gpio("gpiochip0"), "") << "the weighing module was switched";
}

}  // namespace
}  // namespace SubupdateTest
