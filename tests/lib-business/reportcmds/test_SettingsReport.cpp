// I27 over activity logs written by the store and seeded record by record.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>
#include <string>

#include "CommandFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/usercommands/CHT_CmdI27.h"
#include "balance/usercommands/CHT_I27ValueTexts.h"
#include "balance/utils/UTL_ActivityLogBlocks.h"
#include "balance/utils/UTL_DataOwner.h"

using namespace BalanceBusiness;
using namespace ReportTest;

namespace {

// One activity entry with its before and after blocks.
struct Entry {
  Entry(uint32_t type, uint32_t action = 3, uint16_t key = 0) {
    record = std::make_unique<CFG_HistoryUnions_U>();
    a().type = type;
    a().action = action;
    a().key = key;
    a().clock.date = {7, 3, 2025};
    a().clock.time = {9, 5, 0, 0};
    std::memcpy(a().userName, "Anna", 4);
  }
  CFG_Activitylog_ST& a() { return record->activity; }
  template <typename T>
  Entry& blocks(const T& before, const T& after) {
    std::memcpy(a().oldValue, &before, sizeof before);
    std::memcpy(a().newValue, &after, sizeof after);
    return *this;
  }
  std::unique_ptr<CFG_HistoryUnions_U> record;
};

using Row = std::vector<std::string>;  // subject, parameter, old, new

std::vector<Row> Rows(Entry& entry) {
  std::vector<CFG_HistoryUnions_U> list(1);
  list[0] = *entry.record;
  std::vector<Row> rows;
  for (const auto& r : CHT_CmdI27_C::BuildRows(list, [](unsigned) { return std::string(); }))
    rows.push_back({r.subject, r.parameter, r.oldValue, r.newValue});
  return rows;
}

void Put(char* field, const std::string& text) { std::memcpy(field, text.data(), text.size()); }

TEST(SettingsReportBuilders, EachKindGivesTheRowsOfItsChangedFields) {
  {
    CFG_UserGroup_ST before{};
    CFG_UserGroup_ST after{};
    Put(before.name, "Lab");
    Put(after.name, "Lab");
    after.rights[2] = 1;
    before.rights[21] = 1;
    Entry e(14, 3, 1);
    e.blocks(before, after);
    EXPECT_EQ(Rows(e), (std::vector<Row>{{"\"Group 2\"", "Run tests", "Inactive", "Active"},
                                         {"\"Group 2\"", "Weighing", "Active", "Inactive"}}));
    Put(after.name, "Labs");
    e.blocks(before, after);
    EXPECT_EQ(Rows(e).front(), (Row{"\"Group 2\"", "Group name", "Lab", "Labs"}));
  }
  {
    CFG_ActivityClockBlock_ST before{{{1, 2, 2025}, {8, 30, 0, 0}}};
    CFG_ActivityClockBlock_ST after{{{2, 2, 2025}, {14, 5, 0, 0}}};
    Entry e(4);
    e.blocks(before, after);
    EXPECT_EQ(Rows(e), (std::vector<Row>{{"\"Date and time\"", "Date/time", "08 30 01 02 2025", "14 05 02 02 2025"}}));
  }
  {
    CFG_ActivityUserBlock_ST before{};
    CFG_ActivityUserBlock_ST after{};
    after.passwordChange = 1;
    Entry e(9, 3, 4);
    e.blocks(before, after);
    EXPECT_EQ(Rows(e), (std::vector<Row>{{"\"User 5\"", "Passw. Change Date", "off", "on"}}));
  }
  {
    CFG_ActivityUserManagementBlock_ST before{};
    CFG_ActivityUserManagementBlock_ST after{};
    after.enabled = 1;
    Entry e(12);
    e.blocks(before, after);
    EXPECT_EQ(Rows(e),
              (std::vector<Row>{{"\"User management\"", "Status of user management", "deactivated", "activated"}}));
  }
  {
    CFG_ActivityUserBlock_ST before{};
    CFG_ActivityUserBlock_ST after{};
    Put(before.name, "Bo");
    Put(after.name, "Bo");
    after.active = 1;
    Put(before.groupName, "Lab");
    Put(after.groupName, "Admins");
    before.language = 1;
    after.language = 5;
    Put(after.firstName, "Bob");
    Entry changed(13, 3, 2);
    changed.blocks(before, after);
    EXPECT_EQ(Rows(changed),
              (std::vector<Row>{{"\"User 3\"", "Active", "OFF", "ON"},
                                {"\"User 3\"", "Assigned group", "Lab", "Admins"},
                                {"\"User 3\"", "User language", "Deutsch", "P\u0443\u0441\u0441\u043a\u0439"},
                                {"\"User 3\"", "First name", "---", "Bob"}}));
    Entry added(13, 2, 2);
    added.blocks(CFG_ActivityUserBlock_ST{}, after);
    EXPECT_EQ(Rows(added), (std::vector<Row>{{"\"User 3\"", "Number of users", "Bo off", "Bo on"}}));
    Entry removed(13, 4, 2);
    removed.blocks(before, CFG_ActivityUserBlock_ST{});
    EXPECT_EQ(Rows(removed), (std::vector<Row>{{"\"User 3\"", "Number of users", "Bo on", "Bo off"}}));
    after.language = 6;  // no name
    changed.blocks(before, after);
    EXPECT_EQ(Rows(changed)[2], (Row{"\"User 3\"", "User language", "Deutsch", ""}));
  }
  {
    CFG_ActivityTestWeightBlock_ST before{};
    before.single = 1;
    Put(before.name, "W1");
    Put(before.nominal, "200");
    before.nominalUnit = 0;
    before.weightClass = 2;
    CFG_ActivityTestWeightBlock_ST after = before;
    Put(after.nominal, "500");
    after.weightClass = 18;  // unknown: empty
    after.nextCalibrationInUse = 1;
    after.nextCalibration = {1, 6, 2026};
    Entry changed(1, 3, 0);
    changed.blocks(before, after);
    EXPECT_EQ(Rows(changed),
              (std::vector<Row>{{"\"Test weight 1\"", "Nominal weight", "200 g", "500 g"},
                                {"\"Test weight 1\"", "Weight class", "E2", ""},
                                {"\"Test weight 1\"", "Next calibration date state", "Inactive", "Active"},
                                {"\"Test weight 1\"", "Next calibration date", "---", "01 06 2026"}}));
    Entry added(1, 2, 0);
    added.blocks(CFG_ActivityTestWeightBlock_ST{}, before);
    EXPECT_EQ(Rows(added), (std::vector<Row>{{"\"Test weight 1\"", "Number of test weight", "W1 off", "W1 on"}}));
    Entry removed(1, 4, 0);
    removed.blocks(before, CFG_ActivityTestWeightBlock_ST{});
    EXPECT_EQ(Rows(removed), (std::vector<Row>{{"\"Test weight 1\"", "Number of test weight", "W1 on", "W1 off"}}));
    // A unit number above 31 gives an empty unit text.
    after = before;
    after.nominalUnit = 40;
    changed.blocks(before, after);
    testing::internal::CaptureStdout();
    const auto rows = Rows(changed);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rows, (std::vector<Row>{{"\"Test weight 1\"", "Nominal weight", "200 g", "200 "}}));
    EXPECT_NE(log.find("unit is invalid, fun: TestWeight, unit: 40"), std::string::npos) << log;
  }
  {
    // A combined weight: its own name and nominal, the member names joined.
    CFG_ActivityTestWeightBlock_ST before{};
    Put(before.combinedName, "Set A");
    Put(before.combinedNominal, "300");
    before.members = 0x3;
    CFG_ActivityTestWeightBlock_ST after = before;
    after.members = 0x5;
    after.combinedClass = 1;
    Entry e(1, 3, 3);
    e.blocks(before, after);
    std::vector<CFG_HistoryUnions_U> list(1);
    list[0] = *e.record;
    const auto rows = CHT_CmdI27_C::BuildRows(list, [](unsigned n) { return "W" + std::to_string(n + 1); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].parameter, "Minimum weight class");
    EXPECT_EQ(rows[0].newValue, "E1");
    EXPECT_EQ(rows[1].parameter, "Test weights");
    EXPECT_EQ(rows[1].oldValue, "W1, W2");
    EXPECT_EQ(rows[1].newValue, "W1, W3");
  }
  const struct {
    uint32_t action;
    const char* parameter;
  } blocked[] = {{10, "Balance unblocked"},
                 {6, "Balance blocked by routine test"},
                 {7, "Balance blocked by adjustment"},
                 {8, "Balance blocked by user"},
                 {9, ""}};
  for (const auto& c : blocked) {
    Entry e(21, c.action);
    EXPECT_EQ(Rows(e), (std::vector<Row>{{"\"Status of balance\"", c.parameter, "---", "---"}})) << c.action;
  }
  Entry power(24, 0);
  EXPECT_EQ(Rows(power), (std::vector<Row>{{"\"Status of balance\"", "Balance power-on", "---", "---"}}));
  Entry adjustment(6, 9);
  EXPECT_TRUE(Rows(adjustment).empty());
}

