// The service diagnostic and data commands over a TCP host channel against the
// weighing-module simulator with the ZZ group open: groups and users in the store,
// the module's versions and signal values, the board record with and without the
// cooling board, and the deletion of the databases and logs in the sandbox root
// (the command-line service runs the deletion there).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "../RunLog.h"
#include "../servicecmds/CoolingPeer.h"
#include "../servicecmds/ServiceSim.h"
#include "KvelSystem.h"
#include "SandboxRoot.h"
#include "SecretScan.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_ServiceAccessCode.h"
#include "common/UTL_Password.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Diagnostics.h"
#include "system/SYS_Path.h"
#include "time/SYS_RealTimeClock_I.h"

namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kEeprom = ServiceTest::kBoardEeprom;

class Restarts final : public SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (call.rfind("restartBalance", 0) == 0) ++m_count;
  }
  int Count() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
  }

 private:
  std::mutex m_mutex;
  int m_count{0};
};

std::string Eeprom(size_t size) {
  std::ifstream file(Utilities::root_path(kEeprom), std::ios::binary);
  std::string bytes(size, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(size));
  return bytes;
}

// The date as the board record carries it, on the balance's clock (in a sandbox not the
// machine's).
std::string Today() {
  Utilities::SYS_Clock_ST now{};
  PlatformCore::SYS_RealTimeClock_I::GetClock(now);
  char text[32]{};
  (void)std::snprintf(text, sizeof text, "%02d %02d %04d", now.date.day, now.date.month, now.date.year);
  return text;
}

template <int Decimals>
class ZZOverTcpBase : public kvel_test::KvelSystem {
 protected:
  uint16_t Rights() const override { return kvel_test::kWorkingRights | 0x020; }  // and the ZZ group
  void BeforeStart() override {
    ServiceTest::WriteBoardEeprom("", 'x');
    SimCall("set_params", "\"values\": [" + ServiceTest::DecimalPlacesParam(Decimals) +
                              ", {\"ident\": 50499, \"hex\": \"352e362e37" + std::string(32, '0') +
                              "\"}, {\"ident\": 50500, \"hex\": \"cf\"}]");
  }
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    (void)UTL_DataOwner_C::Instance()->Init();
    SYS_CallRecorder::Set(&restarts);
  }
  void TearDown() override {
    SYS_CallRecorder::Set(nullptr);
    KvelSystem::TearDown();
  }

  Restarts restarts;
};

using ZZOverTcp = ZZOverTcpBase<2>;
using ZZFivePlacesOverTcp = ZZOverTcpBase<5>;

TEST_F(ZZOverTcp, GroupsUsersAndTheFlag) {
  TestSupport::RegisterUserPassword("Pw-of-eve1");
  ::testing::internal::CaptureStdout();
  const Lines groups = client.Command("ZZ117");
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_THAT(groups[0], StartsWith("ZZ117 B 0 \""));
  EXPECT_THAT(groups[3], StartsWith("ZZ117 A 3 \""));
  EXPECT_EQ(client.Command("ZZ117 0 \"x\" 1"), Lines{"ZZ117 L"});
  std::string group0 = groups[0];
  group0[6] = 'A';
  EXPECT_EQ(client.Command("ZZ117 0"), Lines{group0});
  EXPECT_EQ(client.Command("ZZ117 2 \"Lab\" 5"), Lines{"ZZ117 A"});
  EXPECT_EQ(client.Command("ZZ117 2"), Lines{"ZZ117 A 2 \"Lab\" 5"});

  EXPECT_EQ(client.Command("ZZ118 3 1 \"eve\" \"Eve D\" \"lab\" \"Pw-of-eve1\" 2 4", 60s), Lines{"ZZ118 A"});
  const Lines eve = client.Command("ZZ118 3");
  ASSERT_EQ(eve.size(), 1u);
  const size_t start = eve[0].find("\"$2");
  ASSERT_NE(start, std::string::npos) << eve[0];
  const std::string hash = eve[0].substr(start + 1, eve[0].find('"', start + 1) - start - 1);
  EXPECT_TRUE(Utilities::UTL_Check_PasswordWithHash("Pw-of-eve1", hash));
  EXPECT_EQ(client.Command("ZZ118 4 1 \"tom\" \"\" \"\" \"\" 1 0"), Lines{"ZZ118 A"});
  EXPECT_EQ(client.Command("ZZ118 4"), Lines{"ZZ118 A 4 1 \"tom\" \"\" \"\" \"\" 1 0"});
  EXPECT_EQ(client.Command("ZZ118 3 0"), Lines{"ZZ118 A"});
  EXPECT_EQ(client.Command("ZZ118 3"), Lines{"ZZ118 A 3 0"});
  EXPECT_EQ(client.Command("ZZ118 0 0"), Lines{"ZZ118 L"});

  EXPECT_EQ(client.Command("ZZ116 1"), Lines{"ZZ116 A"});
  EXPECT_EQ(client.Command("ZZ116"), Lines{"ZZ116 A 1"});
  EXPECT_EQ(client.Command("ZZ116 0"), Lines{"ZZ116 A"});
  EXPECT_EQ(client.Command("ZZ116"), Lines{"ZZ116 A 0"});

  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_THAT(log, Not(HasSubstr("Pw-of-eve1")));
  EXPECT_THAT(log, Not(HasSubstr(hash)));
}

