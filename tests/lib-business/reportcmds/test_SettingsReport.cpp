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
#include "balanceinterface/IMP_ResolutionText.h"
#include "weighing/WP_WeighingUnit_I.h"

using namespace BalanceBusiness;
using namespace ReportTest;

namespace {

// One activity entry with its before and after blocks.
struct Entry {
  // Builds a zero-filled record, so text copied in without a terminator still ends at a zero byte.
  // In the cases below action 3 is a change, 2 an addition and 4 a removal. The key counts from
  // zero while the report counts from one, so key 1 appears as "Group 2". The clock is 7 March
  // 2025, 09:05.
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
  // Copies both structures as raw bytes to the start of the entry's two value areas. T must be
  // trivially copyable and fit the areas, and nothing checks this here. A second call with the
  // same type overwrites the first blocks completely, which is why one Entry can serve several
  // cases.
  template <typename T>
  Entry& blocks(const T& before, const T& after) {
    std::memcpy(a().oldValue, &before, sizeof before);
    std::memcpy(a().newValue, &after, sizeof after);
    return *this;
  }
  // The owning pointer makes Entry movable but not copyable. Rows copies the record it points to,
  // not the Entry.
  std::unique_ptr<CFG_HistoryUnions_U> record;
};

using Row = std::vector<std::string>;  // subject, parameter, old, new

// Runs a single entry through the report builder and keeps the four text columns, leaving out
// date, time and user so that the expected tables stay short. The entry is copied first, so the
// caller can change its blocks and call again.
std::vector<Row> Rows(Entry& entry) {
  std::vector<CFG_HistoryUnions_U> list(1);
  list[0] = *entry.record;
  std::vector<Row> rows;
  // The callback supplies the names of the member weights of a combined weight. An empty name will
  // do here, because the combined-weight case calls BuildRows itself with real names.
  for (const auto& r : CHT_CmdI27_C::BuildRows(list, [](unsigned) { return std::string(); }))
    rows.push_back({r.subject, r.parameter, r.oldValue, r.newValue});
  return rows;
}

// Copies the characters without a terminator and leaves the rest of the field as it was. The text
// must fit the field, and a field holding a longer text must be cleared first: "Lab" put over
// "General" would read "Laberal".
void Put(char* field, const std::string& text) { std::memcpy(field, text.data(), text.size()); }

// Every block in this test sets up one entry type, fills a before and an after structure and
// compares the complete row list. A row that is missing, extra or out of order therefore fails the
// comparison.
TEST(SettingsReportBuilders, EachKindGivesTheRowsOfItsChangedFields) {
  {
    CFG_UserGroup_ST before{};
    CFG_UserGroup_ST after{};
    Put(before.name, "Lab");
    Put(after.name, "Lab");
    after.rights[2] = 1;
    // This right is on before and off after, the reverse of right 2, so both directions of the
    // text pair are covered. The rows come out by index, right 2 ahead of right 21, although they
    // are set here in another order of states.
    before.rights[21] = 1;
    Entry e(14, 3, 1);
    e.blocks(before, after);
    EXPECT_EQ(Rows(e), (std::vector<Row>{{"\"Group 2\"", "Run tests", "Inactive", "Active"},
                                         {"\"Group 2\"", "Weighing", "Active", "Inactive"}}));
    // "Labs" is longer than "Lab", so no clearing is needed. The name row comes ahead of the rows
    // for the rights, hence the check on the front element.
    Put(after.name, "Labs");
    e.blocks(before, after);
    EXPECT_EQ(Rows(e).front(), (Row{"\"Group 2\"", "Group name", "Lab", "Labs"}));
  }
  {
    // Dates are day, month, year, and the row puts the time first: 1 February 2025 at 08:30
    // becomes "08 30 01 02 2025". Date and time share one row even when both change.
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
    // The name is the same on both sides, so it gives no row in the changed entry. It is needed
    // further down, where the rows for an added and a removed user are built from it.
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
    // An addition gives a single row in place of one row per field. The name comes from the after
    // block, since the before block is empty.
    Entry added(13, 2, 2);
    added.blocks(CFG_ActivityUserBlock_ST{}, after);
    EXPECT_EQ(Rows(added), (std::vector<Row>{{"\"User 3\"", "Number of users", "Bo off", "Bo on"}}));
    // A removal takes the name from the before block. The active flag is 0 there and the row still
    // reads "Bo on", so these on and off words follow the action and not the flag.
    Entry removed(13, 4, 2);
    removed.blocks(before, CFG_ActivityUserBlock_ST{});
    EXPECT_EQ(Rows(removed), (std::vector<Row>{{"\"User 3\"", "Number of users", "Bo on", "Bo off"}}));
    // A language number without a name leaves the new text empty but keeps the row. It sits at
    // index 2, behind the rows for the active state and the assigned group.
    after.language = 6;  // no name
    changed.blocks(before, after);
    EXPECT_EQ(Rows(changed)[2], (Row{"\"User 3\"", "User language", "Deutsch", ""}));
  }
  {
    CFG_Test_Weight_ST before{};
    // With this flag set the report reads the weight's own name, nominal value and class. The
    // combined weight further down leaves it at 0 and is read from the combined fields and the
    // member mask.
    before.isSingle = 1;
    Put(before.weightName, "W1");
    Put(before.nominal, "200");
    before.nominalUnit = 0;
    before.weightClass = 2;
    CFG_Test_Weight_ST after = before;
    Put(after.nominal, "500");
    after.weightClass = 18;  // unknown: empty
    // The state and the date are two fields with a row each. The date that was never set shows as
    // "---" on the old side.
    after.calibrationDateOn = 1;
    after.calibrationDate = {1, 6, 2026};
    Entry changed(1, 3, 0);
    changed.blocks(before, after);
    EXPECT_EQ(Rows(changed),
              (std::vector<Row>{{"\"Test weight 1\"", "Nominal weight", "200 g", "500 g"},
                                {"\"Test weight 1\"", "Weight class", "E2", ""},
                                {"\"Test weight 1\"", "Next calibration date state", "Inactive", "Active"},
                                {"\"Test weight 1\"", "Next calibration date", "---", "01 06 2026"}}));
    // As with users, adding or removing a weight gives one row that carries the weight's name,
    // taken from whichever block is filled.
    Entry added(1, 2, 0);
    added.blocks(CFG_Test_Weight_ST{}, before);
    EXPECT_EQ(Rows(added), (std::vector<Row>{{"\"Test weight 1\"", "Number of test weight", "W1 off", "W1 on"}}));
    Entry removed(1, 4, 0);
    removed.blocks(before, CFG_Test_Weight_ST{});
    EXPECT_EQ(Rows(removed), (std::vector<Row>{{"\"Test weight 1\"", "Number of test weight", "W1 on", "W1 off"}}));
    // A unit number above 31 gives an empty unit text.
    after = before;
    // The digits stay "200" and only the unit number differs, yet the nominal weight counts as
    // changed. The blank between number and unit remains, so the new text is "200 " with a
    // trailing space.
    after.nominalUnit = 40;
    changed.blocks(before, after);
    testing::internal::CaptureStdout();
    // The rows are stored before they are compared, because a failed check prints to standard
    // output as well and its message would vanish into the capture.
    const auto rows = Rows(changed);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rows, (std::vector<Row>{{"\"Test weight 1\"", "Nominal weight", "200 g", "200 "}}));
    EXPECT_NE(log.find("unit is invalid, fun: TestWeight, unit: 40"), std::string::npos) << log;
  }
  {
    // A combined weight: its own name and nominal, the member names joined.
    CFG_Test_Weight_ST before{};
    Put(before.combinedName, "Set A");
    Put(before.combinedNominal, "300");
    // Bit n of the mask stands for weight n, counted from zero. 0x3 has bits 0 and 1 set and reads
    // "W1, W2"; 0x5 has bits 0 and 2 set and reads "W1, W3".
    before.memberMask = 0x3;
    CFG_Test_Weight_ST after = before;
    after.memberMask = 0x5;
    after.combinedWeightClass = 1;
    Entry e(1, 3, 3);
    e.blocks(before, after);
    std::vector<CFG_HistoryUnions_U> list(1);
    list[0] = *e.record;
    // Calls the builder directly because Rows passes empty member names. The callback receives the
    // zero-based number, so 2 becomes "W3".
    const auto rows = CHT_CmdI27_C::BuildRows(list, [](unsigned n) { return "W" + std::to_string(n + 1); });
    // Stops the test here if the count is wrong, since the checks below index into the vector.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].parameter, "Minimum weight class");
    EXPECT_EQ(rows[0].newValue, "E1");
    EXPECT_EQ(rows[1].parameter, "Test weights");
    EXPECT_EQ(rows[1].oldValue, "W1, W2");
    EXPECT_EQ(rows[1].newValue, "W1, W3");
  }
  // For this type the parameter text depends on the action, and both value columns are "---"
  // because the entry holds no blocks. Action 9 has no text here, but its row is still produced
  // with an empty parameter.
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
  // An entry type that the report does not show gives an empty list, not a row with blank columns.
  Entry adjustment(6, 9);
  EXPECT_TRUE(Rows(adjustment).empty());
}

