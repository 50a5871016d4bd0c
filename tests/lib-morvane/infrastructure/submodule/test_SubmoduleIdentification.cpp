// Identification and version queries against the module simulator's text replies.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "SubmoduleSim.h"
#include "system/SYS_Path.h"
#include "utilities/PLX_SubmoduleBase.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace submodule_test {
namespace {

namespace fs = std::filesystem;
using namespace PlatformCore::utilities;

// Sends a real handler's queries over a serial device to a simulated weighing or cooling module
// and checks what it makes of the answers. Each fixture starts its simulator, creates the GPIO
// chip file and then runs Init, after which a test changes the simulator through Call and queries
// the handler. set_identification changes the values behind the simulator's own replies, while
// script_text replaces the raw reply to one request line, which is how malformed answers are made.
// Result flag, filled structure and log are checked separately, since a query can fail and still
// deliver part of its data.
void MakeChip(const std::string& chip) {
  const std::string node = Utilities::root_path("/dev/" + chip);
  fs::create_directories(fs::path(node).parent_path());
  std::ofstream(node) << "";
}

class SubmoduleWeighingModule : public testing::Test {
 protected:
  // The chip file has to exist before Init, which returns false when the chip cannot be opened,
  // even if the serial line works.
  void SetUp() override {
    MakeChip("gpiochip0");
    ASSERT_TRUE(module.Init());
  }
  // The simulator answers "I3 1000" with these lines; an empty list restores its own reply.
  void Script(const std::string& line, const std::vector<std::string>& replies) {
    // An empty list is sent as null, not as an empty JSON list. A failed assertion in this helper
    // ends only the helper, and the calling test runs on with the failure recorded.
    ASSERT_TRUE(ModuleSim::Ok(sim.Call("script_text", "\"line\": " + Json(line) + ", \"replies\": " +
                                                          (replies.empty() ? "null" : JsonList(replies)))));
  }

