// The platform parameter commands over TCP against the simulator in production mode,
// with the service groups opened by their access codes (taken from the library's
// settings): every value command's default, write and read-back, the list and fixed
// commands, the group lists and the serial number's authentication restart.

#include <gtest/gtest.h>

#include <thread>

#include "KvelSystem.h"
#include "command/CMD_ServiceAccessCode.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace {

using kvel_test::KvelSystem;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

class KvelParameters : public KvelSystem {
 protected:
  uint16_t Rights() const override { return kvel_test::kWorkingRightsNotApproved; }
  void BeforeStart() override { SimCall("set_opmode", "\"m\": 1"); }
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    for (auto [word, group] :
         {std::pair{"XP0000", SecurityCore::CMD_GROUP_XP}, std::pair{"XM0000", SecurityCore::CMD_GROUP_XM},
          std::pair{"XA0000", SecurityCore::CMD_GROUP_XA}}) {
      const std::string code = SecurityCore::CMD_GetServiceAccessCode(group);
      ASSERT_EQ(client.Command(std::string(word) + " " + code), Lines{std::string(word) + " A"}) << word;
    }
  }
  std::string One(const std::string& line) {
    const Lines lines = client.Command(line);
    return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
  }
};

TEST_F(KvelParameters, EveryValueCommandDefaultsWritesAndReadsBack) {
  struct Row {
    const char* word;
    const char* fresh;   // the query with nothing stored
    const char* write;   // parameters of a write
    const char* stored;  // the query after the write
  } rows[] = {
      {"XM1016", "XM1016 A 0", "0", "XM1016 A 0"},
      {"XM1021", "XM1021 A 0 0", "0", "XM1021 A 0 0"},
      {"XM1022", "XM1022 A 0", "1", "XM1022 A 1"},
      {"XM1039", "XM1039 A 0", "63", "XM1039 A 63"},
      {"XM1040", "XM1040 A 0", "3", "XM1040 A 3"},
      {"XM1062", "XM1062 A 0", "1", "XM1062 A 1"},
      {"XM1063", "XM1063 A 0", "1", "XM1063 A 1"},
      {"XM1080", "XM1080 A 0", "-360", "XM1080 A -360"},
      {"XM1113", "XM1113 A 0 0", "7 8", "XM1113 A 7 8"},
      {"XP0301", "XP0301 A \"\"", "\"TYPE 1\"", "XP0301 A \"TYPE 1\""},
      {"XP0302", "XP0302 A \"\"", "\"BOARD\"", "XP0302 A \"BOARD\""},
      {"XP0306", "XP0306 A 1 1 1970", "17 12 2026", "XP0306 A 17 12 2026"},
      {"XP0322", "XP0322 A 0 0", "5 19", "XP0322 A 5 19"},
      {"XP0332", "XP0332 A \"QUORBEL PRALDE\"", "\"MAKER\"", "XP0332 A \"MAKER\""},
      {"XP0358", "XP0358 A 0", "1", "XP0358 A 1"},
      {"XP0381", "XP0381 A 0 0", "2 3", "XP0381 A 2 3"},
      {"XP0382", "XP0382 A 0 900", "1 10", "XP0382 A 1 10"},
      {"XP0384", "XP0384 A 0 0", "4 5", "XP0384 A 4 5"},
      {"XP0385", "XP0385 A 0 0", "4 5", "XP0385 A 4 5"},
      {"XP0386", "XP0386 A 0 0", "4 5", "XP0386 A 4 5"},
      {"XP0387", "XP0387 A 0 0", "4294967295 65535", "XP0387 A -1 -1"},
      {"XP0908", "XP0908 A 0", "7", "XP0908 A 7"},
      {"XP0930", "XP0930 A 0", "1", "XP0930 A 1"},
      {"XP0936", "XP0936 A 0 0", "9 9", "XP0936 A 9 9"},
      {"XP0946", "XP0946 A 0.0000000E0", "2.5", "XP0946 A 2.5000000E0"},  // the type printer's float form
      {"XP0957", "XP0957 A 0 0", "4294967294 2", "XP0957 A -2 2"},
      {"XP0969", "XP0969 A  000", "7", "XP0969 A  007"},
      {"XP0303", "XP0303 A \"\"", "\"GENERIC\"", "XP0303 A \"GENERIC\""},
      {"XP0366", "XP0366 A 0", "1", "XP0366 A 1"},
      {"XP0375", "XP0375 A 0", "-6", "XP0375 A -6"},
      {"XA1009", "XA1009 A 0", "5", "XA1009 A 5"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(One(row.word), row.fresh) << row.word;
    EXPECT_EQ(One(std::string(row.word) + " " + row.write), std::string(row.word) + " A") << row.word;
    EXPECT_EQ(One(row.word), row.stored) << row.word;
  }
  // Out of range writes.
  EXPECT_EQ(One("XM1016 5"), "XM1016 L");
  EXPECT_EQ(One("XP0969 1000"), "XP0969 L");
  EXPECT_EQ(One("XA1009 8"), "XA1009 L");
  EXPECT_EQ(One("XM1021 5"), "XM1021 L");
  // The query that writes its default.
  uint16_t stored[2] = {1, 1};
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(11113, stored, 0, "S{n;n}"), 0);
  EXPECT_EQ(stored[0], 7);
}

TEST_F(KvelParameters, TheBacklightTimeInDaysAndHours) {
  const uint32_t seconds = 90060;
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(11021, &seconds, 0, "m99999999"), 0);
  EXPECT_EQ(One("XM1021"), "XM1021 A 1 1");
}