// Rows of one entry with the warnings logged while building them.
std::vector<Row> RowsLogged(Entry& entry, std::string& log) {
  // The capture has to start before the rows are built and end before the caller checks anything,
  // so that the log holds the builder's output and failure messages stay visible. The previous
  // content of log is replaced.
  testing::internal::CaptureStdout();
  std::vector<Row> rows = Rows(entry);
  log = testing::internal::GetCapturedStdout();
  return rows;
}

// Builds the expected text with the same resolution function of the interface library, so the
// profile test does not depend on how that function writes a resolution. The form is the digit
// count, "d - ", the resolution and " g".
std::string ReadabilityText(unsigned short digits) {
  char resolution[32] = {};
  (void)BalanceInterface::IMP_BuildResolutionString(digits, 0, resolution, sizeof resolution);
  return std::to_string(digits) + "d - " + resolution + " g";
}

// Changes nearly every reported field at once to pin the order of the sixteen rows, then repeats
// with few changes for unknown values and for a bad unit. Index and key are both 1, which matches
// the heading "Weighing profile 2".
TEST(SettingsReportBuilders, WeighingProfileRowsInTheirOrder) {
  CFG_ActivityProfileBlock_ST before{};
  before.index = 1;
  before.inUse = 1;
  Put(before.name, "General");
  before.environment = 2;
  before.valueRelease = 2;
  before.readability = 1;
  Put(before.indicatorText, "Gen");
  CFG_ActivityProfileBlock_ST after = before;
  after.inUse = 0;
  // The old name is longer than the new one, so the field is cleared before the copy.
  std::memset(after.name, 0, sizeof after.name);
  Put(after.name, "Lab");
  after.smallestNetWeightOn = 1;
  Put(after.smallestNetWeight, "0.5");
  after.weighingMode = 1;
  after.environment = 5;
  after.zeroDrift = 1;
  after.valueRelease = 4;
  after.readability = 10;
  after.indicatorOn = 1;
  // Clearing the text without putting a new one makes the new column "---", the mark for an empty
  // text.
  std::memset(after.indicatorText, 0, sizeof after.indicatorText);
  after.indicatorColor = 3;
  after.certificateOn = 1;
  Put(after.certificateId, "C-17");
  after.calibrationDate = {1, 6, 2025};
  after.nextCalibrationDate = {1, 6, 2026};
  after.value = 7;  // not reported
  Entry e(0, 3, 1);
  e.blocks(before, after);
  const std::string s = "\"Weighing profile 2\"";
  EXPECT_EQ(Rows(e), (std::vector<Row>{{s, "Weighing profile 2 state", "Active", "Inactive"},
                                       {s, "Profile name", "General", "Lab"},
                                       {s, "Smallest net weight state", "Inactive", "Active"},
                                       {s, "Smallest net weight", "---", "0.5 g"},
                                       {s, "Weighing mode", "Universal", "Dosing"},
                                       {s, "Environment", "Standard", "Automatic / Adaptive"},
                                       {s, "Zero drift compensation", "Inactive", "Active"},
                                       {s, "Value release", "Fast and reliable", "Very reliable"},
                                       {s, "Display readability", ReadabilityText(1), ReadabilityText(10)},
                                       {s, "Indicator state", "Inactive", "Active"},
                                       {s, "Indicator text", "Gen", "---"},
                                       {s, "Indicator color", "White", "Green"},
                                       {s, "Calibration certificate state", "Inactive", "Active"},
                                       {s, "Calibration certificate ID", "---", "C-17"},
                                       {s, "Calibration date", "---", "01 06 2025"},
                                       {s, "Next calibration date", "---", "01 06 2026"}}));
  // Searching backwards from position 0 can match at the start alone, so this checks that the
  // helper's text begins with "1d - ". It guards the helper itself, which supplies the expected
  // values above.
  EXPECT_EQ(ReadabilityText(1).rfind("1d - ", 0), 0u);
  // Unknown values: empty texts, the row still sent, the service warnings logged.
  after = before;
  after.weighingMode = 3;
  // A negative colour number is handled like one above the table: empty text and a warning. The
  // colour is set before the environment here but comes after it in the rows, so the order is that
  // of the report.
  after.indicatorColor = -1;
  after.environment = 6;
  e.blocks(before, after);
  std::string log;
  EXPECT_EQ(RowsLogged(e, log), (std::vector<Row>{{s, "Weighing mode", "Universal", ""},
                                                  {s, "Environment", "Standard", ""},
                                                  {s, "Indicator color", "White", ""}}));
  EXPECT_NE(log.find("###unknow M01 name error !!! "), std::string::npos) << log;
  EXPECT_NE(log.find("###unknow tag color error !!! "), std::string::npos) << log;
  // The smallest net weight in a unit the log cannot carry.
  after = before;
  // The switch for the smallest net weight stays off in both blocks, and the value still gets its
  // row. Values are compared regardless of their state field. Unit 32 is the first number past the
  // valid range 0 to 31, and leaves "2 " without a unit.
  Put(after.smallestNetWeight, "2");
  after.smallestNetWeightUnit = 32;
  e.blocks(before, after);
  EXPECT_EQ(RowsLogged(e, log), (std::vector<Row>{{s, "Smallest net weight", "---", "2 "}}));
  EXPECT_NE(log.find("unit is invalid, fun: WeighingProfile, unit: 32"), std::string::npos) << log;
  // Unchanged blocks, whatever the action, give nothing.
  Entry added(0, 0, 1);
  added.blocks(before, before);
  EXPECT_TRUE(Rows(added).empty());
}