TEST_F(ZZOverTcp, VersionsSignalValuesAndFixedReplies) {
  client.Send("ZZ126");
  const Lines lines = client.Count(2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines, (Lines{"ZZ126 A  0 5.6.7", "ZZ126 A  1 2.0.7"}));

  SimCall("set_signal_inputs", "\"count\": 2, \"values\": [1.5, -0.25]");
  EXPECT_EQ(client.Command("ZZ136"), Lines{"ZZ136 A 2 1.500000 -0.250000"});
  EXPECT_EQ(client.Command("ZZ136 3"), Lines{"ZZ136 A 2 1.50000000000000000E+00 -2.50000000000000000E-01"});
  EXPECT_THAT(sim.Call("events", "\"proc\": 41"), HasSubstr("\"ident\": 3"));
  EXPECT_EQ(client.Command("ZZ136 x"), Lines{"ZZ136 I"});
  SimCall("set_signal_inputs", "\"count\": 0, \"values\": []");
  EXPECT_EQ(client.Command("ZZ136"), Lines{"ZZ136 I"});

  EXPECT_EQ(client.Command("ZZ121"), Lines{"ZZ121 A 20240809"});
  EXPECT_EQ(client.Command("ZZ127"), Lines{"ZZ127 A  92 1310721"});
  EXPECT_EQ(client.Command("ZZ129 12"), Lines{"ZZ129 A"});
  EXPECT_EQ(client.Command("ZZ129"), Lines{"ZZ129 A  12"});
  // Nothing answers the event of the test automation.
  client.Send("ZZ137 2");
  EXPECT_EQ(client.Command("ZZ137 4"), Lines{"ZZ137 L"});
}

TEST_F(ZZOverTcp, BoardRecordOnATwoPlaceBalance) {
  EXPECT_EQ(client.Command("ZZ101 \"PN 9\""), Lines{"ZZ101 A"});
  std::string expected = "PN 9";
  expected.resize(255, '\0');
  EXPECT_EQ(Eeprom(256), expected + "x");

  const std::string before = Today();
  EXPECT_EQ(client.Command("ZZ101"), Lines{"ZZ101 A"});
  const std::string after = Today();
  const std::string stored = Eeprom(280);
  EXPECT_EQ(stored[279], 'x');
  const std::string text(stored.c_str());
  EXPECT_TRUE(text == "PN 1 \"" + before + "\"" || text == "PN 1 \"" + after + "\"") << text;
  EXPECT_EQ(stored.find_first_not_of('\0', text.size()), 279u);
  EXPECT_TRUE(TestSupport::ClockStartedAtTheEdge());
}

TEST_F(ZZFivePlacesOverTcp, BoardRecordAsksTheCoolingBoard) {
  ServiceTest::CoolingPeer peer(std::getenv("BELSORA_ROOT"));
  ASSERT_TRUE(peer.Ready());
  peer.Answer("ZZ101", "ZZ101 A \"cooling 1.0\"");
  client.Send("ZZ101");
  EXPECT_EQ(client.Count(2), (Lines{"ZZ101 A \"cooling 1.0\"", "ZZ101 A"}));
  EXPECT_THAT(peer.Requests(), Contains("ZZ101"));
  EXPECT_EQ(std::string(Eeprom(6).c_str()), "PN 1 \"");

  peer.Silence();
  EXPECT_EQ(client.Command("ZZ101", 10s), Lines{"ZZ101 A"});
  EXPECT_EQ(client.Command("ZZ140"), Lines{"ZZ140 A"}) << "a silent board still sent a line";
}

