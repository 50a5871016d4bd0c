// The service tool's connection command over TCP host channels against the simulator,
// with a fixed token and a key file of the test's own.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "../RunLog.h"
#include "KvelSystem.h"
#include "SecretScan.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/usercommands/CHT_ServiceToolCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_ServiceAccessCode.h"
#include "system/SYS_Path.h"

namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;

// The fixed token 00 01 .. 0F.
void CountingToken(MAN_PIVEConnection_C::Token& token) {
  for (size_t i = 0; i < token.size(); ++i) token[i] = static_cast<uint8_t>(i);
}

// AES-128-ECB of 000102..0F under the key 000102..0F is 0A940BB5416EF045F1C39458C653EA5A
// (openssl enc -aes-128-ecb -nopad), whose Base64 text without "==" is this.
constexpr const char* kAnswer = "\"CpQLtUFu8EXxw5RYxlPqWg\"";

// An application in the middle of a sensitivity test.
class RunningTest final : public SYS_ApplicationPort_I {
 public:
  bool GetRunningType(uint32_t& type) override {
    type = 29;
    return true;
  }
  void ExecuteProcessingEvent(uint32_t) override {}
  bool PrintResults() override { return true; }
  bool PrintInterMediate() override { return true; }
  bool ActivateApplication(uint32_t, uint32_t) override { return true; }
  bool IsProcessing() override { return true; }
};

class ServiceToolOverTcp : public kvel_test::KvelSystem {
 protected:
  uint16_t Rights() const override { return kvel_test::kWorkingRights | 64; }
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    CHT_CmdXM1070_C::SetTokenSource(&CountingToken);
    TestSupport::RegisterServiceToolAnswer(std::string(kAnswer + 1, std::strlen(kAnswer) - 2));
    InstallKey("000102030405060708090a0b0c0d0e0f\n", 0600);
    ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    SecurityCore::CMD_SetOperatingModeAccess(false);
  }
  void TearDown() override {
    CHT_CmdXM1070_C::SetTokenSource(nullptr);
    MAN_PIVEConnection_C::Token token{};
    (void)Tool()->TakeCurrentRandomToken(token);
    (void)Tool()->SetPive3Connection(false);
    KvelSystem::TearDown();
  }
  static MAN_PIVEConnection_C* Tool() { return MAN_PIVEConnection_C::Instance(); }
  static void InstallKey(const std::string& text, std::filesystem::perms mode) {
    TestSupport::RegisterServiceToolKey(text.substr(0, text.find_first_of("\r\n")));
    const std::filesystem::path path = Utilities::root_path(CHT_CmdXM1070_C::kKeyFile);
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);
    std::ofstream(path) << text;
    std::filesystem::permissions(path, mode);
  }
  static void InstallKey(const std::string& text, int mode) {
    InstallKey(text, static_cast<std::filesystem::perms>(mode));
  }
  // Query and answer on the main channel.
  Lines Connect(const std::string& answer = kAnswer) {
    if (answer.size() > 6) TestSupport::RegisterServiceToolAnswer(answer.substr(1, answer.size() - 2));
    EXPECT_EQ(client.Command("XM1070"), Lines{"XM1070 A \"M:03020100-0504-0706-0809-0A0B0C0D0E0F\""});
    return client.Command("XM1070 " + answer);
  }
};

TEST_F(ServiceToolOverTcp, ConnectsWithTheAnswerToTheChallengeOnce) {
  EXPECT_FALSE(Tool()->GetPive3Request());
  EXPECT_EQ(client.Command("XM1070"), Lines{"XM1070 A \"M:03020100-0504-0706-0809-0A0B0C0D0E0F\""});
  EXPECT_TRUE(Tool()->GetPive3Request());
  EXPECT_EQ(client.Command(std::string("XM1070 ") + kAnswer), Lines{"XM1070 A "});
  EXPECT_TRUE(Tool()->GetPive3Connection());
  EXPECT_EQ(Tool()->GetPive3Status(), 1u);
  EXPECT_EQ(Tool()->GetPive3Channel(), connection);
  EXPECT_TRUE(SecurityCore::CMD_PiveConnected());
  // In user mode the service group opens only for the connected tool.
  const std::string open = "XM0000 " + SecurityCore::CMD_GetServiceAccessCode(SecurityCore::CMD_GROUP_XM);
  EXPECT_EQ(client.Command(open), Lines{"XM0000 A"});

  EXPECT_EQ(client.Command("XM1070 \"0\""), Lines{"XM1070 A "});
  EXPECT_FALSE(Tool()->GetPive3Connection());
  EXPECT_FALSE(SecurityCore::CMD_PiveConnected());
  EXPECT_EQ(client.Command(open), Lines{"ES"});
  // The token went with its one comparison: the seen answer opens nothing.
  EXPECT_EQ(client.Command(std::string("XM1070 ") + kAnswer), Lines{"XM1070 L "});
  EXPECT_FALSE(Tool()->GetPive3Connection());
}