// Covers the internal adjustment with its limits and planning, then the external adjustment, for
// which the profile is the one field checked in the report.
TEST(SettingsReportBuilders, AdjustmentSettingsRows) {
  CFG_ActivityInternalAdjustmentBlock_ST before{};
  before.head.profile = 0;
  Put(before.head.profileName, "General");
  // Start 3 gets a time on both sides, so that the later change of its seconds alone can show that
  // no row results: 18:00:00 and 18:00:30 both read "18 00".
  before.planning.starts[2].time = {18, 0, 0, 0};
  CFG_ActivityInternalAdjustmentBlock_ST after = before;
  after.head.profile = 1;
  std::memset(after.head.profileName, 0, sizeof after.head.profileName);
  Put(after.head.profileName, "Lab");
  after.asFound = 1;
  after.asLeft = 1;
  // A limit has a state row and a value row. The value is written with a plus-minus sign, given
  // here as its two UTF-8 bytes, and an unset limit reads "---".
  after.controlLimitOn = 1;
  Put(after.controlLimit, "0.5");
  after.warningLimitOn = 1;
  Put(after.warningLimit, "0.25");
  after.errorManagement = 1;
  after.planning.planned = 1;
  after.planning.onTemperature = 1;
  after.planning.onLevelling = 1;
  after.planning.onPowerOn = 1;
  after.planning.scheduled = 1;
  // State and time of a start are separate rows. An unset time is midnight and prints "00 00", not
  // "---".
  after.planning.starts[0] = {1, {8, 30, 0, 0}};
  after.planning.starts[2].time.second = 30;  // the report shows hours and minutes only
  // Bit 0 is Monday, so 0x05 has bits 0 and 2 set and gives "Monday, Wednesday". With no bit set
  // the text is "-", and 0x7F lists the whole week.
  after.planning.weekdays = 0x05;
  Entry internal(16);
  internal.blocks(before, after);
  const std::string s = "\"Internal adjustment\"";
  EXPECT_EQ(Rows(internal), (std::vector<Row>{{s, "Weighing profile", "General", "Lab"},
                                              {s, "'As found' test", "Inactive", "Active"},
                                              {s, "'As left' test", "Inactive", "Active"},
                                              {s, "Control limit state", "Inactive", "Active"},
                                              {s, "Control limit", "---", "\xC2\xB1 0.5 %"},
                                              {s, "Warning limit state", "Inactive", "Active"},
                                              {s, "Warning limit", "---", "\xC2\xB1 0.25 %"},
                                              {s, "Error management", "Inactive", "Active"},
                                              {s, "Planning", "Inactive", "Active"},
                                              {s, "Start after temperature change", "Inactive", "Active"},
                                              {s, "Start after leveling", "Inactive", "Active"},
                                              {s, "Start after power-on", "Inactive", "Active"},
                                              {s, "Planning schedule", "Inactive", "Active"},
                                              {s, "Start time 1 state", "Inactive", "Active"},
                                              {s, "Start time 1", "00 00", "08 30"},
                                              {s, "Preferred days", "-", "Monday, Wednesday"}}));
  // Starting again from the before block drops the changes of the first case, so the rows below
  // come from the second start time and the weekdays alone.
  after = before;
  after.planning.starts[1] = {1, {23, 59, 0, 0}};
  after.planning.weekdays = 0x7F;
  internal.blocks(before, after);
  EXPECT_EQ(
      Rows(internal),
      (std::vector<Row>{{s, "Start time 2 state", "Inactive", "Active"},
                        {s, "Start time 2", "00 00", "23 59"},
                        {s, "Preferred days", "-", "Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday"}}));

  CFG_ActivityExternalAdjustmentBlock_ST external{};
  Put(external.head.profileName, "General");
  CFG_ActivityExternalAdjustmentBlock_ST chosen = external;
  // Number and name of the profile change together, and the row shows the name.
  chosen.head.profile = 2;
  std::memset(chosen.head.profileName, 0, sizeof chosen.head.profileName);
  Put(chosen.head.profileName, "Fine");
  Entry e(17);
  e.blocks(external, chosen);
  EXPECT_EQ(Rows(e), (std::vector<Row>{{"\"External adjustment\"", "Weighing profile", "General", "Fine"}}));
  // The same profile under the bytes the report does not show: no row.
  chosen = external;
  chosen.other[3] = 9;
  e.blocks(external, chosen);
  EXPECT_TRUE(Rows(e).empty());
}