TEST(SettingsReportBuilders, RowCarriesDateTimeAndUser) {
  Entry e(24, 0);
  std::vector<CFG_HistoryUnions_U> list(1);
  list[0] = *e.record;
  const auto rows = CHT_CmdI27_C::BuildRows(list);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(CHT_CmdI27_C::RowLine(rows[0], 'A', 1),
            "I27 A 1 07 03 2025 09 05 \"Anna\" \"Status of balance\" \"Balance power-on\" \"---\" \"---\"");
  std::memset(list[0].activity.userName, 0, sizeof list[0].activity.userName);
  EXPECT_EQ(CHT_CmdI27_C::BuildRows(list)[0].user, "---");
}

// Fields of a line: user, subject, parameter, old and new, each with both quotes.
const std::regex kLine(R"(I27 [AB] \d+ \d+ \d+ \d+ \d+ \d+ "[^"]*" "[^"]*" "[^"]*" "[^"]*" "[^"]*")");

TEST(SettingsReportLine, LongRowsAreShortenedValuesFirstThenParameter) {
  const std::string user(89, 'u');
  I27_CMD_Parameters row{
      "07 03 2025",         "09 05", user, "\"Test weight 3\"", std::string(60, 'p'), std::string(120, 'o'),
      std::string(150, 'n')};
  const std::string line = CHT_CmdI27_C::RowLine(row, 'B', 65535);
  EXPECT_EQ(line.size(), CHT_CmdI27_C::kLineLimit);
  EXPECT_TRUE(std::regex_match(line, kLine)) << line;
  EXPECT_NE(line.find('"' + user + '"'), std::string::npos);
  EXPECT_NE(line.find('"' + std::string(60, 'p') + '"'), std::string::npos);  // the parameter is kept
  // Values alone cannot make room: the parameter gives way too, the user stays whole.
  row.parameter = std::string(200, 'p');
  const std::string cut = CHT_CmdI27_C::RowLine(row, 'B', 1);
  EXPECT_LE(cut.size(), CHT_CmdI27_C::kLineLimit);
  EXPECT_TRUE(std::regex_match(cut, kLine)) << cut;
  EXPECT_NE(cut.find('"' + user + '"'), std::string::npos);
  EXPECT_NE(cut.find("\"\" \"\""), std::string::npos);
  // A multi-byte text is never cut inside a character.
  row.parameter = "p";
  row.newValue.clear();
  for (int i = 0; i < 100; ++i) row.newValue += "\xC3\xA7";
  const std::string utf = CHT_CmdI27_C::RowLine(row, 'B', 1);
  EXPECT_LE(utf.size(), CHT_CmdI27_C::kLineLimit);
  const size_t close = utf.rfind('"');
  EXPECT_NE(static_cast<unsigned char>(utf[close - 1]), 0xC3u);
  // A short row is sent as it is.
  I27_CMD_Parameters shortRow{"07 03 2025", "09 05", "Anna", "\"Group 1\"", "Run tests", "Inactive", "Active"};
  EXPECT_EQ(CHT_CmdI27_C::RowLine(shortRow, 'B', 2),
            "I27 B 2 07 03 2025 09 05 \"Anna\" \"Group 1\" \"Run tests\" \"Inactive\" \"Active\"");
}

class SettingsReport : public CommandFixture {};

TEST_F(SettingsReport, AGroupRightChangedThroughTheStoreGivesOneRow) {
  EXPECT_EQ(Send("I27"), Lines{"I27 A"});
  EXPECT_EQ(Send("I27 1"), Lines{"I27 A"});
  auto* store = UTL_DataOwner_C::Instance();
  CFG_UserGroupList_ST groups{};
  (void)store->GetUserDataAs(60221, groups);  // the factory list on a first read
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  groups.groups[1].rights[2] = groups.groups[1].rights[2] != 0 ? 0 : 1;
  const bool nowOn = groups.groups[1].rights[2] != 0;
  ASSERT_TRUE(store->SetUserDataAs(60221, groups));
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());  // the writer logs on the message thread
  const Lines lines = Send("I27");
  ASSERT_EQ(lines.size(), 1u);
  const std::regex row(R"(I27 A 1 \d\d \d\d \d{4} \d\d \d\d "Anna" "Group 2" "Run tests" ")" +
                       std::string(nowOn ? "Inactive\" \"Active\"" : "Active\" \"Inactive\""));
  EXPECT_TRUE(std::regex_match(lines[0], row)) << lines[0];
  const Lines first = Send("I27 1");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], lines[0]);
  EXPECT_EQ(Send("I27 1.9"), first);
  EXPECT_EQ(Send("I27 2"), Lines{"I27 A"});
  for (const char* bad : {"I27 0", "I27 70000", "I27 x", "I27 -1", "I27 1x"})
    EXPECT_EQ(Send(bad), Lines{"I27 L"}) << bad;
  SYS_CurrentUser_C::SetCurrentUserName("");
}