TEST_F(ServiceToolOverTcp, RefusesWrongEmptyAndUnaskedAnswers) {
  EXPECT_EQ(client.Command("XM1070 \"\""), Lines{"XM1070 L "}) << "no challenge, empty answer";
  EXPECT_EQ(client.Command(std::string("XM1070 ") + kAnswer), Lines{"XM1070 L "}) << "no challenge";
  EXPECT_EQ(Connect("\"\""), Lines{"XM1070 L "});
  EXPECT_EQ(Connect("\"CpQLtUFu8EXxw5RYxlPqWh\""), Lines{"XM1070 L "});
  EXPECT_EQ(Connect("\"CpQLtUFu8EXxw5RYxlPqWg==\""), Lines{"XM1070 L "});
  EXPECT_EQ(client.Command("XM1070 CpQLtUFu8EXxw5RYxlPqWg"), Lines{"XM1070 L"}) << "not a quoted text";
  EXPECT_EQ(client.Command("XM1070 \"" + std::string(129, 'a') + "\""), Lines{"XM1070 L"});
  EXPECT_FALSE(Tool()->GetPive3Connection());
  // A wrong answer used the challenge up as well.
  EXPECT_EQ(client.Command("XM1070"), Lines{"XM1070 A \"M:03020100-0504-0706-0809-0A0B0C0D0E0F\""});
  EXPECT_EQ(client.Command("XM1070 \"x\""), Lines{"XM1070 L "});
  EXPECT_EQ(client.Command(std::string("XM1070 ") + kAnswer), Lines{"XM1070 L "});
}

TEST_F(ServiceToolOverTcp, RefusesEveryAnswerWithoutAUsableKey) {
  struct Case {
    const char* name;
    std::string text;
    int mode;
  };
  const Case cases[] = {
      {"readable by the group", "000102030405060708090a0b0c0d0e0f\n", 0640},
      {"too short", "000102030405060708090a0b0c0d0e\n", 0600},
      {"not hexadecimal", "000102030405060708090a0b0c0d0e0g\n", 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InstallKey(c.text, c.mode);
    EXPECT_EQ(Connect(), Lines{"XM1070 L "});
  }
  std::filesystem::remove(Utilities::root_path(CHT_CmdXM1070_C::kKeyFile));
  EXPECT_EQ(Connect(), Lines{"XM1070 L "});
  EXPECT_FALSE(Tool()->GetPive3Connection());
  InstallKey("000102030405060708090A0B0C0D0E0F", 0400);
  EXPECT_EQ(Connect(), Lines{"XM1070 A "});
}

TEST_F(ServiceToolOverTcp, StandbyBlocksWithItsLine) {
  ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_STANDBY));
  EXPECT_EQ(Connect(), Lines{"XM1070 E 0 \"Please deactivate the standby mode.\""});
  EXPECT_FALSE(Tool()->GetPive3Connection());
}

TEST_F(ServiceToolOverTcp, OnlyTheToolsChannelEndsTheConnection) {
  const unsigned short port = AddHostChannel();
  ASSERT_NE(port, 0);
  kvel_test::LineClient other;
  ASSERT_TRUE(other.Connect(port));
  ASSERT_EQ(Connect(), Lines{"XM1070 A "});

  EXPECT_EQ(other.Command("XM1070 \"0\""), Lines{"XM1070 L "});
  EXPECT_TRUE(Tool()->GetPive3Connection());
  EXPECT_EQ(Tool()->GetPive3Channel(), connection);
  // A second connection attempt with a wrong answer meets the open one.
  EXPECT_EQ(other.Command("XM1070"), Lines{"XM1070 A \"M:03020100-0504-0706-0809-0A0B0C0D0E0F\""});
  EXPECT_EQ(other.Command("XM1070 \"x\""),
            Lines{"XM1070 E 2 \"Please complete or cancel the current operation on the balance.\""});
  EXPECT_EQ(client.Command("XM1070 \"0\""), Lines{"XM1070 A "});
  EXPECT_FALSE(Tool()->GetPive3Connection());
}