// Builds a test point from the four values that vary between cases. The rest stays zero: the
// nominal unit is then gram and the warning limit is off. Limit unit 27 makes the limit a
// percentage, so "0.1" with 27 reads "± 0.1 %", while "0.02" with 0 reads "± 0.02 g".
CFG_TestPoint_Param_ST Point(const char* nominal, int32_t weightClass, const char* control, uint32_t limitUnit) {
  CFG_TestPoint_Param_ST p{};
  Put(p.nominal, nominal);
  p.weightClass = weightClass;
  Put(p.controlLimit, control);
  p.limitUnit = limitUnit;
  return p;
}

// Covers the sensitivity, repeatability and eccentricity settings in turn. They share the test
// point and schedule structures, but the sensitivity rows carry a "Test point 1" or "Test point 2"
// prefix because that test has two points.
TEST(SettingsReportBuilders, RoutineTestSettingsRows) {
  std::string log;
  {
    CFG_ActivitySensitivityBlock_ST before{};
    Put(before.head.profileName, "General");
    before.point1 = Point("200", 1, "0.1", 27);
    before.point2 = Point("100", 2, "0.02", 0);
    before.errorManagement = 2;
    before.schedule.startTime = {8, 0, 0, 0};
    before.schedule.reminderHours = 12;
    CFG_ActivitySensitivityBlock_ST after = before;
    after.tareContainer = 1;
    // Assigning a whole new point avoids leftover characters from the old texts. The warning limit
    // therefore has to be set after it, or the assignment would wipe it out.
    after.point1 = Point("500", 2, "0.2", 27);
    after.point1.warningLimitOn = 1;
    Put(after.point1.warningLimit, "0.05");
    after.point2On = 1;
    // For a limit an invalid unit empties the whole text, number included. A nominal weight in the
    // same situation keeps its number and loses just the unit.
    after.point2.limitUnit = 40;  // outside the units the log carries
    after.errorManagementOn = 1;
    // This field is printed as its plain number, "2" to "3", and has a row apart from the on/off
    // state set one line up.
    after.errorManagement = 3;
    after.schedule.planned = 1;
    after.schedule.frequency = 8;  // unknown
    after.schedule.startTime = {9, 15, 0, 0};
    after.schedule.reminderHours = 24;
    // The preferred day counts from 1 for Monday, with 0 for no preference, so 3 is Wednesday. The
    // occurrence counts from 0, so 1 is "Second".
    after.schedule.preferredDay = 3;
    after.schedule.occurrence = 1;
    Entry e(18);
    e.blocks(before, after);
    const std::string s = "\"Sensitivity test\"";
    EXPECT_EQ(RowsLogged(e, log),
              (std::vector<Row>{{s, "Tare container", "Inactive", "Active"},
                                {s, "Test point 1 - Nominal weight", "200 g", "500 g"},
                                {s, "Test point 1 - Weight class", "E1", "E2"},
                                {s, "Test point 1 - Control limit", "\xC2\xB1 0.1 %", "\xC2\xB1 0.2 %"},
                                {s, "Test point 1 - Warning limit state", "Inactive", "Active"},
                                {s, "Test point 1 - Warning limit", "---", "\xC2\xB1 0.05 %"},
                                {s, "Test point 2 state", "Inactive", "Active"},
                                {s, "Test point 2 - Control limit", "\xC2\xB1 0.02 g", ""},
                                {s, "Error management state", "Inactive", "Active"},
                                {s, "Error management", "2", "3"},
                                {s, "Planning state", "Inactive", "Active"},
                                {s, "Planning type", "Daily", ""},
                                {s, "Start time", "08 00", "09 15"},
                                {s, "Notification", "12 hours before test", "24 hours before test"},
                                {s, "Preferred day", "No preference", "Wednesday"},
                                {s, "Occurrence of day", "First", "Second"}}));
    EXPECT_NE(log.find("unit is invalid, fun: Sensitivity, unit: 40"), std::string::npos) << log;
    EXPECT_NE(log.find("###unknow frequency type error !!! "), std::string::npos) << log;
  }
  {
    CFG_ActivityRepeatabilityBlock_ST before{};
    before.head.profile = 1;
    Put(before.head.profileName, "Lab");
    before.repetitions = 10;
    before.point = Point("50", 3, "0.1", 0);
    CFG_ActivityRepeatabilityBlock_ST after = before;
    after.head.profile = 0;
    // The name is cleared and not replaced, so the profile row ends in "---" although the profile
    // number 0 is valid.
    std::memset(after.head.profileName, 0, sizeof after.head.profileName);
    after.repetitions = 5;
    after.point.nominalUnit = 1;
    after.point.weightClass = 0;
    after.schedule.frequency = 3;
    after.schedule.occurrence = 3;
    Entry e(19);
    e.blocks(before, after);
    const std::string s = "\"Repeatablity test\"";
    // The unit text is taken from the weighing unit library instead of being written out here.
    const std::string unit1 = PlatformCore::WP_WeighingUnit_I::GetUnitText(static_cast<Utilities::WP_UNIT_tUnit>(1));
    EXPECT_EQ(RowsLogged(e, log),
              (std::vector<Row>{{s, "Weighing profile", "Lab", "---"},
                                {s, "Number of repetitions", "10", "5"},
                                {s, "Nominal weight", "50 g", "50 " + unit1},
                                {s, "Weight class", "F1", PUB_PrinterFormatter_C::AdapterTestWeightWeightClass(0)},
                                {s, "Planning type", "Daily", "Monthly"},
                                {s, "Occurrence of day", "First", "Fourth"}}));
    // If the library gave an empty text, the expected "50 " would look the same as the result for
    // an invalid unit and the row check would prove little.
    EXPECT_FALSE(unit1.empty());
  }
  {
    CFG_ActivityEccentricityBlock_ST before{};
    before.point = Point("1000", 4, "0.5", 27);
    CFG_ActivityEccentricityBlock_ST after = before;
    after.point.weightClass = 18;  // unknown: empty
    Put(after.point.controlLimit, "1.5");
    after.errorManagementOn = 1;
    // Day 9 has the same text as day 0, and the row still appears with "No preference" on both
    // sides. The stored numbers decide whether a row is made, not the texts.
    after.schedule.preferredDay = 9;
    after.schedule.occurrence = 4;  // unknown: empty
    Entry e(20);
    e.blocks(before, after);
    const std::string s = "\"Eccentricity test\"";
    EXPECT_EQ(Rows(e), (std::vector<Row>{{s, "Weight class", "F2", ""},
                                         {s, "Control limit", "\xC2\xB1 0.5 %", "\xC2\xB1 1.5 %"},
                                         {s, "Error management state", "Inactive", "Active"},
                                         {s, "Preferred day", "No preference", "No preference"},
                                         {s, "Occurrence of day", "First", ""}}));
  }
}