// The writer puts the group names into the user entry; the report reads them there.
TEST_F(SettingsReport, AChangedGroupOfAUserShowsBothGroupNames) {
  auto* store = UTL_DataOwner_C::Instance();
  CFG_UserGroupList_ST groups{};
  (void)store->GetUserDataAs(60221, groups);
  CFG_UserList_ST users{};
  (void)store->GetUserDataAs(60222, users);
  ASSERT_EQ(users.check, SYS_MemStorageMngr_C::kUserListCheck);
  CFG_ActivityUserBlock_ST user{};
  std::memcpy(&user, users.users[3], sizeof user);
  user.active = 1;
  std::memset(user.name, 0, sizeof user.name);
  Put(user.name, "Carla");
  user.group = 0;
  std::memcpy(users.users[3], &user, sizeof user);
  ASSERT_TRUE(store->SetUserDataAs(60222, users));
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  user.group = 1;
  std::memcpy(users.users[3], &user, sizeof user);
  ASSERT_TRUE(store->SetUserDataAs(60222, users));
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  const Lines lines = Send("I27 1");  // the newest entry
  ASSERT_EQ(lines.size(), 1u);
  const std::string expected = "\"User 4\" \"Assigned group\" \"" + std::string(groups.groups[0].name) + "\" \"" +
                               std::string(groups.groups[1].name) + "\"";
  EXPECT_NE(lines[0].find(expected), std::string::npos) << lines[0];
  EXPECT_NE(std::string(groups.groups[0].name), std::string(groups.groups[1].name));
}