// The challenge belongs to the connection that asked for it: the right answer on
// another connection is refused like a wrong one and leaves the challenge to its asker.
TEST_F(ServiceToolOverTcp, OnlyTheAskingConnectionAnswersItsChallenge) {
  const unsigned short port = AddHostChannel();
  ASSERT_NE(port, 0);
  kvel_test::LineClient other;
  ASSERT_TRUE(other.Connect(port));
  EXPECT_EQ(client.Command("XM1070"), Lines{"XM1070 A \"M:03020100-0504-0706-0809-0A0B0C0D0E0F\""});
  EXPECT_EQ(other.Command(std::string("XM1070 ") + kAnswer), Lines{"XM1070 L "});
  EXPECT_FALSE(Tool()->GetPive3Connection());
  EXPECT_EQ(client.Command(std::string("XM1070 ") + kAnswer), Lines{"XM1070 A "});
  EXPECT_EQ(Tool()->GetPive3Channel(), connection);

  // Connected: the tool asks again, the stranger's right answer meets the open connection.
  EXPECT_EQ(client.Command("XM1070"), Lines{"XM1070 A \"M:03020100-0504-0706-0809-0A0B0C0D0E0F\""});
  EXPECT_EQ(other.Command(std::string("XM1070 ") + kAnswer),
            Lines{"XM1070 E 2 \"Please complete or cancel the current operation on the balance.\""});
  EXPECT_EQ(Tool()->GetPive3Channel(), connection);
  EXPECT_EQ(client.Command(std::string("XM1070 ") + kAnswer), Lines{"XM1070 A "});
  EXPECT_EQ(Tool()->GetPive3Channel(), connection);
}

// A peer that leaves takes its challenge along: the next peer on the same channel
// cannot answer it, and logs in with a challenge of its own.
TEST_F(ServiceToolOverTcp, AChallengeEndsWithThePeerThatAskedForIt) {
  EXPECT_EQ(client.Command("XM1070"), Lines{"XM1070 A \"M:03020100-0504-0706-0809-0A0B0C0D0E0F\""});
  client.Close();
  // The channel takes the next peer only once it has let the last one go.
  ASSERT_TRUE(client.Connect(server->GetPort()));
  EXPECT_EQ(client.Command(std::string("XM1070 ") + kAnswer), Lines{"XM1070 L "});
  EXPECT_FALSE(Tool()->GetPive3Connection());
  EXPECT_EQ(Connect(), Lines{"XM1070 A "});
  EXPECT_EQ(Tool()->GetPive3Channel(), connection);
}

TEST_F(ServiceToolOverTcp, EachBlockReasonHasItsLine) {
  // Reason 5: a settings screen.
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
  EXPECT_EQ(Connect(), Lines{"XM1070 E 2 \"Please complete or cancel the current operation on the balance.\""});
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
  // Reason 3: an application in the middle of a test.
  RunningTest test;
  SYS_BusinessPorts::SetApplication(&test);
  EXPECT_EQ(Connect(), Lines{"XM1070 E 2 \"Please complete or cancel the current operation on the balance.\""});
  SYS_BusinessPorts::SetApplication(nullptr);
  // Reason 2: user management on, and nobody with the general settings logged in.
  std::array<uint8_t, 14> settings{};
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->GetUserDataAs(60027, settings));
  settings[13] = 1;
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(60027, settings));
  EXPECT_EQ(Connect(), Lines{"XM1070 E 1 \"Please log in as an authorized user on the balance.\""});
  settings[13] = 0;
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(60027, settings));
  EXPECT_FALSE(Tool()->GetPive3Connection());
  EXPECT_EQ(Connect(), Lines{"XM1070 A "});
}

// The same, with the whole run's log kept from before the platform starts.
class ServiceToolWholeRun : public ServiceToolOverTcp {
 protected:
  void BeforeStart() override { runLog.Start(); }
  BusinessTest::RunLog runLog;
};

TEST_F(ServiceToolWholeRun, KeepsTheKeyAndTheAnswersOutOfTheLog) {
  (void)Connect();
  (void)client.Command("XM1070 \"0\"");
  (void)Connect("\"wrong-answer-text\"");
  std::filesystem::remove(Utilities::root_path(CHT_CmdXM1070_C::kKeyFile));
  (void)Connect();
  const std::string log = runLog.Take();
  for (const char* secret : {"CpQLtUFu8EXxw5RYxlPqWg", "wrong-answer-text", "000102030405060708090a0b0c0d0e0f",
                             "000102030405060708090A0B0C0D0E0F", "0A940BB5", "0a940bb5"}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
  EXPECT_NE(log.find("no usable service-tool key"), std::string::npos);
}

}  // namespace