// The structures are the stored items the writer copies into the blocks.
TEST(SettingsReportBuilders, SettingsBlocksHaveTheStoredSizes) {
  // Pairs stored item numbers with the structures that read them. A field added on one side alone
  // changes its size and fails here. Equal sizes do not prove that the fields are in the same
  // order.
  const struct {
    uint16_t item;
    size_t size;
  } items[] = {{UTL_DataOwner_C::kProfiles, sizeof(CFG_ActivityProfileBlock_ST)},
               {61113, sizeof(CFG_ActivitySensitivityBlock_ST)},
               {61114, sizeof(CFG_ActivityEccentricityBlock_ST)},
               {61115, sizeof(CFG_ActivityRepeatabilityBlock_ST)},
               {61116, sizeof(CFG_ActivityInternalAdjustmentBlock_ST)},
               {61117, sizeof(CFG_ActivityExternalAdjustmentBlock_ST)}};
  for (const auto& i : items) EXPECT_EQ(SYS_MemStorageMngr_C::GetNVUserDataSize(i.item), i.size) << i.item;
}

TEST(SettingsReportBuilders, RowCarriesDateTimeAndUser) {
  Entry e(24, 0);
  std::vector<CFG_HistoryUnions_U> list(1);
  list[0] = *e.record;
  // The name callback is left out, which is possible because the entry has no combined weight.
  const auto rows = CHT_CmdI27_C::BuildRows(list);
  ASSERT_EQ(rows.size(), 1u);
  // The letter and the entry number come from the caller, the rest from the row. The subject
  // already contains its quotes, while RowLine adds them to user, parameter and both values.
  // Seconds are not sent.
  EXPECT_EQ(CHT_CmdI27_C::RowLine(rows[0], 'A', 1),
            "I27 A 1 07 03 2025 09 05 \"Anna\" \"Status of balance\" \"Balance power-on\" \"---\" \"---\"");
  std::memset(list[0].activity.userName, 0, sizeof list[0].activity.userName);
  EXPECT_EQ(CHT_CmdI27_C::BuildRows(list)[0].user, "---");
}