TEST_F(SettingsReport, KindsWithoutRowsAnswerA) {
  ASSERT_EQ(History()->StoreResetBalanceLog(), 1);
  EXPECT_EQ(Send("I27"), Lines{"I27 A"});
  ASSERT_EQ(History()->StoreBalanceBlockedHistory(0), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  const Lines lines = Send("I27");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"Status of balance\" \"Balance unblocked\" \"---\" \"---\""), std::string::npos);
}

}  // namespace

namespace {

namespace Texts = BalanceBusiness::CHT_I27ValueTexts;

// Each text for a value inside and outside its table, with the warning it logs.
TEST(SettingsReportTexts, EnumerationsAndTheirWarnings) {
  const struct {
    std::string (*text)(uint32_t);
    uint32_t value;
    const char* expected;
    const char* warning;  // null: none expected
  } cases[] = {
      {Texts::Environment, 5, "Automatic / Adaptive", nullptr},
      {Texts::Environment, 6, "", nullptr},
      {Texts::ValueRelease, 2, "Fast and reliable", nullptr},
      {Texts::ValueRelease, 5, "", nullptr},
      {Texts::WeighingMode, 2, "Sensor mode", nullptr},
      {Texts::WeighingMode, 3, "", "###unknow M01 name error !!! "},
      {Texts::IndicatorColor, 5, "Black", nullptr},
      {Texts::IndicatorColor, 6, "", "###unknow tag color error !!! "},
      {Texts::Frequency, 6, "Twice a year", nullptr},
      {Texts::Frequency, 8, "", "###unknow frequency type error !!! "},
      {Texts::PreferredDay, 1, "Monday", nullptr},
      {Texts::PreferredDay, 7, "Sunday", nullptr},
      {Texts::PreferredDay, 0, "No preference", nullptr},
      {Texts::Occurrence, 3, "Fourth", nullptr},
      {Texts::Occurrence, 4, "", nullptr},
      {Texts::PreferredDays, 0, "-", nullptr},
      {Texts::PreferredDays, 0x41, "Monday, Sunday", nullptr},
      {Texts::Notification, 12, "12 hours before test", nullptr},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    const std::string text = c.text(c.value);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text, c.expected) << c.value;
    if (c.warning != nullptr)
      EXPECT_NE(log.find(c.warning), std::string::npos) << c.expected << ": " << log;
    else
      EXPECT_EQ(log.find("###unknow"), std::string::npos) << log;
  }
}

TEST(SettingsReportTexts, Limits) {
  EXPECT_EQ(Texts::Limit("0.5", true, 0, "f"), "\xC2\xB1 0.5 %");
  EXPECT_EQ(Texts::Limit("0.02", false, 0, "f"), "\xC2\xB1 0.02 g");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Texts::Limit("0.02", false, 32, "Sensitivity"), "");
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("unit is invalid, fun: Sensitivity, unit: 32"), std::string::npos) << log;
}

}  // namespace