TEST_F(ZZOverTcp, DeletionOfTheDatabasesAndTheLogs) {
  const std::string root = std::getenv("BELSORA_ROOT");
  service.setCommandResponder([root](const std::string& command) {
    // Only deletions inside the sandbox are run.
    if (command.rfind("rm -rf '" + root + "/", 0) != 0) return -1;
    return std::system(command.c_str()) == 0 ? 0 : -1;
  });
  const std::string data = Utilities::root_path("/mnt/data/app-data");
  std::filesystem::create_directories(data);
  std::ofstream(data + "/history.db") << "data";
  std::ofstream(data + "/kept.ini") << "data";

  EXPECT_EQ(client.Command("ZZ131 7"), Lines{"ZZ131 L"});
  EXPECT_TRUE(std::filesystem::exists(data + "/history.db"));
  EXPECT_EQ(restarts.Count(), 0);
  EXPECT_EQ(client.Command("ZZ131 165", 30s), Lines{"ZZ131 A"});
  EXPECT_FALSE(std::filesystem::exists(data + "/history.db"));
  EXPECT_TRUE(std::filesystem::exists(data + "/kept.ini"));
  EXPECT_EQ(restarts.Count(), 1);
  ASSERT_TRUE(service.waitForCommands(1, 10s));
  EXPECT_THAT(service.commands().back(), StartsWith("rm -rf '" + root + "/"));

  const std::string logs = Utilities::getLogFilePath();
  std::filesystem::create_directories(logs);
  std::ofstream(logs + "/old.log") << "line";
  EXPECT_EQ(client.Command("ZZ131 90", 30s), Lines{"ZZ131 A"});
  EXPECT_EQ(restarts.Count(), 2);
  ASSERT_TRUE(service.waitForCommands(2, 10s));
  EXPECT_THAT(service.commands().back(), HasSubstr(logs));
  EXPECT_FALSE(std::filesystem::exists(logs + "/old.log"));
  EXPECT_TRUE(std::filesystem::exists(data + "/kept.ini"));
}

// The ZZ group opened with its access code, as production staff do it, with the
// whole run's log kept from before the platform starts.
class ZZWithAccessCodeOverTcp : public ZZOverTcpBase<2> {
 protected:
  uint16_t Rights() const override { return kvel_test::kWorkingRightsNotApproved; }
  void BeforeStart() override {
    runLog.Start();
    ZZOverTcpBase<2>::BeforeStart();
    SimCall("set_opmode", "\"m\": 1");
  }
  BusinessTest::RunLog runLog;
};

TEST_F(ZZWithAccessCodeOverTcp, NoPasswordHashOrAccessCodeReachesTheLog) {
  for (const char* password : {"Pw-of-eve1", "Pw-of-adm1", "Pw-refused"}) TestSupport::RegisterUserPassword(password);
  EXPECT_EQ(client.Command("ZZ117"), Lines{"ES"}) << "the group is closed";
  const std::string open = "ZZ00 " + SecurityCore::CMD_GetServiceAccessCode(SecurityCore::CMD_GROUP_ZZ);
  ASSERT_EQ(client.Command(open), Lines{"ZZ00 A"});
  EXPECT_EQ(client.Command("ZZ118 3 1 \"eve\" \"Eve D\" \"lab\" \"Pw-of-eve1\" 2 4", 60s), Lines{"ZZ118 A"});
  EXPECT_EQ(client.Command("ZZ118 0 1 \"admin\" \"Ad Min\" \"lab\" \"Pw-of-adm1\" 1 0", 60s), Lines{"ZZ118 A"});
  EXPECT_EQ(client.Command("ZZ118 5 1 \"x\" \"y\" \"z\" \"Pw-refused\" 9 9"), Lines{"ZZ118 L"});
  std::vector<std::string> hashes;
  for (const char* index : {"0", "3"}) {
    const Lines user = client.Command(std::string("ZZ118 ") + index);
    ASSERT_EQ(user.size(), 1u);
    const size_t start = user[0].find("\"$2");
    ASSERT_NE(start, std::string::npos) << user[0];
    hashes.push_back(user[0].substr(start + 1, user[0].find('"', start + 1) - start - 1));
  }
  EXPECT_EQ(client.Command("ZZ121"), Lines{"ZZ121 A 20240809"});

  const std::string log = runLog.Take();
  EXPECT_THAT(log, HasSubstr("ZZ118")) << "the lines were not logged at all";
  EXPECT_THAT(log, Not(HasSubstr(open)));
  for (const char* password : {"Pw-of-eve1", "Pw-of-adm1", "Pw-refused"}) EXPECT_THAT(log, Not(HasSubstr(password)));
  for (const auto& hash : hashes) {
    EXPECT_THAT(log, Not(HasSubstr(hash)));
    EXPECT_THAT(log, Not(HasSubstr(hash.substr(29)))) << "the digest part of the hash";
  }
}

}  // namespace