// Fields of a line: user, subject, parameter, old and new, each with both quotes.
const std::regex kLine(R"(I27 [AB] \d+ \d+ \d+ \d+ \d+ \d+ "[^"]*" "[^"]*" "[^"]*" "[^"]*" "[^"]*")");

// Checks the order in which a line that is too long gives up text: first the old and new values,
// then the parameter. User and subject keep their full length, and every field keeps both quotes.
TEST(SettingsReportLine, LongRowsAreShortenedValuesFirstThenParameter) {
  const std::string user(89, 'u');
  // Uncut, this row with entry number 65535 would take 475 characters. Without its values it takes
  // 205, so shortening the two values is enough and the parameter of 60 characters survives.
  I27_CMD_Parameters row{
      "07 03 2025",         "09 05", user, "\"Test weight 3\"", std::string(60, 'p'), std::string(120, 'o'),
      std::string(150, 'n')};
  const std::string line = CHT_CmdI27_C::RowLine(row, 'B', 65535);
  // With single-byte characters the cut can hit the limit exactly, so equality is expected here.
  // The later cases check just that the limit is not exceeded.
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
  // Each character appended is two bytes long, C3 and A7, giving 200 bytes. A cut after an odd
  // number of bytes would leave a lone C3 at the end.
  for (int i = 0; i < 100; ++i) row.newValue += "\xC3\xA7";
  const std::string utf = CHT_CmdI27_C::RowLine(row, 'B', 1);
  EXPECT_LE(utf.size(), CHT_CmdI27_C::kLineLimit);
  // The new value is the last field, so the last quote closes it and the byte in front is the last
  // one kept. A C3 there would be the first half of a split character.
  const size_t close = utf.rfind('"');
  EXPECT_NE(static_cast<unsigned char>(utf[close - 1]), 0xC3u);
  // A short row is sent as it is.
  I27_CMD_Parameters shortRow{"07 03 2025", "09 05", "Anna", "\"Group 1\"", "Run tests", "Inactive", "Active"};
  EXPECT_EQ(CHT_CmdI27_C::RowLine(shortRow, 'B', 2),
            "I27 B 2 07 03 2025 09 05 \"Anna\" \"Group 1\" \"Run tests\" \"Inactive\" \"Active\"");
}

class SettingsReport : public CommandFixture {};

// Follows a change the whole way: the store accepts the list, the flush writes it and logs the
// entry, and the command turns the entry into a line. The first two commands establish that the
// log has no rows beforehand, so the single line later must come from this change.
TEST_F(SettingsReport, AGroupRightChangedThroughTheStoreGivesOneRow) {
  EXPECT_EQ(Send("I27"), Lines{"I27 A"});
  EXPECT_EQ(Send("I27 1"), Lines{"I27 A"});
  auto* store = UTL_DataOwner_C::Instance();
  CFG_UserGroupList_ST groups{};
  (void)store->GetUserDataAs(60221, groups);  // the factory list on a first read
  // The name has to be set before the write, because the row shows the user recorded with the
  // entry.
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  // The right is flipped rather than set, since writing the value already stored would be no
  // change and give no row. The direction is kept below to choose the expected texts.
  groups.groups[1].rights[2] = groups.groups[1].rights[2] != 0 ? 0 : 1;
  const bool nowOn = groups.groups[1].rights[2] != 0;
  ASSERT_TRUE(store->SetUserDataAs(60221, groups));
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());  // the writer logs on the message thread
  const Lines lines = Send("I27");
  ASSERT_EQ(lines.size(), 1u);
  // The entry carries the real time of the write, so date and time are matched by digit pattern.
  // The raw string ends with the opening quote of the old value, and the second part completes
  // both value columns.
  const std::regex row(R"(I27 A 1 \d\d \d\d \d{4} \d\d \d\d "Anna" "Group 2" "Run tests" ")" +
                       std::string(nowOn ? "Inactive\" \"Active\"" : "Active\" \"Inactive\""));
  EXPECT_TRUE(std::regex_match(lines[0], row)) << lines[0];
  const Lines first = Send("I27 1");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], lines[0]);
  // A fraction is cut off and not rounded: 1.9 asks for 1 and gives the same line.
  EXPECT_EQ(Send("I27 1.9"), first);
  // A valid number beyond the available entries is not an error and answers A without rows.
  EXPECT_EQ(Send("I27 2"), Lines{"I27 A"});
  // Zero, a number that is too large, a negative one, letters and digits followed by a letter are
  // all refused with L.
  for (const char* bad : {"I27 0", "I27 70000", "I27 x", "I27 -1", "I27 1x"})
    EXPECT_EQ(Send(bad), Lines{"I27 L"}) << bad;
  // The current user name is shared state outside the fixture object, so it is emptied again for
  // the tests that follow.
  SYS_CurrentUser_C::SetCurrentUserName("");
}