TEST_F(KvelParameters, ListAndFixedCommands) {
  const Lines versions = client.Command("XM0021");
  ASSERT_EQ(versions.size(), 7u);
  EXPECT_EQ(versions.front(), "XM0021 B 0 \"VukoDlcDevice\" \"1.2.1\"");
  EXPECT_EQ(versions.back(), "XM0021 A 6 \"Solvane Weighing Package\" \"2.2.14.20230131\"");
  EXPECT_EQ(One("XM0021 9"), "XM0021 L");
  EXPECT_EQ(One("XM0021 2 x"), "ES");

  EXPECT_EQ(client.Command("XM1015").size(), 8u);
  EXPECT_EQ(One("XM1015 3"), "XM1015 A 3 \"\"");
  EXPECT_EQ(One("XM1015 3 \"call 123\""), "XM1015 A");
  EXPECT_EQ(One("XM1015 3"), "XM1015 A 3 \"call 123\"");
  EXPECT_EQ(One("I70 3"), "I70 A 3 \"call 123\"");
  EXPECT_EQ(One("XM1015 8"), "XM1015 L");

  EXPECT_EQ(client.Command("XP0318"), (Lines{"XP0318 B 0 6 3 1", "XP0318 B 1 6 3 1", "XP0318 B 2 6 3 1",
                                             "XP0318 B 3 6 3 1", "XP0318 A 4 6 3 0"}));
  EXPECT_EQ(One("XP0318 2 1 2 0"), "XP0318 A");
  EXPECT_EQ(One("XP0318 2"), "XP0318 A 2 1 2 0");
  EXPECT_EQ(One("XP0318 5 1 2 0"), "XP0318 L");
  EXPECT_EQ(client.Command("XP0319"), (Lines{"XP0319 B 0 -1", "XP0319 A 1 0"}));
  EXPECT_EQ(One("XP0319 1 -5"), "XP0319 A");
  EXPECT_EQ(One("XP0319 1"), "XP0319 A 1 -5");
  EXPECT_EQ(One("XP0319 1 5"), "XP0319 L");
  EXPECT_EQ(One("XP0942 3"), "XP0942 A 3 3 1");
  EXPECT_EQ(One("XP0942 3 4"), "XP0942 A");
  EXPECT_EQ(One("XP0942 3"), "XP0942 A 3 3 4");

  EXPECT_EQ(One("XM0007"), "XM0007 A 77000117");
  EXPECT_EQ(One("XM0008"), "XM0008 A 77000117 1.0.0 1.0.0");
  EXPECT_EQ(One("XP3109"), "XP3109 A 77000117 1.0.0 1.0.0");
  EXPECT_EQ(One("XP3109 1"), "XP3109 I");
  EXPECT_EQ(One("XM0007 1"), "XM0007 L");
  EXPECT_EQ(One("XM0002 1"), "XM0002 A");
  const std::string leveling = One("XM1081");
  EXPECT_EQ(leveling.rfind("XM1081 A ", 0), 0u) << leveling;
}

TEST_F(KvelParameters, TheGroupListsAndClosingXA) {
  // The core lists a group's own secure entry first, then the 107 platform words
  // that are not level 4.
  const Lines xp = client.Command("XP0000");
  ASSERT_EQ(xp.size(), 1 + 107u);
  EXPECT_EQ(xp[0], "XP0000 B 0 \"XP0000\"");
  EXPECT_EQ(xp[1], "XP0000 B 0 \"XP0301\"");
  EXPECT_EQ(xp.back(), "XP0000 A 3 \"XP3109\"");
  for (const auto& line : xp) EXPECT_EQ(line.find("\"XP0600\""), std::string::npos);
  const Lines xm = client.Command("XM0000");
  EXPECT_EQ(xm.size(), 1 + 53u);
  EXPECT_EQ(xm.back(), "XM0000 A 2 \"XM2102\"");
  EXPECT_EQ(client.Command("XA0000").size(), 1 + 5u);
  EXPECT_EQ(One("XA0000 0"), "XA0000 A");
  EXPECT_EQ(One("XA1009"), "ES");
}

TEST_F(KvelParameters, TheSerialNumberRestartsTheAuthenticationInProductionMode) {
  const long mark = [&] {
    const std::string reply = sim.Call("mark");
    const size_t at = reply.find("\"result\": ");
    return at == std::string::npos ? 0L : std::stol(reply.substr(at + 10));
  }();
  EXPECT_EQ(One("XP0304 \"SN1\""), "XP0304 A");
  EXPECT_EQ(One("XP0304"), "XP0304 A \"SN1\"");
  EXPECT_TRUE(seriallink_test::SimProcess::Ok(
      sim.Call("wait_for",
               "\"pattern\": {\"kind\": \"phase\", \"phase\": \"auth_request\"}, \"since\": " + std::to_string(mark) +
                   ", \"timeout\": 10",
               20000)));
}

TEST_F(KvelParameters, NoAccessCodeReachesTheLog) {
  testing::internal::CaptureStdout();
  Lines sent;
  for (auto [word, group] :
       {std::pair{"XU0000", SecurityCore::CMD_GROUP_XU}, std::pair{"ZZ00", SecurityCore::CMD_GROUP_ZZ},
        std::pair{"XP0000", SecurityCore::CMD_GROUP_XP}}) {
    const std::string line = std::string(word) + " " + SecurityCore::CMD_GetServiceAccessCode(group);
    EXPECT_EQ(client.Command(line), Lines{std::string(word) + " A"});
    sent.push_back(line);
  }
  EXPECT_EQ(client.Command("XA0000 0000"), Lines{"ES"});
  sent.emplace_back("XA0000 0000");
  std::this_thread::sleep_for(200ms);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("XU0000"), std::string::npos) << "the lines were not logged at all";
  for (const auto& line : sent) EXPECT_EQ(log.find(line), std::string::npos) << line;
}

}  // namespace
