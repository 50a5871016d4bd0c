// The service commands over a TCP host channel against the weighing-module
// simulator, with the XM group open: module counters, the module's command word, the
// service dates, the main board's EEPROM and the levelling board the simulator plays,
// and the cooling board on its pty on a balance with 5 decimal places.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>

#include "CoolingPeer.h"
#include "KvelSystem.h"
#include "ServiceSim.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_Usage.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_Records.h"

namespace {

using Lines = std::vector<std::string>;
using BalanceBusiness::UTL_Usage_C;

// Base for the tests with a live module: counters are set in the simulator, read or reset by XM
// commands over TCP, and compared with what the terminal has stored.
class ServiceOverTcp : public kvel_test::KvelSystem {
 protected:
  uint16_t Rights() const override { return kvel_test::kWorkingRights | 0x008; }  // and the XM group
  void SetUp() override {
    KvelSystem::SetUp();
    // The usage object is initialised only on a running system; a failed ASSERT in the base
    // SetUp() would otherwise not stop this one.
    if (HasFatalFailure()) return;
    UTL_Usage_C::Instance()->Init();
  }
  void TearDown() override {
    // Released before the system beneath it is taken down.
    UTL_Usage_C::Instance()->Release();
    KvelSystem::TearDown();
  }
  // The value is pasted into the request as text, so whole numbers and decimals such as 250.5 are
  // passed alike.
  void Counter(uint16_t ident, const std::string& value) {
    SimCall("set_counter", "\"ident\": " + std::to_string(ident) + ", \"value\": " + value);
  }
};

// A balance with that many decimal places.
template <int Decimals>
class BoardsOverTcp : public ServiceOverTcp {
 protected:
  // The definition record has to be in the simulator before the system starts and takes over the
  // module's parameters, which is why this is not done in SetUp().
  void BeforeStart() override {
    SimCall("set_params", "\"values\": [" + ServiceTest::DecimalPlacesParam(Decimals) + "]");
  }
  void SetUp() override {
    ServiceOverTcp::SetUp();
    if (HasFatalFailure()) return;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
  }
  // The levelling board's tag records, as the module reports them.
  void LevelingTags(const std::string& tags) { SimCall("set_leveling_tags", "\"tags\": " + tags); }
};
using ServiceBoardsOverTcp = BoardsOverTcp<4>;
using ServiceFivePlacesOverTcp = BoardsOverTcp<5>;

TEST_F(ServiceOverTcp, UsageStatistics) {
  EXPECT_EQ(client.Command("XM0071 5"), Lines{"XM0071 I"});
  EXPECT_EQ(client.Command("XM0071 27"), Lines{"XM0071 L"});
  EXPECT_EQ(client.Command("XM0071 5 0 0"), Lines{"XM0071 I"});

  Counter(11020, "42");
  Counter(11019, "250.5");
  // An all-zero baseline makes the load since the last service equal to the module's total: 250.5
  // - 0 is written as 2.505000E2.
  ASSERT_EQ(UTL_Usage_C::Instance()->ResetLastServiceUsage(BalanceBusiness::CFG_LastServiceUsage_ST{}), 1);
  EXPECT_EQ(client.Command("XM0071 4"), (Lines{"XM0071 B 4 0 \"42\"", "XM0071 A"}));
  EXPECT_EQ(client.Command("XM0071 22"), (Lines{"XM0071 B 22 0 \"2.505000E2 g\"", "XM0071 A"}));
  EXPECT_EQ(client.Command("XM0071 -1"), Lines{"XM0071 A"});
  // The new baseline is the module's load at the reset: nothing since.
  EXPECT_EQ(client.Command("XM0071 22"), (Lines{"XM0071 B 22 0 \"0 g\"", "XM0071 A"}));
  // The reset must be written to the module and not only hidden in the terminal. The log of such
  // writes is printed when it is missing.
  EXPECT_TRUE(sim.WaitFor("\"proc\": 47, \"ident\": 11020, \"value\": 0")) << sim.Call("events", "\"proc\": 47");
  EXPECT_EQ(client.Command("XM0071 4"), (Lines{"XM0071 B 4 0 \"0\"", "XM0071 A"}));

  BalanceBusiness::XP0322 selectable{0b1011, 0};
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
  EXPECT_EQ(client.Command("XM0071 20 3 17"), Lines{"XM0071 A"});
  EXPECT_EQ(client.Command("XM0071 20"),
            (Lines{"XM0071 B 20 0 \"0\"", "XM0071 B 20 1 \"0\"", "XM0071 B 20 3 \"17\"", "XM0071 A"}));
}

TEST_F(ServiceOverTcp, LoadSinceTheLastService) {
  BalanceBusiness::CFG_LastServiceUsage_ST usage{};
  // 1234.5678 - 5000 is negative and held at 0. With the baseline set to 0 further down, the same
  // total gives 1.234568E3, rounded to seven digits.
  usage.param11019 = 5000.0;
  ASSERT_EQ(UTL_Usage_C::Instance()->ResetLastServiceUsage(usage), 1);
  Counter(11019, "1234.5678");
  EXPECT_EQ(client.Command("XM0071 22"), (Lines{"XM0071 B 22 0 \"0 g\"", "XM0071 A"}));
  usage.param11019 = 0;
  ASSERT_EQ(UTL_Usage_C::Instance()->ResetLastServiceUsage(usage), 1);
  EXPECT_EQ(client.Command("XM0071 22"), (Lines{"XM0071 B 22 0 \"1.234568E3 g\"", "XM0071 A"}));
  // The reset takes the module's current load as the new baseline.
  EXPECT_EQ(client.Command("XM0071 22 0 0"), Lines{"XM0071 A"});
  EXPECT_EQ(client.Command("XM0071 22"), (Lines{"XM0071 B 22 0 \"0 g\"", "XM0071 A"}));
}

TEST_F(ServiceOverTcp, ModuleCommandWord) {
  // 513 does not fit in one byte, so a value cut to eight bits would show up as 1.
  SimCall("set_command_value", "\"command\": 11008, \"value\": 513");
  EXPECT_EQ(client.Command("XM0056"), Lines{"XM0056 A 0 513"});
}

TEST_F(ServiceOverTcp, ServiceDatesAndTheTechnician) {
  EXPECT_EQ(client.Command("XM1001"), Lines{"XM1001 A 1 1 1970"}) << "nothing stored";
  EXPECT_EQ(client.Command("XM1003 \"Tech 1\""), Lines{"XM1003 A"});
  EXPECT_EQ(client.Command("XM1003 \"" + std::string(24, 'x') + "\""), Lines{"XM1003 L"});
  // The refused name of 24 characters has not replaced the stored one.
  EXPECT_EQ(client.Command("XM1003"), Lines{"XM1003 A \"Tech 1\""});

  // No last-service date yet: the history record names 1 1 2022.
  EXPECT_EQ(client.Command("XM1002 1 6 2025"), Lines{"XM1002 A"});
  EXPECT_EQ(client.Command("XM1002"), Lines{"XM1002 A 1 6 2025"});
  std::vector<BalanceBusiness::CFG_HistoryUnions_U> list;
  ASSERT_EQ(BalanceBusiness::UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(list, 2), 1);
  ASSERT_EQ(list.size(), 1u);
  const auto& record = list[0].service;
  EXPECT_EQ(record.nextService.day, 1);
  EXPECT_EQ(record.nextService.month, 6);
  EXPECT_EQ(record.nextService.year, 2025);
  EXPECT_EQ(record.lastService.day, 1);
  EXPECT_EQ(record.lastService.month, 1);
  EXPECT_EQ(record.lastService.year, 2022);
  EXPECT_STREQ(record.text, "Tech 1");

  // The last service takes the module's counters as the new baseline.
  Counter(11020, "42");
  Counter(11019, "1234.5");
  EXPECT_EQ(client.Command("XM1001 31 2 2024"), Lines{"XM1001 A"});
  EXPECT_EQ(client.Command("XM1001"), Lines{"XM1001 A 31 2 2024"});
  BalanceBusiness::CFG_LastServiceUsage_ST usage{};
  ASSERT_EQ(UTL_Usage_C::Instance()->GetLastServiceUsage(usage), 1);
  // The unary plus hands gtest a copy of the value instead of a reference to the record's member.
  EXPECT_EQ(+usage.param11020, 42u);
  EXPECT_EQ(+usage.param11019, 1234.5);
  EXPECT_EQ(client.Command("XM0071 23"), (Lines{"XM0071 B 23 0 \"0\"", "XM0071 A"}));
  // Only the module's counter moves on, the baseline stays at 42, so the difference is 50 - 42 =
  // 8.
  Counter(11020, "50");
  EXPECT_EQ(client.Command("XM0071 23"), (Lines{"XM0071 B 23 0 \"8\"", "XM0071 A"}));
  EXPECT_EQ(client.Command("XM1001 1 1 1969"), Lines{"XM1001 L"});
  // A refused date leaves the stored one as it was.
  EXPECT_EQ(client.Command("XM1001"), Lines{"XM1001 A 31 2 2024"});
}

TEST_F(ServiceBoardsOverTcp, BoardsOfAFourPlaceBalance) {
  // An empty EEPROM is loaded first and no levelling tags are set yet, so the listing has no board
  // to name and answers L instead of an empty list.
  ASSERT_TRUE(ServiceTest::LoadBoardEeprom(""));
  EXPECT_EQ(client.Command("XM1024"), Lines{"XM1024 L"}) << "no board has information";
  EXPECT_EQ(client.Command("XM1024 2"), Lines{"XM1024 L"}) << "no cooling board";

  ASSERT_TRUE(ServiceTest::LoadBoardEeprom("SN 1 \"A12\" HW 2 \"rev3\""));
  LevelingTags("[[\"LB\", \"77\"], [\"HW\", \"r2\"]]");
  // With four places there is no cooling board, so the levelling board has index 1 and index 2 is
  // refused.
  EXPECT_EQ(client.Command("XM1025"), (Lines{"XM1025 B 0 \"SN\" 1 \"A12\"", "XM1025 B 0 \"HW\" 2 \"rev3\"",
                                             "XM1025 B 1 \"LB\" 1 \"77\"", "XM1025 A 1 \"HW\" 1 \"r2\""}));
  EXPECT_EQ(client.Command("XM1025 2"), Lines{"XM1025 L"});
  EXPECT_EQ(client.Command("XM1024"),
            (Lines{"XM1024 B 0 \"SN 1 \"A12\" HW 2 \"rev3\"\"", "XM1024 A 1 \"LB 1 \"77\" HW 1 \"r2\"\""}));

  EXPECT_EQ(client.Command("XM1027 5 \"abc\""), Lines{"XM1027 A"});
  EXPECT_EQ(client.Command("XM1027 5"), Lines{"XM1027 A 5 \"abc\""});
  EXPECT_EQ(client.Command("XM1027 32"), Lines{"XM1027 L"});

  EXPECT_EQ(client.Command("XM1065 50"), Lines{"XM1065 I"}) << "user mode, 4 places";

  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  std::array<uint8_t, 14> record{};
  // Different bytes from 100 to 113 reveal any change outside the first two, which take 1 and 300
  // - 256 = 44.
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(100 + i);
  ASSERT_TRUE(owner->SetUserDataAs(60027, record));
  EXPECT_EQ(client.Command("XM1087 1 300 0"), Lines{"XM1087 A"});
  std::array<uint8_t, 14> after{};
  ASSERT_TRUE(owner->GetUserDataAs(60027, after));
  EXPECT_EQ(after[0], 1);
  EXPECT_EQ(after[1], 44);
  for (size_t i = 2; i < after.size(); ++i) EXPECT_EQ(after[i], record[i]) << i;

  EXPECT_EQ(client.Command("XM1112 77"), Lines{"XM1112 A"});
  EXPECT_EQ(client.Command("XM1112"), Lines{"XM1112 A 77"});
  ASSERT_TRUE(owner->SetUserDataAs(11112, uint8_t{150}));
  EXPECT_EQ(client.Command("XM1112"), Lines{"XM1112 I "});
}

TEST_F(ServiceFivePlacesOverTcp, CoolingBoardUnderIndexOne) {
  ASSERT_TRUE(ServiceTest::LoadBoardEeprom("SN 1 \"A12\""));
  ServiceTest::CoolingPeer peer(std::getenv("BELSORA_ROOT"));
  ASSERT_TRUE(peer.Ready());
  peer.Answer("XM1024 3", "XM1024 A \"CB 1 \"42\" FW 2 \"1.1\"\"");
  // The cooling board's reply is split like a board text: its first tag gets B and the last one
  // closes with A.
  EXPECT_EQ(client.Command("XM1025 1"), (Lines{"XM1025 B 1 \"CB\" 1 \"42\"", "XM1025 A 1 \"FW\" 2 \"1.1\""}));
  // A silent board gives no line; the levelling board follows under 2.
  peer.Silence();
  LevelingTags("[[\"LB\", \"77\"]]");
  EXPECT_EQ(client.Command("XM1025"), (Lines{"XM1025 B 0 \"SN\" 1 \"A12\"", "XM1025 A 2 \"LB\" 1 \"77\""}));
  // Two listings, two requests: the silent board was asked once and not tried again.
  EXPECT_EQ(peer.Requests(), (Lines{"XM1024 3", "XM1024 3"}));
  // An unrelated command follows, because a late or surplus line from the listing would be read
  // here in place of the date.
  EXPECT_EQ(client.Command("XM1001"), Lines{"XM1001 A 1 1 1970"}) << "a silent board still sent a line";
}

}  // namespace