// The writer puts the group names into the user entry; the report reads them there.
TEST_F(SettingsReport, AChangedGroupOfAUserShowsBothGroupNames) {
  auto* store = UTL_DataOwner_C::Instance();
  CFG_UserGroupList_ST groups{};
  (void)store->GetUserDataAs(60221, groups);
  CFG_UserList_ST users{};
  (void)store->GetUserDataAs(60222, users);
  // Makes sure a valid list was read before a record in it is edited and written back.
  ASSERT_EQ(users.check, SYS_MemStorageMngr_C::kUserListCheck);
  CFG_ActivityUserBlock_ST user{};
  // The user record is copied into the activity block type to reach its fields by name, and copied
  // back the same way after each edit.
  std::memcpy(&user, users.users[3], sizeof user);
  user.active = 1;
  std::memset(user.name, 0, sizeof user.name);
  Put(user.name, "Carla");
  user.group = 0;
  std::memcpy(users.users[3], &user, sizeof user);
  ASSERT_TRUE(store->SetUserDataAs(60222, users));
  // Completing the first write here makes "Carla" in group 0 the stored state. The second write
  // then differs from it in the group alone, so its entry gives a single row.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  user.group = 1;
  std::memcpy(users.users[3], &user, sizeof user);
  ASSERT_TRUE(store->SetUserDataAs(60222, users));
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  const Lines lines = Send("I27 1");  // the newest entry
  ASSERT_EQ(lines.size(), 1u);
  // The group names are taken from the store, so the check does not depend on the factory texts.
  // Index 3 in the list is "User 4" in the report.
  const std::string expected = "\"User 4\" \"Assigned group\" \"" + std::string(groups.groups[0].name) + "\" \"" +
                               std::string(groups.groups[1].name) + "\"";
  EXPECT_NE(lines[0].find(expected), std::string::npos) << lines[0];
  // If both groups had the same name, the check above could not tell the old column from the new
  // one.
  EXPECT_NE(std::string(groups.groups[0].name), std::string(groups.groups[1].name));
}