  // Declared before the module so that the simulator is up first and, as members are destroyed in
  // reverse order, outlives the handler that talks to it.
  ModuleSim sim{std::getenv("BELSORA_ROOT"), "/dev/ttymxc2", "weighing"};
  PLX_SubModuleBase module{"/dev/ttymxc2", "gpiochip0", 1};
};

TEST_F(SubmoduleWeighingModule, TheSimulatorsOwnIdentification) {
  LoadCell_Information_ST info;
  // The result covers both modules: without a levelling module it is false although the weighing
  // fields are filled in and valid.
  EXPECT_FALSE(module.GetLoadCellInformation(info));  // no levelling module
  EXPECT_EQ(info.weighingVersion, "1.2.3.4");
  EXPECT_TRUE(info.weighingConnected);
  EXPECT_EQ(info.weighingState, SUBMODULE_APPLICATION);
  EXPECT_FALSE(info.approvedMode);
  EXPECT_EQ(info.operatingMode, 0);
  EXPECT_FALSE(info.levelingConnected);
  EXPECT_EQ(info.levelingVersion, "0.0.0");

  // The levelling version travels as one number whose three digits become the parts: 207 is
  // reported as 2.0.7.
  ASSERT_TRUE(ModuleSim::Ok(
      sim.Call("set_identification", "\"version\": \"2.4.0.1\", \"approved\": 1, \"opmode\": 2, \"leveling\": 207")));
  EXPECT_TRUE(module.GetLoadCellInformation(info));
  EXPECT_EQ(info.weighingVersion, "2.4.0.1");
  EXPECT_TRUE(info.approvedMode);
  EXPECT_EQ(info.operatingMode, 2);
  EXPECT_TRUE(info.levelingConnected);
  EXPECT_EQ(info.levelingState, SUBMODULE_APPLICATION);
  EXPECT_EQ(info.levelingVersion, "2.0.7");

  std::string version;
  // The single queries must agree with the combined one above.
  EXPECT_TRUE(module.GetELevelingSWVersion(version, false));
  EXPECT_EQ(version, "2.0.7");
  EXPECT_TRUE(module.GetLoadCellSWVersion(version, false));
  EXPECT_EQ(version, "2.4.0.1");
}

// The quoted text is read word by word: version, application word, approved mode, operating mode,
// levelling number. Reading stops at the first missing word, and the fields behind it keep their
// initial values, among them approvedMode, which starts as true.
TEST_F(SubmoduleWeighingModule, IdentificationReplies) {
  struct Row {
    std::vector<std::string> replies;  // to "I3 1000"; the plain "I3" keeps the simulator's answer
    bool result;
    bool connected;
    SubmoduleState_E state;
    bool approved;
    uint16_t opmode;
    bool leveling;
    std::string levelingVersion;
    const char* log;
  };
  // In the second row 70000 does not fit the 16-bit operating mode and wraps to 70000 - 65536 =
  // 4464. The application word 1.1 means the application runs and 0.1 the boot loader; with 0.1 or
  // 7.7 the later words are not taken over, so approvedMode stays true although the reply says 0.
  const Row rows[] = {
      {{R"(I3 A 1000 "1.2.3.4 1.1 1 3 123 extra")"}, true, true, SUBMODULE_APPLICATION, true, 3, true, "1.2.3", ""},
      {{R"(I3 A 1000 "1.2.3.4 1.1 0 70000 5")"}, true, true, SUBMODULE_APPLICATION, false, 4464, true, "0.0.5", ""},
      {{R"(I3 A 1000 "1.2.3.4 1.1 0 1 0")"}, false, true, SUBMODULE_APPLICATION, false, 1, false, "0.0.0", ""},
      {{R"(I3 A 1000 "1.2.3.4 1.1 1 2")"},
       false,
       true,
       SUBMODULE_APPLICATION,
       true,
       2,
       false,
       "0.0.0",
       "I3 reply operating mode error:1.2.3.4 1.1 1 2."},
      {{R"(I3 A 1000 "1.2.3.4 1.1")"},
       false,
       true,
       SUBMODULE_APPLICATION,
       true,
       0,
       false,
       "0.0.0",
       "I3 reply approved mode error:1.2.3.4 1.1."},
      {{R"(I3 A 1000 "1.2.3.4 0.1 0 0 0")"}, false, true, SUBMODULE_BOOT_LOADER, true, 0, false, "0.0.0", ""},
      {{R"(I3 A 1000 "1.2.3.4 7.7 0 0 0")"}, false, false, SUBMODULE_NOT_IDENTIFIED, true, 0, false, "0.0.0", ""},
      {{R"(I3 A 1000 "1.2.3.4")"},
       false,
       false,
       SUBMODULE_NOT_IDENTIFIED,
       true,
       0,
       false,
       "0.0.0",
       "I3 reply application mode error:1.2.3.4."},
      // Refused extended request: the plain one is asked and answered.
      {{"ES"}, false, true, SUBMODULE_APPLICATION, false, 0, false, "0.0.0", "Command Status(I3 A 1000) failed"},
      {{R"(I3 A 1000 1.2.3.4 1.1 0 0 0)"},
       false,
       true,
       SUBMODULE_APPLICATION,
       false,
       0,
       false,
       "0.0.0",
       "Reply without quoted text"},
  };
  for (const Row& row : rows) {
    Script("I3 1000", row.replies);
    // A fresh structure for each row, so that values from the row before cannot hide a field that
    // was not written.
    LoadCell_Information_ST info;
    LogCapture log;
    // The messages use the first reply, so every row needs at least one.
    EXPECT_EQ(module.GetLoadCellInformation(info), row.result) << row.replies[0];
    const std::string lines = log.Take();
    EXPECT_EQ(info.weighingVersion, "1.2.3.4") << row.replies[0];
    EXPECT_EQ(info.weighingConnected, row.connected) << row.replies[0];
    EXPECT_EQ(info.weighingState, row.state) << row.replies[0];
    EXPECT_EQ(info.approvedMode, row.approved) << row.replies[0];
    EXPECT_EQ(info.operatingMode, row.opmode) << row.replies[0];
    EXPECT_EQ(info.levelingConnected, row.leveling) << row.replies[0];
    EXPECT_EQ(info.levelingVersion, row.levelingVersion) << row.replies[0];
    EXPECT_NE(lines.find(row.log), std::string::npos) << row.replies[0] << "\n" << lines;
  }
}

TEST_F(SubmoduleWeighingModule, AModuleThatDoesNotAnswer) {
  ASSERT_TRUE(ModuleSim::Ok(sim.Call("go_silent", "\"on\": true")));
  LogCapture log;
  LoadCell_Information_ST info;
  EXPECT_FALSE(module.GetLoadCellInformation(info));
  EXPECT_FALSE(info.weighingConnected);
  // The initial weighing version has four parts, unlike the three of the levelling version.
  EXPECT_EQ(info.weighingVersion, "0.0.0.0");
  std::string text = "stale";
  EXPECT_FALSE(module.ReceiveSerialPortData(text));
  EXPECT_EQ(text, "");
  const std::string lines = log.Take();
  EXPECT_NE(lines.find("I3 failed to get response."), std::string::npos);
  EXPECT_NE(lines.find("Receive data timeout!"), std::string::npos);
}

TEST_F(SubmoduleWeighingModule, VersionTexts) {
  std::string version;
  // Only the first word of the quoted text is the version, so beta is dropped.
  ASSERT_TRUE(ModuleSim::Ok(sim.Call("set_identification", "\"version\": \"3.1.0.7 beta\"")));
  EXPECT_TRUE(module.GetLoadCellSWVersion(version, false));
  EXPECT_EQ(version, "3.1.0.7");

  // This query sends the plain I3, not I3 1000, hence the different line to script. A version
  // outside quotes is not accepted.
  Script("I3", {"I3 A 3.1.0.7"});
  EXPECT_FALSE(module.GetLoadCellSWVersion(version, false));

  struct Row {
    std::string reply;
    bool result;
    std::string version;
    const char* log;
  };
  // Leading digits are enough: 12x is read as 12 and, filled up to three digits, becomes 0.1.2.
  // Text without a number and a number too large to convert end in a logged exception and a false
  // result, and the exception does not reach the caller.
  const Row rows[] = {
      {"XP2301 A 207", true, "2.0.7", ""},
      {"XP2301 A 5", true, "0.0.5", ""},
      {"XP2301 A 12x", true, "0.1.2", ""},
      {"XP2301 A none", false, "", "std::invalid_argument"},
      {"XP2301 A 99999999999", false, "", "std::out_of_range"},
  };
  for (const Row& row : rows) {
    Script("XP2301 0", {row.reply});
    LogCapture log;
    std::string text;
    EXPECT_EQ(module.GetELevelingSWVersion(text, false), row.result) << row.reply;
    EXPECT_EQ(text, row.version) << row.reply;
    EXPECT_NE(log.Take().find(row.log), std::string::npos) << row.reply;
  }
}

TEST_F(SubmoduleWeighingModule, InitReportsAMissingGpioChipButTheLineWorks) {
  // A second handler on the fixture's serial device, with a chip for which no file was made. A
  // false Init therefore does not mean that the serial line is dead.
  PLX_SubModuleBase other{"/dev/ttymxc2", "gpiochip7", 3};
  LogCapture log;
  EXPECT_FALSE(other.Init());
  EXPECT_NE(log.Take().find("Failed to open gpio device!"), std::string::npos);
  std::string version;
  EXPECT_TRUE(other.GetLoadCellSWVersion(version, false));
  EXPECT_EQ(version, "1.2.3.4");
}

class SubmoduleCoolingModule : public testing::Test {
 protected:
  void SetUp() override {
    MakeChip("gpiochip1");
    ASSERT_TRUE(module.Init());
  }
  // The same order as in the weighing fixture: simulator first, handler second.
  ModuleSim sim{std::getenv("BELSORA_ROOT"), "/dev/ttymxc5", "cooling"};
  PLX_SubModuleBase module{"/dev/ttymxc5", "gpiochip1", 15};
};

TEST_F(SubmoduleCoolingModule, VersionProductionAndIdentification) {
  ASSERT_TRUE(
      ModuleSim::Ok(sim.Call("set_identification", "\"version\": \"1.0.4\", \"production_text\": \"CM-2 0042\"")));
  std::string text;
  EXPECT_TRUE(module.GetCoolingModuleSWVersion(text));
  EXPECT_EQ(text, "1.0.4");
  EXPECT_TRUE(module.GetCoolingModuleProcudtionInformation(text));
  // The production text is kept whole, blank included, whereas the weighing version ends at its
  // first blank.
  EXPECT_EQ(text, "CM-2 0042");

  struct Row {
    const char* appWord;
    bool result;
    bool connected;
    SubmoduleState_E state;
  };
  // A cooling module reports 1.3 or 0.3. The weighing module's 1.1 counts as not identified here,
  // so a wrong module on this line is not taken for a connected one. In the boot loader the module
  // is connected but the query is false.
  const Row rows[] = {
      {"1.3", true, true, SUBMODULE_APPLICATION},
      {"0.3", false, true, SUBMODULE_BOOT_LOADER},
      {"1.1", false, false, SUBMODULE_NOT_IDENTIFIED},
  };
  for (const Row& row : rows) {
    // Only the application word is sent; the version 1.0.4 set above stays in force, as the check
    // below shows.
    ASSERT_TRUE(ModuleSim::Ok(sim.Call("set_identification", "\"app_word\": " + Json(row.appWord))));
    Cooling_Information_ST info;
    EXPECT_EQ(module.GetCoolingInformation(info), row.result) << row.appWord;
    EXPECT_EQ(info.version, "1.0.4") << row.appWord;
    EXPECT_EQ(info.connected, row.connected) << row.appWord;
    EXPECT_EQ(info.state, row.state) << row.appWord;
  }
}

TEST_F(SubmoduleCoolingModule, TheBalanceManagerAsksTheCoolingModuleOnItsOwnLine) {
  ASSERT_TRUE(
      ModuleSim::Ok(sim.Call("set_identification", "\"version\": \"2.1.0\", \"production_text\": \"CM-3 7\"")));
  // The manager is a shared instance that does its own asking; the fixture's handler takes no part
  // in these queries.
  auto* balance = PlatformCore::WP_BalanceMngr_C::Instance();
  std::string text;
  EXPECT_TRUE(balance->GetCoolingSWVersion(text));
  EXPECT_EQ(text, "2.1.0");
  EXPECT_TRUE(balance->GetCoolingProcudtionInformation(text));
  EXPECT_EQ(text, "CM-3 7");
  // Silencing the simulator shows that the manager asks again each time and does not repeat the
  // version it has just read.
  ASSERT_TRUE(ModuleSim::Ok(sim.Call("go_silent", "\"on\": true")));
  EXPECT_FALSE(balance->GetCoolingSWVersion(text));
}

TEST_F(SubmoduleCoolingModule, AModuleAnsweringOnlyThePlainRequestIsConnected) {
  // Only the extended request is refused, so the handler goes on to the plain I3. That answer
  // carries no application word, and the module is taken to be running its application. Unlike the
  // weighing query, this one is then true, as no levelling module is involved.
  ASSERT_TRUE(ModuleSim::Ok(sim.Call("script_text", "\"line\": \"I3 1000\", \"replies\": [\"ES\"]")));
  Cooling_Information_ST info;
  EXPECT_TRUE(module.GetCoolingInformation(info));
  EXPECT_EQ(info.version, "1.2.3.4");
  EXPECT_TRUE(info.connected);
  EXPECT_EQ(info.state, SUBMODULE_APPLICATION);
}

}  // namespace
}  // namespace submodule_test