TEST_F(SettingsReport, KindsWithoutRowsAnswerA) {
  ASSERT_EQ(History()->StoreResetBalanceLog(), 1);
  EXPECT_EQ(Send("I27"), Lines{"I27 A"});
  // Argument 0 gives the "Balance unblocked" row. The reset entry was stored as well, so the
  // single line below also shows that it adds nothing beside an entry that has rows.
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
  // The functions share one signature, so a table of function pointers can drive them. Values just
  // past the end of a table return an empty text, but not every one logs a warning: environment 6
  // and occurrence 4 stay silent, weighing mode 3 does not.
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
    // Capturing anew for each case keeps a warning from one value from being counted for the next.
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

// The second argument selects a percentage, in which case the unit number is ignored: unit 0 would
// be gram but the text ends in "%". Otherwise the unit must be valid, and 32 gives an empty text
// plus a warning containing the name passed last.
TEST(SettingsReportTexts, Limits) {
  EXPECT_EQ(Texts::Limit("0.5", true, 0, "f"), "\xC2\xB1 0.5 %");
  EXPECT_EQ(Texts::Limit("0.02", false, 0, "f"), "\xC2\xB1 0.02 g");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Texts::Limit("0.02", false, 32, "Sensitivity"), "");
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("unit is invalid, fun: Sensitivity, unit: 32"), std::string::npos) << log;
}

}  // namespace
